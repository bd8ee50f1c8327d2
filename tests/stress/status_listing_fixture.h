// The expected full status of the stress tensor data set (main menu 210),
// built line by line from the data set's schema and column names.
#pragma once

#include <string>
#include <vector>

#include "stress_fixture.h"

namespace qov::stresstest {

// Builds the expected listing as one string, which a test then looks for in the program's output.
// full_status joins the menu head, the basic status, the variable table and the three column
// lists, and each of these is made of padded fields wrapped by line. The tables read sttblk1 and
// sttblk2 at the time of the call, so the test's own data set must already be in the state
// expected of the program. Padding goes on the left and an overlong text loses its end, so "12" in
// width 6 becomes four blanks and 12.
inline std::string right(const std::string& s, std::size_t w) {
  return s.size() >= w ? s.substr(0, w) : std::string(w - s.size(), ' ') + s;
}
// A number wider than w keeps its leading digits: 12345 in width 4 gives 1234.
inline std::string i_(int v, int w) { return right(std::to_string(v), static_cast<std::size_t>(w)); }
inline std::string line(const std::string& s) { return " " + s + "\n"; }

// The ten lines of the basic status.
inline std::string basic(const std::string& type, int id, int nvar, int n, const std::string& file,
                         const std::string& title) {
  // The rule is as wide as the tables below, 43 characters without the leading blank that line
  // adds.
  const std::string d = line(std::string(43, '-'));
  return d + line("STRESS TENSOR DATA STATUS") + d + line("type name      : " + type) +
         line("type index     : " + i_(id, 6)) + line("nb of variables: " + i_(nvar, 6)) +
         line("nb of data     : " + i_(n, 6)) + line("max nb of data : " + i_(3000, 6)) +
         line("input file name: " + file) + line("title          : " + title);
}

// The variable table, from the data set's schema and column names.
inline std::string variables(int n) {
  const SttBlk1& b = sttblk1;
  std::string s = line("|-----------------------------------------|") +
                  line("|              DATA <-> ARRAY LINE        |") +
                  line("|-----------------------------------------|") +
                  line("|Number of data = nb of lines = " + i_(n, 9) + " |") +
                  line("|-----------------------------------------|") +
                  line("|          VARIABLE <-> ARRAY NB + COLUMN |") +
                  line("|--------------------|--------------------|") +
                  line("|nb|      name       |n|co|    name       |") +
                  line("|--|-----------------|-|--|---------------|");
  // With no type loaded nvarstt is 0, so the table consists of its heading alone.
  for (int v = 1; v <= b.nvarstt; ++v) {
    // k tells which of the three arrays holds variable v and c its column there; k therefore also
    // picks the table of column names, with any value but 1 and 2 taking the third.
    const int k = b.ivastttype(v), c = sttcol(v);
    const std::string cname = k == 1 ? sttblk2.rsttcolnam(c).str()
                              : k == 2 ? sttblk2.isttcolnam(c).str()
                                       : sttblk2.csttcolnam(c).str();
    // The widths 2, 17, 1, 2 and 15 plus six bars make 43 characters, so a changed width breaks
    // the alignment with the heading.
    s += line(cat({"|", i_(v, 2), "|", right(sttblk2.varsttnam(v).str(), 17), "|", i_(k, 1), "|", i_(c, 2), "|",
                   right(cname, 15), "|"}));
  }
  return s;
}

inline std::string array_list(int k, const std::vector<std::string>& names) {
  std::string s = line("|-----------------------------------------|") +
                  line("|              ARRAY " + std::to_string(k) + " COLUMNS            |") +
                  line("|-----------------------------------------|") +
                  line("|co|      name       |co|      name       |") +
                  line("|--|-----------------|--|-----------------|");
  const int n = static_cast<int>(names.size());
  // c counts columns from 1 and the vector from 0, hence the c - 1; each row takes two names.
  for (int c = 1; c <= n; c += 2) {
    std::string r = cat({"|", i_(c, 2), "|", right(names[static_cast<std::size_t>(c - 1)], 17)});
    // An odd count leaves the last row with its left half only: 17 names give nine rows, and the
    // ninth ends right after name 17.
    if (c < n) r += cat({"|", i_(c + 1, 2), "|", right(names[static_cast<std::size_t>(c)], 17)});
    s += line(r + "|");
  }
  return s;
}

inline std::string arrays() {
  std::vector<std::string> r, i, c;
  // The column counts 17, 4 and 2 are fixed here and do not depend on the loaded type, so a column
  // added to an array needs its count changed too.
  for (int k = 1; k <= 17; ++k) r.push_back(sttblk2.rsttcolnam(k).str());
  for (int k = 1; k <= 4; ++k) i.push_back(sttblk2.isttcolnam(k).str());
  for (int k = 1; k <= 2; ++k) c.push_back(sttblk2.csttcolnam(k).str());
  return array_list(1, r) + array_list(2, i) + array_list(3, c);
}

// The full status of code 210 up to its closing line, before the question.
inline std::string full_status(const std::string& type, int id, int n, const std::string& file,
                               const std::string& title) {
  return menu_head("datastatus ", "v4.2", "2013-02-26") + basic(type, id, sttblk1.nvarstt, n, file, title) +
         variables(n) + arrays() + line(std::string(43, '-')) + line("Change display and show again....100") +
         line("EXIT AND PROCEED .................99") + menu_tail();
}

}  // namespace qov::stresstest
