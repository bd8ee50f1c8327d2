// bench/shear_threshold.py on the real qov: the misfit qov writes for its
// result is the double-precision misfit of the same tensor, and the README
// says what the script measures, number for number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

// One line of the script's table, its fields as printed.
struct Row {
  std::string set;
  int data = 0;
  std::string r0, ftm, gqov, ga, qa, s1, s2, s3, gab, taua, taub;
  bool moved() const { return gab != "+0.000"; }
};

std::vector<Row> rows_of(const std::string& out) {
  std::vector<Row> rows;
  for (const std::string& line : lines_of(out)) {
    std::istringstream in(line);
    Row r;
    if (!(in >> r.set >> r.data >> r.r0 >> r.ftm >> r.gqov >> r.ga >> r.qa >> r.s1 >> r.s2 >> r.s3 >> r.gab >> r.taua >>
          r.taub))
      continue;  // the heading
    rows.push_back(r);
  }
  return rows;
}

std::string flat(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string w; in >> w;) out += w + " ";
  return out;
}

template <typename... Values>
std::string printed(const char* format, Values... values) {
  char s[160];
  std::snprintf(s, sizeof s, format, values...);
  return s;
}

// The README's section on planes without shear, up to the next heading.
std::string readme_section() {
  const std::string readme = file_text(std::string(QOV_SOURCE_DIR) + "/README.md");
  const std::size_t at = readme.find("\n### A plane without shear\n");
  if (at == std::string::npos) return "";
  return readme.substr(at, readme.find("\n#", at + 1) - at);
}

// The number of an assignment `name = value` of the script.
long script_value(const std::string& script, const std::string& name) {
  const std::size_t at = script.find("\n" + name + " = ");
  return at == std::string::npos ? -1 : std::stol(script.substr(at + name.size() + 4));
}

TEST(ShearThresholdScript, TheReadmeSaysWhatItMeasures) {
  const std::string script = std::string(QOV_SOURCE_DIR) + "/bench/shear_threshold.py";
  const std::string out = shell_output("'" + script + "' '" QOV_BINARY "' 2>&1; echo \"status $?\"");
  ASSERT_TRUE(out.ends_with("status 0")) << out;
  const std::vector<Row> rows = rows_of(out);
  ASSERT_FALSE(rows.empty()) << out;

  std::vector<Row> moved, kept, synthetic;
  double qa_min = 1e9, qa_max = 0.0, more_min = 1e9, more_max = 0.0, least_kept = 1e9;
  std::string r0_of_qa_max, r0_of_more_max;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.set);
    // qov's misfit, in single precision, and the script's, in double
    // precision from the tensor qov wrote, to the three decimals written.
    EXPECT_EQ(r.ftm, r.gqov);
    // The best tensor is no worse than qov's result, and with 1e-4 no worse
    // than with 0.01366.
    EXPECT_LE(std::stod(r.ga), std::stod(r.gqov));
    EXPECT_GE(std::stod(r.gab), 0.0);
    const double qa = std::stod(r.qa), more = std::stod(r.gqov) - std::stod(r.ga);
    qa_min = std::min(qa_min, qa);
    more_min = std::min(more_min, more);
    if (qa > qa_max) {
      qa_max = qa;
      r0_of_qa_max = r.r0;
    }
    if (more > more_max) {
      more_max = more;
      r0_of_more_max = r.r0;
    }
    if (r.moved()) {
      // It moves only by leaving a datum a shear below 0.01366, from one kept
      // at 0.01366.
      EXPECT_EQ(r.taua, "0.01366");
      EXPECT_LT(std::stod(r.taub), 0.01366);
      moved.push_back(r);
    } else {
      EXPECT_EQ(r.taua, r.taub);
      EXPECT_EQ(r.s1 + r.s2 + r.s3, "0.000.000.00");
      least_kept = std::min(least_kept, std::stod(r.taua));
      kept.push_back(r);
    }
    if (r.set.starts_with("bench/shear_threshold/")) synthetic.push_back(r);
  }

  // qov's result is farthest from the best tensor, and worst, where r0 is
  // near 0 or 1 (within 0.1): two principal stresses nearly equal.
  for (const std::string& r0 : {r0_of_qa_max, r0_of_more_max})
    EXPECT_TRUE(std::stod(r0) <= 0.1 || std::stod(r0) >= 0.9) << r0;

  const std::string section = readme_section();
  ASSERT_FALSE(section.empty()) << "no section \"A plane without shear\" in README.md";
  const std::string prose = flat(section);
  std::vector<std::string> said = {
      printed("on %zu data sets", rows.size()),
      printed("the %zu sets of `bench/shear_threshold/`", synthetic.size()),
      printed("its result lies %.2f to %.2f degrees", qa_min, qa_max),
      printed("at %.3f to %.3f degree more misfit, the most where r0 is near 0 or 1", more_min, more_max),
      printed("On %zu sets the best tensor leaves every datum a shear of %.5f or more", kept.size(), least_kept),
      printed("On %zu it keeps one datum's shear at 0.01366", moved.size()),
  };
  // The synthetic sets' sizes and noise, from the data and from their titles.
  int noise_min = 1000, noise_max = 0, size_min = 1000, size_max = 0;
  for (const Row& r : synthetic) {
    const std::string title = lines_of(file_text(std::string(QOV_SOURCE_DIR) + "/" + r.set)).at(0);
    const std::size_t at = title.rfind(", ");
    ASSERT_NE(title.find(" degrees of noise'", at), std::string::npos) << title;
    const int noise = std::stoi(title.substr(at + 2));
    noise_min = std::min(noise_min, noise);
    noise_max = std::max(noise_max, noise);
    size_min = std::min(size_min, r.data);
    size_max = std::max(size_max, r.data);
  }
  said.push_back(printed("%d to %d faults or mechanisms", size_min, size_max));
  said.push_back(printed("with %d to %d degrees of noise", noise_min, noise_max));
  // The search of qov the script runs.
  const std::string code = file_text(script);
  const std::string ntry = std::to_string(script_value(code, "NTRY"));
  ASSERT_TRUE(ntry.starts_with("1") && ntry.find_first_not_of('0', 1) == std::string::npos) << ntry;
  said.push_back(printed("tries 10^%zu random tensors", ntry.size() - 1));
  said.push_back(printed("in %ld rounds of theta, phi, psi and r0", script_value(code, "CYCLES")));
  for (const std::string& s : said) EXPECT_NE(prose.find(s), std::string::npos) << "README does not say: " << s;

  // The table of the sets where the best tensor moves, row for row.
  std::vector<std::string> table;
  for (const std::string& line : lines_of(section))
    if (line.starts_with("| `")) table.push_back(line);
  std::vector<std::string> expected;
  for (const Row& r : moved) {
    expected.push_back(cat({"| `", r.set, "` | ", std::to_string(r.data), " | ", printed("%.2f", std::stod(r.r0)),
                            " | ", r.taub, " | ", r.s1, " | ", r.s2, " | ", r.s3, " | ", r.gab.substr(1), " |"}));
  }
  EXPECT_EQ(table, expected) << out;
}

}  // namespace
}  // namespace qov::e2e
