#include "Unit4/Unit4.h"

#include "vcl/core/Translate.h"

TForm4* Form4 = nullptr;

namespace {
const TFont kMemo1Font{.Name = "MS Sans Serif", .Height = 11, .Bold = true, .Color = clWindowText};
const TFont kEdit1Font{.Name = "MS Sans Serif", .Height = 16, .Bold = true, .Color = clBlue};

// The second line ends in five blanks.
const char* const kAboutText = Texts::Mark(
    "QUORVANTEL ist ein Sammlung von über 40 Programmen zum \n"
    "Physik- und Mathematikunterricht. Mehr darüber unter:     ");
}  // namespace

TForm4::TForm4()
    : TForm({.Caption = "QUORVANTEL",
             .Left = 192,
             .Top = 107,
             .Width = 383,
             .Height = 122,
             .Color = clMoneyGreen,
             .Font = {.Name = "MS Sans Serif", .Height = 11},
             .HelpKeyword = "index.html"}) {
  // clang-format off
  Memo1 = new TMemo(this, {.Left = 8,  .Top = 8,  .Width = 361, .Height = 33, .Lines = TextLines(Texts::Tr(kAboutText)), .TabOrder = 0, .Font = kMemo1Font, .Color = clMoneyGreen, .Border = false, .ReadOnly = true, .AccessibleName = Texts::Mark("Über QUORVANTEL"), .Hint = Texts::Mark("Nennt die Sammlung, zu der das Programm gehört.")});
  Edit1 = new TEdit(this, {.Left = 88, .Top = 48, .Width = 161, .Height = 21, .Caption = "www.quorvantel.de", .TabOrder = 1, .Font = kEdit1Font, .Color = clMoneyGreen, .Border = false, .AccessibleName = Texts::Mark("Internetadresse"), .Hint = Texts::Mark("Die Internetadresse der Sammlung, zum Markieren und Kopieren.")});
  // clang-format on
}
