// Tests of the main program's tables and helpers: the start-up order, the
// menu lines and their codes, the lines shown by the data sets, dispatch of
// unknown codes, the plot file name rebuilt from the fault file name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/menu_state.h"
#include "axes/axes.h"
#include "columnfile/columnfile.h"
#include "diagrams/diagrams.h"
#include "display/fault_display.h"
#include "display/stress_display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "main/main_program.h"
#include "maps/maps.h"
#include "maps/projection/projection.h"
#include "maps/site_map.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/clock.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "search/search.h"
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

// Every named block of the program, as bytes; the misfit results of
// fsxsttblk, which the start-up leaves alone, are not among them.
struct Block {
  const char* name;
  unsigned char* at;
  std::size_t size;
};
template <typename T>
Block block(const char* name, T& b) {
  return {name, reinterpret_cast<unsigned char*>(&b), sizeof b};
}
std::vector<Block> every_block() {
  return {block("readrealsetup", readrealsetup), block("fsblk1", fsblk1), block("fsblk2", fsblk2),
          block("sttblk1", sttblk1), block("sttblk2", sttblk2), block("iocom", iocom),
          block("runinfo3com", runinfo3com), block("anglerad", anglerad), block("angleradi", angleradi),
          block("anglerads", anglerads), block("plt1blk", plt1blk), block("plt2blk", plt2blk),
          block("pltcharblk", pltcharblk), block("pltbuff1", pltbuff1), block("ptblock", ptblock),
          block("cc2dbuff", cc2dbuff), block("cc3dbuff", cc3dbuff), block("plevblock", plevblock),
          block("pfixblock", pfixblock), block("axisblk7a", axisblk7a), block("axisblk7b", axisblk7b),
          block("gridxy", gridxy), block("sttdisplayset", sttdisplayset), block("fsdisplayset", fsdisplayset),
          block("stt2shvpar", stt2shvpar), block("yregframw", yregframw), block("sttreadpar", sttreadpar),
          block("fsxsttblk.kdrake", fsxsttblk.kdrake), block("fsxsttblk.kr0match", fsxsttblk.kr0match),
          block("fsxsttblk.kerr", fsxsttblk.kerr), block("fsxsttblk.ktau", fsxsttblk.ktau),
          block("fsxsttblk.ksign", fsxsttblk.ksign), block("fsxsttblk.kprake", fsxsttblk.kprake),
          block("fsreadpar", fsreadpar), block("fsinvblk", fsinvblk), block("blkhst8", blkhst8),
          block("qovhisblk", qovhisblk),
          block("sprojtype", sprojtype), block("schmidtparams", schmidtparams), block("wulfparams", wulfparams),
          block("dspgcbk", dspgcbk), block("dspaxbk", dspaxbk), block("stefram2", stefram2),
          block("mohfram", mohfram), block("frohprojblk", frohprojblk), block("projtype", projtype),
          block("llpparam", llpparam), block("llorig", llorig), block("ellipsoid", ellipsoid),
          block("ellipsoidchoice", ellipsoidchoice), block("localframe", localframe),
          block("forimwpoly", forimwpoly), block("gridll", gridll), block("mapfspar", mapfspar),
          block("mapshpar", mapshpar), block("contoursset", contoursset), block("mappointset", mappointset),
          block("sitemapset", sitemapset), block("ransearchblk", ransearchblk), block("fs2steffpar", fs2steffpar),
          block("stt2cpspar", stt2cpspar), block("sttoptimpar", sttoptimpar), block("sttoptimwork", sttoptimwork),
          block("fsxsttparam3", fsxsttparam3), block("fsxsttkept", fsxsttkept)};
}
std::vector<std::vector<unsigned char>> bytes_of(const std::vector<Block>& blocks) {
  std::vector<std::vector<unsigned char>> out;
  for (const Block& b : blocks) out.emplace_back(b.at, b.at + b.size);
  return out;
}

// The reset for the tests leaves every block as the start-up of a run leaves
// it, whatever it held (the clock read the same).
TEST(MainProgram, ResetGivesEveryBlockItsStartUpState) {
  platform::ClockStandIn fixed;
  fixed.now = {2024, 9, 14, 10, 11, 12, 0};
  fixed.count = 1000;
  fixed.cpu = 0.5f;
  platform::set_clock_stand_in(&fixed);
  fio::attach_output_buffer(6);
  qovreset();
  MainLocals m;
  fio::attach_input_text(5, "\n");  // the RETURN the start banner waits for
  qovstartup(m);
  const std::vector<Block> blocks = every_block();
  const auto started = bytes_of(blocks);
  // Every byte of every block changed (a 1 is a valid value of each field).
  for (const Block& b : blocks) std::memset(b.at, 1, b.size);
  qovreset();
  fio::reset_units();
  platform::set_clock_stand_in(nullptr);
  const auto reset = bytes_of(blocks);
  for (std::size_t k = 0; k < blocks.size(); ++k) EXPECT_TRUE(reset[k] == started[k]) << blocks[k].name;
}

// The reset writes the start-up's lines to unit 6 as they come, after what
// the unit collected before, and reads no answer: the start banner and its
// pause are not part of it, and no step stops at an error.
TEST(MainProgram, ResetWritesTheStartUpLinesAndReadsNothing) {
  fio::reset_units();
  fio::attach_output_buffer(6);
  iocom.iunstdout = 6;
  fio::write(6, "(a)", {"before the reset"});
  fio::attach_input_text(5, "first answer\n");
  qovreset();
  const std::string t = fio::take_output(6);
  EXPECT_EQ(t.rfind("before the reset\n", 0), 0u) << t;
  for (const char* shown : {" INITIALIZING INPUT/OUTPUT\n", " INITIALISING RUN INFO\n", " Initializing /anglerad/ block\n",
                            " INITIALIZING FAULT DATA DISPLAY\n", " INITIALIZING FAULT x TENSOR array\n"})
    EXPECT_NE(t.find(shown), std::string::npos) << shown << t;
  for (const char* absent : {"MAIN PROGRAM", "HIT RETURN", "ERROR", "WARNING"})
    EXPECT_EQ(t.find(absent), std::string::npos) << absent << t;
  EXPECT_EQ(iocom.iunstdout, 6);
  EXPECT_TRUE(iocom.lpause);
  EXPECT_EQ(runinfo3com.irlevel, 1);
  EXPECT_EQ(runinfo3com.routname(1).sv(), "qov        ");
  std::string line;
  EXPECT_EQ(fio::read_record(5, line), fio::kOk);
  EXPECT_EQ(line, "first answer");
  fio::reset_units();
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
    qovplotname(m, c.filfs);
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
