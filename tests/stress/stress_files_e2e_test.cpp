// Stress tensor files in the real program on piped answers: a column table
// of each readable type completed and written in every layout of its type,
// each table read back and written again; the tables parsed independently;
// the refusals with nothing loaded; failed and given-up reads; the worked
// example as a table row; the format kept from one write menu to the next;
// the catalogue fixtures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::e2e {
namespace {

using refgeo::kD2R;
using refgeo::kPi;

std::string n_(int v) { return std::to_string(v); }
std::string data_file(const std::string& name) { return std::string(QOV_TEST_DATA) + "/" + name; }

// ---- answers ------------------------------------------------------------------

// Main menu 200 on a column table: type, format 1, the file, the header, map
// and read questions accepted, then the menu left. After a "+aSh,iv" set the
// reader first refuses the loaded type (a pause) and opens its type dialog.
std::string read_table(int id, const std::string& path, bool after_sh = false) {
  const std::string type = cat({after_sh ? "\n" : "100\n", n_(id), "\n99\n"});
  return cat({"200\n", type, "1\n1000\n", path, "\n\n\n\n99\n"});
}
// Main menu 200 on a catalogue or axis table. The empty lines answer the
// pauses of the frames that the read may show (the reader's question skips
// the ones left over).
std::string read_fixed(int id, int ifmt, const std::string& path) {
  return cat({"200\n100\n", n_(id), "\n99\n", n_(ifmt), "\n1000\n", path, "\n\n\n\n\n99\n"});
}
// Main menu 230: the horizontal stress, with its listing.
const std::string kShv = "230\n100\n99\n";
// Main menu 201: format, write, the file, close it (default yes), leave.
std::string write_table(int ifmt, const std::string& path) {
  return cat({"201\n", n_(ifmt), "\n1000\n", path, "\n\n99\n"});
}

// ---- written tables ----------------------------------------------------------------

struct Table {
  std::string title;                            // the title record
  std::vector<std::string> names;               // column names, without apostrophes
  std::vector<std::vector<std::string>> rows;   // fields (the label with its apostrophes)
};

Table parse(const std::string& path) {
  Table t;
  const std::vector<std::string> ls = lines_of(file_text(path));
  if (ls.size() < 2) return t;
  t.title = ls[0];
  for (std::string n : split_tabs(ls[1].substr(1))) t.names.push_back(n.substr(1, n.size() - 2));
  for (std::size_t k = 2; k < ls.size(); ++k) t.rows.push_back(split_tabs(ls[k].substr(1)));
  return t;
}

// The independent count: awk with TAB as the field separator gives the
// number of names, of records and of records with another number of fields.
void expect_fields_match_names(const std::string& path, std::size_t ncol, std::size_t nrec) {
  EXPECT_EQ(awk_field_counts(path), cat({n_(static_cast<int>(ncol)), " ", n_(static_cast<int>(nrec)), " 0"})) << path;
}

bool is_angle(const std::string& name) {
  return name == "theta" || name == "phi" || name == "psi" || name == "AzShmax" || name.find(".azimuth") != std::string::npos ||
         name.find(".plunge") != std::string::npos;
}

double field_value(const std::string& f) { return std::strtod(f.c_str(), nullptr); }

// Two tables of one layout hold the same tensors: the same title, names,
// ids, labels, r0, coordinates and vertical axes; angles within the written
// precision (azimuths modulo 360 degrees).
void expect_same_tensors(const Table& a, const Table& b) {
  EXPECT_EQ(a.title, b.title);
  ASSERT_EQ(a.names, b.names);
  ASSERT_EQ(a.rows.size(), b.rows.size());
  for (std::size_t r = 0; r < a.rows.size(); ++r) {
    ASSERT_EQ(a.rows[r].size(), a.names.size());
    ASSERT_EQ(b.rows[r].size(), a.names.size());
    for (std::size_t c = 0; c < a.names.size(); ++c) {
      const std::string& n = a.names[c];
      if (!is_angle(n)) {
        EXPECT_EQ(a.rows[r][c], b.rows[r][c]) << n << " of tensor " << r + 1;
        continue;
      }
      double d = std::fabs(field_value(a.rows[r][c]) - field_value(b.rows[r][c]));
      if (n.find(".azimuth") != std::string::npos || n == "theta" || n == "AzShmax") d = std::fmin(d, 360 - d);
      EXPECT_LE(d, 0.0025) << n << " of tensor " << r + 1 << ": " << a.rows[r][c] << " " << b.rows[r][c];
    }
  }
}

// ---- the tensors of the round trip --------------------------------------------------

struct Euler {
  double th, ph, ps, r0;
  double cc[3];
};

const Euler kEuler[] = {
    {30.5, 40.25, -15.125, 0.35, {-70.24, -20.45, 34.6}},
    {300.125, 75.5, 60.75, 0.8, {512345.6875, 4512345.5, -1234567.0}},
    {181.0, 10.0, -80.0, 0.0, {0.0, 0.0, 0.0}},
};

// Column k of the 2-3-1 frame of the Euler angles (degrees), as azimuth and
// plunge in degrees.
void axis_of(const Euler& e, int k, double& az, double& pl) {
  const double t = e.th * kD2R, p = e.ph * kD2R, s = e.ps * kD2R;
  const double ct = std::cos(t), st = std::sin(t), cp = std::cos(p), sp = std::sin(p), cs = std::cos(s),
               ss = std::sin(s);
  const double v[3][3] = {{sp * st, -sp * ct, cp},
                          {cs * ct - cp * st * ss, cp * ct * ss + cs * st, ss * sp},
                          {-(cp * st * cs + ss * ct), cp * ct * cs - ss * st, cs * sp}};
  const double* x = v[k - 1];
  pl = std::asin(std::fmax(-1.0, std::fmin(1.0, x[2]))) / kD2R;
  az = std::atan2(x[1], x[0]) / kD2R;
  if (az < 0) az += 360;
}

// The column table of a readable type holding kEuler.
std::string original_table(int id) {
  const bool axes = id >= 250;
  const int ncc = id % 10 == 2 ? 2 : id % 10 == 3 ? 3 : 0;
  std::string t = " 'Bob''s tensors'\n 'names'\n";
  char buf[64];
  for (const Euler& e : kEuler) {
    std::string rec;
    if (axes) {
      for (int k = 1; k <= 3; ++k) {
        double a = 0, p = 0;
        axis_of(e, k, a, p);
        std::snprintf(buf, sizeof buf, " %.4f %.4f", a, p);
        rec += buf;
      }
      std::snprintf(buf, sizeof buf, " %.3f", e.r0);
      rec += buf;
    } else {
      std::snprintf(buf, sizeof buf, " %.3f %.3f %.3f %.3f", e.th, e.ph, e.ps, e.r0);
      rec += buf;
    }
    for (int k = 0; k < ncc; ++k) {
      std::snprintf(buf, sizeof buf, "\t%.4f", e.cc[k]);
      rec += buf;
    }
    t += rec + "\n";
  }
  return t;
}

struct LayoutRun {
  int number;     // table layout
  int ifmt;       // writer format
  bool sh;        // written after main menu 230
  int back;       // type that reads it back
  std::size_t ncol;  // columns with the label
};

struct TypeRun {
  int id;
  std::vector<LayoutRun> layouts;
};

const std::vector<TypeRun>& type_runs() {
  static const std::vector<TypeRun> v = {
      {200, {{61, 1, false, 200, 12}, {71, 2, false, 250, 12}, {81, 1, true, 200, 15}}},
      {202, {{63, 1, false, 202, 14}, {73, 2, false, 252, 14}, {83, 1, true, 202, 17}}},
      {203, {{65, 1, false, 203, 15}, {85, 1, true, 203, 18}}},
      {250, {{61, 1, false, 200, 12}, {71, 2, false, 250, 12}, {81, 1, true, 200, 15}}},
      {252, {{63, 1, false, 202, 14}, {73, 2, false, 252, 14}, {83, 1, true, 202, 17}}},
      {253, {{65, 1, false, 203, 15}, {85, 1, true, 203, 18}}},
  };
  return v;
}

std::string field(const Table& t, std::size_t row, const std::string& name) {
  for (std::size_t c = 0; c < t.names.size(); ++c) {
    if (t.names[c] == name && c < t.rows[row].size()) return t.rows[row][c];
  }
  return "<none>";
}

// The first table written from the original holds its tensors: the Euler
// angles read (Euler types) or the axes read (azimuth-plunge types) within
// the written precision, r0 and the coordinates as read, ids 1..3, the
// generated labels and the title with its apostrophe doubled.
void expect_original(const Table& t, int id) {
  EXPECT_EQ(t.title, " 'Bob''s tensors'");
  ASSERT_EQ(t.rows.size(), 3u);
  const int ncc = id % 10 == 2 ? 2 : id % 10 == 3 ? 3 : 0;
  for (std::size_t r = 0; r < 3; ++r) {
    const Euler& e = kEuler[r];
    if (id < 250) {
      EXPECT_NEAR(field_value(field(t, r, "theta")), e.th, 6e-4) << r;
      EXPECT_NEAR(field_value(field(t, r, "phi")), e.ph, 6e-4) << r;
      EXPECT_NEAR(field_value(field(t, r, "psi")), e.ps, 6e-4) << r;
    }
    for (int k = 1; k <= 3; ++k) {
      double a = 0, p = 0;
      axis_of(e, k, a, p);
      const std::string s = cat({"S", n_(k)});
      double u[3], v[3];
      const double a2 = field_value(field(t, r, s + ".azimuth")) * kD2R, p2 = field_value(field(t, r, s + ".plunge")) * kD2R;
      u[0] = std::cos(a * kD2R) * std::cos(p * kD2R);
      u[1] = std::sin(a * kD2R) * std::cos(p * kD2R);
      u[2] = std::sin(p * kD2R);
      v[0] = std::cos(a2) * std::cos(p2);
      v[1] = std::sin(a2) * std::cos(p2);
      v[2] = std::sin(p2);
      const double c = std::fabs(u[0] * v[0] + u[1] * v[1] + u[2] * v[2]);
      EXPECT_GT(c, std::cos(0.002 * kD2R)) << s << " of tensor " << r + 1;
    }
    EXPECT_NEAR(field_value(field(t, r, "r0")), e.r0, 1e-9) << r;
    const char* cn[3] = {"x-long", "y-lat", "z-depth"};
    for (int k = 0; k < ncc; ++k) {
      const std::string f = field(t, r, cn[k]);
      EXPECT_EQ(f.find('*'), std::string::npos) << f;
      EXPECT_EQ(static_cast<float>(field_value(f)), static_cast<float>(e.cc[k])) << cn[k] << " " << f;
    }
    EXPECT_EQ(field_value(field(t, r, "id")), static_cast<double>(r + 1));
    EXPECT_EQ(field(t, r, "label"), "'label unread => generated'");
  }
}

TEST(SttFilesQovRun, EveryTypeInEveryLayoutReadsBack) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  for (const TypeRun& tr : type_runs()) {
    SCOPED_TRACE("type " + n_(tr.id));
    const std::string orig = dir("orig" + n_(tr.id) + ".txt");
    std::ofstream(orig) << original_table(tr.id);
    std::string input = "\n";
    bool sh_loaded = false;  // a "+aSh,iv" set is loaded
    for (const LayoutRun& l : tr.layouts) {
      const std::string a = dir(cat({n_(tr.id), "_", n_(l.number), "_a.csv"}));
      const std::string b = dir(cat({n_(tr.id), "_", n_(l.number), "_b.csv"}));
      input += read_table(tr.id, orig, sh_loaded);
      if (l.sh) input += kShv;
      input += write_table(l.ifmt, a);
      input += read_table(l.back, a, l.sh);
      if (l.sh) input += kShv;
      input += write_table(l.ifmt, b);
      sh_loaded = l.sh;
    }
    input += "9999\n";
    const QovRun run = run_qov(input, {{}, 60.0});
    ASSERT_FALSE(run.timed_out);
    ASSERT_EQ(run.status, 0) << run.masked.substr(run.masked.size() > 4000 ? run.masked.size() - 4000 : 0);
    EXPECT_FALSE(contains(run.masked, "ERROR")) << run.masked;
    std::size_t written = 0;
    for (std::size_t p = run.masked.find(" WRITING COMPLETED\n"); p != std::string::npos;
         p = run.masked.find(" WRITING COMPLETED\n", p + 1))
      ++written;
    EXPECT_EQ(written, 2 * tr.layouts.size());
    for (const LayoutRun& l : tr.layouts) {
      SCOPED_TRACE("layout " + n_(l.number));
      const std::string a = dir(cat({n_(tr.id), "_", n_(l.number), "_a.csv"}));
      const std::string b = dir(cat({n_(tr.id), "_", n_(l.number), "_b.csv"}));
      expect_fields_match_names(a, l.ncol, 3);
      expect_fields_match_names(b, l.ncol, 3);
      const Table ta = parse(a), tb = parse(b);
      EXPECT_EQ(ta.names.size(), l.ncol);
      expect_original(ta, tr.id);
      expect_same_tensors(ta, tb);
    }
  }
}

TEST(SttFilesQovRun, RefusalsWithNothingLoaded) {
  // 201 refuses (its frame pauses), then the reader's first menu.
  const QovRun run = run_qov("\n201\n\n200\n99\n9999\n");
  ASSERT_FALSE(run.timed_out);
  ASSERT_EQ(run.status, 0);
  const std::string& t = run.masked;
  const std::string slash = " " + std::string(50, '/') + "\n";
  EXPECT_TRUE(contains(t, cat({" New value =           201\n ..........................................\n", slash,
                               " ///", std::string(10, ' '), "subroutine   sttwrite   ", std::string(10, ' '), "///\n",
                               " ///                  WARNING                   ///\n", slash,
                               " DATA TYPE NAME = STRESS (NONE YET)        \n DATA TYPE ID   =    0\n",
                               " DATA TYPE INDEX=    0\n CANNOT WRITE THIS DATA TYPE\n ====> VERIFY DATA TYPE\n",
                               " OUTPUT FILE HAS NOT BEEN WRITTEN\n ====> DATA ARE UNSAVED\n",
                               " ====> EXITING WITHOUT SAVING DATA\n ===> HIT RETURN TO CONTINUE\n", slash,
                               " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n @ main program"})))
      << t;
  EXPECT_FALSE(contains(t, "\n STRESS TENSOR DATA OUTPUT\n"));
  // The write line of the main menu waits for a type.
  EXPECT_FALSE(contains(t, "Write data to file ...................201"));
  EXPECT_TRUE(contains(t, " Read data from file ..................200\n Full data status .....................210\n"));
  EXPECT_TRUE(contains(t, " CURRENT DEFAULT TYPE:\n Type name    : Si(Euler)+r0\n Type ID      : 200\n"));
  // The start-up lines of the reader and the writer, after the plot symbols
  // of the tensors and before the horizontal stress.
  const std::size_t symbols = t.find(" INITIALIZING STRESS TENSOR PARAMETERS\n");
  const std::size_t in = t.find(" @ subroutine sttread               v8.8 2016-11-02\n"
                                " @=================================================\n"
                                " INITIALIZING STRESS TENSOR DATA INPUT\n");
  const std::size_t out = t.find(" @ subroutine sttwrite              v6.1 2020-09-24\n"
                                 " @=================================================\n"
                                 " INITIALIZING STRESS TENSOR DATA OUTPUT\n");
  const std::size_t shv = t.find(" INITIALIZING S1,2,3 -> SH,h,v\n");
  ASSERT_NE(in, std::string::npos);
  ASSERT_NE(out, std::string::npos);
  EXPECT_LT(symbols, in);
  EXPECT_LT(in, out);
  EXPECT_LT(out, shv);
}

TEST(SttFilesQovRun, GivenUpAndFailedReads) {
  ScratchDir dir;
  const std::string good = dir("good.txt"), other = dir("other.txt"), bad = dir("bad.txt");
  std::ofstream(good) << " 'good'\n 'n'\n 10 20 30 0.5\n 40 50 60 0.5\n";
  std::ofstream(other) << " 'other'\n 'n'\n 1 2 3 4 5 6 0.5\n";
  std::ofstream(bad) << " 'bad'\n 'n'\n 1 2 3 0.5\n 4 x 6 0.5\n";
  const std::string input = cat({"\n", read_table(200, good),
                                 // Another type, left with "EXIT WITHOUT READING"; the warning pauses.
                                 "200\n100\n250\n99\n1000\n", other, "\n\n\n99\n\n99\n",
                                 // A letter in a data line: two frames pause, "Exit", the reset pauses.
                                 "200\n100\n200\n99\n1000\n", bad, "\n\n\n\n\n\n99\n\n99\n", "9999\n"});
  const QovRun run = run_qov(input);
  ASSERT_FALSE(run.timed_out);
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  const std::string kept = " INPUT FILE HAS NOT BEEN READ\n ==> NO ACTION\n";
  const std::string reset = " INPUT FILE HAS NOT BEEN READ\n ====> DATA RESET TO NONE\n";
  ASSERT_TRUE(contains(t, kept)) << t;
  ASSERT_TRUE(contains(t, reset));
  EXPECT_LT(t.find(kept), t.find(reset));
  // The main menu after each read: the set, then the same set, then none.
  const std::string loaded = " type name      : Si(Euler)+r0\n type index     :    200\n nb of variables:     13\n"
                             " nb of data     :      2\n max nb of data :   3000\n input file name: good.txt\n";
  const std::string none = " type name      : STRESS (NONE YET)\n type index     :      0\n";
  const std::size_t after_kept = t.find(loaded, t.find(kept));
  ASSERT_NE(after_kept, std::string::npos) << t;
  EXPECT_LT(after_kept, t.find(reset));
  const std::size_t after_reset = t.find("STRESS TENSOR DATA STATUS", t.find(reset));
  ASSERT_NE(after_reset, std::string::npos);
  EXPECT_EQ(t.find(" -------------------------------------------\n" + none, after_reset - 46), after_reset + 26)
      << t.substr(after_reset, 400);
  EXPECT_TRUE(contains(t, " Write data to file ...................201\n"));
}

TEST(SttFilesQovRun, WorkedExampleAsATableRow) {
  ScratchDir dir;
  const std::string in = dir("ex.txt"), out = dir("ex_3er.csv");
  std::ofstream(in) << " 'example'\n 'theta' 'phi' 'psi' 'r0'\n 370 100 10 0.3\n";
  const QovRun run = run_qov(cat({"\n", read_table(200, in), write_table(1, out), "9999\n"}));
  ASSERT_EQ(run.status, 0) << run.masked;
  const Table t = parse(out);
  ASSERT_EQ(t.rows.size(), 1u);
  EXPECT_EQ(field(t, 0, "theta"), " 190.000");  // after the blank that begins the record
  EXPECT_EQ(field(t, 0, "phi"), "  80.000");
  EXPECT_EQ(field(t, 0, "psi"), " -10.000");
  EXPECT_EQ(field(t, 0, "S1.azimuth"), " 100.000");
  EXPECT_EQ(field(t, 0, "S1.plunge"), "  10.000");
  EXPECT_NEAR(field_value(field(t, 0, "S2.azimuth")), 188.25, 0.005);
  EXPECT_NEAR(field_value(field(t, 0, "S2.plunge")), -9.85, 0.005);
  EXPECT_NEAR(field_value(field(t, 0, "S3.azimuth")), 234.56, 0.005);
  EXPECT_NEAR(field_value(field(t, 0, "S3.plunge")), 75.89, 0.005);
  EXPECT_EQ(field(t, 0, "r0"), "   0.300");
}

// The format chosen in the write menu (201) is the current one when the menu
// comes back, the last of the type's formats too, and the next write takes
// its layout.
TEST(SttFilesQovRun, TheFormatChosenIsKeptForTheNextWrite) {
  struct Case {
    int ifmt;
    const char* first_name;  // of the written table's columns
  } cases[] = {{1, "theta"}, {2, "S1.azimuth"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ifmt);
    ScratchDir dir;
    const std::string in = dir("ex.txt"), out = dir("ex.csv");
    std::ofstream(in) << " 'example'\n 'theta' 'phi' 'psi' 'r0'\n 370 100 10 0.3\n";
    const QovRun run =
        run_qov(cat({"\n", read_table(200, in), "201\n", n_(c.ifmt), "\n99\n201\n1000\n", out, "\n\n99\n9999\n"}));
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    // The menu of the second 201 of the main menu.
    const std::string answer = " New value =           201\n";
    const std::size_t first = t.find(answer);
    ASSERT_NE(first, std::string::npos) << t;
    const std::size_t second = t.find(answer, first + answer.size());
    ASSERT_NE(second, std::string::npos) << t;
    EXPECT_TRUE(contains(t.substr(second), " Current format index:    " + n_(c.ifmt) + "\n")) << t.substr(second);
    const Table written = parse(out);
    ASSERT_FALSE(written.names.empty());
    EXPECT_EQ(written.names[0], c.first_name);
  }
}

// Catalogue and axis files read and written in the layout of their type.
TEST(SttFilesQovRun, CatalogueFiles) {
  ScratchDir dir;
  // The fourth event of the fixture with a letter in its latitude (its point in place).
  std::vector<std::string> ls = lines_of(file_text(data_file("stress_cmt10.ndk")));
  ls[15].replace(26, 7, " -1x.50");
  std::string bad_text;
  for (const std::string& l : ls) bad_text += l + "\n";
  const std::string bad = dir("bad.ndk"), empty = dir("empty.ndk"), axes = dir("axes.txt");
  std::ofstream(bad) << bad_text;
  std::ofstream(empty) << "";
  std::ofstream(axes) << "'S1 and S3'\n'a1 p1 a3 p3'\n0 0 90 80\n";
  const std::string real = dir("real.csv"), ten = dir("ten.csv"), dek = dir("dek.csv"), two = dir("two.csv");
  const std::string input =
      cat({"\n", read_fixed(253, 2, data_file("C200604092050A.ndk")), write_table(1, real),
           read_fixed(253, 2, data_file("stress_cmt10.ndk")), write_table(1, ten),
           read_fixed(253, 3, data_file("stress_cmt4.dek")), write_table(1, dek), read_fixed(253, 2, bad),
           read_fixed(253, 2, empty), read_fixed(250, 2, axes), write_table(2, two), "9999\n"});
  const QovRun run = run_qov(input, {{}, 30.0});
  ASSERT_FALSE(run.timed_out);
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;

  const Table r = parse(real);
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.title, " 'C200604092050A.ndk'");
  EXPECT_EQ(field(r, 0, "label"), "'C200604092050A'");
  EXPECT_EQ(field(r, 0, "x-long"), "   -70.2400");
  EXPECT_EQ(field(r, 0, "y-lat"), "   -20.4500");
  EXPECT_EQ(field(r, 0, "z-depth"), "    34.6000");
  EXPECT_EQ(field(r, 0, "S1.azimuth"), " 308.000");
  EXPECT_EQ(field(r, 0, "S1.plunge"), "  15.000");
  EXPECT_EQ(field(r, 0, "r0"), "   0.500");
  EXPECT_EQ(field(r, 0, "id"), "   1");
  expect_fields_match_names(real, 15, 1);

  const Table tt = parse(ten);
  ASSERT_EQ(tt.rows.size(), 10u);
  EXPECT_EQ(field(tt, 3, "label"), "'C200101010004A'");
  EXPECT_EQ(field(tt, 9, "id"), "  10");
  expect_fields_match_names(ten, 15, 10);
  const Table td = parse(dek);
  ASSERT_EQ(td.rows.size(), 4u);
  EXPECT_EQ(field(td, 1, "label"), "'B010102A'");
  EXPECT_EQ(field(td, 1, "y-lat"), "   -25.5000");
  expect_fields_match_names(dek, 15, 4);

  EXPECT_TRUE(contains(t, " WHILE READING DATA NUMBER 4\n Input file bad.ndk has been closed\n")) << t;
  // The empty file leaves the set as the failed read left it: none.
  EXPECT_TRUE(contains(t,
                       " REACHED END OF FILE\n IN FILE: empty.ndk\n WHILE READING   1 th LINE\n"
                       " INPUT FILE HAS NOT BEEN READ\n ==> NO ACTION\n"))
      << t;
  EXPECT_FALSE(contains(t, " Input file empty.ndk is closed\n"));

  const Table tw = parse(two);
  ASSERT_EQ(tw.rows.size(), 1u);
  EXPECT_EQ(tw.title, " 'S1 and S3'");
  EXPECT_EQ(field(tw, 0, "label"), "'Generated label'");
  EXPECT_EQ(field(tw, 0, "S2.azimuth"), "  90.000");
  EXPECT_EQ(field(tw, 0, "S2.plunge"), " -10.000");
  EXPECT_EQ(field(tw, 0, "S3.plunge"), "  80.000");
  expect_fields_match_names(two, 12, 1);
}

}  // namespace
}  // namespace qov::e2e
