#pragma once
// The experiment beside its theory: runs of n Bernoulli trials, drawn from a
// generator of our own and mapped to hits by a rule of our own, so that a seed
// gives the same counts on every machine and in every release.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// SplitMix64 (Steele, Lea and Flood 2014; Vigna's splitmix64.c): turns one
// seed into the state of the generator below, as its authors advise.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

// xoshiro256** 1.0 (Blackman and Vigna 2018, xoshiro256starstar.c).
class Xoshiro256 {
 public:
  using State = std::array<std::uint64_t, 4>;
  // The state is SplitMix64's first four outputs from the seed.
  explicit Xoshiro256(std::uint64_t seed);
  explicit Xoshiro256(const State& state) : s_(state) {}
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }
  const State& Zustand() const { return s_; }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  State s_;
};

// A trial hits when a uniform 64-bit integer lies below floor(p * 2^64), for
// p = zaehler / nenner exactly (formed in 128 bits). p = 0 never hits; p = 1,
// whose bound 2^64 does not fit, always does.
struct Trefferregel {
  Trefferregel(std::uint64_t zaehler, std::uint64_t nenner);  // 0 <= zaehler <= nenner, nenner > 0
  std::uint64_t schwelle;
  bool immer;
  bool Trifft(std::uint64_t x) const { return immer || x < schwelle; }
};

// N runs of n trials each (n below 2^16); Anzahlen()[k] is H(k), the runs with k hits. Run r
// takes the generator's outputs r*n .. r*n + n - 1, trial by trial, so runs
// added in steps of any size give the same counts as all at once.
class Simulation {
 public:
  Simulation(std::uint32_t n, std::uint64_t zaehler, std::uint64_t nenner, std::uint64_t seed);
  void Laufe(std::uint64_t runs);

  std::uint32_t n() const { return n_; }
  std::uint64_t Seed() const { return seed_; }
  std::uint64_t Durchgaenge() const { return runs_; }
  std::uint64_t Versuche() const { return runs_ * n_; }
  const std::vector<std::uint64_t>& Anzahlen() const { return counts_; }
  // H(untere <= X <= obere), the limits clipped to 0 .. n.
  std::uint64_t Anzahl(int untere, int obere) const;
  // The hits of every run in order, for what looks at the runs one by one.
  const std::vector<std::uint16_t>& Ergebnisse() const { return results_; }
  // The single trials of run r (r < Durchgaenge()), drawn again from the seed:
  // r * n steps of the generator, for the few runs a picture follows ball by ball.
  std::vector<bool> Versuchsfolge(std::uint64_t r) const;

 private:
  std::uint32_t n_;
  std::uint64_t seed_;
  Trefferregel regel_;
  Xoshiro256 generator_;
  std::uint64_t runs_ = 0;
  std::vector<std::uint64_t> counts_;
  std::vector<std::uint16_t> results_;
};

// A seed typed in decimal, 0 to 2^64 - 1, spaces around it allowed. Nothing
// for an empty text, any other character or a value beyond.
std::optional<std::uint64_t> SeedAusText(const std::string& text);
