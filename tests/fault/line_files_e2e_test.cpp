// Etchecopar and trend-plunge files read by the real program on piped
// answers: the header set-up and title, the repairs and rejections with their
// frames, the column names of each layout, a rejected file and the 3000-data
// capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

// Blank answers for the pauses of the frames; the menu question that follows
// skips the ones left over.
const std::string kPauses(40, '\n');

// One EF record: strike 3-5, dip 10-11, dip quadrant 17, pitch 21-22, pitch
// quadrant 26, movement 35, number 70-72.
std::string ef(std::string_view strike, std::string_view dip, char dd, std::string_view pitch, char sd, char typ,
               std::string_view nb) {
  // Blanks fill whatever no field covers, so a field passed as " " stays blank for the reader.
  // String index k is file column k + 1: r[16] is column 17, r[25] column 26, r[34] column 35.
  std::string r(72, ' ');
  // Right-aligns v so that its last character falls in column `last`: right(5, "30") fills columns
  // 4-5 and right(5, "120") columns 3-5. The width is not checked, so a text longer than its field
  // would run into the columns on its left, and one longer than `last` would start before the
  // string.
  auto right = [&r](int last, std::string_view v) {
    std::copy(v.begin(), v.end(), r.begin() + (last - static_cast<int>(v.size())));
  };
  right(5, strike);
  right(11, dip);
  r[16] = dd;
  right(22, pitch);
  r[25] = sd;
  r[34] = typ;
  right(72, nb);
  return r + "\n";
}

TEST(LineFilesQovRun, EfFileWithRepairsKeepsItsData) {
  // The middle record is the one to repair: its dip quadrant is blank while the rest of it is
  // valid, so any message about data number 2 must come from that blank. The closing 450 record is
  // not a datum and must not raise the count of three.
  const std::string file = " Field data 2019\n" + ef("30", "60", 'E', "40", 'S', 'N', "1") +
                           ef("120", "45", ' ', "20", 'W', 'I', "2") +  // no dip quadrant: repaired
                           ef("200", "30", 'W', "10", 'S', 'D', "3") + "  450\n";
  // The answers run in the order the program asks for them: pass the banner, 100 to read, 4 for
  // the EF layout, 1000 to start, the file name, then the pauses, 99 to leave, 110 for the full
  // status and 9999 to end. A question added or dropped in the program shifts every later answer.
  const QovRun run = run_qov("\n100\n4\n1000\nf.ef\n\n" + kPauses + "99\n110\n\n9999\n", {{{"f.ef", file}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " nb of lines to display in dialog.100   2\n nb of header lines without data .110   1\n"
                          " line nb to read title ...........120   1\n line nb to read column header....130   0\n"))
      << t;
  // The unquoted title stops at its first blank, so "Field data 2019" gives "Field". A quoted
  // title is kept whole, as "TP test" is in the trend-plunge test.
  EXPECT_TRUE(contains(t, " Read title from header: Field\n"));
  // A plane of strike 120 dips towards 210 or 30; the reset to S takes the side of 210.
  EXPECT_TRUE(contains(t, lines_text({" incorrect dip quadrant", " input dip quadrant =  ", " dip                =    45.00",
                                 " ==> dip quadrant reset to: S"})))
      << t;
  EXPECT_TRUE(contains(t, lines_text({" in data number      2", " ==> ERROR in azimuth conversion",
                                 " ==> ERROR has been recovered", " ==> by modifying the data",
                                 " ==> INPUT FILE NEEDS CORRECTIONS"})));
  EXPECT_TRUE(contains(t, lines_text({" THE INPUT FILE CONTAINS ERRORS", " DATA HAVE BEEN ALTERED TO RECOVER ERRORS",
                                 " EXECUTION CONTINUES WITH ALTERED DATA", " ==> NEED TO CORRECT INPUT FILE",
                                 " ==>       AND RUN AGAIN"})));
  // Three data for three EF records: the repaired one is kept, and the closing record is not
  // counted.
  EXPECT_TRUE(contains(t, lines_text({" Input file f.ef is closed", " Title = Field", " Could read up to:   3000 DATA",
                                 " Actually read   :      3 DATA"})));
  EXPECT_TRUE(contains(t, lines_text({" Normalizing strike & rake", " strike, dip, rake -> radians",
                                 " Building EG: strike,dip,-rake -> EG", " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@"})));
  EXPECT_FALSE(contains(t, "Creating ID number"));
  // The ids come from the file: the status names their column.
  EXPECT_TRUE(contains(t, " | 4|       fault id  |2| 1|     ID_input  |\n")) << t;
  EXPECT_TRUE(contains(t, " | 1|       strike    |1| 1|     Strike    |\n"));
  EXPECT_TRUE(contains(t, " plot file name : f.ef.qov.ps\n"));
}

// Each case fails at a different stage, yet all must end alike: the file closed, no data held and
// the program still running to a normal exit.
TEST(LineFilesQovRun, UnreadableRecordsResetTheSet) {
  struct Case {
    const char* what;
    std::string format, name, file, message;
  };
  // The first case has "6x" where the dip should be. The second has a complete datum before the
  // text of a second block, so the reader has already accepted something when it fails. The third
  // fails in the header, before any datum, and so expects another message.
  const Case cases[] = {
      {"EF letters in a number field", "4", "bad.ef", " T\n" + ef("30", "6x", 'E', "40", 'S', 'N', "1") + "  450\n",
       " WHILE READING DATA"},
      {"EM second block", "3", "bad.em", " 'T'\n 'strike'\n 30 60 E 40 S N 1\n 'T2'\n 'strike'\n 30 60 E 40 S N 1\n",
       " WHILE READING DATA"},
      {"a header line too long to read", "3", "long.em", " 'T'\n" + std::string(70000, 'x') + "\n 30 60 E 40 S N 1\n",
       " WHILE READING HEADER LINES"},
  };
  for (const Case& c : cases) {
    const QovRun run =
        run_qov("\n100\n" + c.format + "\n1000\n" + c.name + "\n\n" + kPauses + "99\n9999\n", {{{c.name, c.file}}});
    ASSERT_EQ(run.status, 0) << c.what << run.masked;
    const std::string& t = run.masked;
    // The error text fills its 35 characters.
    const std::string text35 = c.message + std::string(36 - c.message.size(), ' ');
    // The padding makes 36 characters, the leading blank and the 35 of the text: " WHILE READING
    // DATA" has 19, so 17 blanks follow. Without them the next expected line would not join on.
    EXPECT_TRUE(contains(t, lines_text({text35, " Input file " + c.name + " has been closed"}))) << c.what << t;
    EXPECT_TRUE(contains(t, lines_text({" INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"}))) << c.what;
    // Type 0 shows that the reset reaches the type of the set as well as its data, even where one
    // good datum came before the error.
    EXPECT_TRUE(contains(t, " Type ID      :   0\n")) << c.what;
  }
}

TEST(LineFilesQovRun, TrendPlungeFileWithRejectedAndCorrectedData) {
  // Columns are dip direction, dip, trend, plunge, movement type and id. Two records can be
  // corrected or tolerated and two cannot, so one run goes through both the rejection table and
  // the summary of problems.
  const std::string file =
      " 'TP test'\n 'dipdir' 'dip' 'trend' 'plunge' 'mvt' 'id'\n"
      " 90 30 90 35 1 11\n"    // reverse; plunge 5 degrees steeper than the dip: corrected
      " 30 40 210 0 2 12\n"    // trend on the up-dip side: rejected
      " 90 50 90 45 2 13\n"    // slip 5 degrees off the plane
      " 120 95 0 0 2 14\n";    // dip beyond 90: rejected
  const QovRun run = run_qov("\n100\n5\n1000\ntp.txt\n\n" + kPauses + "99\n110\n\n9999\n", {{{"tp.txt", file}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " Read title from header: TP test\n")) << t;
  EXPECT_TRUE(contains(t, "         REJECTED ERRONEOUS INPUT DATA\n"));
  // From the second record: the strike is 30 - 90 = -60, and 210 - (-60) = 270 lies beyond 180.
  EXPECT_TRUE(contains(t, "Trend - strike out of [0,180]")) << t;
  EXPECT_TRUE(contains(t, "Dip out of [0,90]"));
  EXPECT_TRUE(contains(t, "Plunge moderately out of [0,dip]"));
  EXPECT_TRUE(contains(t, "Slip moderately out of plane"));
  EXPECT_TRUE(contains(t, " THE INPUT FILE CONTAINS ERRORS\n"));
  // Four records less the two rejected; the corrected plunge and the slip off its plane both stay
  // in the set.
  EXPECT_TRUE(contains(t, " Actually read   :      2 DATA\n"));
  // The trend-plunge reader already returns radians, so the conversion step listed for the EF file
  // must be missing here. Running it as well would scale the angles twice.
  EXPECT_TRUE(contains(t, " Normalizing strike & rake\n Building EG: strike,dip,-rake -> EG\n")) << t;
  EXPECT_FALSE(contains(t, "-> radians"));
  EXPECT_TRUE(contains(t, " | 4|       fault id  |2| 1|     ID_input  |\n"));
}

// The array columns of each line layout are named after what they hold, as
// the full status (110) lists them beside the variables.
TEST(LineFilesQovRun, ColumnNamesOfEachLayout) {
  // `type_and_format` holds all the answers between 100 and 1000, so a case can go through the
  // type menu before it gives its format.
  struct Case {
    const char* what;
    std::string type_and_format, name, file;
    std::vector<std::string> rows;  // of the status's variable table, in order
  };
  const std::vector<std::string> fault_rows = {
      " | 1|       strike    |1| 1|     Strike    |", " | 2|       dip       |1| 2|     Dip       |",
      " | 3|       rake      |1| 3|     Rake      |", " | 4|       fault id  |2| 1|     ID_input  |"};
  // The first two cases keep the default type and share one table. EMB first selects type 150 and
  // leaves that menu with 99. Its record carries a second strike and dip after the id, 120 and 20
  // E, and these take array columns 4 and 5, which moves the id to row 6 of the table.
  const std::vector<Case> cases = {
      {"EM", "3", "f.em", " 'EM'\n 'strike'\n 30 60 E 40 S N 1\n 120 45 S 20 W I 2\n", fault_rows},
      {"trend and plunge", "5", "f.tp", " 'TP'\n 'dipdir' 'dip' 'trend' 'plunge' 'mvt' 'id'\n 90 50 90 45 2 13\n",
       fault_rows},
      {"EMB",
       "100\n150\n99\n3",
       "f.emb",
       " 'EMB'\n 'strike'\n 30 60 E 40 S N 1 120 20 E\n",
       {" | 1|       strike    |1| 1|     Strike    |", " | 2|       dip       |1| 2|     Dip       |",
        " | 3|       rake      |1| 3|     Rake      |", " | 4|       strike_str|1| 4|     Strike_Str|",
        " | 5|       dip_strati|1| 5|     Dip_Strati|", " | 6|       fault id  |2| 1|     ID_input  |"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QovRun run =
        run_qov("\n100\n" + c.type_and_format + "\n1000\n" + c.name + "\n\n" + kPauses + "99\n110\n\n9999\n",
                {{{c.name, c.file}}});
    ASSERT_EQ(run.status, 0) << run.masked;
    // The rows are joined into one text before the search, so they must stand next to each other
    // and in this order; a stray or swapped row fails the test.
    std::string rows;
    for (const std::string& r : c.rows) rows += r + "\n";
    EXPECT_TRUE(contains(run.masked, rows)) << run.masked;
  }
}

// Builds n data that differ in their number alone, all valid, so that a warning can come from
// their count and not from their values. Names and values are separated by tabs, which the reader
// has to accept as separators.
std::string em_records(int n) {
  std::string text = " 'Many'\n 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'\n";
  for (int i = 1; i <= n; ++i) text += "  30.0\t60.0\t'E'\t40.0\t'S'\t'N'\t" + std::to_string(i) + "\n";
  return text;
}

TEST(LineFilesQovRun, ThreeThousandDataAreReadWithoutWarning) {
  // The two sides of the limit: a file that exactly fills the capacity must pass silently, and one
  // datum more must bring the warning.
  struct Case {
    int n;
    bool warned;
  } cases[] = {{3000, false}, {3001, true}};
  for (const Case& c : cases) {
    const QovRun run = run_qov("\n100\n3\n1000\nmany.em\n\n" + kPauses + "99\n9999\n", {{{"many.em", em_records(c.n)}}});
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    EXPECT_EQ(contains(t, " Stopped at max nb of data =   3000\n"), c.warned) << c.n;
    EXPECT_FALSE(contains(t, "DATA HAVE BEEN ALTERED")) << c.n;
    // Holds for both files: the datum past the limit is dropped, and the 3000 before it are kept.
    EXPECT_TRUE(contains(t, " Currently stored   3000 data\n")) << c.n;
  }
}

}  // namespace
}  // namespace qov::e2e
