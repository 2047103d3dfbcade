#include "probability/Probability.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

#include "probability/ExpLog.h"
#include "vcl/core/Messages.h"
#include "vcl/core/Translate.h"

namespace {

constexpr Extended kTwoPi = 6.283185307179586476925286766559L;

constexpr std::uint32_t kLargestN = 1547;

constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The compiler does not know that the flag calls observe the arithmetic and
// may move it across them; this pins the value (in its x87 register, at no
// cost) to this point between the calls.
inline void KeepHere(Extended& value) { __asm__ volatile("" : "+t"(value) : : "memory"); }

// C(n, k) by the product, for 0 < k <= n / 2 and n within range.
Extended Coefficient(std::uint32_t n, std::uint32_t k);

}  // namespace

Extended binkoeff(std::uint32_t n, std::uint32_t k) {
  // C(0, 0) is 1 like every C(n, 0); the refusals below are for n = 0 < k.
  if (n == 0 && k == 0) return 1;
  if (n == 0 || n < k || n > kLargestN) {
    if (n < k) ShowMessage(Texts::Tr("n muss größer als k sein!"));
    return 0;
  }
  if (k == 0 || k == n) return 1;
  if (k > n / 2) k = n - k;

  // The chart asks for every k of the same n at each step of a drag: the
  // coefficients of the last n are kept. A kept value is the one computed, and
  // computing leaves the caller's flags as they were, so nothing else differs.
  thread_local std::uint32_t keptN = 0;
  thread_local std::vector<Extended> kept;
  if (keptN != n) {
    keptN = n;
    kept.assign(n / 2 + 1, std::numeric_limits<Extended>::quiet_NaN());
  }
  if (!std::isnan(kept[k])) return kept[k];
  return kept[k] = Coefficient(n, k);
}

namespace {

Extended Coefficient(std::uint32_t n, std::uint32_t k) {
  // The guard sees only the faults of the product and its rounding, and the
  // caller's flags come back as they were. This runs for every bar of the
  // chart, and saving, clearing and restoring go through slow x87
  // environment instructions, so each is done only when it changes a flag.
  const int before = std::fetestexcept(FE_ALL_EXCEPT);
  const bool clearFirst = (before & kFaults) != 0;
  std::fexcept_t saved{};
  if (clearFirst) {
    std::fegetexceptflag(&saved, FE_ALL_EXCEPT);
    std::feclearexcept(kFaults);
  }

  Extended r = 1;
  KeepHere(r);
  std::uint32_t i = 2;
  for (std::uint32_t j = n - k + 1; j <= n; ++j) {
    r = r * static_cast<Extended>(j);
    if (i <= k) {
      r = r / static_cast<Extended>(i);
      ++i;
    }
  }
  Extended rounded = std::trunc(r + 0.5L);
  KeepHere(rounded);

  const int after = std::fetestexcept(FE_ALL_EXCEPT);
  if (clearFirst)
    std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
  else if (after != before)
    std::feclearexcept(after & ~before);  // nothing was cleared: only new flags to take back
  return (after & kFaults) ? Extended(-1) : rounded;
}

}  // namespace

// ln base for the bases of the last few calls: a drawing raises the same two
// or three bases (p, 1 - p, mu) to every power, and a kept logarithm is the
// one computed.
static Extended LogOf(Extended base) {
  constexpr int kKept = 4;
  thread_local Extended bases[kKept] = {1, 1, 1, 1};
  thread_local Extended logs[kKept] = {0, 0, 0, 0};
  thread_local int next = 0;
  for (int i = 0; i < kKept; ++i)
    if (bases[i] == base) return logs[i];
  const Extended l = Log80(base);
  bases[next] = base;
  logs[next] = l;
  next = (next + 1) % kKept;
  return l;
}

Extended potenz(Extended base, Extended exponent) {
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
  return Exp80(exponent * LogOf(base));
}

// k! as ((1 * 1) * 2) * ... * k, the product fakultaet builds.
static Extended FactorialOf(std::uint32_t k) {
  Extended r = 1;
  for (std::uint32_t i = 1; i <= k; ++i) r = r * static_cast<Extended>(i);
  return r;
}

Extended fakultaet(Extended m) {
  // fakultaet(m) = fakultaet(m - 1) * m, unrolled into the same product
  // without 201 levels of calls. The integer counter is only ever converted
  // to Extended: the other way round needs a change of the x87 control word,
  // which stalls the pipeline.
  Extended r = 1;
  for (std::int64_t i = 1; static_cast<Extended>(i) <= m; ++i) r = r * static_cast<Extended>(i);
  return r;
}

double binomial(std::uint32_t n, std::uint32_t k, double p) {
  return static_cast<double>(binomialExtended(n, k, p));
}

Extended binomialExtended(std::uint32_t n, std::uint32_t k, double p) {
  const Extended a = potenz(p, k);
  const Extended c = binkoeff(n, k);
  // k > n: c is 0 and (1 - p)^(n - k) has a negative exponent, infinite for p = 1.
  if (k > n) return 0;
  const Extended b = potenz(1.0L - p, n - k);
  return (a * c) * b;
}

double poisson(std::uint32_t n, std::uint32_t k, double p) {
  return static_cast<double>(poissonExtended(n, k, p));
}

Extended poissonExtended(std::uint32_t n, std::uint32_t k, double p) {
  const Extended mu = static_cast<Extended>(n) * p;
  const Extended a = potenz(mu, k);
  const Extended f = FactorialOf(k);  // fakultaet(k), counted against k itself
  const Extended e = Exp80(mu);
  return a / (f * e);
}

void poissonreihe(std::uint32_t n, double p, double* out) {
  std::vector<Extended> werte(n + 1);
  poissonreiheExtended(n, p, werte.data());
  for (std::uint32_t k = 0; k <= n; ++k) out[k] = static_cast<double>(werte[k]);
}

void poissonreiheExtended(std::uint32_t n, double p, Extended* out) {
  const Extended mu = static_cast<Extended>(n) * p;
  const Extended e = Exp80(mu);
  Extended f = 1;  // FactorialOf(0)
  for (std::uint32_t k = 0; k <= n; ++k) {
    if (k > 0) f = f * static_cast<Extended>(k);
    const Extended a = potenz(mu, k);
    out[k] = a / (f * e);
  }
}

GaussKurve::GaussKurve(double n, double p) : outside_(p <= 0 || p >= 1) {
  if (outside_) return;
  const Extended q = 1.0L - p;
  A_ = 1 / std::sqrt(((kTwoPi * n) * p) * q);
  sigma_ = std::sqrt((static_cast<Extended>(n) * p) * q);
  mu_ = static_cast<Extended>(n) * p;
}

double GaussKurve::operator()(double x) const { return static_cast<double>(Unrounded(x)); }

Extended GaussKurve::Unrounded(double x) const { return AtSquaredZ(SquaredZ(x)); }

Extended GaussKurve::AtSquaredZ(Extended squaredZ) const {
  if (outside_) return 0;
  return A_ * Exp80(-0.5L * squaredZ);
}

Extended GaussKurve::LogOfPeak() const {
  return outside_ ? -std::numeric_limits<Extended>::infinity() : Log80(A_);
}

double gaussdichte(double n, double x, double p) { return GaussKurve(n, p)(x); }

double BereichsSumme(const std::vector<Extended>& werte, int untere, int obere) {
  double summe = 0;
  for (int m = std::max(untere, 0); m <= obere && m < static_cast<int>(werte.size()); ++m)
    summe = static_cast<double>(Extended(summe) + static_cast<double>(werte[std::size_t(m)]));
  return summe;
}
