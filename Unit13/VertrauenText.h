#pragma once
// The confidence interval in words: its ends to four places, the hundredths
// that pass the chart's exact σ rule, and why the two can differ.
#include <cstdint>
#include <string>
#include <vector>

std::vector<std::string> VertrauenAntwort(std::uint32_t n, std::uint32_t k, int c100);
