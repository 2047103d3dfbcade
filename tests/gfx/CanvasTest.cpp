// The canvas' own raster rules, read back from the picture's pixels.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "vcl/gfx/Graphics.h"
#include "vcl/gfx/QtBridge.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The second corner stays outside: Block(2, 5, 6, 7) is columns 2 to 5 of rows 5 and 6, eight
// pixels. With x2 <= x1 or y2 <= y1 the set is empty.
Pixels Block(int x1, int y1, int x2, int y2) {  // half-open
  Pixels p;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) p.insert({x, y});
  return p;
}

// image_ is declared before canvas_ because the canvas is built on a pointer to it; in this order
// the picture exists first and is destroyed last.
class CanvasTest : public testing::Test {
 protected:
  static constexpr int kSize = 12;
  CanvasTest() : image_(kSize, kSize, QImage::Format_RGB32), canvas_(&image_) {
    // A QImage made from a size has undefined pixels. Black is also what Painted() takes for
    // untouched, so the tests have to draw in other colours.
    image_.fill(Qt::black);
    canvas_.Pen.Color = clYellow;
  }

  // Every pixel that is not black.
  Pixels Painted() const {
    Pixels p;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (canvas_.Pixel(x, y) != clBlack) p.insert({x, y});
    return p;
  }

  // Tells border from inside where Painted() would lump them together. The match is exact, so a
  // pixel of a blended colour would be missing from the set.
  Pixels InColour(TColor c) const {
    Pixels p;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (canvas_.Pixel(x, y) == c) p.insert({x, y});
    return p;
  }

  QImage image_;
  TCanvas canvas_;
};

// One line from (x0, y0) to (x1, y1). As expected is a set, neither the order of the pixels nor
// one painted twice shows in the comparison.
struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  Pixels expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineToTest : public CanvasTest, public testing::WithParamInterface<LineCase> {};

TEST_P(LineToTest, DrawsTheLineWithoutItsEndPixel) {
  const LineCase& c = GetParam();
  canvas_.MoveTo(c.x0, c.y0);
  canvas_.LineTo(c.x1, c.y1);
  // In the steep case x grows by 1/3 a row: row 1 is at 0.33 and takes column 0, row 2 at 0.67
  // takes column 1, row 5 at 1.67 takes column 2. The end (2, 6) must be missing.
  EXPECT_EQ(Painted(), c.expected);
  // The pen stands on the end point although that pixel is not painted, so a following LineTo
  // starts there and paints it as its own first pixel.
  EXPECT_EQ(canvas_.PenX(), c.x1);
  EXPECT_EQ(canvas_.PenY(), c.y1);
}

// The pixels nearest to the ideal line, one per step along the longer axis,
// the end point left out.
INSTANTIATE_TEST_SUITE_P(
    Directions, LineToTest,
    testing::Values(LineCase{"right", 2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
                    LineCase{"left", 6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
                    LineCase{"down", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
                    LineCase{"up", 4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
                    LineCase{"diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
                    LineCase{"diagonal_up_left", 4, 4, 1, 1, {{4, 4}, {3, 3}, {2, 2}}},
                    LineCase{"steep", 0, 0, 2, 6, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
                    LineCase{
                        "shallow", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
                    LineCase{"single_step", 3, 3, 4, 3, {{3, 3}}},
                    LineCase{"zero_length", 3, 3, 3, 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, PenWidthPaintsEachLinePixelAsABlockToTheRightAndBelow) {
  canvas_.Pen.Width = 2;
  canvas_.MoveTo(2, 5);
  canvas_.LineTo(5, 5);  // line pixels (2..4, 5)
  // Three line pixels, each a block of 2 x 2, overlap to columns 2 to 5 and rows 5 to 6: the line
  // grows by one column on the right and one row below.
  EXPECT_EQ(Painted(), Block(2, 5, 6, 7));

  // Only the pixels are reset here, directly in the picture; the canvas keeps its pen, so the
  // diagonal is drawn with width 2 as well.
  image_.fill(Qt::black);
  canvas_.MoveTo(1, 1);
  canvas_.LineTo(3, 3);  // line pixels (1, 1) and (2, 2)
  Pixels expected = Block(1, 1, 3, 3);
  // Both blocks contain (2, 2). The set holds it once, which leaves 7 pixels from two blocks of 4.
  expected.merge(Block(2, 2, 4, 4));
  EXPECT_EQ(Painted(), expected);
}

TEST_F(CanvasTest, RectangleCoversHalfOpenAreaBorderInPenInsideInBrush) {
  canvas_.Pen.Color = clRed;
  canvas_.Brush.Color = clBlue;
  canvas_.Rectangle(2, 3, 7, 8);  // columns 2..6, rows 3..7
  Pixels border = Block(2, 3, 7, 8);
  // The area has 5 x 5 pixels and the inside 3 x 3, so a border of 16 pixels stays, one pixel wide
  // on each side.
  for (const auto& p : Block(3, 4, 6, 7)) border.erase(p);
  EXPECT_EQ(InColour(clRed), border);
  EXPECT_EQ(InColour(clBlue), Block(3, 4, 6, 7));
  EXPECT_EQ(Painted(), Block(2, 3, 7, 8));
}

TEST_F(CanvasTest, RectangleWithWidePenKeepsItsBorderInsideTheArea) {
  canvas_.Pen.Color = clRed;
  canvas_.Pen.Width = 2;
  canvas_.Brush.Color = clBlue;
  canvas_.Rectangle(1, 1, 8, 7);
  // The area is columns 1 to 7 and rows 1 to 6. Two pixels of border on each side leave columns 3
  // to 5 and rows 3 to 4 for the brush. Unlike a line, whose width grows to the right and below,
  // the right and lower border must grow inwards, or it would reach column 8 and row 7.
  Pixels border = Block(1, 1, 8, 7);
  for (const auto& p : Block(3, 3, 6, 5)) border.erase(p);
  EXPECT_EQ(InColour(clRed), border);
  EXPECT_EQ(InColour(clBlue), Block(3, 3, 6, 5));
}

TEST_F(CanvasTest, EmptyRectanglesPaintNothing) {
  // No width, no height, and corners the wrong way round: the last must not be swapped into a
  // rectangle from (3, 3) to (8, 8). The picture is not cleared between the cases, as each has to
  // leave it black.
  const struct { int x1, y1, x2, y2; } cases[] = {{4, 4, 4, 9}, {4, 4, 9, 4}, {8, 8, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2);
    canvas_.Rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_TRUE(Painted().empty());
  }
}

TEST_F(CanvasTest, DrawingBeyondTheEdgesIsClipped) {
  // The brush takes the pen's colour so that the visible part, where the left and upper border are
  // cut off, comes out as one block.
  canvas_.Brush.Color = clYellow;
  canvas_.Rectangle(-5, -5, 3, 2);
  EXPECT_EQ(Painted(), Block(0, 0, 3, 2));

  image_.fill(Qt::black);
  canvas_.MoveTo(-20, 4);
  canvas_.LineTo(40, 4);
  EXPECT_EQ(Painted(), Block(0, 4, kSize, 5));
  // Clipping applies to the pixels, not to the pen: its position stays at 40, far beyond the last
  // column 11.
  EXPECT_EQ(canvas_.PenX(), 40);

  // A wide pen at the last column and row loses the part outside.
  image_.fill(Qt::black);
  canvas_.Pen.Width = 2;
  // The first line pixel is (11, 11), the last of the picture. Its block would also cover column
  // 12 and row 12; one pixel is left, and the further line pixels lie wholly outside.
  canvas_.MoveTo(kSize - 1, kSize - 1);
  canvas_.LineTo(kSize + 5, kSize + 5);
  EXPECT_EQ(Painted(), Block(kSize - 1, kSize - 1, kSize, kSize));

  // A diagonal that enters from outside keeps its slope.
  image_.fill(Qt::black);
  canvas_.Pen.Width = 1;
  // Six steps from (-3, -3): the first three fall outside, the next three are (0, 0) to (2, 2),
  // and the end (3, 3) is left out. Moving the start to the edge must not bend such a line.
  canvas_.MoveTo(-3, -3);
  canvas_.LineTo(3, 3);
  EXPECT_EQ(Painted(), (Pixels{{0, 0}, {1, 1}, {2, 2}}));
  // Reading outside the picture is allowed and gives black, here for column -1 and for row 12, one
  // past the last.
  EXPECT_EQ(canvas_.Pixel(-1, 5), clBlack);
  EXPECT_EQ(canvas_.Pixel(5, kSize), clBlack);
}

TEST_F(CanvasTest, EveryDrawingReportsAChangeButMovingThePenDoesNot) {
  int changes = 0;
  // The callback holds changes by reference, so the counter has to outlive the drawing below.
  canvas_.SetOnChange([&] { ++changes; });
  const struct {
    const char* what;
    std::function<void()> draw;
    int changes;
  } steps[] = {
      {"MoveTo", [&] { canvas_.MoveTo(1, 1); }, 0},
      {"LineTo", [&] { canvas_.LineTo(5, 1); }, 1},
      {"Rectangle", [&] { canvas_.Rectangle(0, 0, 3, 3); }, 1},
      {"FillRect",
       [&] {
         canvas_.FillRect({0, 0, 2, 2});
       },
       1},
      {"TextOut", [&] { canvas_.TextOut(0, 0, "a"); }, 1},
  };
  // The steps share one canvas and run in order, LineTo starting where MoveTo left the pen.
  // Rectangle must report once although it paints a border and an inside.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    changes = 0;
    s.draw();
    EXPECT_EQ(changes, s.changes);
  }
}

// ---------------------------------------------------------------- indexed pictures

QImage IndexedWhite(int w, int h) {
  // The table has a single entry, so index 0 is white, and fill takes an index here, not a colour.
  // Any other colour has to enter the table when it is first drawn.
  QImage image(w, h, QImage::Format_Indexed8);
  image.setColorTable({0xFFFFFFFFu});
  image.fill(0);
  return image;
}

// The same drawing on a picture of 32 bits and on an indexed one of an odd
// width (its rows padded): every pixel alike, and still a byte a pixel.
TEST(IndexedCanvasTest, DrawsThePixelsOfA32BitPicture) {
  const struct {
    const char* what;
    std::function<void(TCanvas&)> draw;
  } table[] = {
      {"lines of pen 1 and 2, into and beyond the edges",
       [](TCanvas& c) {
         c.Pen.Color = clRed;
         c.MoveTo(-4, 2);
         c.LineTo(30, 9);
         c.Pen.Color = clLime;
         c.Pen.Width = 2;
         c.MoveTo(3, 20);
         // Column 22 is the last one, so the right half of the pen of width 2 falls off the
         // picture along the next line down.
         c.LineTo(22, -1);
         c.LineTo(22, 12);
         c.LineTo(1, 12);
       }},
      {"rectangles: border and brush, a clear brush, clipped",
       [](TCanvas& c) {
         c.Pen.Color = clBlue;
         c.Brush.Color = clYellow;
         c.Rectangle(2, 3, 15, 11);
         c.Pen.Width = 2;
         c.Brush.Solid = false;
         c.Pen.Color = clFuchsia;
         // The rectangle ends beyond 23 x 17, which leaves its upper and left border in view. The
         // clear brush must leave the first rectangle's pixels inside it alone.
         c.Rectangle(10, 6, 40, 40);
       }},
      {"a fill, text in a solid and in a clear brush",
       [](TCanvas& c) {
         c.Brush.Color = clTeal;
         c.FillRect({-3, 8, 12, 30});
         c.Font.Color = clBlack;
         c.Brush.Color = clAqua;
         c.TextOut(1, 1, "7,5");
         c.Brush.Solid = false;
         c.Font.Color = clRed;
         c.TextOut(9, 6, "Hg");
       }},
  };
  for (const auto& t : table) {
    SCOPED_TRACE(t.what);
    // QImage aligns rows to 4 bytes: 23 indexed pixels take 24 bytes, whereas the rows of 32 bits
    // need no padding. Code that stepped by the width would slip one pixel further in each row.
    QImage wide(23, 17, QImage::Format_RGB32);
    wide.fill(Qt::white);
    QImage narrow = IndexedWhite(23, 17);
    TCanvas reference(&wide), canvas(&narrow);
    t.draw(reference);
    t.draw(canvas);
    EXPECT_EQ(narrow.format(), QImage::Format_Indexed8);
    int drawn = 0;
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 23; ++x) {
        // Counts the pixels that are no longer white, so that two pictures left empty do not pass
        // as equal.
        drawn += reference.Pixel(x, y) != clWhite;
        ASSERT_EQ(canvas.Pixel(x, y), reference.Pixel(x, y)) << x << ", " << y;
      }
    EXPECT_GT(drawn, 20);
  }
}

// 256 colours fit the table; the next one turns the picture into 32 bits with
// every pixel kept.
TEST(IndexedCanvasTest, AColourBeyondTheTableWidensThePicture) {
  QImage image = IndexedWhite(16, 17);
  TCanvas c(&image);
  // A line leaves out its end pixel, so one step to the right paints exactly (x, y).
  const auto dot = [&](int x, int y, TColor colour) {
    c.Pen.Color = colour;
    c.MoveTo(x, y);
    c.LineTo(x + 1, y);
  };
  // Together with white these 255 reds make 256 colours. Colour i goes to column i % 16 and row i
  // / 16, so 17 is at (1, 1) and 255 at (15, 15); (0, 0) stays white and row 16 stays free for the
  // next colour.
  for (int i = 1; i < 256; ++i) dot(i % 16, i / 16, RGB(i, 0, 0));
  EXPECT_EQ(image.format(), QImage::Format_Indexed8);
  EXPECT_EQ(image.colorCount(), 256);
  dot(3, 16, clLime);
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_EQ(c.Pixel(0, 0), clWhite);
  for (int i = 1; i < 256; ++i) ASSERT_EQ(c.Pixel(i % 16, i / 16), RGB(i, 0, 0)) << i;
  EXPECT_EQ(c.Pixel(3, 16), clLime);
  EXPECT_EQ(c.Pixel(4, 16), clWhite);
}

// What a drawing covers whole in one colour leaves no other colour behind, so
// the table starts afresh; anything less keeps it.
TEST(IndexedCanvasTest, CoveringThePictureInOneColourStartsAFreshTable) {
  QImage image = IndexedWhite(9, 7);
  TCanvas c(&image);
  c.Pen.Color = clRed;
  c.MoveTo(0, 3);
  c.LineTo(9, 3);
  c.Brush.Color = clBlue;
  // The fill paints over the red line, yet the table still counts white, red and blue: an entry
  // stays even when no pixel uses it, as long as the picture is not covered whole.
  c.FillRect({0, 0, 9, 6});  // the last row stays white
  EXPECT_EQ(image.colorCount(), 3);
  // Each row goes on from the picture and table the one before left. The black border with an aqua
  // inside covers everything, but in two colours, so yellow stays and the count is 3. The last
  // rectangle is two rows high and thus all border; it adds no colour and does not reach the
  // pixels checked.
  const struct {
    const char* what;
    std::function<void()> draw;
    int colours;
    TColor inside, corner;
  } table[] = {
      {"a fill beyond the edges",
       [&] {
         c.FillRect({-2, -1, 20, 9});
       },
       1, clBlue, clBlue},
      {"a rectangle of one colour",
       [&] {
         c.Pen.Color = c.Brush.Color = clYellow;
         c.Rectangle(0, 0, 9, 7);
       },
       1, clYellow, clYellow},
      {"a rectangle with another border",
       [&] {
         c.Pen.Color = clBlack;
         c.Brush.Color = clAqua;
         c.Rectangle(0, 0, 9, 7);
       },
       3, clAqua, clBlack},
      {"a rectangle all border", [&] { c.Rectangle(0, 0, 9, 2); }, 3, clAqua, clBlack},
  };
  for (const auto& t : table) {
    SCOPED_TRACE(t.what);
    t.draw();
    EXPECT_EQ(image.colorCount(), t.colours);
    EXPECT_EQ(c.Pixel(4, 4), t.inside);
    EXPECT_EQ(c.Pixel(8, 6), t.corner);
  }
}

// Three colours keep the parts apart: black for the ground, yellow for the cell and blue for the
// glyphs.
class TextOutTest : public testing::Test {
 protected:
  TextOutTest() : image_(90, 40, QImage::Format_RGB32), canvas_(&image_) {
    image_.fill(Qt::black);
    canvas_.Font.Name = "Arial";
    canvas_.Font.Bold = true;
    canvas_.Font.Color = clBlue;
    canvas_.Brush.Color = clYellow;
  }
  QImage image_;
  TCanvas canvas_;
};

TEST_F(TextOutTest, SolidBrushFillsTheCellThatStartsAtThePoint) {
  const int x = 7, y = 5;
  const std::string text = "0,25 Hg";
  // Measured with the font the text is drawn in; the cell checked below is exactly this width and
  // height, half-open.
  const int w = canvas_.TextWidth(text), h = canvas_.TextHeight(text);
  ASSERT_GT(w, 10);
  ASSERT_GE(h, 11);
  canvas_.TextOut(x, y, text);

  int glyphPixels = 0;
  for (int py = 0; py < image_.height(); ++py) {
    for (int px = 0; px < image_.width(); ++px) {
      const bool inCell = px >= x && px < x + w && py >= y && py < y + h;
      const TColor c = canvas_.Pixel(px, py);
      if (!inCell) {
        ASSERT_EQ(c, clBlack) << "outside the cell at " << px << "," << py;
      } else {
        // Glyph edges must not be smoothed: a pixel blended from blue and yellow would be a third
        // colour and fail here.
        ASSERT_TRUE(c == clYellow || c == clBlue)
            << "mixed colour " << std::hex << c << std::dec << " at " << px << "," << py;
        glyphPixels += c == clBlue;
      }
    }
  }
  EXPECT_GT(glyphPixels, 20);
  // The cell's corners are filled: the cell is not shifted by the baseline.
  EXPECT_EQ(canvas_.Pixel(x, y), clYellow);
  EXPECT_EQ(canvas_.Pixel(x + w - 1, y + h - 1), clYellow);
}

// The baseline lies one ascent below the cell's top: "H" stands on it and the
// descender of "g" shows below it, inside the cell.
TEST_F(TextOutTest, GlyphsStandOnTheBaselineOfTheCell) {
  const int y = 4;
  const QFontMetrics fm(ToQFont(canvas_.Font));
  const int cellBottom = y + canvas_.TextHeight("Hg") - 1;
  // Rows are scanned downwards, so the last hit is the lowest one; -1 means no glyph pixel. The
  // column range keeps the "H" on the left apart from the "g" on the right.
  auto lowestGlyphRow = [&](int x1, int x2) {
    int lowest = -1;
    for (int py = 0; py < image_.height(); ++py)
      for (int px = x1; px < x2; ++px)
        if (canvas_.Pixel(px, py) == clBlue) lowest = py;
    return lowest;
  };
  canvas_.TextOut(2, y, "H");
  // With an ascent of 12, for example, the baseline row is 4 + 12 - 1 = 15. "H" must end there,
  // and "g" must reach row 17 or lower without leaving the cell.
  EXPECT_EQ(lowestGlyphRow(0, 45), y + fm.ascent() - 1);
  canvas_.TextOut(45, y, "g");
  const int gBottom = lowestGlyphRow(45, 90);
  EXPECT_GT(gBottom, y + fm.ascent());
  EXPECT_LE(gBottom, cellBottom);
}

TEST_F(TextOutTest, ClearBrushLeavesTheGroundBetweenTheGlyphs) {
  canvas_.Brush.Solid = false;
  canvas_.TextOut(3, 3, "Hg");
  int glyphPixels = 0;
  for (int py = 0; py < image_.height(); ++py)
    for (int px = 0; px < image_.width(); ++px) {
      const TColor c = canvas_.Pixel(px, py);
      // The brush's colour is still yellow here; with Solid off none of it may appear.
      ASSERT_TRUE(c == clBlack || c == clBlue) << px << "," << py;
      glyphPixels += c == clBlue;
    }
  EXPECT_GT(glyphPixels, 10);
}

// Masks drawn ahead in a thread of their own are the masks TextOut would draw,
// and only a text in the face it was prepared in takes one.
TEST(PreparedTextsTest, GiveTheTextsTheirOwnPixels) {
  TFont regular, bold, taller, coloured;
  bold.Bold = true;
  taller.Height = 13;
  coloured.Color = clRed;
  const struct {
    TFont font;
    const char* text;
  } cases[] = {
      {regular, "0,05"},  {coloured, "17"},  // prepared: its colour does not matter
      {regular, "Summe"},                    // not prepared
      {bold, "Hg"},                          // prepared, but in another face
      {taller, "17"},     {regular, "Hg"},
  };
  // The font's colour is replaced by blue before each text, so the red of one case never reaches
  // the picture. Texts stand 16 rows apart, one row of the table below the other.
  const auto draw = [&](QImage& image) {
    image.fill(Qt::black);
    TCanvas canvas(&image);
    canvas.Brush.Color = clYellow;
    int y = 0;
    for (const auto& t : cases) {
      canvas.Font = t.font;
      canvas.Font.Color = clBlue;
      canvas.TextOut(1, y, t.text);
      y += 16;
    }
  };
  QImage prepared(60, 16 * std::size(cases), QImage::Format_RGB32), own = prepared;
  // "17" is given twice on purpose: a repeated text must do no harm. The first picture is drawn
  // before FinishPreparedTexts and the second after it, and both have to be equal.
  PrepareTexts(regular, {"0,05", "17", "Hg", "17"});
  draw(prepared);
  FinishPreparedTexts();
  draw(own);
  EXPECT_EQ(prepared, own);
}

}  // namespace
