// The spherical azimuthal kernels against PROJ's polar projections (radius 1,
// each with the factor that relates the two scalings), both forms of each
// projection on the same directions, the guards and in-place use.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "diagrams/diagrams.h"
#include "diagrams_fixture.h"
#include "proj_run.h"

namespace qov::diagtest {
namespace {

using projref::Lonlat;

class SphereKernelTest : public DiagramTest {};

// Longitude-latitude form of a kernel with its parameters bound.
using LlKernel = std::function<void(float*, float*, const float*, const float*, int)>;
using XyzKernel = std::function<void(float*, float*, const float*, const float*, const float*, int)>;

struct KernelCase {
  std::string name;
  std::string proj;     // PROJ definition, polar aspect, radius 1
  double factor;        // our radius / PROJ's radius
  double lat_min;       // degrees: the random points stay above it
  LlKernel ll;
  XyzKernel xyz;
};

constexpr float kHalfPi = 1.5707964f;
const float kCh = std::cos(20.0f * 0.017453292f), kSh = std::sin(20.0f * 0.017453292f);

std::vector<KernelCase> kernel_cases() {
  const double p = 1.0 / std::sin(20.0 * kDeg);  // angle of view 40
  const double persp = std::cos(20.0 * kDeg) * p / (p - 1.0);
  return {
      {"gnomonic", "+proj=gnom +lat_0=90 +lon_0=0 +R=1", 1.0, 5.0,
       [](float* x, float* y, const float* a, const float* b, int n) { gnomopsll(x, y, a, b, n, 0, 0); },
       [](float* x, float* y, const float* a, const float* b, const float* c, int n) {
         gnomopsxyz(x, y, a, b, c, n, 0, 0);
       }},
      {"orthographic", "+proj=ortho +lat_0=90 +lon_0=0 +R=1", 1.0, 0.5,
       [](float* x, float* y, const float* a, const float* b, int n) { orthogpsll(x, y, a, b, n, kHalfPi, 0, 0); },
       [](float* x, float* y, const float* a, const float* b, const float* c, int n) {
         orthogpsxyz(x, y, a, b, c, n, 0, 0);
       }},
      {"perspective", "+proj=nsper +h=" + std::to_string(p - 1.0) + " +lat_0=90 +lon_0=0 +R=1", persp, 25.0,
       [](float* x, float* y, const float* a, const float* b, int n) { perspvpsll2(x, y, a, b, n, kCh, kSh, 0, 0); },
       [](float* x, float* y, const float* a, const float* b, const float* c, int n) {
         perspvpsxyz2(x, y, a, b, c, n, kCh, kSh, 0, 0);
       }},
      {"lambert", "+proj=laea +lat_0=90 +lon_0=0 +R=1", 1.0 / std::sqrt(2.0), -85.0,
       [](float* x, float* y, const float* a, const float* b, int n) { lazeapsll(x, y, a, b, n, 3.1415927f, 0, 0); },
       [](float* x, float* y, const float* a, const float* b, const float* c, int n) {
         lazeapsxyz(x, y, a, b, c, n, 0, 0);
       }},
      {"stereographic", "+proj=stere +lat_0=90 +lon_0=0 +R=1", 0.5, -60.0,
       [](float* x, float* y, const float* a, const float* b, int n) { inverspsll(x, y, a, b, n, 3.1415927f, 0, 0); },
       [](float* x, float* y, const float* a, const float* b, const float* c, int n) {
         inverspsxyz(x, y, a, b, c, n, 0, 0);
       }},
  };
}

// Random points of the sphere above a latitude, the poles' neighbourhood
// and the ends of the longitude range included.
std::vector<Lonlat> random_points(double lat_min, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> lon(-180.0, 180.0), u(std::sin(lat_min * kDeg), 1.0);
  std::vector<Lonlat> pts = {{0, 89.999}, {180, lat_min + 1}, {-90, lat_min + 1}, {45, 45}};
  for (int i = 0; i < 200; ++i) pts.push_back({lon(gen), std::asin(u(gen)) / kDeg});
  return pts;
}

TEST_F(SphereKernelTest, BothFormsAgreeWithProj) {
  for (const KernelCase& k : kernel_cases()) {
    SCOPED_TRACE(k.name);
    const std::vector<Lonlat> pts = random_points(k.lat_min, 17);
    const auto ref = projref::project(k.proj, pts);
    ASSERT_EQ(ref.size(), pts.size()) << "proj failed on " << k.proj;
    const int n = static_cast<int>(pts.size());
    std::vector<float> lon(n), lat(n), x(n), y(n), cx(n), cy(n), cz(n), xc(n), yc(n);
    for (int i = 0; i < n; ++i) {
      lon[i] = static_cast<float>(pts[i].lon * kDeg);
      lat[i] = static_cast<float>(pts[i].lat * kDeg);
    }
    ll2ccn(cx.data(), cy.data(), cz.data(), lon.data(), lat.data(), n);
    k.ll(x.data(), y.data(), lon.data(), lat.data(), n);
    k.xyz(xc.data(), yc.data(), cx.data(), cy.data(), cz.data(), n);
    for (int i = 0; i < n; ++i) {
      const double ex = ref[i].first * k.factor, ey = ref[i].second * k.factor;
      const double tol = 3e-6 * (1.0 + std::hypot(ex, ey));
      EXPECT_NEAR(x[i], ex, tol) << pts[i].lon << " " << pts[i].lat;
      EXPECT_NEAR(y[i], ey, tol) << pts[i].lon << " " << pts[i].lat;
      EXPECT_NEAR(xc[i], ex, 4 * tol) << pts[i].lon << " " << pts[i].lat;
      EXPECT_NEAR(yc[i], ey, 4 * tol) << pts[i].lon << " " << pts[i].lat;
    }
  }
}

TEST_F(SphereKernelTest, PerspectiveAtFortyDegrees) {
  // lon 30, lat 45: PROJ nsper gives (0.306838, -0.531459), times 1.428148.
  const double p = 1.0 / std::sin(20.0 * kDeg);
  const auto ref = projref::project("+proj=nsper +h=" + std::to_string(p - 1.0) + " +lat_0=90 +lon_0=0 +R=1",
                                    {{30, 45}});
  ASSERT_EQ(ref.size(), 1u);
  EXPECT_NEAR(ref[0].first, 0.306838, 2e-6);
  EXPECT_NEAR(ref[0].second, -0.531459, 2e-6);
  float x = 0, y = 0, lon = 30 * 0.017453292f, lat = 45 * 0.017453292f;
  perspvpsll2(&x, &y, &lon, &lat, 1, kCh, kSh, 0, 0);
  EXPECT_NEAR(x, 0.43821, 2e-5);
  EXPECT_NEAR(y, -0.75900, 2e-5);
}

TEST_F(SphereKernelTest, MaximumAngleStopsOnItsCircle) {
  // A point beyond the maximum angle lands where PROJ puts the point at the
  // maximum angle on the same azimuth (the equator for amax = pi/2).
  const std::vector<Lonlat> beyond = {{0, -30}, {70, -0.5}, {-135, -80}};
  std::vector<Lonlat> rim;
  for (const Lonlat& p : beyond) rim.push_back({p.lon, 0});
  struct Row {
    std::string proj;
    double factor;
    void (*kernel)(float*, float*, const float*, const float*, int, float, float, float);
  };
  const Row rows[] = {{"+proj=ortho +lat_0=90 +lon_0=0 +R=1", 1.0, orthogpsll},
                      {"+proj=laea +lat_0=90 +lon_0=0 +R=1", 1.0 / std::sqrt(2.0), lazeapsll},
                      {"+proj=stere +lat_0=90 +lon_0=0 +R=1", 0.5, inverspsll}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.proj);
    const auto ref = projref::project(r.proj, rim);
    ASSERT_EQ(ref.size(), rim.size());
    for (std::size_t i = 0; i < beyond.size(); ++i) {
      float lon = static_cast<float>(beyond[i].lon * kDeg), lat = static_cast<float>(beyond[i].lat * kDeg);
      float x = 0, y = 0;
      r.kernel(&x, &y, &lon, &lat, 1, kHalfPi, 0, 0);
      EXPECT_NEAR(x, ref[i].first * r.factor, 3e-6);
      EXPECT_NEAR(y, ref[i].second * r.factor, 3e-6);
      EXPECT_NEAR(std::hypot(x, y), 1.0, 3e-6);
    }
  }
  // No limit: the antipode of the Lambert kernel at sqrt(2).
  float lon = 0.3f, lat = -kHalfPi, x = 0, y = 0;
  lazeapsll(&x, &y, &lon, &lat, 1, 3.1415927f, 0, 0);
  EXPECT_NEAR(std::hypot(x, y), std::sqrt(2.0), 2e-6);
}

TEST_F(SphereKernelTest, GuardsGiveFiniteFarPoints) {
  // Gnomonic on the equator: factor 1e20 along the azimuth.
  float lon = kHalfPi, lat = 0, x = 0, y = 0;
  gnomopsll(&x, &y, &lon, &lat, 1, 0.5f, 0.25f);
  EXPECT_FLOAT_EQ(x, 1e20f);
  EXPECT_LT(std::fabs(y), 1e14f);
  float cx = 1, cy = 0, cz = 0;
  gnomopsxyz(&x, &y, &cx, &cy, &cz, 1, 0, 0);
  EXPECT_FLOAT_EQ(y, -1e20f);
  // A divisor too small to divide by stays at the far factor, never Inf.
  cz = -1e-39f;
  gnomopsxyz(&x, &y, &cx, &cy, &cz, 1, 0, 0);
  EXPECT_FLOAT_EQ(y, 1e20f);
  // Lambert and stereographic at the antipode project to (-x0, -y0).
  cx = 0, cy = 0, cz = -1;
  lazeapsxyz(&x, &y, &cx, &cy, &cz, 1, 0.5f, -0.25f);
  EXPECT_FLOAT_EQ(x, -0.5f);
  EXPECT_FLOAT_EQ(y, 0.25f);
  inverspsxyz(&x, &y, &cx, &cy, &cz, 1, 0.5f, -0.25f);
  EXPECT_FLOAT_EQ(x, -0.5f);
  EXPECT_FLOAT_EQ(y, 0.25f);
  // A cz rounded below -1 gives no root of a negative number.
  cx = 1e-4f, cz = -1.0000001f;
  lazeapsxyz(&x, &y, &cx, &cy, &cz, 1, 0, 0);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
  // Angle of view 180: the centre itself has a zero divisor.
  cx = 0, cy = 0, cz = 1;
  perspvpsxyz2(&x, &y, &cx, &cy, &cz, 1, 0.0f, 1.0f, 0, 0);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
  lon = 0, lat = kHalfPi;
  perspvpsll2(&x, &y, &lon, &lat, 1, std::cos(kHalfPi), 1.0f, 0, 0);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
  // sh = 0, ch = 1 is the orthographic view.
  cx = 0.6f, cy = 0.48f, cz = 0.64f;
  perspvpsxyz2(&x, &y, &cx, &cy, &cz, 1, 1.0f, 0.0f, 0.1f, 0.2f);
  EXPECT_FLOAT_EQ(x, 0.48f - 0.1f);
  EXPECT_FLOAT_EQ(y, -0.6f - 0.2f);
}

TEST_F(SphereKernelTest, CentreOffsetsAndInPlaceUse) {
  // The centre goes to (-x0, -y0); in-place calls give the separate results;
  // n = 0 writes nothing.
  for (const KernelCase& k : kernel_cases()) {
    SCOPED_TRACE(k.name);
    std::vector<float> lon = {0.0f, 0.4f, -2.0f, 3.0f}, lat = {kHalfPi, 0.9f, 0.3f, 1.2f};
    std::vector<float> x(4), y(4);
    k.ll(x.data(), y.data(), lon.data(), lat.data(), 4);
    EXPECT_NEAR(x[0], 0.0f, 1e-6);
    EXPECT_NEAR(y[0], 0.0f, 1e-6);
    std::vector<float> a = lon, b = lat;
    k.ll(a.data(), b.data(), a.data(), b.data(), 4);
    EXPECT_EQ(a, x);
    EXPECT_EQ(b, y);
    std::vector<float> cx(4), cy(4), cz(4);
    ll2ccn(cx.data(), cy.data(), cz.data(), lon.data(), lat.data(), 4);
    k.xyz(x.data(), y.data(), cx.data(), cy.data(), cz.data(), 4);
    k.xyz(cx.data(), cy.data(), cx.data(), cy.data(), cz.data(), 4);
    EXPECT_EQ(cx, x);
    EXPECT_EQ(cy, y);
    std::vector<float> untouched = {7.0f};
    k.ll(untouched.data(), untouched.data(), lon.data(), lat.data(), 0);
    EXPECT_EQ(untouched[0], 7.0f);
  }
  float lon = 0.4f, lat = 0.9f, x = 0, y = 0, x2 = 0, y2 = 0;
  inverspsll(&x, &y, &lon, &lat, 1, kHalfPi, 0, 0);
  inverspsll(&x2, &y2, &lon, &lat, 1, kHalfPi, 0.25f, -1.5f);
  EXPECT_FLOAT_EQ(x2, x - 0.25f);
  EXPECT_FLOAT_EQ(y2, y + 1.5f);
  // Azimuth convention: azimuth 0 down, pi/2 to the right.
  lon = 0, lat = 0;
  orthogpsll(&x, &y, &lon, &lat, 1, kHalfPi, 0, 0);
  EXPECT_NEAR(x, 0.0f, 1e-7);
  EXPECT_NEAR(y, -1.0f, 1e-7);
  lon = kHalfPi;
  orthogpsll(&x, &y, &lon, &lat, 1, kHalfPi, 0, 0);
  EXPECT_NEAR(x, 1.0f, 1e-7);
  EXPECT_NEAR(y, 0.0f, 1e-7);
}

}  // namespace
}  // namespace qov::diagtest
