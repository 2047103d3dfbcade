// The normal and the Poisson approximation, each on its own transparent picture
// over the chart.
#include <string>
#include <vector>

#include "Unit1/ChartGeometry.h"
#include "Unit1/ChartMath.h"
#include "Unit1/Unit1.h"
#include "probability/ExpLog.h"
#include "probability/Gezeichnet.h"
#include "probability/Probability.h"
#include "vcl/core/NumberText.h"
#include "vcl/gfx/Graphics.h"

using namespace Unit1;

namespace {

// The variance's place in the normal formula panel, just right of its label.
constexpr int kVarianceX = 70;
constexpr int kVarianceY = 78;

// n * p * (1 - p) in the normal formula panel.
std::string VarianceText(Extended value) { return FixedText(value, 5, 2); }

// The baseline minus v rounded as a whole, not minus Round(v): a half survives the subtraction
// only where it is exact.
int CurveY(double value, int yscale) { return Round(kBaseline - Extended(value) * (10 * yscale)); }

// The normal curve's points, x and the column it is drawn at, formed once per n.
struct CurvePoints {
  std::uint32_t n = 0;
  std::vector<double> x;
  std::vector<int> column;
};

const CurvePoints& PointsFor(std::uint32_t n, int pitch) {
  static CurvePoints points;
  if (points.n != n || points.x.empty()) {
    points.n = n;
    const int count = kCurveStepsPerOutcome * static_cast<int>(n) + 1;
    points.x.resize(std::size_t(count));
    points.column.resize(std::size_t(count));
    for (int f = 0; f < count; ++f) {
      points.x[std::size_t(f)] = static_cast<double>(Extended(f) / kCurveStepsPerOutcome);
      points.column[std::size_t(f)] =
          kFirstOutcomeX + Round(Extended(pitch * f) / kCurveStepsPerOutcome);
    }
  }
  return points;
}

void ClearWhite(TCanvas& c, int width, int height) {
  c.Pen.Color = clWhite;
  c.Brush.Color = clWhite;
  c.Pen.Width = 2;
  c.Rectangle(0, 0, width, height);
}

}  // namespace

void TForm1::gausszeichnen() {
  TCanvas& c = *Image2->Canvas();
  SetDoubleBuffered(true);
  ClearWhite(c, Image2->Width(), Image2->Height());
  c.Pen.Color = Palette.Normal;
  ReadDistribution();
  const int pitch = Pitch(n);
  // gaussdichte(n, x, p) with its factor and sigma formed once for the curve.
  const GaussKurve density(n, p);
  c.MoveTo(kFirstOutcomeX, CurveY(density(0), ScrollBar2->Position()));
  TGezeichnet::Spalte& spalte = gezeichnet_->gauss;
  spalte.Setze(n, p);
  // Beyond this z^2 the density lies below a quarter of a pixel, e^(1/2) times
  // over, so its point is on the baseline whatever its last bits: between the
  // outcomes (whose values the table shows) it is not formed.
  const Extended unsichtbar = 2 * (density.LogOfPeak() + Log80(40.0L * ScrollBar2->Position())) + 1;
  const CurvePoints& points = PointsFor(n, pitch);
  const int yscale = ScrollBar2->Position();
  static std::vector<TPoint> curve;
  curve.resize(points.x.size());
  for (int f = 0; f <= kCurveStepsPerOutcome * static_cast<int>(n); ++f) {
    const double x = points.x[std::size_t(f)];
    const int xf = points.column[std::size_t(f)];
    const Extended zz = density.SquaredZ(x);
    // At every tenth point x is the outcome itself.
    const bool outcome = f % kCurveStepsPerOutcome == 0;
    if (!outcome && zz > unsichtbar) {
      curve[std::size_t(f)] = {xf, kBaseline};
      continue;
    }
    const Extended ungerundet = density.AtSquaredZ(zz);
    const double wert = static_cast<double>(ungerundet);  // density(x)
    if (outcome) spalte.werte[std::size_t(f / kCurveStepsPerOutcome)] = ungerundet;
    curve[std::size_t(f)] = {xf, CurveY(wert, yscale)};
  }
  c.Polyline(curve.data(), curve.size());

  TCanvas& panel = *Image4->Canvas();
  panel.Font.Color = Palette.Normal;
  const std::string text = VarianceText(Extended(n) * p * (1 - Extended(p)));
  // A shorter value must not leave the tail of the previous one behind.
  panel.Brush.Color = clWhite;
  panel.FillRect({kVarianceX, kVarianceY, Image4->Width(), kVarianceY + panel.TextHeight(text)});
  panel.TextOut(kVarianceX, kVarianceY, text);
}

void TForm1::poissonzeichnen() {
  TCanvas& c = *Image3->Canvas();
  SetDoubleBuffered(true);
  ClearWhite(c, Image3->Width(), Image3->Height());
  c.Pen.Color = Palette.Poisson;
  ReadDistribution();
  const int pitch = Pitch(n);
  TGezeichnet::Spalte& spalte = gezeichnet_->poisson;
  spalte.Setze(n, p);
  // poisson(n, k, p) for every k, kept for the table before its rounding: e^mu
  // once and k! carried along, the same bits.
  poissonreiheExtended(n, p, spalte.werte.data());
  const auto wert = [&](std::uint32_t k) { return static_cast<double>(spalte.werte[k]); };
  const int yscale = ScrollBar2->Position();
  c.MoveTo(kFirstOutcomeX, CurveY(wert(0), yscale));
  std::vector<TPoint> line(n);
  for (std::uint32_t k = 1; k <= n; ++k)
    line[k - 1] = {OutcomeX(pitch, k), CurveY(wert(k), yscale)};
  c.Polyline(line.data(), line.size());
}
