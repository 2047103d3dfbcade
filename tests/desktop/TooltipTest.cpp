// Every control of every window says in a tooltip, in one German sentence,
// what it does, and a scroll bar names its range: the range its tooltip
// names is the one the bar has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolTip>
#include <QWidget>
#include <string>

#include "TestApp.h"
#include "Unit1/Unit1.h"
#include "Unit12/Unit12.h"
#include "Unit13/Unit13.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "Unit5/Unit5.h"
#include "Unit6/Unit6.h"
#include "Unit7/Unit7.h"
#include "Unit8/Unit8.h"
#include "app/Windows.h"
#include "vcl/Application.h"

namespace {

// Each test gets its own set of windows. SetUp creates the program's forms first, since the Zeige
// calls go through Form1, and those calls open the windows that OtherWindows() and the tests then
// reach through Form1's accessors.
class Tooltips : public testing::Test {
 protected:
  void SetUp() override {
    CreateProgramWindows(*Application);
    Form1->ZeigeTabelle();
    Form1->ZeigeSimulation();
    Form1->ZeigeHandbuch();
    Form1->ZeigeAnderesAlpha();
    Form1->ZeigeUmkehraufgaben();
    Form1->ZeigeVertrauensintervall();
  }
  void TearDown() override { DestroyProgramWindows(*Application); }

  struct Window {
    const char* name;
    TForm* form;
  };
  // Form1 itself is not in the list. The pointers are read afresh on each call and hold only until
  // TearDown destroys the windows.
  std::vector<Window> OtherWindows() const {
    return {{"calculator", Form2},
            {"Info", Form3},
            {"about", Form4},
            {"value table", Form1->Tabelle()},
            {"other level", Form1->AnderesAlpha()},
            {"simulation", Form1->SimulationsFenster()},
            {"handbook", Form1->Handbuch()},
            {"inverse tasks", Form1->Umkehraufgaben()},
            {"confidence interval", Form1->Vertrauensintervall()}};
  }
};

// One sentence: a capital first, a full stop last and none between.
bool OneSentence(const QString& s) {
  // The character before the final stop may be neither a space nor a stop, so an empty tooltip
  // fails, and so does an abbreviation such as "z. B." inside the sentence.
  static const QRegularExpression form(QStringLiteral("^[A-ZÄÖÜ][^.]*[^. ]\\.$"));
  return form.match(s).hasMatch();
}

TEST_F(Tooltips, EveryControlOfTheOtherWindowsSaysWhatItDoesInOneSentence) {
  for (const Window& w : OtherWindows()) {
    SCOPED_TRACE(w.name);
    int controls = 0;
    for (QWidget* c : w.form->Handle()->findChildren<QWidget*>()) {
      // A bit test, because Qt::StrongFocus and Qt::WheelFocus contain the TabFocus bit as well;
      // widgets that Tab does not reach, such as plain labels, need no tooltip here.
      if (!(c->focusPolicy() & Qt::TabFocus)) continue;
      ++controls;
      SCOPED_TRACE(c->accessibleName().toStdString() + " " + c->metaObject()->className());
      EXPECT_TRUE(OneSentence(c->toolTip())) << "'" << c->toolTip().toStdString() << "'";
    }
    // Without this a window in which no control was found would pass with nothing checked.
    EXPECT_GT(controls, 0);
  }
}

// "von 1 bis 1 000 000", "von 0 bis 1 in Hundertsteln": the numbers as the bar's positions.
int Position(QString text, bool hundredths) {
  // toInt() gives 0 for text with spaces inside, so the grouping goes first: "1 000 000" becomes
  // 1000000, and "1" in hundredths becomes position 100.
  text.remove(QLatin1Char(' '));
  return text.toInt() * (hundredths ? 100 : 1);
}

TEST_F(Tooltips, ScrollBarsNameTheRangeTheyHave) {
  const struct {
    TScrollBar* bar;
    const char* range;
  } bars[] = {{Form2->ScrollBar1, "von 0 bis 200"},
              {Form2->ScrollBar2, "von 0 bis n"},
              {Form2->ScrollBar3, "von 0 bis 1 in Hundertsteln"},
              {Form1->SimulationsFenster()->ScrollBar1, "von 1 bis 1 000 000"}};
  // The second number must end in a digit, so its group takes the spaces between digits but not
  // the one before "in Hundertsteln". The third group is empty when that ending is absent.
  static const QRegularExpression numbers(
      QStringLiteral("von ([0-9]+) bis ([0-9][0-9 ]*[0-9]|[0-9])( in Hundertsteln)?"));
  for (const auto& b : bars) {
    const auto* q = qobject_cast<QScrollBar*>(b.bar->Handle());
    ASSERT_NE(q, nullptr);
    const QString tip = q->toolTip();
    SCOPED_TRACE(tip.toStdString());
    // Checked before the numbers are parsed, so the bar whose range ends in n is still held to its
    // wording.
    EXPECT_TRUE(tip.contains(QString::fromUtf8(b.range)));
    const auto m = numbers.match(tip);
    if (!m.hasMatch()) continue;  // a range up to n moves with n
    const bool hundredths = m.capturedLength(3) > 0;
    EXPECT_EQ(Position(m.captured(1), hundredths), q->minimum());
    EXPECT_EQ(Position(m.captured(2), hundredths), q->maximum());
  }
}

TEST_F(Tooltips, QtShowsTheTooltipOfTheControlUnderThePointer) {
  QWidget* button = Form1->SimulationsFenster()->BitBtn7->Handle();
  Form1->SimulationsFenster()->Show();
  // Sending the help event directly spares the wait for Qt's hover delay; sendEvent returns after
  // the button has handled it, so the text can be read at once.
  QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(button, &rest);
  EXPECT_EQ(QToolTip::text().toStdString(),
            "Verwirft alle Wiederholungen und beginnt mit dem Startwert von vorn.");
  // The tooltip belongs to the whole application and would otherwise outlast this test.
  QToolTip::hideText();
}

}  // namespace
