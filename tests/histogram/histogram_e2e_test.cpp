// The histogram set-up through the real qov program: the start-up lines, main
// menu code 32 on piped answers and from a command file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../main/qov_run.h"
#include "histogram_testing.h"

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

}  // namespace
}  // namespace qov::e2e
