// Tests of the header set-up of column data files: the display of the first
// lines with their roles, the end of the file in the display, the title and
// column-name reading with and without their lines, and the header dialog.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "columnfile/columnfile.h"
#include "platform/fortio.h"
#include "support/dialog_fixture.h"
#include "support/scratch_dir.h"

namespace qov {
namespace {

using testing_dialog::DialogTest;
using testing_dialog::has_line;
using testing_dialog::Lines;

// A line of the transcript: one blank, then the text.
std::string shown(const std::string& text) {
  std::string line(" ");
  line += text;
  return line;
}

// Fixture that puts a small text file on unit 12 for the header routines. Those that read it must
// leave it at its first line, which next_record() checks by reading one record.
class HeaderSetup : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(scratch.ok());
  }
  void TearDown() override {
    // The unit is not owned by the fixture, so it is closed here, even when a test stops early at
    // a failed assertion.
    fio::close(12);
    DialogTest::TearDown();
  }
  // Writes the file and opens it on unit 12.
  void open_file(const std::string& text) {
    path = dir + "/h.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before unit 12 opens it.
    std::ofstream(path) << text;
    ASSERT_EQ(fio::open(12, path, fio::Status::Old), fio::kOk);
  }
  std::string next_record() {
    std::string rec;
    // Reads from the current position of the unit. The status is dropped, so a failed read shows
    // up only as a wrong text in the caller.
    fio::read_record(12, rec);
    return rec;
  }
  support::ScratchDir scratch{"qov_header"};  // removed after the test
  // Initialised from scratch, so it must stay declared after it: members are built in declaration
  // order.
  std::string dir = scratch.path();
  std::string path;
};

TEST_F(HeaderSetup, DisplayShowsRolesAndPieces) {
  // Title and names on line 1, a 250-character line 2, an empty line 3 and a
  // datum on line 4.
  const std::string long_line = std::string(100, 'a') + std::string(100, 'b') + std::string(50, 'c');
  open_file("'both'\n" + long_line + "\n\n1 2 3\n");
  int ier = -1;
  showfhead1(ier, "h.txt", 12, 4, 3, 1, 1);
  EXPECT_EQ(ier, 0);
  const Lines out = transcript();
  // Text is cut into pieces of 100 characters: 250 give 100, 100 and 50. The empty line comes out
  // as four full rows of blanks instead.
  const Lines want = {" ==>Line nb:   1 = Header: Title ===========",
                      " ==>Line nb:   1 = Header: Column names ====",
                      " 'both'",
                      " ==>Line nb:   2 = Header to skip ==========",
                      shown(std::string(100, 'a')),
                      shown(std::string(100, 'b')),
                      shown(std::string(50, 'c')),
                      " ==>Line nb:   3 = Header to skip ==========",
                      shown(std::string(100, ' ')),
                      shown(std::string(100, ' ')),
                      shown(std::string(100, ' ')),
                      shown(std::string(100, ' ')),
                      " ==>Line nb:   4 = Data ====================",
                      " 1 2 3",
                      " ===========================================",
                      " ==> FILE h.txt IS REWOUND"};
  // Looks for the expected lines as one unbroken run: their order and the absence of lines between
  // them are checked, while other output before or after is allowed.
  auto it = std::search(out.begin(), out.end(), want.begin(), want.end());
  EXPECT_NE(it, out.end()) << testing::PrintToString(out);
  EXPECT_EQ(next_record(), "'both'");  // rewound
}

TEST_F(HeaderSetup, DisplayOfAShortFileReachesTheEnd) {
  open_file("'title'\n'a' 'b'\n");
  int ier = -1;
  // Three lines are asked of a file of two; the file must be rewound on this error path too.
  showfhead1(ier, "h.txt", 12, 3, 2, 1, 2);
  EXPECT_EQ(ier, 1);
  const Lines out = transcript();
  for (const char* l :
       {" REACHED END OF FILE", " IN FILE: h.txt", " WHILE READING   3 th LINE", " ==> FILE h.txt IS REWOUND"}) {
    EXPECT_TRUE(has_line(out, l)) << l << testing::PrintToString(out);
  }
  EXPECT_EQ(next_record(), "'title'");
}

TEST_F(HeaderSetup, TitleFromItsLine) {
  struct Case {
    int ititle;
    std::string title;
    int ier;
  } cases[] = {{1, "first", 0}, {3, "third line", 0}, {0, "Untitled", 0}, {5, "Untitled", 2}};
  for (const Case& c : cases) {
    open_file("first 'x'\n'a' 'b'\n 'third line' more\n");
    // Starts with other text so that a title left unset would be noticed.
    FText<20> title = "leftover";
    int ier = -1;
    getftitle1(ier, title, "h.txt", 12, c.ititle, 0);
    EXPECT_EQ(ier, c.ier) << c.ititle;
    EXPECT_EQ(title.trimmed(), c.title) << c.ititle;
    const Lines out = transcript();
    if (c.ititle == 0) {
      EXPECT_TRUE(has_line(out, " ==> NOT ATTEMPTING TO READ TITLE"));
      EXPECT_TRUE(has_line(out, " INPUT FILE h.txt UNTOUCHED"));
    } else if (c.ier == 0) {
      EXPECT_TRUE(has_line(out, " Read title from header: " + c.title));
    } else {
      EXPECT_TRUE(has_line(out, " READING ERROR WHILE SKIPPING   4 th LINE")) << testing::PrintToString(out);
      EXPECT_TRUE(has_line(out, " ==> SETTING title = Untitled"));
    }
    EXPECT_EQ(next_record(), "first 'x'");  // rewound or not moved
    fio::close(12);
  }
}

TEST_F(HeaderSetup, ColumnNamesAreCutToTheirField) {
  std::string line;
  // The names have 13 or 14 characters and differ only after the 11th, so all twelve become equal
  // once cut to the field.
  for (int k = 1; k <= 12; ++k) line += "'column_name_" + std::to_string(k) + "' ";
  open_file("'t'\n" + line + "\n1\n");
  Arr<FText<11>, 99> names;
  int ier = -1;
  getfnamcol(ier, names.data(), 99, 12, "h.txt", 12, 2, 0);
  EXPECT_EQ(ier, 0);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(names(k).sv(), "column_name") << k;
  const Lines out = transcript();
  EXPECT_TRUE(has_line(out, " Name of column  12 column_name"));
}

TEST_F(HeaderSetup, ColumnNamesWithoutTheirLine) {
  open_file("'t'\n1 2\n");
  Arr<FText<11>, 99> names;
  names(1) = "old";
  int ier = -1;
  getfnamcol(ier, names.data(), 99, 2, "h.txt", 12, 0, 0);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(names(1).trimmed(), "File.col.1");
  EXPECT_EQ(names(2).trimmed(), "File.col.2");
  const Lines out = transcript();
  EXPECT_TRUE(has_line(out, " ==> NOT ATTEMPTING TO READ HEADERS"));
  EXPECT_TRUE(has_line(out, " Name of column   2 File.col.2"));
}

TEST_F(HeaderSetup, DialogChangesValuesAndShowsAgain) {
  // 110 lowers the header lines to 1 (the title line stays 1, the names line
  // 2 is not checked again), 130 is refused above iskip and asked again.
  open_file("'title'\n'a'\n1\n2\n");
  int ier = -1, nd = 3, isk = 2, iti = 1, ihe = 2;
  answers("110\n1\n130\n2\n0\n99\n");
  sfheader1(ier, nd, isk, iti, ihe, "h.txt", 12, 0);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(isk, 1);
  EXPECT_EQ(iti, 1);
  EXPECT_EQ(ihe, 0);
  // Accepted values go both to the caller's variables and to the shared readrealsetup.
  EXPECT_EQ(readrealsetup.iskip, 1);
  EXPECT_EQ(readrealsetup.iheader, 0);
  const Lines out = transcript();
  // One display at the start, one after 110 and one after 130; the refused 2 brings no further
  // display.
  EXPECT_EQ(std::count(out.begin(), out.end(), " ==>Line nb:   1 = Header: Title ==========="), 3);
  EXPECT_TRUE(has_line(out, " ==>Line nb:   2 = Data ===================="));
  EXPECT_TRUE(has_line(out, " nb of header lines without data .110   1"));
  // A count too wide for its three columns is shown whole in the menu.
  answers("100\n123456\n99\n");
  sfheader1(ier, nd, isk, iti, ihe, "h.txt", 12, 0);
  EXPECT_EQ(nd, 123456);
  const Lines wide = transcript();
  EXPECT_TRUE(has_line(wide, " nb of lines to display in dialog.100 123456"));
  // Fortran fills a field that is too narrow for its number with asterisks; none may appear here.
  for (const std::string& l : wide) EXPECT_EQ(l.find("***"), std::string::npos) << l;
}

TEST_F(HeaderSetup, ModeOutsideTheRange) {
  int ier = -1, nd = 3, isk = 2, iti = 1, ihe = 2;
  // No file is opened and no answers are given: 7 is odd and is treated as mode 1, which runs
  // without the dialog.
  sfheader1(ier, nd, isk, iti, ihe, "h.txt", 12, 7);
  const Lines out = transcript();
  EXPECT_TRUE(has_line(out, " inter =   7 outside [0,5]"));
  EXPECT_TRUE(has_line(out, " ==> same as inter = 1"));
  EXPECT_FALSE(has_line(out, "             FILE HEADER SET UP             "));
}

}  // namespace
}  // namespace qov
