#pragma once
// A probability as the user gave it: an exact fraction. The p scroll bar's
// hundredths are the case nenner = 100; "1/6" and "0,1667" are others. Every
// routine computes with Wert(), the double nearest the fraction; decisions that
// must not depend on a rounding (the sigma rule) use the integers.
#include <cstdint>
#include <optional>
#include <string>

struct Anteil {
  std::uint32_t zaehler = 0, nenner = 100;  // 0 <= zaehler <= nenner, in lowest terms

  // The double nearest zaehler / nenner (one correctly rounded division).
  double Wert() const { return double(zaehler) / double(nenner); }
  // The nearest hundredth, halves upwards: where the p scroll bar stands.
  int Hundertstel() const {
    return int((std::uint64_t(zaehler) * 200 + nenner) / (2 * std::uint64_t(nenner)));
  }
  bool operator==(const Anteil&) const = default;
};

// pos hundredths, in lowest terms.
Anteil AnteilAusHundertsteln(int pos);

// "0,3", "0.1667", "1", ",5" (a decimal of up to four places, comma or point)
// or "1/6" (a fraction a/b with 1 <= b <= 1000 and a <= b), blanks around it
// allowed. Nothing for anything else or a value above 1.
std::optional<Anteil> AnteilAusText(const std::string& text);

// As the program writes it: a decimal where it has at most four places
// ("0,1667", "0,125", with the system's separator), else the fraction ("1/6").
std::string AnteilText(const Anteil& p);
