// The frame of three axes read with three decimals: where S1 as read, with S2
// made perpendicular to it, already writes every digit back, those angles
// stand to the bit; the fit is only for the tables it does not give back.
#include <cstdio>
#include <random>
#include <string>

#include "support/math_fixture.h"

namespace qov::mathtest {
namespace {

using MathRoundedAxes = MathTest;
using refgeo::kD2R;
using refgeo::V3;

struct Read {
  double az[3], pl[3];  // degrees, as the table holds them
  float a[3], p[3];     // radians, as the reader gives them
};

Read read_of(const V3 (&s)[3]) {
  Read r{};
  for (int k = 0; k < 3; ++k) {
    double az, pl;
    refgeo::az_pl(s[k], az, pl);
    char b[64];
    std::snprintf(b, sizeof b, "%.3f %.3f", az, pl);
    std::sscanf(b, "%lf %lf", &r.az[k], &r.pl[k]);
    r.a[k] = rad(static_cast<float>(r.az[k]));
    r.p[k] = rad(static_cast<float>(r.pl[k]));
  }
  return r;
}

// Whether the tensor of these angles, completed and written as a table with
// three decimals, gives the axes read back digit for digit (near_vertical:
// the allowance of same_written_axis).
bool gives_back(float t, float f, float s, const Read& r, double near_vertical) {
  eu2neu(&t, &f, &s, 1);
  eu2s13upeu(&t, &f, &s, 1);
  float se[9];
  eu2se231(se, &t, &f, &s, 1, 1);
  for (int k = 0; k < 3; ++k) {
    float az = 0, pl = 0;
    cc2lln(&az, &pl, se + 3 * k, se + 3 * k + 1, se + 3 * k + 2, 1);
    modulr(&az, &az, rad(360.0f), 1);
    float daz = 0, dpl = 0;  // degrees in single precision, as the table writer has them
    rad2deg(&daz, &az, 1);
    rad2deg(&dpl, &pl, 1);
    char b[64];
    std::snprintf(b, sizeof b, "%.3f %.3f", static_cast<double>(daz), static_cast<double>(dpl));
    double waz, wpl;
    std::sscanf(b, "%lf %lf", &waz, &wpl);
    if (!refgeo::same_written_axis(k, r.az[k], r.pl[k], waz, wpl, near_vertical)) return false;
  }
  return true;
}

TEST_F(MathRoundedAxes, SOneAsReadStandsWhereItGivesEveryDigitBack) {
  std::mt19937_64 g(7);
  int kept = 0, fitted = 0;
  for (int i = 0; i < 4000; ++i) {
    const refgeo::Axes a = refgeo::random_axes(g);
    const V3 s[3] = {a.s1, a.s2, a.s3};
    const Read r = read_of(s);
    float t0, f0, s0, a2 = r.a[1], p2 = r.p[1];
    ap2eu231(&t0, &f0, &s0, r.a, r.p, &a2, &p2, 1, 1);
    float t, f, ps;
    ASSERT_TRUE(ap2eu231fit(&t, &f, &ps, r.a, r.p)) << i;
    if (gives_back(t0, f0, s0, r, 0.0)) {
      ++kept;
      EXPECT_TRUE(t == t0 && f == f0 && ps == s0) << i << ":" << r.az[0] << " " << r.pl[0] << " " << r.az[1] << " " << r.pl[1] << " " << r.az[2] << " " << r.pl[2];
    } else {
      ++fitted;
      EXPECT_TRUE(gives_back(t, f, ps, r, 0.00005)) << i << ":" << r.az[0] << " " << r.pl[0] << " " << r.az[1] << " " << r.pl[1] << " " << r.az[2] << " " << r.pl[2];
    }
  }
  // Both kinds well represented: about half of rounded tables need the fit.
  EXPECT_GT(kept, 1000);
  EXPECT_GT(fitted, 1000);
}

// Axes exact in degrees (whole numbers, perpendicular) keep the Euler angles
// of S1 as read, and so whatever those keep exact; so do rounded axes that
// S1 as read writes back with one value at a tie of its rounding (the float
// halfway between two last digits, which the writer rounds to even: here
// the one read). Axes off perpendicular beyond the rounding are no rounded
// frame.
TEST_F(MathRoundedAxes, AxesThatSOneAsReadGivesBackKeepItsAnglesAndSkewAxesAreRefused) {
  const double exact[][6] = {{0, 0, 90, 0, 0, 90},
                             {10, 45, 100, 0, 190, 45},
                             {0, 90, 37, 0, 127, 0},
                             {200, 0, 0, 90, 290, 0},
                             {45, 0, 135, 0, 300, 90},
                             {30, 60, 300, 0, 210, 30},
                             {52.495, 13.094, 112.812, -64.840, 147.640, 21.085},
                             {251.644, 6.828, 345.195, 27.351, 148.812, 61.668},
                             {123.933, 57.102, 324.582, 31.188, 48.811, -9.431}};
  for (const auto& e : exact) {
    float a[3], p[3];
    for (int k = 0; k < 3; ++k) {
      a[k] = rad(static_cast<float>(e[2 * k]));
      p[k] = rad(static_cast<float>(e[2 * k + 1]));
    }
    float t0, f0, s0, a2 = a[1], p2 = p[1];
    ap2eu231(&t0, &f0, &s0, a, p, &a2, &p2, 1, 1);
    float t, f, s;
    ASSERT_TRUE(ap2eu231fit(&t, &f, &s, a, p)) << e[0] << " " << e[1];
    EXPECT_TRUE(t == t0 && f == f0 && s == s0) << e[0] << " " << e[1] << " " << e[2] << " " << e[3];
  }
  float a[3] = {rad(10.0f), rad(100.0f), rad(190.0f)}, p[3] = {rad(45.0f), 0.0f, rad(44.99f)};
  float t = 1, f = 2, s = 3;
  EXPECT_FALSE(ap2eu231fit(&t, &f, &s, a, p));
  EXPECT_TRUE(t == 1 && f == 2 && s == 3);
}

}  // namespace
}  // namespace qov::mathtest
