#pragma once
// Where the chart lies in its picture: the numbers that stand for a role, and
// the places of the outcomes.
#include <cstdint>

#include "Unit1/ChartMath.h"
#include "vcl/core/Extended.h"

namespace Unit1 {

// In the picture's pixels.
constexpr int kBaseline = 380;            // the x axis: probability 0
constexpr int kFirstOutcomeX = 80;        // outcome 0, also where both curves start
constexpr Extended kBarHalfWidth = 0.2L;  // of the pitch, on either side of the outcome
constexpr int kGridLabelX = 50;
constexpr int kGridLabelRise = 7;     // a grid label's top above its line
constexpr int kTickLength = 3;        // below the axis, at a labelled outcome
constexpr int kOutcomeLabelDrop = 5;  // an outcome label's top below the axis

// The y scale of the cumulated bars: 1 is 360 pixels high, up to the chart's top.
constexpr int kKumuliertYScale = 36;

// The y scale above which the grid also gets lines every 0.05, and every 0.01.
constexpr int kHalfGridFrom = 150;
constexpr int kFineGridFrom = 300;

// The normal curve's vertices per outcome.
constexpr int kCurveStepsPerOutcome = 10;

// Pixels between neighbouring outcomes: 325 for n = 1, 30 for n = 20, 3 for n = 200.
inline int Pitch(std::uint32_t n) { return Trunc(Extended(650) / (Extended(n) + 1)); }

// The chart's x of outcome k.
inline int OutcomeX(int pitch, std::uint32_t k) {
  return kFirstOutcomeX + pitch * static_cast<int>(k);
}

}  // namespace Unit1
