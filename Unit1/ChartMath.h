#pragma once
// The chart's rounding rules, shared by the bar chart and both overlays.
#include <cmath>
#include <cstdint>

#include "Unit1/ChartGeometry.h"
#include "vcl/core/Extended.h"

namespace Unit1 {

// Half to even, in the default rounding mode: the x87's own store as an
// integer, as lrint makes it, without the call (it ran for every point drawn).
inline int Round(Extended x) {
  long long r;
  __asm__("fistpll %0" : "=m"(r) : "t"(x) : "st");
  return static_cast<int>(r);
}

inline int Trunc(Extended x) { return static_cast<int>(std::trunc(x)); }

// Pixels between neighbouring outcomes: 325 for n = 1, 30 for n = 20, 3 for n = 200.
inline int Pitch(std::uint32_t n) { return Trunc(Extended(650) / (Extended(n) + 1)); }

// p from the position of its scroll bar, in hundredths: the quotient formed in
// Extended, so 50 gives exactly 0.5.
inline Extended PFromPosition(int position) { return Extended(position) / 100; }

// The chart's x of outcome k.
inline int OutcomeX(int pitch, std::uint32_t k) {
  return kFirstOutcomeX + pitch * static_cast<int>(k);
}

}  // namespace Unit1
