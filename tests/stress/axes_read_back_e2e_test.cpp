// Axis tables read back in the real program: random principal frames made in
// double precision, written as 3(AP)R tables with three decimals (some axes
// given upward), read (250 layout 1) and written again (201 layout 2): every
// digit back, and the table written reads back digit for digit; axes not
// perpendicular to that rounding keep S1 as read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <span>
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

// A 3(AP)R table of rows as the program writes them (tab-separated axes),
// each with r0 0.500.
std::string written_table(std::span<const std::string> rows) {
  std::string table = " 'axes'\n 'a1'\t'p1'\t'a2'\t'p2'\t'a3'\t'p3'\t'r0'\n";
  for (const std::string& r : rows) table += " " + r + "\t   0.500\n";
  return table;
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
  std::string table = written_table(rows);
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

// A frame with one axis within 0.02 degree of the horizontal and another 1e-4
// to 3 degrees from the vertical (drawn evenly in the logarithm), in a
// random order of S1, S2, S3.
Frame steep_and_level_frame(std::mt19937_64& g) {
  std::uniform_real_distribution<double> u01(0, 1);
  const double level = -0.02 + 0.04 * u01(g), az = 360 * u01(g);
  const double off = std::max(std::fabs(level), std::pow(10.0, -4 + (4 + std::log10(3.0)) * u01(g)));
  // The steep axis: in the plane normal to the level one, off the vertical.
  const V3 v = axis_dir(az, level), top = axis_dir(level > 0 ? az + 180 : az, 90 - std::fabs(level));
  const V3 e = cross(v, top);
  const double t = std::acos(std::min(1.0, std::cos(off * kD2R) / std::cos(level * kD2R))) * (u01(g) < 0.5 ? -1 : 1);
  const V3 u = std::cos(t) * top + std::sin(t) * e;
  const int o = static_cast<int>(3 * u01(g)) % 3;
  Frame f;
  f.s[o] = u;
  f.s[(o + 1) % 3] = v;
  f.s[(o + 2) % 3] = cross(u, v);
  char b[96];
  std::snprintf(b, sizeof b, "S%d %.5f from the vertical, S%d at %.5f", o + 1, off, (o + 1) % 3 + 1, level);
  f.what = b;
  return f;
}

// Rows with an axis at or near the vertical and another at or near the
// horizontal, written by the program and read and written three times:
// only the azimuth of an axis within 0.01 degree of the vertical may move.
// The first rows are ones it once wrote otherwise on the second trip: both
// horizontal axes at their other ends beside a vertical S1; a level S1 at
// its other end; a level axis a unit off beside a steep one, and the steep
// one's plunge; an S1 0.9 degree from the vertical whose azimuth moved on
// every trip; a steep S3 a unit off; S2 a little off the vertical beside a
// level S1 and S3, and S2 0.2 degree off the horizontal beside them, whose
// digits only the floats about the region of the model give back; S3 0.014
// degree from the vertical, whose azimuth a psi of 2e-8 sets.
TEST(SttAxesReadBackQovRun, SteepAndLevelAxesComeBackOnEveryTrip) {
  const std::string fixed[] = {
      "  28.378\t  90.000\t  93.813\t   0.000\t 183.812\t   0.000",
      " 300.209\t   0.000\t  29.954\t  89.999\t 210.209\t   0.001",
      " 193.621\t   0.000\t 283.621\t   0.002\t 103.679\t  89.998",
      " 324.484\t   0.017\t 101.495\t  89.977\t 234.483\t   0.016",
      "  49.656\t  89.098\t 131.487\t  -0.128\t 221.484\t   0.893",
      " 359.505\t   0.259\t  89.505\t   0.005\t 180.498\t  89.740",
      "  91.488\t   0.041\t  94.884\t -89.958\t 181.488\t   0.002",
      " 230.024\t   0.106\t  49.813\t  89.894\t 140.024\t   0.000",
      " 180.405\t   0.000\t 270.405\t  -0.199\t 270.419\t  89.801",
      "  12.105\t   0.013\t  38.475\t -89.985\t 102.105\t   0.007",
      " 350.632\t   0.000\t  80.560\t -89.985\t  80.632\t   0.014",
      " 272.503\t   0.019\t  55.574\t  89.976\t 182.503\t   0.015",
      "  55.329\t   0.014\t 145.330\t   0.000\t 235.333\t  89.986",
      " 327.287\t   0.014\t  57.288\t   0.000\t 147.292\t  89.986",
  };
  std::string table = written_table(fixed);
  // Typed a unit off an exact frame: S3 horizontal at -0 beside S1 0.007
  // degree from the vertical; S2 0.001 degree from it beside a level S1.
  const std::string typed[] = {"103.717 89.993 103.718 -0.008 193.718 -0.000", "309.384 0.001 118.139 89.999 219.385 0.000"};
  for (const std::string& r : typed) table += " " + r + " 0.500\n";
  std::mt19937_64 g(20261227);
  std::uniform_real_distribution<double> u01(0, 1);
  std::vector<Frame> fs;
  for (int i = 0; i < 2900; ++i) {
    fs.push_back(steep_and_level_frame(g));
    for (bool& d : fs.back().down) d = u01(g) > 0.25;
  }
  const std::string drawn = axes_table(fs);
  table += drawn.substr(drawn.find('\n', drawn.find('\n') + 1) + 1);

  ScratchDir dir;
  std::vector<std::vector<std::string>> was;
  for (int trip = 1; trip <= 3; ++trip) {
    SCOPED_TRACE("trip " + std::to_string(trip));
    const std::string out = dir(cat({"t", std::to_string(trip), ".txt"}));
    const QovRun run = axes_trip(table, out);
    ASSERT_EQ(run.status, 0) << run.masked;
    auto got = table_rows(out);
    ASSERT_EQ(got.size(), std::size(fixed) + std::size(typed) + fs.size()) << file_text(out);
    if (trip == 1) {
      // The rows it wrote before come back on the first trip.
      std::vector<std::vector<std::string>> first;
      for (const std::string& r : fixed) first.push_back(split_tabs(r));
      EXPECT_EQ(rows_written_again(first, {got.begin(), got.begin() + std::size(fixed)}), 0);
    } else {
      EXPECT_EQ(rows_written_again(was, got), 0) << "of " << got.size();
    }
    table = file_text(out);
    was = std::move(got);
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
