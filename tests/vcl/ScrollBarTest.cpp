// The scroll bar's change events and the fault handling of event handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "OneBarWindow.h"
#include "TestApp.h"
#include "vcl/Form.h"
#include "vcl/ScrollBar.h"

namespace {

// A window with one bar at 5 in 0..10; every change event records the
// position it saw.
class ScrollBarTest : public testing::Test {
 protected:
  // The recorder is installed only after window_ is fully built, so nothing that happens during
  // construction reaches seen_. The message list is shared by all tests, hence the clearing.
  ScrollBarTest() {
    bar_->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, bar_);
      seen_.push_back(bar_->Position());
    };
    ClearMessages();
  }

  // The cast is unchecked and holds only while the bar's handle is a QScrollBar. Through it the
  // tests act on the widget as a user would, past the setters of TScrollBar.
  QScrollBar* Widget() const { return static_cast<QScrollBar*>(bar_->Handle()); }

  // Must stay the first member: form_ and bar_ are initialised from it, and members are built in
  // the order of declaration.
  OneBarWindow window_;
  TForm& form_ = window_.form;
  TScrollBar* const bar_ = window_.bar;
  std::vector<int> seen_;
};

TEST_F(ScrollBarTest, UserStepFiresOnceWithTheNewPosition) {
  QTest::keyClick(Widget(), Qt::Key_Right);
  EXPECT_EQ(seen_, std::vector<int>{6});
  // The arrow button of the real widget goes the same way.
  Widget()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // The page step is one here as well, so the bar goes from 7 back to 6.
  Widget()->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(seen_, (std::vector<int>{6, 7, 6}));
}

TEST_F(ScrollBarTest, ProgramChangeFiresOnceAndTheSamePositionFiresNothing) {
  bar_->SetPosition(8);
  EXPECT_EQ(seen_, std::vector<int>{8});
  // Setting the position it already has must add no second entry.
  bar_->SetPosition(8);
  EXPECT_EQ(seen_, std::vector<int>{8});
  EXPECT_EQ(bar_->Position(), 8);
}

TEST_F(ScrollBarTest, DraggingTheThumbFiresForEveryPosition) {
  // While the slider is down each new position counts at once. The release adds no fourth event,
  // because the value has already caught up with the thumb at 8.
  Widget()->setSliderDown(true);
  for (int v : {6, 7, 8}) Widget()->setSliderPosition(v);
  Widget()->setSliderDown(false);
  EXPECT_EQ(seen_, (std::vector<int>{6, 7, 8}));
}

TEST_F(ScrollBarTest, LoweringMaxBelowThePositionRunsTheHandlerBeforeSetMaxReturns) {
  bool returned = false;
  // Replaces the recorder of the fixture. returned is still false only if the handler runs inside
  // SetMax, and the new maximum must already be readable there.
  bar_->OnChange = [&](TObject*) {
    EXPECT_FALSE(returned);
    seen_.push_back(bar_->Position());
    EXPECT_EQ(bar_->Max(), 3);
  };
  // Position 5 lies above the new maximum, so it is pulled down to 3 and that move fires the one
  // event.
  bar_->SetMax(3);
  returned = true;
  EXPECT_EQ(seen_, std::vector<int>{3});

  bar_->SetMax(8);  // above the position: nothing moves
  bar_->SetMax(3);  // the position is already there
  EXPECT_EQ(seen_, std::vector<int>{3});
  EXPECT_EQ(bar_->Max(), 3);
}

TEST_F(ScrollBarTest, MaxBelowMinFailsWithTheErrorBoxAndChangesNothing) {
  bar_->SetMin(2);
  seen_.clear();
  bool reachedEnd = false;
  // DispatchEvent stands in for a real event: the error leaves SetMax, skips the rest of the
  // lambda and ends as one recorded message instead of failing the test.
  DispatchEvent(
      [&](TObject*) {
        bar_->SetMax(1);
        reachedEnd = true;
      },
      nullptr);
  EXPECT_FALSE(reachedEnd);
  ASSERT_EQ(RecordedMessages().size(), 1u);
  EXPECT_EQ(RecordedMessages()[0].kind, MessageKind::Error);
  EXPECT_EQ(RecordedMessages()[0].text, "Scrollbar property out of range.");
  // A refused maximum must leave the range 2..10 and the position 5 as they were, with no change
  // event.
  EXPECT_EQ(bar_->Min(), 2);
  EXPECT_EQ(bar_->Max(), 10);
  EXPECT_EQ(bar_->Position(), 5);
  EXPECT_TRUE(seen_.empty());
}

TEST_F(ScrollBarTest, FaultInTheNestedHandlerEndsTheOuterHandler) {
  // SetMax(2) moves the position from 5 to 2 and so runs this handler within the outer one. Its
  // exception has to pass through SetMax up to DispatchEvent, giving one box and not one per
  // level.
  bar_->OnChange = [](TObject*) { throw EVclError("nested fault"); };
  bool reachedEnd = false;
  DispatchEvent(
      [&](TObject*) {
        bar_->SetMax(2);
        reachedEnd = true;
      },
      nullptr);
  EXPECT_FALSE(reachedEnd);
  ASSERT_EQ(RecordedMessages().size(), 1u);
  // The box text gains a full stop that the thrown text lacks.
  EXPECT_EQ(RecordedMessages()[0].text, "nested fault.");
  // The move made before the fault is not undone.
  EXPECT_EQ(bar_->Position(), 2);
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  int start;
  std::vector<int> seen;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase;
// without it a failing case is printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ScrollBarKeyTest : public ScrollBarTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(ScrollBarKeyTest, FocusedBarMovesByTheKey) {
  const KeyCase& c = GetParam();
  // Moving to the start may itself fire, as for RightAtMax, so the record is emptied before the
  // key is sent.
  bar_->SetPosition(c.start);
  seen_.clear();
  form_.Show();
  // Qt reports a focus widget only in an active window, so the wait must come before the focus
  // checks.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.Handle()));
  bar_->SetFocus();
  ASSERT_TRUE(bar_->Focused());
  // Sent to whatever holds the focus, not to Widget(), so the test also covers that SetFocus
  // reaches the widget that handles keys.
  QTest::keyClick(QApplication::focusWidget(), c.key);
  EXPECT_EQ(seen_, c.seen);
}

// An empty list means that the key is pressed at the end of the range and must fire nothing. The
// names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, ScrollBarKeyTest,
    testing::Values(KeyCase{"Right", Qt::Key_Right, 5, {6}}, KeyCase{"Left", Qt::Key_Left, 5, {4}},
                    KeyCase{"Down", Qt::Key_Down, 5, {6}}, KeyCase{"Up", Qt::Key_Up, 5, {4}},
                    KeyCase{"PageDown", Qt::Key_PageDown, 5, {6}},
                    KeyCase{"PageUp", Qt::Key_PageUp, 5, {4}},
                    KeyCase{"Home", Qt::Key_Home, 5, {0}}, KeyCase{"End", Qt::Key_End, 5, {10}},
                    KeyCase{"RightAtMax", Qt::Key_Right, 10, {}},
                    KeyCase{"HomeAtMin", Qt::Key_Home, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollBarTest, WheelMovesOneStepPerNotchTowardsTheUserIsUp) {
  // A notch is 120 units, and a negative delta turns the wheel towards the user, which raises the
  // position. sendEvent delivers at once, so seen_ is complete after each call.
  auto turn = [&](int delta) {
    const QPointF at(20, 8);
    QWheelEvent e(at, Widget()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Widget(), &e);
  };
  turn(-120);
  turn(-120);
  turn(120);
  EXPECT_EQ(seen_, (std::vector<int>{6, 7, 6}));
  turn(-60);  // half a notch moves nothing yet
  EXPECT_EQ(seen_.size(), 3u);
  // The two halves add up to -120, one full step from 6 to 7.
  turn(-60);
  EXPECT_EQ(seen_, (std::vector<int>{6, 7, 6, 7}));
}

// ---------------------------------------------------------------- faults of handlers

struct FaultCase {
  const char* name;
  std::function<void()> fault;
  const char* box;  // nullptr: no box
};

// Volatile, so that the compiler can neither work out the faulty arithmetic beforehand nor drop
// it: the floating-point flags must be raised while the handler runs.
volatile long double zero = 0.0L, minusOne = -1.0L, huge = LDBL_MAX, tiny = LDBL_MIN;
volatile long double sink;

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class DispatchFaultTest : public testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override { ClearMessages(); }
};

TEST_P(DispatchFaultTest, FaultLeavingTheHandlerShowsOneErrorBox) {
  const FaultCase& c = GetParam();
  // The arithmetic cases throw no C++ exception but raise a floating-point flag; both kinds of
  // fault must end in the same sort of box.
  DispatchEvent([&](TObject*) { c.fault(); }, nullptr);
  if (c.box) {
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].kind, MessageKind::Error);
    EXPECT_EQ(RecordedMessages()[0].text, c.box);
  } else {
    EXPECT_TRUE(RecordedMessages().empty());
  }
  // The flags are cleared for the next handler.
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

// Underflow and inexact results are ordinary rounding and show no box. An overflow is inexact too,
// yet still gives just its own message.
INSTANTIATE_TEST_SUITE_P(
    Faults, DispatchFaultTest,
    testing::Values(
        FaultCase{"invalid", [] { sink = std::sqrt(minusOne); }, "Ungültige Gleitkommaoperation."},
        FaultCase{"divide", [] { sink = 1.0L / zero; }, "Gleitkommadivision durch Null."},
        FaultCase{"overflow", [] { sink = huge * 2.0L; }, "Gleitkommaüberlauf."},
        FaultCase{"underflow_passes", [] { sink = tiny * tiny; }, nullptr},
        FaultCase{"inexact_passes", [] { sink = 1.0L / 3.0L + zero; }, nullptr},
        FaultCase{"throw_error", [] { throw std::runtime_error("Kaputt"); }, "Kaputt."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DispatchEventTest, FlagsLeftFromBeforeTheHandlerAreNotItsFault) {
  ClearMessages();
  // Raises the divide-by-zero flag outside any handler; the empty handler that follows must not be
  // blamed for it.
  sink = 1.0L / zero;
  DispatchEvent([](TObject*) {}, nullptr);
  EXPECT_TRUE(RecordedMessages().empty());
}

}  // namespace
