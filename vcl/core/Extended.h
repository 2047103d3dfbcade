#pragma once
// The program's real type: the x87 80-bit extended format. 200! and 200^200 lie
// beyond double, 0.01^200 below it, and the digits shown depend on the 64-bit
// significand.
#include <limits>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits >= 64,
              "Extended needs a significand of at least 64 bits (x87 long double)");
static_assert(std::numeric_limits<Extended>::max_exponent10 > 4900,
              "Extended needs a range beyond 1e4900");
