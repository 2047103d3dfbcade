// Every window of the program opens fully inside the screen it opens on, run
// under Xvfb at the sizes of a school's projector and laptop: the value table
// beside the main window where there is room, else overlapping it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <string>

#include "TestApp.h"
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

namespace {

// What the window covers on the screen, its frame included; without a window
// manager, the frame the layer counts on.
QRect Covered(TForm* form) {
  QWidget* w = form->Handle()->window();
  const QRect frame = w->frameGeometry();
  return frame.size() != w->size() ? frame : QRect(w->pos(), w->size() + QSize(8, 27));
}

TEST(ScreenFitTest, EveryWindowOpensInsideTheAvailableArea) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  SCOPED_TRACE(std::to_string(area.width()) + " x " + std::to_string(area.height()));
  CreateProgramWindows(*Application);
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Handle()));
  Form1->ZeigeTabelle();
  Form2->Show();
  Form3->Show();
  Form4->Show();
  Form1->ZeigeAnderesAlpha();
  Form1->ZeigeSimulation();
  Form1->ZeigeHandbuch();
  const struct {
    const char* name;
    TForm* form;
  } windows[] = {{"main window", Form1},
                 {"value table", Form1->Tabelle()},
                 {"calculator", Form2},
                 {"Info", Form3},
                 {"about", Form4},
                 {"other level", Form1->AnderesAlpha()},
                 {"simulation", Form1->SimulationsFenster()},
                 {"handbook", Form1->Handbuch()}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    ASSERT_TRUE(w.form->Visible());
    EXPECT_TRUE(area.contains(Covered(w.form)))
        << "at " << Covered(w.form).x() << ", " << Covered(w.form).y() << " size "
        << Covered(w.form).width() << " x " << Covered(w.form).height();
  }
  // Where the screen is wide enough for both, the table leaves the main window free.
  const bool room = Covered(Form1).right() + Covered(Form1->Tabelle()).width() <= area.right();
  EXPECT_EQ(Covered(Form1).intersects(Covered(Form1->Tabelle())), !room);
  Form1->AnderesAlpha()->Hide();
  Form1->SimulationsFenster()->Hide();
  DestroyProgramWindows(*Application);
}

}  // namespace
