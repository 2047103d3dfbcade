// Every text of every window fits its control, in German and in English: the
// layout is fixed, so a translation must find words that fit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <set>

#include "Fit.h"
#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "Unit5/Unit5.h"
#include "Unit6/Unit6.h"
#include "Unit7/Unit7.h"
#include "Unit8/Unit8.h"
#include "app/Windows.h"
#include "vcl/Application.h"
#include "vcl/Menus.h"
#include "vcl/Translations.h"
#include "vcl/core/Translate.h"

namespace {

// The detector itself: what it must find in a window made to show each kind of misfit.
TEST(FitDetectorTest, FindsEachKindOfCutTextAndPassesTheTextsThatFit) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("fixture"));
  window.resize(400, 300);
  const QFont font(QStringLiteral("Arial"), -1);
  // Fixed geometry without a layout, so that nothing grows to suit its text and the intended cuts
  // stay.
  auto place = [](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(x, y, width, height);
  };
  // Texts that fit stand beside those that do not; they are missing from the expected set, so a
  // false report fails the test as well.
  place(new QLabel(QStringLiteral("fits"), &window), 0, 0, 100, 16);
  place(new QLabel(QStringLiteral("a label much too long"), &window), 0, 20, 30, 16);
  // Wide enough but only 20 pixels high for three lines: this one tests the height check of
  // labels.
  place(new QLabel(QStringLiteral("one\ntwo\nthree"), &window), 0, 40, 100, 20);
  // The label itself has 200 pixels, but it starts at 380 in a window 400 wide, so only 20 of them
  // show.
  place(new QLabel(QStringLiteral("beyond the window's edge"), &window), 380, 60, 200, 16);
  place(new QPushButton(QStringLiteral("OK"), &window), 0, 80, 80, 25);
  place(new QPushButton(QStringLiteral("a caption too long"), &window), 100, 80, 60, 25);
  place(new QRadioButton(QStringLiteral("a choice too long for it"), &window), 0, 110, 60, 18);
  auto* group = new QGroupBox(QStringLiteral("a title wider than its box"), &window);
  place(group, 0, 130, 50, 40);
  // Placed at x = 20 in a box 50 wide, so 30 of its 150 pixels show. The room is cut by the direct
  // parent here, not by the window.
  auto* cut = new QLabel(QStringLiteral("cut by its group box"), group);
  place(cut, 20, 15, 150, 16);
  auto* field = new QLineEdit(QStringLiteral("a field's text too long"), &window);
  place(field, 0, 180, 50, 22);
  place(new QLineEdit(QStringLiteral("12"), &window), 60, 180, 50, 22);
  auto* memo = new QPlainTextEdit(&window);
  // Eight short lines in a height of 40: each fits in width, and the overflow is reported once,
  // under the text of the last block, "8".
  memo->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  place(memo, 200, 0, 100, 40);
  auto* table = new QTableView(&window);
  auto* model = new QStandardItemModel(1, 2, table);
  model->setHorizontalHeaderLabels({QStringLiteral("k"), QStringLiteral("a heading too long")});
  table->setModel(model);
  // Both columns get the same width, so only the length of the heading decides: "k" passes, the
  // other does not.
  table->setColumnWidth(0, 40);
  table->setColumnWidth(1, 40);
  place(table, 200, 50, 190, 100);
  // Shown before measuring, so that the widgets are polished and laid out in their final fonts and
  // sizes.
  window.show();
  // A menu bar too narrow for its titles hides the last ones in its extension.
  QWidget narrow;
  narrow.setWindowTitle(QStringLiteral("narrow"));
  auto* bar = new QMenuBar(&narrow);
  bar->addMenu(QStringLiteral("&First"));
  bar->addMenu(QStringLiteral("&Second menu"));
  bar->addMenu(QStringLiteral("&Third menu"));
  bar->setGeometry(0, 0, 90, 25);
  narrow.resize(90, 60);
  narrow.show();

  // A set, because one widget can be reported more than once with the same text and the order of
  // the walk does not matter.
  std::set<std::string> found;
  for (QWidget* w : {&window, &narrow})
    for (const Misfit& m : Misfits(w)) found.insert(m.where.toStdString());
  const std::set<std::string> expected = {
      "fixture: QLabel „a label much too long“",
      "fixture: QLabel „one\ntwo\nthree“",
      "fixture: QLabel „beyond the window's edge“",
      "fixture: QPushButton „a caption too long“",
      "fixture: QRadioButton „a choice too long for it“",
      "fixture: QGroupBox „a title wider than its box“",
      "fixture: QLabel „cut by its group box“",
      "fixture: QLineEdit „a field's text too long“",
      "fixture: QPlainTextEdit „8“",
      "fixture: QTableView „a heading too long“",
      "narrow: QMenuBar „&Second menu“",
      "narrow: QMenuBar „&Third menu“",
  };
  EXPECT_EQ(found, expected);
}

// Every item of the main window's menus that opens a window or marks: all
// but those that end the program, start it anew or open the system's dialogs.
void ChooseEveryMenuItem() {
  // The menu items carry translated texts, so the German names go through the loaded catalogue
  // before they are compared.
  std::set<QString> skipped;
  for (const char* german : {"Beenden", "Diagramm speichern …", "Drucken …", "Vergrößern",
                             "Verkleinern", "Originalgröße"})
    skipped.insert(QString::fromStdString(Texts::Tr(german)));
  // Collected in full before one is triggered, so that a handler that changes a menu cannot
  // disturb the walk.
  std::vector<QAction*> actions;
  for (QMenuBar* bar : Form1->Window()->findChildren<QMenuBar*>()) {
    const QList<QAction*> titles = bar->actions();
    std::vector<QAction*> open(titles.begin(), titles.end());
    // A stack instead of recursion: an item with a submenu is replaced by the submenu's items and
    // is not triggered itself. As the last entry is taken first, the items come out from the last
    // menu to the first.
    while (!open.empty()) {
      QAction* a = open.back();
      open.pop_back();
      if (a->menu())
        for (QAction* sub : a->menu()->actions()) open.push_back(sub);
      else if (!a->isSeparator() && !skipped.count(a->text()))
        actions.push_back(a);
    }
  }
  for (QAction* a : actions) a->trigger();
}

// One change of the program's state, with the name that reports put before a misfit. The steps run
// in the order of the table and nothing is reset between them, so each one starts from what those
// before it left. The functions capture nothing and read Form1 and the other globals when they
// run, so the table can exist before the windows do.
struct Step {
  const char* what;
  std::function<void()> apply;
};

// The states whose texts are the longest: every window open, markings at the
// largest n, the normal approximation undefined, a simulation under way.
const Step kSteps[] = {
    {"every window open",
     [] {
       // The windows are opened first, since later steps use them and the test at the end expects
       // each of them to exist.
       Form1->Tabelle1->Click();
       Form1->Alpha1->Click();
       Form1->ZeigeSimulation(true);
       Form1->ZeigeHandbuch();
       Form2->Show();
       Form3->Show();
       Form4->Show();
       Form1->Show();
       ChooseEveryMenuItem();
     }},
    {"both approximations on", [] { Form1->BitBtn3->Click(), Form1->BitBtn5->Click(); }},
    {"an acceptance region at n = 200",
     [] {
       // No later step sets this scroll bar again, so the steps that follow build on this
       // position.
       Form1->ScrollBar1->SetPosition(200);
       Form1->ScrollBar3->SetPosition(37);
       Form1->MarkiereAnnahme(Seite::zweiseitig, Alpha{25, 1000});
     }},
    {"a type II error, its operating characteristic, the cumulative bars",
     [] {
       // Comes after the step that marks an acceptance region and before the steps that mark
       // something else.
       Form1->MarkiereAlternative(Anteil{1, 3});
       Form1->ZeigeOC(true);
       Form1->Kumuliert1->Click();
       Form1->ZeigeUmkehraufgaben();
       Form1->ZeigeVertrauensintervall();
     }},
    {"a left-tailed test",
     [] {
       Form1->MarkiereAnnahme(Seite::links, Alpha{1, 1000});
     }},
    {"a σ interval", [] { Form1->MarkiereSigma(258); }},
    {"p = 0", [] { Form1->ScrollBar3->SetPosition(0); }},
    {"a simulation",
     [] {
       // The step before left this scroll bar at 0; it is moved off that end before the simulation
       // starts.
       Form1->ScrollBar3->SetPosition(50);
       // This BitBtn4 belongs to the simulation window; the one clicked in the last step is
       // Form1's.
       Form1->SimulationsFenster()->BitBtn4->Click();
     }},
    {"the approximations off again", [] { Form1->BitBtn4->Click(), Form1->BitBtn6->Click(); }},
};

// Every window the program has made so far, shown or hidden: its forms and
// dialogs, not the popups of menus and tooltips.
std::vector<QWidget*> ProgramWindows() {
  // Asked anew after each step, because a step may create windows. Hidden ones are in Qt's list
  // too; a window without a title is left out.
  std::vector<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip &&
        w->windowType() != Qt::Popup && !w->windowTitle().isEmpty())
      windows.push_back(w);
  return windows;
}

// Runs with the language code as its parameter, and builds and destroys the program's windows
// around each run.
class FitTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // The catalogue is loaded before the windows are made, so that they are created with the texts
    // of the language under test. If loading fails, the assertion leaves SetUp and the test body
    // does not run.
    ASSERT_TRUE(LoadProgramCatalogue(QString::fromLatin1(GetParam())));
    CreateProgramWindows(*Application, false);
  }
  void TearDown() override {
    // The windows go first, then German comes back, so that tests that follow find the texts as
    // written.
    DestroyProgramWindows(*Application);
    LoadProgramCatalogue(QStringLiteral("de"));
  }
};

TEST_P(FitTest, EveryTextFitsItsControlInEveryState) {
  // Holds the places already reported, so a misfit that lasts through several steps appears once,
  // under the first step that showed it.
  std::set<QString> reported;
  QString misfits;
  for (const Step& step : kSteps) {
    step.apply();
    // Lets posted events, such as pending layouts and resizes, be handled before anything is
    // measured.
    QApplication::processEvents();
    for (QWidget* window : ProgramWindows())
      for (const Misfit& m : Misfits(window))
        if (reported.insert(m.where).second)
          misfits += QStringLiteral("[%1] ").arg(QString::fromUtf8(step.what)) + Describe({m});
  }
  // All misfits are gathered into one message, so a single run shows the whole list for a
  // language.
  EXPECT_TRUE(misfits.isEmpty()) << misfits.toStdString();
  // The walk saw every window the steps opened.
  const std::vector<QWidget*> walked = ProgramWindows();
  // Guards against passing for want of windows: a window that was never made, or that
  // ProgramWindows leaves out, would otherwise count as free of misfits. The casts give the list
  // one element type.
  for (TForm* f :
       {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2), static_cast<TForm*>(Form3),
        static_cast<TForm*>(Form4), static_cast<TForm*>(Form1->Tabelle()),
        static_cast<TForm*>(Form1->AnderesAlpha()),
        static_cast<TForm*>(Form1->SimulationsFenster()), static_cast<TForm*>(Form1->Handbuch())}) {
    // A null form ends the test here, before the next line would use it.
    ASSERT_NE(f, nullptr);
    EXPECT_NE(std::find(walked.begin(), walked.end(), f->Window()), walked.end()) << f->Caption();
  }
  // The walk saw the windows in the language asked for.
  EXPECT_EQ(Form1->GroupBox2->Caption(),
            std::string(GetParam()) == "de" ? "Anzahl der Stufen" : "Number of trials");
}

// The same steps run once per language. "de" tests the texts as written in the sources, "en" their
// translations.
INSTANTIATE_TEST_SUITE_P(Languages, FitTest, ::testing::Values("de", "en"));

}  // namespace
