// The operating characteristic's window on its real widgets: the curve
// through the exact beta at p1, the level, the power curve, and its files.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "ExactBinomial.h"
#include "MainWindowFixture.h"
#include "Unit10/Unit10.h"
#include "Unit9/Unit9.h"
#include "vcl/Menus.h"
#include "vcl/gfx/Graphics.h"

namespace {

class OCWindowTest : public MainWindowTest {
 protected:
  void TearDown() override {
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

TEST_F(OCWindowTest, DrawsTheCurveTheLevelAndThePowerCurve) {
  Set(50, 50, 150);
  f->ScrollBar3->SetPosition(17);
  f->SetzeP({1, 6}, "1/6");
  f->MarkiereAnnahme(Seite::zweiseitig, {5, 100});
  Alternative("1/3");
  f->OC1->Click();
  TForm9& oc = *f->OCFenster();
  const TCanvas& c = *oc.Image1->Canvas();
  const auto& kurve = oc.Kurve();
  ASSERT_EQ(kurve.size(), std::size_t(kOCSchritte + 3));
  const auto X = [](long double p) {
    return kOCLinks + int(std::lrint(p * (kOCRechts - kOCLinks)));
  };
  const auto Y = [](long double v) { return kOCUnten - int(std::lrint(v * (kOCUnten - kOCOben))); };
  const TColor kurveFarbe = RGB(0, 0, 160), niveau = RGB(220, 0, 0);
  // The curve runs through beta(p1), exactly summed.
  Big inA;
  const auto terms = ScaledTerms(50, 1, 3);
  for (int k = 4; k <= 14; ++k) inA += terms[k];
  const long double beta1 = inA.Value() / Times(Big(1), 3, 50).Value();
  EXPECT_NEAR(double(beta1), 0.26123, 0.5e-5);
  const std::set<int> rows = RowsOf(c, X(1.0L / 3), Y(beta1) - 2, Y(beta1) + 2, kurveFarbe);
  EXPECT_FALSE(rows.empty()) << "no curve at p1";
  EXPECT_NE(oc.Label1->Caption().find("β(p₁) = 0,26123"), std::string::npos)
      << oc.Label1->Caption();
  // The level: 1 - alpha over the whole width, then alpha for the power curve.
  EXPECT_GT(ColumnsOf(c, Y(0.95L), kOCLinks, kOCRechts, niveau).size(), 400u);
  oc.BitBtn1->Click();
  EXPECT_TRUE(oc.Guete());
  EXPECT_GT(ColumnsOf(c, Y(0.05L), kOCLinks, kOCRechts, niveau).size(), 400u);
  EXPECT_LT(ColumnsOf(c, Y(0.95L), kOCLinks, kOCRechts, niveau).size(), 10u);
  EXPECT_FALSE(RowsOf(c, X(1.0L / 3), Y(1 - beta1) - 2, Y(1 - beta1) + 2, kurveFarbe).empty());
  EXPECT_NE(oc.Label1->Caption().find("1 − β(p₁) = 0,73877"), std::string::npos)
      << oc.Label1->Caption();

  // A PNG of the window is its picture; the SVG draws the same curve as a polyline
  // and names the test.
  QTemporaryDir dir;
  const std::string svg = dir.filePath("oc.svg").toStdString();
  ASSERT_EQ(oc.Speichern(svg), "");
  QFile drawing(QString::fromStdString(svg));
  ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
  const QByteArray text = drawing.readAll();
  EXPECT_TRUE(text.contains("<polyline")) << "the curve as a vector line";
  EXPECT_TRUE(text.contains("Gütefunktion: n = 50, A = [4; 14], p₀ = 1/6, p₁ = 1/3"))
      << text.left(400).toStdString();
  const std::string file = dir.filePath("oc.png").toStdString();
  ASSERT_EQ(oc.Speichern(file), "");
  EXPECT_TRUE(
      PictureIs(c, QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32)));
}

}  // namespace
