/*
 * Builds decimal texts of long doubles by exact integer arithmetic. Both text functions reject
 * non-finite values first, then run Expand, Round18 and Cut in that order; a tie is judged on the
 * exact digits before the shorter cut sees the result. A Decimal means 0.digits x 10^exponent, so
 * a carry out of the top digit must also raise the exponent. Expand remembers its last result per
 * thread. DecodeFuzzInput supplies values and separators from raw bytes.
 */
#include "NumberTextReference.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace reference {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr int kExponentMask = 0x7fff;
constexpr int kBias = 16383;

// Non-negative big integer, base 10^9, least significant limb first.
class BigDecimal {
 public:
  // Zero leaves no limbs at all, and Digits then returns an empty string.
  explicit BigDecimal(std::uint64_t v) {
    while (v != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(v % kBase));
      v /= kBase;
    }
  }
  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      // A limb is below 10^9 and the factor below 2^32, so product plus carry fits in 64 bits.
      const std::uint64_t x = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(x % kBase);
      carry = x / kBase;
    }
    // The carry can exceed 10^9, so one multiplication may append two limbs.
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }
  // Multiplies by base^count in steps that keep a limb times the step below 2^64.
  void MultiplyByPower(std::uint32_t base, int count, std::uint32_t step, int stepCount) {
    for (; count >= stepCount; count -= stepCount) MultiplyBy(step);
    for (; count > 0; --count) MultiplyBy(base);
  }
  std::string Digits() const {
    if (limbs_.empty()) return "";
    std::string s = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string part = std::to_string(limbs_[i]);
      // Lower limbs need their leading zeros: limbs 5 and 1 mean 1000000005, not 15.
      s.append(9 - part.size(), '0');
      s += part;
    }
    return s;
  }

 private:
  static constexpr std::uint32_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs_;
};

void DropTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Zero has one form only, empty digits with exponent 0.
  if (d.digits.empty()) d.exponent = 0;
}

// Adds one unit in the last kept place; "999" becomes "1" one place higher.
void Increment(Decimal& d) {
  std::size_t i = d.digits.size();
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i == 0) {
    d.digits.insert(d.digits.begin(), '1');
    ++d.exponent;
  } else {
    ++d.digits[i - 1];
  }
  DropTrailingZeros(d);
}

// Exact value rounded to 18 significant digits, ties to even.
Decimal Round18(Decimal d) {
  constexpr std::size_t kKeep = 18;
  if (d.digits.size() <= kKeep) return d;
  const char next = d.digits[kKeep];
  // With exactly 19 digits the search starts at the end and finds nothing, which is a true tie.
  const bool restNonZero = d.digits.find_first_not_of('0', kKeep + 1) != std::string::npos;
  const bool lastOdd = (d.digits[kKeep - 1] - '0') % 2 == 1;
  // 1000000000001953125 is a tie after an even 2 and stays at ...312; 1000000000005859375 is a tie
  // after an odd 7 and becomes ...938.
  const bool up = next > '5' || (next == '5' && (restNonZero || lastOdd));
  d.digits.resize(kKeep);
  if (up)
    Increment(d);
  else
    DropTrailingZeros(d);
  return d;
}

// Cuts to `keep` digits, a following digit of 5 or more raising the last kept
// one. A negative count leaves nothing; zero digits can still round up to 1.
Decimal Cut(Decimal d, int keep) {
  if (keep < 0 || d.digits.empty()) {
    d.digits.clear();
    d.exponent = 0;
    return d;
  }
  if (d.digits.size() <= static_cast<std::size_t>(keep)) return d;
  // With keep 0 the first digit decides: "5" with exponent -2 becomes "1" with exponent -1, so
  // 0.005 turns into 0.01.
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up)
    Increment(d);
  else
    DropTrailingZeros(d);
  return d;
}

std::string Special(long double value) {
  // NaN is tested before the sign, so a negative NaN also gives "NAN".
  if (std::isnan(value)) return "NAN";
  return std::signbit(value) ? "-INF" : "INF";
}

}  // namespace

Bits BitsOf(long double value) {
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, &value, sizeof value);
  Bits b;
  // Relies on the little-endian x87 layout: 8 significand bytes, then 2 for sign and exponent;
  // padding is ignored.
  std::memcpy(&b.significand, raw, 8);
  std::memcpy(&b.signExponent, raw + 8, 2);
  return b;
}

long double FromBits(Bits bits) {
  const int exponent = bits.signExponent & kExponentMask;
  if (exponent == 0 && (bits.significand & kIntegerBit) != 0) {
    // Pseudo-denormal: the same value as the smallest normal exponent.
    bits.signExponent = static_cast<std::uint16_t>((bits.signExponent & 0x8000) | 1);
  } else if (exponent != 0) {
    bits.significand |= kIntegerBit;  // unnormal, pseudo-infinity, pseudo-NaN
  }
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, &bits.significand, 8);
  std::memcpy(raw + 8, &bits.signExponent, 2);
  long double value;
  std::memcpy(&value, raw, sizeof value);
  return value;
}

Decimal Expand(long double value) {
  const Bits b = BitsOf(value);
  // Every form of one value expands the same bits: keep the last expansion.
  thread_local Bits lastBits{~std::uint64_t{0}, 0xffff};
  thread_local Decimal last;
  // The initial key is a NaN pattern, so no finite value can match it before the first expansion
  // is stored.
  if (b.significand == lastBits.significand && b.signExponent == lastBits.signExponent) return last;
  Decimal d;
  d.negative = (b.signExponent & 0x8000) != 0;
  if (b.significand == 0) return d;
  // Subnormals have field 0 but scale like field 1.
  const int field = b.signExponent & kExponentMask;
  // value = significand x 2^power
  const int power = (field == 0 ? 1 : field) - kBias - 63;
  BigDecimal n(b.significand);
  if (power >= 0) {
    n.MultiplyByPower(2, power, std::uint32_t{1} << 31, 31);
    d.digits = n.Digits();
    d.exponent = static_cast<int>(d.digits.size());
  } else {
    // significand x 2^-m = significand x 5^m / 10^m
    n.MultiplyByPower(5, -power, 1220703125u /* 5^13 */, 13);
    d.digits = n.Digits();
    // For 1.0 the significand is 2^63 and power is -63: the product is 10^63 with 64 digits, so
    // the exponent is 64 - 63 = 1.
    d.exponent = static_cast<int>(d.digits.size()) + power;
  }
  DropTrailingZeros(d);
  lastBits = b;
  last = d;
  return d;
}

std::string GeneralText(long double value, int precision, char separator) {
  if (!std::isfinite(value)) return Special(value);
  const Decimal d = Cut(Round18(Expand(value)), precision);
  if (d.digits.empty()) return "0";
  const int k = d.exponent;
  std::string s = d.negative ? "-" : "";
  // 0.0001 has k = -3 and stays plain; 0.00001 has k = -4 and becomes 1E-5.
  if (k >= -3 && k <= precision) {
    if (k >= 1) {
      if (d.digits.size() <= static_cast<std::size_t>(k)) {
        s += d.digits;
        s.append(k - d.digits.size(), '0');
      } else {
        s += d.digits.substr(0, k);
        s += separator;
        s += d.digits.substr(k);
      }
    } else {
      s += '0';
      s += separator;
      s.append(-k, '0');
      s += d.digits;
    }
  } else {
    s += d.digits[0];
    if (d.digits.size() > 1) {
      s += separator;
      s += d.digits.substr(1);
    }
    s += 'E';
    // One digit stands before the separator here, against none in 0.digits, hence k - 1.
    s += std::to_string(k - 1);
  }
  return s;
}

std::string FixedText(long double value, int precision, int decimals, char separator) {
  if (!std::isfinite(value)) return Special(value);
  const Decimal r = Round18(Expand(value));
  // 123.456789 with precision 7 and 5 decimals has exponent 3: 8 places are wanted but 7 digits
  // kept, and the last place is filled with 0.
  const int keep = r.digits.empty() ? 0 : std::min(r.exponent + decimals, precision);
  const Decimal d = Cut(r, r.exponent + decimals < 0 ? -1 : keep);
  // Checked after the cut, because rounding can add a place: 9999999.7 at precision 7 becomes 10^7
  // with exponent 8. GeneralText starts again from the original value, so nothing is rounded
  // twice.
  if (!d.digits.empty() && d.exponent > precision) return GeneralText(value, precision, separator);
  // All places from 10^(k-1) down to 10^-decimals, as one digit string.
  const int k = d.digits.empty() ? 0 : d.exponent;
  std::string places;
  if (k <= 0) places.assign(-k, '0');
  places += d.digits;
  const std::size_t integerPlaces = k > 0 ? k : 0;
  // This only pads, since Cut left no digit beyond the last decimal place.
  places.resize(integerPlaces + decimals, '0');
  // A negative value cut to nothing loses its sign: -0.004 with 2 decimals gives 0.00.
  std::string s = (d.negative && !d.digits.empty()) ? "-" : "";
  s += integerPlaces == 0 ? "0" : places.substr(0, integerPlaces);
  if (decimals > 0) {
    s += separator;
    s += places.substr(integerPlaces);
  }
  return s;
}

bool DecodeFuzzInput(const std::uint8_t* data, std::size_t size, FuzzInput& out) {
  if (size < 10) return false;
  Bits b;
  std::memcpy(&b.significand, data, 8);
  b.signExponent = static_cast<std::uint16_t>(data[8] | (data[9] << 8));
  const std::uint8_t mode = size > 10 ? data[10] : 0;
  out.separator = (mode & 1) ? '.' : ',';
  // Bit 2 wins over bit 1, because this branch returns first.
  if (mode & 4) {
    // Whole numbers and short dyadic fractions: their exact digits end early,
    // so ties at the 18th digit and at the cut occur.
    const long double whole = static_cast<long double>(b.significand);
    const int shift = (b.signExponent & kExponentMask) % 64;
    // Exact, as only the binary exponent changes: significand 3 with shift 1 gives 1.5.
    out.value = std::ldexp(whole, -shift);
    if (b.signExponent & 0x8000) out.value = -out.value;
    return true;
  }
  if (mode & 2) {
    const int field = b.signExponent & kExponentMask;
    // The remainder is 0 to 166, so the field is never 0 and FromBits sets the integer bit.
    const int folded = kBias - 83 + field % 167;  // 2^-83 .. 2^83
    b.signExponent = static_cast<std::uint16_t>((b.signExponent & 0x8000) | folded);
  }
  out.value = FromBits(b);
  return true;
}

}  // namespace reference
