// Fault and stress site symbols against hand geometry on a map of 1 user
// unit per centimetre: strike lines, dip marks, slip arrows, the Shmax and
// Shmin pairs by the vertical axis and by the Sh type.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "map_fixture.h"
#include "support/reference_geometry.h"

namespace qov::maptest {
namespace {

constexpr float kPi = 3.14159265f;

using SiteSymbols = MapTest;

void expect_near(Pt a, Pt b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4) << what;
}

TEST_F(SiteSymbols, StrikeOfNinetyDegreesRunsEastWestWithItsTailSouth) {
  float size = 0.1f;
  int loc = -4, strike = 1, dip = 1, slip = 1;
  smapfs(size, loc, strike, dip, slip, 1);
  const float x = 0, y = 0, az = kPi / 2, d = 0.5f, rk = 0.3f;
  dmapfs(&x, &y, &az, &d, &rk, 1);
  const auto lines = recdev::of(Op::Line);
  ASSERT_EQ(lines.size(), 2u);
  const auto s = user_points(lines[0]);
  ASSERT_EQ(s.size(), 2u);
  // The local +y axis along the strike: from (-0.6, 0) to (0.6, 0).
  expect_near(s[0], {-0.6, 0.0}, "strike start");
  expect_near(s[1], {0.6, 0.0}, "strike end");
  const auto t = user_points(lines[1]);
  expect_near(t[0], {0.0, 0.0}, "tail start");
  expect_near(t[1], {0.0, -0.3}, "tail end, on the dip side");
  // The filled location square, 0.1 cm across.
  EXPECT_EQ(recdev::of(Op::Polygon).size(), 1u);
}

TEST_F(SiteSymbols, DipRakeTypeTwoDrawsTheTriangleFromRakeZeroAndTheTailBelow) {
  float size = 0.1f;
  int loc = 0, strike = 0, dip = 2, slip = 0;
  smapfs(size, loc, strike, dip, slip, 1);
  const float x[2] = {1, 2}, y[2] = {1, 1}, az[2] = {0, 0}, d[2] = {0, 0}, rk[2] = {0.0f, -0.01f};
  dmapfs(x, y, az, d, rk, 2);
  const auto polys = recdev::of(Op::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  const auto tri = user_points(polys[0]);
  // Strike 0: base on the north-south strike line, apex 0.3 cm east.
  expect_near(tri[0], {1.0, 1.09}, "triangle base");
  expect_near(tri[2], {1.3, 1.0}, "triangle apex");
  const auto lines = recdev::of(Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  expect_near(user_points(lines[0])[1], {2.3, 1.0}, "tail of the negative rake");
}

TEST_F(SiteSymbols, SlipTrendPiPointsSouthAndDoublingTheSizeDoublesIt) {
  for (float size : {0.1f, 0.2f}) {
    recdev::clear();
    int loc = -4, strike = 1, dip = 0, slip = 1;
    smapfs(size, loc, strike, dip, slip, 1);
    const float x = 3, y = 4, trend = kPi, plunge = 0;
    dmapslip(&x, &y, &trend, &plunge, 1);
    const auto lines = recdev::of(Op::Line);
    ASSERT_EQ(lines.size(), 2u);
    const auto shaft = user_points(lines[0]);
    const auto head = user_points(lines[1]);
    const double l = 6.0 * size;
    expect_near(shaft[0], {3.0, 4.0}, "shaft from the site");
    expect_near(shaft[1], {3.0, 4.0 - 0.6 * l}, "shaft to 60 %");
    ASSERT_EQ(head.size(), 4u);
    expect_near(head[2], {3.0, 4.0 - l}, "tip south of the site");
    EXPECT_NEAR(dist(head[0], head[1]), 0.3 * l, 1e-4) << "head base";
  }
}

TEST_F(SiteSymbols, ModeOneResetsOutOfRangeTypesWithWarnings) {
  float size = 0.2f;
  int loc = 5, strike = 3, dip = 2, slip = -1;
  smapfs(size, loc, strike, dip, slip, 1);
  const std::string t = out();
  EXPECT_EQ(plottest::count_of(t, "==> RESET TO:"), 2u) << t;
  EXPECT_EQ(mapfspar.symsizfs, 0.2f);
  EXPECT_EQ(mapfspar.iloctypfs, 5);
  EXPECT_EQ(mapfspar.istrikfs, 0);
  EXPECT_EQ(mapfspar.idprkfs, 2);
  EXPECT_EQ(mapfspar.islipfs, 0);
}

// The polygons of one site at azimuth 0, their vertex counts in order, and
// their distances from the site (nearest and farthest vertex), in cm.
struct Drawn {
  std::vector<int> vertices;
  std::vector<double> near, far;
};

Drawn stress_site(const MapTest& t, int isv, int ish) {
  float smax = 0.1f, smin = 0.04f;
  int iepi = 0;
  smapsh2(smax, smin, iepi, ish, 1);
  recdev::clear();
  const float x = 0, y = 0, az = 0;
  dmapsh2(&x, &y, &az, &isv, 1);
  Drawn d;
  for (const auto& p : recdev::of(Op::Polygon)) {
    const auto pts = t.user_points(p);
    int n = static_cast<int>(pts.size());
    if (n > 1 && dist(pts.front(), pts.back()) < 1e-6) --n;  // a closing vertex added by the device
    d.vertices.push_back(n);
    double lo = 1e9, hi = 0;
    for (const Pt& q : pts) {
      lo = std::min(lo, std::hypot(q.x, q.y));
      hi = std::max(hi, std::hypot(q.x, q.y));
    }
    d.near.push_back(lo);
    d.far.push_back(hi);
  }
  return d;
}

TEST_F(SiteSymbols, VerticalAxisIndexPicksBarsAndArrows) {
  struct Case {
    int isv;
    std::vector<int> vertices;
    std::size_t warnings;
  };
  for (const Case& c : {Case{1, {4, 4, 7, 7}, 0}, Case{2, {7, 7, 7, 7}, 0}, Case{3, {7, 7, 4, 4}, 0},
                        Case{0, {4, 4, 4, 4}, 2}}) {
    SCOPED_TRACE(c.isv);
    out();
    const Drawn d = stress_site(*this, c.isv, 0);
    EXPECT_EQ(d.vertices, c.vertices);
    EXPECT_EQ(plottest::count_of(out(), "isv outside [1,3]"), c.warnings);
    // Major shapes from 0.1 to 0.6 cm off the site.
    for (std::size_t k = 0; k < d.near.size(); ++k) {
      EXPECT_NEAR(d.near[k], 0.1, 0.02) << k;
      EXPECT_NEAR(d.far[k], 0.6, 0.01) << k;
    }
  }
}

TEST_F(SiteSymbols, ShmaxPairLiesAlongTheAzimuthAndArrowsPointAtTheSite) {
  float smax = 0.1f, smin = 0.04f;
  int iepi = 0, ish = 0;
  smapsh2(smax, smin, iepi, ish, 1);
  const float x = 0, y = 0, az = 0;
  const int isv = 2;
  dmapsh2(&x, &y, &az, &isv, 1);
  const auto polys = recdev::of(Op::Polygon);
  ASSERT_EQ(polys.size(), 4u);
  // Azimuth 0: the Shmax arrows above and below the site, tip at 0.1 cm.
  const auto up = user_points(polys[0]);
  expect_near(up[0], {0.0, 0.1}, "Shmax arrow tip next to the site");
  for (const Pt& p : up) EXPECT_LE(std::fabs(p.x), 0.11);
  const auto down = user_points(polys[1]);
  expect_near(down[0], {0.0, -0.1}, "the pair's other arrow");
  // The Shmin arrows across it, tips at the outer end 0.6 cm off.
  const auto across = user_points(polys[2]);
  EXPECT_NEAR(std::fabs(across[0].x), 0.6, 1e-4);
  EXPECT_NEAR(across[0].y, 0.0, 1e-4);
}

TEST_F(SiteSymbols, ShTypePicksThePairsAndTheirSizes) {
  struct Case {
    int ish;
    std::vector<double> far;  // farthest vertex of each polygon drawn
  };
  for (const Case& c : {Case{-2, {0.6, 0.6}}, Case{-1, {0.3, 0.3, 0.6, 0.6}}, Case{0, {0.6, 0.6, 0.6, 0.6}},
                        Case{1, {0.6, 0.6, 0.3, 0.3}}, Case{2, {0.6, 0.6}}}) {
    SCOPED_TRACE(c.ish);
    const Drawn d = stress_site(*this, 2, c.ish);
    ASSERT_EQ(d.far.size(), c.far.size());
    for (std::size_t k = 0; k < d.far.size(); ++k) EXPECT_NEAR(d.far[k], c.far[k], 0.01) << k;
  }
}

// One shape of a pair as the symbol table draws it: the azimuth of its axis
// (degrees clockwise from +y), its span along the axis from the site, its
// half-width across it, and for an arrow the distance of its tip.
struct Expected {
  double azimuth, from, to, halfwidth;
  int vertices;
  double tip;  // -1 for a bar
};

// The shapes of a site with Shmax azimuth `a` degrees: Shmax pairs along a
// and a + 180, Shmin pairs across; arrows at the site for S1, away for S3,
// bars for S2; major shapes 0.5 cm, minor 0.2 cm, each from 0.1 cm off.
std::vector<Expected> shapes_by_hand(int isv, int ish, double a) {
  const double major = 0.5, minor = 0.2, gap = 0.1;
  const auto shape = [&](double az, bool arrow, double len, bool tip_inside) {
    return Expected{az, gap, gap + len, (arrow ? 3.0 / 14.0 : 3.0 / 28.0) * len, arrow ? 7 : 4,
                    arrow ? (tip_inside ? gap : gap + len) : -1.0};
  };
  std::vector<Expected> e;
  if (ish != -2) {
    const bool arrow = isv == 2 || isv == 3;  // S1 horizontal along Shmax
    const double len = ish == -1 ? minor : major;
    e.push_back(shape(a, arrow, len, true));
    e.push_back(shape(a + 180.0, arrow, len, true));
  }
  if (ish != 2) {
    const bool arrow = isv == 1 || isv == 2;  // S3 horizontal along Shmin
    const double len = ish == 1 ? minor : major;
    // Arrows start on the side of a - 90 degrees, bars on the side of a + 90.
    const double first = arrow ? a + 270.0 : a + 90.0;
    e.push_back(shape(first, arrow, len, false));
    e.push_back(shape(first + 180.0, arrow, len, false));
  }
  return e;
}

TEST_F(SiteSymbols, PairsAtThirtyAndHundredTwentyDegreesFollowHandGeometry) {
  const double d = refgeo::kD2R;
  for (int isv : {1, 2, 3}) {
    for (double a : {30.0, 120.0}) {
      for (int ish : {-1, 1}) {
        SCOPED_TRACE("isv " + std::to_string(isv) + " azimuth " + std::to_string(a) + " ish " +
                     std::to_string(ish));
        float smax = 0.1f, smin = 0.04f;
        int iepi = 0, type = ish;
        smapsh2(smax, smin, iepi, type, 1);
        recdev::clear();
        const float x = 2.0f, y = -1.0f, az = static_cast<float>(a * d);
        dmapsh2(&x, &y, &az, &isv, 1);
        const auto polys = recdev::of(Op::Polygon);
        const std::vector<Expected> want = shapes_by_hand(isv, ish, a);
        ASSERT_EQ(polys.size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k) {
          const Expected& w = want[k];
          std::vector<Pt> pts = user_points(polys[k]);
          if (pts.size() > 1 && dist(pts.front(), pts.back()) < 1e-6) pts.pop_back();
          ASSERT_EQ(static_cast<int>(pts.size()), w.vertices) << k;
          // Along the axis and across it, from the site.
          const double ux = std::sin(w.azimuth * d), uy = std::cos(w.azimuth * d);
          double lo = 1e9, hi = -1e9, wide = 0;
          for (const Pt& p : pts) {
            const double along = (p.x - x) * ux + (p.y - y) * uy, across = (p.x - x) * uy - (p.y - y) * ux;
            lo = std::min(lo, along), hi = std::max(hi, along), wide = std::max(wide, std::fabs(across));
          }
          EXPECT_NEAR(lo, w.from, 1e-4) << k;
          EXPECT_NEAR(hi, w.to, 1e-4) << k;
          EXPECT_NEAR(wide, w.halfwidth, 1e-4) << k;
          if (w.tip >= 0) {
            expect_near(pts[0], {x + w.tip * ux, y + w.tip * uy}, "arrow tip");
          }
        }
      }
    }
  }
}

TEST_F(SiteSymbols, FarAwaySitesAreLeftOutAndSymbolSettingsAreKept) {
  float size = 0.25f;
  int type = 7;
  ssymbolsize(size, 1);
  ssymboltype(type, 1);
  const float x[2] = {1.0f, kFarAway}, y[2] = {1.0f, 0.0f}, az[2] = {0, 0};
  const int isv[2] = {1, 1};
  dmapsh2(x, y, az, isv, 2);
  dmapfsloc(x, y, 2);
  for (const auto& p : recdev::of(Op::Polygon)) {
    for (float v : p.x) EXPECT_TRUE(std::isfinite(v) && std::fabs(v) < 1e6);
  }
  float s2 = 0;
  int t2 = 0;
  ssymbolsize(s2, 3);
  ssymboltype(t2, 3);
  EXPECT_EQ(s2, 0.25f);
  EXPECT_EQ(t2, 7);
}

}  // namespace
}  // namespace qov::maptest
