// Texts of the tests: the whole content of a file (and of a fixture of
// tests/data), the lines of a text, the TAB-separated fields of a record, the
// places of parts in a text, texts joined, a warning frame; the tables the
// program reads and writes: fault tables, the records of its TAB tables and
// result matrices.
#pragma once

#include <cstdio>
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

// The whole content of the fixture tests/data/<name>.
inline std::string data_text(std::string_view name) {
  return file_text(std::string(QOV_TEST_DATA) + "/" + std::string(name));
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

// The first n lines of a text, each with its end of line.
inline std::string first_lines(std::string_view text, int n) {
  std::string out;
  const std::vector<std::string> lines = lines_of(text);
  for (int k = 0; k < n && k < static_cast<int>(lines.size()); ++k) out += lines[static_cast<std::size_t>(k)] + "\n";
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

// A warning frame as the program writes it, with its pause: the routine's
// name as its identity holds it (up to 13 characters), then the lines, each
// after a blank.
inline std::string warning_frame(std::string_view name, std::initializer_list<std::string_view> lines) {
  const std::string rule = " " + std::string(50, '/') + "\n";
  name = name.substr(0, 13);
  std::string f = cat({rule, " ///          subroutine ", std::string(13 - name.size(), ' '), name,
                       "          ///\n ///                  WARNING                   ///\n", rule});
  for (std::string_view l : lines) f += cat({" ", l, "\n"});
  return f + " ===> HIT RETURN TO CONTINUE\n" + rule;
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

// The records of a matrix of a result table written TAB-separated, as
// fields: the lines after the rule of 92 dashes that follows its title line
// (and its plane line, when given), up to the next rule or an empty line.
inline std::vector<std::vector<std::string>> result_matrix(const std::vector<std::string>& ls, std::string_view title,
                                                           std::string_view plane = "") {
  std::size_t k = 0;
  while (k < ls.size() && ls[k] != title) ++k;
  if (!plane.empty())
    while (k < ls.size() && ls[k] != plane) ++k;
  while (k < ls.size() && ls[k] != std::string(92, '-')) ++k;
  std::vector<std::vector<std::string>> out;
  for (++k; k < ls.size() && !ls[k].empty() && ls[k][0] != '-' && ls[k][0] != '='; ++k)
    out.push_back(split_tabs(ls[k]));
  return out;
}

// A fault table as the program reads it (type 100, format 1): the title, the
// names strike, dip and rake, and a record a fault (any type with those three
// members, degrees), TAB-separated with `decimals` decimals.
template <class Fault>
std::string fault_table(std::string_view title, const std::vector<Fault>& faults, int decimals = 6) {
  std::string t = cat({" '", title, "'\n 'strike'\t'dip'\t'rake'\n"});
  char row[128];
  for (const Fault& f : faults) {
    std::snprintf(row, sizeof row, " %.*f\t%.*f\t%.*f\n", decimals, f.strike, decimals, f.dip, decimals, f.rake);
    t += row;
  }
  return t;
}

}  // namespace qov::support
