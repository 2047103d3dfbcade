#include "Unit3/Unit3.h"

TForm3* Form3 = nullptr;

namespace {

const TFont kTextFont{.Name = "MS Sans Serif", .Height = 11, .Bold = true, .Color = clWindowText};

// One paragraph per line; the trailing blanks are part of the text.
const std::vector<std::string> kInfoText{
    "Für große n , bzw. für npq > 9 , ",
    "werden die Werte der ",
    "Binomialverteilung durch die ",
    "Gaußkurve gut angenähert. Man ",
    "sieht, dass die Gauß-Näherung ",
    "auch für kleine Werte von n noch ",
    "brauchbar ist.Die Gauß-Kurve ist ",
    "auch für kleine n eine 'Kurve', da ",
    "das Argument x eine reelle Zahl ist ",
    "- die Zwischenwerte werden ",
    "berechnet. Dadurch läuft das ",
    "Programm bei eingeschalteter ",
    "Gauß-Kurve etwas 'zäh'.",
    "",
    "Die Poisson-Verteilung ist nur für ",
    "sehr kleine p und große n sinnvoll. ",
    "Die Verteilung ist für kleine n ",
    "einStreckenzug, da das ",
    "Funktionsargument k eine ",
    "natürlicheZahl ist und somit keine ",
    "Zwischenwerte berechnet werden ",
    "können.",
};

}  // namespace

TForm3::TForm3()
    : TForm({.Caption = "Info",
             .Left = 233,
             .Top = 175,
             .Width = 553,
             .Height = 355,
             .Color = clInfoBk,
             .Font = {.Name = "MS Sans Serif", .Height = 11},
             .AutoSize = true,
             .HelpKeyword = "faustregeln.html"}) {
  // Image3 holds the portrait but is 0 pixels wide, so it shows nothing.
  // clang-format off
  Image1    = new TImage(this,    {.Left = 0,   .Top = 7,   .Width = 161, .Height = 113, .Picture = ":/images/stamp.png", .AccessibleName = "Briefmarke mit Jakob Bernoulli"});
  RichEdit1 = new TRichEdit(this, {.Left = 168, .Top = 7,   .Width = 201, .Height = 313, .Lines = kInfoText, .TabOrder = 0, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = "Wann die Näherungen gut sind", .Hint = "Erklärt, wann die Gauß- und die Poisson-Näherung gut sind."});
  Image2    = new TImage(this,    {.Left = 0,   .Top = 175, .Width = 161, .Height = 103, .Picture = ":/images/banknote.png", .AccessibleName = "Zehnmarkschein mit Carl Friedrich Gauß"});
  Image3    = new TImage(this,    {.Left = 408, .Top = 0,   .Width = 0,   .Height = 144, .Picture = ":/images/portrait.png", .AccessibleName = "Bildnis von Siméon Denis Poisson"});
  Memo1     = new TMemo(this,     {.Left = 16,  .Top = 128, .Width = 145, .Height = 40,  .Lines = {"Jakob Bernoulli ", "   (1654-1705)", "schweizer Mathematiker"}, .TabOrder = 1, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = "Bildunterschrift Bernoulli", .Hint = "Nennt die Lebensdaten von Jakob Bernoulli."});
  Memo2     = new TMemo(this,     {.Left = 16,  .Top = 279, .Width = 145, .Height = 49,  .Lines = {"Carl Friedrich Gauß ", "     (1777-1855)", "deutscher Mathematiker"}, .TabOrder = 2, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = "Bildunterschrift Gauß", .Hint = "Nennt die Lebensdaten von Carl Friedrich Gauß."});
  Memo3     = new TMemo(this,     {.Left = 384, .Top = 159, .Width = 161, .Height = 41,  .Lines = {"Siméon Denis Poisson ", "       (1781-1840)", "französischer Mathematiker"}, .TabOrder = 3, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = "Bildunterschrift Poisson", .Hint = "Nennt die Lebensdaten von Siméon Denis Poisson."});
  Image4    = new TImage(this,    {.Left = 384, .Top = 7,   .Width = 160, .Height = 145, .Picture = ":/images/portrait.png", .AccessibleName = "Bildnis von Siméon Denis Poisson"});
  // clang-format on
}
