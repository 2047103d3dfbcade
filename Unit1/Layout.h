#pragma once
// The main window's numbers that stand for a role: where the chart lies in its
// picture, and the forms its number texts take.
#include <string>

#include "vcl/core/Extended.h"
#include "vcl/core/NumberText.h"

namespace Unit1 {

// In the picture's pixels.
constexpr int kBaseline = 380;            // the x axis: probability 0
constexpr int kFirstOutcomeX = 80;        // outcome 0, also where both curves start
constexpr Extended kBarHalfWidth = 0.2L;  // of the pitch, on either side of the outcome
constexpr int kGridLabelX = 50;
constexpr int kGridLabelRise = 7;     // a grid label's top above its line
constexpr int kTickLength = 3;        // below the axis, at a labelled outcome
constexpr int kOutcomeLabelDrop = 5;  // an outcome label's top below the axis

// n and the y scale as the window starts.
constexpr int kStartN = 20;
constexpr int kStartYScale = 150;

// The y scale of the cumulated bars: 1 is 360 pixels high, up to the chart's top.
constexpr int kKumuliertYScale = 36;

// The y scale above which the grid also gets lines every 0.05, and every 0.01.
constexpr int kHalfGridFrom = 150;
constexpr int kFineGridFrom = 300;

// The normal curve's vertices per outcome.
constexpr int kCurveStepsPerOutcome = 10;

// A probability, as the sum field shows it.
inline std::string ProbabilityText(Extended value) { return FixedText(value, 7, 5); }
// n * p * (1 - p) in the normal formula panel.
inline std::string VarianceText(Extended value) { return FixedText(value, 5, 2); }

}  // namespace Unit1
