#include "probability/Vertrauen.h"

#include <cctype>
#include <cmath>

Intervall VertrauensIntervall(std::uint32_t n, std::uint32_t k, int c100) {
  // With a = n + c², b = 2k + c², s² = c² + 4k(n − k)/n the roots are
  // (b ± c·s) / (2a), and the lower one also 2k² / (n·(b + c·s)). Times 10⁴
  // everything but c·s is an integer below 2^63, exact in Extended.
  const std::int64_t nn = n, kk = k, c2 = std::int64_t(c100) * c100;
  const Extended a = Extended(10000 * nn + c2);
  const Extended b = Extended(20000 * kk + c2);
  const Extended d = Extended(c2 * (c2 * nn + 40000 * kk * (nn - kk)));
  const Extended cs = std::sqrt(d / Extended(nn));  // 10⁴ · c · s
  const Extended summe = b + cs;
  return {Extended(20000 * kk * kk) / (Extended(nn) * summe), summe / (2 * a)};
}

bool HaeltSigmaRegel(std::uint32_t n, std::uint32_t k, int j, int c100) {
  const std::int64_t d = 100 * std::int64_t(k) - std::int64_t(n) * j;
  // At most 10⁴ · 10¹² on the left and 25·10⁴ · 10⁴ · 2500 on the right.
  return 10000 * d * d <= std::int64_t(c100) * c100 * n * j * (100 - j);
}

std::optional<HundertstelLauf> SigmaHundertstel(std::uint32_t n, std::uint32_t k, int c100) {
  std::optional<HundertstelLauf> lauf;
  for (int j = 0; j <= 100; ++j) {
    if (!HaeltSigmaRegel(n, k, j, c100)) continue;
    if (!lauf) lauf = HundertstelLauf{j, j};
    lauf->bis = j;
  }
  return lauf;
}

std::optional<int> SigmaFaktorAusText(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  int ganz = 0, stellen = 0, bruch = 0, ziffern = 0;
  bool komma = false;
  for (std::size_t i = b; i < e; ++i) {
    const char ch = text[i];
    if ((ch == ',' || ch == '.') && !komma) {
      komma = true;
    } else if (ch >= '0' && ch <= '9') {
      if (komma) {
        if (++stellen > 2) return std::nullopt;
        bruch = bruch * 10 + (ch - '0');
      } else {
        if (++ziffern > 2) return std::nullopt;
        ganz = ganz * 10 + (ch - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  if (ziffern + stellen == 0) return std::nullopt;
  if (stellen == 1) bruch *= 10;
  const int c100 = ganz * 100 + bruch;
  if (c100 < 1 || c100 > 500) return std::nullopt;
  return c100;
}
