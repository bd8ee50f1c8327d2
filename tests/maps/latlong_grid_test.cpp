// The latitude-longitude grid: its counts and labels, the guards of its
// unusable increments, and its projected extent against the textbook
// Mercator formula.
#include <gtest/gtest.h>

#include <cmath>

#include "axes/grid/grid_steps.h"
#include "map_fixture.h"
#include "support/reference_geometry.h"

namespace qov::maptest {
namespace {

using LatLongGrid = MapTest;

void set_grid(float lat1, float lat2, float latinc, float lon1, float lon2, float loninc, int type = 1, int ng = 3,
              int nt = 2) {
  float t = 1.0f;
  int nd = 1;
  sllgrid3(lat1, lat2, lon1, lon2, latinc, loninc, ng, t, nt, type, nd, 1);
}

std::vector<std::string> texts() {
  std::vector<std::string> t;
  for (const auto& c : recdev::of(Op::Text)) {
    const auto b = c.text.find_first_not_of(' '), e = c.text.find_last_not_of(' ');
    t.push_back(b == std::string::npos ? std::string() : c.text.substr(b, e - b + 1));
  }
  return t;
}

TEST_F(LatLongGrid, DefaultsGiveThirtyFiveMeridiansAndSeventeenParallels) {
  drawllgrid();
  const std::string t = out();
  EXPECT_TRUE(plottest::contains(t, " LAT-LONG GRID TYPE =    1\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " nb of meridians =   35\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " nb of parallels =   17\n")) << t;
  const auto labels = texts();
  // Two rows of meridian labels, two columns of parallel labels.
  ASSERT_EQ(labels.size(), 2u * 35u + 2u * 17u);
  EXPECT_EQ(labels.front(), "170.0");
  EXPECT_EQ(labels[34], "-170.0");
  EXPECT_EQ(labels[70], "-80.0");
  EXPECT_EQ(labels[86], "80.0");
}

TEST_F(LatLongGrid, RangeNotAMultipleOfTheIncrementSpreadsTheLinesEvenly) {
  set_grid(30, 50, 10, 0, 25, 10);
  drawllgrid();
  EXPECT_TRUE(plottest::contains(out(), " nb of meridians =    3\n"));
  const auto labels = texts();
  ASSERT_GE(labels.size(), 3u);
  EXPECT_EQ(labels[0], "25.0");
  EXPECT_EQ(labels[1], "12.5");
  EXPECT_EQ(labels[2], "0.0");
}

TEST_F(LatLongGrid, MeridianZeroReachedByRoundingIsLabelledWithoutASign) {
  set_grid(30, 50, 10, -10, 20, 10);
  drawllgrid();
  out();
  const auto labels = texts();
  ASSERT_GE(labels.size(), 4u);
  EXPECT_EQ(labels[2], "0.0");
}

TEST_F(LatLongGrid, UnusableIncrementsDrawOnlyTheTwoBorders) {
  // An increment of 0, and one that would make a count beyond 10000.
  for (float inc : {0.0f, 1e-5f}) {
    SCOPED_TRACE(inc);
    recdev::clear();
    set_grid(30, 50, inc, 0, 25, inc);
    drawllgrid();
    const std::string t = out();
    EXPECT_TRUE(plottest::contains(t, " nb of meridians =    2\n")) << t;
    EXPECT_TRUE(plottest::contains(t, " nb of parallels =    2\n")) << t;
    EXPECT_TRUE(texts().empty());
    for (const auto& c : recdev::of(Op::Plot)) {
      ASSERT_TRUE(std::isfinite(c.x[0]) && std::isfinite(c.y[0]));
    }
  }
}

// Strokes of the pen (each begins with a move) by their direction on the
// Mercator map, where meridians are vertical and parallels horizontal.
struct Directions {
  int vertical = 0, horizontal = 0;
};
Directions directions(const MapTest& m) {
  std::vector<std::vector<Pt>> strokes;
  for (const auto& c : recdev::of(Op::Plot)) {
    if (c.ival == 0 || strokes.empty()) strokes.emplace_back();
    strokes.back().push_back(m.user(c.x[0], c.y[0]));
  }
  Directions d;
  for (const auto& s : strokes) {
    bool same_x = true, same_y = true;
    for (const Pt& p : s) {
      same_x = same_x && std::fabs(p.x - s.front().x) < 1e-5;
      same_y = same_y && std::fabs(p.y - s.front().y) < 1e-5;
    }
    if (same_x && !same_y) ++d.vertical;
    if (same_y && !same_x) ++d.horizontal;
  }
  return d;
}

TEST_F(LatLongGrid, MaximumBelowMinimumDrawsNothingOfThatDirectionInARegularGrid) {
  struct Case {
    float lat1, lat2, lon1, lon2;
    int type;
    std::string meridians, parallels;
    int vertical, horizontal;
    std::size_t labels;
  };
  // Longitudes 170 to -170 by 10: -33.9995 intervals, truncated to -33; the
  // regular grid draws 17 parallels with their 34 ticks and labels, no
  // meridian; a frame grid still draws the two border meridians, without
  // their ticks. Latitudes 80 to -80 alike leave out every parallel.
  const Case cases[] = {
      {-80, 80, 170, -170, 1, "  -32", "   17", 0, 17 + 34, 34},
      {-80, 80, 170, -170, 2, "  -32", "   17", 2, 2 + 34, 34},
      {-80, 80, 170, -170, 3, "  -32", "   17", 2, 2 + 34, 34},
      {80, -80, -170, 170, 1, "   35", "  -14", 35 + 70, 0, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    recdev::clear();
    set_grid(c.lat1, c.lat2, 10, c.lon1, c.lon2, 10, c.type);
    drawllgrid();
    const std::string t = out();
    EXPECT_TRUE(plottest::contains(t, " nb of meridians =" + c.meridians + "\n")) << t;
    EXPECT_TRUE(plottest::contains(t, " nb of parallels =" + c.parallels + "\n")) << t;
    const Directions d = directions(*this);
    EXPECT_EQ(d.vertical, c.vertical);
    EXPECT_EQ(d.horizontal, c.horizontal);
    EXPECT_EQ(texts().size(), c.labels);
  }
}

TEST_F(LatLongGrid, TicksPointOutOfTheFrameButInATicksInGridAndLabelsStayOutside) {
  // Meridians 0, 10, 20 and parallels 30, 40, 50 on Mercator about (0, 45):
  // the frame spans x = lon in radians and y = ln tan(pi/4 + lat/2) - y(45).
  const double d = refgeo::kD2R;
  const auto merc = [&](double lat) { return std::log(std::tan(0.25 * refgeo::kPi + 0.5 * lat * d)); };
  const double x1 = 0, x2 = 20 * d, y1 = merc(30) - merc(45), y2 = merc(50) - merc(45), e = 1e-4;
  struct Case {
    int type;
    bool inward;
  };
  for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.type);
    recdev::clear();
    set_grid(30, 50, 10, 0, 20, 10, c.type);
    drawllgrid();
    out();
    std::vector<std::vector<Pt>> strokes;
    for (const auto& k : recdev::of(Op::Plot)) {
      if (k.ival == 0 || strokes.empty()) strokes.emplace_back();
      strokes.back().push_back(user(k.x[0], k.y[0]));
    }
    // A tick is a stroke of 1 degree from a side: along a meridian from the
    // southern or northern side, along a parallel from the western or eastern.
    int ticks = 0;
    for (const auto& s : strokes) {
      const Pt a = s.front(), b = s.back();
      if (dist(a, b) > 0.05) continue;
      ++ticks;
      const bool meridian = std::fabs(b.x - a.x) < 1e-6;
      const double v = meridian ? b.y : b.x, lo = meridian ? y1 : x1, hi = meridian ? y2 : x2;
      EXPECT_EQ(v > lo + e && v < hi - e, c.inward) << a.x << " " << a.y << " -> " << b.x << " " << b.y;
    }
    EXPECT_EQ(ticks, 12);
    const auto labels = recdev::of(Op::Text);
    EXPECT_EQ(labels.size(), 12u);
    for (const auto& t : labels) {
      const Pt p = user(t.x[0], t.y[0]);
      EXPECT_FALSE(p.x > x1 - e && p.x < x2 + e && p.y > y1 - e && p.y < y2 + e) << t.text;
    }
  }
}

TEST_F(LatLongGrid, PointCountsThatWouldFloodThePlotAreBounded) {
  // 2501 meridians and 2001 parallels, each line and tick asked with ten
  // million points: every line and label stays, the pen points are bounded.
  set_grid(30, 50, 0.01f, 0, 25, 0.01f, 1, 10011119, 10011119);
  drawllgrid();
  const std::string t = out();
  EXPECT_TRUE(plottest::contains(t, " nb of meridians = 2501\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " nb of parallels = 2001\n")) << t;
  EXPECT_EQ(texts().size(), 2u * 2501u + 2u * 2001u);
  const std::size_t strokes = 2501 + 2001 + 2 * 2501 + 2 * 2001;
  std::size_t moves = 0, points = 0;
  for (const auto& c : recdev::of(Op::Plot)) {
    ASSERT_TRUE(std::isfinite(c.x[0]) && std::isfinite(c.y[0]));
    ++points;
    if (c.ival == 0) ++moves;
  }
  EXPECT_GE(moves, strokes);
  EXPECT_LE(points, 2u * gridstep::kMaxGridPenPoints + 3u * strokes);
}

TEST_F(LatLongGrid, PoleOfMercatorAndTicksPastIt) {
  // Mercator has no image of the poles: lines lift the pen there, ticks and
  // labels beyond the pole are left out, nothing huge reaches the device.
  set_grid(-90, 90, 30, -180, 180, 60);
  drawllgrid();
  out();
  float lo = 1e30f, hi = -1e30f;
  for (const auto& c : recdev::of(Op::Plot)) {
    ASSERT_TRUE(std::isfinite(c.y[0]));
    lo = std::min(lo, c.y[0]);
    hi = std::max(hi, c.y[0]);
  }
  EXPECT_LT(hi - lo, 1e6f);
  for (const std::string& l : texts()) EXPECT_NE(l, "-91.5") << l;
}

TEST_F(LatLongGrid, ExtentFollowsTheMercatorFormula) {
  set_grid(30, 50, 10, -10, 20, 10);
  float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  extrllgrid2(xmin, ymin, xmax, ymax, 5);
  // Spherical Mercator about the default origin (0, 45): x = lon, y = ln tan(pi/4 + lat/2) - y(45).
  const double d = refgeo::kD2R;
  const auto merc = [&](double lat) { return std::log(std::tan(0.25 * refgeo::kPi + 0.5 * lat * d)); };
  EXPECT_NEAR(xmin, -10 * d, 1e-5);
  EXPECT_NEAR(xmax, 20 * d, 1e-5);
  EXPECT_NEAR(ymin, merc(30) - merc(45), 1e-5);
  EXPECT_NEAR(ymax, merc(50) - merc(45), 1e-5);
}

TEST_F(LatLongGrid, ModeThreeReturnsDegreesAndStoresNothing) {
  float a = 1, b = 2, c = 3, dd = 4, e = 5, f = 6, t = 7;
  int n1 = 8, n2 = 9, ty = 1, nd = 1;
  sllgrid3(a, b, c, dd, e, f, n1, t, n2, ty, nd, 3);
  EXPECT_NEAR(a, -80.0f, 1e-4);
  EXPECT_NEAR(dd, 170.0f, 1e-4);
  EXPECT_EQ(n1, 3);
  EXPECT_EQ(n2, 2);
}

}  // namespace
}  // namespace qov::maptest
