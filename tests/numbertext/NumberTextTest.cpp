/*
 * Tests the texts made from numbers: the general form, the form with fixed decimals, integers, and
 * the decimal separator they share. The separator is state of the whole program, so each test that
 * changes it saves the old one and sets it back. The tables give value, limits and expected text,
 * with most weight on rounding, on the change to the exponent form and on values beyond double's
 * range. The last test checks that writing a number leaves no floating point fault flag behind.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <string>

#include "vcl/core/NumberText.h"

namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

// The windows' texts use the German comma; the previous separator comes back afterwards.
class WithComma : public ::testing::Test {
 protected:
  // Saved before the change, so that TearDown can undo it even when a comparison in the test has
  // failed.
  void SetUp() override {
    previous_ = DecimalSeparator();
    SetDecimalSeparator(',');
  }
  void TearDown() override { SetDecimalSeparator(previous_); }

 private:
  char previous_ = '.';
};

// The value is an Extended, so a literal with L keeps its full precision and range, while one
// without it is rounded to double first.
struct GeneralCase {
  const char* label;
  Extended value;
  int precision;
  const char* text;
};

using GeneralTextTest = WithComma;

// K in the labels is the number of digits before the point, P the precision. Up to K = P the
// number is written plainly: 1234567 with P = 7. At K = 8 it becomes 1,234568E7, rounded to seven
// digits. Rounding comes before the choice: 999999999999999.9 has K = 15, but rounds up to 16
// digits and is written 1E15. For small values the plain form ends between 0,0001 and 9,999E-5.
TEST_F(GeneralTextTest, Table) {
  const GeneralCase cases[] = {
      {"0.5", 0.5L, 15, "0,5"},
      {"2/3", 2.0L / 3, 15, "0,666666666666667"},
      {"2/3 as double", 2.0 / 3, 15, "0,666666666666667"},
      {"0.0001", 0.0001L, 15, "0,0001"},
      {"0.00009999", 0.00009999L, 15, "9,999E-5"},
      {"0.000012345", 0.000012345L, 15, "1,2345E-5"},
      {"-0.000012345", -0.000012345L, 15, "-1,2345E-5"},
      {"1234567890123456", 1234567890123456.0L, 15, "1,23456789012346E15"},
      {"200!", 7.886578673647905035523632139321e374L, 15, "7,88657867364791E374"},
      {"10^15", 1e15L, 15, "1E15"},
      {"10^15 - 1", 1e15L - 1, 15, "999999999999999"},
      {"fifteen nines after the point, one more", 0.9999999999999999L, 15, "1"},
      {"carry lifts K from 14 to 15", 99999999999999.99L, 15, "100000000000000"},
      {"carry lifts K from 15 to 16", 999999999999999.9L, 15, "1E15"},
      {"trailing zeros of the integer part", 100, 15, "100"},
      {"negative", -2.5L, 15, "-2,5"},
      {"integer", 123, 15, "123"},
      {"far beyond double", 1e4000L, 15, "1E4000"},
      {"far below double", 1.5e-4000L, 15, "1,5E-4000"},
      // 18 digits ...345500 before the cut, although the value lies below ...3455.
      {"rounded twice", 0.1234567890123454999L, 15, "0,123456789012346"},
      {"zero", 0.0L, 15, "0"},
      {"negative zero", -0.0L, 15, "0"},
      {"INF", kInf, 15, "INF"},
      {"-INF", -kInf, 15, "-INF"},
      {"NAN", kNaN, 15, "NAN"},
      // With P digits the plain form reaches up to K = P.
      {"K = P", 1234567, 7, "1234567"},
      {"K = P + 1", 12345678, 7, "1,234568E7"},
      {"precision 5", 0.000123456789L, 5, "0,00012346"},
  };
  for (const GeneralCase& c : cases) {
    // Names the row in a failure message, since all rows share one comparison.
    SCOPED_TRACE(c.label);
    EXPECT_EQ(GeneralText(c.value, c.precision), c.text);
  }
}

// The precision limits the significant digits, the decimals fix the places after the point. Both
// apply: 123.456789 with 7 and 5 is rounded to 123.4568 and then filled with a zero to 123,45680.
struct FixedCase {
  const char* label;
  Extended value;
  int precision, decimals;
  const char* text;
};

using FixedTextTest = WithComma;

// Where K exceeds the precision, the exponent form takes over, and again the rounded value counts:
// 9999999.6 rounds to 10000000, so K is 8 and the text is 1E7. A negative value that rounds to
// zero loses its sign, as -0.000001 with five decimals shows, while -0.000006 rounds to one unit
// and keeps it.
TEST_F(FixedTextTest, Table) {
  const FixedCase cases[] = {
      {"0.123456789", 0.123456789L, 7, 5, "0,12346"},
      {"123.456789", 123.456789L, 7, 5, "123,45680"},
      {"12345678: K > P", 12345678, 7, 5, "1,234568E7"},
      {"-0.000001", -0.000001L, 7, 5, "0,00000"},
      {"0.125", 0.125L, 7, 2, "0,13"},
      {"50", 50, 5, 2, "50,00"},
      {"K = P stays fixed", 1234567.4L, 7, 5, "1234567,00000"},
      {"carry makes K > P", 9999999.6L, 7, 5, "1E7"},
      {"carry into the integer digit", 0.999996L, 7, 5, "1,00000"},
      {"negative", -123.456L, 7, 2, "-123,46"},
      // K + D = 0: zero or one unit of the last decimal, ties away from zero.
      {"K + D = 0, down", 0.000004L, 7, 5, "0,00000"},
      {"K + D = 0, tie", 0.000005L, 7, 5, "0,00001"},
      {"K + D = 0, negative up", -0.000006L, 7, 5, "-0,00001"},
      {"K + D < 0", -0.0000001L, 7, 5, "0,00000"},
      {"far below", 1e-30L, 7, 5, "0,00000"},
      // The tie is judged on the 18-digit form: 2.675L is 2.67500000000000000 there.
      {"tie on the 18-digit form", 2.675L, 7, 2, "2,68"},
      {"the double 2.675 lies below the tie", 2.675, 7, 2, "2,67"},
      {"no decimals", 2.5L, 7, 0, "3"},
      {"no decimals, negative", -2.5L, 7, 0, "-3"},
      {"zero", 0.0L, 7, 5, "0,00000"},
      {"negative zero", -0.0L, 7, 2, "0,00"},
      {"INF", kInf, 7, 5, "INF"},
      {"-INF", -kInf, 7, 5, "-INF"},
      {"NAN", kNaN, 7, 5, "NAN"},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(FixedText(c.value, c.precision, c.decimals), c.text);
  }
}

TEST(DecimalSeparator, PointUntilSetThenEveryFormUsesTheOneThatIsSet) {
  const char previous = DecimalSeparator();
  // Holds only while the point is the default and tests that ran earlier have put their separator
  // back.
  EXPECT_EQ(previous, '.');
  SetDecimalSeparator('.');
  EXPECT_EQ(GeneralText(0.5L), "0.5");
  EXPECT_EQ(GeneralText(0.000012345L), "1.2345E-5");
  EXPECT_EQ(FixedText(123.456789L, 7, 5), "123.45680");
  SetDecimalSeparator(',');
  EXPECT_EQ(GeneralText(0.5L), "0,5");
  EXPECT_EQ(FixedText(50, 5, 2), "50,00");
  SetDecimalSeparator(previous);
}

// A separator outside ASCII, as an Arabic locale has it, is written whole in
// every form; of a longer text only its first character counts.
TEST(DecimalSeparator, AnyCharacterInEveryForm) {
  // Saved as text, because the single-character form cannot hold a separator of several bytes.
  const std::string previous = DecimalSeparatorText();
  // The first column is what is set, the second what must be kept. The third row sets two
  // characters and keeps one; the last is a character of four bytes in UTF-8, so cutting after one
  // byte or one 16-bit unit would show.
  const struct {
    const char* set;
    const char* sep;
  } separators[] = {{"\u066B", "\u066B"},
                    {"\u00B7", "\u00B7"},
                    {"\u2396x", "\u2396"},
                    {"\U0001D101", "\U0001D101"}};
  for (const auto& c : separators) {
    SCOPED_TRACE(c.sep);
    SetDecimalSeparator(std::string_view(c.set));
    const std::string s = c.sep;
    EXPECT_EQ(DecimalSeparatorText(), s);
    // The zero character tells that the separator does not fit into one char.
    EXPECT_EQ(DecimalSeparator(), '\0');
    EXPECT_EQ(GeneralText(0.5L), "0" + s + "5");
    EXPECT_EQ(GeneralText(-0.000012345L), "-1" + s + "2345E-5");
    // A text without a fraction has no separator at all.
    EXPECT_EQ(GeneralText(250), "250");
    EXPECT_EQ(FixedText(123.456789L, 7, 5), "123" + s + "45680");
    EXPECT_EQ(FixedText(0, 7, 2), "0" + s + "00");
    // K is far above the precision here, so this covers the separator in the exponent form of
    // FixedText.
    EXPECT_EQ(FixedText(3.04140932017134e64L, 7, 2), "3" + s + "041409E64");
    EXPECT_EQ(FixedText(kNaN, 7, 5), "NAN");
  }
  SetDecimalSeparator(std::string_view(previous));
}

TEST(DecimalSeparator, EmptyOrMalformedTextGivesThePoint) {
  const std::string previous = DecimalSeparatorText();
  // Nothing at all, a lead byte without its second byte, a continuation byte at the start, and a
  // three-byte character that lacks its last byte.
  for (const char* bad : {"", "\xD9", "\x80,", "\xE2\x8E"}) {
    // The comma is set first, so the point found below must come from the bad text and not from an
    // earlier setting.
    SetDecimalSeparator(',');
    SetDecimalSeparator(std::string_view(bad));
    EXPECT_EQ(DecimalSeparatorText(), ".") << "after \"" << bad << "\"";
    EXPECT_EQ(GeneralText(0.5L), "0.5");
  }
  SetDecimalSeparator(std::string_view(previous));
}

// The smallest value is the hard one: its magnitude, 2147483648, does not fit into 32 signed bits,
// so negating it as an int32 would overflow.
TEST(IntegerText, DecimalDigitsWithSign) {
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {200, "200"},
      {-5, "-5"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IntegerText(c.value), c.text);
  }
}

// The probability routines treat an overflow or underflow flag as a fault, so
// writing a value must raise none, also beyond double's range.
TEST(NumberTexts, RaiseNoOverflowOrUnderflowFlag) {
  // Values above double's largest, about 1.8e308, values that are zero or subnormal as a double,
  // and 0.25 as an ordinary one. A detour through double would raise a flag for the extreme ones.
  const Extended values[] = {1e4000L, -1e4000L, 1e-4000L, 1e309L, 1e-310L, 4e-320L, 0.25L};
  for (Extended v : values) {
    SCOPED_TRACE(static_cast<double>(v > 1e300L ? 1e300L : v));
    // Cleared after the trace line, because the cast to double there can raise flags itself: only
    // large positive values are capped, so -1e4000 overflows and 1e-4000 underflows.
    std::feclearexcept(FE_ALL_EXCEPT);
    (void)GeneralText(v);
    (void)GeneralText(v, 6);
    (void)FixedText(v, 7, 5);
    // The inexact flag is not tested, since ordinary rounding raises it.
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID | FE_DIVBYZERO), 0);
  }
}

}  // namespace
