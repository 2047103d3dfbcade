/*
 * Tallies the hits of repeated yes/no trials, as counts per hit number and as a list in run order.
 * Laufe compares one generator output per trial with a fixed threshold and carries the generator
 * on, so successive calls continue one stream. Versuchsfolge replays a run from the seed, which
 * matches only while both spend exactly one output per trial.
 */
#include "probability/Simulation.h"

#include <algorithm>

Xoshiro256::Xoshiro256(std::uint64_t seed) {
  SplitMix64 mix(seed);
  for (std::uint64_t& word : s_) word = mix.Next();
}

// Widening before the shift keeps the high bits; 1/4 gives 2^62. A zero nenner takes the first
// branch, so nothing is divided by it.
Trefferregel::Trefferregel(std::uint64_t zaehler, std::uint64_t nenner)
    : schwelle(zaehler >= nenner ? 0
                                 : static_cast<std::uint64_t>(
                                       (static_cast<unsigned __int128>(zaehler) << 64) / nenner)),
      immer(zaehler >= nenner) {}

Simulation::Simulation(std::uint32_t n, std::uint64_t zaehler, std::uint64_t nenner,
                       std::uint64_t seed)
    : n_(n), seed_(seed), regel_(zaehler, nenner), generator_(seed), counts_(n + 1, 0) {}

void Simulation::Laufe(std::uint64_t runs) {
  // p = 1 still draws its numbers, so the generator stands where it would.
  Xoshiro256 g = generator_;
  const std::uint64_t schwelle = regel_.schwelle;
  const bool immer = regel_.immer;
  const std::size_t first = results_.size();
  results_.resize(first + runs);  // grows geometrically, also in steps of one
  std::uint16_t* out = results_.data() + first;
  for (std::uint64_t r = 0; r < runs; ++r) {
    std::uint32_t hits = 0;
    for (std::uint32_t i = 0; i < n_; ++i) hits += g.Next() < schwelle;
    // For p = 1 schwelle is 0 and the loop counted no hits.
    if (immer) hits = n_;
    ++counts_[hits];
    out[r] = static_cast<std::uint16_t>(hits);
  }
  generator_ = g;
  runs_ += runs;
}

std::vector<bool> Simulation::Versuchsfolge(std::uint64_t r) const {
  Xoshiro256 g(seed_);
  for (std::uint64_t i = 0; i < r * n_; ++i) g.Next();
  std::vector<bool> trials(n_);
  for (std::uint32_t i = 0; i < n_; ++i) trials[i] = regel_.Trifft(g.Next());
  return trials;
}

std::uint64_t Simulation::Anzahl(int untere, int obere) const {
  std::uint64_t sum = 0;
  // An untere above obere gives 0.
  for (int k = std::max(untere, 0); k <= obere && k <= static_cast<int>(n_); ++k)
    sum += counts_[static_cast<std::size_t>(k)];
  return sum;
}

std::optional<std::uint64_t> SeedAusText(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(' ');
  std::uint64_t value = 0;
  for (std::size_t i = first; i <= last; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, since unsigned overflow would wrap silently: after
    // 1844674407370955161 a digit 5 still fits, a 6 is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}
