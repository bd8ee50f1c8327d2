// Map points: one point typed in and the points of a column file, projected
// with the map's setting of the call, drawn and listed; code 13 changes the
// site map's setting for the next map only; a file left unread plots nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "map_fixture.h"

namespace qov::maptest {
namespace {

using MapPoints = MapTest;

std::string fixture(const std::string& name) { return std::string(QOV_TEST_DATA) + "/maps/" + name; }

TEST_F(MapPoints, CodeThirteenChangesTheSettingForTheNextMapOnly) {
  bool lproj = true;
  answers("13\nn\n100\n99\n");
  mappoint(lproj, 0);
  const std::string t = out();
  EXPECT_FALSE(lproj);
  // The point (0, 0) of this call still projected (Mercator about (0, 45)):
  // y = -ln tan(67.5 degrees).
  EXPECT_TRUE(plottest::contains(t, " PROJECTING LOCATIONS\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " |  1|   0.000|  -0.881|\n")) << t;
  EXPECT_EQ(recdev::of(Op::Polygon).size(), 1u);  // the filled pentagon
  EXPECT_TRUE(plottest::contains(t, " use projection ........................13 F\n")) << t;
}

TEST_F(MapPoints, PointsOfAColumnFileAreProjectedAndListed) {
  bool lproj = true;
  answers("200\n" + fixture("points_ll.txt") + "\n\n\n\n\n\n\n\n\n\n99\n");
  mappoint(lproj, 0);
  const std::string t = out();
  EXPECT_TRUE(plottest::contains(t, " NB OF DATA =      2\n")) << t;
  const double d = 3.14159265358979323846 / 180.0;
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
