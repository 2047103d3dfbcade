#include "vcl/core/NumberText.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Up to four UTF-8 bytes, the first in the lowest byte; no byte of a character
// but U+0000 is 0, so the length is the count of bytes that are not.
std::atomic<std::uint32_t> g_separator{'.'};

// The forms are written with a one-byte separator; a longer one replaces it
// afterwards (each text has at most one).
constexpr char kPlaceholder = '.';

std::string WithSeparator(std::string text, std::uint32_t packed) {
  if (packed <= 0xFF) return text;
  const auto at = text.find(kPlaceholder);
  if (at == std::string::npos) return text;
  char bytes[4];
  int n = 0;
  for (; n < 4 && (packed >> (8 * n)) != 0; ++n) bytes[n] = char((packed >> (8 * n)) & 0xFF);
  text.replace(at, 1, bytes, std::size_t(n));
  return text;
}

std::string FixedTextWith(Extended value, int precision, int decimals, char sep);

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

// The general text of a finite, non-zero value from its uncut 18-digit form.
std::string GeneralFromDigits(DigitForm f, int P, char sep) {
  Cut(f, P);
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
        o = std::copy(f.d + f.K, f.d + f.count, o);
      }
    } else {
      *o++ = '0';
      *o++ = sep;
      o = std::fill_n(o, -f.K, '0');
      o = std::copy(f.d, f.d + f.count, o);
    }
    return std::string(buf, o);
  }
  *o++ = f.d[0];
  if (f.count > 1) {
    *o++ = sep;
    o = std::copy(f.d + 1, f.d + f.count, o);
  }
  *o++ = 'E';
  o = std::to_chars(o, buf + sizeof buf, f.K - 1).ptr;
  return std::string(buf, o);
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

std::string GeneralText(Extended value, int precision) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  const std::uint32_t packed = g_separator.load(std::memory_order_relaxed);
  return WithSeparator(
      GeneralFromDigits(EighteenDigits(value), std::clamp(precision, 1, kDigits), OneByte(packed)),
      packed);
}

std::string FixedText(Extended value, int precision, int decimals) {
  const std::uint32_t packed = g_separator.load(std::memory_order_relaxed);
  return WithSeparator(FixedTextWith(value, precision, decimals, OneByte(packed)), packed);
}

namespace {
std::string FixedTextWith(Extended value, int precision, int decimals, char sep) {
  const int P = std::clamp(precision, 1, kDigits);
  const int D = std::max(decimals, 0);
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return ZeroFixed(D, sep);

  const DigitForm uncut = EighteenDigits(value);
  if (uncut.K + D < 0) return ZeroFixed(D, sep);
  DigitForm f = uncut;
  Cut(f, std::min(f.K + D, P));
  if (f.K > P) return GeneralFromDigits(uncut, P, sep);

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
  return packed <= 0xFF ? std::string(1, char(packed)) : WithSeparator(".", packed);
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
