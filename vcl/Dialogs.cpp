/*
 * Runs the save and print dialogs and drives a printer that the printing module creates and
 * deletes. If the module cannot be had, printer_ stays null and the reason is kept, for
 * PrintDrawing to return and TPrintDialog to show. Dialogs and module calls run as foreign code.
 */
#include "Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

#include "ForeignCode.h"
#include "Form.h"
#include "PrintingModule.h"
#include "core/Messages.h"
#include "gfx/Metafile.h"
#include "printing/PrintingApi.h"
#include "vcl/core/Translate.h"

bool TSaveDialog::Execute() {
  QStringList filters;
  for (const TFileFilter& f : Filters)
    filters << QString::fromStdString(f.Description + " (*." + f.Extension + ")");
  // Goes in as the preselected filter and comes back as the user's choice.
  QString chosenFilter = filters.isEmpty() ? QString() : filters.front();
  const QString name = InForeignCode([&] {
    return QFileDialog::getSaveFileName(
        owner_ ? owner_->Handle() : nullptr, QString::fromStdString(Title),
        QString::fromStdString(FileName), filters.join(QStringLiteral(";;")), &chosenFilter);
  });
  // Cancelling gives an empty name and leaves FileName as proposed.
  if (name.isEmpty()) return false;
  FileName = name.toStdString();
  // Lower-cased, so "Bild.PNG" matches the extension "png".
  const std::string suffix = QFileInfo(name).suffix().toLower().toStdString();
  const bool known = std::any_of(Filters.begin(), Filters.end(),
                                 [&](const TFileFilter& f) { return f.Extension == suffix; });
  if (!known) {
    // Both lists share one order, so the index fits Filters; it is -1 without filters.
    const int i = int(filters.indexOf(chosenFilter));
    // With "png" chosen, "plan.v2" becomes "plan.v2.png", since "v2" is no known extension.
    if (i >= 0) FileName += "." + Filters[std::size_t(i)].Extension;
  }
  return true;
}

TPrinter::TPrinter() {
  const ForeignCode hold;  // the module's loading and the printer's set-up
  if (const PrintingApi* module = PrintingModule(&unavailable_)) printer_ = module->NewPrinter();
}

TPrinter::~TPrinter() {
  const ForeignCode hold;
  // A non-null printer_ came from the module, hence no null check on the module here.
  if (printer_) PrintingModule()->DeletePrinter(printer_);
}

void TPrinter::SetOutputFile(const std::string& pdfPath) {
  const ForeignCode hold;
  if (printer_) PrintingModule()->SetPdfOutput(printer_, QString::fromStdString(pdfPath));
}

std::string TPrinter::PrintDrawing(const TMetafile& drawing, const std::string& title) {
  if (!printer_) return unavailable_;
  const ForeignCode hold;
  return PrintingModule()->PrintPage(printer_, QString::fromStdString(title),
                                     QSize(drawing.Width(), drawing.Height()),
                                     [&](QPainter& painter) { drawing.Draw(painter); });
}

bool TPrintDialog::Execute(TPrinter& printer) {
  if (!printer.Handle()) {
    ShowMessage(Fill(Texts::Tr("Das Drucken ist nicht möglich. %1"), {printer.Unavailable()}));
    return false;
  }
  // Begins after the refusal above, so the program's own message runs outside it.
  const ForeignCode hold;
  return PrintingModule()->ExecDialog(printer.Handle(), owner_ ? owner_->Handle() : nullptr);
}
