// Histogram and rose panels of the fault display on the recording device:
// bin counts against counts made apart in double precision (slip trends and
// plunges from the textbook slip vector), the panels' subplots, windows and
// plot types, two planes together and side by side, the area-weighted copies
// and the panel of a histogram that retained nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "fault_pages_fixture.h"

namespace qov::displaytest {
namespace {

using plottest::contains;
using plottest::count_of;
using fspages::counts;
using fspages::Datum;
using fspages::stored_counts;

using fspages::kTen;
using fspages::one_plane;

// The auxiliary plane of a plane (degrees).
fspages::Plane auxiliary(const fspages::Plane& q) {
  const refgeo::Fault a = refgeo::auxiliary_of({q.s, q.d, q.r});
  return {a.strike, a.dip, a.rake};
}

class FaultHistograms : public FaultPagesTest {
 protected:
  static float largest(int ihst) {
    const auto c = stored_counts(ihst);
    return static_cast<float>(*std::max_element(c.begin(), c.end()));
  }
};

std::vector<double> angles(const std::vector<fspages::Plane>& p, double fspages::Plane::*m) {
  std::vector<double> v;
  for (const auto& q : p) v.push_back(q.*m);
  return v;
}

TEST_F(FaultHistograms, StrikeDipRakeCountsAndXYPanels) {
  fspages::load(100, one_plane(kTen));
  fsdisplayhst(300);
  EXPECT_EQ(stored_counts(hst(1)), counts(angles(kTen, &fspages::Plane::s), 0, 5, 72));
  EXPECT_EQ(stored_counts(hst(2)), counts(angles(kTen, &fspages::Plane::d), 0, 5, 18));
  EXPECT_EQ(stored_counts(hst(3)), counts(angles(kTen, &fspages::Plane::r), -180, 5, 72));
  EXPECT_EQ(drawn_subplots(), (std::set<int>{12, 11, 10}));
  // X-Y windows: the bins by the counts up to the largest.
  EXPECT_EQ(window(12), (std::vector<float>{0, 360, 0, largest(hst(1))}));
  EXPECT_EQ(window(11), (std::vector<float>{0, 90, 0, largest(hst(2))}));
  EXPECT_EQ(window(10), (std::vector<float>{-180, 180, 0, largest(hst(3))}));
  for (int slot : {1, 2, 3}) EXPECT_EQ(blkhst8.ipltypehst0(hst(slot)), 1);
  EXPECT_EQ(blkhst8.labelhst0(5, hst(1)).trimmed(), "Strike");
  EXPECT_EQ(blkhst8.labelhst0(5, hst(2)).trimmed(), "Dip");
  EXPECT_EQ(blkhst8.labelhst0(5, hst(3)).trimmed(), "Rake");
  EXPECT_EQ(count_of(drawn_texts(), "N = 10|"), 3u) << drawn_texts();
  EXPECT_FALSE(contains(out(), "ERROR"));
}

TEST_F(FaultHistograms, FivePanelsWithSlipTrendAndPlungeFromTheSlipVector) {
  fspages::load(100, one_plane(kTen));
  fsdisplayhst(302);
  std::vector<double> trend, plunge;
  for (const auto& q : kTen) trend.push_back(fspages::slip_trend(q)), plunge.push_back(fspages::slip_plunge(q));
  EXPECT_EQ(stored_counts(hst(1)), counts(trend, 0, 5, 72));
  EXPECT_EQ(stored_counts(hst(11)), counts(plunge, -90, 5, 36));
  EXPECT_EQ(drawn_subplots(), (std::set<int>{12, 11, 10, 9, 8}));
  EXPECT_EQ(window(9), (std::vector<float>{0, 360, 0, largest(hst(1))}));
  EXPECT_EQ(window(8), (std::vector<float>{-90, 90, 0, largest(hst(11))}));
  // The work columns keep the slip trend and plunge, radians.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_NEAR(fsblk1.rfs(i, 10), trend[i - 1] * kDeg, 2e-5) << i;
    EXPECT_NEAR(fsblk1.rfs(i, 11), plunge[i - 1] * kDeg, 2e-5) << i;
  }
  // The shared strike-or-azimuth histogram now reads "Trend".
  EXPECT_EQ(blkhst8.labelhst0(5, hst(1)).trimmed(), "Trend");
  EXPECT_EQ(blkhst8.labelhst0(5, hst(11)).trimmed(), "Plunge");
  EXPECT_EQ(count_of(drawn_texts(), "N = 10|"), 5u) << drawn_texts();
  // Reverse slips plunge upward: negative plunges are counted below zero.
  int up = 0;
  for (int k = 1; k <= 18; ++k) up += blkhst8.nycthst0(k, hst(11));
  EXPECT_EQ(up, static_cast<int>(std::count_if(plunge.begin(), plunge.end(), [](double p) { return p < 0; })));
}

TEST_F(FaultHistograms, RosesInSquareWindowsWithTheirTypes) {
  fspages::load(100, one_plane(kTen));
  fsdisplayset.lhstfsd = false;
  fsdisplayhst(300);
  const float ys = largest(hst(1)), yd = largest(hst(2)), yr = largest(hst(3));
  EXPECT_EQ(window(12), (std::vector<float>{-ys, ys, -ys, ys}));
  EXPECT_EQ(window(11), (std::vector<float>{-yd, yd, -yd, yd}));
  EXPECT_EQ(window(10), (std::vector<float>{-yr, yr, -yr, yr}));
  EXPECT_EQ(blkhst8.ipltypehst0(hst(1)), 5);
  EXPECT_EQ(blkhst8.ipltypehst0(hst(2)), 3);
  EXPECT_EQ(blkhst8.ipltypehst0(hst(3)), 2);
  // The rose draws label 7, the title, in its top-left corner (10 characters).
  fsdisplayset.lhstfsd = false;
  recdev::clear();
  FText<25> title("display pages");
  int on = 1, k = 7;
  shstlabel(title, on, k, hst(1), 1);
  fsdisplayhst(301);
  EXPECT_EQ(blkhst8.ipltypehst0(hst(1)), 5);
  EXPECT_EQ(blkhst8.ipltypehst0(hst(11)), 3);
  EXPECT_TRUE(contains(drawn_texts(), "display pa|")) << drawn_texts();
  EXPECT_EQ(drawn_subplots(), (std::set<int>{12, 11}));
}

TEST_F(FaultHistograms, BothPlanesTogetherAndSideBySide) {
  std::vector<Datum> data;
  std::vector<fspages::Plane> second;
  for (const auto& q : kTen) {
    second.push_back(auxiliary(q));
    data.push_back({{q, second.back()}, {}});
  }
  fspages::load(300, data);
  // The auxiliary plane's normal is the first plane's slip, and back.
  for (std::size_t i = 0; i < kTen.size(); ++i) {
    const auto a = refgeo::down_normal(second[i].s * kDeg, second[i].d * kDeg);
    const auto b = refgeo::slip_vector(kTen[i].s * kDeg, kTen[i].d * kDeg, kTen[i].r * kDeg);
    const auto c = refgeo::slip_vector(second[i].s * kDeg, second[i].d * kDeg, second[i].r * kDeg);
    const auto e = refgeo::down_normal(kTen[i].s * kDeg, kTen[i].d * kDeg);
    ASSERT_NEAR(std::fabs(refgeo::dot(a, b)), 1.0, 1e-9) << i;
    ASSERT_NEAR(std::fabs(refgeo::dot(c, e)), 1.0, 1e-9) << i;
  }
  fsdisplayset.iplanefsd = 2;
  fsdisplayhst(300);
  std::vector<double> strikes = angles(kTen, &fspages::Plane::s), s2 = angles(second, &fspages::Plane::s);
  strikes.insert(strikes.end(), s2.begin(), s2.end());
  EXPECT_EQ(stored_counts(hst(1)), counts(strikes, 0, 5, 72));
  EXPECT_EQ(blkhst8.ntothst0(hst(1)), 20);
  EXPECT_EQ(count_of(drawn_texts(), "N = 20|"), 3u) << drawn_texts();

  recdev::clear();
  fsdisplayset.iplanefsd = 3;
  fsdisplayhst(300);
  EXPECT_EQ(drawn_subplots(), (std::set<int>{7, 8, 9, 10, 11, 12}));
  // The histograms hold the last pass: plane 2.
  EXPECT_EQ(stored_counts(hst(1)), counts(s2, 0, 5, 72));
  EXPECT_EQ(count_of(drawn_texts(), "N = 10|"), 6u) << drawn_texts();

  // Commands that have no side-by-side form draw nothing in that mode.
  for (int code : {101, 110, 111, 112, 302, 303}) {
    recdev::clear();
    fsdisplayhst(code);
    EXPECT_TRUE(recdev::calls().empty()) << code;
  }
  recdev::clear();
  fsdisplayhst(301);
  EXPECT_EQ(drawn_subplots(), (std::set<int>{8, 9, 11, 12}));
}

TEST_F(FaultHistograms, PanelsOfEachCommand) {
  fspages::load(100, one_plane(kTen));
  const struct {
    int code;
    std::set<int> subplots;
  } cases[] = {{101, {12, 11, 10}}, {110, {7, 10}}, {111, {7, 10}}, {112, {7, 10}}, {301, {12, 11}},
               {303, {7, 10}},      {120, {}},      {200, {}},      {400, {}}};
  for (const auto& c : cases) {
    recdev::clear();
    fsdisplayhst(c.code);
    EXPECT_EQ(drawn_subplots(), c.subplots) << c.code;
  }
  // Command 112 and 110 differ in what fills subplot 7: slip trends or strikes.
  recdev::clear();
  fsdisplayhst(112);
  EXPECT_EQ(blkhst8.labelhst0(5, hst(1)).trimmed(), "Trend");
  fsdisplayhst(110);
  EXPECT_EQ(blkhst8.labelhst0(5, hst(1)).trimmed(), "Strike");
  // Planes without slip: strike and dip only.
  fspages::load(400, one_plane({{10, 20, 0}, {30, 40, 0}}));
  for (const auto& c : {std::pair{300, std::set<int>{12, 11}}, std::pair{301, std::set<int>{}},
                        std::pair{302, std::set<int>{12, 11}}}) {
    recdev::clear();
    fsdisplayhst(c.first);
    EXPECT_EQ(drawn_subplots(), c.second) << c.first;
  }
}

TEST_F(FaultHistograms, BinEndsOfStrikeAndRake) {
  // Strike 0 in the first bin, rake 180 in the last one, rake -179.9 in the first.
  fspages::load(100, one_plane({{0, 45, 180}, {359.9, 45, -179.9}, {180, 45, 0}}));
  fsdisplayhst(300);
  const auto s = stored_counts(hst(1)), r = stored_counts(hst(3));
  EXPECT_EQ(s.front(), 1);
  EXPECT_EQ(s.back(), 1);
  EXPECT_EQ(s[36], 1);
  EXPECT_EQ(r.back(), 1);
  EXPECT_EQ(r.front(), 1);
  EXPECT_EQ(r[36], 1);
  EXPECT_EQ(blkhst8.nrejhst0(hst(3)), 0);
  EXPECT_FALSE(contains(out(), "HISTOGRAM BIN"));
}

// Nothing retained: the panel is drawn with a y maximum of 1 (an empty frame
// with "N = 0"), never refused as a window of no height; the store keeps 0.
TEST_F(FaultHistograms, EmptyHistogramPanelsShowTheirEmptyFrame) {
  fspages::load(100, {});
  for (bool xy : {true, false}) {
    recdev::clear();
    fsdisplayset.lhstfsd = xy;
    fsdisplayhst(302);
    const std::string log = out();
    EXPECT_FALSE(contains(log, "ZERO SIZE")) << log;
    EXPECT_TRUE(contains(log, "nb of retained data")) << log;
    EXPECT_EQ(drawn_subplots(), (std::set<int>{12, 11, 10, 9, 8})) << xy;
    EXPECT_EQ(count_of(drawn_texts(), "N = 0|"), 5u) << drawn_texts();
    if (xy) {
      EXPECT_EQ(window(12), (std::vector<float>{0, 360, 0, 1}));
      EXPECT_EQ(window(8), (std::vector<float>{-90, 90, 0, 1}));
    } else {
      EXPECT_EQ(window(12), (std::vector<float>{-1, 1, -1, 1}));
    }
    for (int slot : {1, 2, 3, 11}) EXPECT_EQ(blkhst8.ymaxhst0(hst(slot)), 0.0f) << slot;
  }
  // Every value outside the narrowed x axis: rejected, the same empty frame.
  fspages::load(100, one_plane(kTen));
  fspages::range(3, 3);  // strike 133
  float a = 200, b = 360;
  int nbin = 32, nt = 6, nl = 3, h = hst(1);
  FText<35> label("Strike");
  shstxbin2(a, b, nbin, nt, nl, label, h, 1);
  recdev::clear();
  fsdisplayset.lhstfsd = true;
  fsdisplayhst(303);
  EXPECT_TRUE(contains(out(), "VALUE BELOW LOWEST HISTOGRAM BIN"));
  EXPECT_EQ(window(7), (std::vector<float>{200, 360, 0, 1}));
}

// Area weighting: weighted dip count = round(count x (cos 85 - cos 90) /
// (cos x1 - cos x2)), plunge = round(count x largest band / own band); the raw
// histogram is drawn over the weighted one on the weighted y extent.
TEST_F(FaultHistograms, CompensatedDipAndPlungePanels) {
  fspages::load(100, one_plane(kTen));
  fsdisplayset.lhstcompfsd = true;
  fsdisplayset.lhstlistfsd = true;
  fsdisplayhst(302);
  const std::string log = out();
  const std::vector<int> dip = stored_counts(hst(2)), wdip = stored_counts(hst(10));
  for (int k = 0; k < 18; ++k) {
    const double x1 = 5.0 * k * kDeg, x2 = 5.0 * (k + 1) * kDeg;
    const double w = (std::cos(85 * kDeg) - std::cos(90 * kDeg)) / (std::cos(x1) - std::cos(x2));
    EXPECT_EQ(wdip[static_cast<std::size_t>(k)], static_cast<int>(std::floor(w * dip[static_cast<std::size_t>(k)] + 0.5)))
        << k;
  }
  const std::vector<int> pl = stored_counts(hst(11)), wpl = stored_counts(hst(12));
  double widest = 0;
  for (int k = 0; k < 36; ++k)
    widest = std::fmax(widest, std::sin((-90 + 5.0 * (k + 1)) * kDeg) - std::sin((-90 + 5.0 * k) * kDeg));
  for (int k = 0; k < 36; ++k) {
    const double band = std::sin((-90 + 5.0 * (k + 1)) * kDeg) - std::sin((-90 + 5.0 * k) * kDeg);
    EXPECT_EQ(wpl[static_cast<std::size_t>(k)], static_cast<int>(std::floor(widest / band * pl[static_cast<std::size_t>(k)] + 0.5)))
        << k;
  }
  // Both share the weighted scale.
  EXPECT_EQ(blkhst8.ymaxhst0(hst(2)), blkhst8.ymaxhst0(hst(10)));
  EXPECT_EQ(blkhst8.ymaxhst0(hst(11)), blkhst8.ymaxhst0(hst(12)));
  EXPECT_EQ(window(11), (std::vector<float>{0, 90, 0, blkhst8.ymaxhst0(hst(10))}));
  // The weighted copy (fill colour 0) is drawn first, the raw counts (3) over it.
  int first_raw = -1, last_weighted = -1, i = 0;
  for (const auto& c : recdev::calls()) {
    if (c.op == Op::Polygon && c.isub == 11) {
      if (c.fillcolor == 3 && first_raw < 0) first_raw = i;
      if (c.fillcolor == 0) last_weighted = i;
    }
    ++i;
  }
  EXPECT_GE(first_raw, 0);
  EXPECT_GE(last_weighted, 0);
  EXPECT_LT(last_weighted, first_raw);
  EXPECT_TRUE(contains(drawn_texts(), "Dip weighted N|")) << drawn_texts();
  EXPECT_TRUE(contains(drawn_texts(), "Plunge weighted N|")) << drawn_texts();
  // Listings: strike, raw dip, weighted dip, rake, trend, raw plunge, weighted plunge.
  EXPECT_EQ(count_of(log, "N STANDARD (NO WEIGHTING)"), 5u);
  EXPECT_EQ(count_of(log, "N DIP WEIGHTED"), 1u);
  EXPECT_EQ(count_of(log, "N PLUNGE WEIGHTED"), 1u);
  EXPECT_LT(log.find("N DIP WEIGHTED"), log.find("N PLUNGE WEIGHTED"));
}

}  // namespace
}  // namespace qov::displaytest
