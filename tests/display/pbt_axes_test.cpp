// P, B, T axes of a fault plane against the eigenvectors of the double-couple
// moment tensor (textbook components, double precision), the auxiliary plane
// and the tilt of axes 1 and 3 about B.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "display/display.h"
#include "support/math_fixture.h"

namespace qov::mathtest {
namespace {

constexpr double kDeg = kPi / 180.0;

struct Vec {
  double v[3];
};

// Moment tensor of unit scalar moment, x North, y East, z down, from strike
// s, dip d and rake r (radians), row-major (Aki and Richards, box 4.4).
void moment(double s, double d, double r, double m[3][3]) {
  const double sd = std::sin(d), cd = std::cos(d), s2d = std::sin(2 * d), c2d = std::cos(2 * d);
  const double sr = std::sin(r), cr = std::cos(r), ss = std::sin(s), cs = std::cos(s);
  const double s2s = std::sin(2 * s), c2s = std::cos(2 * s);
  m[0][0] = -(sd * cr * s2s + s2d * sr * ss * ss);
  m[0][1] = sd * cr * c2s + 0.5 * s2d * sr * s2s;
  m[0][2] = -(cd * cr * cs + c2d * sr * ss);
  m[1][1] = sd * cr * s2s - s2d * sr * cs * cs;
  m[1][2] = -(cd * cr * ss - c2d * sr * cs);
  m[2][2] = s2d * sr;
  m[1][0] = m[0][1];
  m[2][0] = m[0][2];
  m[2][1] = m[1][2];
}

// Eigenvalues w and eigenvectors (columns of v) of a symmetric matrix, by
// cyclic Jacobi rotations.
void jacobi(double a[3][3], double w[3], double v[3][3]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) v[i][j] = i == j ? 1 : 0;
  for (int sweep = 0; sweep < 50; ++sweep) {
    const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
    if (off < 1e-30) break;
    for (int p = 0; p < 2; ++p)
      for (int q = p + 1; q < 3; ++q) {
        if (std::fabs(a[p][q]) < 1e-300) continue;
        const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), s = t * c;
        for (int k = 0; k < 3; ++k) {  // a := a J
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < 3; ++k) {  // a := J^T a
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
        for (int k = 0; k < 3; ++k) {
          const double vkp = v[k][p], vkq = v[k][q];
          v[k][p] = c * vkp - s * vkq;
          v[k][q] = s * vkp + c * vkq;
        }
      }
  }
  for (int i = 0; i < 3; ++i) w[i] = a[i][i];
}

// The eigenvector of the eigenvalue nearest to lambda.
Vec eigen_axis(double s, double d, double r, double lambda) {
  double m[3][3], w[3], v[3][3];
  moment(s, d, r, m);
  jacobi(m, w, v);
  int best = 0;
  for (int i = 1; i < 3; ++i)
    if (std::fabs(w[i] - lambda) < std::fabs(w[best] - lambda)) best = i;
  EXPECT_NEAR(w[best], lambda, 1e-9);
  return {{v[0][best], v[1][best], v[2][best]}};
}

Vec axis(float trend, float plunge) {
  return {{std::cos(double(trend)) * std::cos(double(plunge)), std::sin(double(trend)) * std::cos(double(plunge)),
           std::sin(double(plunge))}};
}

double dot(const Vec& a, const Vec& b) { return a.v[0] * b.v[0] + a.v[1] * b.v[1] + a.v[2] * b.v[2]; }

// Angle between two axes (lines), degrees.
double axis_angle(const Vec& a, const Vec& b) { return std::acos(std::min(1.0, std::fabs(dot(a, b)))) / kDeg; }

struct Axes {
  float az[3], pl[3];
};

Axes pbt(double s, double d, double r, double phi = 0) {
  Axes x{};
  fsadr2steff(x.az, x.pl, float(s), float(d), float(r), float(phi));
  return x;
}

void expect_double_couple(double s, double d, double r) {
  const Axes x = pbt(s, d, r);
  SCOPED_TRACE(::testing::Message() << "strike " << s / kDeg << " dip " << d / kDeg << " rake " << r / kDeg);
  EXPECT_LT(axis_angle(axis(x.az[0], x.pl[0]), eigen_axis(s, d, r, -1)), 0.01) << "P";
  EXPECT_LT(axis_angle(axis(x.az[1], x.pl[1]), eigen_axis(s, d, r, 0)), 0.01) << "B";
  EXPECT_LT(axis_angle(axis(x.az[2], x.pl[2]), eigen_axis(s, d, r, 1)), 0.01) << "T";
}

class PbtAxesTest : public MathTest {};

TEST_F(PbtAxesTest, TheSixCasesOfSimpleMechanisms) {
  struct Case {
    double s, d, r, phi;
    double az[3], pl[3];  // degrees; az 999 where the trend carries no meaning
  };
  const Case cases[] = {
      {0, 45, 90, 0, {-90, 0, 999}, {0, 0, 90}},
      {0, 45, -90, 0, {999, 0, -90}, {90, 0, 0}},
      {0, 90, 0, 0, {-45, 999, -135}, {0, 90, 0}},
      {0, 90, 180, 0, {-135, 999, -45}, {0, -90, 0}},
      {0, 45, 90, 30, {-90, 0, -90}, {-15, 0, 75}},
  };
  for (const Case& c : cases) {
    const Axes x = pbt(c.s * kDeg, c.d * kDeg, c.r * kDeg, c.phi * kDeg);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(::testing::Message() << "case " << c.s << "/" << c.d << "/" << c.r << "/" << c.phi << " axis "
                                        << k + 1);
      EXPECT_NEAR(x.pl[k] / kDeg, c.pl[k], 2e-3);
      // The B axis of the pure normal fault: horizontal along the strike line, either way.
      if (c.az[k] == 0 && c.r == -90) {
        EXPECT_NEAR(std::fabs(std::cos(double(x.az[k]))), 1.0, 1e-6);
      } else if (c.az[k] != 999) {
        EXPECT_NEAR(x.az[k] / kDeg, c.az[k], 2e-3);
      }
    }
  }
  // A trend to the west-south-west stays negative: the vertical left-lateral
  // plane of strike 22.5 has its T axis at 22.5 - 135 degrees.
  const Axes w = pbt(22.5 * kDeg, 90 * kDeg, 0);
  EXPECT_NEAR(w.az[2] / kDeg, 22.5 - 135, 2e-3);
  EXPECT_NEAR(w.pl[2] / kDeg, 0, 2e-3);
  for (const Case& c : cases)
    if (c.phi == 0) expect_double_couple(c.s * kDeg, c.d * kDeg, c.r * kDeg);
  expect_double_couple(22.5 * kDeg, 90 * kDeg, 0);
}

TEST_F(PbtAxesTest, RandomPlanesMatchTheMomentTensorAndTheirAuxiliaryPlanes) {
  std::mt19937 gen(19110);
  std::uniform_real_distribution<double> strike(0, 2 * kPi), dip(0.5 * kDeg, 89.5 * kDeg), rake(-kPi, kPi),
      phi(0, 80 * kDeg);
  for (int i = 0; i < 500; ++i) {
    const double s = strike(gen), d = dip(gen), r = rake(gen);
    expect_double_couple(s, d, r);
    const refgeo::Fault aux = refgeo::auxiliary_of({s / kDeg, d / kDeg, r / kDeg});
    const Axes a = pbt(s, d, r), b = pbt(aux.strike * kDeg, aux.dip * kDeg, aux.rake * kDeg);
    EXPECT_LT(axis_angle(axis(a.az[0], a.pl[0]), axis(b.az[0], b.pl[0])), 0.01) << "P of the auxiliary plane";
    EXPECT_LT(axis_angle(axis(a.az[2], a.pl[2]), axis(b.az[2], b.pl[2])), 0.01) << "T of the auxiliary plane";
    EXPECT_LT(axis_angle(axis(a.az[1], a.pl[1]), axis(b.az[1], b.pl[1])), 0.01) << "B of the auxiliary plane";
    // Tilted axes: axis 1 at pi/4 - phi/2 from the plane, axis 2 still B,
    // the three orthogonal, trends unreduced in (-pi, pi].
    const double f = phi(gen);
    const Axes t = pbt(s, d, r, f);
    const Vec normal{{std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)}};
    const Vec t1 = axis(t.az[0], t.pl[0]), t2 = axis(t.az[1], t.pl[1]), t3 = axis(t.az[2], t.pl[2]);
    EXPECT_NEAR(std::asin(std::fabs(dot(t1, normal))) / kDeg, (kPi / 4 - f / 2) / kDeg, 0.01);
    EXPECT_LT(axis_angle(t2, eigen_axis(s, d, r, 0)), 0.01);
    EXPECT_NEAR(dot(t1, t2), 0, 2e-4);
    EXPECT_NEAR(dot(t1, t3), 0, 2e-4);
    EXPECT_NEAR(dot(t2, t3), 0, 2e-4);
    for (int k = 0; k < 3; ++k) {
      EXPECT_GT(t.az[k], -kPi - 1e-6);
      EXPECT_LE(t.az[k], kPi + 1e-6);
    }
  }
}

}  // namespace
}  // namespace qov::mathtest
