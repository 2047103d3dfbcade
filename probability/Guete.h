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
// The same in two steps: the grid's points depend on n and A only, so a drag of
// p0 that keeps A forms just the two points anew.
std::vector<OCPunkt> OCRaster(std::uint32_t n, Grenzen a);
std::vector<OCPunkt> OCKurve(const std::vector<OCPunkt>& raster, std::uint32_t n, Grenzen a,
                             double p0, double p1);
