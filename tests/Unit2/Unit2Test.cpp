// The calculator window driven as a user would: scroll bars moved through the
// layer, a few real key presses and arrow clicks, messages counted at the seam.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "TestApp.h"
#include "Unit2/Unit2.h"
#include "vcl/Application.h"
#include "vcl/Pictures.h"
#include "vcl/ScrollBar.h"
#include "vcl/TextControls.h"
#include "vcl/core/NumberText.h"

namespace {

const char* const kMessage = "n muss größer als k sein!";

// The eight fields in one struct, so that a failure prints them all.
struct Fields {
  std::string n, k, p, nCr, nFak, b, mu, sigma;
  bool operator==(const Fields&) const = default;
};

void PrintTo(const Fields& f, std::ostream* os) {
  *os << "{n " << f.n << ", k " << f.k << ", p " << f.p << ", nCr " << f.nCr << ", n! " << f.nFak
      << ", B " << f.b << ", mu " << f.mu << ", sigma " << f.sigma << "}";
}

Fields Read(const TForm2& f) {
  return {f.Edit1->Text(), f.Edit2->Text(), f.Edit3->Text(), f.Edit4->Text(),
          f.Edit5->Text(), f.Edit6->Text(), f.Edit7->Text(), f.Edit8->Text()};
}

std::vector<std::string> MessageTexts() {
  std::vector<std::string> texts;
  for (const auto& m : RecordedMessages())
    if (m.kind == MessageKind::Message) texts.push_back(m.text);
  return texts;
}

class CalculatorTest : public ::testing::Test {
 protected:
  // The expected texts are written with a comma.
  static void SetUpTestSuite() { SetDecimalSeparator(','); }

  void SetUp() override {
    ClearMessages();
    Application->CreateForm(Form2);
    f = Form2;
  }

  void TearDown() override {
    Application->DestroyForms();
    Form2 = nullptr;
  }

  void SetN(int n) { f->ScrollBar1->SetPosition(n); }
  void SetK(int k) { f->ScrollBar2->SetPosition(k); }
  void SetPos(int pos) { f->ScrollBar3->SetPosition(pos); }

  void ShowActive() {
    f->Show();
    QWidget* w = f->Handle()->window();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }

  // An arrow of a horizontal scroll bar: a few pixels in from its end.
  static void ClickArrow(TScrollBar* bar, bool right) {
    QWidget* w = bar->Handle();
    const int x = right ? w->width() - 4 : 3;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, w->height() / 2));
  }

  TForm2* f = nullptr;
};

TEST_F(CalculatorTest, FirstShowingHasTheStartValuesAndNoMessage) {
  EXPECT_EQ(Read(*f),
            (Fields{"50", "0", "0,2", "1", "3,04140932017134E64", "0,00001", "10", "2,83"}));
  EXPECT_TRUE(RecordedMessages().empty());
  EXPECT_FALSE(f->Visible());  // created hidden; the main window shows it
}

// ---- Sequences of scroll bar moves and the fields they leave -------------

enum Bar { N, K, Pos };
struct Move {
  Bar bar;
  int position;
};
struct Expect {
  TEdit* TForm2::*field;
  const char* text;
};
struct SequenceCase {
  const char* name;
  std::vector<Move> moves;
  std::vector<Expect> expect;
  int messages = 0;
  int kAfter = -1;  // position of the k scroll bar afterwards, -1: not checked
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class SequenceTest : public CalculatorTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceTest, FieldsAfterTheMoves) {
  const SequenceCase& c = GetParam();
  for (const Move& m : c.moves) {
    if (m.bar == N) SetN(m.position);
    if (m.bar == K) SetK(m.position);
    if (m.bar == Pos) SetPos(m.position);
  }
  for (const Expect& e : c.expect) {
    SCOPED_TRACE(e.text);
    EXPECT_EQ((f->*e.field)->Text(), e.text);
  }
  EXPECT_EQ(MessageCount(MessageKind::Message), c.messages);
  EXPECT_EQ(MessageCount(MessageKind::Error), 0);
  for (const std::string& t : MessageTexts()) EXPECT_EQ(t, kMessage);
  if (c.kAfter >= 0) {
    EXPECT_EQ(f->ScrollBar2->Position(), c.kAfter);
  }
}

const SequenceCase kSequences[] = {
    {"n10_k5_pos50",
     {{N, 10}, {K, 5}, {Pos, 50}},
     {{&TForm2::Edit4, "252"},
      {&TForm2::Edit6, "0,24609"},
      {&TForm2::Edit7, "5"},
      {&TForm2::Edit8, "1,58"},
      {&TForm2::Edit3, "0,5"}}},
    {"n200_k100", {{N, 200}, {K, 100}}, {{&TForm2::Edit4, "9,05485146561033E58"}}, 0, 100},
    // After n = 10, k = 5 the k range is 0..10; raising n lifts it to n.
    {"n200_after_lagging_max",
     {{N, 10}, {K, 5}, {N, 200}, {K, 6}, {K, 100}},
     {{&TForm2::Edit2, "100"}, {&TForm2::Edit4, "9,05485146561033E58"}},
     0,
     100},
    {"k_reaches_n_raised_above_its_max",
     {{N, 10}, {K, 5}, {N, 200}, {K, 100}},
     {{&TForm2::Edit2, "100"}, {&TForm2::Edit4, "9,05485146561033E58"}},
     0,
     100},
    // After n was lowered, k can go up to the old maximum and is pulled back to n.
    {"k_pulled_back_after_n_lowered",
     {{N, 50}, {K, 20}, {N, 30}, {K, 45}},
     {{&TForm2::Edit2, "30"}, {&TForm2::Edit4, "1"}},
     0,
     30},
    {"n7_pos33", {{N, 7}, {Pos, 33}}, {{&TForm2::Edit7, "2,31"}}},
    // The coefficient follows n: C(10, 5), not the C(50, 5) of the last change of k.
    {"coefficient_follows_n",
     {{K, 5}, {N, 10}},
     {{&TForm2::Edit4, "252"}, {&TForm2::Edit6, "0,02642"}, {&TForm2::Edit2, "5"}}},
    {"n_below_k_coefficient_0_one_message",
     {{K, 5}, {N, 4}},
     {{&TForm2::Edit4, "0"},
      {&TForm2::Edit6, "0,00000"},
      {&TForm2::Edit2, "5"},
      {&TForm2::Edit1, "4"},
      {&TForm2::Edit5, "24"},
      {&TForm2::Edit7, "0,8"},
      {&TForm2::Edit8, "0,80"}},
     1,
     5},
    {"p_changed_while_n_below_k",
     {{K, 5}, {N, 4}, {Pos, 30}},
     {{&TForm2::Edit6, "0,00000"},
      {&TForm2::Edit3, "0,3"},
      {&TForm2::Edit7, "1,2"},
      {&TForm2::Edit4, "0"}},
     2},
    // C(0, 0) = 1, so B(0, p, 0) = 1.
    {"n0_k0",
     {{N, 0}},
     {{&TForm2::Edit1, "0"},
      {&TForm2::Edit5, "1"},
      {&TForm2::Edit4, "1"},
      {&TForm2::Edit6, "1,00000"},
      {&TForm2::Edit7, "0"},
      {&TForm2::Edit8, "0,00"}}},
    {"k_equals_n_pos50",
     {{N, 2}, {K, 2}, {Pos, 50}},
     {{&TForm2::Edit4, "1"}, {&TForm2::Edit6, "0,25000"}}},
    {"k_equals_n_pos100",
     {{N, 2}, {K, 2}, {Pos, 100}},
     {{&TForm2::Edit4, "1"},
      {&TForm2::Edit6, "1,00000"},
      {&TForm2::Edit3, "1"},
      {&TForm2::Edit7, "2"},
      {&TForm2::Edit8, "0,00"}}},
    {"pos0_k0",
     {{Pos, 0}},
     {{&TForm2::Edit3, "0"},
      {&TForm2::Edit7, "0"},
      {&TForm2::Edit8, "0,00"},
      {&TForm2::Edit6, "1,00000"}}},
    {"pos0_k3", {{K, 3}, {Pos, 0}}, {{&TForm2::Edit6, "0,00000"}, {&TForm2::Edit4, "19600"}}},
    {"pos100_k_equals_n",
     {{K, 50}, {Pos, 100}},
     {{&TForm2::Edit3, "1"},
      {&TForm2::Edit7, "50"},
      {&TForm2::Edit8, "0,00"},
      {&TForm2::Edit6, "1,00000"}}},
    {"pos100_k_below_n", {{K, 49}, {Pos, 100}}, {{&TForm2::Edit6, "0,00000"}}},
    // Before its first move the k scroll bar reaches 200 whatever n is; that
    // move ends with k = n.
    {"k_to_200_first_move", {{K, 200}}, {{&TForm2::Edit2, "50"}, {&TForm2::Edit4, "1"}}, 0, 50},
    {"k_to_200_after_n_lowered",
     {{N, 10}, {K, 200}},
     {{&TForm2::Edit2, "10"}, {&TForm2::Edit4, "1"}, {&TForm2::Edit6, "0,00000"}},
     0,
     10},
    {"k_to_200_after_n_raised",
     {{N, 200}, {K, 200}},
     {{&TForm2::Edit2, "200"}, {&TForm2::Edit4, "1"}},
     0,
     200},
};

INSTANTIATE_TEST_SUITE_P(Calculator, SequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Where in a handler the message comes --------------------------------

// The fields as they stand while the message box is open: the steps before the
// probability are written, the ones after it not yet.
class MessageMomentTest : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    previous_ = SetMessageHandler([this](MessageKind kind, const std::string& text) {
      atMessage_.push_back(Read(*f));
      previous_(kind, text);
    });
  }
  void TearDown() override {
    SetMessageHandler(previous_);
    CalculatorTest::TearDown();
  }

  MessageHandler previous_;
  std::vector<Fields> atMessage_;
};

TEST_F(MessageMomentTest, NChangeShowsItAfterNAndFactorialBeforeExpectation) {
  SetK(5);
  SetN(4);
  ASSERT_EQ(atMessage_.size(), 1u);
  const Fields& at = atMessage_[0];
  EXPECT_EQ(at.n, "4");
  EXPECT_EQ(at.nFak, "24");
  EXPECT_EQ(at.nCr, "0");  // the coefficient is written just before the probability
  EXPECT_EQ(at.mu, "10");  // still n = 50
  EXPECT_EQ(at.sigma, "2,83");
  EXPECT_EQ(Read(*f).sigma, "0,80");
}

TEST_F(MessageMomentTest, PChangeShowsItAfterExpectationAndPBeforeDeviation) {
  SetK(5);
  SetN(4);
  atMessage_.clear();
  SetPos(30);
  ASSERT_EQ(atMessage_.size(), 1u);
  const Fields& at = atMessage_[0];
  EXPECT_EQ(at.mu, "1,2");
  EXPECT_EQ(at.p, "0,3");
  EXPECT_EQ(at.sigma, "0,80");  // still pos = 20
  EXPECT_EQ(Read(*f).sigma, "0,92");
}

// ---- n! ---------------------------------------------------------------

TEST_F(CalculatorTest, FactorialField) {
  const struct {
    int n;
    const char* text;
  } cases[] = {{0, "1"},
               {1, "1"},
               {17, "355687428096000"},
               {18, "6,402373705728E15"},
               {200, "7,88657867364791E374"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    SetN(c.n);
    EXPECT_EQ(f->Edit5->Text(), c.text);
  }
}

TEST_F(CalculatorTest, FactorialsBeyondDoubleRangeStayFinite) {
  const std::regex exponentForm(R"(\d,\d+E3\d\d)");
  for (int n = 171; n <= 200; ++n) {
    SCOPED_TRACE(n);
    SetN(n);
    EXPECT_TRUE(std::regex_match(f->Edit5->Text(), exponentForm)) << f->Edit5->Text();
  }
  EXPECT_EQ(MessageCount(MessageKind::Error), 0);
}

// ---- n walked down below k ------------------------------------------------

std::uint64_t Choose(int n, int k) {
  std::uint64_t c = 1;
  for (int i = 1; i <= k; ++i) c = c * std::uint64_t(n - k + i) / std::uint64_t(i);
  return c;
}

class WalkDownTest : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    SetK(20);  // k set last, with n = 50: the k range is now 0..50
    for (int n = 49; n >= 19; --n) WalkTo(n);
  }

  void WalkTo(int n) {
    SCOPED_TRACE(n);
    ClearMessages();
    SetN(n);
    const bool below = n < 20;
    EXPECT_EQ(MessageCount(MessageKind::Message), below ? 1 : 0);
    EXPECT_EQ(f->Edit1->Text(), std::to_string(n));
    EXPECT_EQ(f->Edit2->Text(), "20");
    EXPECT_EQ(f->Edit4->Text(), below ? std::string("0") : std::to_string(Choose(n, 20)));
    if (below) {
      EXPECT_EQ(MessageTexts().at(0), kMessage);
      EXPECT_EQ(f->Edit6->Text(), "0,00000");
    }
  }
};

TEST_F(WalkDownTest, EveryChangeBelowKShowsTheMessageOnce) {
  for (int n = 18; n >= 0; --n) WalkTo(n);
  EXPECT_EQ(f->ScrollBar2->Position(), 20);
  EXPECT_EQ(MessageCount(MessageKind::Error), 0);
}

// Either arrow of the k scroll bar at n = 19, k = 20: the left one steps to 19,
// the right one to 21 within the lagging range 0..50, pulled back to 19.
class KArrowAtN19Test : public WalkDownTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KArrowAtN19Test, BringsKToN) {
  ClearMessages();
  ClickArrow(f->ScrollBar2, GetParam());
  EXPECT_EQ(f->ScrollBar2->Position(), 19);
  EXPECT_EQ(f->Edit2->Text(), "19");
  EXPECT_EQ(f->Edit4->Text(), "1");
  EXPECT_EQ(f->Edit6->Text(), "0,00000");  // 0,2^19
  EXPECT_EQ(MessageCount(MessageKind::Message), 0);
}

INSTANTIATE_TEST_SUITE_P(Calculator, KArrowAtN19Test, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "right" : "left"; });

// ---- Real input --------------------------------------------------------

TEST_F(CalculatorTest, KeyOnTheFocusedNBarUpdatesNAndFactorial) {
  ShowActive();
  f->ScrollBar1->SetFocus();
  ASSERT_TRUE(f->ScrollBar1->Focused());
  QTest::keyClick(f->ScrollBar1->Handle(), Qt::Key_Right);
  EXPECT_EQ(f->Edit1->Text(), "51");
  EXPECT_EQ(f->Edit5->Text(), "1,55111875328738E66");
  QTest::keyClick(f->ScrollBar1->Handle(), Qt::Key_Left);
  QTest::keyClick(f->ScrollBar1->Handle(), Qt::Key_Left);
  EXPECT_EQ(f->Edit1->Text(), "49");
}

TEST_F(CalculatorTest, EndOnTheKBarBeforeItsFirstMoveEndsAtN) {
  SetN(10);
  ShowActive();
  f->ScrollBar2->SetFocus();
  QTest::keyClick(f->ScrollBar2->Handle(), Qt::Key_End);
  EXPECT_EQ(f->ScrollBar2->Position(), 10);
  EXPECT_EQ(f->Edit2->Text(), "10");
  EXPECT_EQ(f->Edit4->Text(), "1");
  EXPECT_EQ(MessageCount(MessageKind::Message), 0);
}

TEST_F(CalculatorTest, RightArrowOfKAtN0LeavesKAt0) {
  SetN(0);
  ClickArrow(f->ScrollBar2, true);
  EXPECT_EQ(f->ScrollBar2->Position(), 0);
  EXPECT_EQ(f->Edit2->Text(), "0");
  EXPECT_EQ(f->Edit4->Text(), "1");  // C(0, 0)
  EXPECT_EQ(f->Edit6->Text(), "1,00000");
  EXPECT_EQ(MessageCount(MessageKind::Message), 0);
}

// A change of k at n = 0 leaves it at 0 = Min = Max. Raising n must give the bar
// its range back, without a change event of its own; lowering n keeps the old one.
TEST_F(CalculatorTest, KBarLockedAtN0MovesAgainOnceNIsRaised) {
  SetN(0);
  ShowActive();
  f->ScrollBar2->SetFocus();
  QTest::keyClick(f->ScrollBar2->Handle(), Qt::Key_Right);
  ASSERT_EQ(f->ScrollBar2->Max(), 0);
  ASSERT_EQ(f->ScrollBar2->Position(), 0);

  int kChanges = 0;
  f->ScrollBar2->OnChange = [&](TObject* s) {
    ++kChanges;
    f->ScrollBar2Change(s);
  };
  SetN(30);
  EXPECT_EQ(f->ScrollBar2->Max(), 30);
  EXPECT_EQ(kChanges, 0) << "raising the maximum ran the k handler";
  EXPECT_EQ(f->Edit2->Text(), "0");

  QTest::keyClick(f->ScrollBar2->Handle(), Qt::Key_Right);
  EXPECT_EQ(f->ScrollBar2->Position(), 1);
  EXPECT_EQ(f->Edit2->Text(), "1");
  EXPECT_EQ(f->Edit4->Text(), "30");
  EXPECT_EQ(kChanges, 1);

  SetN(10);
  EXPECT_EQ(f->ScrollBar2->Max(), 30) << "lowering n lowered the maximum";
  EXPECT_EQ(MessageCount(MessageKind::Message), 0);
}

TEST_F(CalculatorTest, TabWalksTheControlsInOrder) {
  ShowActive();
  const std::vector<TWinControl*> order = {f->ScrollBar1, f->Edit1, f->ScrollBar2, f->Edit2,
                                           f->ScrollBar3, f->Edit3, f->Edit4,      f->Edit5,
                                           f->Edit6,      f->Edit7, f->Edit8,      f->ScrollBar1};
  EXPECT_TRUE(order[0]->Focused()) << "the first control in tab order gets the focus";
  for (std::size_t i = 1; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(order[i]->Focused());
  }
}

// ---- The formula pictures as the window holds and paints them ------------

TEST_F(CalculatorTest, FormulaPicturesSitInTheirBoxes) {
  const struct {
    const char* name;
    TImage* TForm2::*image;
    int width, height, firstColumn, lastColumn;
  } cases[] = {{"Image1", &TForm2::Image1, 100, 25, 5, 51},
               {"Image2", &TForm2::Image2, 100, 25, 3, 85},
               {"Image3", &TForm2::Image3, 100, 25, 6, 53},
               {"Image4", &TForm2::Image4, 50, 25, 2, 24}};
  QImage window(f->ClientWidth(), f->ClientHeight(), QImage::Format_RGB32);
  f->PaintGraphics(window);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TImage* image = f->*c.image;
    ASSERT_TRUE(image->HasPicture());
    EXPECT_EQ(image->Picture()->size(), QSize(c.width, c.height));
    // In the window: black glyph columns exactly over the stated span, the
    // rest of the box teal like the window.
    int first = -1, last = -1;
    for (int x = 0; x < image->Width(); ++x) {
      for (int y = 0; y < image->Height(); ++y) {
        const QRgb px = window.pixel(image->Left() + x, image->Top() + y) & 0xFFFFFF;
        if (px == 0x000000) {
          if (first < 0) first = x;
          last = x;
        }
      }
    }
    EXPECT_EQ(first, c.firstColumn);
    EXPECT_EQ(last, c.lastColumn);
    EXPECT_EQ(window.pixel(image->Left(), image->Top() + image->Height() - 1) & 0xFFFFFF,
              0x008080u);
  }
}

}  // namespace
