// projlln on every projection: the map origin lands on (0, 0), in-place use
// equals separate arrays, no points touch nothing, a sweep of the whole
// sphere (poles and latitudes past 90 degrees included) stays finite.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "projection_fixture.h"

namespace qov::projtest {
namespace {

class Dispatcher : public ProjectionTest {
 protected:
  // Start-up, then projection k applied without dialog with a central
  // meridian of 10, the oblique centre (15, 50), an angle of 100 degrees and
  // the origin (20, 40).
  static void use(int k, float angle = 100) {
    int p = 0;
    sprojll2(p, 5);
    float v = 10, lon = 15, lat = 50;
    slong1(v, 1);
    v = angle;
    sangle1(v, 1);
    soblique(lon, lat, 1);
    lon = 20;
    lat = 40;
    sllorig(lon, lat, 1);
    p = k;
    sprojll2(p, 1);
    output();
    ASSERT_EQ(projtype.iproj, k);
  }
  static std::vector<float> sweep_lon, sweep_lat;
  static void fill_sweep() {
    sweep_lon.clear();
    sweep_lat.clear();
    std::vector<float> lats = {-91, -90, 90, 91};
    for (int d = -85; d <= 85; d += 5) lats.push_back(float(d));
    for (int l = -180; l <= 180; l += 5)
      for (float d : lats) {
        sweep_lon.push_back(rad(float(l)));
        sweep_lat.push_back(rad(d));
      }
  }
};
std::vector<float> Dispatcher::sweep_lon, Dispatcher::sweep_lat;

TEST_F(Dispatcher, OriginLandsOnZero) {
  for (int k = 1; k <= 25; ++k) {
    SCOPED_TRACE(k);
    use(k);
    float lon = llorig.longorig, lat = llorig.latorig, x = 1, y = 1;
    projlln(&x, &y, &lon, &lat, 1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(llorig.xoffset == 0.0f && llorig.yoffset == 0.0f) << "no offsets stored";
  }
}

TEST_F(Dispatcher, InPlaceEqualsSeparateArraysAndTheSweepIsFinite) {
  fill_sweep();
  const int n = int(sweep_lon.size());
  // Every projection, and the perspectives at an angle of view of 180 degrees,
  // where the viewpoint touches the sphere.
  std::vector<std::pair<int, float>> cases;
  for (int k = 1; k <= 25; ++k) cases.push_back({k, 100.0f});
  cases.push_back({11, 180.0f});
  cases.push_back({12, 180.0f});
  for (const auto& [k, angle] : cases) {
    SCOPED_TRACE(std::to_string(k) + " angle " + std::to_string(angle));
    use(k, angle);
    std::vector<float> x(n), y(n), lon = sweep_lon, lat = sweep_lat;
    projlln(x.data(), y.data(), sweep_lon.data(), sweep_lat.data(), n);
    projlln(lon.data(), lat.data(), lon.data(), lat.data(), n);
    EXPECT_EQ(0, std::memcmp(x.data(), lon.data(), sizeof(float) * n));
    EXPECT_EQ(0, std::memcmp(y.data(), lat.data(), sizeof(float) * n));
    int bad = 0;
    for (int i = 0; i < n; ++i) bad += !std::isfinite(x[i]) || !std::isfinite(y[i]);
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(output(), "");  // no warning on the way
  }
}

TEST_F(Dispatcher, NoPointsTouchNothing) {
  for (int k = 1; k <= 25; ++k) {
    SCOPED_TRACE(k);
    use(k);
    for (int n : {0, -3}) {
      float x[2] = {7, 7}, y[2] = {8, 8}, lon[2] = {0.1f, 0.2f}, lat[2] = {0.3f, 0.4f};
      projlln(x, y, lon, lat, n);
      EXPECT_EQ(x[0], 7.0f);
      EXPECT_EQ(y[1], 8.0f);
      EXPECT_EQ(lon[0], 0.1f);
    }
  }
}

// Points without a finite image come back far away, with their sign.
TEST_F(Dispatcher, PointsWithoutImageAreFarAway) {
  use(15);
  llorig = LlOrig{};
  float lon[] = {0, 0, 0}, lat[] = {anglerad.pio2, -anglerad.pio2, rad(91.0f)}, x[3], y[3];
  projlln(x, y, lon, lat, 3);
  EXPECT_EQ(y[0], kFarAway);
  EXPECT_EQ(y[1], -kFarAway);
  EXPECT_EQ(y[2], kFarAway);
}

TEST_F(Dispatcher, NoProjectionNumberAsksForOne) {
  projtype.iproj = 0;
  // The set-ups from their defaults, the menu and the origin: 99 each.
  std::string a;
  for (int i = 0; i < 10; ++i) a += "99\n";
  answers(a);
  float lon = 0, lat = rad(45.0f), x = 1, y = 1;
  projlln(&x, &y, &lon, &lat, 1);
  const std::string out = output();
  EXPECT_NE(out.find(" iproj =     0\n NO SUCH PROJECTION AVALAIBLE\n ==> RESET PROJECTION\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find(" MERCATOR SPHERICAL EARTH"), std::string::npos);
  // The picture at the initialisation and again before the menu.
  std::size_t pictures = 0;
  for (auto at = out.find(" /**************************************/   \n"); at != std::string::npos;
       at = out.find(" /**************************************/   \n", at + 1))
    ++pictures;
  EXPECT_EQ(pictures, 2u);
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
}

}  // namespace
}  // namespace qov::projtest
