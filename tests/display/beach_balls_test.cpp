// The beach-ball pages on the recording device: the P, B and T markers of a
// mechanism where the textbook double couple puts them, the angle flag
// (degrees or radians give the same ball) and the settings a drawing restores.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/fault_display.h"
#include "display_fixture.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov::displaytest {
namespace {

using axestest::contains;

class BeachBallTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    float a = 0;
    FText<21> l;
    fpsbchbll(&a, &a, &a, &a, &a, &a, &l, 1, 1, 32, 0, 5, 21);
    out();
    recdev::clear();
  }
  // One ball drawn through the menu: 1000 (new page 0), then 99.
  std::vector<recdev::Call> draw(const float* sdr1, const float* sdr2, int iangle) {
    recdev::clear();
    answers("1000\n0\n99\n");
    FText<21> label("one ball");
    fpsbchbll(&sdr1[0], &sdr1[1], &sdr1[2], &sdr2[0], &sdr2[1], &sdr2[2], &label, 1, 1, 32, iangle, 0, 21);
    log = out();
    return recdev::calls();
  }
  std::string log;
};

V3 unit(V3 v) {
  const double n = std::sqrt(dot(v, v));
  return {v.x / n, v.y / n, v.z / n};
}

TEST_F(BeachBallTest, AxesOfTheTextbookDoubleCoupleAndTheAngleFlag) {
  // A normal-oblique plane and an arbitrary second plane (its axes are drawn
  // too, elsewhere).
  const double s = 30, d = 60, r = -70;
  const float deg1[3] = {30, 60, -70}, deg2[3] = {100, 40, -120};
  const float rad1[3] = {static_cast<float>(s * kDeg), static_cast<float>(d * kDeg), static_cast<float>(r * kDeg)};
  const float rad2[3] = {static_cast<float>(100 * kDeg), static_cast<float>(40 * kDeg),
                         static_cast<float>(-120 * kDeg)};
  int code = 2;
  swpinfo(code, 1);
  float size0 = 0.25f, text0 = 0.6f;
  ssymbolsize(size0, 1);
  stextsize(text0, 1);
  const auto in_radians = draw(rad1, rad2, 0);
  EXPECT_TRUE(contains(log, " PLOTTING Page 1/1\n Data 1 -> 1\n")) << log;
  EXPECT_TRUE(contains(log, " angles in radians  : T\n"));
  // The settings of the drawing are given back; the run-information code too.
  EXPECT_EQ(plt2blk.symbolsize, 0.25f);
  EXPECT_EQ(plt2blk.textsize, 0.6f);
  EXPECT_EQ(runinfo3com.iruninfo, 2);
  EXPECT_EQ(dspgcbk.npgc, 40);
  EXPECT_EQ(plt1blk.isub, 32);

  // P = (e1 + e3)/sqrt 2, B = e3 x e1, T = (e3 - e1)/sqrt 2 of the plane,
  // each a marker of its pair at its lower-hemisphere point.
  const V3 e1 = slip_vector(s, d, r), e3 = down_normal(s, d);
  const V3 axes[3] = {unit({e1.x + e3.x, e1.y + e3.y, e1.z + e3.z}), cross(e3, e1),
                      unit({e3.x - e1.x, e3.y - e1.y, e3.z - e1.z})};
  const int pairs[3][2] = {{1, -1}, {4, -4}, {3, -3}};
  // Markers as the drawing makes them: 0.3 cm, the default fill style.
  float size = 0.3f;
  ssymbolsize(size, 1);
  int fill = 0;
  sfillstyle(fill, 5);
  out();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const NetPoint p = net_point(axes[i], 4);
    // The ball's map: radius 1 user unit.
    const auto marker = marker_calls(pairs[i][p.flag - 1], static_cast<float>(p.x), static_cast<float>(p.y));
    EXPECT_GE(find_marker(in_radians, marker), 0);
    // The marker of the other hemisphere is not there.
    const auto wrong = marker_calls(pairs[i][2 - p.flag], static_cast<float>(p.x), static_cast<float>(p.y));
    EXPECT_LT(find_marker(in_radians, wrong), 0);
  }
  // Degrees with the flag 1: the same drawing.
  swpinfo(code, 1);
  ssymbolsize(size0, 1);
  const auto in_degrees = draw(deg1, deg2, 1);
  EXPECT_TRUE(contains(log, " angles in radians  : F\n"));
  ASSERT_EQ(in_degrees.size(), in_radians.size());
  for (std::size_t k = 0; k < in_radians.size(); ++k) {
    ASSERT_EQ(in_degrees[k].op, in_radians[k].op) << k;
    ASSERT_EQ(in_degrees[k].x.size(), in_radians[k].x.size()) << k;
    for (std::size_t j = 0; j < in_radians[k].x.size(); ++j) {
      EXPECT_NEAR(in_degrees[k].x[j], in_radians[k].x[j], 1e-3) << k;
      EXPECT_NEAR(in_degrees[k].y[j], in_radians[k].y[j], 1e-3) << k;
    }
  }
}

// The scaling command with unequal scales: ball k of a page is centred at
// (4 + 3 xx column, 4 + 3 yy row) cm, column (k - 1) div 5 and row (k - 1)
// mod 5, and its label sits 1.2 user units (1.2 yy cm) below its centre.
TEST_F(BeachBallTest, ColumnsAndRowsOfAPageFollowTheirOwnScales) {
  constexpr int kN = 7;
  float s[kN], d[kN], r[kN];
  FText<21> labels[kN];
  for (int k = 0; k < kN; ++k) {
    s[k] = 20.0f * static_cast<float>(k), d[k] = 60, r[k] = -70;
    labels[k] = std::string(1, static_cast<char>('a' + k));
  }
  // Command 11: origin (4, 4) kept, xx = 1, xy = yx = 0 kept, yy = 2; one page.
  answers("11\ny\n\n\n1\n\n\n2\n1000\n0\n99\n");
  fpsbchbll(s, d, r, s, d, r, labels, kN, kN, 32, 1, 0, 21);
  const std::string log = out();
  ASSERT_TRUE(contains(log, " Data 1 -> 7\n")) << log;
  const double xx = 1, yy = 2;
  for (int k = 1; k <= kN; ++k) {
    SCOPED_TRACE(k);
    const int column = (k - 1) / 5, row = (k - 1) % 5;
    const std::string want(1, static_cast<char>('a' + k - 1));
    int found = 0;
    for (const auto& t : axestest::texts_cm()) {
      if (t.text.substr(0, t.text.find_last_not_of(' ') + 1) != want) continue;
      ++found;
      EXPECT_NEAR(t.x, 4 + 3 * xx * column, 1e-4);
      EXPECT_NEAR(t.y, 4 + 3 * yy * row - 1.2 * yy, 1e-4);
    }
    EXPECT_EQ(found, 1);
  }
}

// More data than the arrays hold: the count falls back to their length.
TEST_F(BeachBallTest, CountAboveTheArrayLengthIsCut) {
  const float a[2] = {0.5f, 1.0f};
  FText<21> labels[2] = {"a", "b"};
  answers("1000\n0\n99\n");
  fpsbchbll(a, a, a, a, a, a, labels, 2, 5, 32, 0, 0, 21);
  const std::string t = out();
  EXPECT_TRUE(
      contains(t, " current nb of data =      5\n maximum nb of data =      2\n ==> RESET nb of data =      2\n"))
      << t;
  EXPECT_TRUE(contains(t, " Data 1 -> 2\n"));
}

}  // namespace
}  // namespace qov::displaytest
