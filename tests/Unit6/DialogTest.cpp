// The level dialog on its real widgets: typed with real keys, OK clicked, and
// what the main window's limits do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "MainWindowFixture.h"
#include "TestApp.h"
#include "Unit6/Unit6.h"
#include "vcl/Translations.h"

namespace {

// Drives the level dialog of a main window through Qt key and mouse events and reads the outcome
// from that window's two limit scroll bars, ScrollBar4 (lower) and ScrollBar5 (upper). A test
// first sets the window's state, then opens the dialog, enters a level and accepts or cancels; the
// limits must move only on acceptance. Recorded messages are shared state, so they are cleared
// between tests and between cases that count them. The last tests call BruchHinweis directly,
// without a window, for the hint text in German and English.
class DialogTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (d()) d()->Hide();
    ClearMessages();  // each test checks its own messages
    MainWindowTest::TearDown();
  }
  // Asked afresh on each call. The helpers below use the result unchecked, so the dialog must have
  // been opened before they run.
  TForm6* d() const { return f->AnderesAlpha(); }
  // Goes straight to the field whatever has the focus, and clears it first, so "" leaves it empty.
  void Type(const char* text) {
    auto* edit = static_cast<QLineEdit*>(d()->Edit1->Handle());
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  void ClickOk() { QTest::mouseClick(d()->BitBtn1->Handle(), Qt::LeftButton); }
  // A key to whatever has the focus in the dialog, as the window system delivers it.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focused = d()->Handle()->focusWidget();
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(focused, nullptr) << "nothing in the dialog has the focus";
    QTest::keyClick(focused, key, modifiers);
  }
  // pos is p in percent: Open(41, 40) gives p = 0,4. The limits start at 1 and 2, which a
  // cancelled dialog must leave alone.
  void Open(int n, int pos) {
    Set(n, pos, 150, 1, 2);
    f->ZeigeAnderesAlpha();
    // Without an active window the focus checks and the keys sent to the focused widget would be
    // unreliable.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d()->Handle()));
  }
};

TEST_F(DialogTest, MarksTheRegionOfTheTypedLevel) {
  // The limits enclose the outcomes that do not reject. 10 % two-sided puts 5 % on each side,
  // hence the same 42 and 58 as the one-sided 5 % cases.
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
    // No case expects 90 or 95, so limits left unmoved cannot pass.
    Set(100, 50, 150, 90, 95);
    f->ZeigeAnderesAlpha();
    ASSERT_TRUE(d()->Visible());
    TRadioButton* sides[] = {d()->RadioButton1, d()->RadioButton2, d()->RadioButton3};
    // Clicked near the left edge, since a Qt radio button answers only on its indicator and label,
    // which the centre of a wide one can miss.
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
  // Both ends of the range are tried from outside: 0,05 lies below 0,1, and 50,5 above 50.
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
  // A level OK would take, so the unchanged limits are due to the cancelling.
  Type("5");
  QTest::mouseClick(d()->BitBtn2->Handle(), Qt::LeftButton);
  EXPECT_FALSE(d()->Visible());
  EXPECT_EQ(f->ScrollBar4->Position(), 90);
  EXPECT_EQ(f->ScrollBar5->Position(), 95);
}

// Typed over the level shown on opening, Return takes it: 2,5 % and not 2,55 %.
TEST_F(DialogTest, TypedLevelReplacesTheShownOneAndReturnTakesIt) {
  Open(41, 40);
  EXPECT_EQ(d()->Label2->Caption(), "H₀: p = 0,4; n = 41");
  EXPECT_TRUE(d()->Edit1->Focused());
  // Not Type(), which clears the field itself and would hide a missing selection.
  QTest::keyClicks(d()->Handle()->focusWidget(), "2,5");
  EXPECT_EQ(d()->Edit1->Text(), "2,5");
  Key(Qt::Key_Return);
  EXPECT_FALSE(d()->Visible());
  EXPECT_EQ(f->ScrollBar4->Position(), 10);
  EXPECT_EQ(f->ScrollBar5->Position(), 24);
  // Opened again for another state: that hypothesis, the text selected again.
  Open(100, 50);
  EXPECT_EQ(d()->Label2->Caption(), "H₀: p = 0,5; n = 100");
  QTest::keyClicks(d()->Handle()->focusWidget(), "5");
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  // 5 % leaves 2,5 % a side: P(X ≤ 39) is about 1,8 %, P(X ≤ 40) about 2,8 %, so 40 is the first
  // outcome kept.
  EXPECT_EQ(f->ScrollBar4->Position(), 40);
  EXPECT_EQ(f->ScrollBar5->Position(), 60);
  EXPECT_TRUE(RecordedMessages().empty());
}

// Escape is Abbrechen; Return on the focused Abbrechen too.
TEST_F(DialogTest, EscapeAndReturnOnAbbrechenChangeNothing) {
  for (bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "Return on Abbrechen");
    Open(41, 40);
    QTest::keyClicks(d()->Handle()->focusWidget(), "10");
    if (!escape) d()->BitBtn2->SetFocus();
    Key(escape ? Qt::Key_Escape : Qt::Key_Return);
    EXPECT_FALSE(d()->Visible());
    EXPECT_EQ(f->ScrollBar4->Position(), 1);
    EXPECT_EQ(f->ScrollBar5->Position(), 2);
  }
}

// From the level's field: OK, Abbrechen, the side chosen, the field again.
TEST_F(DialogTest, TabWalksTheStoredOrder) {
  Open(41, 40);
  d()->RadioButton2->SetChecked(true);
  const std::vector<QWidget*> expected = {d()->BitBtn1->Handle(), d()->BitBtn2->Handle(),
                                          d()->RadioButton2->Handle(), d()->Edit1->Handle()};
  std::vector<QWidget*> seen;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Key(Qt::Key_Tab);
    seen.push_back(d()->Handle()->focusWidget());
  }
  EXPECT_EQ(seen, expected);
  // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with a modifier.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(d()->Handle()->focusWidget(), d()->RadioButton2->Handle());
  d()->RadioButton1->SetChecked(true);
}

TEST_F(DialogTest, HintWhileTheLevelLooksLikeAFraction) {
  Open(41, 40);
  EXPECT_EQ(d()->Label3->Caption(), "");
  Type("0,1");
  EXPECT_EQ(d()->Label3->Caption(), "0,1 heißt 0,1 %, nicht 10 %");
  Type("10");
  EXPECT_EQ(d()->Label3->Caption(), "");
}

TEST(BruchHinweisTest, NamesTheLevelAndAHundredTimesIt) {
  // Only values above 0 and below 1 get a hint. The number is rewritten first: ",5" gains its
  // zero, "0,10" and "00,001" lose theirs, and spaces and % go.
  const struct {
    const char* text;
    const char* hint;
  } cases[] = {
      {"0,1", "0,1 heißt 0,1 %, nicht 10 %"},
      {"0.05", "0,05 heißt 0,05 %, nicht 5 %"},
      {",5", "0,5 heißt 0,5 %, nicht 50 %"},
      {" 0,025 % ", "0,025 heißt 0,025 %, nicht 2,5 %"},
      {"0,10", "0,1 heißt 0,1 %, nicht 10 %"},
      {"00,001", "0,001 heißt 0,001 %, nicht 0,1 %"},
      {"2,5", ""},
      {"1", ""},
      {"0", ""},
      {"0,0", ""},
      {"", ""},
      {"0,1,1", ""},
      {"-0,1", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BruchHinweis(c.text), c.hint) << "'" << c.text << "'";
}

// In English the hint writes its numbers with a point, whichever sign was typed.
TEST(BruchHinweisTest, EnglishWritesAPoint) {
  ASSERT_TRUE(LoadProgramCatalogue(QStringLiteral("en")));
  EXPECT_EQ(BruchHinweis("0,05"), "0.05 means 0.05 %, not 5 %");
  EXPECT_EQ(BruchHinweis("0.025"), "0.025 means 0.025 %, not 2.5 %");
  // The catalogue outlives the test; left in English, it would break later tests that expect
  // German text.
  LoadProgramCatalogue(QStringLiteral("de"));
}

}  // namespace
