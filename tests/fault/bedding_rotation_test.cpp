// Rotation about the bedding: the rotation of frames and angles against the
// geometry of the bedding (horizontal bedding, overturned planes, the rotated dip
// as the angle between the normals), and main menu command 130.
#include <array>
#include <random>
#include <string>
#include <vector>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

using FsBeddingTest = FaultTest;

struct Rotated {
  float s = 0, d = 0, r = 0;
  std::vector<float> eg = std::vector<float>(9);
};

// Rotates one fault (degrees) about its bedding (degrees).
Rotated rotate(float s, float d, float r, float bs, float bd) {
  std::vector<float> eg1(9);
  const float ss = rad(s), dd = rad(d), nr = -rad(r), bss = rad(bs), bdd = rad(bd);
  eu2se123(eg1.data(), &ss, &dd, &nr, 1, 1);
  Rotated out;
  stratrotate(&out.s, &out.d, &out.r, out.eg.data(), eg1.data(), &bss, &bdd, 1, 1);
  return out;
}

TEST_F(FsBeddingTest, HorizontalBeddingChangesNothing) {
  const float cases[][3] = {{10, 20, 30}, {200, 80, -120}, {359, 45, 180}, {90, 60, -180}};
  for (const auto& c : cases) {
    const Rotated o = rotate(c[0], c[1], c[2], 123, 0);
    EXPECT_LT(angdiff_deg(deg(o.s), c[0]), 1e-3) << c[0];
    EXPECT_NEAR(deg(o.d), c[1], 1e-3) << c[0];
    EXPECT_LT(angdiff_deg(deg(o.r), c[2]), 1e-3) << c[0];
    EXPECT_GT(o.r, -anglerad.pi);
  }
  EXPECT_EQ(output(), "");
}

TEST_F(FsBeddingTest, FaultAlongItsBeddingBecomesHorizontal) {
  const Rotated o = rotate(0, 30, 45, 0, 30);
  EXPECT_NEAR(deg(o.d), 0.0f, 1e-3);
  EXPECT_NEAR(o.eg[8], 1.0f, 1e-6);
  output();
}

TEST_F(FsBeddingTest, OverturnedPlaneIsTurnedDownward) {
  std::vector<float> eg1(9);
  const float ss = rad(180), dd = rad(30), nr = -rad(20);
  eu2se123(eg1.data(), &ss, &dd, &nr, 1, 1);
  const Rotated o = rotate(180, 30, 20, 0, 80);
  EXPECT_NEAR(deg(o.d), 70.0f, 1e-3);
  EXPECT_LT(angdiff_deg(deg(o.s), 0.0), 1e-3);
  // Slip and normal negated together: the rotated normal is minus the rotated
  // original normal, here R (0, 0.5, 0.866) = (0, 0.940, -0.342).
  const V3 n = frame_col(o.eg.data(), 1, 3);
  EXPECT_NEAR(n.y, -std::cos(rad(20)), 1e-5);
  EXPECT_NEAR(n.z, std::sin(rad(20)), 1e-5);
  EXPECT_GE(n.z, 0.0);
  EXPECT_NEAR(dot(cross(frame_col(o.eg.data(), 1, 1), frame_col(o.eg.data(), 1, 2)), n), 1.0, 1e-6);
}

TEST_F(FsBeddingTest, VerticalBeddingTurnsTheFaultByNinetyDegrees) {
  // Bedding strike 90 (dipping South), dip 90; a horizontal fault becomes vertical.
  const Rotated o = rotate(0, 0, 0, 90, 90);
  EXPECT_NEAR(deg(o.d), 90.0f, 1e-3);
  output();
}

TEST_F(FsBeddingTest, RotatedDipIsTheAngleBetweenFaultAndBeddingNormals) {
  std::mt19937 gen(12345);
  std::uniform_real_distribution<double> az(0, 360), dp(0, 90), rk(-180, 180);
  for (int k = 0; k < 500; ++k) {
    const double s = az(gen), d = dp(gen), r = rk(gen), bs = az(gen), bd = dp(gen);
    const Rotated o = rotate(static_cast<float>(s), static_cast<float>(d), static_cast<float>(r),
                             static_cast<float>(bs), static_cast<float>(bd));
    const V3 nf = down_normal(s * kD2R, d * kD2R), nb = down_normal(bs * kD2R, bd * kD2R);
    const V3 u = slip_vector(s * kD2R, d * kD2R, r * kD2R);
    SCOPED_TRACE(testing::Message() << s << " " << d << " " << r << " " << bs << " " << bd);
    EXPECT_NEAR(deg(o.d), axis_angle(nf, nb), 2e-3);
    EXPECT_GE(o.s, 0.0f);
    EXPECT_LT(o.s, anglerad.pi2);
    EXPECT_GT(o.r, -anglerad.pi);
    EXPECT_LE(o.r, anglerad.pi);
    // The slip keeps its angle with the bedding, which is now horizontal.
    EXPECT_NEAR(std::fabs(frame_col(o.eg.data(), 1, 1).z), std::fabs(dot(u, nb)), 2e-5);
    // The stored angles describe the stored frame.
    if (o.d > 0.02f) {
      EXPECT_LT(norm(frame_col(o.eg.data(), 1, 1) - slip_vector(o.s, o.d, o.r)), 5e-5);
    }
  }
}

class FsCommand130Test : public FaultTest {
 protected:
  // A type-150 set of n data (degrees: strike, dip, rake, bedding strike, dip).
  static void load150(const std::vector<std::array<float, 5>>& data) {
    int id = 150;
    fstype(id, 1);
    FsBlk1& b = fsblk1;
    const int n = static_cast<int>(data.size());
    for (int i = 1; i <= n; ++i) {
      for (int c = 1; c <= 5; ++c)
        b.rfs(i, c) = rad(data[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(c - 1)]);
      b.rfs(i, 10) = -b.rfs(i, 3);
    }
    b.nfs = n;
    eu2se123(fseg(1), fsrcol(1), fsrcol(2), fsrcol(10), n, kMaxFs);
    output();
  }
};

TEST_F(FsCommand130Test, RefusesEveryTypeButBedding) {
  stratrotatecmd();
  std::string out = output();
  EXPECT_NE(out.find(" DATA TYPE = FAULT(NONE YET)"), std::string::npos) << out;
  EXPECT_NE(out.find(" CANNOT ROTATE THIS DATA TYPE\n"), std::string::npos);
  EXPECT_NE(out.find(" ===> NO ACTION\n"), std::string::npos);
  EXPECT_NE(out.find("WARNING"), std::string::npos);
  EXPECT_EQ(fsblk1.itypfs, 0);
  int id = 100;
  fstype(id, 1);
  fsblk1.nfs = 3;
  stratrotatecmd();
  out = output();
  EXPECT_NE(out.find(" DATA TYPE = FAULT+SLIP "), std::string::npos) << out;
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 100);
  EXPECT_EQ(fsblk1.nfs, 3);
}

TEST_F(FsCommand130Test, RotatesAllDataOnceAndThenRefuses) {
  load150({{0, 30, 45, 0, 30}, {180, 30, 20, 0, 80}, {40, 50, -60, 0, 0}});
  stratrotatecmd();
  std::string out = output();
  const std::string rule(43, '-');
  EXPECT_EQ(out, " " + rule + "\n ROTATING DATA\n DONE:  nb of rotated data =    3\n " + rule + "\n");
  const FsBlk1& b = fsblk1;
  EXPECT_EQ(b.idtypfs(b.itypfs), 200);
  EXPECT_EQ(b.nfs, 3);
  // Plane 2 lives in real columns 6 to 8.
  EXPECT_NEAR(deg(b.rfs(1, 7)), 0.0f, 1e-3);
  EXPECT_NEAR(deg(b.rfs(2, 7)), 70.0f, 1e-3);
  EXPECT_NEAR(deg(b.rfs(3, 6)), 40.0f, 1e-3);
  EXPECT_NEAR(deg(b.rfs(3, 7)), 50.0f, 1e-3);
  EXPECT_NEAR(deg(b.rfs(3, 8)), -60.0f, 1e-3);
  // The measured plane is unchanged.
  EXPECT_NEAR(deg(b.rfs(2, 1)), 180.0f, 1e-4);
  EXPECT_NEAR(deg(b.rfs(2, 2)), 30.0f, 1e-4);
  stratrotatecmd();
  out = output();
  EXPECT_NE(out.find(" DATA TYPE = (ORIG+ROT)(FS)+STRATI"), std::string::npos) << out;
}

TEST_F(FsCommand130Test, EmptyBeddingSetIsExtended) {
  load150({});
  stratrotatecmd();
  EXPECT_NE(output().find(" DONE:  nb of rotated data =    0\n"), std::string::npos);
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 200);
}

}  // namespace
}  // namespace qov::faulttest
