// The histogram, rose, Breddin and coordinate pages of the fault display menu
// (main menu 111) run by the real program on piped answers; each plot file
// rendered by Ghostscript with its page count and the texts of its pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/gs_render.h"
#include "support/scratch_dir.h"
#include "support/text.h"

namespace qov::e2e {
namespace {

using support::contains;
using support::count_of;

class FaultPagesRun : public ::testing::Test {
 protected:
  support::ScratchDir scratch{"qovfsp"};  // removed after the test
  std::string dir = scratch.path();
  void SetUp() override { ASSERT_TRUE(scratch.ok()); }
  void TearDown() override {
    if (const char* keep = std::getenv("QOV_DISPLAY_PAGES")) gsrender::run("cp '" + dir + "'/*.ps '" + keep + "/'");
  }
  void put(const std::string& name, const std::string& text) { std::ofstream(dir + "/" + name) << text; }
  std::string run(const std::string& input, int* status) {
    put("answers.txt", input);
    const auto r = gsrender::run("cd '" + dir + "' && timeout 30 '" QOV_BINARY "' < answers.txt");
    *status = r.status;
    return r.out;
  }
  // The texts of each page of a plot file, each followed by '|'; the page
  // count from Ghostscript's bounding boxes must agree.
  std::vector<std::string> pages(const std::string& name) {
    const auto b = gsrender::bbox(dir + "/" + name);
    EXPECT_EQ(b.status, 0) << b.out;
    const auto r = gsrender::text(dir + "/" + name);
    EXPECT_EQ(r.status, 0) << r.out;
    std::vector<std::string> out;
    std::size_t p = r.out.find("<page");
    while (p != std::string::npos) {
      const std::size_t next = r.out.find("<page", p + 1);
      std::string joined;
      for (const auto& s : gsrender::spans(r.out.substr(p, next == std::string::npos ? std::string::npos : next - p)))
        joined += s.chars + "|";
      out.push_back(joined);
      p = next;
    }
    EXPECT_EQ(out.size(), b.pages.size());
    return out;
  }
};

// Read a table of type `type` (format 1, the column table with its three
// set-up menus taken as they stand), then the fault display menu.
std::string read_table(int type, const std::string& name) {
  return "\n100\n" + (type == 100 ? std::string() : "100\n" + std::to_string(type) + "\n99\n") + "1\n1000\n" +
         name + "\n\n\n\n99\n111\n";
}

// Ten FAULT+SLIP data: roses of strike, dip and rake; the compensated and
// listed slip trend and plunge; the two Breddin diagrams, the second from an
// sh1 azimuth of 120 degrees, with a vertical plane skipped.
TEST_F(FaultPagesRun, RosesCompensationAndBreddinOfTenFaults) {
  std::string t = " 'Ten faults'\n 'strike'\t'dip'\t'rake'\n";
  const double data[10][3] = {{12, 33, -87},  {47, 62, 101},   {133, 18, -12}, {201, 71, 158}, {244, 44, 63},
                              {288, 90, -141}, {318, 27, -33}, {352, 53, 17},  {76, 79, -172}, {167, 38, 128}};
  for (const auto& d : data) {
    char line[64];
    std::snprintf(line, sizeof line, " %g\t%g\t%g\n", d[0], d[1], d[2]);
    t += line;
  }
  put("ten.txt", t);
  int st = -1;
  const std::string out =
      run(read_table(100, "ten.txt") + "35\n0\n300\n\n\n34\n1\n33\n1\n301\n0\n200\n0\n71\n120\n201\n0\n20\n\n99\n9999\n",
          &st);
  ASSERT_EQ(st, 0) << out;
  EXPECT_TRUE(contains(out, " Rose ..................................35 T\n")) << out;
  // The listings of 301: trend, raw plunge, then its weighted copy.
  EXPECT_EQ(count_of(out, "N STANDARD (NO WEIGHTING)"), 2u) << out;
  EXPECT_EQ(count_of(out, "N PLUNGE WEIGHTED"), 1u);
  EXPECT_TRUE(contains(out, " skipped vertical plane\n fault plane id =      6\n")) << out;
  const auto p = pages("fs.ps");
  ASSERT_EQ(p.size(), 4u);
  for (const char* s : {"North|", "East|", "Strike|", "Dip|", "Rake|", "Updip Reverse|", "Ten faults|"})
    EXPECT_TRUE(contains(p[0], s)) << s << " " << p[0];
  EXPECT_EQ(count_of(p[0], "N = 10|"), 3u) << p[0];
  EXPECT_TRUE(contains(p[1], "Trend|")) << p[1];
  EXPECT_TRUE(contains(p[1], "Plunge wei|")) << p[1];  // a rose corner label: 10 characters
  EXPECT_TRUE(contains(p[2], "Strike relative to 0.00 North|")) << p[2];
  EXPECT_TRUE(contains(p[2], "N = 10|")) << p[2];
  EXPECT_TRUE(contains(p[3], "Strike relative to 120.00 Nort|")) << p[3];
  EXPECT_TRUE(contains(p[3], "Rake Guide|")) << p[3];
  EXPECT_TRUE(contains(p[3], "N = 9|")) << p[3];
  EXPECT_FALSE(contains(p[3], "|6|")) << p[3];
}

// Four focal mechanisms with sites (type 313), both planes: the coordinate
// plot refused without a coordinate (header-only page), against the depth,
// the coordinate histograms, a Breddin diagram and the histograms of both
// planes together, then side by side, where 401 is refused without a page.
TEST_F(FaultPagesRun, CoordinatesAndBothPlanesOfFocalMechanisms) {
  put("sites.txt",
      " 'Four sites'\n 's1' 'd1' 'r1' 's2' 'd2' 'r2' 'x' 'y' 'z'\n"
      " 10 50 -90 190 40 -90 -72.3 41.2 12.5\n"
      " 100 60 -30 206.10 64.34 -146.31 13.6 -8.4 33\n"
      " 250 30 95 64.23 60.13 87.12 151.1 62.7 402.2\n"
      " 320 80 170 51.75 80.15 10.15 -3.2 -44.9 657.8\n");
  int st = -1;
  const std::string out = run(read_table(313, "sites.txt") +
                                  "61\n2\n400\n\n\n\n70\n3\n400\n0\n401\n0\n200\n0\n300\n0\n61\n3\n300\n0\n401\n\n20\n\n99\n9999\n",
                              &st);
  ASSERT_EQ(st, 0) << out;
  EXPECT_TRUE(contains(out, " IMPROPER COORDINATE SET UP\n NEED TO SET THE COORDINATE TO USE\n")) << out;
  EXPECT_TRUE(contains(out, " SIDE BY SIDE PLOT NOT AVALAIBLE\n")) << out;
  const auto p = pages("fs.ps");
  ASSERT_EQ(p.size(), 6u);
  EXPECT_FALSE(contains(p[0], "Strike|")) << p[0];
  EXPECT_TRUE(contains(p[0], "Both nodal planes together|")) << p[0];
  for (const char* s : {"Z-Depth (km)|", "Strike|", "Dip|", "Rake|"}) EXPECT_TRUE(contains(p[1], s)) << s << " " << p[1];
  EXPECT_EQ(count_of(p[1], "|1|"), 6u) << p[1];  // datum 1 on both planes in three panels
  for (const char* s : {"Longitude = X|", "Latitude = Y|", "Depth = Z|"}) EXPECT_TRUE(contains(p[2], s)) << s;
  EXPECT_EQ(count_of(p[2], "N = 4|"), 3u) << p[2];
  EXPECT_TRUE(contains(p[3], "N = 8|")) << p[3];
  EXPECT_EQ(count_of(p[4], "N = 8|"), 3u) << p[4];
  EXPECT_EQ(count_of(p[5], "N = 4|"), 6u) << p[5];
}

}  // namespace
}  // namespace qov::e2e
