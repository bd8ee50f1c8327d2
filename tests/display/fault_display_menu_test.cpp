// The fault display menu called directly: range questions on an empty set of
// a known type, the coordinate setting cut at entry, and the page commands.
#include <gtest/gtest.h>

#include <string>

#include "display_fixture.h"
#include "display/fault_display.h"

namespace qov::displaytest {
namespace {

using axestest::contains;
using axestest::count_of;

class FaultDisplayMenuTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    fsdisplay(5);
    out();
  }
};

// No answer lies in [1, 0]: codes 51 and 52 warn and ask nothing.
TEST_F(FaultDisplayMenuTest, RangeQuestionsOnAnEmptySet) {
  load(100, {});
  answers("51\n52\n99\n");
  fsdisplay(0);
  const std::string t = out();
  EXPECT_EQ(count_of(t, " Number of data =      0\n NO DATA TO CHOOSE FROM\n ==> NO ACTION\n"), 2u) << t;
  EXPECT_FALSE(contains(t, "fault data to use"));
  EXPECT_EQ(fsdisplayset.i1fsd, 1);
  EXPECT_EQ(fsdisplayset.i2fsd, 0);
}

// A coordinate chosen for data with three coordinates falls silently to the
// coordinates of the next set.
TEST_F(FaultDisplayMenuTest, CoordinateCutAtEntry) {
  load(313, {{{30, 60, -90}, {210, 30, -90}}});
  fsdisplayset.icoordfsd = 3;
  answers("99\n");
  fsdisplay(0);
  EXPECT_EQ(fsdisplayset.icoordfsd, 3);
  load(300, {{{30, 60, -90}, {210, 30, -90}}});
  answers("99\n");
  fsdisplay(0);
  const std::string t = out();
  EXPECT_EQ(fsdisplayset.icoordfsd, 0);
  EXPECT_FALSE(contains(t, "(az,dip,rake) = f(coord)"));
  EXPECT_FALSE(contains(t, "WARNING"));
}

TEST_F(FaultDisplayMenuTest, PageCommands) {
  const int always[] = {100, 300, 301};
  const int not_side[] = {101, 110, 111, 112, 120, 121, 122, 200, 201, 302, 303, 400, 401};
  for (int iplane = 1; iplane <= 3; ++iplane) {
    fsdisplayset.iplanefsd = iplane;
    for (int c : always) EXPECT_TRUE(fsdpagecommand(c)) << c;
    for (int c : not_side) EXPECT_EQ(fsdpagecommand(c), iplane != 3) << c;
    for (int c : {0, 10, 20, 99, 130, 800, 801, 5, 102}) EXPECT_FALSE(fsdpagecommand(c)) << c;
  }
}

}  // namespace
}  // namespace qov::displaytest
