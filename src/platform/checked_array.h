// Fixed-capacity arrays indexed as the program's data blocks are: 1-based (or
// from a given lower bound), column-major, every index checked against its bounds.
#pragma once

#include <array>
#include <cstddef>

namespace qov {

// An index outside its bounds is a program fault: report and abort, so that
// tests and sanitizer runs catch it instead of overrunning memory.
[[noreturn]] void index_fault(long index, long lo, long hi, const char* where);

inline void check_index(long i, long lo, long hi, const char* where) {
  if (i < lo || i > hi) [[unlikely]] index_fault(i, lo, hi, where);
}

// One dimension, indices lo..hi (default 1..n).
template <typename T, long Hi, long Lo = 1>
struct Arr {
  static constexpr long lo = Lo, hi = Hi, size = Hi - Lo + 1;
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> v{};

  T& operator()(long i) { check_index(i, Lo, Hi, "Arr"); return v[static_cast<std::size_t>(i - Lo)]; }
  const T& operator()(long i) const { check_index(i, Lo, Hi, "Arr"); return v[static_cast<std::size_t>(i - Lo)]; }
  // Raw storage, for routines that take a whole column as a plain array.
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  void fill(const T& x) { v.fill(x); }
};

// Two dimensions, (i, j) with i in 1..R and j in Lo2..C, stored column by column.
template <typename T, long R, long C, long Lo2 = 1>
struct Arr2 {
  static constexpr long rows = R, cols = C - Lo2 + 1;
  std::array<T, static_cast<std::size_t>(R * (C - Lo2 + 1))> v{};

  T& operator()(long i, long j) {
    check_index(i, 1, R, "Arr2 row"); check_index(j, Lo2, C, "Arr2 column");
    return v[static_cast<std::size_t>((j - Lo2) * R + (i - 1))];
  }
  const T& operator()(long i, long j) const {
    check_index(i, 1, R, "Arr2 row"); check_index(j, Lo2, C, "Arr2 column");
    return v[static_cast<std::size_t>((j - Lo2) * R + (i - 1))];
  }
  // Start of column j (contiguous R values).
  T* col(long j) { check_index(j, Lo2, C, "Arr2 column"); return v.data() + (j - Lo2) * R; }
  const T* col(long j) const { check_index(j, Lo2, C, "Arr2 column"); return v.data() + (j - Lo2) * R; }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  void fill(const T& x) { v.fill(x); }
};

// Three dimensions, 1-based, column-major.
template <typename T, long N1, long N2, long N3>
struct Arr3 {
  std::array<T, static_cast<std::size_t>(N1 * N2 * N3)> v{};

  T& operator()(long i, long j, long k) {
    check_index(i, 1, N1, "Arr3 1"); check_index(j, 1, N2, "Arr3 2"); check_index(k, 1, N3, "Arr3 3");
    return v[static_cast<std::size_t>(((k - 1) * N2 + (j - 1)) * N1 + (i - 1))];
  }
  const T& operator()(long i, long j, long k) const {
    check_index(i, 1, N1, "Arr3 1"); check_index(j, 1, N2, "Arr3 2"); check_index(k, 1, N3, "Arr3 3");
    return v[static_cast<std::size_t>(((k - 1) * N2 + (j - 1)) * N1 + (i - 1))];
  }
  // Start of the N1 x N2 slab k (a 3x3 frame, for example).
  T* slab(long k) { check_index(k, 1, N3, "Arr3 3"); return v.data() + (k - 1) * N1 * N2; }
  const T* slab(long k) const { check_index(k, 1, N3, "Arr3 3"); return v.data() + (k - 1) * N1 * N2; }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  void fill(const T& x) { v.fill(x); }
};

// Four dimensions, 1-based, column-major.
template <typename T, long N1, long N2, long N3, long N4>
struct Arr4 {
  std::array<T, static_cast<std::size_t>(N1 * N2 * N3 * N4)> v{};

  T& operator()(long i, long j, long k, long l) {
    check_index(i, 1, N1, "Arr4 1"); check_index(j, 1, N2, "Arr4 2");
    check_index(k, 1, N3, "Arr4 3"); check_index(l, 1, N4, "Arr4 4");
    return v[static_cast<std::size_t>((((l - 1) * N3 + (k - 1)) * N2 + (j - 1)) * N1 + (i - 1))];
  }
  const T& operator()(long i, long j, long k, long l) const {
    check_index(i, 1, N1, "Arr4 1"); check_index(j, 1, N2, "Arr4 2");
    check_index(k, 1, N3, "Arr4 3"); check_index(l, 1, N4, "Arr4 4");
    return v[static_cast<std::size_t>((((l - 1) * N3 + (k - 1)) * N2 + (j - 1)) * N1 + (i - 1))];
  }
  // Start of the N1 x N2 slab (k, l).
  T* slab(long k, long l) {
    check_index(k, 1, N3, "Arr4 3"); check_index(l, 1, N4, "Arr4 4");
    return v.data() + ((l - 1) * N3 + (k - 1)) * N1 * N2;
  }
  const T* slab(long k, long l) const {
    check_index(k, 1, N3, "Arr4 3"); check_index(l, 1, N4, "Arr4 4");
    return v.data() + ((l - 1) * N3 + (k - 1)) * N1 * N2;
  }
  T* data() { return v.data(); }
  void fill(const T& x) { v.fill(x); }
};

}  // namespace qov
