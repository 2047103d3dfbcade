// The markings move the limits through their scroll bars, upper first, so that
// the edits, the red bars and the sum follow as for a user's move.
#include <gtest/gtest.h>

#include <set>

#include "MainWindowFixture.h"
#include "probability/Markings.h"
#include "vcl/gfx/Graphics.h"

void PrintTo(const Grenzen& g, std::ostream* os) { *os << g.untere << " .. " << g.obere; }

namespace {

class MarkingTest : public MainWindowTest {
 protected:
  void ExpectLimits(int lower, int upper, const std::string& sum) {
    EXPECT_EQ(f->ScrollBar4->Position(), lower);
    EXPECT_EQ(f->ScrollBar5->Position(), upper);
    EXPECT_EQ(f->Edit2->Text(), std::to_string(lower));
    EXPECT_EQ(f->Edit4->Text(), std::to_string(upper));
    EXPECT_EQ(f->Edit5->Text(), sum);
    // At n = 100 the bars lie 6 pixels apart from x = 80, bottoms in row 379;
    // outside 30..70 they are too low to have a pixel at y scale 150.
    for (int k : {lower - 1, lower, upper, upper + 1}) {
      if (k < 30 || k > 70) continue;
      const TColor expected = lower <= k && k <= upper ? clRed : clAqua;
      EXPECT_EQ(Chart().Pixel(80 + 6 * k, 379), expected) << "bar " << k;
    }
  }
};

TEST_F(MarkingTest, SigmaFromWhereverTheLimitsStand) {
  const struct {
    int lower, upper;  // before
  } starts[] = {{0, 0}, {70, 100}, {0, 100}, {45, 50}};
  for (const auto& s : starts) {
    SCOPED_TRACE(std::to_string(s.lower) + ".." + std::to_string(s.upper));
    Set(100, 50, 150, s.lower, s.upper);
    f->MarkiereSigma(200);
    ExpectLimits(40, 60, "0,96480");
  }
  f->MarkiereSigma(100);
  ExpectLimits(45, 55, "0,72875");
}

TEST_F(MarkingTest, AcceptanceRegionsOfTheThreeSides) {
  Set(100, 50, 150, 80, 90);
  f->MarkiereAnnahme(Seite::links, {5, 100});
  ExpectLimits(42, 100, "0,95569");
  f->MarkiereAnnahme(Seite::rechts, {5, 100});
  ExpectLimits(0, 58, "0,95569");
  f->MarkiereAnnahme(Seite::zweiseitig, {5, 100});
  ExpectLimits(40, 60, "0,96480");
}

TEST_F(MarkingTest, TheUserMovesOnFromAMarking) {
  Set(100, 50, 150);
  f->MarkiereSigma(300);
  f->ScrollBar4->SetPosition(f->ScrollBar4->Position() + 1);
  ExpectLimits(36, 65, "0,99735");
}

// While a marking is active it follows n and p (the regions here come from
// exact rational arithmetic); a limit touched ends it and the range stays.
TEST_F(MarkingTest, AMarkingFollowsNAndPUntilALimitIsTouched) {
  const struct {
    const char* name;
    bool sigma;
    Grenzen at20, at39, at39p35;  // B(20; 0,3), B(39; 0,3), B(39; 0,35)
  } cases[] = {
      {"zweiseitig 5 %", false, {2, 10}, {6, 17}, {8, 20}},
      {"μ ± 2σ", true, {2, 10}, {6, 17}, {8, 19}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Set(20, 30, 150);
    if (c.sigma)
      f->MarkiereSigma(200);
    else
      f->MarkiereAnnahme(Seite::zweiseitig, {5, 100});
    const auto limits = [&] {
      return Grenzen{f->ScrollBar4->Position(), f->ScrollBar5->Position()};
    };
    EXPECT_EQ(limits(), c.at20);
    f->ScrollBar1->SetPosition(39);
    EXPECT_EQ(limits(), c.at39);
    f->ScrollBar3->SetPosition(35);
    EXPECT_EQ(limits(), c.at39p35);
    f->ScrollBar3->SetPosition(30);
    f->ScrollBar1->SetPosition(20);  // down again: n carries the upper limit, the marking stays
    EXPECT_EQ(limits(), c.at20);
    EXPECT_TRUE(f->Label9->Visible());

    f->ScrollBar5->SetPosition(12);
    EXPECT_EQ(f->AktiveMarkierung().art, TForm1::Markierung::keine);
    EXPECT_FALSE(f->Label9->Visible());
    f->ScrollBar1->SetPosition(39);
    EXPECT_EQ(limits(), (Grenzen{2, 12}));
  }
  // The lower limit ends it as well.
  f->MarkiereAnnahme(Seite::links, {5, 100});
  ASSERT_NE(f->AktiveMarkierung().art, TForm1::Markierung::keine);
  f->ScrollBar4->SetPosition(f->ScrollBar4->Position() - 1);
  EXPECT_EQ(f->AktiveMarkierung().art, TForm1::Markierung::keine);
}

// On the chart, while a marking is active: a thin line at mu = 6 (x = 80 + 30 * 6),
// for a test the region's edges beside bars 2 and 10 in the range's colour;
// without a marking only the grid crosses those columns.
TEST_F(MarkingTest, TheChartShowsMuAndTheRegionsEdgesWhileMarked) {
  Set(20, 30, 150);
  const auto column = [&](int x, TColor colour) { return RowsOf(Chart(), x, 24, 379, colour); };
  std::set<int> full;
  for (int y = 24; y <= 379; ++y) full.insert(y);
  const std::set<int> grid = {80};  // the line at 0,2, above bar 6
  EXPECT_EQ(column(260, clYellow), grid);
  f->MarkiereAnnahme(Seite::zweiseitig, {5, 100});
  EXPECT_EQ(column(260, clYellow), full) << "mu";
  EXPECT_EQ(column(80 + 30 * 2 - 6 - 1, clRed), full) << "left of bar 2";
  EXPECT_EQ(column(80 + 30 * 10 + 6, clRed), full) << "right of bar 10";
  f->MarkiereSigma(200);
  EXPECT_EQ(column(260, clYellow), full);
  EXPECT_TRUE(column(80 + 30 * 2 - 6 - 1, clRed).empty()) << "no edges for sigma";
  f->ScrollBar4->SetPosition(3);
  EXPECT_EQ(column(260, clYellow), grid) << "the marking ended";
}

}  // namespace

namespace {

// n moved far up and down under a marking: its limits are set before the chart
// is drawn, so they must fit under maxima that n has not yet moved.
TEST_F(MarkingTest, NFarUpAndDownTakesTheWholeNewRegion) {
  Set(20, 50, 150);
  f->MarkiereAnnahme(Seite::zweiseitig, {5, 100});
  f->ScrollBar1->SetPosition(100);
  ExpectLimits(40, 60, "0,96480");
  EXPECT_EQ(f->ScrollBar5->Max(), 100);
  EXPECT_EQ(f->ScrollBar4->Max(), 60);
  f->MarkiereSigma(200);
  f->ScrollBar1->SetPosition(200);
  const Grenzen g = SigmaUmgebung(200, 50, 200);
  EXPECT_EQ((Grenzen{f->ScrollBar4->Position(), f->ScrollBar5->Position()}), g);
  EXPECT_EQ(f->Edit4->Text(), std::to_string(g.obere));
  f->ScrollBar1->SetPosition(7);
  const Grenzen h = SigmaUmgebung(7, 50, 200);
  EXPECT_EQ((Grenzen{f->ScrollBar4->Position(), f->ScrollBar5->Position()}), h);
  EXPECT_EQ(f->ScrollBar5->Max(), 7);
  EXPECT_EQ(f->AktiveMarkierung().art, TForm1::Markierung::sigma);
}

}  // namespace
