/*
 * Samples a test's acceptance probability on an even grid of p. One OCKurve forms each sum from
 * scratch, the other adds up terms that an OCTerme already holds for its n; both then have
 * Einfuegen add p0 and p1, whose sums are formed afresh.
 */
#include "probability/Guete.h"

#include <algorithm>

#include "probability/Probability.h"

namespace {

// Divided in Extended before rounding, so i = 10 gives the same double as Extended(5) / 100, and
// Einfuegen finds that p already present.
double GridP(int i) { return static_cast<double>(Extended(i) / kOCSchritte); }

// p0 and p1 where they are not on the grid, in order.
void Einfuegen(std::vector<OCPunkt>& kurve, std::uint32_t n, Grenzen a, double p0, double p1) {
  // The search runs anew for each p: an insert can invalidate at, and p1 == p0 must find the point
  // just added.
  for (double p : {p0, p1}) {
    const auto at = std::lower_bound(kurve.begin(), kurve.end(), p,
                                     [](const OCPunkt& q, double v) { return q.p < v; });
    if (at == kurve.end() || at->p != p) kurve.insert(at, {p, FehlerZweiterArt(n, p, a)});
  }
}

}  // namespace

std::vector<OCPunkt> OCKurve(std::uint32_t n, Grenzen a, double p0, double p1) {
  std::vector<OCPunkt> kurve;
  kurve.reserve(kOCSchritte + 3);
  for (int i = 0; i <= kOCSchritte; ++i)
    kurve.push_back({GridP(i), FehlerZweiterArt(n, GridP(i), a)});
  Einfuegen(kurve, n, a, p0, p1);
  return kurve;
}

OCTerme::OCTerme(std::uint32_t n) : n_(n), terme_(std::size_t(kOCSchritte + 1) * (n + 1)) {
  for (int i = 0; i <= kOCSchritte; ++i)
    for (std::uint32_t k = 0; k <= n; ++k)
      terme_[std::size_t(i) * (n + 1) + k] = binomialExtended(n, k, GridP(i));
}

std::vector<OCPunkt> OCKurve(const OCTerme& t, Grenzen a, double p0, double p1) {
  std::vector<OCPunkt> kurve;
  kurve.reserve(kOCSchritte + 3);
  // Clipped to the outcomes 0..n that a row holds; von > bis leaves the sum at 0.
  const int von = std::max(a.untere, 0), bis = std::min(a.obere, static_cast<int>(t.n_));
  for (int i = 0; i <= kOCSchritte; ++i) {
    // FehlerZweiterArt's sum: from 0, outcome by outcome upwards.
    const Extended* zeile = &t.terme_[std::size_t(i) * (t.n_ + 1)];
    Extended summe = 0;
    for (int k = von; k <= bis; ++k) summe += zeile[k];
    kurve.push_back({GridP(i), summe});
  }
  Einfuegen(kurve, t.n_, a, p0, p1);
  return kurve;
}
