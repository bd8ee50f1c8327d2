// Boxes: whatever the order of the bounds and the orientation of the scaling,
// every tick, number and label lies outside the box; plain sides; zero lines
// only for ranges that strictly span 0.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "support/axes_fixture.h"

namespace qov::axestest {
namespace {

class BoxTest : public AxesTest {
 protected:
  void box6(float xu1, float xu2, float yu1, float yu2, int izero, int top, int bottom, int left, int right) {
    usbax6(xu1, xu2, yu1, yu2, 0, 10, 2, "X label", 0, 0.5f, 2, 1, 0, 6, 1, "Y label", 0, 0.5f, 2, 1, izero, top,
           bottom, left, right);
  }
};

struct Frame {
  float xmin, xmax, ymin, ymax;
};

// The user box on the page.
Frame page_box(float xu1, float xu2, float yu1, float yu2) {
  float x[2] = {xu1, xu2}, y[2] = {yu1, yu2};
  us2cm(x, y, x, y, 2);
  return {std::min(x[0], x[1]), std::max(x[0], x[1]), std::min(y[0], y[1]), std::max(y[0], y[1])};
}

bool strictly_inside(const Frame& f, float x, float y) {
  const float e = 1e-3f;
  return x > f.xmin + e && x < f.xmax - e && y > f.ymin + e && y < f.ymax - e;
}

// The direction in which a text extends from its anchor, on the page.
void body(const TextAt& t, float& dx, float& dy) {
  const double a = t.angle * M_PI / 180.0;
  const float bx = static_cast<float>(std::cos(a)), by = static_cast<float>(std::sin(a));  // baseline
  const float ux = -by, uy = bx;                                                           // up
  const int j = std::abs(t.justif);
  if (j <= 3) dx = ux, dy = uy;
  else if (j >= 9) dx = -ux, dy = -uy;
  else if (j == 5) dx = bx, dy = by;
  else if (j == 7) dx = -bx, dy = -by;
  else dx = dy = 0;
}

TEST_F(BoxTest, AnnotationOutsideTheBoxInEveryStateAndScaling) {
  struct Bounds {
    float xu1, xu2, yu1, yu2;
  };
  const Bounds states[] = {{2, 12, 3, 9}, {12, 2, 3, 9}, {2, 12, 9, 3}, {12, 2, 9, 3}};
  const float scales[][2] = {{1, 1}, {-1, 1}, {1, -1}};
  for (const auto& sc : scales) {
    for (const Bounds& b : states) {
      unit_scale(sc[0], sc[1]);
      recdev::clear();
      float size = 0.3f, angle = 7.0f;
      int align = 9;
      stextsize(size, 1);
      stextangle(angle, 1);
      stextalign(align, 1);
      box6(b.xu1, b.xu2, b.yu1, b.yu2, 0, 1, 1, 1, 1);
      const Frame f = page_box(b.xu1, b.xu2, b.yu1, b.yu2);
      const auto lines = lines_cm();
      ASSERT_EQ(lines.size(), 4u * 1 + 2 * (6 + 5) + 2 * (7 + 6));
      for (const auto& l : lines)
        for (const Pt& p : l) EXPECT_FALSE(strictly_inside(f, p.x, p.y)) << p.x << " " << p.y;
      const auto texts = texts_cm();
      ASSERT_EQ(texts.size(), 2u * 6 + 2 * 7 + 4);
      int sides[4] = {0, 0, 0, 0};
      for (const TextAt& t : texts) {
        float nx = 0, ny = 0;
        if (t.x < f.xmin - 1e-3f) nx = -1, ++sides[0];
        else if (t.x > f.xmax + 1e-3f) nx = 1, ++sides[1];
        else if (t.y < f.ymin - 1e-3f) ny = -1, ++sides[2];
        else if (t.y > f.ymax + 1e-3f) ny = 1, ++sides[3];
        ASSERT_TRUE(nx != 0 || ny != 0) << t.text << " at " << t.x << " " << t.y;
        float dx = 0, dy = 0;
        body(t, dx, dy);
        EXPECT_GT(dx * nx + dy * ny, 0.9f) << t.text << " justif " << t.justif << " angle " << t.angle;
        EXPECT_LE(std::fabs(t.angle), 90.0f) << t.text;  // never upside down
      }
      for (int k = 0; k < 2; ++k) EXPECT_EQ(sides[k], 8);  // 7 numbers and the label
      for (int k = 2; k < 4; ++k) EXPECT_EQ(sides[k], 7);  // 6 numbers and the label
      float s2 = 0, a2 = 0;
      int j2 = 0;
      stextsize(s2, 3);
      stextangle(a2, 3);
      stextalign(j2, 3);
      EXPECT_EQ(s2, 0.3f);
      EXPECT_EQ(a2, 7.0f);
      EXPECT_EQ(j2, 9);
    }
  }
  EXPECT_EQ(out(), "");
}

TEST_F(BoxTest, PlainSidesAndBorderTypes) {
  // Top plain, the others annotated (types 1 and 5 alike).
  recdev::clear();
  box6(2, 12, 3, 9, 0, 0, 1, 5, 1);
  const auto l = lines_cm();
  EXPECT_EQ(l.size(), 1u + (1 + 11) + 2 * (1 + 13));
  const auto t = texts_cm();
  float ymax_text = -1e9f;
  for (const auto& x : t) ymax_text = std::max(ymax_text, x.y);
  EXPECT_LT(ymax_text, 9.001f);  // nothing written above the top
  // In state 2 the left type belongs to the side at the smaller X.
  recdev::clear();
  box6(12, 2, 3, 9, 0, 1, 1, 0, 1);
  for (const auto& x : texts_cm()) EXPECT_GT(x.x, 1.999f) << x.text;  // nothing left of the box
}

TEST_F(BoxTest, ZeroLinesOnlyForStrictlySpannedRanges) {
  struct Case {
    float xu1, xu2, yu1, yu2;
    int izero;
    bool xline, yline;
  };
  const Case cases[] = {{-5, 5, 0, 10, 1, true, false},  {5, -5, 0, 10, 1, false, false},
                        {-5, 5, -2, 10, 1, true, true},  {-5, 5, -2, 10, 2, false, false},
                        {0, 5, -2, 10, 1, false, true},  {-5, 5, 10, -2, 1, true, false},
                        {-5, 0, -2, 10, 1, false, true}, {-5, 5, -2, 0, 1, true, false}};
  for (const Case& c : cases) {
    recdev::clear();
    box6(c.xu1, c.xu2, c.yu1, c.yu2, c.izero, 0, 0, 0, 0);
    const auto l = lines_cm();
    ASSERT_EQ(l.size(), 4u + c.xline + c.yline);
    std::size_t k = 4;
    if (c.xline) {
      EXPECT_NEAR(l[k][0].x, 0, 1e-5);
      EXPECT_NEAR(l[k][0].y, c.yu1, 1e-5);
      EXPECT_NEAR(l[k][1].y, c.yu2, 1e-5);
      ++k;
    }
    if (c.yline) {
      EXPECT_NEAR(l[k][0].y, 0, 1e-5);
      EXPECT_NEAR(l[k][0].x, c.xu1, 1e-5);
      EXPECT_NEAR(l[k][1].x, c.xu2, 1e-5);
    }
  }
}

TEST_F(BoxTest, OlderBoxNumbersEveryTickWithOneSubTickMore) {
  recdev::clear();
  usbax5(2, 12, 3, 9, 0, 10, 2, "X", 0, 0.5f, 1, 0, 6, 2, "Y", 0, 0.5f, 1, 0, 0, 1, 0, 0);
  // Bottom side only: 6 ticks, a sub-tick in each of the 5 intervals.
  const auto l = lines_cm();
  EXPECT_EQ(l.size(), 3u + 1 + 6 + 5);
  const auto t = texts_cm();
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[5].text, "10");
  // The largest count of sub-ticks is one sub-interval short of the largest
  // count of sub-intervals: far too many to draw, the side is not ticked.
  out();
  recdev::clear();
  usbax5(2, 12, 3, 9, 0, 10, 2, "X", 0, 0.5f, INT_MAX, 0, 6, 2, "Y", 0, 0.5f, 1, 0, 0, 1, 0, 0);
  EXPECT_EQ(lines_cm().size(), 3u + 1);
  ASSERT_EQ(texts_cm().size(), 1u);
  EXPECT_EQ(texts_cm()[0].text, "X");
  EXPECT_TRUE(contains(out(), "=> SKIPPING TICS"));
}

TEST_F(BoxTest, OlderAxisDialogStoresEveryAnswer) {
  float u1 = 0, u2 = 1, w1 = 0, w2 = 10, wd = 2, ws = 0.5f;
  FText<20> label("old");
  int nd = 0, ns = 1;
  answers("3\n22\n-1\n26\nnew label\n25\n4\n99\n");
  m1axis01(u1, u2, w1, w2, wd, ws, label, nd, ns);
  const std::string o = out();
  EXPECT_EQ(count_of(o, "SET UP: AXIS INFO FOR BOXHV"), 5u);
  EXPECT_EQ(wd, -1.0f);
  EXPECT_EQ(ns, 4);
  EXPECT_EQ(label, "new label");
}

}  // namespace
}  // namespace qov::axestest
