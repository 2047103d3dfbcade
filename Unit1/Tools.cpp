// The teacher's tools of the main window: the markings, the value table, the
// level dialog, the handbook and the program's size. They act only through the scroll bars, the
// window's state.
#include <cstdint>

#include "Unit1/Unit1.h"
#include "Unit12/Antworten.h"
#include "Unit12/Unit12.h"
#include "Unit13/Unit13.h"
#include "Unit5/Unit5.h"
#include "Unit6/Unit6.h"
#include "Unit8/Unit8.h"
#include "probability/Probability.h"
#include "vcl/Menus.h"
#include "vcl/core/Translate.h"

// Upper first: the lower limit's maximum is the upper limit, so lowering the
// upper limit may carry the lower one down, and raising it makes room for it.
void TForm1::SetzeGrenzen(Grenzen g) {
  const VomProgramm vomProgramm(grenzenVomProgramm_);
  ScrollBar5->SetPosition(g.obere);
  ScrollBar4->SetPosition(g.untere);
}

Grenzen TForm1::GrenzenFuer(std::uint32_t n) const {
  if (markierung_.art == Markierung::sigma) return SigmaUmgebung(n, PAnteil(), markierung_.c100);
  // The terms of B(n; p), formed once for the region and the chart that follows.
  TGezeichnet::Spalte& b = gezeichnet_->binom;
  if (const double p = PWert(); !b.Fuer(n, p)) {
    b.Setze(n, p);
    for (std::uint32_t k = 0; k <= n; ++k) b.werte[k] = binomialExtended(n, k, p);
  }
  return Annahmebereich(b.werte, markierung_.seite, markierung_.alpha);
}

TForm1::~TForm1() = default;
void TForm1::Loescher::operator()(TForm5* f) const { delete f; }
void TForm1::Loescher::operator()(TForm6* f) const { delete f; }
void TForm1::Loescher::operator()(TForm8* f) const { delete f; }
void TForm1::Loescher::operator()(TForm12* f) const { delete f; }
void TForm1::Loescher::operator()(TForm13* f) const { delete f; }

void TForm1::ZeigeHandbuch(const std::string& seite) {
  if (!handbuch_) handbuch_.reset(new TForm8());
  handbuch_->ZeigeSeite(seite.empty() ? kHandbuchSeiten[0] : seite);
}

void TForm1::MarkiereSigma(int c100) {
  markierung_ = {.art = Markierung::sigma, .c100 = c100};
  MarkierungAnwenden(true);
}

void TForm1::MarkiereAnnahme(Seite seite, Alpha alpha) {
  markierung_ = {.art = Markierung::test, .seite = seite, .alpha = alpha};
  MarkierungAnwenden(true);
}

void TForm1::MarkierungAnwenden(bool neu) {
  if (markierung_.art == Markierung::keine) return;
  const Grenzen g = GrenzenFuer(static_cast<std::uint32_t>(ScrollBar1->Position()));
  if (g != Grenzen{ScrollBar4->Position(), ScrollBar5->Position()}) {
    SetzeGrenzen(g);
  } else if (neu) {
    // The range stands already; what it is called is new.
    zeichnen();
    TabelleNachfuehren();
  }
  if (neu && tabelle_) tabelle_->ZeigeBereich();
  OCNachfuehren();
}

void TForm1::MarkierungVorab() {
  if (markierung_.art == Markierung::keine) return;
  const auto n = static_cast<std::uint32_t>(ScrollBar1->Position());
  const Grenzen g = GrenzenFuer(n);
  if (g == Grenzen{ScrollBar4->Position(), ScrollBar5->Position()}) return;
  const VomProgramm vorab(grenzenVorab_);
  // The maxima zeichnen would set, so that the new limits fit under them.
  ScrollBar5->SetMax(static_cast<int>(n));
  ScrollBar4->SetMax(ScrollBar5->Position());
  SetzeGrenzen(g);
}

void TForm1::GrenzeBewegt() {
  if (grenzenVomProgramm_ != 0 || markierung_.art == Markierung::keine) return;
  markierung_ = {};
  OCNachfuehren();
}

void TForm1::ZeigeTabelle() {
  if (!tabelle_)
    tabelle_.reset(new TForm5({ScrollBar1, ScrollBar3, ScrollBar4, ScrollBar5, gezeichnet_.get(),
                               [this] { return MarkierungsTeile(); }, [this] { return genauesP_; },
                               [this] { return markierung_.p1; }}));
  tabelle_->Show();
  tabelle_->SetzeStetigkeitskorrektur(Stetigkeit1->Checked());
  tabelle_->Aktualisieren();  // it did nothing while it was hidden
  SimulationsSpalten();
  if (markierung_.art != Markierung::keine) tabelle_->ZeigeBereich();
  tabelle_->StringGrid1->SetFocus();
}

void TForm1::ZeigeAnderesAlpha() {
  if (!anderesAlpha_) {
    anderesAlpha_.reset(new TForm6());
    anderesAlpha_->OnAnnehmen = [this](Seite seite, Alpha alpha) { MarkiereAnnahme(seite, alpha); };
  }
  anderesAlpha_->ZeigeFuer(static_cast<std::uint32_t>(ScrollBar1->Position()), PText());
}

void TForm1::Tabelle1Click(TObject*) { ZeigeTabelle(); }
void TForm1::Alpha1Click(TObject*) { ZeigeAnderesAlpha(); }

void TForm1::ZeigeUmkehraufgaben() {
  if (!umkehr_) {
    umkehr_.reset(new TForm12());
    umkehr_->OnZeigen = [this](const TForm12::Ziel& z) -> std::string {
      ScrollBar1->SetPosition(static_cast<int>(z.n));
      SetzeP(z.p, AnteilText(z.p));
      ScrollBar5->SetPosition(z.obere);
      ScrollBar4->SetPosition(z.untere);
      return {};
    };
  }
  umkehr_->ZeigeFuer(static_cast<std::uint32_t>(ScrollBar1->Position()), PText());
}

void TForm1::ZeigeVertrauensintervall() {
  if (!vertrauen_) vertrauen_.reset(new TForm13());
  const int n = ScrollBar1->Position();
  // The outcome nearest μ = n·a/b, halves upwards.
  const Anteil p = PAnteil();
  const std::uint64_t b = p.nenner;
  vertrauen_->ZeigeFuer(
      static_cast<std::uint32_t>(n),
      static_cast<std::uint32_t>((2 * std::uint64_t(n) * p.zaehler + b) / (2 * b)));
}

void TForm1::SetzeVergroesserung(int faktor, int groesster) {
  faktor_ = faktor;
  groessterFaktor_ = groesster;
  Vergroessern1->SetEnabled(faktor < groesster);
  Verkleinern1->SetEnabled(faktor > 1);
  Originalgroesse1->SetEnabled(faktor != 1);
}

void TForm1::VergroesserungWaehlen(int faktor) {
  if (faktor < 1 || faktor == faktor_ || (faktor > faktor_ && faktor > groessterFaktor_)) return;
  if (OnVergroesserung) OnVergroesserung(faktor);
}

// After all three drawing routines: n, p and the limits are settled, and the
// table takes the values they drew. A hidden table does nothing.
void TForm1::TabelleNachfuehren() {
  if (!tabelle_) return;
  tabelle_->Aktualisieren();
  SimulationsSpalten();
}
