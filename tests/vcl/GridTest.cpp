// The grid paints its cells itself: what a user sees in them, and that a
// change of the values behind them reaches the window's next repaint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QTableView>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "TestApp.h"
#include "vcl/Application.h"
#include "vcl/Grid.h"
#include "vcl/gfx/QtBridge.h"

namespace {

// Three columns of 60, 40 and the rest, 201 rows; rows 2 and 3 marked.
class GridTest : public testing::Test {
 protected:
  GridTest() : form_({.Caption = "grid", .Width = 248, .Height = 227, .Color = clTeal}) {
    grid_ = new TDataGrid(&form_, {.Left = 0,
                                   .Top = 0,
                                   .Width = 240,
                                   .Height = 200,
                                   .TabOrder = 0,
                                   .Font = TFont{.Name = "Arial", .Height = 12},
                                   .Color = clWhite});
    grid_->SetColumns({"a", "b", "c"}, {60, 40, 80});
    texts_.assign(201, {"1,5", "7", "0,000123"});
    grid_->OnGetText = [this](int col, int row) {
      return texts_[std::size_t(row)][std::size_t(col)];
    };
    grid_->OnGetMarked = [](int row) { return row == 2 || row == 3; };
    grid_->SetRowCount(201);
    form_.Show();
    QApplication::processEvents();
  }
  QTableView* View() const { return static_cast<QTableView*>(grid_->Handle()); }
  QWidget* Viewport() const { return View()->viewport(); }
  QRect Cell(int col, int row) const {
    return View()->visualRect(View()->model()->index(row, col));
  }
  QImage Rendered() const {
    QImage image(Viewport()->size(), QImage::Format_RGB32);
    Viewport()->render(&image);
    return image;
  }
  // What the screen shows of the viewport after the window's next repaint, and
  // the viewport painted anew whole; in device pixels, also on a scaled screen.
  QImage OnScreen() const {
    QWidget* window = form_.Handle();
    const int scale = int(window->devicePixelRatio());
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    const auto* store = static_cast<QImage*>(window->backingStore()->paintDevice());
    const QPoint at = Viewport()->mapTo(window, QPoint(0, 0));
    return store->copy(QRect(at * scale, Viewport()->size() * scale))
        .convertToFormat(QImage::Format_RGB32);
  }
  QImage PaintedWhole() const {
    const int scale = int(form_.Handle()->devicePixelRatio());
    QImage image(Viewport()->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    Viewport()->render(&image);
    image.setDevicePixelRatio(1);
    return image;
  }
  // The columns of a cell that hold anything but its ground colour.
  static std::pair<int, int> Ink(const QImage& image, QRect cell, QRgb ground) {
    cell = cell.intersected(image.rect());
    int first = -1, last = -1;
    for (int x = cell.left(); x <= cell.right(); ++x)
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        if (image.pixel(x, y) != ground) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    return {first, last};
  }
  TForm form_;
  TDataGrid* grid_;
  std::vector<std::vector<std::string>> texts_;
};

TEST_F(GridTest, CellsShowTheirTextsRightAlignedOnTheirGround) {
  const QImage image = Rendered();
  const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0);
  const struct {
    int col, row;
    QRgb ground;
  } cases[] = {{0, 0, white}, {1, 1, white}, {2, 4, white}, {0, 2, red}, {2, 3, red}};
  for (const auto& c : cases) {
    SCOPED_TRACE("col " + std::to_string(c.col) + " row " + std::to_string(c.row));
    const QRect cell = Cell(c.col, c.row);
    ASSERT_TRUE(image.rect().contains(cell));
    // The cell's left edge is its ground; the text ends 4 pixels (give or
    // take the glyph's own margin) before its right edge.
    EXPECT_EQ(image.pixel(cell.left(), cell.center().y()), c.ground);
    const auto [first, last] = Ink(image, cell, c.ground);
    ASSERT_GE(first, 0);
    EXPECT_GT(first, cell.left() + 3);
    EXPECT_GE(last, cell.right() - 6);
    EXPECT_LE(last, cell.right() - 3);
  }
  // Between the rows and columns the grid's lines, one pixel wide.
  const QRect cell = Cell(0, 0);
  const QRgb line = image.pixel(cell.left() + 1, cell.bottom() + 1);
  EXPECT_NE(line, white);
  EXPECT_EQ(image.pixel(cell.right() + 1, cell.top() + 1), line);
  EXPECT_EQ(image.pixel(cell.left() + 1, cell.bottom() + 2), white);
}

TEST_F(GridTest, RowsBelowTheLastAreEmptyAndOtherTextsAreDrawnToo) {
  texts_.resize(3);
  texts_[1][2] = "x ≤ 5";  // not plain ASCII
  grid_->SetRowCount(3);
  QApplication::processEvents();
  const QImage image = Rendered();
  const QRect last = Cell(2, 2);
  for (int y = last.bottom() + 2; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 11)
      ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  EXPECT_GE(Ink(image, Cell(2, 1), qRgb(255, 255, 255)).first, 0);
}

TEST_F(GridTest, RefreshReachesTheWindowsNextRepaint) {
  grid_->SetTopRow(90);
  QApplication::processEvents();
  QWidget* window = form_.Handle();
  const auto shown = [&] {
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    const auto* store = static_cast<QImage*>(window->backingStore()->paintDevice());
    const QPoint at = Viewport()->mapTo(window, QPoint(0, 0));
    return store->copy(QRect(at, Viewport()->size()));
  };
  const QImage before = shown();
  for (auto& row : texts_) row[1] = "123456";
  grid_->Refresh();
  const QImage after = shown();
  for (int row : {90, 95, grid_->BottomRow()}) {
    SCOPED_TRACE(row);
    const QRect cell = Cell(1, row).intersected(before.rect());
    EXPECT_NE(before.copy(cell), after.copy(cell));
    EXPECT_EQ(after.copy(cell), Rendered().copy(cell));
  }
}

// When only values change, the grid paints only what changed; what the screen
// then shows must be what a whole new paint shows, whatever came before: texts
// longer and shorter, sharing their first digits or not, marks, a selected row,
// scrolling, a smaller grid and one without lines.
TEST_F(GridTest, WhatChangedAloneIsPaintedAndTheScreenIsRight) {
  // The area Qt was asked to paint at the last change.
  struct Painted : QObject {
    double area = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint)
        for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
          area += double(r.width()) * r.height();
      return false;
    }
  } painted;
  Viewport()->installEventFilter(&painted);
  std::set<int> marked;
  grid_->OnGetMarked = [&](int row) { return marked.count(row) > 0; };
  std::mt19937 random(20261230);
  const auto number = [&] {
    // The last two begin with glyphs that reach left of their pen: what is
    // painted anew must start that far left of the first changed glyph.
    static const char* forms[] = {"0,0%d", "0,%d", "%dE-7", "%d", "-%d,5", "0,00%d", "j%d", "ƒ%d"};
    char buf[32];
    std::snprintf(buf, sizeof buf, forms[random() % 8], int(random() % 200000));
    return std::string(buf);
  };
  grid_->SetTopRow(40);
  OnScreen();
  int partial = 0;
  for (int step = 0; step < 240; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const unsigned what = random() % 16;
    if (what == 0) {
      marked.clear();
      for (int k = 0, n = int(random() % 8); k < n; ++k) marked.insert(40 + int(random() % 12));
    } else if (what == 1) {
      View()->selectRow(40 + int(random() % 12));
    } else if (what == 2) {
      grid_->SetTopRow(38 + int(random() % 5));
    } else if (what == 4 && step % 5 == 0) {
      View()->setShowGrid(!View()->showGrid());
    } else if (what == 3) {
      grid_->SetBounds(0, 0, 240 - int(random() % 40), 200 - int(random() % 30));
      QApplication::processEvents();
    }
    // Most steps change some values, as a drag does.
    for (auto& row : texts_)
      for (auto& cell : row)
        if (random() % 3 == 0) cell = number();
    painted.area = 0;
    grid_->Refresh();
    const QImage screen = OnScreen();
    const double viewport = double(Viewport()->width()) * Viewport()->height();
    if (what > 4 && painted.area > 0 && painted.area < 0.9 * viewport) ++partial;
    ASSERT_EQ(screen, PaintedWhole());
  }
  Viewport()->removeEventFilter(&painted);
  // Most plain value changes were painted in part, not whole.
  EXPECT_GT(partial, 150);
}

// Columns left of Refresh's first keep their texts: their cells are asked
// again only where the row's ground changed, and the screen stays right.
TEST_F(GridTest, ColumnsThatKeepTheirTextsAreAskedOnlyForANewGround) {
  std::set<int> marked;
  grid_->OnGetMarked = [&](int row) { return marked.count(row) > 0; };
  std::set<int> asked;  // rows whose first column was asked for
  grid_->OnGetText = [&](int col, int row) {
    if (col == 0) asked.insert(row);
    return texts_[std::size_t(row)][std::size_t(col)];
  };
  grid_->SetTopRow(40);
  OnScreen();
  const struct {
    std::set<int> marked;
    std::set<int> asked;  // the rows whose ground changed
  } steps[] = {
      {{}, {}}, {{42, 43}, {42, 43}}, {{42, 43}, {}}, {{43, 44}, {42, 44}}, {{}, {43, 44}}};
  int step = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE("step " + std::to_string(step));
    for (auto& row : texts_) row[1] = std::to_string(1000 + 7 * step), row[2] = "0," + row[1];
    ++step;
    marked = s.marked;
    asked.clear();
    grid_->Refresh(1);
    const QImage screen = OnScreen();
    EXPECT_EQ(asked, s.asked);
    ASSERT_EQ(screen, PaintedWhole());
  }
}

}  // namespace
