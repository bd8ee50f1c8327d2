// The fault data set commands of the main menu on piped answers: synthetic focal
// mechanisms (120) and the rotation about the bedding (130), through the real
// program and through the main loop in this process.
#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "fault_fixture.h"
#include "main/main_program.h"
#include "support/qov_run.h"

namespace qov::faulttest {
namespace {

TEST(FsQovRun, RotationWithoutBeddingDataIsRefused) {
  // Start banner RETURN, 130, RETURN for the pause of the warning, quit.
  const e2e::QovRun run = e2e::run_qov("\n130\n\n9999\n");
  EXPECT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(contains(run.masked, "\n DATA TYPE = FAULT(NONE YET)")) << run.masked;
  EXPECT_TRUE(contains(run.masked, "\n CANNOT ROTATE THIS DATA TYPE\n ===> NO ACTION\n"));
  EXPECT_FALSE(contains(run.masked, "ROTATING DATA"));
}

TEST(FsQovRun, SyntheticFocalMechanisms) {
  const e2e::QovRun run = e2e::run_qov("\n120\n10\n50\n20\n300\n100\n99\n9999\n");
  EXPECT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " FPS: FAULT PLANE SOLUTION.......300\n")) << t;
  EXPECT_TRUE(contains(t, " Generating data\n Building EG p1: strike,dip,-rake -> EG\n Computing 2nd nodal plane\n"
                          " Building EG p2: strike,dip,-rake -> EG\n"));
  EXPECT_TRUE(contains(t, " type name      : FPS: FAULT PLANE SOLUTION\n"));
  EXPECT_TRUE(contains(t, " nb of data     :     50\n"));
  EXPECT_TRUE(contains(t, " input file name: None_Generated\n title          : Synthetic\n"));
  EXPECT_TRUE(contains(t, " Final   index =     50\n"));
}

// Blank lines at the main menu are skipped; they answer the pauses of the
// warnings a rotation may give (a frame element rounded beyond 1).
// The RETURN of the start banner, then the answers that read a file of type
// `type` in format `format` through the fault data input (main menu 100); a
// column table takes the defaults of the reader's three set-up menus.
std::string read_answers(int type, int format, const std::string& file, bool table) {
  return "\n100\n100\n" + std::to_string(type) + "\n99\n" + std::to_string(format) + "\n1000\n" + file + "\n" +
         (table ? "\n\n\n" : "") + "99\n";
}

// A bedding table: title, column names, strike, dip, rake, bedding strike and dip.
std::string bedding_table(const std::string& rows) {
  return "'bedding test'\n'strike' 'dip' 'rake' 'bstrike' 'bdip'\n" + rows;
}

TEST(FsQovRun, BeddingTableRotatedOnce) {
  e2e::QovOptions opt;
  opt.files.push_back({"bed.txt", bedding_table("0 30 45 0 30\n180 30 20 0 80\n40 50 -60 0 0\n")});
  const e2e::QovRun run = e2e::run_qov(read_answers(150, 1, "bed.txt", true) + "130\n\n\n\n130\n\n9999\n", opt);
  EXPECT_EQ(run.status, 0) << run.masked;
  const std::string rule(43, '-');
  EXPECT_TRUE(contains(run.masked, " Rotate data ..........................130\n")) << run.masked;
  EXPECT_TRUE(contains(run.masked, " " + rule + "\n ROTATING DATA\n DONE:  nb of rotated data =    3\n " + rule +
                                       "\n"));
  EXPECT_TRUE(contains(run.masked, " DATA TYPE = (ORIG+ROT)(FS)+STRATI"));
  EXPECT_TRUE(contains(run.masked, " type name      : (ORIG+ROT)(FS)+STRATI\n"));
}

TEST(FsQovRun, NdkRecordIsRead) {
  e2e::QovOptions opt;
  opt.files.push_back({"C200604092050A.ndk", e2e::shell_output("cat " + data_file("C200604092050A.ndk")) + "\n"});
  const e2e::QovRun run = e2e::run_qov(read_answers(313, 4, "C200604092050A.ndk", false) + "9999\n", opt);
  EXPECT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(contains(run.masked, " Actually read   :      1 DATA\n")) << run.masked;
  EXPECT_TRUE(contains(run.masked, " type name      : FPS+3D coord\n"));
  EXPECT_FALSE(contains(run.masked, "WARNING"));
  EXPECT_FALSE(contains(run.masked, "ERROR"));
}

// The main loop in this process, so that the data set can be looked at.
class FsMainLoopTest : public FaultTest {
 protected:
  void TearDown() override {
    FaultTest::TearDown();
    iocom.lpause = false;
  }
  static std::string run_main(const std::string& answers) {
    fio::attach_input_text(5, answers);
    EXPECT_EQ(qovmain(), 0);
    return output();
  }
};

TEST_F(FsMainLoopTest, NdkRecordGivesTheCatalogueMechanism) {
  run_main(read_answers(313, 4, data_file("C200604092050A.ndk"), false) + "9999\n");
  const FsBlk1& b = fsblk1;
  ASSERT_EQ(b.idtypfs(b.itypfs), 313);
  ASSERT_EQ(b.nfs, 1);
  EXPECT_EQ(fsblk2.cfs(1).sv(), "2006/04/09 20:50:46.0");
  EXPECT_FLOAT_EQ(b.rfs(1, fscol(b.ivccfs(1))), -70.24f);
  EXPECT_FLOAT_EQ(b.rfs(1, fscol(b.ivccfs(2))), -20.45f);
  EXPECT_FLOAT_EQ(b.rfs(1, fscol(b.ivccfs(3))), 34.6f);
  const double want[2][3] = {{49, 30, 106}, {211, 61, 81}};
  for (int p = 1; p <= 2; ++p) {
    EXPECT_NEAR(deg(b.rfs(1, fscol(b.ivazi(p)))), want[p - 1][0], 1e-4);
    EXPECT_NEAR(deg(b.rfs(1, fscol(b.ivdip(p)))), want[p - 1][1], 1e-4);
    EXPECT_NEAR(deg(b.rfs(1, fscol(b.ivrak(p)))), want[p - 1][2], 1e-4);
    // The stored frames against the record's own T and P axes.
    const V3 u = frame_col(fseg(p), 1, 1), n = frame_col(fseg(p), 1, 3);
    double az = 0, pl = 0;
    axis_angles(t_axis(u, n), az, pl);
    EXPECT_NEAR(pl, 73, 1.0);
    EXPECT_LT(angdiff_deg(az, 100), 1.0);
    axis_angles(p_axis(u, n), az, pl);
    EXPECT_NEAR(pl, 15, 1.0);
    EXPECT_LT(angdiff_deg(az, 308), 1.0);
  }
}

TEST_F(FsMainLoopTest, RotatedDipIsTheAngleBetweenTheNormals) {
  std::mt19937 gen(2024);
  std::uniform_int_distribution<int> az(0, 3599), dp(0, 900), rk(-1799, 1800);
  std::string rows;
  std::vector<std::array<double, 5>> data;
  for (int k = 0; k < 200; ++k) {
    const std::array<double, 5> d = {az(gen) / 10.0, dp(gen) / 10.0, rk(gen) / 10.0, az(gen) / 10.0, dp(gen) / 10.0};
    data.push_back(d);
    char line[96];
    std::snprintf(line, sizeof line, "%.1f %.1f %.1f %.1f %.1f\n", d[0], d[1], d[2], d[3], d[4]);
    rows += line;
  }
  data.push_back({12, 34, 56, 12, 34});  // a fault equal to its bedding
  rows += "12 34 56 12 34\n";
  const std::string path = temp_file("bed_random.txt", bedding_table(rows));
  run_main(read_answers(150, 1, path, true) + "130\n" + std::string(250, '\n') + "9999\n");
  const FsBlk1& b = fsblk1;
  ASSERT_EQ(b.idtypfs(b.itypfs), 200);
  ASSERT_EQ(b.nfs, static_cast<int>(data.size()));
  for (int i = 1; i <= b.nfs; ++i) {
    const auto& d = data[static_cast<std::size_t>(i - 1)];
    const V3 nf = down_normal(d[0] * kD2R, d[1] * kD2R), nb = down_normal(d[3] * kD2R, d[4] * kD2R);
    EXPECT_NEAR(deg(b.rfs(i, fscol(b.ivdip(2)))), axis_angle(nf, nb), 2e-3) << i;
    // The measured plane stays.
    EXPECT_NEAR(deg(b.rfs(i, fscol(b.ivdip(1)))), d[1], 1e-4) << i;
  }
  EXPECT_NEAR(deg(b.rfs(b.nfs, fscol(b.ivdip(2)))), 0.0, 1e-3);
}

TEST_F(FsMainLoopTest, EveryGeneratedPairSharesItsPAndTAxes) {
  fio::attach_input_text(5, "\n120\n10\n300\n20\n300\n100\n99\n130\n\n9999\n");
  EXPECT_EQ(qovmain(), 0);
  const std::string out = output();
  const FsBlk1& b = fsblk1;
  ASSERT_EQ(b.idtypfs(b.itypfs), 300);
  ASSERT_EQ(b.nfs, 300);
  EXPECT_TRUE(contains(out, " DATA TYPE = FPS: FAULT PLANE SOLUTION")) << out;
  for (int i = 1; i <= b.nfs; ++i) {
    const V3 u1 = frame_col(fseg(1), i, 1), n1 = frame_col(fseg(1), i, 3);
    const V3 u2 = frame_col(fseg(2), i, 1), n2 = frame_col(fseg(2), i, 3);
    // Plane 2 from its own stored angles, as a reader of the set sees it.
    const double s2 = b.rfs(i, fscol(b.ivazi(2))), d2 = b.rfs(i, fscol(b.ivdip(2)));
    const double r2 = b.rfs(i, fscol(b.ivrak(2)));
    EXPECT_LT(norm(n2 - down_normal(s2, d2)), 2e-5) << i;
    EXPECT_LT(axis_angle(p_axis(u1, n1), p_axis(u2, n2)), 0.01) << i;
    EXPECT_LT(axis_angle(t_axis(u1, n1), t_axis(u2, n2)), 0.01) << i;
    if (std::sin(d2) > 0.02) {
      const V3 su = slip_vector(s2, d2, r2);
      EXPECT_LT(axis_angle(p_axis(u1, n1), p_axis(su, down_normal(s2, d2))), 0.01) << i;
    }
  }
}

}  // namespace
}  // namespace qov::faulttest
