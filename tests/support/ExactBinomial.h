#pragma once
// Exact binomial terms for the tests that check the program's values against
// exact arithmetic: big integers and the terms of B(n, pos / 100) scaled by 100^n.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Non-negative big integer in base 10^9, enough for 100^200 times a level.
class Big {
 public:
  explicit Big(std::uint64_t v = 0) {
    while (v) {
      limbs_.push_back(std::uint32_t(v % kBase));
      v /= kBase;
    }
  }
  Big& operator+=(const Big& o) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < std::max(limbs_.size(), o.limbs_.size()) || carry; ++i) {
      if (i == limbs_.size()) limbs_.push_back(0);
      carry += std::uint64_t(limbs_[i]) + (i < o.limbs_.size() ? o.limbs_[i] : 0);
      limbs_[i] = std::uint32_t(carry % kBase);
      carry /= kBase;
    }
    return *this;
  }
  Big& operator*=(std::uint32_t f) {
    std::uint64_t carry = 0;
    for (auto& l : limbs_) {
      carry += std::uint64_t(l) * f;
      l = std::uint32_t(carry % kBase);
      carry /= kBase;
    }
    while (carry) {
      limbs_.push_back(std::uint32_t(carry % kBase));
      carry /= kBase;
    }
    Trim();
    return *this;
  }
  // The decimal digits, most significant first.
  std::string Digits() const {
    if (limbs_.empty()) return "0";
    std::string s = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string part = std::to_string(limbs_[i]);
      s += std::string(9 - part.size(), '0') + part;
    }
    return s;
  }
  long double Value() const {
    long double v = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) v = v * kBase + limbs_[i];
    return v;
  }
  friend bool operator<=(const Big& a, const Big& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i];
    return true;
  }

 private:
  static constexpr std::uint64_t kBase = 1000000000;
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

inline Big Times(Big b, std::uint32_t f, int times) {
  for (int i = 0; i < times; ++i) b *= f;
  return b;
}

// 100^n * P(X = k) = C(n, k) * pos^k * (100 - pos)^(n - k), exactly.
inline std::vector<Big> ScaledTerms(int n, int pos) {
  std::vector<Big> row{Big(1)};  // Pascal's row n
  for (int m = 1; m <= n; ++m) {
    std::vector<Big> next(m + 1, Big(1));
    for (int k = 1; k < m; ++k) (next[k] = row[k - 1]) += row[k];
    row = std::move(next);
  }
  std::vector<Big> terms;
  for (int k = 0; k <= n; ++k)
    terms.push_back(Times(Times(row[k], std::uint32_t(pos), k), std::uint32_t(100 - pos), n - k));
  return terms;
}

// b^n * P(X = k) = C(n, k) * a^k * (b - a)^(n - k) for p = a / b, exactly.
inline std::vector<Big> ScaledTerms(int n, std::uint32_t a, std::uint32_t b) {
  std::vector<Big> row{Big(1)};
  for (int m = 1; m <= n; ++m) {
    std::vector<Big> next(m + 1, Big(1));
    for (int k = 1; k < m; ++k) (next[k] = row[k - 1]) += row[k];
    row = std::move(next);
  }
  std::vector<Big> terms;
  for (int k = 0; k <= n; ++k) terms.push_back(Times(Times(row[k], a, k), b - a, n - k));
  return terms;
}
