// The simulation window opened from the chart's menu, and its counts over the
// bars while it is shown: a small square at each relative frequency and the
// range's one beside its probability in a line at the top.
#include <algorithm>
#include <string>

#include "Unit1/ChartGeometry.h"
#include "Unit1/ChartMath.h"
#include "Unit1/Unit1.h"
#include "Unit5/Unit5.h"
#include "Unit7/Unit7.h"
#include "vcl/Menus.h"
#include "vcl/gfx/Graphics.h"

using namespace Unit1;

namespace {
constexpr int kZeileX = kFirstOutcomeX, kZeileY = 4;  // the line of the range's frequency
}

void TForm1::Loescher::operator()(TForm7* f) const { delete f; }

void TForm1::ZeigeSimulation(bool fenster) {
  if (!simulation_) {
    simulation_.reset(
        new TForm7({ScrollBar1, ScrollBar3, ScrollBar4, ScrollBar5, [this] { return genauesP_; }}));
    simulation_->OnGelaufen = [this] { SimulationNachfuehren(); };
    simulation_->OnVerborgen = [this] {
      simulationGezeigt_ = false;
      SimulationNachfuehren();
    };
  }
  simulationGezeigt_ = true;
  if (fenster) {
    simulation_->Show();
    simulation_->BitBtn1->SetFocus();
  }
  SimulationNachfuehren();
}

void TForm1::Versuche1Click(TObject*) { ZeigeSimulation(); }

void TForm1::SimulationNachfuehren() {
  zeichnen();
  if (!simulationGezeigt_) simulation_->Nachfuehren(summe);  // its own labels and plot
  SimulationsSpalten();
}

void TForm1::SimulationsSpalten() {
  if (tabelle_)
    tabelle_->SetzeSimulation(simulation_ && simulationGezeigt_ ? &simulation_->Lauf() : nullptr);
}

void TForm1::SimulationZeichnen(TCanvas& c, int pitch, int halfWidth, int lower, int upper,
                                int yscale) {
  if (!simulation_ || !simulationGezeigt_) return;
  const Simulation& s = simulation_->Nachfuehren(summe);
  if (s.Durchgaenge() == 0) return;
  const int half = std::clamp(halfWidth, 1, 2);
  c.Pen.Color = Palette.Frequencies;
  c.Brush.Color = Palette.Frequencies;
  // Cumulated bars: the runs with at most k hits, beside P(X <= k).
  const bool kumuliert = Kumuliert1->Checked();
  std::uint64_t bis = 0;
  for (std::uint32_t k = 0; k <= s.n(); ++k) {
    bis += s.Anzahlen()[k];
    const std::uint64_t anzahl = kumuliert ? bis : s.Anzahlen()[k];
    if (anzahl == 0) continue;
    const Extended h = Extended(anzahl) / Extended(s.Durchgaenge());
    const int x = OutcomeX(pitch, k), y = kBaseline - Round(h * yscale * 10);
    c.Rectangle(x - half, y - half, x + half + 1, y + half + 1);
  }
  c.Font.Color = Palette.Frequencies;
  c.Brush.Color = Palette.Ground;
  const std::string zeile = Simulationszeile(s, lower, upper, summe);
  int x = kZeileX;
  if (markierung_.art != Markierung::keine) {
    // Beside a marking's μ at the top (see MarkierungZeichnen), not under it.
    const Anteil p0 = PGenau() ? PAnteil() : Anteil{std::uint32_t(ScrollBar3->Position()), 100};
    const int muX = kFirstOutcomeX + Round(Extended(pitch) * n * p0.zaehler / p0.nenner);
    const int muLinks = muX + 3, muRechts = muLinks + c.TextWidth("μ");
    if (muRechts >= x && muLinks <= x + c.TextWidth(zeile))
      x = Image1->Width() - 4 - c.TextWidth(zeile);
  }
  c.TextOut(x, kZeileY, zeile);
}
