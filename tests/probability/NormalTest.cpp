// Φ and erfc against MPFR at 300 bits.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <string>

#include "probability/Normal.h"

namespace {

constexpr long double kUlp = 1.0842021724855044340e-19L;  // 2^-63, Extended's relative step

struct Mpfr {
  mpfr_t v;
  Mpfr() { mpfr_init2(v, 300); }
  ~Mpfr() { mpfr_clear(v); }
};

long double ErfcReferenz(long double x) {
  Mpfr a, r;
  mpfr_set_ld(a.v, x, MPFR_RNDN);
  mpfr_erfc(r.v, a.v, MPFR_RNDN);
  return mpfr_get_ld(r.v, MPFR_RNDN);
}

// Φ(z) = erfc(−z/√2)/2 with z/√2 formed at 300 bits.
long double PhiReferenz(long double z) {
  Mpfr a, w, r;
  mpfr_set_ld(a.v, z, MPFR_RNDN);
  mpfr_neg(a.v, a.v, MPFR_RNDN);
  mpfr_sqrt_ui(w.v, 2, MPFR_RNDN);
  mpfr_div(a.v, a.v, w.v, MPFR_RNDN);
  mpfr_erfc(r.v, a.v, MPFR_RNDN);
  mpfr_div_ui(r.v, r.v, 2, MPFR_RNDN);
  return mpfr_get_ld(r.v, MPFR_RNDN);
}

// In units of Extended's last place, relative to the reference.
long double Stellen(long double wert, long double referenz) {
  if (referenz == 0) return wert == 0 ? 0 : INFINITY;
  return std::fabs((wert - referenz) / referenz) / kUlp;
}

TEST(Normal, PhiAndErfcAgainstMpfrOverTheirWholeRange) {
  // A dense sweep with odd steps, so that the switch at erfc's argument 1 and
  // the far tails (Φ(−38) ≈ 1e-316) are met.
  long double schlimmstePhi = 0, schlimmsteErfc = 0;
  for (int i = -4000; i <= 4000; ++i) {
    const long double z = i / 100.0L + i * 1e-6L;
    const long double d = Stellen(Phi80(z), PhiReferenz(z));
    if (d > schlimmstePhi) schlimmstePhi = d;
    const long double x = i / 400.0L + i * 1e-7L;
    const long double e = Stellen(Erfc80(x), ErfcReferenz(x));
    if (e > schlimmsteErfc) schlimmsteErfc = e;
  }
  // 1 − erf just below 1 loses a factor 1/erfc(1) ≈ 6 of erf's few units.
  EXPECT_LE(schlimmstePhi, 16);
  EXPECT_LE(schlimmsteErfc, 16);
}

TEST(Normal, Ends) {
  EXPECT_EQ(Phi80(0), 0.5L);
  EXPECT_EQ(Phi80(-INFINITY), 0);
  EXPECT_EQ(Phi80(INFINITY), 1);
  EXPECT_EQ(Phi80(-200), 0);
  EXPECT_EQ(Phi80(200), 1);
  EXPECT_TRUE(std::isnan(Phi80(NAN)));
  EXPECT_EQ(Erfc80(0), 1);
  EXPECT_EQ(Erfc80(-INFINITY), 2);
}

}  // namespace
