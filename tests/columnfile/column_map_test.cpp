// Tests of the variable-to-column map: defaults, the derived counts and names,
// the column resets, the table rows and the commands of its dialog.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "columnfile/columnfile.h"
#include "platform/fortio.h"
#include "support/dialog_fixture.h"
#include "support/qov_run.h"
#include "support/scratch_dir.h"

namespace qov {
namespace {

using testing_dialog::DialogTest;
using testing_dialog::has_line;
using testing_dialog::Lines;

class ColumnMap : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(scratch.ok());
    readrealsetup.ititle = 1;
    readrealsetup.iheader = 2;
  }
  void TearDown() override {
    fio::close(12);
    DialogTest::TearDown();
  }
  void open_file() {
    const std::string path = dir + "/m.txt";
    std::ofstream(path) << "'map title'\n'east' 'north' 'depth'\n1 2 3\n";
    ASSERT_EQ(fio::open(12, path, fio::Status::Old), fio::kOk);
  }
  void map(int nvar, int imodif, int inter) {
    nvara = nvar;
    scol2var2(ier, jcola.data(), jfcola.data(), namvara.data(), nvara, 11, namrcol.data(), ncola, 13, "m.txt", 12,
              imodif, inter);
    out = transcript();
  }
  int ier = -1, nvara = 0, ncola = -1;
  Arr<int, 11> jcola, jfcola;
  Arr<FText<10>, 11> namvara;
  Arr<FText<10>, 13> namrcol;
  Lines out;
  support::ScratchDir scratch{"qov_colmap"};  // removed after the test
  std::string dir = scratch.path();
};

TEST_F(ColumnMap, InitialisationWithoutFile) {
  map(5, 1, 5);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nvara, 0);
  EXPECT_EQ(ncola, 0);
  EXPECT_EQ(readrealsetup.nvar, 0);
  EXPECT_EQ(readrealsetup.jfcol(99), 99);
  EXPECT_EQ(readrealsetup.jcol(99), 13);
  EXPECT_EQ(readrealsetup.namvar(12).trimmed(), "Variable.12");
  // The callers' 10-character names: variable 11 gets the name of variable 1.
  EXPECT_EQ(namvara(11).trimmed(), "Variable.1");
  EXPECT_EQ(namrcol(13).trimmed(), "Nodata.13");
  EXPECT_TRUE(has_line(out, " INITIALIZING VARIABLES<->COLUMNS"));
  EXPECT_TRUE(has_line(out, " Input file not yet open"));
  EXPECT_TRUE(has_line(out, " ===> initializing header"));
}

TEST_F(ColumnMap, DerivedCountsAndNames) {
  open_file();
  jfcola(1) = 3; jfcola(2) = 1; jfcola(3) = 2;
  jcola(1) = 1; jcola(2) = 2; jcola(3) = 5;
  map(3, 1, 1);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(readrealsetup.nfcol, 3);
  EXPECT_EQ(ncola, 5);
  EXPECT_EQ(namrcol(1).trimmed(), "depth");
  EXPECT_EQ(namrcol(2).trimmed(), "east");
  EXPECT_EQ(namrcol(3).trimmed(), "Nodata.3");
  EXPECT_EQ(namrcol(5).trimmed(), "north");
  EXPECT_EQ(readrealsetup.nvar, 3);
  EXPECT_EQ(readrealsetup.jfcol(1), 3);
}

TEST_F(ColumnMap, ColumnsBeyondTheirLimitsAreReset) {
  open_file();
  jfcola(1) = 120; jcola(1) = 20;
  jfcola(2) = 2; jcola(2) = 2;
  map(2, 1, 1);
  EXPECT_EQ(jfcola(1), 1);
  EXPECT_EQ(jcola(1), 13);
  EXPECT_TRUE(has_line(out, "     file col nb to read = 120"));
  EXPECT_TRUE(has_line(out, " ====> RESET file col nb =   1"));
  EXPECT_TRUE(has_line(out, "     array col nb to store  =  20"));
  EXPECT_EQ(ier, 0);
}

TEST_F(ColumnMap, DialogRowsAndCommands) {
  // Level 4: 300 then 1 shows the array status; 200 to 4 variables; row 2
  // changes its name, array column and file column; then 99.
  open_file();
  for (int i = 1; i <= 3; ++i) {
    jfcola(i) = i;
    jcola(i) = i;
    std::string v = "v";
    v += std::to_string(i);
    namvara(i) = v;
  }
  answers("300\n1\n200\n4\n2\nrenamed\n6\n3\n99\n");
  map(3, 4, 0);
  EXPECT_EQ(nvara, 4);
  EXPECT_EQ(namvara(4).trimmed(), "Variable.4");
  EXPECT_EQ(jfcola(4), 4);
  EXPECT_EQ(namvara(2).trimmed(), "renamed");
  EXPECT_EQ(jcola(2), 6);
  EXPECT_EQ(jfcola(2), 3);
  EXPECT_EQ(readrealsetup.nvar, 4);
  EXPECT_EQ(readrealsetup.namvar(2).trimmed(), "renamed");
  // Rows of the tables: 46 columns with the command, 16 for the array status.
  EXPECT_TRUE(has_line(out, " | 1|v1        | 1|east      | 1|east      | 1")) << testing::PrintToString(out);
  EXPECT_TRUE(has_line(out, " | 2|renamed   | 6|depth     | 3|depth     | 2"));
  // The name line holds three names: the free-format read of a fourth goes
  // on to the next line and takes its first item.
  EXPECT_TRUE(has_line(out, " | 4|Variable.4| 4|1         | 4|1         | 4"));
  EXPECT_TRUE(has_line(out, " |13|Nodata.13 |"));
  EXPECT_TRUE(has_line(out, " Change nb of variables to read...200"));
  EXPECT_TRUE(has_line(out, " Title: map title"));
  EXPECT_EQ(ier, 0);
}

TEST_F(ColumnMap, InformationLevelHasNoCommands) {
  open_file();
  jfcola(1) = 1;
  jcola(1) = 1;
  namvara(1) = "only";
  answers("1\n99\n");  // 1 is no command at this level
  map(1, 0, 0);
  EXPECT_TRUE(has_line(out, " | 1|only      | 1|east      | 1|east      |"));
  EXPECT_FALSE(has_line(out, " Modifying correspondance"));
  EXPECT_FALSE(has_line(out, " Command to modify correspondance <----------+"));
}

TEST_F(ColumnMap, ModeOutsideTheRangeFollowsItsParity) {
  open_file();
  jfcola(1) = 1;
  jcola(1) = 1;
  map(1, 1, 7);
  EXPECT_TRUE(has_line(out, " inter =   7 outside [0,5]"));
  EXPECT_TRUE(has_line(out, " ==> same as inter = 1"));
  EXPECT_FALSE(has_line(out, " SET UP IS OK, EXIT AND PROCEED ...99"));
  answers("99\n");
  map(1, 1, 6);
  EXPECT_TRUE(has_line(out, " ==> same as inter = 0"));
  EXPECT_TRUE(has_line(out, " SET UP IS OK, EXIT AND PROCEED ...99"));
}

// The fault table that the runs below write back (101, layout 1): a title,
// the names (those given, when given), and the faults (30, 50, 10) and
// (120, 60, -90), each of five fields, strike, dip and rake first.
void expect_two_faults_written(const std::string& table, const std::string& names = "") {
  const std::vector<std::string> ls = e2e::lines_of(table);
  ASSERT_EQ(ls.size(), 4u) << table;
  if (!names.empty()) {
    EXPECT_EQ(ls[1], names);
  }
  const std::string want[2][3] = {{"   30.0", "  50.0", "  10.0"}, {"  120.0", "  60.0", " -90.0"}};
  for (int r = 0; r < 2; ++r) {
    const std::vector<std::string> f = e2e::split_tabs(ls[static_cast<std::size_t>(r) + 2]);
    ASSERT_EQ(f.size(), 5u) << ls[static_cast<std::size_t>(r) + 2];
    for (int c = 0; c < 3; ++c) EXPECT_EQ(f[static_cast<std::size_t>(c)], want[r][c]) << "row " << r + 1;
  }
}

// In the real program: a fault table whose rake stands in file column 4,
// after a column of qualities. The correspondence command 3 (the last
// variable, rake) moves it to file column 4, and the faults written back
// carry the rakes of that column.
TEST(ColumnMapRun, TheLastVariableReadsTheFileColumnChosen) {
  const e2e::QovFile table{"Q", " 'faults'\n 'strike'\t'dip'\t'quality'\t'rake'\n 30\t50\t2\t10\n 120\t60\t1\t-90\n"};
  const e2e::QovRun run = e2e::run_qov("\n100\n1000\nQ\n\n3\n4\n99\n\n\n99\n101\n1\n1000\nout.tab\n\n\n99\n9999\n",
                                       {.files = {table}, .read_back = {"out.tab"}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_NE(t.find(" Modifying correspondance\n  Variable name  = rake      \n"), std::string::npos) << t;
  EXPECT_NE(t.find(" | 3|rake      | 3|rake      | 4|rake      | 3\n"), std::string::npos) << t;
  ASSERT_EQ(run.kept.size(), 1u) << t;
  ASSERT_NO_FATAL_FAILURE(
      expect_two_faults_written(run.kept[0].content, " 'strike'\t'dip'\t'rake'\t'slip_azimuth'\t'slip_plunge'"));
}

// A table of 99 columns, the most a data line may have: the rake mapped to
// the last of them is read from it, not from the column before nor reset.
TEST(ColumnMapRun, TheLastFileColumnOfNinetyNineFeedsItsVariable) {
  std::string table = " 'ninety-nine columns'\n";
  for (int k = 1; k <= 99; ++k) table += e2e::cat({" 'c", std::to_string(k), "'"});
  table += "\n";
  const int rows[2][4] = {{30, 50, 10, 7}, {120, 60, -90, 8}};  // strike, dip, rake, the filler of the others
  for (const auto& r : rows) {
    table += e2e::cat({" ", std::to_string(r[0]), " ", std::to_string(r[1])});
    for (int k = 3; k <= 98; ++k) table += e2e::cat({" ", std::to_string(r[3])});
    table += e2e::cat({" ", std::to_string(r[2]), "\n"});
  }
  const e2e::QovRun run = e2e::run_qov("\n100\n1000\nQ\n\n3\n99\n99\n\n99\n101\n1\n1000\nout.tab\n\n\n99\n9999\n",
                                       {.files = {{"Q", table}}, .read_back = {"out.tab"}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_NE(t.find(" | 3|rake      | 3|c99       |99|c99       | 3\n"), std::string::npos) << t;
  EXPECT_EQ(t.find("RESET file col nb"), std::string::npos) << t;
  ASSERT_EQ(run.kept.size(), 1u) << t;
  ASSERT_NO_FATAL_FAILURE(expect_two_faults_written(run.kept[0].content));
}

}  // namespace
}  // namespace qov
