#pragma once
// The values a chart drew, shared with the windows that show them again.
#include <cstdint>
#include <vector>

#include "vcl/core/Extended.h"

// What the chart has drawn, outcome by outcome, with the n and p it was drawn
// for: the table shows the same values and need not form them again. Each
// drawing routine fills its own column, with the values before their rounding
// to double, which the table shows down to 1e-4931.
struct TGezeichnet {
  struct Spalte {
    std::uint32_t n = 0;
    int pos = -1;  // -1: not drawn yet
    std::vector<Extended> werte;
    bool Fuer(std::uint32_t n_, int pos_) const { return pos == pos_ && n == n_; }
    void Setze(std::uint32_t n_, int pos_) {
      n = n_, pos = pos_;
      werte.resize(n_ + 1);
    }
  };
  Spalte binom, gauss, poisson;  // binomial, gaussdichte and poisson at each k
};
