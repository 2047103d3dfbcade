// Faults that leave a handler run by a real input event inside the running event
// loop: the error box shows the fault's message with the "." rule, the loop goes
// on with the events queued behind it, and the window's handlers keep working.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "OneBarWindow.h"
#include "TestApp.h"
#include "vcl/Buttons.h"
#include "vcl/Form.h"
#include "vcl/ScrollBar.h"
#include "vcl/TextControls.h"

namespace {

volatile long double zero = 0.0L, huge = LDBL_MAX;
volatile long double sink;

enum class Trigger { Click, Key };

struct FaultWindow;

struct FaultCase {
  const char* name;
  Trigger trigger;
  // The faulting handler body; `w` gives it the window's controls.
  std::function<void(FaultWindow& w)> fault;
  const char* box;
};

// The bar window with a button, a second bar at 8 in 0..10 whose change
// handler the fault cases may use, and a field for the results.
struct FaultWindow : OneBarWindow {
  FaultWindow()
      : OneBarWindow({.top = 40, .width = 200, .tabOrder = 1},
                     {.Caption = "Fehler", .Left = 40, .Top = 40, .Width = 300, .Height = 140}) {
    button = new TBitBtn(
        &form, {.Left = 8, .Top = 8, .Width = 80, .Height = 25, .Caption = "Los", .TabOrder = 0});
    limit = new TScrollBar(&form, {.Left = 8,
                                   .Top = 60,
                                   .Width = 200,
                                   .Height = 17,
                                   .TabOrder = 2,
                                   .Min = 0,
                                   .Max = 10,
                                   .Position = 8});
    edit = new TEdit(&form, {.Left = 8, .Top = 80, .Width = 200, .Height = 21, .TabOrder = 3});
  }
  TBitBtn* button;
  TScrollBar* limit;
  TEdit* edit;
};

class FaultLeavesHandlerTest : public testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override {
    w_.form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.form.Handle()));
    ClearMessages();
  }

  void Fire(Trigger trigger) {
    if (trigger == Trigger::Click) {
      QTest::mouseClick(w_.button->Handle(), Qt::LeftButton);
    } else {
      w_.bar->SetFocus();
      QTest::keyClick(w_.bar->Handle(), Qt::Key_Right);
    }
  }

  // Handlers that only record what they saw: the window after the fault.
  void InstallWorkingHandlers() {
    w_.button->OnClick = [this](TObject*) {
      w_.edit->SetText("geklickt");
      sink = huge / 2.0L;  // ordinary arithmetic: no fault
    };
    w_.bar->OnChange = [this](TObject*) { seen_.push_back(w_.bar->Position()); };
  }

  FaultWindow w_;
  std::vector<int> seen_;
};

TEST_P(FaultLeavesHandlerTest, ErrorBoxThenTheLoopAndTheWindowGoOn) {
  const FaultCase& c = GetParam();
  bool faultingHandlerRan = false;
  auto faulting = [&](TObject*) {
    faultingHandlerRan = true;
    c.fault(w_);
  };
  if (c.trigger == Trigger::Click)
    w_.button->OnClick = faulting;
  else
    w_.bar->OnChange = faulting;

  // The fault happens inside the running loop; the events queued behind it
  // must still be delivered, the working handlers included.
  bool queuedRan = false;
  QEventLoop loop;
  QTimer::singleShot(0, [&] { Fire(c.trigger); });
  QTimer::singleShot(0, [&] { queuedRan = true; });
  QTimer::singleShot(0, [&] {
    InstallWorkingHandlers();
    Fire(Trigger::Click);
    Fire(Trigger::Key);
  });
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] { loop.exit(1); });
  watchdog.start(5000);
  ASSERT_EQ(loop.exec(), 0) << "the event loop stopped delivering events";

  EXPECT_TRUE(faultingHandlerRan);
  ASSERT_EQ(RecordedMessages().size(), 1u);
  EXPECT_EQ(RecordedMessages()[0].kind, MessageKind::Error);
  EXPECT_EQ(RecordedMessages()[0].text, c.box);
  EXPECT_TRUE(queuedRan);
  EXPECT_EQ(w_.edit->Text(), "geklickt");
  ASSERT_FALSE(seen_.empty());
  EXPECT_EQ(seen_.back(), w_.bar->Position());
  EXPECT_TRUE(w_.form.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultLeavesHandlerTest,
    testing::Values(FaultCase{"ZeroByZeroOnClick", Trigger::Click,
                              [](FaultWindow&) { sink = zero / zero; },
                              "Ungültige Gleitkommaoperation."},
                    FaultCase{"OverflowOnClick", Trigger::Click,
                              [](FaultWindow&) { sink = huge * huge; }, "Gleitkommaüberlauf."},
                    FaultCase{"DivisionByZeroOnKey", Trigger::Key,
                              [](FaultWindow&) { sink = 1.0L / zero; },
                              "Gleitkommadivision durch Null."},
                    FaultCase{"MaxBelowMinOnClick", Trigger::Click,
                              [](FaultWindow& w) { w.limit->SetMax(w.limit->Min() - 1); },
                              "Scrollbar property out of range."},
                    // Lowering a maximum below the position runs the bar's own handler nested;
                    // its fault ends the outer handler with one box.
                    FaultCase{"FaultInNestedChangeOnClick", Trigger::Click,
                              [](FaultWindow& w) {
                                w.limit->OnChange = [](TObject*) { sink = zero / zero; };
                                w.limit->SetMax(3);
                              },
                              "Ungültige Gleitkommaoperation."}),
    [](const auto& info) { return std::string(info.param.name); });

// A range error ends the handler at the failing statement and leaves the bar as it was.
TEST(ScrollBarRangeErrorTest, EndsTheHandlerAndKeepsRangeAndPosition) {
  FaultWindow w;
  w.form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.Handle()));
  ClearMessages();
  w.limit->SetMin(4);
  bool afterSetMax = false;
  int changes = 0;
  w.limit->OnChange = [&](TObject*) { ++changes; };
  w.button->OnClick = [&](TObject*) {
    w.limit->SetMax(3);
    afterSetMax = true;
  };
  QTest::mouseClick(w.button->Handle(), Qt::LeftButton);
  EXPECT_FALSE(afterSetMax);
  ASSERT_EQ(MessageCount(MessageKind::Error), 1);
  EXPECT_EQ(RecordedMessages()[0].text, "Scrollbar property out of range.");
  EXPECT_EQ(w.limit->Min(), 4);
  EXPECT_EQ(w.limit->Max(), 10);
  EXPECT_EQ(w.limit->Position(), 8);
  EXPECT_EQ(changes, 0);
  // The same bar still takes a valid maximum afterwards.
  QTest::mouseClick(w.button->Handle(), Qt::LeftButton);
  w.button->OnClick = [&](TObject*) { w.limit->SetMax(6); };
  QTest::mouseClick(w.button->Handle(), Qt::LeftButton);
  EXPECT_EQ(w.limit->Max(), 6);
  EXPECT_EQ(w.limit->Position(), 6);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(MessageCount(MessageKind::Error), 2);
}

}  // namespace
