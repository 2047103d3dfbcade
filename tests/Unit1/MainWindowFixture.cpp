/*
 * Supplies the main window tests with their form and with pixel comparisons of what it draws. An
 * environment creates the program's windows once before the first test, while the fixture builds a
 * new TForm1 for each test and destroys it afterwards. The comparison helpers return assertion
 * results that name the first differing pixel, and two of them draw their own reference picture
 * through TCanvas. Messages are cleared before each test and must be empty at its end, so a test
 * that expects one has to clear it itself.
 */
#include "MainWindowFixture.h"

#include <cstdio>

#include "TestApp.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "app/Windows.h"
#include "vcl/Application.h"
#include "vcl/core/NumberText.h"
#include "vcl/gfx/Graphics.h"

namespace {

// The program's four windows, created once as at start-up, so that the
// buttons have their windows to show.
class ProgramWindows : public testing::Environment {
 public:
  void SetUp() override {
    // Set before the windows are created, so the comma already holds while their creation code
    // runs.
    SetDecimalSeparator(',');
    CreateProgramWindows(*Application);
  }
};

// The variable exists only for its initialiser, which registers the environment before main runs.
// GoogleTest takes ownership and deletes it.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new ProgramWindows);

}  // namespace

std::string Hex(TColor c) {
  // Six digits give 8 characters with # and the terminator; a value that fills all 32 bits needs
  // 10.
  char s[16];
  std::snprintf(s, sizeof s, "#%06X", unsigned(c));
  return s;
}

testing::AssertionResult AreaIs(const TCanvas& c, Area a, TColor colour) {
  // Both corners are included, so x0 == x1 is one column wide.
  for (int y = a.y0; y <= a.y1; ++y)
    for (int x = a.x0; x <= a.x1; ++x)
      if (c.Pixel(x, y) != colour)
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                           << Hex(c.Pixel(x, y)) << ", not " << Hex(colour);
  return testing::AssertionSuccess();
}

std::set<int> RowsOf(const TCanvas& c, int x, int y0, int y1, TColor colour) {
  std::set<int> rows;
  for (int y = y0; y <= y1; ++y)
    if (c.Pixel(x, y) == colour) rows.insert(y);
  return rows;
}

std::set<int> ColumnsOf(const TCanvas& c, int y, int x0, int x1, TColor colour) {
  std::set<int> columns;
  for (int x = x0; x <= x1; ++x)
    if (c.Pixel(x, y) == colour) columns.insert(x);
  return columns;
}

testing::AssertionResult TextCellAt(const TCanvas& c, int x, int y, const std::string& text,
                                    TColor font, TColor brush) {
  // The text is drawn here in the same font and brush colours and then compared pixel by pixel, so
  // it must fit into 700 x 32.
  QImage scratch(700, 32, QImage::Format_RGB32);  // as wide as the chart
  TCanvas ref(&scratch);
  ref.Brush.Color = brush;
  ref.Font.Color = font;
  ref.TextOut(0, 0, text);
  const int w = ref.TextWidth(text), h = ref.TextHeight(text);
  bool glyph = false;
  for (int dy = 0; dy < h; ++dy)
    for (int dx = 0; dx < w; ++dx) {
      // Noted before the clipping below, so text partly off the canvas still counts. Without it, a
      // reference with no visible text would match a blank area.
      glyph = glyph || ref.Pixel(dx, dy) == font;
      const int px = x + dx, py = y + dy;
      // Only the part of the cell inside the canvas is compared.
      if (px < 0 || py < 0 || px >= c.Width() || py >= c.Height()) continue;
      if (c.Pixel(px, py) != ref.Pixel(dx, dy))
        return testing::AssertionFailure()
               << "\"" << text << "\" at (" << x << ", " << y << "): pixel (" << px << ", " << py
               << ") is " << Hex(c.Pixel(px, py)) << ", the text has " << Hex(ref.Pixel(dx, dy));
    }
  if (!glyph) return testing::AssertionFailure() << "\"" << text << "\" draws no glyph pixel";
  return testing::AssertionSuccess();
}

QImage Polyline(const std::vector<Point>& points, TColor colour) {
  QImage image(700, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  TCanvas c(&image);
  c.Pen.Color = colour;
  c.Pen.Width = 2;
  // Needs at least one point. The loop's first LineTo goes to this same point.
  c.MoveTo(points.front().x, points.front().y);
  for (const Point& pt : points) c.LineTo(pt.x, pt.y);
  return image;
}

testing::AssertionResult PictureIs(const TCanvas& c, const QImage& expected) {
  // TCanvas takes a pointer to a modifiable image, hence the copy.
  QImage copy = expected;
  const TCanvas e(&copy);
  // Checked first so that the loops read both pictures only within their bounds.
  if (c.Width() != e.Width() || c.Height() != e.Height())
    return testing::AssertionFailure() << "the picture is " << c.Width() << " x " << c.Height();
  for (int y = 0; y < e.Height(); ++y)
    for (int x = 0; x < e.Width(); ++x)
      if (c.Pixel(x, y) != e.Pixel(x, y))
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                           << Hex(c.Pixel(x, y)) << ", not " << Hex(e.Pixel(x, y));
  return testing::AssertionSuccess();
}

void MainWindowTest::SetUp() {
  ClearMessages();
  Restart();
}

void MainWindowTest::Restart() {
  // Destroying the old form first means two main windows never exist together; the assignment
  // alone would build the new one before freeing the old.
  f.reset();
  f = std::make_unique<TForm1>();
  DispatchEvent(f->OnCreate, f.get());
}

void MainWindowTest::TearDown() {
  // The form goes before the message check, so messages from its destruction count too.
  f.reset();
  for (TForm* w :
       {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3), static_cast<TForm*>(Form4)})
    w->Hide();
  EXPECT_TRUE(RecordedMessages().empty()) << RecordedMessages().front().text;
}

void MainWindowTest::Set(int n, int pHundredths, int yscale, int lower, int upper) {
  // n comes first and the upper limit before the lower, because each bounds the next: the tooltips
  // give 0 to n for ScrollBar5 and 0 to the upper limit for ScrollBar4.
  f->ScrollBar1->SetPosition(n);
  f->ScrollBar3->SetPosition(pHundredths);
  f->ScrollBar2->SetPosition(yscale);
  f->ScrollBar5->SetPosition(upper);
  f->ScrollBar4->SetPosition(lower);
}

QImage MainWindowTest::ShownChart() {
  f->Show();
  // Hidden during the grab so that it isn't in the picture, then shown again. The cut-out is 700 x
  // 400, the size Polyline draws.
  f->Bevel1->Hide();
  const QImage grab = f->Grab().copy(2, 104, 700, 400);
  f->Bevel1->Show();
  return grab;
}
