// End of the answer input: every question stops the program with a message
// and status 3, unless the run environment switches the answers to a new unit.
#include "support/dialog_fixture.h"

namespace qov {
namespace {

using namespace testing_dialog;
using AnswerEofTest = DialogTest;

// One question routine with a call that owns its variables, so the rows share no answer state.
struct Question {
  const char* name;
  void (*ask)();
  const char* shown;  // the question as the end-of-input message shows it
};

// The second row asks with a leading blank, yet its message has none: the question text is trimmed
// before it is shown.
const Question kQuestions[] = {
    {"ininteg1", [] { int v = 0, e = 0; ininteg1(v, "your choice", e); }, "your choice"},
    {"inintegdef", [] { int v = 0, e = 0; inintegdef(v, " number of lines", 3, e); }, "number of lines"},
    {"inrealdef", [] { float v = 0, e0 = 0; int e = 0; inrealdef(v, "ratio", e0, e); }, "ratio"},
    {"inchar1", [] { FText<8> t; int e = 0; inchar1(t, "title", e); }, "title"},
    {"inchardef", [] { FText<8> t; int e = 0; inchardef(t, "file name", "a.txt", e); }, "file name"},
    {"inlogicdef", [] { bool b = true; int e = 0; inlogicdef(b, "plot", true, e); }, "plot"},
    {"inlogicdef2", [] { bool b = true; int e = 0; inlogicdef2(b, "RESUME", true, 5, 6, e); }, "RESUME"},
    {"inintegvindef", [] { int v = 1, e = 0; inintegvindef(v, "first", 1, 1, 9, e); }, "first"},
    {"inrealvindef", [] { float v = 1; int e = 0; inrealvindef(v, "size", 1.0f, 0.0f, 9.0f, e); }, "size"},
    {"inintegvin1", [] { int v = 1, e = 0; inintegvin1(v, "colour", 0, 5, e); }, "colour"},
};

TEST_F(AnswerEofTest, EveryQuestionStopsAtTheEndOfTheKeyboard) {
  for (const Question& q : kQuestions) {
    SCOPED_TRACE(q.name);
    // A line that is read, then the end: nothing hangs, also with the pause on.
    const std::string pattern = std::string("END OF INPUT: no answer to ") + q.shown;
    // The settings are made inside the callable, next to the question that must stop with status
    // 3.
    expect_stops([&]
        {
          iocom.lpause = true;
          answers("");
          q.ask();
        },
        3, pattern);
  }
}

// The pause eats the blank line after the first frame. After "xyz" the pause itself meets the end
// and goes on, so the stop comes from the next attempt to read an answer.
TEST_F(AnswerEofTest, ErrorAnswersThenEndStillStop) {
  // Unreadable answers with the pause on consume the lines; the end still stops.
  expect_stops([&]
      {
        iocom.lpause = true;
        answers("abc\n\nxyz\n");
        int v = 0, e = 0;
        inintegdef(v, "count", 1, e);
      },
      3, "could not read count(.|\n)*END OF INPUT: no answer to count");
}

// Written by the handlers below, so a test can tell whether one ran and which unit had ended.
int handler_calls = 0;
int handler_unit = 0;

// Moves the answers to unit 5 and turns output level 2 on, so the repeated question appears with
// its hints. Returning true asks for another try.
bool leave_command_file(int unit) {
  ++handler_calls;
  handler_unit = unit;
  iocom.iunstdin = 5;
  iocom.lcmdopen = false;
  iocom.lwito(2) = true;
  return true;
}

// Promises a new unit but leaves iunstdin alone; asking again would meet the same end for ever.
bool claims_but_keeps_unit(int unit) {
  handler_unit = unit;
  return true;
}

bool refuses(int unit) {
  handler_unit = unit;
  return false;
}

TEST_F(AnswerEofTest, HandlerSwitchesToTheKeyboardAndTheQuestionIsAskedAgain) {
  struct Row {
    const char* what;
    std::string cmdfile;
    int value;
    Lines expected;
  };
  // The first prompt is written with level 2 off, the second after the handler has turned it on,
  // hence the different lengths.
  const Lines off = {" Enter number of lines"};
  const Lines on = {dots(), " Enter number of lines", " or return for default value", " Default = " + iw(5, 12)};
  const Row rows[] = {
      {"empty command file", "", 7, cat({off, on, {" New value =  " + iw(7, 12), dots()}})},
  };
  for (const Row& r : rows) {
    handler_calls = 0;
    iocom.iunstdin = 15;
    iocom.lcmdopen = true;
    iocom.lwito(2) = false;
    // Unit 15 is empty, so the first read ends at once; the handler runs once with 15, and the 7
    // comes from unit 5.
    fio::attach_input_text(15, r.cmdfile);
    answers("7\n");
    set_answer_eof_handler(leave_command_file);
    int v = 5, e = -1;
    inintegdef(v, "number of lines", v, e);
    EXPECT_EQ(v, r.value) << r.what;
    EXPECT_EQ(handler_calls, 1) << r.what;
    EXPECT_EQ(handler_unit, 15) << r.what;
    EXPECT_EQ(transcript(), r.expected) << r.what;
  }
}

// True from the handler is not enough: the unit must also have changed. Otherwise the question
// stops as if the handler had refused, which the second half checks with false.
TEST_F(AnswerEofTest, HandlerThatLeavesTheUnitUnchangedEndsTheProgram) {
  expect_stops([&]
      {
        set_answer_eof_handler(claims_but_keeps_unit);
        answers("");
        int v = 0, e = 0;
        inintegdef(v, "count", 1, e);
      },
      3, "END OF INPUT: no answer to count");
  expect_stops([&]
      {
        set_answer_eof_handler(refuses);
        answers("");
        bool b = true;
        int e = 0;
        inlogicdef(b, "go on", true, e);
      },
      3, "END OF INPUT: no answer to go on");
}

}  // namespace
}  // namespace qov
