#include "probability/Normal.h"

#include <cmath>

#include "probability/ExpLog.h"

namespace {

constexpr Extended kZweiDurchWurzelPi = 1.1283791670955125738961589031215452L;  // 2/√π
constexpr Extended kEinsDurchWurzelPi = 0.5641895835477562869480794515607726L;  // 1/√π
constexpr Extended kWurzelZwei = 1.4142135623730950488016887242096981L;

// e^(−x²·halb), halb 1 or 1/2. x² rounded would cost x² units of the last
// place (76 at x = 8,7): x is split into two halves of 32 bits, whose
// square hi² is exact.
Extended EHochMinusQuadrat(Extended x, Extended halb) {
  const Extended c = x * 4294967297.0L;  // 2^32 + 1
  const Extended hi = c - (c - x);
  const Extended lo = x - hi;
  const Extended gross = hi * hi * halb;
  const Extended klein = (2 * hi * lo + lo * lo) * halb;
  return Exp80(-gross) * Exp80(-klein);
}

// erf x = 2/√π e^(−x²) Σ 2ⁿ x^(2n+1) / (1·3·…·(2n+1)): all terms positive,
// so nothing cancels. For 0 <= x < 1; e is e^(−x²).
Extended ErfReihe(Extended x, Extended e) {
  const Extended xx = x * x;
  Extended term = x, summe = x;
  for (int i = 1; i < 200; ++i) {
    term = term * (2 * xx) / (2 * i + 1);
    const Extended neu = summe + term;
    if (neu == summe) break;
    summe = neu;
  }
  return kZweiDurchWurzelPi * e * summe;
}

// erfc x = e^(−x²)/√π · 1/(x + (1/2)/(x + 1/(x + (3/2)/(x + …)))), for x >= 1,
// evaluated upwards from a depth that depends on x alone.
Extended ErfcKettenbruch(Extended x, Extended e) {
  // The depth a start from 20 000 needs for the same bits is about 280/x²
  // (x = 1: 281, x = 2: 83, x = 6: 18); a margin above it.
  const int tiefe = static_cast<int>(400 / (x * x)) + 30;
  Extended rest = x;
  for (int i = tiefe; i >= 1; --i) rest = x + (Extended(i) / 2) / rest;
  return kEinsDurchWurzelPi * e / rest;
}

// erfc x for x >= 0, e = e^(−x²) formed by the caller from its exact argument.
Extended ErfcPositiv(Extended x, Extended e) {
  if (x < 1) return 1 - ErfReihe(x, e);
  if (e == 0) return 0;
  return ErfcKettenbruch(x, e);
}

}  // namespace

Extended Erfc80(Extended x) {
  if (std::isnan(x)) return x;
  if (x < 0) return 2 - Erfc80(-x);
  if (x > 110) return 0;  // e^(−x²) is below Extended's smallest value
  return ErfcPositiv(x, EHochMinusQuadrat(x, 1));
}

Extended Phi80(Extended z) {
  if (std::isnan(z)) return z;
  // Φ(z) = erfc(−z/√2)/2, the small tail formed directly. e^(−z²/2) from z
  // itself: z/√2 rounded would cost z² units of the last place in a far tail.
  const Extended a = std::fabs(z);
  const Extended e = a > 155 ? 0 : EHochMinusQuadrat(a, 0.5L);
  const Extended schwanz = ErfcPositiv(a / kWurzelZwei, e) / 2;
  return z < 0 ? schwanz : 1 - schwanz;
}
