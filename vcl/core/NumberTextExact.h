#pragma once
// The general and the fixed text formed from the value's full 18-digit
// conversion every time, without the short way GeneralText and FixedText take
// where it gives the same text. The tests hold the two ways to each other.
#include <string>

#include "Extended.h"

std::string ExactGeneralText(Extended value, int precision);
std::string ExactFixedText(Extended value, int precision, int decimals);

// Whether GeneralText(value, precision) takes the short way, so that the tests
// know they compare it and not the full conversion with itself.
bool GeneralTakesShortWay(Extended value, int precision);
