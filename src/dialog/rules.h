// The dashed rules of menus and set-up texts, known at compile time (a rule
// held as a text object would be built by the start-up of the program).
#pragma once

#include <cstddef>
#include <string_view>

namespace qov {

// A rule of n dashes, n at most 50.
constexpr std::string_view dashes(std::size_t n) {
  return std::string_view("--------------------------------------------------").substr(0, n);
}

}  // namespace qov
