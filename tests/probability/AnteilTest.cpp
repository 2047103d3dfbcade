// The texts a user types for p, and where the p scroll bar then stands.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "probability/Anteil.h"

// Stays in the global namespace beside Anteil, since gtest finds it by argument-dependent lookup;
// inside the unnamed one below, failures would lose the readable fraction.
void PrintTo(const Anteil& a, std::ostream* os) { *os << a.zaehler << "/" << a.nenner; }

namespace {

// 0,30 is 30/100 and must come back as 3/10; zero is 0/1 whatever the denominator typed, as with
// 0/7.
TEST(AnteilAusText, ReadsDecimalsAndFractionsInLowestTerms) {
  const struct {
    const char* text;
    Anteil want;
  } cases[] = {
      {"0,3", {3, 10}},       {"0.3", {3, 10}},
      {"0,30", {3, 10}},      {",5", {1, 2}},
      {"1", {1, 1}},          {"0", {0, 1}},
      {"1,0000", {1, 1}},     {"0,1667", {1667, 10000}},
      {"0.0001", {1, 10000}}, {"1/6", {1, 6}},
      {"2/12", {1, 6}},       {"0/7", {0, 1}},
      {"7/7", {1, 1}},        {"999/1000", {999, 1000}},
      {" 1/3 ", {1, 3}},      {"\t0,25", {1, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AnteilAusText(c.text), std::optional<Anteil>(c.want));
  }
}

// Pins the limits from outside: 0,12345 has a fifth decimal and 1/1001 a denominator above 1000,
// while blanks may surround the text but not split it.
TEST(AnteilAusText, RefusesWhatIsNoProbabilityInThoseForms) {
  for (const char* text :
       {"",     " ",    "1,5",    "2",     "1,0001", "0,12345", "0,",   ".",
        "1/0",  "7/6",  "1/1001", "1/6/2", "/6",     "1/",      "-0,3", "+0,3",
        "0,3%", "1e-1", "0 ,3",   "1 / 6", "00,3",   "0,3x",    "a/b",  "0x1/2"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    EXPECT_EQ(AnteilAusText(text), std::nullopt);
  }
}

// Halves go up: 1/8 is 12.5 hundredths and gives 13. The bar may reach an end before p does, as
// 1/1000 gives 0.
TEST(Anteil, ValueIsTheNearestDoubleAndTheBarStandsAtTheNearestHundredth) {
  const struct {
    Anteil p;
    double value;
    int hundredth;
  } cases[] = {
      {{1, 6}, 1.0 / 6.0, 17},     {{1, 3}, 1.0 / 3.0, 33}, {{2, 3}, 2.0 / 3.0, 67},
      {{1, 8}, 0.125, 13},         {{1, 200}, 0.005, 1},    {{3, 10}, 0.3, 30},
      {{1667, 10000}, 0.1667, 17}, {{1, 1000}, 0.001, 0},   {{999, 1000}, 0.999, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.zaehler) + "/" + std::to_string(c.p.nenner));
    EXPECT_EQ(c.p.Wert(), c.value);
    EXPECT_EQ(c.p.Hundertstel(), c.hundredth);
  }
  // Each bar position must survive the round trip; truncating would break it, as 0.29 * 100 is
  // just below 29 in double.
  for (int pos = 0; pos <= 100; ++pos) {
    const Anteil p = AnteilAusHundertsteln(pos);
    EXPECT_EQ(p.Wert(), pos / 100.0) << pos;
    EXPECT_EQ(p.Hundertstel(), pos);
  }
}

}  // namespace
