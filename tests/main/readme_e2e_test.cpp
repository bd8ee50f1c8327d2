// The README's examples, each pasted as it is printed into a new shell in a
// copy of the checkout root, twice in a row: what they write is held against
// their data files and against what the README says of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::e2e {
namespace {

const std::string kCommandFile = "### A command file";
const std::string kCmt = "### Worked example: a Global CMT ndk file as faults";
const std::string kInversion = "### Worked example: a stress inversion of focal mechanisms";

struct Section {
  std::string heading;
  std::vector<std::string> lines;   // from the heading to the next heading
  std::vector<std::string> blocks;  // its indented code blocks, without their indent
};

std::vector<Section> readme_sections() {
  std::vector<Section> out;
  bool in_block = false;
  for (const std::string& line : lines_of(file_text(std::string(QOV_SOURCE_DIR) + "/README.md"))) {
    if (line.starts_with("#")) {
      out.push_back({line, {}, {}});
      in_block = false;
      continue;
    }
    if (out.empty()) continue;
    Section& s = out.back();
    s.lines.push_back(line);
    const bool code = line.starts_with("    ");
    if (code && !in_block) s.blocks.emplace_back();
    if (code) s.blocks.back() += line.substr(4) + "\n";
    in_block = code || (in_block && line.empty());
  }
  return out;
}

const Section& section(const std::vector<Section>& all, const std::string& heading) {
  for (const Section& s : all)
    if (s.heading == heading) return s;
  static const Section none;
  ADD_FAILURE() << "no section \"" << heading << "\" in README.md";
  return none;
}

// The one block of a section that runs qov.
std::string qov_block(const Section& s) {
  std::string found;
  for (const std::string& b : s.blocks) {
    if (b.find("build/release/qov") == std::string::npos) continue;
    EXPECT_TRUE(found.empty()) << s.heading << " runs qov in more than one block";
    found = b;
  }
  EXPECT_FALSE(found.empty()) << s.heading << " has no block that runs qov";
  return found;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The answers of a section's table, one per line, `''` being an empty line.
std::string tabled_answers(const Section& s) {
  std::string tabled;
  for (const std::string& line : s.lines) {
    if (!line.starts_with("| `")) continue;
    const std::string cell = line.substr(2, line.find(" |", 2) - 2);
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
      const std::size_t close = cell.find('`', open + 1);
      const std::string answer = cell.substr(open + 1, close - open - 1);
      tabled += (answer == "''" ? std::string() : answer) + "\n";
      open = close;
    }
  }
  return tabled;
}

// A copy of the checkout root as the README's blocks need it: tests/data and
// build/release/qov (the program under test, or a stand-in that keeps what
// it is given on its standard input in build/release/stdin.txt).
class Checkout {
 public:
  explicit Checkout(bool record_only) {
    EXPECT_TRUE(dir_.ok());
    const std::string bin = dir_("checkout/build/release/qov");
    EXPECT_EQ(shell_output("mkdir -p '" + dir_("checkout/tests") + "' '" + dir_("checkout/build/release") +
                           "' && ln -s '" + QOV_TEST_DATA + "' '" + dir_("checkout/tests/data") + "' && echo ok"),
              "ok");
    if (record_only) {
      write_script(bin, "cat > \"$(dirname \"$0\")/stdin.txt\"\n");
    } else {
      EXPECT_EQ(shell_output("ln -s '" QOV_BINARY "' '" + bin + "' && echo ok"), "ok");
    }
  }
  struct Paste {
    int status = -1;
    std::string output;
  };
  // The block read by a new non-interactive shell started in the checkout root.
  Paste paste(const std::string& block, int timeout_seconds) {
    std::ofstream(dir_("paste.sh")) << block;
    Paste p;
    const std::string status =
        shell_output("cd '" + dir_("checkout") + "' && timeout " + std::to_string(timeout_seconds) + " bash '" +
                     dir_("paste.sh") + "' > '" + dir_("output.txt") + "' 2>&1; echo $?");
    p.status = std::atoi(status.c_str());
    p.output = file_text(dir_("output.txt"));
    return p;
  }
  std::string file(const std::string& name) const { return file_text(dir_("checkout/" + name)); }

 private:
  ScratchDir dir_;
};

std::string tail(const std::string& s) { return s.substr(s.size() - std::min<std::size_t>(s.size(), 3000)); }

// A paste that ran to its end: qov quit by its own answer, with no answer
// left over for a refused name or a file that did not open.
testing::AssertionResult ran_through(const Checkout::Paste& p) {
  if (p.status != 0) return testing::AssertionFailure() << "status " << p.status << "\n" << tail(p.output);
  for (const char* text : {"END OF INPUT", "EXISTS ALREADY", "COULD NOT OPEN", "Retry (1) or proceed"})
    if (p.output.find(text) != std::string::npos)
      return testing::AssertionFailure() << "the run says " << text << "\n" << tail(p.output);
  return testing::AssertionSuccess();
}

// The table of faults written from the ndk record holds the record's nodal
// planes, hypocentre and time (read here from the record's own fields).
void expect_table_of_the_record(const std::string& table) {
  const std::vector<std::string> ndk = lines_of(file_text(std::string(QOV_TEST_DATA) + "/C200604092050A.ndk"));
  ASSERT_GE(ndk.size(), 5u);
  const std::vector<std::string> hypo = words(ndk[0]), planes = words(ndk[4]);
  ASSERT_GE(hypo.size(), 6u);
  ASSERT_GE(planes.size(), 6u);
  const std::vector<std::string> rows = lines_of(table);
  ASSERT_EQ(rows.size(), 3u) << table;
  const std::vector<std::string> f = split_tabs(rows[2]);
  ASSERT_GE(f.size(), 11u) << rows[2];
  for (int k = 0; k < 6; ++k)
    EXPECT_DOUBLE_EQ(std::stod(f[static_cast<std::size_t>(k)]), std::stod(planes[planes.size() - 6 + static_cast<std::size_t>(k)]))
        << "nodal plane value " << k + 1;
  EXPECT_DOUBLE_EQ(std::stod(f[6]), std::stod(hypo[4])) << "longitude";
  EXPECT_DOUBLE_EQ(std::stod(f[7]), std::stod(hypo[3])) << "latitude";
  EXPECT_DOUBLE_EQ(std::stod(f[8]), std::stod(hypo[5])) << "depth";
  EXPECT_EQ(f[10], "'" + hypo[1] + " " + hypo[2] + "'") << "label";
}

TEST(ReadmeExamples, EveryBlockThatRunsQovIsAnExampleRunHere) {
  const std::vector<std::string> ignored = lines_of(file_text(std::string(QOV_SOURCE_DIR) + "/.gitignore"));
  for (const Section& s : readme_sections()) {
    for (const std::string& b : s.blocks) {
      if (b.find("build/release/qov") == std::string::npos) continue;
      EXPECT_TRUE(s.heading == kCommandFile || s.heading == kCmt || s.heading == kInversion)
          << "an example that no test runs, under " << s.heading << ":\n"
          << b;
      // The folder it makes in the checkout root is ignored by git, so that
      // running the examples leaves the checkout clean.
      ASSERT_TRUE(b.starts_with("rm -rf ")) << b;
      const std::string folder = words(b)[2];
      EXPECT_NE(b.find("mkdir " + folder + " "), std::string::npos) << b;
      EXPECT_NE(std::find(ignored.begin(), ignored.end(), "/" + folder + "/"), ignored.end())
          << "the example's folder " << folder << " is not in .gitignore";
    }
  }
}

TEST(ReadmeExamples, TheGlobalCmtRecordAsPrinted) {
  const std::vector<Section> all = readme_sections();
  const Section& s = section(all, kCmt);
  const std::string block = qov_block(s);
  ASSERT_FALSE(block.empty());

  Checkout recorder(true);  // (its cat finds no table)
  recorder.paste(block, 60);
  EXPECT_EQ(recorder.file("build/release/stdin.txt"), tabled_answers(s)) << "the answers printed and tabled differ";

  Checkout checkout(false);
  for (int paste = 1; paste <= 2; ++paste) {
    SCOPED_TRACE("paste " + std::to_string(paste));
    const Checkout::Paste p = checkout.paste(block, 120);
    ASSERT_TRUE(ran_through(p));
    // What the README quotes of the reader is in the transcript.
    std::string prose;
    for (const std::string& line : s.lines) prose += line + " ";
    const std::size_t q = prose.find("The reader reports \"");
    ASSERT_NE(q, std::string::npos);
    const std::string quoted = prose.substr(q + 20, prose.find('"', q + 20) - q - 20);
    EXPECT_NE(p.output.find(quoted), std::string::npos) << quoted;
    const std::string table = checkout.file("cmt/chile.txt");
    expect_table_of_the_record(table);
    EXPECT_TRUE(p.output.ends_with(table)) << "the table is shown at the end";
  }
}

TEST(ReadmeExamples, TheCommandFileAsPrinted) {
  const std::vector<Section> all = readme_sections();
  const std::string block = qov_block(section(all, kCommandFile));
  ASSERT_FALSE(block.empty());
  Checkout checkout(false);
  for (int paste = 1; paste <= 2; ++paste) {
    SCOPED_TRACE("paste " + std::to_string(paste));
    const Checkout::Paste p = checkout.paste(block, 120);
    ASSERT_TRUE(ran_through(p));
    expect_table_of_the_record(checkout.file("cmdfile/chile.txt"));
  }
  // As the README says: the answers of the Global CMT example without its
  // banner RETURN, its data status and its quit, then 5000 and 5003.
  std::vector<std::string> cmt = lines_of(tabled_answers(section(all, kCmt)));
  ASSERT_GE(cmt.size(), 4u);
  ASSERT_EQ(cmt.front(), "");
  ASSERT_EQ(cmt.back(), "9999");
  cmt.erase(cmt.begin());
  cmt.pop_back();
  const auto status = std::find(cmt.begin(), cmt.end(), "110");
  ASSERT_NE(status, cmt.end());
  ASSERT_EQ(*(status + 1), "99");
  cmt.erase(status, status + 2);
  cmt.push_back("5000");
  cmt.push_back("5003");
  EXPECT_EQ(lines_of(checkout.file("cmdfile/cmd380.txt")), cmt);
}

TEST(ReadmeExamples, TheInversionRecoversTheTensorOfTheMechanismsAsPrinted) {
  const std::vector<Section> all = readme_sections();
  const Section& s = section(all, kInversion);
  const std::string block = qov_block(s);
  ASSERT_FALSE(block.empty());
  ASSERT_NE(block.find(" cp tests/data/focal_mechanisms.txt "), std::string::npos) << block;
  const std::string table_name = "inversion/focal_mechanisms.txt_st_100b5_3er.csv";

  Checkout recorder(true);
  ASSERT_EQ(recorder.paste(block, 60).status, 0);
  EXPECT_EQ(recorder.file("build/release/stdin.txt"), tabled_answers(s)) << "the answers printed and tabled differ";

  Checkout checkout(false);
  std::string first_table;
  for (int paste = 1; paste <= 2; ++paste) {
    SCOPED_TRACE("paste " + std::to_string(paste));
    const Checkout::Paste p = checkout.paste(block, 240);
    ASSERT_TRUE(ran_through(p));

    // What the README says the run shows, in its order.
    std::size_t at = 0;
    for (const char* text : {"Actually read   :    40 lines", "NB OF TENSORS TRIED  : 1000000",
                             "NOT FULLY TESTED FOR MULTIPLE PLANES", "FAILED TO OPEN plot init FILE",
                             "File name = tavlib9_ini.txt", "Use default settings ?",
                             "tavlib9_ini.txt updated or created", "Enter PostScript plot file name",
                             "CR = Return to close the PostScript file"}) {
      at = p.output.find(text, at);
      ASSERT_NE(at, std::string::npos) << "not found in order: " << text;
    }
    EXPECT_NE(checkout.file("inversion/fsxstt.ps").find("\n%%Pages:   1\n"), std::string::npos)
        << "the analysis page";

    // The table: 5 tensors of the search and the optimised one, the same
    // at each paste (the search starts from the generator's first seed).
    const std::string written = checkout.file(table_name);
    if (paste == 1) first_table = written;
    EXPECT_EQ(written, first_table);
    const std::vector<std::string> table = lines_of(written);
    ASSERT_EQ(table.size(), 8u) << written;
    // The README's copy of it holds lines of the table as the file has them,
    // leading blanks included, each TAB shown as one blank.
    bool in_copy = false;
    int copied = 0;
    for (const std::string& line : s.lines) {
      if (line.starts_with("The table written holds")) in_copy = true;
      if (!in_copy || !line.starts_with("    ")) {
        if (copied > 0) break;
        continue;
      }
      bool found = false;
      for (std::string row : table) {
        std::replace(row.begin(), row.end(), '\t', ' ');
        found = found || "    " + row == line;
      }
      EXPECT_TRUE(found) << "README line not in the table written: " << line;
      ++copied;
    }
    EXPECT_EQ(copied, 5);

    // The known tensor of the fixture: S1 trend 30 plunge 20, S3 trend 120 plunge 0, r0 0.4.
    const refgeo::V3 s1 = refgeo::axis_dir(30, 20), s3 = refgeo::axis_dir(120, 0);
    const refgeo::V3 known[3] = {s1, refgeo::cross(s3, s1), s3};
    double angles_of_best[3] = {};
    for (const std::size_t row : {2u, 7u}) {
      const std::vector<std::string> f = split_tabs(table[row]);
      ASSERT_EQ(f.size(), 12u) << table[row];
      SCOPED_TRACE("tensor " + f[4]);
      for (int k = 0; k < 3; ++k) {
        const double a =
            refgeo::line_angle(refgeo::axis_dir(std::stod(f[5 + 2 * k]), std::stod(f[6 + 2 * k])), known[k]);
        EXPECT_LT(a, 3.0) << "S" << k + 1;
        if (row == 2) angles_of_best[k] = a;
      }
      EXPECT_NEAR(std::stod(f[3]), 0.4, 0.05);
    }
    EXPECT_EQ(words(table[7])[4], "6");
    // The README quotes those angles of the best tensor.
    char quoted[80];
    std::snprintf(quoted, sizeof quoted, "lie %.1f, %.1f and %.1f degrees from", angles_of_best[0],
                  angles_of_best[1], angles_of_best[2]);
    std::string prose, flat;
    for (const std::string& line : s.lines) prose += line + " ";
    for (const std::string& w : words(prose)) flat += w + " ";
    EXPECT_NE(flat.find(quoted), std::string::npos) << "README does not say: " << quoted;
  }
}

}  // namespace
}  // namespace qov::e2e
