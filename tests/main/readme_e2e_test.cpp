// The README's worked stress inversion, run as it is printed there: the
// answers come out of README.md itself (its shell command, and its table of
// answers, which must agree), and the tensors found are held against the
// tensor the mechanisms of the fixture were made from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "qov_run.h"

namespace qov::e2e {
namespace {

const std::string kSection = "### Worked example: a stress inversion of focal mechanisms";
const std::string kTable = "focal_mechanisms.txt_st_100b5_3er.csv";
const std::string kPlot = "fsxstt.ps";

// The lines of the README's worked inversion, from its heading to the next heading.
std::vector<std::string> section_lines() {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& line : lines_of(file_text(std::string(QOV_SOURCE_DIR) + "/README.md"))) {
    if (line == kSection) {
      in = true;
      continue;
    }
    if (in && (line.starts_with("## ") || line.starts_with("### "))) break;
    if (in) out.push_back(line);
  }
  return out;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

struct Vec {
  double x, y, z;
};

// The unit vector of a trend and a plunge in degrees (x North, y East, z down).
Vec axis(double trend, double plunge) {
  const double t = trend * std::numbers::pi / 180, p = plunge * std::numbers::pi / 180;
  return {std::cos(p) * std::cos(t), std::cos(p) * std::sin(t), std::sin(p)};
}

Vec cross(const Vec& a, const Vec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The angle in degrees between two axes taken as lines.
double line_angle(const Vec& a, const Vec& b) {
  const double c = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z);
  return std::acos(std::fmin(1.0, c)) * 180 / std::numbers::pi;
}

TEST(ReadmeInversion, RecoversTheTensorOfTheMechanismsAsPrinted) {
  const std::vector<std::string> section = section_lines();
  ASSERT_FALSE(section.empty()) << "no section \"" << kSection << "\" in README.md";

  // The shell command: from printf to the pipe into qov.
  std::string command, fixture;
  bool in_command = false;
  for (const std::string& line : section) {
    if (line.starts_with("    mkdir ") && line.find(" cp tests/data/") != std::string::npos) {
      const std::size_t at = line.find(" cp tests/data/") + 15;
      fixture = line.substr(at, line.find(' ', at) - at);
    }
    if (line.starts_with("    printf ")) in_command = true;
    if (!in_command) continue;
    command += line.substr(4) + "\n";
    if (line.find("| ../build/release/qov") != std::string::npos) break;
  }
  ASSERT_EQ(fixture, "focal_mechanisms.txt");
  const std::size_t pipe = command.rfind("| ../build/release/qov");
  ASSERT_NE(pipe, std::string::npos) << command;
  std::string answers = shell_output(command.substr(0, pipe) + "; printf .");
  ASSERT_FALSE(answers.empty());
  answers.pop_back();

  // The table of answers says the same, `''` being an empty line.
  std::string tabled;
  for (const std::string& line : section) {
    if (!line.starts_with("| `")) continue;
    const std::string cell = line.substr(2, line.find(" |", 2) - 2);
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
      const std::size_t close = cell.find('`', open + 1);
      const std::string answer = cell.substr(open + 1, close - open - 1);
      tabled += (answer == "''" ? std::string() : answer) + "\n";
      open = close;
    }
  }
  EXPECT_EQ(tabled, answers);

  QovOptions opt;
  opt.files.push_back({fixture, file_text(std::string(QOV_TEST_DATA) + "/" + fixture)});
  opt.read_back = {kTable, kPlot};
  opt.timeout_seconds = 240;
  const QovRun run = run_qov(answers, opt);
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.status, 0) << run.transcript.substr(run.transcript.size() - std::min<std::size_t>(run.transcript.size(), 3000));
  ASSERT_EQ(run.kept.size(), 2u) << "the run left no " << kTable << " or no " << kPlot;
  std::cerr << "the worked inversion ran " << run.seconds << " s\n";

  // What the README says the run shows, in its order.
  std::size_t at = 0;
  for (const char* text : {"Actually read   :    40 lines", "NB OF TENSORS TRIED  : 1000000",
                           "NOT FULLY TESTED FOR MULTIPLE PLANES", "FAILED TO OPEN plot init FILE",
                           "File name = tavlib9_ini.txt", "Use default settings ?",
                           "tavlib9_ini.txt updated or created", "Enter PostScript plot file name",
                           "CR = Return to close the PostScript file"}) {
    at = run.transcript.find(text, at);
    ASSERT_NE(at, std::string::npos) << "not found in order: " << text;
  }
  EXPECT_NE(run.kept[1].content.find("\n%%Pages:   1\n"), std::string::npos) << "the analysis page";

  // The table: 5 tensors of the search and the optimised one.
  const std::vector<std::string> table = lines_of(run.kept[0].content);
  ASSERT_EQ(table.size(), 8u) << run.kept[0].content;
  // The README's copy of it (TABs shown as blanks) holds lines of the table.
  bool in_copy = false;
  int copied = 0;
  for (const std::string& line : section) {
    if (line.starts_with("The table written holds")) in_copy = true;
    if (!in_copy || !line.starts_with("    ")) {
      if (copied > 0) break;
      continue;
    }
    bool found = false;
    for (const std::string& row : table) found = found || words(row) == words(line);
    EXPECT_TRUE(found) << "README line not in the table written: " << line;
    ++copied;
  }
  EXPECT_EQ(copied, 5);

  // The known tensor of the fixture: S1 trend 30 plunge 20, S3 trend 120 plunge 0, r0 0.4.
  const Vec s1 = axis(30, 20), s3 = axis(120, 0);
  const Vec known[3] = {s1, cross(s3, s1), s3};
  double angles_of_best[3] = {};
  for (const std::size_t row : {2u, 7u}) {
    const std::vector<std::string> f = split_tabs(table[row]);
    ASSERT_EQ(f.size(), 12u) << table[row];
    SCOPED_TRACE("tensor " + f[4]);
    for (int k = 0; k < 3; ++k) {
      const double a = line_angle(axis(std::stod(f[5 + 2 * k]), std::stod(f[6 + 2 * k])), known[k]);
      EXPECT_LT(a, 3.0) << "S" << k + 1;
      if (row == 2) angles_of_best[k] = a;
    }
    EXPECT_NEAR(std::stod(f[3]), 0.4, 0.05);
  }
  EXPECT_EQ(words(table[7])[4], "6");
  // The README quotes those angles of the best tensor.
  char quoted[80];
  std::snprintf(quoted, sizeof quoted, "lie %.1f, %.1f and %.1f degrees from", angles_of_best[0], angles_of_best[1],
                angles_of_best[2]);
  std::string prose, flat;
  for (const std::string& line : section) prose += line + " ";
  for (const std::string& w : words(prose)) flat += w + " ";
  EXPECT_NE(flat.find(quoted), std::string::npos) << "README does not say: " << quoted;
}

}  // namespace
}  // namespace qov::e2e
