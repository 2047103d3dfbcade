// The inverse tasks against exact rationals: p = a/b, every tail summed in big
// integers over b^n, every decision made without a rounding.
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "probability/Anteil.h"
#include "probability/Inverse.h"

namespace {

struct Bruch {
  unsigned a, b;
  double Wert() const { return double(a) / double(b); }
  std::string Text() const { return std::to_string(a) + "/" + std::to_string(b); }
};

// b^n · P(X <= j) for j = 0..n, exactly.
std::vector<mpz_class> ExakteVerteilung(unsigned n, Bruch p) {
  std::vector<mpz_class> f(n + 1);
  mpz_class summe = 0, c = 1;
  for (unsigned j = 0; j <= n; ++j) {
    if (j > 0) c = c * (n - j + 1) / j;
    mpz_class ap, bq;
    mpz_ui_pow_ui(ap.get_mpz_t(), p.a, j);
    mpz_ui_pow_ui(bq.get_mpz_t(), p.b - p.a, n - j);
    summe += c * ap * bq;
    f[j] = summe;
  }
  return f;
}

mpz_class Hoch(unsigned b, unsigned n) {
  mpz_class r;
  mpz_ui_pow_ui(r.get_mpz_t(), b, n);
  return r;
}

// sign(F − q) for F = skaliert / b^n.
int ExaktVergleich(const mpz_class& skaliert, const mpz_class& bn, Sicherheit q) {
  const mpz_class links = skaliert * q.nenner, rechts = bn * q.zaehler;
  return cmp(links, rechts) < 0 ? -1 : cmp(links, rechts) > 0 ? 1 : 0;
}

// P(X >= k) >= q under B(n, a/b), exactly.
bool ExaktErreicht(unsigned n, unsigned k, Bruch p, Sicherheit q) {
  if (k > n) return false;
  const mpz_class bn = Hoch(p.b, n);
  const mpz_class unter = k == 0 ? mpz_class(0) : ExakteVerteilung(n, p)[k - 1];
  return ExaktVergleich(bn - unter, bn, q) >= 0;
}

Sicherheit Prozent(const char* text) { return *SicherheitAusProzent(text); }

const Bruch kPs[] = {{1, 6}, {1, 3}, {1, 2}, {3, 10}, {1, 100}, {99, 100}, {5, 6}, {1, 5}};
const char* const kQs[] = {"1", "5", "25", "36", "50", "75", "87,5", "90", "95", "99", "99,9"};

TEST(Inverse, QuantilesAgreeWithExactFractions) {
  int gleichstaende = 0;
  for (unsigned n : {1u, 2u, 3u, 5u, 10u, 20u, 50u, 100u, 200u})
    for (const Bruch& p : kPs)
      for (const char* qt : kQs) {
        SCOPED_TRACE("n=" + std::to_string(n) + " p=" + p.Text() + " q=" + qt);
        const Sicherheit q = Prozent(qt);
        const auto exakt = ExakteVerteilung(n, p);
        const mpz_class bn = Hoch(p.b, n);
        int kleinstes = -1;
        std::optional<int> groesstes;
        for (unsigned k = 0; k <= n; ++k) {
          const int v = ExaktVergleich(exakt[k], bn, q);
          gleichstaende += v == 0;
          if (kleinstes < 0 && v >= 0) kleinstes = int(k);
          if (v <= 0) groesstes = int(k);
        }
        const Quantile r = QuantileVon(n, p.Wert(), q);
        EXPECT_EQ(r.kleinstes, kleinstes);
        EXPECT_EQ(r.groesstes, groesstes);
      }
  // The grid holds sums that are q exactly (n = 2, p = 1/2, q = 25 % or 75 %).
  EXPECT_GT(gleichstaende, 0);
}

TEST(Inverse, QuantileTiesBelongToBothAnswers) {
  // F(0) = 1/4 and F(1) = 3/4 for B(2; 1/2).
  EXPECT_EQ(QuantileVon(2, 0.5, Prozent("25")).kleinstes, 0);
  EXPECT_EQ(QuantileVon(2, 0.5, Prozent("25")).groesstes, 0);
  EXPECT_EQ(QuantileVon(2, 0.5, Prozent("75")).kleinstes, 1);
  EXPECT_EQ(QuantileVon(2, 0.5, Prozent("75")).groesstes, 1);
  // Already P(X = 0) = 0,99^200 ≈ 0,134 lies above 5 %: no k has F(k) <= q.
  EXPECT_EQ(QuantileVon(200, 0.01, Prozent("5")).groesstes, std::nullopt);
}

TEST(Inverse, MindestanzahlIsTheLeastNThatReachesQ) {
  // The classic die: at least one six with 90 % needs 13 throws.
  const auto wuerfel = MindestanzahlFuer(1, Anteil{1, 6}.Wert(), Prozent("90"));
  ASSERT_TRUE(wuerfel.n);
  EXPECT_EQ(*wuerfel.n, 13u);
  EXPECT_NEAR(double(wuerfel.bei), 1 - std::pow(5.0 / 6, 13), 1e-15);
  EXPECT_NEAR(double(wuerfel.davor), 1 - std::pow(5.0 / 6, 12), 1e-15);

  int faelle = 0;
  for (const Bruch& p : kPs)
    for (unsigned k : {1u, 2u, 3u, 5u, 10u})
      for (const char* qt : kQs) {
        SCOPED_TRACE("k=" + std::to_string(k) + " p=" + p.Text() + " q=" + qt);
        const Sicherheit q = Prozent(qt);
        const Mindestanzahl r = MindestanzahlFuer(k, p.Wert(), q);
        ASSERT_TRUE(r.n);
        // Least: reached at n, not at n − 1 (P(X >= k) rises with n).
        EXPECT_TRUE(ExaktErreicht(*r.n, k, p, q)) << *r.n;
        EXPECT_FALSE(ExaktErreicht(*r.n - 1, k, p, q)) << *r.n;
        ++faelle;
      }
  EXPECT_EQ(faelle, 8 * 5 * 11);
}

TEST(Inverse, MindestanzahlAtTiesAndFarBeyondTheChart) {
  const struct {
    Bruch p;
    unsigned k;
    const char* q;
    unsigned n;
  } cases[] = {
      {{1, 2}, 1, "75", 2},           // 1 − 1/4, exactly
      {{1, 2}, 1, "87,5", 3},         // 1 − 1/8
      {{1, 2}, 2, "50", 3},           // P(X >= 2) of B(3; 1/2) is 4/8
      {{1, 5}, 1, "36", 2},           // 1 − 0,8²: 1/5 is no double, the tie holds all the same
      {{1, 1000}, 5, "95", 0},        // far beyond binkoeff's n = 1547: only the exact check
      {{1, 1000}, 1, "99,99", 9206},  // 0,999^n <= 10^-4 from n = 9206 on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p.Text() + " k=" + std::to_string(c.k) + " q=" + c.q);
    const Mindestanzahl r = MindestanzahlFuer(c.k, c.p.Wert(), Prozent(c.q));
    ASSERT_TRUE(r.n);
    if (c.n != 0) {
      EXPECT_EQ(*r.n, c.n);
    }
    EXPECT_TRUE(ExaktErreicht(*r.n, c.k, c.p, Prozent(c.q)));
    EXPECT_FALSE(ExaktErreicht(*r.n - 1, c.k, c.p, Prozent(c.q)));
  }
  // Nothing up to 10 000 reaches it, and p = 0 never does.
  EXPECT_EQ(MindestanzahlFuer(20, 0.001, Prozent("50")).n, std::nullopt);
  EXPECT_EQ(MindestanzahlFuer(1, 0.0, Prozent("50")).n, std::nullopt);
  EXPECT_EQ(MindestanzahlFuer(3, 1.0, Prozent("99")).n, std::optional<std::uint32_t>(3));
}

// The terms beyond binkoeff's range against MPFR at 256 bits for the double p
// the routine is given: C(n, j) exactly, p^j and (1 − p)^(n − j) from it.
TEST(Inverse, TermsOfLargeNAgainstMpfr) {
  mpfr_t pp, qq, a, b;
  mpfr_inits2(256, pp, qq, a, b, (mpfr_ptr) nullptr);
  for (auto [n, p] : {std::pair{10000u, Bruch{1, 2}},
                      {10000u, Bruch{1, 6}},
                      {5000u, Bruch{99, 100}},
                      {3000u, Bruch{1, 1000}},
                      {200u, Bruch{3, 10}}}) {
    SCOPED_TRACE("n=" + std::to_string(n) + " p=" + p.Text());
    const std::vector<Extended> t = Einzelwahrscheinlichkeiten(n, p.Wert());
    mpfr_set_d(pp, p.Wert(), MPFR_RNDN);
    mpfr_ui_sub(qq, 1, pp, MPFR_RNDN);  // exact at 256 bits
    long double schlimmste = 0;
    for (unsigned j = 0; j <= n; j += (j % 97 == 0 ? 1 : 13)) {
      mpz_class c;
      mpz_bin_uiui(c.get_mpz_t(), n, j);
      mpfr_pow_ui(a, pp, j, MPFR_RNDN);
      mpfr_pow_ui(b, qq, n - j, MPFR_RNDN);
      mpfr_mul(a, a, b, MPFR_RNDN);
      mpfr_mul_z(a, a, c.get_mpz_t(), MPFR_RNDN);
      const long double ref = mpfr_get_ld(a, MPFR_RNDN);
      if (ref < 1e-4900L) continue;  // below Extended's normal range
      const long double rel = std::fabs(t[j] - ref) / ref;
      if (rel > schlimmste) schlimmste = rel;
    }
    // A few units of the last place per step from the mode.
    EXPECT_LT(schlimmste, 2e-16L);
    std::printf("n=%u p=%s: relative error at most %.3Lg\n", n, p.Text().c_str(), schlimmste);
  }
  mpfr_clears(pp, qq, a, b, (mpfr_ptr) nullptr);
}

TEST(Inverse, LargestAndSmallestPInThousandths) {
  const struct {
    unsigned n, k;
    const char* q;
  } cases[] = {{10, 2, "90"},  {20, 5, "95"}, {50, 0, "50"}, {5, 5, "10"},
               {30, 10, "99"}, {2, 1, "75"},  {100, 40, "5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("n=" + std::to_string(c.n) + " k=" + std::to_string(c.k) + " q=" + c.q);
    const Sicherheit q = Prozent(c.q);
    // Exactly: the largest m with F(k; m/1000) >= q, the smallest with P(X >= k) >= q.
    int groesstes = -1;
    std::optional<int> kleinstes;
    for (unsigned m = 0; m <= 1000; ++m) {
      const Bruch p{m, 1000};
      const mpz_class bn = Hoch(1000, c.n);
      if (ExaktVergleich(ExakteVerteilung(c.n, p)[std::min(c.k, c.n)], bn, q) >= 0)
        groesstes = int(m);
      if (!kleinstes && ExaktErreicht(c.n, c.k, p, q)) kleinstes = int(m);
    }
    EXPECT_EQ(GroesstesPTausendstel(c.n, c.k, q), groesstes);
    EXPECT_EQ(KleinstesPTausendstel(c.n, c.k, q), kleinstes);
  }
  EXPECT_EQ(KleinstesPTausendstel(5, 6, Prozent("50")), std::nullopt);
}

TEST(Inverse, ReadsPercentages) {
  const struct {
    const char* text;
    std::optional<std::int64_t> zaehler, nenner;
  } cases[] = {
      {"90", 90, 100},        {"90 %", 90, 100}, {"99,5", 995, 1000}, {"95.45%", 9545, 10000},
      {" 0,001 ", 1, 100000}, {"0", {}, {}},     {"100", {}, {}},     {"", {}, {}},
      {"9,0,1", {}, {}},      {"-5", {}, {}},    {"1e1", {}, {}},     {"0,0000001", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto q = SicherheitAusProzent(c.text);
    ASSERT_EQ(q.has_value(), c.zaehler.has_value());
    if (!q) continue;
    EXPECT_EQ(mpq_class(q->zaehler, q->nenner), mpq_class(*c.zaehler, *c.nenner));
  }
}

}  // namespace
