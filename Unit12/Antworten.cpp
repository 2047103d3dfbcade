/*
 * Turns the results of the inverse tasks into German sentences, one string for each part of the
 * answer. Each answer function first restates its inputs, then names the value found and, where
 * there is a neighbour, that one's probability too, so the reader sees that the next value misses
 * q. Paar picks the number of digits for such pairs, and EineZeile joins the parts for output on
 * one line.
 */
#include "Unit12/Antworten.h"

#include <algorithm>
#include <utility>

#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"

namespace {
std::string Zahl(std::int64_t v) { return IntegerText(static_cast<std::int32_t>(v)); }
std::string W(Extended v) { return GeneralText(v, 6); }
// A value and its neighbour's with six digits, or as many more as it takes
// for them to differ from each other and from q (0,9999 of 0,99990003 would
// look like a tie); at most 12, where ties are decided.
std::pair<std::string, std::string> Paar(Extended a, Extended b, Sicherheit q) {
  // The bound q takes part in the comparison as text, because two values that differ from each
  // other may still round to q itself.
  const Extended grenze = Extended(q.zaehler) / Extended(q.nenner);
  for (int stellen = 6;; ++stellen) {
    std::string x = GeneralText(a, stellen), y = GeneralText(b, stellen),
                z = GeneralText(grenze, stellen);
    if ((x != y && x != z && y != z) || stellen == 12) return {x, y};
  }
}
std::string TausendstelText(int m) { return GeneralText(Extended(m) / 1000); }
}  // namespace

std::string ProzentText(Sicherheit q) {
  // Multiplying before dividing leaves a single rounding: 975/1000 becomes 97500/1000, shown as
  // 97,5 %.
  return GeneralText(Extended(q.zaehler) * 100 / Extended(q.nenner)) + " %";
}

std::vector<std::string> QuantilAntwort(std::uint32_t n, Anteil p, Sicherheit q) {
  const Quantile r = QuantileVon(n, p.Wert(), q);
  const auto bis = [&](int k) { return r.f[std::size_t(k)].bis; };
  const auto F = [&](int k, const std::string& wert) {
    return Fill("P(X ≤ %1) = %2", {Zahl(k), wert});
  };
  // The answer and its neighbour j, each with the digits that tell them apart.
  const auto beide = [&](int k, int j) {
    // For n = 20, p = 0,5 and q = 90 % the smallest k is 13, and beide(13, 12) sets 0,942341
    // beside 0,868412.
    const auto [a, b] = Paar(bis(k), bis(j), q);
    return F(k, a) + ", " + F(j, b);
  };
  std::vector<std::string> teile = {
      Fill("B(%1; %2), q = %3", {Zahl(n), AnteilText(p), ProzentText(q)})};
  // k = 0 has no predecessor, so its value stands alone; beide would index the cumulated values at
  // -1.
  teile.push_back(Fill(Texts::Tr("kleinstes k mit P(X ≤ k) ≥ q: k = %1 (%2)"),
                       {Zahl(r.kleinstes),
                        r.kleinstes > 0 ? beide(r.kleinstes, r.kleinstes - 1) : F(0, W(bis(0)))}));
  if (r.groesstes) {
    const int g = *r.groesstes;
    // Here the neighbour is the next larger k, the first to exceed q; at g = n there is none.
    teile.push_back(Fill(Texts::Tr("größtes k mit P(X ≤ k) ≤ q: k = %1 (%2)"),
                         {Zahl(g), g < static_cast<int>(n) ? beide(g, g + 1) : F(g, W(bis(g)))}));
  } else {
    // Without such a k, P(X ≤ 0) is already above q, and that value is given as the proof.
    teile.push_back(Fill(Texts::Tr("kein k hat P(X ≤ k) ≤ q: schon %1"), {F(0, W(bis(0)))}));
  }
  return teile;
}

std::vector<std::string> MindestanzahlAntwort(std::uint32_t k, Anteil p, Sicherheit q) {
  std::vector<std::string> teile = {Fill(Texts::Tr("p = %1, mindestens %2 Treffer, q = %3"),
                                         {AnteilText(p), Zahl(k), ProzentText(q)})};
  const Mindestanzahl r = MindestanzahlFuer(k, p.Wert(), q);
  if (!r.n) {
    // p = 0 gets its own sentence, as no n can help there; otherwise the probability at the
    // largest n searched shows how far it falls short.
    teile.push_back(p.zaehler == 0 ? Texts::Tr("mit p = 0 gibt es keinen Treffer")
                                   : Fill(Texts::Tr("auch n = %1 reicht nicht: P(X ≥ %2) = %3"),
                                          {Zahl(kGroesstesN), Zahl(k),
                                           W(Mindestens(kGroesstesN, k, p.Wert()).darueber)}));
    return teile;
  }
  // With p = 0,5, k = 1 and q = 90 % this gives n = 4 with 0,9375, and n = 3 with only 0,875.
  const auto [bei, davor] = Paar(r.bei, r.davor, q);
  teile.push_back(Fill(Texts::Tr("kleinstes n mit P(X ≥ %1) ≥ q: n = %2 (P(X ≥ %1) = %3, "
                                 "bei n = %4 nur %5)"),
                       {Zahl(k), Zahl(*r.n), bei, Zahl(*r.n - 1), davor}));
  return teile;
}

std::vector<std::string> PAntwort(std::uint32_t n, std::uint32_t k, Sicherheit q) {
  std::vector<std::string> teile = {Fill(Texts::Tr("n = %1, k = %2, q = %3, p in Tausendsteln"),
                                         {Zahl(n), Zahl(k), ProzentText(q)})};
  const auto bis = [&](int m) {
    // A k above n is cut to n, the last outcome, so the index stays within the distribution.
    return Kumuliert(Einzelwahrscheinlichkeiten(n, Tausendstel(m)))[std::min(k, n)].bis;
  };
  // The answer m and its neighbour j, with the digits that tell them apart.
  const auto beide = [&](auto wert, int m, int j) {
    // p runs in thousandths from 0 to 1000, so an answer at either end has no neighbour on its far
    // side and is shown alone.
    if (j < 0 || j > 1000) return W(wert(m));
    const auto [a, b] = Paar(wert(m), wert(j), q);
    return Fill(Texts::Tr("%1, bei p = %2 nur %3"), {a, TausendstelText(j), b});
  };
  const int g = GroesstesPTausendstel(n, k, q);
  // With n = 2, k = 0 and q = 90 % the answer is p = 0,051: 0,949² = 0,900601, while 0,948² =
  // 0,898704 at p = 0,052 falls short.
  teile.push_back(Fill(Texts::Tr("größtes p mit P(X ≤ %1) ≥ q: p = %2 (P(X ≤ %1) = %3)"),
                       {Zahl(k), TausendstelText(g), beide(bis, g, g + 1)}));
  const auto ab = [&](int m) { return Mindestens(n, k, Tausendstel(m)).darueber; };
  if (const auto m = KleinstesPTausendstel(n, k, q)) {
    teile.push_back(Fill(Texts::Tr("kleinstes p mit P(X ≥ %1) ≥ q: p = %2 (P(X ≥ %1) = %3)"),
                         {Zahl(k), TausendstelText(*m), beide(ab, *m, *m - 1)}));
  } else {
    teile.push_back(
        Fill(Texts::Tr("kein p gibt P(X ≥ %1) ≥ q: mehr als n Treffer gibt es nicht"), {Zahl(k)}));
  }
  return teile;
}

std::string EineZeile(const std::vector<std::string>& teile) {
  std::string zeile;
  // The separator goes before every part but the first, told by the line still being empty; an
  // empty list gives an empty string.
  for (const std::string& t : teile) zeile += (zeile.empty() ? "" : "; ") + t;
  return zeile;
}
