#pragma once
// The confidence interval from the sigma rules: every p for which the observed
// k hits out of n lie within [μ − cσ; μ + cσ], μ = n·p, σ = √(n·p·(1 − p)).
#include <cstdint>
#include <optional>
#include <string>

#include "vcl/core/Extended.h"

// The two roots of (k − n·p)² = c²·n·p·(1 − p), c = c100 / 100 > 0, k <= n:
// both from the integers 10⁴·n + c100² and so on, the lower one in the form
// that does not cancel (it is 0 for k = 0, the upper 1 for k = n).
struct Intervall {
  Extended links, rechts;
};
Intervall VertrauensIntervall(std::uint32_t n, std::uint32_t k, int c100);

// The hundredths j/100 whose σ-neighbourhood (the exact integer rule of the
// chart's marking) holds k: 10⁴·(100k − n·j)² <= c100²·n·j·(100 − j). They
// are the hundredths within the interval, one run; none can be.
struct HundertstelLauf {
  int von, bis;  // j, inclusive
};
std::optional<HundertstelLauf> SigmaHundertstel(std::uint32_t n, std::uint32_t k, int c100);
// The same rule for one hundredth.
bool HaeltSigmaRegel(std::uint32_t n, std::uint32_t k, int j, int c100);

// "1,96", "2", "1.5": c from 0,01 to 5 with up to two places, as c100.
std::optional<int> SigmaFaktorAusText(const std::string& text);
