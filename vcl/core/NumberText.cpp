#include "vcl/core/NumberText.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "vcl/core/NumberTextExact.h"

namespace {

// Up to four UTF-8 bytes, the first in the lowest byte; no byte of a character
// but U+0000 is 0, so the length is the count of bytes that are not.
std::atomic<std::uint32_t> g_separator{'.'};

// The forms are written with a one-byte separator; a longer one replaces it
// afterwards (each text has at most one).
constexpr char kPlaceholder = '.';

void WithSeparator(std::string& text, std::uint32_t packed) {
  if (packed <= 0xFF) return;
  const auto at = text.find(kPlaceholder);
  if (at == std::string::npos) return;
  char bytes[4];
  int n = 0;
  for (; n < 4 && (packed >> (8 * n)) != 0; ++n) bytes[n] = char((packed >> (8 * n)) & 0xFF);
  text.replace(at, 1, bytes, std::size_t(n));
}

std::string FixedTextWith(const Extended& value, int precision, int decimals, char sep,
                          bool shortcut);

char OneByte(std::uint32_t packed) { return packed <= 0xFF ? char(packed) : kPlaceholder; }

constexpr int kDigits = 18;

// The magnitude as 18 significant digits d[0..17] with value = 0.d0d1... x 10^K.
// Finite, non-zero values only.
struct DigitForm {
  char d[kDigits];
  int count = kDigits;  // digits kept after a cut
  int K = 0;
  bool negative = false;
};

DigitForm EighteenDigits(Extended value) {
  // std::to_chars is exact and ignores the locale: "[-]d.ddddddddddddddddde[+-]x".
  char buf[48];
  // Most values are doubles widened: the double overload gives the same exact,
  // correctly rounded digits several times faster than the long double one.
  // Only values in double's normal range are narrowed, so that no overflow or
  // underflow flag is raised for a caller that watches them.
  const Extended magnitude = std::fabs(value);
  const bool inRange = magnitude >= std::numeric_limits<double>::min() &&
                       magnitude <= std::numeric_limits<double>::max();
  const double narrow = inRange ? static_cast<double>(value) : 0.0;
  const auto res =
      inRange && static_cast<Extended>(narrow) == value
          ? std::to_chars(buf, buf + sizeof buf, narrow, std::chars_format::scientific, kDigits - 1)
          : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, kDigits - 1);
  const char* p = buf;
  DigitForm f;
  if (*p == '-') {
    f.negative = true;
    ++p;
  }
  f.d[0] = p[0];
  std::copy(p + 2, p + 2 + (kDigits - 1), f.d + 1);
  p += 2 + (kDigits - 1) + 1;  // past the digits and the 'e'
  const bool negativeExponent = *p == '-';
  ++p;
  int exponent = 0;
  std::from_chars(p, res.ptr, exponent);
  f.K = (negativeExponent ? -exponent : exponent) + 1;
  return f;
}

// 10^n for 0 <= n <= 27, exact in the 64-bit significand, and 10^(28j) for the
// steps between, correctly rounded by the compiler: any 10^n a double's digits
// need is one of each, with at most one rounding in the step.
constexpr Extended kPowersOfTen[28] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                       1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                       1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                       1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kLowestStep = -12;
constexpr Extended kPowerSteps[] = {1e-336L, 1e-308L, 1e-280L, 1e-252L, 1e-224L, 1e-196L,
                                    1e-168L, 1e-140L, 1e-112L, 1e-84L,  1e-56L,  1e-28L,
                                    1e0L,    1e28L,   1e56L,   1e84L,   1e112L,  1e140L,
                                    1e168L,  1e196L,  1e224L,  1e252L,  1e280L,  1e308L};
// 10^n up to 10^22, exact in a double.
constexpr double kDoublePowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 10^k for 0 <= k <= 15, the bounds of a k-digit integer.
constexpr auto kIntegerPowers = [] {
  std::array<std::uint64_t, 16> powers{};
  std::uint64_t p = 1;
  for (auto& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

// The n decimal digits of v < 10^n, two at a time from the end; in 32 bits
// where they fit, whose division by 100 is the cheaper one.
template <typename Unsigned>
void WriteDigits(char* out, int n, Unsigned v) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (n >= 2) {
    const auto pair = static_cast<std::size_t>(v % 100) * 2;
    v /= 100;
    n -= 2;
    out[n] = kPairs[pair];
    out[n + 1] = kPairs[pair + 1];
  }
  if (n == 1) out[0] = char('0' + v);
}

void WriteDigits(char* out, int n, std::uint64_t v) {
  if (n <= 9)
    WriteDigits<std::uint32_t>(out, n, static_cast<std::uint32_t>(v));
  else
    WriteDigits<std::uint64_t>(out, n, v);
}

// The two ways to scale a magnitude in double's normal range by 10^n. Both
// stay within long double's and double's normal range, so they raise no flag
// but inexact.
struct ExtendedScaling {
  using Real = Extended;
  // Within 1.5 units of the last bit for -336 <= n < 336.
  static bool Scale(Real magnitude, int n, Real& s) {
    const int step = (n >= 0 ? n : n - 27) / 28;  // floor
    s = magnitude * kPowerSteps[step - kLowestStep] * kPowersOfTen[n - 28 * step];
    return true;
  }
  static Real Power(int k) { return kPowersOfTen[k]; }
  // How far from a tie the scaled value must lie, for k kept digits, for its
  // rounding to be that of the 18-digit form: 10^(k-17), over ten times the
  // half unit of the 18th digit the conversion may move it and the error of
  // the scaling together.
  static Real Margin(int k) {
    static constexpr Extended margins[16] = {1e-17L, 1e-16L, 1e-15L, 1e-14L, 1e-13L, 1e-12L,
                                             1e-11L, 1e-10L, 1e-9L,  1e-8L,  1e-7L,  1e-6L,
                                             1e-5L,  1e-4L,  1e-3L,  1e-2L};
    return margins[k];
  }
  static constexpr int kMaxKeep = 15;
};

// For a double, with one rounding (half a unit of the last bit) where
// |n| <= 22; several times faster than the x87 unit's way.
struct DoubleScaling {
  using Real = double;
  static bool Scale(Real magnitude, int n, Real& s) {
    if (n < -22 || n > 22) return false;
    s = n >= 0 ? magnitude * kDoublePowers[n] : magnitude / kDoublePowers[-n];
    return true;
  }
  static Real Power(int k) { return kDoublePowers[k]; }
  // 10^(k-15). The one rounding of s cannot pass a tie N + 1/2, which a double
  // holds exactly, so only the half unit of the 18th digit must be covered; the
  // rest is room to spare.
  static Real Margin(int k) {
    static constexpr double margins[13] = {1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,
                                           1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3};
    return margins[k];
  }
  static constexpr int kMaxKeep = 12;
};

// The short way to a digit form for the cut to min(K + D, P) digits: the kept
// digits and one more that makes Cut round up or not, from the value scaled to
// that many digits. Cut then rounds as it rounds the 18-digit form, and carry,
// trailing zeros and K stay its work. The bound holds for any long double, not
// only for widened doubles: the table's sums are of the other kind. False where
// the scaled value lies near a tie or the scaling does not reach.
template <typename Scaling>
bool ScaledDigits(typename Scaling::Real magnitude, int K, int P, int D, DigitForm& f) {
  using Real = typename Scaling::Real;
  if (P > Scaling::kMaxKeep) return false;
  Real s;
  if (!Scaling::Scale(magnitude, P - K, s)) return false;
  if (s >= Scaling::Power(P)) {
    ++K;
    if (!Scaling::Scale(magnitude, P - K, s)) return false;
  } else if (s < Scaling::Power(P - 1)) {
    --K;
    if (!Scaling::Scale(magnitude, P - K, s)) return false;
  }
  if (s < Scaling::Power(P - 1) || s >= Scaling::Power(P)) return false;

  f.K = K;
  const int keep = std::min(K + D, P);
  if (keep < 0) {  // the cut leaves nothing
    f.d[0] = '0';
    return true;
  }
  if (keep < P && !Scaling::Scale(magnitude, keep - K, s)) return false;

  const auto whole = static_cast<std::int64_t>(s);
  const Real frac = s - static_cast<Real>(whole);
  if (std::fabs(frac - Real(0.5)) <= Scaling::Margin(keep)) return false;
  // A rescaled s may stray by rounding to keep - 1 or keep + 1 digits.
  if (keep == 0) {
    if (whole != 0) return false;
  } else {
    const auto digits = static_cast<std::uint64_t>(whole);
    if (digits < kIntegerPowers[keep - 1] || digits >= kIntegerPowers[keep]) return false;
    WriteDigits(f.d, keep, digits);
  }
  f.d[keep] = frac > Real(0.5) ? '5' : '0';
  return true;
}

// The digit form the short way for magnitudes in double's normal range: in
// double arithmetic where the value is a double and the digits few, else in
// long double.
bool ShortDigits(const Extended& value, int P, int D, DigitForm& f) {
  const Extended magnitude = std::fabs(value);
  if (!(magnitude >= std::numeric_limits<double>::min() &&
        magnitude <= std::numeric_limits<double>::max()))
    return false;
  // 2^e <= |v| < 2^(e+1) but where the narrowing rounds up into the next
  // binade; floor(e log10 2) + 1 is then within one of K.
  const auto narrow = static_cast<double>(magnitude);
  const int e = int((std::bit_cast<std::uint64_t>(narrow) >> 52) & 0x7FF) - 1023;
  const int K = ((e * 78913) >> 18) + 1;
  f.negative = value < 0;
  if (static_cast<Extended>(narrow) == magnitude && ScaledDigits<DoubleScaling>(narrow, K, P, D, f))
    return true;
  return ScaledDigits<ExtendedScaling>(magnitude, K, P, D, f);
}

// The uncut form the cut to min(K + D, P) digits starts from, written in place:
// a copy of it loaded right after its bytes were stored stalls on the store.
void DigitsForCut(const Extended& value, int P, int D, bool shortcut, DigitForm& f) {
  if (shortcut && P <= 15 && ShortDigits(value, P, D, f)) return;
  f = EighteenDigits(value);
}

// Keeps the first `keep` digits (0 <= keep <= 18); a dropped digit of 5 or more
// raises the last kept one with carry. Nines all the way up become "1" with K one higher.
void Cut(DigitForm& f, int keep) {
  f.count = keep;
  if (keep >= kDigits || f.d[keep] < '5') return;
  int i = keep - 1;
  while (i >= 0 && f.d[i] == '9') {
    f.d[i] = '0';
    --i;
  }
  if (i >= 0) {
    ++f.d[i];
    return;
  }
  f.d[0] = '1';
  f.count = 1;
  ++f.K;
}

void DropTrailingZeros(DigitForm& f) {
  while (f.count > 1 && f.d[f.count - 1] == '0') --f.count;
}

std::string NonFiniteText(Extended value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

std::string ZeroFixed(int decimals, char sep) {
  std::string out = "0";
  if (decimals > 0) {
    out += sep;
    out.append(static_cast<std::size_t>(decimals), '0');
  }
  return out;
}

// The characters of a 48-byte buffer's start as a string. Short texts are
// copied into the string's own buffer at a fixed length, which the compiler
// does in two moves, not in a call.
std::string TextOf(const char* buf, const char* end) {
  constexpr std::size_t kShort = 15;  // what every std::string holds without the heap
  const auto n = static_cast<std::size_t>(end - buf);
  std::string out(kShort, '\0');  // one named result: no move into the caller's
  if (n > kShort) {
    out.assign(buf, n);
  } else {
    std::memcpy(out.data(), buf, kShort);
    out.resize(n);
  }
  return out;
}

// A few digits: a plain loop beats the library's call for a handful of bytes.
char* CopyDigits(const char* first, const char* last, char* out) {
  while (first != last) *out++ = *first++;
  return out;
}

// The general text of a finite, non-zero value from its form cut to P digits.
std::string GeneralFromCut(DigitForm& f, int P, char sep) {
  DropTrailingZeros(f);

  // Longest text: sign, "0", separator, three zeros and 18 digits; or the
  // exponent form with its at most five exponent characters.
  char buf[48];
  char* o = buf;
  if (f.negative) *o++ = '-';
  if (f.K >= -3 && f.K <= P) {
    if (f.K >= 1) {
      for (int i = 0; i < f.K; ++i) *o++ = i < f.count ? f.d[i] : '0';
      if (f.count > f.K) {
        *o++ = sep;
        o = CopyDigits(f.d + f.K, f.d + f.count, o);
      }
    } else {
      *o++ = '0';
      *o++ = sep;
      o = std::fill_n(o, -f.K, '0');
      o = CopyDigits(f.d, f.d + f.count, o);
    }
    return TextOf(buf, o);
  }
  *o++ = f.d[0];
  if (f.count > 1) {
    *o++ = sep;
    o = CopyDigits(f.d + 1, f.d + f.count, o);
  }
  *o++ = 'E';
  o = std::to_chars(o, buf + sizeof buf, f.K - 1).ptr;
  return TextOf(buf, o);
}

// The general text from the uncut form, which it cuts.
std::string GeneralFromDigits(DigitForm& f, int P, char sep) {
  Cut(f, P);
  return GeneralFromCut(f, P, sep);
}

}  // namespace

std::string IntegerText(std::int32_t value) {
  // Eleven characters ("-2147483648") fit the string's own buffer; writing
  // into it spares a copy, and this text is formed for every label.
  std::string out(11, '\0');
  const auto res = std::to_chars(out.data(), out.data() + out.size(), value);
  out.resize(static_cast<std::size_t>(res.ptr - out.data()));
  return out;
}

namespace {

// One named result, returned as it is: no move of the text on the way out.
std::string GeneralOfFinite(const Extended& value, int precision, bool shortcut) {
  const std::uint32_t packed = g_separator.load(std::memory_order_relaxed);
  const int P = std::clamp(precision, 1, kDigits);
  // No D limits the cut: K + D > P for every K a double has.
  DigitForm f;
  DigitsForCut(value, P, 1000, shortcut, f);
  std::string text = GeneralFromDigits(f, P, OneByte(packed));
  WithSeparator(text, packed);
  return text;
}

std::string GeneralTextWith(const Extended& value, int precision, bool shortcut) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  return GeneralOfFinite(value, precision, shortcut);
}

std::string FixedTextWith(const Extended& value, int precision, int decimals, bool shortcut) {
  const std::uint32_t packed = g_separator.load(std::memory_order_relaxed);
  std::string text = FixedTextWith(value, precision, decimals, OneByte(packed), shortcut);
  WithSeparator(text, packed);
  return text;
}

}  // namespace

std::string GeneralText(Extended value, int precision) {
  return GeneralTextWith(value, precision, true);
}

std::string FixedText(Extended value, int precision, int decimals) {
  return FixedTextWith(value, precision, decimals, true);
}

std::string ExactGeneralText(Extended value, int precision) {
  return GeneralTextWith(value, precision, false);
}

std::string ExactFixedText(Extended value, int precision, int decimals) {
  return FixedTextWith(value, precision, decimals, false);
}

bool GeneralTakesShortWay(Extended value, int precision) {
  const int P = std::clamp(precision, 1, kDigits);
  DigitForm f;
  return std::isfinite(value) && value != 0 && P <= 15 && ShortDigits(value, P, 1000, f);
}

namespace {
std::string FixedTextWith(const Extended& value, int precision, int decimals, char sep,
                          bool shortcut) {
  const int P = std::clamp(precision, 1, kDigits);
  const int D = std::max(decimals, 0);
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return ZeroFixed(D, sep);

  DigitForm f;
  DigitsForCut(value, P, D, shortcut, f);
  if (f.K + D < 0) return ZeroFixed(D, sep);
  Cut(f, std::min(f.K + D, P));
  // K > P after the cut means K >= P before it: the cut kept P digits, as the
  // general text's own cut would.
  if (f.K > P) return GeneralFromCut(f, P, sep);

  // A digit survived exactly when one was kept (the leading digit of the
  // 18-digit form is never 0); a negative value that rounds to zero has no sign.
  const bool sign = f.negative && f.count > 0;
  const int integerDigits = std::max(f.K, 1);
  std::string out(static_cast<std::size_t>(sign + integerDigits + (D > 0 ? 1 + D : 0)), '0');
  char* o = out.data();
  if (sign) *o++ = '-';
  if (f.K <= 0) {
    ++o;  // "0"
  } else {
    for (int i = 0; i < f.K; ++i, ++o)
      if (i < f.count) *o = f.d[i];
  }
  if (D > 0) {
    *o++ = sep;
    for (int j = 0; j < D; ++j, ++o) {
      const int i = f.K + j;
      if (i >= 0 && i < f.count) *o = f.d[i];
    }
  }
  return out;
}
}  // namespace

std::string DecimalSeparatorText() {
  const std::uint32_t packed = g_separator.load(std::memory_order_relaxed);
  std::string text(1, packed <= 0xFF ? char(packed) : kPlaceholder);
  WithSeparator(text, packed);
  return text;
}

char DecimalSeparator() {
  const std::uint32_t packed = g_separator.load(std::memory_order_relaxed);
  return packed <= 0x7F ? char(packed) : '\0';
}

void SetDecimalSeparator(char separator) { SetDecimalSeparator(std::string_view(&separator, 1)); }

void SetDecimalSeparator(std::string_view utf8) {
  const auto lead = static_cast<unsigned char>(utf8.empty() ? 0 : utf8.front());
  const std::size_t length = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
  bool valid = lead != 0 && lead < 0xF8 && length != 0 && utf8.size() >= length;
  for (std::size_t i = 1; valid && i < length; ++i)
    valid = (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
  std::uint32_t packed = '.';
  if (valid) {
    packed = 0;
    for (std::size_t i = 0; i < length; ++i)
      packed |= std::uint32_t(static_cast<unsigned char>(utf8[i])) << (8 * i);
  }
  g_separator.store(packed, std::memory_order_relaxed);
}
