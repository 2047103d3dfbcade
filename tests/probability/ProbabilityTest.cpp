#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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

// binomial as its three steps, one value at a time: a = p^k, c = C(n, k),
// b = (1 - p)^(n - k), then (a * c) * b.
double StepwiseBinomial(std::uint32_t n, std::uint32_t k, double p) {
  const Extended a = potenz(p, k);
  const Extended c = binkoeff(n, k);
  const Extended b = potenz(1.0L - p, n - k);
  return static_cast<double>((a * c) * b);
}

// The chart's bars must be exactly these values: another grouping of the
// product changes last bits, and those show in the sums of the range.
TEST_F(BinomialTest, BitIdenticalToItsStepsOverTheChartsGrid) {
  for (std::uint32_t n : {1u, 2u, 20u, 57u, 200u}) {
    for (int j = 0; j <= 100; ++j) {
      const double p = j / 100.0;
      for (std::uint32_t k = 0; k <= n; ++k) {
        const double expected = StepwiseBinomial(n, k, p);
        const double actual = binomial(n, k, p);
        if (std::bit_cast<std::uint64_t>(actual) != std::bit_cast<std::uint64_t>(expected)) {
          ADD_FAILURE() << Call("binomial", n, k, p) << " = " << actual << ", steps give "
                        << expected;
          return;
        }
      }
    }
  }
  ExpectMessages(0);
}

// ---------------------------------------------------------------- poisson, gaussdichte

double StepwisePoisson(std::uint32_t n, std::uint32_t k, double p) {
  const Extended mu = static_cast<Extended>(n) * p;
  const Extended a = potenz(mu, k);
  const Extended f = fakultaet(k);
  const Extended e = std::exp(mu);
  return static_cast<double>(a / (f * e));
}

TEST(Poisson, BitIdenticalToItsStepsOverTheChartsGrid) {
  for (std::uint32_t n : {1u, 2u, 20u, 57u, 200u}) {
    for (int j = 0; j <= 100; ++j) {
      const double p = j / 100.0;
      for (std::uint32_t k = 0; k <= n; ++k) {
        const double expected = StepwisePoisson(n, k, p);
        const double actual = poisson(n, k, p);
        if (std::bit_cast<std::uint64_t>(actual) != std::bit_cast<std::uint64_t>(expected)) {
          ADD_FAILURE() << Call("poisson", n, k, p) << " = " << actual << ", steps give "
                        << expected;
          return;
        }
      }
    }
  }
}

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

// The density written out step by step, one operation at a time, every point on its own.
double DirectDensity(double n, double x, double p) {
  if (p <= 0 || p >= 1) return 0;
  const Extended twoPi = 6.283185307179586476925286766559L;
  const Extended A = 1 / std::sqrt(((twoPi * n) * p) * (1.0L - p));
  const Extended sigma = std::sqrt((static_cast<Extended>(n) * p) * (1.0L - p));
  const Extended mu = static_cast<Extended>(n) * p;
  const Extended z = (x - mu) / sigma;
  return static_cast<double>(A * std::exp(-0.5L * (z * z)));
}

// Forming A and sigma once per curve must not change a single bit of any point.
TEST(GaussKurve, BitIdenticalToThePointwiseDensityOverTheChartsGrid) {
  for (double n : {1.0, 2.0, 20.0, 57.0, 199.0, 200.0}) {
    for (int j = 0; j <= 100; ++j) {
      const double p = j / 100.0;
      const GaussKurve curve(n, p);
      for (int f = 0; f <= 10 * static_cast<int>(n); ++f) {
        const double x = f / 10.0;
        const std::uint64_t expected = std::bit_cast<std::uint64_t>(DirectDensity(n, x, p));
        if (std::bit_cast<std::uint64_t>(curve(x)) != expected ||
            std::bit_cast<std::uint64_t>(gaussdichte(n, x, p)) != expected) {
          ADD_FAILURE() << "n = " << n << ", p = " << p << ", x = " << x << ": curve " << curve(x)
                        << ", gaussdichte " << gaussdichte(n, x, p) << ", direct "
                        << DirectDensity(n, x, p);
          return;
        }
      }
    }
  }
}

}  // namespace
