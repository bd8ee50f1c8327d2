// The axes through the real program: the start-up notices, the axes menu of
// main menu code 14 from the keyboard and from a command file, and plot pages
// drawn after set-ups at the ends of what integers and reals hold.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/gs_render.h"
#include "support/qov_run.h"
#include "support/scratch_dir.h"
#include "support/text.h"

namespace qov::e2e {
namespace {

TEST(AxesRun, StartUpPresetsTheAxesAfterThePageLayout) {
  const QovRun run = run_qov("\n9999\n");
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.status, 0);
  const std::string& t = run.masked;
  EXPECT_TRUE(in_order(t, {" INITIALIZING PLOT SCALING\n", "@ subroutine sqovaxis", " INITIALIZING QOV AXES\n",
                           "@ subroutine snaxis", " INITIALIZING AXES\n", " INITIALIZING FAULT DATA TYPE\n"}))
      << t;
  EXPECT_TRUE(in_order(t, {" Modify plot attributes ................12\n",
                           " Modify axes ...........................14\n",
                           " Close plot file .......................20\n"}));
  EXPECT_FALSE(contains(t, "INITIALIZING AXIS NB"));
}

// Axis 7: increment 0 is repaired to half the range, then 2 ticks per number.
// The empty line after the second 99 answers the pause of the warning.
constexpr const char* kAxis7 = "14\n7\n22\n0\n99\n\n27\n2\n99\n99\n";

TEST(AxesRun, AxesMenuRepairsAnIncrementFromTheKeyboard) {
  const QovRun run = run_qov(std::string("\n") + kAxis7 + "9999\n");
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.status, 0);
  const std::string& t = run.masked;
  EXPECT_TRUE(in_order(t, {" AXIS SET UP\n", " Angular Error        ............ 7\n",
                           " Go through all axes.............100\n", " EXIT.............................99\n",
                           " SETTING UP AXIS #    7\n", " increment .......................22    30.000\n",
                           " Enter annotation increment\n", " Inconsistent annotation increment:\n",
                           " initial value      =     0.000\n", " final   value      =   180.000\n",
                           " increment          =     0.000\n", " => RESET increment =    90.000\n",
                           " increment .......................22    90.000\n",
                           " Enter nb of tics intervals for label\n", " New value =             2\n",
                           " nb of tics intervals for label ..27    2\n", " AXIS SET UP\n"}))
      << t;
}

TEST(AxesRun, AxesMenuFromACommandFileHidesTheGatedLines) {
  const QovRun run = run_qov("\n5000\n5001\n\n\n9999\n",
                             {{{"cmd380.txt", std::string(kAxis7).replace(std::string(kAxis7).find("99\n\n"), 4,
                                                                           "99\n") + "5000\n5002\n"}}});
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.status, 0);
  const std::string& t = run.masked;
  const std::string inside = t.substr(t.find("Level 2 standard output disabled"),
                                      t.find("Level 2 standard output enabled") -
                                          t.find("Level 2 standard output disabled"));
  EXPECT_TRUE(in_order(inside, {"@ subroutine snaxis", "@ subroutine s1axis1", " Enter annotation increment\n",
                                " Inconsistent annotation increment:\n", " => RESET increment =    90.000\n",
                                " ===> HIT RETURN TO RESUME COMMANDS\n", " New value =             2\n"}))
      << inside;
  EXPECT_FALSE(contains(inside, "Go through all axes"));
  EXPECT_FALSE(contains(inside, "increment ......................."));
  EXPECT_FALSE(contains(inside, "Angular Error"));
}

// Reads the analysis test faults and tensors, then `rest`.
std::string with_data(const std::string& rest) {
  return "\n100\n1000\nfaults.txt\n\n\n\n99\n200\n1000\ntensors.txt\n\n\n\n99\n" + rest;
}

// Answers for the pauses of the warnings a page may show, taken by the menus
// that follow as nothing.
const std::string kPauses(150, '\n');

struct PageCase {
  const char* name;
  std::string answers;
  const char* plot;                     // the plot file written
  std::vector<std::string> shown, not_shown;  // texts of the plot file
  const char* message;                  // a line of the transcript ("" for none)
};

// The r0 axis (axis 5: 0 to 1 by 0.5, one decimal) edited, then a page that
// draws it; the plot set-ups and scalings that single precision cannot hold.
// Every page keeps to numbers: the plot device is handed none that is not one
// (it would say so).
TEST(AxesRun, PagesAfterSetUpsAtTheEndsOfTheNumbers) {
  const PageCase cases[] = {
      // 20 characters at most: one integer digit, the point and 17 decimals.
      {"decimals", with_data("14\n5\n24\n2147483647\n99\n99\n211\n100\n\nm.ps\n"), "m.ps",
       {"(0.00000000000000000)", "(0.50000000000000000)", "(1.00000000000000000)"}, {"(0.5)"}, ""},
      // A number at every 2147483647th tick: only the first.
      {"numbers", with_data("14\n5\n27\n2147483647\n99\n99\n211\n100\n\nm.ps\n"), "m.ps", {"(0.0)"},
       {"(0.5)", "(1.0)"}, ""},
      // The next tick lies beyond the axis: the first alone.
      {"increment", with_data("14\n5\n22\n1e38\n99\n99\n300\n201\n\na.ps\n"), "a.ps", {"(0.0)"},
       {"(0.5)", "(1.0)"}, ""},
      {"size", with_data("14\n5\n23\n3e38\n24\n15\n99\n99\n211\n100\n\nm.ps\n" + kPauses + "99\n9999\n"), "m.ps",
       {}, {}, ""},
      {"bounds", with_data("14\n5\n1\n-3e38\n2\n3e38\n99\n99\n211\n100\n\nm.ps\n" + kPauses + "99\n9999\n"),
       "m.ps", {}, {}, " USER WINDOW TOO NARROW OR TOO WIDE TO SCALE:"},
      {"symbols", with_data("12\n41\n-1e38\n99\n211\n700\n\nt.ps\n" + kPauses + "99\n9999\n"), "t.ps", {}, {}, ""},
      // The third 99 answers the pause after the refusal (without one, the
      // main menu takes it as no command).
      {"matrix", with_data("11\n10\n6\ny\n\n\n1e38\n\n\n\n99\n99\n99\n300\n301\n\na.ps\n" + kPauses + "345\n" +
                           kPauses + "99\n9999\n"),
       "a.ps", {}, {}, " USER -> CM CONVERSION BEYOND SINGLE PRECISION:"},
  };
  const std::string data = QOV_TEST_DATA "/analysis/";
  for (const PageCase& c : cases) {
    const support::ScratchDir scratch("qovaxes");
    ASSERT_TRUE(scratch.ok());
    const std::string& dir = scratch.path();
    gsrender::run("cp '" + data + "faults.txt' '" + data + "tensors.txt' '" + dir + "/'");
    std::ofstream(dir + "/answers.txt") << c.answers;
    const auto r = gsrender::run("cd '" + dir + "' && timeout 60 '" QOV_BINARY "' < answers.txt");
    const std::string ps = support::file_text(dir + "/" + c.plot);
    EXPECT_FALSE(ps.empty()) << c.name;
    for (const std::string& t : c.shown) EXPECT_TRUE(contains(ps, t)) << c.name << ": " << t;
    for (const std::string& t : c.not_shown) EXPECT_FALSE(contains(ps, t)) << c.name << ": " << t;
    for (const char* bad : {"NaN", "Infinity", "Cannot Invert"}) EXPECT_FALSE(contains(r.out, bad)) << c.name << ": " << bad;
    if (*c.message) {
      EXPECT_TRUE(contains(r.out, std::string(c.message) + "\n")) << c.name;
    }
  }
}

}  // namespace
}  // namespace qov::e2e
