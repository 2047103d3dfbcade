#include "Unit8/Unit8.h"

#include "vcl/core/Translate.h"

TForm8::TForm8()
    : TForm({.Caption = Texts::Mark("Binomialverteilung - Handbuch"),
             .Left = 180,
             .Top = 120,
             .Width = 608,
             .Height = 547,
             .Color = clWhite,
             .Font = {.Name = "Arial", .Height = 13},
             .HelpKeyword = "index.html"}) {
  HtmlView1 = new THtmlView(
      this,
      {.Left = 0,
       .Top = 0,
       .Width = 600,
       .Height = 520,
       .TabOrder = 0,
       .AccessibleName = Texts::Mark("Handbuch"),
       .Hint = Texts::Mark("Eine Seite des Handbuchs; ihre Verweise führen zu den anderen.")});
}

void TForm8::ZeigeSeite(const std::string& page) {
  //: The folder of the handbook's pages: a translation names the folder of its
  //: own pages (e.g. "qrc:/handbuch/en/"); the German ones are the default.
  HtmlView1->SetSource(Texts::Tr("qrc:/handbuch/") + page);
  Show();
  HtmlView1->SetFocus();
}
