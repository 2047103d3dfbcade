/*
 * Asks for n, k and a factor c, and answers with the p for which k hits out of n still fit, in
 * words and as a bar on a p axis. A change of any field or choice leads to Eingabe, which reads
 * all of them afresh. It either shows one error message and a blank picture or passes the checked
 * numbers to VertrauenAntwort for the text and to Zeichne for the drawing. The factor travels as
 * c100, a whole number of hundredths, from the table or the typed field to both.
 */
#include "Unit13/Unit13.h"

#include <cmath>

#include "Unit13/VertrauenText.h"
#include "probability/Vertrauen.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"
#include "vcl/gfx/Graphics.h"

namespace {
// c100 is c times 100, which lets the σ rule be tested in integers. Faktor picks a row by the
// button's position, so the rows must keep the order of RadioButton1 to RadioButton3.
struct Stufe {
  const char *caption, *hint;
  int c100;
};
// clang-format off
const Stufe kStufen[] = {
    {Texts::Mark("90 % (c = 1,64)"), Texts::Mark("Rechnet mit c = 1,64, der Sicherheit 90 %."), 164},
    {Texts::Mark("95 % (c = 1,96)"), Texts::Mark("Rechnet mit c = 1,96, der Sicherheit 95 %."), 196},
    {Texts::Mark("99 % (c = 2,58)"), Texts::Mark("Rechnet mit c = 2,58, der Sicherheit 99 %."), 258},
};
// clang-format on

std::optional<std::uint32_t> Ganz(const std::string& text, std::uint32_t max) {
  std::size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
  // Blanks around the number are dropped, and a blank field is refused. At most six characters may
  // remain, so v ends at 999999 or less and cannot overflow before the test against max.
  if (b == std::string::npos || e - b > 5) return std::nullopt;
  std::uint32_t v = 0;
  for (std::size_t i = b; i <= e; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + std::uint32_t(text[i] - '0');
  }
  if (v > max) return std::nullopt;
  return v;
}

int X(Extended p) {
  // Rounds to the nearest of the axis' pixels: p = 0.4 gives 20 + 224 = 244.
  return kAchseLinks + static_cast<int>(std::lrint(p * (kAchseRechts - kAchseLinks)));
}

constexpr TColor kIntervall = clYellow, kHundertstel = clRed, kAchse = clWhite;
}  // namespace

TForm13::TForm13()
    : TForm({.Caption = Texts::Mark("Vertrauensintervall"),
             .Left = 280,
             .Top = 220,
             .Width = 640,
             .Height = 372,
             .Color = clTeal,
             .Font = {.Name = "Arial", .Height = 11, .Bold = true},
             .HelpKeyword = "werkzeuge.html#vertrauensintervall"}) {
  // clang-format off
  Label1       = new TLabel(this,    {.Left = 16,  .Top = 12,  .Width = 24,  .Height = 14, .Caption = Texts::Mark("n =")});
  Edit1        = new TEdit(this,     {.Left = 44,  .Top = 8,   .Width = 57,  .Height = 22, .Caption = "100", .TabOrder = 0, .AccessibleName = "n", .Hint = Texts::Mark("Die Anzahl der Versuche n, bis 10 000.")});
  Label2       = new TLabel(this,    {.Left = 120, .Top = 12,  .Width = 24,  .Height = 14, .Caption = Texts::Mark("k =")});
  Edit2        = new TEdit(this,     {.Left = 148, .Top = 8,   .Width = 57,  .Height = 22, .Caption = "40", .TabOrder = 1, .AccessibleName = "k", .Hint = Texts::Mark("Die beobachtete Anzahl der Treffer k, von 0 bis n.")});
  GroupBox1    = new TGroupBox(this, {.Left = 8,   .Top = 38,  .Width = 616, .Height = 45, .Caption = Texts::Mark("Sicherheit"), .TabOrder = 2});
  RadioButton1 = new TRadioButton(GroupBox1, {.Left = 8,   .Top = 18, .Width = 120, .Height = 18, .Caption = kStufen[0].caption, .TabOrder = 0, .Hint = kStufen[0].hint});
  RadioButton2 = new TRadioButton(GroupBox1, {.Left = 132, .Top = 18, .Width = 120, .Height = 18, .Caption = kStufen[1].caption, .TabOrder = 1, .Hint = kStufen[1].hint});
  RadioButton3 = new TRadioButton(GroupBox1, {.Left = 256, .Top = 18, .Width = 120, .Height = 18, .Caption = kStufen[2].caption, .TabOrder = 2, .Hint = kStufen[2].hint});
  RadioButton4 = new TRadioButton(GroupBox1, {.Left = 380, .Top = 18, .Width = 40,  .Height = 18, .Caption = Texts::Mark("c ="), .TabOrder = 3, .Hint = Texts::Mark("Rechnet mit dem eigenen c im Feld daneben.")});
  Edit3        = new TEdit(GroupBox1,  {.Left = 424, .Top = 15, .Width = 49,  .Height = 22, .Caption = "2", .TabOrder = 4, .AccessibleName = Texts::Mark("c"), .Hint = Texts::Mark("Ein eigenes c von 0,01 bis 5, mit bis zu zwei Stellen.")});
  Label3       = new TLabel(this,    {.Left = 16,  .Top = 92,  .Width = 608, .Height = 150, .AccessibleName = Texts::Mark("Antwort")});
  Image1       = new TImage(this,    {.Left = 16,  .Top = 248, .Width = 600, .Height = 56, .AccessibleName = Texts::Mark("p-Achse mit dem Vertrauensintervall")});
  BitBtn1      = new TBitBtn(this,   {.Left = 528, .Top = 312, .Width = 96,  .Height = 25, .Caption = Texts::Mark("Schließen"), .TabOrder = 3, .Default = true, .Cancel = true, .Hint = Texts::Mark("Schließt den Dialog.")});
  // clang-format on
  RadioButton2->SetChecked(true);

  // Bound after the 95 % choice is set, when all controls exist; the direct call of Eingabe below
  // then fills in the first answer, for n = 100 and k = 40.
  for (TEdit* e : {Edit1, Edit2, Edit3}) e->OnChange = [this](TObject* s) { Eingabe(s); };
  for (TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
    r->OnChange = [this](TObject* s) { Eingabe(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  Eingabe(this);
}

void TForm13::ZeigeFuer(std::uint32_t n, std::uint32_t k) {
  Edit1->SetText(IntegerText(static_cast<std::int32_t>(n)));
  Edit2->SetText(IntegerText(static_cast<std::int32_t>(k)));
  Show();
  Edit2->SetFocus();
  Edit2->SelectAll();
}

std::optional<int> TForm13::Faktor() const {
  const TRadioButton* stufen[] = {RadioButton1, RadioButton2, RadioButton3};
  for (int i = 0; i < 3; ++i)
    if (stufen[i]->Checked()) return kStufen[i].c100;
  // Reached only if none of the three fixed levels is checked, so a bad entry in Edit3 raises no
  // message while one of them is chosen.
  return SigmaFaktorAusText(Edit3->Text());
}

void TForm13::Eingabe(TObject*) {
  const auto n = Ganz(Edit1->Text(), 10000);
  const auto k = Ganz(Edit2->Text(), 10000);
  const auto c = Faktor();
  std::string fehler;
  // A later message replaces an earlier one, so a bad n outranks a bad k, and that a bad c. k is
  // compared with n only if n could be read. Past these tests all three hold values and may be
  // dereferenced.
  if (!c) fehler = Texts::Tr("c muss eine Zahl von 0,01 bis 5 sein, mit bis zu zwei Stellen.");
  if (!k || (n && *k > *n)) fehler = Texts::Tr("k muss eine ganze Zahl von 0 bis n sein.");
  if (!n || *n < 1) fehler = Texts::Tr("n muss eine ganze Zahl von 1 bis 10 000 sein.");
  if (!fehler.empty()) {
    Label3->SetCaption(fehler);
    // Blanks the axis, so that no interval from earlier input stands beside the message.
    Image1->Canvas()->Brush.Color = clBlack;
    Image1->Canvas()->FillRect({0, 0, Image1->Width(), Image1->Height()});
    return;
  }
  std::string zeilen;
  for (const std::string& t : VertrauenAntwort(*n, *k, *c))
    zeilen += (zeilen.empty() ? "" : "\n") + t;
  Label3->SetCaption(zeilen);
  Zeichne(*n, *k, *c);
}

void TForm13::Zeichne(std::uint32_t n, std::uint32_t k, int c100) {
  TCanvas& c = *Image1->Canvas();
  c.Brush.Color = clBlack;
  c.FillRect({0, 0, Image1->Width(), Image1->Height()});
  // The axis with its tenths, the interval as a bar over it, the passing
  // hundredths as ticks under it, drawn last so that a tenth hides none.
  c.Pen.Color = kAchse;
  c.MoveTo(kAchseLinks, kAchseY);
  // LineTo leaves out its end point, hence the + 1 to reach p = 1.
  c.LineTo(kAchseRechts + 1, kAchseY);
  c.Font.Color = kAchse;
  for (int z = 0; z <= 10; ++z) {
    const int x = X(Extended(z) / 10);
    c.MoveTo(x, kAchseY + 1);
    c.LineTo(x, kAchseY + 9);
    const std::string t = GeneralText(Extended(z) / 10);
    c.TextOut(x - c.TextWidth(t) / 2, kAchseY + 11, t);
  }
  const Intervall i = VertrauensIntervall(n, k, c100);
  c.Brush.Color = kIntervall;
  // The right edge is exclusive, so the + 1 keeps the last column. For n = 100, k = 40, c = 1.96
  // the ends 0.3094 and 0.4980 fall on x = 193 and 299.
  c.FillRect({X(i.links), kAchseY - 10, X(i.rechts) + 1, kAchseY});
  c.Pen.Color = kHundertstel;
  for (int j = 0; j <= 100; ++j)
    if (HaeltSigmaRegel(n, k, j, c100)) {
      // Shorter than the tenths' ticks, so a white stub still shows below a red tick on a tenth.
      // For the same numbers the red ticks run from 0.31 to 0.49.
      c.MoveTo(X(Extended(j) / 100), kAchseY + 1);
      c.LineTo(X(Extended(j) / 100), kAchseY + 6);
    }
}

void TForm13::BitBtn1Click(TObject*) { Hide(); }
