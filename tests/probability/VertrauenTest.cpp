// The confidence interval's roots against MPFR, and the hundredths of the
// exact σ rule against the chart's own marking.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <string>

#include "probability/Markings.h"
#include "probability/Vertrauen.h"

namespace {

// The roots of (k − n p)² = c² n p (1 − p) by the quadratic formula at 400 bits.
std::pair<long double, long double> Wurzeln(unsigned n, unsigned k, int c100) {
  mpfr_t c2, a, b, d, s, t;
  mpfr_inits2(400, c2, a, b, d, s, t, (mpfr_ptr) nullptr);
  mpfr_set_si(c2, c100, MPFR_RNDN);
  mpfr_div_ui(c2, c2, 100, MPFR_RNDN);
  mpfr_sqr(c2, c2, MPFR_RNDN);
  // a p² − b p + k² = 0 with a = n² + c² n, b = 2 k n + c² n.
  mpfr_mul_ui(a, c2, n, MPFR_RNDN);
  mpfr_add_ui(a, a, n * n, MPFR_RNDN);
  mpfr_mul_ui(b, c2, n, MPFR_RNDN);
  mpfr_add_ui(b, b, 2 * k * n, MPFR_RNDN);
  mpfr_sqr(d, b, MPFR_RNDN);
  mpfr_mul_ui(t, a, 4 * k * k, MPFR_RNDN);
  mpfr_sub(d, d, t, MPFR_RNDN);
  mpfr_sqrt(s, d, MPFR_RNDN);
  mpfr_mul_ui(t, a, 2, MPFR_RNDN);
  mpfr_sub(d, b, s, MPFR_RNDN);
  mpfr_div(d, d, t, MPFR_RNDN);
  mpfr_add(s, b, s, MPFR_RNDN);
  mpfr_div(s, s, t, MPFR_RNDN);
  const std::pair r{mpfr_get_ld(d, MPFR_RNDN), mpfr_get_ld(s, MPFR_RNDN)};
  mpfr_clears(c2, a, b, d, s, t, (mpfr_ptr) nullptr);
  return r;
}

TEST(Vertrauen, RootsAgainstMpfr) {
  int faelle = 0;
  for (unsigned n : {1u, 2u, 10u, 50u, 100u, 200u, 1000u, 10000u})
    for (unsigned k : {0u, 1u, 2u, n / 3, n / 2, n - 1, n})
      for (int c100 : {100, 164, 196, 200, 258, 300, 1, 500}) {
        if (k > n) continue;
        SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k) +
                     " c100=" + std::to_string(c100));
        const Intervall i = VertrauensIntervall(n, k, c100);
        const auto [links, rechts] = Wurzeln(n, k, c100);
        // A few units of the last place; the lower root of k = 0 is exactly 0.
        EXPECT_NEAR(double(i.links), double(links), 1e-17 * std::fabs(double(links)) + 1e-300);
        EXPECT_NEAR(double(i.rechts), double(rechts), 1e-17 * double(rechts));
        EXPECT_LE(std::fabs(i.links - links), 8e-19L * links);
        EXPECT_LE(std::fabs(i.rechts - rechts), 8e-19L * rechts);
        ++faelle;
      }
  EXPECT_GT(faelle, 300);
  EXPECT_EQ(VertrauensIntervall(20, 0, 196).links, 0);
  EXPECT_EQ(VertrauensIntervall(20, 20, 196).rechts, 1);
}

TEST(Vertrauen, TheHundredthsAreThoseWhoseMarkingHoldsK) {
  // The same integer rule as the chart's σ-neighbourhood, seen from k.
  for (unsigned n : {1u, 7u, 20u, 50u, 100u, 200u})
    for (int c100 : {100, 164, 196, 258})
      for (unsigned k = 0; k <= n; k += (n > 20 ? 7 : 1)) {
        SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k) +
                     " c100=" + std::to_string(c100));
        for (int j = 0; j <= 100; ++j) {
          const Grenzen g = SigmaUmgebung(n, j, c100);
          const bool drin = g.untere >= 0 && int(k) >= g.untere && int(k) <= g.obere;
          EXPECT_EQ(HaeltSigmaRegel(n, k, j, c100), drin) << "j=" << j;
        }
        // One run, and exactly the hundredths within the interval (none on an
        // end in this grid but where the end is a whole hundredth).
        const auto lauf = SigmaHundertstel(n, k, c100);
        const Intervall i = VertrauensIntervall(n, k, c100);
        for (int j = 0; j <= 100; ++j) {
          const bool imLauf = lauf && lauf->von <= j && j <= lauf->bis;
          EXPECT_EQ(imLauf, HaeltSigmaRegel(n, k, j, c100)) << "j=" << j;
          const long double p = j / 100.0L;
          if (std::fabs(p - i.links) > 1e-15L && std::fabs(p - i.rechts) > 1e-15L) {
            EXPECT_EQ(imLauf, i.links < p && p < i.rechts) << "j=" << j;
          }
        }
      }
}

TEST(Vertrauen, AnEndOnAHundredthPassesTheRule) {
  // With n = 4, k = 0, c = 2: 16p² = 16p(1 − p) gives p = 0 and p = 1/2.
  const Intervall i = VertrauensIntervall(4, 0, 200);
  EXPECT_EQ(i.links, 0);
  EXPECT_EQ(i.rechts, 0.5L);
  EXPECT_TRUE(HaeltSigmaRegel(4, 0, 50, 200));
  EXPECT_FALSE(HaeltSigmaRegel(4, 0, 51, 200));
  const auto lauf = SigmaHundertstel(4, 0, 200);
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->von, 0);
  EXPECT_EQ(lauf->bis, 50);
}

TEST(Vertrauen, ReadsTheFactor) {
  const struct {
    const char* text;
    std::optional<int> c100;
  } cases[] = {{"1,96", 196}, {"2", 200},   {"1.5", 150}, {" 2,58 ", 258}, {"0,01", 1},
               {"5", 500},    {"5,01", {}}, {"0", {}},    {"1,234", {}},   {"", {}},
               {"x", {}},     {"1,,2", {}}, {"-1", {}},   {",5", 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SigmaFaktorAusText(c.text), c.c100);
  }
}

}  // namespace
