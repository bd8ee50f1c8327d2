// The fault display menu called directly: range questions on an empty set of
// a known type, the coordinate setting cut at entry, and the page commands.
#include <gtest/gtest.h>

#include <string>

#include "display/fault_display.h"
#include "display_fixture.h"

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

// The nets of a stereonet command: their plot types in the order drawn, from
// the top of the page down, and the plane choice of both planes together.
TEST_F(FaultDisplayMenuTest, NetsOfTheStereonetCommands) {
  struct Case {
    int id, code, iplane;
    bool skip;
    std::vector<std::string> labels;  // frame labels, in the order drawn
  };
  const std::vector<Case> cases = {
      {100, 100, 1, false, {"FAULT+SLIP", "POLES", "SLIPS"}},
      {100, 101, 1, true, {"POLES", "SLIPS"}},
      {400, 100, 1, false, {"PLANES", "POLES"}},
      {400, 100, 1, true, {"POLES"}},
      {400, 110, 1, false, {"PLANES"}},
      {100, 110, 1, false, {"FAULT+SLIP"}},
      {100, 121, 1, false, {"POLES"}},
      {100, 122, 1, false, {"SLIPS"}},
      {400, 122, 1, false, {}},
      {300, 100, 3, false, {"FAULT+SLIP", "POLES", "SLIPS", "FAULT+SLIP", "POLES", "SLIPS"}},
      {300, 101, 3, false, {}},
      {300, 111, 2, false, {"POLES"}},
      {300, 300, 1, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.id << " code " << c.code << " planes " << c.iplane);
    if (c.id == 300) load(300, {{{30, 60, -90}, {210, 30, -90}}, {{0, 90, 0}, {90, 90, 180}}});
    else if (c.id == 400) load(400, {{{30, 60, 0}}, {{200, 35, 0}}});
    else load(100, {{{30, 60, -90}}, {{200, 35, 70}}});
    answers("99\n");
    fsdisplay(0);
    out();
    fsdisplayset.iplanefsd = c.iplane;
    fsdisplayset.lskipgcfsd = c.skip;
    recdev::clear();
    FsdPass pass;
    pass.code = c.code;
    pass.refused = c.id == 400 && c.code == 122;
    fsdnets(pass);
    std::vector<std::string> labels;
    std::vector<float> ys, xs;
    for (const auto& t : recdev::of(Op::Text)) {
      std::string text = t.text;
      while (!text.empty() && text.back() == ' ') text.pop_back();
      for (const char* l : {"FAULT+SLIP", "POLES", "SLIPS", "PLANES"})
        if (text == l) labels.push_back(text), xs.push_back(t.x[0]), ys.push_back(t.y[0]);
    }
    EXPECT_EQ(labels, c.labels);
    // Each column from the top down; the second plane's column to the right.
    for (std::size_t k = 1; k < ys.size(); ++k) {
      if (k % 3 != 0) {
        EXPECT_LT(ys[k], ys[k - 1]) << k;
      } else {
        EXPECT_GT(xs[k], xs[k - 1]) << k;
      }
    }
    // Both together: every plane in the count of each net.
    if (c.iplane == 2) {
      EXPECT_TRUE(contains(drawn_texts(), "N = 4|")) << drawn_texts();
    }
  }
}

}  // namespace
}  // namespace qov::displaytest
