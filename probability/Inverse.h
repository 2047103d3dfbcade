#pragma once
// The inverse tasks of the binomial chapter: the quantiles of B(n, p), the
// least n for "at least k hits with certainty q", the largest and least p. n
// goes up to 10 000, beyond binkoeff: the terms come from the mode outwards by
// their ratios, in Extended.
//
// Every decision compares a tail with q = zaehler/nenner: the smaller of the
// two tails is compared, summed from the outside inwards, and a tail within a
// relative 1e-12 of its bound counts as equal to it (a tie), so that a sum
// that is exactly q (p = 1/2: 1 − 1/2² = 75 %) is not lost by its last bits.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vcl/core/Extended.h"

constexpr std::uint32_t kGroesstesN = 10000;
constexpr Extended kGleichstand = 1e-12L;

// A probability given in percent, as an exact fraction of 1: 90 % is 90/100.
struct Sicherheit {
  std::int64_t zaehler, nenner;
};
// "90", "99,5", "95.45 %": above 0 and below 100, up to six places.
std::optional<Sicherheit> SicherheitAusProzent(const std::string& text);

// P(X = j) of B(n, p) for j = 0..n, n <= kGroesstesN.
std::vector<Extended> Einzelwahrscheinlichkeiten(std::uint32_t n, double p);

// P(X <= k) and P(X > k), each summed from its own end.
struct Verteilung {
  Extended bis, darueber;
};
// For every k = 0..n from the terms.
std::vector<Verteilung> Kumuliert(const std::vector<Extended>& terme);

// -1, 0 or +1: P(X <= k) below, at (within kGleichstand) or above q.
int Vergleiche(Verteilung f, Sicherheit q);

// Smallest k with P(X <= k) >= q, largest k with P(X <= k) <= q (none when
// already P(X = 0) > q), with P(X <= k) at both and at their neighbours.
struct Quantile {
  int kleinstes;                 // P(X <= kleinstes) >= q
  std::optional<int> groesstes;  // P(X <= groesstes) <= q
  std::vector<Verteilung> f;     // P(X <= k) for k = 0..n
};
Quantile QuantileVon(std::uint32_t n, double p, Sicherheit q);

// Smallest n <= kGroesstesN with P(X >= k) >= q under B(n, p), k >= 1; none
// where even n = kGroesstesN does not reach q (and for p = 0).
struct Mindestanzahl {
  std::optional<std::uint32_t> n;
  Extended bei = 0;    // P(X >= k) at n
  Extended davor = 0;  // P(X >= k) at n − 1 (0 for n = k)
};
Mindestanzahl MindestanzahlFuer(std::uint32_t k, double p, Sicherheit q);
// P(X >= k) under B(n, p), as Mindestanzahl decides it.
Verteilung Mindestens(std::uint32_t n, std::uint32_t k, double p);

// The largest p in thousandths (0..1000) with P(X <= k) >= q, and the
// smallest with P(X >= k) >= q (none if not even p = 1 reaches it).
int GroesstesPTausendstel(std::uint32_t n, std::uint32_t k, Sicherheit q);
std::optional<int> KleinstesPTausendstel(std::uint32_t n, std::uint32_t k, Sicherheit q);
// m / 1000 as the double the routines take.
double Tausendstel(int m);
