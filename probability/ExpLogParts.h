#pragma once
// The fast paths of Exp80 and Log80 before their rounding test, for the tools
// that measure their error against an exact reference.
#include "vcl/core/Extended.h"

namespace explog {

struct Pair {
  Extended hi, lo;
};

// 2^exponent * (hi + lo) approximates e^x, for -11354 <= x <= 11356 and |x| >= 2^-70;
// hi + lo lies in [0.998, 2.003).
Pair ExpBeforeRounding(Extended x, int& exponent);

// hi + lo approximates ln x, for x > 0 finite, x != 1.
Pair LogBeforeRounding(Extended x);

}  // namespace explog
