// The stress tensor reader's dialog in this process: the menu, the type and
// format choices and their refusals, the arbitrary r0, a read given up before
// any record (the set is given back) and one that fails part way (the set is
// reset), the header settings kept between reads, and the capacity.
#include <string>

#include "columnfile/columnfile.h"
#include "stress_files_fixture.h"

namespace qov::stresstest {
namespace {

using SttReaderTest = SttFilesTest;

const std::string kHead = menu_head("sttread", "v8.8", "2016-11-02");
const std::string kDashes = " -------------------------------------------\n";

std::string menu_body(const std::string& loaded, int lid, int lidx, int n, const std::string& sel, int sid,
                      int sidx, const std::string& fmtname, int ifmt, const std::string& formats,
                      const std::string& r0line = "") {
  auto i3 = [](int v) { return pad(std::string(v < 10 ? 2 : v < 100 ? 1 : 0, ' ') + std::to_string(v), 3); };
  auto i6 = [](int v) { const std::string s = std::to_string(v); return std::string(6 - s.size(), ' ') + s; };
  return cat({kDashes, " CURRENTLY LOADED STRESS TENSOR DATA TYPE\n", kDashes, " Type name    : ", loaded,
              "\n Type ID      : ", i3(lid), "\n Type index   : ", i3(lidx), "\n Maximum index:  12\n",
              " Currently stored ", i6(n), " data\n", kDashes, " I - DATA TYPE\n", kDashes,
              " CURRENT DEFAULT TYPE:\n Type name    : ", sel, "\n Type ID      : ", i3(sid),
              "\n Type index   : ", i3(sidx), "\n Maximum index:  12\n", " Can read at most   3000 data lines\n",
              " - - - - - - - - - - - - - - - - - - - - -\n", " CHANGE TYPE ..........................100\n",
              kDashes, " II - DATA FORMAT\n", kDashes, " CURRENT DEFAULT FORMAT:\n", " Format name  : ",
              pad(fmtname, 35), "\n Format index : ", i6(ifmt), "\n",
              " - - - - - - - - - - - - - - - - - - - - -\n", " CHANGE FORMAT                     Command\n",
              formats, r0line, kDashes, " TYPE+FORMAT OK => READ FILE ...1000\n",
              " EXIT ............................99\n", menu_tail()});
}

std::string fmt_line(const std::string& name, int k) { return cat({" ", pad(name, 35), "....", " ", std::to_string(k), "\n"}); }

TEST_F(SttReaderTest, FirstMenuWithNothingLoaded) {
  answers("99\n");
  sttread0(0);
  const std::string out = output();
  const std::string want =
      kHead + menu_body("STRESS (NONE YET)", 0, 0, 0, "Si(Euler)+r0", 200, 1, "3ER: theta,phi,psi,r0", 1,
                        fmt_line("3ER: theta,phi,psi,r0", 1));
  EXPECT_EQ(out.substr(0, want.size()), want) << out;
  EXPECT_TRUE(contains(out, " Enter command\n"));
}

TEST_F(SttReaderTest, FormatIndexFollowsTheTypeChoice) {
  // 253 with format 4, then type 200: one format, index 1.
  answers("100\n253\n99\n4\n100\n200\n99\n99\n");
  sttread0(0);
  std::string out = output();
  EXPECT_EQ(sttblk1.ifmtinstt, 1);
  EXPECT_EQ(sttblk1.nfmtstt, 1);
  EXPECT_TRUE(contains(out, " Format name  : " + pad("2(AP)3C-PT: a1,p1,a3,p3,x,y,z", 35) + "\n"));
  // 253 with format 2, then type 250: format 2 stays, now the two-axis table.
  answers("100\n253\n99\n2\n100\n250\n99\n99\n");
  sttread0(0);
  out = output();
  EXPECT_EQ(sttblk1.ifmtinstt, 2);
  const std::string last = out.substr(out.rfind(kHead));
  EXPECT_TRUE(contains(last, " Format name  : " + pad("2(AP)-PT: a1,p1,a3,p3", 35) + "\n")) << last;
  EXPECT_TRUE(contains(last, fmt_line("3(AP)R: a1,p1,a2,p2,a3,p3,r0", 1) + fmt_line("2(AP)-PT: a1,p1,a3,p3", 2)));
  // The arbitrary r0 line only for the catalogue formats of 253.
  EXPECT_FALSE(contains(last, "Arbitrary value for r0"));
  EXPECT_TRUE(contains(out, " Arbitrary value for r0 .........200 .500    \n"));
  // The other catalogue format, the dek file: the line again.
  answers("100\n253\n99\n3\n99\n");
  sttread0(0);
  out = output();
  const std::string dek = out.substr(out.rfind(kHead));
  EXPECT_TRUE(contains(dek, " Format name  : " + pad("CMT-dek-PBT", 35) + "\n")) << dek;
  EXPECT_TRUE(contains(dek, " Arbitrary value for r0 .........200 .500    \n"));
  // Nothing was read: the set is still empty.
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 0);
}

TEST_F(SttReaderTest, TypesThatCannotBeRead) {
  // Type 0 chosen while nothing is loaded.
  answers("100\n0\n99\n200\n99\n99\n");
  sttread0(0);
  std::string out = output();
  EXPECT_TRUE(contains(out, cat({warning_head("sttread    "), kDashes, " CANNOT READ STRESS TENSOR DATA TYPE\n",
                                 kDashes, " Type name    : STRESS (NONE YET)\n"})))
      << out;
  EXPECT_TRUE(contains(out, " ===> VERIFY DATA TYPE\n"));
  // A "+aSh,iv" type loaded: refused before any menu, with the Sv, Sh lines.
  read(put("t.txt", " 't'\n 'n'\n 10 20 30 0.5\n"), 200, 0);
  int id = 210;
  stttype(id, 11);
  ASSERT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 210);
  output();
  answers("200\n99\n99\n");
  sttread0(0);
  out = output();
  const std::string refusal = cat({warning_head("sttread    "), kDashes, " CANNOT READ STRESS TENSOR DATA TYPE\n"});
  ASSERT_TRUE(contains(out, refusal)) << out;
  EXPECT_LT(out.find(refusal), out.find(kHead));
  EXPECT_TRUE(contains(out, " CANNOT DEAL WITH Sv, Sh INPUT\n => USE SAME DATA FILE\n => BUT DO NOT READ Sv, Sh\n"));
  // Leaving the menu changes nothing.
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 210);
  EXPECT_EQ(sttblk1.nstt, 1);
}

TEST_F(SttReaderTest, UnknownAnswersAndTheArbitraryR0) {
  answers("2\n200\n1.5\n0\n200\n1\n99\n");
  sttread0(0);
  const std::string out = output();
  EXPECT_TRUE(contains(out, cat({warning_head("sttread    "), " UNKNOWN ANSWER !\n",
                                 " ==> BACK TO MENU WITHOUT ACTION\n"})));
  EXPECT_TRUE(contains(out, "outside ["));
  EXPECT_FLOAT_EQ(sttreadpar.r0arb, 1.0f);
}

TEST_F(SttReaderTest, OutputLevelTwoOffShowsOnlyTheBoxHead) {
  iocom.lwito(2) = false;
  answers("99\n");
  sttread0(0);
  const std::string out = output();
  EXPECT_EQ(out.substr(0, kHead.size()), kHead);
  EXPECT_FALSE(contains(out, "CURRENTLY LOADED"));
  EXPECT_TRUE(contains(out, " Enter command\n"));
}

// A read of the type already loaded replaces the set; one of another type
// replaces its schema.
TEST_F(SttReaderTest, ReadsReplaceTheSet) {
  read(put("a.txt", " 'first'\n 'n'\n 10 20 30 0.5\n 40 50 60 0.5\n"), 200, 0);
  ASSERT_EQ(sttblk1.nstt, 2);
  read(put("b.txt", " 'second'\n 'n'\n 15 25 35 0.1\n"), 0, 0);
  EXPECT_EQ(sttblk1.nstt, 1);
  EXPECT_EQ(sttblk2.titstt.trimmed(), "second");
  EXPECT_EQ(sttblk2.filstt.trimmed(), "b.txt");
  EXPECT_FLOAT_EQ(sttblk1.rstt(1, sttcol(sttblk1.ivr0stt)), 0.1f);
  read(put("c.txt", " 'third'\n 'n'\n 0 60 90 0 180 30 0.2 1 2\n"), 252, 0);
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 252);
  EXPECT_EQ(sttblk1.nccstt, 2);
  EXPECT_FLOAT_EQ(sttblk1.rstt(1, sttcol(sttblk1.ivccstt(2))), 2.0f);
}

// Leaving the column-file reader before any record was read gives the set
// back as it was; a read that fails on a record resets it to no data.
TEST_F(SttReaderTest, GivenUpReadKeepsTheSetAndFailedReadResetsIt) {
  read(put("a.txt", " 'kept'\n 'n'\n 10 20 30 0.5\n 40 50 60 0.5\n"), 200, 0);
  ASSERT_EQ(sttblk1.nstt, 2);
  const float theta1 = sttblk1.rstt(1, sttcol(sttblk1.ivthestt));
  const std::string back = cat({warning_head("sttread    "), " INPUT FILE HAS NOT BEEN READ\n ==> NO ACTION\n"});
  // "EXIT WITHOUT READING" in the reader of another type.
  std::string out = read(put("b.txt", " 'other'\n 'n'\n 1 2 3 4 5 6 0.5\n"), 250, 0, "\n\n99\n");
  EXPECT_TRUE(contains(out, "EXITING WITHOUT READING DATA FILE")) << out;
  EXPECT_TRUE(contains(out, back));
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 200);
  EXPECT_EQ(sttblk1.nstt, 2);
  EXPECT_EQ(sttblk2.titstt.trimmed(), "kept");
  EXPECT_EQ(sttblk2.filstt.trimmed(), "a.txt");
  EXPECT_EQ(sttblk1.rstt(1, sttcol(sttblk1.ivthestt)), theta1);
  EXPECT_EQ(sttblk2.cstt(2, sttcol(sttblk1.ivlabstt)).trimmed(), "label unread => generated");
  // A header too short for the display: given up in the retry menu.
  out = read(put("short.txt", " 'short'\n"), 200, 0, "\n99\n");
  EXPECT_TRUE(contains(out, back)) << out;
  EXPECT_EQ(sttblk1.nstt, 2);
  // A letter in the second data line, then "Exit" in the retry menu.
  out = read(put("bad.txt", " 'bad'\n 'n'\n 1 2 3 0.5\n 4 x 6 0.5\n"), 200, 0, "\n\n\n99\n");
  EXPECT_TRUE(contains(out, cat({warning_head("sttread    "),
                                 " INPUT FILE HAS NOT BEEN READ\n ====> DATA RESET TO NONE\n"})))
      << out;
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 0);
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_EQ(sttblk2.titstt.trimmed(), "none");
  EXPECT_EQ(sttblk2.filstt.trimmed(), "none");
}

// An r0 outside [0, 1] is no stress ratio: the table read fails on that
// tensor with an error frame naming it, and the set is reset to no data.
TEST_F(SttReaderTest, RatioOutsideTheUnitIntervalFailsTheRead) {
  const std::string reset =
      cat({warning_head("sttread    "), " INPUT FILE HAS NOT BEEN READ\n ====> DATA RESET TO NONE\n"});
  struct Case {
    int id;
    std::string table, number, value;
  };
  for (const Case& c : {Case{200, " 1 2 3 0.5\n 4 5 6 12345\n 7 8 9 0.5\n", "2", "  12345.000    "},
                        Case{200, " 1 2 3 -0.25\n", "1", "-0.25000000    "},
                        Case{250, " 0 0 90 0 0 90 0.5\n 0 0 90 0 0 90 1.0000001\n", "2", "  1.0000001    "},
                        Case{203, " 1 2 3 1 7 8 9\n 1 2 3 0 7 8 9\n 1 2 3 2 7 8 9\n", "3", "  2.0000000    "}}) {
    SCOPED_TRACE(c.table);
    read(put("a.txt", " 'kept'\n 'n'\n 10 20 30 0.5\n"), 200, 0);
    ASSERT_EQ(sttblk1.nstt, 1);
    const std::string out = read(put("r0.txt", " 'ratios'\n 'n'\n" + c.table), c.id, 0);
    EXPECT_TRUE(contains(out, cat({" WHILE READING DATA NUMBER ", c.number, "\n r0 = ", c.value,
                                   " outside [0,1]\n Input file r0.txt is closed\n"})))
        << out;
    EXPECT_TRUE(contains(out, reset)) << out;
    EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 0);
    EXPECT_EQ(sttblk1.nstt, 0);
    EXPECT_EQ(sttblk2.filstt.trimmed(), "none");
  }
  // The bounds themselves are ratios.
  read(put("ends.txt", " 'ends'\n 'n'\n 1 2 3 0\n 4 5 6 1\n"), 200, 0);
  EXPECT_EQ(sttblk1.nstt, 2);
}

// While a command file gives the answers, a catalogue that cannot be opened
// can be given up on the keyboard: nothing was read and the set stays.
TEST_F(SttReaderTest, CatalogueGivenUpAtItsOpening) {
  read(put("a.txt", " 'kept'\n 'n'\n 10 20 30 0.5\n"), 200, 0);
  ASSERT_EQ(sttblk1.nstt, 1);
  fio::attach_input_text(15, "100\n253\n99\n2\n1000\n" + dir + "/missing.ndk\n99\n");
  answers("0\n");  // the keyboard: do not retry
  iocom.iunstdin = 15;
  sttread0(0);
  iocom.iunstdin = 5;
  const std::string out = output();
  EXPECT_TRUE(contains(out, " COULD NOT OPEN Si(Az,Pl)+r0+3cc data input FILE\n")) << out;
  EXPECT_TRUE(contains(out, cat({warning_head("sttread    "), " INPUT FILE HAS NOT BEEN READ\n ==> NO ACTION\n"})));
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 200);
  EXPECT_EQ(sttblk1.nstt, 1);
  EXPECT_EQ(sttblk2.titstt.trimmed(), "kept");
}

TEST_F(SttReaderTest, HeaderSettingsAreKeptForTheNextRead) {
  // Four lines shown in the header dialog from now on.
  read(put("a.txt", " 'a'\n 'n'\n 10 20 30 0.5\n 40 50 60 0.5\n"), 200, 0, "100\n4\n99\n\n\n");
  EXPECT_EQ(sttreadpar.ndispstt, 4);
  ASSERT_EQ(sttblk1.nstt, 2);
  const std::string out = read(put("b.txt", " 'b'\n 'n'\n 10 20 30 0.5\n 40 50 60 0.5\n"), 0, 0);
  EXPECT_TRUE(contains(out, " nb of lines to display in dialog.100   4\n")) << out;
  EXPECT_TRUE(contains(out, " ==>Line nb:   4 = Data ====================\n"));
}

// 3000 data lines fill the set without a warning; 3001 give the warning and
// 3000 tensors, and the read counts as done.
TEST_F(SttReaderTest, CapacityOfAColumnTable) {
  std::string rows;
  for (int i = 0; i < 3000; ++i) rows += std::to_string(i % 360) + " 30 " + std::to_string(i % 90) + " 0.5\n";
  std::string out = read(put("full.txt", " 'full'\n 'n'\n" + rows), 200, 0);
  EXPECT_EQ(sttblk1.nstt, 3000);
  EXPECT_FALSE(contains(out, "The array size has been reached"));
  EXPECT_EQ(sttblk1.istt(3000, sttcol(sttblk1.ividstt)), 3000);
  out = read(put("over.txt", " 'over'\n 'n'\n" + rows + "1 2 3 0.5\n"), 0, 0);
  EXPECT_EQ(sttblk1.nstt, 3000);
  EXPECT_TRUE(contains(out, "The array size has been reached"));
  EXPECT_EQ(sttblk2.titstt.trimmed(), "over");
}

}  // namespace
}  // namespace qov::stresstest
