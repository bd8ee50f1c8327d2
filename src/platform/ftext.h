// Fixed-length texts as the data blocks hold them (character*N): always N
// characters, blank-padded on assignment, cut to N when longer.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace qov {

template <int N>
struct FText {
  static_assert(N > 0);
  static constexpr int len = N;
  char c[N];

  constexpr FText() { std::fill(c, c + N, ' '); }
  FText(std::string_view s) { assign(s); }  // NOLINT: texts convert like Fortran assignment
  FText(const char* s) { assign(s); }       // NOLINT

  // Fortran assignment: copy, blank-pad or cut to N.
  void assign(std::string_view s) {
    const std::size_t n = std::min<std::size_t>(s.size(), N);
    std::memmove(c, s.data(), n);
    std::memset(c + n, ' ', N - n);
  }
  FText& operator=(std::string_view s) { assign(s); return *this; }
  FText& operator=(const char* s) { assign(s); return *this; }
  template <int M>
  FText& operator=(const FText<M>& o) { assign(o.sv()); return *this; }

  // The whole N characters.
  std::string_view sv() const { return std::string_view(c, N); }
  operator std::string_view() const { return sv(); }  // NOLINT
  std::string str() const { return std::string(c, N); }
  // Without trailing blanks (the Fortran len_trim part).
  std::string_view trimmed() const {
    int n = N;
    while (n > 0 && c[n - 1] == ' ') --n;
    return std::string_view(c, static_cast<std::size_t>(n));
  }
  // Fortran comparison: the shorter operand is blank-padded.
  bool operator==(std::string_view s) const { return equal_padded(sv(), s); }
  template <int M>
  bool operator==(const FText<M>& o) const { return equal_padded(sv(), o.sv()); }

  static bool equal_padded(std::string_view a, std::string_view b) {
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      const char x = i < a.size() ? a[i] : ' ';
      const char y = i < b.size() ? b[i] : ' ';
      if (x != y) return false;
    }
    return true;
  }
};

}  // namespace qov
