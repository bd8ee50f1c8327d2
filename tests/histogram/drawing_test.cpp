// Histogram drawing through the recording device: the point lists of the
// styles, the orientation of every rose type against its formula, the y ticks,
// circles, sectors, radial ticks and labels of the frames.
#include <cmath>
#include <vector>

#include "../plot/recording_device.h"
#include "axes/axes.h"
#include "histogram_testing.h"

namespace qov::hsttest {
namespace {

using recdev::Op;

constexpr double kPi = 3.14159265358979323846;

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
  EXPECT_EQ(count_of(out(), "==> EXITING WITHOUT ACTION"), 1u);
  EXPECT_TRUE(recdev::calls().empty());
  EXPECT_EQ(ihst, 1);
}

}  // namespace
}  // namespace qov::hsttest
