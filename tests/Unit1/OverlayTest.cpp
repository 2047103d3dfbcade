// The normal curve, the Poisson polyline and the variance in the normal panel.
#include <QImage>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

#include "MainWindowFixture.h"
#include "probability/Probability.h"
#include "vcl/gfx/Graphics.h"

namespace {

using OverlayTest = MainWindowTest;

// Row of a probability on the chart: the baseline is row 380 and a probability of 1 spans 10 *
// yscale rows upwards. At y scale 150 the normal density 0.1784 of n = 20, p = 0.5 gives 380 -
// 267.6 = 112.4, so row 112. Halves go to the even row under the default rounding mode.
int Y(double probability, int yscale) {
  return static_cast<int>(
      std::nearbyint(380 - static_cast<long double>(probability) * (10 * yscale)));
}

// Rows and columns that hold `colour` anywhere in the picture.
std::set<int> RowsHolding(const TCanvas& c, TColor colour) {
  // The set is ordered, so begin() is the topmost row and rbegin() the lowest. It is empty when
  // the colour is absent, and begin() may be dereferenced only when it is not.
  std::set<int> rows;
  for (int y = 0; y < c.Height(); ++y)
    if (!ColumnsOf(c, y, 0, c.Width() - 1, colour).empty()) rows.insert(y);
  return rows;
}
std::set<int> ColumnsHolding(const TCanvas& c, TColor colour) {
  std::set<int> columns;
  for (int x = 0; x < c.Width(); ++x)
    if (!RowsOf(c, x, 0, c.Height() - 1, colour).empty()) columns.insert(x);
  return columns;
}

// The variance text stands at (70, 78) of the panel, with white up to its right edge.
testing::AssertionResult VarianceIs(const TCanvas& panel, const std::string& text) {
  // The cell check covers just the cell of this text, so what a longer text left to its right
  // shows up only in the white check that follows. Area is inclusive, hence the - 1 on the last
  // row.
  auto cell = TextCellAt(panel, 70, 78, text, clLime, clWhite);
  if (!cell) return cell;
  return AreaIs(panel, {70 + panel.TextWidth(text), 78, 159, 78 + panel.TextHeight(text) - 1},
                clWhite);
}

TEST_F(OverlayTest, NormalCurveAtStartPeaksAtOutcomeTen) {
  // A new window stands at n = 20, p = 0.5 and y scale 150, so outcome k lies at x = 80 + 30 * k:
  // the peak at 380, the end at 680.
  f->BitBtn3->Click();
  const TCanvas& g = Gauss();
  EXPECT_EQ(Hex(g.Pixel(80, 380)), Hex(clLime)) << "starts at (80, 380)";
  EXPECT_EQ(Hex(g.Pixel(380, 112)), Hex(clLime)) << "peak";
  EXPECT_EQ(*RowsHolding(g, clLime).begin(), 112) << "nothing above the peak";
  const auto columns = ColumnsHolding(g, clLime);
  EXPECT_EQ(*columns.begin(), 80);
  EXPECT_EQ(*columns.rbegin(), 680) << "ends at outcome 20 (the 2-pixel pen widens to the right)";
  // Each vertex is computed again from the density, so a curve with the right ends and peak but a
  // wrong slope fails here. Outcome 9 gives 0.1614 * 1500 = 242.1, row 138.
  for (int k = 0; k <= 20; ++k)
    EXPECT_EQ(Hex(g.Pixel(80 + 30 * k, Y(gaussdichte(20, k, 0.5), 150))), Hex(clLime))
        << "outcome " << k;
  EXPECT_TRUE(VarianceIs(NormalPanel(), "5,00"));
}

TEST_F(OverlayTest, PoissonPolylineAtStartPeaksAtOutcomesNineAndTen) {
  f->BitBtn5->Click();
  const TCanvas& q = Poisson();
  // With mean 10 the outcomes 9 and 10 are equally likely, 0.1251 each: 380 - 187.7 gives row 192
  // for both, at x = 350 and 380. The second row, 193, comes from the 2-pixel pen.
  EXPECT_TRUE(AreaIs(q, {350, 192, 380, 193}, clFuchsia))
      << "the level top from (350, 192) to (380, 192)";
  EXPECT_EQ(*RowsHolding(q, clFuchsia).begin(), 192);
  EXPECT_EQ(Hex(q.Pixel(680, 377)), Hex(clFuchsia)) << "ends at (680, 377)";
  EXPECT_EQ(*ColumnsHolding(q, clFuchsia).rbegin(), 680);
  EXPECT_EQ(*ColumnsHolding(q, clFuchsia).begin(), 80);
}

struct Curve {
  // Also the source of the test's name, so it must stay distinct once everything but letters and
  // digits is dropped.
  const char* what;
  int n, p, yscale;
  bool gauss;
  std::vector<Point> points;
};

// Found by argument-dependent lookup, so it has to stay in Curve's namespace; without it gtest
// prints a failing parameter as raw bytes.
void PrintTo(const Curve& c, std::ostream* os) { *os << c.what; }

class CurveShape : public MainWindowTest, public testing::WithParamInterface<Curve> {};

TEST_P(CurveShape, OverlayHoldsExactlyThePolyline) {
  const Curve& t = GetParam();
  // No overlay button is clicked: the pictures are compared while hidden, so they have to follow
  // the scroll bars all the same. The whole picture is compared, so a stray pixel fails as well as
  // a missing one.
  Set(t.n, t.p, t.yscale);
  EXPECT_TRUE(
      PictureIs(t.gauss ? Gauss() : Poisson(), Polyline(t.points, t.gauss ? clLime : clFuchsia)));
}

// With a single trial the curve is sampled at tenths of an outcome, not just at outcomes 0 and 1.
// The middle one, f = 5, has density 0.7979 and lands in row 380 - 279.3, rounded to 101.
std::vector<Point> NormalAtOneTrial() {
  // Tenths of the pitch 325 that end in a half round to even: 32, 98, 162, 228, 292.
  const int xs[] = {80, 112, 145, 178, 210, 242, 275, 308, 340, 372, 405};
  std::vector<Point> points;
  for (int f = 0; f <= 10; ++f) points.push_back({xs[f], Y(gaussdichte(1, f / 10.0, 0.5), 35)});
  return points;
}

// For p = 0 or 1 the variance is 0 and the curve is expected to lie on the baseline from outcome 0
// to outcome n.
std::vector<Point> Flat(int x0, int x1) { return {{x0, 380}, {x1, 380}}; }

// Continues the given vertices along the baseline at the pitch of n = 10, which is 59 pixels:
// after x = 375 come 434, 493, 552, 611 and 670. The start must hold at least one vertex, as the
// loop goes on from its last x.
std::vector<Point> WithBaseline(std::vector<Point> start, int to) {
  for (int x = start.back().x + 59; x <= to; x += 59) start.push_back({x, 380});
  return start;
}

// The last x is 80 + n * pitch: 680 for 20 * 30 and for 200 * 3, 405 for 1 * 325, 725 for 129 * 5,
// which lies beyond the 700 columns. At p = 0 outcome 0 has probability 1, so the first vertex is
// in row 30 at y scale 35 and in row -1120 at 150.
INSTANTIATE_TEST_SUITE_P(
    Overlays, CurveShape,
    testing::Values(
        Curve{"normal, one trial", 1, 50, 35, true, NormalAtOneTrial()},
        Curve{"normal, p = 0", 20, 0, 150, true, Flat(80, 680)},
        Curve{"normal, p = 1", 20, 100, 150, true, Flat(80, 680)},
        Curve{"normal, p = 0, one trial", 1, 0, 150, true, Flat(80, 405)},
        Curve{"normal, p = 1, cut at the edge", 129, 100, 150, true, Flat(80, 725)},
        Curve{"normal, p = 0, 200 trials", 200, 0, 500, true, Flat(80, 680)},
        Curve{"Poisson, mean 0.5", 10, 5, 35, false,
              WithBaseline({{80, 168}, {139, 274}, {198, 353}, {257, 376}, {316, 379}, {375, 380}},
                           670)},
        Curve{"Poisson, p = 0", 10, 0, 35, false, WithBaseline({{80, 30}, {139, 380}}, 670)},
        Curve{"Poisson, p = 0, first vertex above the top", 10, 0, 150, false,
              WithBaseline({{80, -1120}, {139, 380}}, 670)},
        Curve{"Poisson, one trial", 1, 50, 35, false, {{80, 168}, {405, 274}}}),
    [](const auto& info) {
      // gtest accepts no spaces or punctuation in a test name: "normal, p = 0" becomes "normalp0".
      // The cast keeps a negative char from reaching isalnum, where it would be undefined.
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST_F(OverlayTest, VarianceTextFollowsNAndP) {
  const struct {
    int n, p;
    const char* text;
  } cases[] = {
      {200, 50, "50,00"},
      {20, 50, "5,00"},
      {20, 0, "0,00"},
      {20, 100, "0,00"},
      {1, 50, "0,25"},
      // The shorter text leaves no digit of the longer behind.
      {40, 50, "10,00"},
      {39, 50, "9,75"},
      {200, 50, "50,00"},
      // 0.0099 rounds up.
      {1, 1, "0,01"},
  };
  // The cases share one window and their order counts: 9,75 has to replace 10,00 in the same
  // place.
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "n " << t.n << " p " << t.p);
    f->ScrollBar1->SetPosition(t.n);
    f->ScrollBar3->SetPosition(t.p);
    EXPECT_TRUE(VarianceIs(NormalPanel(), t.text));
  }
  EXPECT_FALSE(f->Image4->Visible()) << "drawn while hidden";
}

TEST_F(OverlayTest, SwitchedOnAgainAnOverlayShowsTheLastP) {
  f->BitBtn3->Click();
  f->BitBtn5->Click();
  // p moves once while the overlays are shown and once while they are hidden; the second move must
  // not be lost, nor anything of p = 0.4 remain.
  f->ScrollBar3->SetPosition(40);
  f->BitBtn4->Click();
  f->BitBtn6->Click();
  f->ScrollBar3->SetPosition(30);
  f->BitBtn3->Click();
  f->BitBtn5->Click();

  // The variance is 20 * 0.3 * 0.7 = 4.2, the peak density 0.1947, so the row is 380 - 292 = 88,
  // at x = 80 + 30 * 6.
  EXPECT_EQ(*RowsHolding(Gauss(), clLime).begin(), 88) << "the normal peak of p = 0,3 at (260, 88)";
  EXPECT_EQ(Hex(Gauss().Pixel(260, 88)), Hex(clLime));
  EXPECT_EQ(*RowsHolding(Poisson(), clFuchsia).begin(), 139) << "the Poisson peak of mean 6";
  EXPECT_TRUE(AreaIs(Poisson(), {230, 139, 260, 139}, clFuchsia));
  EXPECT_TRUE(VarianceIs(NormalPanel(), "4,20"));

  // A form constructed directly has not had its OnCreate run, so the event is dispatched by hand
  // before the scroll bars are used.
  TForm1 fresh;
  DispatchEvent(fresh.OnCreate, &fresh);
  fresh.ScrollBar3->SetPosition(30);
  EXPECT_TRUE(PictureIs(Gauss(), *fresh.Image2->Picture()))
      << "as a window that only ever saw p = 0,3";
  EXPECT_TRUE(PictureIs(Poisson(), *fresh.Image3->Picture()));
}

TEST_F(OverlayTest, SwitchingOneOverlayOffLeavesTheOther) {
  for (const bool gaussFirst : {true, false}) {
    SCOPED_TRACE(gaussFirst ? "normal off first" : "Poisson off first");
    Restart();
    f->ScrollBar3->SetPosition(30);
    f->BitBtn3->Click();
    f->BitBtn5->Click();
    // Taken while both overlays are on, as the reference for the checks after either is switched
    // off.
    const QImage gauss = *f->Image2->Picture(), poisson = *f->Image3->Picture();
    if (gaussFirst) {
      f->BitBtn4->Click();
      // Picture, panel and off button of the remaining overlay go together; checking the picture
      // alone would miss a panel hidden by mistake.
      EXPECT_TRUE(f->Image3->Visible() && f->Image5->Visible() && f->BitBtn6->Visible());
      EXPECT_TRUE(PictureIs(Poisson(), poisson));
      f->BitBtn6->Click();
    } else {
      f->BitBtn6->Click();
      EXPECT_TRUE(f->Image2->Visible() && f->Image4->Visible() && f->BitBtn4->Visible());
      EXPECT_TRUE(PictureIs(Gauss(), gauss));
      f->BitBtn4->Click();
    }
    EXPECT_FALSE(f->Image2->Visible() || f->Image3->Visible() || f->Image4->Visible() ||
                 f->Image5->Visible());
    EXPECT_TRUE(PictureIs(Gauss(), gauss)) << "switched off, the pictures keep their content";
    EXPECT_TRUE(PictureIs(Poisson(), poisson));
  }
}

}  // namespace
