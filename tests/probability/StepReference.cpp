/*
 * Computes binomial, Poisson and normal-density values in emulated 80-bit arithmetic. Every
 * operator on X goes through Of, which makes one MPFR call and rounds the result before the next
 * step can use it, so the order of operations decides the last bits. The Way argument changes only
 * that order, or adds an early rounding to double.
 */
#include "StepReference.h"

#include <mpfr.h>

#include <cmath>
#include <utility>

namespace reference {
namespace {

// An 80-bit value: MPFR at 64 bits with the format's exponent range.
class X {
 public:
  X() { mpfr_init2(v_, 64); }
  X(long double x) : X() { mpfr_set_ld(v_, x, MPFR_RNDN); }
  X(const X& o) : X() { mpfr_set(v_, o.v_, MPFR_RNDN); }
  X& operator=(const X& o) {
    mpfr_set(v_, o.v_, MPFR_RNDN);
    return *this;
  }
  ~X() { mpfr_clear(v_); }

  // The ternary value t tells mpfr_subnormalize which way f already rounded, so a denormal result
  // isn't rounded twice. Range has to be alive for both calls, and its destructor then restores
  // the caller's exponent limits.
  template <class F, class... A>
  static X Of(F f, const A&... a) {
    Range range;
    X r;
    const int t = f(r.v_, a.v_..., MPFR_RNDN);
    mpfr_subnormalize(r.v_, t, MPFR_RNDN);
    return r;
  }
  long double ld() const { return mpfr_get_ld(v_, MPFR_RNDN); }
  double d() const { return mpfr_get_d(v_, MPFR_RNDN); }
  bool zero() const { return mpfr_zero_p(v_); }
  mpfr_ptr get() { return v_; }

 private:
  struct Range {
    mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    Range() {
      // MPFR significands lie in [1/2, 1), so -16444 makes 2^-16445 the smallest positive value,
      // the format's smallest denormal.
      mpfr_set_emin(-16444);
      mpfr_set_emax(16384);
    }
    ~Range() {
      mpfr_set_emin(emin);
      mpfr_set_emax(emax);
    }
  };
  mpfr_t v_;
  friend X operator+(const X& a, const X& b) { return Of(mpfr_add, a, b); }
  friend X operator-(const X& a, const X& b) { return Of(mpfr_sub, a, b); }
  friend X operator*(const X& a, const X& b) { return Of(mpfr_mul, a, b); }
  friend X operator/(const X& a, const X& b) { return Of(mpfr_div, a, b); }
  friend X exp(const X& a) { return Of(mpfr_exp, a); }
  friend X log(const X& a) { return Of(mpfr_log, a); }
  friend X sqrt(const X& a) { return Of(mpfr_sqrt, a); }
};

X Potenz(const X& base, const X& exponent) {
  // Tested before the base so that 0^0 gives 1, as p = 0 with k = 0 needs; the logarithm path
  // would form 0 * -inf.
  if (exponent.zero()) return X(1);
  if (base.zero()) return X(0);  // only positive exponents reach here
  return exp(exponent * log(base));
}

X Coefficient(std::uint32_t n, std::uint32_t k) {
  if (k == 0 || k == n) return X(1);
  if (k > n / 2) k = n - k;
  X r(1);
  std::uint32_t i = 2;
  for (std::uint32_t j = n - k + 1; j <= n; ++j) {
    r = r * X(j);
    // Divides by 2 to k, one factor behind, so partial results can be fractions: C(7, 3) runs 5 /
    // 2 = 2.5, * 6 / 3 = 5, * 7 = 35.
    if (i <= k) r = r / X(i++);
  }
  // Adding a half and truncating gives the nearest integer, removing rounding left by the
  // divisions.
  return X(std::trunc((r + X(0.5L)).ld()));
}

}  // namespace

double Binomial(std::uint32_t n, std::uint32_t k, double p, Way way) {
  // Also keeps the unsigned n - k below from wrapping.
  if (k > n) return 0;
  X a = Potenz(X(p), X(k));
  const X c = Coefficient(n, k);
  const X b = Potenz(X(1) - X(p), X(n - k));
  if (way == Way::OtherGrouping) return (a * (c * b)).d();
  if (way == Way::ThirdGrouping) return ((a * b) * c).d();
  if (way == Way::RoundedFirst) a = X(static_cast<long double>(a.d()));
  return ((a * c) * b).d();
}

double Poisson(std::uint32_t n, std::uint32_t k, double p, Way way) {
  const X mu = X(n) * X(p);
  const X a = Potenz(mu, X(k));
  X f(1);
  for (std::uint32_t i = 1; i <= k; ++i) f = f * X(i);
  X e = exp(mu);
  if (way == Way::OtherGrouping) return ((a / f) / e).d();
  if (way == Way::ThirdGrouping) return ((a / e) / f).d();
  if (way == Way::RoundedFirst) e = X(static_cast<long double>(e.d()));
  return (a / (f * e)).d();
}

double Density(double n, double x, double p, Way way) {
  // At either end sigma would be 0 and z would divide by it.
  if (p <= 0 || p >= 1) return 0;
  const X q = X(1) - X(p);
  const X twoPi(6.283185307179586476925286766559L);
  const X root =
      way == Way::AGrouped ? sqrt(twoPi * ((X(n) * X(p)) * q)) : sqrt(((twoPi * X(n)) * X(p)) * q);
  const X sigma = way == Way::SigmaGrouped ? sqrt(X(n) * (X(p) * q)) : sqrt((X(n) * X(p)) * q);
  const X mu = X(n) * X(p);
  const X z = (X(x) - mu) / sigma;
  const X e = exp(X(-0.5L) * (z * z));
  if (way == Way::DividedByRoot) return (e / root).d();
  return ((X(1) / root) * e).d();
}

long double Exp(long double x) { return exp(X(x)).ld(); }
long double Log(long double x) { return log(X(x)).ld(); }

}  // namespace reference
