#include "Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "Form.h"
#include "Metafile.h"

bool TSaveDialog::Execute() {
  QStringList filters;
  for (const TFileFilter& f : Filters)
    filters << QString::fromStdString(f.Description + " (*." + f.Extension + ")");
  QString chosenFilter = filters.isEmpty() ? QString() : filters.front();
  const QString name = QFileDialog::getSaveFileName(
      owner_ ? owner_->Handle() : nullptr, QString::fromStdString(Title),
      QString::fromStdString(FileName), filters.join(QStringLiteral(";;")), &chosenFilter);
  if (name.isEmpty()) return false;
  FileName = name.toStdString();
  const std::string suffix = QFileInfo(name).suffix().toLower().toStdString();
  const bool known = std::any_of(Filters.begin(), Filters.end(),
                                 [&](const TFileFilter& f) { return f.Extension == suffix; });
  if (!known) {
    const int i = int(filters.indexOf(chosenFilter));
    if (i >= 0) FileName += "." + Filters[std::size_t(i)].Extension;
  }
  return true;
}

TPrinter::TPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setPageOrientation(QPageLayout::Landscape);
}
TPrinter::~TPrinter() = default;

void TPrinter::SetOutputFile(const std::string& pdfPath) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(QString::fromStdString(pdfPath));
}

std::string TPrinter::PrintDrawing(const TMetafile& drawing, const std::string& title) {
  printer_->setPageOrientation(QPageLayout::Landscape);
  printer_->setDocName(QString::fromStdString(title));
  QPainter painter;
  if (!painter.begin(printer_.get())) return "Der Drucker ließ sich nicht öffnen.";
  const int width = painter.device()->width(), height = painter.device()->height();
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(14);
  font.setBold(true);
  painter.setFont(QFont(font, painter.device()));
  const QFontMetrics metrics(painter.font(), painter.device());
  painter.setPen(Qt::black);
  painter.drawText(QPoint(0, metrics.ascent()), QString::fromStdString(title));
  const int top = metrics.height() * 3 / 2;
  // Fitted to the printable width, unless the page is too short for that.
  const qreal scale =
      std::min(qreal(width) / drawing.Width(), qreal(height - top) / drawing.Height());
  painter.translate(0, top);
  painter.scale(scale, scale);
  drawing.Draw(painter);
  return painter.end() ? std::string() : std::string("Der Druck ließ sich nicht abschließen.");
}

bool TPrintDialog::Execute(TPrinter& printer) {
  QPrintDialog dialog(printer.Handle(), owner_ ? owner_->Handle() : nullptr);
  return dialog.exec() == QDialog::Accepted;
}
