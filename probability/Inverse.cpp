/*
 * Answers inverse questions about B(n, p) by forming all its terms, summing them into two tails
 * for each k and comparing the smaller tail with the wanted level. QuantileVon scans one such
 * table from both ends. The searches for n and p bisect instead, which relies on the tail being
 * monotonic in the value sought, and they form a new distribution at each probe.
 */
#include "probability/Inverse.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "probability/ExpLog.h"
#include "probability/Markings.h"

std::optional<Sicherheit> SicherheitAusProzent(const std::string& text) {
  const auto r = ProzentAlsBruch(text, 2, 6);
  if (!r || r->zaehler <= 0 || r->zaehler >= r->nenner) return std::nullopt;
  return Sicherheit{r->zaehler, r->nenner};
}

std::vector<Extended> Einzelwahrscheinlichkeiten(std::uint32_t n, double p) {
  std::vector<Extended> t(n + 1, 0);
  // All the mass sits on one outcome here; the ratios below would divide by p = 0 or q = 0.
  if (p <= 0 || p >= 1) {
    t[p <= 0 ? 0 : n] = 1;
    return t;
  }
  const Extended q = 1 - Extended(p);
  // The mode, the largest term: C(n, m) p^m as a product of m factors, each
  // near 1 in size on the whole, then (1 − p)^(n − m). Neither leaves
  // Extended's range for n <= 10 000.
  auto m = static_cast<std::uint32_t>(std::floor(Extended(n + 1) * p));
  if (m > n) m = n;
  Extended r = 1;
  // For n = 4, p = 0.5: m = 2, the factors 1.5 and 1 give r = 1.5, and q^2 = 0.25 makes t[2] =
  // 0.375 = 6/16.
  for (std::uint32_t i = 1; i <= m; ++i) r = r * (Extended(n - m + i) * p) / Extended(i);
  t[m] = r * Exp80(Extended(n - m) * Log80(q));
  // Outwards the terms only fall: where they leave the range they become 0.
  for (std::uint32_t j = m + 1; j <= n; ++j)
    t[j] = t[j - 1] * (Extended(n - j + 1) * p) / (Extended(j) * q);
  for (std::uint32_t j = m; j-- > 0;)
    t[j] = t[j + 1] * (Extended(j + 1) * q) / (Extended(n - j) * p);
  return t;
}

std::vector<Verteilung> Kumuliert(const std::vector<Extended>& terme) {
  const std::size_t zahl = terme.size();
  std::vector<Verteilung> f(zahl);
  Extended summe = 0;
  for (std::size_t k = 0; k < zahl; ++k) f[k].bis = summe += terme[k];
  summe = 0;
  for (std::size_t k = zahl; k-- > 0;) {
    // Stored before term k is added, so darueber excludes k while bis includes it; at k = n it is
    // 0.
    f[k].darueber = summe;
    summe += terme[k];
  }
  return f;
}

int Vergleiche(Verteilung f, Sicherheit q) {
  const auto vergleich = [](Extended wert, Extended grenze) {
    if (std::fabs(wert - grenze) <= kGleichstand * grenze) return 0;
    return wert < grenze ? -1 : 1;
  };
  if (f.bis <= f.darueber) return vergleich(f.bis, Extended(q.zaehler) / Extended(q.nenner));
  // The upper tail shrinks as P(X <= k) grows, hence the minus: for q = 90/100, a darueber of 0.05
  // lies below 0.10, giving +1.
  return -vergleich(f.darueber, Extended(q.nenner - q.zaehler) / Extended(q.nenner));
}

Quantile QuantileVon(std::uint32_t n, double p, Sicherheit q) {
  Quantile r{0, std::nullopt, Kumuliert(Einzelwahrscheinlichkeiten(n, p))};
  int k = 0;
  while (k < static_cast<int>(n) && Vergleiche(r.f[std::size_t(k)], q) < 0) ++k;
  r.kleinstes = k;
  // On a tie both searches stop at the same k: n = 2, p = 0.5, q = 75/100 gives 1 twice. Without a
  // hit groesstes stays empty.
  for (int j = static_cast<int>(n); j >= 0; --j)
    if (Vergleiche(r.f[std::size_t(j)], q) <= 0) {
      r.groesstes = j;
      break;
    }
  return r;
}

namespace {
Sicherheit Gegen(Sicherheit q) { return {q.nenner - q.zaehler, q.nenner}; }

// P(X >= k) >= q  <=>  P(X <= k − 1) <= 1 − q.
bool Erreicht(Verteilung mindestens, Sicherheit q) { return Vergleiche(mindestens, Gegen(q)) <= 0; }

// The first of lo..hi where a rising condition holds; hi + 1 where it never does.
template <class Bedingung>
std::int64_t Erstes(std::int64_t lo, std::int64_t hi, Bedingung gilt) {
  // Everything below a fails and everything from b on holds, with hi + 1 standing for "nowhere";
  // 10 000 candidates take at most 14 probes.
  std::int64_t a = lo, b = hi + 1;
  while (a < b) {
    const std::int64_t mitte = a + (b - a) / 2;
    if (gilt(mitte))
      b = mitte;
    else
      a = mitte + 1;
  }
  return a;
}
}  // namespace

// bis is P(X <= k - 1) and darueber P(X >= k). The two early returns also keep the index k - 1
// within 0..n.
Verteilung Mindestens(std::uint32_t n, std::uint32_t k, double p) {
  if (k == 0) return {0, 1};
  if (k > n) return {1, 0};
  return Kumuliert(Einzelwahrscheinlichkeiten(n, p))[k - 1];
}

Mindestanzahl MindestanzahlFuer(std::uint32_t k, double p, Sicherheit q) {
  Mindestanzahl r;
  if (k < 1 || k > kGroesstesN || p <= 0) return r;
  const auto gilt = [&](std::int64_t n) { return Erreicht(Mindestens(std::uint32_t(n), k, p), q); };
  // Starts at n = k, since fewer trials cannot give k hits; from there P(X >= k) rises with n.
  const std::int64_t n = Erstes(k, kGroesstesN, gilt);
  if (n > kGroesstesN) return r;
  r.n = std::uint32_t(n);
  r.bei = Mindestens(*r.n, k, p).darueber;
  r.davor = Mindestens(*r.n - 1, k, p).darueber;
  return r;
}

double Tausendstel(int m) { return double(m) / 1000.0; }

int GroesstesPTausendstel(std::uint32_t n, std::uint32_t k, Sicherheit q) {
  // P(X <= k) falls as p rises: the first m where it is below q, less one.
  const auto darunter = [&](std::int64_t m) {
    const std::vector<Verteilung> f = Kumuliert(Einzelwahrscheinlichkeiten(n, Tausendstel(int(m))));
    return Vergleiche(f[std::min<std::size_t>(k, n)], q) < 0;
  };
  // At m = 0 P(X <= k) is 1, so the result is at least 0; for k >= n no m falls below q, and 1001
  // - 1 gives 1000.
  return int(Erstes(0, 1000, darunter) - 1);
}

std::optional<int> KleinstesPTausendstel(std::uint32_t n, std::uint32_t k, Sicherheit q) {
  if (k > n) return std::nullopt;
  const auto gilt = [&](std::int64_t m) {
    return Erreicht(Mindestens(n, k, Tausendstel(int(m))), q);
  };
  const std::int64_t m = Erstes(0, 1000, gilt);
  if (m > 1000) return std::nullopt;
  return int(m);
}
