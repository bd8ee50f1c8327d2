// The reduced Mohr diagram on the recording device: the circles of a stress
// ratio against stresses on random planes computed in double, the friction
// lines against their equation, the texts and the set-up.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "diagrams/diagrams.h"
#include "support/axes_fixture.h"

namespace qov::axestest {
namespace {

class MohrTest : public AxesTest {
 protected:
  void SetUp() override {
    AxesTest::SetUp();
    FText<20> x, y, g;
    int np = 0, full = 0;
    srepmohr(x, y, g, np, full, 5);
    out();
  }
  static void set_full(int ifull) { mohfram.ifullmohr = ifull; }
};

struct Circle {
  double c, r;
};
// Centre and radius of a drawn circle from its extreme abscissae.
Circle circle_of(const std::vector<Pt>& p) {
  double lo = 1e9, hi = -1e9;
  for (const Pt& q : p) {
    lo = std::min(lo, double(q.x));
    hi = std::max(hi, double(q.x));
  }
  return {(lo + hi) / 2, (hi - lo) / 2};
}

TEST_F(MohrTest, StressesOnPlanesLieBetweenTheCircles) {
  std::mt19937 gen(2);
  std::normal_distribution<double> g;
  for (double r0 : {0.0, 0.3, 0.5, 0.85, 1.0}) {
    recdev::clear();
    repmohr2(static_cast<float>(r0));
    const auto lines = lines_cm();
    ASSERT_EQ(lines.size(), 5u);  // two axes, three half circles
    const Circle c1 = circle_of(lines[2]), c2 = circle_of(lines[3]), c3 = circle_of(lines[4]);
    EXPECT_NEAR(c2.c, 0.5, 1e-5);
    EXPECT_NEAR(c1.c + c1.r, 1 - r0, 1e-5);
    EXPECT_NEAR(c3.c - c3.r, 1 - r0, 1e-5);
    for (const Pt& q : lines[3]) EXPECT_GE(q.y, -1e-6);
    const double s[3] = {1, 1 - r0, 0};
    for (int i = 0; i < 500; ++i) {
      double n[3] = {g(gen), g(gen), g(gen)};
      const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      double sn = 0, t2 = 0;
      for (int k = 0; k < 3; ++k) {
        n[k] /= len;
        sn += s[k] * n[k] * n[k];
        t2 += s[k] * s[k] * n[k] * n[k];
      }
      const double tau = std::sqrt(std::max(0.0, t2 - sn * sn));
      const double tol = 2e-4;  // a chord of 100 points lies that far inside its arc
      EXPECT_LE(std::hypot(sn - c2.c, tau), c2.r + tol);
      EXPECT_GE(std::hypot(sn - c1.c, tau), c1.r - tol);
      EXPECT_GE(std::hypot(sn - c3.c, tau), c3.r - tol);
    }
  }
}

TEST_F(MohrTest, HalfAndFullFrames) {
  int align = 2;
  float angle = 15;
  stextalign(align, 1);
  stextangle(angle, 1);
  recdev::clear();
  repmohr2(0.5f);
  auto lines = lines_cm();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].size(), 100u);
  EXPECT_NEAR(circle_of(lines[2]).r, 0.25, 1e-5);
  EXPECT_NEAR(circle_of(lines[4]).c, 0.75, 1e-5);
  EXPECT_NEAR(lines[1][0].y, 0.0, 1e-6);
  auto texts = texts_cm();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "Sn ");
  EXPECT_EQ(texts[1].text, "tau");
  EXPECT_FLOAT_EQ(texts[1].angle, 90.0f);
  EXPECT_EQ(texts[2].text, "r0 = 0.50");
  EXPECT_EQ(texts[3].text, "Reduced Mohr        ");
  EXPECT_NEAR(texts[3].y, -0.05, 1e-6);
  stextalign(align, 3);
  stextangle(angle, 3);
  EXPECT_EQ(align, 2);
  EXPECT_FLOAT_EQ(angle, 15.0f);
  set_full(1);
  recdev::clear();
  repmohr2(0.25f);
  lines = lines_cm();
  EXPECT_NEAR(lines[1][0].y, -0.53, 1e-6);
  bool below = false;
  for (const Pt& q : lines[3]) below = below || q.y < -0.4;
  EXPECT_TRUE(below);
  texts = texts_cm();
  EXPECT_EQ(texts[2].text, "r0 = 0.25");
  EXPECT_NEAR(texts[3].y, -0.55, 1e-6);
}

TEST_F(MohrTest, FrictionLinesFollowTheirEquation) {
  const float mu = 0.6f;
  const float s0[5] = {1.0f, 2.0f, 0.5f, 0.8f, 1.6f};
  recdev::clear();
  s0line(mu, s0, 5);
  const auto lines = lines_cm();
  ASSERT_EQ(lines.size(), 5u);
  struct End {
    double x0, y0, x1, y1;
  };
  // The rows of mu = 0.6: through the top, to Sn = 1, a stub above the frame.
  const End want[3] = {{0, 0, 0.53 / 0.6, 0.53}, {0, -0.3, 1, 0.3}, {0, 0.6, 0.1, 0.66}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lines[i][0].x, want[i].x0, 1e-5) << i;
    EXPECT_NEAR(lines[i][0].y, want[i].y0, 1e-5) << i;
    EXPECT_NEAR(lines[i][1].x, want[i].x1, 1e-4) << i;
    EXPECT_NEAR(lines[i][1].y, want[i].y1, 1e-5) << i;
  }
  for (int i = 0; i < 5; ++i)
    for (const Pt& q : lines[i]) EXPECT_NEAR(q.y, mu * (q.x + 1 / s0[i] - 1), 1e-5) << i;
  const auto texts = texts_cm();
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0].text, "mu = 0.60");
  EXPECT_EQ(texts[1].text, "s0 = 1.00");
  EXPECT_NEAR(texts[1].x, 0.53 / 0.6 + 0.03, 1e-4);
  EXPECT_EQ(ptblock.np, 3);
}

TEST_F(MohrTest, ZeroRatioIsSkippedAndFullLinesMirrored) {
  const float s0[3] = {0.8f, 0.0f, 1.0f};
  recdev::clear();
  s0line(0.6f, s0, 3);
  EXPECT_EQ(lines_cm().size(), 2u);
  const std::string t = out();
  EXPECT_TRUE(contains(t, " i=  2 s0(i)=  0.000\n ===> skipping line plot\n")) << t;
  set_full(1);
  recdev::clear();
  s0line(0.6f, s0 + 2, 1);
  const auto lines = lines_cm();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[1][1].y, -0.53, 1e-6);
  EXPECT_EQ(texts_cm().size(), 2u);
  recdev::clear();
  s0line(0.6f, s0, 0);
  EXPECT_EQ(texts_cm().size(), 1u);
}

// Coefficients and ratios at the ends of a float: each line is drawn on its
// equation from its start at Sn = 0, at finite points within reach of a
// page, or skipped with the warning when none of it is.
TEST_F(MohrTest, FrictionLinesAtTheLimitsOfAFloat) {
  struct Case {
    float mu, s0;
    bool drawn;
  };
  const float tiny = std::sin(1e-38f * 3.14159265f / 180.0f);  // a friction angle of 1e-38 degrees
  const Case cases[] = {
      {tiny, 2 * tiny / (1 + tiny), true},  // 1/s0 past a float, mu/s0 is 1/2
      {1e38f, 1.0f, true},                  // along the tau axis up to the top
      {3.4e38f, 0.8f, false},               // a stub far above the page
      {-1e38f, 1.0f, true},                 // to Sn = 1 far below the frame: cut
      {0.6f, 1e-45f, false},                // the smallest s0: a stub far above
      {0.6f, -3e38f, true},                 // 1/s0 nearly 0: the stub below the Sn axis
      {-0.53f, 0.5f, true},                 // X + 1 = 0: no line starts above the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mu " << c.mu << " s0 " << c.s0);
    recdev::clear();
    out();
    s0line(c.mu, &c.s0, 1);
    const auto lines = lines_cm();
    EXPECT_EQ(contains(out(), "===> skipping line plot"), !c.drawn);
    ASSERT_EQ(lines.size(), c.drawn ? 1u : 0u);
    if (!c.drawn) continue;
    const double mu = c.mu, inv = 1.0 / static_cast<double>(c.s0);
    const double start = mu * (inv - 1);
    for (const Pt& q : lines[0]) {
      ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
      EXPECT_LE(std::fabs(q.y), 1e6);
      EXPECT_LE(std::fabs(q.x), 1e6);
      // On tau = mu (Sn + 1/s0 - 1): its distance to the line, within the
      // rounding of a drawn point.
      const double dist = std::fabs(mu * (q.x + inv - 1) - q.y) / std::sqrt(1 + mu * mu);
      EXPECT_LE(dist, 1e-5 * (1 + std::fabs(q.x) + std::fabs(q.y)));
    }
    // The start at Sn = 0 where it lies within reach.
    if (std::fabs(start) < 1e3) {
      EXPECT_NEAR(lines[0][0].x, 0.0, 1e-6);
      EXPECT_NEAR(lines[0][0].y, start, 1e-5);
    }
  }
}

TEST_F(MohrTest, SetUpReturnsAndStores) {
  FText<20> x, y, g;
  int np = 0, full = 0;
  srepmohr(x, y, g, np, full, 3);
  EXPECT_EQ(np, 200);
  EXPECT_EQ(full, 2);
  EXPECT_EQ(g, "Reduced Mohr");
  x = "Normal";
  srepmohr(x, y, g, np, full, 1);
  EXPECT_EQ(mohfram.xlabmohr, "Nor");
}

}  // namespace
}  // namespace qov::axestest
