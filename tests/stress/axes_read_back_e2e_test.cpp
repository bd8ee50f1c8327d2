// Axis tables read back in the real program: random principal frames made in
// double precision, written as 3(AP)R tables with three decimals (some axes
// given upward), read (250 layout 1) and written again (201 layout 2): every
// digit back, and the table written reads back digit for digit; axes not
// perpendicular to that rounding keep S1 as read.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::e2e {
namespace {

using namespace refgeo;

// A principal frame: S1, S2, S3 = S1 x S2, and the sense each is written in
// (false: given upward, the other end of the line).
struct Frame {
  V3 s[3];
  bool down[3] = {true, true, true};
  std::string what;
};

// Writes the frames as a 3(AP)R table with three decimals (an axis given
// upward a little off the horizontal has the plunge -0.000).
std::string axes_table(const std::vector<Frame>& fs) {
  std::string t = " 'axes'\n 'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0'\n";
  for (const Frame& f : fs) {
    for (int k = 0; k < 3; ++k) {
      double az, pl;
      az_pl(f.down[k] ? f.s[k] : -1.0 * f.s[k], az, pl);
      char b[64];
      std::snprintf(b, sizeof b, " %.3f %.3f", az, pl);
      t += b;
    }
    t += " 0.500\n";
  }
  return t;
}

// The frame of a uniformly drawn rotation.
Frame random_frame(std::mt19937_64& g) {
  const Axes a = random_axes(g);
  Frame f;
  f.s[0] = a.s1;
  f.s[1] = a.s2;
  f.s[2] = a.s3;
  f.what = "random";
  return f;
}

// Axis k at azimuth az and plunge pl, the others turned about it by w
// (degrees).
Frame frame_about(int k, double az, double pl, double w) {
  const V3 u = axis_dir(az, pl), v = normal_axis(az, pl, w), x = cross(u, v);
  Frame f;
  f.s[k] = u;
  f.s[(k + 1) % 3] = v;
  f.s[(k + 2) % 3] = x;
  char b[96];
  std::snprintf(b, sizeof b, "S%d at %.3f %.3f, w %.3f", k + 1, az, pl, w);
  f.what = b;
  return f;
}

// One trip: the 3(AP)R table in, read as type 250 layout 1, written again
// by 201 format 2 to out.
QovRun axes_trip(const std::string& table, const std::string& out) {
  return run_qov("\n200\n100\n250\n99\n1\n1000\nA\n\n\n\n99\n201\n2\n1000\n" + out + "\n\n99\n9999\n",
                 {{{"A", table}}, 120.0});
}

// The rows of a table that the program wrote, read and written again: the
// same axes digit for digit, but the azimuth of an axis within 0.01 degree
// of the vertical; failures counted, the first few shown.
int rows_written_again(const std::vector<std::vector<std::string>>& a, const std::vector<std::vector<std::string>>& b) {
  int bad = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    bool ok = true;
    for (int k = 0; k < 3; ++k)
      ok = ok && written_again(a[i][2 * k], a[i][2 * k + 1], b[i][2 * k], b[i][2 * k + 1], 0.01);
    if (!ok && ++bad <= 20) {
      std::string was, got;
      for (int k = 0; k < 6; ++k) {
        was += " " + a[i][k];
        got += " " + b[i][k];
      }
      ADD_FAILURE() << "row " << i + 1 << ":" << was << " ->" << got;
    }
  }
  return bad;
}

TEST(SttAxesReadBackQovRun, RandomFramesComeBackToTheirLastDigit) {
  std::mt19937_64 g(20240517);
  std::uniform_real_distribution<double> u01(0, 1);
  std::vector<Frame> fs;
  for (int i = 0; i < 2000; ++i) fs.push_back(random_frame(g));
  const double plunges[] = {90,   89.9996, 89.999, 89.99, 89.95, 89.9,  89.8,   89.7, 89.6,
                            89.5, 89.3,    89,     0.05,  0.01,  0.001, 0.0003, 0};
  for (int k = 0; k < 3; ++k)
    for (double pl : plunges)
      for (int j = 0; j < 12; ++j) fs.push_back(frame_about(k, 30 * j + 360 * u01(g) / 12, pl, 360 * u01(g)));
  for (Frame& f : fs)
    for (bool& d : f.down) d = u01(g) > 0.25;
  ASSERT_LE(fs.size(), 3000u);

  const std::string table = axes_table(fs);
  ScratchDir dir;
  const std::string out = dir("b.txt"), again = dir("c.txt");
  QovRun run = axes_trip(table, out);
  ASSERT_EQ(run.status, 0) << run.masked;
  const auto rows = table_rows(out);
  const auto lines = lines_of(table);
  ASSERT_EQ(rows.size(), fs.size());
  int bad = 0;
  for (std::size_t i = 0; i < fs.size(); ++i) {
    std::istringstream in(lines[i + 2]);
    double was[6];
    for (double& v : was) in >> v;
    bool ok = true;
    for (int k = 0; k < 3; ++k)
      ok = ok && same_written_axis(k, was[2 * k], was[2 * k + 1], std::stod(rows[i][2 * k]),
                                   std::stod(rows[i][2 * k + 1]));
    if (!ok && ++bad <= 20) {
      std::string got;
      for (int k = 0; k < 6; ++k) got += " " + rows[i][k];
      ADD_FAILURE() << fs[i].what << ": " << lines[i + 2] << " ->" << got;
    }
  }
  EXPECT_EQ(bad, 0) << "of " << fs.size();

  // The table written reads back as it stands: axes upward or horizontal
  // come back at the ends written.
  run = axes_trip(file_text(out), again);
  ASSERT_EQ(run.status, 0) << run.masked;
  const auto rows2 = table_rows(again);
  ASSERT_EQ(rows2.size(), fs.size());
  EXPECT_EQ(rows_written_again(rows, rows2), 0) << "of " << fs.size();
}

// Rows that the program wrote, written again twice, digit for digit: an
// azimuth just below 360 written 0.000, not 360.000 (S1 of the first, S3 of
// the second); horizontal axes at the ends written, not turned round with
// S2 (the third to the seventh, S2 upward or downward, 1 or 0.001 degree
// off the horizontal); S2 0.01 degree from the vertical, above and below
// S3 0.01 degree off the horizontal, with the plunges as written. Only the
// azimuth of S2 within 0.01 degree of the vertical may move.
TEST(SttAxesReadBackQovRun, TablesItWroteComeBackDigitForDigit) {
  const std::string rows[] = {
      "   0.000\t  16.014\t  95.943\t  19.838\t 233.831\t  64.066",
      "  90.000\t   0.001\t 270.121\t  89.999\t   0.000\t   0.000",
      "   0.000\t  90.000\t 190.000\t   0.000\t 280.000\t   0.000",
      " 240.000\t  89.000\t 240.000\t  -1.000\t 330.000\t   0.000",
      " 240.000\t  89.000\t  60.000\t   1.000\t 150.000\t   0.000",
      " 240.000\t  89.999\t 240.000\t  -0.001\t 330.000\t   0.000",
      " 240.000\t  89.999\t  60.000\t   0.001\t 150.000\t   0.000",
      " 209.950\t   0.000\t 300.018\t  89.990\t 119.950\t   0.010",
      " 187.550\t   0.000\t 277.482\t -89.990\t 277.550\t   0.010",
  };
  std::string table = " 'axes'\n 'a1'\t'p1'\t'a2'\t'p2'\t'a3'\t'p3'\t'r0'\n";
  for (const std::string& r : rows) table += " " + r + "\t   0.500\n";
  ScratchDir dir;
  std::vector<std::vector<std::string>> was;
  for (const std::string& r : rows) was.push_back(split_tabs(r));
  for (int trip = 1; trip <= 2; ++trip) {
    SCOPED_TRACE("trip " + std::to_string(trip));
    const std::string out = dir(cat({"t", std::to_string(trip), ".txt"}));
    const QovRun run = axes_trip(table, out);
    ASSERT_EQ(run.status, 0) << run.masked;
    const auto got = table_rows(out);
    ASSERT_EQ(got.size(), was.size()) << file_text(out);
    EXPECT_EQ(rows_written_again(was, got), 0);
    table = file_text(out);
    was = got;
  }
}

// Axes a degree from perpendicular are not a rounded frame: S1 stays as
// read, S2 is made perpendicular to it and S3 follows (a fit would turn S1
// half a degree towards S3).
TEST(SttAxesReadBackQovRun, AxesOffPerpendicularKeepS1AsRead) {
  ScratchDir dir;
  const std::string out = dir("b.txt");
  const std::string table = " 'axes'\n 'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0'\n 10 45 100 0 190 44 0.5\n";
  const QovRun run =
      run_qov("\n200\n100\n250\n99\n1\n1000\nA\n\n\n\n99\n201\n2\n1000\n" + out + "\n\n99\n9999\n",
              {{{"A", table}}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const auto rows = table_rows(out);
  ASSERT_EQ(rows.size(), 1u);
  const double want[6] = {10, 45, 100, 0, 190, 45};
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(same_written_axis(k, want[2 * k], want[2 * k + 1], std::stod(rows[0][2 * k]), std::stod(rows[0][2 * k + 1])))
        << "S" << k + 1 << " " << rows[0][2 * k] << " " << rows[0][2 * k + 1];
}

}  // namespace
}  // namespace qov::e2e
