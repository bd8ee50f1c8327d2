// Values of the projection formulas, the ellipsoids and the oblique frame
// against independent results: closed formulas in double precision,
// Newton's solution of the Mollweide equation, published values and PROJ.
#include <cmath>
#include <string>
#include <vector>

#include "projection_fixture.h"

namespace qov::projtest {
namespace {

class Formulas : public ProjectionTest {};

TEST_F(Formulas, EllipsoidEccentricitiesFromTheRadii) {
  int k = 0;
  sellipsoid(k, 5);
  output();
  EXPECT_EQ(k, 1);
  EXPECT_NEAR(ellipsoid.ecc2, 0.0066943, 5e-7);
  EXPECT_NEAR(ellipsoid.ecc, 0.0818184, 5e-7);
  EXPECT_NEAR(ellipsoid.eccp2, 0.0067394, 5e-7);
  // Every ellipsoid against its radii in double precision (1 - b^2/a^2 in
  // single precision carries the rounding of a^2, about 1e-7).
  for (int e = 1; e <= 9; ++e) {
    SCOPED_TRACE(e);
    use_ellipsoid(e);
    const double a = ellipsoid.requat, b = ellipsoid.rpolar;
    const double e2 = 1 - b * b / (a * a);
    EXPECT_NEAR(ellipsoid.ecc2, e2, 1e-7);
    EXPECT_NEAR(ellipsoid.ecc, std::sqrt(e2), 1e-6);
    EXPECT_NEAR(ellipsoid.eccp2, e2 / (1 - e2), 1e-7);
    EXPECT_NEAR(ellipsoid.cmer0, 1 - e2 / 4 - 3 * e2 * e2 / 64 - 5 * e2 * e2 * e2 / 256, 1e-7);
    EXPECT_NEAR(ellipsoid.cmer2, -(3 * e2 / 8 + 3 * e2 * e2 / 32 + 45 * e2 * e2 * e2 / 1024), 5e-8);
  }
  // Plessis and Delambre share one flattening.
  use_ellipsoid(8);
  const Ellipsoid plessis = ellipsoid;
  use_ellipsoid(9);
  EXPECT_NE(plessis.requat, ellipsoid.requat);
  EXPECT_NEAR(plessis.ecc2, ellipsoid.ecc2, 1e-8);
  EXPECT_NEAR(plessis.cmer2, ellipsoid.cmer2, 1e-8);
}

// a lat2disel(phi) is the meridian arc, which is PROJ's tmerc ordinate on
// the central meridian.
TEST_F(Formulas, MeridianArcIsTheTransverseMercatorOrdinate) {
  const std::vector<LonLat> pts = {{0, 0}, {0, 15}, {0, 45}, {0, -60}, {0, 89}, {0, 90}};
  for (int e = 1; e <= 9; ++e) {
    SCOPED_TRACE(e);
    use_ellipsoid(e);
    const std::vector<XY> ref = proj_forward("+proj=tmerc +k_0=1 +lat_0=0 +lon_0=0" + proj_radii(), pts);
    ASSERT_EQ(ref.size(), pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
      float phi = rad(float(pts[i].lat)), d = 0;
      lat2disel(&d, &phi, 1);
      EXPECT_NEAR(double(d), ref[i].y / ellipsoid.requat, 1e-6) << pts[i].lat;
    }
  }
  use_ellipsoid(1);
  float pio2 = anglerad.pio2, d = 0;
  lat2disel(&d, &pio2, 1);
  EXPECT_NEAR(d, 1.5707963 * ellipsoid.cmer0, 1e-6);
}

TEST_F(Formulas, MercatorOfGrs80At45Degrees) {
  use_ellipsoid(1);
  float lon = 0, lat = rad(45.0f), x = 0, y = 0;
  merel2(&x, &y, &lon, &lat, 1);
  EXPECT_NEAR(y, 0.87663, 1e-5);
  // With e = 0 the spherical Mercator.
  ellipsoid.ecc = 0;
  merel2(&x, &y, &lon, &lat, 1);
  EXPECT_NEAR(y, std::log(std::tan(67.5 * kDeg)), 1e-6);
}

TEST_F(Formulas, LambertConeConstants) {
  llpparam.latp1 = rad(30.0f);
  llpparam.latp2 = rad(60.0f);
  int ier = 1;
  slcc2(ier);
  ASSERT_EQ(ier, 0);
  const double n =
      std::log(std::cos(30 * kDeg) / std::cos(60 * kDeg)) / std::log(std::tan(75 * kDeg) / std::tan(60 * kDeg));
  EXPECT_NEAR(llpparam.cstp1, n, 2e-6);
  EXPECT_NEAR(llpparam.cstp1, 0.7155, 1e-4);
  EXPECT_NEAR(llpparam.cstp2, std::cos(30 * kDeg) * std::pow(std::tan(60 * kDeg), n) / n, 1e-5);
  // The ellipsoidal cone with e = 0 is the spherical one.
  const float n_sphere = llpparam.cstp1, f_sphere = llpparam.cstp2;
  slcce2(ier);
  ASSERT_EQ(ier, 0);
  EXPECT_NEAR(llpparam.cstp1, n_sphere, 1e-6);
  EXPECT_NEAR(llpparam.cstp2, f_sphere, 1e-5);
}

// Parallels symmetric about the equator, or at a pole, make no cone: refused,
// with the constants left as they were.
TEST_F(Formulas, ConesThatDoNotExistAreRefused) {
  use_ellipsoid(1);
  struct Case {
    float lat1, lat2;
  } cases[] = {{30, -30}, {-45, 45}, {90, 60}};
  for (const Case& c : cases) {
    for (void (*prepare)(int&) : {slcc2, slcce2}) {
      llpparam.latp1 = rad(c.lat1);
      llpparam.latp2 = rad(c.lat2);
      llpparam.cstp1 = 0.25f;
      llpparam.cstp2 = 0.5f;
      int ier = 0;
      prepare(ier);
      EXPECT_EQ(ier, 1) << c.lat1 << " " << c.lat2;
      EXPECT_EQ(llpparam.cstp1, 0.25f);
      EXPECT_EQ(llpparam.cstp2, 0.5f);
    }
  }
  llpparam.latp1 = llpparam.latp2 = rad(45.0f);
  int ier = 0;
  simwpoly2(ier);
  EXPECT_EQ(ier, 1);
}

// Newton's solution of 2 theta + sin 2 theta = pi sin phi, to one decimal.
TEST_F(Formulas, MollweideTableIsTheAuxiliaryAngle) {
  for (int k = 0; k <= 90; ++k) {
    const double rhs = kPi * std::sin(k * kDeg);
    double t = k * kDeg / 2;
    for (int it = 0; it < 60; ++it) {
      const double f = 2 * t + std::sin(2 * t) - rhs, df = 2 + 2 * std::cos(2 * t);
      if (df < 1e-12) break;
      t -= f / df;
    }
    if (k == 90) t = kPi / 2;
    const double rounded = std::round(t / kDeg * 10) / 10;
    if (k == 44 || k == 72) {
      EXPECT_NEAR(std::fabs(rmolle(k) - rounded), 0.1, 1e-4) << k;
    } else {
      EXPECT_NEAR(rmolle(k), rounded, 1e-4) << k;
    }
  }
  EXPECT_EQ(rmolle(91), 90.0f);
  // Interpolation between the degrees, and the sign of the latitude.
  llpparam.longp1 = rad(10.0f);
  float lon[] = {rad(10.0f), rad(10.0f), rad(190.0f), rad(10.0f)};
  float lat[] = {rad(30.5f), rad(-30.5f), 0, rad(95.0f)};
  float x[4], y[4];
  mollw2(x, y, lon, lat, 4);
  EXPECT_NEAR(y[0], std::sin(24.2 * kDeg), 2e-6);
  EXPECT_NEAR(y[1], -std::sin(24.2 * kDeg), 2e-6);
  EXPECT_NEAR(x[2], 2.0, 2e-6);
  EXPECT_NEAR(y[3], 1.0, 1e-7);
}

TEST_F(Formulas, VanDerGrintenPoints) {
  struct Case {
    float lon, lat;
    double x, y;
  } cases[] = {{180, 60, 0.8660, 0.5}, {90, 45, 0.4673, 0.2840}, {-90, -45, -0.4673, -0.2840}};
  for (const Case& c : cases) {
    float lon = rad(c.lon), lat = rad(c.lat), x = 0, y = 0;
    grinte2(&x, &y, &lon, &lat, 1);
    EXPECT_NEAR(x, c.x, 5e-5) << c.lon;
    EXPECT_NEAR(y, c.y, 5e-5) << c.lat;
  }
  // The central meridian: y = tan(beta / 2), sin beta = 2 |phi| / pi; a point
  // within half a degree of it is placed on it.
  for (float lat : {10.0f, 45.0f, -70.0f}) {
    float lon = rad(0.4f), phi = rad(lat), x = 1, y = 0;
    grinte2(&x, &y, &lon, &phi, 1);
    const double beta = std::asin(2 * std::fabs(lat * kDeg) / kPi);
    EXPECT_EQ(x, 0.0f);
    EXPECT_NEAR(y, std::copysign(std::tan(beta / 2), lat), 1e-6);
  }
}

TEST_F(Formulas, TransverseMercatorUnrollsTheFarSide) {
  float lon[] = {rad(120.0f), rad(90.0f), rad(-90.0f), rad(45.0f)};
  float lat[] = {rad(-30.0f), 0, 0, anglerad.pio2};
  float x[4], y[4];
  tm2(x, y, lon, lat, 4);
  EXPECT_GT(y[0], kPi);
  EXPECT_LT(y[0], 1.5 * kPi);
  EXPECT_EQ(x[1], kFarAway);
  EXPECT_EQ(x[2], -kFarAway);
  EXPECT_NEAR(y[3], kPi / 2, 1e-6);
}

// The rows of gloc are south, east and up at the centre.
TEST_F(Formulas, ObliqueFrameRows) {
  struct Case {
    float lon, lat;
  } cases[] = {{0, 45}, {0, 90}, {0, 0}, {90, 0}, {-35, 62}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lon) + " " + std::to_string(c.lat));
    use_centre(c.lon, c.lat);
    const double lo = c.lon * kDeg, la = c.lat * kDeg;
    const double rows[3][3] = {{std::sin(la) * std::cos(lo), std::sin(la) * std::sin(lo), -std::cos(la)},
                               {-std::sin(lo), std::cos(lo), 0},
                               {std::cos(la) * std::cos(lo), std::cos(la) * std::sin(lo), std::sin(la)}};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_NEAR(localframe.gloc(i, j), rows[i - 1][j - 1], 2e-7) << i << j;
  }
}

}  // namespace
}  // namespace qov::projtest
