#pragma once
// The inverse tasks' answers in words, each with the probabilities that prove
// it, for the dialog (one part a line) and the command line (one line).
#include <cstdint>
#include <string>
#include <vector>

#include "probability/Anteil.h"
#include "probability/Inverse.h"

// "90 %", "99,5 %".
std::string ProzentText(Sicherheit q);

// The smallest k with P(X ≤ k) ≥ q and the largest with P(X ≤ k) ≤ q.
std::vector<std::string> QuantilAntwort(std::uint32_t n, Anteil p, Sicherheit q);
// The least n with P(X ≥ k) ≥ q.
std::vector<std::string> MindestanzahlAntwort(std::uint32_t k, Anteil p, Sicherheit q);
// The largest p with P(X ≤ k) ≥ q and the least with P(X ≥ k) ≥ q.
std::vector<std::string> PAntwort(std::uint32_t n, std::uint32_t k, Sicherheit q);

// The parts joined into one line.
std::string EineZeile(const std::vector<std::string>& teile);
