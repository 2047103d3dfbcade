#pragma once
// The three number text forms the windows show. No Qt: the decimal separator is
// set by the GUI layer from the system locale.
#include <cstdint>
#include <string>
#include <string_view>

#include "Extended.h"

// "123", "-5": decimal digits, no grouping.
std::string IntegerText(std::int32_t value);

// Up to `precision` significant digits (15 by default), plain for exponents
// -3 <= K <= precision, else the exponent form ("1,2345E-5"); "INF", "NAN".
std::string GeneralText(Extended value, int precision = 15);

// `decimals` places after the separator, at most `precision` digits in all;
// values too large for that fall back to GeneralText(value, precision).
std::string FixedText(Extended value, int precision, int decimals);

// The decimal separator: one character, "." until set, kept as UTF-8 so that a
// locale's symbol outside ASCII ("٫") appears as it is.
std::string DecimalSeparatorText();
// The separator where it is one ASCII character; 0 where it is not.
char DecimalSeparator();
void SetDecimalSeparator(char separator);  // an ASCII character
// The first character of a UTF-8 text; "." for an empty or malformed one.
void SetDecimalSeparator(std::string_view utf8);
