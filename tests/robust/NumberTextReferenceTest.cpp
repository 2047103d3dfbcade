// The real number texts against the exact reference: hand-checked texts, the
// values at the edges of each rule, the committed fuzz corpus and a seeded sweep
// of random bit patterns, so the comparison runs without clang too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "NumberTextReference.h"
#include "vcl/core/NumberText.h"

namespace {

class SeparatorGuard {
 public:
  SeparatorGuard() : saved_(DecimalSeparator()) {}
  ~SeparatorGuard() { SetDecimalSeparator(saved_); }

 private:
  char saved_;
};

std::string Describe(long double v) {
  const reference::Bits b = reference::BitsOf(v);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%La (bits %04x %016llx)", v, b.signExponent,
                static_cast<unsigned long long>(b.significand));
  return buf;
}

// Empty when every form agrees with the reference, else one line per difference.
std::string Mismatches(long double v, char separator) {
  SetDecimalSeparator(separator);
  struct Form {
    const char* name;
    std::string got, want;
  };
  const Form forms[] = {
      {"general", GeneralText(v), reference::GeneralText(v, 15, separator)},
      {"fixed 7,5", FixedText(v, 7, 5), reference::FixedText(v, 7, 5, separator)},
      {"fixed 7,2", FixedText(v, 7, 2), reference::FixedText(v, 7, 2, separator)},
      {"fixed 5,2", FixedText(v, 5, 2), reference::FixedText(v, 5, 2, separator)},
  };
  std::string out;
  for (const auto& f : forms) {
    if (f.got != f.want)
      out += std::string(f.name) + " of " + Describe(v) + ": \"" + f.got + "\" != \"" + f.want +
             "\"\n";
  }
  return out;
}

long double FromPattern(std::uint16_t signExponent, std::uint64_t significand) {
  return reference::FromBits({significand, signExponent});
}

struct TextCase {
  long double value;
  int precision;  // 0: the general form with 15 digits
  int decimals;
  const char* text;
};

// Texts worked out by hand from the rules, including the team's decisions.
const TextCase kTexts[] = {
    {0.5L, 0, 0, "0,5"},
    {2.0L / 3.0L, 0, 0, "0,666666666666667"},
    {0.0001L, 0, 0, "0,0001"},
    {0.000012345L, 0, 0, "1,2345E-5"},
    {1234567890123456.0L, 0, 0, "1,23456789012346E15"},
    {0.123456789L, 7, 5, "0,12346"},
    {123.456789L, 7, 5, "123,45680"},
    {12345678.0L, 7, 5, "1,234568E7"},
    {-0.000001L, 7, 5, "0,00000"},
    {0.125L, 7, 2, "0,13"},
    {50.0L, 5, 2, "50,00"},
    // Negative zero has no sign in either form.
    {-0.0L, 0, 0, "0"},
    {-0.0L, 7, 5, "0,00000"},
    // 15 digits stay plain, the 16th integer place switches to the exponent form.
    {999999999999999.0L, 0, 0, "999999999999999"},
    {1e15L, 0, 0, "1E15"},
    {9999999999999999.0L, 0, 0, "1E16"},
    {0.00001L, 0, 0, "1E-5"},
    // Ties to even at the 18th digit, before the cut: ...499|5 goes up to ...500,
    // which the cut then raises; ...498|5 stays.
    {1000000000000004995.0L, 0, 0, "1,00000000000001E18"},
    {1000000000000004985.0L, 0, 0, "1E18"},
    // A value that rounds up to 10^P leaves the fixed form for the exponent form.
    {9999999.7L, 7, 5, "1E7"},
    {99999.995L, 5, 2, "1E5"},
    {1234567.0L, 7, 5, "1234567,00000"},
    {1234567.0L, 5, 2, "1,2346E6"},
    // Ties away from zero when no digit is kept but the first decides.
    {0.005L, 7, 2, "0,01"},
    {0.000005L, 7, 5, "0,00001"},
    {-0.125L, 7, 2, "-0,13"},
    {-0.004L, 7, 2, "0,00"},
    {-0.006L, 7, 2, "-0,01"},
    {0.0004L, 7, 2, "0,00"},
    {std::numeric_limits<long double>::infinity(), 0, 0, "INF"},
    {-std::numeric_limits<long double>::infinity(), 0, 0, "-INF"},
    {-std::numeric_limits<long double>::infinity(), 7, 5, "-INF"},
    {std::numeric_limits<long double>::quiet_NaN(), 0, 0, "NAN"},
    {-std::numeric_limits<long double>::quiet_NaN(), 7, 2, "NAN"},
};

TEST(NumberTextReference, HandCheckedTextsHoldForReferenceAndRealForms) {
  SeparatorGuard guard;
  SetDecimalSeparator(',');
  for (const auto& c : kTexts) {
    SCOPED_TRACE(std::string(c.text) + " from " + Describe(c.value));
    const std::string want = c.text;
    if (c.precision == 0) {
      EXPECT_EQ(reference::GeneralText(c.value, 15, ','), want);
      EXPECT_EQ(GeneralText(c.value), want);
    } else {
      EXPECT_EQ(reference::FixedText(c.value, c.precision, c.decimals, ','), want);
      EXPECT_EQ(FixedText(c.value, c.precision, c.decimals), want);
    }
  }
}

TEST(NumberTextReference, ExpansionIsExact) {
  struct Case {
    long double value;
    const char* digits;
    int exponent;
  };
  const Case cases[] = {
      {1.0L, "1", 1},
      {0.375L, "375", 0},
      {-1536.0L, "1536", 4},
      {std::ldexp(1.0L, -10), "9765625", -3},
      {18446744073709551615.0L, "18446744073709551615", 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.value));
    const reference::Decimal d = reference::Expand(c.value);
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.exponent, c.exponent);
    EXPECT_EQ(d.negative, c.value < 0);
  }
  // The smallest subnormal, 2^-16445, is 5^16445 x 10^-16445: its last digit is 5.
  const reference::Decimal tiny = reference::Expand(std::numeric_limits<long double>::denorm_min());
  EXPECT_EQ(tiny.digits.substr(0, 17), "36451995318824746");
  EXPECT_EQ(tiny.digits.back(), '5');
  EXPECT_EQ(tiny.exponent, -4950);
}

TEST(NumberTextReference, InvalidEncodingsMapToTheirValidClass) {
  // Pseudo-denormal: exponent field 0 with the integer bit set means 2^-16382 x 1.f.
  const long double pseudoDenormal = FromPattern(0x0000, 0x8000000000000001ull);
  EXPECT_EQ(pseudoDenormal, FromPattern(0x0001, 0x8000000000000001ull));
  EXPECT_EQ(std::fpclassify(FromPattern(0x3fff, 0x4000000000000000ull)), FP_NORMAL);  // unnormal
  EXPECT_TRUE(std::isinf(FromPattern(0xffff, 0x0000000000000000ull)));  // pseudo-infinity
  EXPECT_TRUE(std::isnan(FromPattern(0x7fff, 0x0000000000000001ull)));  // pseudo-NaN
  EXPECT_EQ(std::fpclassify(FromPattern(0x0000, 0x0000000000000001ull)), FP_SUBNORMAL);
}

// Values at the edges of every rule, each in all four forms with both separators.
TEST(NumberTextAgainstReference, ValuesAtTheEdgesOfEachRule) {
  SeparatorGuard guard;
  using L = std::numeric_limits<long double>;
  std::vector<long double> values = {
      0.0L,
      -0.0L,
      L::denorm_min(),
      -L::denorm_min(),
      L::min(),
      L::max(),
      -L::max(),
      FromPattern(0x0000, 0x7fffffffffffffffull),  // largest subnormal
      FromPattern(0x0000, 0x8000000000000000ull),  // pseudo-denormal, mapped
      std::ldexp(1.0L, 64),
      18446744073709551615.0L,
      1e18L + 5,
      1e18L + 15,
      0.1L,
      0.01L,
      0.001L,
      0.0001L,
      0.00009999999999999999L,
      0.000099999999999999995L,
      1e15L - 1,
      1e15L - 0.5L,
      1e15L,
      999999999999999.95L,
      9999999.49L,
      9999999.5L,
      9999999.99999L,
      9999999.999995L,
      999999.999995L,
      99999.994L,
      99999.995L,
      9999.995L,
      12345.675L,
      0.125L,
      0.375L,
      2.5L,
      0.5L,
      0.0000049999999L,
      0.000005L,
      0.0049999999L,
      0.005L,
      0.015L,
      0.025L,
      1.0L / 3.0L,
      2.0L / 3.0L,
      200.0L,
      1e300L,
      1e-300L,
      1e4000L,
      1e-4000L,
  };
  for (std::size_t i = 0, n = values.size(); i < n; ++i) values.push_back(-values[i]);
  for (long double v : values) {
    for (char separator : {',', '.'}) EXPECT_EQ(Mismatches(v, separator), "");
  }
}

// Values that are doubles take a path of their own to their digits: random
// doubles, and doubles whose exact expansion ends in a 5 right after the 18th
// digit, so that the tie goes to even (down, then up).
TEST(NumberTextAgainstReference, ValuesThatAreDoubles) {
  SeparatorGuard guard;
  std::vector<long double> values = {
      1000000000.001953125L,
      1000000000.005859375L,
      100000000.0009765625L,
      0.1,
      1.0 / 3.0,
      0.30000000000000004,
      5e-324,
      1.7976931348623157e308,
  };
  std::mt19937_64 random(20240612);
  while (values.size() < 5000) {
    const std::uint64_t bits = random();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (std::isfinite(d)) values.push_back(d);
  }
  for (long double v : values) {
    ASSERT_EQ(static_cast<long double>(static_cast<double>(v)), v);
    EXPECT_EQ(Mismatches(v, ','), "");
  }
}

TEST(NumberTextAgainstReference, CommittedFuzzCorpus) {
  SeparatorGuard guard;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(BINOMIAL_FUZZ_CORPUS)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  ASSERT_FALSE(files.empty()) << "no corpus in " << BINOMIAL_FUZZ_CORPUS;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    reference::FuzzInput input;
    if (!reference::DecodeFuzzInput(bytes.data(), bytes.size(), input)) continue;
    SCOPED_TRACE(file.filename().string());
    EXPECT_EQ(Mismatches(input.value, input.separator), "");
  }
}

TEST(NumberTextAgainstReference, SeededRandomBitPatterns) {
  SeparatorGuard guard;
  std::mt19937_64 random(20240611);
  int failures = 0;
  for (int i = 0; i < 20000 && failures < 10; ++i) {
    std::uint8_t bytes[11];
    const std::uint64_t a = random(), b = random();
    std::memcpy(bytes, &a, 8);
    std::memcpy(bytes + 8, &b, 3);
    reference::FuzzInput input;
    ASSERT_TRUE(reference::DecodeFuzzInput(bytes, sizeof bytes, input));
    const std::string m = Mismatches(input.value, input.separator);
    EXPECT_EQ(m, "");
    failures += !m.empty();
  }
}

}  // namespace
