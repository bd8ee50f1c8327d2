// The result table writer: start-up, menu, options and questions, the
// opening, appending and closing of the file, and its information sections.
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

#include "result_table_fixture.h"

namespace qov::rtabtest {
namespace {

// Modes 4 and 5 must both print the start-up box and title. The sevens fill the other six
// arguments, and the checks look at the printed text and the routine level, not at stored values.
TEST_F(ResultTableTest, StartUpStoresTheDefaultsInModesFourAndFive) {
  for (int mode : {4, 5}) {
    fsxsttwrite(7, 7, 7, 7, 7, 7, mode);
    const std::string out = output();
    EXPECT_NE(out.find("@ subroutine fsxsttwrite"), std::string::npos);
    EXPECT_NE(out.find(" INITIALIZING ANALYSIS OUTPUT\n"), std::string::npos) << mode;
  }
  // The routine level is left again.
  EXPECT_EQ(runinfo3com.irlevel, 1);
}

TEST_F(ResultTableTest, MenuShowsParametersAndOptions) {
  small_sets();
  answers("99\n");
  fsxsttwrite(2, 1, 2, 1, 3, 302, 0);
  const std::string out = output();
  const char* expected[] = {
      " READY TO WRITE RESULTS TO FILE\n",
      " OUTPUT FILE NAME      : fsxstt_out.txt\n",
      " OUTPUT FILE FORMAT:\n",
      "  Tabulated ..........................1 T\n",
      "  Printing ...........................1 F\n",
      " FAULT DATA STATUS\n",
      " FAULT DATA PARAMETERS\n",
      " initial fault data    :     1\n",
      " final   fault data    :     3\n",
      " STRESS TENSOR DATA STATUS\n",
      " initial stress tensor :     1\n",
      " final   stress tensor :     2\n",
      " ANALYSIS PARAMETERS\n",
      " Analysed up to tensor :     2\n",
      " FAULT ON LINES, STRESS ON COLUMNS:\n",
      "  Angular Error  ...................100\n",
      "  Both 101 + 202 ...................302\n",
      " EXIT ...............................99\n",
      "Default =",
  };
  // Each search starts where the previous text was found, so the list checks order as well as
  // presence. A line printed earlier than its place in the list fails, and the message then shows
  // the whole output.
  std::size_t at = 0;
  for (const char* e : expected) {
    const std::size_t p = out.find(e, at);
    ASSERT_NE(p, std::string::npos) << e << "\n" << out;
    at = p;
  }
  EXPECT_NE(out.find("302", at), std::string::npos);  // the first default is the caller's option
  // The single answer 99 leaves at once, so the menu is printed once; a redisplay would raise the
  // count.
  EXPECT_EQ(count_of(out, "READY TO WRITE RESULTS TO FILE"), 1);
}

}  // namespace
}  // namespace qov::rtabtest
namespace qov::rtabtest {
namespace {

// The headings that start the sections of the file, in the order met.
std::vector<std::string> sections(const std::string& file) {
  // Headings with a tab are column titles and match as the start of a line, because more columns
  // follow. The others must equal the whole line, so a longer line that merely begins with "
  // STRESS TENSOR" is not taken for that section.
  static const char* kHeads[] = {" SOFTWARE/HARDWARE INFORMATION", " OUTPUT INFORMATION", " FAULT & SLIP DATA",
                                 " index\t   id\tstrike", " STRESS TENSOR", " index\t   id\t   theta",
                                 " MISFIT ANALYSIS", " PER  FAULT DATA       &    STRESS TENSOR",
                                 " PER  STRESS TENSOR    &    FAULT DATA", " ANGLE BETWEEN SHEAR STRESS AND SLIP",
                                 " RAKE PREDICTED FROM SHEAR STRESS", " r0 TO MATCH RAKE WITH GIVEN ORIENTATION",
                                 " NORMALISED SHEAR STRESS IN [0,1]", " NORMALISED NORMAL STRESS IN [0,1]",
                                 " GLOBAL ERROR IN DEGREES & IN [0,180]", " APPENDED OUTPUT"};
  std::vector<std::string> found;
  std::string before;
  for (const std::string& l : lines_of(file)) {
    for (const char* h : kHeads)
      // The error matrices are told by their second title line, which the
      // per-plane matrices repeat further down.
      if ((l == h || (std::string(h).find('\t') != std::string::npos && l.rfind(h, 0) == 0)) &&
          (std::string(h).rfind(" PER", 0) != 0 || before.find("INDIVIDUAL") != std::string::npos))
        found.push_back(h);
    // Stored after the headings are tried, so that during the check it still holds the line above.
    // A " PER" line counts only when that line contains "INDIVIDUAL".
    before = l;
  }
  return found;
}

TEST_F(ResultTableTest, EachOptionWritesItsSectionsInOrder) {
  small_sets();
  struct Case {
    int iopt;
    std::vector<int> heads;  // indices into the list below
  };
  // Same order as the headings in sections(), without " APPENDED OUTPUT". That banner in a fresh
  // file would therefore be found but not wanted, and the comparison would fail.
  const std::vector<std::string> all = {" SOFTWARE/HARDWARE INFORMATION", " OUTPUT INFORMATION", " FAULT & SLIP DATA",
                                        " index\t   id\tstrike", " STRESS TENSOR", " index\t   id\t   theta",
                                        " MISFIT ANALYSIS", " PER  FAULT DATA       &    STRESS TENSOR",
                                        " PER  STRESS TENSOR    &    FAULT DATA",
                                        " ANGLE BETWEEN SHEAR STRESS AND SLIP", " RAKE PREDICTED FROM SHEAR STRESS",
                                        " r0 TO MATCH RAKE WITH GIVEN ORIENTATION",
                                        " NORMALISED SHEAR STRESS IN [0,1]", " NORMALISED NORMAL STRESS IN [0,1]",
                                        " GLOBAL ERROR IN DEGREES & IN [0,180]"};
  // The hundreds digit picks the matrices: 1 gives the faults on lines (7), 2 the tensors on lines
  // with the global error (8, 14), 3 both. A last digit of 1 adds a data table, that of the faults
  // (3) for 101 and of the tensors (5) for 201. 202 also adds the per-plane matrices (9 to 13).
  // The 300 codes are unions: 302 joins 101 and 202 and so has all of 0 to 14.
  const Case cases[] = {
      {100, {0, 1, 2, 4, 6, 7}},
      {101, {0, 1, 2, 3, 4, 6, 7}},
      {200, {0, 1, 2, 4, 6, 8, 14}},
      {201, {0, 1, 2, 4, 5, 6, 8, 14}},
      {202, {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}},
      {300, {0, 1, 2, 4, 6, 7, 8, 14}},
      {301, {0, 1, 2, 3, 4, 5, 6, 7, 8, 14}},
      {302, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
  };
  for (const Case& c : cases) {
    // Every case needs its own name, since the writer refuses to open a file that already exists.
    const std::string name = "opt" + std::to_string(c.iopt) + ".txt";
    answers(path(name) + "\n");
    // Even options run in mode 1 and odd ones in mode 3, for example 302 in mode 1 and 301 in mode
    // 3. Both modes work without the menu and take the file name as their one answer.
    fsxsttwrite(2, 1, 2, 1, 3, c.iopt, c.iopt % 2 == 0 ? 1 : 3);
    const std::string out = output();
    const std::string file = file_text(path(name));
    std::vector<std::string> want;
    for (int k : c.heads) want.push_back(all[static_cast<std::size_t>(k)]);
    EXPECT_EQ(sections(file), want) << c.iopt;
    char opt[40];
    std::snprintf(opt, sizeof opt, " Output option         : %5d\n", c.iopt);
    EXPECT_NE(file.find(opt), std::string::npos) << c.iopt;
    EXPECT_NE(file.find(" Command = " + std::to_string(c.iopt)), std::string::npos) << c.iopt;
    EXPECT_NE(file.find(" Subroutine"), std::string::npos);
    // The file starts with a rule of 92 equals signs; with its newline that makes the 93
    // characters compared.
    EXPECT_EQ(file.substr(0, 93), std::string(92, '=') + "\n");
    // No menu and no question without dialog, and the file is closed.
    EXPECT_EQ(out.find("READY TO WRITE"), std::string::npos);
    EXPECT_EQ(out.find("close output file"), std::string::npos);
    // The answer held the full path, but the message is expected to show the bare file name.
    EXPECT_NE(out.find(" OUTPUT FILE NAME = " + name + "\n WRITING COMPLETED\n"), std::string::npos);
    EXPECT_NE(out.find(" output file " + name + " closed\n"), std::string::npos);
    EXPECT_FALSE(fio::is_open(23));
  }
}

TEST_F(ResultTableTest, SecondWriteOfAVisitAppendsAndExitClosesTheFile) {
  small_sets();
  // 100 kept open, then 200 appended, then the default 99 leaves.
  answers("100\n" + path("two.txt") + "\nn\n200\nn\n\n");
  // Mode 0 runs the menu in a loop within one call. The answer n to the closing question keeps the
  // file open, which is what makes the second write append instead of opening a new file.
  fsxsttwrite(2, 1, 2, 1, 3, 302, 0);
  const std::string out = output();
  const std::string file = file_text(path("two.txt"));
  EXPECT_NE(out.find(" output file two.txt is already opened\n ==> data will be appended to it\n"), std::string::npos);
  const std::string banner = std::string(92, '=') + "\n APPENDED OUTPUT\n" + std::string(92, '=') + "\n";
  const std::size_t at = file.find(banner);
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(file.find(" PER  FAULT DATA       &    STRESS TENSOR"), std::string::npos);
  EXPECT_LT(file.find(" PER  FAULT DATA       &    STRESS TENSOR"), at);
  EXPECT_GT(file.find(" GLOBAL ERROR IN DEGREES"), at);
  // An appended write repeats the information sections, so two writes give two of them.
  EXPECT_EQ(count_of(file, "SOFTWARE/HARDWARE INFORMATION"), 2);
  // The second write asks again, the exit closes in its own box.
  EXPECT_EQ(count_of(out, "close output file"), 2);
  // One menu before each of the two writes and one before the exit.
  EXPECT_EQ(count_of(out, "READY TO WRITE RESULTS TO FILE"), 3);
  const std::size_t last_menu = out.rfind("READY TO WRITE");
  // After a successful write the menu offers 99 as default, so the final empty answer leaves the
  // writer.
  EXPECT_NE(out.find("Default =           99", last_menu), std::string::npos);
  EXPECT_NE(out.find("@ subroutine fsxsttwrite", out.find("New value =            99")), std::string::npos);
  EXPECT_NE(out.find(" output file two.txt closed\n", last_menu), std::string::npos);
  EXPECT_FALSE(fio::is_open(23));
  EXPECT_EQ(runinfo3com.irlevel, 1);
}

TEST_F(ResultTableTest, LaterCallOpensANewFileAndRefusesAnExistingName) {
  small_sets();
  answers(path("once.txt") + "\n");
  fsxsttwrite(2, 1, 2, 1, 3, 100, 1);
  output();
  const std::string first = file_text(path("once.txt"));
  // The same name again: refused, retried (on the keyboard) with another name.
  answers(path("once.txt") + "\n1\n" + path("again.txt") + "\n");
  fsxsttwrite(2, 1, 2, 1, 3, 200, 1);
  const std::string out = output();
  EXPECT_NE(out.find("COULD NOT OPEN"), std::string::npos);
  EXPECT_EQ(file_text(path("once.txt")), first);
  // Appending belongs to a file still open within one call. The first call closed its file, so
  // this one starts a new file without the banner.
  EXPECT_EQ(file_text(path("again.txt")).find("APPENDED"), std::string::npos);
  EXPECT_NE(file_text(path("again.txt")).find(" GLOBAL ERROR IN DEGREES"), std::string::npos);
  // Giving up leaves nothing written and the menu's option as it was.
  answers(std::string(1, '\n').append(path("once.txt")).append("\n0\n99\n"));
  fsxsttwrite(2, 1, 2, 1, 3, 200, 0);
  const std::string out2 = output();
  EXPECT_NE(out2.find("OUTPUT FILE HAS NOT BEEN WRITTEN"), std::string::npos);
  // The search begins after the failure message, so it sees the menu that follows. Its default is
  // still 200, whereas a completed write would have changed it to 99.
  EXPECT_NE(out2.find("Default =          200", out2.find("NOT BEEN WRITTEN")), std::string::npos);
  EXPECT_FALSE(fio::is_open(23));
  EXPECT_EQ(file_text(path("once.txt")), first);
}

TEST_F(ResultTableTest, OddModeRefusesAnOptionThatIsNoOutputCode) {
  small_sets();
  // The list holds 99, which is the menu's exit code, and close misses such as 102, 203 and 303,
  // the numbers just above valid codes.
  for (int iopt : {0, 1, 99, 102, 203, 303}) {
    answers("");
    fsxsttwrite(2, 1, 2, 1, 3, iopt, iopt % 2 == 0 ? 1 : 3);  // both modes without dialog
    const std::string out = output();
    EXPECT_NE(out.find("WARNING"), std::string::npos) << iopt;
    EXPECT_NE(out.find("IS NO OUTPUT CODE"), std::string::npos) << iopt;
    EXPECT_NE(out.find("===> EXITING WITHOUT ACTION"), std::string::npos);
    // The option is refused before a file is opened or a question asked, so the empty answer list
    // is enough.
    EXPECT_EQ(out.find("OPENING"), std::string::npos);
    EXPECT_EQ(out.find("Enter"), std::string::npos);
    EXPECT_EQ(runinfo3com.irlevel, 1);
  }
  for (int iopt : {100, 101, 200, 201, 202, 300, 301, 302}) EXPECT_TRUE(fsxsttoutcode(iopt));
  for (int iopt : {99, 102, 199, 203, 299, 303, 1000}) EXPECT_FALSE(fsxsttoutcode(iopt));
}

TEST_F(ResultTableTest, PrintingLayoutChoiceLastsAndUnknownAnswersComeBack) {
  small_sets();
  // 1 then no: printing layout; 7 is no code: the menu comes back with 7 as
  // default; then 200.
  answers("1\nn\n7\n\n200\n" + path("p.txt") + "\n\n\n");
  fsxsttwrite(2, 1, 2, 1, 3, 302, 0);
  const std::string out = output();
  EXPECT_NE(out.find("Default =            7"), std::string::npos);
  EXPECT_NE(out.find("  Printing ...........................1 T"), std::string::npos);
  const std::string file = file_text(path("p.txt"));
  // The printing layout separates columns with blanks, so a single tab would show that some
  // section ignored the choice.
  EXPECT_EQ(file.find('\t'), std::string::npos);
  EXPECT_NE(file.find(" Tabulated format      : F\n"), std::string::npos);
  // Row of the first tensor: index 1, then 21, the number small_sets() gave it as 20 + 1, then the
  // three angles in fixed-width columns.
  EXPECT_NE(file.find("\n     1    21  36.309 162.064  25.223\n"), std::string::npos);
  // The choice lasts for the next call; start-up restores the tabulated layout.
  answers("99\n");
  // No start-up call comes between, so the layout chosen in the previous call must still hold.
  fsxsttwrite(2, 1, 2, 1, 3, 302, 0);
  EXPECT_NE(output().find("  Tabulated ..........................1 F"), std::string::npos);
  fsxsttwrite(0, 0, 0, 0, 0, 0, 5);
  answers("99\n");
  fsxsttwrite(2, 1, 2, 1, 3, 302, 0);
  EXPECT_NE(output().find("  Tabulated ..........................1 T"), std::string::npos);
}

}  // namespace
}  // namespace qov::rtabtest
namespace qov::rtabtest {
namespace {

// Option 302 into a file limited to 8 KiB; exits 0 when the failure is told.
[[noreturn]] void write_with_size_limit(const std::string& name) {
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that the writer can report.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit lim{8192, 8192};
  // The limit holds for the whole process and the hard limit is lowered too, so this function must
  // run in a child process, as the death test below does.
  setrlimit(RLIMIT_FSIZE, &lim);
  ResultTableTest::answers(name + "\n");
  fsxsttwrite(2, 1, 2, 1, 400, 302, 1);
  const std::string out = ResultTableTest::output();
  // Expectations failing in the child would not reach the parent test, so the result is gathered
  // into one flag and passed on as the exit status. The name full.txt is fixed here and must agree
  // with the one the caller passes.
  const bool ok = out.find("ERROR WHILE WRITING OUTPUT FILE") != std::string::npos &&
                  out.find("===> THE FILE IS INCOMPLETE") != std::string::npos &&
                  out.find(" output file full.txt closed") != std::string::npos &&
                  out.find("WRITING COMPLETED") == std::string::npos && !fio::is_open(23);
  // Leaves at once, without running exit handlers or static destructors in the child.
  std::_Exit(ok ? 0 : 1);
}

// A file that cannot take the whole write (the file size limit of the
// process stands in for a full disk): an error frame, the file closed, no
// completion lines.
TEST_F(ResultTableTest, AFailedWriteIsReportedAndClosesTheFile) {
  small_sets();
  // 400 faults make the output large enough: 8192 bytes leave about 20 bytes per fault, while
  // option 302 lists the faults in several sections.
  fault_type(300, 400);
  for (int i = 4; i <= 400; ++i) {
    // The remainder keeps strikes within 0 to 359: fault 400 gets 40 for its first plane and 490 -
    // 360 = 130 for its second.
    set_plane(i, 1, i % 360, 45, 10);
    set_plane(i, 2, (i + 90) % 360, 60, -20);
  }
  // The results from small_sets() cover three faults, so the engine runs again for all 400 before
  // they are written.
  sttonfs2(1, 2, 4);
  output();
  const std::string name = path("full.txt");
  EXPECT_EXIT(write_with_size_limit(name), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qov::rtabtest
