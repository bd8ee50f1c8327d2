// Circles, arcs and arrows on the recording device: point counts computed in
// single precision, points on the circle, arc directions and arrow heads.
#include <gtest/gtest.h>

#include <cmath>

#include "support/axes_fixture.h"

namespace qov::axestest {
namespace {

using CirclesTest = AxesTest;

// All points of the recorded lines, in order.
std::vector<Pt> all_points() {
  std::vector<Pt> p;
  for (const auto& l : lines_cm()) {
    if (!p.empty() && !l.empty()) p.pop_back();  // chunks share one point
    p.insert(p.end(), l.begin(), l.end());
  }
  return p;
}

TEST_F(CirclesTest, FullCircleCountsAndPoints) {
  struct Case {
    int npts, drawn;
  };
  const Case cases[] = {{200, 200}, {23, 22}, {29, 28}, {46, 45}, {5000, 1000}};
  for (const Case& c : cases) {
    recdev::clear();
    uscircle(1.0f, 2.0f, 3.0f, c.npts);
    const std::vector<Pt> p = all_points();
    ASSERT_EQ(static_cast<int>(p.size()), c.drawn) << c.npts;
    EXPECT_EQ(ptblock.np, c.drawn);
    for (const Pt& q : p) EXPECT_NEAR(std::hypot(q.x - 1.0, q.y - 2.0), 3.0, 1e-4);
    EXPECT_NEAR(p.front().x, 4.0, 1e-5);
    EXPECT_NEAR(p.front().y, 2.0, 1e-5);
    EXPECT_NEAR(p.back().x, 4.0, 1e-4);  // the circle closes
    EXPECT_NEAR(p.back().y, 2.0, 1e-4);
    // Equal steps: the angle between successive points is 2 pi / (drawn - 1).
    const double step = 2.0 * M_PI / (c.drawn - 1);
    const double a2 = std::atan2(p[1].y - 2.0, p[1].x - 1.0);
    EXPECT_NEAR(a2, step, 1e-4);
    const std::string t = out();
    EXPECT_EQ(contains(t, "===> WILL NOT PLOT ALL THE DATA"), c.npts == 5000) << t;
  }
}

TEST_F(CirclesTest, ArcsRunFromTheirFirstAngleToTheLast) {
  recdev::clear();
  usacircle(0.0f, 0.0f, 2.0f, 0.0f, static_cast<float>(M_PI), 200);
  std::vector<Pt> p = all_points();
  ASSERT_EQ(p.size(), 100u);
  EXPECT_NEAR(p.back().x, -2.0, 1e-5);
  // From pi to 0 through pi/2, with decreasing angle.
  recdev::clear();
  usacircle(0.0f, 0.0f, 2.0f, static_cast<float>(M_PI), 0.0f, 201);
  p = all_points();
  ASSERT_EQ(p.size(), 100u);
  EXPECT_NEAR(p.front().x, -2.0, 1e-5);
  EXPECT_NEAR(p.back().x, 2.0, 1e-5);
  for (std::size_t i = 1; i < p.size(); ++i) {
    EXPECT_GE(p[i].y, -1e-5);
    EXPECT_GT(p[i].x, p[i - 1].x);
  }
  EXPECT_FLOAT_EQ(ptblock.pti, static_cast<float>(M_PI));
  EXPECT_EQ(ptblock.ptf, 0.0f);
}

TEST_F(CirclesTest, ArcShorterThanOneStepIsOnePointAtItsStart) {
  recdev::clear();
  usacircle(1.0f, 1.0f, 1.0f, 0.5f, 0.501f, 100);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "===> UPSTREAM PROBLEM ?"));
  const std::vector<Pt> p = all_points();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NEAR(p[0].x, 1.0 + std::cos(0.5), 1e-5);
  EXPECT_NEAR(p[0].y, 1.0 + std::sin(0.5), 1e-5);
  // An arc of no number gives one point too, and no endless loop.
  recdev::clear();
  usacircle(0.0f, 0.0f, 1.0f, 0.0f, NAN, 100);
  EXPECT_EQ(all_points().size(), 1u);
  out();
}

TEST_F(CirclesTest, ArrowsHaveAShaftAndAnOpenTriangularHead) {
  struct Case {
    float x1, y1, x2, y2;
    std::vector<Pt> shaft, head;
  };
  const Case cases[] = {
      {0, 0, 10, 0, {{0, 0}, {6, 0}}, {{6, 1.5f}, {6, -1.5f}, {10, 0}, {6, 1.5f}}},
      {1, 1, 1, 5, {{1, 1}, {1, 3.4f}}, {{0.4f, 3.4f}, {1.6f, 3.4f}, {1, 5}, {0.4f, 3.4f}}},
      {2, 2, 2, 2, {{2, 2}, {2, 2}}, {{2, 2}, {2, 2}, {2, 2}, {2, 2}}},
  };
  for (const Case& c : cases) {
    recdev::clear();
    usarrow1(&c.x1, &c.y1, &c.x2, &c.y2, 1);
    const auto l = lines_cm();
    ASSERT_EQ(l.size(), 2u);
    ASSERT_EQ(l[0].size(), c.shaft.size());
    ASSERT_EQ(l[1].size(), c.head.size());
    for (std::size_t i = 0; i < c.shaft.size(); ++i) {
      EXPECT_NEAR(l[0][i].x, c.shaft[i].x, 1e-5);
      EXPECT_NEAR(l[0][i].y, c.shaft[i].y, 1e-5);
    }
    for (std::size_t i = 0; i < c.head.size(); ++i) {
      EXPECT_NEAR(l[1][i].x, c.head[i].x, 1e-5);
      EXPECT_NEAR(l[1][i].y, c.head[i].y, 1e-5);
    }
  }
  // Several arrows in one call, none for a count below 1.
  const float x1[3] = {0, 1, 2}, y1[3] = {0, 0, 0}, x2[3] = {0, 1, 2}, y2[3] = {1, 2, 3};
  recdev::clear();
  usarrow1(x1, y1, x2, y2, 3);
  EXPECT_EQ(lines_cm().size(), 6u);
  recdev::clear();
  usarrow1(x1, y1, x2, y2, 0);
  EXPECT_TRUE(lines_cm().empty());
}

}  // namespace
}  // namespace qov::axestest
