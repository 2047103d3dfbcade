#include "Unit5/Unit5.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "probability/Markings.h"
#include "probability/Normal.h"
#include "probability/Probability.h"
#include "probability/ProbabilityText.h"
#include "probability/Simulation.h"
#include "vcl/Clipboard.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"

namespace {
constexpr int kRand = 8, kZeile = 18, kZeilen = 4, kMarkierungHoehe = 34;

std::string Wert(Extended v) { return GeneralText(v, 6); }

// The normal column holds density values, which can exceed 1 (n = 1).
const std::vector<std::string> kSpalten = {
    "k", "P(X = k)", "P(X ≤ k)", "P(X ≥ k)", Texts::Mark("φ (Dichte)"), Texts::Mark("Poisson")};
const std::vector<int> kBreiten = {48, 92, 92, 92, 92, 92};
// Beside P(X ≤ k) while it is chosen; its logical number in OnGetText.
const char* const kPhiSpalte = Texts::Mark("Φ mit Stetigkeitskorrektur");
constexpr int kPhi = 100, kPhiNach = 2, kPhiBreite = 160;
}  // namespace

TForm5::TForm5(TTabellenQuelle quelle)
    : TForm({.Caption = Texts::Mark("Wertetabelle"),
             .Left = 840,
             .Top = 95,
             .Width = 560,
             .Height = 580,
             .Color = clTeal,
             .Font = {.Name = "Arial", .Height = 11, .Bold = true},
             .HelpKeyword = "fenster.html#wertetabelle"}),
      quelle_(quelle) {
  // clang-format off
  StringGrid1 = new TDataGrid(this, {.Left = 8, .Top = 8,   .Width = 536, .Height = 457, .TabOrder = 0, .Font = TFont{.Name = "Arial", .Height = 12}, .Color = clWhite, .AccessibleName = Texts::Mark("Wertetabelle"), .Hint = Texts::Mark("Zeigt für jedes k die Wahrscheinlichkeiten und ihre Näherungen, den Summationsbereich rot.")});
  Label1      = new TValueLabel(this, {.Left = 8, .Top = 473, .Width = 536, .Height = 16});
  Label2      = new TValueLabel(this, {.Left = 8, .Top = 491, .Width = 536, .Height = 16});
  Label3      = new TValueLabel(this, {.Left = 8, .Top = 509, .Width = 536, .Height = 16});
  Label4      = new TValueLabel(this, {.Left = 8, .Top = 527, .Width = 536, .Height = 16});
  Label5      = new TLabel(this,      {.Left = 8, .Top = 545, .Width = 536, .Height = kMarkierungHoehe, .Visible = false});
  Label6      = new TValueLabel(this, {.Left = 8, .Top = 545, .Width = 536, .Height = 16, .Visible = false});
  // clang-format on
  StringGrid1->SetColumns(kSpalten, kBreiten);
  StringGrid1->SetCopyCaption(Texts::Mark("Tabelle kopieren"));
  StringGrid1->OnGetText = [this](int shown, int row) -> std::string {
    const auto k = std::size_t(row);
    int col = Logisch(shown);
    switch (col) {
      case 0:
        return IntegerText(row);
      case 1:
        return Wert(binom_[k]);
      case 2:
        return Wert(bis_[k]);
      case 3:
        return Wert(ab_[k]);
      case 4:
        return ohneGauss_ ? "–" : Wert(gauss_[k]);
      case 5:
        return Wert(poisson_[k]);
      case kPhi:
        return ohneGauss_ ? "–" : Wert(phiWerte_[k]);
      default: {
        if (p1_ && col < 8) return Wert(col == 6 ? binom1_[k] : bis1_[k]);
        if (p1_) col -= 2;
        const Simulation* s = simulation_;
        if (!s || k >= s->Anzahlen().size()) return "";
        const std::uint64_t anzahl = s->Anzahlen()[k];
        if (col == 6) return std::to_string(anzahl);
        if (s->Durchgaenge() == 0) return "";
        return Wert(Extended(anzahl) / Extended(s->Durchgaenge()));
      }
    }
  };
  StringGrid1->OnGetMarked = [this](int row) { return untere_ <= row && row <= obere_; };

  OnResize = [this](TObject* s) { FormResize(s); };
  StringGrid1->OnCopy = [this](TObject* s) { StringGrid1Copy(s); };
  StringGrid1->OnEscape = [this](TObject* s) { StringGrid1Escape(s); };
}

void TForm5::FormResize(TObject*) {
  const int w = ClientWidth() - 2 * kRand, h = ClientHeight();
  const int markierung = Label5->Visible() ? kMarkierungHoehe : 0;
  const int zahl = kZeilen + (phi_ ? 1 : 0);
  const int unten = h - kRand - zahl * kZeile - markierung;
  StringGrid1->SetBounds(kRand, kRand, w, unten - 2 * kRand);
  TLabel* zeilen[kZeilen + 1] = {Label1, Label2, Label3, Label4, Label6};
  for (int i = 0; i < zahl; ++i) zeilen[i]->SetBounds(kRand, unten + i * kZeile, w, 16);
  Label5->SetBounds(kRand, unten + zahl * kZeile, w, kMarkierungHoehe);
}

void TForm5::StringGrid1Copy(TObject*) {
  // B(n; p) and the marking over the table, its four lines under it.
  std::string markierung;
  for (const std::string& t : markierung_) markierung += (markierung.empty() ? "" : ", ") + t;
  std::vector<std::string> davor = {
      "B(" + IntegerText(static_cast<std::int32_t>(n_)) + "; " +
      (genau_ ? AnteilText(*genau_) : GeneralText(Extended(pos_) / 100)) + ")"};
  if (!markierung.empty()) davor.push_back(markierung);
  std::vector<std::string> danach = {Label1->Caption(), Label2->Caption(), Label3->Caption(),
                                     Label4->Caption()};
  if (phi_) danach.push_back(Label6->Caption());
  std::string text;
  for (const std::string& l : davor) text += l + "\n";
  text += StringGrid1->AsTabText(Texts::Tr("Bereich"), "×");
  for (const std::string& l : danach) text += l + "\n";
  ClipboardSetTextAndHtml(text, StringGrid1->AsHtml(davor, danach));
}

void TForm5::ZeigeBereich() {
  if (Visible()) StringGrid1->SetTopRow(std::max(0, quelle_.untere->Position() - 1));
}

void TForm5::StringGrid1Escape(TObject*) { Close(); }

void TForm5::Spalten() {
  const double p = genau_ ? genau_->Wert() : static_cast<double>(Extended(pos_) / 100);
  const std::size_t zahl = n_ + 1;
  binom_.resize(zahl);
  gauss_.resize(zahl);
  poisson_.resize(zahl);
  bis_.resize(zahl);
  ab_.resize(zahl);
  const TGezeichnet* g = quelle_.gezeichnet;
  // The chart's column where it was drawn for this n and p.
  const auto genommen = [&](const TGezeichnet::Spalte TGezeichnet::*spalte,
                            std::vector<Extended>& werte) {
    if (!g || !(g->*spalte).Fuer(n_, p)) return false;
    werte = (g->*spalte).werte;
    return true;
  };
  if (!genommen(&TGezeichnet::binom, binom_))
    for (std::uint32_t k = 0; k <= n_; ++k) binom_[k] = binomialExtended(n_, k, p);
  if (!genommen(&TGezeichnet::gauss, gauss_)) {
    const GaussKurve dichte(n_, p);  // gaussdichte(n, k, p), its factor formed once
    for (std::uint32_t k = 0; k <= n_; ++k) gauss_[k] = dichte.Unrounded(static_cast<double>(k));
  }
  if (!genommen(&TGezeichnet::poisson, poisson_)) poissonreiheExtended(n_, p, poisson_.data());
  // sigma = 0: no normal curve to compare with.
  ohneGauss_ = P().zaehler == 0 || P().zaehler == P().nenner;
  Extended summe = 0;
  for (std::uint32_t k = 0; k <= n_; ++k) {
    summe += binom_[k];
    bis_[k] = summe;
  }
  summe = 0;
  for (std::size_t k = zahl; k-- > 0;) {
    summe += binom_[k];
    ab_[k] = summe;
  }
  binom1_.clear();
  bis1_.clear();
  if (p1_) {
    summe = 0;
    for (std::uint32_t k = 0; k <= n_; ++k) {
      binom1_.push_back(binomialExtended(n_, k, p1_->Wert()));
      summe += binom1_.back();
      bis1_.push_back(summe);
    }
  }

  // The largest error, at the first outcome where it occurs.
  const auto abweichung = [&](const std::vector<Extended>& naeherung, const std::string& name) {
    std::size_t bei = 0;
    Extended groesste = -1;
    for (std::size_t k = 0; k < zahl; ++k) {
      const Extended d = std::fabs(binom_[k] - naeherung[k]);
      if (d > groesste) groesste = d, bei = k;
    }
    return Fill(Texts::Tr("%1: größte Abweichung %2 bei k = %3"),
                {name, Wert(groesste), IntegerText(static_cast<std::int32_t>(bei))});
  };
  Label2->SetCaption(ohneGauss_ ? Texts::Tr("Gauß-Näherung: nicht definiert, σ = 0")
                                : abweichung(gauss_, Texts::Tr("Gauß-Näherung")));
  Label3->SetCaption(abweichung(poisson_, Texts::Tr("Poisson-Näherung")));
  const Extended varianz = Extended(n_) * p * (1 - Extended(p));
  const bool erfuellt = genau_ ? FaustregelErfuellt(n_, *genau_) : FaustregelErfuellt(n_, pos_);
  Label4->SetCaption(
      Fill(erfuellt ? Texts::Tr("Faustregel n·p·(1−p) > 9: n·p·(1−p) = %1, erfüllt")
                    : Texts::Tr("Faustregel n·p·(1−p) > 9: n·p·(1−p) = %1, nicht erfüllt"),
           {Wert(varianz)}));

  if (phi_) PhiSpalte();
}

void TForm5::PhiSpalte() {
  const double p = P().Wert();
  phiWerte_.assign(n_ + 1, 0);
  phiVorNull_ = 0;
  if (!ohneGauss_) {
    const Extended mu = Extended(n_) * p, sigma = std::sqrt(Extended(n_) * p * (1 - Extended(p)));
    for (std::size_t k = 0; k <= n_; ++k) phiWerte_[k] = Phi80((Extended(k) + 0.5L - mu) / sigma);
    phiVorNull_ = Phi80((-0.5L - mu) / sigma);
  }
  // The rule of thumb most German school books give for the Poisson
  // approximation, n >= 50 and p <= 0,1, decided in whole numbers.
  const bool poisson = n_ >= 50 && std::uint64_t(P().zaehler) * 10 <= P().nenner;
  Label6->SetCaption(Fill(
      poisson ? Texts::Tr("Faustregel Poisson n ≥ 50 und p ≤ 0,1: n = %1, p = %2, erfüllt")
              : Texts::Tr("Faustregel Poisson n ≥ 50 und p ≤ 0,1: n = %1, p = %2, nicht erfüllt"),
      {IntegerText(static_cast<std::int32_t>(n_)),
       genau_ ? AnteilText(*genau_) : GeneralText(Extended(pos_) / 100)}));
}

int TForm5::Logisch(int col) const {
  if (!phi_ || col <= kPhiNach) return col;
  return col == kPhiNach + 1 ? kPhi : col - 1;
}

void TForm5::Kopf() {
  std::vector<std::string> kopf = kSpalten;
  std::vector<int> breiten = kBreiten;
  if (phi_) {
    kopf.insert(kopf.begin() + kPhiNach + 1, kPhiSpalte);
    breiten.insert(breiten.begin() + kPhiNach + 1, kPhiBreite);
  }
  if (p1_) {
    kopf.insert(kopf.end(), {"P₁(X = k)", "P₁(X ≤ k)"});
    breiten.insert(breiten.end(), {92, 92});
  }
  if (simulation_) {
    kopf.insert(kopf.end(), {"H(k)", "h(k)"});
    breiten.insert(breiten.end(), {64, 92});
  }
  StringGrid1->SetColumns(kopf, breiten);
}

void TForm5::SummenZeile() {
  // Summed as the main window sums it, so both show the same digits.
  const double summe = BereichsSumme(binom_, untere_, obere_);
  std::string zeile = Fill(Texts::Tr("Summe P(%1 ≤ X ≤ %2) = %3"),
                           {IntegerText(untere_), IntegerText(obere_), ProbabilityText(summe)});
  if (phi_ && !ohneGauss_ && untere_ <= obere_) {
    // Φ((b + 0,5 − μ)/σ) − Φ((a − 0,5 − μ)/σ), the table's column at b less the one at a − 1.
    const Extended oben = phiWerte_[std::size_t(std::min(obere_, static_cast<int>(n_)))];
    const Extended unten = untere_ > 0 ? phiWerte_[std::size_t(untere_ - 1)] : phiVorNull_;
    zeile = Fill(Texts::Tr("%1, mit Φ genähert %2"), {zeile, ProbabilityText(oben - unten)});
  }
  Label1->SetCaption(zeile);
}

void TForm5::SetzeStetigkeitskorrektur(bool an) {
  if (an == phi_) return;
  phi_ = an;
  if (phi_ && pos_ >= 0) PhiSpalte();  // formed only while shown
  Label6->SetVisible(phi_);
  Kopf();
  FormResize(this);
  SummenZeile();
  if (Visible()) StringGrid1->Refresh();
}

void TForm5::Aktualisieren() {
  if (!Visible()) return;
  const auto n = static_cast<std::uint32_t>(quelle_.n->Position());
  const int pos = quelle_.pos->Position();
  const int untere = quelle_.untere->Position(), obere = quelle_.obere->Position();
  const std::optional<Anteil> genau = quelle_.genau ? quelle_.genau() : std::nullopt;
  const std::optional<Anteil> p1 = quelle_.alternative ? quelle_.alternative() : std::nullopt;
  const bool spalten = p1.has_value() != p1_.has_value();
  const bool neu = n != n_ || pos != pos_ || genau != genau_ || p1 != p1_;
  std::vector<std::string> markierung =
      quelle_.markierung ? quelle_.markierung() : std::vector<std::string>{};
  if (markierung != markierung_) {
    markierung_ = std::move(markierung);
    std::string zeilen;
    for (const std::string& t : markierung_) zeilen += (zeilen.empty() ? "" : ",\n") + t;
    Label5->SetCaption(zeilen);
    if (Label5->Visible() != !markierung_.empty()) {
      Label5->SetVisible(!markierung_.empty());
      FormResize(this);
    }
  }
  if (!neu && untere == untere_ && obere == obere_) return;
  if (neu) {
    n_ = n;
    pos_ = pos;
    genau_ = genau;
    p1_ = p1;
    if (spalten) Kopf();
    Spalten();
    StringGrid1->SetRowCount(static_cast<int>(n_) + 1);
  }
  untere_ = untere;
  obere_ = obere;
  SummenZeile();
  // The column k holds the row numbers, whatever n and p.
  StringGrid1->Refresh(1);
}

void TForm5::SetzeSimulation(const Simulation* simulation) {
  const bool spalten = (simulation != nullptr) != (simulation_ != nullptr);
  const std::uint64_t runs = simulation ? simulation->Durchgaenge() : 0;
  if (!spalten && runs == simulationRuns_) return;
  simulation_ = simulation;
  simulationRuns_ = runs;
  if (spalten) Kopf();
  if (Visible()) StringGrid1->Refresh();
}
