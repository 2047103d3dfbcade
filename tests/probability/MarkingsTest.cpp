// The markings against an exact computation written here: fractions for the
// sigma rule, sums of exact binomial terms in big integers for the regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ExactBinomial.h"
#include "probability/Markings.h"

// Compares SigmaUmgebung, Annahmebereich and Irrtum with integer arithmetic over the common
// denominator 100, so that a case lying exactly on a bound is decided without rounding.
// ExactRegion and ExactSigma rebuild the bounds from their definitions, and the sweeps compare the
// library with them over many n, pos and levels. Tables of literal bounds stand beside the sweeps,
// so an error common to both computations would still show. The Irrtum test takes its regions from
// ExactRegion, and the last test covers the reading of a level typed as a percentage. GoogleTest
// finds PrintTo by overload and uses it to show both bounds when a comparison fails.
void PrintTo(const Grenzen& g, std::ostream* os) { *os << g.untere << " .. " << g.obere; }

namespace {

Grenzen ExactRegion(int n, int pos, Seite seite, Alpha alpha) {
  const auto terms = ScaledTerms(n, pos);
  // P <= z / d  <=>  100^n P * d <= z * 100^n, with d doubled for two tails.
  const std::uint32_t d = std::uint32_t(alpha.nenner) * (seite == Seite::zweiseitig ? 2 : 1);
  // For n = 1, pos = 50 and 5/100 on two sides the bound is 5 * 100 = 500, while each term 50
  // times d = 200 gives 10000: neither tail takes an outcome and the region is 0 .. 1.
  const Big bound = Times(Big(std::uint64_t(alpha.zaehler)), 100, n);
  const auto within = [&](const Big& scaledSum) { return Times(scaledSum, d, 1) <= bound; };
  // These starts mean "no tail": a side that is not tested, or whose first term is already too
  // large, yields 0 or n as its bound.
  int kL = -1, kR = n + 1;
  Big sum;
  // The condition itself adds the term, so k must be checked against n before terms[k] is read.
  if (seite != Seite::rechts)
    for (int k = 0; k <= n && within(sum += terms[k]); ++k) kL = k;
  // The left loop leaves the term that broke the bound in the sum, so the right tail has to start
  // from zero again.
  sum = Big();
  if (seite != Seite::links)
    for (int k = n; k >= 0 && within(sum += terms[k]); --k) kR = k;
  return {kL + 1, kR - 1};
}

// |k - mu| <= c sigma as (k - mu)^2 <= c^2 sigma^2 in fractions.
struct Fraction {
  __int128 num, den;
  // Cross-multiplying keeps the direction of <= only for positive denominators; here they are 100,
  // 10^4 and 10^8. Nothing is reduced.
  friend bool operator<=(Fraction a, Fraction b) { return a.num * b.den <= b.num * a.den; }
};

Grenzen ExactSigma(int n, int pos, int c100) {
  const Fraction mu{n * pos, 100};
  // The cast comes first so that the whole product is formed in 128 bits: 300 * 300 * 200 * 50 *
  // 50 = 4.5 * 10^10 would overflow an int.
  const Fraction c2var{__int128(c100) * c100 * n * pos * (100 - pos), __int128(10000) * 10000};
  std::vector<int> inside;
  for (int k = 0; k <= n; ++k) {
    const Fraction diff{k * mu.den - mu.num, mu.den};
    // Equality counts as inside. For n = 100, pos = 50, c100 = 200 and k = 40 the squares are 10^6
    // / 10^4 and 10^10 / 10^8, both 100, so 40 belongs.
    if (Fraction{diff.num * diff.num, diff.den * diff.den} <= c2var) inside.push_back(k);
  }
  return inside.empty() ? Grenzen{-1, -1} : Grenzen{inside.front(), inside.back()};
}

TEST(SigmaUmgebung, EveryFactorAgreesWithTheExactRule) {
  const int factors[] = {100, 200, 300, 164, 196, 258};
  const struct {
    int n, pos;
  } states[] = {{100, 50}, {1, 50}, {1, 1},   {1, 99},   {20, 0},   {20, 100}, {200, 1},
                {200, 37}, {7, 33}, {20, 50}, {150, 85}, {200, 50}, {3, 10}};
  for (const auto& s : states)
    for (int c : factors) {
      SCOPED_TRACE("n=" + std::to_string(s.n) + " pos=" + std::to_string(s.pos) +
                   " c100=" + std::to_string(c));
      const Grenzen expected = ExactSigma(s.n, s.pos, c);
      // Rules out the -1 .. -1 of an empty neighbourhood, so two empty answers cannot pass as
      // agreement.
      ASSERT_GE(expected.untere, 0);
      EXPECT_EQ(SigmaUmgebung(std::uint32_t(s.n), s.pos, c), expected);
    }
}

// With factor 1,96 at n = 100, pos = 50 the distance is 9,8, so 40,2 .. 59,8 leaves the whole
// numbers 41 .. 59.
TEST(SigmaUmgebung, KnownNeighbourhoods) {
  const struct {
    int n, pos, c100;
    Grenzen g;
  } cases[] = {
      {100, 50, 200, {40, 60}},  // mu +- 2 sigma = 40 and 60 exactly: both belong to it
      {100, 50, 100, {45, 55}}, {100, 50, 196, {41, 59}},
      {20, 0, 300, {0, 0}},                            // sigma 0: the one outcome n p
      {20, 100, 100, {20, 20}}, {1, 50, 100, {0, 1}},  // both at distance sigma = 0,5
      {1, 1, 300, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("n=" + std::to_string(c.n) + " pos=" + std::to_string(c.pos) +
                 " c100=" + std::to_string(c.c100));
    EXPECT_EQ(SigmaUmgebung(std::uint32_t(c.n), c.pos, c.c100), c.g);
  }
}

TEST(Annahmebereich, AgreesWithExactSumsOfTerms) {
  const Alpha levels[] = {{10, 100}, {5, 100}, {1, 100}, {25, 1000}, {1, 1000}, {1, 2}};
  const struct {
    int n, pos;
  } states[] = {{100, 50}, {1, 50},  {1, 1},  {20, 0},  {20, 100}, {200, 1},
                {200, 37}, {20, 50}, {7, 90}, {150, 5}, {200, 99}};
  for (const auto& s : states)
    for (const Alpha& a : levels)
      for (Seite seite : {Seite::zweiseitig, Seite::links, Seite::rechts}) {
        SCOPED_TRACE("n=" + std::to_string(s.n) + " pos=" + std::to_string(s.pos) +
                     " alpha=" + std::to_string(a.zaehler) + "/" + std::to_string(a.nenner) +
                     " side=" + std::to_string(int(seite)));
        const Grenzen g = Annahmebereich(std::uint32_t(s.n), s.pos, seite, a);
        EXPECT_EQ(g, ExactRegion(s.n, s.pos, seite, a));
        // The region is never empty: the levels go up to 1/2, so the tails cut off hold at most
        // half of the probability.
        EXPECT_LE(0, g.untere);
        EXPECT_LE(g.untere, g.obere);
        EXPECT_LE(g.obere, s.n);
      }
}

// In the last row each tail may hold 0,0125. P(X <= 39) = 0,0176 is above that, so 39 stays in the
// region, and 61 does by symmetry.
TEST(Annahmebereich, KnownRegions) {
  const Alpha fuenf{5, 100};
  const struct {
    int n, pos;
    Seite seite;
    Alpha alpha;
    Grenzen g;
  } cases[] = {
      // P(X <= 39) = 0,0176 <= 0,025 < P(X <= 40) = 0,0284
      {100, 50, Seite::zweiseitig, fuenf, {40, 60}},
      // P(X <= 41) = 0,0443 <= 0,05 < P(X <= 42) = 0,0666
      {100, 50, Seite::links, fuenf, {42, 100}},
      {100, 50, Seite::rechts, fuenf, {0, 58}},
      // P(X = 0) = 0,99^200 = 0,134 > 0,025: no left tail at all
      {200, 1, Seite::zweiseitig, fuenf, {0, 5}},
      {200, 1, Seite::links, fuenf, {0, 200}},
      {1, 50, Seite::zweiseitig, fuenf, {0, 1}},
      {20, 0, Seite::zweiseitig, fuenf, {0, 0}},  // every other outcome has probability 0
      {20, 100, Seite::zweiseitig, fuenf, {20, 20}},
      {100, 50, Seite::zweiseitig, {25, 1000}, {39, 61}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("n=" + std::to_string(c.n) + " pos=" + std::to_string(c.pos) +
                 " side=" + std::to_string(int(c.seite)));
    EXPECT_EQ(Annahmebereich(std::uint32_t(c.n), c.pos, c.seite, c.alpha), c.g);
  }
}

// The actual error probability of a region against the exact sum of the terms
// outside it, to a relative 1e-14; both tails, one tail and none.
TEST(Irrtum, AgreesWithTheExactSumOutsideTheRegion) {
  for (int n : {1, 20, 39, 100, 200})
    for (int pos : {1, 30, 50, 99}) {
      const auto terms = ScaledTerms(n, pos);
      const Grenzen region = ExactRegion(n, pos, Seite::zweiseitig, {5, 100});
      // The region n .. n puts every outcome but the last into the left tail, so a long sum is
      // checked too.
      for (const Grenzen g : {region, Grenzen{region.untere, n}, Grenzen{0, n}, Grenzen{n, n}}) {
        SCOPED_TRACE("n=" + std::to_string(n) + " pos=" + std::to_string(pos) + " A=[" +
                     std::to_string(g.untere) + "; " + std::to_string(g.obere) + "]");
        Big outside;
        for (int k = 0; k <= n; ++k)
          if (k < g.untere || k > g.obere) outside += terms[std::size_t(k)];
        // 100^200 = 10^400 is beyond double's range, hence the long double power.
        const long double exact = outside.Value() / std::pow(100.0L, n);
        const long double got = Irrtum(std::uint32_t(n), pos, g);
        // With 0 .. n nothing lies outside, and the ratio below would be 0/0; the result must then
        // be exactly 0.
        if (exact == 0)
          EXPECT_EQ(got, 0);
        else
          EXPECT_NEAR(double(got / exact), 1.0, 1e-14);
      }
    }
}

// The expected pairs are not reduced: each decimal typed multiplies the denominator by ten, so
// "50" is 50/100 but "50,0" is 500/1000. Both ends, 0,1 and 50, are allowed, while 0,09 and 50,01
// are refused.
TEST(AlphaAusProzent, ReadsCommaOrPointWithinTheAllowedRange) {
  const struct {
    const char* text;
    std::optional<std::pair<std::int64_t, std::int64_t>> alpha;
  } cases[] = {
      {"2,5", {{25, 1000}}},
      {"2.5", {{25, 1000}}},
      {"5", {{5, 100}}},
      {" 5 % ", {{5, 100}}},
      {"0,1", {{1, 1000}}},
      {"50", {{50, 100}}},
      {"50,0", {{500, 1000}}},
      {",5", {{5, 1000}}},
      {"007", {{7, 100}}},
      {"0,09", std::nullopt},
      {"50,01", std::nullopt},
      {"0", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"%", std::nullopt},
      {",", std::nullopt},
      {"abc", std::nullopt},
      {"2,5,0", std::nullopt},
      {"-5", std::nullopt},
      {"5e0", std::nullopt},
      {"1000000000000", std::nullopt},
      {"2,50000000000000000001", std::nullopt},
  };
  for (const auto& c : cases) {
    // The quotes make the empty and the blank inputs distinguishable in a failure message.
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const auto a = AlphaAusProzent(c.text);
    // ASSERT ends the test on a mismatch, so c.alpha holds a pair whenever a does below.
    ASSERT_EQ(a.has_value(), c.alpha.has_value());
    if (a) {
      // Numerator and denominator are compared separately, since comparing quotients would let a
      // reduced fraction pass.
      EXPECT_EQ(a->zaehler, c.alpha->first);
      EXPECT_EQ(a->nenner, c.alpha->second);
    }
  }
}

}  // namespace
