#include "Unit2/Unit2.h"

#include <cmath>
#include <cstdint>

#include "probability/Probability.h"
#include "probability/ProbabilityText.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"

TForm2* Form2 = nullptr;

TForm2::TForm2()
    : TForm({.Caption = Texts::Mark("Binomialverteilung - Berechnungen"),
             .Left = 259,
             .Top = 263,
             .Width = 480,
             .Height = 249,
             .Color = clTeal,
             .Font = {.Name = "Arial", .Height = 13, .Bold = true},
             .HelpKeyword = "fenster.html#einzelberechnung"}) {
  // clang-format off
  Label1     = new TLabel(this,     {.Left = 16,  .Top = 2,   .Width = 16,  .Height = 16, .Caption = "n="});
  Label2     = new TLabel(this,     {.Left = 16,  .Top = 42,  .Width = 15,  .Height = 16, .Caption = "k="});
  Label3     = new TLabel(this,     {.Left = 16,  .Top = 98,  .Width = 16,  .Height = 16, .Caption = "p="});
  Label4     = new TLabel(this,     {.Left = 232, .Top = 44,  .Width = 30,  .Height = 16, .Caption = Texts::Mark("nCr=")});
  Label5     = new TLabel(this,     {.Left = 232, .Top = 2,   .Width = 20,  .Height = 16, .Caption = "n!="});
  Image1     = new TImage(this,     {.Left = 264, .Top = 134, .Width = 57,  .Height = 25, .Picture = ":/images/calc_mu.png", .AccessibleName = Texts::Mark("Formel des Erwartungswerts: μ = n·p")});
  Image2     = new TImage(this,     {.Left = 232, .Top = 168, .Width = 89,  .Height = 25, .Picture = ":/images/calc_sigma.png", .AccessibleName = Texts::Mark("Formel der Standardabweichung: σ = Wurzel aus n·p·(1−p)")});
  Label7     = new TLabel(this,     {.Left = 120, .Top = 138, .Width = 103, .Height = 16, .Caption = Texts::Mark("Erwartungswert:")});
  Label8     = new TLabel(this,     {.Left = 88,  .Top = 170, .Width = 140, .Height = 16, .Caption = Texts::Mark("Standardabweichung:")});
  Image3     = new TImage(this,     {.Left = 264, .Top = 96,  .Width = 57,  .Height = 25, .Picture = ":/images/calc_b.png", .AccessibleName = Texts::Mark("Formel der Binomialwahrscheinlichkeit: B n,p von k")});
  Image4     = new TImage(this,     {.Left = 272, .Top = 40,  .Width = 33,  .Height = 25, .Picture = ":/images/calc_binom.png", .AccessibleName = Texts::Mark("Formel des Binomialkoeffizienten: n über k")});
  ScrollBar1 = new TScrollBar(this, {.Left = 120, .Top = 2,   .Width = 97,  .Height = 17, .TabOrder = 0, .Min = 0, .Max = 200, .Position = 50, .AccessibleName = "n", .Hint = Texts::Mark("Wählt die Anzahl der Stufen n, von 0 bis 200.")});
  Edit1      = new TEdit(this,      {.Left = 48,  .Top = 0,   .Width = 49,  .Height = 24, .TabOrder = 1, .AccessibleName = "n", .Hint = Texts::Mark("Zeigt die Anzahl der Stufen n.")});
  ScrollBar2 = new TScrollBar(this, {.Left = 120, .Top = 44,  .Width = 97,  .Height = 17, .TabOrder = 2, .Min = 0, .Max = 200, .Position = 0, .AccessibleName = "k", .Hint = Texts::Mark("Wählt die Anzahl der Treffer k, von 0 bis n.")});
  Edit2      = new TEdit(this,      {.Left = 48,  .Top = 40,  .Width = 49,  .Height = 24, .TabOrder = 3, .AccessibleName = "k", .Hint = Texts::Mark("Zeigt die Anzahl der Treffer k.")});
  ScrollBar3 = new TScrollBar(this, {.Left = 120, .Top = 100, .Width = 97,  .Height = 17, .TabOrder = 4, .Min = 0, .Max = 100, .Position = 20, .AccessibleName = "p", .Hint = Texts::Mark("Wählt die Einzelwahrscheinlichkeit p, von 0 bis 1 in Hundertsteln.")});
  Edit3      = new TEdit(this,      {.Left = 48,  .Top = 96,  .Width = 49,  .Height = 24, .TabOrder = 5, .AccessibleName = "p", .Hint = Texts::Mark("Zeigt die Einzelwahrscheinlichkeit p.")});
  Edit4      = new TEdit(this,      {.Left = 304, .Top = 40,  .Width = 145, .Height = 24, .TabOrder = 6, .AccessibleName = Texts::Mark("Binomialkoeffizient n über k"), .Hint = Texts::Mark("Zeigt den Binomialkoeffizienten n über k.")});
  Edit5      = new TEdit(this,      {.Left = 264, .Top = 0,   .Width = 185, .Height = 24, .TabOrder = 7, .AccessibleName = Texts::Mark("n Fakultät"), .Hint = Texts::Mark("Zeigt n Fakultät, das Produkt 1·2·…·n.")});
  Edit6      = new TEdit(this,      {.Left = 336, .Top = 96,  .Width = 57,  .Height = 24, .TabOrder = 8, .AccessibleName = Texts::Mark("Binomialwahrscheinlichkeit"), .Hint = Texts::Mark("Zeigt die Wahrscheinlichkeit B(n; p; k) für genau k Treffer.")});
  Edit7      = new TEdit(this,      {.Left = 336, .Top = 136, .Width = 57,  .Height = 24, .TabOrder = 9, .AccessibleName = Texts::Mark("Erwartungswert"), .Hint = Texts::Mark("Zeigt den Erwartungswert μ = n·p.")});
  Edit8      = new TEdit(this,      {.Left = 336, .Top = 168, .Width = 57,  .Height = 24, .TabOrder = 10, .AccessibleName = Texts::Mark("Standardabweichung"), .Hint = Texts::Mark("Zeigt die Standardabweichung σ = √(n·p·(1−p)).")});
  // clang-format on

  // Bound only now, with every range and position in place, so that no handler
  // runs while the window is built.
  OnCreate = [this](TObject* s) { FormCreate(s); };
  ScrollBar1->OnChange = [this](TObject* s) { ScrollBar1Change(s); };
  ScrollBar2->OnChange = [this](TObject* s) { ScrollBar2Change(s); };
  ScrollBar3->OnChange = [this](TObject* s) { ScrollBar3Change(s); };
}

namespace {

struct Inputs {
  std::uint32_t n, k;
  int pos;
};

Inputs Read(const TForm2& f) {
  return {std::uint32_t(f.ScrollBar1->Position()), std::uint32_t(f.ScrollBar2->Position()),
          f.ScrollBar3->Position()};
}

Extended P(int pos) { return Extended(pos) / 100; }

// n * pos as a 32-bit integer first, then one division in Extended: the result
// is the Extended nearest to n * pos / 100, with a single rounding.
Extended Expectation(const Inputs& in) {
  std::int32_t product = std::int32_t(in.n) * in.pos;
  return Extended(product) / 100;
}

Extended StandardDeviation(const Inputs& in) { return sqrtl((1 - P(in.pos)) * Expectation(in)); }

// The two fixed forms of the window's number texts: a probability as every
// window writes it, and a deviation.
using ::ProbabilityText;
std::string DeviationText(Extended value) { return FixedText(value, 7, 2); }

std::string ProbabilityText(const Inputs& in) {
  return ProbabilityText(binomial(in.n, in.k, double(P(in.pos))));
}

}  // namespace

void TForm2::FormCreate(TObject*) {
  const Inputs in = Read(*this);
  Edit8->SetText(DeviationText(StandardDeviation(in)));
  Edit7->SetText(GeneralText(Expectation(in)));
  Edit1->SetText(IntegerText(std::int32_t(in.n)));
  Edit2->SetText(IntegerText(std::int32_t(in.k)));
  Edit3->SetText(GeneralText(P(in.pos)));
  Edit5->SetText(GeneralText(fakultaet(in.n)));
  Edit6->SetText(ProbabilityText(in));
  Edit4->SetText(GeneralText(binkoeff(in.n, in.k)));
}

void TForm2::ScrollBar1Change(TObject*) {
  const Inputs in = Read(*this);
  // k's range still lags behind n, but never below it: a range of 0..0 left by
  // a change of k at n = 0 would otherwise lock the bar for good. Raising the
  // maximum moves no position, so no handler runs here.
  if (ScrollBar2->Max() < int(in.n)) ScrollBar2->SetMax(int(in.n));
  Edit1->SetText(IntegerText(std::int32_t(in.n)));
  Edit5->SetText(GeneralText(fakultaet(in.n)));
  // The coefficient goes in just before the probability and never asks binkoeff
  // for k > n: the one message of a change comes from the probability, and while
  // it is open the coefficient field already reads 0.
  Edit4->SetText(in.k <= in.n ? GeneralText(binkoeff(in.n, in.k)) : "0");
  Edit6->SetText(ProbabilityText(in));
  Edit7->SetText(GeneralText(Expectation(in)));
  Edit8->SetText(DeviationText(StandardDeviation(in)));
}

void TForm2::ScrollBar2Change(TObject*) {
  // May move k down to n and run this handler nested before it returns; what
  // follows reads k afresh.
  ScrollBar2->SetMax(ScrollBar1->Position());
  const Inputs in = Read(*this);
  Edit2->SetText(IntegerText(std::int32_t(in.k)));
  Edit4->SetText(GeneralText(binkoeff(in.n, in.k)));
  Edit6->SetText(ProbabilityText(in));
}

void TForm2::ScrollBar3Change(TObject*) {
  const Inputs in = Read(*this);
  Edit7->SetText(GeneralText(Expectation(in)));
  Edit3->SetText(GeneralText(P(in.pos)));
  Edit6->SetText(ProbabilityText(in));
  Edit8->SetText(DeviationText(StandardDeviation(in)));
}
