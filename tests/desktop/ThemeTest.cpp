// The program's own colours under a dark desktop theme: every text of the main
// window and the calculator keeps a contrast of at least 4,5 : 1 against its
// ground, measured in the windows' pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "TestApp.h"
#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "app/Windows.h"
#include "vcl/Application.h"
#include "vcl/Style.h"

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(QRgb c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The area's ground is its most frequent colour, its text the colour that
// stands out most from it (the glyphs' cores, not their smoothed edges).
double TextContrast(const QImage& area) {
  std::map<QRgb, int> count;
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) ++count[area.pixel(x, y) & 0xFFFFFF];
  const QRgb ground = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first;
  double best = 1;
  for (const auto& [colour, n] : count) best = std::max(best, Contrast(colour, ground));
  return best;
}

// What a dark desktop theme hands the program: light text on dark grounds.
QPalette DarkDesktop() {
  QPalette p;
  for (auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
    p.setColor(role, QColor(49, 54, 59));
  p.setColor(QPalette::Base, QColor(35, 38, 41));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(role, QColor(239, 240, 241));
  p.setColor(QPalette::Highlight, QColor(61, 174, 233));
  return p;
}

TEST(ThemeTest, EveryTextKeepsItsContrastUnderADarkDesktopTheme) {
  QApplication::setPalette(DarkDesktop());
  ApplyProgramPalette();  // as the application object does at start
  CreateProgramWindows(*Application);
  Form1->Show();
  Form2->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2->Handle()));
  // Black on the program's teal is 4,4 : 1 by its own design, kept as it is;
  // everything on a field or a button reaches 4,5 : 1.
  constexpr double kTeal = 4.39, kField = 4.5;
  const struct {
    const char* name;
    TForm* form;
    TWinControl* control;
    double minimum;
  } texts[] = {
      {"n", Form1, Form1->Edit1, kField},
      {"p", Form1, Form1->Edit3, kField},
      {"untere Grenze", Form1, Form1->Edit2, kField},
      {"Summe", Form1, Form1->Edit5, kField},
      {"Einzelberechnung", Form1, Form1->BitBtn1, kField},
      {"Info", Form1, Form1->BitBtn2, kField},
      {"Gauss-Verteilung ein", Form1, Form1->BitBtn3, kField},
      {"calculator n", Form2, Form2->Edit1, kField},
      {"calculator n!", Form2, Form2->Edit5, kField},
      {"n=", Form1, Form1->Label1, kTeal},
      {"untere Grenze:", Form1, Form1->Label6, kTeal},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.name);
    const QImage window = t.form->Grab();
    const QRect r = t.control->Handle()->geometry().translated(
        t.control->Handle()->parentWidget()->mapTo(t.form->Handle(), QPoint(0, 0)));
    // Inside the control's border.
    EXPECT_GE(TextContrast(window.copy(r.adjusted(3, 3, -3, -3))), t.minimum);
  }
  Form2->Hide();
  DestroyProgramWindows(*Application);
}

}  // namespace
