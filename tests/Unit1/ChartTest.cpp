// What the bar chart shows, against the pixels of the chart picture.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "vcl/gfx/Graphics.h"
#include "vcl/gfx/Metafile.h"

namespace {

// Centre column of bar k. The pitch is 650 / (n + 1) in whole numbers: 20 trials give 650 / 21 =
// 30, so bar 10 stands at 80 + 300 = 380.
int X(int pitch, int k) { return 80 + pitch * k; }

using ChartTest = MainWindowTest;

// No Set call comes first, so the fixture's own start state is under test. Areas are left, top,
// right, bottom, both ends included. Bar 10 as a worked height: 0,17620 * 10 * 150 = 264,3,
// rounded 264, so its top row is 380 - 264 = 116.
TEST_F(ChartTest, StartStateShowsTheChartOfTwentyTrialsAtOneHalf) {
  const TCanvas& c = Chart();
  const struct {
    const char* what;
    Area area;
    TColor colour;
  } areas[] = {
      {"the axis runs from (74, 380) to (686, 380) without its end pixel",
       {74, 380, 685, 380},
       clYellow},
      {"left of the axis", {0, 380, 73, 380}, clBlack},
      {"the axis end pixel and beyond", {686, 380, 699, 380}, clBlack},
      {"the 0,2 line, above every bar", {74, 80, 685, 80}, clYellow},
      {"around the 0,2 line", {74, 79, 685, 79}, clBlack},
      {"the 0,1 line up to bar 8", {74, 230, 313, 230}, clYellow},
      {"bar 8 covers the 0,1 line", {314, 230, 325, 230}, clAqua},
      {"nothing above the 0,2 label", {0, 0, 699, 72}, clBlack},
      {"bar 10 from row 116 down", {374, 116, 385, 379}, clAqua},
      {"above bar 10", {374, 115, 385, 115}, clBlack},
      {"left of bar 10", {373, 116, 373, 229}, clBlack},
      {"right of bar 10", {386, 116, 386, 229}, clBlack},
      {"bar 0 is red but rounds to no pixels", {74, 231, 85, 379}, clBlack},
      {"between the ticks and the outcome labels", {0, 383, 699, 384}, clBlack},
  };
  for (const auto& a : areas) EXPECT_TRUE(AreaIs(c, a.area, a.colour)) << a.what;

  // Column 100 runs between bar 0, which ends at 85, and bar 1, which begins at 104, so the yellow
  // found there comes from horizontal lines.
  EXPECT_EQ(RowsOf(c, 100, 0, 380, clYellow), (std::set<int>{80, 230, 380}))
      << "only the 0,1 and 0,2 lines are visible, no twentieth lines";
  EXPECT_TRUE(TextCellAt(c, 50, 223, "0,1", clYellow, clBlack));
  EXPECT_TRUE(TextCellAt(c, 50, 73, "0,2", clYellow, clBlack));
  for (int k = 0; k <= 20; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(AreaIs(c, {X(30, k), 380, X(30, k), 382}, clYellow)) << "tick";
    EXPECT_TRUE(TextCellAt(c, X(30, k), 385, std::to_string(k), clYellow, clBlack));
  }
}

TEST_F(ChartTest, SummationRangeColoursItsBarsAndShowsTheirSum) {
  // Row 379 is the lowest row of a bar, so the listed k must be at least one pixel high: with n =
  // 20, k = 3 gives 0,00109 * 1500 = 1,6, thus 2 pixels, while k = 2 would give 0,3 and none. In
  // the last case the range holds bar 0 alone, whose 2^-20 prints as 0,00000.
  const struct {
    int n, p, lower, upper;
    const char* sum;
    std::initializer_list<std::pair<int, TColor>> bars;  // bottom pixel of bar k
  } cases[] = {
      {20, 50, 8, 12, "0,73682", {{7, clAqua}, {8, clRed}, {10, clRed}, {12, clRed}, {13, clAqua}}},
      {20, 50, 0, 20, "1,00000", {{3, clRed}, {10, clRed}, {17, clRed}}},
      {10, 30, 0, 3, "0,64961", {{0, clRed}, {3, clRed}, {4, clAqua}, {8, clAqua}}},
      {20, 50, 0, 0, "0,00000", {{3, clAqua}, {10, clAqua}}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "n " << t.n << " limits " << t.lower << ".." << t.upper);
    Set(t.n, t.p, 150, t.lower, t.upper);
    EXPECT_EQ(f->Edit5->Text(), t.sum);
    const int pitch = 650 / (t.n + 1);
    for (auto [k, colour] : t.bars)
      EXPECT_EQ(Hex(Chart().Pixel(X(pitch, k), 379)), Hex(colour)) << "bar " << k;
  }
}

TEST_F(ChartTest, OneTrialGivesTwoWideBarsThatCoverTheGridLabels) {
  // Pitch 650 / 2 = 325 puts the centres at 80 and 405, with 65 pixels to each side. The height
  // 0,5 * 1500 = 750 is cut off at row 0.
  Set(1, 50, 150);
  const TCanvas& c = Chart();
  EXPECT_TRUE(AreaIs(c, {15, 0, 144, 379}, clRed)) << "bar 0, in the range 0..0";
  EXPECT_TRUE(AreaIs(c, {340, 0, 469, 379}, clAqua)) << "bar 1";
  EXPECT_TRUE(AreaIs(c, {14, 0, 14, 379}, clBlack));
  EXPECT_TRUE(AreaIs(c, {145, 0, 145, 79}, clBlack));
  EXPECT_TRUE(AreaIs(c, {339, 0, 339, 79}, clBlack));
  EXPECT_TRUE(AreaIs(c, {470, 0, 470, 79}, clBlack));
  EXPECT_TRUE(AreaIs(c, {15, 380, 469, 380}, clYellow)) << "the axis under both bars";
  // Row 381 lies below the axis and above the labels, so yellow there means a tick.
  EXPECT_EQ(ColumnsOf(c, 381, 0, 699, clYellow), (std::set<int>{80, 405})) << "ticks";
  EXPECT_TRUE(TextCellAt(c, 80, 385, "0", clYellow, clBlack));
  EXPECT_TRUE(TextCellAt(c, 405, 385, "1", clYellow, clBlack));
}

struct Thinning {
  int n, pitch, step;
};

// googletest finds this overload through the argument's namespace; without it a failure would show
// the case as raw bytes.
void PrintTo(const Thinning& t, std::ostream* os) { *os << "n = " << t.n; }

class LabelThinning : public MainWindowTest, public testing::WithParamInterface<Thinning> {};

TEST_P(LabelThinning, TicksAndLabelsStandAtTheLabelledOutcomesOnly) {
  const auto [n, pitch, step] = GetParam();
  Set(n, 50, 150);
  std::set<int> ticks;
  for (int k = 0; k <= n; k += step)
    if (X(pitch, k) < 700) ticks.insert(X(pitch, k));
  EXPECT_EQ(ColumnsOf(Chart(), 381, 0, 699, clYellow), ticks);
  // The last multiple of step up to n, moved back until it lies in the picture: for n = 25,
  // outcome 25 at 705 is skipped and 20 at 580 remains.
  int last = n / step * step;
  while (X(pitch, last) >= 700) last -= step;
  EXPECT_TRUE(TextCellAt(Chart(), X(pitch, last), 385, std::to_string(last), clYellow, clBlack));
}

// The values of n stand on both sides of each change of step: 24 and 25 for 1 to 5, 99 and 100 for
// 5 to 10.
INSTANTIATE_TEST_SUITE_P(Chart, LabelThinning,
                         testing::Values(Thinning{24, 26, 1},  // 24 at x = 704 is cut off
                                         Thinning{25, 25, 5},  // 25 at x = 705 is cut off
                                         Thinning{99, 6, 5}, Thinning{100, 6, 10},
                                         Thinning{200, 3, 10}));  // 200 at x = 680

TEST_F(ChartTest, TwoHundredTrialsGiveBarsTwoPixelsWide) {
  Set(200, 50, 150);
  const TCanvas& c = Chart();
  // Pitch 650 / 201 = 3: bar k takes columns 79 + 3k and 80 + 3k and leaves one free. Bar 97 is at
  // 370 and 371, so 372 is a gap.
  EXPECT_EQ(ColumnsOf(c, 379, 370, 390, clAqua),
            (std::set<int>{370, 371, 373, 374, 376, 377, 379, 380, 382, 383, 385, 386, 388, 389}));
  EXPECT_TRUE(AreaIs(c, {79, 380, 680, 380}, clYellow))
      << "axis from the first to the last bar column";
  EXPECT_TRUE(AreaIs(c, {681, 380, 699, 380}, clBlack));
}

// With p = 0 or 1 one outcome has probability 1 and a bar of 10 * yscale pixels: 380 at scale 38
// just fills the chart, 5000 at scale 500 is cut off at row 0. Bar 0 is red because it lies in the
// range 0..0; bar 20 lies outside.
TEST_F(ChartTest, CertainOutcomeGivesTheOnlyBar) {
  const struct {
    int p, yscale, k, top;
    TColor colour;
  } cases[] = {
      {0, 35, 0, 30, clRed},      // 10 x 35 pixels
      {0, 38, 0, 0, clRed},       // reaches the top edge from 38 on
      {100, 35, 20, 30, clAqua},  // bar n
      {100, 500, 20, 0, clAqua},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "p " << t.p << " y scale " << t.yscale);
    Set(20, t.p, t.yscale);
    const int x = X(30, t.k);
    EXPECT_TRUE(AreaIs(Chart(), {x - 6, t.top, x + 5, 379}, t.colour));
    if (t.top > 0) {
      EXPECT_TRUE(AreaIs(Chart(), {x - 6, t.top - 1, x + 5, t.top - 1}, clBlack));
    }
    for (int k = 0; k <= 20; ++k) {
      if (k == t.k) continue;
      EXPECT_EQ(Hex(Chart().Pixel(X(30, k), 379)), Hex(clBlack)) << "bar " << k << " is empty";
    }
  }
}

// p = 0 leaves the column between bars 10 and 11 free for the grid lines.
TEST_F(ChartTest, GridLinesLieAtTheRowsOfTheirYScale) {
  // Heights are rounded with halves going to the even number. At scale 151, 0,05 gives 75,5, thus
  // 76 and row 304, but 0,15 gives 226,5, thus 226 and row 154.
  const struct {
    int yscale;
    std::set<int> rows;
  } cases[] = {
      {35, {30, 65, 100, 135, 170, 205, 240, 275, 310, 345}},
      {150, {80, 230}},
      {151, {2, 78, 154, 229, 304}},  // twentieth lines appear; 75.5 rounds to 76
      {300, {80, 230}},
      {301, {19, 49, 79, 109, 139, 169, 199, 230, 260, 290, 320, 350}},  // hundredth lines appear
      {500, {30, 80, 130, 180, 230, 280, 330}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "y scale " << t.yscale);
    Set(20, 0, t.yscale);
    std::set<int> rows = t.rows;
    rows.insert(380);
    EXPECT_EQ(RowsOf(Chart(), 400, 0, 399, clYellow), rows);
  }
}

// A label's row is rounded on its own from the line's height + 7, so the gap to the line can
// differ. At scale 325 the line's 97,5 becomes 98, row 282; the label's 104,5 lies a little above
// the half and becomes 105, row 275, where an exact half would go to 104, row 276.
TEST_F(ChartTest, GridLinesAndLabelsRoundInExtendedPrecision) {
  const struct {
    int yscale;
    int lineRow;
    const char* label;
    int labelRow;
  } cases[] = {
      {150, 230, "0,1", 223},
      {151, 304, "0,05", 298},  // 82.5 rounds to 82: 6 pixels above the line
      {305, 350, "0,01", 342},  // 30.5 to 30, 37.5 to 38
      {325, 282, "0,03", 275},  // 3 x 0.1 lies above 0.3: 104.5+ rounds up
      {335, 279, "0,03", 272},  // 100.5+ rounds up
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "y scale " << t.yscale);
    Set(20, 0, t.yscale);
    // Columns 86 to 103 are free: bar 0, full height at p = 0, ends at 85, and bar 1 would begin
    // at 104.
    EXPECT_TRUE(AreaIs(Chart(), {86, t.lineRow, 103, t.lineRow}, clYellow));
    EXPECT_TRUE(AreaIs(Chart(), {86, t.lineRow + 1, 103, t.lineRow + 1}, clBlack));
    EXPECT_TRUE(TextCellAt(Chart(), 50, t.labelRow, t.label, clYellow, clBlack));
  }
}

TEST_F(ChartTest, ChartIsCutOffAtTheRightEdge) {
  // Scale 35 puts the lowest grid line at row 345, so the rows from 346 to 379 can hold nothing
  // but bars. With n = 28 the pitch is 22 and bar 28 stands at 80 + 616 = 696.
  const struct {
    int n, p;
    const char* what;
    Area area;
    TColor colour;
  } cases[] = {
      {25, 100, "bar 25 at x = 705 lies beyond the edge", {650, 346, 699, 379}, clBlack},
      {25, 100, "the axis reaches the edge", {75, 380, 699, 380}, clYellow},
      {28, 100, "bar 28 ends exactly at the edge", {692, 30, 699, 379}, clAqua},
      {28, 100, "left of bar 28", {691, 346, 691, 379}, clBlack},
      {129, 100, "bars 125 to 129 lie beyond the edge", {0, 379, 699, 379}, clBlack},
      {129, 100, "the axis is cut at the edge", {79, 380, 699, 380}, clYellow},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "n " << t.n << ": " << t.what);
    Set(t.n, t.p, 35);
    EXPECT_TRUE(AreaIs(Chart(), t.area, t.colour));
  }
}

// The labels drawn ahead, before the window is built, are the chart's own.
TEST_F(ChartTest, ItsLabelsAreKnownBeforeItIsDrawn) {
  const struct {
    int n, yscale;
  } cases[] = {{20, 150}, {1, 35}, {24, 151}, {25, 300}, {99, 301}, {100, 500}, {200, 150}};
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "n " << t.n << ", y scale " << t.yscale);
    Set(t.n, 50, t.yscale);
    std::vector<TCanvasOp> ops;
    f->Image1->Canvas()->SetRecord(&ops);
    f->zeichnen();
    f->Image1->Canvas()->SetRecord(nullptr);
    std::vector<std::string> written;
    // A repeated text counts once, at its first place, so the comparison below checks the order of
    // writing as well as the content.
    for (const TCanvasOp& op : ops)
      if (op.Kind == TCanvasOp::TextOut && std::ranges::find(written, op.Text) == written.end())
        written.push_back(op.Text);
    EXPECT_EQ(written, Unit1::Beschriftungen(t.n, t.yscale));
  }
}

}  // namespace
