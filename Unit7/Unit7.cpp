#include "Unit7/Unit7.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "probability/ExpLog.h"
#include "probability/ProbabilityText.h"
#include "vcl/Timer.h"
#include "vcl/core/Messages.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"
#include "vcl/gfx/Graphics.h"

const char* const kSeedMeldung =
    Texts::Mark("Der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein!");
const char* const kNMeldung = Texts::Mark("N muss eine ganze Zahl von 1 bis 1000000 sein!");

namespace {
constexpr int kMaxN = 1000000;
constexpr int kStartN = 1000;
// The continuous run: a step every frame, at most this many trials a step, so
// that the main window's scroll bars still answer within the frame.
constexpr int kFrameMs = 33;
constexpr std::uint64_t kTrialsPerFrame = 3000000;

// The plot of h against N: where its axes lie in Image1, N from 1 to 10^6.
constexpr int kPlotLeft = 34, kPlotRight = 428, kPlotTop = 8, kPlotBottom = 176;
constexpr int kDecades = 6;

int YOf(Extended h) {
  return kPlotBottom - static_cast<int>(std::lrint(h * (kPlotBottom - kPlotTop)));
}
Extended Log10(Extended x) { return Log80(x) / Log80(10); }
int XOf(std::uint64_t n) {
  return kPlotLeft + static_cast<int>(std::lrint(Log10(static_cast<Extended>(n)) *
                                                 (kPlotRight - kPlotLeft) / kDecades));
}
// The N that column x stands for.
Extended NOf(int x) {
  return Exp80(Log80(10) * kDecades * (x - kPlotLeft) / (kPlotRight - kPlotLeft));
}
}  // namespace

std::string Gruppiert(std::uint64_t value) {
  std::string digits = std::to_string(value), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

std::string Simulationszeile(const Simulation& s, int untere, int obere, double summe) {
  if (s.Durchgaenge() == 0) return "";
  const Extended h = Extended(s.Anzahl(untere, obere)) / Extended(s.Durchgaenge());
  return Fill(Texts::Tr("h(%1 ≤ X ≤ %2) = %3 bei N = %4; P = %5"),
              {IntegerText(untere), IntegerText(obere), FixedText(h, 6, 4),
               Gruppiert(s.Durchgaenge()), ProbabilityText(summe)});
}

TForm7::TForm7(TSimulationsQuelle quelle)
    : TForm({.Caption = Texts::Mark("Simulation"),
             .Left = 840,
             .Top = 140,
             .Width = 468,
             .Height = 436,
             .Color = clTeal,
             .Font = {.Name = "Arial", .Height = 11, .Bold = true},
             .HelpKeyword = "fenster.html#simulation"}),
      quelle_(quelle),
      lauf_(1, 0, 1, kSimulationSeed) {
  // clang-format off
  Image1     = new TImage(this,     {.Left = 8,   .Top = 168, .Width = 444, .Height = 200, .AccessibleName = Texts::Mark("relative Häufigkeit gegen N")});
  GroupBox1  = new TGroupBox(this,  {.Left = 8,   .Top = 0,   .Width = 217, .Height = 65, .Caption = Texts::Mark("Wiederholungen N"), .TabOrder = 9});
  Edit1      = new TEdit(this,      {.Left = 24,  .Top = 16,  .Width = 81,  .Height = 22, .TabOrder = 1, .AccessibleName = "N", .Hint = Texts::Mark("Die Zahl N der Wiederholungen, bis zu der die Simulation läuft.")});
  ScrollBar1 = new TScrollBar(this, {.Left = 24,  .Top = 40,  .Width = 185, .Height = 17, .TabOrder = 0, .Min = 1, .Max = kMaxN, .Position = kStartN, .AccessibleName = "N", .Hint = Texts::Mark("Wählt die Zahl N der Wiederholungen, von 1 bis 1 000 000.")});
  GroupBox2  = new TGroupBox(this,  {.Left = 232, .Top = 0,   .Width = 220, .Height = 65, .Caption = Texts::Mark("Startwert (Seed)"), .TabOrder = 10});
  Edit2      = new TEdit(this,      {.Left = 248, .Top = 28,  .Width = 188, .Height = 22, .Caption = std::to_string(kSimulationSeed), .TabOrder = 2, .AccessibleName = Texts::Mark("Startwert"), .Hint = Texts::Mark("Der Startwert der Zufallszahlen: derselbe Startwert gibt dieselben Ergebnisse.")});
  BitBtn1    = new TBitBtn(this,    {.Left = 8,   .Top = 72,  .Width = 49,  .Height = 25, .Caption = "+1", .TabOrder = 3, .Hint = Texts::Mark("Fügt eine Wiederholung hinzu.")});
  BitBtn2    = new TBitBtn(this,    {.Left = 61,  .Top = 72,  .Width = 49,  .Height = 25, .Caption = "+10", .TabOrder = 4, .Hint = Texts::Mark("Fügt 10 Wiederholungen hinzu.")});
  BitBtn3    = new TBitBtn(this,    {.Left = 114, .Top = 72,  .Width = 53,  .Height = 25, .Caption = "+100", .TabOrder = 5, .Hint = Texts::Mark("Fügt 100 Wiederholungen hinzu.")});
  BitBtn4    = new TBitBtn(this,    {.Left = 171, .Top = 72,  .Width = 54,  .Height = 25, .Caption = "+1 000", .TabOrder = 6, .Hint = Texts::Mark("Fügt 1 000 Wiederholungen hinzu.")});
  BitBtn5    = new TBitBtn(this,    {.Left = 232, .Top = 72,  .Width = 105, .Height = 25, .Caption = Texts::Mark("Laufen lassen"), .TabOrder = 7, .Hint = Texts::Mark("Fügt laufend Wiederholungen hinzu, bis N erreicht ist.")});
  BitBtn6    = new TBitBtn(this,    {.Left = 232, .Top = 72,  .Width = 105, .Height = 25, .Caption = Texts::Mark("Anhalten"), .TabOrder = 7, .Visible = false, .Hint = Texts::Mark("Hält die laufende Simulation an.")});
  BitBtn7    = new TBitBtn(this,    {.Left = 341, .Top = 72,  .Width = 111, .Height = 25, .Caption = Texts::Mark("Neu beginnen"), .TabOrder = 8, .Hint = Texts::Mark("Verwirft alle Wiederholungen und beginnt mit dem Startwert von vorn.")});
  Label1     = new TValueLabel(this, {.Left = 8,  .Top = 108, .Width = 444, .Height = 16});
  Label2     = new TValueLabel(this, {.Left = 8,  .Top = 128, .Width = 444, .Height = 16});
  Image2     = new TImage(this,     {.Left = 8,   .Top = 168, .Width = 444, .Height = 200, .Visible = false, .AccessibleName = Texts::Mark("Galton-Brett")});
  BitBtn8    = new TBitBtn(this,    {.Left = 8,   .Top = 376, .Width = 145, .Height = 25, .Caption = Texts::Mark("Galton-Brett"), .TabOrder = 11, .Hint = Texts::Mark("Zeigt die Wiederholungen als Kugeln auf einem Galton-Brett.")});
  BitBtn9    = new TBitBtn(this,    {.Left = 8,   .Top = 376, .Width = 145, .Height = 25, .Caption = Texts::Mark("Häufigkeit gegen N"), .TabOrder = 12, .Visible = false, .Hint = Texts::Mark("Zeigt wieder die relative Häufigkeit gegen N.")});
  // clang-format on
  Timer1 = new TTimer(this, kFrameMs);
  Edit1->SetText(IntegerText(ScrollBar1->Position()));
  Beginnen(kSimulationSeed);

  ScrollBar1->OnChange = [this](TObject* s) { ScrollBar1Change(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };
  BitBtn6->OnClick = [this](TObject* s) { BitBtn6Click(s); };
  BitBtn7->OnClick = [this](TObject* s) { BitBtn7Click(s); };
  BitBtn8->OnClick = [this](TObject* s) { BitBtn8Click(s); };
  BitBtn9->OnClick = [this](TObject* s) { BitBtn9Click(s); };
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  OnHide = [this](TObject* s) { FormHide(s); };
}

TForm7::~TForm7() = default;

void TForm7::ScrollBar1Change(TObject*) {
  Edit1->SetText(IntegerText(ScrollBar1->Position()));
  Zeigen();
}

void TForm7::BitBtn1Click(TObject*) { Schritt(1); }
void TForm7::BitBtn2Click(TObject*) { Schritt(10); }
void TForm7::BitBtn3Click(TObject*) { Schritt(100); }
void TForm7::BitBtn4Click(TObject*) { Schritt(1000); }

void TForm7::BitBtn5Click(TObject*) {
  if (!FelderLesen()) return;
  Timer1->SetEnabled(true);
  BitBtn5->Hide();
  BitBtn6->Show();
}

void TForm7::BitBtn6Click(TObject*) {
  Timer1->SetEnabled(false);
  BitBtn6->Hide();
  BitBtn5->Show();
}

void TForm7::BitBtn7Click(TObject*) {
  const auto seed = SeedAusText(Edit2->Text());
  if (!seed) {
    ShowMessage(Texts::Tr(kSeedMeldung));
    return;
  }
  Beginnen(*seed);
  Gelaufen();
}

void TForm7::BitBtn8Click(TObject*) {
  Image1->Hide();
  Image2->Show();
  BitBtn8->Hide();
  BitBtn9->Show();
  brettBis_ = lauf_.Durchgaenge();  // no ball falls for runs made before
  BrettZeichnen();
}

void TForm7::BitBtn9Click(TObject*) {
  Image2->Hide();
  Image1->Show();
  BitBtn9->Hide();
  BitBtn8->Show();
  Zeichnen();
}

// Faster as it goes on: a tenth of the runs so far each frame, the N axis
// being logarithmic; on the board one ball a frame while it follows them.
void TForm7::Timer1Timer(TObject*) {
  const std::uint64_t bis = static_cast<std::uint64_t>(ScrollBar1->Position());
  const std::uint64_t n = std::max<std::uint64_t>(lauf_.n(), 1);
  const bool balls = Image2->Visible() && lauf_.Durchgaenge() < kGaltonBaelle;
  const std::uint64_t schritt =
      balls ? 1 : std::clamp<std::uint64_t>(lauf_.Durchgaenge() / 10, 1, kTrialsPerFrame / n);
  if (lauf_.Durchgaenge() < bis) {
    lauf_.Laufe(std::min(schritt, bis - lauf_.Durchgaenge()));
    Gelaufen();
  }
  if (lauf_.Durchgaenge() >= bis) BitBtn6Click(this);
}

// A run shown nowhere has no reason to go on.
void TForm7::FormHide(TObject*) {
  if (Laeuft()) BitBtn6Click(this);
  if (OnVerborgen) OnVerborgen();
}

bool TForm7::Laeuft() const { return Timer1->Enabled(); }

bool TForm7::FelderLesen() {
  const auto seed = SeedAusText(Edit2->Text());
  if (!seed) {
    ShowMessage(Texts::Tr(kSeedMeldung));
    return false;
  }
  const auto n = SeedAusText(Edit1->Text());
  if (!n || *n < 1 || *n > static_cast<std::uint64_t>(kMaxN)) {
    ShowMessage(Texts::Tr(kNMeldung));
    return false;
  }
  ScrollBar1->SetPosition(static_cast<int>(*n));
  // The counts always belong to the seed in the field.
  if (*seed != lauf_.Seed()) Beginnen(*seed);
  return true;
}

bool TForm7::Schritt(std::uint64_t runs) {
  if (!FelderLesen()) return false;
  const auto bis = static_cast<std::uint64_t>(ScrollBar1->Position());
  if (lauf_.Durchgaenge() < bis) lauf_.Laufe(std::min(runs, bis - lauf_.Durchgaenge()));
  Gelaufen();
  return true;
}

void TForm7::Beginnen(std::uint64_t seed) {
  pos_ = quelle_.pos->Position();
  genau_ = quelle_.genau ? quelle_.genau() : std::nullopt;
  lauf_ = Simulation(static_cast<std::uint32_t>(quelle_.n->Position()),
                     genau_ ? genau_->zaehler : static_cast<std::uint64_t>(pos_),
                     genau_ ? genau_->nenner : 100, seed);
  brettBis_ = 0;
}

void TForm7::Gelaufen() {
  if (OnGelaufen)
    OnGelaufen();  // the main window follows, and through Nachfuehren so does this one
  else
    Zeigen();
}

const Simulation& TForm7::Nachfuehren(double summe) {
  if (lauf_.n() != static_cast<std::uint32_t>(quelle_.n->Position()) ||
      pos_ != quelle_.pos->Position() || genau_ != (quelle_.genau ? quelle_.genau() : std::nullopt))
    Beginnen(lauf_.Seed());
  summe_ = summe;
  Zeigen();
  return lauf_;
}

void TForm7::Zeigen() {
  const Simulation& s = lauf_;
  Label1->SetCaption(Fill(
      Texts::Tr("Wiederholungen: %1 von %2, Einzelversuche: %3"),
      {Gruppiert(s.Durchgaenge()), Gruppiert(static_cast<std::uint64_t>(ScrollBar1->Position())),
       Gruppiert(s.Versuche())}));
  Label2->SetCaption(
      Simulationszeile(s, quelle_.untere->Position(), quelle_.obere->Position(), summe_));
  if (Image2->Visible())
    BrettZeichnen();
  else
    Zeichnen();
}

// n rows of pins over n + 1 bins; a ball goes right at a pin where its trial
// hits. The bins' heights are the counts, the tallest full height; the balls
// of the last step fall as their paths while there are few of them.
void TForm7::BrettZeichnen() {
  constexpr int kBreite = 430, kOben = 8, kReihen = 100, kUnten = 192, kMitte = 222;
  constexpr int kNeueBahnen = 10;  // at most so many paths drawn at once
  TCanvas& c = *Image2->Canvas();
  c.Pen.Color = clBlack;
  c.Brush.Color = clBlack;
  c.Rectangle(0, 0, Image2->Width(), Image2->Height());
  const Simulation& s = lauf_;
  const std::uint32_t n = s.n();
  const Extended dx = Extended(kBreite) / (n + 1);
  const Extended dy = std::min<Extended>(dx, Extended(kReihen) / std::max<std::uint32_t>(n, 1));
  // The place after i trials with h hits: a pin of row i, or at i = n a bin.
  const auto X = [&](Extended h, Extended i) {
    return kMitte + static_cast<int>(std::lrint((2 * h - i) * dx / 2));
  };
  const auto Y = [&](Extended i) { return kOben + static_cast<int>(std::lrint(i * dy)); };
  c.Pen.Color = clYellow;
  c.Brush.Color = clYellow;
  const int stift = dx >= 8 ? 2 : 1;  // a pin's size
  for (std::uint32_t i = 0; i < n; ++i)
    for (std::uint32_t j = 0; j <= i; ++j) {
      const int x = X(j, i), y = Y(i);
      c.Rectangle(x, y, x + stift, y + stift);
    }
  const int boden = Y(n) + 4;
  std::uint64_t groesste = 0;
  for (std::uint64_t a : s.Anzahlen()) groesste = std::max(groesste, a);
  const int halb = std::max(0, static_cast<int>(std::lrint(dx * 0.4L)) - 1);
  c.Pen.Color = clAqua;
  c.Brush.Color = clAqua;
  for (std::uint32_t k = 0; k <= n && groesste > 0; ++k) {
    const int hoehe = static_cast<int>(
        std::lrint(Extended(s.Anzahlen()[k]) * (kUnten - boden) / Extended(groesste)));
    if (hoehe > 0) c.Rectangle(X(k, n) - halb, kUnten - hoehe, X(k, n) + halb + 1, kUnten);
  }
  c.Pen.Color = clYellow;
  c.MoveTo(kMitte - kBreite / 2, kUnten);
  c.LineTo(kMitte + kBreite / 2 + 1, kUnten);

  // The balls since the last picture, the newest last.
  const std::uint64_t bis = s.Durchgaenge();
  const std::uint64_t von = std::max(brettBis_, bis > kNeueBahnen ? bis - kNeueBahnen : 0);
  brettBis_ = bis;
  if (bis > kGaltonBaelle || von >= bis) return;
  for (std::uint64_t r = von; r < bis; ++r) {
    const std::vector<bool> folge = s.Versuchsfolge(r);
    c.Pen.Color = r + 1 == bis ? clWhite : clRed;
    std::uint32_t h = 0;
    c.MoveTo(X(0, 0), Y(0) - 6);
    for (std::uint32_t i = 0; i <= n; ++i) {
      c.LineTo(X(h, i), Y(i));
      if (i < n) h += folge[i];
    }
    c.LineTo(X(h, n), kUnten);
  }
}

// The range's relative frequency after each N, the probability as a line and
// the band P ± 1/√N around it.
void TForm7::Zeichnen() {
  TCanvas& c = *Image1->Canvas();
  c.Pen.Color = clBlack;
  c.Brush.Color = clBlack;
  c.Rectangle(0, 0, Image1->Width(), Image1->Height());

  c.Pen.Color = clYellow;
  c.MoveTo(kPlotLeft, kPlotTop);
  c.LineTo(kPlotLeft, kPlotBottom);
  c.LineTo(kPlotRight + 1, kPlotBottom);
  c.Font.Color = clYellow;
  c.Brush.Color = clBlack;
  for (int i = 0; i <= 2; ++i) {
    const int y = YOf(Extended(i) / 2);
    c.MoveTo(kPlotLeft - 3, y);
    c.LineTo(kPlotLeft, y);
    const std::string t = GeneralText(Extended(i) / 2);
    c.TextOut(kPlotLeft - 5 - c.TextWidth(t), y - 6, t);
  }
  const char* const xs[] = {"1", "10", "100", "10³", "10⁴", "10⁵", "10⁶"};
  std::uint64_t zehner = 1;
  for (int d = 0; d <= kDecades; ++d, zehner *= 10) {
    const int x = XOf(zehner);
    c.MoveTo(x, kPlotBottom);
    c.LineTo(x, kPlotBottom + 4);
    c.TextOut(x - c.TextWidth(xs[d]) / 2, kPlotBottom + 6, xs[d]);
  }

  const Extended P = summe_;
  c.Pen.Color = clRed;
  c.MoveTo(kPlotLeft + 1, YOf(P));
  c.LineTo(kPlotRight + 1, YOf(P));
  // The band, clipped to 0 .. 1.
  c.Pen.Color = clAqua;
  for (const int seite : {-1, 1}) {
    for (int x = kPlotLeft + 1; x <= kPlotRight; ++x) {
      const Extended rand = std::clamp<Extended>(P + seite / std::sqrt(NOf(x)), 0, 1);
      if (x == kPlotLeft + 1)
        c.MoveTo(x, YOf(rand));
      else
        c.LineTo(x, YOf(rand));
    }
  }

  // h at the N of every column, from the runs one by one.
  const Simulation& s = lauf_;
  const auto& runs = s.Ergebnisse();
  if (runs.empty()) return;
  const int untere = quelle_.untere->Position(), obere = quelle_.obere->Position();
  c.Pen.Color = clWhite;
  std::uint64_t treffer = 0, m = 0;
  bool erster = true;
  for (int x = kPlotLeft; x <= kPlotRight; ++x) {
    const auto bis = std::min<std::uint64_t>(static_cast<std::uint64_t>(std::floor(NOf(x) + 1e-9L)),
                                             runs.size());
    if (bis <= m && !erster) continue;
    for (; m < bis; ++m) treffer += untere <= runs[m] && runs[m] <= obere;
    const int y = YOf(Extended(treffer) / Extended(m));
    if (erster)
      c.MoveTo(XOf(m), y);
    else
      c.LineTo(XOf(m), y);
    erster = false;
    if (bis == runs.size()) break;
  }
  c.LineTo(c.PenX() + 1, c.PenY());  // the last point itself
}
