// The real modal boxes over scroll bars held by the mouse, and how the boxes look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <cfenv>
#include <cfloat>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "OneBarWindow.h"
#include "TestApp.h"
#include "vcl/Form.h"
#include "vcl/MessageBox.h"
#include "vcl/ScrollBar.h"

namespace {

// Runs `inspect` on the box once it is open, then closes it as OK would.
void WhenTheBoxIsOpen(int afterMs, std::function<void(QMessageBox*)> inspect) {
  QTimer::singleShot(afterMs, [inspect] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no box is open";
    if (inspect) inspect(box);
    box->accept();
  });
}

class RealBoxes : public ::testing::Test {
 protected:
  RealBoxes() { previous_ = SetMessageHandler(ShowMessageBox); }
  ~RealBoxes() override { SetMessageHandler(previous_); }
  MessageHandler previous_;
};

// A bar at 5 in 0..10 whose every change shows a box; the box stays open beyond
// Qt's 500 ms before a held press repeats.
class HeldBarTest : public RealBoxes {
 protected:
  HeldBarTest() {
    bar_->OnChange = [this](TObject*) {
      seen_.push_back(bar_->Position());
      if (boxes_) {
        ++shown_;
        WhenTheBoxIsOpen(700, nullptr);
        // The error box after a fault, as in any window's handler, or a message.
        if (fault_) throw std::runtime_error("fault");
        ShowMessage("box");
      }
    };
    form_.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.Handle()));
  }

  QWidget* W() const { return bar_->Handle(); }
  QPoint Thumb() const {
    auto* bar = static_cast<QScrollBar*>(W());
    const int arrow = bar->height();
    const int span = bar->width() - 2 * arrow;
    return {arrow + span / 2, bar->height() / 2};
  }

  OneBarWindow window_{{.width = 160}};
  TForm& form_ = window_.form;
  TScrollBar* const bar_ = window_.bar;
  std::vector<int> seen_;
  bool boxes_ = true, fault_ = false;
  int shown_ = 0;
};

struct PressCase {
  const char* name;
  int x;  // from the left end; negative from the right end
  int expected;
  bool fault = false;  // the handler fails, so the error box opens
};

class HeldPressTest : public HeldBarTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(HeldPressTest, OneStepOneBoxAndNothingAfterIt) {
  const PressCase& c = GetParam();
  fault_ = c.fault;
  const QPoint at(c.x >= 0 ? c.x : W()->width() + c.x, W()->height() / 2);
  QTest::mousePress(W(), Qt::LeftButton, Qt::NoModifier, at);
  // The box took the pointer; the release comes late, as a user's after OK.
  QTest::qWait(700);
  QTest::mouseRelease(W(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(seen_, std::vector<int>{c.expected});
  EXPECT_EQ(shown_, 1);
}

INSTANTIATE_TEST_SUITE_P(Layer, HeldPressTest,
                         ::testing::Values(PressCase{"leftArrow", 4, 4},
                                           PressCase{"rightArrow", -4, 6},
                                           PressCase{"troughRightOfTheThumb", -24, 6},
                                           PressCase{"leftArrowErrorBox", 4, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A dragged thumb lets go when the box opens: moving on afterwards moves nothing.
TEST_F(HeldBarTest, DraggedThumbLetsGoWhenTheBoxOpens) {
  QTest::mousePress(W(), Qt::LeftButton, Qt::NoModifier, Thumb());
  QTest::mouseMove(W(), Thumb() + QPoint(14, 0));
  ASSERT_EQ(seen_.size(), 1u) << "the drag did not step";
  QTest::mouseMove(W(), Thumb() + QPoint(40, 0));
  QTest::mouseRelease(W(), Qt::LeftButton, Qt::NoModifier, Thumb() + QPoint(40, 0));
  EXPECT_EQ(seen_.size(), 1u);
  EXPECT_EQ(shown_, 1);
}

// Without a box the repeat is Qt's as before.
TEST_F(HeldBarTest, HeldArrowWithoutBoxStillRepeats) {
  boxes_ = false;
  QTest::mousePress(W(), Qt::LeftButton, Qt::NoModifier, QPoint(4, W()->height() / 2));
  QTest::qWait(800);
  QTest::mouseRelease(W(), Qt::LeftButton, Qt::NoModifier, QPoint(4, W()->height() / 2));
  EXPECT_GT(seen_.size(), 1u);
  const std::size_t released = seen_.size();
  QTest::qWait(300);
  EXPECT_EQ(seen_.size(), released) << "it went on after the release";
}

// The message box: its text at the left margin and an OK without icon; the error
// box keeps its icon.
TEST_F(RealBoxes, MessageBoxIsPlainErrorBoxKeepsItsIcon) {
  int inspected = 0;
  WhenTheBoxIsOpen(50, [&](QMessageBox* box) {
    ++inspected;
    EXPECT_TRUE(box->button(QMessageBox::Ok)->icon().isNull());
    EXPECT_TRUE(box->iconPixmap().isNull());
    const auto labels = box->findChildren<QLabel*>();
    const QLabel* text = nullptr;
    for (const QLabel* l : labels)
      if (l->text() == QStringLiteral("n muss größer als k sein!")) text = l;
    ASSERT_NE(text, nullptr);
    // Qt indents the text by 15 pixels and a spacing where an icon would stand.
    EXPECT_LT(text->geometry().left(), box->layout()->contentsMargins().left() + 15);
  });
  ShowMessage("n muss größer als k sein!");
  WhenTheBoxIsOpen(50, [&](QMessageBox* box) {
    ++inspected;
    EXPECT_TRUE(box->button(QMessageBox::Ok)->icon().isNull());
    EXPECT_FALSE(box->iconPixmap().isNull());
  });
  ShowErrorBox("Floating point division by zero");
  EXPECT_EQ(inspected, 2);
}

// A handler that shows a real box while foreign code in its modal loop raises
// a flag (as Qt's file dialog does) or changes the rounding: neither is the
// handler's. Its own fault before the box is still its own.
struct ForeignFlagCase {
  const char* name;
  bool ownFault;                  // the handler divides 0 by 0 before its box
  std::function<void()> foreign;  // runs in the box's loop
  std::vector<std::string> errors;
};

class ForeignFlagTest : public RealBoxes, public ::testing::WithParamInterface<ForeignFlagCase> {
 protected:
  // Messages go to the real box, errors are only recorded.
  ForeignFlagTest() {
    SetMessageHandler([this](MessageKind kind, const std::string& text) {
      if (kind == MessageKind::Error)
        errors_.push_back(text);
      else
        ShowMessageBox(kind, text);
    });
  }
  std::vector<std::string> errors_;
};

volatile long double zeroDivisor = 0.0L, third;

TEST_P(ForeignFlagTest, OnlyTheHandlersOwnArithmeticIsItsFault) {
  const ForeignFlagCase& c = GetParam();
  int rounding = -1;
  DispatchEvent(
      [&](TObject*) {
        if (c.ownFault) third = zeroDivisor / zeroDivisor;
        WhenTheBoxIsOpen(50, [&](QMessageBox*) { c.foreign(); });
        ShowMessage("Gespeichert");
        rounding = std::fegetround();
      },
      nullptr);
  EXPECT_EQ(errors_, c.errors);
  EXPECT_EQ(rounding, FE_TONEAREST) << "the box's loop changed our rounding";
  std::fesetround(FE_TONEAREST);
}

INSTANTIATE_TEST_SUITE_P(
    Layer, ForeignFlagTest,
    ::testing::Values(
        ForeignFlagCase{
            "invalidInTheBoxsLoop", false, [] { third = zeroDivisor / zeroDivisor; }, {}},
        ForeignFlagCase{"overflowInTheBoxsLoop",
                        false,
                        [] {
                          volatile long double big = LDBL_MAX;
                          big = big * big;
                        },
                        {}},
        ForeignFlagCase{
            "roundingChangedInTheBoxsLoop", false, [] { std::fesetround(FE_UPWARD); }, {}},
        ForeignFlagCase{"ownFaultBeforeTheBox", true, [] {}, {"Ungültige Gleitkommaoperation."}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

int Darkest(const QImage& img, const QRect& r) {
  int darkest = 255;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) darkest = std::min(darkest, qGray(img.pixel(x, y)));
  return darkest;
}

// A bar whose Min equals its Max has nothing to move: no thumb, greyed arrows.
TEST(ScrollBarLook, InertBarShowsNoThumbAndGreyArrows) {
  TForm form({.Caption = "bars", .Left = 10, .Top = 10, .Width = 208, .Height = 90});
  auto* live = new TScrollBar(
      &form, {.Left = 8, .Top = 8, .Width = 120, .Height = 17, .Min = 0, .Max = 10, .Position = 0});
  auto* inert = new TScrollBar(
      &form, {.Left = 8, .Top = 40, .Width = 120, .Height = 17, .Min = 0, .Max = 0, .Position = 0});
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
  const QImage a = live->Handle()->grab().toImage(), b = inert->Handle()->grab().toImage();
  const int h = a.height(), w = a.width();
  const QRect leftArrow(0, 0, h, h), rightArrow(w - h, 0, h, h);
  EXPECT_LT(Darkest(a, leftArrow), 110);
  EXPECT_GE(Darkest(b, leftArrow), 120) << "the left arrow is not greyed";
  EXPECT_GE(Darkest(b, rightArrow), 120) << "the right arrow is not greyed";
  // Along the middle of the groove a thumb shows its edges; an inert groove is one colour.
  const auto colours = [&](const QImage& img) {
    QSet<QRgb> seen;
    for (int x = h + 3; x < w - h - 3; ++x) seen.insert(img.pixel(x, h / 2));
    return seen.size();
  };
  EXPECT_GT(colours(a), 1);
  EXPECT_EQ(colours(b), 1) << "the inert bar shows a thumb";
  // That colour is the trough's, as right of the live bar's thumb at its minimum.
  EXPECT_EQ(b.pixel(w / 2, h / 2), a.pixel(w - h - 5, h / 2));
}

}  // namespace
