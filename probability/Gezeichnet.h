#pragma once
// The values a chart drew, shared with the windows that show them again.
#include <cstdint>
#include <limits>
#include <vector>

#include "vcl/core/Extended.h"

// What the chart has drawn, outcome by outcome, with the n and p it was drawn
// for: the table shows the same values and need not form them again. Each
// drawing routine fills its own column, with the values before their rounding
// to double, which the table shows down to 1e-4931.
struct TGezeichnet {
  struct Spalte {
    std::uint32_t n = 0;
    double p = std::numeric_limits<double>::quiet_NaN();  // NaN: not drawn yet
    std::vector<Extended> werte;
    bool Fuer(std::uint32_t n_, double p_) const { return p == p_ && n == n_; }
    void Setze(std::uint32_t n_, double p_) {
      n = n_, p = p_;
      werte.resize(n_ + 1);
    }
  };
  Spalte binom, gauss, poisson;  // binomial, gaussdichte and poisson at each k
};
