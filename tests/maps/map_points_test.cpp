// Map points: one point typed in and the points of a column file, projected
// or taken as map X, Y by the setting that code 13 changes at once, drawn
// and listed; a file left unread plots nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "map_fixture.h"
#include "support/reference_geometry.h"

namespace qov::maptest {
namespace {

using MapPoints = MapTest;

std::string fixture(const std::string& name) { return std::string(QOV_TEST_DATA) + "/maps/" + name; }

TEST_F(MapPoints, CodeThirteenHoldsAtOnceForThePointsOfTheCall) {
  const double d = refgeo::kD2R;
  // Mercator about the origin (0, 45) in double precision for the projected case.
  char projected[64];
  std::snprintf(projected, sizeof projected, " |  1|%8.3f|%8.3f|\n", 0.0, -std::log(std::tan(67.5 * d)));
  struct Case {
    bool before;
    std::string answers, said, row;
    double x, y;  // where the pentagon stands, in user units
  };
  const Case cases[] = {
      {true, "13\nn\n10\n1.5\n20\n-2\n100\n99\n", " NO PROJECTION\n X, Y = input\n", " |  1|   1.500|  -2.000|\n",
       1.5, -2.0},
      {false, "13\ny\n10\n0\n20\n0\n100\n99\n", " PROJECTING LOCATIONS\n", projected, 0.0, -std::log(std::tan(67.5 * d))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    recdev::clear();
    bool lproj = c.before;
    answers(c.answers);
    mappoint(lproj, 0);
    const std::string t = out();
    EXPECT_EQ(lproj, !c.before);
    EXPECT_TRUE(plottest::contains(t, c.said)) << t;
    EXPECT_TRUE(plottest::contains(t, c.row)) << t;
    // Both header rows: the names left-aligned in their fields of 8.
    EXPECT_EQ(plottest::count_of(t, " | nb|X-long  |Y-lat   |\n"), 2u) << t;
    const auto polys = recdev::of(Op::Polygon);
    ASSERT_EQ(polys.size(), 1u);  // the filled pentagon
    double mx = 0, my = 0;
    auto pts = user_points(polys[0]);
    if (pts.size() > 1 && dist(pts.front(), pts.back()) < 1e-6) pts.pop_back();
    for (const Pt& p : pts) mx += p.x / static_cast<double>(pts.size()), my += p.y / static_cast<double>(pts.size());
    EXPECT_NEAR(mx, c.x, 1e-3);
    EXPECT_NEAR(my, c.y, 1e-3);
  }
}

TEST_F(MapPoints, PointsOfAColumnFileAreProjectedAndListed) {
  bool lproj = true;
  answers("200\n" + fixture("points_ll.txt") + "\n\n\n\n\n\n\n\n\n\n99\n");
  mappoint(lproj, 0);
  const std::string t = out();
  EXPECT_TRUE(plottest::contains(t, " NB OF DATA =      2\n")) << t;
  const double d = refgeo::kD2R;
  const double y0 = std::log(std::tan(67.5 * d));
  char row[64];
  std::snprintf(row, sizeof row, " |  2|%8.3f|%8.3f|\n", 10.0 * d, std::log(std::tan((45.0 + 25.0) * d)) - y0);
  EXPECT_TRUE(plottest::contains(t, row)) << row << t;
  EXPECT_EQ(recdev::of(Op::Polygon).size(), 2u);
}

TEST_F(MapPoints, FileLeftWithoutReadingPlotsNothing) {
  bool lproj = false;
  answers("200\n" + fixture("points_ll.txt") + "\n\n\n99\n99\n");
  mappoint(lproj, 0);
  const std::string t = out();
  EXPECT_TRUE(plottest::contains(t, "INPUT FILE HAS NOT BEEN READ")) << t;
  EXPECT_TRUE(recdev::of(Op::Polygon).empty());
  EXPECT_FALSE(plottest::contains(t, "Plotted coordinates:")) << t;
}

}  // namespace
}  // namespace qov::maptest
