// Ids too wide for their fields in the tables the real program writes: the
// tensors made from faults, the fault tables and the result table, read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::e2e {
namespace {

using refgeo::kD2R;

// A value right-aligned in a field of w columns (the value alone when wider).
std::string right(const std::string& v, std::size_t w) { return std::string(w > v.size() ? w - v.size() : 0, ' ') + v; }

std::string trimmed_field(const std::string& f) {
  const std::size_t a = f.find_first_not_of(' '), b = f.find_last_not_of(' ');
  return a == std::string::npos ? "" : f.substr(a, b - a + 1);
}

// The data records of a table written with a title and a names line: the
// TAB-separated fields (after the leading blank of the record when `lead`).
std::vector<std::vector<std::string>> records(const std::string& text, bool lead = true) {
  std::vector<std::vector<std::string>> out;
  const std::vector<std::string> ls = lines_of(text);
  for (std::size_t k = 2; k < ls.size(); ++k) out.push_back(split_tabs(lead ? ls[k].substr(1) : ls[k]));
  return out;
}

// Main menu 100: format 3 (EM) of the slip type, the file, its header.
std::string read_em(const std::string& name) { return cat({"100\n3\n1000\n", name, "\n\n99\n"}); }
// Main menu 101: the format, write, the file, close it, leave.
std::string write_faults(int ifmt, const std::string& name) {
  return cat({"101\n", std::to_string(ifmt), "\n1000\n", name, "\n\n99\n"});
}
// Main menu 255 without plots: 110 (P, B, T) or 100 (optimal stress).
std::string tensors_of_faults(int command) { return cat({"255\n14\n0\n", std::to_string(command), "\n99\n"}); }
// Main menu 201: format 1 ("3ER"), write, the file, close it, leave.
std::string write_tensors(const std::string& name) { return cat({"201\n1\n1000\n", name, "\n\n99\n"}); }
// Main menu 200: type 200, format 1 ("3ER: theta,phi,psi,r0"), the file.
std::string read_tensors(const std::string& name) { return cat({"200\n100\n200\n99\n1\n1000\n", name, "\n\n\n\n99\n"}); }

// The unit vector of an axis given as azimuth and plunge in degrees.
struct Axis {
  double x, y, z;
};
Axis axis(const std::string& az, const std::string& pl) {
  const double a = std::atof(az.c_str()) * kD2R, p = std::atof(pl.c_str()) * kD2R;
  return {std::cos(a) * std::cos(p), std::sin(a) * std::cos(p), std::sin(p)};
}

// The P, B, T tensors and the optimal stresses of the faults of the
// Etchecopar fixture, made and written in one session, take the faults' ids,
// 12345 and -1000 among them. Each table holds every id whole in its id
// field, the fields of the other values at their widths, and reads back as
// the same tensors (the reader makes its own ids and labels).
TEST(WrittenTablesQovRun, TensorsMadeFromFaultsKeepTheFaultIds) {
  const std::string fixture = file_text(std::string(QOV_TEST_DATA) + "/fault_layouts/layout_100_3.txt");
  ASSERT_FALSE(fixture.empty());
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string input =
      cat({"\n", read_em("layout_100_3.txt"), tensors_of_faults(110), write_tensors(dir("pbt.csv")),
           tensors_of_faults(100), write_tensors(dir("sopt.csv")), read_tensors(dir("pbt.csv")),
           write_tensors(dir("pbt_back.csv")), read_tensors(dir("sopt.csv")), write_tensors(dir("sopt_back.csv")),
           "9999\n"});
  const QovRun run = run_qov(input, {{{"layout_100_3.txt", fixture}}, 60.0});
  EXPECT_EQ(run.status, 0) << run.masked;
  EXPECT_FALSE(contains(run.masked, "ERROR"));

  // The fixture's ids, in the i4 field of the layout when they fit it.
  const std::vector<std::string> ids = {"   1", " 999", "1000", "3000", "12345", "-1000"};
  struct Table {
    const char *name, *back, *label;
  };
  for (const Table& t : {Table{"pbt.csv", "pbt_back.csv", "PBT<-fs."}, Table{"sopt.csv", "sopt_back.csv", "Sopt<-fs."}}) {
    SCOPED_TRACE(t.name);
    const std::string text = file_text(dir(t.name)), back_text = file_text(dir(t.back));
    EXPECT_EQ(text.find('*'), std::string::npos) << text;
    EXPECT_EQ(awk_field_counts(dir(t.name)), "12 6 0");
    const auto rows = records(text), back = records(back_text);
    ASSERT_EQ(rows.size(), ids.size()) << text;
    ASSERT_EQ(back.size(), ids.size()) << back_text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::vector<std::string>& f = rows[r];
      ASSERT_EQ(f.size(), 12u) << r;
      EXPECT_EQ(f[4], ids[r]);
      EXPECT_EQ(f[11], cat({"'", t.label, trimmed_field(ids[r]), "'"}));
      for (std::size_t c = 0; c < 11; ++c) {
        if (c == 4) continue;
        EXPECT_EQ(f[c].size(), 8u) << "field " << c + 1 << " of row " << r + 1 << ": '" << f[c] << "'";
      }
      // Read back: the Euler angles and r0 as written, the same axes.
      ASSERT_EQ(back[r].size(), 12u);
      for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(back[r][c], f[c]) << "field " << c + 1 << " of row " << r + 1;
      for (std::size_t c = 5; c < 11; c += 2) {
        const Axis a = axis(f[c], f[c + 1]), b = axis(back[r][c], back[r][c + 1]);
        EXPECT_GT(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z), std::cos(0.002 * kD2R))
            << "axis in field " << c + 1 << " of row " << r + 1;
      }
    }
  }
}

// The records of a result table block: the rows after its heading line.
std::vector<std::vector<std::string>> block_after(const std::string& text, const std::string& heading, std::size_t n) {
  const std::vector<std::string> ls = lines_of(text);
  std::size_t k = 0;
  while (k < ls.size() && ls[k].rfind(heading, 0) != 0) ++k;
  std::vector<std::vector<std::string>> out;
  for (++k; k < ls.size() && out.size() < n; ++k) out.push_back(split_tabs(ls[k]));
  return out;
}

// Ids at the ends of the integers, each beside one that just fits, through
// every table that carries them: the EM table (read back as the same file),
// the strike-dip-rake table with ids, the tensors of the faults with their
// labels and the result table's listings and matrix headings. A field that
// holds its id keeps its width; the others hold the whole id.
TEST(WrittenTablesQovRun, IdsAtTheEndsOfTheIntegersInEveryTable) {
  const std::vector<std::string> ids = {"9999", "-999", "10000", "-1000", "2147483647", "-2147483648"};
  // An EM file as the writer writes it (no leading blank in the records).
  std::string em = " 'Wide ids'\n 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'\n";
  const char* angles[] = {"   0.0\t  45.0\t'E'\t  30.0\t'S'\t'S'\t", "  45.0\t  60.0\t'S'\t  80.0\t'W'\t'N'\t",
                          "  22.5\t  44.5\t'E'\t  30.5\t'S'\t'S'\t", " 200.0\t  90.0\t'W'\t   0.0\t'S'\t'D'\t",
                          "  90.0\t  30.0\t'S'\t   0.0\t'E'\t'D'\t", " 315.0\t  10.0\t'E'\t  45.0\t'S'\t'I'\t"};
  for (std::size_t k = 0; k < ids.size(); ++k) em += cat({angles[k], ids[k], "\n"});
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string input =
      cat({"\n", read_em("wide.txt"), write_faults(3, dir("em.csv")), write_faults(2, dir("sdr.csv")),
           tensors_of_faults(110), write_tensors(dir("pbt.csv")), "300\n100\n", dir("res.txt"), "\n\n\n99\n",
           read_em(dir("em.csv")), write_faults(3, dir("em_back.csv")), "9999\n"});
  const QovRun run = run_qov(input, {{{"wide.txt", em}}, 60.0});
  EXPECT_EQ(run.status, 0) << run.masked;
  EXPECT_FALSE(contains(run.masked, "ERROR"));

  const std::string em_text = file_text(dir("em.csv"));
  EXPECT_EQ(em_text, em);
  EXPECT_EQ(file_text(dir("em_back.csv")), em);

  // Each table's records: the field of the id, its width when it fits.
  struct Case {
    const char* file;
    bool lead;          // records start with a blank
    std::size_t nfield;
    std::size_t id;     // the id's field
    std::size_t width;  // of the id field
  };
  const Case cases[] = {{"sdr.csv", true, 6, 3, 4}, {"pbt.csv", true, 12, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = file_text(dir(c.file));
    EXPECT_EQ(text.find('*'), std::string::npos) << text;
    EXPECT_EQ(awk_field_counts(dir(c.file)), std::to_string(c.nfield) + " 6 0");
    const auto rows = records(text, c.lead);
    ASSERT_EQ(rows.size(), ids.size()) << text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      ASSERT_EQ(rows[r].size(), c.nfield) << r;
      EXPECT_EQ(rows[r][c.id], right(ids[r], c.width));
    }
  }
  const auto tensors = records(file_text(dir("pbt.csv")));
  for (std::size_t r = 0; r < tensors.size() && r < ids.size(); ++r)
    EXPECT_EQ(tensors[r].back(), "'PBT<-fs." + ids[r] + "'");

  // The result table: the fault and tensor listings (index and id in five
  // columns), and the heading of each matrix (the ids in seven).
  const std::string res = file_text(dir("res.txt"));
  EXPECT_EQ(res.find('*'), std::string::npos);
  const auto faults = block_after(res, " index\t   id\tstrike\t   dip\t  rake", ids.size());
  const auto listed = block_after(res, " index\t   id\t   theta", ids.size());
  ASSERT_EQ(faults.size(), ids.size());
  ASSERT_EQ(listed.size(), ids.size());
  for (std::size_t r = 0; r < ids.size(); ++r) {
    ASSERT_EQ(faults[r].size(), 5u) << r;
    EXPECT_EQ(faults[r][0], right(std::to_string(r + 1), 6));
    EXPECT_EQ(faults[r][1], right(ids[r], 5));
    ASSERT_EQ(listed[r].size(), 13u) << r;
    EXPECT_EQ(listed[r][1], right(ids[r], 5));
    EXPECT_EQ(trimmed_field(listed[r][12]), "PBT<-fs." + ids[r]);
  }
  std::size_t headings = 0;
  for (const std::string& l : lines_of(res)) {
    if (l.rfind("  indx\tid\\id\t", 0) != 0) continue;
    ++headings;
    const std::vector<std::string> f = split_tabs(l);
    ASSERT_EQ(f.size(), 2 + ids.size()) << l;
    for (std::size_t k = 0; k < ids.size(); ++k) EXPECT_EQ(f[2 + k], right(ids[k], 7)) << l;
  }
  EXPECT_GT(headings, 0u);
}

}  // namespace
}  // namespace qov::e2e
