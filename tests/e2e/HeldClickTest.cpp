// A mouse button held on a scroll bar while the step's handler opens a box:
// real XTest presses on the built program, the real modal boxes.
#include <gtest/gtest.h>

#include <thread>

#include "Calculator.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kHold = 600ms;  // beyond Qt's 500 ms before the repeat starts

// One press held on (x, y) of the calculator; returns the most boxes seen open.
std::size_t HeldPress(CalculatorSession& s, int x, int y) {
  s.X().Press(s.Window(), x, y);
  std::size_t most = 0;
  const auto end = std::chrono::steady_clock::now() + kHold;
  while (std::chrono::steady_clock::now() < end) {
    most = std::max(most, s.Boxes().size());
    std::this_thread::sleep_for(20ms);
  }
  s.X().Release();
  std::this_thread::sleep_for(200ms);
  return std::max(most, s.Boxes().size());
}

// n = k = 20 by the keys: n down from 50 first, then k up, which leaves the focus on k.
void NAndKTo20(CalculatorSession& s) {
  s.Keys("Left", 30);
  s.Keys("Tab", 2);
  s.Keys("Right", 20);
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(s.Boxes().empty());
}

// Closes the one open box; fails if there is none or more than one.
void CloseTheBox(CalculatorSession& s) {
  ASSERT_TRUE(s.WaitForBoxes(1)) << "expected exactly one box, saw " << s.Boxes().size();
  s.CloseBox(s.Boxes().front());
  ASSERT_TRUE(s.WaitForBoxes(0));
}

struct ArrowCase {
  const char* name;
  Area bar;
  bool rightArrow;
  bool nBelowK;         // n lowered to 19 with the keys before the clicks
  const char* stepKey;  // the key that steps like the arrow
  const char* backKey;  // and the one that steps back
};

class HeldArrowTest : public ::testing::TestWithParam<ArrowCase> {};

// Every step of these clicks shows "n muss größer als k sein!". One held press is one
// step and one box, the fields after OK are those of the bars' positions, and nothing
// moves afterwards. The keyboard, which steps once per key, gives the reference fields.
TEST_P(HeldArrowTest, OnePressOneStepOneBox) {
  const ArrowCase& c = GetParam();
  CalculatorSession s;
  NAndKTo20(s);
  if (c.nBelowK) {
    s.X().Focus(s.Window());
    s.X().ShiftKey("Tab");  // from k back over its field to n
    s.X().ShiftKey("Tab");
    s.Keys("Left");
    CloseTheBox(s);
  }
  const int x = c.rightArrow ? calc::RightArrowX(c.bar) : calc::LeftArrowX(c.bar);
  const int y = calc::MidY(c.bar);

  EXPECT_EQ(HeldPress(s, x, y), 1u) << "the first press";
  CloseTheBox(s);
  const auto firstBars = s.Bars();
  const auto first = s.Fields();
  std::this_thread::sleep_for(kHold);
  EXPECT_EQ(s.Bars(), firstBars) << "a bar moved after the box was closed";
  EXPECT_TRUE(s.Boxes().empty()) << "a box opened after the first one was closed";

  EXPECT_EQ(HeldPress(s, x, y), 1u) << "the second press";
  CloseTheBox(s);
  const auto second = s.Fields();
  std::this_thread::sleep_for(kHold);
  EXPECT_TRUE(s.Boxes().empty());
  EXPECT_NE(first, second) << "the second press did not step";

  // The clicked bar has the focus: one key back gives the first press's state, one
  // key on the second's, each with its one box.
  s.Keys(c.backKey);
  CloseTheBox(s);
  EXPECT_EQ(s.Fields(), first) << "the fields after the first press are not its position's";
  s.Keys(c.stepKey);
  CloseTheBox(s);
  EXPECT_EQ(s.Fields(), second) << "the fields after the second press are not its position's";
}

INSTANTIATE_TEST_SUITE_P(Calculator, HeldArrowTest,
                         ::testing::Values(ArrowCase{"nLeftArrow", calc::kBarN, false, false,
                                                     "Left", "Right"},
                                           ArrowCase{"pRightArrowWithNBelowK", calc::kBarP, true,
                                                     true, "Right", "Left"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a box the held arrow still repeats: after 1.5 s held and one key back, p is
// not where it started.
TEST(HeldArrowWithoutBox, StillRepeats) {
  CalculatorSession s;
  const auto start = s.Fields();
  EXPECT_EQ(HeldPress(s, calc::RightArrowX(calc::kBarP), calc::MidY(calc::kBarP)), 0u);
  s.X().Press(s.Window(), calc::RightArrowX(calc::kBarP), calc::MidY(calc::kBarP));
  std::this_thread::sleep_for(1500ms);
  s.X().Release();
  std::this_thread::sleep_for(200ms);
  const auto held = s.Bars();
  std::this_thread::sleep_for(kHold);
  EXPECT_EQ(s.Bars(), held) << "the bar moved after the release";
  s.Keys("Left", 2);  // back over the first press and one step of the held one
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(s.Boxes().empty());
  EXPECT_NE(s.Fields(), start) << "the held press stepped only once";
}

}  // namespace
