// Tests of the output levels: the table of main menu code 5100, editing one
// switch, the modes of the single-switch routine and its range refusal.
#include <gtest/gtest.h>

#include <string>

#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "support/text.h"

namespace qov {

using support::contains;

namespace {

// Gives each test the start levels, 1 and 2 on and 3 off, with unit 6 captured in memory. The
// tests supply the menu answers as text on unit 5, call the routine, then check both the captured
// output and the switches in the shared iocom.
class OutputLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    // The buffer must be attached before initsio2, which writes its notice to unit 6; the notice
    // is then dropped so that tests see only their own output.
    fio::attach_output_buffer(6);
    initsio2(5);
    fio::take_output(6);
  }
  void TearDown() override { fio::reset_units(); }
};

TEST_F(OutputLevels, TableAtStart) {
  fio::attach_input_text(5, "99\n");
  moutputn();
  const std::string out = fio::take_output(6);
  EXPECT_TRUE(contains(out,
                       " -------------------------------------------\n"
                       " STANDARD OUTPUT CONTROLS\n"
                       " -------------------------------------------\n"
                       " |level|enabled|...........command\n"
                       " |  1  |   T   |................ 1\n"
                       " |  2  |   T   |................ 2\n"
                       " |  3  |   F   |................ 3\n"
                       " -------------------------------------------\n"
                       " EXIT THIS SUBROUTINE ..................99\n"))
      << out;
}

// Level 2 switched off and level 3, the last of the table, switched on.
TEST_F(OutputLevels, SwitchOneLevelFromTheTable) {
  struct Case {
    int level;
    const char* answer;
    bool before, after;
  };
  for (const Case& c : {Case{2, "n", true, false}, Case{3, "y", false, true}}) {
    SCOPED_TRACE(c.level);
    // Without this second start, level 2 would still be off from the first case when level 3 is
    // tried, and the check of the untouched level would fail.
    initsio2(5);
    fio::take_output(6);
    const std::string level = std::to_string(c.level);
    // For level 2 the answers run: 2 picks the row, 10 asks the question, n switches it off, the
    // first 99 leaves the level's own menu and the second leaves the table.
    fio::attach_input_text(5, level + "\n10\n" + c.answer + "\n99\n99\n");
    moutputn();
    EXPECT_TRUE(iocom.lwito(1));
    // The level that is not edited must keep its start value: T for 2, F for 3.
    EXPECT_EQ(iocom.lwito(2), c.level == 2 ? c.after : true);
    EXPECT_EQ(iocom.lwito(3), c.level == 3 ? c.after : false);
    const std::string out = fio::take_output(6);
    EXPECT_TRUE(contains(out, " Output level =    " + level + "\n Enabled      = " + (c.before ? "T" : "F") + "\n"))
        << out;
    EXPECT_TRUE(contains(out, " enable level " + level + " output ?\n"));
    EXPECT_TRUE(contains(out, " Modify set up .........................10\n"
                              " SET & EXIT ............................99\n"));
    // The table is shown again after the edit, with the new value, whatever the level.
    const std::string row = " |  " + level + "  |   " + (c.after ? "T" : "F") + "   |................ " + level;
    EXPECT_TRUE(contains(out, row + "\n"));
  }
}

TEST_F(OutputLevels, UnknownAnswerShowsTheMenuAgain) {
  fio::attach_input_text(5, "7\n99\n");
  moutputn();
  const std::string out = fio::take_output(6);
  std::size_t n = 0;
  // Counts the titles: one for the first table and one for the table shown again after the answer
  // 7.
  for (std::size_t p = out.find("STANDARD OUTPUT CONTROLS"); p != std::string::npos;
       p = out.find("STANDARD OUTPUT CONTROLS", p + 1)) {
    ++n;
  }
  EXPECT_EQ(n, 2u);
  EXPECT_FALSE(contains(out, "ERROR"));
}

TEST_F(OutputLevels, SingleSwitchModes) {
  // In every row the stored value and the caller's value start out opposite, so the result tells
  // which of the two was used. Mode 0, for example, starts with stored F and caller T; leaving
  // with 99 gives T in both, so the caller's value was taken and stored.
  struct Case {
    int inter;
    bool stored, lval_in;
    const char* answers;
    bool lval_out, stored_out;
  } cases[] = {
      {1, false, true, "", true, true},     // stores the caller's value
      {5, true, false, "", false, false},
      {3, true, false, "", true, true},     // returns the stored value
      {2, false, true, "99\n", false, false},  // edits the stored value: 99 keeps it
      {2, false, true, "10\ny\n99\n", true, true},
      {0, false, true, "99\n", true, true},  // edits the caller's value
      {4, true, false, "10\n\n99\n", false, false},  // an empty answer keeps the value shown
  };
  for (const Case& c : cases) {
    iocom.lwito(3) = c.stored;
    fio::attach_input_text(5, c.answers);
    bool lval = c.lval_in;
    moutput1(lval, 3, c.inter);
    EXPECT_EQ(lval, c.lval_out) << "mode " << c.inter;
    EXPECT_EQ(iocom.lwito(3), c.stored_out) << "mode " << c.inter;
    const std::string out = fio::take_output(6);
    // The even modes 0, 2 and 4 open the menu; the odd ones 1, 3 and 5 work silently and need no
    // answers.
    EXPECT_EQ(contains(out, "STANDARD OUTPUT CONTROLS"), c.inter % 2 == 0) << "mode " << c.inter;
  }
}

TEST_F(OutputLevels, LevelOutsideOneToThreeIsRefused) {
  // With the pause off, the refusal does not wait for a key, and no input is attached here.
  iocom.lpause = false;
  // The nearest values outside each end of the range.
  for (int ilev : {0, 4}) {
    bool lval = false;
    moutput1(lval, ilev, 1);
    const std::string out = fio::take_output(6);
    EXPECT_TRUE(contains(out, " output level =    " + std::to_string(ilev) + "\n level min    = 1\n"
                              " level max    =     3\n OUT OF RANGE\n ===> EXITING WITHOUT ACTION\n"))
        << out;
    // Mode 1 would store the caller's false, so levels 1 and 2 still being on shows that the
    // refused call changed neither.
    EXPECT_TRUE(iocom.lwito(1));
    EXPECT_TRUE(iocom.lwito(2));
    EXPECT_FALSE(iocom.lwito(3));
  }
}

}  // namespace
}  // namespace qov
