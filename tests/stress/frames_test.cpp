// Principal-axis frames against double-precision directions: round trips of
// azimuths and plunges, the S1-S3 construction with its reports and resets,
// and the frame identities of random normalised tensors.
#include <random>
#include <string>

#include "stress_fixture.h"

namespace qov::stresstest {
namespace {

// Base for the frame tests, which set axes as azimuth and plunge, run ap2sg2, ap132sg or sg2ap2
// over a range of tensors, then compare the float results with directions computed in double
// precision. Axes go in through set_axis in degrees, but everything stored and compared is in
// radians.
class SttFrameTest : public StressTest {
 protected:
  void SetUp() override {
    StressTest::SetUp();
    set_type(250, 10);
  }
  static void set_axis(int i, int k, double azdeg, double pldeg) {
    az(i, k) = static_cast<float>(azdeg * kD2R);
    pl(i, k) = static_cast<float>(pldeg * kD2R);
  }
  // The three components of a column lie next to each other, so the pointer can be read as c[0] to
  // c[2]: north, east, down.
  static const float* column(int i, int k) { return &sttblk1.sgstt(1, k, i); }
  // Largest difference between frame column k of tensor i and a direction.
  static double column_error(int i, int k, double a, double p) {
    // The angles are in radians here, unlike in set_axis. The sense of the axis counts: an axis
    // pointing the opposite way gives an error above 1, not 0.
    double v[3];
    direction(a, p, v);
    const float* c = column(i, k);
    double e = 0;
    for (int j = 0; j < 3; ++j) e = std::fmax(e, std::fabs(c[j] - v[j]));
    return e;
  }
};

// The text expected from ap132sg for one tensor. The index is right-aligned in six characters, so
// it must not have more than six digits, and q must come already formatted to ten characters,
// since the reset test skips the number by that width.
std::string ap132sg_report(int index, const std::string& q, bool reset) {
  std::string idx = std::to_string(index);
  std::string s = error_head("ap132sg") + " S2 = S3 x S1\n" + " index = " + std::string(6 - idx.size(), ' ') + idx +
                  "\n" + " ||S2|| = " + q + "\n" + " => S3 & S1 ARE NOT PERPENDICULAR\n";
  s += reset ? " => S3 // S1 OR S1 = 0 OR S3 = 0 ?\n => RESETTING SG = I\n" : " => CORRECTING S2 = S2/||S2||\n";
  return s + error_tail();
}

// The three axes of a row are only 7 degrees of azimuth apart and so not orthogonal, which does
// not matter because ap2sg2 and sg2ap2 turn each axis on its own.
TEST_F(SttFrameTest, AxesToFrameAndBack) {
  struct Row {
    double az, pl, az_back;
  };
  const Row rows[] = {{370, 10, 10}, {-30, 20, 330}, {0, 0, 0},     {123.4, 0, 123.4},
                      {200, -45, 200}, {359.9, 89, 359.9}, {90, -89.5, 90}, {-720, 33, 0}};
  int i = 0;
  for (const Row& r : rows) {
    ++i;
    for (int k = 1; k <= 3; ++k) set_axis(i, k, r.az + 7 * (k - 1), r.pl);
  }
  // The check that follows reads the angles back as stored, so the 2e-7 limit measures the
  // conversion alone and not the rounding of degrees to float. It has to come before sg2ap2, which
  // overwrites those angles.
  ap2sg2(1, i);
  for (int t = 1; t <= i; ++t)
    for (int k = 1; k <= 3; ++k)
      EXPECT_LT(column_error(t, k, az(t, k), pl(t, k)), 2e-7) << t << " " << k;
  sg2ap2(1, i);
  EXPECT_EQ(output(), "");
  i = 0;
  for (const Row& r : rows) {
    ++i;
    for (int k = 1; k <= 3; ++k) {
      const double a = az(i, k);
      EXPECT_GE(a, 0.0);
      EXPECT_LT(a, 2 * kPi);
      // The wanted azimuth may pass a full turn: the third axis of the 359.9 row wants 373.9 and
      // comes back as 13.9, hence angdiff and not a plain difference.
      EXPECT_LT(angdiff(a, (r.az_back + 7 * (k - 1)) * kD2R), 2e-6) << i << " " << k;
      EXPECT_NEAR(pl(i, k), r.pl * kD2R, 2e-6) << i << " " << k;
    }
  }
  // A horizontal axis has an exactly horizontal column.
  EXPECT_EQ(column(3, 1)[2], 0.0f);
  EXPECT_EQ(pl(3, 1), 0.0f);
}

// A plunge of pio2, just above pi/2 in single precision, leaves a column
// whose horizontal part is rounding noise turned by 180 degrees from the
// azimuth; read back, the axis is vertical, at azimuth 0.
TEST_F(SttFrameTest, PlungeJustAboveTheVerticalComesBackVertical) {
  az(1, 1) = static_cast<float>(30 * kD2R);
  pl(1, 1) = anglerad.pio2;  // just above pi/2 in single precision
  az(1, 2) = static_cast<float>(30 * kD2R);
  pl(1, 2) = -anglerad.pio2;
  az(1, 3) = 0.0f;
  pl(1, 3) = 0.0f;
  ap2sg2(1, 1);
  // The cosine of pio2 is about -4.4e-8, and times cos 30 this gives about -3.8e-8: negative, so
  // an azimuth taken from this column would be 210 degrees and not 30.
  EXPECT_LT(column(1, 1)[0], 0.0f);
  EXPECT_LT(std::fabs(column(1, 1)[0]), 1e-7);
  sg2ap2(1, 1);
  EXPECT_NEAR(pl(1, 1), kPi / 2, 1e-7);
  EXPECT_EQ(az(1, 1), 0.0f);
  EXPECT_NEAR(pl(1, 2), -kPi / 2, 1e-7);
  EXPECT_EQ(az(1, 2), 0.0f);
}

// The vectors are written straight into the frame, the same one in all three columns. For (-0.5,
// -0.5, 0.7071) the arctangent gives -135, stored as 225, and the arcsine gives 45. A vertical
// column has no azimuth of its own and must give 0.
TEST_F(SttFrameTest, ColumnsGiveAzimuthsAndPlunges) {
  struct Row {
    float x, y, z;
    double az, pl;
  };
  const Row rows[] = {
      {0, 0, 1, 0, 90},       {0, 0, -1, 0, -90},  {0.6f, 0, -0.8f, 0, -53.130102354},
      {1, 0, 0, 0, 0},         {0, 1, 0, 90, 0},    {-1, 0, 0, 180, 0},
      {0, -1, 0, 270, 0},      {-0.5f, -0.5f, 0.70710678f, 225, 45},
  };
  int i = 0;
  for (const Row& r : rows) {
    ++i;
    for (int k = 1; k <= 3; ++k) {
      sttblk1.sgstt(1, k, i) = r.x;
      sttblk1.sgstt(2, k, i) = r.y;
      sttblk1.sgstt(3, k, i) = r.z;
    }
  }
  sg2ap2(1, i);
  i = 0;
  for (const Row& r : rows) {
    ++i;
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(az(i, k), r.az * kD2R, 1e-6) << i;
      EXPECT_NEAR(pl(i, k), r.pl * kD2R, 1e-6) << i;
    }
  }
}

TEST_F(SttFrameTest, AzimuthRoundedUpToTwoPiIsStoredAsZero) {
  // Just below north: the reduction into [0, 2 pi) would round to 2 pi.
  for (int k = 1; k <= 3; ++k) {
    // Floats near 2 pi are about 4.8e-7 apart, so 2 pi - 1e-8 cannot be told from 2 pi and must be
    // stored as 0. The second tensor, 1e-3 below north, is far enough away to keep its azimuth.
    sttblk1.sgstt(1, k, 1) = 1.0f;
    sttblk1.sgstt(2, k, 1) = -1.0e-8f;
    sttblk1.sgstt(3, k, 1) = 0.0f;
    sttblk1.sgstt(1, k, 2) = 1.0f;
    sttblk1.sgstt(2, k, 2) = -1.0e-3f;
    sttblk1.sgstt(3, k, 2) = 0.0f;
  }
  sg2ap2(1, 2);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(az(1, k), 0.0f);
    EXPECT_LT(az(2, k), anglerad.pi2);
    EXPECT_NEAR(az(2, k), 2 * kPi - 1e-3, 1e-6);
  }
}

TEST_F(SttFrameTest, OnlyTheRangeIsConverted) {
  for (int k = 1; k <= 3; ++k) {
    set_axis(3, k, 10, 10);
    set_axis(5, k, 10, 10);
  }
  // No unit column can hold 7, so the value survives only if the tensor is left alone. Tensors 3
  // and 5 have valid axes, and converting either would overwrite it.
  sttblk1.sgstt(1, 1, 3) = 7.0f;
  sttblk1.sgstt(1, 1, 5) = 7.0f;
  ap2sg2(4, 4);
  EXPECT_EQ(sttblk1.sgstt(1, 1, 3), 7.0f);
  EXPECT_EQ(sttblk1.sgstt(1, 1, 5), 7.0f);
  // A range whose last index is below its first is empty. Tensor 5 has S1 and S3 equal, so ap132sg
  // would print a report if it touched it, and the empty output shows that it does not.
  ap2sg2(5, 4);
  ap132sg(5, 4);
  sg2ap2(5, 4);
  EXPECT_EQ(sttblk1.sgstt(1, 1, 5), 7.0f);
  EXPECT_EQ(az(5, 1), static_cast<float>(10 * kD2R));
  EXPECT_EQ(output(), "");
}

TEST_F(SttFrameTest, PerpendicularS1AndS3GiveARightHandedFrame) {
  set_axis(1, 1, 0, 0);   // S1 north, horizontal
  set_axis(1, 3, 0, 90);  // S3 down
  set_axis(1, 2, 123, 45);  // not read
  ap132sg(1, 1);
  EXPECT_EQ(output(), "");
  // S3 x S1 = (0,0,1) x (1,0,0) = (0,1,0), which is east. The opposite order of the product would
  // give west.
  EXPECT_LT(column_error(1, 2, kPi / 2, 0), 1e-7);  // east
  EXPECT_EQ(az(1, 2), static_cast<float>(123 * kD2R));
}

// With S1 = (1, 0, 0) and S3 = (0.5, 0, 0.866), S3 x S1 is (0, 0.866, 0). The report shows this
// length, sin 60, as it was before the division. Only S2 is corrected, so the frame stays
// non-orthogonal between S1 and S3.
TEST_F(SttFrameTest, PairAtSixtyDegreesIsReportedAndS2Normalised) {
  set_axis(3, 1, 0, 0);
  set_axis(3, 3, 0, 60);
  ap132sg(3, 3);
  EXPECT_EQ(output(), ap132sg_report(3, "   0.86603", false));
  const float* s2 = column(3, 2);
  EXPECT_NEAR(std::sqrt(double(s2[0]) * s2[0] + double(s2[1]) * s2[1] + double(s2[2]) * s2[2]), 1.0, 1e-6);
  EXPECT_LT(column_error(3, 2, kPi / 2, 0), 1e-6);
  EXPECT_LT(column_error(3, 3, 0, 60 * kD2R), 1e-7);  // S1 and S3 keep their angle
  EXPECT_LT(column_error(3, 1, 0, 0), 1e-7);
}

TEST_F(SttFrameTest, PairsAtSeventyAndOneTenPassSilently) {
  set_axis(1, 1, 40, 0);
  set_axis(1, 3, 40, 70);
  set_axis(2, 1, 40, 0);
  set_axis(2, 3, 40, 110);
  ap132sg(1, 2);
  EXPECT_EQ(output(), "");
  for (int i = 1; i <= 2; ++i) {
    const float* s1 = column(i, 1);
    const float* s2 = column(i, 2);
    const float* s3 = column(i, 3);
    double n2 = 0, d13 = 0, d12 = 0, d23 = 0;
    for (int j = 0; j < 3; ++j) {
      n2 += double(s2[j]) * s2[j];
      d13 += double(s1[j]) * s3[j];
      d12 += double(s1[j]) * s2[j];
      d23 += double(s2[j]) * s3[j];
    }
    EXPECT_NEAR(n2, 1.0, 1e-6);
    EXPECT_NEAR(std::fabs(d13), std::cos(70 * kD2R), 1e-6);  // not orthogonal
    EXPECT_NEAR(d12, 0.0, 1e-6);
    EXPECT_NEAR(d23, 0.0, 1e-6);
  }
}

TEST_F(SttFrameTest, ParallelOrOppositeAxesResetTheFrameAndItsColumns) {
  struct Row {
    double az1, pl1, az3, pl3;
    const char* q;
  };
  const Row rows[] = {
      {37, 25, 37, 25, "   0.00000"},          // the same axis
      {37, 25, 217, -25, "   0.00000"},         // the opposite one
      {12.5, -61, 192.5, 61, "   0.00000"},
      {80, 10, 260, -9.998, "   0.00003"},      // 0.002 degrees from opposite
  };
  int i = 0;
  for (const Row& r : rows) {
    ++i;
    set_axis(i, 1, r.az1, r.pl1);
    // An arbitrary S2, so that the check for east below can pass only if the reset rewrites this
    // column.
    set_axis(i, 2, 1, 2);
    set_axis(i, 3, r.az3, r.pl3);
  }
  ap132sg(1, i);
  const std::string out = output();
  EXPECT_EQ(count_of(out, "=> RESETTING SG = I"), 4u);
  EXPECT_EQ(count_of(out, "CORRECTING"), 0u);
  i = 0;
  std::string want;
  for (const Row& r : rows) {
    ++i;
    // The exact length is rounding noise; the report is checked up to it.
    std::string got = out.substr(want.size(), ap132sg_report(i, r.q, true).size());
    std::string w = ap132sg_report(i, r.q, true);
    // The label takes 9 characters, the number 10 and the line end 1, so at + 9 is the number and
    // at + 20 the next line. The fixed width also keeps want as long as the output read so far,
    // which makes its size the start of the next report.
    const std::size_t at = w.find("||S2|| = ");
    EXPECT_EQ(got.substr(0, at), w.substr(0, at)) << i;
    EXPECT_EQ(got.substr(at + 20), w.substr(at + 20)) << i;
    EXPECT_LT(std::stod(got.substr(at + 9, 10)), kSttParallelTol) << i;
    want += w;
    for (int k = 1; k <= 3; ++k)
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(sttblk1.sgstt(j, k, i), j == k ? 1.0f : 0.0f) << i;
    // The columns follow the identity frame: S1 north, S2 east, S3 down.
    EXPECT_EQ(az(i, 1), 0.0f);
    EXPECT_EQ(pl(i, 1), 0.0f);
    EXPECT_NEAR(az(i, 2), kPi / 2, 1e-7);
    EXPECT_EQ(pl(i, 2), 0.0f);
    EXPECT_EQ(az(i, 3), 0.0f);
    EXPECT_NEAR(pl(i, 3), kPi / 2, 1e-7);
  }
}

// Together with the 0.002 degree row of the reset test this brackets kSttParallelTol: a length of
// about 3.5e-5 resets the frame, one of about 3.5e-4 is still normalised.
TEST_F(SttFrameTest, NearlyOppositeBeyondTheToleranceIsCorrected) {
  set_axis(1, 1, 80, 10);
  set_axis(1, 3, 260, -9.98);  // 0.02 degrees from opposite: q about 3.5e-4
  ap132sg(1, 1);
  const std::string out = output();
  EXPECT_EQ(count_of(out, "=> CORRECTING S2 = S2/||S2||"), 1u);
  const float* s2 = column(1, 2);
  const float* s1 = column(1, 1);
  double n2 = 0, d12 = 0;
  for (int j = 0; j < 3; ++j) {
    n2 += double(s2[j]) * s2[j];
    d12 += double(s1[j]) * s2[j];
  }
  EXPECT_NEAR(n2, 1.0, 1e-6);
  // The limit is wider than in the other tests because dividing by a length of 3.5e-4 magnifies
  // the float rounding of the cross product, about 6e-8, to some 1.7e-4.
  EXPECT_NEAR(d12, 0.0, 1e-3);
  EXPECT_EQ(az(1, 1), static_cast<float>(80 * kD2R));  // the columns stay
}

// Sigma = SG diag(1, 1 - r0, 0) SG^T in double precision.
void sigma(const float* sg, double r0, double s[9]) {
  // Each axis enters the sum as a product with itself, so turning an axis to its opposite leaves
  // the result unchanged. With r0 = 0.3 the weights of S1, S2 and S3 are 1, 0.7 and 0.
  const double lam[3] = {1.0, 1.0 - r0, 0.0};
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      double t = 0;
      for (int k = 0; k < 3; ++k) t += lam[k] * sg[3 * k + a] * sg[3 * k + b];
      s[3 * b + a] = t;
    }
}

TEST_F(SttFrameTest, RandomNormalisedTensorsHaveProperFrames) {
  set_type(200, kSttMax);
  SttBlk1& b = sttblk1;
  float* th = sttrcol(sttcol(b.ivthestt));
  float* ph = sttrcol(sttcol(b.ivphistt));
  float* ps = sttrcol(sttcol(b.ivpsistt));
  float* r0 = sttrcol(sttcol(b.ivr0stt));
  rand(7);
  sttrand3(th, ph, ps, r0, kSttMax, 1, kSttMax);
  // Half the tensors get arbitrary Euler angles, so that the normalisation flips axes.
  std::mt19937 gen(12345);
  std::uniform_real_distribution<double> wide(-2 * kPi, 4 * kPi);
  // Tensors count from 1 and the column pointers from 0. Only the three angles of tensors 1, 3, 5
  // and so on are replaced; their r0 is kept for the comparison of tensors below.
  for (int i = 1; i <= kSttMax; i += 2) {
    th[i - 1] = static_cast<float>(wide(gen));
    ph[i - 1] = static_cast<float>(wide(gen));
    ps[i - 1] = static_cast<float>(wide(gen));
  }
  static float raw[9 * kSttMax];
  // The frames of the angles as given must be built first, because the next two calls change th,
  // ph and ps in place. The final frames are then built from the changed angles, and sg2ap2 comes
  // last so that the azimuths and plunges belong to those frames.
  eu2se231(raw, th, ph, ps, kSttMax, kSttMax);
  eu2neu(th, ph, ps, kSttMax);
  eu2s13upeu(th, ph, ps, kSttMax);
  eu2se231(b.sgstt.data(), th, ph, ps, kSttMax, kSttMax);
  sg2ap2(1, kSttMax);
  EXPECT_EQ(output(), "");
  double worst_orth = 0, worst_det = 0, worst_cross = 0, worst_sigma = 0, worst_dir = 0, worst_steep = 0;
  for (int i = 1; i <= kSttMax; ++i) {
    const float* sg = b.sgstt.slab(i);
    for (int p = 0; p < 3; ++p)
      for (int q = 0; q < 3; ++q) {
        double d = 0;
        for (int j = 0; j < 3; ++j) d += double(sg[3 * p + j]) * sg[3 * q + j];
        worst_orth = std::fmax(worst_orth, std::fabs(d - (p == q ? 1.0 : 0.0)));
      }
    auto e = [&](int j, int k) { return double(sg[3 * (k - 1) + (j - 1)]); };
    const double det = e(1, 1) * (e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3)) -
                       e(1, 2) * (e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3)) +
                       e(1, 3) * (e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2));
    // Orthonormal columns alone could also form a left-handed frame, with determinant -1, if an
    // odd number of axes were flipped.
    worst_det = std::fmax(worst_det, std::fabs(det - 1.0));
    // S2 = S3 x S1
    const double c[3] = {e(2, 3) * e(3, 1) - e(3, 3) * e(2, 1), e(3, 3) * e(1, 1) - e(1, 3) * e(3, 1),
                         e(1, 3) * e(2, 1) - e(2, 3) * e(1, 1)};
    for (int j = 1; j <= 3; ++j) worst_cross = std::fmax(worst_cross, std::fabs(c[j - 1] - e(j, 2)));
    // S1 and S3 plunge downwards, in the frame and in the columns.
    EXPECT_GE(sg[2], 0.0f) << i;
    EXPECT_GE(sg[8], 0.0f) << i;
    EXPECT_GE(pl(i, 1), 0.0f) << i;
    EXPECT_GE(pl(i, 3), 0.0f) << i;
    // The sign flips leave the tensor as it was.
    double s0[9], s1[9];
    sigma(raw + 9 * (i - 1), r0[i - 1], s0);
    sigma(sg, r0[i - 1], s1);
    for (int j = 0; j < 9; ++j) worst_sigma = std::fmax(worst_sigma, std::fabs(s0[j] - s1[j]));
    for (int k = 1; k <= 3; ++k) {
      EXPECT_GE(az(i, k), 0.0f);
      EXPECT_LT(az(i, k), anglerad.pi2);
      // The arc sine of a nearly vertical column keeps only half its digits.
      const double e = column_error(i, k, az(i, k), pl(i, k));
      if (std::fabs(pl(i, k)) < 80 * kD2R)
        worst_dir = std::fmax(worst_dir, e);
      else
        worst_steep = std::fmax(worst_steep, e);
    }
  }
  EXPECT_LT(worst_orth, 1e-6);
  EXPECT_LT(worst_det, 1e-6);
  EXPECT_LT(worst_cross, 1e-6);
  EXPECT_LT(worst_sigma, 2e-6);
  EXPECT_LT(worst_dir, 1e-6);
  // One float step below 1 is about 6e-8, and the arcsine turns it into an angle of sqrt(2 *
  // 6e-8), about 3.5e-4 radians, off the vertical. Hence a limit far above the 1e-6 for shallower
  // axes.
  EXPECT_LT(worst_steep, 4e-4);
}

}  // namespace
}  // namespace qov::stresstest
