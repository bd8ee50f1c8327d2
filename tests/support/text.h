// Texts of the tests: the whole content of a file, the lines of a text, the
// TAB-separated fields of a record, and the places of a part in a text.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace qov::support {

// The whole content of a file ("" when it cannot be read).
inline std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a text, without their end-of-line (a last line without one
// counts, an empty text has none).
inline std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    out.emplace_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return out;
}

// The TAB-separated fields of a record.
inline std::vector<std::string> split_tabs(const std::string& record) {
  std::vector<std::string> f;
  std::size_t start = 0;
  for (std::size_t p = record.find('\t'); p != std::string::npos; p = record.find('\t', start)) {
    f.push_back(record.substr(start, p - start));
    start = p + 1;
  }
  f.push_back(record.substr(start));
  return f;
}

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The places where the part begins, overlapping ones included.
inline std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (auto p = text.find(part); p != std::string_view::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

}  // namespace qov::support
