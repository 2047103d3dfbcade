// F1 opens the handbook from every window, at the page for that window (at
// its place on the page where it has one); from a modal dialog the handbook
// is modal over it, so that it can be read and scrolled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <functional>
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

struct Case {
  const char* name;
  std::function<TForm*()> open;           // shows the window
  std::function<TWinControl*()> focused;  // where the key is typed
  const char* page;                       // what the handbook then shows
};

TForm* Shown(TForm* form) {
  form->Show();
  return form;
}

const Case kCases[] = {
    {"calculator", [] { return Shown(Form2); }, [] { return Form2->Edit1; },
     "fenster.html#einzelberechnung"},
    {"Info", [] { return Shown(Form3); }, [] { return Form3->RichEdit1; }, "faustregeln.html"},
    {"about", [] { return Shown(Form4); }, [] { return Form4->Edit1; }, "index.html"},
    {"value table", [] { return (Form1->ZeigeTabelle(), Form1->Tabelle()); },
     [] { return Form1->Tabelle()->StringGrid1; }, "fenster.html#wertetabelle"},
    {"simulation", [] { return (Form1->ZeigeSimulation(), Form1->SimulationsFenster()); },
     [] { return Form1->SimulationsFenster()->ScrollBar1; }, "fenster.html#simulation"},
    {"other level", [] { return (Form1->ZeigeAnderesAlpha(), Form1->AnderesAlpha()); },
     [] { return Form1->AnderesAlpha()->Edit1; }, "werkzeuge.html#markieren"},
    {"inverse tasks", [] { return (Form1->ZeigeUmkehraufgaben(), Form1->Umkehraufgaben()); },
     [] { return Form1->Umkehraufgaben()->Edit4; }, "werkzeuge.html#umkehraufgaben"},
    {"confidence interval",
     [] { return (Form1->ZeigeVertrauensintervall(), Form1->Vertrauensintervall()); },
     [] { return Form1->Vertrauensintervall()->Edit2; }, "werkzeuge.html#vertrauensintervall"},
};

class HelpKey : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    CreateProgramWindows(*Application);
    Form1->Show();
  }
  void TearDown() override { DestroyProgramWindows(*Application); }
};

TEST_P(HelpKey, F1ShowsTheHandbookAtThePageForTheWindow) {
  const Case& c = GetParam();
  TForm* form = c.open();
  form->Handle()->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()->window()));
  TWinControl* control = c.focused();
  control->SetFocus();
  QTest::keyClick(control->Handle(), Qt::Key_F1);

  TForm8* handbook = Form1->Handbuch();
  ASSERT_NE(handbook, nullptr);
  EXPECT_TRUE(handbook->Visible());
  EXPECT_EQ(handbook->HtmlView1->Source(), std::string("qrc:/handbuch/") + c.page);
  // The place named is one the page has, in German and in English.
  const QString page = QString::fromUtf8(c.page);
  const QString file = page.section(QLatin1Char('#'), 0, 0);
  const QString place = page.section(QLatin1Char('#'), 1);
  for (const char* folder : {":/handbuch/", ":/handbuch/en/"}) {
    QFile html(QString::fromLatin1(folder) + file);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly)) << folder;
    if (!place.isEmpty()) {
      EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains("<a name=\"" + place + "\">"))
          << folder;
    }
  }

  // Over a modal dialog the handbook is the window that takes input.
  const bool dialog = form->Handle()->window()->isModal();
  EXPECT_EQ(handbook->Handle()->window()->isModal(), dialog);
  if (dialog) {
    EXPECT_EQ(QApplication::activeModalWidget(), handbook->Handle()->window());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, HelpKey, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
});

// Shown again once the dialog is gone, the handbook is an ordinary window.
TEST(HelpKeyAfterADialog, HandbookIsModelessAgainWithoutTheDialog) {
  CreateProgramWindows(*Application);
  Form1->Show();
  Form1->ZeigeAnderesAlpha();
  TForm* dialog = Form1->AnderesAlpha();
  dialog->Handle()->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog->Handle()->window()));
  QTest::keyClick(Form1->AnderesAlpha()->Edit1->Handle(), Qt::Key_F1);
  ASSERT_NE(Form1->Handbuch(), nullptr);
  ASSERT_TRUE(Form1->Handbuch()->Handle()->window()->isModal());
  Form1->Handbuch()->Hide();
  dialog->Hide();
  Form1->ZeigeHandbuch();
  EXPECT_FALSE(Form1->Handbuch()->Handle()->window()->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  DestroyProgramWindows(*Application);
}

}  // namespace
