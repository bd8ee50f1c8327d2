// Breddin diagrams on the recording device: the fold of strikes into half a
// turn with its two symbols, the rake guide against atan2(sin r / cos d, cos r)
// in double precision, the sh1 azimuth in degrees, the skipped vertical
// planes, the count and the axis labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fault_pages_fixture.h"

namespace qov::displaytest {
namespace {

using plottest::contains;
using plottest::count_of;

using fspages::one_plane;

class Breddin : public FaultPagesTest {
 protected:
  // A marker of type itype at (x, y) degrees of subplot 21.
  static bool marker_at(int itype, double xdeg, double ydeg) {
    return marker_in(21, itype, static_cast<float>(xdeg * kDeg), static_cast<float>(ydeg * kDeg));
  }
};

TEST_F(Breddin, StrikesFoldIntoHalfATurnWithTheirSymbols) {
  fspages::load(100, one_plane({{30, 40, 20}, {210, 50, -60}, {0, 20, 100}, {180, 70, -170}}));
  fsdisplayset.iplotidfsd = 0;
  int before = 7;
  ssymboltype(before, 1);
  fsdisplaybreddin(200);
  ASSERT_EQ(plt1blk.isub, 21);
  const int a = fsblk1.isymbfs(7), b = fsblk1.isymbfs(8);
  ASSERT_NE(a, b);
  EXPECT_TRUE(marker_at(a, 30, 20));
  EXPECT_TRUE(marker_at(b, 30, -60));
  EXPECT_TRUE(marker_at(a, 0, 100));
  EXPECT_TRUE(marker_at(b, 0, -170));
  EXPECT_FALSE(marker_at(a, 30, -60));
  int after = 0;
  ssymboltype(after, 3);
  EXPECT_EQ(after, 7);
  // The count at (10.5, 25) cm, bottom centre; the axis labels.
  bool found = false;
  for (const auto& t : axestest::texts_cm()) {
    if (t.text != "N = 4") continue;
    found = true;
    EXPECT_NEAR(t.x, 10.5f, 1e-3f);
    EXPECT_NEAR(t.y, 25.0f, 1e-3f);
    EXPECT_EQ(t.justif, -2);
  }
  EXPECT_TRUE(found) << drawn_texts();
  EXPECT_EQ(axisblk7b.walab(9).trimmed(), "Strike relative to 0.00 North");
  EXPECT_EQ(axisblk7b.walab(12).trimmed(), "Rake");
  EXPECT_EQ(axisblk7a.ixbox(1), 9);
  EXPECT_EQ(axisblk7a.iybox(1), 12);
  // The window: the bounds of axes 9 (0..pi) and 12 (-pi..pi) on the 9 x 18 cm frame at (6, 5).
  EXPECT_FLOAT_EQ(plt1blk.usextr(1, 21), 0.0f);
  EXPECT_FLOAT_EQ(plt1blk.usextr(2, 21), anglerad.pi);
  EXPECT_FLOAT_EQ(plt1blk.usextr(3, 21), -anglerad.pi);
  EXPECT_FLOAT_EQ(plt1blk.usextr(4, 21), anglerad.pi);
  EXPECT_FLOAT_EQ(plt1blk.usmintocm(1, 21), 6.0f);
  EXPECT_FLOAT_EQ(plt1blk.usmintocm(2, 21), 5.0f);
}

TEST_F(Breddin, RakeGuideAgainstItsFormula) {
  // A dip beyond 90 is kept as read: its cosine is negative, and the guide
  // takes the half turn the formula gives, not the rake's (dip 120, rake 45:
  // tan g = tan 45 / cos 120 = -2, g = -63.43).
  const std::vector<fspages::Plane> planes = {{40, 60, 45},    {70, 0.0, -35}, {100, 30, 180}, {130, 50, 0},
                                              {160, 30, -120}, {20, 75, 95},   {50, 120, 45}};
  fspages::load(100, one_plane(planes));
  fsdisplayset.iplotidfsd = 0;
  fsdisplaybreddin(201);
  for (const auto& q : planes) {
    const double g = std::atan2(std::sin(q.r * kDeg) / std::cos(q.d * kDeg), std::cos(q.r * kDeg)) / kDeg;
    EXPECT_TRUE(marker_at(fsblk1.isymbfs(7), q.s, g)) << q.s << " " << g;
    // For dips below 90 the guide keeps the sign of the rake.
    if (q.r != 0 && q.r != 180 && q.d < 90) {
      EXPECT_EQ(g > 0, q.r > 0);
    }
  }
  // Dip 60, rake 45: 63.43 degrees; horizontal planes and rakes 0, 180 keep the rake.
  EXPECT_NEAR(std::atan(std::tan(45 * kDeg) / std::cos(60 * kDeg)) / kDeg, 63.43, 0.005);
  EXPECT_TRUE(marker_at(fsblk1.isymbfs(7), 70, -35));
  EXPECT_TRUE(marker_at(fsblk1.isymbfs(7), 100, 180));
  EXPECT_EQ(axisblk7b.walab(12).trimmed(), "Rake Guide");
  EXPECT_TRUE(contains(drawn_texts(), "N = 7|"));
}

TEST_F(Breddin, VerticalPlanesAreSkippedFromTheRakeGuideOnly) {
  fspages::load(100, one_plane({{10, 45, 30}, {20, 90, 60}, {30, 89.9, 60}}));
  fsdisplaybreddin(201);
  const std::string log = out();
  EXPECT_EQ(count_of(log, " skipped vertical plane\n"), 1u) << log;
  EXPECT_TRUE(contains(log, " fault plane id =    102\n")) << log;
  EXPECT_TRUE(contains(drawn_texts(), "N = 2|"));
  // Ids beside the symbols of the planes drawn.
  EXPECT_TRUE(contains(drawn_texts(), "101|"));
  EXPECT_FALSE(contains(drawn_texts(), "102|"));
  EXPECT_TRUE(contains(drawn_texts(), "103|"));
  recdev::clear();
  fsdisplaybreddin(200);
  EXPECT_FALSE(contains(out(), "skipped"));
  EXPECT_TRUE(contains(drawn_texts(), "N = 3|"));
}

TEST_F(Breddin, AzimuthOfSh1InDegreesAndTheLabel) {
  fspages::load(100, one_plane({{60, 40, 20}, {20, 40, 20}}));
  fsdisplayset.iplotidfsd = 0;
  fsdisplayset.azsh1 = 30.0f;
  fsdisplaybreddin(200);
  EXPECT_TRUE(marker_at(fsblk1.isymbfs(7), 30, 20));
  // 20 - 30 = -10, that is 350: the second half turn, at 170.
  EXPECT_TRUE(marker_at(fsblk1.isymbfs(8), 170, 20));
  EXPECT_EQ(axisblk7b.walab(9).trimmed(), "Strike relative to 30.00 North");
  fsdisplayset.azsh1 = 120.0f;
  fsdisplaybreddin(200);
  // 31 characters cut to the 30 of an axis label.
  EXPECT_EQ(axisblk7b.walab(9).trimmed(), "Strike relative to 120.00 Nort");
}

TEST_F(Breddin, BothPlanesAndTheRefusedCases) {
  fspages::load(300, {{{{10, 45, 30}, {200, 50, 120}}, {}}, {{{100, 60, -30}, {330, 65, -140}}, {}}});
  fsdisplayset.iplanefsd = 2;
  fsdisplaybreddin(200);
  EXPECT_TRUE(contains(drawn_texts(), "N = 4|"));
  fsdisplayset.iplanefsd = 1;
  fsblk1.iactfs = 2;
  recdev::clear();
  fsdisplayset.iplotidfsd = 0;
  fsdisplaybreddin(200);
  EXPECT_TRUE(marker_at(fsblk1.isymbfs(8), 20, 120));
  EXPECT_FALSE(marker_at(fsblk1.isymbfs(7), 10, 30));
  EXPECT_TRUE(contains(drawn_texts(), "N = 2|"));
  // Side by side, planes without slip and other commands: nothing.
  fsdisplayset.iplanefsd = 3;
  recdev::clear();
  fsdisplaybreddin(200);
  EXPECT_TRUE(recdev::calls().empty());
  fspages::load(400, {{{{10, 45, 0}}, {}}});
  for (int code : {200, 201}) {
    recdev::clear();
    fsdisplaybreddin(code);
    EXPECT_TRUE(recdev::calls().empty()) << code;
  }
  fspages::load(100, {{{{10, 45, 0}}, {}}});
  recdev::clear();
  fsdisplaybreddin(300);
  EXPECT_TRUE(recdev::calls().empty());
}

}  // namespace
}  // namespace qov::displaytest
