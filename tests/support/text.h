// Texts of the tests: the whole content of a file, the lines of a text, the
// TAB-separated fields of a record, the places of parts in a text, texts
// joined.
#pragma once

#include <fstream>
#include <initializer_list>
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

// Each part found after the one before.
inline bool in_order(std::string_view text, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (const std::string& p : parts) {
    const std::size_t found = text.find(p, at);
    if (found == std::string_view::npos) return false;
    at = found + p.size();
  }
  return true;
}

// The lines, each followed by a newline.
inline std::string lines_text(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view l : lines) {
    out.append(l);
    out += '\n';
  }
  return out;
}

// The texts one after the other (appending keeps clear of a false -Wrestrict
// of GCC 12 on literal + temporary string).
inline std::string cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

// The fields of the data records of a TAB table that the program wrote
// (title, column names, then one record per datum), each record without its
// leading blank.
inline std::vector<std::vector<std::string>> table_rows(const std::string& path) {
  const std::vector<std::string> ls = lines_of(file_text(path));
  std::vector<std::vector<std::string>> rows;
  for (std::size_t k = 2; k < ls.size(); ++k) rows.push_back(split_tabs(ls[k].substr(ls[k].empty() ? 0 : 1)));
  return rows;
}

}  // namespace qov::support
