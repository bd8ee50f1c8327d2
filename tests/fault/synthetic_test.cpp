// Synthetic fault generation: the random angles, the menu and its refusals, and
// the generated sets of types 100, 300 and 400 against the conventions of the
// frames (auxiliary plane and the P and T axes of both nodal planes).
#include <string>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

// Puts the generator in its starting state before each test, so that a count or type chosen in one
// test does not carry over into the next. Within a test, successive run_menu calls do share that
// state.
class FsSyntheticTest : public FaultTest {
 protected:
  void SetUp() override {
    FaultTest::SetUp();
    // Must follow the base set-up. The output() call after it drops the text written so far,
    // leaving run_menu to return its own.
    fsrangene(5);
    output();
  }
  // Runs the generator menu on the answers.
  static std::string run_menu(const std::string& answers) {
    // The answers have to be attached before fsrangene(0), which reads them from unit 5. Each
    // script ends with 99 to leave the menu.
    fio::attach_input_text(5, answers);
    fsrangene(0);
    return output();
  }
};

TEST_F(FsSyntheticTest, RandomAnglesLieInTheirRanges) {
  static float s[kMaxFs], d[kMaxFs], r[kMaxFs];
  for (int k = 0; k < kMaxFs; ++k) s[k] = d[k] = r[k] = -99;
  // The bounds count from 1 and include both ends: 2 to kMaxFs - 1 fills C indices 1 to kMaxFs -
  // 2, leaving the marker -99 in the first and last elements.
  fsrand3(s, d, r, kMaxFs, 2, kMaxFs - 1);
  EXPECT_EQ(s[0], -99);  // outside i1..i2 nothing is written
  EXPECT_EQ(s[kMaxFs - 1], -99);
  // The mean of cos(dip) tells the distributions apart: dips uniform in angle would give 2/pi,
  // about 0.64, instead of 0.5.
  double mean_cosd = 0;
  for (int k = 1; k < kMaxFs - 1; ++k) {
    EXPECT_GE(s[k], 0.0f);
    EXPECT_LT(s[k], anglerad.pi2);
    EXPECT_GE(d[k], 0.0f);
    EXPECT_LE(d[k], anglerad.pio2);
    // The rake interval is open at -pi and closed at pi, so a half turn has a single value; the
    // strike likewise excludes 2 pi, which would repeat 0.
    EXPECT_GT(r[k], -anglerad.pi);
    EXPECT_LE(r[k], anglerad.pi);
    mean_cosd += std::cos(d[k]);
  }
  // cos(dip) uniform in [0, 1]: mean 1/2.
  EXPECT_NEAR(mean_cosd / (kMaxFs - 2), 0.5, 0.03);
}

TEST_F(FsSyntheticTest, MenuStartsWithItsDefaults) {
  const std::string out = run_menu("99\n");
  EXPECT_NE(out.find(" SYNTHETIC FAULT DATA GENERATION\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" Can generate at most   3000 data\n"), std::string::npos);
  EXPECT_NE(out.find(" Initial index =      1\n"), std::string::npos);
  EXPECT_NE(out.find(" Final   index =    100\n"), std::string::npos);
  EXPECT_NE(out.find(" Number of data to generate ......10    100\n"), std::string::npos);
  EXPECT_NE(out.find("FAULT+SLIP"), std::string::npos);
  EXPECT_NE(out.find(" EXIT.............................99\n"), std::string::npos);
}

TEST_F(FsSyntheticTest, WrongAnswersAreRefused) {
  // 20 opens the type menu, where 150 is refused; 7 is then unknown to the main menu, and 99
  // leaves.
  std::string out = run_menu("20\n150\n7\n99\n");
  EXPECT_NE(out.find(" Data type...................Command\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" FAULT+SLIP               .......100\n"), std::string::npos);
  EXPECT_NE(out.find(" FPS: FAULT PLANE SOLUTION.......300\n"), std::string::npos);
  EXPECT_NE(out.find(" FAULT PLANE              .......400\n"), std::string::npos);
  EXPECT_NE(out.find(" WRONG TYPE ==> NO ACTION\n"), std::string::npos);
  EXPECT_NE(out.find(" UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"), std::string::npos);
  // The type to generate is still 100.
  out = run_menu("100\n99\n");
  // itypfs is an index into the table idtypfs, not the type number itself, hence the double
  // lookup.
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 100);
}

TEST_F(FsSyntheticTest, CountOutsideTheRangeIsAskedAgain) {
  // After 10, the answers 0 and 3001 fall just outside the range and are asked again; 3000, the
  // upper limit, is taken. The following 100 generates.
  run_menu("10\n0\n3001\n3000\n100\n99\n");
  EXPECT_EQ(fsblk1.nfs, 3000);
}

TEST_F(FsSyntheticTest, FocalMechanismsHaveTwoConsistentNodalPlanes) {
  // Labels left from earlier data must not survive a generation.
  for (int i = 1; i <= 50; ++i) fsblk2.cfs(i) = "old label";
  // 50 data of type 300: 10 sets the count, 20 the type, 100 generates.
  const std::string out = run_menu("10\n50\n20\n300\n100\n99\n");
  const FsBlk1& b = fsblk1;
  const FsBlk2& t = fsblk2;
  EXPECT_EQ(b.idtypfs(b.itypfs), 300);
  EXPECT_EQ(t.typfsnam(b.itypfs).trimmed(), "FPS: FAULT PLANE SOLUTION");
  EXPECT_EQ(b.nfs, 50);
  EXPECT_EQ(b.nmultfs, 2);
  EXPECT_EQ(t.filfs.trimmed(), "None_Generated");
  EXPECT_EQ(t.titfs.trimmed(), "Synthetic");
  EXPECT_NE(out.find(" Generating data\n"), std::string::npos);
  EXPECT_NE(out.find(" Computing 2nd nodal plane\n"), std::string::npos);
  const char* names[] = {"Strike_1", "Dip_1", "Rake_1", "Strike_2", "Dip_2", "Rake_2"};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(t.rfscolnam(c).trimmed(), names[c - 1]);
  EXPECT_EQ(t.ifscolnam(1).trimmed(), "ID");
  const float* eg1 = fseg(1);
  const float* eg2 = fseg(2);
  for (int i = 1; i <= b.nfs; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.ifs(i, 1), i);
    EXPECT_EQ(t.cfs(i).trimmed(), "");
    for (int p = 1; p <= 2; ++p) {
      // Columns are found through the index tables for plane p, so the same checks serve both
      // planes.
      const double s = b.rfs(i, fscol(b.ivazi(p))), d = b.rfs(i, fscol(b.ivdip(p))), r = b.rfs(i, fscol(b.ivrak(p)));
      EXPECT_GE(s, 0.0);
      EXPECT_LT(s, 2 * kPi);
      EXPECT_GE(d, -1e-6);
      EXPECT_LE(d, kPi / 2 + 1e-6);
      EXPECT_GT(r, -kPi);
      // The margin is needed because pi in single precision is slightly larger than kPi, by about
      // 9e-8.
      EXPECT_LE(r, kPi + 1e-6);
      // Each plane's frame is the frame of its own angles.
      const float* eg = p == 1 ? eg1 : eg2;
      if (std::sin(d) > 0.02) {  // a near-horizontal plane has an ill-defined strike
        EXPECT_LT(norm(frame_col(eg, i, 1) - slip_vector(s, d, r)), 2e-5);
      }
      // Checked at every dip, unlike the slip: the normal of a flat plane is vertical whatever its
      // strike.
      EXPECT_LT(norm(frame_col(eg, i, 3) - down_normal(s, d)), 2e-5);
    }
    const V3 u1 = frame_col(eg1, i, 1), n1 = frame_col(eg1, i, 3);
    const V3 u2 = frame_col(eg2, i, 1), n2 = frame_col(eg2, i, 3);
    // Plane 2 is the auxiliary plane: slip and normal swapped (up to sign).
    EXPECT_NEAR(std::fabs(dot(u2, n1)), 1.0, 1e-5);
    // The absolute value is needed because normals are kept pointing down, so a swapped vector may
    // come out reversed.
    EXPECT_NEAR(std::fabs(dot(n2, u1)), 1.0, 1e-5);
    // The moment tensor of both planes is the same: same P and T axes.
    EXPECT_LT(axis_angle(p_axis(u1, n1), p_axis(u2, n2)), 0.01);
    EXPECT_LT(axis_angle(t_axis(u1, n1), t_axis(u2, n2)), 0.01);
  }
}

TEST_F(FsSyntheticTest, PlanesOnlyHaveZeroRake) {
  const std::string out = run_menu("10\n30\n20\n400\n100\n99\n");
  const FsBlk1& b = fsblk1;
  EXPECT_EQ(b.idtypfs(b.itypfs), 400);
  EXPECT_EQ(b.nfs, 30);
  EXPECT_EQ(fsblk2.rfscolnam(fscol(b.ivrak(1))).trimmed(), "Added Rake");
  EXPECT_EQ(fsblk2.rfscolnam(fscol(b.ivazi(1))).trimmed(), "Strike");
  // A fault plane alone has no auxiliary plane, so that step must not run.
  EXPECT_EQ(out.find("2nd nodal plane"), std::string::npos);
  for (int i = 1; i <= b.nfs; ++i) {
    EXPECT_EQ(b.rfs(i, fscol(b.ivrak(1))), 0.0f);
    const double s = b.rfs(i, 1), d = b.rfs(i, 2);
    // Rake 0: the slip is the strike direction.
    EXPECT_LT(norm(frame_col(fseg(1), i, 1) - V3{std::cos(s), std::sin(s), 0}), 2e-6);
    // The rake does not enter the normal, so strike and dip alone must reproduce it.
    EXPECT_LT(norm(frame_col(fseg(1), i, 3) - down_normal(s, d)), 2e-6);
  }
}

TEST_F(FsSyntheticTest, GeneratingAgainGoesOnWithTheRandomSequence) {
  run_menu("10\n5\n100\n99\n");
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 100);
  EXPECT_EQ(fsblk2.rfscolnam(3).trimmed(), "Rake");
  float first[5];
  for (int i = 1; i <= 5; ++i) first[i - 1] = fsblk1.rfs(i, 1);
  // Count and type are kept from the first run, so five data of type 100 are generated again. A
  // restarted random sequence would repeat all five strikes.
  run_menu("100\n99\n");
  int same = 0;
  for (int i = 1; i <= 5; ++i) same += fsblk1.rfs(i, 1) == first[i - 1];
  // Fewer than five, not zero, so that a chance match of single values does not fail the test.
  EXPECT_LT(same, 5);
}

TEST_F(FsSyntheticTest, CommandFileRunShowsHeaderTypeMenuAndProgressOnly) {
  iocom.lwito(2) = false;
  const std::string out = run_menu("20\n300\n100\n99\n");
  // Restored before the checks, since iocom is shared with whatever runs next.
  iocom.lwito(2) = true;
  EXPECT_EQ(out.find("SYNTHETIC FAULT DATA GENERATION"), std::string::npos);
  EXPECT_NE(out.find("@ subroutine fsrangene"), std::string::npos) << out;
  EXPECT_NE(out.find(" TYPE OF DATA TO GENERATE\n"), std::string::npos);
  EXPECT_NE(out.find(" Generating data\n"), std::string::npos);
}

}  // namespace
}  // namespace qov::faulttest
