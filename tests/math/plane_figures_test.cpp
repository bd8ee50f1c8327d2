// Plane figures: affine maps, circles and arcs, great and small circles of the
// sphere at their angular distances, the unit arrow and bar, buffer limits.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/process.h"
#include "support/math_fixture.h"

namespace qov::mathtest {
namespace {

using MathFigures = MathTest;

TEST_F(MathFigures, HomothetyTranslationRotation) {
  float x[2] = {2, -1}, y[2] = {1, 3};
  homot02d1(x, y, x, y, 2, 1.5f);
  EXPECT_EQ(x[0], 3.0f);
  EXPECT_EQ(y[1], 4.5f);
  transl2d1(x, y, x, y, 2, -3.0f, 0.5f);
  EXPECT_EQ(x[0], 0.0f);
  EXPECT_EQ(y[1], 5.0f);

  // (2, 1) by pi/2 about (1, 1) is (1, 2); in place the same.
  float px = 2, py = 1, qx, qy;
  rot2daff(&qx, &qy, &px, &py, 1, 1, 1, anglerad.pio2);
  EXPECT_NEAR(qx, 1.0f, 1e-6);
  EXPECT_NEAR(qy, 2.0f, 1e-6);
  rot2daff(&px, &py, &px, &py, 1, 1, 1, anglerad.pio2);
  EXPECT_EQ(px, qx);
  EXPECT_EQ(py, qy);
  // Against R (p - c) + c in double.
  const float xs[3] = {0.3f, -4, 10}, ys[3] = {7, 0.1f, -2};
  float xo[3], yo[3];
  rot2daff(xo, yo, xs, ys, 3, -2.0f, 5.0f, 2.3f);
  for (int i = 0; i < 3; ++i) {
    const double c = std::cos(2.3), s = std::sin(2.3);
    EXPECT_NEAR(xo[i], c * (xs[i] + 2.0) - s * (ys[i] - 5.0) - 2.0, 1e-5);
    EXPECT_NEAR(yo[i], s * (xs[i] + 2.0) + c * (ys[i] - 5.0) + 5.0, 1e-5);
  }
}

TEST_F(MathFigures, CircleAndArc) {
  float x[5], y[5];
  circle(x, y, 5, 1.0f, -1.0f, 2.0f);
  const double want[5][2] = {{3, -1}, {1, 1}, {-1, -1}, {1, -3}, {3, -1}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(x[i], want[i][0], 1e-6) << i;
    EXPECT_NEAR(y[i], want[i][1], 1e-6) << i;
  }
  // An arc in decreasing angle, from pi/2 down to -pi/2.
  arcirclerad(x, y, 3, 0, 0, 1, anglerad.pio2, -anglerad.pio2);
  EXPECT_NEAR(x[0], 0, 1e-6);
  EXPECT_NEAR(y[0], 1, 1e-6);
  EXPECT_NEAR(x[1], 1, 1e-6);
  EXPECT_NEAR(y[2], -1, 1e-6);
  // One point: the starting point, no division by zero.
  x[1] = 9;
  circle(x, y, 1, 1, 2, 3);
  EXPECT_EQ(x[0], 4.0f);
  EXPECT_EQ(y[0], 2.0f);
  EXPECT_EQ(x[1], 9.0f);
  arcirclerad(x, y, 1, 0, 0, 1, 0.5f, 2.0f);
  EXPECT_FLOAT_EQ(x[0], std::cos(0.5f));
  // None for a count of zero or less.
  x[0] = 9;
  circle(x, y, 0, 0, 0, 1);
  arcirclerad(x, y, -3, 0, 0, 1, 0, 1);
  EXPECT_EQ(x[0], 9.0f);
}

double dot3(const double* a, const float* x, const float* y, const float* z, int i) {
  return a[0] * x[i] + a[1] * y[i] + a[2] * z[i];
}

TEST_F(MathFigures, GreatCircleArcIsNormalToItsPole) {
  std::vector<float> x(361), y(361), z(361);
  for (auto [lonp, latp] : {std::pair{0.3f, 0.9f}, std::pair{-2.0f, -0.2f}, std::pair{1.0f, 1.5707964f}}) {
    int n = 361;
    gtcrcll2xyz2(x.data(), y.data(), z.data(), n, lonp, latp, 0.0f, anglerad.pi2, 0, 361);
    EXPECT_EQ(n, 361);
    double p[3];
    direction(lonp, latp, p);
    const double e[3] = {-std::sin(lonp), std::cos(lonp), 0};
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(dot3(p, x.data(), y.data(), z.data(), i), 0.0, 1e-6);
      EXPECT_NEAR(std::hypot(std::hypot(x[i], y[i]), z[i]), 1.0, 1e-6);
      // Point i lies at angle i degrees from the east direction E.
      EXPECT_NEAR(dot3(e, x.data(), y.data(), z.data(), i), std::cos(i * kPi / 180), 1e-5);
    }
  }
  // Pole at the zenith: the equator, from (-sin lonp, cos lonp, 0).
  int n = 5;
  gtcrcll2xyz2(x.data(), y.data(), z.data(), n, 0.7f, anglerad.pio2, 0.0f, anglerad.pi2, 1, 361);
  EXPECT_NEAR(x[0], -std::sin(0.7f), 1e-6);
  EXPECT_NEAR(y[0], std::cos(0.7f), 1e-6);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(z[i], 0.0f, 1e-6);
}

TEST_F(MathFigures, SphereArcPointCounts) {
  std::vector<float> x(400), y(400), z(400);
  struct Row {
    int n;
    float a1, a2;
    int ifix, nmax, want;
  };
  const float pi = anglerad.pi, pi2 = anglerad.pi2;
  const Row rows[] = {
      {361, 0, pi, 0, 400, 181},  {361, 0, pi, 1, 400, 361}, {100, 0, pi, 0, 400, 50},
      {361, 0, pi2, 0, 400, 361}, {1, 0, pi, 1, 400, 2},     {361, 1, 1, 0, 400, 2},
      // Never more than the buffer holds, nothing for counts of zero or less.
      {361, 0, pi2, 1, 100, 100}, {1, 0, pi, 1, 1, 1},       {0, 0, pi, 1, 400, 0},
      {-5, 0, pi, 0, 400, 0},     {50, 0, pi, 1, 0, 0},
  };
  for (const Row& r : rows) {
    std::fill(x.begin(), x.end(), 99.0f);
    int n = r.n;
    gtcrcll2xyz2(x.data(), y.data(), z.data(), n, 0.2f, 0.4f, r.a1, r.a2, r.ifix, r.nmax);
    EXPECT_EQ(n, r.want) << r.n << " " << r.a2 << " " << r.ifix << " " << r.nmax;
    EXPECT_EQ(x[std::max(r.want, 0)], 99.0f);  // nothing beyond the points written
    const float g[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    n = r.n;
    smcrcm2xyz2(x.data(), y.data(), z.data(), n, g, 0.3f, r.a1, r.a2, r.ifix, r.nmax);
    EXPECT_EQ(n, r.want);
  }
  // a1 = a2: two copies of the point at a1.
  int n = 361;
  gtcrcll2xyz2(x.data(), y.data(), z.data(), n, 0.2f, 0.4f, 1.0f, 1.0f, 0, 400);
  EXPECT_EQ(x[0], x[1]);
  EXPECT_EQ(z[0], z[1]);
}

TEST_F(MathFigures, SmallCircleAtItsAngularDistance) {
  std::vector<float> x(200), y(200), z(200);
  float g[9];
  ll2g2g1(g, 0.6f, 0.4f);
  double c[3];
  direction(0.6f, 0.4f, c);
  for (float rho : {0.0f, 0.2f, 1.0f, 1.5707964f, 2.5f}) {
    int n = 200;
    smcrcm2xyz2(x.data(), y.data(), z.data(), n, g, rho, 0.0f, anglerad.pi2, 0, 200);
    ASSERT_EQ(n, 200);
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(dot3(c, x.data(), y.data(), z.data(), i), std::cos(rho), 1e-6) << rho;
      EXPECT_NEAR(std::hypot(std::hypot(x[i], y[i]), z[i]), 1.0, 1e-6);
    }
  }
  // Angle 0 towards south (column 1), pi/2 towards east (column 2).
  int n = 2;
  smcrcm2xyz2(x.data(), y.data(), z.data(), n, g, 0.5f, 0.0f, anglerad.pio2, 1, 200);
  for (int k = 0; k < 3; ++k) {
    const float* p0 = k == 0 ? &x[0] : k == 1 ? &y[0] : &z[0];
    EXPECT_NEAR(p0[0], std::sin(0.5) * g[k] + std::cos(0.5) * g[6 + k], 1e-6);
    EXPECT_NEAR(p0[1], std::sin(0.5) * g[3 + k] + std::cos(0.5) * g[6 + k], 1e-6);
  }
}

TEST_F(MathFigures, UnitArrowAndBar) {
  float x[7], y[7];
  int nv = 0;
  arrow2d(x, y, nv, 7);
  ASSERT_EQ(nv, 7);
  const double ax[7] = {0, 3.0 / 7, 5.0 / 14, 1, 1, 5.0 / 14, 3.0 / 7};
  const double ay[7] = {0, 3.0 / 14, 1.0 / 14, 3.0 / 28, -3.0 / 28, -1.0 / 14, -3.0 / 14};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(x[i], static_cast<float>(ax[i])) << i;
    EXPECT_EQ(y[i], static_cast<float>(ay[i])) << i;
  }
  rectangle1(x, y, nv, 4);
  ASSERT_EQ(nv, 4);
  const double bx[4] = {0, 1, 1, 0}, by[4] = {-3.0 / 28, -3.0 / 28, 3.0 / 28, 3.0 / 28};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(x[i], static_cast<float>(bx[i]));
    EXPECT_EQ(y[i], static_cast<float>(by[i]));
  }
  EXPECT_EQ(output(), "");
}

// A stop hook of the child hands the collected output to the error stream,
// where the death test sees it.
void dump_output() {
  const std::string out = fio::take_output(6);
  std::fputs(out.c_str(), stderr);
}

bool failed(int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; }

TEST_F(MathFigures, FigureBufferTooSmallStops) {
  float x[6], y[6];
  int nv = 0;
  EXPECT_EXIT(
      {
        on_program_stop(dump_output);
        arrow2d(x, y, nv, 6);
      },
      failed,
      "subroutine   arrow2d     .*"
      " Number of vertices     =   7\n"
      " => required array size =   7\n"
      " Array size             =   6\n"
      " => ARRAY TO SMALL TO PROCEED !\n");
  EXPECT_EXIT(
      {
        on_program_stop(dump_output);
        rectangle1(x, y, nv, 3);
      },
      failed,
      "subroutine   rectangle1  .*"
      " Number of vertices     =   4\n"
      " => required array size =   4\n"
      " Array size             =   3\n");
}

}  // namespace
}  // namespace qov::mathtest
