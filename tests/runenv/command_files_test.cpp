// Tests of the command files in the program itself: starting one, the
// notices and their level-1 switch, leaving it, the refusals, and the end of
// a command file met by a question.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "platform/ftext.h"
#include "runenv/runenv.h"
#include "support/scratch_dir.h"
#include "support/text.h"

namespace qov {

using support::contains;

namespace {

class CommandFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fio::attach_output_buffer(6);
    initsio2(5);
    // The scripted keyboard lines hold no RETURN for a pause after a warning; a pause would take
    // the next answer instead.
    iocom.lpause = false;
    fio::take_output(6);
    ASSERT_TRUE(scratch.ok());
  }
  void TearDown() override {
    fio::reset_units();
    // The handler is set for the whole process, so it is removed here to keep it from acting in
    // later tests.
    set_answer_eof_handler(nullptr);
  }
  std::string file(const std::string& name, const std::string& content) {
    const std::string path = dir + "/" + name;
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the program opens the file.
    std::ofstream(path) << content;
    return path;
  }
  support::ScratchDir scratch{"qov_cmd"};  // removed after the test
  // Initialised from scratch, so it must stay declared after it.
  std::string dir = scratch.path();
};

TEST_F(CommandFiles, StartAndLeave) {
  const std::string path = file("run.txt", "12\n");
  // The keyboard gives only the path, which answers the file name question. The name passed in is
  // then replaced by the file's name without its directory.
  fio::attach_input_text(5, path + "\n");
  FText<80> name = "cmd380.txt";
  beginaltsi2(name, 0);
  EXPECT_EQ(name.trimmed(), "run.txt");
  EXPECT_TRUE(iocom.lcmdopen);
  EXPECT_EQ(iocom.iuncmd, 15);
  // Questions read from the unit in iunstdin, so pointing it at the command file's unit 15 is what
  // redirects the answers.
  EXPECT_EQ(iocom.iunstdin, 15);
  EXPECT_EQ(iocom.icmdindex, 0);
  EXPECT_FALSE(iocom.lwito(2));
  std::string out = fio::take_output(6);
  EXPECT_TRUE(contains(out, " Standard input redirected from\n    Command file: run.txt\n"
                            " Response to error or warning\n    remains from keyboard\n"
                            " Level 2 standard output disabled\n"))
      << out;

  int answer = 0, ierr = 0;
  ininteg1(answer, "your choice", ierr);
  EXPECT_EQ(answer, 12);  // the answer comes from the file

  // Leaving undoes each change made at the start: the keyboard unit 5 answers again, level 2
  // output is back on, and unit 15 is closed rather than just set aside.
  endaltsi2(name.sv(), 0);
  EXPECT_FALSE(iocom.lcmdopen);
  EXPECT_EQ(iocom.iunstdin, 5);
  EXPECT_TRUE(iocom.lwito(2));
  EXPECT_FALSE(fio::is_open(15));
  out = fio::take_output(6);
  EXPECT_TRUE(contains(out, " Command file run.txt closed\n Standard input redirected from keyboard\n"
                            " Level 2 standard output enabled\n"))
      << out;
}

TEST_F(CommandFiles, LevelOneOffSilencesTheNotices) {
  const std::string path = file("run.txt", "");
  iocom.lwito(1) = false;
  fio::attach_input_text(5, path + "\n");
  FText<80> name = "cmd380.txt";
  beginaltsi2(name, 0);
  ASSERT_TRUE(iocom.lcmdopen);
  endaltsi2(name.sv(), 0);
  const std::string out = fio::take_output(6);
  EXPECT_FALSE(contains(out, "redirected")) << out;
  EXPECT_FALSE(contains(out, "closed")) << out;
  EXPECT_FALSE(contains(out, "beginaltsi2")) << out;
  EXPECT_TRUE(contains(out, "OPENING alternate standard input FILE")) << out;  // the file-opening dialog stays
}

TEST_F(CommandFiles, Refusals) {
  endaltsi2("cmd380.txt", 0);
  std::string out = fio::take_output(6);
  EXPECT_TRUE(contains(out, " NO OPEN COMMAND FILE\n ==> NO ACTION\n")) << out;

  const std::string path = file("run.txt", "1\n");
  fio::attach_input_text(5, path + "\n");
  FText<80> name = "cmd380.txt";
  beginaltsi2(name, 0);
  // Dropping the first opening's output lets the check for "OPENING" below speak of the second
  // attempt alone. That attempt must be refused before any file name is asked for, leaving the
  // name passed in as it was.
  fio::take_output(6);
  FText<80> other = "other.txt";
  beginaltsi2(other, 0);
  out = fio::take_output(6);
  EXPECT_TRUE(contains(out, " COMMAND FILE ALREADY OPEN\n ==> NO ACTION\n")) << out;
  EXPECT_FALSE(contains(out, "OPENING")) << out;
  EXPECT_EQ(other.trimmed(), "other.txt");
  EXPECT_TRUE(iocom.lcmdopen);
}

TEST_F(CommandFiles, MenuAnswers) {
  struct Case {
    const char* answers;
    int irep;
    int menus;  // times the menu is shown
  } cases[] = {
      {"99\n", 99, 1},
      {"\n", 99, 1},        // the default is 99
      {"7\n99\n", 99, 2},   // an unknown answer shows the menu again
      {"5002\n", 5002, 1},  // no command file: a warning
      {"5003\n", 9999, 1},  // and 5003 quits all the same
  };
  for (const Case& c : cases) {
    // Each case gets fresh keyboard text, so no unread answer carries over to the next one.
    fio::attach_input_text(5, c.answers);
    FText<80> name = "cmd380.txt";
    int irep = 0;
    altsio2(name, irep, 0);
    EXPECT_EQ(irep, c.irep) << c.answers;
    const std::string out = fio::take_output(6);
    int menus = 0;
    // The search is for the heading in capitals, which the file-opening dialog's lower-case
    // wording would not match. Two are expected after "7" and "99": one for the refused answer,
    // one for the answer that leaves.
    for (auto p = out.find("ALTERNATE STANDARD INPUT"); p != std::string::npos;
         p = out.find("ALTERNATE STANDARD INPUT", p + 1)) {
      ++menus;
    }
    EXPECT_EQ(menus, c.menus) << c.answers;
    EXPECT_TRUE(contains(out, " START COMMAND FILE ..................5001\n"
                              " EXIT COMMAND FILE AND CONTINUE.......5002\n"
                              " EXIT COMMAND FILE AND QUIT ..........5003\n"
                              " EXIT THIS SUBROUTINE ..................99\n"))
        << out;
    // Only the answers that try to leave a command file, 5002 and 5003, give the warning here, and
    // they are the cases whose irep is not 99.
    EXPECT_EQ(contains(out, "NO OPEN COMMAND FILE"), c.irep != 99) << c.answers;
  }
}

TEST_F(CommandFiles, EndOfTheFileLeavesIt) {
  const std::string path = file("short.txt", "3\n");
  // The line after the path, 42, waits on the keyboard while the command file answers. The second
  // question meets the end of the file, the file is closed, and the same question is then answered
  // by 42 without the caller seeing an error.
  fio::attach_input_text(5, path + "\n42\n");
  FText<80> name = "cmd380.txt";
  beginaltsi2(name, 0);
  int answer = 0, ierr = 0;
  ininteg1(answer, "your choice", ierr);
  EXPECT_EQ(answer, 3);
  // Emptied here so that the warning and the closing notice checked below can only come from the
  // second question.
  fio::take_output(6);
  ininteg1(answer, "your choice", ierr);  // the file has ended: the keyboard answers
  EXPECT_EQ(answer, 42);
  EXPECT_FALSE(iocom.lcmdopen);
  EXPECT_EQ(iocom.iunstdin, 5);
  EXPECT_TRUE(iocom.lwito(2));
  const std::string out = fio::take_output(6);
  EXPECT_TRUE(contains(out, "WARNING")) << out;
  EXPECT_TRUE(contains(out, " END OF COMMAND FILE short.txt\n")) << out;
  EXPECT_TRUE(contains(out, " Command file short.txt closed\n")) << out;
}

// With the handler of the command files in place, the end of the keyboard
// still ends the program with a non-zero status.
TEST_F(CommandFiles, EndOfTheKeyboardIsLeftToTheQuestion) {
  // The path is the keyboard's only line, so after the command file is opened and left the next
  // question finds the end of the input.
  const std::string path = file("run.txt", "");
  fio::attach_input_text(5, path + "\n");
  FText<80> name = "cmd380.txt";
  beginaltsi2(name, 0);
  endaltsi2(name.sv(), 0);
  int answer = 0;
  int ierr = 0;
  // The question ends the process, so it runs in a child process, and its exit status 3 is checked
  // from outside.
  EXPECT_EXIT(ininteg1(answer, "your choice", ierr), ::testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace qov
