// Message and menu frames: the 51-character head and closing lines, the name
// and version fields, and the pause that closes error and warning reports.
#include "support/dialog_fixture.h"

namespace qov {
namespace {

using namespace testing_dialog;
using FramesTest = DialogTest;

// Each drawing is compared whole and then by width. Names are cut to their field, 13 characters in
// an error head, and the version field takes "v" and four characters: "12.345" becomes "v12.3", "
// 1.4" loses its blank.
TEST_F(FramesTest, HeadsAndTailsLayouts) {
  struct Row {
    const char* what;
    void (*draw)();
    Lines expected;
  };
  const Row rows[] = {
      {"error head, 11-character name", [] { errorhead("inintegdef ", " 1.4", "2024-02-05"); },
       error_head("inintegdef ")},
      {"error head, 20-character name cut to 13", [] { errorhead("abcdefghijklmnopqrst", "1.0", "2020-01-01"); },
       error_head("abcdefghijklm")},
      {"warning head, short name right-aligned", [] { warninghead("abc", "1.0", "2020-01-01"); }, warning_head("abc")},
      {"error tail without pause", [] { errortail00(); }, error_tail()},
      {"warning tail without pause", [] { warningtail00(); }, warning_tail()},
      {"sub-menu head, version with a leading blank", [] { submenuhead("inlogicdef ", " 1.4", "2024-02-05"); },
       menu_head("@ subroutine ", "inlogicdef ", "v1.4", "2024-02-05")},
      {"main menu head", [] { mainmenuhead("qov", "38.4", "2024-09-14"); },
       menu_head("@ main program ", "qov", "v38.4", "2024-09-14")},
      {"sub-menu head, 20-character name fills the title",
       [] { submenuhead("abcdefghijklmnopqrst", "12.345", "1-2-3"); },
       menu_head("@ subroutine ", "abcdefghijklmnopqrst", "v12.3", "1-2-3")},
      {"menu tail", [] { menutail(); }, menu_tail()},
  };
  for (const Row& r : rows) {
    r.draw();
    const Lines got = transcript();
    EXPECT_EQ(got, r.expected) << r.what;
    for (const std::string& line : got) EXPECT_EQ(line.size(), 51u) << r.what << ": " << line;
  }
  // The 20-character name and its prefix fill the 33 title columns exactly.
  submenuhead("abcdefghijklmnopqrst", "1.0", "2020-01-01");
  EXPECT_EQ(transcript().at(1).substr(0, 35), " @ subroutine abcdefghijklmnopqrst ");
}

TEST_F(FramesTest, PauseReadsOneLineFromTheErrorInput) {
  struct Row {
    const char* what;
    bool cmd;
    bool error;  // error tail, else warning tail
    Lines expected;
  };
  const Row rows[] = {
      {"error tail, keyboard", false, true, error_tail(true, false)},
      {"error tail, command file open", true, true, error_tail(true, true)},
      {"warning tail, command file open", true, false, warning_tail(true, true)},
  };
  for (const Row& r : rows) {
    iocom.lpause = true;
    iocom.lcmdopen = r.cmd;
    // The pause must take exactly one line, whatever it says; the second line is read back below
    // to prove that nothing more was consumed.
    answers("anything at all\nnext line\n");
    if (r.cmd) {
      // The answers come from the command file; the pause still reads the keyboard.
      iocom.iunstdin = 15;
      // The answer unit gets its own line, which must still be unread after the pause.
      fio::attach_input_text(15, "15 first\n");
    }
    if (r.error) {
      errortail00();
    } else {
      warningtail00();
    }
    EXPECT_EQ(transcript(), r.expected) << r.what;
    std::string line;
    ASSERT_EQ(fio::read_record(5, line), fio::kOk) << r.what;
    EXPECT_EQ(line, "next line") << r.what;
    if (r.cmd) {
      ASSERT_EQ(fio::read_record(15, line), fio::kOk);
      EXPECT_EQ(line, "15 first");
      // Puts the answer unit back to the keyboard before the next row.
      iocom.iunstdin = 5;
    }
  }
}

// The end of the input does not stop the program in a pause, unlike in a question, which ends with
// status 3. Both tails are written in full, with their pause lines.
TEST_F(FramesTest, PauseAtEndOfKeyboardGoesOn) {
  iocom.lpause = true;
  answers("");
  errortail00();
  warningtail00();
  EXPECT_EQ(transcript(), cat({error_tail(true), warning_tail(true)}));
}

}  // namespace
}  // namespace qov
