// The dialog for a probability typed exactly, on its real widgets: keys typed,
// Return as OK and Escape as Abbrechen, and what it says to a text it cannot take.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "MainWindowFixture.h"
#include "TestApp.h"
#include "Unit10/Unit10.h"
#include "vcl/Menus.h"

namespace {

class PDialogTest : public MainWindowTest {
 protected:
  void TearDown() override {
    // The dialog does not exist until a test has opened it, hence the null check. It is hidden
    // before the base class takes the main window down.
    if (f->PEingabe()) f->PEingabe()->Hide();
    ClearMessages();
    MainWindowTest::TearDown();
  }
};

TEST_F(PDialogTest, TypedKeysAndReturnSetPEscapeLeavesIt) {
  f->GenauP1->Click();
  // The reference is taken after the click, which is what makes the dialog exist. It is used again
  // after the second click, so reopening must show the same object.
  TForm10& d = *f->PEingabe();
  ASSERT_TRUE(d.Visible());
  EXPECT_EQ(d.Edit1->Text(), "0,5") << "it opens with p as it stands";
  auto* edit = static_cast<QLineEdit*>(d.Edit1->Handle());
  EXPECT_EQ(edit->selectedText().toStdString(), "0,5") << "selected, so typing replaces it";
  QTest::keyClicks(edit, "1/3");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(f->Edit3->Text(), "1/3");
  // Compared exactly: p is the quotient itself, not a value read back from a rounded decimal such
  // as 0,3333.
  EXPECT_EQ(Unit1::p, 1.0 / 3.0);

  f->GenauP1->Click();
  EXPECT_EQ(d.Edit1->Text(), "1/3");
  QTest::keyClicks(edit, "0,9");
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(f->Edit3->Text(), "1/3") << "Abbrechen leaves p";
}

TEST_F(PDialogTest, ABadTextIsSaidAndTheDialogStaysOpen) {
  const double before = Unit1::p;
  // Among them are a zero denominator, a fraction above 1, five decimals, words and an empty
  // field.
  for (const char* text : {"1/0", "7/6", "0,12345", "1/1001", "ein Sechstel", ""}) {
    SCOPED_TRACE(text);
    ClearMessages();
    f->GenauP1->Click();
    TForm10& d = *f->PEingabe();
    d.Edit1->SetText(text);
    d.BitBtn1->Click();
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages().front().text, kAnteilMeldung);
    EXPECT_TRUE(d.Visible());
    // The refused text left the dialog open, so it is closed here for the next round to open it
    // afresh.
    d.BitBtn2->Click();  // Abbrechen
    EXPECT_FALSE(d.Visible());
  }
  ClearMessages();
  EXPECT_EQ(Unit1::p, before);
  EXPECT_FALSE(f->PGenau());
}

}  // namespace
