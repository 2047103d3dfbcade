// The level dialog on its real widgets: typed with real keys, OK clicked, and
// what the main window's limits do.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "MainWindowFixture.h"
#include "TestApp.h"
#include "Unit6/Unit6.h"

namespace {

class DialogTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (d()) d()->Hide();
    ClearMessages();  // each test checks its own messages
    MainWindowTest::TearDown();
  }
  TForm6* d() const { return f->AnderesAlpha(); }
  void Type(const char* text) {
    auto* edit = static_cast<QLineEdit*>(d()->Edit1->Handle());
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  void ClickOk() { QTest::mouseClick(d()->BitBtn1->Handle(), Qt::LeftButton); }
};

TEST_F(DialogTest, MarksTheRegionOfTheTypedLevel) {
  const struct {
    const char* text;
    int side;  // 0 two-sided, 1 left, 2 right
    int lower, upper;
  } cases[] = {
      {"2,5", 0, 39, 61}, {"2.5", 0, 39, 61}, {"5", 1, 42, 100},
      {"5 %", 2, 0, 58},  {"10", 0, 42, 58},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Set(100, 50, 150, 90, 95);
    f->ZeigeAnderesAlpha();
    ASSERT_TRUE(d()->Visible());
    TRadioButton* sides[] = {d()->RadioButton1, d()->RadioButton2, d()->RadioButton3};
    QTest::mouseClick(sides[c.side]->Handle(), Qt::LeftButton, {}, QPoint(4, 9));
    EXPECT_TRUE(sides[c.side]->Checked());
    Type(c.text);
    ClickOk();
    EXPECT_FALSE(d()->Visible());
    EXPECT_EQ(f->ScrollBar4->Position(), c.lower);
    EXPECT_EQ(f->ScrollBar5->Position(), c.upper);
  }
  EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(DialogTest, RefusesWhatIsNoAllowedLevelAndStaysOpen) {
  for (const char* text : {"", "0,05", "50,5", "60", "abc", "2,5,1", "-5"}) {
    SCOPED_TRACE(text);
    ClearMessages();
    Set(100, 50, 150, 90, 95);
    f->ZeigeAnderesAlpha();
    Type(text);
    ClickOk();
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].text,
              "α muss eine Zahl von 0,1 bis 50 (Prozent) sein, mit Komma oder Punkt, zum "
              "Beispiel 2,5.");
    EXPECT_TRUE(d()->Visible());
    EXPECT_EQ(d()->Edit1->Text(), text);
    EXPECT_EQ(f->ScrollBar4->Position(), 90);
    EXPECT_EQ(f->ScrollBar5->Position(), 95);
  }
}

TEST_F(DialogTest, CancelChangesNothing) {
  Set(100, 50, 150, 90, 95);
  f->ZeigeAnderesAlpha();
  Type("5");
  QTest::mouseClick(d()->BitBtn2->Handle(), Qt::LeftButton);
  EXPECT_FALSE(d()->Visible());
  EXPECT_EQ(f->ScrollBar4->Position(), 90);
  EXPECT_EQ(f->ScrollBar5->Position(), 95);
}

}  // namespace
