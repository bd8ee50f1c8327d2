// Annotated axes on the page: ticks, sub-ticks, numbers and label placed from
// the axis geometry, the repaired and skipped increments, and the text
// attributes left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "support/axes_fixture.h"

namespace qov::axestest {
namespace {

class AxisTest : public AxesTest {
 protected:
  // A horizontal axis from (2, 3) to (12, 3) cm, ticks up, numbers along it.
  void horizontal(float wau1, float wau2, float waud, int nasubint, int nlabintk = 1, int nawdig = 0) {
    cmaxis11(2, 3, 12, 3, 90, nasubint, nlabintk, wau1, wau2, waud, nawdig, 0.5f, 2, "  Depth  ");
  }
};

// The x of the foot of each segment that starts on y = 3 and rises by `len`.
std::vector<float> feet(const std::vector<std::vector<Pt>>& lines, float len) {
  std::vector<float> x;
  for (const auto& l : lines) {
    if (l.size() == 2 && std::fabs(l[0].y - 3.0f) < 1e-4f && std::fabs(l[1].y - l[0].y - len) < 1e-4f &&
        std::fabs(l[1].x - l[0].x) < 1e-4f)
      x.push_back(l[0].x);
  }
  return x;
}

void expect_positions(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << i;
}

std::vector<std::string> numbers(const std::vector<TextAt>& t) {
  std::vector<std::string> s;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) s.push_back(t[i].text);  // the last text is the label
  return s;
}

TEST_F(AxisTest, TicksSubTicksAndNumbersOfTheCases) {
  // Sizes from the annotation size 0.5: numbers 0.4 high, ticks 0.2, sub-ticks 0.1.
  struct Case {
    float wau2, waud;
    int nasubint, nlabintk;
    std::vector<float> ticks, subticks;
    std::vector<std::string> numbers;
  };
  const Case cases[] = {
      {10, 2, 2, 1, {2, 4, 6, 8, 10, 12}, {3, 5, 7, 9, 11}, {"0", "2", "4", "6", "8", "10"}},
      {10, 3, 3, 1, {2, 5, 8, 11}, {3, 4, 6, 7, 9, 10, 12}, {"0", "3", "6", "9"}},
      {10, 2, 2, 2, {2, 4, 6, 8, 10, 12}, {3, 5, 7, 9, 11}, {"0", "4", "8"}},
      {12, 2, 1, 2, {2, 2 + 20.f / 12, 2 + 40.f / 12, 7, 2 + 80.f / 12, 2 + 100.f / 12, 12}, {},
       {"0", "4", "8", "12"}},
      {10, 5, 0, 0, {2, 7, 12}, {}, {"0", "5", "10"}},  // no sub-intervals; a number at every tick
      {10, 2, 2, INT_MAX, {2, 4, 6, 8, 10, 12}, {3, 5, 7, 9, 11}, {"0"}},  // only the first tick numbered
  };
  for (const Case& c : cases) {
    recdev::clear();
    horizontal(0, c.wau2, c.waud, c.nasubint, c.nlabintk);
    const auto l = lines_cm();
    ASSERT_FALSE(l.empty());
    EXPECT_NEAR(l[0][0].x, 2, 1e-5);  // the axis line first
    EXPECT_NEAR(l[0][1].x, 12, 1e-5);
    expect_positions(feet(l, 0.2f), c.ticks);
    expect_positions(feet(l, 0.1f), c.subticks);
    EXPECT_EQ(l.size(), 1 + c.ticks.size() + c.subticks.size());
    const auto t = texts_cm();
    EXPECT_EQ(numbers(t), c.numbers);
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
      EXPECT_NEAR(t[i].y, 3.3, 1e-4);  // 1.5 tick lengths above the axis
      EXPECT_EQ(t[i].justif, -2);
      EXPECT_EQ(t[i].angle, 0.0f);
    }
    // The label, trimmed, centred 2 ticks + a number height above the axis.
    EXPECT_EQ(t.back().text, "Depth");
    EXPECT_NEAR(t.back().x, 7, 1e-4);
    EXPECT_NEAR(t.back().y, 3.8, 1e-4);
  }
  EXPECT_EQ(out(), "");
}

TEST_F(AxisTest, NumbersAndLabelStayUprightOnTheTickSide) {
  struct Case {
    float x1, y1, x2, y2, angtic;
    int inumdir;
    int num_justif;
    float num_angle;
    float num_dx, num_dy;  // anchor of the first number from the start point
    int lab_justif;
    float lab_angle;
  };
  const Case cases[] = {
      {2, 3, 12, 3, 90, 2, -2, 0, 0, 0.3f, -2, 0},        // left to right, ticks up
      {12, 3, 2, 3, 90, 2, -10, 0, 0, -0.3f, -10, 0},     // right to left: ticks down, still upright
      {2, 3, 12, 3, -90, 2, -10, 0, 0, -0.3f, -10, 0},    // ticks down
      {2, 3, 2, 13, 90, 1, -7, 0, -0.3f, 0, -2, 90},      // bottom to top, ticks left
      {2, 3, 2, 13, -90, 1, -5, 0, 0.3f, 0, -10, 90},     // ticks right
      {2, 13, 2, 3, 90, 1, -5, 0, 0.3f, 0, -10, 90},      // top to bottom, ticks right
  };
  for (const Case& c : cases) {
    recdev::clear();
    cmaxis11(c.x1, c.y1, c.x2, c.y2, c.angtic, 1, 1, 0, 10, 5, 0, 0.5f, c.inumdir, "L");
    const auto t = texts_cm();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].justif, c.num_justif) << c.x1 << c.y2 << c.angtic;
    EXPECT_NEAR(t[0].angle, c.num_angle, 1e-4);
    EXPECT_NEAR(t[0].x - c.x1, c.num_dx, 1e-4);
    EXPECT_NEAR(t[0].y - c.y1, c.num_dy, 1e-4);
    EXPECT_EQ(t[3].justif, c.lab_justif) << c.x1 << c.y2 << c.angtic;
    EXPECT_NEAR(t[3].angle, c.lab_angle, 1e-4);
  }
  // Across the axis the label stands beyond the widest number: 2 ticks plus
  // 0.6 x height x 2 characters ("10") from the axis.
  recdev::clear();
  cmaxis11(2, 3, 2, 13, 90, 1, 1, 0, 10, 5, 0, 0.5f, 1, "L");
  const auto t = texts_cm();
  EXPECT_NEAR(t[3].x, 2 - (0.4 + 0.6 * 0.4 * 2), 1e-4);
  EXPECT_NEAR(t[3].y, 8, 1e-4);
}

TEST_F(AxisTest, NumberTextsAndWidths) {
  recdev::clear();
  horizontal(-2.5f, 2.5f, 5, 1);
  auto t = texts_cm();
  EXPECT_EQ(numbers(t), (std::vector<std::string>{"-2", "2"}));
  recdev::clear();
  horizontal(0, 1, 0.25f, 1, 1, 2);
  t = texts_cm();
  EXPECT_EQ(numbers(t), (std::vector<std::string>{"0.00", "0.25", "0.50", "0.75", "1.00"}));
  // A half character less for negative numbers: -10 .. 10 with 1 decimal
  // is 4 characters - 0.5 - 0.5 wide.
  recdev::clear();
  cmaxis11(2, 3, 2, 13, 90, 1, 1, -10, 10, 10, 1, 0.5f, 1, "L");
  t = texts_cm();
  EXPECT_NEAR(t.back().x, 2 - (0.4 + 0.6 * 0.4 * 3), 1e-4);
}

TEST_F(AxisTest, IncrementsRepairedOrTicksSkipped) {
  struct Case {
    float wau1, wau2, waud;
    int nasubint;
    std::vector<const char*> messages;
    std::size_t lines, texts;
  };
  const Case cases[] = {
      {0, 10, -2, 2, {"Inconsistent annotation increment:", "=> RESET increment =     2.000"}, 12, 7},
      {0, 10, 0, 2, {"Inconsistent annotation increment:", " increment          =     0.000",
                     "=> RESET increment =    10.000"}, 4, 3},
      {4, 4, 3, 2, {"Identical annotation bounds:", "=> SKIPPING TICS"}, 1, 1},
      {4, 4, 0, 2, {"Inconsistent annotation increment:", "=> RESET increment =     0.000"}, 1, 1},
      {0, 1.0e6f, 1, 2, {"=> SKIPPING TICS"}, 1, 1},
      {0, 100, 1, 200, {"=> SKIPPING TICS"}, 1, 1},
      {0, NAN, 1, 2, {"=> SKIPPING TICS"}, 1, 1},
      {0, 1, 1.0e38f, 2, {}, 2, 2},  // the next tick lies beyond the axis: the first alone, numbered 0
  };
  for (const Case& c : cases) {
    recdev::clear();
    horizontal(c.wau1, c.wau2, c.waud, c.nasubint);
    const std::string o = out();
    for (const char* m : c.messages) EXPECT_TRUE(contains(o, m)) << m << "\n" << o;
    EXPECT_EQ(lines_cm().size(), c.lines) << c.wau1 << " " << c.wau2 << " " << c.waud;
    const auto t = texts_cm();
    EXPECT_EQ(t.size(), c.texts);
    for (const auto& l : lines_cm())
      for (const Pt& p : l) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    for (const auto& x : t) EXPECT_TRUE(std::isfinite(x.x) && std::isfinite(x.y));
    EXPECT_EQ(t.back().text, "Depth");
  }
}

// An annotation size beyond every page draws ticks and texts that far away,
// every coordinate a number.
TEST_F(AxisTest, AnnotationSizeBeyondEveryPage) {
  for (float size : {3.0e38f, -3.0e38f}) {
    for (int inumdir : {1, 2}) {
      recdev::clear();
      cmaxis11(2, 3, 2, 13, 90, 2, 1, 0, 10, 5, 15, size, inumdir, "L");
      float reach = 0;
      for (const auto& l : lines_cm())
        for (const Pt& p : l) {
          ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << size << " " << inumdir;
          reach = std::max(reach, std::fabs(p.x));
        }
      EXPECT_GT(reach, 1.0e20f);
      const auto t = texts_cm();
      ASSERT_EQ(t.size(), 4u);
      for (const auto& x : t) EXPECT_TRUE(std::isfinite(x.x) && std::isfinite(x.y)) << size << " " << inumdir;
    }
  }
}

TEST_F(AxisTest, TextAttributesAreLeftAsTheyWere) {
  float size = 0.37f, angle = 12.0f;
  int align = 3;
  stextsize(size, 1);
  stextangle(angle, 1);
  stextalign(align, 1);
  cmaxis11(2, 3, 2, 13, 90, 1, 1, 0, 10, 5, 0, 0.5f, 1, "L");
  cmaxis01(2, 3, 12, 3, -90, 1, 0, 10, 5, 0, 0.5f, 2, "L");
  float s2 = 0, a2 = 0;
  int j2 = 0;
  stextsize(s2, 3);
  stextangle(a2, 3);
  stextalign(j2, 3);
  EXPECT_EQ(s2, 0.37f);
  EXPECT_EQ(a2, 12.0f);
  EXPECT_EQ(j2, 3);
}

TEST_F(AxisTest, OlderAxisNumbersEveryTick) {
  recdev::clear();
  cmaxis01(2, 3, 12, 3, 90, 2, 0, 10, 2, 0, 0.5f, 2, "X");
  EXPECT_EQ(numbers(texts_cm()), (std::vector<std::string>{"0", "2", "4", "6", "8", "10"}));
}

TEST_F(AxisTest, NoTickAtAll) {
  const float o[2] = {0, 0}, d[2] = {1, 0}, t[2] = {0, 1};
  recdev::clear();
  cmtic2(o, d, t, 0.5f, 0, 2, 0);
  EXPECT_TRUE(contains(out(), " ntics =      0 < 1 ==> NO TICKMARKS"));
  EXPECT_TRUE(lines_cm().empty());
}

}  // namespace
}  // namespace qov::axestest
