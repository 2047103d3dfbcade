// p typed beyond hundredths: the dialog, the p field, the scroll bar at the
// nearest hundredth, and every routine with the double nearest the fraction,
// checked against exact terms; the first move of p returns to hundredths.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "ExactBinomial.h"
#include "MainWindowFixture.h"
#include "Unit10/Unit10.h"
#include "Unit5/Unit5.h"
#include "Unit7/Unit7.h"
#include "vcl/Grid.h"
#include "vcl/Menus.h"
#include "vcl/core/NumberText.h"
#include "vcl/gfx/Graphics.h"

namespace {

class ExactPTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (f->Tabelle()) f->Tabelle()->Hide();
    if (f->PEingabe()) f->PEingabe()->Hide();
    MainWindowTest::TearDown();
  }
  // Through the menu's dialog, as a user types it.
  void Type(const std::string& text) {
    f->GenauP1->Click();
    TForm10& d = *f->PEingabe();
    EXPECT_TRUE(d.Visible());
    d.Edit1->SetText(text);
    d.BitBtn1->Click();
  }
};

// The bar's top row, from 380 - Round(P * 10 * yscale) with P exact.
int ExactTop(const std::vector<Big>& terms, const Big& total, int k, int yscale) {
  const long double v = terms[k].Value() / total.Value();
  return 380 - int(std::lrint(v * 10 * yscale));
}

TEST_F(ExactPTest, TheDieAsTypedThroughEveryRoutine) {
  Set(30, 50, 150, 30, 30);  // the range where no bar shows
  Type("1/6");
  EXPECT_FALSE(f->PEingabe()->Visible());
  EXPECT_EQ(f->Edit3->Text(), "1/6");
  EXPECT_EQ(f->ScrollBar3->Position(), 17);
  EXPECT_TRUE(f->PGenau());
  EXPECT_EQ(Unit1::p, 1.0 / 6.0);

  // The bars of B(30; 1/6), not of 0,17: at k = 3 those would stand 10 pixels lower.
  const auto terms = ScaledTerms(30, 1, 6);
  const Big total = Times(Big(1), 6, 30);
  for (int k : {0, 1, 3, 5, 8, 12}) {
    const int x = 80 + 20 * k;
    const std::set<int> rows = RowsOf(Chart(), x, 0, 379, clAqua);
    ASSERT_FALSE(rows.empty()) << k;
    EXPECT_EQ(*rows.begin(), ExactTop(terms, total, k, 150)) << k;
  }

  // The table: P(X = k) to six digits, the title and the rule of thumb for 1/6.
  f->ZeigeTabelle();
  TForm5& t = *f->Tabelle();
  for (int k : {0, 5, 10, 30})
    EXPECT_EQ(t.StringGrid1->CellText(1, k), GeneralText(terms[k].Value() / total.Value(), 6)) << k;
  EXPECT_EQ(t.Label4->Caption().find("nicht erfüllt") != std::string::npos, true)
      << "30 * 5/36 < 9";
  f->ScrollBar1->SetPosition(65);  // 65 * 5/36 = 9,03
  EXPECT_NE(t.Label4->Caption().find(", erfüllt"), std::string::npos) << t.Label4->Caption();
  EXPECT_EQ(f->Edit3->Text(), "1/6") << "n leaves p as typed";

  // The sigma rule decides with 1/6: n = 180 has mu = 30, sigma = 5, ends 20 and 40.
  f->ScrollBar1->SetPosition(180);
  f->MarkiereSigma(200);
  EXPECT_EQ(f->ScrollBar4->Position(), 20);
  EXPECT_EQ(f->ScrollBar5->Position(), 40);
  EXPECT_EQ(
      f->MarkierungsTeile().front().rfind("μ = 30, σ = 5,00, [μ − 2σ; μ + 2σ] = [20,00; 40,00]", 0),
      0u)
      << f->MarkierungsTeile().front();
  EXPECT_EQ(f->ChartTitle().rfind("B(180; 1/6)", 0), 0u) << f->ChartTitle();

  // A simulation throws the die itself: hits below 1/6 of 2^64, not 17/100.
  f->ZeigeSimulation(false);
  TForm7& w = *f->SimulationsFenster();
  ASSERT_TRUE(w.Schritt(1000));
  Simulation die(180, 1, 6, kSimulationSeed), near(180, 17, 100, kSimulationSeed);
  die.Laufe(1000);
  near.Laufe(1000);
  EXPECT_EQ(w.Lauf().Anzahlen(), die.Anzahlen());
  EXPECT_NE(w.Lauf().Anzahlen(), near.Anzahlen());
  w.Hide();

  // The first move of the scroll bar returns to hundredths.
  QTest::keyClick(f->ScrollBar3->Handle(), Qt::Key_Right);
  EXPECT_FALSE(f->PGenau());
  EXPECT_EQ(f->Edit3->Text(), "0,18");
  EXPECT_EQ(f->Edit3->Width(), 33) << "the field as it always was";
  EXPECT_EQ(Unit1::p, 0.18);
}

TEST_F(ExactPTest, RegionsForAThirdAndHundredthsStayTheScrollBars) {
  Set(18, 50, 150);
  Type("1/3");
  f->MarkiereSigma(100);  // mu = 6, sigma = 2: both ends whole
  EXPECT_EQ(f->ScrollBar4->Position(), 4);
  EXPECT_EQ(f->ScrollBar5->Position(), 8);
  f->ScrollBar1->SetPosition(100);
  f->MarkiereAnnahme(Seite::zweiseitig, {5, 100});
  EXPECT_EQ(f->ScrollBar4->Position(),
            Annahmebereich(100, 1.0 / 3, Seite::zweiseitig, {5, 100}).untere);
  EXPECT_EQ((Grenzen{f->ScrollBar4->Position(), f->ScrollBar5->Position()}), (Grenzen{24, 43}));

  // A hundredth typed is the scroll bar's own position, nothing exact to hold.
  Type("0,25");
  EXPECT_FALSE(f->PGenau());
  EXPECT_EQ(f->ScrollBar3->Position(), 25);
  EXPECT_EQ(f->Edit3->Text(), "0,25");
  // Four places: 0,1667 stands at 17 and is not 1/6.
  Type("0,1667");
  EXPECT_TRUE(f->PGenau());
  EXPECT_EQ(f->Edit3->Width(), 57) << "wide enough for four places";
  EXPECT_EQ(f->ScrollBar3->Position(), 17);
  EXPECT_EQ(Unit1::p, 0.1667);
  // Typed again at the same hundredth: the chart follows all the same.
  Type("1/6");
  EXPECT_EQ(Unit1::p, 1.0 / 6.0);
  EXPECT_EQ(f->Edit3->Text(), "1/6");
}

}  // namespace
