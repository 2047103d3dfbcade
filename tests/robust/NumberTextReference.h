#pragma once
// A slow, exact model of the general and the fixed number text, written from
// their definitions and independent of vcl/core/NumberText.cpp: the value's bits are
// expanded to their full decimal digits with big-integer arithmetic, rounded to
// 18 digits with ties to even, and then cut. The fuzz target and the robust tests
// compare the real texts with it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace reference {

// The exact decimal form of a finite long double: value = sign 0.digits x 10^exponent,
// digits without leading or trailing zeros; empty digits for zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// The 80-bit pattern: the 64-bit significand with its explicit integer bit, and
// the sign bit over the 15-bit biased exponent.
struct Bits {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;
};

Bits BitsOf(long double value);
// Encodings the x87 unit no longer produces (pseudo-denormal, unnormal,
// pseudo-infinity, pseudo-NaN) are mapped to the valid encoding of the same
// class: the integer bit is made to match the exponent.
long double FromBits(Bits bits);

// Exact expansion of a finite value's bits.
Decimal Expand(long double value);

std::string GeneralText(long double value, int precision, char separator);
std::string FixedText(long double value, int precision, int decimals, char separator);

// Turns fuzz bytes into a value: bytes 0..9 are the 80-bit pattern (significand
// little-endian, then sign and exponent); bit 0 of byte 10 picks '.' over ',' as
// the separator, bit 1 folds the exponent into the range where the texts are
// plain (about 1e-25 to 1e25), bit 2 takes the significand bytes as an integer
// value. Returns false for inputs shorter than 10 bytes.
struct FuzzInput {
  long double value = 0;
  char separator = ',';
};
bool DecodeFuzzInput(const std::uint8_t* data, std::size_t size, FuzzInput& out);

}  // namespace reference
