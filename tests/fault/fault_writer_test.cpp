// The fault writer's dialog in this process: start-up, refused types and
// formats, the menu and its answers, the file name and its opening as a new
// file, appending while the file is open, closing, and failed writes.
#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fault_fixture.h"
#include "support/scratch_dir.h"

namespace qov::faulttest {
namespace {

const std::string kDashes = " -------------------------------------------\n";

// The frame lines hold one blank and then c 50 times, and the heads below are built to the same
// width of 51 characters.
std::string rule(char c) { return " " + std::string(50, c) + "\n"; }
std::string pad(std::string s, std::size_t n) {
  // resize fills up with blanks and would cut a longer text, so the result has n characters either
  // way: the 15 characters of "FAULT(NONE YET)" get 10 blanks for n = 25.
  s.resize(n, ' ');
  return s;
}
std::string warning_head() {
  return rule('/') + " ///" + std::string(10, ' ') + "subroutine   fswrite    " + std::string(10, ' ') + "///\n" +
         " ///" + std::string(18, ' ') + "WARNING " + std::string(18, ' ') + "///\n" + rule('/');
}
std::string menu_head() {
  return rule('@') + " " + pad("@ subroutine fswrite", 33) + "  v9.1 2020-09-24\n @" + std::string(49, '=') + "\n";
}
// A format line of the menu.
std::string format_line(const std::string& name, int k) {
  return "  " + pad(name, 35) + "... " + std::to_string(k) + "\n";
}

class FsWriterTest : public FaultTest {
 protected:
  void SetUp() override {
    FaultTest::SetUp();
    // The start-up call stores format index 1, the value the tests begin with; output() then takes
    // its text away, so that exact comparisons see only what is printed later.
    fswrite0(5);
    output();
    // A fatal failure in SetUp keeps the test body from running, so no test writes into a scratch
    // directory that could not be made.
    ASSERT_TRUE(scratch.ok());
  }
  void TearDown() override { FaultTest::TearDown(); }
  // A set of the type with n data read from "data.txt".
  static void load(int id, int n) {
    int t = id;
    fstype(t, 1);
    FsBlk1& b = fsblk1;
    for (int i = 1; i <= n; ++i) {
      // Each plane p of datum i gets the same angles, stored in radians: strike 10 * i, dip 45 and
      // rake -90 degrees. Datum 1 is thus written as "   10.0" and "  45.0" in a strike and dip
      // file.
      for (int p = 1; p <= b.nmultfs; ++p) {
        b.rfs(i, fscol(b.ivazi(p))) = rad(10.0f * i);
        b.rfs(i, fscol(b.ivdip(p))) = rad(45.0f);
        b.rfs(i, fscol(b.ivrak(p))) = rad(-90.0f);
      }
      b.ifs(i, 1) = i;
    }
    // With n = 0 the loop is skipped and the set has a type and names but no data.
    b.nfs = n;
    // The proposed output name is built on filfs: "data.txt" becomes "data.txt_fs_em.csv" for type
    // 100 in format 3. titfs comes back as the title record of the written file.
    fsblk2.filfs = "data.txt";
    fsblk2.titfs = "Written set";
    output();
  }
  // The answers hold one line per question, and an empty line takes the default on display. The
  // dialog runs to its end inside this call, so the answers must lead out of the menu unless the
  // type is refused beforehand.
  static std::string menu(const std::string& answers) {
    fio::attach_input_text(5, answers);
    fswrite0(0);
    return output();
  }
  std::string path(const std::string& name) const { return dir + "/" + name; }
  std::string put(const std::string& name, const std::string& text) const {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is handed back.
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }
  // Members are initialized in the order of their declaration, so scratch has to stay above dir,
  // which takes its path.
  support::ScratchDir scratch{"qov_fswrite"};  // removed after the test
  std::string dir = scratch.path();
};

TEST_F(FsWriterTest, StartUpStoresTheDefaults) {
  for (const int mode : {5, 4}) {
    // Set again in both passes; otherwise the 1 left by mode 5 would hide a mode 4 that stores
    // nothing.
    fsblk1.ifmtoutfs = 3;
    fswrite0(mode);
    EXPECT_EQ(output(), menu_head() + " INITIALIZING FAULT DATA OUTPUT\n");
    EXPECT_EQ(fsblk1.ifmtoutfs, 1);
  }
}

TEST_F(FsWriterTest, TypesWithoutLayoutAreRefused) {
  struct Case {
    int id;
    const char* name;
    const char* index;
  } cases[] = {
      {0, "FAULT(NONE YET)", "  0"}, {110, "FAULT+SLIP+RAKE.RANGE", "  2"}, {411, "FAULT PLANE+1D coord", " 10"}};
  for (const Case& c : cases) {
    load(c.id, 0);
    // Index 2 differs from the start-up value 1, so the check after the call can tell an index
    // left alone from one that was reset.
    fsblk1.ifmtoutfs = 2;
    // No answer is supplied, because the refusal comes before the first question; comparing the
    // whole output also shows that no menu was printed.
    const std::string out = menu("");
    EXPECT_EQ(out, warning_head() + " DATA TYPE NAME = " + pad(c.name, 25) + "\n DATA TYPE ID   = " +
                       (c.id == 0 ? std::string("  0") : std::to_string(c.id)) + "\n DATA TYPE INDEX= " + c.index +
                       "\n CANNOT WRITE THIS DATA TYPE\n ====> VERIFY DATA TYPE\n OUTPUT FILE HAS NOT BEEN WRITTEN\n"
                       " ====> DATA ARE UNSAVED\n ====> EXITING WITHOUT SAVING DATA\n" +
                       rule('/'));
    EXPECT_EQ(fsblk1.ifmtoutfs, 2);
  }
}

TEST_F(FsWriterTest, MenuInformationAndUnknownAnswers) {
  load(100, 2);
  // Six answers for six questions: 900 prints the abbreviations, the next three are refused, 2
  // picks a format and 99 leaves. The default line is printed once per question, hence the count
  // of 6 below.
  const std::string out = menu("900\n5\n0\n-1\n2\n99\n");
  const std::string first_menu = menu_head() + kDashes + " FAULT DATA OUTPUT\n" + kDashes +
                                 " Output file name    : " + pad("qov_fs.txt", 97) + "\n";
  EXPECT_EQ(out.substr(0, first_menu.size()), first_menu) << out;
  EXPECT_TRUE(contains(out, kDashes + " Current format name : " + pad("SDR: Strike,Dip,Rake + az,plng", 35) +
                                "\n Current format index:      1\n modify data format:\n"
                                " Format............................Command\n" +
                                format_line("SDR: Strike,Dip,Rake + az,plng", 1) +
                                format_line("SDR: Strike,Dip,Rake + id,az,plng", 2) +
                                format_line("EM: Modified Etchecopar", 3) +
                                format_line("EF: Original Etchecopar's faille", 4) + kDashes +
                                " INFORMATION ON FORMATS  ..............900\n"
                                " SET UP IS OK ==> WRITE TO FILE ......1000\n"
                                " EXIT...................................99\n" +
                                rule('@')))
      << out;
  EXPECT_TRUE(contains(out, kDashes + " FORMAT ABBREVIATIONS:\n SD       = Strike,Dip\n SDR      = Strike,Dip,Rake\n"
                                      " SDRSD    = Strike,Dip,Rake,Strike,Dip\n 2(SDR)   = 2(Strike,Dip,Rake)\n"
                                      " 2(SRD)SD = 2(Strike,Dip,Rake),Strike,Dip\n"
                                      " 2(SDR)3C = 2(Strike,Dip,Rake),X,Y,Z\n" +
                                kDashes));
  // 5, 0 and -1 are no menu answers; each leaves the default at 1000.
  EXPECT_EQ(count_of(out, warning_head() + " UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n" + rule('/')), 3u);
  EXPECT_EQ(count_of(out, " Default =         1000\n"), 6u);
  EXPECT_TRUE(contains(out, " Current format index:      2\n"));
  EXPECT_EQ(fsblk1.ifmtoutfs, 2);
  EXPECT_FALSE(contains(out, "WRITING COMPLETED"));
  EXPECT_FALSE(contains(out, "closed"));
}

TEST_F(FsWriterTest, FormatIndexKeptOrResetByType) {
  struct Case {
    int id, expect;
  } cases[] = {{400, 4}, {300, 1}};
  for (const Case& c : cases) {
    // Index 4 is put in before each type is loaded: type 400 keeps it, while type 300 goes back to
    // 1.
    fsblk1.ifmtoutfs = 4;
    load(c.id, 1);
    const std::string out = menu("99\n");
    EXPECT_EQ(fsblk1.ifmtoutfs, c.expect);
    EXPECT_TRUE(contains(out, " Current format index:      " + std::to_string(c.expect) + "\n")) << out;
  }
  // The last pass leaves type 300 loaded, so its own format names are expected here.
  EXPECT_TRUE(contains(menu("99\n"), format_line("2(SDR): 2(SDR) + id,label", 1)));
}

TEST_F(FsWriterTest, ListedFormatWithoutLayoutIsRefused) {
  load(150, 3);
  // The empty line takes the default 1000 and so asks for the write, which is refused; 99 then
  // leaves.
  const std::string out = menu("\n99\n");
  EXPECT_TRUE(contains(out, warning_head() + " DATA TYPE NAME = " + pad("FAULT+SLIP+STRATI", 25) +
                                "\n DATA TYPE ID   = 150\n DATA TYPE INDEX=   3\n FORMAT NAME    = " +
                                pad("SDRSD: Strike,Dip,Rake,Strike,Dip", 35) +
                                "\n FORMAT INDEX   =   1\n CANNOT WRITE THIS FORMAT\n ==> NO ACTION\n"
                                " OUTPUT FILE HAS NOT BEEN WRITTEN\n ====> DATA ARE UNSAVED\n" +
                                rule('/')))
      << out;
  EXPECT_FALSE(contains(out, "OPENING"));
  // Both questions offer 1000: a refused write does not move the default to 99 as a completed one
  // does.
  EXPECT_EQ(count_of(out, " Default =         1000\n"), 2u);
}

TEST_F(FsWriterTest, WriteReportCloseAndDefault99) {
  load(100, 3);
  const std::string file = path("data.txt_fs_em.csv");
  // Format 3, write (default 1000), the file name, close (default yes),
  // then leave with the new default 99.
  const std::string out = menu("3\n\n" + file + "\n\n\n");
  EXPECT_TRUE(contains(out, " OPENING fault data output FILE\n")) << out;
  // The proposed name has no directory, so the answer gives the full path in the scratch
  // directory; the reports show the name alone again.
  EXPECT_TRUE(contains(out, " Default = data.txt_fs_em.csv\n"));
  EXPECT_TRUE(contains(out, menu_head() + " OUTPUT FILE NAME = " + pad("data.txt_fs_em.csv", 97) +
                                "\n WRITING COMPLETED\n NUMBER OF SAVED DATA =      3\n" + kDashes));
  EXPECT_TRUE(contains(out, " close output file ?\n"));
  EXPECT_TRUE(contains(out, " output file data.txt_fs_em.csv closed\n" + rule('@')));
  EXPECT_TRUE(contains(out, " Output file name    : " + pad("data.txt_fs_em.csv", 97) + "\n"));
  EXPECT_TRUE(contains(out, " Default =           99\n"));
  // Leaving the menu must not close the file a second time after the close question has done so.
  EXPECT_EQ(count_of(out, "closed"), 1u);
  // The file holds what the layout writer gives.
  fio::attach_output_buffer(57);
  // Starting from 1 makes sure that the 0 checked below was stored by the call.
  int ier = 1;
  fswriteblock(100, 3, 57, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(file_text(file), fio::take_output(57));
}

TEST_F(FsWriterTest, SecondBlockAppendedWhileTheFileIsOpen) {
  load(100, 2);
  const std::string file = path("data.txt_fs_sdr.csv");
  // Write format 1 and keep it open, format 4 and write again (warned, and the
  // suffix of format 4 is not used), keep open, leave: the box closes it.
  const std::string out = menu("1000\n" + file + "\n0\n4\n1000\n0\n99\n");
  EXPECT_TRUE(contains(out, warning_head() + " output file data.txt_fs_sdr.csv is already opened\n"
                                             " ==>  data will be appended to it\n"))
      << out;
  // Both writes report their own 2 records, not the running total of 4, and the file is opened
  // just once.
  EXPECT_EQ(count_of(out, " NUMBER OF SAVED DATA =      2\n"), 2u);
  EXPECT_EQ(count_of(out, "OPENING"), 1u);
  EXPECT_TRUE(contains(out, menu_head() + " output file data.txt_fs_sdr.csv closed\n" + rule('@')));
  const std::string text = file_text(file);
  // Block 1: title, names, 2 records; block 2: title, 2 records, end record.
  EXPECT_EQ(count_of(text, "\n"), 4u + 4u);
  EXPECT_TRUE(contains(text, " 'Written set'\n 'strike'\t'dip'\t'rake'\t'slip_azimuth'\t'slip_plunge'\n"));
  // The title is quoted in the first block and plain in the second, so the order of the two forms
  // shows that the second block was appended behind the first.
  EXPECT_LT(text.find(" 'Written set'\n"), text.find(" Written set\n"));
  EXPECT_EQ(text.substr(text.size() - 6), "  450\n");
  EXPECT_FALSE(std::filesystem::exists(path("data.txt_fs_ef.csv")));
}

TEST_F(FsWriterTest, ExistingFileIsRefusedAndTheNameAskedAgain) {
  load(400, 1);
  const std::string taken = put("data.txt_fp_sd.csv", "keep me\n");
  // After the refusal, 1 asks for another try and the next line gives the new name; the empty line
  // then accepts closing the file.
  const std::string out = menu("1000\n" + taken + "\n1\n" + path("free.csv") + "\n\n99\n");
  EXPECT_TRUE(contains(out, " COULD NOT OPEN fault data output FILE\n")) << out;
  EXPECT_TRUE(contains(out, "\n THE FILE EXISTS ALREADY: NOT OVERWRITTEN\n ===> RETRYING\n")) << out;
  EXPECT_EQ(file_text(taken), "keep me\n");
  EXPECT_EQ(file_text(path("free.csv")), " 'Written set'\n 'strike'\t'dip'\n   10.0\t  45.0\n");
  EXPECT_TRUE(contains(out, " OUTPUT FILE NAME = " + pad("free.csv", 97)));
}

// While a command file runs, the keyboard may give up the opening: nothing
// is written, a warning says so and the menu goes on with the command file.
TEST_F(FsWriterTest, GivenUpOpeningWritesNothing) {
  load(100, 1);
  const std::string taken = put("taken.csv", "keep me\n");
  // Commands now come from unit 15 while unit 5 stays the keyboard. The 0 that gives up the
  // opening is put on unit 5, apart from the menu answers.
  iocom.iunstdin = 15;
  iocom.iuncmd = 15;
  iocom.lcmdopen = true;
  fio::attach_input_text(15, "1000\n" + taken + "\n99\n");
  fio::attach_input_text(5, "0\n");
  fswrite0(0);
  const std::string out = output();
  EXPECT_TRUE(contains(out, warning_head() + " OUTPUT FILE HAS NOT BEEN WRITTEN\n ====> DATA ARE UNSAVED\n" +
                                rule('/')))
      << out;
  EXPECT_FALSE(contains(out, "WRITING COMPLETED"));
  EXPECT_FALSE(contains(out, "closed"));
  EXPECT_EQ(file_text(taken), "keep me\n");
  std::string rest;
  // Unit 15 is at its end, so the menu went on after the failed opening and read the 99.
  EXPECT_EQ(fio::read_record(15, rest), fio::kEnd);
}

// A file that cannot grow (the file-size limit of the process): an error
// frame, no completion report, and the file closed. Runs in a child process.
void write_beyond_the_size_limit(const std::string& file) {
  // By default this signal ends the process when a write passes the limit; once ignored, the write
  // fails with an error that the program can report.
  signal(SIGXFSZ, SIG_IGN);
  rlimit lim{};
  // The limit is 2000 bytes. Even at the 15 bytes of a strike and dip record, the 300 data loaded
  // by the caller would need 4500, so the write has to fail.
  lim.rlim_cur = lim.rlim_max = 2000;
  setrlimit(RLIMIT_FSIZE, &lim);
  // No answer for the close question stands between the name and 99, since a failed write closes
  // the file without asking.
  fio::attach_input_text(5, "2\n1000\n" + file + "\n99\n");
  fswrite0(0);
  const std::string out = fio::take_output(6);
  const std::string frame = " ERROR WHILE WRITING OUTPUT FILE\n File name = data.txt_fs_sdriap.csv\n"
                            " ===> THE FILE IS INCOMPLETE\n ====> DATA ARE UNSAVED\n"
                            " output file data.txt_fs_sdriap.csv closed\n";
  const bool framed = contains(out, "subroutine   fswrite") && contains(out, frame);
  const bool reported = contains(out, "WRITING COMPLETED");
  // EXPECT_EXIT matches its pattern against the standard error of the child, so the three findings
  // are printed there and a mismatch shows which one differs.
  std::fprintf(stderr, "framed=%d reported=%d open=%d\n", framed, reported, fio::is_open(55));
  std::exit(framed && !reported && !fio::is_open(55) ? 0 : 1);
}

TEST_F(FsWriterTest, FailedWriteIsReported) {
  load(100, 300);
  // The lowered limit and the ignored signal hold for a whole process, so they are confined to the
  // child and later tests can still write files.
  EXPECT_EXIT(write_beyond_the_size_limit(path("data.txt_fs_sdriap.csv")), ::testing::ExitedWithCode(0),
              "framed=1 reported=0 open=0");
}

}  // namespace
}  // namespace qov::faulttest
