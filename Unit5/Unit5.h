#pragma once
// The value table: B(n, p) outcome by outcome beside both approximations, with
// the summation range marked and how far each approximation is off. It reads
// the main window's scroll bars and never moves them.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "probability/Anteil.h"
#include "probability/Gezeichnet.h"
#include "vcl/Form.h"
#include "vcl/Grid.h"
#include "vcl/ScrollBar.h"
#include "vcl/TextControls.h"
#include "vcl/core/Extended.h"

class Simulation;

// The main window's state, as its scroll bars hold it.
struct TTabellenQuelle {
  const TScrollBar* n;
  const TScrollBar* pos;  // p in hundredths
  const TScrollBar* untere;
  const TScrollBar* obere;
  const TGezeichnet* gezeichnet = nullptr;  // none: the table forms every column
  // The active marking in words, its parts; none while no marking is active.
  std::function<std::vector<std::string>()> markierung = {};
  // p where it is no hundredth (a typed 1/6); none: the scroll bar's.
  std::function<std::optional<Anteil>()> genau = {};
  // The marked test's true p1: the columns P1(X = k) and P1(X <= k) while there is one.
  std::function<std::optional<Anteil>()> alternative = {};
};

class TForm5 : public TForm {
 public:
  explicit TForm5(TTabellenQuelle quelle);

  // In creation order.
  TDataGrid* StringGrid1;
  TValueLabel* Label1;  // the sum of the range
  TValueLabel* Label2;  // the normal approximation's largest error
  TValueLabel* Label3;  // the Poisson approximation's largest error
  TValueLabel* Label4;  // the rule of thumb
  TLabel* Label5;       // the active marking, under the four lines while there is one
  TValueLabel* Label6;  // the Poisson rule of thumb, while the normal approximation's column is on

  void FormResize(TObject* Sender);
  void StringGrid1Copy(TObject* Sender);
  void StringGrid1Escape(TObject* Sender);

  // The main window's state may have changed. Nothing to do while hidden; the
  // columns are formed anew only when n or p changed.
  void Aktualisieren();
  // Scrolls the summation range into view, from its first row.
  void ZeigeBereich();
  // A simulation's counts H(k) and relative frequencies h(k) as two more
  // columns, while it is shown; null takes them away. It must stay alive
  // until the next call and follow the main window's n.
  void SetzeSimulation(const Simulation* simulation);
  // The column Φ((k + 0,5 − μ)/σ) beside P(X ≤ k), the range's sum by it
  // beside the exact one and the Poisson rule of thumb under the normal one.
  void SetzeStetigkeitskorrektur(bool an);
  bool Stetigkeitskorrektur() const { return phi_; }

 private:
  void Spalten();
  void Kopf();                 // the column headers for the columns shown
  int Logisch(int col) const;  // the column of the default table a shown one is
  void SummenZeile();          // Label1 for the range as it stands
  void PhiSpalte();            // the Φ column and the Poisson rule, for n and p as formed
  TTabellenQuelle quelle_;
  std::uint32_t n_ = 0;
  int pos_ = -1;  // nothing formed yet
  std::optional<Anteil> genau_;
  Anteil P() const { return genau_ ? *genau_ : AnteilAusHundertsteln(pos_); }
  std::optional<Anteil> p1_;
  std::vector<Extended> binom1_, bis1_;  // under p1
  int untere_ = 0, obere_ = -1;
  std::vector<std::string> markierung_;
  std::vector<Extended> binom_, gauss_, poisson_;
  std::vector<Extended> bis_, ab_;  // P(X <= k), P(X >= k)
  bool ohneGauss_ = false;          // sigma = 0: the normal approximation is not defined
  bool phi_ = false;
  std::vector<Extended> phiWerte_;  // Φ((k + 0,5 − μ)/σ)
  Extended phiVorNull_ = 0;         // Φ((−0,5 − μ)/σ), for a range from 0
  const Simulation* simulation_ = nullptr;
  std::uint64_t simulationRuns_ = 0;  // as last shown
};
