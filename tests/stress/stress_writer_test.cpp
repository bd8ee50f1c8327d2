// The stress tensor writer's dialog in this process: the refusal with nothing
// loaded, the menu and its answers, the file name and its opening as a new
// file, appending to an open table, and a write that fails.
#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "stress_files_fixture.h"

namespace qov::stresstest {
namespace {

class SttWriterTest : public SttFilesTest {
 protected:
  // A set of type 200 with n tensors read from "data.txt" (a table file).
  void load(int n, int id = 200) {
    std::string rows;
    for (int i = 1; i <= n; ++i) rows += std::to_string(10 * i % 360) + " 30 -20 0.25\n";
    if (id == 200) {
      read(put("data.txt", " 'Written set'\n 'theta' 'phi' 'psi' 'r0'\n" + rows), 200, 0);
    } else {
      read(put("data.txt", " 'Written set'\n 'n'\n 0 60 90 0 180 30 0.25 1 2 3\n"), id, 0);
    }
    ASSERT_EQ(sttblk1.nstt, id == 200 ? n : 1);
  }
  static std::string write(const std::string& text) {
    answers(text);
    sttwrite0(0);
    return output();
  }
  std::string path(const std::string& name) const { return dir + "/" + name; }
};

const std::string kDashes = " -------------------------------------------\n";

TEST_F(SttWriterTest, RefusedWithNothingLoaded) {
  const std::string out = write("");
  EXPECT_EQ(out, cat({warning_head("sttwrite   "), " DATA TYPE NAME = STRESS (NONE YET)        \n",
                      " DATA TYPE ID   =    0\n DATA TYPE INDEX=    0\n CANNOT WRITE THIS DATA TYPE\n",
                      " ====> VERIFY DATA TYPE\n OUTPUT FILE HAS NOT BEEN WRITTEN\n ====> DATA ARE UNSAVED\n",
                      " ====> EXITING WITHOUT SAVING DATA\n", warning_tail()}));
}

TEST_F(SttWriterTest, WriteReportAndClose) {
  load(2);
  const std::string file = path("data.txt_3er.csv");
  // Write at once (default 1000), name the file, close it (default yes), then
  // leave with the new default 99.
  const std::string out = write("\n" + file + "\n\n\n");
  const std::string first_menu =
      cat({menu_head("sttwrite", "v6.1", "2020-09-24"), kDashes, " STRESS TENSOR DATA OUTPUT\n", kDashes,
           " Output file name    : ", pad("qov.stt.dat", 95), "\n"});
  EXPECT_EQ(out.substr(0, first_menu.size()), first_menu) << out;
  EXPECT_TRUE(contains(out, cat({kDashes, " Current format name : ", pad("3ER: 3 euler,r0 + id,3(a,p),label", 35),
                                 "\n Current format index:    1\n modify data format:\n",
                                 " Format............................Command\n",
                                 "  3ER: 3 euler,r0 + id,3(a,p),label  ... 1\n",
                                 "  3(AP)R: 3(a,p),r0 + id,3(eu),label ... 2\n", kDashes,
                                 " INFORMATION ON FORMATS  ..............900\n",
                                 " SET UP IS OK ==> WRITE TO FILE ......1000\n",
                                 " EXIT...................................99\n", menu_tail()})))
      << out;
  EXPECT_TRUE(contains(out, " Default = data.txt_3er.csv\n"));
  EXPECT_TRUE(contains(out, cat({menu_head("sttwrite", "v6.1", "2020-09-24"), " OUTPUT FILE NAME = ",
                                 pad("data.txt_3er.csv", 95), "\n WRITING COMPLETED\n",
                                 " NUMBER OF SAVED DATA =      2\n", kDashes})));
  EXPECT_TRUE(contains(out, " output file data.txt_3er.csv closed\n" + menu_tail()));
  // The menu after the write shows the file's name, and 99 is the default.
  EXPECT_TRUE(contains(out, " Output file name    : " + pad("data.txt_3er.csv", 95) + "\n"));
  EXPECT_TRUE(contains(out, " Default =           99\n"));
  // The file holds what the table writer gives.
  fio::attach_output_buffer(57);
  int ier = 0;
  sttwritetab(57, '\t', ier);
  EXPECT_EQ(file_text(file), fio::take_output(57));
}

TEST_F(SttWriterTest, SecondTableIsAppendedWhileTheFileIsOpen) {
  load(3);
  const std::string file = path("data.txt_3er.csv");
  // Write, keep open (0), format 2, write again, keep open, leave with 99.
  const std::string out = write("1000\n" + file + "\n0\n2\n1000\n0\n99\n");
  EXPECT_TRUE(contains(out, cat({warning_head("sttwrite   "), " output file data.txt_3er.csv is already opened\n",
                                 " ==>  data will be appended to it\n"})))
      << out;
  EXPECT_TRUE(contains(out, cat({menu_head("sttwrite", "v6.1", "2020-09-24"),
                                 " output file data.txt_3er.csv closed\n", menu_tail()})));
  const std::string text = file_text(file);
  EXPECT_EQ(count_of(text, " 'Written set'\n"), 2u);
  EXPECT_EQ(count_of(text, "\n"), 2u * (2 + 3));
  // The first block in format 1, the second in format 2.
  EXPECT_TRUE(contains(text, "'theta'\t'phi'"));
  EXPECT_TRUE(contains(text, "'S1.azimuth'\t'S1.plunge'\t'S2.azimuth'"));
  EXPECT_LT(text.find("'theta'\t'phi'"), text.find("'S1.azimuth'\t'S1.plunge'\t'S2.azimuth'"));
}

TEST_F(SttWriterTest, ExistingFileIsRefusedAndTheNameAskedAgain) {
  load(1);
  const std::string taken = put("taken.csv", "keep me\n");
  const std::string out = write("1000\n" + taken + "\n1\n" + path("free.csv") + "\n\n99\n");
  EXPECT_TRUE(contains(out, " COULD NOT OPEN stress data output FILE\n")) << out;
  EXPECT_TRUE(contains(out, " ===> RETRYING\n"));
  EXPECT_EQ(file_text(taken), "keep me\n");
  EXPECT_TRUE(contains(file_text(path("free.csv")), " 'Written set'\n"));
  EXPECT_TRUE(contains(out, " OUTPUT FILE NAME = " + pad("free.csv", 95)));
}

TEST_F(SttWriterTest, FormatAnswersInformationAndUnknownAnswers) {
  load(1);
  // Format 2, then information, then 3 which a two-format type does not offer.
  std::string out = write("2\n900\n3\n99\n");
  EXPECT_TRUE(contains(out, " Current format index:    2\n"));
  EXPECT_TRUE(contains(out, cat({kDashes, " FORMAT ABBREVIATIONS:\n", " 3ER      = 3(Euler's angles),r0\n",
                                 " 3ER2C    = 3(Euler's angles),r0,x,y\n", " 3ER3C    = 3(Euler's angles),r0,x,y,z\n",
                                 " 3(AP)R   = 3(azimuth, plunge),r0\n", " 3(AP)R2C = 3(azimuth, plunge),r0,x,y\n",
                                 kDashes})));
  EXPECT_TRUE(contains(out, cat({warning_head("sttwrite   "), " UNKNOWN ANSWER !\n",
                                 " ==> BACK TO MENU WITHOUT ACTION\n"})));
  EXPECT_EQ(sttblk1.ifmtoutstt, 2);
  // A one-format type starts on format 1 and refuses 2.
  load(1, 253);
  out = write("2\n99\n");
  EXPECT_TRUE(contains(out, " Current format index:    1\n")) << out;
  EXPECT_TRUE(contains(out, " UNKNOWN ANSWER !\n"));
  EXPECT_FALSE(contains(out, "WRITING COMPLETED"));
}

// A file that cannot grow (the file-size limit of the process): an error
// frame, no completion report, and the file closed. Runs in a child process.
void write_beyond_the_size_limit(const std::string& file) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit lim{};
  lim.rlim_cur = lim.rlim_max = 2000;
  setrlimit(RLIMIT_FSIZE, &lim);
  SttFilesTest::answers("1000\n" + file + "\n99\n");
  sttwrite0(0);
  const std::string out = SttFilesTest::output();
  const std::string frame =
      cat({error_head("sttwrite   "), " ERROR WHILE WRITING OUTPUT FILE\n", " File name = data.txt_3er.csv\n"});
  const bool framed = contains(out, frame);
  const bool closed = contains(out, " output file data.txt_3er.csv closed\n");
  const bool reported = contains(out, "WRITING COMPLETED");
  std::fprintf(stderr, "framed=%d closed=%d reported=%d\n", framed, closed, reported);
  std::exit(framed && closed && !reported ? 0 : 1);
}

TEST_F(SttWriterTest, FailedWriteIsReported) {
  load(300);
  EXPECT_EXIT(write_beyond_the_size_limit(path("data.txt_3er.csv")), ::testing::ExitedWithCode(0),
              "framed=1 closed=1 reported=0");
}

}  // namespace
}  // namespace qov::stresstest
