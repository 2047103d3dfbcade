// The controls as the built program shows them under a real X server: where the
// focus is, the group frames on the teal window.
#include <gtest/gtest.h>

#include <thread>

#include "Calculator.h"

namespace {

using namespace std::chrono_literals;

constexpr Rgb kTeal{0, 128, 128}, kShadow{128, 128, 128}, kWhite{255, 255, 255}, kBlack{0, 0, 0},
    kHighlight{48, 140, 198};

struct Box {
  const char* caption;
  Area area;
};

// Main window client coordinates, as stored.
constexpr Area kEinzelberechnung{304, 72, 113, 25}, kBarN{24, 40, 105, 17};
constexpr Box kGroups[] = {{"Anzahl der Stufen", {8, 0, 137, 65}},
                           {"Einzelwahrscheinlichkeit", {152, 0, 145, 65}},
                           {"y-Achse", {304, 0, 153, 57}},
                           {"Summation", {464, 0, 233, 97}}};

class MainWindowLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WaitFor([&] { return (main_ = x_.FindWindow(kMainTitle)) != 0; }, 20s));
    // Painted: the chart's yellow axis is there.
    top_ = ClientTop(x_, main_, kTeal);
    ASSERT_GT(top_, 0) << "no menu bar above the client area";
    ASSERT_TRUE(WaitFor([&] { return Client().At(2 + 300, 104 + 380) == Rgb{255, 255, 0}; }));
  }
  // The client area, under the menu bar.
  Snapshot Client() { return x_.Grab(main_).RowsFrom(top_); }

  XServer server_;
  XClient x_{server_.Name()};
  Process program_{BINOMIAL_EXE, server_.Name()};
  unsigned long main_ = 0;
  int top_ = 0;
};

// Activation focuses "Einzelberechnung"; Tab moves the focus on to the n bar.
TEST_F(MainWindowLooks, FocusedButtonAndScrollBarShowTheirFocus) {
  x_.Focus(main_);
  std::this_thread::sleep_for(300ms);
  const Snapshot buttonFocused = Client();
  x_.Key("Tab");
  std::this_thread::sleep_for(300ms);
  const Snapshot barFocused = Client();

  const Area b = kEinzelberechnung;
  EXPECT_NE(buttonFocused.Area(b.x, b.y, b.w, b.h), barFocused.Area(b.x, b.y, b.w, b.h));
  // The dotted rectangle four pixels inside the border: every other pixel black.
  for (int x = b.x + 4; x < b.x + b.w - 5; x += 2) {
    EXPECT_EQ(buttonFocused.At(x, b.y + 4), kBlack) << "top edge at x " << x;
    EXPECT_NE(barFocused.At(x, b.y + 4), kBlack) << "unfocused, x " << x;
  }

  const Area n = kBarN;
  EXPECT_NE(buttonFocused.Area(n.x, n.y, n.w, n.h), barFocused.Area(n.x, n.y, n.w, n.h));
  EXPECT_TRUE(barFocused.Contains(n.x, n.y, n.w, n.h, kHighlight)) << "no highlighted thumb";
  EXPECT_FALSE(buttonFocused.Contains(n.x, n.y, n.w, n.h, kHighlight));
}

// The etched frame: shadow line outside, highlight line one pixel in, the caption on
// the top line over the window colour, the inside in the window colour.
TEST_F(MainWindowLooks, GroupFramesAreEtched) {
  const Snapshot s = Client();
  for (const Box& g : kGroups) {
    SCOPED_TRACE(g.caption);
    const int left = g.area.x, right = g.area.x + g.area.w - 1, bottom = g.area.y + g.area.h - 1;
    int top = g.area.y;
    while (top < bottom && s.At(left, top) != kShadow) ++top;
    ASSERT_LT(top, g.area.y + 12) << "no shadow line at the left edge";
    for (int y = top; y < bottom; ++y) {
      EXPECT_EQ(s.At(left, y), kShadow) << "left, y " << y;
      EXPECT_EQ(s.At(right - 1, y), kShadow) << "right, y " << y;
      EXPECT_EQ(s.At(right, y), kWhite) << "right, y " << y;
      if (y > top && y < bottom - 1) {
        EXPECT_EQ(s.At(left + 1, y), kWhite) << "left, y " << y;
      }
    }
    for (int x = left; x <= right; ++x) EXPECT_EQ(s.At(x, bottom), kWhite) << "bottom, x " << x;
    for (int x = left; x < right; ++x) EXPECT_EQ(s.At(x, bottom - 1), kShadow) << "bottom, x " << x;
    EXPECT_EQ(s.At(left + 2, top), kShadow);
    EXPECT_EQ(s.At(left + 2, top + 1), kWhite);
    EXPECT_EQ(s.At(right - 2, top), kShadow);
    // The caption interrupts the top line.
    EXPECT_FALSE(s.Contains(left + 9, top, 20, 1, kShadow)) << "the line runs through the caption";
    EXPECT_TRUE(s.Contains(left + 8, g.area.y, 20, top - g.area.y, kTeal))
        << "no window colour behind the caption";
    EXPECT_EQ(s.At(left + 3, bottom - 3), kTeal) << "inside";
  }
}

}  // namespace
