// Histogram drawing through the recording device: the point lists of the
// styles, the orientation of every rose type against its formula, the y ticks,
// circles, sectors, radial ticks and labels of the frames.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "support/histogram_fixture.h"
#include "support/recording_device.h"
#include "support/reference_geometry.h"

namespace qov::hsttest {
namespace {

using recdev::Op;

using refgeo::kPi;

class HstDrawing : public HistogramTest {
 protected:
  void SetUp() override {
    HistogramTest::SetUp();
    sqovplot(5);
    FText<50> name("t.ps");
    plinit(name, 2);
    int n = 1;
    ssubplot(n, 1);
    store_of(2);
    out();
  }
  void TearDown() override {
    iocom.lplotopen = false;
    HistogramTest::TearDown();
  }
  // A user window on 10 x 10 cm of the page.
  static void window(float xmin, float xmax, float ymin, float ymax) {
    float x0 = 3, y0 = 3, lx = 10, ly = 10;
    int iso = 0;
    sus2cm3(x0, y0, lx, ly, xmin, xmax, ymin, ymax, iso, 1);
    recdev::clear();
  }
  // Histogram 1 on axis 1 with the given counts, then the window of its type.
  static void counts(float xmin, float xmax, const std::vector<int>& c, int type, int style, float ymax) {
    axis(1, xmin, xmax, static_cast<int>(c.size()));
    hstclear(1);
    for (std::size_t i = 0; i < c.size(); ++i) blkhst8.nycthst0(static_cast<int>(i) + 1, 1) = c[i];
    blkhst8.ipltypehst0(1) = type;
    blkhst8.iplstylehst0(1) = style;
    blkhst8.yminhst0(1) = 0;
    blkhst8.ymaxhst0(1) = ymax;
    if (type == 1) window(xmin, xmax, 0, ymax);
    else window(-ymax, ymax, -ymax, ymax);
  }
  // Device point back to user units (the map of the window is diagonal).
  static void to_user(float xd, float yd, double& xu, double& yu) {
    float x[2] = {0, 1}, y[2] = {0, 1};
    us2de(x, y, x, y, 2);
    xu = (xd - x[0]) / (x[1] - x[0]);
    yu = (yd - y[0]) / (y[1] - y[0]);
  }
};

// The point of the table of rose types for bound a (degrees) at radius r.
void rose_point(int type, double a, double r, double& x, double& y) {
  const double c = r * std::cos(a * kPi / 180), s = r * std::sin(a * kPi / 180);
  switch (type) {
    case 2: x = c, y = s; break;
    case 3: x = c, y = -s; break;
    case 4: x = -s, y = c; break;
    case 5: x = s, y = c; break;
    case 6: x = -c, y = -s; break;
    case 7: x = -c, y = s; break;
    case 8: x = s, y = -c; break;
    default: x = -s, y = -c; break;
  }
}

TEST_F(HstDrawing, PointListsOfTheStylesOnTheXYChart) {
  const std::vector<int> c = {2, 0, 1, 3};
  struct Case {
    int style;
    Op op;
    std::size_t calls, points;
  };
  const Case cases[] = {{0, Op::Line, 1, 10}, {1, Op::Line, 1, 13}, {10, Op::Polygon, 1, 11},
                        {11, Op::Polygon, 4, 5}, {12, Op::Polygon, 6, 5}};
  for (const Case& k : cases) {
    counts(0, 40, c, 1, k.style, 4);
    int ihst = 1;
    hstvalplt(ihst);
    EXPECT_EQ(out(), "");
    const auto drawn = recdev::of(k.op);
    ASSERT_EQ(drawn.size(), k.calls) << k.style;
    for (const auto& d : drawn) EXPECT_EQ(d.x.size(), k.points) << k.style;
    EXPECT_EQ(recdev::calls().size(), k.calls) << k.style;
    // The user points of the first list.
    std::vector<double> xs, ys;
    for (std::size_t i = 0; i < drawn[0].x.size(); ++i) {
      double x, y;
      to_user(drawn[0].x[i], drawn[0].y[i], x, y);
      xs.push_back(std::round(x * 1000) / 1000);
      ys.push_back(std::round(y * 1000) / 1000);
    }
    if (k.style == 0 || k.style == 10) {
      const std::vector<double> ex = {0, 0, 10, 10, 20, 20, 30, 30, 40, 40, 0};
      const std::vector<double> ey = {0, 2, 2, 0, 0, 1, 1, 3, 3, 0, 0};
      EXPECT_EQ(xs, std::vector<double>(ex.begin(), ex.begin() + static_cast<long>(xs.size())));
      EXPECT_EQ(ys, std::vector<double>(ey.begin(), ey.begin() + static_cast<long>(ys.size())));
    }
    if (k.style == 1) {
      EXPECT_EQ(xs, (std::vector<double>{0, 0, 10, 10, 10, 20, 20, 20, 30, 30, 30, 40, 40}));
      EXPECT_EQ(ys, (std::vector<double>{0, 2, 2, 0, 0, 0, 0, 1, 1, 0, 3, 3, 0}));
    }
    if (k.style == 11) {
      // Bin i: its rectangle from the base, closed at its lower left corner.
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        std::vector<double> bx, by;
        for (std::size_t j = 0; j < drawn[i].x.size(); ++j) {
          double x, y;
          to_user(drawn[i].x[j], drawn[i].y[j], x, y);
          bx.push_back(std::round(x * 1000) / 1000);
          by.push_back(std::round(y * 1000) / 1000);
        }
        const double x0 = 10.0 * static_cast<double>(i), x1 = x0 + 10, h = c[i];
        EXPECT_EQ(bx, (std::vector<double>{x0, x0, x1, x1, x0})) << i;
        EXPECT_EQ(by, (std::vector<double>{0, h, h, 0, 0})) << i;
      }
    }
    if (k.style == 12) {
      // The last unit: bin 4, from 2 to 3.
      double x, y;
      to_user(drawn[5].x[1], drawn[5].y[1], x, y);
      EXPECT_NEAR(x, 30, 1e-3);
      EXPECT_NEAR(y, 3, 1e-3);
    }
  }
  EXPECT_EQ(ptblock.np, 5);
  EXPECT_EQ(plt2blk.fillcolor, 8);  // the plot's fill colour is back
}

TEST_F(HstDrawing, EveryRoseTypeFollowsItsFormula) {
  // One bin, 80 to 90 degrees, 4 data: every style, every type.
  std::vector<int> c(36, 0);
  c[8] = 4;
  for (int type = 2; type <= 9; ++type) {
    for (int style : {0, 1, 10, 11, 12}) {
      counts(0, 360, c, type, style, 5);
      int ihst = 1;
      hstvalplt(ihst);
      const auto& calls = recdev::calls();
      ASSERT_FALSE(calls.empty());
      // Every drawn point lies on a bound of bin 9 at a radius 0..4, or on the centre.
      int on_bin = 0;
      for (const auto& d : calls) {
        for (std::size_t i = 0; i < d.x.size(); ++i) {
          double x, y;
          to_user(d.x[i], d.y[i], x, y);
          const double r = std::hypot(x, y);
          if (r < 1e-3) continue;
          bool found = false;
          for (double a : {80.0, 90.0}) {
            double ex, ey;
            rose_point(type, a, r, ex, ey);
            if (std::hypot(ex - x, ey - y) < 2e-3 * (1 + r)) found = true;
          }
          EXPECT_TRUE(found) << type << " " << style << " " << x << " " << y;
          if (found && std::fabs(r - 4) < 1e-3) ++on_bin;
        }
      }
      EXPECT_GE(on_bin, 2) << type << " " << style;
      EXPECT_EQ(recdev::of(Op::Polygon).size(), style == 12 ? 4u : style == 11 ? 36u : style == 10 ? 1u : 0u);
    }
  }
}

TEST_F(HstDrawing, YTicksFromTheExtent) {
  struct Case {
    float ymin, ymax;
    int step, per_number;
  };
  const Case cases[] = {{0, 10, 1, 2},     {0, 11, 5, 1},      {0, 100, 10, 2},       {0, 101, 50, 1},
                        {0, 10.9999f, 5, 1}, {995, 1000, 1, 1}, {0, 600000, 100000, 2}, {0, 3e9f, 100000, 2},
                        {5, 2, 1, 1}};
  for (const Case& k : cases) {
    blkhst8.yminhst0(1) = k.ymin;
    blkhst8.ymaxhst0(1) = k.ymax;
    blkhst8.ipltypehst0(1) = 0;  // no drawing: the ticks are still chosen
    int ihst = 1;
    hstfrmplt(ihst);
    EXPECT_EQ(blkhst8.nytichst0(1), k.step) << k.ymax;
    EXPECT_EQ(blkhst8.nylabhst0(1), k.per_number) << k.ymax;
    EXPECT_TRUE(contains(out(), "==> NO ACTION"));
    EXPECT_TRUE(recdev::of(Op::Line).empty());
  }
}

TEST_F(HstDrawing, RoseFrameCirclesSectorsTicksAndLabels) {
  float angle = 30;
  stextangle(angle, 1);
  int justif = 3;
  stextalign(justif, 1);
  // Full turn, 0 to 10: inner circles at 1..9, the outer one at 10.
  counts(0, 360, std::vector<int>(10, 0), 5, 11, 10);
  blkhst8.nxtichst0(1) = 3;
  blkhst8.labelhst0(1, 1) = "Strike or Azimuth";
  blkhst8.labelhst0(5, 1) = "Strike or Azimuth";
  blkhst8.onlabelhst0(1, 1) = true;
  int ihst = 1;
  hstfrmplt(ihst);
  auto lines = recdev::of(Op::Line);
  std::vector<double> radii;
  std::vector<double> ticks;  // outer radius of each tick
  for (const auto& l : lines) {
    double x, y;
    to_user(l.x[0], l.y[0], x, y);
    if (l.x.size() == 90) radii.push_back(std::round(std::hypot(x, y) * 1000) / 1000);
    if (l.x.size() == 2) {
      to_user(l.x[1], l.y[1], x, y);
      ticks.push_back(std::round(std::hypot(x, y) * 100) / 100);
    }
  }
  EXPECT_EQ(radii, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // 10 bins, 3 per major tick: majors at b1, b4, b7, b10, minors after each, the last major at b11.
  EXPECT_EQ(ticks, (std::vector<double>{10.8, 10.5, 10.5, 10.8, 10.5, 10.5, 10.8, 10.5, 10.5, 10.8, 10.5, 10.8}));
  // The first tick, at 0 degrees, points up for type 5.
  double x, y;
  to_user(lines[10].x[1], lines[10].y[1], x, y);
  EXPECT_NEAR(x, 0, 1e-3);
  EXPECT_NEAR(y, 10.8, 1e-3);
  const auto texts = recdev::of(Op::Text);
  ASSERT_EQ(texts.size(), 3u);  // labels 1, 5 and 8 are on
  EXPECT_EQ(texts[0].text, "Strike or Azimuth        ");  // a side label whole
  EXPECT_EQ(texts[0].justif, -5);
  to_user(texts[0].x[0], texts[0].y[0], x, y);
  EXPECT_NEAR(x, 11, 1e-3);
  EXPECT_NEAR(y, 0, 1e-3);
  EXPECT_EQ(texts[1].text, "Strike or ");  // a corner label: its first 10 characters
  EXPECT_EQ(texts[1].justif, -5);
  EXPECT_EQ(texts[1].angle, 0.0f);
  to_user(texts[1].x[0], texts[1].y[0], x, y);
  EXPECT_NEAR(x, 5, 1e-3);
  EXPECT_NEAR(y, -10, 1e-3);
  EXPECT_EQ(texts[2].text, "N         ");
  EXPECT_EQ(texts[2].justif, -7);
  EXPECT_EQ(ptblock.np, 8);
  EXPECT_EQ(plt2blk.textangle, 30.0f);
  EXPECT_EQ(plt2blk.justif, 3);
  // 0 to 180 for type 5: half-disc sectors from the top clockwise to the bottom.
  counts(0, 180, std::vector<int>(18, 0), 5, 11, 3);
  hstfrmplt(ihst);
  lines = recdev::of(Op::Line);
  ASSERT_EQ(lines[0].x.size(), 90u);
  to_user(lines[0].x[0], lines[0].y[0], x, y);
  EXPECT_NEAR(x, 0, 1e-3);
  EXPECT_NEAR(y, 1, 1e-3);
  to_user(lines[0].x[44], lines[0].y[44], x, y);
  EXPECT_GT(x, 0.99);
  to_user(lines[0].x[88], lines[0].y[88], x, y);
  EXPECT_NEAR(std::hypot(x, y), 0, 1e-4);
  EXPECT_EQ(lines[0].x[89], lines[0].x[0]);
  // 995 to 1000: 999 inner circles and the outer one.
  counts(0, 360, std::vector<int>(10, 0), 2, 11, 1000);
  blkhst8.yminhst0(1) = 995;
  hstfrmplt(ihst);
  std::size_t circles = 0;
  for (const auto& l : recdev::of(Op::Line)) circles += l.x.size() == 90;
  EXPECT_EQ(circles, 1000u);
  // Beyond the integers: no inner circle.
  counts(0, 360, std::vector<int>(10, 0), 2, 11, 3e9f);
  hstfrmplt(ihst);
  circles = 0;
  for (const auto& l : recdev::of(Op::Line)) circles += l.x.size() == 90;
  EXPECT_EQ(circles, 1u);
  EXPECT_EQ(out(), "");
}

TEST_F(HstDrawing, XYFrameAnnotatesBothSidesAndTitlesTheBox) {
  int justif = 3;
  stextalign(justif, 1);
  // 0..40 in 4 bins, a major tick every 2 bins, a number at every major tick.
  counts(0, 40, {1, 2, 3, 4}, 1, 11, 10);
  blkhst8.nxtichst0(1) = 2;
  blkhst8.labelhst0(6, 1) = "N = 10";
  blkhst8.onlabelhst0(6, 1) = true;
  int ihst = 1;
  hstfrmplt(ihst);
  EXPECT_EQ(blkhst8.nytichst0(1), 1);
  EXPECT_EQ(blkhst8.nylabhst0(1), 2);
  std::vector<std::string> texts;
  std::size_t title = 0;
  const auto calls = recdev::of(Op::Text);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    std::string t = calls[i].text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    texts.push_back(t);
    if (t == "N = 10") title = i;
  }
  auto count = [&texts](const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
  for (const char* y : {"0", "2", "4", "6", "8", "10"}) EXPECT_EQ(count(y), 2) << y;  // left and right
  EXPECT_EQ(count("1"), 0);
  for (const char* x : {"0.0", "20.0", "40.0"}) EXPECT_EQ(count(x), 1) << x;
  EXPECT_EQ(count("10.0"), 0);
  EXPECT_EQ(count("test axis"), 1);
  EXPECT_EQ(count("N"), 2);
  ASSERT_EQ(texts[title], "N = 10");
  EXPECT_EQ(calls[title].justif, -2);
  double x, y;
  to_user(calls[title].x[0], calls[title].y[0], x, y);
  EXPECT_NEAR(x, 20, 1e-3);
  EXPECT_NEAR((y - 10) * 1.0, 0.1, 1e-3);  // 1 cm per count here: 0.1 cm above the top
  EXPECT_EQ(plt2blk.justif, 3);
}

// The standard histograms number their x axes every bin width x bins per
// major tick x major ticks per number from the lower end: the longitude and
// the rake at -180, -90, 0, 90 and 180, and so on. Under the axis: the
// numbers at their values, then the axis name.
TEST_F(HstDrawing, StandardHistogramsNumberTheirXAxes) {
  struct Case {
    int ihst;
    double first, step;
    int numbers;
    const char* name;
  };
  const Case cases[] = {{1, 0, 0.5, 3, "r0"},           {2, 0, 30, 7, "Misfit angle"},
                        {3, 0, 30, 7, "Average misfit angle"}, {4, 0, 90, 5, "Strike or Azimuth"},
                        {5, 0, 30, 4, "Dip or Plunge"}, {6, -180, 90, 5, "Rake"},
                        {7, -180, 90, 5, "Longitude = X"}, {8, -90, 90, 3, "Latitude = Y"},
                        {9, 0, 100, 8, "Depth = Z"},    {11, -90, 30, 7, "Plunge"}};
  standard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double last = c.first + c.step * (c.numbers - 1);
    hstclear(c.ihst);
    blkhst8.yminhst0(c.ihst) = 0;
    blkhst8.ymaxhst0(c.ihst) = 10;
    window(static_cast<float>(c.first), static_cast<float>(last), 0, 10);
    int h = c.ihst;
    hstfrmplt(h);
    EXPECT_EQ(out(), "");
    std::vector<std::string> under, want;
    std::vector<double> at;
    for (const auto& t : recdev::of(Op::Text)) {
      double x, y;
      to_user(t.x[0], t.y[0], x, y);
      if (y >= 0) continue;
      under.push_back(t.text);
      at.push_back(x);
    }
    for (int k = 0; k < c.numbers; ++k) {
      char v[16];
      std::snprintf(v, sizeof v, "%.1f", c.first + c.step * k);
      want.push_back(v);
    }
    want.push_back(c.name);
    EXPECT_EQ(under, want);
    for (std::size_t k = 0; k + 1 < under.size() && k < at.size(); ++k)
      EXPECT_NEAR(at[k], c.first + c.step * static_cast<double>(k), 1e-3 * c.step) << under[k];
  }
}

TEST_F(HstDrawing, BadNumbersAndInvalidSettings) {
  counts(0, 40, {1, 2, 3, 4}, 1, 11, 4);
  blkhst8.iplstylehst0(2) = 5;
  blkhst8.ipltypehst0(2) = 12;
  int ihst = 7;
  hstvalplt(ihst);
  EXPECT_EQ(ihst, 2);
  EXPECT_TRUE(in_order(out(), {"histogram nb =   7", "==> RESET histogram nb =   2", "Plot type =  12",
                               "==> RESET plot type =   1", "Plot style =   5", "==> RESET plot style =  11"}));
  EXPECT_EQ(blkhst8.ipltypehst0(2), 1);
  EXPECT_EQ(blkhst8.iplstylehst0(2), 11);
  int nb = 0;
  shstnb(nb, 1);
  recdev::clear();
  ihst = 1;
  hstvalplt(ihst);
  hstfrmplt(ihst);
  EXPECT_EQ(count_of(out(), "==> EXITING WITHOUT ACTION"), 2u);
  EXPECT_TRUE(recdev::calls().empty());
  EXPECT_EQ(ihst, 1);
}

}  // namespace
}  // namespace qov::hsttest
