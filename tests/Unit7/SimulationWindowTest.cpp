// The simulation window on the real widgets, opened from a real main window:
// its steps, fields and continuous run, and what the chart and the value table
// show of it while it is shown.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "TestApp.h"
#include "Unit1/ChartGeometry.h"
#include "Unit5/Unit5.h"
#include "Unit7/Unit7.h"
#include "vcl/Buttons.h"
#include "vcl/Menus.h"
#include "vcl/Timer.h"
#include "vcl/gfx/Graphics.h"

namespace {

// A stored run (seed 2026, B(10; 0,3), N = 1 000) whose counts the probability
// tests cross-check against a chi-square fit.
const std::vector<std::uint64_t> kCounts2026 = {22, 107, 227, 296, 196, 108, 39, 4, 1, 0, 0};

class SimulationTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (s()) s()->Hide();
    if (f->Tabelle()) f->Tabelle()->Hide();
    MainWindowTest::TearDown();
  }
  TForm7* s() const { return f->SimulationsFenster(); }
  // The stored run, through the fields and the buttons as a user makes it.
  void StoredRun() {
    Set(10, 30, 100, 2, 4);
    f->Versuche1->Click();
    s()->Edit2->SetText("2026");
    s()->Edit1->SetText("1000");
    s()->BitBtn4->Click();
  }
  QImage ChartPixels() const { return f->Image1->Picture()->copy(); }
};

TEST_F(SimulationTest, IsMadeAtItsFirstUseAndShowsItsState) {
  EXPECT_EQ(s(), nullptr);
  f->Versuche1->Click();
  ASSERT_NE(s(), nullptr);
  EXPECT_TRUE(s()->Visible());
  EXPECT_EQ(s()->Caption(), "Simulation");
  EXPECT_EQ(s()->Label1->Caption(), "Wiederholungen: 0 von 1 000, Einzelversuche: 0");
  EXPECT_EQ(s()->Label2->Caption(), "");
  TForm7* first = s();
  s()->Close();
  f->ZeigeSimulation();
  EXPECT_EQ(s(), first);
}

TEST_F(SimulationTest, StepsAddRunsUpToNAndGiveTheCountsOfOneRun) {
  Set(30, 37, 150);
  f->ZeigeSimulation();
  s()->Edit2->SetText("7");
  s()->Edit1->SetText("1500");
  const struct {
    TBitBtn* button;
    std::uint64_t runs;
  } steps[] = {{s()->BitBtn1, 1},    {s()->BitBtn2, 11},   {s()->BitBtn3, 111},
               {s()->BitBtn4, 1111}, {s()->BitBtn4, 1500}, {s()->BitBtn1, 1500}};
  for (const auto& step : steps) {
    step.button->Click();
    EXPECT_EQ(s()->Lauf().Durchgaenge(), step.runs);
  }
  EXPECT_EQ(s()->ScrollBar1->Position(), 1500);
  EXPECT_EQ(s()->Label1->Caption(), "Wiederholungen: 1 500 von 1 500, Einzelversuche: 45 000");
  s()->ScrollBar1->SetPosition(2000);  // the scroll bar sets N, the field follows
  EXPECT_EQ(s()->Edit1->Text(), "2000");
  EXPECT_EQ(s()->Label1->Caption(), "Wiederholungen: 1 500 von 2 000, Einzelversuche: 45 000");
  Simulation ganz(30, 37, 100, 7);
  ganz.Laufe(1500);
  EXPECT_EQ(s()->Lauf().Anzahlen(), ganz.Anzahlen());
}

TEST_F(SimulationTest, ANewSeedOrANewDistributionBeginsAnew) {
  StoredRun();
  EXPECT_EQ(s()->Lauf().Anzahlen(), kCounts2026);
  s()->Edit2->SetText("2027");
  s()->BitBtn1->Click();
  EXPECT_EQ(s()->Lauf().Durchgaenge(), 1u);
  EXPECT_EQ(s()->Lauf().Seed(), 2027u);
  s()->Edit2->SetText("2026");
  s()->BitBtn7->Click();  // "Neu beginnen"
  EXPECT_EQ(s()->Lauf().Durchgaenge(), 0u);
  s()->BitBtn4->Click();
  EXPECT_EQ(s()->Lauf().Anzahlen(), kCounts2026);
  // The main window's n or p: no runs, the seed kept; the limits keep the runs.
  f->ScrollBar4->SetPosition(1);
  EXPECT_EQ(s()->Lauf().Durchgaenge(), 1000u);
  f->ScrollBar3->SetPosition(31);
  EXPECT_EQ(s()->Lauf().Durchgaenge(), 0u);
  s()->BitBtn2->Click();
  f->ScrollBar1->SetPosition(11);
  EXPECT_EQ(s()->Lauf().Durchgaenge(), 0u);
  EXPECT_EQ(s()->Lauf().n(), 11u);
  EXPECT_EQ(s()->Lauf().Seed(), 2026u);
}

TEST_F(SimulationTest, ABadFieldSaysSoAndRunsNothing) {
  f->ZeigeSimulation();
  const struct {
    const char *seed, *n, *meldung;
  } faelle[] = {
      {"-1", "1000", kSeedMeldung}, {"18446744073709551616", "1000", kSeedMeldung},
      {"", "1000", kSeedMeldung},   {"5", "0", kNMeldung},
      {"5", "1000001", kNMeldung},  {"5", "1e3", kNMeldung},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(std::string(c.seed) + " / " + c.n);
    s()->Edit2->SetText(c.seed);
    s()->Edit1->SetText(c.n);
    for (TBitBtn* b : {s()->BitBtn3, s()->BitBtn5}) {
      ClearMessages();
      b->Click();
      ASSERT_EQ(RecordedMessages().size(), 1u);
      EXPECT_EQ(RecordedMessages()[0].text, c.meldung);
      EXPECT_EQ(s()->Lauf().Durchgaenge(), 0u);
      EXPECT_FALSE(s()->Laeuft());
    }
  }
  // "Neu beginnen" reads the seed alone.
  s()->Edit2->SetText("x");
  ClearMessages();
  s()->BitBtn7->Click();
  ASSERT_EQ(RecordedMessages().size(), 1u);
  EXPECT_EQ(RecordedMessages()[0].text, kSeedMeldung);
  ClearMessages();
  // The largest seed and N are taken.
  s()->Edit2->SetText("18446744073709551615");
  s()->Edit1->SetText("1000000");
  s()->BitBtn1->Click();
  EXPECT_EQ(s()->Lauf().Seed(), UINT64_MAX);
  EXPECT_EQ(s()->ScrollBar1->Position(), 1000000);
}

TEST_F(SimulationTest, RunsContinuouslyUntilNOrAPause) {
  Set(200, 50, 150);
  f->ZeigeSimulation();
  s()->Edit1->SetText("100000");
  s()->BitBtn5->Click();
  EXPECT_TRUE(s()->Laeuft());
  EXPECT_FALSE(s()->BitBtn5->Visible());
  EXPECT_TRUE(s()->BitBtn6->Visible());
  std::uint64_t before = 0;
  for (int i = 0; i < 20; ++i) {
    s()->Timer1->Tick();
    EXPECT_GT(s()->Lauf().Durchgaenge(), before);
    before = s()->Lauf().Durchgaenge();
  }
  s()->BitBtn6->Click();  // "Anhalten"
  EXPECT_FALSE(s()->Laeuft());
  EXPECT_TRUE(s()->BitBtn5->Visible());
  s()->BitBtn5->Click();
  int ticks = 0;
  while (s()->Laeuft() && ticks < 1000) s()->Timer1->Tick(), ++ticks;
  EXPECT_FALSE(s()->Laeuft());
  EXPECT_EQ(s()->Lauf().Durchgaenge(), 100000u);
  // No frame draws more than its share of trials.
  EXPECT_GE(ticks, 100000 * 200 / 3000000);
  Simulation ganz(200, 50, 100, 2026);
  ganz.Laufe(100000);
  EXPECT_EQ(s()->Lauf().Anzahlen(), ganz.Anzahlen());
  // Closing the window pauses it.
  s()->Edit1->SetText("200000");
  s()->BitBtn5->Click();
  s()->Close();
  EXPECT_FALSE(s()->Laeuft());
}

// The same with the window's own timer in the event loop, as a user starts it.
TEST_F(SimulationTest, ItsTimerRunsItToNInTheEventLoop) {
  f->ZeigeSimulation();
  s()->Edit1->SetText("60");
  s()->BitBtn5->Click();
  QElapsedTimer clock;
  clock.start();
  while (s()->Laeuft() && clock.elapsed() < 20000) QTest::qWait(10);
  EXPECT_FALSE(s()->Laeuft());
  EXPECT_EQ(s()->Lauf().Durchgaenge(), 60u);
  EXPECT_EQ(s()->Label1->Caption(), "Wiederholungen: 60 von 60, Einzelversuche: 1 200");
}

TEST_F(SimulationTest, CaptionAndTableColumnsOfAStoredRun) {
  f->ZeigeTabelle();
  TDataGrid& grid = *f->Tabelle()->StringGrid1;
  EXPECT_EQ(grid.ColCount(), 6);
  StoredRun();
  const std::string zeile = "h(2 ≤ X ≤ 4) = 0,7190 bei N = 1 000; P = 0,70042";
  EXPECT_EQ(s()->Label2->Caption(), zeile);
  EXPECT_EQ(s()->Label1->Caption(), "Wiederholungen: 1 000 von 1 000, Einzelversuche: 10 000");
  EXPECT_TRUE(TextCellAt(Chart(), Unit1::kFirstOutcomeX, 4, zeile, clWhite, clBlack));
  ASSERT_EQ(grid.ColCount(), 8);
  EXPECT_EQ(grid.Headers()[6], "H(k)");
  EXPECT_EQ(grid.Headers()[7], "h(k)");
  for (int k = 0; k <= 10; ++k) {
    EXPECT_EQ(grid.CellText(6, k), std::to_string(kCounts2026[std::size_t(k)]));
  }
  EXPECT_EQ(grid.CellText(7, 0), "0,022");
  EXPECT_EQ(grid.CellText(7, 3), "0,296");
  EXPECT_EQ(grid.CellText(7, 10), "0");
  EXPECT_NE(grid.AsTabText().find("Poisson\tH(k)\th(k)"), std::string::npos);
  EXPECT_NE(grid.AsTabText().find("\t296\t0,296"), std::string::npos);
  // The limits move: the line follows with the same runs.
  f->ScrollBar4->SetPosition(3);
  EXPECT_EQ(s()->Label2->Caption(), "h(3 ≤ X ≤ 4) = 0,4920 bei N = 1 000; P = 0,46695");
  s()->Close();
  EXPECT_EQ(grid.ColCount(), 6);
}

// A marking's μ at the top keeps its place: the line moves to the right.
TEST_F(SimulationTest, CaptionLineMakesRoomForTheMarkingsMu) {
  Set(40, 30, 150);
  f->MarkiereSigma(200);
  f->ZeigeSimulation();
  s()->Edit2->SetText("3");
  s()->BitBtn4->Click();
  const std::string zeile = s()->Label2->Caption();
  ASSERT_FALSE(zeile.empty());
  const int pitch = 650 / 41, muX = 80 + pitch * 12;  // n p = 12
  EXPECT_TRUE(TextCellAt(Chart(), muX + 3, 10, "μ", clYellow, clBlack));
  EXPECT_TRUE(TextCellAt(Chart(), 700 - 4 - Chart().TextWidth(zeile), 4, zeile, clWhite, clBlack));
}

// n = 10 at y scale 100: the pitch is 59, the bars 12 pixels either side, the
// squares 2; h(3) = 0,296 lies 296 pixels over the axis, above its bar.
TEST_F(SimulationTest, FrequenciesAreSquaresOverTheBarsOnlyWhileShown) {
  Set(10, 30, 100, 2, 4);
  const QImage ohne = ChartPixels();
  f->ZeigeSimulation();
  EXPECT_EQ(ChartPixels(), ohne);  // no runs yet
  s()->Edit2->SetText("2026");
  s()->BitBtn4->Click();
  for (const TChartPalette* palette : {&kScreenPalette, &kLightPalette}) {
    SCOPED_TRACE(Hex(palette->Frequencies));
    f->SetPalette(*palette);
    const TColor sq = palette->Frequencies;
    const int x = 80 + 59 * 3, y = 380 - 296;
    EXPECT_TRUE(AreaIs(Chart(), {x - 2, y - 2, x + 2, y + 2}, sq));
    for (const auto& [px, py] : {std::pair{x - 3, y}, {x + 3, y}, {x, y - 3}, {x, y + 3}})
      EXPECT_EQ(Hex(Chart().Pixel(px, py)), Hex(palette->Ground)) << px << ", " << py;
    // k = 9 and 10 never came: no square, the axis as it was.
    EXPECT_EQ(ColumnsOf(Chart(), 380, 80 + 59 * 9 - 2, 80 + 59 * 9 + 2, sq), std::set<int>{});
    // h(0) = 0,022: 22 pixels up, inside its bar (80 - 12 .. 80 + 12).
    EXPECT_TRUE(AreaIs(Chart(), {78, 356, 82, 360}, sq));
    EXPECT_EQ(Hex(Chart().Pixel(83, 358)), Hex(palette->Bars));
  }
  f->SetPalette(kScreenPalette);
  s()->Close();
  EXPECT_EQ(ChartPixels(), ohne);
}

// n = 4: bins 86 pixels apart at x = 50, 136, 222, 308, 394, each 33 either
// side; the pins' last row at y = 108, the bins from 112 to the ground at 192.
TEST_F(SimulationTest, GaltonBoardShowsTheBallsAndTheCountsAsBins) {
  Set(4, 50, 150);
  f->ZeigeSimulation();
  s()->Edit2->SetText("7");
  s()->Edit1->SetText("1000");
  s()->BitBtn8->Click();
  EXPECT_TRUE(s()->Image2->Visible());
  EXPECT_FALSE(s()->Image1->Visible());
  EXPECT_TRUE(s()->BitBtn9->Visible());
  const TCanvas& brett = *s()->Image2->Canvas();
  const auto binX = [](int k) { return 50 + 86 * k; };

  s()->BitBtn1->Click();  // one ball: its bin full height, its path over it in white
  const std::vector<bool> folge = s()->Lauf().Versuchsfolge(0);
  const int k = static_cast<int>(std::count(folge.begin(), folge.end(), true));
  for (int j = 0; j <= 4; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(RowsOf(brett, binX(j) + 10, 100, 191, clAqua).size(), j == k ? 80u : 0u);
  }
  EXPECT_TRUE(AreaIs(brett, {binX(k), 109, binX(k), 191}, clWhite));
  EXPECT_EQ(Hex(brett.Pixel(binX(k) + 33, 150)), Hex(clAqua));
  EXPECT_EQ(Hex(brett.Pixel(binX(k) + 34, 150)), Hex(clBlack));

  // Bins in proportion to the counts, the tallest full height.
  s()->BitBtn2->Click();
  const auto& anzahlen = s()->Lauf().Anzahlen();
  const std::uint64_t groesste = *std::max_element(anzahlen.begin(), anzahlen.end());
  for (int j = 0; j <= 4; ++j) {
    SCOPED_TRACE(j);
    const auto hoehe = static_cast<std::size_t>(
        std::lrint(80.0 * double(anzahlen[std::size_t(j)]) / double(groesste)));
    EXPECT_EQ(RowsOf(brett, binX(j) + 10, 100, 191, clAqua).size(), hoehe);
  }

  // Running on the board: one ball a frame up to the few it follows, then faster.
  s()->BitBtn5->Click();
  for (std::uint64_t runs = 12; runs < 15; ++runs) {
    s()->Timer1->Tick();
    EXPECT_EQ(s()->Lauf().Durchgaenge(), runs);
  }
  s()->BitBtn6->Click();
  s()->BitBtn4->Click();  // up to N = 1 000
  EXPECT_EQ(s()->Lauf().Durchgaenge(), 1000u);
  s()->Edit1->SetText("5000");
  s()->BitBtn5->Click();
  s()->Timer1->Tick();
  EXPECT_EQ(s()->Lauf().Durchgaenge(), 1100u);
  s()->BitBtn6->Click();
  // Begun anew from another seed, its first ball falls too.
  s()->Edit2->SetText("8");
  s()->BitBtn1->Click();
  const std::vector<bool> neu = s()->Lauf().Versuchsfolge(0);
  const int kNeu = static_cast<int>(std::count(neu.begin(), neu.end(), true));
  EXPECT_TRUE(AreaIs(brett, {binX(kNeu), 109, binX(kNeu), 191}, clWhite));
  // Back to the plot.
  s()->BitBtn9->Click();
  EXPECT_TRUE(s()->Image1->Visible());
  EXPECT_FALSE(s()->Image2->Visible());
}

}  // namespace
