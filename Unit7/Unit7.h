#pragma once
// The simulation window: N runs of the main window's Bernoulli chain, added in
// steps or continuously, from a seed one can read and type. It reads the main
// window's scroll bars and never moves them; while it is shown the chart and
// the value table show its counts beside the distribution.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "probability/Anteil.h"
#include "probability/Simulation.h"
#include "vcl/Buttons.h"
#include "vcl/Form.h"
#include "vcl/Pictures.h"
#include "vcl/ScrollBar.h"
#include "vcl/TextControls.h"

class TTimer;

// The main window's state, as its scroll bars hold it.
struct TSimulationsQuelle {
  const TScrollBar* n;
  const TScrollBar* pos;  // p in hundredths
  const TScrollBar* untere;
  const TScrollBar* obere;
  // p where it is no hundredth (a typed 1/6); none: the scroll bar's.
  std::function<std::optional<Anteil>()> genau = {};
};

class TForm7 : public TForm {
 public:
  explicit TForm7(TSimulationsQuelle quelle);
  ~TForm7() override;

  // In creation order.
  TImage* Image1;          // the range's relative frequency against N
  TGroupBox* GroupBox1;    // "Wiederholungen N"
  TEdit* Edit1;            // N as text
  TScrollBar* ScrollBar1;  // N
  TGroupBox* GroupBox2;    // "Startwert (Seed)"
  TEdit* Edit2;            // the seed, decimal
  TBitBtn* BitBtn1;        // "+1"
  TBitBtn* BitBtn2;        // "+10"
  TBitBtn* BitBtn3;        // "+100"
  TBitBtn* BitBtn4;        // "+1 000"
  TBitBtn* BitBtn5;        // "Laufen lassen": continuously up to N
  TBitBtn* BitBtn6;        // "Anhalten", in its place while it runs
  TBitBtn* BitBtn7;        // "Neu beginnen": no runs, from the seed in the field
  TValueLabel* Label1;     // runs and single trials so far
  TValueLabel* Label2;     // the range's relative frequency beside its probability
  TImage* Image2;          // the Galton board, in Image1's place
  TBitBtn* BitBtn8;        // "Galton-Brett": shows Image2
  TBitBtn* BitBtn9;        // "Häufigkeit gegen N", in its place: shows Image1 again
  TTimer* Timer1;          // the continuous run's steps

  void ScrollBar1Change(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void BitBtn3Click(TObject* Sender);
  void BitBtn4Click(TObject* Sender);
  void BitBtn5Click(TObject* Sender);
  void BitBtn6Click(TObject* Sender);
  void BitBtn7Click(TObject* Sender);
  void BitBtn8Click(TObject* Sender);
  void BitBtn9Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void FormHide(TObject* Sender);

  // Adds up to `runs` runs, never beyond N, as a step button does. Reads both
  // fields first: a bad one says so and runs nothing (false).
  bool Schritt(std::uint64_t runs);
  bool Laeuft() const;

  // The counts for the main window's n and p, begun anew from the seed where
  // either changed; `summe` is P of the range, as the chart shows it.
  const Simulation& Nachfuehren(double summe);
  // The same object for the window's life, begun anew in place.
  const Simulation& Lauf() const { return lauf_; }

  // The counts changed: the main window draws them.
  std::function<void()> OnGelaufen;
  // Hidden: the main window no longer shows the counts.
  std::function<void()> OnVerborgen;

 private:
  bool FelderLesen();
  void Beginnen(std::uint64_t seed);
  void Zeigen();
  void Zeichnen();
  void BrettZeichnen();
  void Gelaufen();
  TSimulationsQuelle quelle_;
  Simulation lauf_;
  int pos_ = -1;
  std::optional<Anteil> genau_;
  double summe_ = 0;
  std::uint64_t brettBis_ = 0;  // the runs the board showed last
};

// Up to this many runs the board follows ball by ball (and the continuous run
// adds one a frame); beyond, it shows the counts only.
inline constexpr std::uint64_t kGaltonBaelle = 300;

// "h(6 ≤ X ≤ 14) = 0,9571 bei N = 10 000; P = 0,95861"; empty before the first run.
std::string Simulationszeile(const Simulation& s, int untere, int obere, double summe);
// "10 000": the digits in groups of three.
std::string Gruppiert(std::uint64_t value);

// The seed in the field when the window is made.
inline constexpr std::uint64_t kSimulationSeed = 2026;

// What the window says to a field it cannot take.
extern const char* const kSeedMeldung;
extern const char* const kNMeldung;
