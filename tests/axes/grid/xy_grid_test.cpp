// The X-Y grid: lines of constant X and Y, ticks out or in with their values,
// the counts of the knife-edge ranges and the guards of unusable parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "axes/grid/grid_steps.h"
#include "support/axes_fixture.h"

namespace qov::axestest {
namespace {

// Pen paths: each move starts one, in centimetres (user units here).
std::vector<std::vector<Pt>> paths() {
  std::vector<std::vector<Pt>> p;
  for (const auto& c : recdev::of(Op::Plot)) {
    if (c.ival == 0) p.emplace_back();
    if (p.empty()) p.emplace_back();
    p.back().push_back({c.x[0] / kDev, c.y[0] / kDev});
  }
  return p;
}

struct Count {
  int xlines = 0, ylines = 0, ticks = 0;
  std::vector<float> xs;
};

// Paths across the whole frame are grid lines; short ones are ticks.
Count classify(float xmin, float xmax, float ymin, float ymax) {
  Count c;
  for (const auto& p : paths()) {
    const Pt a = p.front(), b = p.back();
    EXPECT_EQ(p[0].x, p[1].x);  // a move, then a draw to the same point
    EXPECT_EQ(p[0].y, p[1].y);
    if (std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - ymin) < 1e-4f && std::fabs(b.y - ymax) < 1e-4f) {
      ++c.xlines;
      c.xs.push_back(a.x);
    } else if (std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.x - xmax) < 1e-4f && std::fabs(b.x - xmin) < 1e-4f) {
      ++c.ylines;
    } else {
      ++c.ticks;
    }
  }
  return c;
}

class GridTest : public AxesTest {
 protected:
  void SetUp() override {
    AxesTest::SetUp();
    gridxy = GridXy{};
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    int i = 0, j = 0, k = 0, l = 0;
    sxygrid2(a, b, c, d, e, f, i, g, j, k, l, 5);
    out();
  }
};

TEST_F(GridTest, DefaultRegularGrid) {
  recdev::clear();
  drawxygrid();
  const std::string t = out();
  EXPECT_TRUE(contains(t, " X-Y GRID TYPE =    1"));
  EXPECT_TRUE(contains(t, " nb of X = cte lines:   21"));
  const Count c = classify(-10, 10, -10, 10);
  EXPECT_EQ(c.xlines, 21);
  EXPECT_EQ(c.ylines, 21);
  EXPECT_EQ(c.ticks, 84);
  ASSERT_EQ(c.xs.size(), 21u);
  for (int i = 0; i <= 20; ++i) EXPECT_NEAR(c.xs[static_cast<std::size_t>(i)], 10 - i, 1e-5);  // right to left
  int full = 0;
  for (const auto& p : paths()) {
    if (p.size() == 4 && std::fabs(p[0].y + 10) < 1e-5f && std::fabs(p[3].y - 10) < 1e-5f) {
      EXPECT_NEAR(p[2].y, 0, 1e-5);  // 2 segments: 3 points after the move
      ++full;
    }
  }
  EXPECT_EQ(full, 21);
  const auto texts = texts_cm();
  ASSERT_EQ(texts.size(), 84u);
  EXPECT_EQ(texts[0].text, "10.0");
  EXPECT_NEAR(texts[0].y, -10.75, 1e-5);
  EXPECT_EQ(texts[0].justif, -10);
  EXPECT_EQ(texts[20].text, "-10.0");
  EXPECT_EQ(texts[21].justif, -2);
  EXPECT_EQ(texts[42].justif, -5);
  EXPECT_NEAR(texts[42].x, 10.75, 1e-5);
  EXPECT_EQ(texts[63].justif, -7);
  int align = 0;
  stextalign(align, 3);
  EXPECT_EQ(align, -7);
}

TEST_F(GridTest, CountsOfTheRanges) {
  struct Case {
    float xmin, xmax, xinc;
    int xlines;
  };
  const Case cases[] = {{-10, 10, 1, 21}, {-10, 10, 3, 7}, {-1.0f, 1.1f, 0.1f, 22}};
  for (const Case& c : cases) {
    gridxy.xmingr = c.xmin;
    gridxy.xmaxgr = c.xmax;
    gridxy.xincgr = c.xinc;
    recdev::clear();
    drawxygrid();
    out();
    EXPECT_EQ(classify(c.xmin, c.xmax, -10, 10).xlines, c.xlines) << c.xinc;
  }
}

TEST_F(GridTest, MaximumBelowMinimumDrawsNoLineOfThatDirectionInARegularGrid) {
  // X from 10 down to -10 by 1: -19.9995 intervals, truncated to -19, so
  // -18 lines reported; no line of constant X and no tick on the bottom and
  // top in a regular grid; a frame grid keeps its two sides.
  struct Case {
    int type, xlines, ylines, ticks;
  };
  for (const Case& c : {Case{1, 0, 21, 42}, Case{2, 2, 2, 42}, Case{3, 2, 2, 42}}) {
    gridxy.itypegr = c.type;
    gridxy.xmingr = 10;
    gridxy.xmaxgr = -10;
    recdev::clear();
    drawxygrid();
    EXPECT_TRUE(contains(out(), " nb of X = cte lines:  -18\n")) << c.type;
    const Count n = classify(10, -10, -10, 10);
    EXPECT_EQ(n.xlines, c.xlines) << c.type;
    EXPECT_EQ(n.ylines, c.ylines) << c.type;
    EXPECT_EQ(n.ticks, c.ticks) << c.type;
    EXPECT_EQ(texts_cm().size(), 42u) << c.type;
  }
}

TEST_F(GridTest, FrameTypesTicksOutAndIn) {
  for (int type : {2, 3}) {
    gridxy.itypegr = type;
    recdev::clear();
    drawxygrid();
    out();
    const Count c = classify(-10, 10, -10, 10);
    EXPECT_EQ(c.xlines, 2);
    EXPECT_EQ(c.ylines, 2);
    EXPECT_EQ(c.ticks, 84);
    // The bottom tick at x = 10 ends 0.5 below (out) or above (in) the frame.
    int found = 0;
    for (const auto& p : paths()) {
      if (p.size() == 4 && std::fabs(p[0].x - 10) < 1e-4f && std::fabs(p[0].y + 10) < 1e-4f &&
          std::fabs(p[3].x - 10) < 1e-4f && std::fabs(p[3].y + 10) < 0.6f) {
        EXPECT_NEAR(p[3].y, type == 2 ? -10.5 : -9.5, 1e-5);
        ++found;
      }
    }
    EXPECT_EQ(found, 1);
    EXPECT_EQ(texts_cm().size(), 84u);
  }
  for (int type : {0, 7, -1}) {
    gridxy.itypegr = type;
    recdev::clear();
    drawxygrid();
    EXPECT_TRUE(contains(out(), "NO X-Y GRID"));
    EXPECT_TRUE(recdev::calls().empty());
  }
}

TEST_F(GridTest, UnusableParametersDrawTheFrameOnly) {
  struct Case {
    float xinc;
    int nptline, npttic;
    int xlines, ticks, points_per_line;  // points of a grid line after its move
  };
  const Case cases[] = {
      {0.0f, 2, 2, 2, 42, 3},     {NAN, 2, 2, 2, 42, 3},   {1.0e-4f, 2, 2, 2, 42, 3},
      {30.0f, 2, 2, 2, 42, 3},    {1.0f, 0, 0, 21, 84, 2},
      // 5000 points per line: the 42 lines share the grid's pen points.
      {1.0f, 5000, 2, 21, 84, gridstep::kMaxGridPenPoints / 42 + 1},
  };
  for (const Case& c : cases) {
    gridxy.xincgr = c.xinc;
    gridxy.nptlinegr = c.nptline;
    gridxy.nptticgr = c.npttic;
    recdev::clear();
    drawxygrid();
    out();
    const Count n = classify(-10, 10, -10, 10);
    EXPECT_EQ(n.xlines, c.xlines) << c.xinc << " " << c.nptline;
    EXPECT_EQ(n.ticks, c.ticks) << c.xinc << " " << c.nptline;
    const auto p = paths();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(static_cast<int>(p[0].size()), c.points_per_line + 1);
    for (const auto& q : p)
      for (const Pt& x : q) EXPECT_TRUE(std::isfinite(x.x) && std::isfinite(x.y));
  }
}

// Thousands of lines, each asked with ten million points: the drawing keeps
// every line and tick, at full length, with a bounded number of pen points.
TEST_F(GridTest, PointCountsThatWouldFloodThePlotAreBounded) {
  gridxy.xincgr = 0.005f;  // 4000 intervals
  gridxy.nptlinegr = 10011119;
  gridxy.nptticgr = 10011119;
  recdev::clear();
  drawxygrid();
  out();
  const Count n = classify(-10, 10, -10, 10);
  EXPECT_EQ(n.xlines, 4001);
  EXPECT_EQ(n.ylines, 21);
  EXPECT_EQ(n.ticks, 2 * 4001 + 2 * 21);
  std::size_t points = 0;
  for (const auto& q : paths()) {
    points += q.size();
    ASSERT_GE(q.size(), 3u);
    const float len = std::hypot(q.back().x - q.front().x, q.back().y - q.front().y);
    if (len < 1.0f) {
      EXPECT_NEAR(len, 0.5f, 1e-3f);  // a tick, at its full length
    }
  }
  const std::size_t strokes = 4001 + 21 + 2 * 4001 + 2 * 21;
  EXPECT_LE(points, 2u * gridstep::kMaxGridPenPoints + 3u * strokes);
}

TEST_F(GridTest, DialogReadsThreeValuesAndWarnsOfTickPoints) {
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
  int i = 0, j = 0, k = 0, l = 0;
  answers("10\n-5, 5\nx\n-4 4\n2\n40\n2\n31\n6\n32\n3\n99\n");
  sxygrid2(a, b, c, d, e, f, i, g, j, k, l, 2);
  const std::string t = out();
  EXPECT_EQ(count_of(t, " enter X mini, maxi and increment"), 2u);
  EXPECT_EQ(gridxy.xmingr, -4.0f);
  EXPECT_EQ(gridxy.xmaxgr, 4.0f);
  EXPECT_EQ(gridxy.xincgr, 2.0f);
  EXPECT_EQ(gridxy.itypegr, 2);
  EXPECT_EQ(gridxy.nptticgr, 3);
  EXPECT_EQ(count_of(t, "too many points for tick marks ?"), 1u);  // only after 3 points per tick
  // Mode 3 returns the values and stores nothing.
  gridxy.ndecgr = 4;
  l = 0;
  sxygrid2(a, b, c, d, e, f, i, g, j, k, l, 3);
  EXPECT_EQ(l, 4);
}

}  // namespace
}  // namespace qov::axestest
