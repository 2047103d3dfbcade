// The confidence interval's dialog on its real widgets: the texts for known
// intervals (their ends from the quadratic formula, worked by hand), the
// reasons where the hundredths differ, and the p axis' pixels.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "MainWindowFixture.h"
#include "TestApp.h"
#include "Unit13/Unit13.h"
#include "vcl/Menus.h"
#include "vcl/gfx/Graphics.h"

namespace {

class VertrauenTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (d()) d()->Hide();
    ClearMessages();
    MainWindowTest::TearDown();
  }
  // Asked anew at each use, since it is null before Open has clicked the menu item for the first
  // time.
  TForm13* d() const { return f->Vertrauensintervall(); }
  void Type(TEdit* edit, const char* text) {
    auto* line = static_cast<QLineEdit*>(edit->Handle());
    line->clear();
    QTest::keyClicks(line, text);
  }
  void Choose(TRadioButton* level) {
    QTest::mouseClick(level->Handle(), Qt::LeftButton, {}, QPoint(4, 9));
    ASSERT_TRUE(level->Checked());
  }
  void Open(int n, int pos) {
    Set(n, pos, 150);
    f->Vertrauen1->Click();
    ASSERT_NE(d(), nullptr);
    ASSERT_TRUE(d()->Visible());
  }
  // Counts from 0. Each round moves b just past the next line break. A line that does not exist
  // comes back as a readable text, so the failing comparison shows which one was missing.
  std::string Line(int i) const {
    const std::string all = d()->Label3->Caption();
    std::size_t b = 0;
    for (int j = 0; j < i; ++j) {
      b = all.find('\n', b);
      if (b == std::string::npos) return "(no line " + std::to_string(i) + ")";
      ++b;
    }
    // For the last line find returns npos. The length is then larger than what is left, and substr
    // cuts it off at the end of the text.
    return all.substr(b, all.find('\n', b) - b);
  }
  // The x of p on the axis.
  static int X(double p) { return kAchseLinks + int(p * (kAchseRechts - kAchseLinks) + 0.5); }
};

TEST_F(VertrauenTest, TheIntervalOfTheChartsNAndTheOutcomeNearestMu) {
  Open(100, 40);
  EXPECT_EQ(d()->Caption(), "Vertrauensintervall");
  EXPECT_EQ(d()->Edit1->Text(), "100");
  // The k offered is the expectation of the chart's distribution: 100 · 0,4 = 40.
  EXPECT_EQ(d()->Edit2->Text(), "40");
  EXPECT_TRUE(d()->RadioButton2->Checked());
  // (40 − 100p)² = 1,96²·100·p(1 − p): p = 0,309400 and 0,497999.
  EXPECT_EQ(Line(0),
            "k = 40 Treffer bei n = 100, c = 1,96: k liegt in [μ − c·σ; μ + c·σ] für p von 0,3094 "
            "bis 0,4980");
  EXPECT_EQ(Line(1),
            "Vertrauensintervall [0,3094; 0,4980], die Lösungen von (k − n·p)² = c²·n·p·(1 − p)");
  // The hundredths are the ones inside the interval: the first from 0,3094 up is 0,31 and the last
  // up to 0,4980 is 0,49.
  EXPECT_EQ(Line(2),
            "Die σ-Regel in Hundertsteln (wie die Markierung im Diagramm) gilt für p = 0,31 bis "
            "0,49.");
  EXPECT_EQ(Line(3),
            "Die Enden des Intervalls sind keine Hundertstel; die Regel bestehen genau die "
            "Hundertstel dazwischen.");
  Choose(d()->RadioButton3);  // c = 2,58: 0,283696 and 0,528786
  EXPECT_EQ(Line(1),
            "Vertrauensintervall [0,2837; 0,5288], die Lösungen von (k − n·p)² = c²·n·p·(1 − p)");
  // The three fixed levels are 1,64, 1,96 and 2,58, in the order of the buttons; the fourth button
  // takes c from Edit3.
  Choose(d()->RadioButton1);
  EXPECT_NE(Line(0).find("c = 1,64"), std::string::npos);
}

TEST_F(VertrauenTest, SaysWhyTheHundredthsDifferAtTheEnds) {
  Open(4, 50);
  // n = 4, k = 2, c = 1,96: the ends 0,1500357 and 0,8499643 round onto
  // hundredths that lie just outside.
  Type(d()->Edit2, "2");
  EXPECT_EQ(Line(1),
            "Vertrauensintervall [0,1500; 0,8500], die Lösungen von (k − n·p)² = c²·n·p·(1 − p)");
  // 0,15 lies below the exact end 0,15003571 although the rounded end reads 0,1500, so the passing
  // hundredths begin at 0,16. The upper end mirrors this with 0,84.
  EXPECT_EQ(Line(2),
            "Die σ-Regel in Hundertsteln (wie die Markierung im Diagramm) gilt für p = 0,16 bis "
            "0,84.");
  EXPECT_EQ(Line(3),
            "0,1500 ist gerundet: genau 0,15003571, also besteht 0,15 die Regel knapp nicht.");
  EXPECT_EQ(Line(4),
            "0,8500 ist gerundet: genau 0,84996429, also besteht 0,85 die Regel knapp nicht.");
  // n = 4, k = 0, c = 2: 16p² = 16p(1 − p) ends exactly at p = 0,5, which passes.
  Choose(d()->RadioButton4);
  Type(d()->Edit3, "2");
  Type(d()->Edit2, "0");
  EXPECT_EQ(Line(1),
            "Vertrauensintervall [0,0000; 0,5000], die Lösungen von (k − n·p)² = c²·n·p·(1 − p)");
  EXPECT_EQ(Line(2),
            "Die σ-Regel in Hundertsteln (wie die Markierung im Diagramm) gilt für p = 0,00 bis "
            "0,50.");
  // At p = 0 both sides of the equation are 0, so the rule holds with equality. At p = 0,5 both
  // are 4: 16 · 0,25 on the left and 16 · 0,5 · 0,5 on the right.
  EXPECT_EQ(Line(3), "0,00 liegt genau auf dem Rand und gehört dazu.");
  EXPECT_EQ(Line(4), "0,50 liegt genau auf dem Rand und gehört dazu.");
}

TEST_F(VertrauenTest, TheAxisShowsTheIntervalAndThePassingHundredths) {
  Open(100, 40);
  const TCanvas& c = *d()->Image1->Canvas();
  // The bar from 0,3094 to 0,4980 just above the axis.
  const std::set<int> bar = ColumnsOf(c, kAchseY - 5, 0, c.Width() - 1, clYellow);
  ASSERT_FALSE(bar.empty());
  EXPECT_EQ(*bar.begin(), X(0.3094));
  EXPECT_EQ(*bar.rbegin(), X(0.4980));
  // With the first and last column fixed, this count leaves no room for a gap in the bar.
  EXPECT_EQ(int(bar.size()), X(0.4980) - X(0.3094) + 1);
  // A red tick under each hundredth from 0,31 to 0,49, none beside them.
  const std::set<int> ticks = ColumnsOf(c, kAchseY + 3, 0, c.Width() - 1, clRed);
  std::set<int> want;
  for (int j = 31; j <= 49; ++j) want.insert(X(j / 100.0));
  EXPECT_EQ(ticks, want);
  EXPECT_TRUE(AreaIs(c, {X(0.0), kAchseY, X(1.0), kAchseY}, clWhite));
}

TEST_F(VertrauenTest, SaysWhatIsWrong) {
  Open(20, 50);
  const struct {
    const char *n, *k;
    const char* said;
  } cases[] = {
      {"0", "0", "n muss eine ganze Zahl von 1 bis 10 000 sein."},
      {"20", "21", "k muss eine ganze Zahl von 0 bis n sein."},
      {"20", "x", "k muss eine ganze Zahl von 0 bis n sein."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.n) + " " + c.k);
    Type(d()->Edit1, c.n);
    Type(d()->Edit2, c.k);
    EXPECT_EQ(d()->Label3->Caption(), c.said);
  }
  // n and k are made valid again first, so that the complaint can only be about c. 5,5 is within
  // the decimals allowed but above the largest c, 5.
  Type(d()->Edit1, "20");
  Type(d()->Edit2, "5");
  Choose(d()->RadioButton4);
  Type(d()->Edit3, "5,5");
  EXPECT_EQ(d()->Label3->Caption(),
            "c muss eine Zahl von 0,01 bis 5 sein, mit bis zu zwei Stellen.");
}

}  // namespace
