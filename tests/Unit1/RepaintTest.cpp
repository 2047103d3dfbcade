// The window repaints only where its pictures changed: after every step a user
// may take, the picture kept from step to step and repainted there alone must
// equal the whole window painted anew.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "vcl/Events.h"
#include "vcl/Menus.h"
#include "vcl/gfx/Bitmaps.h"
#include "vcl/gfx/Metafile.h"

namespace {

// A named action on whichever form is passed in. The name goes into the trace, so a failure tells
// after which step the pictures parted.
struct Step {
  const char* what;
  std::function<void(TForm1&)> act;
};

class RepaintTest : public MainWindowTest {};

TEST_F(RepaintTest, RepaintingTheChangedAreaGivesTheWholeWindow) {
  // The steps build on one another in one window, so their order matters: a limit can end a
  // marking only after a step has set one, and the bars reach the grid's labels only once n is
  // small.
  const std::vector<Step> steps = {
      {"both overlays on", [](TForm1& f) { f.BitBtn3->Click(), f.BitBtn5->Click(); }},
      {"n = 200, y scale 500",
       [](TForm1& f) { f.ScrollBar1->SetPosition(200), f.ScrollBar2->SetPosition(500); }},
      {"p up", [](TForm1& f) { f.ScrollBar3->SetPosition(51); }},
      {"p far down", [](TForm1& f) { f.ScrollBar3->SetPosition(7); }},
      {"a range", [](TForm1& f) { f.ScrollBar5->SetPosition(120), f.ScrollBar4->SetPosition(90); }},
      {"the range narrower", [](TForm1& f) { f.ScrollBar4->SetPosition(110); }},
      {"a marking", [](TForm1& f) { f.MarkiereSigma(200); }},
      {"p with the marking", [](TForm1& f) { f.ScrollBar3->SetPosition(30); }},
      {"the marking ended by a limit", [](TForm1& f) { f.ScrollBar4->SetPosition(3); }},
      {"p once more", [](TForm1& f) { f.ScrollBar3->SetPosition(31); }},
      {"n = 7", [](TForm1& f) { f.ScrollBar1->SetPosition(7); }},
      {"p at n = 7, bars over the grid's labels", [](TForm1& f) { f.ScrollBar3->SetPosition(90); }},
      {"the normal curve off", [](TForm1& f) { f.BitBtn4->Click(); }},
      {"the light palette", [](TForm1& f) { f.SetPalette(kLightPalette); }},
      {"p in the light palette", [](TForm1& f) { f.ScrollBar3->SetPosition(60); }},
      {"y scale 35", [](TForm1& f) { f.ScrollBar2->SetPosition(35); }},
      {"p at 0", [](TForm1& f) { f.ScrollBar3->SetPosition(0); }},
  };
  f->Show();
  // QImage leaves its pixels uninitialised, so the first PaintGraphics has to fill the picture
  // before partial repaints can build on it.
  QImage live(f->ClientWidth(), f->ClientHeight(), QImage::Format_RGB32);
  f->PaintGraphics(live);
  // Called once before the steps too, so that the first step, like the later ones, is measured
  // from a preceding PaintChanged.
  f->PaintChanged(live);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(*f);
    // The kept picture is brought up to date before the whole window is painted for comparison, so
    // PaintChanged has nothing but the step itself to go by.
    f->PaintChanged(live);
    QImage whole(live.size(), QImage::Format_RGB32);
    f->PaintGraphics(whole);
    int differ = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) differ += live.pixel(x, y) != whole.pixel(x, y);
    // Fatal on purpose: live is carried on from step to step, so a wrong pixel would be reported
    // again under later steps that did not cause it.
    ASSERT_EQ(differ, 0);
  }
}

// The chart drawn step by step (only the bar tops that moved, the overlays
// cleared where they were drawn) equals the chart a new window draws for the
// same state, after every step.
TEST_F(RepaintTest, TheChartDrawnStepByStepEqualsAFreshOne) {
  // One window goes through all steps and is never rebuilt, so a bar top or outline left behind
  // stays visible to the later comparisons. The steps alternate small and large moves of p, wide
  // and narrow bars, and changes of colour, view and palette.
  const std::vector<Step> steps = {
      {"n = 200, y scale 500, both overlays",
       [](TForm1& f) {
         // The comma operator runs these from left to right, so the overlays are switched on at n
         // = 200, where the bars stand 3 pixels apart.
         f.ScrollBar1->SetPosition(200), f.ScrollBar2->SetPosition(500);
         f.BitBtn3->Click(), f.BitBtn5->Click();
       }},
      {"p up a step", [](TForm1& f) { f.ScrollBar3->SetPosition(51); }},
      {"p down far: the bars around the middle shrink",
       [](TForm1& f) { f.ScrollBar3->SetPosition(12); }},
      {"p up far", [](TForm1& f) { f.ScrollBar3->SetPosition(88); }},
      {"a range: bars change colour",
       [](TForm1& f) { f.ScrollBar5->SetPosition(190), f.ScrollBar4->SetPosition(170); }},
      {"p inside the range", [](TForm1& f) { f.ScrollBar3->SetPosition(90); }},
      {"a marking over the bars", [](TForm1& f) { f.MarkiereSigma(100); }},
      {"p with the marking", [](TForm1& f) { f.ScrollBar3->SetPosition(60); }},
      {"a test's region",
       [](TForm1& f) {
         // The region comes first because the alternative of the next step belongs to a test's
         // marking, not to a sigma one.
         f.MarkiereAnnahme(Seite::zweiseitig, {5, 100});
       }},
      {"its true p1: B(n; p1) outlined over the bars",
       [](TForm1& f) {
         f.MarkiereAlternative({3, 5});
       }},
      {"p with p1: the region's fill and the bars move under the outlines",
       [](TForm1& f) { f.ScrollBar3->SetPosition(57); }},
      {"p far from p1", [](TForm1& f) { f.ScrollBar3->SetPosition(30); }},
      {"n = 9 with p1: wide bars, the outlines in the gaps",
       [](TForm1& f) { f.ScrollBar1->SetPosition(9), f.ScrollBar3->SetPosition(45); }},
      {"p at n = 9 with p1", [](TForm1& f) { f.ScrollBar3->SetPosition(66); }},
      {"the cumulative view with p1",
       [](TForm1& f) { f.Kumuliert1->SetChecked(true), f.Kumuliert1Click(nullptr); }},
      {"p in the cumulative view", [](TForm1& f) { f.ScrollBar3->SetPosition(50); }},
      {"back to densities: the outlines shrink",
       [](TForm1& f) { f.Kumuliert1->SetChecked(false), f.Kumuliert1Click(nullptr); }},
      {"n = 200 with p1", [](TForm1& f) { f.ScrollBar1->SetPosition(200); }},
      {"the marking ended by a limit, p again",
       [](TForm1& f) { f.ScrollBar4->SetPosition(0), f.ScrollBar3->SetPosition(61); }},
      {"n = 3: bars over the grid's labels", [](TForm1& f) { f.ScrollBar1->SetPosition(3); }},
      {"p at n = 3", [](TForm1& f) { f.ScrollBar3->SetPosition(20); }},
      {"p = 1", [](TForm1& f) { f.ScrollBar3->SetPosition(100); }},
      {"the light palette, n = 40",
       [](TForm1& f) { f.SetPalette(kLightPalette), f.ScrollBar1->SetPosition(40); }},
      {"p in the light palette", [](TForm1& f) { f.ScrollBar3->SetPosition(35); }},
      {"y scale 35, p",
       [](TForm1& f) { f.ScrollBar2->SetPosition(35), f.ScrollBar3->SetPosition(36); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(*f);
    // The reference window takes over the state reached, not the steps that led there, so its
    // chart cannot inherit a leftover from them.
    TForm1 fresh;
    DispatchEvent(fresh.OnCreate, &fresh);
    fresh.SetPalette(f->Palette);
    // n comes before the limits and the upper limit before the lower: n bounds the upper scroll
    // bar and the upper limit bounds the lower one. A range of 170..190 would not fit under the n
    // = 20 of a new window.
    fresh.ScrollBar1->SetPosition(f->ScrollBar1->Position());
    fresh.ScrollBar3->SetPosition(f->ScrollBar3->Position());
    fresh.ScrollBar2->SetPosition(f->ScrollBar2->Position());
    fresh.ScrollBar5->SetPosition(f->ScrollBar5->Position());
    fresh.ScrollBar4->SetPosition(f->ScrollBar4->Position());
    if (f->Image2->Visible()) fresh.BitBtn3->Click();
    if (f->Image3->Visible()) fresh.BitBtn5->Click();
    // The marking is restored after the limits, since moving a limit ends a marking. It sets the
    // limits again itself, to the same region for equal n and p. With no marking active the copied
    // limits stand as they are.
    const TForm1::Markierung& m = f->AktiveMarkierung();
    if (m.art == TForm1::Markierung::sigma) fresh.MarkiereSigma(m.c100);
    if (m.art == TForm1::Markierung::test) fresh.MarkiereAnnahme(m.seite, m.alpha);
    // p1 is optional and is read only when present; it needs the test's region made by the line
    // above.
    if (m.art == TForm1::Markierung::test && m.p1) fresh.MarkiereAlternative(*m.p1);
    // As in the steps, the tick is set first and the handler then called directly, so the handler
    // finds the new state.
    if (f->Kumuliert1->Checked())
      fresh.Kumuliert1->SetChecked(true), fresh.Kumuliert1Click(nullptr);
    // Both charts are brought to one format without alpha, so that the comparison is of colours
    // alone.
    const QImage stepped = f->ChartBitmap().Image().convertToFormat(QImage::Format_RGB32);
    const QImage made = fresh.ChartBitmap().Image().convertToFormat(QImage::Format_RGB32);
    int differ = 0;
    for (int y = 0; y < made.height(); ++y)
      for (int x = 0; x < made.width(); ++x) differ += stepped.pixel(x, y) != made.pixel(x, y);
    // Stops at the first step that differs, because the stepped chart carries its pixels on into
    // the next one.
    ASSERT_EQ(differ, 0);
  }
}

// A vector copy in between takes every call again and must not leave the
// chart's next step on a wrong idea of what it holds.
TEST_F(RepaintTest, TheChartStaysRightAfterAVectorCopy) {
  // n = 50, p = 0.40, y scale 300 and the range 10..30; the second window below differs in p
  // alone, which it gets at once instead of by a step.
  Set(50, 40, 300, 10, 30);
  // The result is dropped: what counts is that the drawing calls ran again, in another palette,
  // between two steps of the chart on screen.
  f->ChartDrawing(kLightPalette);
  // A single hundredth, so that the chart has a small step to make from what it held before the
  // copy.
  f->ScrollBar3->SetPosition(41);
  // Taken before Restart, which replaces the window that owns the picture.
  const QImage stepped = f->Image1->Picture()->convertToFormat(QImage::Format_RGB32);
  Restart();
  Set(50, 41, 300, 10, 30);
  EXPECT_EQ(stepped, f->Image1->Picture()->convertToFormat(QImage::Format_RGB32));
}

}  // namespace
