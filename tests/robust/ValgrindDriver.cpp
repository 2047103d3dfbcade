// The program as it starts (the same steps as app/main.cpp), driven from inside
// its own event loop because it has no command line: one change per scroll bar,
// one click per button, the calculator's message box shown and dismissed, a
// change of the decimal separator, then the main window closed, which ends the
// loop. Run under memcheck by scripts/valgrind.sh; exits 0 when every step ran.
#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "app/Windows.h"
#include "vcl/Application.h"
#include "vcl/Buttons.h"
#include "vcl/ScrollBar.h"
#include "vcl/Translations.h"
#include "vcl/core/Messages.h"
#include "vcl/core/NumberText.h"

namespace {

QScrollBar* Bar(TScrollBar* b) { return static_cast<QScrollBar*>(b->Handle()); }

void Key(TScrollBar* b, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(b->Handle(), &press);
}

void Press(TBitBtn* b) { static_cast<QPushButton*>(b->Handle())->click(); }

bool drove = false;
int boxes = 0;

void Drive() {
  TForm1& m = *Form1;
  TForm2& c = *Form2;
  // Main window: arrow, key, thumb, trough and End, each a real widget path.
  Bar(m.ScrollBar1)->triggerAction(QAbstractSlider::SliderSingleStepSub);
  Key(m.ScrollBar3, Qt::Key_Right);
  Bar(m.ScrollBar2)->setSliderDown(true);
  Bar(m.ScrollBar2)->setSliderPosition(300);
  Bar(m.ScrollBar2)->setSliderDown(false);
  Bar(m.ScrollBar5)->triggerAction(QAbstractSlider::SliderPageStepAdd);
  Key(m.ScrollBar5, Qt::Key_End);
  Key(m.ScrollBar4, Qt::Key_End);
  Press(m.BitBtn3);
  Press(m.BitBtn5);
  Bar(m.ScrollBar1)->triggerAction(QAbstractSlider::SliderSingleStepSub);  // limits follow n down
  Press(m.BitBtn4);
  Press(m.BitBtn6);
  Press(m.BitBtn2);
  Press(m.BitBtn7);
  Form3->Close();
  Form4->Close();

  // Calculator: k above the new n shows the real message box, closed by the
  // timer below from inside its modal loop.
  Press(m.BitBtn1);
  QTimer dismiss;
  QObject::connect(&dismiss, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  dismiss.start(50);
  Bar(c.ScrollBar2)->setValue(30);
  Bar(c.ScrollBar1)->setValue(20);
  Key(c.ScrollBar3, Qt::Key_Left);
  dismiss.stop();
  Key(c.ScrollBar2, Qt::Key_Home);
  Form2->Close();

  // A locale change: texts written afterwards take the new separator.
  SetDecimalSeparator(DecimalSeparator() == ',' ? '.' : ',');
  Bar(m.ScrollBar3)->triggerAction(QAbstractSlider::SliderSingleStepAdd);

  drove = true;
  Form1->Close();
}

}  // namespace

int main(int argc, char** argv) {
  LoadProgramCatalogue(QStringLiteral("de"));  // the German texts, whatever the locale
  TApplication app(argc, argv);
  app.Initialize();
  // Count the boxes on their way to the real ones: k above n shows two.
  MessageHandler real = SetMessageHandler(nullptr);
  SetMessageHandler([real](MessageKind kind, const std::string& text) {
    ++boxes;
    real(kind, text);
  });
  CreateProgramWindows(app);
  QTimer::singleShot(0, Drive);
  const int code = app.Run();
  std::fprintf(stderr, "driver: %s, %d message boxes, event loop returned %d\n",
               drove ? "all steps ran" : "steps missing", boxes, code);
  return drove && boxes == 2 && code == 0 ? 0 : 1;
}
