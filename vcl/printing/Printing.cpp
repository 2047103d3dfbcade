/*
 * Puts a drawing supplied as a callback onto a printed page, into a PDF or into an SVG, and offers
 * these functions through one table. A caller makes a printer, directs it to a PDF or lets the
 * user choose in the dialog, then prints and deletes it; the SVG path needs no printer.
 */
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>

#include "PrintingApi.h"

namespace {

QPrinter* NewPrinter() {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setPageOrientation(QPageLayout::Landscape);
  return printer;
}

void DeletePrinter(QPrinter* printer) { delete printer; }

void SetPdfOutput(QPrinter* printer, const QString& path) {
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
}

std::string PrintPage(QPrinter* printer, const QString& title, QSize size,
                      const std::function<void(QPainter&)>& draw) {
  // Set again because the dialog works on this same printer and may have changed the orientation.
  printer->setPageOrientation(QPageLayout::Landscape);
  printer->setDocName(title);
  QPainter painter;
  if (!painter.begin(printer))
    return QCoreApplication::translate("Texts", "Der Drucker ließ sich nicht öffnen.")
        .toStdString();
  const int width = painter.device()->width(), height = painter.device()->height();
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(14);
  font.setBold(true);
  // Bound to the printer, so that 14 points are measured at its resolution, not the screen's.
  painter.setFont(QFont(font, painter.device()));
  const QFontMetrics metrics(painter.font(), painter.device());
  painter.setPen(Qt::black);
  painter.drawText(QPoint(0, metrics.ascent()), title);
  const int top = metrics.height() * 3 / 2;
  // Fitted to the printable width, unless the page is too short for that.
  const qreal scale = std::min(qreal(width) / size.width(), qreal(height - top) / size.height());
  // Moved before scaling, so top stays in device pixels. On a 6000 by 4000 page with top 300, a
  // 1000 by 800 drawing gets min(6, 4.625) = 4.625.
  painter.translate(0, top);
  painter.scale(scale, scale);
  draw(painter);
  return painter.end()
             ? std::string()
             : QCoreApplication::translate("Texts", "Der Druck ließ sich nicht abschließen.")
                   .toStdString();
}

bool ExecDialog(QPrinter* printer, QWidget* parent) {
  QPrintDialog dialog(printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool WriteSvg(QIODevice& out, QSize size, const QString& title,
              const std::function<void(QPainter&)>& draw) {
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(96);
  svg.setTitle(title);
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  draw(painter);
  return painter.end();
}

// Filled by position: the order must match the fields of PrintingApi.
const PrintingApi kApi{NewPrinter, DeletePrinter, SetPdfOutput, PrintPage, ExecDialog, WriteSvg};

}  // namespace

// C linkage keeps the symbol unmangled; it must equal the string in kPrintingEntry.
extern "C" __attribute__((visibility("default"))) const PrintingApi* PrintingModuleApi1() {
  return &kApi;
}
