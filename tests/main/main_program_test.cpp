// Tests of the main program's tables and helpers: the start-up order, the
// menu lines and their codes, the lines shown by the data sets, dispatch of
// unknown codes, the plot file name rebuilt from the fault file name.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "columnfile/columnfile.h"
#include "fault/fault.h"
#include "main/main_program.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {
namespace {

TEST(MainProgram, StartupBeginsWithTheRunEnvironment) {
  const auto steps = startup_table();
  ASSERT_GE(steps.size(), 5u);
  const char* order[] = {"initsio2", "smaininfo2", "progheadxw2", "swpinfo", "trigoset"};
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(steps[k].routine, order[k]);
}

// A second start-up in the same process (a driver that runs the program
// many times) leaves nothing of the data sets and the column reader's datum
// of the first run: a null value in a later read cannot pick up an old datum.
// The resets that a fuzz input starts with; the start-up of a new process
// finds the blocks in that state already.
TEST(MainProgram, ResetsClearTheDataSetsAndTheColumnReader) {
  fio::attach_output_buffer(6);
  fsblk1.nfs = 2;
  fsblk1.rfs(2, 3) = 7.5f;
  fsblk1.egfs(1, 2, 3, 2) = 0.5f;
  fsblk2.cfs(2) = "old label";
  sttblk1.nstt = 1;
  sttblk1.rstt(1, 4) = 12345.0f;
  sttblk2.cstt(1, 1) = "old tensor";
  readrealsetup.rr(2) = 99.0f;
  readrealsetup.nfcol = 4;
  readrealreset();
  fsreset();
  sttreset();
  MainLocals m;
  qovstartup(m);
  fio::reset_units();
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_EQ(fsblk1.rfs(2, 3), 0.0f);
  EXPECT_EQ(fsblk1.egfs(1, 2, 3, 2), 0.0f);
  EXPECT_EQ(fsblk2.cfs(2).sv(), std::string(21, ' '));
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_EQ(sttblk1.rstt(1, 4), 0.0f);
  EXPECT_EQ(sttblk2.cstt(1, 1).sv(), std::string(25, ' '));
  EXPECT_EQ(readrealsetup.rr(2), 0.0f);
  EXPECT_EQ(readrealsetup.nfcol, 0);
  // The type tables are built again after the reset.
  EXPECT_EQ(fsblk1.idtypfs(1), 100);
  EXPECT_EQ(sttblk1.idtypstt(1), 200);
}

// A command line is its text padded with dots up to its numeric code.
TEST(MainProgram, CommandLinesEndWithTheirCode) {
  std::set<int> codes;
  for (const MainMenuLine& line : main_menu_table()) {
    if (line.code == 0) {
      EXPECT_EQ(line.run, nullptr);
      continue;
    }
    EXPECT_TRUE(codes.insert(line.code).second) << "code " << line.code << " twice";
    EXPECT_NE(line.run, nullptr);
    const std::string text(line.text);
    const std::string code = std::to_string(line.code);
    ASSERT_GT(text.size(), code.size());
    EXPECT_EQ(text.substr(text.size() - code.size()), code) << text;
    const char before = text[text.size() - code.size() - 1];
    EXPECT_TRUE(before == '.' || before == ' ') << text;
    EXPECT_EQ(text.size(), 41u) << text;
  }
  for (int code : {1, 2, 5000, 5100, 9999}) EXPECT_TRUE(codes.count(code)) << code;
}

TEST(MainProgram, UnknownCodesDoNothing) {
  fio::attach_output_buffer(6);
  initsio2(5);
  fio::take_output(6);
  MainLocals m;
  for (int code : {0, 3, 99, 5001, 12345, -1}) {
    EXPECT_FALSE(qovdispatch(m, code));
    EXPECT_EQ(fio::take_output(6), "") << code;
    EXPECT_FALSE(m.quit);
  }
  fio::reset_units();
}

TEST(MainProgram, PlotFileNameFromTheFaultFile) {
  struct Case {
    const char* filfs;
    const char* prefix;
    const char* plotfile;
  } cases[] = {
      {"data.txt", "data", "data.qov.ps"},
      {"ab", "ab  ", "ab  .qov.ps"},
      {"none", "none", "none.qov.ps"},
      {"faults_2024.txt", "faul", "faul.qov.ps"},
      {"a b.txt", "a b.", "a b..qov.ps"},
  };
  for (const Case& c : cases) {
    MainLocals m;
    plotname_from(m, c.filfs);
    EXPECT_EQ(m.plotprefix.sv(), c.prefix);
    EXPECT_EQ(m.plotfile.trimmed(), c.plotfile);
  }
}

TEST(MainProgram, MenuAtLevelTwoOffIsItsHeaderOnly) {
  fio::attach_output_buffer(6);
  initsio2(5);
  fio::take_output(6);
  MainLocals m;
  m.plotprefix = "qov";
  m.plotfile = "qov.ps";
  iocom.lwito(2) = false;
  qovmenu(m);
  const std::string head = fio::take_output(6);
  EXPECT_EQ(std::count(head.begin(), head.end(), '\n'), 3);
  iocom.lwito(2) = true;
  qovmenu(m);
  const std::string full = fio::take_output(6);
  EXPECT_EQ(full.substr(0, head.size()), head);
  EXPECT_NE(full.find(" Plot file prefix : qov \n plot file name : qov.ps\n"), std::string::npos) << full;
  EXPECT_NE(full.find(" QUIT ................................9999\n " + std::string(50, '@') + "\n"), std::string::npos);
  fio::reset_units();
}

// The command lines that need data are shown by what the two sets hold: the
// writers and displays by a type, 130 by type 150, 155 by stress axes, 250
// and 255 by fault slip, 260 by slip and a stress ratio, 300 by slip and a
// stress type, 310 by two or more coordinates in either set (whatever the
// other holds). Every stress type has axes and a ratio.
TEST(MainProgram, CommandLinesThatNeedDataFollowTheDataSets) {
  fio::attach_output_buffer(6);
  initsio2(5);
  int none = 0;
  fstype(none, 5);
  stttype(none, 5);
  const int conditional[] = {101, 111, 130, 155, 201, 211, 230, 250, 255, 260, 300, 310};
  struct Case {
    int fault_id, stress_id;  // fault coordinates: 1 for 411, 3 for 313; stress: 2 for 202, 3 for 203
    std::set<int> shown;
  } cases[] = {
      {0, 0, {}},
      {100, 0, {101, 111, 250, 255}},
      {150, 0, {101, 111, 130, 250, 255}},
      {400, 0, {101, 111}},
      {411, 0, {101, 111}},
      {313, 0, {101, 111, 250, 255, 310}},
      {0, 200, {155, 201, 211, 230}},
      {0, 202, {155, 201, 211, 230, 310}},
      {0, 203, {155, 201, 211, 230, 310}},
      {100, 200, {101, 111, 155, 201, 211, 230, 250, 255, 260, 300}},
      {400, 200, {101, 111, 155, 201, 211, 230}},
      {411, 202, {101, 111, 155, 201, 211, 230, 310}},
  };
  std::map<int, std::string> lines;
  for (const MainMenuLine& line : main_menu_table()) lines[line.code].append(" ").append(line.text).append("\n");
  for (const Case& c : cases) {
    int f = c.fault_id, t = c.stress_id;
    fstype(f, 1);
    stttype(t, 1);
    fio::take_output(6);
    MainLocals m;
    qovmenu(m);
    const std::string menu = fio::take_output(6);
    for (const int code : conditional) {
      EXPECT_EQ(menu.find(lines[code]) != std::string::npos, c.shown.count(code) == 1)
          << "fault type " << c.fault_id << ", stress type " << c.stress_id << ", line " << code;
    }
  }
  fsreset();
  sttreset();
  fio::reset_units();
}

}  // namespace
}  // namespace qov
