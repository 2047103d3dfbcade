// The inverse tasks' dialog on its real widgets, opened from the chart's
// menu, typed into with real keys, and what its button does to the chart.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "MainWindowFixture.h"
#include "TestApp.h"
#include "Unit12/Unit12.h"
#include "vcl/Menus.h"

namespace {

class UmkehrTest : public MainWindowTest {
 protected:
  void TearDown() override {
    // Null until the menu item has been clicked once, so a test that fails before that still tears
    // down.
    if (d()) d()->Hide();
    ClearMessages();
    MainWindowTest::TearDown();
  }
  TForm12* d() const { return f->Umkehraufgaben(); }
  void Type(TEdit* edit, const char* text) {
    auto* line = static_cast<QLineEdit*>(edit->Handle());
    // Emptying the field first makes the typed text its whole content. Real keys are used so that
    // the answer label is updated the way it is for a user.
    line->clear();
    QTest::keyClicks(line, text);
  }
  void Choose(TRadioButton* task) {
    // A radio button reacts on its indicator and label, not on its whole rectangle, so the click
    // goes near the left edge and not to the centre.
    QTest::mouseClick(task->Handle(), Qt::LeftButton, {}, QPoint(4, 9));
    ASSERT_TRUE(task->Checked());
  }
  // The chart starts with the limits 2..4. Tests that expect the chart to be left alone rely on
  // this 4. A failed assertion in here ends this helper, not the test that called it.
  void Open(int n, int pos) {
    Set(n, pos, 150, 2, 4);
    f->Umkehr1->Click();
    ASSERT_NE(d(), nullptr);
    ASSERT_TRUE(d()->Visible());
  }
  // Looks for a part of the answer, for tests that care about one line of a longer label.
  bool Says(const std::string& part) const {
    return d()->Label5->Caption().find(part) != std::string::npos;
  }
};

TEST_F(UmkehrTest, OpensWithTheChartsDistributionAndAnswersTheQuantile) {
  Open(20, 30);
  EXPECT_EQ(d()->Caption(), "Umkehraufgaben");
  EXPECT_EQ(d()->Edit1->Text(), "20");
  EXPECT_EQ(d()->Edit2->Text(), f->Edit3->Text());
  // q is typed in percent. 0,886669 < 0,9 <= 0,952038, so the least k that reaches q is 9 and the
  // largest that stays below is 8.
  Type(d()->Edit4, "90");
  EXPECT_EQ(d()->Label5->Caption(),
            "B(20; 0,3), q = 90 %\n"
            "kleinstes k mit P(X ≤ k) ≥ q: k = 9 (P(X ≤ 9) = 0,952038, P(X ≤ 8) = 0,886669)\n"
            "größtes k mit P(X ≤ k) ≤ q: k = 8 (P(X ≤ 8) = 0,886669, P(X ≤ 9) = 0,952038)");
  // The button marks P(X <= 9): the chart's sum is the answer's probability.
  QTest::mouseClick(d()->BitBtn1->Handle(), Qt::LeftButton);
  EXPECT_EQ(f->ScrollBar1->Position(), 20);
  EXPECT_EQ(f->ScrollBar3->Position(), 30);
  EXPECT_EQ(f->ScrollBar4->Position(), 0);
  EXPECT_EQ(f->ScrollBar5->Position(), 9);
  // The chart's sum over 0..9 is the label's 0,952038 rounded to five places.
  EXPECT_EQ(f->Edit5->Text(), "0,95204");
  EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(UmkehrTest, MindestanzahlSetsNAndMarksAtLeastK) {
  // The chart starts at n = 20 so that the answer n = 5 has to move the bar.
  Open(20, 50);
  Choose(d()->RadioButton2);
  Type(d()->Edit3, "3");
  Type(d()->Edit4, "50");
  // A tie: P(X >= 3) of B(5; 0,5) is 16/32, q itself.
  EXPECT_TRUE(Says("kleinstes n mit P(X ≥ 3) ≥ q: n = 5 (P(X ≥ 3) = 0,5, bei n = 4 nur 0,3125)"))
      << d()->Label5->Caption();
  QTest::mouseClick(d()->BitBtn1->Handle(), Qt::LeftButton);
  EXPECT_EQ(f->ScrollBar1->Position(), 5);
  // "At least 3" is marked as the range 3..n, here 3..5, and its sum is 16/32. With n = 4 it would
  // be 5/16 = 0,3125.
  EXPECT_EQ(f->ScrollBar4->Position(), 3);
  EXPECT_EQ(f->ScrollBar5->Position(), 5);
  EXPECT_EQ(f->Edit5->Text(), "0,50000");
}

TEST_F(UmkehrTest, TheClassicDieAndAnNBeyondTheChart) {
  Open(20, 50);
  Choose(d()->RadioButton2);
  Type(d()->Edit2, "1/6");
  Type(d()->Edit3, "1");
  Type(d()->Edit4, "90");
  EXPECT_TRUE(Says("n = 13 (P(X ≥ 1) = 0,906536, bei n = 12 nur 0,887843)"))
      << d()->Label5->Caption();
  // 1/6 is no hundredth: the chart takes it as typed, the bar at 0,17.
  QTest::mouseClick(d()->BitBtn1->Handle(), Qt::LeftButton);
  EXPECT_TRUE(RecordedMessages().empty());
  EXPECT_EQ(f->ScrollBar1->Position(), 13);
  // The bar can stand on hundredths alone, so it shows the nearest one, while the exact fraction
  // is kept beside it and read through PAnteil and PText.
  EXPECT_EQ(f->ScrollBar3->Position(), 17);
  EXPECT_EQ(f->PAnteil(), (Anteil{1, 6}));
  EXPECT_EQ(f->PText(), "1/6");
  EXPECT_EQ(f->ScrollBar4->Position(), 1);
  EXPECT_EQ(f->ScrollBar5->Position(), 13);

  // 0,99^n <= 0,01 from n = 459 on.
  ClearMessages();
  Type(d()->Edit2, "0,01");
  Type(d()->Edit4, "99");
  EXPECT_TRUE(Says("n = 459")) << d()->Label5->Caption();
  // An n above 200 is still answered, but the label adds in advance the sentence that the button
  // will give as a message.
  EXPECT_TRUE(Says("n = 459 kann das Diagramm nicht zeigen: es reicht bis n = 200."));
  QTest::mouseClick(d()->BitBtn1->Handle(), Qt::LeftButton);
  ASSERT_EQ(RecordedMessages().size(), 1u);
  EXPECT_EQ(RecordedMessages()[0].text,
            "n = 459 kann das Diagramm nicht zeigen: es reicht bis n = 200.");
  EXPECT_EQ(f->ScrollBar1->Position(), 13);  // as the die's answer left it
}

TEST_F(UmkehrTest, LargestPSetsTheChartWhereItIsAHundredth) {
  Open(20, 50);
  Choose(d()->RadioButton3);
  // B(2; p): P(X <= 1) = 1 − p² >= 75 % up to p = 0,5 exactly, a tie.
  Type(d()->Edit1, "2");
  Type(d()->Edit3, "1");
  Type(d()->Edit4, "75");
  EXPECT_TRUE(
      Says("größtes p mit P(X ≤ 1) ≥ q: p = 0,5 (P(X ≤ 1) = 0,75, bei p = 0,501 nur "
           "0,748999)"))
      << d()->Label5->Caption();
  // P(X >= 1) = 1 − (1 − p)² >= 75 % from p = 0,5 on as well.
  EXPECT_TRUE(
      Says("kleinstes p mit P(X ≥ 1) ≥ q: p = 0,5 (P(X ≥ 1) = 0,75, bei p = 0,499 nur "
           "0,748999)"))
      << d()->Label5->Caption();
  QTest::mouseClick(d()->BitBtn1->Handle(), Qt::LeftButton);
  EXPECT_TRUE(RecordedMessages().empty());
  // Of the two answers the button takes the first, P(X <= 1), which is why the range below is 0..1
  // and not 1..2.
  EXPECT_EQ(f->ScrollBar1->Position(), 2);
  EXPECT_EQ(f->ScrollBar3->Position(), 50);
  EXPECT_EQ(f->ScrollBar5->Position(), 1);
  EXPECT_EQ(f->ScrollBar4->Position(), 0);
}

TEST_F(UmkehrTest, SaysWhatIsWrongWithAFieldAndMovesNothing) {
  const struct {
    TEdit* TForm12::*field;
    const char* text;
    // The same sentence is expected twice: in the label while typing, and as the message when the
    // button is clicked.
    const char* said;
  } cases[] = {
      {&TForm12::Edit4, "100",
       "q muss eine Zahl über 0 und unter 100 (Prozent) sein, etwa 90 oder 97,5."},
      {&TForm12::Edit4, "",
       "q muss eine Zahl über 0 und unter 100 (Prozent) sein, etwa 90 oder 97,5."},
      {&TForm12::Edit2, "7/6",
       "p muss eine Zahl von 0 bis 1 sein, mit bis zu vier Stellen, oder ein Bruch wie 1/6."},
      {&TForm12::Edit1, "0", "n muss eine ganze Zahl von 1 bis 10 000 sein."},
      {&TForm12::Edit1, "10001", "n muss eine ganze Zahl von 1 bis 10 000 sein."},
  };
  Open(20, 50);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ClearMessages();
    // The three fields are made valid again before one is spoilt, so that the complaint can come
    // from the case's own field and not from the previous case.
    Type(d()->Edit1, "20");
    Type(d()->Edit2, "0,5");
    Type(d()->Edit4, "90");
    Type(d()->*c.field, c.text);
    EXPECT_EQ(d()->Label5->Caption(), c.said);
    QTest::mouseClick(d()->BitBtn1->Handle(), Qt::LeftButton);
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].text, c.said);
    // Still the upper limit that Open set; n = 20, p = 0,5 and q = 90 % would have moved it.
    EXPECT_EQ(f->ScrollBar5->Position(), 4);
  }
  // k = 0 is no "at least" task.
  ClearMessages();
  Type(d()->Edit1, "20");
  // The task matters for the lower bound: here k starts at 1, while the quantile task does not ask
  // for k at all.
  Choose(d()->RadioButton2);
  Type(d()->Edit3, "0");
  EXPECT_EQ(d()->Label5->Caption(), "k muss eine ganze Zahl von 1 bis 10 000 sein.");
}

TEST_F(UmkehrTest, ReachedFromTheMenuBarAndClosedByEscape) {
  Set(20, 50, 150);
  const auto items = f->Markieren1->Items();
  TMenuItem* item = nullptr;
  for (TMenuItem* i : items)
    if (i->Caption() == "Umkehraufgaben …") item = i;
  ASSERT_NE(item, nullptr);
  // Triggers the menu's action itself, the way a choice from the menu bar does, instead of calling
  // the item's Click.
  item->Handle()->trigger();
  ASSERT_NE(d(), nullptr);
  // The key below goes to whichever widget has the focus in the dialog, and that is settled once
  // the window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(d()->Handle()));
  QTest::keyClick(d()->Handle()->focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(d()->Visible());
}

}  // namespace
