#pragma once
// The chart's rounding rules and its p, shared by the bar chart and both overlays.
#include <cmath>
#include <cstdint>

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

// p from the position of its scroll bar, in hundredths: the quotient formed in
// Extended, so 50 gives exactly 0.5.
inline Extended PFromPosition(int position) { return Extended(position) / 100; }

}  // namespace Unit1
