// The histogram set-up through the real qov program: the start-up lines, main
// menu code 32 on piped answers and from a command file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/histogram_fixture.h"
#include "support/qov_run.h"

namespace qov::e2e {
namespace {

using hsttest::contains;
using hsttest::count_of;
using hsttest::in_order;

TEST(HistogramE2e, StartUpAndTheGlobalTable) {
  const QovRun run = run_qov("\n32\n99\n9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(in_order(t, {"INITIALIZING QOV HISTOGRAMS\n", "HISTOGRAMS INITIALIZATION\n",
                           "INITIALISING NB OF HISTOGRAMS TO:   0\n", "INITIALIZING INVERSION PARAMETERS"}));
  EXPECT_TRUE(in_order(t, {" REPRESENTATION:\n", " Modify histogram ......................32\n", "FAULT DATA STATUS"}));
  EXPECT_TRUE(in_order(t, {"      Global Histogram set up\n", " nb of histograms to use .......:  12\n",
                           " |histo nb|        X label        |command|\n",
                           " |    1   |r0                     |    1  |\n",
                           " |   12   |Plunge                 |   12  |\n", " EXIT .........................99\n"}));
  EXPECT_EQ(count_of(t, "  |\n"), 12u);  // the rows end on the command column
}

TEST(HistogramE2e, WidthOfStrikeBinsKeptAfterLeaving) {
  const QovRun run = run_qov("\n32\n4\n110\n500\n7\n99\n99\n4\n99\n99\n9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(in_order(t, {" Histogram nb             :   4\n", " X axis nb .....................:   4\n",
                           " Mini ........................110        0.000\n",
                           " Maxi ........................110      360.000\n",
                           " nb of bins ..................110  72\n", " Type ..........................:   1\n",
                           " Fill color ..................320   3\n"}));
  EXPECT_TRUE(in_order(t, {" interval size ..................500        5.000\n",
                           " The interval width you enter below\n", "   the whole range remains a multiple of it\n",
                           " adjusted interval width        7.059\n", " nb of bins .....................400  51\n"}));
  // The histogram menu opened again after leaving shows the 51 bins.
  EXPECT_TRUE(in_order(t, {" adjusted interval width", "Global Histogram set up", "Histogram settings",
                           " nb of bins ..................110  51\n"}));
}

TEST(HistogramE2e, SharedAxisLabelsChartTypeAndStyle) {
  // Bins of histogram 5 (the dip) shown in histogram 10 (its weighted copy);
  // label 6 with the chart; 300 ignored under switch 1; style 5 refused (its
  // frame waits for RETURN).
  const QovRun run = run_qov(
      "\n32\n5\n110\n400\n30\n120\nDip of planes\n99\n331\n99\n300\n310\n5\n\n99\n99\n10\n99\n99\n9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(in_order(t, {"HISTOGRAM LABELS SETTING", "| ROSE DIAGRAM: |    X-Y BOX:   |",
                           "|          6: N = Ntotal        |", " label index...........1   1\n"}));
  EXPECT_FALSE(contains(t, "Plot type setting"));
  EXPECT_TRUE(in_order(t, {"Plot style setting", " plot style =   5\n", " outside\n",
                           " [   0 ,   1 ]U[  10 ,  12 ]\n", " ==> NO ACTION\n", " ===> HIT RETURN TO CONTINUE\n",
                           "Plot style setting"}));
  EXPECT_TRUE(in_order(t, {" Histogram nb             :  10\n", " X axis nb .....................:   5\n",
                           " x-label .....................110 Dip or Plunge", " nb of bins ..................110  30\n"}));
  EXPECT_TRUE(contains(t, " |    5   |Dip of planes          |    5  |\n"));
  EXPECT_TRUE(contains(t, " |   10   |Dip or Plunge          |   10  |\n"));
}

// Command 210 of a histogram's menu edits the y label (label 8): the label
// dialog opens on index 8, and the new text shows on the y-label line and on
// row 8 of the label table.
TEST(HistogramE2e, YLabelCommandEditsLabelEight) {
  const QovRun run = run_qov("\n32\n4\n210\n2\nNumber of faults\n99\n99\n99\n9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(
      in_order(t, {" Histogram nb             :   4\n", "HISTOGRAM LABELS SETTING", " label index...........1   8\n",
                   " Histogram nb             :   4\n", " y-label .....................210 Number of faults         \n",
                   "|Number of faults     .338\n"}))
      << t;
}

TEST(HistogramE2e, FillColourDialogLeavesThePlotColour) {
  // Histogram 4 takes colour 5 through the library's dialog (which shows the
  // histogram's colour 3); the library's own fill-colour dialog afterwards
  // (main menu 12, command 21) still starts from the start-up colour 8.
  const QovRun run = run_qov("\n32\n4\n320\n100\n5\n99\n99\n99\n12\n21\n\n99\n9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(in_order(t, {"Plot fill color setting", " current value:      3\n", " New     fill color      :   5\n",
                           " Fill color ..................320   5\n", "SETTING PLOT ATTRIBUTES",
                           " current value:      8\n", " new     value:      8\n"}));
}

TEST(HistogramE2e, CommandFileHidesGatedLinesButNotTheWidthExplanation) {
  const QovRun run = run_qov("\n5000\n5001\n\n9999\n",
                             {{{"cmd380.txt", "32\n4\n110\n500\n7\n99\n99\n99\n5000\n5002\n"}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  const std::size_t start = t.find("Command file: cmd380.txt");
  ASSERT_NE(start, std::string::npos) << t;
  const std::string in_file = t.substr(start, t.find("Command file cmd380.txt closed") - start);
  EXPECT_TRUE(contains(in_file, "subroutine shstall"));
  EXPECT_FALSE(contains(in_file, "Global Histogram set up"));
  EXPECT_FALSE(contains(in_file, "X axis bin setting"));
  EXPECT_TRUE(in_order(in_file, {" The interval width you enter below\n", " adjusted interval width        7.059\n"}));
}

// The fault display's histogram listing (801): with the initial histogram
// raised to 4 above the final one (1), the final one is offered as 4 and
// RETURN takes it.
TEST(HistogramE2e, FinalHistogramOfTheListingOfferedWithinItsRange) {
  const std::string faults = file_text(std::string(QOV_TEST_DATA) + "/analysis/faults.txt");
  const QovRun run = run_qov("\n100\n1000\nfaults.txt\n\n\n\n99\n111\n801\n11\n4\n12\n\n100\n99\n99\n9999\n",
                             {{{"faults.txt", faults}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(in_order(t, {" Enter final histogram to write\n", " inside  [4,12]\n", " Default =            4\n",
                           " New value =             4\n", "Histogram number   =   4\n", "Default =           99"}))
      << t;
  EXPECT_FALSE(contains(t, " final histogram to write =")) << t;
  EXPECT_EQ(count_of(t, "Histogram number   ="), 1u);
}

// X ranges and y extents that no subplot can be scaled to in float are
// refused in an error frame and reset to 0 .. 10; the page then drawn (X-Y
// or rose strike histograms of page 300) sends the device no point beyond
// its reach, none that is not a number among them.
TEST(HistogramE2e, RangesTooNarrowOrTooWideToScaleAreReset) {
  struct Case {
    std::string setup, page, refusal, reset;
  };
  // Histogram 4 (the strikes): its x axis, or its y extent under the y
  // extrema type 0 (kept at completion); the RETURN after a value answers
  // the pause of its refusal.
  const std::string xaxis = "32\n4\n110\n", yextent = "32\n4\n200\n0\n99\n220\n", leave = "\n\n99\n99\n99\n";
  const std::string xy = "300\n\n\n", rose = "35\n0\n300\n\n\n";
  const std::string xmax = " xmax =       10.000\n", ymax = " ymax =       10.000\n";
  const std::vector<Case> cases = {
      {xaxis + "200\n1e-38\n300\n2e-38" + leave, xy, " xmax - xmin too narrow to scale\n", xmax},
      {xaxis + "200\n-3e38\n300\n3e38" + leave, xy, " xmax - xmin too wide to scale\n", xmax},
      {yextent + "100\n1e-38" + leave, xy, " y extent too narrow to scale\n", ymax},
      {yextent + "100\n1e38" + leave, rose, " y extent too wide to scale\n", ymax},
  };
  const std::string faults = file_text(std::string(QOV_TEST_DATA) + "/analysis/faults.txt");
  for (const Case& c : cases) {
    // Strikes beyond an x axis reset to 0 .. 10 are refused one by one, each
    // frame waiting for a RETURN; the menu skips the RETURNs left over.
    const QovRun run = run_qov("\n100\n1000\nfaults.txt\n\n\n\n99\n" + c.setup + "111\n" + c.page +
                                   std::string(40, '\n') + "99\n9999\n\n",
                               {{{"faults.txt", faults}}});
    ASSERT_EQ(run.status, 0) << c.setup << run.masked;
    const std::string& t = run.masked;
    EXPECT_TRUE(in_order(t, {c.refusal, " ==> RESET to:\n", c.reset, "Ready to close the PostScript plot file"}))
        << c.setup << t;
    EXPECT_FALSE(contains(t, " in meters =")) << c.setup << t;
    EXPECT_FALSE(contains(t, "UNRECOVERABLE")) << c.setup;
  }
}

// The bin counts of each listed histogram without weighting, in the order
// listed: the third TAB-separated field of its bin lines.
std::vector<std::vector<int>> listed_counts(const std::string& transcript) {
  std::vector<std::vector<int>> listed;
  bool standard = false, table = false;
  for (const std::string& line : lines_of(transcript)) {
    const std::vector<std::string> f = split_tabs(line);
    if (line == " N STANDARD (NO WEIGHTING)") standard = true;
    if (standard && f.size() == 3 && f[0] == "       Xmin") {
      listed.emplace_back();
      table = true;
    } else if (table && f.size() == 3) {
      listed.back().push_back(std::stoi(f[2]));
    } else if (table) {
      table = standard = false;
    }
  }
  return listed;
}

// Counts of whole degrees in bins of 5 from lo, the last bin closed.
std::vector<int> counts_of(const std::vector<int>& values, int lo, int nbin) {
  std::vector<int> c(static_cast<std::size_t>(nbin), 0);
  for (int v : values) ++c[static_cast<std::size_t>(std::min((v - lo) / 5, nbin - 1))];
  return c;
}

// Angles typed in whole degrees on the bounds of the 5-degree bins (5, 10,
// 355, a dip of 85, a rake of 175) are counted in the bin each bound opens,
// in the listings of the fault display (page 300: strike, dip, rake) and of
// the stress display (page 201: azimuth and plunge of S1, S2, S3).
TEST(HistogramE2e, WholeDegreesOnBinBoundsCountInTheBinTheyOpen) {
  struct Listing {
    int lo, nbin;
    std::vector<int> values;
  };
  struct Case {
    std::string name, table, answers;
    std::vector<Listing> listings;
  };
  const std::vector<int> strike = {5, 10, 355, 90, 180, 270, 45, 135, 225, 315, 0};
  const std::vector<int> dip = {85, 5, 10, 45, 60, 30, 15, 75, 20, 50, 90};
  const std::vector<int> rake = {5, -5, -90, 90, 175, -175, 0, 45, -45, 120, 180};
  std::string faults = " 'Bounds'\n 'strike'\t'dip'\t'rake'\n";
  char row[64];
  for (std::size_t i = 0; i < strike.size(); ++i) {
    std::snprintf(row, sizeof row, " %d %d %d\n", strike[i], dip[i], rake[i]);
    faults += row;
  }
  // Orthogonal axes: S1 (a, p), S2 (a + 90, 0), S3 (a + 180, 90 - p).
  const int axes[5][6] = {{5, 85, 95, 0, 185, 5},
                          {10, 10, 100, 0, 190, 80},
                          {355, 45, 85, 0, 175, 45},
                          {270, 20, 0, 0, 90, 70},
                          {45, 60, 135, 0, 225, 30}};
  std::string tensors = " 'Axes'\n 'names'\n";
  std::vector<Listing> axis_listings;
  for (int k = 0; k < 3; ++k) {
    Listing az{0, 72, {}}, pl{0, 18, {}};
    for (const auto& a : axes) {
      az.values.push_back(a[2 * k]);
      pl.values.push_back(a[2 * k + 1]);
    }
    axis_listings.push_back(az);
    axis_listings.push_back(pl);
  }
  for (const auto& a : axes) {
    std::snprintf(row, sizeof row, " %d %d %d %d %d %d 0.5\n", a[0], a[1], a[2], a[3], a[4], a[5]);
    tensors += row;
  }
  const std::vector<Case> cases = {
      {"faults.txt", faults, "100\n1\n1000\nfaults.txt\n\n\n\n99\n111\n33\n1\n300\n\n\n99\n",
       {{0, 72, strike}, {0, 18, dip}, {-180, 72, rake}}},
      {"axes.txt", tensors, "200\n100\n250\n99\n1\n1000\naxes.txt\n\n\n\n99\n211\n33\n1\n201\n\n\n99\n",
       axis_listings},
  };
  for (const Case& c : cases) {
    const QovRun run = run_qov("\n" + c.answers + "9999\n\n", {{{c.name, c.table}}});
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::vector<std::vector<int>> listed = listed_counts(run.masked);
    ASSERT_EQ(listed.size(), c.listings.size()) << c.name;
    for (std::size_t i = 0; i < listed.size(); ++i) {
      const Listing& l = c.listings[i];
      EXPECT_EQ(listed[i], counts_of(l.values, l.lo, l.nbin)) << c.name << " listing " << i + 1;
    }
  }
}

}  // namespace
}  // namespace qov::e2e
