// The bar chart of B(n, p) with its summation range.
#include <algorithm>
#include <string>
#include <vector>

#include "Unit1/BarLayer.h"
#include "Unit1/ChartGeometry.h"
#include "Unit1/ChartMath.h"
#include "Unit1/Unit1.h"
#include "probability/Gezeichnet.h"
#include "probability/Probability.h"
#include "probability/ProbabilityText.h"
#include "vcl/Menus.h"
#include "vcl/core/NumberText.h"
#include "vcl/gfx/Graphics.h"

using namespace Unit1;

namespace {

std::string GridLabel(int i, int parts) { return GeneralText(Extended(i) / parts); }

bool OutcomeLabelled(std::uint32_t n, std::uint32_t k) {
  return n < 25 || (n < 100 && k % 5 == 0) || (n >= 100 && k % 10 == 0);
}

}  // namespace

std::vector<std::string> Unit1::Beschriftungen(std::uint32_t n, int yscale) {
  std::vector<std::string> texts;
  const auto add = [&](std::string text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
  };
  for (int i = 1; i <= 10; ++i) add(GridLabel(i, 10));
  if (yscale > kHalfGridFrom)
    for (int i = 1; i <= 20; ++i) add(GridLabel(i, 20));
  if (yscale > kFineGridFrom)
    for (int i = 1; i <= 100; ++i) add(GridLabel(i, 100));
  for (std::uint32_t k = 0; k <= n; ++k)
    if (OutcomeLabelled(n, k)) add(IntegerText(static_cast<int>(k)));
  return texts;
}

void TForm1::zeichnen() {
  ReadDistribution();
  const int pitch = Pitch(n);
  // Lowering a maximum may move a limit and run its handler, and with it this
  // routine, nested; the limits are read only afterwards.
  ScrollBar5->SetMax(static_cast<int>(n));
  ScrollBar4->SetMax(ScrollBar5->Position());
  const int lower = ScrollBar4->Position();
  const int upper = ScrollBar5->Position();
  // Cumulated, 0 to 1 fills the chart's height whatever the y scale.
  const bool kumuliert = Kumuliert1->Checked();
  const int yscale = kumuliert ? kKumuliertYScale : ScrollBar2->Position();

  TCanvas& c = *Image1->Canvas();
  // The axis spans exactly the columns of the bars.
  const int h = Round(pitch * kBarHalfWidth);
  const int left = kFirstOutcomeX - h;
  const int right = OutcomeX(pitch, n) + h;

  // A test's region may have formed the terms for this n and p already.
  const bool gebildet = gezeichnet_->binom.Fuer(n, p);
  gezeichnet_->binom.Setze(n, p);
  std::vector<int> tops(n + 1);
  Extended bis = 0;  // P(X <= k)
  for (std::uint32_t k = 0; k <= n; ++k) {
    const Extended ungerundet = gebildet ? gezeichnet_->binom.werte[k] : binomialExtended(n, k, p);
    const double wert = static_cast<double>(ungerundet);  // binomial(n, k, p)
    gezeichnet_->binom.werte[k] = ungerundet;
    bis += ungerundet;
    const Extended height = Extended(kumuliert ? static_cast<double>(bis) : wert) * yscale * 10;
    tops[k] = kBaseline - Round(height);
  }
  const auto colourOf = [&](std::uint32_t k) {
    const int ki = static_cast<int>(k);
    return lower <= ki && ki <= upper ? Palette.RangeBars : Palette.Bars;
  };

  // Everything but the bars, in the order the chart has always drawn it.
  const auto ground = [&](bool withBars) {
    c.Pen.Color = Palette.Ground;
    c.Brush.Color = Palette.Ground;
    c.Rectangle(0, 0, Image1->Width(), Image1->Height());
    c.Pen.Color = Palette.Axis;
    c.Brush.Color = Palette.Ground;
    c.MoveTo(left, kBaseline);
    c.LineTo(right, kBaseline);
    const auto gridLine = [&](int y, int labelY, const std::string& label) {
      c.MoveTo(left, y);
      c.LineTo(right, y);
      c.Font.Color = Palette.Axis;
      c.Brush.Color = Palette.Ground;
      c.TextOut(kGridLabelX, labelY, label);
    };
    for (int i = 1; i <= 10; ++i)
      gridLine(kBaseline - yscale * i, kBaseline - (yscale * i + kGridLabelRise), GridLabel(i, 10));
    // Odd i * yscale makes both values end in a half: line and label round apart.
    if (yscale > kHalfGridFrom)
      for (int i = 1; i <= 20; ++i) {
        const Extended v = i * 0.5L * yscale;
        gridLine(kBaseline - Round(v), kBaseline - Round(v + kGridLabelRise), GridLabel(i, 20));
      }
    // i * 0.1 in extended lies a little off the decimal value for some i.
    if (yscale > kFineGridFrom)
      for (int i = 1; i <= 100; ++i) {
        const Extended v = i * 0.1L * yscale;
        gridLine(kBaseline - Round(v), kBaseline - Round(v + kGridLabelRise), GridLabel(i, 100));
      }
    for (std::uint32_t k = 0; k <= n; ++k) {
      const int x = OutcomeX(pitch, k);
      if (withBars) {
        c.Pen.Color = colourOf(k);
        c.Brush.Color = colourOf(k);
        c.Rectangle(x - h, tops[k], x + h, kBaseline);
      }
      if (OutcomeLabelled(n, k)) {
        c.Pen.Color = Palette.Axis;
        c.MoveTo(x, kBaseline);
        c.LineTo(x, kBaseline + kTickLength);
        c.Font.Color = Palette.Axis;
        c.Brush.Color = Palette.Ground;
        c.TextOut(x, kBaseline + kOutcomeLabelDrop, IntegerText(static_cast<int>(k)));
      }
    }
  };

  TBarLayer& layer = *balken_;
  const TBarLayer::Key key{n, yscale, Palette.Ground, Palette.Axis};
  const std::vector<int> oben = AlternativeOben(yscale);
  bool stepwise = false;   // only what moved is drawn anew
  std::vector<bool> anew;  // per outcome, stepwise: B(n; p1) drawn anew
  if (c.Recording()) {
    // A vector copy takes every call as the chart has always made them.
    ground(true);
    layer.key.reset();
  } else {
    // Nothing but the bars lies on the ground: no bar covers a label, a tick
    // or another bar, so only the rows between a bar's old and new top change.
    const bool kept = layer.key == key && c.HasGround() && c.Serial() == layer.serial;
    const TBarLayer::Outline outline{oben, Palette.Alternative, Palette.AlternativeFill};
    stepwise = kept && layer.outline == outline;
    if (!kept) {
      ground(false);
      c.KeepAsGround();
      layer.key = key;
    } else if (!stepwise) {
      c.RestoreGround();  // what was drawn over the bars goes with them
    } else {
      anew.assign(n + 1, false);
      // B(n; p1) above a bar that moves goes with it; where its bar stays, it stays.
      for (std::uint32_t k = 0; k < oben.size(); ++k) {
        const TBarLayer::Bar& old = layer.bars[k];
        if (old.top == std::clamp(tops[k], 0, kBaseline) && old.colour == colourOf(k)) continue;
        anew[k] = true;
        if (oben[k] >= kBaseline) continue;
        const int x = OutcomeX(pitch, k);
        c.RestoreGround({x - h, oben[k] - 1, x + h, old.top});
      }
      // What was drawn after it goes; the outcomes it reached are drawn anew.
      c.RestoreGround(layer.over);
      for (const TRect& r : layer.over) {
        const int from = std::max(r.Left - h - 1 - kFirstOutcomeX, 0) / pitch;
        for (std::uint32_t k = from; k <= n; ++k) {
          const int x = OutcomeX(pitch, k);
          if (x - h - 1 >= r.Right) break;
          if (r.Left > x + h) continue;
          anew[k] = true;
          layer.bars[k].colour = Palette.Ground;  // its old top kept, for the rows it leaves
        }
      }
    }
    layer.outline = outline;
    if (!stepwise) layer.bars.assign(n + 1, {kBaseline, Palette.Ground});
    for (std::uint32_t k = 0; k <= n; ++k) {
      const int x = OutcomeX(pitch, k);
      const int top = std::clamp(tops[k], 0, kBaseline);
      const TColor colour = colourOf(k);
      TBarLayer::Bar& old = layer.bars[k];
      if (top > old.top) c.RestoreGround({x - h, old.top, x + h, top});
      const int bottom = colour != old.colour ? kBaseline : std::max(top, old.top);
      if (top < bottom) {
        c.Pen.Color = colour;
        c.Brush.Color = colour;
        c.Rectangle(x - h, top, x + h, bottom);
      }
      old = {top, colour};
    }
    // The colours as the calls in their first order leave them.
    c.Pen.Color = colourOf(n);
    c.Brush.Color = colourOf(n);
    if (OutcomeLabelled(n, n)) {
      c.Pen.Color = Palette.Axis;
      c.Font.Color = Palette.Axis;
      c.Brush.Color = Palette.Ground;
    }
  }
  // Over the bars only where B(n; p1) stands above them, as if drawn under them.
  if (!stepwise) {
    AlternativeZeichnen(c, pitch, h, oben, tops);
  } else {
    for (std::uint32_t k = 0; k < oben.size(); ++k)
      if (anew[k]) AlternativeSpalte(c, pitch, h, k, oben[k], tops[k]);
  }
  layer.over.clear();
  if (!c.Recording()) c.SetTrace(&layer.over);

  // The range's sum from the bars' own values (as drawn, in double), in the
  // order of the outcomes.
  summe = BereichsSumme(gezeichnet_->binom.werte, lower, upper);
  Edit5->SetText(ProbabilityText(summe));
  // Under the marking's lines and labels, which stay whole.
  SimulationZeichnen(c, pitch, h, lower, upper, yscale);
  MarkierungZeichnen(pitch);
  c.SetTrace(nullptr);
  layer.serial = c.Serial();
}

void TForm1::Kumuliert1Click(TObject*) {
  zeichnen();
  TabelleNachfuehren();
}
