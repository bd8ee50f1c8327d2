// The fault data input (100) and the full data status (110) of the real
// program on piped answers: a table read with its header display and title,
// the status listing, the type menu, a data line with text, data continued
// over lines, the capacity of the set, and the time of a 3000-record run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

const std::string kNormTable =
    " 'Normalisation test'\n 'strike'\t'dip'\t'rake'\n 360\t30\t-180\n -10\t45\t190\n 725\t60\t540\n";

// RETURN for the banner; 100, read the table with the header set-up, the map
// and "READ AND EXIT" accepted; leave the input menu; 110 and its default 99; quit.
const std::string kReadAndStatus = "\n100\n1000\nnorm.txt\n\n\n\n99\n110\n\n9999\n";

TEST(FsInputQovRun, TableReadWithHeaderDisplayTitleAndStatus) {
  const QovRun run = run_qov(kReadAndStatus, {{{"norm.txt", kNormTable}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, lines_text({" OPENING FAULT+SLIP data input FILE"}))) << t;
  EXPECT_TRUE(contains(t, lines_text({"          DISPLAYING FILE HEADER            ", " OF FILE: norm.txt",
                                 " -------------------------------------------",
                                 " ==>Line nb:   1 = Header: Title ===========", "  'Normalisation test'",
                                 " ==>Line nb:   2 = Header: Column names ====", "  'strike'\t'dip'\t'rake'",
                                 " ==>Line nb:   3 = Data ====================", "  360\t30\t-180",
                                 " ===========================================", " ==> FILE norm.txt IS REWOUND"})));
  EXPECT_TRUE(contains(t, lines_text({" Input file name: norm.txt", " Read title from header: Normalisation test",
                                 " INPUT FILE norm.txt IS REWOUND"})));
  EXPECT_TRUE(contains(t, lines_text({" | 1|strike    | 1|strike    | 1|strike    | 1",
                                 " | 2|dip       | 2|dip       | 2|dip       | 2",
                                 " | 3|rake      | 3|rake      | 3|rake      | 3"})));
  EXPECT_TRUE(contains(t, lines_text({" Could read up to:  3000 lines", " Actually read   :     3 lines"})));
  EXPECT_TRUE(contains(t, lines_text({" Normalizing strike & rake", " strike, dip, rake -> radians",
                                 " Building EG: strike,dip,-rake -> EG", " Creating ID number"})));
  EXPECT_TRUE(contains(t, " Currently stored      3 data\n"));
  EXPECT_TRUE(contains(t, " plot file name : norm.qov.ps\n"));

  // The full status (110), from its header to its question.
  // The 13 real columns two to a row: the read names, then "Nodata." and the number.
  std::string rows1 = " | 1|       strike    | 2|       dip       |\n | 3|       rake      | 4|       Nodata.4  |\n";
  for (int c = 5; c <= 11; c += 2) {
    rows1 += cat({" |", c < 10 ? " " : "", std::to_string(c), "|       Nodata.", std::to_string(c),
                  c < 10 ? "  " : " ", "|", c + 1 < 10 ? " " : "", std::to_string(c + 1), "|       Nodata.",
                  std::to_string(c + 1), c + 1 < 10 ? "  " : " ", "|\n"});
  }
  rows1 += " |13|       Nodata.13 |\n";
  const std::string head = lines_text({" @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
                                  " @ subroutine datastatus            v4.2 2013-02-26",
                                  " @=================================================",
                                  " -------------------------------------------",
                                  " FAULT DATA STATUS",
                                  " -------------------------------------------",
                                  " type name      : FAULT+SLIP",
                                  " type index     :    100",
                                  " nb of variables:      4",
                                  " nb of data     :      3",
                                  " max nb of data :   3000",
                                  " input file name: norm.txt",
                                  " title          : Normalisation test",
                                  " |-----------------------------------------|",
                                  " |              DATA <-> ARRAY LINE        |",
                                  " |-----------------------------------------|",
                                  " |Number of data = nb of lines =         3 |",
                                  " |-----------------------------------------|",
                                  " |          VARIABLE <-> ARRAY NB + COLUMN |",
                                  " |--------------------|--------------------|",
                                  " |nb|      name       |n|co|    name       |",
                                  " |--|-----------------|-|--|---------------|",
                                  " | 1|       strike    |1| 1|     strike    |",
                                  " | 2|       dip       |1| 2|     dip       |",
                                  " | 3|       rake      |1| 3|     rake      |",
                                  " | 4|       fault id  |2| 1|     added id  |"});
  const std::string lists_head = lines_text({" |-----------------------------------------|", "%",
                                        " |-----------------------------------------|",
                                        " |co|      name       |co|      name       |",
                                        " |--|-----------------|--|-----------------|"});
  auto list_head = [&](int k) {
    std::string h = lists_head;
    h.replace(h.find('%'), 1, cat({" |              ARRAY ", std::to_string(k), " COLUMNS            |"}));
    return h;
  };
  const std::string status =
      cat({head, list_head(1), rows1, list_head(2),
           lines_text({" | 1|       added id  | 2|                 |", " | 3|                 | 4|                 |"}),
           list_head(3), lines_text({" | 1|                 |"}),
           lines_text({" -------------------------------------------", " Change display and show again....100",
                  " EXIT AND PROCEED .................99", " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
                  " ..........................................", " Enter your choice"})});
  EXPECT_TRUE(contains(t, status)) << t;
}

// The type menu of the input (100, then 100): the selected type framed by
// rules above the list of the types, first the start-up type, then the type
// answered.
TEST(FsInputQovRun, TypeMenuShowsTheSelectedTypeBetweenRules) {
  const QovRun run = run_qov("\n100\n100\n300\n99\n99\n9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  const std::string rule = " -------------------------------------------";
  auto selected = [&](const std::string& name, const std::string& id, const std::string& index) {
    return lines_text({" @ subroutine typeselect1           v1.3 2019-07-26",
                       " @=================================================", rule, " SELECTED FAULT DATA TYPE", rule,
                       " Type name    : " + name, " Type ID      : " + id, " Type index   : " + index,
                       " Maximum index:  10", rule, " SELECT DATA TYPE:", " Name                         ID = Command",
                       " FAULT+SLIP ...........................100"});
  };
  EXPECT_TRUE(in_order(t, {selected("FAULT+SLIP", "100", "  1"),
                           lines_text({" FAULT PLANE+1D coord .................411", rule,
                                       " EXIT ..................................99"}),
                           selected("FPS: FAULT PLANE SOLUTION", "300", "  5")}))
      << t;
}

TEST(FsInputQovRun, TextInADataLineGivesTheRetryMenuAndTheReset) {
  // After the data-line error: RETURN for the pause of the reader's frame and
  // of the retry menu, 99 leaves it, RETURN for the reset warning, 99, quit.
  const std::string bad = " 'Bad table'\n 'strike'\t'dip'\t'rake'\n 10 20 30\n 40 fifty 60\n";
  const QovRun run = run_qov("\n100\n1000\nbad.txt\n\n\n\n\n\n99\n\n99\n9999\n", {{{"bad.txt", bad}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, lines_text({" WHILE READING     2 th DATA LINE", " IN FILE: bad.txt", " input file bad.txt rewound",
                                 " ===> HIT RETURN TO CONTINUE"})))
      << t;
  EXPECT_TRUE(contains(t, lines_text({" WHILE READING DATA", " IN FILE: bad.txt", " ------------------------------",
                                 " Try again on same file ......1", " New file ....................0",
                                 " Exit .......................99", " ===> HIT RETURN TO CONTINUE"})));
  EXPECT_TRUE(contains(t, " input file bad.txt closed\n"));
  EXPECT_TRUE(contains(t, lines_text({" INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"})));
  EXPECT_TRUE(contains(t, " Type name    : FAULT(NONE YET)\n Type ID      :   0\n"));
  EXPECT_TRUE(contains(t, " plot file name : none.qov.ps\n"));
}

// The header counts take any integer. Below zero header lines the title and
// column-name line questions have no line to offer: said, not asked, and the
// dialog goes on; a display count of 2147483647 shows the file to its end.
// Each case then restores the count and reads the three data.
TEST(FsInputQovRun, HeaderCountsAtTheEndsOfTheIntegers) {
  struct Case {
    const char* what;
    std::string setup;                  // answers at the header menu before the restoring one
    std::vector<std::string> expected;  // in order in the transcript
  } cases[] = {
      {"no header lines",
       "110\n-2147483648\n120\n\n130\n\n110\n2\n",
       {" nb of header lines without data .110 -2147483648\n", " nb of header lines without data = -2147483648\n"
        " NO LINE NUMBER TO CHOOSE FROM\n ==> NO ACTION\n",
        " nb of header lines without data = -2147483648\n NO LINE NUMBER TO CHOOSE FROM\n ==> NO ACTION\n",
        " nb of header lines without data .110   2\n"}},
      {"display count",
       "100\n2147483647\n\n100\n3\n",
       {" ==>Line nb:   5 = Data ====================\n  725\t60\t540\n",
        " REACHED END OF FILE\n IN FILE: norm.txt\n WHILE READING   6 th LINE\n",
        " nb of lines to display in dialog.100   3\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QovRun run =
        run_qov("\n100\n1000\nnorm.txt\n" + c.setup + "99\n\n\n99\n9999\n", {{{"norm.txt", kNormTable}}});
    ASSERT_EQ(run.status, 0) << run.masked;
    std::size_t at = 0;
    for (const std::string& e : c.expected) {
      at = run.masked.find(e, at);
      ASSERT_NE(at, std::string::npos) << e << "\n" << run.masked;
    }
    EXPECT_TRUE(contains(run.masked, " Currently stored      3 data\n")) << run.masked;
  }
}

// A datum goes on over as many lines as it needs, whatever each line holds:
// the same two faults from every split of their six values. Read (100), then
// written as an SDR table (101, format 1) whose first three fields are kept.
TEST(FsInputQovRun, DatumsContinueOverLinesOfAnyLength) {
  struct Case {
    const char* what;
    std::string_view rows;
  } cases[] = {
      {"one datum a line", " 30 60 -140\n 0 45 30\n"},
      {"a line of one value, then two", " 30\n 60 -140\n 0 45 30\n"},
      {"lines of one value each", " 30\n 60\n -140\n 0\n 45\n 30\n"},
  };
  const std::vector<std::vector<std::string>> want = {{"30.0", "60.0", "-140.0"}, {"0.0", "45.0", "30.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string table = cat({" 'Split'\n 'strike'\t'dip'\t'rake'\n", c.rows});
    const QovRun run = run_qov("\n100\n1000\nsplit.txt\n\n\n\n99\n101\n1\n1000\nout.txt\n\n99\n9999\n",
                               {{{"split.txt", table}}, 20.0, {"out.txt"}});
    ASSERT_EQ(run.status, 0) << run.masked;
    EXPECT_TRUE(contains(run.masked, " Actually read   :     2 lines\n")) << run.masked;
    ASSERT_EQ(run.kept.size(), 1u);
    const std::vector<std::string> lines = lines_of(run.kept[0].content);
    ASSERT_EQ(lines.size(), 4u) << run.kept[0].content;
    for (std::size_t k = 0; k < 2; ++k) {
      std::vector<std::string> f = split_tabs(lines[k + 2]);
      ASSERT_GE(f.size(), 3u) << lines[k + 2];
      f.resize(3);
      for (std::string& v : f) v.erase(0, v.find_first_not_of(' '));
      EXPECT_EQ(f, want[k]) << lines[k + 2];
    }
  }
}

std::string records(int n) {
  std::string text = " 'Many'\n 'strike'\t'dip'\t'rake'\n";
  text.reserve(text.size() + static_cast<std::size_t>(n) * 16);
  for (int i = 1; i <= n; ++i) text += cat({" ", std::to_string(i % 360), "\t45.5\t-", std::to_string(i % 180), "\n"});
  return text;
}

TEST(FsInputQovRun, CapacityMessageOnlyBeyondThreeThousand) {
  struct Case {
    int n;
    bool warned;
    std::string_view tail = "";  // after the n records
  } cases[] = {{3000, false}, {3001, true}, {3000, true, " 7\t45.5\n"}};  // a datum cut short is data too
  for (const Case& c : cases) {
    // The capacity warning pauses for one RETURN.
    const std::string answers = c.warned ? "\n100\n1000\nmany.txt\n\n\n\n\n99\n9999\n" : "\n100\n1000\nmany.txt\n\n\n\n99\n9999\n";
    const QovRun run = run_qov(answers, {{{"many.txt", cat({records(c.n), c.tail})}}});
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    EXPECT_EQ(contains(t, lines_text({" The array size has been reached", " ==> the data may not have been fully read"})),
              c.warned)
        << c.n;
    EXPECT_TRUE(contains(t, " Actually read   :  3000 lines\n")) << c.n;
    EXPECT_TRUE(contains(t, " Currently stored   3000 data\n")) << c.n;
  }
}

TEST(FsInputQovRun, ThreeThousandRecordsEndToEnd) {
  // The whole run: start-up, the read of 3000 records with its dialogs, quit.
  double best = 1e9;
  for (int k = 0; k < 3; ++k) {
    const QovRun run = run_qov("\n100\n1000\nmany.txt\n\n\n\n99\n9999\n", {{{"many.txt", records(3000)}}});
    ASSERT_EQ(run.status, 0) << run.masked;
    ASSERT_TRUE(contains(run.masked, " Currently stored   3000 data\n"));
    best = std::min(best, run.seconds);
  }
  std::printf("qov run reading a 3000-record table: %.3f s (best of 3)\n", best);
  EXPECT_LT(best, 15.0);  // sanitised builds start slowly; the read itself is a small part
}

}  // namespace
}  // namespace qov::e2e
