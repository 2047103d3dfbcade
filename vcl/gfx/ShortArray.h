#pragma once
// Internal to the layer: a growable array that holds its first N elements in
// itself. The texts of a view's cells are a dozen glyphs each, and a vector of
// their own for each cell scatters them over the heap: a change that walks the
// cells in order then waits for memory at every cell instead of streaming it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

template <typename T, std::size_t N>
class ShortArray {
 public:
  ShortArray() = default;
  // Only the elements held are copied, not the whole room.
  ShortArray(const ShortArray& other) { *this = other; }
  ShortArray& operator=(const ShortArray& other) {
    if (this == &other) return *this;
    if (other.size_ <= N) {
      std::copy_n(other.inline_.begin(), other.size_, inline_.begin());
      heap_.clear();
    } else {
      heap_ = other.heap_;
    }
    size_ = other.size_;
    return *this;
  }
  ShortArray(ShortArray&& other) noexcept { *this = std::move(other); }
  ShortArray& operator=(ShortArray&& other) noexcept {
    if (this == &other) return *this;
    if (other.size_ <= N) {
      std::copy_n(other.inline_.begin(), other.size_, inline_.begin());
      heap_.clear();
    } else {
      heap_ = std::move(other.heap_);
    }
    size_ = std::exchange(other.size_, 0);
    other.heap_.clear();
    return *this;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return size_ <= N ? inline_.data() : heap_.data(); }
  const T* data() const { return size_ <= N ? inline_.data() : heap_.data(); }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }
  const T& front() const { return data()[0]; }
  const T& back() const { return data()[size_ - 1]; }

  void clear() {
    heap_.clear();
    size_ = 0;
  }
  // Keeps the first elements, as a vector's does.
  void resize(std::size_t n) {
    if (n <= N) {
      if (size_ > N) std::copy_n(heap_.begin(), n, inline_.begin());
      heap_.clear();
    } else {
      if (size_ <= N) heap_.assign(inline_.begin(), inline_.begin() + size_);
      heap_.resize(n);
    }
    size_ = n;
  }
  void reserve(std::size_t n) {
    if (n > N) heap_.reserve(n);
  }
  void push_back(const T& v) {
    if (size_ < N) {
      inline_[size_++] = v;
      return;
    }
    if (size_ == N) heap_.assign(inline_.begin(), inline_.end());
    heap_.push_back(v);
    ++size_;
  }

 private:
  std::array<T, N> inline_{};
  std::vector<T> heap_;  // all elements once there are more than N
  std::size_t size_ = 0;
};
