// Fault files written and read back by the real program on piped answers:
// every layout that can be read again comes back as the same data set, an
// EM file goes out as EM and EF and the EF file returns the same faults, 3000
// data pass through the fixed columns of EF, and the count of saved data is
// that of the records written.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::e2e {
namespace {

std::string n_(int v) { return std::to_string(v); }

// Blank answers for the pauses of frames and the defaults of a table read;
// the reader's "command" question skips the ones left over.
const std::string kBlanks(12, '\n');

// Main menu 100: the type (when it must change), the format, the file.
std::string read_file(int ifmt, const std::string& path, int change_to = 0) {
  const std::string type = change_to != 0 ? cat({"100\n", n_(change_to), "\n99\n"}) : "";
  return cat({"100\n", type, n_(ifmt), "\n1000\n", path, "\n", kBlanks, "99\n"});
}
// Main menu 101: the format, write, the file, close it (default yes), leave.
std::string write_file(int ifmt, const std::string& path) {
  return cat({"101\n", n_(ifmt), "\n1000\n", path, "\n\n99\n"});
}

// Column tables of each type to start from; the title has an apostrophe.
const std::string kTitle = " 'North''s block'\n";
std::string table_of(int id) {
  switch (id) {
    case 100:
      return kTitle + " 'strike'\t'dip'\t'rake'\n 30 60 -140\n 359.96 45 30\n 120 80 100\n 200.04 35 -45\n" +
             " 89.96 70 0.04\n 314.96 20 -179.96\n";
    case 400: return kTitle + " 'strike'\t'dip'\n 30 60\n 359.96 45\n 89.96 89.6\n 270.04 0.4\n";
    case 300:
    case 320:
      return kTitle + " 's1' 'd1' 'r1' 's2' 'd2' 'r2'\n 10 50 -90 190 40 -90\n 359.96 30.5 45.25 120 70 150\n";
    default:  // 313, 323: the coordinates come last in the file
      return kTitle + " 's1' 'd1' 'r1' 's2' 'd2' 'r2' 'x' 'y' 'z'\n 10 50 -90 190 40 -90 12.5 -3.25 10\n" +
             " 359.96 30.5 45.25 120 70 150 1234567.5 -0.5 0\n";
  }
}
int count_of(int id) { return id == 100 ? 6 : id == 400 ? 4 : 2; }

TEST(FaultFilesQovRun, EveryReadableLayoutComesBackAsTheSameDataSet) {
  struct Case {
    int id, ifmt, read_back;  // type, written format, input format that reads it
    bool fixed;               // EF or EFP: the title comes back as its first word
    int ncol;                 // names of a TAB table (0: not a TAB table)
    int nslip;                // slip azimuth and plunge fields at the end of a record
  };
  const Case cases[] = {
      {100, 1, 1, false, 5, 2},  {100, 2, 1, false, 6, 2}, {100, 3, 3, false, 0, 0},  {100, 4, 4, true, 0, 0},
      {300, 1, 1, false, 8, 0},  {313, 1, 1, false, 15, 4}, {320, 1, 1, false, 8, 0}, {323, 1, 1, false, 15, 4},
      {400, 1, 1, false, 2, 0},  {400, 2, 1, false, 3, 0},  {400, 3, 3, false, 0, 0},  {400, 4, 4, true, 0, 0},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string what = n_(c.id) + "/" + n_(c.ifmt);
    const std::string first = dir("first.txt"), second = dir("second.txt");
    const std::string input =
        cat({"\n", read_file(1, "source.txt", c.id == 100 ? 0 : c.id), write_file(c.ifmt, first),
             read_file(c.read_back, first), write_file(c.ifmt, second), "9999\n"});
    const QovRun run = run_qov(input, {{{"source.txt", table_of(c.id)}}, 60.0});
    ASSERT_EQ(run.status, 0) << what << run.masked;
    const std::string& t = run.masked;
    // Read back whole and without any repair.
    EXPECT_EQ(contains(t, " Actually read   :      " + n_(count_of(c.id)) + " DATA\n"), c.read_back != 1)
        << what;
    EXPECT_FALSE(contains(t, "REQUIRES CORRECTION")) << what << t;
    EXPECT_FALSE(contains(t, "input strike out of [0,360[")) << what;
    EXPECT_FALSE(contains(t, "THE INPUT FILE CONTAINS ERRORS")) << what;

    const std::vector<std::string> a = lines_of(file_text(first)), b = lines_of(file_text(second));
    ASSERT_EQ(a.size(), b.size()) << what;
    const std::size_t header = c.fixed ? 1 : 2;
    ASSERT_EQ(a.size(), header + static_cast<std::size_t>(count_of(c.id)) + (c.fixed ? 1 : 0)) << what;
    EXPECT_EQ(a[0], c.fixed ? " North's block" : " 'North''s block'") << what;
    EXPECT_EQ(b[0], c.fixed ? " North's" : " 'North''s block'") << what;
    // The same type, count, angles to the written decimals, ids and labels.
    // The slip directions are computed from the angles as they were read, so
    // they may move by a tenth of a degree.
    for (std::size_t k = 1; k < a.size(); ++k) {
      if (c.nslip == 0) {
        EXPECT_EQ(a[k], b[k]) << what << " line " << k + 1;
        continue;
      }
      const std::vector<std::string> fa = split_tabs(a[k]), fb = split_tabs(b[k]);
      ASSERT_EQ(fa.size(), fb.size()) << what;
      for (std::size_t j = 0; j < fa.size(); ++j) {
        if (j + static_cast<std::size_t>(c.nslip) < fa.size()) {
          EXPECT_EQ(fa[j], fb[j]) << what << " line " << k + 1 << " field " << j + 1;
          continue;
        }
        double d = std::fabs(std::atof(fa[j].c_str()) - std::atof(fb[j].c_str()));
        if (d > 180.0) d = 360.0 - d;
        EXPECT_LE(d, 0.2) << what << " line " << k + 1 << " field " << j + 1;
      }
    }
    if (c.ncol > 0) {
      const std::string counts = n_(c.ncol) + " " + n_(count_of(c.id)) + " 0";
      EXPECT_EQ(awk_field_counts(first), counts) << what;
    }
  }
}

// Fields of an EM record: strike, dip, dd, pitch, sd, typ, nb.
struct Em {
  double strike, dip, pitch;
  char dd, sd, typ;
  int nb;
};
std::vector<Em> em_records(const std::string& path) {
  std::vector<Em> out;
  const std::vector<std::string> ls = lines_of(file_text(path));
  for (std::size_t k = 2; k < ls.size(); ++k) {
    const std::vector<std::string> f = split_tabs(ls[k]);
    EXPECT_EQ(f.size(), 7u) << ls[k];
    if (f.size() != 7) continue;
    out.push_back({std::atof(f[0].c_str()), std::atof(f[1].c_str()), std::atof(f[3].c_str()), f[2][1], f[4][1],
                   f[5][1], std::atoi(f[6].c_str())});
  }
  return out;
}
// The same fields of an EF record, from their columns.
std::vector<Em> ef_records(const std::string& path) {
  std::vector<Em> out;
  const std::vector<std::string> ls = lines_of(file_text(path));
  for (std::size_t k = 1; k + 1 < ls.size(); ++k) {
    const std::string r = ls[k] + std::string(80, ' ');
    out.push_back({std::atof(r.substr(2, 3).c_str()), std::atof(r.substr(9, 2).c_str()),
                   std::atof(r.substr(20, 2).c_str()), r[16], r[25], r[34], std::atoi(r.substr(69, 3).c_str())});
  }
  EXPECT_EQ(ls.back(), "  450") << path;
  return out;
}

// Vectors North-East-Down, worked out here from an Etchecopar record.
struct V {
  double x, y, z;
};
double dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V scaled(V a, double k) { return {a.x * k, a.y * k, a.z * k}; }
V sum(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
using refgeo::kD2R;
V horizontal(double az) { return {std::cos(az * kD2R), std::sin(az * kD2R), 0}; }
V down_dip(const Em& r) {
  return sum(scaled(horizontal(r.strike + 90.0), std::cos(r.dip * kD2R)), V{0, 0, std::sin(r.dip * kD2R)});
}
V normal_of(const Em& r) {
  const V h = horizontal(r.strike + 90.0);
  return sum(scaled(h, -std::sin(r.dip * kD2R)), V{0, 0, std::cos(r.dip * kD2R)});
}
double letter_az(char c) { return c == 'N' ? 0 : c == 'E' ? 90 : c == 'S' ? 180 : 270; }
// The slip line descends toward the end of the strike line that sd names, at
// the pitch from it; the movement letter gives the sense of the hanging wall.
V slip_of(const Em& r) {
  const V u = horizontal(r.strike);
  const V end = dot(horizontal(letter_az(r.sd)), u) > 0 ? u : scaled(u, -1.0);
  V line = sum(scaled(end, std::cos(r.pitch * kD2R)), scaled(down_dip(r), std::sin(r.pitch * kD2R)));
  const double along = r.typ == 'N' ? dot(line, down_dip(r))
                       : r.typ == 'I' ? -dot(line, down_dip(r))
                       : r.typ == 'S' ? dot(line, u)
                                      : -dot(line, u);
  return along < 0 ? scaled(line, -1.0) : line;
}
double angle_deg(V a, V b) {
  const double c = dot(a, b) / std::sqrt(dot(a, a) * dot(b, b));
  return std::acos(std::fmin(1.0, c)) / kD2R;
}

TEST(FaultFilesQovRun, EmWrittenAsEmAndEfAndTheEfFileReadBack) {
  // Field notation: either end of the strike line, a slip azimuth, a split record.
  const std::string em =
      " 'Two blocks'\n 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'\n"
      "  30.0\t60.0\t'E'\t40.0\t'S'\t'N'\t7\n"
      " 210.4 35.6 W 22.5 N I 8\n"
      " 300 80 N 135 a D 9\n"
      " 134.6 89.5 S\n 44.5 E S 10\n";
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string em1 = dir("out.em"), ef1 = dir("out.ef"), em2 = dir("back.em");
  const std::string input = cat({"\n", read_file(3, "in.em"), write_file(3, em1), write_file(4, ef1),
                                 read_file(4, ef1), write_file(3, em2), "9999\n"});
  const QovRun r = run_qov(input, {{{"in.em", em}}, 30.0});
  ASSERT_EQ(r.status, 0) << r.masked;
  EXPECT_FALSE(contains(r.masked, "ERROR")) << r.masked;

  const std::vector<Em> a = em_records(em1), e = ef_records(ef1), b = em_records(em2);
  ASSERT_EQ(a.size(), 4u);
  ASSERT_EQ(e.size(), 4u);
  ASSERT_EQ(b.size(), 4u);
  // As written from the field notation: right-hand-rule strikes.
  EXPECT_EQ(a[0].strike, 30.0);
  EXPECT_EQ(a[1].strike, 210.4);  // dipping NW: the strike is already the right-hand one
  EXPECT_EQ(a[2].strike, 300.0);  // dipping NE
  EXPECT_EQ(a[3].strike, 134.6);
  for (std::size_t k = 0; k < a.size(); ++k) {
    const std::string what = "datum " + n_(static_cast<int>(k) + 1);
    // The EF record is the EM fault to the nearest degree: the same plane and
    // the same slip vector, sense included.
    EXPECT_EQ(e[k].strike, std::round(a[k].strike)) << what;
    EXPECT_LE(std::fabs(e[k].dip - a[k].dip), 0.5) << what;
    EXPECT_LE(std::fabs(e[k].pitch - a[k].pitch), 0.5) << what;
    EXPECT_LT(angle_deg(normal_of(e[k]), normal_of(a[k])), 0.8) << what;
    EXPECT_LT(angle_deg(slip_of(e[k]), slip_of(a[k])), 1.2) << what;
    EXPECT_EQ(e[k].nb, a[k].nb) << what;
    // Read back from EF and written as EM, the record is the EF one exactly.
    EXPECT_EQ(b[k].strike, e[k].strike) << what;
    EXPECT_EQ(b[k].dip, e[k].dip) << what;
    EXPECT_EQ(b[k].pitch, e[k].pitch) << what;
    EXPECT_EQ(b[k].dd, e[k].dd) << what;
    EXPECT_EQ(b[k].sd, e[k].sd) << what;
    EXPECT_EQ(b[k].typ, e[k].typ) << what;
    EXPECT_EQ(b[k].nb, e[k].nb) << what;
  }
  EXPECT_EQ(lines_of(file_text(em1))[0], " 'Two blocks'");
  EXPECT_EQ(lines_of(file_text(em2))[0], " 'Two'");
}

// A pitch of zero measured from the forward end of the strike line is a
// rake of -0.0: the EM record read and written again, and the table fault
// whose pitch rounds to zero from it, are written with the pitch 0.0 from
// the backward end, which reads back as the same record. A slip along the
// strike (rake 0) has the plunge 0.0.
TEST(FaultFilesQovRun, AZeroPitchIsWrittenWithoutAMinusSign) {
  const std::string em = " 'zero pitch'\n 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'\n 0 30 'E' 0 'N' 'S' 1\n";
  const std::string table = " 'zero pitch'\n 'strike'\t'dip'\t'rake'\n 0 30 -0.01\n 30 40 0\n";
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string em1 = dir("em1.csv"), em2 = dir("em2.csv"), em3 = dir("em3.csv"), sdr = dir("sdr.csv");
  const std::string input = cat({"\n", read_file(3, "in.em"), write_file(3, em1), read_file(3, em1), write_file(3, em2),
                                 read_file(1, "in.txt"), write_file(3, em3), write_file(1, sdr), "9999\n"});
  const QovRun run = run_qov(input, {{{"in.em", em}, {"in.txt", table}}, 30.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_FALSE(contains(run.masked, "ERROR")) << run.masked;
  const std::string record = "   0.0\t  30.0\t'E'\t   0.0\t'S'\t'S'\t   ";
  for (const std::string& path : {em1, em2, em3}) {
    const std::vector<std::string> ls = lines_of(file_text(path));
    ASSERT_GE(ls.size(), 3u) << path;
    EXPECT_EQ(ls[2], record + "1") << path;
  }
  const std::vector<std::string> ls = lines_of(file_text(sdr));
  ASSERT_EQ(ls.size(), 4u);
  EXPECT_EQ(ls[2], "    0.0\t  30.0\t   0.0\t   0.0\t   0.0");
  EXPECT_EQ(ls[3], "   30.0\t  40.0\t   0.0\t  30.0\t   0.0");
}

// Coordinates of a few ten-thousandths keep their four decimals, rounded as
// decimals round; one that rounds to zero from below is written 0.0000.
TEST(FaultFilesQovRun, SmallCoordinatesKeepTheirFourDecimals) {
  struct Case {
    const char *x, *y, *z;     // as the table gives them
    const char *wx, *wy, *wz;  // f11.4, to the nearest ten-thousandth
  };
  const Case cases[] = {
      {"0.0004", "-0.0003", "0.00049", "0.0004", "-0.0003", "0.0005"},
      {"-0.00004", "0.00006", "-0.00051", "0.0000", "0.0001", "-0.0005"},
      {"0.0001", "-0.00015", "0.00951", "0.0001", "-0.0002", "0.0095"},
  };
  std::string table = " 'small'\n 's1' 'd1' 'r1' 's2' 'd2' 'r2' 'x' 'y' 'z'\n";
  for (const Case& c : cases) table += cat({" 10 50 -90 190 40 -90 ", c.x, " ", c.y, " ", c.z, "\n"});
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string out = dir("out.csv");
  const QovRun run =
      run_qov(cat({"\n", read_file(1, "in.txt", 313), write_file(1, out), "9999\n"}), {{{"in.txt", table}}, 30.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::vector<std::string> ls = lines_of(file_text(out));
  ASSERT_EQ(ls.size(), 2 + std::size(cases));
  const auto f11 = [](const char* v) { return std::string(11 - std::string_view(v).size(), ' ') + v; };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const std::vector<std::string> f = split_tabs(ls[k + 2]);
    ASSERT_GE(f.size(), 9u) << ls[k + 2];
    EXPECT_EQ(f[6], f11(cases[k].wx)) << cases[k].x;
    EXPECT_EQ(f[7], f11(cases[k].wy)) << cases[k].y;
    EXPECT_EQ(f[8], f11(cases[k].wz)) << cases[k].z;
  }
}

// The data an EM file leaves out are named with their values as a table
// writes them, a rake that rounds to zero from below as 0.0.
TEST(FaultFilesQovRun, DataLeftOutOfAnEmFileAreNamedWithTheirWrittenValues) {
  const std::string table =
      " 'left'\n 'strike'\t'dip'\t'rake'\n 10 90.4 -0.03\n 20 30 40\n 30 90.44 -0.06\n 40 90.6 0.04\n";
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string em = dir("out.em");
  // The warning of the data left out pauses once.
  const QovRun run = run_qov(cat({"\n", read_file(1, "in.txt"), "101\n3\n1000\n", em, "\n\n\n99\n", "9999\n"}),
                             {{{"in.txt", table}}, 30.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(contains(run.masked,
                       " CANNOT BE READ BACK FROM THIS LAYOUT FOR:\n"
                       " datum 1 id 1 strike 10.0 dip 90.4 rake 0.0\n"
                       " datum 3 id 3 strike 30.0 dip 90.4 rake -0.1\n"
                       " datum 4 id 4 strike 40.0 dip 90.6 rake 0.0\n"
                       " ==> DATA LEFT OUT OF THE FILE = 3\n"))
      << run.masked;
  const std::vector<std::string> ls = lines_of(file_text(em));
  ASSERT_EQ(ls.size(), 3u);
  EXPECT_EQ(ls[2], "  20.0\t  30.0\t'E'\t  40.0\t'S'\t'S'\t   2");
}

TEST(FaultFilesQovRun, ThreeThousandDataThroughTheFixedColumns) {
  std::string table = " 'Many'\n 'strike'\t'dip'\t'rake'\n";
  for (int i = 1; i <= 3000; ++i) table += cat({" ", n_(i % 360), "\t45\t", n_(i % 170 - 85), "\n"});
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string ef = dir("many.ef"), em = dir("many.em");
  // The id warning of the EF write pauses once.
  const std::string input = cat({"\n", read_file(1, "many.txt"), "101\n4\n1000\n", ef, "\n\n\n99\n",
                                 read_file(4, ef), write_file(3, em), "9999\n"});
  const QovRun run = run_qov(input, {{{"many.txt", table}}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " NUMBER OF SAVED DATA =   3000\n")) << t;
  // Ids 1000 to 3000 do not fit the three columns: one warning tells how many.
  EXPECT_TRUE(contains(t, "2001")) << t;
  // Read back: all 3000, no capacity warning, nothing altered.
  EXPECT_TRUE(contains(t, " Actually read   :   3000 DATA\n"));
  EXPECT_FALSE(contains(t, "Stopped at max nb of data"));
  EXPECT_FALSE(contains(t, "DATA HAVE BEEN ALTERED"));
  const std::vector<std::string> ls = lines_of(file_text(ef));
  ASSERT_EQ(ls.size(), 3002u);
  EXPECT_EQ(ls[999].substr(69, 3), "999");
  EXPECT_EQ(ls[1000].substr(69, 3), "  0");
  EXPECT_EQ(ls[3000].substr(69, 3), "  0");
  const std::vector<std::string> back = lines_of(file_text(em));
  ASSERT_EQ(back.size(), 3002u);
  EXPECT_EQ(split_tabs(back[1001]).back(), "   0");
}

// The data records of an Etchecopar file as counted from its lines: those
// that begin with a number, but the end record of EF and EFP (the titles and
// the names lines begin with a letter or an apostrophe).
std::size_t etchecopar_records(const std::string& path) {
  std::size_t n = 0;
  for (const std::string& l : lines_of(file_text(path))) {
    const std::size_t first = l.find_first_not_of(' ');
    if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(l[first])) && l != "  450") ++n;
  }
  return n;
}
// Every "NUMBER OF SAVED DATA =" of a transcript, in order.
std::vector<int> saved_counts(const std::string& t) {
  const std::string label = " NUMBER OF SAVED DATA =";
  std::vector<int> out;
  for (std::size_t at = t.find(label); at != std::string::npos; at = t.find(label, at + 1))
    out.push_back(std::atoi(t.c_str() + at + label.size()));
  return out;
}

// A datum whose dip rounds outside [0, 90] (95, kept as read) is left out
// of the Etchecopar layouts: the count of saved data is that of the records
// in the file, one block alone or blocks appended to the kept file.
TEST(FaultFilesQovRun, TheSavedCountIsWhatTheEtchecoparFileHolds) {
  struct Case {
    int id, ifmt;
    bool append;  // a second block appended to the file kept open
  };
  const std::string faults = " 'faults'\n 'strike' 'dip' 'rake'\n -0.03 95.0 -0.03\n 30.0 60.0 45.0\n";
  const std::string planes = " 'planes'\n 'strike' 'dip'\n -0.03 95.0\n 30.0 60.0\n";
  for (const Case& c : {Case{100, 3, false}, Case{100, 4, false}, Case{400, 3, false}, Case{400, 4, false},
                        Case{100, 3, true}, Case{400, 4, true}}) {
    const std::string what = n_(c.id) + "/" + n_(c.ifmt) + (c.append ? " appended" : "");
    ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string out = dir("out.txt");
    // The write: the pause of the warning on the datum left out, then the
    // close question; appending, "n" to it, the second write (the pauses of
    // the warnings "is already opened" and on the datum left out) and the close.
    const std::string write =
        cat({"101\n", n_(c.ifmt), "\n1000\n", out, "\n\n", c.append ? "n\n1000\n\n\n\n" : "\n", "99\n"});
    const std::string input = cat({"\n", read_file(1, "in.txt", c.id == 100 ? 0 : c.id), write, "9999\n"});
    const QovRun run = run_qov(input, {{{"in.txt", c.id == 100 ? faults : planes}}, 30.0});
    ASSERT_EQ(run.status, 0) << what << run.masked;
    const std::string& t = run.masked;
    const std::size_t blocks = c.append ? 2 : 1;
    EXPECT_EQ(support::count_of(t, " ==> DATA LEFT OUT OF THE FILE = 1\n"), blocks) << what << t;
    const std::vector<int> saved = saved_counts(t);
    ASSERT_EQ(saved.size(), blocks) << what << t;
    int reported = 0;
    for (const int n : saved) {
      EXPECT_EQ(n, 1) << what;
      reported += n;
    }
    EXPECT_EQ(static_cast<std::size_t>(reported), etchecopar_records(out)) << what << file_text(out);
    EXPECT_EQ(etchecopar_records(out), blocks) << what << file_text(out);
  }
}

TEST(FaultFilesQovRun, WriterInACommandFileShowsItsMenuAndTakesTheBuiltName) {
  const std::string em = " 'Cmd'\n 'strike'\n 30 60 E 40 S N 7\n";
  // The command file reads the EM file, writes it as EM under the built name
  // (an empty answer), closes it and leaves the menu.
  const std::string commands = "100\n3\n1000\nin.em\n\n99\n101\n3\n1000\n\n\n99\n5000\n5002\n";
  const QovRun run = run_qov("\n5000\n5001\n\n9999\n", {{{"in.em", em}, {"cmd380.txt", commands}}, 30.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  // Output level 2 is off: the main menu lines are not written, the writer's are.
  const std::size_t from = t.find("Standard input redirected from"), to = t.find("Command file cmd380.txt closed");
  ASSERT_LT(from, to);
  const std::string in_file = t.substr(from, to - from);
  EXPECT_FALSE(contains(in_file, " Read data from file ..........")) << in_file;
  EXPECT_TRUE(contains(in_file, " EXIT...................................99\n"));
  EXPECT_TRUE(contains(t, " FAULT DATA OUTPUT\n")) << t;
  std::string line = "  EM: Modified Etchecopar";
  line.resize(37, ' ');
  EXPECT_TRUE(contains(in_file, line + "... 3\n"));
  EXPECT_TRUE(contains(t, " SET UP IS OK ==> WRITE TO FILE ......1000\n"));
  EXPECT_TRUE(contains(t, " Enter fault data output file name\n"));
  EXPECT_TRUE(contains(t, " OUTPUT FILE NAME = in.em_fs_em.csv")) << t;
  EXPECT_TRUE(contains(t, " WRITING COMPLETED\n NUMBER OF SAVED DATA =      1\n"));
  EXPECT_TRUE(contains(t, " output file in.em_fs_em.csv closed\n"));
}

}  // namespace
}  // namespace qov::e2e
