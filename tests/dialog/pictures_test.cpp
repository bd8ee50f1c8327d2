// ASCII pictures: record counts, widths and indents of every picture, and the
// fixed pictures line by line.
#include "support/dialog_fixture.h"

namespace qov {
namespace {

using namespace testing_dialog;
using PicturesTest = DialogTest;

TEST_F(PicturesTest, EveryPictureHasItsSize) {
  struct Row {
    const char* name;
    void (*draw)();
    // The line count leaves out the blank line that every picture writes before and after itself.
    int lines, width, indent;
  };
  const Row rows[] = {
      {"carmag33", carmag33, 7, 13, 19},       {"endfun1", endfun1, 8, 44, 4},
      {"graben", graben, 8, 40, 6},            {"happyface", happyface, 18, 36, 8},
      {"horst", horst, 8, 40, 6},              {"sator", sator, 5, 9, 21},
      {"sorryface", sorryface, 18, 36, 8},     {"tetrakis", tetrakis, 4, 13, 19},
      {"tetratemple1", tetratemple1, 12, 21, 15}, {"tetratemple2", tetratemple2, 16, 25, 13},
  };
  for (const Row& r : rows) {
    r.draw();
    const Lines got = transcript();
    // The count is asserted before the lines are indexed, since a shorter transcript would be read
    // past its end.
    ASSERT_EQ(static_cast<int>(got.size()), r.lines + 2) << r.name;
    EXPECT_EQ(got.front(), "  ") << r.name;
    EXPECT_EQ(got.back(), "  ") << r.name;
    for (int k = 1; k <= r.lines; ++k) {
      const std::string& l = got[static_cast<std::size_t>(k)];
      // Equal lengths mean that trailing blanks are written too, not trimmed.
      EXPECT_EQ(static_cast<int>(l.size()), r.indent + r.width) << r.name << " line " << k;
      EXPECT_EQ(l.substr(0, static_cast<std::size_t>(r.indent)), rep(' ', r.indent)) << r.name << " line " << k;
      // The middle of the picture is the middle of a 51-column frame line.
      EXPECT_NEAR(r.indent + (r.width + 1) / 2.0, 26.25, 0.75) << r.name;
    }
  }
}

TEST_F(PicturesTest, FixedPictures) {
  struct Row {
    const char* name;
    void (*draw)();
    int indent;
    Lines picture;
  };
  // Five equal lines form the shaft of the temple; with five lines above and two below they make
  // its 12.
  const Lines columns(5, "   | |   | |   | |   ");
  const Row rows[] = {
      {"carmag33", carmag33, 19,
       {"-------------", "| 8 | 1 | 6 |", "|---|---|---|", "| 3 | 5 | 7 |", "|---|---|---|", "| 4 | 9 | 2 |",
        "-------------"}},
      {"sator", sator, 21, {"S A T O R", "A R E P O", "T E N E T", "O P E R A", "R O T A S"}},
      {"tetrakis", tetrakis, 19, {"      O      ", "    O   O    ", "  O   O   O  ", "O   O   O   O"}},
      {"tetratemple1", tetratemple1, 15,
       cat({{"          O          ", "       O     O       ", "    O     O     O    ", " O     O     O     O ",
             " =================== "},
            columns,
            {" =================== ", "====================="}})},
  };
  for (const Row& r : rows) {
    r.draw();
    // The expected text starts and ends with the blank line and gets the indent added, so the
    // table can hold the bare picture.
    Lines expected{"  "};
    for (const std::string& l : r.picture) expected.push_back(rep(' ', r.indent) + l);
    expected.push_back("  ");
    EXPECT_EQ(transcript(), expected) << r.name;
  }
}

TEST_F(PicturesTest, FacesDifferOnlyInTheMouth) {
  happyface();
  const Lines happy = transcript();
  sorryface();
  const Lines sorry = transcript();
  ASSERT_EQ(happy.size(), 20u);
  ASSERT_EQ(sorry.size(), 20u);
  for (std::size_t k = 1; k <= 18; ++k) {
    if (k == 12 || k == 14) {
      EXPECT_NE(happy[k], sorry[k]) << "line " << k;
    } else {
      EXPECT_EQ(happy[k], sorry[k]) << "line " << k;
    }
  }
  EXPECT_EQ(happy[12], rep(' ', 8) + " &     &&                  &&     & ");
  EXPECT_EQ(sorry[14], rep(' ', 8) + "  &&   &&                  &&   &&  ");
  EXPECT_EQ(happy[1], rep(' ', 8) + "            &&&&&&&&&&&&            ");
  // The outline closes with the same line it opened with.
  EXPECT_EQ(happy[18], happy[1]);
}

TEST_F(PicturesTest, SectionsAndBanner) {
  graben();
  const Lines g = transcript();
  horst();
  const Lines h = transcript();
  // The innermost faults stand in columns 19 and 22 of the last line.
  for (const Lines* p : {&g, &h}) {
    const std::string last = (*p)[8].substr(6);
    EXPECT_EQ(last[18], '\\');
    EXPECT_EQ(last[21], '/');
  }
  // Graben: the lowest block's surface is the long run of '-' on line 4;
  // horst: the highest block's surface lies between two '+' on line 1.
  EXPECT_NE(g[4].find("+--------+"), std::string::npos);
  EXPECT_NE(h[1].find("+--------------+"), std::string::npos);
  endfun1();
  const Lines e = transcript();
  // These lines include the indent of 4, so they fix the position of the frame as well as its
  // text.
  EXPECT_EQ(e[6], "    |            THAT'S ALL FOLKS !            |");
  EXPECT_EQ(e[8], "    |------------------------------------------|");
  EXPECT_NE(e[4].find("oo0-(_)-0oo"), std::string::npos);
}

}  // namespace
}  // namespace qov
