// Tests of the run information: the block written at the head of outputs
// for every run-information code and routine depth, its set-up dialog and
// the routine-level bookkeeping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/fortio.h"
#include "run_info_fixture.h"
#include "runenv/runenv.h"
#include "support/text.h"

namespace qov {

using support::contains;
using support::lines_of;

namespace {

constexpr int kTable = 23;  // the result table's unit

// The tests share global state: the run information, the units and the clock. SetUp therefore
// rebuilds them in a fixed order and TearDown puts them back, so a level or code left by one test
// cannot reach the next.
class RunInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    // Units 6 and 23 go to memory before initsio2 runs, so whatever the set-up writes to unit 6
    // lands in the buffer and is dropped by the take_output below. Without that, a test expecting
    // an empty unit 6 could see set-up text.
    fio::attach_output_buffer(6);
    fio::attach_output_buffer(kTable);
    initsio2(5);
    // With pauses off, a warning frame does not wait for a line of input; CodeDialog turns them on
    // again because it answers one.
    iocom.lpause = false;
    fio::take_output(6);
    platform::ClockStandIn fixed;
    fixed.now = {2024, 9, 14, 10, 11, 12, 0};
    platform::set_clock_stand_in(&fixed);
    runinfotest::known_run_info();
  }
  void TearDown() override {
    platform::set_clock_stand_in(nullptr);
    runinfo3com = RunInfo3Com{};
    fio::reset_units();
  }
};

// The code works as two switches: 2 and 3 leave out the user and host line, 1 and 3 leave out the
// command line. Code 2 thus keeps "Command = 300" but has no "By" line, and code 3 has neither.
// The program and subroutine lines appear under all four codes.
TEST_F(RunInfo, BlockForEveryCodeAndDepth) {
  struct Case {
    int code;
    int depth;  // registered routines below the main program
    std::vector<std::string> lines;
  } cases[] = {
      {0, 0, {" Run on 2024-09-14 at 10:11:12", " By alice on host.example", " System : Linux6.8.0 i86-2.4GHz",
              " Main program : qov v38.4 on 2024-09-14", " Command = 300"}},
      {1, 1, {" Run on 2024-09-14 at 10:11:12", " By alice on host.example", " System : Linux6.8.0 i86-2.4GHz",
              " Main program : qov v38.4 on 2024-09-14", " Subroutine 1 : fsxsttanaly v3.1 on 2024-01-02"}},
      {2, 2, {" Run on 2024-09-14 at 10:11:12", " System : Linux6.8.0 i86-2.4GHz",
              " Main program : qov v38.4 on 2024-09-14", " Subroutine 1 : fsxsttanaly v3.1 on 2024-01-02",
              " Subroutine 2 : hstwrite v1.0 on 2023-05-06", " Command = 300"}},
      {3, 2, {" Run on 2024-09-14 at 10:11:12", " System : Linux6.8.0 i86-2.4GHz",
              " Main program : qov v38.4 on 2024-09-14", " Subroutine 1 : fsxsttanaly v3.1 on 2024-01-02",
              " Subroutine 2 : hstwrite v1.0 on 2023-05-06"}},
  };
  for (const Case& c : cases) {
    // Registration counts up from the main program at level 1, so a depth of 2 ends at level 3,
    // with the subroutines in slots 2 and 3.
    runinfo3com.irlevel = 1;
    runinfo3com.iruninfo = c.code;
    // Names come padded to 11 characters and versions with a leading blank; the block prints them
    // trimmed, " 3.1" as "v3.1".
    if (c.depth >= 1) ssubinfo2("fsxsttanaly", " 3.1", "2024-01-02");
    if (c.depth >= 2) ssubinfo2("hstwrite   ", " 1.0", "2023-05-06");
    scmndinfo(300);
    writeruninfo2(kTable);
    EXPECT_EQ(lines_of(fio::take_output(kTable)), c.lines) << "code " << c.code;
    // As long as the depth fits the stored levels, registration and writing put no warning on unit
    // 6.
    EXPECT_EQ(fio::take_output(6), "") << "code " << c.code;
    // The exits pass "x" for name, version and date and still bring the level back to 1: leaving a
    // routine lowers the count without matching it against what was registered.
    for (int k = 0; k < c.depth; ++k) ssubexitinfo("x", "x", "x");
    EXPECT_EQ(runinfo3com.irlevel, 1);
  }
}

// There are three slots: the main program and two subroutines. A third subroutine raises the level
// to 4 but leaves slot 3 with the second one, so entries and exits stay paired even when the text
// is lost.
TEST_F(RunInfo, FourthLevelIsCountedNotStored) {
  runinfo3com.iruninfo = 2;
  ssubinfo2("fsxsttanaly", " 3.1", "2024-01-02");
  ssubinfo2("fsnx1stanal", " 2.0", "2024-01-03");
  // Drops earlier output so that the warning examined below can come from the third registration
  // alone.
  fio::take_output(6);
  ssubinfo2("hstwrite   ", " 1.0", "2023-05-06");
  EXPECT_EQ(runinfo3com.irlevel, 4);
  EXPECT_EQ(runinfo3com.routname(3).trimmed(), "fsnx1stanal");
  const std::string warn = fio::take_output(6);
  EXPECT_TRUE(contains(warn, "WARNING"));
  EXPECT_TRUE(contains(warn, " Current routine level =    4\n"));
  EXPECT_TRUE(contains(warn, " Can store up to level =    3\n"));
  EXPECT_TRUE(contains(warn, " => Subroutine information not registered\n"));

  scmndinfo(300);
  writeruninfo2(kTable);
  // The block counts subroutines while the warning counts levels including the main program, so
  // level 4 of 3 in the warning reads here as subroutine level 3 of 2. The two stored subroutines
  // are still listed, and the command still closes the block.
  const std::vector<std::string> want = {
      " Run on 2024-09-14 at 10:11:12", " System : Linux6.8.0 i86-2.4GHz", " Main program : qov v38.4 on 2024-09-14",
      " Subroutine 1 : fsxsttanaly v3.1 on 2024-01-02", " Subroutine 2 : fsnx1stanal v2.0 on 2024-01-03",
      " Current subroutine level     =    3", " Information only up to level =    2", " Command = 300"};
  EXPECT_EQ(lines_of(fio::take_output(kTable)), want);
  // The same shortfall is reported on unit 6 under the writer's own name, besides the lines in the
  // table.
  const std::string frame = fio::take_output(6);
  EXPECT_TRUE(contains(frame, "subroutine   writeruninf"));
  EXPECT_TRUE(contains(frame, " Current subroutine level     =    3\n"));

  // This exit takes the level from 4 to 3, where the count and the stored slots agree again, and
  // it does so without a message.
  ssubexitinfo("hstwrite   ", " 1.0", "2023-05-06");
  EXPECT_EQ(runinfo3com.irlevel, 3);
  EXPECT_EQ(fio::take_output(6), "");
}

// Slot 1 still holds the name qov from the fixture, so it is the level of 0 that decides. The date
// and system lines are written first, then the error takes the place of the program lines and of
// the command that code 2 would show.
TEST_F(RunInfo, BlockNeverFilled) {
  runinfo3com.irlevel = 0;
  runinfo3com.iruninfo = 2;
  writeruninfo2(kTable);
  const std::vector<std::string> want = {" Run on 2024-09-14 at 10:11:12", " System : Linux6.8.0 i86-2.4GHz",
                                         " *** program information ERROR : routine level < 1 ***"};
  EXPECT_EQ(lines_of(fio::take_output(kTable)), want);
  const std::string frame = fio::take_output(6);
  EXPECT_TRUE(contains(frame, "ERROR"));
  EXPECT_TRUE(contains(frame, " => No program information\n"));
}

// A blank name is written as one blank between the fixed texts "By " and " on", hence three blanks
// in a row. Code 1 is used because it keeps the user line, second in the block.
TEST_F(RunInfo, BlankUserKeepsOneBlank) {
  runinfo3com.iruninfo = 1;
  runinfo3com.usernam = "";
  writeruninfo2(kTable);
  EXPECT_EQ(lines_of(fio::take_output(kTable)).at(1), " By   on host.example");
}

// Level 1 belongs to the main program and is the floor: an exit there leaves the level alone and
// reports under the routine name given by the caller.
TEST_F(RunInfo, ExitBelowTheMainProgramIsRefused) {
  ssubexitinfo("fsxsttanaly", " 3.1", "2024-01-02");
  EXPECT_EQ(runinfo3com.irlevel, 1);
  const std::string frame = fio::take_output(6);
  EXPECT_TRUE(contains(frame, "subroutine   fsxsttanaly"));
  EXPECT_TRUE(contains(frame, " Current routine level =    1\n Cannot decrease subroutine level\n"));
}

// Mode 1 stores the given code, replacing one outside 0 to 3 with 0: 7 and -1 both end as 0. Mode
// 3 copies the stored code to the caller, so 9 becomes 1. Mode 5 sets both to 0. Other values,
// here 6 and -1, change nothing and say so. Mode 2 asks the user and is tested in CodeDialog.
TEST_F(RunInfo, CodeModes) {
  struct Case {
    int stored, icode, inter;
    int icode_after, stored_after;
    const char* message;  // a line the call writes ("" for none)
  } cases[] = {
      {2, 1, 1, 1, 1, ""},
      {2, 7, 1, 0, 0, " ==> RESET run info code =     0\n"},
      {2, -1, 1, 0, 0, " run info code =    -1\n"},
      {1, 9, 3, 1, 1, ""},
      {3, 9, 4 + 1, 0, 0, " INITIALISING RUN INFO\n"},
      {3, 2, 6, 2, 3, " inter =     6\n ===> NO ACTION\n"},
      {3, 2, -1, 2, 3, " inter =    -1\n"},
  };
  for (const Case& c : cases) {
    // Both values are set afresh for each case because swpinfo may change the stored code as well
    // as its argument.
    runinfo3com.iruninfo = c.stored;
    int icode = c.icode;
    swpinfo(icode, c.inter);
    EXPECT_EQ(icode, c.icode_after) << "mode " << c.inter << " code " << c.icode;
    EXPECT_EQ(runinfo3com.iruninfo, c.stored_after) << "mode " << c.inter << " code " << c.icode;
    const std::string out = fio::take_output(6);
    if (*c.message) EXPECT_TRUE(contains(out, c.message)) << out;
    else EXPECT_EQ(out, "");
  }
}

TEST_F(RunInfo, CodeDialog) {
  runinfo3com.iruninfo = 2;
  fio::attach_input_text(5, "4\n\n1\n");  // 4 is refused (its frame pauses on an empty line), then 1
  // The refusal has to pause here, since the empty line between 4 and 1 in the input is meant for
  // it.
  iocom.lpause = true;
  int icode = 0;
  // The argument starts at 0 and the stored code at 2, so a 1 in both can only come from the
  // accepted answer.
  swpinfo(icode, 2);
  EXPECT_EQ(icode, 1);
  EXPECT_EQ(runinfo3com.iruninfo, 1);
  const std::string out = fio::take_output(6);
  for (const char* line : {" -------------------------------------------\n", "    RUN INFORMATION TO WRITE AND PLOT\n",
                           " run info code current value =     2\n",
                           " date+user+host+os+hardw+main+subr+cmnd...0\n",
                           " date+user+host+os+hardw+main+subr     ...1\n",
                           " date          +os+hardw+main+subr+cmnd...2\n",
                           " date          +os+hardw+main+subr     ...3\n", " Enter run info code\n",
                           " inside  [0,3]\n", " outside [0,3]\n", " New value =             1\n"}) {
    EXPECT_TRUE(contains(out, line)) << line;
  }
}

TEST_F(RunInfo, MainRegistrationTakesTheStartReadings) {
  platform::ClockStandIn fixed;
  // These readings differ from those of SetUp, so a date or count kept from there would fail the
  // checks.
  fixed.now = {2025, 3, 1, 0, 0, 5, 0};
  fixed.count = 4242;
  fixed.cpu = 0.25f;
  platform::set_clock_stand_in(&fixed);
  runinfo3com = RunInfo3Com{};
  // A nonzero code is planted so that the 0 expected below proves that registration resets it.
  runinfo3com.iruninfo = 3;
  smaininfo2("qov", "38.4", "2024-09-14");
  const RunInfo3Com& r = runinfo3com;
  EXPECT_EQ(r.irlevel, 1);
  EXPECT_EQ(r.icmnd, 0);
  EXPECT_EQ(r.iruninfo, 0);
  // sv() keeps the padding: the three letters of qov are followed by eight blanks to fill 11
  // characters.
  EXPECT_EQ(r.routname(1).sv(), "qov        ");
  EXPECT_EQ(r.routvers(1).sv(), "38.4");
  EXPECT_EQ(r.date0.sv(), "2025-03-01");
  EXPECT_EQ(r.time0.sv(), "00:00:05");
  EXPECT_EQ(r.iclock0, 4242);
  EXPECT_EQ(r.cpu0, 0.25f);
  EXPECT_TRUE(contains(fio::take_output(6), " INITIALISING RUN INFO\n"));
}

}  // namespace
}  // namespace qov
