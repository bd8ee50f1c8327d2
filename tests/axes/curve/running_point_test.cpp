// The running point: count limits with their messages, the completed set-up
// of each calculation type, the range texts, and the menu after a bad loop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "dialog/dialog.h"
#include "support/axes_fixture.h"

namespace qov::axestest {
namespace {

class RunningPointTest : public AxesTest {
 protected:
  // Fills the block directly instead of through the setters, so a test can start from values that
  // they would correct or report, such as a count of 0.
  void set(int np, float pti, float ptf, float ptd) {
    ptblock.np = np;
    ptblock.pti = pti;
    ptblock.ptf = ptf;
    ptblock.ptd = ptd;
  }
};

// Formats a number as the range texts do, padded to 9 characters: 0.1 becomes " 0.100000" with one
// leading blank.
std::string f9(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%9.6f", static_cast<double>(v));
  return b;
}

TEST_F(RunningPointTest, CountIsKeptInsideTheBufferWithItsMessages) {
  struct Case {
    int np, inter, stored_before, expect;
    const char* message;  // nullptr: nothing written
  };
  // The limit is 1000 points: 1000 passes silently and 1500 is cut with a message. A count below 1
  // becomes 1. Mode 7 accepts a single point without the warning that mode 1 gives. Mode 3 takes
  // the stored count, so the argument 99 comes back as 1, and mode 5 sets the default of 11.
  const Case cases[] = {
      {1500, 1, 0, 1000, "===> WILL NOT PLOT ALL THE DATA"},
      {1000, 1, 0, 1000, nullptr},
      {1, 7, 0, 1, nullptr},
      {1, 1, 0, 1, "===> WILL PLOT ONLY ONE POINT"},
      {0, 1, 0, 1, "===> UPSTREAM PROBLEM ?"},
      {-5, 7, 0, 1, "===> RESETTING np ="},
      {99, 3, 1, 1, "===> WILL PLOT ONLY ONE POINT"},
      {0, 5, 0, 11, "INITIALIZING NUMBER OF POINTS TO:"},
  };
  for (const Case& c : cases) {
    ptblock.np = c.stored_before;
    int np = c.np;
    scptnp(np, c.inter);
    const std::string t = out();
    EXPECT_EQ(np, c.expect) << c.np << " mode " << c.inter;
    EXPECT_EQ(ptblock.np, c.expect);
    if (c.message) EXPECT_TRUE(contains(t, c.message)) << t;
    else EXPECT_EQ(t, "") << c.np << " mode " << c.inter;
  }
  int np = 1500;
  scptnp(np, 1);
  EXPECT_TRUE(contains(out(), " nb of points =    1500 > curve buffer size =    1000"));
  // Mode 6 runs the dialog of mode 0 without the one-point warning.
  np = 1;
  answers("99\n");
  scptnp(np, 6);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "RUNNING POINT PARAMETERS:"));
  EXPECT_FALSE(contains(t, "ONLY ONE POINT"));
}

TEST_F(RunningPointTest, IncrementFromTheCountWithAndWithoutRangeTexts) {
  set(11, 0.0f, 1.0f, 7.0f);
  ptblock.ptrange = "old range";
  ptblock.ptinfo = "old info";
  ptblock.ptname = "angle";
  // Type 101 calculates as type 1 does, but leaves the range texts alone. The count of 11 makes 10
  // segments, so the increment becomes 0.1 and the 7 set before is lost.
  scptend(101, 1);
  EXPECT_FLOAT_EQ(ptblock.ptd, 0.1f);
  EXPECT_FLOAT_EQ(ptblock.rnp, 11.0f);
  EXPECT_FLOAT_EQ(ptblock.rnseg, 10.0f);
  EXPECT_EQ(ptblock.ptrange, "old range");
  EXPECT_EQ(ptblock.ptinfo, "old info");
  scptend(1, 1);
  EXPECT_FLOAT_EQ(ptblock.ptd, 0.1f);
  const std::string range = " init = " + f9(0.0f) + " final = " + f9(1.0f) + " inc = " + f9(0.1f);
  EXPECT_EQ(ptblock.ptrange, range);
  EXPECT_EQ(ptblock.ptinfo, "angle" + range);
  ptblock.ptname = "";
  scptend(1, 1);
  // An empty name still leaves one blank in front of the range text.
  EXPECT_EQ(ptblock.ptinfo, " " + range);
  set(1, 2.0f, 5.0f, 7.0f);
  // One point has no segment to divide the range by, so the increment is 0 and not a division by
  // zero.
  scptend(1, 1);
  EXPECT_EQ(ptblock.ptd, 0.0f);
  EXPECT_EQ(out(), "");
}

TEST_F(RunningPointTest, CountFromTheIncrement) {
  struct Case {
    int type;
    float ptf, ptd;
    int np;
    float ptd_after;
    std::vector<const char*> messages;
  };
  // A step of 0.0001 would need 10001 points and is held at 1000. Type 2 then spreads the 999
  // segments over the range, giving 1/999, while type 3 keeps the step and ends near 0.1. Type 102
  // is type 2 without range texts, here running down from 0 to -1.
  const Case cases[] = {
      {2, 1.0f, 0.1f, 11, 0.1f, {}},
      {2, 1.0f, 0.3f, 4, 1.0f / 3.0f, {"==> large remainder", "RECOMPUTED VALUE:", " ptd =    0.333"}},
      {3, 1.0f, 0.3f, 4, 0.3f, {"==> large remainder", "==> final point is not reached"}},
      {2, 1.0f, 0.0001f, 1000, 1.0f / 999.0f, {"===> WILL NOT PLOT ALL THE DATA", "RECOMPUTED VALUE:"}},
      {3, 1.0f, 0.0001f, 1000, 0.0001f, {"===> WILL NOT PLOT ALL THE DATA", "==> final point is not reached"}},
      {102, -1.0f, -0.5f, 3, -0.5f, {}},
  };
  // The starting count of 7 is no row's answer, so a count that was not recalculated would show.
  for (const Case& c : cases) {
    set(7, 0.0f, c.ptf, c.ptd);
    scptend(c.type, 1);
    const std::string t = out();
    EXPECT_EQ(ptblock.np, c.np) << c.type << " " << c.ptd;
    EXPECT_NEAR(ptblock.ptd, c.ptd_after, 1e-7) << c.type << " " << c.ptd;
    EXPECT_FLOAT_EQ(ptblock.rnseg, static_cast<float>(c.np - 1));
    if (c.messages.empty()) {
      EXPECT_EQ(t, "");
    }
    for (const char* m : c.messages) EXPECT_TRUE(contains(t, m)) << m << "\n" << t;
  }
  // A long increment: the whole range from pti in 1000 points.
  set(7, 0.0f, 1.0f, 0.0001f);
  scptend(2, 1);
  EXPECT_NEAR(ptblock.pti + 999.0f * ptblock.ptd, 1.0f, 1e-5);
}

TEST_F(RunningPointTest, UnknownTypeWarnsAndUsesTheCount) {
  set(5, 0.0f, 2.0f, 9.0f);
  // An unknown type falls back to the count: 5 points from 0 to 2 give 0.5, and the increment of 9
  // is ignored.
  scptend(7, 1);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "==> Unknown"));
  EXPECT_TRUE(contains(t, "==> RESETTING TYPE TO USE NP"));
  EXPECT_FLOAT_EQ(ptblock.ptd, 0.5f);
}

TEST_F(RunningPointTest, InconsistentLoopOpensTheCurveMenuUntilMended) {
  // ptf < pti with a positive increment; the user sets -0.25 through the
  // increment line of the curve menu, then leaves it.
  set(3, 1.0f, 0.0f, 0.25f);
  // The first 99 leaves the increment menu and the second the curve menu. The loop is then checked
  // again: from 1 to 0 by -0.25 makes 4 steps, so 5 points.
  answers("320\n10\n-0.25\n99\n99\n");
  scptend(2, 1);
  const std::string t = out();
  EXPECT_EQ(count_of(t, "==> INCONSISTENT LOOP"), 1u);
  EXPECT_TRUE(contains(t, "CURVES PARAMETERS"));
  EXPECT_EQ(ptblock.np, 5);
  EXPECT_FLOAT_EQ(ptblock.ptd, -0.25f);
  // A zero increment is as inconsistent; the menu shows again after each try.
  set(3, 0.0f, 1.0f, 0.0f);
  // The first 99 leaves the menu with nothing mended, which brings the message a second time; 0.5
  // then gives 3 points.
  answers("99\n320\n10\n0.5\n99\n99\n");
  scptend(3, 1);
  EXPECT_EQ(count_of(out(), "==> INCONSISTENT LOOP"), 2u);
  EXPECT_EQ(ptblock.np, 3);
}

TEST_F(RunningPointTest, NoPointAtAllAsksForACount) {
  set(0, 0.0f, 1.0f, 0.0f);
  // Code 300 leads to the count, where 5 is typed. The calculation then resumes with 4 segments,
  // hence the increment of 0.25.
  answers("300\n10\n5\n99\n99\n");
  scptend(1, 1);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "==> NEED TO SET np > 0"));
  EXPECT_EQ(ptblock.np, 5);
  EXPECT_FLOAT_EQ(ptblock.ptd, 0.25f);
}

TEST_F(RunningPointTest, SettersShowTheirMenusInEvenModes) {
  float a = 3.0f, b = 4.0f;
  answers("10\n-2\n11\n8.5\n99\n");
  scptif(a, b, 0);
  EXPECT_FLOAT_EQ(ptblock.pti, -2.0f);
  EXPECT_FLOAT_EQ(ptblock.ptf, 8.5f);
  EXPECT_TRUE(contains(out(), " initial value .................10    3.000"));
  float d = 0.0f;
  // Mode 5 ignores the zero passed in and stores the default increment of 0.1.
  scptd(d, 5);
  EXPECT_FLOAT_EQ(ptblock.ptd, 0.1f);
  FText<30> name("x");
  scptnam(name, 5);
  EXPECT_EQ(ptblock.ptname, "Point.parameter");
  // Mode 5 also hands the default name back through the argument, replacing "x".
  EXPECT_EQ(name, "Point.parameter");
  answers("10\nazimuth\n99\n");
  scptnam(name, 2);
  EXPECT_EQ(ptblock.ptname, "azimuth");
  int np = 4;
  // 1001 is one above the limit and is asked again rather than cut to 1000; 12 is then stored. The
  // 3 segments checked below belong to the 4 points on entry.
  answers("10\n1001\n12\n99\n");
  scptnp(np, 0);
  const std::string t = out();
  EXPECT_EQ(ptblock.np, 12);
  EXPECT_TRUE(contains(t, " nb of segments ..................       3"));
}

}  // namespace
}  // namespace qov::axestest
