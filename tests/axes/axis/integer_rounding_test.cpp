// Integer axes: the increment, sub-intervals and ticks per number on the
// knife-edges of the width tables, and the rounded origins.
#include <gtest/gtest.h>

#include <string>

#include "support/axes_fixture.h"

namespace qov::axestest {
namespace {

using RoundingTest = AxesTest;

// Neighbouring widths sit on both sides of a table limit: with type 100, 25 gives 1 tick per
// number and 26 gives 2, while 50 keeps increment 5 and 51 moves to 10. A negative width turns the
// sign of the increment and leaves the other two results alone, as -100 gives -50, 5 and 1.
TEST_F(RoundingTest, ParametersFromTheWidth) {
  struct Case {
    int width, type, inc, nsub, nlab;
  };
  const Case cases[] = {
      {10, 100, 5, 5, 1},   {25, 100, 5, 5, 1},   {26, 100, 5, 5, 2},    {50, 100, 5, 5, 2},
      {51, 100, 10, 2, 2},  {100, 100, 50, 5, 1}, {5, 100, 1, 1, 1},     {6, 100, 2, 2, 1},
      {-100, 100, -50, 5, 1},
      {200, 110, 10, 5, 2}, {201, 110, 10, 2, 5}, {500, 110, 10, 2, 5},  {501, 110, 50, 5, 2},
      {51, 110, 5, 5, 2},   {25, 110, 5, 5, 1},   {99, 110, 5, 5, 2},    {100, 110, 10, 5, 2},
      {180, 200, 30, 3, 1}, {181, 200, 90, 3, 1}, {30, 200, 5, 5, 1},    {3601, 200, 1800, 5, 1},
      {90, 210, 5, 5, 2},   {91, 210, 15, 3, 2},  {-360, 210, -90, 3, 1},
  };
  for (const Case& c : cases) {
    int inc = 0, nsub = 0, nlab = 0;
    int2sbint2(inc, nsub, nlab, c.width, c.type);
    EXPECT_EQ(inc, c.inc) << c.width << " type " << c.type;
    EXPECT_EQ(nsub, c.nsub) << c.width << " type " << c.type;
    EXPECT_EQ(nlab, c.nlab) << c.width << " type " << c.type;
  }
  EXPECT_EQ(out(), "");
}

TEST_F(RoundingTest, UnknownTypeTakesTheWholeWidth) {
  // nlab starts at 7 so that an untouched value can be told from a written one; an unknown type
  // must leave it as it was.
  int inc = 0, nsub = 0, nlab = 7;
  int2sbint2(inc, nsub, nlab, 0, 300);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "UNKNOWN TYPE"));
  EXPECT_TRUE(contains(t, "UNEXPECTED INTERVAL WIDTH = 0"));
  EXPECT_EQ(inc, 1);
  EXPECT_EQ(nsub, 1);
  EXPECT_EQ(nlab, 7);
  // The increment takes the width with its sign, here -40; a width of 0 gave 1 above, so the
  // increment is never zero in these two calls.
  int2sbint2(inc, nsub, nlab, -40, 300);
  EXPECT_EQ(inc, -40);
  EXPECT_EQ(count_of(out(), "WARNING"), 1u);
}

TEST_F(RoundingTest, Origins) {
  struct Case {
    int orig0, end0, base, type;
    int orig, inc;
    const char* message;
  };
  // The increment follows the width end0 - orig0: from 7 to 100 is 93 and gives 10, from -7 it is
  // 107 and gives 50. With a base of 5 the origin lands on a multiple of 5, and -10 still moves on
  // to -15. With base 0 the step is the increment, so 90 becomes 100 going down by 10.
  const Case cases[] = {
      {0, 51, 0, 110, 0, 5, nullptr},     {0, 180, 0, 200, 0, 30, nullptr},
      {7, 100, 5, 100, 5, 10, nullptr},   {-7, 100, 5, 100, -10, 50, nullptr},
      {-10, 100, 5, 100, -15, 50, nullptr}, {-3, 100, 5, 100, 0, 50, nullptr},
      {10, 100, -5, 100, 10, 10, "=> WILL USE -BASE"}, {100, 0, 0, 100, 150, -50, nullptr},
      {90, 0, 0, 100, 100, -10, nullptr},  {100, 0, 5, 100, 105, -50, "End < Origin"},
  };
  for (const Case& c : cases) {
    int orig = 0, end = 0, inc = 0, nsub = 0, nlab = 0;
    int2ax2(orig, end, inc, nsub, nlab, c.orig0, c.end0, c.base, c.type);
    const std::string t = out();
    EXPECT_EQ(orig, c.orig) << c.orig0 << " " << c.end0 << " " << c.base;
    // Rounding touches the origin alone; the end comes back as given.
    EXPECT_EQ(end, c.end0);
    EXPECT_EQ(inc, c.inc) << c.orig0 << " " << c.end0 << " " << c.base;
    if (c.message) EXPECT_TRUE(contains(t, c.message)) << t;
    else EXPECT_EQ(t, "");
  }
}

}  // namespace
}  // namespace qov::axestest
