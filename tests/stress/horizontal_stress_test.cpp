// Horizontal stress and vertical axis: the rule of the most vertical and the
// most horizontal axis, SHmax against the full tensor where an axis is
// vertical, the low-plunge table and the command of main menu 230.
#include <random>
#include <string>
#include <vector>

#include "stress_fixture.h"

namespace qov::stresstest {
namespace {

// Checks three routines from the inside out: siap2sv2, which picks the vertical axis and SHmax for
// arrays of tensors, writepbsv2, which prints the tensors whose quality flag is 0, and stt2shv,
// the menu command that reaches both. The early tests pass angles directly through one(), while
// the later ones fill the shared tensor block with three_tensors(), queue keyboard replies with
// answers() and run stt2shv(0). Results are then read from sttblk1, from stt2shvpar and from the
// captured text. Set-up ends by draining unit 6, so exact comparisons of output() see just the
// text of the test itself.
class SttShvTest : public StressTest {
 protected:
  void SetUp() override {
    StressTest::SetUp();
    stt2shv(5);
    fio::take_output(6);
  }
};

struct Axes {
  double az1, pl1, az2, pl2, az3, pl3;  // degrees
};

// The azimuth is in radians, unlike the degrees of Axes. isv is the number of the vertical axis or
// 0 for none, and ivq is 1 when that axis plunges at least as much as the minimum.
struct Result {
  float azsh;
  int isv, ivq;
};

// siap2sv2 on one tensor, angles in degrees, the minimum in degrees.
Result one(const Axes& a, double plmin, float before = 1.234f) {
  const float az1 = rad(static_cast<float>(a.az1)), pl1 = rad(static_cast<float>(a.pl1));
  const float az2 = rad(static_cast<float>(a.az2)), pl2 = rad(static_cast<float>(a.pl2));
  const float az3 = rad(static_cast<float>(a.az3)), pl3 = rad(static_cast<float>(a.pl3));
  // The starting values make an unwritten output visible: -7 is no possible axis number or flag,
  // and 1.234 rad is about 70.7 degrees, which no row of the case table expects.
  Result r{before, -7, -7};
  siap2sv2(&r.azsh, &r.isv, &r.ivq, &az1, &pl1, &az2, &pl2, &az3, &pl3, rad(static_cast<float>(plmin)), 1);
  return r;
}

TEST_F(SttShvTest, VerticalAndMostHorizontalAxes) {
  struct Case {
    Axes a;
    double plmin;
    int isv;
    double azsh;  // degrees
    int ivq;
  };
  // The steepest axis by absolute plunge is the vertical one and the flattest gives SHmax, modulo
  // 180 degrees. The flattest is sought among all three axes: with 35.26 three times, S1 wins both
  // ties, so isv is 1 and SHmax is S1's own 10 degrees, not 130. S2 counts as it stands when S1 is
  // vertical, but turned by 90 when S3 is: 120 + 90 = 210, that is 30. The last two rows show that
  // isv 0 can go with either flag, since a plunge of 0 still reaches a minimum of 0.
  const Case cases[] = {
      {{10, 80, 100, 5, 190, 8}, 70, 1, 100, 1},       // S1 vertical: SHmax along S2
      {{30, 4, 120, 2, 0, 85}, 70, 3, 30, 1},          // S3 vertical, S2 most horizontal: S2 + 90
      {{50, 3, 140, 80, 230, 6}, 70, 2, 50, 1},        // S2 vertical: the flatter of S1 ...
      {{50, 6, 140, 80, 230, 3}, 70, 2, 140, 1},       // ... and S3 (+ 90)
      {{50, 5, 140, 80, 230, 5}, 70, 2, 50, 1},        // equal plunges: S1 wins
      {{10, 35.26, 130, 35.26, 250, 35.26}, 70, 1, 10, 0},
      {{200, 0, 290, 10, 20, 80}, 70, 3, 20, 1},       // S1 at 200 gives 20
      {{10, 80, 190, 30, 100, 5}, 70, 1, 10, 1},       // S3 at 100 gives 190, that is 10
      {{180, 1, 270, 89, 0, 1}, 70, 2, 0, 1},          // exactly 180 gives 0
      {{10, 80, 190, 30, 90, 5}, 70, 1, 0, 1},         // 90 + 90 gives 0
      {{30, 2, 120, 4, 300, -85}, 70, 3, 30, 1},       // negative plunges count by size
      {{30, 2, 120, -4, 300, 5}, 70, 3, 30, 0},
      {{10, 80, 100, 5, 190, 8}, 80, 1, 100, 1},       // plunge equal to the minimum
      {{10, 60, 100, 5, 190, 8}, 0, 1, 100, 1},        // minimum 0: always vertical enough
      {{10, 0, 100, 0, 190, 0}, 70, 0, 10, 0},         // all horizontal: no vertical axis
      {{10, 0, 100, 0, 190, 0}, 0, 0, 10, 1},
  };
  for (const Case& c : cases) {
    const Result r = one(c.a, c.plmin);
    SCOPED_TRACE(testing::Message() << c.a.az1 << " " << c.a.pl1 << " " << c.a.az2 << " " << c.a.pl2 << " "
                                    << c.a.az3 << " " << c.a.pl3);
    EXPECT_EQ(r.isv, c.isv);
    EXPECT_EQ(r.ivq, c.ivq);
    // SHmax is a line, so the comparison below has period pi and would accept 190 degrees for 10.
    // These two bounds pin the result to the half-open range from 0 to pi.
    EXPECT_GE(r.azsh, 0.0f);
    EXPECT_LT(r.azsh, anglerad.pi);
    EXPECT_LT(angdiff(r.azsh, c.azsh * kD2R, kPi), 2e-6);
  }
  EXPECT_EQ(output(), "");
}

// Compares the axis rule with an independent route: build the stress tensor from its axes and take
// the direction of the largest horizontal stress. The fixed seed makes a failing trial repeatable,
// and kv cycles so that each axis is the vertical one in 100 trials.
TEST_F(SttShvTest, ShmaxOfAVerticalAxisMatchesTheFullTensor) {
  std::mt19937 gen(2024);
  // r0 stays off 0 and 1 because two principal values would merge there. If those belonged to the
  // two horizontal axes, the tensor would have no definite SHmax to compare with.
  std::uniform_real_distribution<double> az(0, 360), r0(0.05, 0.95), coin(0, 1);
  for (int trial = 0; trial < 300; ++trial) {
    const int kv = 1 + trial % 3;  // the vertical axis
    const double a = az(gen), r = r0(gen);
    // The two horizontal axes at a and a + 90, each pointing either way.
    double azs[3], pls[3];
    // Counts the horizontal axes met so far, which puts the first at a and the second at a + 90.
    // With kv = 2, for example, S1 lies at a and S3 at a + 90.
    int h = 0;
    for (int k = 0; k < 3; ++k) {
      if (k + 1 == kv) {
        // The azimuth of a vertical axis has no meaning, so a random one must leave the result
        // unchanged.
        azs[k] = az(gen);
        pls[k] = coin(gen) < 0.5 ? 90 : -90;
      } else {
        // The sum can reach almost 630 degrees, so the reduction to the range below pi is tried on
        // more than one turn.
        azs[k] = a + 90 * h + (coin(gen) < 0.5 ? 0 : 180);
        pls[k] = 0;
        ++h;
      }
    }
    const Result got = one({azs[0], pls[0], azs[1], pls[1], azs[2], pls[2]}, 70);
    // sigma = sum of lambda_k v_k v_k^T with lambda = 1, 1 - r0, 0.
    const double lam[3] = {1, 1 - r, 0};
    // Only the horizontal part is summed, to which the vertical axis adds practically nothing.
    // With S1 at 30 degrees, S2 vertical and S3 at 120, sxx is 0.75, syy 0.25 and sxy 0.433, and
    // half of atan2(0.866, 0.5) gives back 30 degrees.
    double sxx = 0, syy = 0, sxy = 0;
    for (int k = 0; k < 3; ++k) {
      double v[3];
      // The angles go through the same float rounding as in one(), so both routes start from
      // identical values and differ only in their own arithmetic.
      direction(double(rad(static_cast<float>(azs[k]))), double(rad(static_cast<float>(pls[k]))), v);
      sxx += lam[k] * v[0] * v[0];
      syy += lam[k] * v[1] * v[1];
      sxy += lam[k] * v[0] * v[1];
    }
    // Eigenvector of the largest eigenvalue of the horizontal part.
    const double shmax = 0.5 * std::atan2(2 * sxy, sxx - syy);
    EXPECT_EQ(got.isv, kv);
    EXPECT_EQ(got.ivq, 1);
    EXPECT_LT(angdiff(got.azsh, shmax, kPi), 1e-5) << "trial " << trial;
  }
}

// A plunge of 91 degrees is reported once, with the axis and tensor numbers, but does not stop the
// computation: S1 still counts as vertical and SHmax follows the flat S2 at 100.
TEST_F(SttShvTest, PlungeBeyondTheVerticalIsReportedAndClipped) {
  const Result r = one({10, 91, 100, 0, 190, 1}, 70);
  const std::string out = output();
  EXPECT_EQ(count_of(out, "crevin3"), 1u);
  EXPECT_EQ(count_of(out, " Out of range plunge for\n iSi     =          1\n data nb =          1\n"), 1u);
  EXPECT_EQ(r.isv, 1);
  EXPECT_EQ(r.ivq, 1);
  EXPECT_LT(angdiff(r.azsh, 100 * kD2R, kPi), 2e-6);
}

TEST_F(SttShvTest, PlungeThatIsNoNumberMarksTheTensorNotComputed) {
  const float nan = std::nanf("");
  // Tensor 1 has the bad value in a plunge and tensor 2 in an azimuth, and both are refused with
  // one message each. Tensor 3 is sound: S2 plunges 1.5 rad, about 86 degrees, and S1 wins the tie
  // at plunge 0, giving 0.2.
  float az1[3] = {0.1f, 0.1f, 0.2f}, pl1[3] = {nan, 1.5f, 0.0f};
  float az2[3] = {1.7f, 1.7f, 1.8f}, pl2[3] = {0.0f, 0.0f, 1.5f};
  float az3[3] = {0.3f, nan, 0.4f}, pl3[3] = {0.0f, 0.0f, 0.0f};
  float azsh[3] = {1.0f, 1.0f, 1.0f};
  int isv[3] = {7, 7, 7}, ivq[3] = {7, 7, 7};
  siap2sv2(azsh, isv, ivq, az1, pl1, az2, pl2, az3, pl3, rad(70.0f), 3);
  EXPECT_EQ(count_of(output(), " Out of range value\n"), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(isv[i], 0);
    EXPECT_EQ(ivq[i], 0);
    EXPECT_EQ(azsh[i], azshnotcomputed());
    EXPECT_NEAR(deg(azsh[i]), kAzShNotComputedDeg, 1e-3);
  }
  EXPECT_EQ(isv[2], 2);  // the next tensor is computed as usual
  EXPECT_NEAR(azsh[2], 0.2f, 1e-6);
}

// ---- the low-plunge table ----------------------------------------------------------

std::string f(double v, int w, int d) {
  // Widths here are at most 7, well inside the buffer. The number is right-justified: f(20, 7, 1)
  // gives three blanks and 20.0.
  char b[32];
  std::snprintf(b, sizeof b, "%*.*f", w, d, v);
  return b;
}
// Right-justifies v in w characters. The text must not be longer than w, because the unsigned
// difference would wrap round to a huge blank count.
std::string i_(int v, int w) {
  std::string s = std::to_string(v);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

TEST_F(SttShvTest, LowPlungeTableOnTheTerminalAndOnAFile) {
  const float d = anglerad.degtorad;
  float az1[2] = {200 * d, 10 * d}, pl1[2] = {10 * d, -80 * d};
  float az2[2] = {290 * d, 100 * d}, pl2[2] = {-20.5f * d, 5 * d};
  float az3[2] = {45 * d, 190 * d}, pl3[2] = {65 * d, 8 * d};
  float azsh[2] = {20 * d, 100 * d};
  // The flag alone decides what is listed, as writepbsv2 gets no minimum plunge. Tensor 1 has flag
  // 0 and appears, while tensor 2 has flag 1 and is left out.
  int isv[2] = {3, 1}, ivq[2] = {0, 1};
  writepbsv2(azsh, isv, ivq, az1, pl1, az2, pl2, az3, pl3, 2, 6);
  const std::string rule72 = cat({" ", std::string(72, '-'), "\n"});
  const std::string head = " |Data nb|isv|AzShmax|S1_azim|S1_plg|S2_azim|S2_plg|S3_azim|S3_plg|vqual|\n";
  const std::string row = " |" + i_(1, 7) + "|" + i_(3, 2) + " |" + f(20, 7, 1) + "|" + f(200, 7, 1) + "|" +
                          f(10, 6, 1) + "|" + f(290, 7, 1) + "|" + f(-20.5, 6, 1) + "|" + f(45, 7, 1) + "|" +
                          f(65, 6, 1) + "|  0  |\n";
  EXPECT_EQ(output(), rule72 + head + rule72 + row);
  // Both lengths are one leading blank, 72 characters and the line end, so header and rows line up
  // with the rules.
  EXPECT_EQ(head.size(), 74u);
  EXPECT_EQ(row.size(), 74u);

  // On a unit other than the terminal the two rules are dropped and each bar becomes a tab; the
  // fields keep their widths.
  fio::attach_output_buffer(31);
  writepbsv2(azsh, isv, ivq, az1, pl1, az2, pl2, az3, pl3, 2, 31);
  std::string tabbed = head + row;
  for (char& c : tabbed)
    if (c == '|') c = '\t';
  EXPECT_EQ(fio::take_output(31), tabbed);
}

// ---- the command of main menu 230 ------------------------------------------------

const std::string kDash43 = " -------------------------------------------\n";

// Three tensors of the axis family: vertical S1, vertical S3, a shallow S2.
void three_tensors() {
  // With the default minimum of 70 degrees the first two tensors pass at 80 and 85. The third has
  // S2 as its steepest axis at only 50 and gets flag 0, so it is the one the listings show.
  const Axes t[3] = {{10, 80, 100, 5, 190, 8}, {30, 4, 120, 2, 0, 85}, {50, 3, 140, 50, 230, 6}};
  StressTest::set_type(250, 3);
  for (int i = 1; i <= 3; ++i) {
    const double v[6] = {t[i - 1].az1, t[i - 1].pl1, t[i - 1].az2, t[i - 1].pl2, t[i - 1].az3, t[i - 1].pl3};
    for (int k = 1; k <= 3; ++k) {
      // v holds azimuth and plunge in turn from index 0, while tensors and axes count from 1: axis
      // 2 takes v[2] and v[3].
      StressTest::az(i, k) = rad(static_cast<float>(v[2 * k - 2]));
      StressTest::pl(i, k) = rad(static_cast<float>(v[2 * k - 1]));
    }
  }
}

TEST_F(SttShvTest, StartUpStoresTheDefaults) {
  // Clearing the parameters first proves that the call with 4 sets them, since set-up has already
  // run. The threshold is kept in degrees and in radians, and the two must agree.
  stt2shvpar = {};
  stt2shv(4);
  EXPECT_EQ(output(), menu_head("stt2shv", "v1.4", "23-01-2008") + " INITIALIZING S1,2,3 -> SH,h,v\n" +
                          " Sv plunge threshold =     70.000\n");
  EXPECT_EQ(stt2shvpar.plsvmin, 70.0f);
  EXPECT_NEAR(stt2shvpar.plsvminr, 70 * kD2R, 1e-7);
  EXPECT_TRUE(stt2shvpar.llowpl);
}

// No answers are queued: the refusal has to come before anything is read.
TEST_F(SttShvTest, AnEmptySetIsRefusedBeforeAnyMenu) {
  stt2shv(0);
  EXPECT_EQ(output(), warning_head("stt2shv") + " Number of saved tensors =      0\n" + " ==> CANNOT PROCEED\n" +
                          " ==> EXITING\n" + warning_tail());
}

TEST_F(SttShvTest, ComputeExtendsTheTypeAndListsTheShallowOnes) {
  three_tensors();
  // The replies choose the computation and then the exit. The menu is shown again after a command,
  // which is why its heading is counted twice at the end of this test.
  answers("100\n99\n");
  stt2shv(0);
  const std::string out = output();
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 260);
  EXPECT_EQ(sttblk1.nstt, 3);
  const SttBlk1& b = sttblk1;
  // The columns are looked up after the run, when the type has become 260 and holds the three
  // result variables.
  const int jaz = sttcol(b.ivazshstt), jsv = sttcol(b.ivisvstt), jvq = sttcol(b.ivvqstt);
  EXPECT_EQ(b.istt(1, jsv), 1);
  EXPECT_EQ(b.istt(2, jsv), 3);
  EXPECT_EQ(b.istt(3, jsv), 2);
  EXPECT_EQ(b.istt(1, jvq), 1);
  EXPECT_EQ(b.istt(2, jvq), 1);
  // A plunge below the minimum only lowers the flag; the axis number and SHmax are stored all the
  // same.
  EXPECT_EQ(b.istt(3, jvq), 0);
  EXPECT_LT(angdiff(b.rstt(1, jaz), 100 * kD2R, kPi), 2e-6);
  EXPECT_LT(angdiff(b.rstt(2, jaz), 30 * kD2R, kPi), 2e-6);
  EXPECT_LT(angdiff(b.rstt(3, jaz), 50 * kD2R, kPi), 2e-6);

  // The menu, then the computation and its table.
  EXPECT_EQ(out.find(menu_head("stt2shv", "v1.4", "23-01-2008") + kDash43 + " PARAMS\n" +
                     " Minimum Sv plunge ..........50     70.000\n" + " List low plunge ............51 T\n" +
                     kDash43 + " STRESS TENSOR DATA STATUS\n"),
            0u);
  EXPECT_NE(out.find(kDash43 + " COMPUTE Sv,Sh .............100\n" + " LIST LOW PLUNGE ...........110\n" +
                     " EXIT .......................99\n" + kDash43 + menu_tail()),
            std::string::npos);
  const std::string row3 = " |" + i_(3, 7) + "|" + i_(2, 2) + " |" + f(50, 7, 1) + "|" + f(50, 7, 1) + "|" +
                           f(3, 6, 1) + "|" + f(140, 7, 1) + "|" + f(50, 6, 1) + "|" + f(230, 7, 1) + "|" +
                           f(6, 6, 1) + "|  0  |\n";
  const std::string computed = kDash43 + " Projecting S1,S2,S3 -> Sh1,Sh2,Sv\n" + " nb of projected data =      3\n" +
                               kDash43 + " minimum Sv plunge required =     70.000\n" +
                               " data with plunge lower than minimum:\n" + " " + std::string(72, '-') + "\n" +
                               " |Data nb|isv|AzShmax|S1_azim|S1_plg|S2_azim|S2_plg|S3_azim|S3_plg|vqual|\n" + " " +
                               std::string(72, '-') + "\n" + row3;
  EXPECT_NE(out.find(computed), std::string::npos) << out;
  EXPECT_EQ(count_of(out, menu_head("stt2shv", "v1.4", "23-01-2008")), 2u);
}

TEST_F(SttShvTest, ASecondComputationAsksBeforeOverwriting) {
  three_tensors();
  answers("100\n99\n");
  stt2shv(0);
  fio::take_output(6);
  const int jaz = sttcol(sttblk1.ivazshstt);
  // This marker, about 29 degrees, is far from the computed 100, so it tells whether the stored
  // result was overwritten: it must survive the reply n and vanish after y.
  sttblk1.rstt(1, jaz) = 0.5f;
  answers("100\nn\n99\n");
  stt2shv(0);
  std::string out = output();
  EXPECT_NE(out.find(warning_head("stt2shv") + " DATA TYPE = " + pad("Si(Az,Pl)+r0+aSh,iv", 25) + "\n" +
                     " Sh-Sv ALREADY COMPUTED\n" + " => CALCULATION WILL OVERWRITE THEM\n" + warning_tail()),
            std::string::npos);
  EXPECT_NE(out.find(" ==> NO ACTION\n"), std::string::npos);
  EXPECT_EQ(out.find("Projecting"), std::string::npos);
  EXPECT_EQ(sttblk1.rstt(1, jaz), 0.5f);

  answers("100\ny\n99\n");
  stt2shv(0);
  out = output();
  EXPECT_NE(out.find("Projecting"), std::string::npos);
  EXPECT_LT(angdiff(sttblk1.rstt(1, jaz), 100 * kD2R, kPi), 2e-6);
}

// Each of the six base types becomes its extended type, which a second
// computation asks to overwrite, the last of the table (263) as the first.
TEST_F(SttShvTest, EveryBaseTypeExtendsAndIsAskedTheSecondTime) {
  for (int id : {200, 202, 203, 250, 252, 253}) {
    SCOPED_TRACE(id);
    // Goes back to a base type with one tensor, because the previous round left an extended type
    // behind.
    set_type(id, 1);
    const double v[6] = {10, 80, 100, 5, 190, 8};
    for (int k = 1; k <= 3; ++k) {
      az(1, k) = rad(static_cast<float>(v[2 * k - 2]));
      pl(1, k) = rad(static_cast<float>(v[2 * k - 1]));
    }
    answers("100\n99\n");
    stt2shv(0);
    EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), id + 10);
    EXPECT_NE(output().find("Projecting"), std::string::npos);
    answers("100\nn\n99\n");
    stt2shv(0);
    const std::string out = output();
    EXPECT_NE(out.find(" Sh-Sv ALREADY COMPUTED\n => CALCULATION WILL OVERWRITE THEM\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Projecting"), std::string::npos);
    EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), id + 10);
  }
}

// Asks for the list with no computation before it: type 250 has no flags to list from, so the
// command warns and returns to the menu.
TEST_F(SttShvTest, ListingNeedsTheResultVariables) {
  three_tensors();
  answers("110\n99\n");
  stt2shv(0);
  EXPECT_NE(output().find(warning_head("stt2shv") + " DATA TYPE = " + pad("Si(Az,Pl)+r0", 25) + "\n" +
                          " NO Sv PLUNGE LISTING FOR THIS DATA TYPE\n" + " ===> NO ACTION\n" + warning_tail()),
            std::string::npos);
}

TEST_F(SttShvTest, NoComputationWithoutAType) {
  set_type(0);
  // The count must not be 0, or the command would stop at the empty-set check and never reach the
  // check of the type.
  sttblk1.nstt = 2;  // tensors without a type: refused by the command
  answers("100\n99\n");
  stt2shv(0);
  EXPECT_NE(output().find(warning_head("stt2shv") + " DATA TYPE = " + pad("STRESS (NONE YET)", 25) + "\n" +
                          " NO Sh-Sv COMPUTATION FROM THIS DATA TYPE\n" + " ===> NO ACTION\n" + warning_tail()),
            std::string::npos);
  EXPECT_EQ(sttblk1.itypstt, 0);
}

TEST_F(SttShvTest, NewMinimumListsTheFlagsOfTheLastComputation) {
  three_tensors();
  // Switches automatic listing off, computes at 70 degrees, lowers the minimum to 10 and then
  // lists. Changing the minimum does not renew the flags: tensor 3 plunges 50, above the new 10,
  // yet is still listed, under a heading that already shows 10.
  answers("51\nn\n100\n50\n10\n110\n99\n");
  stt2shv(0);
  const std::string out = output();
  EXPECT_FALSE(stt2shvpar.llowpl);
  EXPECT_EQ(stt2shvpar.plsvmin, 10.0f);
  EXPECT_NEAR(stt2shvpar.plsvminr, 10 * kD2R, 1e-7);
  EXPECT_EQ(count_of(out, "data with plunge lower than minimum:"), 1u);  // 100 does not list now
  EXPECT_NE(out.find(kDash43 + " minimum Sv plunge required =     10.000\n"), std::string::npos);
  EXPECT_EQ(count_of(out, "|  0  |\n"), 1u);  // tensor 3, flagged at 70 degrees
}

TEST_F(SttShvTest, WithoutOutputLevelTwoOnlyTheHeaderBox) {
  three_tensors();
  // With this level off the parameters and the data status disappear, but the heading and the
  // prompt remain. The second run shows that the computation still works and reports its count.
  iocom.lwito(2) = false;
  answers("99\n");
  stt2shv(0);
  const std::string out = output();
  EXPECT_EQ(out.find(menu_head("stt2shv", "v1.4", "23-01-2008")), 0u);
  EXPECT_EQ(out.find("PARAMS"), std::string::npos);
  EXPECT_EQ(out.find("STRESS TENSOR DATA STATUS"), std::string::npos);
  EXPECT_NE(out.find("your choice"), std::string::npos);

  answers("100\n99\n");
  stt2shv(0);
  EXPECT_NE(output().find(" nb of projected data =      3\n"), std::string::npos);
}

}  // namespace
}  // namespace qov::stresstest
