/*
 * Puts the answer into lines: the interval's ends, then the hundredths of p that pass the σ rule,
 * then why these may stop short of the printed ends. The ends are floating-point values, but
 * whether a hundredth lies exactly on one is decided in integers, so rounding cannot blur that
 * case. The lines come back in reading order, without line breaks.
 */
#include "Unit13/VertrauenText.h"

#include "probability/Vertrauen.h"
#include "vcl/core/NumberText.h"
#include "vcl/core/Translate.h"

namespace {
std::string Vier(Extended v) { return FixedText(v, 6, 4); }
std::string Hundertstel(int j) { return FixedText(Extended(j) / 100, 4, 2); }
std::string Zahl(std::uint32_t v) { return IntegerText(static_cast<std::int32_t>(v)); }

// The rule holds with equality: the end is that hundredth exactly.
bool GenauAufDemRand(std::uint32_t n, std::uint32_t k, int j, int c100) {
  // The interval's equation with p = j / 100 and c = c100 / 100, multiplied by 10^8 to leave only
  // integers. For n = 100, k = 60, j = 50, c100 = 200, d is 1000 and both sides are 10^10. With n
  // up to 10000 the left side stays within 10^16, which fits 64 bits.
  const std::int64_t d = 100 * std::int64_t(k) - std::int64_t(n) * j;
  return 10000 * d * d == std::int64_t(c100) * c100 * n * j * (100 - j);
}
}  // namespace

std::vector<std::string> VertrauenAntwort(std::uint32_t n, std::uint32_t k, int c100) {
  const Intervall i = VertrauensIntervall(n, k, c100);
  const std::string c = GeneralText(Extended(c100) / 100);
  std::vector<std::string> zeilen = {
      Fill(Texts::Tr("k = %1 Treffer bei n = %2, c = %3: k liegt in [μ − c·σ; μ + c·σ] für p "
                     "von %4 bis %5"),
           {Zahl(k), Zahl(n), c, Vier(i.links), Vier(i.rechts)}),
      Fill(Texts::Tr("Vertrauensintervall [%1; %2], die Lösungen von (k − n·p)² = c²·n·p·(1 − p)"),
           {Vier(i.links), Vier(i.rechts)})};
  const auto lauf = SigmaHundertstel(n, k, c100);
  if (!lauf) {
    zeilen.push_back(
        Texts::Tr("Kein Hundertstel besteht die σ-Regel: zwischen den Enden liegt keins."));
    return zeilen;
  }
  zeilen.push_back(Fill(Texts::Tr("Die σ-Regel in Hundertsteln (wie die Markierung im Diagramm) "
                                  "gilt für p = %1 bis %2."),
                        {Hundertstel(lauf->von), Hundertstel(lauf->bis)}));
  // Why the ends differ, a line each: they are no hundredths, or rounded
  // onto one that lies just outside, or exactly on one, which belongs to it.
  const std::size_t vorher = zeilen.size();
  // innen is the outermost hundredth that passes, aussen its neighbour beyond the end. A left end
  // of 0.29003 prints as 0.2900, as if 0.29 passed; comparing the printed texts finds this.
  const auto ende = [&](Extended wert, int innen, int aussen) {
    if (GenauAufDemRand(n, k, innen, c100))
      zeilen.push_back(
          Fill(Texts::Tr("%1 liegt genau auf dem Rand und gehört dazu."), {Hundertstel(innen)}));
    else if (aussen >= 0 && aussen <= 100 && Vier(wert) == Vier(Extended(aussen) / 100))
      zeilen.push_back(Fill(Texts::Tr("%1 ist gerundet: genau %2, also besteht %3 die Regel "
                                      "knapp nicht."),
                            {Vier(wert), FixedText(wert, 10, 8), Hundertstel(aussen)}));
  };
  ende(i.links, lauf->von, lauf->von - 1);
  ende(i.rechts, lauf->bis, lauf->bis + 1);
  if (zeilen.size() == vorher)
    zeilen.push_back(
        Texts::Tr("Die Enden des Intervalls sind keine Hundertstel; die Regel bestehen genau die "
                  "Hundertstel dazwischen."));
  return zeilen;
}
