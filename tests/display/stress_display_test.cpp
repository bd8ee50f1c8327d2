// The stress tensor display pages on the recording device: projected axes
// against textbook projections of the Euler frames, upward axes at their
// antipodes, the triangle against a gnomonic projection computed here, the
// regime index, the r0 panel's axis and line, the histogram panels and the
// plunge weighting on random tensors, the coordinate pages and the empty set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "stress_display_fixture.h"

namespace qov::displaytest {
namespace {

// A few tensors, one with S2 pointing up (psi < 0 with phi > 0).
const std::vector<Tensor> kFew = {
    {30.0, 40.0, 25.0, 0.3}, {300.0, 75.0, -60.0, 0.8}, {181.0, 10.0, 80.0, 0.0}, {95.0, 60.0, -10.0, 0.55}};

using StressNets = StressDisplayTest;

// Every axis of every tensor is drawn at the net point of its frame column
// (computed here; an upward axis at its antipode) in the subplot of its net,
// with the lower- or upper-hemisphere symbol of its axis: from the stored
// angles (100) and from the frames (102), ids off and on, on every
// projection. After 102 istt column 4 holds the hemisphere flags of S3.
TEST_F(StressNets, AxesAtTheirNetPointsWithTheirHemisphereSymbols) {
  struct Case {
    int code, ids;
  };
  constexpr int kNet[3] = {6, 5, 4};
  for (int iproj = 1; iproj <= 4; ++iproj) {
    for (const Case c : {Case{100, 0}, Case{102, 1}, Case{100, 1}, Case{102, 0}}) {
      SCOPED_TRACE("projection " + std::to_string(iproj) + " code " + std::to_string(c.code));
      use_projection(iproj);
      load(200, kFew);
      recdev::clear();
      menu("66\n" + std::to_string(c.ids) + "\n" + std::to_string(c.code) + "\n0\n99\n");
      const std::vector<recdev::Call> rec = recdev::calls();
      for (int k = 1; k <= 3; ++k) {
        int isub = kNet[k - 1];
        ssubplot(isub, 1);
        for (int i = 1; i <= 4; ++i) {
          const NetPoint p = net_point(stress_axis(kFew[i - 1], k), iproj);
          const int symbol = sttblk1.isymbstt(2 * k - 2 + p.flag);
          EXPECT_GE(find_marker(rec, marker_calls(symbol, static_cast<float>(p.x), static_cast<float>(p.y))), 0)
              << "S" << k << " of tensor " << i << " flag " << p.flag;
          if (c.code == 102 && k == 3) {
            EXPECT_EQ(sttblk1.istt(i, 4), p.flag) << i;
          }
        }
      }
      EXPECT_TRUE(plottest::contains(drawn_texts(), "|S2|")) << drawn_texts();
      EXPECT_TRUE(plottest::contains(drawn_texts(), "|N = 4|")) << drawn_texts();
      EXPECT_EQ(plottest::contains(drawn_texts(), "|12|"), c.ids == 1) << drawn_texts();
    }
  }
  EXPECT_LT(stress_axis(kFew[1], 2).z, 0.0);  // the fixture has an upward S2
}

// Range 3 to 7: "N = 5", the tensor-number axis from 2 to 8 without
// auto-update (rounded down to a multiple of its increment with it), the r0
// line through each tensor at its number; the range is 1 to n again at the
// next entry.
TEST_F(StressNets, DisplayRangeAndTheTensorNumberAxis) {
  std::vector<Tensor> ts;
  for (int i = 0; i < 21; ++i) ts.push_back({10.0 * i, 3.0 * i, 4.0 * i - 40, i / 20.0});
  load(200, ts);
  menu("61\n3\n62\n7\n69\nn\n100\n0\n99\n");
  EXPECT_TRUE(plottest::contains(drawn_texts(), "|N = 5|")) << drawn_texts();
  // The r0 panel (subplot 9): tensor k at (k, r0 of tensor k), in device units.
  int panel = 9;
  ssubplot(panel, 1);
  float x[5], y[5];
  for (int k = 3; k <= 7; ++k) {
    const float ux = static_cast<float>(k), uy = static_cast<float>(ts[static_cast<std::size_t>(k - 1)].r0);
    us2de(&x[k - 3], &y[k - 3], &ux, &uy, 1);
  }
  const std::vector<recdev::Call> lines = recdev::of(recdev::Op::Line);
  const auto r0 = std::find_if(lines.begin(), lines.end(), [&](const recdev::Call& c) {
    return c.isub == 9 && c.x.size() == 5 && std::fabs(c.x[0] - x[0]) < 1e-3f && std::fabs(c.y[0] - y[0]) < 1e-3f;
  });
  ASSERT_NE(r0, lines.end());
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(r0->x[static_cast<std::size_t>(k)], x[k], 1e-3) << k;
    EXPECT_NEAR(r0->y[static_cast<std::size_t>(k)], y[k], 1e-3) << k;
  }
  EXPECT_EQ(axisblk7a.usa1(4), 2.0f);
  EXPECT_EQ(axisblk7a.usa2(4), 8.0f);
  EXPECT_EQ(axisblk7a.wau1(4), 2.0f);
  EXPECT_EQ(axisblk7a.wau2(4), 8.0f);
  menu("61\n3\n62\n7\n69\ny\n100\n0\n99\n");
  const float inc = axisblk7a.waud(4);
  EXPECT_GT(inc, 0.0f);
  EXPECT_LE(axisblk7a.usa1(4), 2.0f);
  EXPECT_EQ(std::fmod(axisblk7a.usa1(4), inc), 0.0f);
  EXPECT_EQ(axisblk7a.usa2(4), 8.0f);
  menu("99\n");
  EXPECT_EQ(sttdisplayset.i1sttd, 1);
  EXPECT_EQ(sttdisplayset.i2sttd, 21);
  EXPECT_EQ(sttdisplayset.nsttd, 21);
}

// Modes 4 and 5 alike store the defaults with no menu (the regime frame too);
// a type without axes is refused and changes nothing.
TEST_F(StressNets, StartUpModesAndTheRefusalOfATypeWithoutAxes) {
  load(200, kFew);
  menu("66\n0\n70\n0\n33\ny\n69\nn\n99\n");
  yregframw.walaby = "changed";
  for (int mode : {4, 5}) {
    SCOPED_TRACE(mode);
    sttdisplayset.iplotidsttd = 0, sttdisplayset.lhstliststtd = true, sttdisplayset.lautoaxsttd = false;
    sttdisplayset.plotfilsttd = "other.ps";
    sttdisplay(mode);
    const std::string t = out();
    EXPECT_TRUE(plottest::contains(t, " INITIALIZING STRESS DATA DISPLAY\n")) << t;
    EXPECT_TRUE(plottest::contains(t, "INITIALIZING TECTONIC REGIMER FRAME PARAMETERS")) << t;
    EXPECT_FALSE(plottest::contains(t, "your choice")) << t;
    EXPECT_EQ(sttdisplayset.plotfilsttd.trimmed(), "stt.ps");
    EXPECT_EQ(sttdisplayset.iplotidsttd, 1);
    EXPECT_EQ(sttdisplayset.icoordsttd, 0);
    EXPECT_TRUE(sttdisplayset.lautoaxsttd);
    EXPECT_FALSE(sttdisplayset.lhstliststtd);
    EXPECT_EQ(yregframw.walaby.trimmed(), "Tectonic regime");
  }
  int id = 0;
  stttype(id, 5);
  out();
  EXPECT_EQ(runinfo3com.irlevel, 1);
  const std::string t = menu("");
  EXPECT_TRUE(plottest::contains(t, " CANNOT DISPLAY THIS DATA TYPE\n ===> EXITING WITHOUT ACTION\n")) << t;
  EXPECT_EQ(runinfo3com.irlevel, 1);  // the routine level is left on every return
}

// ---- triangle and regime strip ------------------------------------------------------

// The gnomonic projection about (1, 1, 1)/sqrt(3) of a unit vector of the
// positive octant: x along (-1, 1, 0)/sqrt(2), y along the centre's local
// north, over the distance along the centre.
struct P2 {
  double x, y;
};
P2 gnomonic(V3 v) {
  const double r3 = std::sqrt(3.0), r2 = std::sqrt(2.0), r6 = std::sqrt(6.0);
  const double c = (v.x + v.y + v.z) / r3;
  const double e = (-v.x + v.y) / r2;
  const double s = (v.x + v.y - 2 * v.z) / r6;  // towards the centre's south
  return {e / c, -s / c};
}

using StressTriangle = StressDisplayTest;

TEST_F(StressTriangle, PointsAreTheGnomonicProjectionOfTheVerticalInPrincipalAxes) {
  std::vector<Tensor> ts = {{0, 90, 0, 0.5},  {40, 90, 0, 0.5}, {0, 0, 0, 0.5}, {77, 0, 30, 0.5},
                            {0, 90, 90, 0.5}, {200, 90, -90, 0.5}};
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> th(0, 360), ph(0, 90), ps(-90, 90);
  for (int i = 0; i < 20; ++i) ts.push_back({th(gen), ph(gen), ps(gen), 0.5});
  load(200, ts);
  const std::string t = menu("700\n0\n99\n");
  EXPECT_TRUE(plottest::contains(t, " plotting data\n"));
  for (std::size_t i = 1; i <= ts.size(); ++i) {
    const V3 v{std::fabs(stress_axis(ts[i - 1], 3).z), std::fabs(stress_axis(ts[i - 1], 1).z),
               std::fabs(stress_axis(ts[i - 1], 2).z)};
    const double n = std::sqrt(dot(v, v));
    const P2 p = gnomonic({v.x / n, v.y / n, v.z / n});
    EXPECT_NEAR(sttblk1.rstt(static_cast<int>(i), 16), p.x, 1e-5) << i;
    EXPECT_NEAR(sttblk1.rstt(static_cast<int>(i), 17), p.y, 1e-5) << i;
  }
  // S3 vertical on the X vertex, S1 on the Y vertex, S2 on the Z vertex.
  const double s = std::sqrt(1.5), v = std::sqrt(2.0);
  const P2 vertex[6] = {{-s, -v / 2}, {-s, -v / 2}, {s, -v / 2}, {s, -v / 2}, {0, v}, {0, v}};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_NEAR(sttblk1.rstt(i, 16), vertex[i - 1].x, 1e-5) << i;
    EXPECT_NEAR(sttblk1.rstt(i, 17), vertex[i - 1].y, 1e-5) << i;
  }
  EXPECT_NEAR(plt1blk.usextr(1, 20), -1.2247, 1e-4);
  EXPECT_NEAR(plt1blk.usextr(2, 20), 1.2247, 1e-4);
  EXPECT_NEAR(plt1blk.usextr(3, 20), -0.8165, 1e-4);
  EXPECT_NEAR(plt1blk.usextr(4, 20), 1.633, 1e-3);
}

using StressRegime = StressDisplayTest;

TEST_F(StressRegime, IndexFromTheVerticalAxisAndR0) {
  struct Case {
    int isv;
    double r0, index;
  };
  const Case cases[] = {{1, 0.25, 0.75}, {2, 0.25, 1.25}, {3, 0.25, 2.75}, {1, 1.0, 0.0}, {3, 0.0, 3.0},
                        {1, 0.0, 1.0},   {2, 0.0, 1.0},   {2, 1.0, 2.0},   {3, 1.0, 2.0}, {0, 0.4, -0.2}};
  std::vector<Tensor> ts;
  for (const Case& c : cases) ts.push_back({10, 20, 30, c.r0});
  load(200, ts, true);
  for (int i = 1; i <= static_cast<int>(ts.size()); ++i) sttblk1.istt(i, sttcol(sttblk1.ivisvstt)) = cases[i - 1].isv;
  const std::string t = menu("600\n0\n99\n");
  for (int i = 1; i <= static_cast<int>(ts.size()); ++i) {
    EXPECT_FLOAT_EQ(sttblk1.rstt(i, 16), 1.0f) << i;
    EXPECT_NEAR(sttblk1.rstt(i, 17), cases[i - 1].index, 1e-6) << i;
  }
  EXPECT_TRUE(plottest::contains(t, " PB: isv  =     0\n data nb  =    10\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " y regime =  -0.20\n")) << t;
  EXPECT_EQ(axisblk7b.walab(1).trimmed(), "data");
  EXPECT_EQ(axisblk7b.walab(2).trimmed(), "Tectonic regime");
  EXPECT_EQ(axisblk7b.boxlab(1).trimmed(), "Generic box");
  for (int side = 1; side <= 4; ++side) EXPECT_EQ(axisblk7a.ibborder(side, 1), 1);
}

// ---- histograms ---------------------------------------------------------------------

using StressHistograms = StressDisplayTest;

// Bin of a value in [lo, hi) with nbin bins.
int bin_of(double v, double lo, double hi, int nbin) { return static_cast<int>((v - lo) / (hi - lo) * nbin) + 1; }

TEST_F(StressHistograms, UpwardAxesCountAtTheirOpposite) {
  load(200, {{10, 20, 30, 0.5}, {10, 20, 30, 0.5}});
  // (30, -20) and (200, -10), moved off the bin bounds.
  az(1, 3) = static_cast<float>(32 * kDeg), pl(1, 3) = static_cast<float>(-22 * kDeg);
  az(2, 3) = static_cast<float>(202 * kDeg), pl(2, 3) = static_cast<float>(-12 * kDeg);
  menu("200\n0\n99\n");
  const int haz = qovhisblk.ihstnum(1), hpl = qovhisblk.ihstnum(2);
  EXPECT_EQ(blkhst8.nycthst0(bin_of(212, 0, 360, 72), haz), 1);
  EXPECT_EQ(blkhst8.nycthst0(bin_of(22, 0, 360, 72), haz), 1);
  EXPECT_EQ(blkhst8.nycthst0(bin_of(22, 0, 90, 18), hpl), 1);
  EXPECT_EQ(blkhst8.nycthst0(bin_of(12, 0, 90, 18), hpl), 1);
  EXPECT_EQ(blkhst8.ntothst0(haz), 2);
  EXPECT_EQ(blkhst8.ntothst0(hpl), 2);
  EXPECT_EQ(blkhst8.labelhst0(5, haz).trimmed(), "Azimuth S3");
  EXPECT_EQ(blkhst8.labelhst0(5, hpl).trimmed(), "Plunge S3");
  EXPECT_EQ(blkhst8.labelhst0(7, haz).trimmed(), "Tensors of the display te");  // the first 25
}

// Each page: the plot types left on the three histograms, the subplots the
// panels use, and the raw plunges drawn under the weighted ones on the
// weighted count scale (for 210 the right column keeps the raw scale).
TEST_F(StressHistograms, PanelsTypesAndSharedScales) {
  struct Case {
    int code, taz, tpl, tw;
  };
  const Case cases[] = {{200, 1, 1, 0}, {201, 1, 1, 1}, {205, 5, 3, 0}, {206, 5, 3, 3}, {210, 0, 1, 1}, {215, 0, 3, 3}};
  std::vector<Tensor> ts;
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> th(0, 360), ph(0, 90), ps(-90, 90);
  for (int i = 0; i < 40; ++i) ts.push_back({th(gen), ph(gen), ps(gen), 0.5});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    load(200, ts);
    sqovhst(5);
    int h = qovhisblk.ihstnum(1);
    int reset = 9;
    shstplotype(reset, h, 1);
    out();
    recdev::clear();
    menu(std::to_string(c.code) + "\n0\n99\n");
    const int haz = qovhisblk.ihstnum(1), hpl = qovhisblk.ihstnum(2), hw = qovhisblk.ihstnum(10);
    EXPECT_EQ(blkhst8.ipltypehst0(haz), c.taz != 0 ? c.taz : 9);  // 9: no azimuth panel drawn
    EXPECT_EQ(blkhst8.ipltypehst0(hpl), c.tpl);
    if (c.tw != 0) {
      EXPECT_EQ(blkhst8.ipltypehst0(hw), c.tw);
      EXPECT_EQ(blkhst8.ymaxhst0(hpl), blkhst8.ymaxhst0(hw));
      EXPECT_EQ(blkhst8.yminhst0(hpl), blkhst8.yminhst0(hw));
    }
    std::set<int> used;
    for (const auto& call : recdev::calls())
      if ((call.op == Op::Line || call.op == Op::Polygon) && call.isub != 16) used.insert(call.isub);
    EXPECT_EQ(used, (std::set<int>{7, 8, 9, 10, 11, 12}));
    // Axis Sk in row k: its azimuth label in the left column (k + 6), its
    // plunge label once per plunge panel, twice where weighted and raw are
    // superposed (left column for 210 and 215, right for 201 and 206).
    for (int k = 1; k <= 3; ++k) {
      const std::string n = std::to_string(k);
      int az_left = 0, pl_left = 0, pl_right = 0, az_other = 0;
      for (const auto& call : recdev::of(Op::Text)) {
        std::string text = call.text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (text == "Azimuth S" + n) (call.isub == k + 6 ? az_left : az_other) += 1;
        if (text == "Plunge S" + n) {
          if (call.isub == k + 6) ++pl_left;
          else if (call.isub == k + 9) ++pl_right;
        }
      }
      const bool weighted_left = c.code == 210 || c.code == 215;
      EXPECT_EQ(az_left, c.taz != 0 ? 1 : 0) << k;
      EXPECT_EQ(az_other, 0) << k;
      EXPECT_EQ(pl_left, weighted_left ? 2 : 0) << k;
      EXPECT_EQ(pl_right, c.tw != 0 && !weighted_left ? 2 : 1) << k;
    }
    // The largest raw count of S3's plunges, counted here.
    int counts[19] = {};
    for (const Tensor& t : ts) {
      V3 v = stress_axis(t, 3);
      const double p = std::fabs(std::asin(std::fmax(-1.0, std::fmin(1.0, v.z)))) / kDeg;
      ++counts[std::min(18, bin_of(p, 0, 90, 18))];
    }
    const int rawmax = *std::max_element(counts + 1, counts + 19);
    if (c.code == 210) {
      EXPECT_EQ(plt1blk.usextr(4, 12), static_cast<float>(rawmax));
      EXPECT_EQ(plt1blk.usextr(4, 9), blkhst8.ymaxhst0(hw));
    }
    if (c.code == 200) {
      EXPECT_EQ(blkhst8.ymaxhst0(hpl), static_cast<float>(rawmax));
    }
  }
}

// With the list switch on, each plotted histogram is written: 210 lists the
// raw and weighted plunges of every axis, not the azimuths; 200 the
// azimuths and plunges.
TEST_F(StressHistograms, ListSwitchWritesThePlottedHistograms) {
  load(200, kFew);
  const std::string t210 = menu("33\ny\n210\n0\n99\n");
  EXPECT_EQ(plottest::count_of(t210, " N PLUNGE WEIGHTED"), 3u);
  EXPECT_EQ(plottest::count_of(t210, " N STANDARD (NO WEIGHTING)"), 3u);
  const std::string t200 = menu("200\n0\n99\n");
  EXPECT_EQ(plottest::count_of(t200, " N PLUNGE WEIGHTED"), 0u);
  EXPECT_EQ(plottest::count_of(t200, " N STANDARD (NO WEIGHTING)"), 6u);
  const std::string t101 = menu("33\nn\n101\n0\n99\n");
  EXPECT_EQ(plottest::count_of(t101, " N STANDARD (NO WEIGHTING)"), 0u);  // the r0 histogram is never listed
}

// A histogram that retains nothing (its x axis narrowed away from the data)
// is drawn as an empty frame of y maximum 1 with "N = 0": the r0 histogram
// of 101, the plunge and weighted plunge panels of 201, the coordinate
// histogram of 230.
TEST_F(StressHistograms, EmptyPanelsTakeAYMaximumOfOne) {
  struct Case {
    int code, slot, isub;  // the panel checked: histogram slot, subplot
  };
  for (const Case c : {Case{101, 4, 9}, Case{201, 10, 12}, Case{230, 7, 15}}) {
    SCOPED_TRACE(c.code);
    load(c.code == 230 ? 203 : 200, kFew);
    sqovhst(5);
    int h = qovhisblk.ihstnum(c.slot == 10 ? 2 : c.slot);
    float xmin = 0, xmax = 0;
    int nbin = 0, nxtic = 0, nxlab = 0;
    FText<25> label;
    shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, h, 3);
    if (c.code == 101) xmin = 2.0f, xmax = 3.0f;          // r0 lies in 0..1
    if (c.code == 201) xmin = 60.0f, xmax = 90.0f;        // the plunges of S3 lie below 59
    if (c.code == 230) xmin = 500.0f, xmax = 860.0f;      // the longitudes are 0
    shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, h, 1);
    out();
    recdev::clear();
    menu("66\n0\n" + std::to_string(c.code) + "\n0\n99\n");
    const int hc = qovhisblk.ihstnum(c.slot);
    EXPECT_EQ(blkhst8.ntothst0(hc), 0);
    EXPECT_EQ(blkhst8.ymaxhst0(hc), 1.0f);
    EXPECT_EQ(plt1blk.usextr(4, c.isub), 1.0f);
    bool n0 = false;
    for (const auto& call : recdev::of(Op::Text)) n0 = n0 || (call.isub == c.isub && call.text.rfind("N = 0", 0) == 0);
    if (c.slot != 10) {
      EXPECT_TRUE(n0) << drawn_texts();
    }
  }
}

// Uniformly random principal frames: the plunge-weighted histogram of S3 is
// flat within a chi-square test (variance w_j times the flat mean in bin j),
// the raw one is not; the plunge bands of the weights cover the hemisphere.
TEST_F(StressHistograms, PlungeWeightingFlattensRandomAxes) {
  const int n = 3000;
  std::mt19937 gen(20);
  std::normal_distribution<double> g(0, 1);
  SttBlk1& b = sttblk1;
  int t = 200;
  stttype(t, 1);
  b.nstt = n;
  for (int i = 1; i <= n; ++i) {
    double q[4];
    double norm = 0;
    for (double& x : q) x = g(gen), norm += x * x;
    norm = std::sqrt(norm);
    for (double& x : q) x /= norm;
    const double w = q[0], x = q[1], y = q[2], z = q[3];
    const double r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                            {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                            {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k) b.sgstt(j, k, i) = static_cast<float>(r[j - 1][k - 1]);
    b.istt(i, sttcol(b.ividstt)) = i;
  }
  sg2ap2(1, n);
  menu("66\n0\n201\n0\n99\n");
  const int hpl = qovhisblk.ihstnum(2), hw = qovhisblk.ihstnum(10);
  double band_sum = 0;
  const double ref = std::sin(5 * kDeg);
  for (int j = 1; j <= 18; ++j) band_sum += ref / blkhst8.weight1(j);
  EXPECT_NEAR(band_sum, 1.0, 1e-4);
  const double flat = n * ref;  // weighted expectation of every bin
  double chiw = 0, chiraw = 0;
  for (int j = 1; j <= 18; ++j) {
    const double wj = blkhst8.weight1(j);
    chiw += std::pow(blkhst8.nycthst0(j, hw) - flat, 2) / (wj * flat);
    chiraw += std::pow(blkhst8.nycthst0(j, hpl) - n / 18.0, 2) / (n / 18.0);
  }
  EXPECT_LT(chiw, 40.8);    // 17 degrees of freedom, p = 0.001
  EXPECT_GT(chiraw, 200.0);
  EXPECT_EQ(blkhst8.ntothst0(hpl), n);
}

// ---- coordinates and the empty set --------------------------------------------------

using StressCoords = StressDisplayTest;

// An upward S2 is drawn at its opposite with the upper symbol; a horizontal
// one (plunge exactly 0) stays at its own azimuth with the lower symbol.
TEST_F(StressCoords, S2FoldedDownWithItsUpperSymbol) {
  load(203, {{10, 20, 30, 0.5}, {10, 20, 30, 0.5}, {10, 20, 30, 0.5}});
  SttBlk1& b = sttblk1;
  const int x = sttcol(b.ivccstt(1));
  b.rstt(1, x) = 12.5f, b.rstt(2, x) = -40.0f, b.rstt(3, x) = 60.0f;
  az(1, 2) = static_cast<float>(300 * kDeg), pl(1, 2) = static_cast<float>(-30 * kDeg);
  az(2, 2) = static_cast<float>(100 * kDeg), pl(2, 2) = static_cast<float>(20 * kDeg);
  az(3, 2) = static_cast<float>(250 * kDeg), pl(3, 2) = 0.0f;
  recdev::clear();
  menu("66\n0\n70\n1\n222\n0\n99\n");
  EXPECT_NEAR(b.rstt(1, 16), 120 * kDeg, 1e-5);
  EXPECT_NEAR(b.rstt(1, 17), 30 * kDeg, 1e-5);
  EXPECT_NEAR(b.rstt(2, 16), 100 * kDeg, 1e-5);
  EXPECT_NEAR(b.rstt(2, 17), 20 * kDeg, 1e-5);
  EXPECT_NEAR(b.rstt(3, 16), 250 * kDeg, 1e-5);
  EXPECT_EQ(b.rstt(3, 17), 0.0f);
  EXPECT_EQ(b.istt(1, 4), 1);
  EXPECT_EQ(b.istt(2, 4), 0);
  EXPECT_EQ(b.istt(3, 4), 0);
  const std::vector<recdev::Call> rec = recdev::calls();
  int fifteen = 15;
  ssubplot(fifteen, 1);
  ASSERT_NE(b.isymbstt(3), b.isymbstt(4));
  EXPECT_GE(find_marker(rec, marker_calls(b.isymbstt(4), 12.5f, static_cast<float>(120 * kDeg))), 0);
  EXPECT_GE(find_marker(rec, marker_calls(b.isymbstt(3), -40.0f, static_cast<float>(100 * kDeg))), 0);
  EXPECT_GE(find_marker(rec, marker_calls(b.isymbstt(3), 60.0f, static_cast<float>(250 * kDeg))), 0);
  EXPECT_LT(find_marker(rec, marker_calls(b.isymbstt(4), 60.0f, static_cast<float>(70 * kDeg))), 0);
  EXPECT_EQ(plt1blk.usextr(1, 15), -180.0f);
  EXPECT_EQ(plt1blk.usextr(2, 15), 180.0f);
  menu("223\n0\n99\n");
  EXPECT_EQ(axisblk7b.walab(10).trimmed(), "S3 Azimuth");
  EXPECT_EQ(axisblk7b.walab(11).trimmed(), "S3 Plunge");
}

TEST_F(StressCoords, CoordinateHistogramsFillOneRowPerCoordinate) {
  load(202, {{10, 20, 30, 0.5}, {40, 50, 60, 0.5}, {70, 80, -30, 0.5}});
  SttBlk1& b = sttblk1;
  const float x[3] = {-170.0f, 5.0f, 6.0f}, y[3] = {-80.0f, 45.0f, 46.0f};
  for (int i = 1; i <= 3; ++i) b.rstt(i, sttcol(b.ivccstt(1))) = x[i - 1], b.rstt(i, sttcol(b.ivccstt(2))) = y[i - 1];
  recdev::clear();
  menu("230\n0\n99\n");
  std::set<int> used;
  for (const auto& call : recdev::calls())
    if ((call.op == Op::Line || call.op == Op::Polygon) && call.isub != 16) used.insert(call.isub);
  EXPECT_EQ(used, (std::set<int>{14, 15}));
  const int hx = qovhisblk.ihstnum(7), hy = qovhisblk.ihstnum(8);
  EXPECT_EQ(blkhst8.nycthst0(bin_of(5, -180, 180, 72), hx), 2);
  EXPECT_EQ(blkhst8.nycthst0(bin_of(-80, -90, 90, 36), hy), 1);
  EXPECT_EQ(blkhst8.ymaxhst0(hx), 2.0f);
}

// A type with no tensor stored: the warning at entry, pages with their header
// only, no tensor listed by 800, and 62 warned about without a question.
TEST_F(StressCoords, EmptySetHeadsPagesAndDrawsNoTensor) {
  load(200, {});
  recdev::clear();
  const std::string t = menu("100\n0\n201\n0\n800\n62\n99\n");
  EXPECT_TRUE(plottest::contains(t, " no tensor has been saved\n")) << t;
  EXPECT_FALSE(plottest::contains(t, "Stress tensor no.")) << t;
  EXPECT_FALSE(plottest::contains(t, "final tensor to analyze")) << t;
  EXPECT_TRUE(plottest::contains(t, " ====================\n")) << t;
  int header_texts = 0;
  for (const auto& call : recdev::calls()) {
    if (call.op == Op::Line || call.op == Op::Polygon || call.op == Op::Text) {
      EXPECT_EQ(call.isub, 16) << static_cast<int>(call.op);
      header_texts += call.op == Op::Text;
    }
  }
  EXPECT_GT(header_texts, 0);
  EXPECT_TRUE(plottest::contains(drawn_texts(), "Number of data: 0")) << drawn_texts();
}

}  // namespace
}  // namespace qov::displaytest
