#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ExpLogArguments.h"
#include "StepReference.h"
#include "probability/ExpLog.h"
#include "probability/ExpLogParts.h"

namespace {

constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
constexpr long double kInf = std::numeric_limits<long double>::infinity();

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

std::string Hex(long double x) {
  char s[48];
  std::snprintf(s, sizeof s, "%La", x);
  return s;
}

const ExpLogArguments& TheArguments() {
  static const ExpLogArguments a = [] {
    ExpLogArguments all = ExpLogArguments::Program(7, 15);
    const ExpLogArguments edges = ExpLogArguments::Edges(60000);
    all.exps.insert(all.exps.end(), edges.exps.begin(), edges.exps.end());
    all.logs.insert(all.logs.end(), edges.logs.begin(), edges.logs.end());
    return all;
  }();
  return a;
}

// Every result the correctly rounded one, and the flags the IEEE operations
// would raise: none of the faults but the overflow of e^x itself.
TEST(ExpLog, EveryResultIsTheCorrectlyRoundedOne) {
  const ExpLogArguments& a = TheArguments();
  int wrong = 0;
  const std::uint64_t before = ExpLogSlowPaths();
  for (long double x : a.exps) {
    const long double r = Exp80(x), exact = reference::Exp(x);
    if (!SameBits(r, exact) && ++wrong <= 5)
      ADD_FAILURE() << "exp(" << Hex(x) << ") = " << Hex(r) << ", rounded exactly " << Hex(exact);
  }
  const std::uint64_t afterExps = ExpLogSlowPaths();
  for (long double x : a.logs) {
    const long double r = Log80(x), exact = reference::Log(x);
    if (!SameBits(r, exact) && ++wrong <= 10)
      ADD_FAILURE() << "ln(" << Hex(x) << ") = " << Hex(r) << ", rounded exactly " << Hex(exact);
  }
  EXPECT_EQ(wrong, 0) << "of " << a.exps.size() << " exp and " << a.logs.size() << " ln";
  // Both slow paths were taken: next to 1, e^x and ln x lie close to a midpoint.
  EXPECT_GT(afterExps, before);
  EXPECT_GT(ExpLogSlowPaths(), afterExps);
}

// The fast paths stay within the error their rounding test allows for, measured
// against MPFR at 200 bits: a weaker step would still round right most of the
// time, and only this shows it.
TEST(ExpLog, FastPathsStayWithinTheirErrorBounds) {
  mpfr_t exact, got, part;
  mpfr_inits2(200, exact, got, part, static_cast<mpfr_ptr>(nullptr));
  const auto error = [&](const explog::Pair& v) {
    mpfr_set_ld(got, v.hi, MPFR_RNDN);
    mpfr_set_ld(part, v.lo, MPFR_RNDN);
    mpfr_add(got, got, part, MPFR_RNDN);
    mpfr_sub(got, got, exact, MPFR_RNDN);
    return std::fabs(mpfr_get_ld(got, MPFR_RNDN));
  };
  long double worstExp = 0, worstLog = 0;
  const ExpLogArguments& a = TheArguments();
  for (long double x : a.exps) {
    if (!(x >= -11354 && x <= 11356) || std::fabs(x) < 0x1p-70L) continue;
    int e = 0;
    const explog::Pair v = explog::ExpBeforeRounding(x, e);
    mpfr_set_ld(part, x, MPFR_RNDN);
    mpfr_exp(exact, part, MPFR_RNDN);
    mpfr_mul_2si(exact, exact, -e, MPFR_RNDN);
    worstExp = std::max(worstExp, error(v));  // absolute: the value lies in [0.998, 2.003)
  }
  for (long double x : a.logs) {
    if (x == 1) continue;
    const explog::Pair v = explog::LogBeforeRounding(x);
    mpfr_set_ld(part, x, MPFR_RNDN);
    mpfr_log(exact, part, MPFR_RNDN);
    worstLog = std::max(worstLog, error(v) / std::fabs(v.hi));
  }
  mpfr_clears(exact, got, part, static_cast<mpfr_ptr>(nullptr));
  // The bounds of the error analyses in ExpLog.cpp; the rounding tests allow
  // for four and eight times as much.
  EXPECT_LT(worstExp, 0x1p-79L) << Hex(worstExp);
  EXPECT_LT(worstLog, 0x1p-97L) << Hex(worstLog);
}

TEST(ExpLog, SpecialValuesAndTheirFlags) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double least = std::numeric_limits<long double>::denorm_min();
  const struct {
    bool exp;
    long double x, expected;
    int flags;  // of FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW, FE_UNDERFLOW
  } cases[] = {
      {true, 0, 1, 0},
      {true, -0.0L, 1, 0},
      {true, 0x1p-16000L, 1, 0},
      {true, -0x1p-100L, 1, 0},
      {true, kInf, kInf, 0},
      {true, -kInf, 0, 0},
      {true, nan, nan, 0},
      {true, 11357, kInf, FE_OVERFLOW},
      {true, 20000, kInf, FE_OVERFLOW},
      {true, -11450, 0, FE_UNDERFLOW},
      {true, -11380, reference::Exp(-11380), FE_UNDERFLOW},  // a subnormal
      {false, 1, 0, 0},
      {false, 0, -kInf, 0},
      {false, -0.0L, -kInf, 0},
      {false, -1, nan, 0},
      {false, -kInf, nan, 0},
      {false, kInf, kInf, 0},
      {false, nan, nan, 0},
      {false, least, reference::Log(least), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.exp ? "exp(" : "ln(") + Hex(c.x) + ")");
    std::feclearexcept(FE_ALL_EXCEPT);
    const long double r = c.exp ? Exp80(c.x) : Log80(c.x);
    EXPECT_EQ(std::fetestexcept(kFaults | FE_UNDERFLOW), c.flags);
    if (std::isnan(c.expected))
      EXPECT_TRUE(std::isnan(r)) << Hex(r);
    else
      EXPECT_TRUE(SameBits(r, c.expected)) << Hex(r) << " instead of " << Hex(c.expected);
    EXPECT_FALSE(r == 0 && std::signbit(r)) << "a negative zero";
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
