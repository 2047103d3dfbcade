#include "probability/ExpLog.h"

#include <dlfcn.h>
#include <emmintrin.h>
#include <mpfr.h>

#include <atomic>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include "probability/ExpLogParts.h"
#include "vcl/core/Translate.h"

namespace {

using explog::Pair;

#include "probability/ExpLogTables.inc"

// ---------------------------------------------------------------- exact steps
//
// Sums and products of 80-bit values with their rounding errors (Knuth's and
// Dekker's). Every step below is one x87 operation at 64 bits of precision.

// |a| >= |b| or a = 0: a + b = hi + lo exactly.
inline Pair FastTwoSum(Extended a, Extended b) {
  const Extended s = a + b;
  return {s, b - (s - a)};
}

inline Pair TwoSum(Extended a, Extended b) {
  const Extended s = a + b;
  const Extended bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a = hi + lo with 32 significant bits each.
inline Pair Split(Extended a) {
  const Extended t = 4294967297.0L * a;  // 2^32 + 1
  const Extended hi = t - (t - a);
  return {hi, a - hi};
}

// a * b = hi + lo exactly.
inline Pair TwoProduct(Extended a, Extended b) {
  const Extended p = a * b;
  const Pair x = Split(a), y = Split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// Sums and products of pairs that do not cancel to much less than their
// parts: relative error below 2^-124.
inline Pair Add(Pair a, Pair b) {
  const Pair s = TwoSum(a.hi, b.hi);
  return FastTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

inline Pair Multiply(Pair a, Pair b) {
  const Pair p = TwoProduct(a.hi, b.hi);
  return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// ---------------------------------------------------------------- the format

constexpr int kBias = 16383;

inline std::uint64_t SignificandOf(Extended x) {
  std::uint64_t s;
  std::memcpy(&s, &x, sizeof s);
  return s;
}

inline int BiasedExponentOf(Extended x) {
  std::uint16_t e;
  std::memcpy(&e, reinterpret_cast<const char*>(&x) + 8, sizeof e);
  return e & 0x7FFF;
}

inline Extended Make(std::uint64_t significand, int biasedExponent) {
  Extended x = 0;
  const auto e = static_cast<std::uint16_t>(biasedExponent);
  std::memcpy(&x, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &e, sizeof e);
  return x;
}

// 2^e for a normal result; within the range of double through a double, which
// the x87 loads without waiting for the stores of a wider value.
inline Extended PowerOfTwo(int e) {
  if (e < -1022 || e > 1023) return Make(0x8000000000000000ull, e + kBias);
  const std::uint64_t bits = static_cast<std::uint64_t>(e + 1023) << 52;
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// A product the compiler may not fold, so that it raises its flags at run time.
Extended RaisingProduct(Extended a, Extended b) {
  volatile Extended va = a;
  return va * b;
}

// ---------------------------------------------------------------- the slow path

std::atomic<std::uint64_t> slowPaths{0};

// MPFR's functions, from the library loaded at the first value the fast paths
// cannot round: that is seldom, and a start then neither maps nor binds MPFR
// and GMP.
struct Mpfr {
  decltype(&mpfr_get_emin) get_emin;
  decltype(&mpfr_get_emax) get_emax;
  decltype(&mpfr_set_emin) set_emin;
  decltype(&mpfr_set_emax) set_emax;
  decltype(&mpfr_init2) init2;
  decltype(&mpfr_set_ld) set_ld;
  decltype(&mpfr_subnormalize) subnormalize;
  decltype(&mpfr_get_ld) get_ld;
  decltype(&mpfr_clear) clear;
  decltype(&mpfr_exp) exp;
  decltype(&mpfr_log) log;
};

// Without it no value could be rounded as it must be: the program ends.
[[noreturn]] void MpfrMissing(const char* why) {
  std::fprintf(
      stderr, "%s\n",
      Fill(Texts::Tr(
               "binomial: Die Bibliothek %1 für die genauen Rundungen ließ sich nicht laden: %2"),
           {BINOMIAL_MPFR_LIBRARY, why ? why : ""})
          .c_str());
  std::abort();
}

Mpfr LoadMpfr() {
  // Kept to the end of the program.
  void* library = dlopen(BINOMIAL_MPFR_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library) MpfrMissing(dlerror());
  const auto find = [library](auto& function, const char* name) {
    void* symbol = dlsym(library, name);
    if (!symbol) MpfrMissing(dlerror());
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
  };
  Mpfr m{};
  find(m.get_emin, "mpfr_get_emin");
  find(m.get_emax, "mpfr_get_emax");
  find(m.set_emin, "mpfr_set_emin");
  find(m.set_emax, "mpfr_set_emax");
  find(m.init2, "mpfr_init2");
  find(m.set_ld, "mpfr_set_ld");
  find(m.subnormalize, "mpfr_subnormalize");
  find(m.get_ld, "mpfr_get_ld");
  find(m.clear, "mpfr_clear");
  find(m.exp, "mpfr_exp");
  find(m.log, "mpfr_log");
  return m;
}

const Mpfr& LoadedMpfr() {
  static const Mpfr mpfr = LoadMpfr();
  return mpfr;
}

enum class Function { Exp, Log };

// f(x) correctly rounded to the 80-bit format, subnormals included: MPFR at 64
// bits with the format's exponent range.
Extended Exactly(Function function, Extended x) {
  slowPaths.fetch_add(1, std::memory_order_relaxed);
  const Mpfr& m = LoadedMpfr();
  const mpfr_exp_t emin = m.get_emin(), emax = m.get_emax();
  m.set_emin(-16444);  // the least subnormal, 2^-16445, is 0.5 * 2^-16444
  m.set_emax(16384);
  mpfr_t v;
  m.init2(v, 64);
  m.set_ld(v, x, MPFR_RNDN);
  const int t = (function == Function::Exp ? m.exp : m.log)(v, v, MPFR_RNDN);
  m.subnormalize(v, t, MPFR_RNDN);
  const Extended r = m.get_ld(v, MPFR_RNDN);
  m.clear(v);
  m.set_emin(emin);
  m.set_emax(emax);
  return r;
}

// hi + lo lies within `error` of the exact value: its rounding, where every
// value of that interval rounds alike (RN is monotonic), else none (NaN).
inline Extended Decided(Pair v, Extended error) {
  const Extended up = v.hi + (v.lo + error);
  const Extended down = v.hi + (v.lo - error);
  return up == down ? up : std::numeric_limits<Extended>::quiet_NaN();
}

// Taylor coefficients 1/k! of e^r for k = 3..7.
constexpr Extended kC3 = 1.0L / 6, kC4 = 1.0L / 24, kC5 = 1.0L / 120, kC6 = 1.0L / 720,
                   kC7 = 1.0L / 5040;

// The fast paths' bounds on their error, several times what the error analysis
// in each gives (and the checking tool measures).
constexpr Extended kExpError = 0x1p-77L;  // absolute, for a result in [0.99, 2.01)
constexpr Extended kLogError = 0x1p-94L;  // relative

}  // namespace

namespace explog {

// e^x = 2^e * 2^(j / 256) * e^r with x = (256 e + j) ln 2 / 256 + r, |r| <= ln 2 / 512.
//
// Error of 2^(j/256) * e^r (absolute; the value lies in [0.998, 2.003)): r is
// exact to 2^-95 as a pair (ln 2 / 256 in parts, the first of 42 bits, so that
// N times it is exact, N times the second rounded once); e^r - 1 = r + B with
// B = r^2 (1/2 + r/6 + ... + r^5/7!) in 80 bits (the rest of the series is
// below 2^-91; B's roundings, 2^-64 relative to its 2^-20, 2^-81.7 in all),
// times the table's value (< 2): 2^-80.7. The table's first part (32 bits)
// times r cut to 32 bits is exact; the four roundings of the rest (below
// 2^-18) add 2^-82 at most. Below 2^-80 in all.
inline Pair ExpFast(Extended x, int& exponent) {
  // n = x * 256 / ln 2 rounded to an integer: a sum whose last bit is 1 drops
  // the fraction. N, its integer, goes through double, beside the steps below.
  constexpr Extended kShifter = 0x1.8p63L;
  const Extended n = (x * k256ByLn2[0] + kShifter) - kShifter;
  const std::int64_t N = _mm_cvttsd_si64(_mm_set_sd(static_cast<double>(n)));

  // Exact: x and n times the first part lie so close that their difference
  // needs no more bits than x has below 2^-9.
  const Extended a = x - n * kLn2By256[0];
  const Pair r = TwoSum(a, -(n * kLn2By256[1]));
  const Extended rh = r.hi;
  const Extended onePlus = 1 + rh;
  const Extended r2 = rh * rh;
  const Extended B =
      r.lo * onePlus + r2 * ((0.5L + rh * kC3) + r2 * ((kC4 + rh * kC5) + r2 * (kC6 + rh * kC7)));
  constexpr Extended kCut = 0x1.8p22L;  // a sum that rounds to a multiple of 2^-41
  const Extended r1 = (rh + kCut) - kCut;
  const Extended W = (rh - r1) + B;  // e^r = 1 + r1 + W

  const Extended* t = kExp2[N & 255];
  const Pair y = FastTwoSum(t[0], t[0] * r1);
  exponent = static_cast<int>(N >> 8);
  return FastTwoSum(y.hi, y.lo + (t[0] * W + t[1] * (onePlus + B)));
}

// ln x = e ln 2 - ln c + ln(1 + u) with x = 2^e m, m in (0.707, 1.415], c the
// table's 256 / i for i = round(256 m) and u = m c - 1 exact as a pair, |u| < 2^-8.4.
//
// Relative error: ln(1 + u) = u - u^2/2 + u^3/3 - u^4/4 + u^5 R(u), the first
// four terms as pairs (2^-120 relative), R to u^8/13 (the rest is below 2^-110
// of u) in 80 bits: u^5 R carries 2^-62 of its 2^-34.8 of u, so ln(1 + u) is
// within 2^-98 of u. The sum with e ln 2 - ln c (pairs exact to 2^-105
// relative) is at least 0.7 |u| (for e = 0 the two parts have the same sign or
// m is within 2^-9 of 1, where c = 1): below 2^-97 in all.
inline Pair LogFast(Extended x) {
  int e = BiasedExponentOf(x) - kBias;
  if (BiasedExponentOf(x) == 0) {  // subnormal: scaled up exactly
    x *= 0x1p64L;
    e = BiasedExponentOf(x) - kBias - 64;
  }
  const std::uint64_t bits = SignificandOf(x);
  Extended m;
  int i;
  if (bits > 0xB504F333F9DE6484ull) {  // m > sqrt 2: halved, so that ln m is small
    m = Make(bits, kBias - 1);
    ++e;
    i = static_cast<int>(((bits >> 55) + 1) >> 1);
  } else {
    m = Make(bits, kBias);
    i = static_cast<int>(((bits >> 54) + 1) >> 1);
  }
  const Extended* row = kLogTable[i - kFirstLogIndex];
  const Pair mc = TwoProduct(m, row[0]);
  const Pair u = FastTwoSum(mc.hi - 1, mc.lo);  // mc.hi - 1 exact (Sterbenz)

  Pair u2 = TwoProduct(u.hi, u.hi);
  u2.lo += 2 * u.hi * u.lo;
  const Pair u3 = Multiply(u2, u);
  Pair u4 = TwoProduct(u2.hi, u2.hi);
  u4.lo += 2 * u2.hi * u2.lo;
  const Extended v = u.hi;
  const Extended R =
      0.2L +
      v * (-1.0L / 6 +
           v * (1.0L / 7 +
                v * (-0.125L +
                     v * (1.0L / 9 + v * (-0.1L + v * (1.0L / 11 + v * (-1.0L / 12 + v / 13)))))));
  const Extended fifth = (u4.hi * v) * R;

  // u^3 / 3, the quotient's rest formed exactly.
  const Extended third = u3.hi / 3;
  const Pair back = TwoProduct(third, 3);
  const Pair u3by3 = FastTwoSum(third, (((u3.hi - back.hi) - back.lo) + u3.lo) / 3);

  Pair rest = FastTwoSum(-0.25L * u4.hi, fifth);
  rest.lo -= 0.25L * u4.lo;
  const Pair series = Add(Add({u.hi, u.lo}, {-0.5L * u2.hi, -0.5L * u2.lo}), Add(u3by3, rest));

  const Extended ef = static_cast<Extended>(e);
  const Pair whole = FastTwoSum(ef * kLn2[0], ef * kLn2[1] + ef * kLn2[2]);
  return Add(Add(whole, {row[1], row[2]}), series);
}

Pair ExpBeforeRounding(Extended x, int& exponent) { return ExpFast(x, exponent); }
Pair LogBeforeRounding(Extended x) { return LogFast(x); }

}  // namespace explog

Extended Exp80(Extended x) {
  if (std::isnan(x)) return x;
  if (!(x >= -11354 && x <= 11356)) {
    if (std::isinf(x)) return x > 0 ? x : 0;
    if (x > 11357) return RaisingProduct(std::numeric_limits<Extended>::max(), 2);
    if (x < -11400) return RaisingProduct(std::numeric_limits<Extended>::min(), 0x1p-80L);
    const Extended r = Exactly(Function::Exp, x);  // next to the overflow or subnormal
    if (std::isinf(r)) return RaisingProduct(std::numeric_limits<Extended>::max(), 2);
    if (r < std::numeric_limits<Extended>::min()) std::feraiseexcept(FE_UNDERFLOW | FE_INEXACT);
    return r;
  }
  // Here e^x and 1 + x round alike: x^2 / 2 is far below half an ulp of 1.
  if (std::fabs(x) < 0x1p-70L) return 1 + x;

  int e = 0;
  const Extended rounded = Decided(explog::ExpFast(x, e), kExpError);
  if (std::isnan(rounded)) return Exactly(Function::Exp, x);
  return rounded * PowerOfTwo(e);
}

Extended Log80(Extended x) {
  if (std::isnan(x)) return x;
  if (!(x > 0))
    return x == 0 ? -std::numeric_limits<Extended>::infinity()
                  : std::numeric_limits<Extended>::quiet_NaN();
  if (std::isinf(x)) return x;
  if (x == 1) return 0;
  const Pair sum = explog::LogFast(x);
  const Extended rounded = Decided(sum, std::fabs(sum.hi) * kLogError);
  if (std::isnan(rounded)) return Exactly(Function::Log, x);
  return rounded;
}

std::uint64_t ExpLogSlowPaths() { return slowPaths.load(std::memory_order_relaxed); }
