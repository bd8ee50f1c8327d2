// Tests of the full data status: the basic lines, the variable table and the
// array-column lists with their row layouts, the stored level and the dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "columnfile/columnfile.h"
#include "platform/fortio.h"
#include "support/dialog_fixture.h"

namespace qov {
namespace {

using testing_dialog::DialogTest;
using testing_dialog::has_line;
using testing_dialog::Lines;
using testing_dialog::rep;

// Fixture for datastatus4, whose display level outlives the call: it is stored, returned by mode 3
// and set back to 0 by mode 5. Tests go through status(), which passes the arrays filled here and
// hands back the printed lines; ilist is a reference because the routine can write the level into
// it.
class DataStatus : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // A level stored by one test would still be there for the next in the same process, so mode 5
    // clears it first. It shows no tables, hence the null arrays and zero counts.
    int lev = 0;
    datastatus4("FAULT", "", 0, "", "", 0, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, 0, 0, nullptr, 0, 0, nullptr, 0,
                0, lev, 6, 5);  // the stored level back to 0
    // Drops the lines printed by the reset; the test that compares the whole output would fail on
    // them.
    transcript();
    names(1) = "strike";
    names(2) = "fault id";
    jtype(1) = 1;
    jcol(1) = 1;
    // Both variables sit in column 1, but of different arrays: type 1 finds its column name in
    // rnames (r1), type 2 in inames (added id).
    jtype(2) = 2;
    jcol(2) = 1;
    for (int c = 1; c <= 17; ++c) {
      std::string name = "r";
      name += std::to_string(c);
      rnames(c) = name;
    }
    inames(1) = "added id";
    cnames(1) = "label";
  }
  Lines status(int& ilist, int inter, int maxcol1 = 13) {
    datastatus4("FAULT", "FAULT+SLIP               ", 100, "data.txt", "My title", 42, 3000, names.data(), 2, 11,
                jtype.data(), jcol.data(), rnames.data(), 3, maxcol1, inames.data(), 0, 4, cnames.data(), 0, 1, ilist,
                6, inter);
    return transcript();
  }
  Arr<FText<10>, 11> names;
  Arr<int, 11> jtype, jcol;
  Arr<FText<10>, 17> rnames;
  Arr<FText<10>, 4> inames;
  Arr<FText<10>, 1> cnames;
};

const Lines kBasic = {" -------------------------------------------",
                      " FAULT DATA STATUS",
                      " -------------------------------------------",
                      " type name      : FAULT+SLIP",
                      " type index     :    100",
                      " nb of variables:      2",
                      " nb of data     :     42",
                      " max nb of data :   3000",
                      " input file name: data.txt",
                      " title          : My title"};

TEST_F(DataStatus, MenuFormIsTheBasicLinesOnly) {
  int ilist = 0;
  // Compares the whole output, so one extra line, such as the closing line after a listing, fails
  // the test.
  EXPECT_EQ(status(ilist, 1), kBasic);
}

TEST_F(DataStatus, VariableTableAndArrayLists) {
  int ilist = 3;
  const Lines out = status(ilist, 1, 17);
  const std::string row1 = " | 1|       strike    |1| 1|     r1        |";
  EXPECT_EQ(row1.size(), 44u);
  EXPECT_TRUE(has_line(out, row1)) << testing::PrintToString(out);
  EXPECT_TRUE(has_line(out, " | 2|       fault id  |2| 1|     added id  |"));
  EXPECT_TRUE(has_line(out, " |Number of data = nb of lines =        42 |"));
  // Real array of 17 columns: 8 rows of two, the last alone; the character array: one column.
  EXPECT_TRUE(has_line(out, " |15|       r15       |16|       r16       |"));
  EXPECT_TRUE(has_line(out, " |17|       r17       |"));
  EXPECT_TRUE(has_line(out, " | 1|       label     |"));
  EXPECT_TRUE(has_line(out, " |              ARRAY 3 COLUMNS            |"));
  EXPECT_EQ(out.back(), testing_dialog::menu_tail()[0]);  // closing line after a listing
}

TEST_F(DataStatus, LevelOutOfRangeFallsBackToTheStoredLevel) {
  int ilist = 2;
  status(ilist, 1);  // stores 2
  // 7 is no level: the stored 2 replaces it in the caller's variable and stays stored, as the mode
  // 3 call below confirms.
  ilist = 7;
  const Lines out = status(ilist, 1);
  EXPECT_EQ(ilist, 2);
  EXPECT_TRUE(has_line(out, " Wrong values of ilist      7"));
  EXPECT_TRUE(has_line(out, " ===> RESET to last value: ilist =      2"));
  int other = 0;
  status(other, 3);
  EXPECT_EQ(other, 2);  // mode 3 returns the stored level
}

TEST_F(DataStatus, DialogChangesTheLevel) {
  // 100 then 1: shown again with the variable table; 100 and an empty line keep 1; 99.
  int ilist = 0;
  answers("100\n1\n100\n\n99\n");
  const Lines out = status(ilist, 0);
  EXPECT_EQ(ilist, 1);
  // Level 0 is shown at the start, then level 1 after each 100, so the title comes three times and
  // the table row twice.
  EXPECT_EQ(std::count(out.begin(), out.end(), " | 1|       strike    |1| 1|     r1        |"), 2);
  EXPECT_EQ(std::count(out.begin(), out.end(), " FAULT DATA STATUS"), 3);
  for (const char* l : {" Change display and show again....100", " EXIT AND PROCEED .................99",
                        "            DISPLAY SET UP", " current =      0", " Basic + Variables + Array list ...3"}) {
    EXPECT_TRUE(has_line(out, l)) << l;
  }
  int stored = 0;
  status(stored, 3);
  EXPECT_EQ(stored, 1);
}

TEST_F(DataStatus, Initialisation) {
  int ilist = 3;
  // The incoming 3 is ignored and overwritten with 0.
  const Lines out = status(ilist, 5);
  EXPECT_EQ(ilist, 0);
  EXPECT_TRUE(has_line(out, " INITIALIZING DATA STATUS DISPLAY"));
  EXPECT_TRUE(has_line(out, " ilist =      0"));
  EXPECT_FALSE(has_line(out, " FAULT DATA STATUS"));
}

}  // namespace
}  // namespace qov
