// The window repaints only where its pictures changed: after every step a user
// may take, the picture kept from step to step and repainted there alone must
// equal the whole window painted anew.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "vcl/Metafile.h"

namespace {

struct Step {
  const char* what;
  std::function<void(TForm1&)> act;
};

class RepaintTest : public MainWindowTest {};

TEST_F(RepaintTest, RepaintingTheChangedAreaGivesTheWholeWindow) {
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
  QImage live(f->ClientWidth(), f->ClientHeight(), QImage::Format_RGB32);
  f->PaintGraphics(live);
  f->PaintChanged(live);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(*f);
    f->PaintChanged(live);
    QImage whole(live.size(), QImage::Format_RGB32);
    f->PaintGraphics(whole);
    int differ = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) differ += live.pixel(x, y) != whole.pixel(x, y);
    ASSERT_EQ(differ, 0);
  }
}

// A vector copy in between takes every call again and must not leave the
// chart's next step on a wrong idea of what it holds.
TEST_F(RepaintTest, TheChartStaysRightAfterAVectorCopy) {
  Set(50, 40, 300, 10, 30);
  f->ChartDrawing(kLightPalette);
  f->ScrollBar3->SetPosition(41);
  const QImage stepped = f->Image1->Picture()->convertToFormat(QImage::Format_RGB32);
  Restart();
  Set(50, 41, 300, 10, 30);
  EXPECT_EQ(stepped, f->Image1->Picture()->convertToFormat(QImage::Format_RGB32));
}

}  // namespace
