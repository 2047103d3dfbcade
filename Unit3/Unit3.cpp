#include "Unit3/Unit3.h"

#include "vcl/core/Translate.h"

TForm3* Form3 = nullptr;

namespace {

const TFont kTextFont{.Name = "MS Sans Serif", .Height = 11, .Bold = true, .Color = clWindowText};

// One paragraph per line; the trailing blanks are part of the text. Each line
// is translated by itself, as the layer shows it.
const std::vector<std::string> kInfoText{
    Texts::Mark("Für große n , bzw. für npq > 9 , "),
    Texts::Mark("werden die Werte der "),
    Texts::Mark("Binomialverteilung durch die "),
    Texts::Mark("Gaußkurve gut angenähert. Man "),
    Texts::Mark("sieht, dass die Gauß-Näherung "),
    Texts::Mark("auch für kleine Werte von n noch "),
    Texts::Mark("brauchbar ist.Die Gauß-Kurve ist "),
    Texts::Mark("auch für kleine n eine 'Kurve', da "),
    Texts::Mark("das Argument x eine reelle Zahl ist "),
    Texts::Mark("- die Zwischenwerte werden "),
    Texts::Mark("berechnet. Dadurch läuft das "),
    Texts::Mark("Programm bei eingeschalteter "),
    Texts::Mark("Gauß-Kurve etwas 'zäh'."),
    "",
    Texts::Mark("Die Poisson-Verteilung ist nur für "),
    Texts::Mark("sehr kleine p und große n sinnvoll. "),
    Texts::Mark("Die Verteilung ist für kleine n "),
    Texts::Mark("einStreckenzug, da das "),
    Texts::Mark("Funktionsargument k eine "),
    Texts::Mark("natürlicheZahl ist und somit keine "),
    Texts::Mark("Zwischenwerte berechnet werden "),
    Texts::Mark("können."),
};

}  // namespace

TForm3::TForm3()
    : TForm({.Caption = Texts::Mark("Info"),
             .Left = 233,
             .Top = 175,
             .Width = 553,
             .Height = 355,
             .Color = clInfoBk,
             .Font = {.Name = "MS Sans Serif", .Height = 11},
             .AutoSize = true}) {
  // Image3 holds the portrait but is 0 pixels wide, so it shows nothing.
  // clang-format off
  Image1    = new TImage(this,    {.Left = 0,   .Top = 7,   .Width = 161, .Height = 113, .Picture = ":/images/stamp.png", .AccessibleName = Texts::Mark("Briefmarke mit Jakob Bernoulli")});
  RichEdit1 = new TRichEdit(this, {.Left = 168, .Top = 7,   .Width = 201, .Height = 313, .Lines = kInfoText, .TabOrder = 0, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = Texts::Mark("Wann die Näherungen gut sind")});
  Image2    = new TImage(this,    {.Left = 0,   .Top = 175, .Width = 161, .Height = 103, .Picture = ":/images/banknote.png", .AccessibleName = Texts::Mark("Zehnmarkschein mit Carl Friedrich Gauß")});
  Image3    = new TImage(this,    {.Left = 408, .Top = 0,   .Width = 0,   .Height = 144, .Picture = ":/images/portrait.png", .AccessibleName = Texts::Mark("Bildnis von Siméon Denis Poisson")});
  Memo1     = new TMemo(this,     {.Left = 16,  .Top = 128, .Width = 145, .Height = 40,  .Lines = {Texts::Mark("Jakob Bernoulli "), "   (1654-1705)", Texts::Mark("schweizer Mathematiker")}, .TabOrder = 1, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = Texts::Mark("Bildunterschrift Bernoulli")});
  Memo2     = new TMemo(this,     {.Left = 16,  .Top = 279, .Width = 145, .Height = 49,  .Lines = {Texts::Mark("Carl Friedrich Gauß "), "     (1777-1855)", Texts::Mark("deutscher Mathematiker")}, .TabOrder = 2, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = Texts::Mark("Bildunterschrift Gauß")});
  Memo3     = new TMemo(this,     {.Left = 384, .Top = 159, .Width = 161, .Height = 41,  .Lines = {Texts::Mark("Siméon Denis Poisson "), "       (1781-1840)", Texts::Mark("französischer Mathematiker")}, .TabOrder = 3, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = Texts::Mark("Bildunterschrift Poisson")});
  Image4    = new TImage(this,    {.Left = 384, .Top = 7,   .Width = 160, .Height = 145, .Picture = ":/images/portrait.png", .AccessibleName = Texts::Mark("Bildnis von Siméon Denis Poisson")});
  // clang-format on
}
