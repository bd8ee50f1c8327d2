// Tectonic regime index: the three bands, their joins, the marker of a
// tensor without vertical axis and its warning.
#include <string>

#include "stress_fixture.h"

namespace qov::stresstest {
namespace {

using SttRegimeTest = StressTest;

TEST_F(SttRegimeTest, IndexOfEachVerticalAxis) {
  struct Row {
    int isv;
    float r0;
    double want;
  };
  const Row rows[] = {
      {1, 0.25f, 0.75}, {2, 0.25f, 1.25}, {3, 0.25f, 2.75},  // the three bands
      {1, 0.0f, 1.0},   {2, 0.0f, 1.0},                      // join of S1 and S2 (S1 = S2)
      {2, 1.0f, 2.0},   {3, 1.0f, 2.0},                      // join of S2 and S3 (S2 = S3)
      {1, 1.0f, 0.0},   {3, 0.0f, 3.0},                      // the ends
      {1, 0.6f, 0.4},   {2, 0.6f, 1.6},   {3, 0.6f, 2.4},
      {1, 1.2f, -0.2},                                       // r0 is not tested
  };
  const int n = static_cast<int>(std::size(rows));
  float r0[std::size(rows)], y[std::size(rows)];
  int isv[std::size(rows)];
  for (int i = 0; i < n; ++i) {
    r0[i] = rows[i].r0;
    isv[i] = rows[i].isv;
  }
  yregime1(y, r0, isv, n);
  EXPECT_EQ(output(), "");
  for (int i = 0; i < n; ++i) EXPECT_NEAR(y[i], rows[i].want, 1e-6) << i;
  // Continuity: across each join the index moves by no more than r0 does.
  const int steps = 1000;
  for (int s = 0; s <= steps; ++s) {
    const float r = static_cast<float>(s) / steps;
    float rr[3] = {r, r, r}, yy[3];
    int vv[3] = {1, 2, 3};
    yregime1(yy, rr, vv, 3);
    EXPECT_NEAR(yy[0], 1.0 - r, 1e-6);
    EXPECT_NEAR(yy[1], 1.0 + r, 1e-6);
    EXPECT_NEAR(yy[2], 3.0 - r, 1e-6);
    EXPECT_GE(yy[0], 0.0f);
    EXPECT_LE(yy[0], 1.0f);
    EXPECT_GE(yy[1], 1.0f);
    EXPECT_LE(yy[1], 2.0f);
    EXPECT_GE(yy[2], 2.0f);
    EXPECT_LE(yy[2], 3.0f);
  }
}

TEST_F(SttRegimeTest, NoVerticalAxisGivesTheMarkerWithAWarning) {
  float r0[6] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, y[6];
  int isv[6] = {1, 2, 3, 0, 3, 1};
  yregime1(y, r0, isv, 6);
  EXPECT_EQ(output(), warning_head("yregime1") + " PB: isv  =     0\n" + " data nb  =     4\n" + " ==> setting:\n" +
                          " y regime =  -0.20\n" + warning_tail());
  EXPECT_FLOAT_EQ(y[3], -0.2f);
  EXPECT_NEAR(y[0], 0.9, 1e-6);
  EXPECT_NEAR(y[1], 1.2, 1e-6);
  EXPECT_NEAR(y[2], 2.7, 1e-6);
  EXPECT_NEAR(y[4], 2.5, 1e-6);
  EXPECT_NEAR(y[5], 0.4, 1e-6);
}

TEST_F(SttRegimeTest, NothingForNoTensor) {
  float y[1] = {5.0f}, r0[1] = {0.5f};
  int isv[1] = {9};
  yregime1(y, r0, isv, 0);
  EXPECT_EQ(y[0], 5.0f);
  EXPECT_EQ(output(), "");
}

}  // namespace
}  // namespace qov::stresstest
