// Coordinate changes against the spherical-Cartesian formulas in double
// precision: longitude-latitude, polar, plane angles, frame changes.
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/math_fixture.h"

namespace qov::mathtest {
namespace {

using MathCoordinates = MathTest;

// Longitude 7.0 is more than a turn and latitude -3.0 lies beyond the pole, so ll2ccn has to apply
// the formulas to angles as given, without requiring them to be reduced first.
TEST_F(MathCoordinates, LongitudeLatitudeToUnitVectors) {
  const float lon[] = {0.0f, 1.0f, -2.5f, 3.1f, 7.0f, 0.3f};
  const float lat[] = {0.0f, 0.5f, -1.2f, 1.5707964f, 0.1f, -3.0f};
  float x[6], y[6], z[6];
  ll2ccn(x, y, z, lon, lat, 6);
  for (int i = 0; i < 6; ++i) {
    double v[3];
    direction(lon[i], lat[i], v);
    EXPECT_NEAR(x[i], v[0], 1e-6);
    EXPECT_NEAR(y[i], v[1], 1e-6);
    EXPECT_NEAR(z[i], v[2], 1e-6);
  }
}

TEST_F(MathCoordinates, UnitVectorsToLongitudeLatitudeRoundTrip) {
  std::mt19937 gen(9);
  // Both ranges stop short of pi and pi/2, so each direction has one longitude and latitude to
  // come back to. At latitude 1.55 the cosine is still about 0.021, which caps the longitude
  // tolerance below near 2.4e-4.
  std::uniform_real_distribution<float> lo(-3.1f, 3.1f), la(-1.55f, 1.55f);
  const int n = 1000;
  std::vector<float> lon(n), lat(n), x(n), y(n), z(n);
  for (int i = 0; i < n; ++i) {
    lon[i] = lo(gen);
    lat[i] = la(gen);
  }
  ll2ccn(x.data(), y.data(), z.data(), lon.data(), lat.data(), n);
  std::vector<float> lon2(n), lat2(n);
  cc2lln(lon2.data(), lat2.data(), x.data(), y.data(), z.data(), n);
  // Unit vectors rounded to float must not set off the warning about a vector that is not unitary.
  EXPECT_EQ(output(), "");
  for (int i = 0; i < n; ++i) {
    // The horizontal part shrinks with cos(lat), so the same rounding of x and y turns the
    // longitude further near the poles; the tolerance grows in the same proportion.
    EXPECT_NEAR(lon2[i], lon[i], 5e-6 / std::cos(lat[i])) << i;
    EXPECT_NEAR(lat2[i], lat[i], 2e-5) << i;
    // Against the textbook formulas in double.
    EXPECT_NEAR(lon2[i], std::atan2(static_cast<double>(y[i]), x[i]), 1e-6 / std::cos(lat[i])) << i;
  }
  // In place: the outputs over the inputs.
  cc2lln(x.data(), y.data(), x.data(), y.data(), z.data(), n);
  // This holds only if cc2lln reads x and y of an element before it stores that element's
  // longitude and latitude.
  for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], lon[i], 5e-6 / std::cos(lat[i]));
}

TEST_F(MathCoordinates, PolesAndAxes) {
  const AngleRad& a = anglerad;
  struct Row {
    float x, y, z, lon, lat;
  };
  // The row with y = -0.0f must give +pi, where a plain atan2 would give -pi. The last two rows
  // are 3e-5 and 2e-5 too long, which has to stay within the range accepted without a warning.
  const Row rows[] = {
      {0, 0, 1, 0, a.pio2},  {0, 0, -1, 0, -a.pio2}, {0, 1, 0, a.pio2, 0}, {0, -1, 0, -a.pio2, 0},
      {-1, 0, 0, a.pi, 0},   {-1, -0.0f, 0, a.pi, 0}, {1.00003f, 0, 0, 0, 0},  // normalised silently
      {0, 0, 1.00002f, 0, a.pio2},  // within the silent band, still no NaN
  };
  for (const Row& r : rows) {
    float lon, lat;
    cc2lln(&lon, &lat, &r.x, &r.y, &r.z, 1);
    EXPECT_FLOAT_EQ(lon, r.lon) << r.x << " " << r.y << " " << r.z;
    EXPECT_FLOAT_EQ(lat, r.lat) << r.x << " " << r.y << " " << r.z;
  }
  EXPECT_EQ(output(), "");
}

TEST_F(MathCoordinates, LatitudeNearThePoleKeepsItsPrecision) {
  // Points 1e-6 .. 1e-2 from the pole, in double from their angle: asin of
  // the rounded z alone would be off by up to 3.5e-4.
  for (double d : {1e-6, 1e-5, 1e-4, 1e-3, 1e-2}) {
    // The factors 0.6 and 0.8 keep the horizontal length at sin(d). For d = 1e-4, cos(d) is 1 -
    // 5e-9, which rounds to 1.0f: z then says nothing about the distance to the pole, and the
    // latitude has to come from x and y. The smallest d, 1e-6, is still above the 3 FLT_EPSILON
    // (3.6e-7) taken as noise in the next test.
    const float x = static_cast<float>(std::sin(d) * 0.6), y = static_cast<float>(std::sin(d) * 0.8),
                z = static_cast<float>(std::cos(d));
    float lon = 0, lat = 0;
    cc2lln(&lon, &lat, &x, &y, &z, 1);
    EXPECT_NEAR(lat, kPi / 2 - d, 2e-7) << d;
    EXPECT_NEAR(lon, std::atan2(0.8, 0.6), 2e-6) << d;
  }
  EXPECT_EQ(output(), "");
}

// A vector whose horizontal part is rounding noise (up to 3 FLT_EPSILON, as
// a unit vector of a float frame carries) is the pole: longitude 0 and
// latitude +-pi/2, as (0, 0, +-1), not the angle of its noise. Points 0.001,
// 0.01 and 0.05 degrees from either pole, round the circle, keep their
// longitude and latitude to the rounding of their components.
TEST_F(MathCoordinates, VectorsAtThePoleUpToRoundingAreThePole) {
  const AngleRad& a = anglerad;
  struct Row {
    float x, y, z;
  };
  // The longest horizontal parts, 3.5e-7 and 2.5e-7 * sqrt(2) = 3.54e-7, sit just under 3
  // FLT_EPSILON = 3.58e-7, so narrowing the band in cc2lln fails here.
  const Row noise[] = {{1e-7f, -2e-7f, 1.0f},        {-3e-8f, 4e-8f, -1.0f}, {2e-7f, 2e-7f, 0.99999994f},
                       {-4.371139e-8f, 0.0f, -1.0f}, {0.0f, 3.5e-7f, 1.0f},  {-2.5e-7f, -2.5e-7f, -1.0f}};
  for (const Row& r : noise) {
    // Starting from -1 shows that both outputs are really written, since 0 is an expected
    // longitude.
    float lon = -1, lat = -1;
    cc2lln(&lon, &lat, &r.x, &r.y, &r.z, 1);
    EXPECT_EQ(lon, 0.0f) << r.x << " " << r.y << " " << r.z;
    EXPECT_EQ(lat, r.z < 0 ? -a.pio2 : a.pio2) << r.x << " " << r.y << " " << r.z;
  }
  for (const double off : {0.001, 0.01, 0.05}) {
    for (const double l : {0.0, 37.0, 90.0, 143.0, 180.0, -150.0, -90.0, -10.0}) {
      for (const double pole : {1.0, -1.0}) {
        const double d = off * kPi / 180, lo = l * kPi / 180;
        // The closest points, 0.001 degrees off, have a horizontal part of 1.7e-5, some 49 times
        // the noise limit, so widening the band too far fails here.
        const float x = static_cast<float>(std::sin(d) * std::cos(lo)),
                    y = static_cast<float>(std::sin(d) * std::sin(lo)), z = static_cast<float>(pole * std::cos(d));
        float lon = 0, lat = 0;
        cc2lln(&lon, &lat, &x, &y, &z, 1);
        SCOPED_TRACE(testing::Message() << off << " degrees from the pole " << pole << " at longitude " << l);
        EXPECT_NEAR(lat, pole * (kPi / 2 - d), 2e-7);
        // The reference uses the rounded x and y, leaving only the error of cc2lln itself. The
        // remainder makes values near pi and -pi count as equal at longitude 180.
        EXPECT_LT(std::fabs(std::remainder(lon - std::atan2(static_cast<double>(y), x), 2 * kPi)), 3e-7);
      }
    }
  }
  EXPECT_EQ(output(), "");
}

TEST_F(MathCoordinates, VectorOffTheSphereIsNormalisedWithAWarning) {
  const float x[2] = {0, 0}, y[2] = {0, 0}, z[2] = {2, 0};
  float lon[2], lat[2];
  // Both vectors go in one call: the first warning must not stop the loop, and each warning
  // carries its own index.
  cc2lln(lon, lat, x, y, z, 2);
  EXPECT_EQ(lon[0], 0.0f);
  EXPECT_EQ(lat[0], anglerad.pio2);
  EXPECT_EQ(lon[1], 0.0f);  // the zero vector, which cannot be normalised
  EXPECT_EQ(lat[1], 0.0f);
  const std::string frame1 = warning_head("cc2lln     ") +
                             " Expecting unitary V = (Vx,Vy,Vz)\n"
                             " Loop final   index =      2\n"
                             " Loop current index =      1\n"
                             " Vx =   0.0000 Vy =   0.0000 Vz =   2.0000\n"
                             " ||V|| =   2.0000\n"
                             " V is not unitary\n"
                             " ==> Normalizing it to 1\n" +
                             rule('/');
  const std::string out = output();
  // The first warning is compared in full; the second is only looked for by its index, from the
  // end of the first.
  EXPECT_EQ(out.substr(0, frame1.size()), frame1);
  EXPECT_NE(out.find(" Loop current index =      2\n", frame1.size()), std::string::npos);
}

TEST_F(MathCoordinates, PlaneAngles) {
  const float pi = anglerad.pi, h = anglerad.pio2;
  struct Row {
    float x, y, t;
  };
  // Two rows differ from std::atan2, which therefore cannot simply replace xy2t: the origin gives
  // pi/2 instead of 0, and (-1, -0.0f) gives pi instead of -pi.
  const Row rows[] = {
      {1, 0, 0},    {0, 0, h},      {0, 2, h},          {0, -1, -h},      {-1, 0, pi},   {-1, -0.0f, pi},
      {-1, -1, -3 * pi / 4}, {-1, 1, 3 * pi / 4}, {1, 1, pi / 4}, {2, -2, -pi / 4},
  };
  for (const Row& r : rows) {
    float t;
    xy2t(&t, &r.x, &r.y, 1);
    EXPECT_FLOAT_EQ(t, r.t) << r.x << " " << r.y;
  }
  std::mt19937 gen(4);
  std::uniform_real_distribution<float> d(-10, 10);
  for (int k = 0; k < 500; ++k) {
    const float x = d(gen), y = d(gen);
    float t;
    xy2t(&t, &x, &y, 1);
    EXPECT_NEAR(t, std::atan2(static_cast<double>(y), x), 1e-6);
  }
}

TEST_F(MathCoordinates, PolarToCartesianInTheSameBuffers) {
  float a[3] = {0.0f, 1.0f, -2.0f};  // angles, then x
  float b[3] = {2.0f, 0.5f, 3.0f};   // radii, then y
  const float t0[3] = {0.0f, 1.0f, -2.0f}, r0[3] = {2.0f, 0.5f, 3.0f};
  // The buffers are crossed: x replaces the angles and y the radii, so both inputs of an element
  // must be read before either output is stored. For radius 0.5 and angle 1 the result is (0.270,
  // 0.421); storing x first would make y 0.5 * sin(0.270) = 0.133.
  rt2xy(a, b, b, a, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(a[i], r0[i] * std::cos(t0[i]), 1e-6);
    EXPECT_NEAR(b[i], r0[i] * std::sin(t0[i]), 1e-6);
  }
}

TEST_F(MathCoordinates, ChangeOfFrameInPlace) {
  float m[9];
  const float t = 0.4f, p = 1.1f, s = -0.7f;
  eu2se123(m, &t, &p, &s, 1, 1);
  float x[2] = {1, 0.3f}, y[2] = {0, -2}, z[2] = {0, 0.5f};
  const float x0[2] = {1, 0.3f}, y0[2] = {0, -2}, z0[2] = {0, 0.5f};
  // The first vector is the unit x axis, so its result is the first column of the matrix, which
  // exposes a transposed product. Writing over the inputs requires all three components to be read
  // before the first is stored.
  cca2ccbm(x, y, z, x, y, z, 2, m);
  const M3 d = to_m3(m);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(x[i], d(1, 1) * x0[i] + d(1, 2) * y0[i] + d(1, 3) * z0[i], 1e-6);
    EXPECT_NEAR(y[i], d(2, 1) * x0[i] + d(2, 2) * y0[i] + d(2, 3) * z0[i], 1e-6);
    EXPECT_NEAR(z[i], d(3, 1) * x0[i] + d(3, 2) * y0[i] + d(3, 3) * z0[i], 1e-6);
  }
}

TEST_F(MathCoordinates, LocalFrameIsSouthEastUp) {
  for (float lon : {0.0f, 0.8f, -2.0f})
    for (float lat : {0.0f, 0.6f, -1.2f}) {
      float g[9];
      ll2g2g1(g, lon, lat);
      const M3 m = to_m3(g);
      // A determinant of +1, not -1, fixes the order of the axes: south cross east is up.
      EXPECT_NEAR(det(m), 1.0, 1e-6);
      EXPECT_LT(orthonormality_error(m), 1e-6);
      double up[3], south[3], east[3] = {-std::sin(lon), std::cos(lon), 0};
      direction(lon, lat, up);
      direction(lon, lat - kPi / 2, south);  // the direction a quarter circle south
      // The nine values hold one axis after the other, three components each: south, then east,
      // then up.
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(g[k], south[k], 1e-6);
        EXPECT_NEAR(g[3 + k], east[k], 1e-6);
        EXPECT_NEAR(g[6 + k], up[k], 1e-6);
      }
    }
}

}  // namespace
}  // namespace qov::mathtest
