#include "Unit8/Unit8.h"

TForm8::TForm8()
    : TForm({.Caption = "Binomialverteilung - Handbuch",
             .Left = 180,
             .Top = 120,
             .Width = 608,
             .Height = 547,
             .Color = clWhite,
             .Font = {.Name = "Arial", .Height = 13},
             .HelpKeyword = "index.html"}) {
  HtmlView1 = new THtmlView(
      this, {.Left = 0,
             .Top = 0,
             .Width = 600,
             .Height = 520,
             .TabOrder = 0,
             .AccessibleName = "Handbuch",
             .Hint = "Eine Seite des Handbuchs; ihre Verweise führen zu den anderen."});
}

void TForm8::ZeigeSeite(const std::string& page) {
  HtmlView1->SetSource("qrc:/handbuch/" + page);
  Show();
  HtmlView1->SetFocus();
}
