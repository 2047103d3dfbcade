#pragma once
// e^x and ln x of an 80-bit value, correctly rounded to the nearest 80-bit value
// (ties to even). They use only the basic IEEE operations, which every x86-64
// processor rounds alike, so a number shown is the same on every machine; the
// x87's own exp and log steps differ between processor makers in the last bits.
#include <cstdint>

#include "vcl/core/Extended.h"

// exp(-inf) = 0 and exp(+inf) = +inf without a flag; an overflow gives +inf and
// raises FE_OVERFLOW, an underflow raises FE_UNDERFLOW, as the IEEE operations do.
Extended Exp80(Extended x);

// ln 1 = 0, ln 0 = -inf, ln of a negative = NaN, ln(+inf) = +inf, none of them
// raising a flag.
Extended Log80(Extended x);

// How often a rounding was too close to call for the fast path and was decided
// exactly (since the start, all threads).
std::uint64_t ExpLogSlowPaths();
