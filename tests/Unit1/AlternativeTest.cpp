// The error of the second kind of a marked test: B(n; p1) as outlines with its
// acceptance region filled lightly, beta in the words under the chart and in
// the table, the OC window, all live until a limit is touched; and the
// cumulated bars.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <cmath>

#include "ExactBinomial.h"
#include "MainWindowFixture.h"
#include "TestApp.h"
#include "Unit10/Unit10.h"
#include "Unit5/Unit5.h"
#include "Unit7/Unit7.h"
#include "Unit9/Unit9.h"
#include "vcl/Grid.h"
#include "vcl/Menus.h"
#include "vcl/core/NumberText.h"
#include "vcl/gfx/Graphics.h"

namespace {

class AlternativeTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (f->Tabelle()) f->Tabelle()->Hide();
    if (f->OCFenster()) f->OCFenster()->Hide();
    if (f->PEingabe()) f->PEingabe()->Hide();
    MainWindowTest::TearDown();
  }
  void Alternative(const std::string& text) {
    f->Fehler2Art1->Click();
    TForm10& d = *f->PEingabe();
    ASSERT_TRUE(d.Visible());
    d.Edit1->SetText(text);
    d.BitBtn1->Click();
  }
};

long double Exact(int n, Anteil p, int k) {
  return ScaledTerms(n, p.zaehler, p.nenner)[k].Value() / Times(Big(1), p.nenner, n).Value();
}
int Top(long double v, int yscale) { return 380 - int(std::lrint(v * 10 * yscale)); }

TEST_F(AlternativeTest, WithoutATestItSaysWhatComesFirst) {
  f->Fehler2Art1->Click();
  ASSERT_EQ(RecordedMessages().size(), 1u);
  EXPECT_NE(RecordedMessages().front().text.find("erst einen Annahmebereich markieren"),
            std::string::npos);
  ClearMessages();
  EXPECT_FALSE(f->MarkiereAlternative({3, 5}));
}

TEST_F(AlternativeTest, OutlinesOverTheBarsAndTheRegionFilledLightly) {
  Set(20, 50, 150);
  f->MarkiereAnnahme(Seite::zweiseitig, {5, 100});
  ASSERT_EQ((Grenzen{f->ScrollBar4->Position(), f->ScrollBar5->Position()}), (Grenzen{6, 14}));
  Alternative("0,7");
  // n = 20: bars 30 pixels apart from x = 80, 12 wide (x - 6 .. x + 5); away
  // from the marking's lines at mu = 10 and at the region's edges 6 and 14.
  for (int k : {8, 12, 13, 16, 18}) {
    SCOPED_TRACE(k);
    const int x = 80 + 30 * k;
    const int top1 = Top(Exact(20, {7, 10}, k), 150), top0 = Top(Exact(20, {1, 2}, k), 150);
    const bool inA = 6 <= k && k <= 14;
    // The outline just outside the bar, its top one row above B(n; p1)'s
    // height where that is above the bar of B(n; p0).
    EXPECT_TRUE(AreaIs(Chart(), {x - 7, top1 - 1, x - 7, 379}, kScreenPalette.Alternative));
    EXPECT_TRUE(AreaIs(Chart(), {x + 6, top1 - 1, x + 6, 379}, kScreenPalette.Alternative));
    if (top1 <= top0) {
      EXPECT_TRUE(AreaIs(Chart(), {x - 7, top1 - 1, x + 6, top1 - 1}, kScreenPalette.Alternative));
    }
    // The bar of B(n; p0) whole in its colour.
    EXPECT_TRUE(AreaIs(Chart(), {x - 6, top0, x + 5, 379}, inA ? clRed : clAqua));
    // Between the two heights: the light fill inside the region, else the ground.
    // The grid lines at 0,1 and 0,2 (rows 230 and 80) lie under the bars.
    for (int y = top1; y < top0; ++y) {
      if (y == 230 || y == 80) continue;
      ASSERT_TRUE(
          AreaIs(Chart(), {x - 6, y, x + 5, y}, inA ? kScreenPalette.AlternativeFill : clBlack))
          << y;
    }
  }
  const std::vector<std::string> teile = f->MarkierungsTeile();
  ASSERT_EQ(teile.size(), 3u);
  EXPECT_EQ(teile[2], "Fehler 2. Art bei p₁ = 0,7: β = P₁(X ∈ A) = 0,58359");
  EXPECT_TRUE(f->Label9->Visible());
  EXPECT_NE(f->Label9->Caption().find(teile[2]), std::string::npos);
}

TEST_F(AlternativeTest, LiveWithNAndP0UntilALimitIsTouched) {
  Set(100, 50, 150);
  f->ZeigeTabelle();
  TForm5& t = *f->Tabelle();
  EXPECT_EQ(t.StringGrid1->ColCount(), 6);
  f->MarkiereAnnahme(Seite::zweiseitig, {5, 100});
  Alternative("3/5");
  EXPECT_EQ(f->MarkierungsTeile().at(2), "Fehler 2. Art bei p₁ = 0,6: β = P₁(X ∈ A) = 0,53791");
  // The table: P1(X = k) and P1(X <= k) against exact terms.
  ASSERT_EQ(t.StringGrid1->ColCount(), 8);
  EXPECT_EQ(t.StringGrid1->Headers()[6], "P₁(X = k)");
  EXPECT_EQ(t.StringGrid1->Headers()[7], "P₁(X ≤ k)");
  long double bis = 0;
  for (int k = 0; k <= 60; ++k) bis += Exact(100, {3, 5}, k);
  EXPECT_EQ(t.StringGrid1->CellText(6, 60), GeneralText(Exact(100, {3, 5}, 60), 6));
  EXPECT_EQ(t.StringGrid1->CellText(7, 60), GeneralText(bis, 6));

  // The OC window follows too.
  f->OC1->Click();
  TForm9& oc = *f->OCFenster();
  ASSERT_TRUE(oc.Visible());
  EXPECT_EQ(oc.Kurve().size(), std::size_t(kOCSchritte + 1)) << "0,5 and 0,6 lie on the grid";

  // A new p0 forms the region anew, and alpha and beta with it.
  f->ScrollBar3->SetPosition(40);
  const Grenzen a = Annahmebereich(100, 0.4, Seite::zweiseitig, {5, 100});
  EXPECT_EQ((Grenzen{f->ScrollBar4->Position(), f->ScrollBar5->Position()}), a);
  Big inA;
  const auto terms = ScaledTerms(100, 3, 5);
  for (int k = a.untere; k <= a.obere; ++k) inA += terms[k];
  const long double beta = inA.Value() / Times(Big(1), 5, 100).Value();
  EXPECT_EQ(f->MarkierungsTeile().at(2),
            "Fehler 2. Art bei p₁ = 0,6: β = P₁(X ∈ A) = " + FixedText(beta, 7, 5));
  EXPECT_NE(oc.Label1->Caption().find("A = [" + std::to_string(a.untere) + "; " +
                                      std::to_string(a.obere) + "]"),
            std::string::npos)
      << oc.Label1->Caption();
  f->ScrollBar1->SetPosition(50);
  EXPECT_EQ((Grenzen{f->ScrollBar4->Position(), f->ScrollBar5->Position()}),
            Annahmebereich(50, 0.4, Seite::zweiseitig, {5, 100}));
  EXPECT_EQ(f->MarkierungsTeile().size(), 3u);

  // A limit touched ends the marking, beta, the columns and the curve.
  f->ScrollBar4->SetPosition(f->ScrollBar4->Position() + 1);
  EXPECT_TRUE(f->MarkierungsTeile().empty());
  EXPECT_FALSE(f->Label9->Visible());
  EXPECT_EQ(t.StringGrid1->ColCount(), 6);
  EXPECT_TRUE(oc.Kurve().empty());
}

TEST_F(AlternativeTest, CumulatedBarsFillTheChartWhateverTheYScale) {
  const struct {
    int n;
    Anteil p;
    int yscale, lower, upper;
  } states[] = {{20, {1, 2}, 150, 0, 0}, {200, {1, 6}, 500, 30, 40}};
  for (const auto& s : states) {
    SCOPED_TRACE("n=" + std::to_string(s.n));
    Set(s.n, s.p.Hundertstel(), s.yscale, s.lower, s.upper);
    f->SetzeP(s.p, "");
    const QImage before = ShownChart();
    f->Kumuliert1->Click();
    ASSERT_TRUE(f->Kumuliert1->Checked());
    const int pitch = 650 / (s.n + 1);
    const auto terms = ScaledTerms(s.n, s.p.zaehler, s.p.nenner);
    const long double total = Times(Big(1), s.p.nenner, s.n).Value();
    Big bis;
    for (int k = 0; k <= s.n; ++k) {
      bis += terms[k];
      const int top = Top(bis.Value() / total, 36);  // 1 is 360 pixels
      if (top >= 380) continue;
      const TColor colour = s.lower <= k && k <= s.upper ? clRed : clAqua;
      const std::set<int> rows = RowsOf(Chart(), 80 + pitch * k, 0, 379, colour);
      ASSERT_FALSE(rows.empty()) << k;
      EXPECT_EQ(*rows.begin(), top) << k;
      EXPECT_EQ(*rows.rbegin(), 379) << k;
    }
    if (s.n == 20) {
      // A simulation's squares cumulate too: at k = n every run, at the chart's top.
      f->ZeigeSimulation();
      ASSERT_TRUE(f->SimulationsFenster()->Schritt(1000));
      EXPECT_EQ(Chart().Pixel(80 + pitch * 20, 380 - 360), kScreenPalette.Frequencies);
      f->SimulationsFenster()->Hide();
    }
    f->Kumuliert1->Click();
    EXPECT_TRUE(ShownChart() == before) << "off again, the chart is as before";
  }
}

// With the Φ column and both P₁ columns the table repaints only what a step
// of p changed, the column k not at all: what its window then shows must be
// the table painted anew whole.
TEST_F(AlternativeTest, TheTableWithEveryColumnShowsEachStepRight) {
  Set(100, 50, 150);
  f->ZeigeTabelle();
  TForm5& t = *f->Tabelle();
  f->Stetigkeit1->Click();
  f->MarkiereAnnahme(Seite::zweiseitig, {5, 100});
  Alternative("3/5");
  ASSERT_EQ(t.StringGrid1->ColCount(), 9);
  t.StringGrid1->SetTopRow(45);
  QApplication::processEvents();  // shown and exposed: a backing store to look at
  auto* view = static_cast<QAbstractScrollArea*>(t.StringGrid1->Handle());
  QWidget* viewport = view->viewport();
  QWidget* window = t.Handle();
  const auto onScreen = [&] {
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    const auto* store = static_cast<QImage*>(window->backingStore()->paintDevice());
    const int scale = int(window->devicePixelRatio());
    return store
        ->copy(QRect(viewport->mapTo(window, QPoint(0, 0)) * scale, viewport->size() * scale))
        .convertToFormat(QImage::Format_RGB32);
  };
  const auto whole = [&] {
    const int scale = int(window->devicePixelRatio());
    QImage image(viewport->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    viewport->render(&image);
    image.setDevicePixelRatio(1);
    return image;
  };
  onScreen();
  for (int pos : {51, 52, 47, 10, 90, 50}) {
    SCOPED_TRACE(pos);
    const QImage before = onScreen();
    f->ScrollBar3->SetPosition(pos);
    const QImage after = onScreen();
    EXPECT_NE(after, before);
    ASSERT_EQ(after, whole());
  }
}

}  // namespace
