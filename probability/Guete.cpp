#include "probability/Guete.h"

#include <algorithm>

std::vector<OCPunkt> OCRaster(std::uint32_t n, Grenzen a) {
  std::vector<OCPunkt> raster;
  raster.reserve(kOCSchritte + 1);
  for (int i = 0; i <= kOCSchritte; ++i) {
    const double p = static_cast<double>(Extended(i) / kOCSchritte);
    raster.push_back({p, FehlerZweiterArt(n, p, a)});
  }
  return raster;
}

std::vector<OCPunkt> OCKurve(const std::vector<OCPunkt>& raster, std::uint32_t n, Grenzen a,
                             double p0, double p1) {
  std::vector<OCPunkt> kurve = raster;
  for (double p : {p0, p1}) {
    const auto at = std::lower_bound(kurve.begin(), kurve.end(), p,
                                     [](const OCPunkt& q, double v) { return q.p < v; });
    if (at == kurve.end() || at->p != p) kurve.insert(at, {p, FehlerZweiterArt(n, p, a)});
  }
  return kurve;
}

std::vector<OCPunkt> OCKurve(std::uint32_t n, Grenzen a, double p0, double p1) {
  return OCKurve(OCRaster(n, a), n, a, p0, p1);
}
