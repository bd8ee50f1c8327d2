// Tests of the column data file reader on small files: title, names, values,
// the free-format rules of the data lines, the end of the data, the capacity,
// the read errors with the retry menu, and the map of variables to columns.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "columnfile/columnfile.h"
#include "platform/checked_array.h"
#include "platform/fortio.h"
#include "support/dialog_fixture.h"
#include "support/scratch_dir.h"

namespace qov {
namespace {

using testing_dialog::DialogTest;
using testing_dialog::has_line;
using testing_dialog::Lines;

int count_line(const Lines& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
std::string data_file(const std::string& name) { return std::string(QOV_TEST_DATA) + "/columnfile/" + name; }

// The result of one readreal6 call with an array of MD rows and 5 columns.
template <long MD>
struct Read {
  int ier = -1;
  FText<80> title;
  FText<80> fname;
  int ndata = -1, ncola = -1, nvar = 0;
  Arr<int, 5> jcol, jfcol;
  Arr<FText<10>, 5> names;
  Arr2<float, MD, 5> rdat;
  Arr<FText<10>, 5> colnames;
  Lines out;
};

class ColumnReader : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(scratch.ok());
  }
  void TearDown() override { DialogTest::TearDown(); }
  std::string write_file(const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    std::ofstream(path) << text;
    return path;
  }

  // Reads path without dialog (mode 1) with the default header set-up;
  // variable i reads file column jfcol[i] into array column jcol[i].
  template <long MD>
  Read<MD> read(const std::string& path, std::vector<int> jfcol, std::vector<int> jcol, int maxdata = MD,
                const std::string& answers = "", int inter = 1) {
    Read<MD> r;
    r.fname = path;
    r.nvar = static_cast<int>(jfcol.size());
    for (int i = 1; i <= r.nvar; ++i) {
      r.jfcol(i) = jfcol[static_cast<std::size_t>(i - 1)];
      r.jcol(i) = jcol[static_cast<std::size_t>(i - 1)];
      r.names(i) = "var" + std::to_string(i);
    }
    for (int i = 1; i <= MD; ++i)
      for (int j = 1; j <= 5; ++j) r.rdat(i, j) = -999.0f;
    int nd = 3, isk = 2, iti = 1, ihe = 2;
    answers_text(answers);
    readreal6(r.ier, r.title, r.fname, "fault data input", 12, nd, isk, iti, ihe, r.jcol, r.jfcol, r.names, r.nvar,
              5, r.rdat, r.colnames, r.ndata, r.ncola, maxdata, 5, 1, inter);
    r.out = transcript();
    return r;
  }
  static void answers_text(const std::string& a) { fio::attach_input_text(5, a); }
  support::ScratchDir scratch{"qov_colfile"};  // removed after the test
  std::string dir = scratch.path();
};

TEST_F(ColumnReader, ReadsTitleNamesAndValues) {
  auto r = read<10>(data_file("basic.txt"), {1, 2, 3}, {1, 2, 3});
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(r.title.trimmed(), "Basic test table");
  EXPECT_EQ(r.fname.trimmed(), "basic.txt");
  EXPECT_EQ(r.ndata, 3);
  EXPECT_EQ(r.ncola, 3);
  const float want[3][3] = {{10, 20, 30}, {40, 50, 60}, {70, 80, -90}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(r.rdat(i, j), want[i - 1][j - 1]) << i << "," << j;
  // Rows after the data and columns that no variable maps are untouched.
  EXPECT_EQ(r.rdat(4, 1), -999.0f);
  EXPECT_EQ(r.rdat(1, 4), -999.0f);
  EXPECT_EQ(r.colnames(1).trimmed(), "strike");
  EXPECT_EQ(r.colnames(3).trimmed(), "rake");
  EXPECT_EQ(r.colnames(4).trimmed(), "Nodata.4");
  EXPECT_TRUE(has_line(r.out, " Read title from header: Basic test table")) << testing::PrintToString(r.out);
  EXPECT_TRUE(has_line(r.out, " Stored   3 variables and     3 lines"));
  EXPECT_TRUE(has_line(r.out, " input file basic.txt closed"));
  EXPECT_FALSE(fio::is_open(12));
  EXPECT_EQ(readrealsetup.ldataread, 1);
}

TEST_F(ColumnReader, FreeFormatRules) {
  // A datum over two lines, extra values ignored, a blank line passed over,
  // a comma separator with a text after the last column, a slash that keeps
  // the value of the datum before.
  auto r = read<10>(data_file("layout.txt"), {1, 2, 3}, {1, 2, 3});
  EXPECT_EQ(r.ier, 0);
  ASSERT_EQ(r.ndata, 5);
  const float want[5][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 9}, {12, 13, 14}};
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(r.rdat(i, j), want[i - 1][j - 1]) << i << "," << j;
}

TEST_F(ColumnReader, MapsFileColumnsToArrayColumns) {
  // Three variables from file columns 3, 1, 2 and a fourth from column 1
  // again, into array columns 1, 2, 3 and 5.
  auto r = read<10>(data_file("basic.txt"), {3, 1, 2, 1}, {1, 2, 3, 5});
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(r.ncola, 5);
  EXPECT_EQ(r.rdat(2, 1), 60.0f);
  EXPECT_EQ(r.rdat(2, 2), 40.0f);
  EXPECT_EQ(r.rdat(2, 3), 50.0f);
  EXPECT_EQ(r.rdat(2, 5), 40.0f);
  EXPECT_EQ(r.rdat(2, 4), -999.0f);
  EXPECT_EQ(r.colnames(1).trimmed(), "rake");
  EXPECT_EQ(r.colnames(2).trimmed(), "strike");
  EXPECT_EQ(r.colnames(5).trimmed(), "strike");
  EXPECT_EQ(readrealsetup.nfcol, 3);
}

TEST_F(ColumnReader, TruncatedLastDatumIsDroppedWithAWarning) {
  // The file ends after two values of the second datum, or after its first.
  const std::string one = write_file("one.txt", "'one'\n'a' 'b' 'c'\n1 2 3\n4\n");
  for (const std::string& path : {data_file("truncated.txt"), one}) {
    SCOPED_TRACE(path);
    auto r = read<10>(path, {1, 2, 3}, {1, 2, 3});
    EXPECT_EQ(r.ier, 0);
    EXPECT_EQ(r.ndata, 1);
    EXPECT_TRUE(has_line(r.out, " Reached end of file inside datum     2")) << testing::PrintToString(r.out);
    EXPECT_TRUE(has_line(r.out, " ==> incomplete last datum not stored"));
  }
}

TEST_F(ColumnReader, CapacityWarningOnlyWhenMoreDataArePresent) {
  struct Case {
    int records;
    bool warned;
  } cases[] = {{2, false}, {3, false}, {4, true}};
  for (const Case& c : cases) {
    std::string text = "'cap'\n'a'\n";
    for (int i = 1; i <= c.records; ++i) text += std::to_string(i) + "\n";
    text += "\n\n";  // trailing blank lines are no data
    auto r = read<3>(write_file("cap.txt", text), {1}, {1});
    EXPECT_EQ(r.ier, 0);
    EXPECT_EQ(r.ndata, std::min(c.records, 3));
    EXPECT_EQ(has_line(r.out, " The array size has been reached"), c.warned) << c.records;
    EXPECT_EQ(has_line(r.out, " ==> the data may not have been fully read"), c.warned) << c.records;
  }
}

TEST_F(ColumnReader, TitleForms) {
  struct Case {
    std::string first_line;
    std::string title;
  } cases[] = {
      {"Three word title", "Three"},
      {"'  spaced title '", "  spaced title"},
      {"'" + std::string(90, 'x') + "'", std::string(80, 'x')},
  };
  for (const Case& c : cases) {
    auto r = read<10>(write_file("t.txt", c.first_line + "\n'a'\n1\n"), {1}, {1});
    EXPECT_EQ(r.ier, 0);
    EXPECT_EQ(r.title.trimmed(), c.title) << c.first_line;
  }
}

TEST_F(ColumnReader, NoHeaderLinesResetsTitleAndNameLines) {
  // iskip 0 with the title on line 1 and the names on line 2: both reset to 0.
  const std::string path = data_file("basic.txt");
  FText<80> title, fname(path);
  Arr<int, 5> jcol, jfcol;
  Arr<FText<10>, 5> names, colnames;
  Arr2<float, 10, 5> rdat;
  jcol(1) = 1;
  jfcol(1) = 1;
  int nvar = 1, ier = -1, ndata = 0, ncola = 0;
  int nd = 3, isk = 0, iti = 1, ihe = 2;
  answers_text("99\n");  // the title line is no number: leave the retry menu
  readreal6(ier, title, fname, "fault data input", 12, nd, isk, iti, ihe, jcol, jfcol, names, nvar, 5, rdat,
            colnames, ndata, ncola, 10, 5, 1, 1);
  const Lines out = transcript();
  EXPECT_EQ(iti, 0);
  EXPECT_EQ(ihe, 0);
  EXPECT_TRUE(has_line(out, " ititle =   1 > iskip =   0")) << testing::PrintToString(out);
  EXPECT_TRUE(has_line(out, " ===> RESET ititle =   0"));
  EXPECT_TRUE(has_line(out, " iheader =   2 > iskip =   0"));
  EXPECT_TRUE(has_line(out, " ===> RESET iheader =   0"));
  EXPECT_EQ(title.trimmed(), "Untitled");
  EXPECT_EQ(colnames(1).trimmed(), "File.col.1");
  // The data now start on line 1, the quoted title: a data-line error.
  EXPECT_EQ(ier, 1);
  EXPECT_TRUE(has_line(out, " WHILE READING     1 th DATA LINE"));
}

TEST_F(ColumnReader, TextInADataLineGivesTheRetryMenu) {
  // Exit from the retry menu: ier 1, rows read before the error stay in the
  // array, but the count is 0: none of them is given as read data.
  auto r = read<10>(data_file("text_in_data.txt"), {1, 2, 3}, {1, 2, 3}, 10, "99\n");
  EXPECT_EQ(r.ier, 1);
  EXPECT_EQ(r.ndata, 0);
  EXPECT_EQ(r.rdat(1, 1), 1.0f);
  const Lines& out = r.out;
  EXPECT_TRUE(has_line(out, " WHILE READING     2 th DATA LINE")) << testing::PrintToString(out);
  EXPECT_TRUE(has_line(out, " input file text_in_data.txt rewound"));
  for (const char* l : {" WHILE READING DATA", " IN FILE: text_in_data.txt", " ------------------------------",
                        " Try again on same file ......1", " New file ....................0",
                        " Exit .......................99", " input file text_in_data.txt closed"}) {
    EXPECT_TRUE(has_line(out, l)) << l;
  }
  EXPECT_FALSE(fio::is_open(12));
  EXPECT_EQ(readrealsetup.ldataread, 1);
}

TEST_F(ColumnReader, TextAmongTheReadColumnsFailsTheLine) {
  // A quoted text in a column that is read fails the line; after the last
  // column read it is harmless.
  struct Case {
    std::string record;
    int ier;
  } cases[] = {{"1 '2' 3", 1}, {"1 2 3 'note'", 0}, {"1 2 x3", 1}};
  for (const Case& c : cases) {
    auto r = read<10>(write_file("q.txt", "'q'\n'a' 'b' 'c'\n" + c.record + "\n"), {1, 2, 3}, {1, 2, 3}, 10, "99\n");
    EXPECT_EQ(r.ier, c.ier) << c.record;
    EXPECT_EQ(has_line(r.out, " WHILE READING     1 th DATA LINE"), c.ier == 1) << c.record;
    // Failing on the first data line overwrote nothing: the count is kept.
    if (c.ier == 1) {
      EXPECT_EQ(r.ndata, -1) << c.record;
    }
  }
}

TEST_F(ColumnReader, RetryOnTheSameFileThenNewFile) {
  // Dialog mode: the bad file fails, 1 tries it again (same failure), 0 asks
  // for a new file, which reads. Empty answers accept the header set-up, the
  // map and "READ AND EXIT".
  const std::string accept = "\n\n\n";
  auto r = read<10>("unused", {1, 2, 3}, {1, 2, 3}, 10,
                    data_file("text_in_data.txt") + "\n" + accept + "1\n" + accept + "0\n" + data_file("basic.txt") +
                        "\n" + accept,
                    0);
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(r.ndata, 3);
  EXPECT_EQ(r.fname.trimmed(), "basic.txt");
  EXPECT_EQ(count_line(r.out, " WHILE READING DATA"), 2) << testing::PrintToString(r.out);
  EXPECT_EQ(count_line(r.out, " input file text_in_data.txt rewound"), 3);  // twice by the data reader, once by 1
  EXPECT_EQ(count_line(r.out, " input file text_in_data.txt closed"), 1);
  EXPECT_EQ(r.rdat(3, 3), -90.0f);
}

TEST_F(ColumnReader, DialogModeReadAndExitChoices) {
  // Mode 0: the file named on the keyboard, the header set-up and the map
  // accepted with empty answers, then 99 at "READ AND EXIT".
  auto r = read<10>("unused", {1, 2, 3}, {1, 2, 3}, 10, data_file("basic.txt") + "\n\n\n99\n", 0);
  EXPECT_EQ(r.ier, 1);
  EXPECT_EQ(r.title.trimmed(), "Basic test table");  // replaced before leaving
  EXPECT_EQ(r.fname.trimmed(), "basic.txt");
  EXPECT_TRUE(has_line(r.out, " READ AND EXIT ..................1000")) << testing::PrintToString(r.out);
  EXPECT_TRUE(has_line(r.out, " EXIT WITHOUT READING .............99"));
  EXPECT_TRUE(has_line(r.out, " EXITING WITHOUT READING DATA FILE"));
  EXPECT_TRUE(has_line(r.out, " input file basic.txt closed"));
  EXPECT_EQ(readrealsetup.ldataread, 0);
  EXPECT_FALSE(fio::is_open(12));
}

TEST_F(ColumnReader, DataLineErrorNumberInFull) {
  std::string text = "'many'\n'a'\n";
  for (int i = 1; i <= 1233; ++i) text += "1\n";
  text += "x\n";
  auto r = read<3000>(write_file("many.txt", text), {1}, {1}, 3000, "99\n");
  EXPECT_EQ(r.ier, 1);
  EXPECT_TRUE(has_line(r.out, " WHILE READING  1234 th DATA LINE"));
}

TEST_F(ColumnReader, CapacityArgumentsBeyondTheArrayAreRefused) {
  auto r = read<3>(data_file("basic.txt"), {1}, {1}, 5);
  EXPECT_EQ(r.ier, 1);
  EXPECT_FALSE(fio::is_open(12));
  EXPECT_TRUE(has_line(r.out, " maxdata =      5")) << testing::PrintToString(r.out);
  EXPECT_TRUE(has_line(r.out, " ==> NO ACTION"));
}

}  // namespace
}  // namespace qov
