#include "probability/Guete.h"

#include <algorithm>

std::vector<OCPunkt> OCKurve(std::uint32_t n, Grenzen a, double p0, double p1) {
  std::vector<double> ps;
  ps.reserve(kOCSchritte + 3);
  for (int i = 0; i <= kOCSchritte; ++i)
    ps.push_back(static_cast<double>(Extended(i) / kOCSchritte));
  ps.push_back(p0);
  ps.push_back(p1);
  std::sort(ps.begin(), ps.end());
  ps.erase(std::unique(ps.begin(), ps.end()), ps.end());
  std::vector<OCPunkt> kurve;
  kurve.reserve(ps.size());
  for (double p : ps) kurve.push_back({p, FehlerZweiterArt(n, p, a)});
  return kurve;
}
