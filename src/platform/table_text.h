// Texts of constant tables held in place: the characters and their count, no
// pointer. A table of them needs no relocation when the program is loaded at
// its random address, so it stays read-only and is paged in only when used.
#pragma once

#include <cstddef>
#include <string_view>

namespace qov {

// At most N characters, from a literal or a constant text, checked when
// compiled; reads as the std::string_view of exactly those characters.
template <std::size_t N>
struct TableText {
  static_assert(N < 256);
  char c[N] = {};
  unsigned char n = 0;

  constexpr TableText() = default;
  consteval TableText(std::string_view s) {  // NOLINT: tables are written with literals
    if (s.size() > N) throw "text longer than its table field";
    for (std::size_t k = 0; k < s.size(); ++k) c[k] = s[k];
    n = static_cast<unsigned char>(s.size());
  }
  template <std::size_t M>
  consteval TableText(const char (&s)[M]) : TableText(std::string_view(s, M - 1)) {}  // NOLINT

  constexpr std::string_view sv() const { return std::string_view(c, n); }
  constexpr operator std::string_view() const { return sv(); }  // NOLINT
  constexpr std::size_t size() const { return n; }
  constexpr bool empty() const { return n == 0; }
  constexpr const char* data() const { return c; }
};

}  // namespace qov
