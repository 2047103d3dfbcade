// p as a fraction a/b through every marking, the error of the second kind and
// the operating characteristic, against exact fractions and big integers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ExactBinomial.h"
#include "probability/Guete.h"
#include "probability/Markings.h"

void PrintTo(const Grenzen& g, std::ostream* os) { *os << g.untere << " .. " << g.obere; }

namespace {

std::string Name(std::uint32_t n, Anteil p) {
  return "n=" + std::to_string(n) + " p=" + std::to_string(p.zaehler) + "/" +
         std::to_string(p.nenner);
}

// (k - n a/b)^2 <= c^2 n (a/b)(1 - a/b) as fractions in 128 bits.
Grenzen ExactSigma(int n, Anteil p, int c100) {
  const __int128 a = p.zaehler, b = p.nenner;
  std::vector<int> inside;
  for (int k = 0; k <= n; ++k) {
    const __int128 d = k * b - n * a;  // (k - mu) * b
    // d^2 / b^2 <= c100^2 n a (b - a) / (10^4 b^2)
    if (d * d * 10000 <= __int128(c100) * c100 * n * a * (b - a)) inside.push_back(k);
  }
  return inside.empty() ? Grenzen{-1, -1} : Grenzen{inside.front(), inside.back()};
}

TEST(SigmaUmgebungFraction, TextbookCasesAndWholeNumberedEnds) {
  // Checked by hand: n = 180, p = 1/6 has mu = 30 and sigma = 5, so mu ± c sigma
  // are whole numbers that belong to the neighbourhood; so has n = 18, p = 1/3
  // (mu = 6, sigma = 2). Ends like these are where a rounding would decide.
  const struct {
    int n;
    Anteil p;
    int c100;
    Grenzen want;
  } cases[] = {
      {60, {1, 6}, 200, {5, 15}},        {60, {1, 6}, 100, {8, 12}},   {36, {1, 6}, 196, {2, 10}},
      {180, {1, 6}, 100, {25, 35}},      {180, {1, 6}, 200, {20, 40}}, {180, {1, 6}, 300, {15, 45}},
      {18, {1, 3}, 100, {4, 8}},         {18, {1, 3}, 200, {2, 10}},   {18, {1, 3}, 300, {0, 12}},
      {72, {1, 3}, 196, {17, 31}},       {200, {1, 3}, 258, {50, 83}}, {1, {1, 6}, 100, {0, 0}},
      {50, {1667, 10000}, 164, {5, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.n, c.p) + " c=" + std::to_string(c.c100));
    EXPECT_EQ(SigmaUmgebung(c.n, c.p, c.c100), c.want);
    EXPECT_EQ(ExactSigma(c.n, c.p, c.c100), c.want);
  }
}

TEST(SigmaUmgebungFraction, AgreesWithTheExactRuleForEveryNAndTheHundredthsWithTheOldRule) {
  const Anteil ps[] = {{1, 6}, {5, 6}, {1, 3}, {2, 3}, {1, 7}, {1, 8}, {999, 1000}, {1667, 10000}};
  for (int c : {100, 200, 300, 164, 196, 258}) {
    for (const Anteil& p : ps)
      for (int n = 1; n <= 200; ++n) {
        SCOPED_TRACE(Name(n, p) + " c=" + std::to_string(c));
        ASSERT_EQ(SigmaUmgebung(n, p, c), ExactSigma(n, p, c));
      }
    for (int pos = 0; pos <= 100; pos += 7)
      for (int n = 1; n <= 200; n += 13)
        ASSERT_EQ(SigmaUmgebung(n, AnteilAusHundertsteln(pos), c), SigmaUmgebung(n, pos, c))
            << n << " " << pos << " " << c;
  }
}

TEST(FaustregelFraction, DecidedInIntegers) {
  // n p (1 - p) > 9 with p = 1/3: 2n/9 > 9 from n = 41; p = 1/6: 5n/36 > 9 from n = 65.
  const struct {
    int n;
    Anteil p;
    bool want;
  } cases[] = {{40, {1, 3}, false}, {41, {1, 3}, true},    {64, {1, 6}, false},
               {65, {1, 6}, true},  {100, {1, 10}, false}, {101, {1, 10}, true}};
  for (const auto& c : cases) EXPECT_EQ(FaustregelErfuellt(c.n, c.p), c.want) << Name(c.n, c.p);
}

// b^n P(X in [u, o]) exactly.
Big ScaledSum(const std::vector<Big>& terms, int u, int o) {
  Big s;
  for (int k = std::max(u, 0); k <= o && k < int(terms.size()); ++k) s += terms[k];
  return s;
}

Grenzen ExactRegion(int n, Anteil p, Seite seite, Alpha alpha) {
  const auto terms = ScaledTerms(n, p.zaehler, p.nenner);
  const std::uint32_t d = std::uint32_t(alpha.nenner) * (seite == Seite::zweiseitig ? 2 : 1);
  const Big bound = Times(Big(std::uint64_t(alpha.zaehler)), p.nenner, n);
  const auto within = [&](const Big& s) { return Times(s, d, 1) <= bound; };
  int kL = -1, kR = n + 1;
  Big sum;
  if (seite != Seite::rechts)
    for (int k = 0; k <= n && within(sum += terms[k]); ++k) kL = k;
  sum = Big();
  if (seite != Seite::links)
    for (int k = n; k >= 0 && within(sum += terms[k]); --k) kR = k;
  return {kL + 1, kR - 1};
}

Extended Ratio(const Big& scaled, Anteil p, int n) {
  return scaled.Value() / Times(Big(1), p.nenner, n).Value();
}

TEST(AnnahmebereichFraction, RegionsAndTheirErrorAgreeWithExactSums) {
  const Anteil ps[] = {{1, 6}, {1, 3}, {2, 3}, {1667, 10000}};
  const Alpha levels[] = {{5, 100}, {1, 100}, {10, 100}, {25, 1000}};
  for (const Anteil& p : ps)
    for (int n : {1, 2, 6, 13, 30, 50, 99, 100, 150, 200})
      for (Seite s : {Seite::zweiseitig, Seite::links, Seite::rechts})
        for (const Alpha& a : levels) {
          SCOPED_TRACE(Name(n, p) + " side=" + std::to_string(int(s)) +
                       " alpha=" + std::to_string(a.zaehler) + "/" + std::to_string(a.nenner));
          const Grenzen g = Annahmebereich(n, p.Wert(), s, a);
          ASSERT_EQ(g, ExactRegion(n, p, s, a));
          const auto terms = ScaledTerms(n, p.zaehler, p.nenner);
          Big outside = ScaledSum(terms, 0, g.untere - 1);
          outside += ScaledSum(terms, g.obere + 1, n);
          const Extended exact = Ratio(outside, p, n);
          // The double of a/b is off by up to 2^-53 relative, which a tail at n
          // takes up about n times over.
          EXPECT_LE(std::fabs(Irrtum(n, p.Wert(), g) - exact), n * 2e-16L * exact);
        }
}

TEST(FehlerZweiterArt, TextbookTestsAgreeWithTheExactSum) {
  // beta rounded to five places as the caption shows it, and exactly.
  const struct {
    int n;
    Anteil p0, p1;
    Seite seite;
    Alpha alpha;
    Grenzen region;
    double beta;
  } cases[] = {
      {100, {1, 2}, {3, 5}, Seite::zweiseitig, {5, 100}, {40, 60}, 0.53791},
      {100, {1, 2}, {11, 20}, Seite::zweiseitig, {5, 100}, {40, 60}, 0.86481},
      {50, {1, 6}, {1, 3}, Seite::zweiseitig, {5, 100}, {4, 14}, 0.26123},
      {20, {3, 10}, {1, 2}, Seite::rechts, {5, 100}, {0, 9}, 0.41190},
      {100, {1, 6}, {1, 4}, Seite::rechts, {5, 100}, {0, 23}, 0.37108},
      {60, {1, 6}, {1, 10}, Seite::links, {5, 100}, {5, 60}, 0.72904},
      {200, {1, 3}, {2, 5}, Seite::zweiseitig, {1, 100}, {50, 84}, 0.74285},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.n, c.p0));
    const Grenzen g = Annahmebereich(c.n, c.p0.Wert(), c.seite, c.alpha);
    ASSERT_EQ(g, c.region);
    const Extended beta = FehlerZweiterArt(c.n, c.p1.Wert(), g);
    EXPECT_NEAR(double(beta), c.beta, 0.5e-5);
    const Extended exact =
        Ratio(ScaledSum(ScaledTerms(c.n, c.p1.zaehler, c.p1.nenner), g.untere, g.obere), c.p1, c.n);
    EXPECT_LE(std::fabs(beta - exact), c.n * 2e-16L * exact);
  }
}

TEST(FehlerZweiterArt, RandomTestsAgreeWithTheExactSum) {
  std::uint64_t state = 20261230;  // a fixed sweep: the same cases every run
  const auto next = [&](std::uint32_t below) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::uint32_t((state >> 33) % below);
  };
  const Alpha levels[] = {{5, 100}, {1, 100}, {10, 100}, {25, 1000}};
  for (int i = 0; i < 60; ++i) {
    const int n = 1 + int(next(200));
    const std::uint32_t b0 = 2 + next(999), b1 = 2 + next(999);
    const Anteil p0{1 + next(b0 - 1), b0}, p1{next(b1 + 1), b1};
    const Seite s = Seite(next(3));
    const Alpha a = levels[next(4)];
    SCOPED_TRACE(Name(n, p0) + " p1=" + std::to_string(p1.zaehler) + "/" +
                 std::to_string(p1.nenner) + " side=" + std::to_string(int(s)));
    const Grenzen g = Annahmebereich(n, p0.Wert(), s, a);
    // p1's double is not a/b exactly: beta moves by at most n |dp| max P(X = k) with it.
    const Extended exact =
        Ratio(ScaledSum(ScaledTerms(n, p1.zaehler, p1.nenner), g.untere, g.obere), p1, n);
    EXPECT_NEAR(double(FehlerZweiterArt(n, p1.Wert(), g)), double(exact), 1e-14);
  }
}

TEST(OCKurve, EveryPointIsTheExactProbabilityOfKeepingH0) {
  const Anteil p0{1, 6}, p1{1, 3};
  const int n = 50;
  const Grenzen g = Annahmebereich(n, p0.Wert(), Seite::zweiseitig, {5, 100});
  const std::vector<OCPunkt> kurve = OCKurve(n, g, p0.Wert(), p1.Wert());
  // 0, 0,005, ..., 1 and the two p between them.
  ASSERT_EQ(kurve.size(), std::size_t(kOCSchritte + 3));
  EXPECT_EQ(kurve.front().p, 0.0);
  EXPECT_EQ(kurve.back().p, 1.0);
  int gefunden = 0;
  for (std::size_t i = 0; i < kurve.size(); ++i) {
    if (i > 0) {
      ASSERT_LT(kurve[i - 1].p, kurve[i].p);
      ASSERT_LE(kurve[i].p - kurve[i - 1].p, 0.005 + 1e-15);
    }
    gefunden += kurve[i].p == p0.Wert() || kurve[i].p == p1.Wert();
    EXPECT_EQ(kurve[i].beta, FehlerZweiterArt(n, kurve[i].p, g));
  }
  EXPECT_EQ(gefunden, 2);
  // From the terms kept for n, for this region and every other, the same points to the bit.
  const OCTerme terme(n);
  for (const Grenzen r : {g, Grenzen{0, 7}, Grenzen{9, 50}, Grenzen{0, 50}, Grenzen{20, 20}}) {
    const auto direkt = OCKurve(n, r, p0.Wert(), p1.Wert());
    const auto gehalten = OCKurve(terme, r, p0.Wert(), p1.Wert());
    ASSERT_EQ(gehalten.size(), direkt.size());
    for (std::size_t i = 0; i < direkt.size(); ++i) {
      EXPECT_EQ(gehalten[i].p, direkt[i].p);
      EXPECT_EQ(gehalten[i].beta, direkt[i].beta) << r.untere << ".." << r.obere << " " << i;
    }
  }
  // A p on the grid is not doubled.
  EXPECT_EQ(OCKurve(n, g, 0.5, 0.25).size(), std::size_t(kOCSchritte + 1));
  // At the grid's points the exact rational p = i/200.
  for (int i = 0; i <= kOCSchritte; i += 10) {
    const Anteil p{std::uint32_t(i), 200};
    const Extended exact =
        Ratio(ScaledSum(ScaledTerms(n, p.zaehler, p.nenner), g.untere, g.obere), p, n);
    const auto at =
        std::find_if(kurve.begin(), kurve.end(), [&](const OCPunkt& q) { return q.p == p.Wert(); });
    ASSERT_NE(at, kurve.end()) << i;
    EXPECT_NEAR(double(at->beta), double(exact), 1e-15) << i;
  }
  // beta(0) keeps H0 only if 0 is accepted, beta(1) only if n is.
  EXPECT_EQ(kurve.front().beta, g.untere == 0 ? 1 : 0);
  EXPECT_EQ(kurve.back().beta, g.obere == n ? 1 : 0);
}

TEST(OCKurve, OneSidedCurvesFallOrRiseAllTheWay) {
  const int n = 100;
  const Grenzen rechts = Annahmebereich(n, 1.0 / 6, Seite::rechts, {5, 100});  // [0; k]
  const Grenzen links = Annahmebereich(n, 1.0 / 6, Seite::links, {5, 100});    // [k; n]
  const auto r = OCKurve(n, rechts, 1.0 / 6, 0.3), l = OCKurve(n, links, 1.0 / 6, 0.1);
  // Up to the sums' rounding where beta is 1 within a few units of Extended.
  const Extended eps = 1e-17L;
  for (std::size_t i = 1; i < r.size(); ++i) EXPECT_LE(r[i].beta, r[i - 1].beta + eps) << r[i].p;
  for (std::size_t i = 1; i < l.size(); ++i) EXPECT_GE(l[i].beta + eps, l[i - 1].beta) << l[i].p;
  EXPECT_LT(r.back().beta, 1e-10L);
  EXPECT_LT(l.front().beta, 1e-10L);
}

}  // namespace
