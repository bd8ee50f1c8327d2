// Coloured and multi-subplot fault stereonets on the recording device: great
// circles in the colours of a data column, data spread over subplots by plane
// or by a subplot column, and the error frames of the subplot checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"

namespace qov::displaytest {
namespace {

using axestest::contains;
using axestest::count_of;

class MultiSubplotNetsTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    load(300, {{{30, 60, -90}, {210, 30, -90}},
               {{0, 90, 0}, {90, 90, 180}},
               {{200, 35, 70}, {50, 60, 102}},
               {{100, 50, -30}, {210, 66, -136}}});
    const int colours[4] = {3, 6, 6, 8}, subplots[4] = {5, 5, 6, 5};
    for (int i = 1; i <= 4; ++i) {
      fsblk1.ifs(i, 3) = colours[i - 1];
      fsblk1.ifs(i, 4) = subplots[i - 1];
    }
    int line = 7, fill = 5, text = 1;
    slinecolor(line, 1), sfillcolor(fill, 1), stextcolor(text, 1);
    out();
    recdev::clear();
  }
};

// The subplots of a run of calls, repeats merged.
std::vector<int> subplot_runs(const std::vector<recdev::Call>& calls) {
  std::vector<int> out;
  for (const auto& c : calls)
    if (out.empty() || out.back() != c.isub) out.push_back(c.isub);
  return out;
}

// The calls after the last frame (the last corner label drawn).
std::vector<recdev::Call> after_frames() {
  const auto& all = recdev::calls();
  std::size_t last = 0;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].op == Op::Text) last = i + 1;
  return {all.begin() + static_cast<long>(last), all.end()};
}

TEST_F(MultiSubplotNetsTest, GreatCirclesInTheColoursOfAColumn) {
  fs2stepltc2(1, 1, 0, 1, 2, 3, 1, 4);
  const auto circles = lines_of(40);
  ASSERT_EQ(circles.size(), 4u);
  const int expect[4] = {3, 6, 6, 8};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(circles[static_cast<std::size_t>(i)].linecolor, expect[i]);
  // The slip arrows in the caller's colours, and the caller's colours back.
  for (const auto& c : recdev::calls())
    if (c.x.size() != 40 && (c.op == Op::Line || c.op == Op::Polygon)) {
      EXPECT_EQ(c.linecolor, 7);
    }
  EXPECT_EQ(plt2blk.linecolor, 7);
  EXPECT_EQ(plt2blk.fillcolor, 5);
  // Poles only: the caller's colours, the colour column never read (9 is no column).
  recdev::clear();
  fs2stepltc2(1, 3, 0, 2, 2, 9, 1, 4);
  for (const auto& c : recdev::calls()) {
    if (c.op == Op::Line) {
      EXPECT_EQ(c.linecolor, 7);
    }
    if (c.op == Op::Polygon) {
      EXPECT_EQ(c.fillcolor, 5);
    }
  }
  // The single-net plotter knows no colour column: code 2 draws in the caller's colours.
  recdev::clear();
  fs2stepltc1(1, 1, 0, 4, 2, 1, 4);
  for (const auto& c : lines_of(40)) EXPECT_EQ(c.linecolor, 7);
}

TEST_F(MultiSubplotNetsTest, EachDatumInTheSubplotOfItsColumn) {
  const int subs[4] = {5, 6, 7, 8};
  for (int itype : {2, 3, 4, 1}) {
    SCOPED_TRACE(::testing::Message() << "plot type " << itype);
    recdev::clear();
    fs2stepltc3(subs, 4, 1, 0, itype, 0, 1, 3, 4, 1, 4);
    EXPECT_FALSE(contains(out(), "ERROR"));
    // A frame in each of the four subplots, each with the total count.
    std::vector<int> frames;
    for (const auto& c : lines_of(200)) frames.push_back(c.isub);
    EXPECT_EQ(frames, (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(count_of(drawn_texts(), "|N = 4|"), 4u) << drawn_texts();
    // Every pass draws its data in 5, 5, 6, 5: runs 5, 6, 5 (twice with slips on circles).
    const auto data = after_frames();
    const std::vector<int> once{5, 6, 5}, twice{5, 6, 5, 6, 5};
    EXPECT_EQ(subplot_runs(data), itype == 1 ? twice : once);
    if (itype == 4) {
      const auto circles = lines_of(40);
      ASSERT_EQ(circles.size(), 4u);
      const int expect[4] = {5, 5, 6, 5};
      for (int i = 0; i < 4; ++i) EXPECT_EQ(circles[static_cast<std::size_t>(i)].isub, expect[i]);
    }
    EXPECT_EQ(plt1blk.isub, 5);  // the last datum's subplot
  }
  // Colour column and subplot column together.
  recdev::clear();
  fs2stepltc3(subs, 4, 1, 0, 4, 2, 3, 3, 4, 1, 4);
  const auto circles = lines_of(40);
  ASSERT_EQ(circles.size(), 4u);
  const int colour[4] = {3, 6, 6, 8}, sub[4] = {5, 5, 6, 5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(circles[static_cast<std::size_t>(i)].linecolor, colour[i]);
    EXPECT_EQ(circles[static_cast<std::size_t>(i)].isub, sub[i]);
  }
  EXPECT_EQ(plt2blk.linecolor, 7);
}

TEST_F(MultiSubplotNetsTest, OnePlanePerSubplot) {
  const int subs[2] = {11, 12};
  fs2stepltc3(subs, 2, 3, 0, 1, 1, 0, 2, 0, 1, 4);
  EXPECT_EQ(count_of(drawn_texts(), "|N = 8|"), 2u) << drawn_texts();
  const auto circles = lines_of(40);
  ASSERT_EQ(circles.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(circles[k].isub, k < 4 ? 11 : 12);
    EXPECT_EQ(circles[k].linecolor, k < 4 ? 4 : 2);
  }
  EXPECT_EQ(subplot_runs(after_frames()), (std::vector<int>{11, 12, 11, 12}));
  EXPECT_EQ(plt1blk.isub, 12);
  // Plane 2 only: the first subplot keeps its bare frame.
  recdev::clear();
  fs2stepltc3(subs, 2, 2, 0, 4, 0, 0, 2, 0, 1, 4);
  EXPECT_EQ(subplot_runs(after_frames()), (std::vector<int>{12}));
  // Subplot type 1 with two subplots: two frames, every datum in the first.
  recdev::clear();
  fs2stepltc3(subs, 2, 3, 0, 4, 0, 0, 1, 0, 1, 4);
  EXPECT_EQ(lines_of(200).size(), 2u);
  EXPECT_EQ(subplot_runs(after_frames()), (std::vector<int>{11}));
}

TEST_F(MultiSubplotNetsTest, SubplotChecksAndTheirFrames) {
  struct Case {
    std::vector<int> subs;
    int itype, isubtype;
    std::vector<std::string> lines;  // in order
    std::size_t frames;              // nets drawn
    std::vector<int> runs;           // subplots of the data
  };
  const Case cases[] = {
      {{9}, 4, 3, {" Number of subplots =      1", " => CAN ONLY HANDLE Subplot type = 1", " Subplot type =      3",
                   " ===> RESETTING TO", " Subplot type =      1"}, 1, {9}},
      {{5, 6, 7}, 4, 4, {" Number of subplots =      3", " Subplot type =      4", " Subplot type in [1,3] REQUIRED",
                         " ===> RESETTING TO", " Subplot type =      1"}, 3, {5}},
      {{}, 7, 1, {" Plot type   =      7", " UNKNOWN TYPE", " Number of subplots =      0",
                  " Need number of subplots > 0", " ===> EXITING WITHOUT ACTION"}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.subs.size() << " subplots, subplot type " << c.isubtype);
    recdev::clear();
    fs2stepltc3(c.subs.data(), static_cast<int>(c.subs.size()), 1, 0, c.itype, 0, 0, c.isubtype, 4, 1, 4);
    const std::string t = trimmed_lines(out());
    std::size_t at = 0;
    for (const std::string& l : c.lines) {
      at = t.find(l + "\n", at);
      EXPECT_NE(at, std::string::npos) << l << "\n" << t;
    }
    EXPECT_TRUE(contains(t, "fs2stepltc3")) << t;
    EXPECT_EQ(lines_of(200).size(), c.frames);
    if (c.frames == 0) EXPECT_TRUE(recdev::calls().empty());
    else EXPECT_EQ(subplot_runs(after_frames()), c.runs);
  }
}

}  // namespace
}  // namespace qov::displaytest
