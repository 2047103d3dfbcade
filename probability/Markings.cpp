#include "probability/Markings.h"

#include <algorithm>
#include <cctype>

#include "probability/Probability.h"

Grenzen SigmaUmgebung(std::uint32_t n, Anteil p, int c100) {
  // 10^4 * (b*k - n*a)^2 <= (100c)^2 * n * a * (b - a); b <= 10^4 (four decimal
  // places), so at most 4e16 on the left and 5e14 on the right.
  const std::int64_t nn = n, c = c100, a = p.zaehler, b = p.nenner;
  const std::int64_t rechts = c * c * nn * a * (b - a);
  Grenzen g{-1, -1};
  for (std::int64_t k = 0; k <= nn; ++k) {
    const std::int64_t d = b * k - nn * a;
    if (10000 * d * d > rechts) continue;
    if (g.untere < 0) g.untere = static_cast<int>(k);
    g.obere = static_cast<int>(k);
  }
  return g;
}

bool FaustregelErfuellt(std::uint32_t n, Anteil p) {
  const std::int64_t a = p.zaehler, b = p.nenner;
  return std::int64_t(n) * a * (b - a) > 9 * b * b;
}

Grenzen SigmaUmgebung(std::uint32_t n, int pos, int c100) {
  return SigmaUmgebung(n, Anteil{static_cast<std::uint32_t>(pos), 100}, c100);
}

bool FaustregelErfuellt(std::uint32_t n, int pos) {
  // n * pos * (100 - pos) / 10^4 > 9
  return std::int64_t(n) * pos * (100 - pos) > 90000;
}

Grenzen Annahmebereich(std::uint32_t n, int pos, Seite seite, Alpha alpha) {
  return Annahmebereich(n, static_cast<double>(Extended(pos) / 100), seite, alpha);
}

namespace {
// The region from the terms as term(k) gives them, each a double.
template <class Term>
Grenzen Bereich(std::uint32_t n, Seite seite, Alpha alpha, const Term& term) {
  const Extended a = Extended(alpha.zaehler) / Extended(alpha.nenner);
  // Each term is rounded to double: a tail that equals its share exactly (n = 1,
  // p = 0,01, 1 %) must not fall out by its last bits.
  const Extended anteil = (seite == Seite::zweiseitig ? a / 2 : a) * (1 + 1e-12L);
  const int last = static_cast<int>(n);

  int kL = -1;
  if (seite != Seite::rechts) {
    Extended summe = 0;
    for (int k = 0; k <= last; ++k) {
      summe += term(k);
      if (summe > anteil) break;
      kL = k;
    }
  }
  int kR = last + 1;
  if (seite != Seite::links) {
    Extended summe = 0;
    for (int k = last; k >= 0; --k) {
      summe += term(k);
      if (summe > anteil) break;
      kR = k;
    }
  }
  // With alpha <= 1/2 both tails together hold at most 1/2, so kL < kR - 1.
  return {kL + 1, kR - 1};
}
}  // namespace

Grenzen Annahmebereich(std::uint32_t n, double p, Seite seite, Alpha alpha) {
  return Bereich(n, seite, alpha,
                 [&](int k) { return binomial(n, static_cast<std::uint32_t>(k), p); });
}

Grenzen Annahmebereich(const std::vector<Extended>& terme, Seite seite, Alpha alpha) {
  return Bereich(static_cast<std::uint32_t>(terme.size() - 1), seite, alpha,
                 [&](int k) { return static_cast<double>(terme[std::size_t(k)]); });
}

Extended Irrtum(std::uint32_t n, int pos, Grenzen g) {
  return Irrtum(n, static_cast<double>(Extended(pos) / 100), g);
}

Extended FehlerZweiterArt(std::uint32_t n, double p, Grenzen g) {
  Extended summe = 0;
  for (int k = std::max(g.untere, 0); k <= g.obere && k <= static_cast<int>(n); ++k)
    summe += binomialExtended(n, static_cast<std::uint32_t>(k), p);
  return summe;
}

Extended Irrtum(std::uint32_t n, double p, Grenzen g) {
  Extended links = 0, rechts = 0;
  for (int k = 0; k < g.untere && k <= static_cast<int>(n); ++k)
    links += binomialExtended(n, static_cast<std::uint32_t>(k), p);
  for (int k = static_cast<int>(n); k > g.obere && k >= 0; --k)
    rechts += binomialExtended(n, static_cast<std::uint32_t>(k), p);
  return links + rechts;
}

std::optional<ProzentBruch> ProzentAlsBruch(const std::string& text, std::size_t ganzeStellen,
                                            std::size_t bruchStellen) {
  std::size_t b = 0, e = text.size();
  const auto space = [&](std::size_t i) {
    return std::isspace(static_cast<unsigned char>(text[i])) != 0;
  };
  while (b < e && space(b)) ++b;
  while (e > b && space(e - 1)) --e;
  if (e > b && text[e - 1] == '%') {
    --e;
    while (e > b && space(e - 1)) --e;
  }
  std::string ganz, bruch;
  bool komma = false;
  for (std::size_t i = b; i < e; ++i) {
    const char ch = text[i];
    if (ch == ',' || ch == '.') {
      if (komma) return std::nullopt;
      komma = true;
    } else if (ch >= '0' && ch <= '9') {
      (komma ? bruch : ganz) += ch;
    } else {
      return std::nullopt;
    }
  }
  if (ganz.empty() && bruch.empty()) return std::nullopt;
  const auto erste = ganz.find_first_not_of('0');
  ganz.erase(0, erste == std::string::npos ? ganz.size() : erste);
  if (ganz.size() > ganzeStellen || bruch.size() > bruchStellen) return std::nullopt;
  ProzentBruch r{0, 100};  // percent: hundredths of 1
  for (char ch : ganz) r.zaehler = r.zaehler * 10 + (ch - '0');
  for (char ch : bruch) {
    r.zaehler = r.zaehler * 10 + (ch - '0');
    r.nenner *= 10;
  }
  return r;
}

std::optional<Alpha> AlphaAusProzent(const std::string& text) {
  // Longer texts are out of range or finer than anyone types; both stay in 64 bits.
  const auto r = ProzentAlsBruch(text, 3, 9);
  // 1/1000 <= zaehler/nenner <= 1/2
  if (!r || r->zaehler * 1000 < r->nenner || r->zaehler * 2 > r->nenner) return std::nullopt;
  return Alpha{r->zaehler, r->nenner};
}
