// Tests of the file-opening dialogs: naming by question, base names, the
// silent modes, the retry dialog on the keyboard (also while a command file
// runs) and the stop of the silent opening that fails.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fortio.h"
#include "platform/ftext.h"
#include "platform/process.h"
#include "runenv/runenv.h"

namespace qov {
namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class FileOpening : public ::testing::Test {
 protected:
  void SetUp() override {
    fio::attach_output_buffer(6);
    initsio2(5);
    fio::take_output(6);
    char tmpl[] = "/tmp/qov_opef_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    std::filesystem::create_directories(dir + "/data/run1");
    std::ofstream(dir + "/data/run1/faults.txt") << "1 2 3\n";
    std::ofstream(dir + "/old.txt") << "x\n";
  }
  void TearDown() override {
    fio::reset_units();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
};

TEST_F(FileOpening, SilentModes) {
  struct Case {
    int imode;
    bool header;
  } cases[] = {{7, false}, {1, true}, {3, true}};
  for (const Case& c : cases) {
    FText<80> name(dir + "/data/run1/faults.txt");
    int ier = 9;
    opef1(name, "fault data input", 12, "old ", "read", c.imode, 0, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(name.trimmed(), "faults.txt");
    EXPECT_TRUE(fio::is_open(12));
    std::string rec;
    EXPECT_EQ(fio::read_record(12, rec), fio::kOk);
    EXPECT_EQ(rec, "1 2 3");
    fio::close(12);
    const std::string out = fio::take_output(6);
    EXPECT_EQ(contains(out, " OPENING fault data input FILE\n"), c.header) << out;
    EXPECT_FALSE(contains(out, "file name")) << out;
  }
}

TEST_F(FileOpening, NamedByTheQuestion) {
  FText<80> name = "cmd380.txt";
  fio::attach_input_text(5, dir + "/data/run1/faults.txt\n");
  int ier = 9;
  opef1(name, "alternate standard input", 15, "old", "read", 0, 0, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(name.trimmed(), "faults.txt");
  const std::string out = fio::take_output(6);
  EXPECT_TRUE(contains(out, " OPENING alternate standard input FILE\n")) << out;
  EXPECT_TRUE(contains(out, " Enter alternate standard input file name\n")) << out;
  EXPECT_TRUE(contains(out, " Default = cmd380.txt\n")) << out;
}

TEST_F(FileOpening, EmptyAnswerKeepsTheCurrentName) {
  FText<80> name(dir + "/old.txt");
  fio::attach_input_text(5, "\n");
  int ier = 9;
  opef1(name, "color table input", 20, "old", "read", 0, 0, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(name.trimmed(), "old.txt");
}

TEST_F(FileOpening, NewRefusesAnExistingFileThenGivesUp) {
  const std::string existing = dir + "/old.txt";
  FText<80> name(existing);
  // the pause of the warning, "no" to the retry question
  fio::attach_input_text(5, "\n\n0\n");
  int ier = 9;
  opef1(name, "fault data output", 55, "new ", "write", 0, 3, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(name.trimmed(), existing);
  EXPECT_FALSE(fio::is_open(55));
  const std::string out = fio::take_output(6);
  for (const std::string& line :
       {std::string(" COULD NOT OPEN fault data output FILE\n"), " File name = " + existing,
        std::string(" for unit =   55\n"), std::string(" ===> RETRYING TO OPEN THE FILE\n"),
        std::string(" Retry (1) or proceed without retrying (0) ?\n"),
        std::string(" FAILED TO OPEN fault data output FILE\n")}) {
    EXPECT_TRUE(contains(out, line)) << line << "\n" << out;
  }
  // Both frames name the reason, right after the unit.
  const std::string reason = " for unit =   55\n THE FILE EXISTS ALREADY: NOT OVERWRITTEN\n";
  const std::size_t first = out.find(reason);
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_NE(out.find(reason, first + 1), std::string::npos) << out;
  std::ifstream in(existing);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "x");  // nothing was overwritten
}

TEST_F(FileOpening, RetryOffersTheNameTypedLast) {
  FText<80> name = "start.txt";
  // a missing name, the pause, yes to retry, an empty line (the name typed last), then a name that opens
  fio::attach_input_text(5, "missing.txt\n\n1\n" + dir + "/old.txt\n");
  int ier = 9;
  opef1(name, "Selection polygon", 2, "old ", "read", 0, 0, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(name.trimmed(), "old.txt");
  const std::string out = fio::take_output(6);
  EXPECT_TRUE(contains(out, " Default = missing.txt\n")) << out;
}

TEST_F(FileOpening, RecoverableFailureResumes) {
  FText<80> name = "missing.txt";
  // the name (default), the pause, no retry, yes to RESUME, the pause of the error frame
  fio::attach_input_text(5, "\n\n0\n\n\n");
  int ier = 9;
  opef1(name, "Selection polygon", 2, "old ", "read", 0, 0, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(name.trimmed(), "missing.txt");
  const std::string out = fio::take_output(6);
  EXPECT_TRUE(contains(out, "RESUMING EXECUTION")) << out;
}

TEST_F(FileOpening, SilentReadThatFailsWithoutSeverity) {
  FText<80> name = "tavlib9_ini.txt";
  int ier = 9;
  opef1(name, "plot init", 50, "old", "read", 7, -1, ier);
  EXPECT_EQ(ier, 1);
  const std::string out = fio::take_output(6);
  EXPECT_FALSE(contains(out, "OPENING"));
  EXPECT_FALSE(contains(out, "WARNING"));
  EXPECT_TRUE(contains(out, " FAILED TO OPEN plot init FILE\n")) << out;
  EXPECT_TRUE(contains(out, " for unit =   50\n")) << out;
}

TEST_F(FileOpening, LongPurposeCutsTheQuestion) {
  FText<80> name(dir + "/old.txt");
  fio::attach_input_text(5, "\n");
  int ier = 0;
  opef1(name, "a purpose text of more than thirty-five characters", 12, "old", "read", 0, 0, ier);
  EXPECT_TRUE(contains(fio::take_output(6), " Enter a purpose text of more than thirty-five\n"));
}

TEST_F(FileOpening, SilentOpeningThatFailsStops) {
  iocom.lpause = false;
  EXPECT_EXIT(
      {
        // What was written before the stop goes to the error stream, where the test reads it.
        on_program_stop([] { std::fputs(fio::take_output(6).c_str(), stderr); });
        FText<80> name = "missing.txt";
        int ier = 0;
        opef2(name, "fault data input", 12, "old ", 1, ier);
      },
      ::testing::ExitedWithCode(1), "COULD NOT OPEN fault data input FILE.*for unit =   12.*===> STOPPING EXECUTION");
}

// At the keyboard a name that fails asks whether to try again: yes asks the
// name again, no gives the command up.
TEST_F(FileOpening, DialogAsksWhetherToRetry) {
  struct Case {
    const char* what;
    std::string keyboard;
    int ier;
    const char* name;
    int headers;  // the dialog's header: once per try
  };
  const Case cases[] = {
      // the default (fails), the pause, yes by default, then a name that opens
      {"retry", "\n\n\n" + dir + "/data/run1/faults.txt\n", 0, "faults.txt", 2},
      {"retry typed", "\n\ny\n" + dir + "/data/run1/faults.txt\n", 0, "faults.txt", 2},
      {"give up", "\n\n0\n", 1, "missing.txt", 1},
      // a directory, which no data file can be, the pause, no
      {"a directory", dir + "/data\n\n0\n", 1, "missing.txt", 1},
  };
  for (const Case& c : cases) {
    FText<80> name = "missing.txt";
    fio::attach_input_text(5, c.keyboard);
    int ier = 9;
    opef2(name, "FAULT+SLIP data input", 12, "old ", 0, ier);
    EXPECT_EQ(ier, c.ier) << c.what;
    EXPECT_EQ(name.trimmed(), c.name) << c.what;
    EXPECT_EQ(fio::is_open(12), c.ier == 0) << c.what;
    const std::string out = fio::take_output(6);
    EXPECT_TRUE(contains(out, " COULD NOT OPEN FAULT+SLIP data input FILE\n")) << out;
    EXPECT_TRUE(contains(out, " ===> RETRYING\n")) << out;
    EXPECT_TRUE(contains(out, " Retry (1) or proceed without retrying (0) ?\n")) << out;
    EXPECT_FALSE(contains(out, "EXISTS ALREADY")) << out;  // only a new file is refused as existing
    std::size_t headers = 0;
    for (std::size_t p = out.find(" OPENING FAULT+SLIP"); p != std::string::npos; p = out.find(" OPENING FAULT+SLIP", p + 1)) ++headers;
    EXPECT_EQ(headers, static_cast<std::size_t>(c.headers)) << c.what;
    fio::close(12);
  }
}

// While a command file runs, a name from the file that fails is retried from
// the keyboard, and the command file's next line stays for the next question.
TEST_F(FileOpening, CommandFileNameRetriedFromTheKeyboard) {
  struct Case {
    const char* keyboard;
    int ier;
  } cases[] = {
      {"\n1\nKEYBOARD\n", 0},  // pause, yes, the name on the keyboard
      {"\n0\n", 1},            // pause, no: the command is given up
  };
  for (const Case& c : cases) {
    iocom.iunstdin = 15;
    iocom.lcmdopen = true;
    iocom.iuncmd = 15;
    fio::attach_input_text(15, "missing.txt\n100\n");
    std::string keyboard = c.keyboard;
    const std::string good = dir + "/old.txt";
    if (const auto p = keyboard.find("KEYBOARD"); p != std::string::npos) keyboard.replace(p, 8, good);
    fio::attach_input_text(5, keyboard);
    FText<80> name = "none";
    int ier = 9;
    opef2(name, "fault data output", 56, "old ", 0, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(iocom.iunstdin, 15);
    std::string next;
    ASSERT_EQ(fio::read_record(15, next), fio::kOk);
    EXPECT_EQ(next, "100");
    const std::string out = fio::take_output(6);
    EXPECT_TRUE(contains(out, "===> HIT RETURN TO RESUME COMMANDS")) << out;
    fio::close(56);
    fio::close(15);
  }
}

TEST_F(FileOpening, CommandFileRetryOfTheFirstDialog) {
  iocom.iunstdin = 15;
  iocom.lcmdopen = true;
  iocom.iuncmd = 15;
  fio::attach_input_text(15, "missing.txt\n100\n");
  fio::attach_input_text(5, "\n1\n" + dir + "/old.txt\n");
  FText<80> name = "none";
  int ier = 9;
  opef1(name, "Selection polygon", 2, "old ", "read", 0, 0, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(name.trimmed(), "old.txt");
  std::string next;
  ASSERT_EQ(fio::read_record(15, next), fio::kOk);
  EXPECT_EQ(next, "100");
}

}  // namespace
}  // namespace qov
