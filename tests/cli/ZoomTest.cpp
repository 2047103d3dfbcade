// The program's whole factor: the largest that fits a screen, worked out from
// the main window's real size; the menu items that ask for another one; and
// the command line that brings a new start to the state the windows show.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <string>
#include <vector>

#include "TestApp.h"
#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "Unit4/Unit4.h"
#include "Unit5/Unit5.h"
#include "Unit7/Unit7.h"
#include "Unit8/Unit8.h"
#include "app/CommandLine.h"
#include "app/Windows.h"
#include "app/Zoom.h"
#include "vcl/Application.h"
#include "vcl/Menus.h"

namespace {

// Each test gets a fresh set of program windows, and the globals such as Form1 can be used only
// between SetUp and TearDown. The restart tests destroy and create the set again in their bodies,
// which stands for ending the program and starting it anew. They carry across only plain values
// and text, and always leave a living set for TearDown to destroy. See copies the state out of the
// windows so that two such starts can be compared.
class ZoomTest : public testing::Test {
 protected:
  void SetUp() override { CreateProgramWindows(*Application); }
  void TearDown() override { DestroyProgramWindows(*Application); }
  static PixelSize MainWindow() {
    const QSize s = Form1->OuterSize();
    return {s.width(), s.height()};
  }
};

TEST_F(ZoomTest, LargestFactorThatFitsTheScreen) {
  const PixelSize w = MainWindow();
  // The fixed cases below rest on this height. Two windows taller than 553 need more than 1106
  // pixels, so 1080 gives 1; four need more than 2212, so 2160 gives 3 at most.
  ASSERT_GT(w.height, 553) << "the client area and the menu bar";
  const struct {
    const char* name;
    PixelSize screen;
    int factor;
  } cases[] = {
      {"1920 x 1080", {1920, 1080}, 1},
      {"2560 x 1440", {2560, 1440}, 2},
      {"3840 x 2160", {3840, 2160}, 3},
      {"a projector's 1024 x 768", {1024, 768}, 1},
      {"640 x 480: not even 1", {640, 480}, 0},
      {"exactly twice the window", {2 * w.width, 2 * w.height}, 2},
      {"a pixel too narrow for 2", {2 * w.width - 1, 2 * w.height}, 1},
      {"a pixel too low for 2", {2 * w.width, 2 * w.height - 1}, 1},
      {"far beyond 4: 4", {8 * w.width, 8 * w.height}, kMostScale},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tighter direction decides, rounded down: a width of 2w - 1 holds one whole window
    // although the height holds two. A screen of eight windows each way is cut to kMostScale.
    EXPECT_EQ(FittingScale(c.screen, w), c.factor);
  }
}

TEST_F(ZoomTest, MenuItemsAskForTheNextFactorWithinTheScreen) {
  std::vector<int> asked;
  // The handler only records the factor and changes nothing, so the three clicks of a case all
  // start from the same factor.
  Form1->OnVergroesserung = [&](int f) { asked.push_back(f); };
  const struct {
    int factor, largest;
    bool larger, smaller, original;  // which items can be chosen
    std::vector<int> asked;          // by Vergrößern, Verkleinern, Originalgröße in turn
  } cases[] = {
      {1, 1, false, false, false, {}},     {1, 3, true, false, false, {2}},
      {2, 3, true, true, true, {3, 1, 1}}, {3, 3, false, true, true, {2, 1}},
      {4, 2, false, true, true, {3, 1}},  // started larger than the screen allows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.factor) + " of " + std::to_string(c.largest));
    Form1->SetzeVergroesserung(c.factor, c.largest);
    EXPECT_EQ(Form1->Vergroessern1->Enabled(), c.larger);
    EXPECT_EQ(Form1->Verkleinern1->Enabled(), c.smaller);
    EXPECT_EQ(Form1->Originalgroesse1->Enabled(), c.original);
    // Cleared after the factor is set, so that only the clicks count. At 2 of 3 they ask for 2 +
    // 1, 2 - 1 and 1; at 1 of 3 the two disabled items add nothing, which leaves just 2. At 4 of 2
    // the smaller step is 3, still above the largest.
    asked.clear();
    for (TMenuItem* item : {Form1->Vergroessern1, Form1->Verkleinern1, Form1->Originalgroesse1})
      item->Click();
    EXPECT_EQ(asked, c.asked);
  }
  // In a Qt menu text, what follows the tab is shown as the shortcut.
  EXPECT_EQ(Form1->Vergroessern1->Handle()->text().toStdString(), "Vergrößern\tStrg++");
  EXPECT_EQ(Form1->Verkleinern1->Handle()->text().toStdString(), "Verkleinern\tStrg+-");
  EXPECT_EQ(Form1->Originalgroesse1->Handle()->text().toStdString(), "Originalgröße\tStrg+0");
}

// What a user sees of the state: the distribution, the range, the marking,
// the approximations, the palette, the simulation's counts and the table.
struct Seen {
  std::vector<int> bars;
  bool gauss, poisson, light, table;
  TForm1::Markierung::Art marking;
  // Hundredths, so 1,96 is 196; it stays 0 unless a sigma marking is active.
  int c100;
  Seite seite;
  std::int64_t alphaZaehler, alphaNenner;
  bool simulation;
  std::vector<std::uint64_t> counts;
  std::uint64_t seed;
  // Compares member by member, so a field that does not apply must hold the same value on both
  // sides.
  bool operator==(const Seen&) const = default;
};
Seen See(const TForm1& f) {
  // The braces zero every field; those skipped below then compare equal instead of holding chance
  // values.
  Seen s{};
  for (const TScrollBar* b : {f.ScrollBar1, f.ScrollBar3, f.ScrollBar2, f.ScrollBar4, f.ScrollBar5})
    s.bars.push_back(b->Position());
  s.gauss = f.Image2->Visible();
  s.poisson = f.Image3->Visible();
  s.light = f.Farben1->Checked();
  // The table window can be null, which counts as not visible.
  s.table = f.Tabelle() && f.Tabelle()->Visible();
  const TForm1::Markierung& m = f.AktiveMarkierung();
  s.marking = m.art;
  if (m.art == TForm1::Markierung::sigma) s.c100 = m.c100;
  if (m.art == TForm1::Markierung::test) {
    s.seite = m.seite;
    // As a fraction in lowest terms: 5/100 and 1/20 are one level.
    std::int64_t a = m.alpha.zaehler, b = m.alpha.nenner;
    while (b) a = std::exchange(b, a % b);
    // The loop leaves the greatest common divisor in a: 5 and 100 go to 100 and 5, then to 5 and
    // 0, so the level is stored as 1/20.
    s.alphaZaehler = m.alpha.zaehler / a;
    s.alphaNenner = m.alpha.nenner / a;
  }
  const TForm7* w = f.SimulationsFenster();
  s.simulation = w && w->Visible();
  if (s.simulation) {
    // Read only while the window is visible, so a hidden simulation does not count as a
    // difference.
    s.counts = w->Lauf().Anzahlen();
    s.seed = w->Lauf().Seed();
  }
  return s;
}

TEST_F(ZoomTest, StateArgumentsBringANewStartToTheSameState) {
  const struct {
    const char* name;
    void (*set)(TForm1&);
  } cases[] = {
      {"as it starts", [](TForm1&) {}},
      {"moved by hand, both approximations, light",
       [](TForm1& f) {
         f.ScrollBar1->SetPosition(137);
         f.ScrollBar3->SetPosition(7);
         f.ScrollBar2->SetPosition(480);
         f.ScrollBar5->SetPosition(30);
         f.ScrollBar4->SetPosition(4);
         f.BitBtn3->Click();
         f.BitBtn5->Click();
         f.Farben1->Click();
       }},
      {"a σ-neighbourhood of 1,96",
       [](TForm1& f) {
         f.ScrollBar1->SetPosition(80);
         f.MarkiereSigma(196);
       }},
      {"a test at 2,5 % from the dialog's own level, the table open",
       [](TForm1& f) {
         f.ScrollBar3->SetPosition(31);
         // AlphaAusProzent may give no value; the dereference relies on the text being a valid
         // percentage with a decimal comma.
         f.MarkiereAnnahme(Seite::links, *AlphaAusProzent("2,5"));
         f.Tabelle1->Click();
       }},
      {"a level of many places",
       [](TForm1& f) { f.MarkiereAnnahme(Seite::rechts, *AlphaAusProzent("0,123456789")); }},
      {"the die typed, a test and its true p1, the OC window, cumulated",
       [](TForm1& f) {
         f.ScrollBar1->SetPosition(60);
         f.SetzeP({1, 6}, "1/6");
         f.MarkiereAnnahme(Seite::zweiseitig, {5, 100});
         f.MarkiereAlternative({1, 3});
         f.ZeigeOC();
         f.Kumuliert1->Click();
       }},
      {"a simulation shown",
       [](TForm1& f) {
         f.ScrollBar1->SetPosition(12);
         f.ZeigeSimulation();
         f.SimulationsFenster()->Edit2->SetText("7");
         f.SimulationsFenster()->Schritt(300);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts over so that nothing set by the case before leaks into this one.
    DestroyProgramWindows(*Application);
    CreateProgramWindows(*Application);
    c.set(*Form1);
    // State and arguments are both taken as copies here, because the windows they come from are
    // destroyed before the comparison.
    const Seen before = See(*Form1);
    const std::vector<std::string> arguments = StateArguments(*Form1);
    std::string written;
    // The joined text only labels a failure; the parser gets the separate arguments.
    for (const std::string& a : arguments) written += a + " ";
    SCOPED_TRACE(written);
    const CommandLine line = ParseCommandLine(arguments);
    // The state is applied only if the line parsed as a start. A failure here ends the whole test,
    // the remaining cases included.
    ASSERT_EQ(line.kind, CommandLine::Start) << line.text;
    DestroyProgramWindows(*Application);
    CreateProgramWindows(*Application);
    ApplyStartState(*Form1, line.state);
    EXPECT_TRUE(See(*Form1) == before);
    // Writing the arguments again must give the same list, which also covers what they carry
    // beyond Seen, such as a typed p.
    EXPECT_EQ(StateArguments(*Form1), arguments);
  }
}

// The windows the options do not open come back too: the calculator with its
// values, Info and the handbook at its page; a window closed stays closed,
// and a part that makes no sense is passed over.
TEST_F(ZoomTest, OpenWindowsComeBackInTheNewStart) {
  Form2->ScrollBar1->SetPosition(30);
  Form2->ScrollBar2->SetPosition(4);
  Form2->ScrollBar3->SetPosition(35);
  Form2->Show();
  Form3->Show();
  Form1->ZeigeSimulation();
  Form1->SimulationsFenster()->ScrollBar1->SetPosition(5000);
  Form1->SimulationsFenster()->Schritt(300);
  Form1->ZeigeHandbuch("faustregeln.html");
  const std::string text = OpenWindows(*Form1);
  EXPECT_EQ(text, "einzelberechnung=30,4,35;info;simulation=5000;handbuch=faustregeln.html");
  // Kept as text, since Form2 is about to be destroyed.
  const std::string probability = Form2->Edit6->Text();

  DestroyProgramWindows(*Application);
  CreateProgramWindows(*Application);
  // As the new start's options left it: the runs done, and N as many.
  Form1->ZeigeSimulation();
  Form1->SimulationsFenster()->Edit1->SetText("300");
  Form1->SimulationsFenster()->Schritt(300);
  ReopenWindows(*Form1, text);
  // The bar must return to 5000 without discarding the 300 runs already done, so this check and
  // the next belong together.
  EXPECT_EQ(Form1->SimulationsFenster()->ScrollBar1->Position(), 5000);
  EXPECT_EQ(Form1->SimulationsFenster()->Lauf().Durchgaenge(), 300u) << "the runs stay";
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(Form2->ScrollBar1->Position(), 30);
  EXPECT_EQ(Form2->ScrollBar2->Position(), 4);
  EXPECT_EQ(Form2->ScrollBar3->Position(), 35);
  EXPECT_EQ(Form2->Edit6->Text(), probability) << "its handlers ran as for a user's moves";
  EXPECT_TRUE(Form3->Visible());
  EXPECT_FALSE(Form4->Visible());
  // Stops here on null, because the next check dereferences the handbook.
  ASSERT_NE(Form1->Handbuch(), nullptr);
  EXPECT_EQ(Form1->Handbuch()->HtmlView1->Source(), "qrc:/handbuch/faustregeln.html");
  EXPECT_EQ(OpenWindows(*Form1), text);

  DestroyProgramWindows(*Application);
  CreateProgramWindows(*Application);
  // An unknown name, a number out of range, a value that is no number, an empty part and an empty
  // value. The bad values are dropped, yet the calculator and Info still open.
  ReopenWindows(*Form1, "unbekannt;einzelberechnung=999,x;;info=");
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(Form2->ScrollBar1->Position(), 50) << "n out of its range";
  EXPECT_TRUE(Form3->Visible());
  EXPECT_EQ(Form1->Handbuch(), nullptr);
}

}  // namespace
