// Pictures on zero pages: the same pixels and changes as any picture, their
// pages given back only where no other picture shares them.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <vector>

#include "vcl/gfx/Graphics.h"
#include "vcl/gfx/QtBridge.h"
#include "vcl/gfx/ZeroPages.h"

namespace {

// Compares the stored indices, not colours, so the colour table has no part in the result. It
// works for indexed pictures only.
bool AllAre(const QImage& image, int value) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelIndex(x, y) != value) return false;
  return true;
}

// The callers hand in a temporary, so the picture is not shared here and writing to it makes no
// copy. A shared one would detach at the first change and end up in ordinary memory.
QImage Indexed(QImage image, int value) {
  image.setColorTable({ToQColor(clWhite).rgb(), ToQColor(clRed).rgb()});
  image.fill(value);
  return image;
}

TEST(ZeroPagesTest, GivesBackOnlyPagesThePictureHasToItself) {
  // Not filled on purpose: the zeros have to come from the pages themselves.
  QImage fresh = ZeroPagedImage(37, 21, QImage::Format_Indexed8);
  fresh.setColorTable({ToQColor(clWhite).rgb(), ToQColor(clRed).rgb()});
  EXPECT_EQ(fresh.size(), QSize(37, 21));
  EXPECT_TRUE(AllAre(fresh, 0)) << "zeros from the start";

  // Filled with index 1 first, so that zeros afterwards can only come from giving the pages back.
  QImage own = Indexed(ZeroPagedImage(37, 21, QImage::Format_Indexed8), 1);
  EXPECT_TRUE(GiveBackAsZeros(own));
  EXPECT_TRUE(AllAre(own, 0));

  QImage shared = Indexed(ZeroPagedImage(37, 21, QImage::Format_Indexed8), 1);
  // QImage copies share their pixels until one is written to. Zeroing the pages now would wipe the
  // copy too, so the call must refuse and leave the ones in both.
  const QImage copy = shared;
  EXPECT_FALSE(GiveBackAsZeros(shared)) << "its pages are the copy's";
  EXPECT_TRUE(AllAre(copy, 1));
  EXPECT_TRUE(AllAre(shared, 1));

  QImage plain = Indexed(QImage(37, 21, QImage::Format_Indexed8), 1);
  // For ordinary memory the answer is false and the pixels stay as they were, so a caller that
  // needs zeros has to clear them itself.
  EXPECT_FALSE(GiveBackAsZeros(plain));
  EXPECT_TRUE(AllAre(plain, 1));
}

// An overlay's life: cleared white, drawn on, cleared again, covered in
// another colour. On zero pages and on a plain picture alike: the pixels and
// the tiles that changed.
TEST(ZeroPagesTest, ACanvasOnZeroPagesDrawsAndReportsAsOnAPlainPicture) {
  constexpr int kW = 70, kH = 45;
  QImage plain = Indexed(QImage(kW, kH, QImage::Format_Indexed8), 0);
  QImage paged = ZeroPagedImage(kW, kH, QImage::Format_Indexed8);
  paged.setColorTable({ToQColor(clWhite).rgb()});
  // Replaces the two colours from Indexed by white alone, so that both canvases start with the
  // same table.
  plain.setColorTable({ToQColor(clWhite).rgb()});
  TCanvas reference(&plain), canvas(&paged);
  // Pen and brush share the colour, so border and inside cover the picture in one colour. The pen
  // width of 2 stays set for the lines that follow.
  const auto clear = [](TCanvas& c, TColor colour) {
    c.Pen.Color = c.Brush.Color = colour;
    c.Pen.Width = 2;
    c.Rectangle(0, 0, kW, kH);
  };
  const auto line = [](TCanvas& c, int y) {
    c.Pen.Color = clRed;
    c.MoveTo(3, y);
    c.LineTo(60, y + 20);
  };
  const struct {
    const char* what;
    std::function<void(TCanvas&)> draw;
  } steps[] = {
      {"cleared white", [&](TCanvas& c) { clear(c, clWhite); }},
      {"a line", [&](TCanvas& c) { line(c, 5); }},
      {"cleared white again", [&](TCanvas& c) { clear(c, clWhite); }},
      {"another line", [&](TCanvas& c) { line(c, 20); }},
      {"covered in blue", [&](TCanvas& c) { clear(c, clBlue); }},
      {"cleared white after it", [&](TCanvas& c) { clear(c, clWhite); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.draw(reference);
    s.draw(canvas);
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) wrong += canvas.Pixel(x, y) != reference.Pixel(x, y);
    EXPECT_EQ(wrong, 0);
    // Both lists are taken after each step and compared by position, so the order of the tiles
    // counts too.
    const std::vector<TRect> want = reference.TakeChangedTiles(), got = canvas.TakeChangedTiles();
    // Has to stop the test on a difference, as the loop below uses one index for both lists.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Left, want[i].Left);
      EXPECT_EQ(got[i].Top, want[i].Top);
      EXPECT_EQ(got[i].Right, want[i].Right);
      EXPECT_EQ(got[i].Bottom, want[i].Bottom);
    }
  }
}

}  // namespace
