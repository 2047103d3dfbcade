#pragma once
// A fresh main window per test, built and started as the program does, and the
// pixel checks the chart tests share.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Unit1/Unit1.h"

struct Area {
  int x0, y0, x1, y1;  // inclusive
};

// Every pixel of the area has `colour`.
testing::AssertionResult AreaIs(const TCanvas& c, Area a, TColor colour);
// The rows of column x in [y0, y1] that have `colour`.
std::set<int> RowsOf(const TCanvas& c, int x, int y0, int y1, TColor colour);
// The columns of row y in [x0, x1] that have `colour`.
std::set<int> ColumnsOf(const TCanvas& c, int y, int x0, int x1, TColor colour);
// The text as the canvas writes it, cell for cell: the cell at (x, y) holds
// exactly what TextOut with these colours and the canvas's default font gives
// (parts outside the picture are skipped).
testing::AssertionResult TextCellAt(const TCanvas& c, int x, int y, const std::string& text,
                                    TColor font, TColor brush);
std::string Hex(TColor c);

struct Point {
  int x, y;
};
// A white 700 x 400 picture with a polyline through `points` in a 2-pixel pen.
QImage Polyline(const std::vector<Point>& points, TColor colour);
// The canvas holds exactly the picture.
testing::AssertionResult PictureIs(const TCanvas& c, const QImage& expected);

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A new main window, created and started as at program start.
  void Restart();

  // Moves the scroll bars as a user would: n, p in hundredths, the y scale,
  // then the upper and the lower limit.
  void Set(int n, int pHundredths, int yscale, int lower = 0, int upper = 0);

  const TCanvas& Chart() const { return *f->Image1->Canvas(); }
  const TCanvas& Gauss() const { return *f->Image2->Canvas(); }
  const TCanvas& Poisson() const { return *f->Image3->Canvas(); }
  const TCanvas& NormalPanel() const { return *f->Image4->Canvas(); }

  // What the window shows in the chart's area, its frame taken away.
  QImage ShownChart();

  std::unique_ptr<TForm1> f;
};
