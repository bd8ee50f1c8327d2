// The curve parameters: the library's defaults and listing, the levels of a
// curve family and its fixed parameters.
#include <gtest/gtest.h>

#include <string>

#include "support/axes_fixture.h"

namespace qov::axestest {
namespace {

class CurveParamsTest : public AxesTest {
 protected:
  // The setters write to these shared blocks, which outlive a test. Without the reset, a count or
  // name left by an earlier test would reach tests that expect empty entries, such as the index
  // checks.
  void SetUp() override {
    AxesTest::SetUp();
    plevblock = PlevBlock{};
    pfixblock = PfixBlock{};
  }
};

TEST_F(CurveParamsTest, StartUpGivesEverySetterItsDefaults) {
  // Modes 1 and 3 must neither write text nor set a count; the defaults come with mode 5 below.
  scall(1);
  scall(3);
  EXPECT_EQ(out(), "");
  EXPECT_EQ(ptblock.np, 0);
  scall(5);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "INITIALIZING CURVES PARAMETERS"));
  EXPECT_TRUE(contains(t, "INITIALIZING NUMBER OF POINTS TO:      11"));
  EXPECT_EQ(pfixblock.nparfix, 0);
  // The parameter index runs from 1 to 4, and the four entries get their defaults although nparfix
  // is 0.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(pfixblock.pfixname(k), "parameter");
    EXPECT_EQ(pfixblock.ipfixtype(k), 1);
    EXPECT_EQ(pfixblock.pfix(k), 0.0f);
  }
  EXPECT_EQ(plevblock.nplev, 11);
  EXPECT_FLOAT_EQ(plevblock.plevd, 0.1f);
  EXPECT_EQ(plevblock.plevname, "level");
  EXPECT_EQ(plevblock.plevinfo, "level init = 0.000 final = 1.000 inc = 0.100");
  EXPECT_EQ(ptblock.np, 11);
  EXPECT_EQ(ptblock.pti, 0.0f);
  EXPECT_EQ(ptblock.ptf, 1.0f);
  EXPECT_FLOAT_EQ(ptblock.ptd, 0.1f);
  EXPECT_EQ(ptblock.ptname, "Point.parameter");
  // The listing shows the fixed parameters in use and the last completed
  // number of segments, not np - 1 of a count set since.
  pfixblock.nparfix = 2;
  ptblock.rnseg = 4.0f;
  scall(6);
  const std::string l = out();
  EXPECT_TRUE(contains(l, " name       value     type   index"));
  // Both listed parameters have type 1, so this piece of a row occurs twice; a count of 4 would
  // mean that unused entries are listed too.
  EXPECT_EQ(count_of(l, "  1 ....... "), 2u);
  EXPECT_TRUE(contains(l, "....... 2"));
  EXPECT_TRUE(contains(l, " nb of segments to draw ...:    4.000"));
  EXPECT_TRUE(contains(l, " single level value .......:    0.000"));
}

TEST_F(CurveParamsTest, LevelsByCalculationType) {
  struct Case {
    float vi, vf, vd;
    int n, type;
    int n_after, type_after;
    float vd_after;
    const char* message;
  };
  // From 0 to 1 by 0.3 there is room for 3 steps, so 4 levels. Type 2 then stretches the increment
  // to 1/3 to end on 1, while type 3 keeps 0.3 and stops at 0.9. Types 0 and 1 go from the count
  // to the increment: 5 levels give 0.25, and one level gives 1. Type 4 is a single level and
  // leaves the increment at 9. A step of the wrong sign, or zero, falls back to one level of type
  // 1, and the unknown type 7 is handled as type 2.
  const Case cases[] = {
      {0, 1, 0.1f, 0, 2, 11, 2, 0.1f, nullptr},
      {0, 1, 0.3f, 0, 2, 4, 2, 1.0f / 3.0f, "==> large remainder"},
      {0, 1, 0.3f, 0, 3, 4, 3, 0.3f, "==> final level not reached"},
      {1, 0, -0.25f, 0, 2, 5, 2, -0.25f, nullptr},
      {1, 0, 0.25f, 0, 2, 1, 1, 1.0f, "==> SETTING SINGLE LEVEL"},
      {0, 0, 0.0f, 0, 3, 1, 1, 1.0f, "==> INCONSISTENT LOOP"},
      {2, 2, 0.5f, 0, 2, 1, 2, 0.5f, nullptr},
      {0, 1, 9.0f, 1, 1, 1, 1, 1.0f, nullptr},
      {0, 1, 9.0f, 5, 0, 5, 0, 0.25f, nullptr},
      {0, 1, 9.0f, -3, 1, 1, 1, 1.0f, "==> NEED nb > 0"},
      {0, 1, 9.0f, 3, 4, 1, 4, 9.0f, "==> RESETTING:"},
      {0, 1, 0.5f, 3, 7, 3, 2, 0.5f, "==> Unknown"},
  };
  for (const Case& c : cases) {
    // sclevel2 changes its arguments in place, so it works on copies of the row.
    float vi = c.vi, vf = c.vf, vd = c.vd;
    int n = c.n, type = c.type;
    FText<20> name("depth");
    sclevel2(vi, vf, vd, n, type, name, 1);
    const std::string t = out();
    EXPECT_EQ(n, c.n_after) << c.vd << " " << c.type;
    EXPECT_EQ(type, c.type_after) << c.vd << " " << c.type;
    EXPECT_NEAR(vd, c.vd_after, 1e-7) << c.vd << " " << c.type;
    // The arguments and the shared block must leave the call with the same values, whichever
    // branch corrected them.
    EXPECT_EQ(plevblock.nplev, n);
    EXPECT_EQ(plevblock.plevd, vd);
    if (c.message) EXPECT_TRUE(contains(t, c.message)) << t;
    else EXPECT_EQ(t, "");
  }
  // The single level of the menu, kept by 99.
  float vi = 0, vf = 0, vd = 0;
  int n = 0, type = 2;
  FText<20> name;
  plevblock = PlevBlock{};
  // Code 20 asks for the single level, 2.5 is its value and 99 leaves the menu. Both ends then
  // hold 2.5, with increment 1, one level and type 4.
  answers("20\n2.5\n99\n");
  sclevel2(vi, vf, vd, n, type, name, 2);
  EXPECT_EQ(plevblock.plevi, 2.5f);
  EXPECT_EQ(plevblock.plevf, 2.5f);
  EXPECT_EQ(plevblock.plevd, 1.0f);
  EXPECT_EQ(plevblock.nplev, 1);
  EXPECT_EQ(type, 4);
  EXPECT_TRUE(contains(out(), "==> INCONSISTENT LOOP"));  // the zero block on entry
  // A zero increment typed in the menu is asked again.
  answers("12\n0\n0.25\n99\n");
  sclevel2(vi, vf, vd, n, type, name, 2);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "Increment MUST be non zero"));
  EXPECT_FLOAT_EQ(plevblock.plevd, 0.25f);
}

TEST_F(CurveParamsTest, NumberOfFixedParameters) {
  int n = 3;
  // Mode 5 stores 0 whatever the argument holds, here 3.
  scparfixnb(n, 5);
  EXPECT_EQ(pfixblock.nparfix, 0);
  n = 7;
  answers("n\n");  // the stop question: go on
  scparfixnb(n, 1);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "  ===> reset nparfixa =      4"));
  EXPECT_EQ(pfixblock.nparfix, 4);
  // The menu accepts 1 to 4: 0 and 5 are refused with a message and asked again, then 2 is stored.
  // Zero is thus reached through mode 5 but not typed here.
  answers("10\n0\n5\n2\n99\n");
  scparfixnb(n, 2);
  EXPECT_EQ(count_of(out(), "outside ["), 2u);
  EXPECT_EQ(pfixblock.nparfix, 2);
}

TEST_F(CurveParamsTest, FixedParameterForms) {
  struct Case {
    int type;
    float real;
    int integer;
    const char* value;
    float real_after;
    int integer_after;
    const char* value_after;
    const char* info;
  };
  // Type 1 keeps the real and cuts its integer toward zero, so -2.7 gives -2 and not -3. Type 2
  // goes the other way, from integer 12 to real 12 and the text "12". Types 0 and 3 clear both
  // numbers; type 3 stores the first 12 characters of its text as the value, but the info line has
  // the whole text.
  const Case cases[] = {
      {1, 2.7f, 0, "", 2.7f, 2, nullptr, nullptr},
      {1, -2.7f, 0, "", -2.7f, -2, nullptr, nullptr},
      {2, 9.0f, 12, "", 12.0f, 12, "12", "stress = 12"},
      {0, 5.0f, 3, "x", 0.0f, 0, "---", "stress"},
      {3, 5.0f, 3, "a rather long value text", 0.0f, 0, "a rather lon", "stress = a rather long value text"},
  };
  // The index must lie within nparfix, so the count is set before entry 2 is written.
  pfixblock.nparfix = 4;
  for (const Case& c : cases) {
    FText<20> name("stress");
    // At 30 characters the argument holds the longest text uncut, so the shortening to 12 seen
    // below happens in the block.
    FText<30> value(c.value);
    int type = c.type, integer = c.integer, index = 2;
    float real = c.real;
    scparfix1(name, type, real, integer, value, index, 1);
    EXPECT_EQ(pfixblock.pfix(2), c.real_after);
    EXPECT_EQ(pfixblock.ipfix(2), c.integer_after);
    if (c.value_after) {
      EXPECT_EQ(pfixblock.pfixvalue(2), c.value_after);
    }
    if (c.info) {
      EXPECT_EQ(pfixblock.pfixinfo(2), c.info);
    }
    EXPECT_EQ(out(), "");
  }
}

TEST_F(CurveParamsTest, FixedParameterIndexChecks) {
  FText<20> name("p");
  FText<12> value;
  float real = 1.0f;
  int type = 1, integer = 0, index = 1;
  scparfix1(name, type, real, integer, value, index, 1);
  EXPECT_TRUE(contains(out(), "need to set nparfix > 1 first"));
  // With nparfix still 0 the call is refused, and entry 1 stays empty.
  EXPECT_EQ(pfixblock.pfixname(1), "");
  pfixblock.nparfix = 3;
  index = 5;
  // An index above the count leads to the stop question; after "n" the call goes on with the last
  // entry in use, 3, and hands that index back to the caller.
  answers("n\n");
  scparfix1(name, type, real, integer, value, index, 1);
  EXPECT_TRUE(contains(out(), "  ===> reset ifix1 =      3"));
  EXPECT_EQ(index, 3);
  EXPECT_EQ(pfixblock.pfixname(3), "p");
  // Modes 2 and 3 read no entry outside the block: the index is checked first.
  pfixblock.pfixname(3) = "stored";
  index = 9;
  answers("n\n");
  scparfix1(name, type, real, integer, value, index, 3);
  // Drains the text of the index check, so that the last test looks at the menu's text alone.
  out();
  EXPECT_EQ(index, 3);
  EXPECT_EQ(name, "stored");
  // The wrong value code of the menu changes nothing.
  pfixblock.ipfixtype(3) = 2;
  // Code 30 does not fit a parameter of type 2, so the menu answers with the message, and 99
  // leaves it.
  answers("30\n99\n");
  scparfix1(name, type, real, integer, value, index, 2);
  EXPECT_TRUE(contains(out(), "Wrong type of parameter"));
}

}  // namespace
}  // namespace qov::axestest
