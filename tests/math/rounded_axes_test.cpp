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

// The axes of the tensor of these angles, completed and written as a table
// with three decimals (degrees).
void written_axes(float t, float f, float s, double (&waz)[3], double (&wpl)[3]) {
  double digits[6];
  eu2apdigits231(digits, nullptr, t, f, s, 3);
  for (int k = 0; k < 3; ++k) {
    waz[k] = digits[2 * k] / 1000.0;
    wpl[k] = digits[2 * k + 1] / 1000.0;
  }
}

// Whether the tensor of these angles gives the axes read back digit for
// digit (near_vertical: the allowance of same_written_axis).
bool gives_back(float t, float f, float s, const Read& r, double near_vertical) {
  double waz[3], wpl[3];
  written_axes(t, f, s, waz, wpl);
  for (int k = 0; k < 3; ++k)
    if (!refgeo::same_written_axis(k, r.az[k], r.pl[k], waz[k], wpl[k], near_vertical)) return false;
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

// Horizontal S1 or S3 come back at the end read, digit for digit, also
// where S1 as read gives the other end: S2 and S3 horizontal about a
// vertical S1 (psi of S1 as read past 90 degrees), S2 up or down with S3
// horizontal. Axes given as a left-handed frame turn a horizontal S3 round
// (the second), else S2 (the third: S3 vertical). The azimuth of a
// vertical axis is written 0, also of S1 given upward (turned down with
// S3, psi 0 about the vertical). A horizontal S3 given with a plunge of -0
// (upward by less than the rounding) is turned down, to its other end,
// also beside an upward S1 near the vertical. S1 given a little upward
// comes back turned down, with S2, where S3 is 0.051 degree from the
// vertical (its azimuth moves by 0.002 degree for a step of 2^-24 of psi).
// An S1 given with a plunge of -0 is turned down too, and S2 with it where
// S3 is not horizontal; then S1 a little upward or at -0 beside an axis
// within 0.2 degree of the vertical, the third typed a unit off the frame
// of the others: every digit typed comes back at the end to be written,
// the steep azimuth too.
TEST_F(MathRoundedAxes, AxesComeBackAtTheEndsToBeWritten) {
  struct Case {
    double read[6], want[6];
  };
  const Case cases[] = {{{0, 90, 190, 0, 280, 0}, {0, 90, 190, 0, 280, 0}},
                        {{200, 0, 0, 90, 290, 0}, {200, 0, 0, 90, 110, 0}},
                        {{17.5, 0, 287.5, 0, 37, 90}, {17.5, 0, 107.5, 0, 0, 90}},
                        {{240, 89, 240, -1, 330, 0}, {240, 89, 240, -1, 330, 0}},
                        {{240, 89, 60, 1, 150, 0}, {240, 89, 60, 1, 150, 0}},
                        {{240, 89.999, 240, -0.001, 330, 0}, {240, 89.999, 240, -0.001, 330, 0}},
                        {{17.5, 0, 107.5, 0, 37, 90}, {17.5, 0, 107.5, 0, 0, 90}},
                        {{197.5, 0, 287.5, 0, 123, -90}, {197.5, 0, 287.5, 0, 0, 90}},
                        {{90, 90, 127.5, 0, 217.5, 0}, {0, 90, 127.5, 0, 217.5, 0}},
                        {{0, -90, 179.99, 0, 89.99, 0}, {0, 90, 179.99, 0, 269.99, 0}},
                        {{37.5, -90, 127.499, 0, 37.499, 0}, {0, 90, 127.499, 0, 217.499, 0}},
                        {{120, -89.95, 300, -0.05, 210, -0.0}, {300, 89.95, 300, -0.05, 30, 0}},
                        {{150, -89.99, 330, -0.01, 240, -0.0}, {330, 89.99, 330, -0.01, 60, 0}},
                        {{157.5, 90, 157.5, 0, 247.5, 0}, {0, 90, 157.5, 0, 247.5, 0}},
                        {{0, -0.01, 90, 0.05, 281.31, 89.949}, {180, 0.01, 270, -0.05, 281.31, 89.949}},
                        {{37.5, -0.01, 127.5, 0.05, 318.81, 89.949}, {217.5, 0.01, 307.5, -0.05, 318.81, 89.949}},
                        {{277.5, -0.05, 7.5, 0.01, 266.19, 89.949}, {97.5, 0.05, 187.5, -0.01, 266.19, 89.949}},
                        {{314.014, -0.0, 44.014, 0, 69.926, -90}, {134.014, 0, 224.014, 0, 0, 90}},
                        {{30, -0.0, 120, 45, 300, 45}, {210, 0, 300, -45, 300, 45}},
                        {{180.405, 0, 90.405, 0.199, 270.419, 89.801}, {180.405, 0, 270.405, -0.199, 270.419, 89.801}},
                        {{245.95, -0.013, 203.334, 89.983, 155.95, -0.012}, {65.95, 0.013, 203.334, 89.983, 335.95, 0.012}},
                        {{44.005, -0.0, 135.877, -89.987, 314.005, -0.013}, {224.005, 0, 315.877, 89.987, 134.005, 0.013}},
                        {{291.913, -0.0, 203.033, 89.985, 201.913, -0.015}, {111.913, 0, 203.033, 89.985, 21.913, 0.015}},
                        {{164.986, -0.0, 254.986, 0.012, 255.473, -89.988}, {344.986, 0, 74.986, -0.012, 75.473, 89.988}},
                        {{35.016, -0.0, 124.234, 89.988, 125.016, -0.012}, {215.016, 0, 304.234, -89.988, 305.016, 0.012}}};
  for (const Case& c : cases) {
    float a[3], p[3];
    for (int k = 0; k < 3; ++k) {
      a[k] = rad(static_cast<float>(c.read[2 * k]));
      p[k] = rad(static_cast<float>(c.read[2 * k + 1]));
    }
    float t, f, s;
    ASSERT_TRUE(ap2eu231fit(&t, &f, &s, a, p)) << c.read[0] << " " << c.read[2];
    double waz[3], wpl[3];
    written_axes(t, f, s, waz, wpl);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(waz[k], c.want[2 * k]) << "S" << k + 1 << " of " << c.read[0] << " " << c.read[1] << " " << c.read[2];
      EXPECT_EQ(wpl[k], c.want[2 * k + 1])
          << "S" << k + 1 << " of " << c.read[0] << " " << c.read[1] << " " << c.read[2];
    }
  }
}

}  // namespace
}  // namespace qov::mathtest
