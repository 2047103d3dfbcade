// A window of the layer's editable text controls, for pasting into them under
// a real X server: the program's own windows hold only read-only memos.
#include "vcl/Application.h"
#include "vcl/Controls.h"
#include "vcl/TextControls.h"
#include "vcl/Translations.h"

class TFields : public TForm {
 public:
  TFields() : TForm({.Caption = "Felder", .Left = 0, .Top = 0, .Width = 328, .Height = 227}) {
    new TEdit(this, {.Left = 8, .Top = 8, .Width = 300, .Height = 22, .Caption = "Feld"});
    new TMemo(this, {.Left = 8, .Top = 40, .Width = 300, .Height = 70, .Lines = {"Notiz"}});
    new TRichEdit(this, {.Left = 8, .Top = 120, .Width = 300, .Height = 70, .Lines = {"Text"}});
  }
};

int main(int argc, char** argv) {
  LoadProgramCatalogue(QStringLiteral("de"));  // the German texts, whatever the locale
  TApplication app(argc, argv);
  app.Initialize();
  TFields* fields = nullptr;
  app.CreateForm(fields);
  return app.Run();
}
