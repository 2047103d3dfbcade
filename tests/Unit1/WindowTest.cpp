// The main window's texts, its summation limits and its buttons.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <functional>
#include <string>

#include "MainWindowFixture.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "vcl/Application.h"
#include "vcl/Buttons.h"
#include "vcl/gfx/QtBridge.h"

namespace {

using WindowTest = MainWindowTest;

// Which of the overlay controls are visible: BitBtn3..6, then Image2..5.
std::string OverlayControls(const TForm1& f) {
  std::string s;
  for (const TControl* c :
       {static_cast<const TControl*>(f.BitBtn3), static_cast<const TControl*>(f.BitBtn4),
        static_cast<const TControl*>(f.BitBtn5), static_cast<const TControl*>(f.BitBtn6)})
    s += c->Visible() ? '1' : '0';
  s += ' ';
  for (const TControl* c : {f.Image2, f.Image3, f.Image4, f.Image5}) s += c->Visible() ? '1' : '0';
  return s;
}

TEST_F(WindowTest, StartsWithTheTextsAndRangesOfTwentyTrials) {
  EXPECT_EQ(f->Caption(), "Binomialverteilung" + std::string(40, ' ') + "QUORVANTEL" +
                              std::string(35, ' ') + "R. Tellmar");
  EXPECT_EQ(f->ClientWidth(), 712 - 8);
  EXPECT_EQ(f->ClientHeight(), 580 - 27);
  EXPECT_EQ(f->Edit1->Text(), "20");
  EXPECT_EQ(f->Edit3->Text(), "0,5");
  EXPECT_EQ(f->Edit2->Text(), "0");
  EXPECT_EQ(f->Edit4->Text(), "0");
  EXPECT_EQ(f->Edit5->Text(), "0,00000");
  EXPECT_EQ(f->ScrollBar5->Max(), 20) << "the upper limit can go from 0 to n";
  EXPECT_EQ(f->ScrollBar4->Max(), 0) << "the lower limit cannot move until the upper one rises";
  // BitBtn3 and BitBtn5 are shown, their counterparts BitBtn4 and BitBtn6 are hidden, and so are
  // the four images.
  EXPECT_EQ(OverlayControls(*f), "1010 0000");
  EXPECT_FALSE(f->DoubleBuffered());
  EXPECT_FALSE(f->Image2->HasPicture()) << "the overlays are not drawn at start";
  EXPECT_FALSE(f->Image3->HasPicture());
  EXPECT_TRUE(f->Image4->HasPicture()) << "the formula panels have their stored pictures";
  EXPECT_TRUE(f->Image5->HasPicture());
}

TEST_F(WindowTest, ProgramStartMakesTheMainWindowFirst) {
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_EQ(Form1->Edit1->Text(), "20") << "its creation handler ran";
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form3->Visible());
  EXPECT_FALSE(Form4->Visible());
}

// Read beside the main window's creation, the icon is every window's by the
// time the program has made its windows.
TEST_F(WindowTest, ProgramStartGivesTheWindowsTheProgramsIcon) {
  const QImage stored = ReadPicture(":/images/icon.png");
  ASSERT_FALSE(stored.isNull());
  const QIcon icon = QApplication::windowIcon();
  // The list must hold exactly one size, the stored picture's own, so the pixmap asked for below
  // comes back unscaled.
  ASSERT_EQ(icon.availableSizes(), QList<QSize>{stored.size()});
  // The trip through a pixmap can change the pixel format, and images of different formats do not
  // compare equal, so the result is converted back first.
  EXPECT_EQ(icon.pixmap(stored.size()).toImage().convertToFormat(stored.format()), stored);
}

// The bar's position is p in hundredths. No zeros are padded on: position 100 gives "1" and not
// "1,00", while position 7 keeps the zero it needs in "0,07".
TEST_F(WindowTest, PShowsAsAGeneralNumber) {
  const struct {
    int position;
    const char* text;
  } cases[] = {{0, "0"}, {1, "0,01"}, {7, "0,07"}, {29, "0,29"}, {99, "0,99"}, {100, "1"}};
  for (const auto& t : cases) {
    f->ScrollBar3->SetPosition(t.position);
    EXPECT_EQ(f->Edit3->Text(), t.text) << t.position;
  }
}

TEST_F(WindowTest, UpperLimitBelowTheLowerPullsItDown) {
  // The upper limit has to rise first, because the lower bar's maximum follows it and is still 0
  // at the start.
  f->ScrollBar5->SetPosition(5);
  EXPECT_EQ(f->ScrollBar4->Max(), 5) << "the lower limit's range widens";
  f->ScrollBar4->SetPosition(5);
  EXPECT_EQ(f->Edit2->Text(), "5");

  int lowerRuns = 0;
  // The form's own handler is kept and called from the counting one. Without that call the lower
  // limit's field and the sum would no longer follow the bar.
  const TNotifyEvent lower = f->ScrollBar4->OnChange;
  f->ScrollBar4->OnChange = [&](TObject* s) {
    ++lowerRuns;
    lower(s);
  };
  f->ScrollBar5->SetPosition(3);
  EXPECT_EQ(lowerRuns, 1) << "the lower limit's handler runs once, nested";
  EXPECT_EQ(f->ScrollBar4->Position(), 3);
  EXPECT_EQ(f->Edit2->Text(), "3");
  EXPECT_EQ(f->Edit4->Text(), "3");
  // One term is left in the sum: C(20, 3) / 2^20 = 1140 / 1048576 = 0,00109.
  EXPECT_EQ(f->Edit5->Text(), "0,00109") << "the sum of the final range 3..3";
}

TEST_F(WindowTest, FewerTrialsPullBothLimitsDownAndMoreLeaveThem) {
  // Twenty trials with p at 50 hundredths and the limits 12..15, both above the 10 trials that
  // come next.
  Set(20, 50, 150, 12, 15);
  int lowerRuns = 0, upperRuns = 0;
  const TNotifyEvent lower = f->ScrollBar4->OnChange, upper = f->ScrollBar5->OnChange;
  f->ScrollBar4->OnChange = [&](TObject* s) {
    ++lowerRuns;
    lower(s);
  };
  f->ScrollBar5->OnChange = [&](TObject* s) {
    ++upperRuns;
    upper(s);
  };

  // Both limits lie above the new n, so 15 and 12 each drop to 10. One run per handler shows that
  // the nested changes do not set each other off again.
  f->ScrollBar1->SetPosition(10);
  EXPECT_EQ(upperRuns, 1);
  EXPECT_EQ(lowerRuns, 1);
  EXPECT_EQ(f->Edit4->Text(), "10");
  EXPECT_EQ(f->Edit2->Text(), "10");
  // The range is now 10..10, and P(X = 10) of B(10; 0,5) is 1/1024 = 0,00098.
  EXPECT_EQ(f->Edit5->Text(), "0,00098");
  // With n = 10 the bars stand 59 pixels apart, starting from x = 80 for k = 0, so bar 10 is
  // probed at x = 670 and bar 9 at x = 611.
  EXPECT_EQ(Hex(Chart().Pixel(80 + 59 * 10, 379)), Hex(clRed)) << "only bar 10 is red";
  EXPECT_EQ(Hex(Chart().Pixel(80 + 59 * 9, 379)), Hex(clAqua));

  // Raising n widens the upper bar's range to 20 again, but the lower bar's maximum stays at the
  // upper limit, 10.
  f->ScrollBar1->SetPosition(20);
  EXPECT_EQ(f->ScrollBar5->Position(), 10);
  EXPECT_EQ(f->ScrollBar4->Position(), 10);
  EXPECT_EQ(f->ScrollBar5->Max(), 20);
  EXPECT_EQ(f->ScrollBar4->Max(), 10);
  // The range is still 10..10, now of B(20; 0,5): 184756 / 1048576 = 0,17620.
  EXPECT_EQ(f->Edit5->Text(), "0,17620");
}

TEST_F(WindowTest, AKeyOnTheScrollBarForNRedrawsTheChart) {
  // The picture is held by value, so the redraw cannot alter what the comparison below starts
  // from.
  const QImage before = *f->Image1->Picture();
  QTest::keyClick(f->ScrollBar1->Handle(), Qt::Key_Right);
  EXPECT_EQ(f->Edit1->Text(), "21");
  EXPECT_NE(*f->Image1->Picture(), before);
  EXPECT_EQ(Unit1::n, 21u);
}

TEST_F(WindowTest, TypedTextChangesNothing) {
  const QImage before = *f->Image1->Picture();
  // The keys go straight to the field's widget and land behind the "20" already there, which gives
  // "2099".
  QTest::keyClicks(f->Edit1->Handle(), "99");
  QTest::keyClicks(f->Edit5->Handle(), "1");
  EXPECT_EQ(f->Edit1->Text(), "2099") << "the typed text stays";
  EXPECT_EQ(*f->Image1->Picture(), before);
  EXPECT_EQ(f->ScrollBar1->Position(), 20);
  // A change of the y scale redraws the chart without touching n. It tells the two fields apart:
  // the typed n survives, the typed sum is overwritten.
  f->ScrollBar2->SetPosition(151);
  EXPECT_EQ(f->Edit1->Text(), "2099") << "only a change of n writes the field";
  EXPECT_EQ(f->Edit5->Text(), "0,00000") << "every drawing writes the sum";
  // The bar still stood at 20 whatever the field said, so 19 is a real change and its handler
  // writes the field anew.
  f->ScrollBar1->SetPosition(19);
  EXPECT_EQ(f->Edit1->Text(), "19");
}

TEST_F(WindowTest, OverlayButtonsSwitchTheirControls) {
  // In the second text a pair of buttons swaps places when clicked. "3" hides BitBtn3, shows
  // BitBtn4 and turns on Image2 and Image4; "5" does the same with BitBtn5, BitBtn6, Image3 and
  // Image5. The two pairs are independent, so "35" has all four images on, and "354" leaves just
  // the second pair's.
  const struct {
    const char* clicks;  // BitBtn numbers
    const char* visible;
  } cases[] = {
      {"3", "0110 1010"},  {"34", "1010 0000"},  {"5", "1001 0101"},   {"56", "1010 0000"},
      {"35", "0101 1111"}, {"354", "1001 0101"}, {"356", "0110 1010"}, {"3434", "1010 0000"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.clicks);
    // A case's clicks assume the buttons of the starting state, so what the previous case switched
    // must not carry over.
    Restart();
    for (const char* c = t.clicks; *c; ++c) {
      TBitBtn* b = *c == '3'   ? f->BitBtn3
                   : *c == '4' ? f->BitBtn4
                   : *c == '5' ? f->BitBtn5
                               : f->BitBtn6;
      ASSERT_TRUE(b->Visible()) << "the button clicked is the one shown";
      b->Click();
    }
    EXPECT_EQ(OverlayControls(*f), t.visible);
  }
}

TEST_F(WindowTest, DoubleBufferingStartsWithTheFirstOverlay) {
  const struct {
    const char* first;
    std::function<void(TForm1&)> act;
    // One flag serves two expectations: double buffering goes on together with the first overlay
    // picture. The limits and the Info button draw no overlay, so both stay off.
    bool on;
  } cases[] = {
      {"Gauss-Verteilung ein", [](TForm1& w) { w.BitBtn3->Click(); }, true},
      {"Poisson-Verteilung ein", [](TForm1& w) { w.BitBtn5->Click(); }, true},
      {"a change of n", [](TForm1& w) { w.ScrollBar1->SetPosition(21); }, true},
      {"a change of p", [](TForm1& w) { w.ScrollBar3->SetPosition(40); }, true},
      {"a change of the y scale", [](TForm1& w) { w.ScrollBar2->SetPosition(151); }, true},
      {"a change of the limits",
       [](TForm1& w) {
         // Upper before lower: at the start the lower bar's range is 0..0, and position 2 can be
         // reached once the upper limit is 4.
         w.ScrollBar5->SetPosition(4);
         w.ScrollBar4->SetPosition(2);
       },
       false},
      {"Info", [](TForm1& w) { w.BitBtn2->Click(); }, false},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.first);
    Restart();
    t.act(*f);
    EXPECT_EQ(f->DoubleBuffered(), t.on);
    EXPECT_EQ(f->Image2->HasPicture() || f->Image3->HasPicture(), t.on)
        << "the overlays get their pictures at their first drawing";
    // Switching an overlay on and off again leaves none visible, yet the buffering has to stay.
    // This also holds for the cases that began without it.
    f->BitBtn3->Click();
    f->BitBtn4->Click();
    EXPECT_TRUE(f->DoubleBuffered()) << "and keep it";
  }
}

TEST_F(WindowTest, ButtonsShowTheirWindowsAndAShownWindowOnlyComesToTheFront) {
  const struct {
    // A member pointer rather than a button, so that the table names the button and the loop looks
    // it up in the fixture's window.
    TBitBtn* TForm1::*button;
    TForm* window;
  } cases[] = {{&TForm1::BitBtn1, Form2}, {&TForm1::BitBtn2, Form3}, {&TForm1::BitBtn7, Form4}};
  // The window must be on screen for the mouse clicks below and for the check that it stays open.
  f->Show();
  for (const auto& t : cases) {
    SCOPED_TRACE((f.get()->*t.button)->Caption());
    QTest::mouseClick((f.get()->*t.button)->Handle(), Qt::LeftButton);
    EXPECT_TRUE(t.window->Visible());
    EXPECT_TRUE(f->Visible()) << "the main window stays open";
  }
  Form2->ScrollBar1->SetPosition(60);
  const std::string shown = Form2->Edit1->Text();
  f->BitBtn1->Click();
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(Form2->ScrollBar1->Position(), 60) << "showing it again keeps what it shows";
  EXPECT_EQ(Form2->Edit1->Text(), shown);
  // Form2 is a global window and not the fixture's own, so its n goes back to 50, the value it
  // starts with.
  Form2->ScrollBar1->SetPosition(50);
}

}  // namespace
