#pragma once
// The two school markings of the chart, as limits of the summation range:
// a sigma neighbourhood of the expectation and the acceptance region of a test.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "probability/Anteil.h"
#include "vcl/core/Extended.h"

struct Grenzen {
  int untere, obere;
  bool operator==(const Grenzen&) const = default;
};

// Every k with |k - n*p| <= c*sigma, p = pos / 100, c = c100 / 100, decided in
// integers so that a bound that is a whole number belongs to it. Never empty
// for c >= 1: a whole-numbered variable's variance is at least f*(1-f), f the
// fraction of its mean, so the nearest outcome to the mean is always inside.
Grenzen SigmaUmgebung(std::uint32_t n, int pos, int c100);
// The same for p = a/b: (b*k - n*a)^2 * 100^2 <= (100c)^2 * n * a * (b - a).
Grenzen SigmaUmgebung(std::uint32_t n, Anteil p, int c100);

// The rule of thumb n*p*(1-p) > 9 for p = pos / 100, decided in integers: at
// n = 100, p = 0,1 the variance is exactly 9, which no rounding may tip over.
bool FaustregelErfuellt(std::uint32_t n, int pos);
bool FaustregelErfuellt(std::uint32_t n, Anteil p);  // n*a*(b-a) > 9*b^2

enum class Seite { zweiseitig, links, rechts };

// A level as an exact fraction of 1: 5 % is 5/100, 2,5 % is 25/1000.
struct Alpha {
  std::int64_t zaehler, nenner;
};

// The acceptance region of B(n, pos / 100) at level alpha (at most 1/2): the
// tails are summed in Extended from the outside inwards, each as long as it
// stays at or below its share of alpha (up to the terms' rounding).
Grenzen Annahmebereich(std::uint32_t n, int pos, Seite seite, Alpha alpha);
Grenzen Annahmebereich(std::uint32_t n, double p, Seite seite, Alpha alpha);
// The same from the terms binomialExtended(n, k, p) for k = 0 .. n, formed
// already: binomial is each of them rounded to double, so the same region.
Grenzen Annahmebereich(const std::vector<Extended>& terme, Seite seite, Alpha alpha);

// P(X < g.untere) + P(X > g.obere) under B(n, pos / 100): a test's actual
// error probability for the acceptance region g, each tail summed in Extended
// from the outside inwards.
Extended Irrtum(std::uint32_t n, int pos, Grenzen g);
Extended Irrtum(std::uint32_t n, double p, Grenzen g);

// P(X in g) under B(n, p): for the true p1 of the alternative, the error of
// the second kind beta. The region's terms summed in Extended, in the order
// of the outcomes.
Extended FehlerZweiterArt(std::uint32_t n, double p, Grenzen g);

// A level typed in percent, with comma or point, an optional "%" after it:
// 0,1 % to 50 %. Nothing for an empty text, a text that is no number or a
// value outside.
std::optional<Alpha> AlphaAusProzent(const std::string& text);

// A number typed in percent, as above, as an exact fraction of 1 with at most
// ganzeStellen whole and bruchStellen decimal places; nothing for any other text.
struct ProzentBruch {
  std::int64_t zaehler, nenner;
};
std::optional<ProzentBruch> ProzentAlsBruch(const std::string& text, std::size_t ganzeStellen,
                                            std::size_t bruchStellen);
