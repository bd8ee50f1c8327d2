// Fault angles against a coordinate and the coordinate histograms on the
// recording device: the symbols at (coordinate, angle) of each plane, the
// panels' axes and windows, two planes, planes without slip, and the bins of
// the coordinates counted apart.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fault_pages_fixture.h"

namespace qov::displaytest {
namespace {

using plottest::contains;
using plottest::count_of;

// Focal mechanisms with longitude, latitude and depth.
const std::vector<fspages::Datum> kSites = {
    {{{10, 45, 30}, {200, 50, 120}}, {-72.3, 41.2, 12.5}},
    {{{100, 60, -30}, {330, 65, -140}}, {13.6, -8.4, 33.0}},
    {{{250, 30, 95}, {60, 61, 87}}, {151.1, 62.7, 402.2}},
    {{{320, 80, 170}, {52, 80, 10}}, {-3.2, -44.9, 657.8}},
};

class FaultCoordinates : public FaultPagesTest {
 protected:
  // The symbol of every point of the plot at (x, angle in degrees) of subplot isub.
  static bool marker_in(int isub, float x, double ydeg) {
    return FaultPagesTest::marker_in(isub, fsblk1.isymbfs(7), x, static_cast<float>(ydeg * kDeg));
  }
};

TEST_F(FaultCoordinates, AnglesOfBothPlanesAgainstTheChosenCoordinate) {
  fspages::load(313, kSites);
  fsdisplayset.iplanefsd = 2;
  fsdisplayset.iplotidfsd = 0;
  for (int kc = 1; kc <= 3; ++kc) {
    recdev::clear();
    fsdisplayset.icoordfsd = kc;
    FText<30> guide("Rake Guide");
    s1axlabel(guide, 12, 1);
    fsdisplaycoord(400);
    EXPECT_EQ(drawn_subplots(), (std::set<int>{15, 14, 13})) << kc;
    for (const auto& d : kSites) {
      const float x = static_cast<float>(d.cc[static_cast<std::size_t>(kc - 1)]);
      for (const auto& p : d.planes) {
        EXPECT_TRUE(marker_in(15, x, p.s)) << kc << " " << p.s;
        EXPECT_TRUE(marker_in(14, x, p.d)) << kc << " " << p.d;
        EXPECT_TRUE(marker_in(13, x, p.r)) << kc << " " << p.r;
      }
    }
    const float xr[3][2] = {{-180, 180}, {-90, 90}, {0, 700}};
    EXPECT_EQ(window(15), (std::vector<float>{xr[kc - 1][0], xr[kc - 1][1], 0, anglerad.pi2}));
    EXPECT_EQ(window(14), (std::vector<float>{xr[kc - 1][0], xr[kc - 1][1], 0, anglerad.pio2}));
    EXPECT_EQ(window(13), (std::vector<float>{xr[kc - 1][0], xr[kc - 1][1], -anglerad.pi, anglerad.pi}));
    EXPECT_EQ(axisblk7a.ixbox(1), 12 + kc);
  }
  EXPECT_EQ(axisblk7b.walab(10).trimmed(), "Strike");
  EXPECT_EQ(axisblk7b.walab(11).trimmed(), "Dip");
  EXPECT_EQ(axisblk7b.walab(12).trimmed(), "Rake");
  EXPECT_EQ(axisblk7b.walab(13).trimmed(), "X-Longitude (Deg)");
  // The active plane only, with the ids.
  recdev::clear();
  fsdisplayset.iplanefsd = 1;
  fsdisplayset.iplotidfsd = 1;
  fsdisplayset.icoordfsd = 3;
  fsdisplaycoord(400);
  EXPECT_TRUE(marker_in(15, 12.5f, 10));
  EXPECT_FALSE(marker_in(15, 12.5f, 200));
  EXPECT_EQ(count_of(drawn_texts(), "101|"), 3u);
}

TEST_F(FaultCoordinates, PlanesWithoutSlipAndTheRefusedCases) {
  fspages::load(411, {{{{10, 45, 0}}, {5.5}}, {{{70, 20, 0}}, {-8.25}}});
  fsdisplayset.icoordfsd = 1;
  fsdisplayset.iplotidfsd = 0;
  FText<30> guide("Rake Guide");
  s1axlabel(guide, 12, 1);
  fsdisplaycoord(400);
  EXPECT_EQ(drawn_subplots(), (std::set<int>{15, 14}));
  EXPECT_TRUE(marker_in(14, -8.25f, 20));
  EXPECT_EQ(axisblk7b.walab(12).trimmed(), "Rake Guide");
  // No coordinate chosen: no plot (the histograms need none); side by side
  // or another command: nothing.
  fsdisplayset.icoordfsd = 0;
  recdev::clear();
  fsdisplaycoord(400);
  EXPECT_TRUE(recdev::calls().empty());
  fsdisplaycoordhst(401);
  EXPECT_EQ(drawn_subplots(), (std::set<int>{15}));
  fsdisplayset.icoordfsd = 1;
  fsdisplayset.iplanefsd = 3;
  recdev::clear();
  fsdisplaycoord(400);
  fsdisplaycoordhst(401);
  EXPECT_TRUE(recdev::calls().empty());
  fsdisplayset.icoordfsd = 1;
  fsdisplayset.iplanefsd = 1;
  recdev::clear();
  fsdisplaycoord(401);
  fsdisplaycoordhst(400);
  EXPECT_TRUE(recdev::calls().empty());
  // One coordinate: one histogram, in the top frame.
  fsdisplaycoordhst(401);
  EXPECT_EQ(drawn_subplots(), (std::set<int>{15}));
  EXPECT_EQ(fspages::stored_counts(7), fspages::counts({5.5, -8.25}, -180, 5, 72));
}

TEST_F(FaultCoordinates, CoordinateHistogramsAreXYWhateverTheRoseSwitch) {
  std::vector<fspages::Datum> sites = kSites;
  sites.push_back({{{1, 2, 3}, {4, 5, 6}}, {179.9, 89.9, 800.0}});  // depth beyond 700 km
  fspages::load(313, sites);
  fsdisplayset.lhstfsd = false;
  fsdisplaycoordhst(401);
  EXPECT_EQ(drawn_subplots(), (std::set<int>{15, 14, 13}));
  std::vector<double> x, y, z;
  for (const auto& d : kSites) x.push_back(d.cc[0]), y.push_back(d.cc[1]), z.push_back(d.cc[2]);
  x.push_back(179.9);
  y.push_back(89.9);
  EXPECT_EQ(fspages::stored_counts(qovhisblk.ihstnum(7)), fspages::counts(x, -180, 5, 72));
  EXPECT_EQ(fspages::stored_counts(qovhisblk.ihstnum(8)), fspages::counts(y, -90, 5, 36));
  EXPECT_EQ(fspages::stored_counts(qovhisblk.ihstnum(9)), fspages::counts(z, 0, 5, 140));
  EXPECT_EQ(blkhst8.nrejhst0(qovhisblk.ihstnum(9)), 1);
  EXPECT_TRUE(contains(out(), "VALUE ABOVE HIGHEST HISTOGRAM BIN"));
  for (int slot : {7, 8, 9}) EXPECT_EQ(blkhst8.ipltypehst0(qovhisblk.ihstnum(slot)), 1);
  EXPECT_EQ(window(13), (std::vector<float>{0, 700, 0, 1}));
  EXPECT_TRUE(contains(drawn_texts(), "N = 5|"));
  EXPECT_TRUE(contains(drawn_texts(), "N = 4|"));
  // Every depth out of range: the empty frame up to 1.
  fspages::range(5, 5);
  recdev::clear();
  fsdisplaycoordhst(401);
  EXPECT_FALSE(contains(out(), "ZERO SIZE"));
  EXPECT_EQ(window(13), (std::vector<float>{0, 700, 0, 1}));
  EXPECT_TRUE(contains(drawn_texts(), "N = 0|"));
}

}  // namespace
}  // namespace qov::displaytest
