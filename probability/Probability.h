#pragma once
// The probability routines shared by the chart and the calculator. All
// intermediate values are Extended; binomial, poisson and gaussdichte round to
// double once, at the end.
#include <cstdint>
#include <limits>
#include <vector>

#include "vcl/core/Extended.h"

// C(n, k). 0 for n < k (after the message "n muss größer als k sein!"), for
// n > 1547 and for n = 0 < k; C(0, 0) = 1. -1 if the product raised a fault.
Extended binkoeff(std::uint32_t n, std::uint32_t k);

// base^exponent as e^(exponent * ln base); 1 for exponent 0, 0 for base 0.
Extended potenz(Extended base, Extended exponent);

// m! for a whole m >= 0, multiplied up from 1.
Extended fakultaet(Extended m);

// C(n, k) * p^k * (1 - p)^(n - k); 0 for k > n.
double binomial(std::uint32_t n, std::uint32_t k, double p);
// The same before its rounding to double: values far below double's range keep
// their digits.
Extended binomialExtended(std::uint32_t n, std::uint32_t k, double p);

// The Poisson probability of k with mean n * p.
double poisson(std::uint32_t n, std::uint32_t k, double p);
Extended poissonExtended(std::uint32_t n, std::uint32_t k, double p);  // before its rounding

// poisson(n, k, p) for k = 0..n into out[0..n], bit for bit: e^(n * p) is
// formed once and k! carried from one k to the next, the same products in the
// same order as poisson forms them anew for every k.
void poissonreihe(std::uint32_t n, double p, double* out);
// The same values before their rounding to double.
void poissonreiheExtended(std::uint32_t n, double p, Extended* out);

// P(untere <= X <= obere) from the outcomes' values as a chart shows them:
// each rounded to double and added in the order of the outcomes, one step at a
// time in extended precision, the sum rounded to double after each step.
// Outcomes beyond the values count 0.
double BereichsSumme(const std::vector<Extended>& werte, int untere, int obere);

// The normal density with mean n * p and variance n * p * (1 - p) at x; 0 for p <= 0 or p >= 1.
double gaussdichte(double n, double x, double p);

// One normal curve: the factor A, sigma and mu are the same for every point, so
// they are formed once. Every value is bit-identical to gaussdichte(n, x, p),
// which is built on this class.
class GaussKurve {
 public:
  GaussKurve(double n, double p);
  double operator()(double x) const;
  // The value before its rounding to double.
  Extended Unrounded(double x) const;
  // ln of the largest value, A; -inf where the density is 0 everywhere.
  Extended LogOfPeak() const;
  // z^2 = ((x - mu) / sigma)^2, and the value before its rounding from it:
  // Unrounded(x) = AtSquaredZ(SquaredZ(x)). +inf where the density is 0 everywhere.
  Extended SquaredZ(double x) const {
    if (outside_) return std::numeric_limits<Extended>::infinity();
    const Extended z = (x - mu_) / sigma_;
    return z * z;
  }
  Extended AtSquaredZ(Extended squaredZ) const;

 private:
  bool outside_;  // p <= 0 or p >= 1: the density is 0 everywhere
  Extended A_ = 0;
  Extended sigma_ = 0;
  Extended mu_ = 0;
};
