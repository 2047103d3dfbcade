#pragma once
// How every window writes a probability: seven places, five of them decimals.
#include <string>

#include "vcl/core/Extended.h"
#include "vcl/core/NumberText.h"

inline std::string ProbabilityText(Extended value) { return FixedText(value, 7, 5); }
