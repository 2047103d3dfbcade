/*
 * Builds a window of fixed texts and pictures that explains when the Gauss curve and the Poisson
 * distribution approximate the binomial distribution well. The constructor does all the work: it
 * places the controls and binds no handlers. The long text is kept as one string and split into
 * lines on its way into RichEdit1, while the three captions under the pictures are given line by
 * line.
 */
#include "Unit3/Unit3.h"

#include "vcl/core/Translate.h"

// Starts null, and the constructor does not set it.
TForm3* Form3 = nullptr;

namespace {

// Shared by the four text boxes, which thereby stand out in bold from the window's own font.
const TFont kTextFont{.Name = "MS Sans Serif", .Height = 11, .Bold = true, .Color = clWindowText};

// One paragraph per line; the trailing blanks are part of the text. One text
// for the catalogue, so that a translation may break its lines where it needs.
const char* const kInfoText = Texts::Mark(
    "Für große n , bzw. für npq > 9 , \n"
    "werden die Werte der \n"
    "Binomialverteilung durch die \n"
    "Gaußkurve gut angenähert. Man \n"
    "sieht, dass die Gauß-Näherung \n"
    "auch für kleine Werte von n noch \n"
    "brauchbar ist.Die Gauß-Kurve ist \n"
    "auch für kleine n eine 'Kurve', da \n"
    "das Argument x eine reelle Zahl ist \n"
    "- die Zwischenwerte werden \n"
    "berechnet. Dadurch läuft das \n"
    "Programm bei eingeschalteter \n"
    "Gauß-Kurve etwas 'zäh'.\n"
    "\n"
    "Die Poisson-Verteilung ist nur für \n"
    "sehr kleine p und große n sinnvoll. \n"
    "Die Verteilung ist für kleine n \n"
    "einStreckenzug, da das \n"
    "Funktionsargument k eine \n"
    "natürlicheZahl ist und somit keine \n"
    "Zwischenwerte berechnet werden \n"
    "können.");

}  // namespace

// AutoSize fits the window to its controls, so moving one can resize it. The outermost edges are
// Memo3's right, 384 + 161 = 545, and Memo2's bottom, 279 + 49 = 328.
TForm3::TForm3()
    : TForm({.Caption = Texts::Mark("Info"),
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
  Image1    = new TImage(this,    {.Left = 0,   .Top = 7,   .Width = 161, .Height = 113, .Picture = ":/images/stamp.png", .AccessibleName = Texts::Mark("Briefmarke mit Jakob Bernoulli")});
  // The text is translated as a whole and only then split, so a translation may have more or fewer
  // lines. Without a border and in the window's colour the box looks like plain text on the form,
  // yet it has its place in the tab order.
  RichEdit1 = new TRichEdit(this, {.Left = 168, .Top = 7,   .Width = 201, .Height = 313, .Lines = TextLines(Texts::Tr(kInfoText)), .TabOrder = 0, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = Texts::Mark("Wann die Näherungen gut sind"), .Hint = Texts::Mark("Erklärt, wann die Gauß- und die Poisson-Näherung gut sind.")});
  Image2    = new TImage(this,    {.Left = 0,   .Top = 175, .Width = 161, .Height = 103, .Picture = ":/images/banknote.png", .AccessibleName = Texts::Mark("Zehnmarkschein mit Carl Friedrich Gauß")});
  Image3    = new TImage(this,    {.Left = 408, .Top = 0,   .Width = 0,   .Height = 144, .Picture = ":/images/portrait.png", .AccessibleName = Texts::Mark("Bildnis von Siméon Denis Poisson")});
  // Name and description are marked for translation; the years are not, as they hold no words. The
  // blanks before the years indent them under the name and are part of the layout.
  Memo1     = new TMemo(this,     {.Left = 16,  .Top = 128, .Width = 145, .Height = 40,  .Lines = {Texts::Mark("Jakob Bernoulli "), "   (1654-1705)", Texts::Mark("schweizer Mathematiker")}, .TabOrder = 1, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = Texts::Mark("Bildunterschrift Bernoulli"), .Hint = Texts::Mark("Nennt die Lebensdaten von Jakob Bernoulli.")});
  Memo2     = new TMemo(this,     {.Left = 16,  .Top = 279, .Width = 145, .Height = 49,  .Lines = {Texts::Mark("Carl Friedrich Gauß "), "     (1777-1855)", Texts::Mark("deutscher Mathematiker")}, .TabOrder = 2, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = Texts::Mark("Bildunterschrift Gauß"), .Hint = Texts::Mark("Nennt die Lebensdaten von Carl Friedrich Gauß.")});
  Memo3     = new TMemo(this,     {.Left = 384, .Top = 159, .Width = 161, .Height = 41,  .Lines = {Texts::Mark("Siméon Denis Poisson "), "       (1781-1840)", Texts::Mark("französischer Mathematiker")}, .TabOrder = 3, .Font = kTextFont, .Color = clInfoBk, .Border = false, .ReadOnly = true, .AccessibleName = Texts::Mark("Bildunterschrift Poisson"), .Hint = Texts::Mark("Nennt die Lebensdaten von Siméon Denis Poisson.")});
  // Shows the same picture as Image3, here at a visible size.
  Image4    = new TImage(this,    {.Left = 384, .Top = 7,   .Width = 160, .Height = 145, .Picture = ":/images/portrait.png", .AccessibleName = Texts::Mark("Bildnis von Siméon Denis Poisson")});
  // clang-format on
}
