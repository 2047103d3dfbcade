/*
 * Turns scroll bar positions and typed text into exact fractions and writes them back as text.
 * Both ways in end in Gekuerzt, so equal values have equal fields and the type's member-wise
 * comparison holds: "0,5" and "1/2" both give 1/2.
 */
#include "probability/Anteil.h"

#include <cctype>
#include <numeric>

#include "vcl/core/NumberText.h"

namespace {

Anteil Gekuerzt(std::uint32_t z, std::uint32_t n) {
  const std::uint32_t g = std::gcd(z, n);
  // gcd(0, 100) is 100, so zero becomes 0/1; the divisor is 0 only when both numbers are.
  return g ? Anteil{z / g, n / g} : Anteil{0, 1};
}

// Digits only, at most max of them; nothing for an empty or longer run.
std::optional<std::uint32_t> Ziffern(const std::string& s, std::size_t max) {
  if (s.empty() || s.size() > max) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 10 + std::uint32_t(c - '0');
  }
  return v;
}

}  // namespace

Anteil AnteilAusHundertsteln(int pos) { return Gekuerzt(std::uint32_t(pos), 100); }

std::optional<Anteil> AnteilAusText(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const std::string s = text.substr(first, text.find_last_not_of(" \t") + 1 - first);

  if (const auto slash = s.find('/'); slash != std::string::npos) {
    // Four digits let 1000 through; the limits are checked below.
    const auto a = Ziffern(s.substr(0, slash), 4);
    const auto b = Ziffern(s.substr(slash + 1), 4);
    if (!a || !b || *b < 1 || *b > 1000 || *a > *b) return std::nullopt;
    return Gekuerzt(*a, *b);
  }

  const auto sep = s.find_first_of(".,");
  const std::string whole = s.substr(0, sep);
  const std::string places = sep == std::string::npos ? "" : s.substr(sep + 1);
  // A separator needs digits after it: "1," is refused, while ",5" passes.
  if (sep != std::string::npos && places.empty()) return std::nullopt;
  if (whole.empty() && places.empty()) return std::nullopt;
  const auto w = whole.empty() ? std::optional<std::uint32_t>(0) : Ziffern(whole, 1);
  const auto f = places.empty() ? std::optional<std::uint32_t>(0) : Ziffern(places, 4);
  if (!w || !f) return std::nullopt;
  std::uint32_t scale = 1;
  for (std::size_t i = 0; i < places.size(); ++i) scale *= 10;
  // "0,1667" gives 1667 of 10000, and "1,5" gives 15 of 10, which is above 1 and refused.
  const std::uint64_t z = std::uint64_t(*w) * scale + *f;
  if (z > scale) return std::nullopt;
  return Gekuerzt(std::uint32_t(z), scale);
}

std::string AnteilText(const Anteil& p) {
  // Four places suffice when the denominator divides 10000: 1/8 becomes 1250 / 10000, but 1/6
  // stays a fraction.
  if (p.nenner != 0 && 10000 % p.nenner == 0)
    return GeneralText(Extended(p.zaehler * (10000 / p.nenner)) / 10000);
  return std::to_string(p.zaehler) + "/" + std::to_string(p.nenner);
}
