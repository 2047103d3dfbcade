// The teacher's tools of the main window: the markings, the value table and the
// level dialog. They act only through the scroll bars, the window's state.
#include <cstdint>

#include "Unit1/Unit1.h"
#include "Unit5/Unit5.h"
#include "Unit6/Unit6.h"

namespace {
// Upper first: the lower limit's maximum is the upper limit, so lowering the
// upper limit may carry the lower one down, and raising it makes room for it.
void SetzeGrenzen(TForm1& f, Grenzen g) {
  f.ScrollBar5->SetPosition(g.obere);
  f.ScrollBar4->SetPosition(g.untere);
}
}  // namespace

TForm1::~TForm1() = default;
void TForm1::Loescher::operator()(TForm5* f) const { delete f; }
void TForm1::Loescher::operator()(TForm6* f) const { delete f; }

void TForm1::MarkiereSigma(int c100) {
  SetzeGrenzen(*this, SigmaUmgebung(static_cast<std::uint32_t>(ScrollBar1->Position()),
                                    ScrollBar3->Position(), c100));
}

void TForm1::MarkiereAnnahme(Seite seite, Alpha alpha) {
  SetzeGrenzen(*this, Annahmebereich(static_cast<std::uint32_t>(ScrollBar1->Position()),
                                     ScrollBar3->Position(), seite, alpha));
}

void TForm1::ZeigeTabelle() {
  if (!tabelle_)
    tabelle_.reset(new TForm5({ScrollBar1, ScrollBar3, ScrollBar4, ScrollBar5, gezeichnet_.get()}));
  tabelle_->Show();
  tabelle_->Aktualisieren();  // it did nothing while it was hidden
  SimulationsSpalten();
  tabelle_->StringGrid1->SetFocus();
}

void TForm1::ZeigeAnderesAlpha() {
  if (!anderesAlpha_) {
    anderesAlpha_.reset(new TForm6());
    anderesAlpha_->OnAnnehmen = [this](Seite seite, Alpha alpha) { MarkiereAnnahme(seite, alpha); };
  }
  anderesAlpha_->Show();
  anderesAlpha_->Edit1->SetFocus();
}

void TForm1::Tabelle1Click(TObject*) { ZeigeTabelle(); }
void TForm1::Alpha1Click(TObject*) { ZeigeAnderesAlpha(); }
