/*
 * Solves three inverse tasks of the binomial distribution while the user types. Berechne is the
 * single path from the fields to a result: it reads them, checks those the chosen task needs, and
 * returns either an error text or the answer's parts, with a target for the chart where there is
 * one. Eingabe shows that result after every change, and BitBtn1Click computes it afresh and
 * offers the target to OnZeigen. Nothing is cached between the two, so the button acts on the
 * fields as they stand.
 */
#include "Unit12/Unit12.h"

#include <algorithm>

#include "Unit12/Antworten.h"
#include "vcl/core/Messages.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"

namespace {
// The message in Berechne names this limit as a literal 200, so the two must change together.
constexpr std::uint32_t kGroesstesChartN = 200;
const char* const kQFehler =
    Texts::Mark("q muss eine Zahl über 0 und unter 100 (Prozent) sein, etwa 90 oder 97,5.");
const char* const kPFehler = Texts::Mark(
    "p muss eine Zahl von 0 bis 1 sein, mit bis zu vier Stellen, oder ein Bruch wie 1/6.");
const char* const kNFehler = Texts::Mark("n muss eine ganze Zahl von 1 bis 10 000 sein.");

// A whole number of digits only, within [min, max].
std::optional<std::uint32_t> Ganz(const std::string& text, std::uint32_t min, std::uint32_t max) {
  // Spaces around the number are skipped: for " 20 " b is 1 and e is 2, and the loop forms 2, then
  // 20.
  std::size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
  // At most six characters pass, leading zeros included, so v stays below 1 000 000 and cannot
  // overflow before the range check.
  if (b == std::string::npos || e - b > 5) return std::nullopt;
  std::uint32_t v = 0;
  for (std::size_t i = b; i <= e; ++i) {
    // Signs, decimal commas and inner spaces all end here, since only the digits 0 to 9 are taken.
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + std::uint32_t(text[i] - '0');
  }
  if (v < min || v > max) return std::nullopt;
  return v;
}
}  // namespace

TForm12::TForm12()
    : TForm({.Caption = Texts::Mark("Umkehraufgaben"),
             .Left = 260,
             .Top = 200,
             .Width = 640,
             .Height = 330,
             .Color = clTeal,
             .Font = {.Name = "Arial", .Height = 11, .Bold = true},
             .HelpKeyword = "werkzeuge.html#umkehraufgaben"}) {
  // clang-format off
  Label1       = new TLabel(this,    {.Left = 16,  .Top = 12,  .Width = 24,  .Height = 14, .Caption = Texts::Mark("n =")});
  Edit1        = new TEdit(this,     {.Left = 44,  .Top = 8,   .Width = 57,  .Height = 22, .Caption = "20", .TabOrder = 0, .AccessibleName = "n", .Hint = Texts::Mark("Die Anzahl der Versuche n, für das Quantil und für p (bis 10 000).")});
  Label2       = new TLabel(this,    {.Left = 120, .Top = 12,  .Width = 24,  .Height = 14, .Caption = Texts::Mark("p =")});
  Edit2        = new TEdit(this,     {.Left = 148, .Top = 8,   .Width = 65,  .Height = 22, .Caption = "0,5", .TabOrder = 1, .AccessibleName = "p", .Hint = Texts::Mark("Die Trefferwahrscheinlichkeit p, als Dezimalzahl oder als Bruch wie 1/6.")});
  Label3       = new TLabel(this,    {.Left = 232, .Top = 12,  .Width = 24,  .Height = 14, .Caption = Texts::Mark("k =")});
  Edit3        = new TEdit(this,     {.Left = 260, .Top = 8,   .Width = 57,  .Height = 22, .Caption = "1", .TabOrder = 2, .AccessibleName = "k", .Hint = Texts::Mark("Die Anzahl der Treffer k, für die Mindestanzahl und für p.")});
  Label4       = new TLabel(this,    {.Left = 336, .Top = 12,  .Width = 56,  .Height = 14, .Caption = Texts::Mark("q in %:")});
  Edit4        = new TEdit(this,     {.Left = 396, .Top = 8,   .Width = 57,  .Height = 22, .Caption = "90", .TabOrder = 3, .AccessibleName = Texts::Mark("q in Prozent"), .Hint = Texts::Mark("Die Wahrscheinlichkeit q in Prozent, etwa 90 oder 97,5.")});
  GroupBox1    = new TGroupBox(this, {.Left = 8,   .Top = 38,  .Width = 616, .Height = 81, .Caption = Texts::Mark("Aufgabe"), .TabOrder = 4});
  RadioButton1 = new TRadioButton(GroupBox1, {.Left = 8, .Top = 16, .Width = 600, .Height = 18, .Caption = Texts::Mark("Quantil: kleinstes k mit P(X ≤ k) ≥ q und größtes k mit P(X ≤ k) ≤ q (n, p)"), .TabOrder = 0, .Hint = Texts::Mark("Sucht die Quantile von B(n; p) zur Wahrscheinlichkeit q.")});
  RadioButton2 = new TRadioButton(GroupBox1, {.Left = 8, .Top = 36, .Width = 600, .Height = 18, .Caption = Texts::Mark("Mindestanzahl: kleinstes n mit P(X ≥ k) ≥ q (p, k)"), .TabOrder = 1, .Hint = Texts::Mark("Sucht das kleinste n, mit dem mindestens k Treffer die Wahrscheinlichkeit q erreichen.")});
  RadioButton3 = new TRadioButton(GroupBox1, {.Left = 8, .Top = 56, .Width = 600, .Height = 18, .Caption = Texts::Mark("größtes p mit P(X ≤ k) ≥ q, kleinstes p mit P(X ≥ k) ≥ q (n, k)"), .TabOrder = 2, .Hint = Texts::Mark("Sucht das größte und das kleinste p in Tausendsteln zu n, k und q.")});
  Label5       = new TLabel(this,    {.Left = 16,  .Top = 128, .Width = 608, .Height = 120, .AccessibleName = Texts::Mark("Antwort")});
  BitBtn1      = new TBitBtn(this,   {.Left = 368, .Top = 264, .Width = 153, .Height = 25, .Caption = Texts::Mark("Im Diagramm zeigen"), .TabOrder = 5, .Default = true, .Hint = Texts::Mark("Stellt n und p im Hauptfenster ein und markiert den Bereich der Antwort.")});
  BitBtn2      = new TBitBtn(this,   {.Left = 528, .Top = 264, .Width = 96,  .Height = 25, .Caption = Texts::Mark("Schließen"), .TabOrder = 6, .Cancel = true, .Hint = Texts::Mark("Schließt den Dialog; das Diagramm bleibt, wie es ist.")});
  // clang-format on
  RadioButton1->SetChecked(true);

  // The handlers are attached only now that all the controls exist, because Eingabe reads every
  // field and writes to Label5.
  for (TEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->OnChange = [this](TObject* s) { Eingabe(s); };
  for (TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
    r->OnChange = [this](TObject* s) { Eingabe(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  // Fills in the answer for the starting values, so the window does not open with an empty result:
  // n = 20, p = 0,5 and q = 90 give k = 13 and k = 12.
  Eingabe(this);
}

// Only n and p come from the caller; k, q and the chosen task stay as the user last left them. The
// focus goes to q, with its text selected for overtyping.
void TForm12::ZeigeFuer(std::uint32_t n, const std::string& pText) {
  Edit1->SetText(IntegerText(static_cast<std::int32_t>(n)));
  Edit2->SetText(pText);
  Show();
  Edit4->SetFocus();
  Edit4->SelectAll();
}

TForm12::Ergebnis TForm12::Berechne() const {
  Ergebnis r;
  // All four fields are read whatever the task, but a bad one counts only where the task uses it:
  // an unreadable k does not disturb the quantile. q is needed by all three.
  const auto p = AnteilAusText(Edit2->Text());
  const auto q = SicherheitAusProzent(Edit4->Text());
  const auto n = Ganz(Edit1->Text(), 1, kGroesstesN);
  const auto k = Ganz(Edit3->Text(), 0, kGroesstesN);
  if (!q) r.fehler = Texts::Tr(kQFehler);
  if (RadioButton1->Checked()) {
    // Each failed check overwrites the message before it, so the last one wins: with both q and n
    // wrong, the user sees the text about n. The optionals may be dereferenced only after the test
    // for an empty message below.
    if (!p) r.fehler = Texts::Tr(kPFehler);
    if (!n) r.fehler = Texts::Tr(kNFehler);
    if (!r.fehler.empty()) return r;
    r.teile = QuantilAntwort(*n, *p, *q);
    // The last two numbers are the range of outcomes the answer speaks of, here 0 to the smallest
    // quantile, matching P(X ≤ k).
    r.ziel = Ziel{*n, *p, 0, QuantileVon(*n, p->Wert(), *q).kleinstes};
  } else if (RadioButton2->Checked()) {
    if (!p) r.fehler = Texts::Tr(kPFehler);
    // k = 0 is refused for this task, though the third one takes it: at least 0 hits is certain
    // for any n, so there would be nothing to search for.
    if (!k || *k < 1) r.fehler = Texts::Tr("k muss eine ganze Zahl von 1 bis 10 000 sein.");
    if (!r.fehler.empty()) return r;
    r.teile = MindestanzahlAntwort(*k, *p, *q);
    // If no n reaches q the target stays empty, and the last part of the answer already says why.
    // Otherwise the range is k to n, matching P(X ≥ k).
    if (const auto a = MindestanzahlFuer(*k, p->Wert(), *q); a.n)
      r.ziel = Ziel{*a.n, *p, static_cast<int>(*k), static_cast<int>(*a.n)};
  } else {
    if (!n) r.fehler = Texts::Tr(kNFehler);
    if (!k) r.fehler = Texts::Tr("k muss eine ganze Zahl von 0 bis 10 000 sein.");
    if (!r.fehler.empty()) return r;
    r.teile = PAntwort(*n, *k, *q);
    // Two values of p are found but the chart can take one, so the target is the largest p with
    // its range 0 to k. Writing it as a fraction keeps the thousandths exact: 51 becomes
    // "51/1000". A k above n is cut to n.
    const int g = GroesstesPTausendstel(*n, *k, *q);
    r.ziel =
        Ziel{*n, *AnteilAusText(IntegerText(g) + "/1000"), 0, static_cast<int>(std::min(*k, *n))};
  }
  // The answer itself still stands for a large n; only the target is dropped. The reason is
  // appended last, where BitBtn1Click looks for it, and before the reset, since it reads n from
  // the target.
  if (r.ziel && r.ziel->n > kGroesstesChartN) {
    r.teile.push_back(
        Fill(Texts::Tr("n = %1 kann das Diagramm nicht zeigen: es reicht bis n = 200."),
             {IntegerText(static_cast<std::int32_t>(r.ziel->n))}));
    r.ziel.reset();
  }
  return r;
}

void TForm12::Eingabe(TObject*) {
  const Ergebnis r = Berechne();
  // Berechne fills either the error or the parts, never both, so the label shows one message or
  // one line for each part.
  std::string zeilen = r.fehler;
  for (const std::string& t : r.teile) zeilen += (zeilen.empty() ? "" : "\n") + t;
  Label5->SetCaption(zeilen);
}

void TForm12::BitBtn1Click(TObject*) {
  const Ergebnis r = Berechne();
  if (!r.fehler.empty()) {
    ShowMessage(r.fehler);
    return;
  }
  if (!r.ziel) {
    // The list cannot be empty here: without an error, each answer function has returned at least
    // its line of inputs.
    ShowMessage(r.teile.back());  // why: beyond the chart, or no n reaches q
    return;
  }
  if (!OnZeigen) return;
  // The handler returns an empty string on success, otherwise the reason to show; the dialog stays
  // open either way.
  if (const std::string warum = OnZeigen(*r.ziel); !warum.empty()) ShowMessage(warum);
}

// Hiding keeps the object and its fields, so the next ZeigeFuer finds k, q and the task unchanged.
void TForm12::BitBtn2Click(TObject*) { Hide(); }
