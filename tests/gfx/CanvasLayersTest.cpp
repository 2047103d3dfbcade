// What the canvas knows of its picture between calls: a whole fill in the
// colour of the last one covers only what was drawn since, a kept ground comes
// back where it is restored, and the changed tiles cover every changed pixel.
// Each case is checked against the same calls on a picture of its own.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "vcl/gfx/Graphics.h"

namespace {

constexpr int kW = 70, kH = 45;  // not multiples of the tile

QImage Indexed() {
  QImage image(kW, kH, QImage::Format_Indexed8);
  image.setColorTable({0xFFFFFFFFu});
  image.fill(0);
  return image;
}

testing::AssertionResult SamePixels(const QImage& a, const QImage& b) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if ((a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu))
        return testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
  return testing::AssertionSuccess();
}

void Curve(TCanvas& c, int shift, TColor colour) {
  c.Pen.Color = colour;
  c.Pen.Width = 2;
  c.MoveTo(0, 30);
  for (int x = 3; x < kW + 3; x += 3) c.LineTo(x, 30 - ((x + shift) * 7) % 25);
}

void Clear(TCanvas& c, TColor colour) {
  c.Pen.Color = colour;
  c.Brush.Color = colour;
  c.Rectangle(0, 0, kW, kH);
}

struct Step {
  const char* what;
  std::function<void(TCanvas&)> draw;
};

// Steps run in order on one canvas that keeps its knowledge, and each on a
// fresh picture after all the steps before it replayed there from scratch.
class CanvasLayersTest : public testing::Test {
 protected:
  void Check(const std::vector<Step>& steps) {
    QImage live = Indexed();
    TCanvas canvas(&live);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(steps[i].what);
      const QImage before = live.copy();
      steps[i].draw(canvas);
      QImage fresh = Indexed();
      TCanvas replay(&fresh);
      for (std::size_t j = 0; j <= i; ++j) steps[j].draw(replay);
      ASSERT_TRUE(SamePixels(live, fresh));
      // Every pixel that changed lies in a changed tile.
      QImage covered(kW, kH, QImage::Format_Grayscale8);
      covered.fill(0);
      for (const TRect& r : canvas.TakeChangedTiles())
        for (int y = r.Top; y < r.Bottom; ++y)
          for (int x = r.Left; x < r.Right; ++x) covered.scanLine(y)[x] = 1;
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          if (before.pixel(x, y) != live.pixel(x, y)) {
            ASSERT_TRUE(covered.scanLine(y)[x]) << "(" << x << ", " << y << ") changed untold";
          }
    }
  }
};

TEST_F(CanvasLayersTest, AWholeFillInTheSameColourClearsWhatWasDrawnSince) {
  Check({{"white, a curve", [](TCanvas& c) { Clear(c, clWhite), Curve(c, 0, clLime); }},
         {"white again, another curve", [](TCanvas& c) { Clear(c, clWhite), Curve(c, 5, clLime); }},
         {"black: everything", [](TCanvas& c) { Clear(c, clBlack), Curve(c, 2, clRed); }},
         {"white once more", [](TCanvas& c) { Clear(c, clWhite); }},
         {"a text cell, then white", [](TCanvas& c) {
            c.Font.Color = clBlue;
            c.TextOut(30, 10, "0,05");
            Clear(c, clWhite);
          }}});
}

TEST_F(CanvasLayersTest, AFillBehindTheCanvasBackIsNotTakenForItsOwn) {
  QImage live = Indexed();
  TCanvas canvas(&live);
  Clear(canvas, clWhite);
  Curve(canvas, 0, clLime);
  Clear(canvas, clWhite);
  live.setPixel(5, 5, 0);         // still white
  live.setColor(0, 0xFF000000u);  // the table changed behind its back: all black now
  Clear(canvas, clWhite);
  EXPECT_EQ(canvas.Pixel(40, 40), clWhite);
  EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
}

TEST_F(CanvasLayersTest, TheKeptGroundComesBackWhereItIsRestored) {
  const auto ground = [](TCanvas& c) {
    Clear(c, clBlack);
    c.Pen.Color = clYellow;
    c.Pen.Width = 1;
    for (int y = 5; y < kH; y += 9) c.MoveTo(3, y), c.LineTo(kW - 3, y);
    c.Font.Color = clYellow;
    c.Brush.Color = clBlack;
    c.TextOut(1, 20, "0,1");
  };
  const auto bars = [](TCanvas& c, int height, TColor colour) {
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    for (int x = 2; x < kW; x += 6) c.Rectangle(x, kH - height - x % 7, x + 3, kH);
  };
  QImage live = Indexed();
  TCanvas canvas(&live);
  ground(canvas);
  canvas.KeepAsGround();
  ASSERT_TRUE(canvas.HasGround());
  bars(canvas, 30, clAqua);
  // A rectangle of the ground back: as if the bars there had never been drawn.
  canvas.RestoreGround({10, 0, 30, kH});
  QImage withBars = Indexed();
  TCanvas other(&withBars);
  ground(other);
  bars(other, 30, clAqua);
  QImage groundOnly = Indexed();
  TCanvas plain(&groundOnly);
  ground(plain);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const QRgb want = x >= 10 && x < 30 ? groundOnly.pixel(x, y) : withBars.pixel(x, y);
      ASSERT_EQ(live.pixel(x, y) & 0xFFFFFFu, want & 0xFFFFFFu) << x << ", " << y;
    }
  // Everything drawn since it was kept, away: the ground alone.
  bars(canvas, 12, clRed);
  canvas.RestoreGround();
  EXPECT_TRUE(SamePixels(live, groundOnly));
  // A whole fill ends the ground.
  Clear(canvas, clBlack);
  EXPECT_FALSE(canvas.HasGround());
}

TEST_F(CanvasLayersTest, AKeptGroundOfRunsOfEveryLengthComesBackWhole) {
  // Runs of 1 to 17 pixels at every offset in a row, two indices of one colour.
  QImage live(kW, kH, QImage::Format_Indexed8);
  live.setColorTable({0xFFFFFFFFu, 0xFF000000u, 0xFFFF0000u, 0xFF000000u, 0xFFFFFF00u});
  for (int y = 0; y < kH; ++y)
    for (int x = 0, i = 0; x < kW; ++i)
      for (int n = 1 + (i * 5 + y) % 17; n > 0 && x < kW; --n) live.setPixel(x++, y, (i + y) % 5);
  const QImage before = live.copy();
  TCanvas canvas(&live);
  canvas.KeepAsGround();
  canvas.Pen.Color = clAqua;
  canvas.Brush.Color = clAqua;
  canvas.Rectangle(0, 0, kW, kH - 1);
  canvas.RestoreGround();
  EXPECT_TRUE(SamePixels(live, before));
}

TEST_F(CanvasLayersTest, EveryCallCountsInTheSerial) {
  QImage live = Indexed();
  TCanvas canvas(&live);
  const auto before = canvas.Serial();
  Curve(canvas, 0, clLime);
  const auto afterCurve = canvas.Serial();
  EXPECT_GT(afterCurve, before);
  canvas.MoveTo(3, 3);  // moving the pen draws nothing
  EXPECT_EQ(canvas.Serial(), afterCurve);
}

}  // namespace
