#pragma once
// The operating characteristic of a test: for its acceptance region A, the
// probability beta(p) = P_p(X in A) of keeping H0 as the true p runs from 0 to 1.
#include <cstdint>
#include <vector>

#include "probability/Markings.h"

struct OCPunkt {
  double p;
  Extended beta;  // P_p(X in A), summed as FehlerZweiterArt sums it
};

// The points i / kOCSchritte for i = 0 .. kOCSchritte, with p0 and p1 among
// them where they fall between (each p once, ascending).
inline constexpr int kOCSchritte = 200;
std::vector<OCPunkt> OCKurve(std::uint32_t n, Grenzen a, double p0, double p1);

// Every term P_p(X = k) at the grid's points for one n: while a drag of p0
// moves A, the curve is then sums of kept terms, the same bits as above.
class OCTerme {
 public:
  explicit OCTerme(std::uint32_t n);
  std::uint32_t n() const { return n_; }

 private:
  friend std::vector<OCPunkt> OCKurve(const OCTerme& terme, Grenzen a, double p0, double p1);
  std::uint32_t n_;
  std::vector<Extended> terme_;  // point i, outcome k at i * (n + 1) + k
};
std::vector<OCPunkt> OCKurve(const OCTerme& terme, Grenzen a, double p0, double p1);
