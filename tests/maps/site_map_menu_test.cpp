// The site map menu: the entry checks of both data sets, the ranges of the
// mapped data, the nodal plane reset, the refused final datum of an empty
// set, and the text height kept for the menu's time only.
#include <gtest/gtest.h>

#include <string>

#include "map_fixture.h"
#include "maps/site_map.h"
#include "support/reference_geometry.h"

namespace qov::maptest {
namespace {

class SiteMapMenu : public MapTest {
 protected:
  // A fault set of `n` data of type `id`.
  static void faults(int id, int n) {
    fstype(id, 1);
    fsblk1.nfs = n;
    for (int i = 1; i <= n; ++i) fsblk1.ifs(i, 1) = i;
  }
  std::string menu(const std::string& a) {
    answers(a);
    fsxsttmap(0);
    return out();
  }
};

TEST_F(SiteMapMenu, EmptySetsAreWarnedAtEntryAndTheirFinalDatumIsRefused) {
  const std::string t = menu("102\n202\n99\n");
  EXPECT_TRUE(plottest::contains(t, " number of fault data =      0\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " number of stress tensor =      0\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " map faults          : F\n")) << t;
  EXPECT_FALSE(plottest::contains(t, "initial fault to map")) << t;
  EXPECT_EQ(plottest::count_of(t, "==> NO ACTION"), 2u) << t;
  EXPECT_FALSE(plottest::contains(t, "final fault to map\n")) << t;
  EXPECT_FALSE(plottest::contains(t, "outside")) << t;
}

TEST_F(SiteMapMenu, NarrowedRangeCountsItsDataAndBoundsTheOtherEnd) {
  faults(313, 20);
  const std::string t = menu("101\n5\n101\n7\n102\n4\n8\n99\n");
  EXPECT_TRUE(plottest::contains(t, " map faults          : T\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " nb of faults to map :     16\n")) << t;
  EXPECT_TRUE(plottest::contains(t, "inside  [1,20]")) << t;
  // The final datum is asked within [7, 20]: 4 is refused, 8 taken.
  EXPECT_TRUE(plottest::contains(t, "inside  [7,20]")) << t;
  EXPECT_TRUE(plottest::contains(t, " nb of faults to map :      2\n")) << t;
  // Entering again maps the whole set.
  const std::string again = menu("99\n");
  EXPECT_TRUE(plottest::contains(again, " nb of faults to map :     20\n")) << again;
}

TEST_F(SiteMapMenu, PlaneChoiceAboveTheTypesPlanesIsResetAndTheSecondIsNotOffered) {
  faults(313, 3);
  menu("105\n2\n99\n");
  EXPECT_EQ(sitemapset.inpmap, 2);
  faults(411, 3);  // one plane
  const std::string t = menu("105\n\n99\n");
  EXPECT_TRUE(plottest::contains(t, " Nodal planes to plot > total\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " Nodal planes to plot   =      0\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " First  only ................1\n")) << t;
  EXPECT_FALSE(plottest::contains(t, "Second only")) << t;
  EXPECT_EQ(sitemapset.inpmap, 0);
}

TEST_F(SiteMapMenu, SwitchesPersistAndTheTextHeightIsRestored) {
  float h = 0.3f;
  stextsize(h, 1);
  menu("30\ny\n252\nn\n99\n");
  EXPECT_TRUE(sitemapset.lprojmap);
  EXPECT_FALSE(sitemapset.lshmap);
  float now = 0;
  stextsize(now, 3);
  EXPECT_FLOAT_EQ(now, 0.3f);
  const std::string t = menu("99\n");
  EXPECT_TRUE(plottest::contains(t, " Use projection ........................30 T\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " Lat long grid .........................32\n")) << t;
}

}  // namespace
}  // namespace qov::maptest

namespace qov::maptest {
namespace {

// The drawing run on a landscape page with contours asked on a plain X-Y map.
TEST_F(SiteMapMenu, LandscapeRunPlacesItsInformationAndSkipsContoursOnXYMaps) {
  faults(313, 1);
  fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivccfs(1))) = 1.0f;
  fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivccfs(2))) = 2.0f;
  // Landscape, contours on, then the run (the plot is open: a new page first).
  const std::string t = menu("19\nn\n34\ny\n1000\n0\n99\n");
  EXPECT_TRUE(plottest::contains(t, " SCALING GRID IN A4 Landscape\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " NO CONTOURS IN X-Y YET\n")) << t;
  EXPECT_FALSE(plottest::contains(t, "contours1")) << t;
  // Run information centred at x = 15 cm, the stress text ending at 28 cm,
  // the fault text from 2 cm, all from y = 19 cm (the page's cm are the
  // user units of the maps subplot before the run, from (10.5, 15)).
  bool centre = false, right = false, left = false;
  for (const auto& c : recdev::of(Op::Text)) {
    const Pt p = user(c.x[0], c.y[0]);
    const double xcm = p.x + 10.5, ycm = p.y + 15.0;
    if (std::fabs(ycm - 19.0) > 1e-3) continue;
    centre = centre || (c.justif == -2 && std::fabs(xcm - 15.0) < 1e-3);
    right = right || (c.justif == -3 && std::fabs(xcm - 28.0) < 1e-3);
    left = left || (c.justif == -1 && std::fabs(xcm - 2.0) < 1e-3);
  }
  EXPECT_TRUE(centre);
  EXPECT_TRUE(right);
  EXPECT_TRUE(left);
  // The site (1, 2) in the work of the run: its columns are the coordinates themselves.
  EXPECT_TRUE(plottest::contains(t, " GETTING FAULT LOCATIONS\n")) << t;
}

}  // namespace
}  // namespace qov::maptest

namespace qov::maptest {
namespace {

TEST_F(SiteMapMenu, ProjectedRunWritesOnlyTheWorkColumnsOfTheMappedRows) {
  faults(313, 10);
  const int jx = fsblk1.jfsacol(fsblk1.ivccfs(1)), jy = fsblk1.jfsacol(fsblk1.ivccfs(2));
  for (int i = 1; i <= 10; ++i) {
    fsblk1.rfs(i, jx) = static_cast<float>(i);
    fsblk1.rfs(i, jy) = 40.0f + static_cast<float>(i);
    fsblk1.rfs(i, 10) = fsblk1.rfs(i, 11) = 77.0f;
  }
  menu("30\ny\n101\n5\n102\n8\n1000\n0\n99\n");
  const double d = refgeo::kD2R, y0 = std::log(std::tan(67.5 * d));
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fsblk1.rfs(i, jx), static_cast<float>(i));
    if (i < 5 || i > 8) {
      EXPECT_EQ(fsblk1.rfs(i, 10), 77.0f);
      EXPECT_EQ(fsblk1.rfs(i, 11), 77.0f);
    } else {
      EXPECT_NEAR(fsblk1.rfs(i, 10), i * d, 1e-5);
      EXPECT_NEAR(fsblk1.rfs(i, 11), std::log(std::tan((45.0 + 0.5 * (40.0 + i)) * d)) - y0, 1e-5);
    }
  }
}

}  // namespace
}  // namespace qov::maptest
