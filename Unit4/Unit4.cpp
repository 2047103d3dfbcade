#include "Unit4/Unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4()
    : TForm({.Caption = "QUORVANTEL",
             .Left = 192,
             .Top = 107,
             .Width = 383,
             .Height = 122,
             .Color = clMoneyGreen,
             .Font = {.Name = "MS Sans Serif", .Height = 11}}) {
  // The second line ends in five blanks.
  Memo1 = new TMemo(
      this,
      {.Left = 8,
       .Top = 8,
       .Width = 361,
       .Height = 33,
       .Lines = {"QUORVANTEL ist ein Sammlung von über 40 Programmen zum ",
                 "Physik- und Mathematikunterricht. Mehr darüber unter:     "},
       .TabOrder = 0,
       .Font = TFont{.Name = "MS Sans Serif", .Height = 11, .Bold = true, .Color = clWindowText},
       .Color = clMoneyGreen,
       .Border = false,
       .AccessibleName = "Über QUORVANTEL"});
  Edit1 = new TEdit(
      this, {.Left = 88,
             .Top = 48,
             .Width = 161,
             .Height = 21,
             .Caption = "www.quorvantel.de",
             .TabOrder = 1,
             .Font = TFont{.Name = "MS Sans Serif", .Height = 16, .Bold = true, .Color = clBlue},
             .Color = clMoneyGreen,
             .Border = false,
             .AccessibleName = "Internetadresse"});
}
