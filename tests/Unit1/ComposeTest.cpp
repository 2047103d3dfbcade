// The main window as the user sees it: the chart, the overlays over it, the
// formula panels over them and the frame over all.
#include <QImage>

#include "MainWindowFixture.h"
#include "vcl/Pictures.h"
#include "vcl/gfx/Graphics.h"

namespace {

// Where the chart's pixel (0, 0) lies in the window's client area; adding these turns chart
// coordinates into those of the grab.
constexpr int kChartLeft = 2, kChartTop = 104;

TColor At(const QImage& grab, int x, int y) { return TColor(grab.pixel(x, y) & 0xFFFFFFu); }

// Right and bottom edges are exclusive, and a hidden panel contains no point.
bool InPanel(const TImage* panel, int clientX, int clientY) {
  return panel->Visible() && clientX >= panel->Left() && clientX < panel->Left() + panel->Width() &&
         clientY >= panel->Top() && clientY < panel->Top() + panel->Height();
}

class ComposeTest : public MainWindowTest {
 protected:
  QImage BothOn() {
    f->BitBtn3->Click();
    f->BitBtn5->Click();
    f->Show();
    return f->Grab();
  }
};

// Each pixel is predicted from the three separate pictures by precedence: the Poisson line first,
// then the normal curve, then the chart. The grab must agree with that.
TEST_F(ComposeTest, CurvesLieOverTheBarsAndTheBarsShowWhereTheOverlaysAreWhite) {
  Set(20, 50, 150, 5, 15);
  const QImage grab = BothOn();
  // Counts of the crossings met. Without them the test would also pass if the curves never touched
  // a bar or each other.
  int limeOver[3] = {}, fuchsiaOverLime = 0;  // black, aqua, red
  // Inside the frame, outside the panels.
  for (int y = 2; y < 398; ++y)
    for (int x = 2; x < 698; ++x) {
      const int cx = x + kChartLeft, cy = y + kChartTop;
      if (InPanel(f->Image4, cx, cy) || InPanel(f->Image5, cx, cy)) continue;
      const TColor chart = Chart().Pixel(x, y), gauss = Gauss().Pixel(x, y),
                   poisson = Poisson().Pixel(x, y);
      const TColor seen = At(grab, cx, cy);
      if (poisson == clFuchsia) {
        fuchsiaOverLime += gauss == clLime;
        ASSERT_EQ(Hex(seen), Hex(clFuchsia)) << "the Poisson line at (" << x << ", " << y << ")";
      } else if (gauss == clLime) {
        limeOver[0] += chart == clBlack;
        limeOver[1] += chart == clAqua;
        limeOver[2] += chart == clRed;
        ASSERT_EQ(Hex(seen), Hex(clLime)) << "the normal curve at (" << x << ", " << y << ")";
      } else {
        ASSERT_EQ(Hex(seen), Hex(chart))
            << "the chart under white overlays at (" << x << ", " << y << ")";
      }
    }
  // The case covers every kind of crossing.
  EXPECT_GT(limeOver[0], 0) << "lime over black";
  EXPECT_GT(limeOver[1], 0) << "lime over aqua";
  EXPECT_GT(limeOver[2], 0) << "lime over red";
  EXPECT_GT(fuchsiaOverLime, 0) << "Poisson over normal";
}

TEST_F(ComposeTest, NormalCurveMeetsTheBarCentres) {
  Set(20, 0, 150);
  f->BitBtn3->Click();
  f->Show();
  const QImage grab = f->Grab();
  // Row 380 is the axis, yellow from chart column 74 to 685. At p = 0 the normal curve lies flat
  // on it from the centre of bar 0 to that of bar 20, so one column further out must not be lime.
  const int row = kChartTop + 380;
  EXPECT_EQ(Hex(At(grab, kChartLeft + 80, row)), Hex(clLime)) << "at the centre column of bar 0";
  EXPECT_NE(Hex(At(grab, kChartLeft + 79, row)), Hex(clLime));
  EXPECT_EQ(Hex(At(grab, kChartLeft + 680, row)), Hex(clLime)) << "at the centre column of bar 20";
  EXPECT_NE(Hex(At(grab, kChartLeft + 681, row)), Hex(clLime));
}

TEST_F(ComposeTest, FormulaPanelsLieOverBothCurves) {
  Set(20, 90, 60);  // both curves run behind both panels
  const QImage grab = BothOn();
  int glyphOverCurve = 0, curveThroughWhite = 0;
  for (const TImage* panel : {f->Image4, f->Image5}) {
    // The cast is needed because Canvas() is called through a pointer to const; the canvas is then
    // only read.
    const TCanvas& pc = *const_cast<TImage*>(panel)->Canvas();
    for (int py = 0; py < panel->Height(); ++py)
      for (int px = 0; px < panel->Width(); ++px) {
        // Panel pixels go to client coordinates by the panel's position, then to chart coordinates
        // by taking off the chart's corner, which is where the curve pictures are read.
        const int cx = panel->Left() + px, cy = panel->Top() + py;
        const int x = cx - kChartLeft, y = cy - kChartTop;
        const bool curve = Gauss().Pixel(x, y) == clLime || Poisson().Pixel(x, y) == clFuchsia;
        if (pc.Pixel(px, py) != clWhite) {
          glyphOverCurve += curve;
          ASSERT_EQ(Hex(At(grab, cx, cy)), Hex(pc.Pixel(px, py)))
              << "panel pixel (" << px << ", " << py << ")";
        } else if (curve) {
          ++curveThroughWhite;
          // Which colour shows is left open here; it is enough that the panel's white does not
          // hide the curve.
          ASSERT_NE(Hex(At(grab, cx, cy)), Hex(clWhite)) << "the panel's white is see-through";
        }
      }
  }
  EXPECT_GT(glyphOverCurve, 0);
  EXPECT_GT(curveThroughWhite, 0);
}

TEST_F(ComposeTest, FrameLiesOverEverything) {
  Set(20, 0, 500);  // bar 0 and the first Poisson segment run through the top rows
  const QImage grab = BothOn();
  // Both checks make sure that the pictures themselves have colour in the top rows; otherwise the
  // frame would have nothing to cover.
  ASSERT_EQ(Hex(Chart().Pixel(80, 0)), Hex(clRed));
  ASSERT_FALSE(ColumnsOf(Poisson(), 0, 4, 696, clFuchsia).empty());
  for (int row : {kChartTop, kChartTop + 1}) {
    SCOPED_TRACE(row);
    // The two frame rows may differ in colour, so each is compared with its own pixel at column
    // 300. Four columns at either end are left out.
    const TColor frame = At(grab, kChartLeft + 300, row);
    for (TColor c : {clRed, clFuchsia, clLime, clBlack, clYellow}) EXPECT_NE(Hex(frame), Hex(c));
    for (int x = kChartLeft + 4; x < kChartLeft + 696; ++x)
      ASSERT_EQ(Hex(At(grab, x, row)), Hex(frame)) << "column " << x;
  }
}

TEST_F(ComposeTest, HiddenOverlaysLeaveTheChartAlone) {
  // The first two clicks switch the curves on and the next two off again, so leftovers of a curve
  // or panel would show up in the comparison.
  f->BitBtn3->Click();
  f->BitBtn5->Click();
  f->BitBtn4->Click();
  f->BitBtn6->Click();
  f->Show();
  const QImage grab = f->Grab();
  for (int y = 2; y < 398; ++y)
    for (int x = 2; x < 698; ++x)
      ASSERT_EQ(Hex(At(grab, x + kChartLeft, y + kChartTop)), Hex(Chart().Pixel(x, y)))
          << x << ", " << y;
}

}  // namespace
