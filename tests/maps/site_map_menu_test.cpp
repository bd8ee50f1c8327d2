// The site map menu: the entry checks of both data sets, the ranges of the
// mapped data, the nodal plane reset, the refused final datum of an empty
// set, and the text height kept for the menu's time only.
#include <gtest/gtest.h>

#include <string>

#include "map_fixture.h"
#include "maps/site_map.h"

namespace qov::maptest {
namespace {

class SiteMapMenu : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    fsreset();
    sttreset();
    int id = 0;
    fstype(id, 5);
    stttype(id, 5);
    out();
  }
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
