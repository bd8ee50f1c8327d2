// The axes through the real program: the start-up notices, the axes menu of
// main menu code 14 from the keyboard and from a command file.
#include <gtest/gtest.h>

#include <string>

#include "../main/qov_run.h"

namespace qov::e2e {
namespace {

bool contains(const std::string& t, const std::string& part) { return t.find(part) != std::string::npos; }

// Each part found after the one before.
bool in_order(const std::string& text, std::initializer_list<std::string> parts) {
  std::size_t at = 0;
  for (const std::string& p : parts) {
    const std::size_t found = text.find(p, at);
    if (found == std::string::npos) return false;
    at = found + p.size();
  }
  return true;
}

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

}  // namespace
}  // namespace qov::e2e
