#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "StepReference.h"
#include "probability/Probability.h"
#include "vcl/core/Messages.h"
#include "vcl/core/NumberText.h"

namespace {

const std::string kNGreaterK = "n muss größer als k sein!";
constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Records every message instead of showing it.
class Recorded : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetMessageHandler([this](MessageKind kind, const std::string& text) {
      kinds_.push_back(kind);
      texts_.push_back(text);
    });
  }
  void TearDown() override { SetMessageHandler(previous_); }

  void Forget() {
    kinds_.clear();
    texts_.clear();
  }

  void ExpectMessages(std::size_t count) {
    ASSERT_EQ(texts_.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(kinds_[i], MessageKind::Message);
      EXPECT_EQ(texts_[i], kNGreaterK);
    }
  }

 private:
  std::vector<MessageKind> kinds_;
  std::vector<std::string> texts_;
  MessageHandler previous_;
};

void ExpectRelative(long double actual, long double expected, long double tolerance) {
  ASSERT_TRUE(std::isfinite(actual)) << actual;
  EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected))
      << "actual " << actual << ", expected " << expected;
}

// A tolerance of 0 asks for the exact value.
void ExpectValue(long double actual, long double expected, long double tolerance) {
  if (tolerance == 0)
    EXPECT_EQ(actual, expected);
  else
    ExpectRelative(actual, expected, tolerance);
}

std::string Call(const char* name, double a, double b, double c) {
  return std::string(name) + "(" + std::to_string(a) + ", " + std::to_string(b) + ", " +
         std::to_string(c) + ")";
}

// ---------------------------------------------------------------- binkoeff

using BinkoeffTest = Recorded;

TEST_F(BinkoeffTest, KnownValuesAndRefusals) {
  const struct {
    std::uint32_t n, k;
    long double expected, tolerance;
    std::size_t messages;
  } cases[] = {
      {10, 3, 120, 0, 0},
      {10, 7, 120, 0, 0},
      {50, 20, 47129212243960.0L, 0, 0},
      {1547, 1, 1547, 0, 0},
      {1547, 1546, 1547, 0, 0},
      {1547, 1547, 1, 0, 0},
      {7, 0, 1, 0, 0},
      {200, 100, 9.0548514656103281165404177e58L, 1e-15L, 0},
      // The largest coefficient that passes stays far inside the range: no -1.
      {1547, 773, 1.00089319724514184299532618812e464L, 1e-15L, 0},
      {0, 0, 1, 0, 0},     // C(0, 0) = 1, like every C(n, 0)
      {1548, 1, 0, 0, 0},  // beyond the largest n: silently 0
      {2000, 2000, 0, 0, 0},
      {5, 7, 0, 0, 1},
      {0, 1, 0, 0, 1},
      {0, 4, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("binkoeff(" + std::to_string(c.n) + ", " + std::to_string(c.k) + ")");
    Forget();
    ExpectValue(binkoeff(c.n, c.k), c.expected, c.tolerance);
    ExpectMessages(c.messages);
  }
}

// The 80-bit product's 18-digit form ends in ...500 and the cut rounds it up;
// the exact coefficient 1037839643925834994838... would give ...583.
TEST(BinkoeffDigits, OrderOfOperationsShowsInTheGeneralText) {
  const char previous = DecimalSeparator();
  SetDecimalSeparator(',');
  EXPECT_EQ(GeneralText(binkoeff(191, 36)), "1,03783964392584E39");
  EXPECT_EQ(GeneralText(binkoeff(191, 155)), "1,03783964392584E39");
  EXPECT_EQ(GeneralText(fakultaet(200)), "7,88657867364791E374");
  SetDecimalSeparator(previous);
}

// The guard judges only its own arithmetic and hands the caller's flags back unchanged.
TEST(BinkoeffGuard, LeavesTheCallersFlagsAsTheyWere) {
  const int before[] = {0,
                        FE_INEXACT,
                        FE_UNDERFLOW,
                        FE_DIVBYZERO,
                        FE_INVALID | FE_INEXACT,
                        FE_OVERFLOW | FE_UNDERFLOW};
  for (int flags : before) {
    SCOPED_TRACE("flags before: " + std::to_string(flags));
    std::feclearexcept(FE_ALL_EXCEPT);
    if (flags != 0) std::feraiseexcept(flags);
    const Extended r = binkoeff(200, 100);  // inexact on the way
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), flags);
    ExpectRelative(r, 9.0548514656103281165404177e58L, 1e-15L);
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

// Coefficients are kept for the last n: asking for two rows in turn must give
// each its own values (Pascal's rule, exact at this size), the same again later.
TEST(BinkoeffKept, RowsAskedForInTurnKeepTheirOwnValues) {
  std::vector<Extended> first;
  for (std::uint32_t k = 1; k <= 31; ++k) {
    SCOPED_TRACE(k);
    const Extended c31 = binkoeff(31, k);
    const Extended c30 = binkoeff(30, k), c30left = binkoeff(30, k - 1);
    EXPECT_EQ(c31, c30 + c30left);
    first.push_back(c31);
  }
  for (std::uint32_t k = 31; k >= 1; --k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(binkoeff(31, k), first[k - 1]);
    EXPECT_EQ(binkoeff(31, 31 - k), first[k - 1]) << "C(n, k) = C(n, n - k)";
  }
}

// ---------------------------------------------------------------- potenz, fakultaet

TEST(Potenz, EdgesAndTheExpLnValue) {
  const struct {
    Extended base, exponent, expected, tolerance;
  } cases[] = {
      {0, 0, 1, 0},
      {0, 3, 0, 0},
      {7.5L, 0, 1, 0},
      {1, 200, 1, 0},
      {2, 10, 1024, 1e-17L},
      {0.5L, 2, 0.25L, 1e-17L},
      {200, 200, 1.606938044258990275541962092341162602522e460L, 1e-15L},  // beyond double
      {0.01L, 200, 1e-400L, 1e-15L},                                       // below double
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.base)) + " ^ " +
                 std::to_string(static_cast<double>(c.exponent)));
    ExpectValue(potenz(c.base, c.exponent), c.expected, c.tolerance);
  }
}

TEST(Fakultaet, ExactWhileTheProductFitsThenFiniteBeyondDouble) {
  EXPECT_EQ(fakultaet(0), 1);
  EXPECT_EQ(fakultaet(1), 1);
  EXPECT_EQ(fakultaet(17), 355687428096000.0L);
  EXPECT_EQ(fakultaet(18), 6402373705728000.0L);
  ExpectRelative(fakultaet(171), 1.241018070217667823424840524103e309L, 1e-16L);
  ExpectRelative(fakultaet(200), 7.886578673647905035523632139321e374L, 1e-16L);
}

// ---------------------------------------------------------------- binomial

using BinomialTest = Recorded;

TEST_F(BinomialTest, KnownValuesAndEdgesOfP) {
  const struct {
    std::uint32_t n, k;
    double p, expected, tolerance;
  } cases[] = {
      {10, 5, 0.5, 0.24609375, 1e-15},
      {50, 0, 0.2, 1.427247692705959881058e-5, 1e-14},
      {1, 0, 0, 1, 0},
      {200, 0, 0, 1, 0},
      {1, 1, 1, 1, 0},
      {200, 200, 1, 1, 0},
      {200, 1, 0, 0, 0},
      {20, 7, 0, 0, 0},
      {200, 199, 1, 0, 0},
      {20, 0, 1, 0, 0},
      // B(0, p)(0) = 1: certain, whatever p.
      {0, 0, 0, 1, 0},
      {0, 0, 0.37, 1, 0},
      {0, 0, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Call("binomial", c.n, c.k, c.p));
    ExpectValue(binomial(c.n, c.k, c.p), c.expected, c.tolerance);
  }
  ExpectMessages(0);
}

// Each row of the chart is a distribution: the values add up to 1 with mean n * p.
TEST_F(BinomialTest, RowsSumToOneWithMeanNP) {
  const struct {
    std::uint32_t n;
    double p;
  } rows[] = {{1, 0.3}, {20, 0.5}, {57, 0.13}, {200, 0.01}, {200, 0.77}};
  for (const auto& row : rows) {
    SCOPED_TRACE("n = " + std::to_string(row.n) + ", p = " + std::to_string(row.p));
    long double sum = 0, mean = 0;
    for (std::uint32_t k = 0; k <= row.n; ++k) {
      const double b = binomial(row.n, k, row.p);
      sum += b;
      mean += k * static_cast<long double>(b);
    }
    EXPECT_NEAR(static_cast<double>(sum), 1.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(mean), row.n * row.p, 1e-10);
  }
  ExpectMessages(0);
}

// k > n: 0 after exactly one message, and no infinite power (1 - p)^(n - k) on the way.
TEST_F(BinomialTest, KAboveNShowsTheMessageOnceAndReturnsZero) {
  for (double p : {0.0, 0.5, 1.0}) {
    SCOPED_TRACE("p = " + std::to_string(p));
    Forget();
    std::feclearexcept(FE_ALL_EXCEPT);
    const double r = binomial(5, 7, p);
    EXPECT_EQ(std::fetestexcept(kFaults), 0);
    EXPECT_EQ(r, 0.0);
    EXPECT_FALSE(std::signbit(r));
    ExpectMessages(1);
  }
}

// ---------------------------------------------------------------- poisson, gaussdichte

TEST(Poissonreihe, BitIdenticalToPoissonForEveryOutcome) {
  std::vector<double> row;
  for (std::uint32_t n : {0u, 1u, 2u, 7u, 20u, 99u, 150u, 199u, 200u}) {
    row.assign(n + 2, -1.0);
    for (int j = 0; j <= 100; ++j) {
      const double p = j / 100.0;
      poissonreihe(n, p, row.data());
      for (std::uint32_t k = 0; k <= n; ++k)
        if (std::bit_cast<std::uint64_t>(row[k]) !=
            std::bit_cast<std::uint64_t>(poisson(n, k, p))) {
          ADD_FAILURE() << "n = " << n << ", p = " << p << ", k = " << k << ": row " << row[k]
                        << ", poisson " << poisson(n, k, p);
          return;
        }
      EXPECT_EQ(row[n + 1], -1.0) << "wrote past k = n for n = " << n;
    }
  }
}

TEST(Poisson, KnownValuesBeyondTheDoubleRange) {
  const struct {
    std::uint32_t n, k;
    double p, expected, tolerance;
  } cases[] = {
      {200, 200, 1, 0.0281977276859208217987, 1e-15},  // 200^200 / (200! e^200)
      {10, 2, 0.3, 0.2240418076553877434070, 1e-15},
      {1, 0, 0, 1, 0},
      {200, 0, 0, 1, 0},
      {1, 3, 0, 0, 0},
      {200, 3, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Call("poisson", c.n, c.k, c.p));
    ExpectValue(poisson(c.n, c.k, c.p), c.expected, c.tolerance);
  }
}

TEST(Gaussdichte, KnownValuesAndZeroOutsideTheOpenInterval) {
  const struct {
    double n, x, p, expected, tolerance;
  } cases[] = {
      {50, 10, 0.2, 0.1410473958869390717370, 1e-15},   // the peak 1 / sqrt(2 pi 8)
      {100, 60, 0.5, 0.0107981933026376103901, 1e-15},  // two sigma off the mean
      {50, 10, 0, 0, 0},
      {50, 10, 1, 0, 0},
      {20, 0, -0.5, 0, 0},
      {20, 0, 1.5, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Call("gaussdichte", c.n, c.x, c.p));
    ExpectValue(gaussdichte(c.n, c.x, c.p), c.expected, c.tolerance);
  }
}

// About 1e-4300 in 80 bits: only the final rounding to double reaches 0, and
// that is an underflow, not a fault.
TEST(Gaussdichte, FarTailUnderflowsToZeroWithoutAFault) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const double r = gaussdichte(200, 200, 0.01);
  EXPECT_EQ(std::fetestexcept(kFaults), 0);
  EXPECT_EQ(r, 0.0);
}

// ---------------------------------------------------------------- pinned values

enum Routine { kBinomial, kPoisson, kDensity };
using reference::Way;

// The bits each routine gives, each within an ulp of the exact value for the
// double arguments (rational arithmetic for binomial, 80 decimal digits for
// poisson and the density), and each what the routine's own steps give when
// every one is rounded to 80 bits and exp and log are correctly rounded (the
// MPFR reference): so they hold on every processor. The chart's bars and
// curves must be exactly these; the rows with a note are ones where another
// way of forming the value changes the last bits, as the reference confirms.
TEST(PinnedValues, EachRoutineGivesTheseBitsWithinAnUlpOfTheExactValue) {
  const struct {
    Routine routine;
    double n, k, p;  // k is the density's x
    double pinned;
    long double exact;
    Way changedBy = Way::Routine;
  } cases[] = {
      // clang-format off
      {kBinomial, 10,  5,    0.5,  0x1.f8p-3,              0.24609375L},
      {kBinomial, 0,   0,    0.37, 0x1p+0,                 1},
      {kBinomial, 200, 200,  1,    0x1p+0,                 1},
      {kBinomial, 200, 199,  1,    0x0p+0,                 0},
      {kBinomial, 20,  0,    1,    0x0p+0,                 0},
      {kBinomial, 200, 0,    0,    0x1p+0,                 1},
      {kBinomial, 50,  0,    0.2,  0x1.dee7a4ad4b819p-17,  1.427247692705958890706e-5L},
      {kBinomial, 200, 100,  0.5,  0x1.cd9b5350c56aep-5,   5.634847900925642224725e-2L},
      {kBinomial, 20,  3,    0.01, 0x1.f7d13aa53e758p-11,  9.609552404576767034800e-4L,   Way::RoundedFirst},   // p^k rounded to double first
      {kBinomial, 57,  3,    0.84, 0x1.3e3349f6665a5p-129, 1.826380423408005338535e-39L,  Way::OtherGrouping},  // a * (c * b), and (a * b) * c
      {kBinomial, 57,  3,    0.84, 0x1.3e3349f6665a5p-129, 1.826380423408005338535e-39L,  Way::ThirdGrouping},
      {kBinomial, 200, 158,  0.38, 0x1.e41ddce6f8d01p-106, 2.330936891420352479890e-32L,  Way::ThirdGrouping},  // (a * b) * c
      {kBinomial, 121, 50,   0.45, 0x1.afb9b055dcfffp-5,   5.270084801205143416809e-2L,   Way::OtherGrouping},  // a * (c * b)
      // The processor's own exp and log give ...642 on some machines.
      {kBinomial, 200, 161,  0.83, 0x1.7bbebfe3c1641p-5,   4.635560491992097771765e-2L},
      {kBinomial, 200, 1,    0.01, 0x1.15297871293p-2,     2.706660098140645432273e-1L},
      {kPoisson,  1,   0,    0,    0x1p+0,                 1},
      {kPoisson,  200, 3,    0,    0x0p+0,                 0},
      {kPoisson,  1,   0,    0.02, 0x1.f5dc99badec5bp-1,   9.801986733067553018127e-1L,   Way::RoundedFirst},   // e^mu rounded to double first
      {kPoisson,  57,  41,   0.66, 0x1.b783abc979221p-5,   5.365165283345542047834e-2L,   Way::OtherGrouping},  // (a / f) / e
      {kPoisson,  200, 172,  0.18, 0x1.0df14aceb2f9dp-197, 5.249551870656779520908e-60L,  Way::ThirdGrouping},  // (a / e) / f
      {kPoisson,  200, 176,  0.97, 0x1.9fe252e889b7bp-7,   1.269177482852311825474e-2L,   Way::OtherGrouping},  // either other grouping
      {kPoisson,  200, 176,  0.97, 0x1.9fe252e889b7bp-7,   1.269177482852311825474e-2L,   Way::ThirdGrouping},
      {kPoisson,  200, 200,  1,    0x1.cdfdd78ee1feep-6,   2.819772768592082179870e-2L},
      {kPoisson,  10,  2,    0.3,  0x1.cad66e66886c5p-3,   2.240418076553877516983e-1L},
      {kDensity,  50,  10,   0.2,  0x1.20dd750429b6dp-3,   1.410473958869390688009e-1L},
      {kDensity,  100, 60,   0.5,  0x1.61d5cf8b9c8aap-7,   1.079819330263761039011e-2L},
      {kDensity,  20,  4,    0.03, 0x1.aaa67ae6be6d9p-16,  2.543034033928343176248e-5L,   Way::SigmaGrouped},   // sigma as sqrt(n * (p * q))
      {kDensity,  20,  14.6, 0.3,  0x1.e9f17ae948809p-16,  2.920289526742867001649e-5L,   Way::AGrouped},       // A as 1 / sqrt(2 pi * ((n * p) * q))
      {kDensity,  20,  14.6, 0.8,  0x1.50400294cd906p-3,   1.641845895443980046746e-1L,   Way::DividedByRoot},  // dividing by the root, not multiplying by A
      {kDensity,  57,  52.6, 0.05, 0x1.731356edf8c6cp-662, 7.574696551412472926751e-200L, Way::AGrouped},
      {kDensity,  50,  10,   0,    0x0p+0,                 0},
      {kDensity,  50,  10,   1,    0x0p+0,                 0},
      // clang-format on
  };
  const char* const names[] = {"binomial", "poisson", "gaussdichte"};
  for (const auto& c : cases) {
    SCOPED_TRACE(Call(names[c.routine], c.n, c.k, c.p));
    const auto n = static_cast<std::uint32_t>(c.n), k = static_cast<std::uint32_t>(c.k);
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    const auto stepwise = [&](Way way) {
      switch (c.routine) {
        case kBinomial:
          return reference::Binomial(n, k, c.p, way);
        case kPoisson:
          return reference::Poisson(n, k, c.p, way);
        case kDensity:
          break;
      }
      return reference::Density(c.n, c.k, c.p, way);
    };
    double actual = 0;
    switch (c.routine) {
      case kBinomial:
        actual = binomial(n, k, c.p);
        break;
      case kPoisson:
        actual = poisson(n, k, c.p);
        break;
      case kDensity:
        actual = gaussdichte(c.n, c.k, c.p);
        // Forming A and sigma once per curve must not change a bit either.
        EXPECT_EQ(bits(GaussKurve(c.n, c.p)(c.k)), bits(c.pinned));
        break;
    }
    EXPECT_EQ(bits(actual), bits(c.pinned))
        << std::hexfloat << actual << " instead of " << c.pinned;
    EXPECT_EQ(bits(stepwise(Way::Routine)), bits(c.pinned)) << "the reference's steps differ";
    if (c.changedBy != Way::Routine) {
      EXPECT_NE(bits(stepwise(c.changedBy)), bits(c.pinned)) << "the other way gives the same bits";
    }
    const long double ulp =
        std::nextafter(c.pinned, std::numeric_limits<double>::infinity()) - c.pinned;
    EXPECT_LT(std::fabs(c.pinned - c.exact), ulp) << "exact " << c.exact;
  }
}

}  // namespace

// Each value is rounded to double before it is added, and the sum after each
// step: 0.1 + 0.2 in that order gives the double next to 0.3, not 0.3 itself,
// and values that double cannot hold apart from 1 are lost.
TEST(BereichsSumme, AddsTheRoundedValuesInOrderWithinTheRange) {
  const std::vector<Extended> werte = {0.1L, 0.2L, 1.0L, 1e-17L, 1e-17L, 0.25L};
  const struct {
    int untere, obere;
    double summe;
  } table[] = {
      {0, 1, 0.1 + 0.2},               // 0.30000000000000004
      {1, 1, 0.2},       {2, 4, 1.0},  // 1 + 1e-17 rounds back to 1 at each step
      {3, 4, 2e-17},     {3, 2, 0.0},  // an empty range
      {5, 9, 0.25},                    // outcomes beyond the values count 0
      {-3, 0, 0.1},
  };
  for (const auto& t : table)
    EXPECT_EQ(BereichsSumme(werte, t.untere, t.obere), t.summe) << t.untere << ".." << t.obere;
  EXPECT_NE(BereichsSumme(werte, 0, 1), 0.3);
}
