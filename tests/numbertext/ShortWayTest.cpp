// The short way to the rounded digits against the full 18-digit conversion:
// the same text for every value, the table's and the calculator's above all.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "probability/Probability.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/NumberTextExact.h"

namespace {

constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;

// Compares every form a value is shown in and keeps the first few mismatches,
// so that a fault names its values instead of flooding the log.
class Comparison {
 public:
  void General(Extended v, int precision) {
    ++compared_;
    const std::string got = GeneralText(v, precision), want = ExactGeneralText(v, precision);
    if (got != want) Mismatch("general", v, precision, -1, got, want);
  }
  void Fixed(Extended v, int precision, int decimals) {
    ++compared_;
    const std::string got = FixedText(v, precision, decimals);
    const std::string want = ExactFixedText(v, precision, decimals);
    if (got != want) Mismatch("fixed", v, precision, decimals, got, want);
  }
  // Every precision of the general text and the calculator's fixed forms.
  void AllForms(Extended v) {
    for (int p = 1; p <= 16; ++p) General(v, p);
    Fixed(v, 7, 5);
    Fixed(v, 7, 2);
    Fixed(v, 5, 2);
    Fixed(v, 15, 10);
  }
  void Expect() const {
    EXPECT_EQ(mismatches_, 0) << report_;
    EXPECT_GT(compared_, 0);
  }
  std::int64_t compared() const { return compared_; }

 private:
  void Mismatch(const char* form, Extended v, int p, int d, const std::string& got,
                const std::string& want) {
    if (++mismatches_ > 10) return;
    char value[64];
    std::snprintf(value, sizeof value, "%.21Lg (%La)", v, v);
    report_ += std::string(form) + " " + value + " P=" + std::to_string(p) +
               (d >= 0 ? " D=" + std::to_string(d) : "") + ": \"" + got + "\", exact \"" + want +
               "\"\n";
  }
  std::int64_t compared_ = 0;
  std::int64_t mismatches_ = 0;
  std::string report_;
};

class ShortWay : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(','); }
  void TearDown() override { SetDecimalSeparator('.'); }
};

// The value table's columns for every n and p of the program: the three
// double columns and the long double sums up to and from k, at the table's
// precision 6; every twentieth n also at every precision and in the fixed forms.
TEST_F(ShortWay, EveryTableValueOfTheProgram) {
  Comparison c;
  std::vector<double> binom, pois, gauss;
  std::vector<Extended> upTo;
  std::feclearexcept(FE_ALL_EXCEPT);
  for (std::uint32_t n = 0; n <= 200; ++n) {
    binom.resize(n + 1);
    pois.resize(n + 1);
    gauss.resize(n + 1);
    upTo.resize(n + 1);
    for (int pos = 0; pos <= 100; ++pos) {
      const double p = static_cast<double>(Extended(pos) / 100);
      const bool all = n % 20 == 0;
      const GaussKurve density(n, p);
      poissonreihe(n, p, pois.data());
      Extended sum = 0;
      for (std::uint32_t k = 0; k <= n; ++k) {
        binom[k] = binomial(n, k, p);
        gauss[k] = density(double(k));
        sum += binom[k];
        upTo[k] = sum;
      }
      // The probability routines may raise flags of their own; only the texts count.
      std::feclearexcept(FE_ALL_EXCEPT);
      Extended from = 0;
      for (std::uint32_t k = n + 1; k-- > 0;) {
        from += binom[k];
        const Extended values[] = {binom[k], pois[k], gauss[k], upTo[k], from};
        for (Extended v : values) {
          c.General(v, 6);
          if (all) c.AllForms(v);
        }
      }
      ASSERT_EQ(std::fetestexcept(kFaultFlags), 0) << "n = " << n << ", pos = " << pos;
    }
  }
  c.Expect();
}

// Bit patterns of every exponent: doubles over their whole range (subnormals,
// the largest ones), and long doubles with a full 64-bit significand in and
// beyond double's range.
TEST_F(ShortWay, RandomValuesOfEveryExponent) {
  Comparison c;
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<int> precision(1, 15), decimals(0, 12);
  std::uniform_int_distribution<int> longExponent(-1100, 1100);
  for (int i = 0; i < 1'000'000; ++i) {
    const std::uint64_t bits = random();
    const double d = std::bit_cast<double>(bits);
    if (!std::isfinite(d)) continue;
    c.General(d, precision(random));
    c.General(d, 6);
    c.Fixed(d, precision(random), decimals(random));
    // A significand with bits below double's, scaled near to where d lies.
    const Extended wide =
        std::ldexp(Extended(random() | (std::uint64_t(1) << 63)) / 0x1p64L,
                   std::ilogb(d == 0 ? 1.0 : d) + (i % 3 == 0 ? longExponent(random) : 1));
    c.General(bits >> 63 ? -wide : wide, precision(random));
    c.Fixed(wide, 7, 5);
  }
  c.Expect();
}

// Values at and beside the ties of the cut: binary fractions k / 2^m, whose
// decimals end in 5 (1/512 = 0,001953125 is B(9; 0,5; 0)), and the doubles
// and long doubles nearest to x,xxxxx5 at every precision, a few units of the
// last bit either way, both signs.
TEST_F(ShortWay, TiesAndTheirNeighbours) {
  Comparison c;
  const auto withNeighbours = [&](Extended v) {
    double below = static_cast<double>(v), above = below;
    for (int step = 0; step < 4; ++step) {
      for (Extended w : {Extended(below), Extended(above)}) {
        c.AllForms(w);
        c.AllForms(-w);
      }
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, 2 * above);
    }
    Extended lower = v, upper = v;
    for (int step = 0; step < 4; ++step) {
      lower = std::nextafter(lower, Extended(0));
      upper = std::nextafter(upper, 2 * upper);
      c.AllForms(lower);
      c.AllForms(upper);
    }
  };
  for (int m = 1; m <= 60; ++m)
    for (std::int64_t k = 1; k < 400; k += 2) withNeighbours(std::ldexp(Extended(k), -m));
  for (std::int64_t k = 1; k < 20'000; k += 2) withNeighbours(std::ldexp(Extended(k), -20));

  std::mt19937_64 random(7);
  for (int p = 1; p <= 15; ++p) {
    for (int i = 0; i < 400; ++i) {
      // P random digits, then a 5: "d.ddd5e<x>".
      std::string text(1, char('1' + random() % 9));
      text += '.';
      for (int j = 1; j < p; ++j) text += char('0' + random() % 10);
      text += "5e" + std::to_string(int(random() % 80) - 40);
      withNeighbours(std::strtold(text.c_str(), nullptr));
    }
  }
  c.Expect();
}

// Where carry reaches the first digit and where the plain form turns into the
// exponent form: 9,99...95 at every precision and exponent, the switch below
// 0,0001 and above 10^P, and the ends of double's normal range.
TEST_F(ShortWay, CarryAndTheEdgesOfTheForms) {
  Comparison c;
  for (int p = 1; p <= 15; ++p) {
    for (int x = -310; x <= 310; ++x) {
      const std::string nines(std::size_t(p - 1), '9');
      for (const char* tail : {"5", "4999999", "5000001", ""}) {
        const std::string text = "9." + nines + tail + "e" + std::to_string(x);
        const Extended v = std::strtold(text.c_str(), nullptr);
        c.AllForms(v);
        c.AllForms(static_cast<double>(v));
        c.AllForms(-v);
      }
    }
    for (Extended v : {1e-4L, 9.99995e-5L, 9.999995e-5L, 1e-3L, 1.0L, 10.0L, std::pow(10.0L, p),
                       std::pow(10.0L, p) - 0.5L, std::pow(10.0L, p) - 0.05L}) {
      for (Extended w : {v, Extended(static_cast<double>(v)),
                         Extended(std::nextafter(static_cast<double>(v), 0.0)),
                         Extended(std::nextafter(static_cast<double>(v), 1e300))}) {
        c.AllForms(w);
        c.AllForms(-w);
      }
    }
  }
  const double edges[] = {std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::denorm_min(), 0x1.fffffffffffffp-1023};
  for (double d : edges) {
    for (Extended v : {Extended(d), std::nextafter(Extended(d), Extended(0)),
                       std::nextafter(Extended(d), std::numeric_limits<Extended>::max())}) {
      std::feclearexcept(FE_ALL_EXCEPT);
      c.AllForms(v);
      c.AllForms(-v);
      EXPECT_EQ(std::fetestexcept(kFaultFlags), 0) << static_cast<double>(v);
    }
  }
  c.Expect();
}

// The comparisons above only mean something where the short way is taken: the
// table's usual values go that way, the ties and what lies outside double's
// normal range the long way.
TEST(ShortWayTaken, ForTheUsualValuesAndNotForTiesOrBeyondDouble) {
  const struct {
    const char* label;
    Extended value;
    int precision;
    bool shortWay;
  } cases[] = {
      {"B(20; 0,3; 5)", binomial(20, 5, 0.3), 6, true},
      {"2^-20", 0x1p-20L, 6, true},
      {"9,5367431640625E-7 ends in 5 at P = 13", 0x1p-20L, 13, false},
      {"a long double sum", 1.0L / 3, 6, true},
      {"1", 1.0L, 6, true},
      {"0,5", 0.5L, 6, true},
      {"1/512 ends in 5 at P = 6", 1.0L / 512, 6, false},
      {"1/512 at P = 5", 1.0L / 512, 5, true},
      {"2,64319E-14", 2.64319e-14, 6, true},
      {"200!", fakultaet(200), 6, false},
      {"a subnormal double", 4e-320L, 6, false},
      {"precision 16", 0.3L, 16, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(GeneralTakesShortWay(c.value, c.precision), c.shortWay);
  }
}

}  // namespace
