#pragma once
// The probability routines step by step in MPFR: every operation rounded to 64
// bits in the 80-bit format's range, exp and log correctly rounded, the end
// rounded to double. What the routines must give on any processor.
#include <cstdint>

namespace reference {

// The routine's own steps, or one of the other ways of forming the same
// value that a change of the code could bring in.
enum class Way {
  Routine,
  // binomial: a * (c * b), (a * b) * c; poisson: (a / f) / e, (a / e) / f
  OtherGrouping,
  ThirdGrouping,
  // binomial: p^k rounded to double first; poisson: e^mu rounded to double first
  RoundedFirst,
  // the density: sigma as sqrt(n * (p * q)); A as 1 / sqrt(2 pi * ((n * p) * q));
  // dividing by the root instead of multiplying by A
  SigmaGrouped,
  AGrouped,
  DividedByRoot,
};

double Binomial(std::uint32_t n, std::uint32_t k, double p, Way way = Way::Routine);
double Poisson(std::uint32_t n, std::uint32_t k, double p, Way way = Way::Routine);
double Density(double n, double x, double p, Way way = Way::Routine);

// e^x and ln x of an 80-bit value, correctly rounded (MPFR at 64 bits).
long double Exp(long double x);
long double Log(long double x);

}  // namespace reference
