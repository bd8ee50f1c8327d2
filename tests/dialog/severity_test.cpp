// Severity decision after a serious error, range checks with gravities, and
// region codes of points against a box.
#include <cmath>
#include <limits>

#include "support/dialog_fixture.h"

namespace qov {
namespace {

using namespace testing_dialog;
using SeverityTest = DialogTest;

// The sad face as drawn on the standard output: a blank record, 18 lines of
// 36 characters after 8 blanks, a blank record.
Lines sorry_face() {
  // Only the upper nine lines are spelled out. In pic the lower edge reuses the first four in
  // reverse order, so a change to l[0] to l[3] alters the top and the bottom together.
  const std::string l[9] = {
      "            &&&&&&&&&&&&            ", "        &&                &&        ",
      "     &&                      &&     ", "   &&                          &&   ",
      "  &&                            &&  ", " &&                              && ",
      " &        &&&          &&&        & ", "&&        &&&          &&&        &&",
      "&&                                &&"};
  const std::string pic[18] = {l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[8], l[8],
                               " &          &&&&&&&&&&&&          & ", " &&      &&&            &&&      && ",
                               "  &&   &&                  &&   &&  ", l[3], l[2], l[1], l[0]};
  // The blank records are two characters long, not empty, and the comparison is exact.
  Lines out{"  "};
  for (const std::string& s : pic) out.push_back(rep(' ', 8) + s);
  out.push_back("  ");
  return out;
}

// The answer changes only the echo; the default shown is Yes for both questions. "No " is padded
// to the three characters of "Yes", so the trailing blank matters.
Lines question2(std::string_view q, bool answer) {
  std::string prompt(" ");
  prompt.append(q).append(" ?");
  std::string echo(" New value =  ");
  echo.append(answer ? "Yes" : "No ");
  return {dots(),
          prompt,
          " Enter (0/1)(n/y)(N/Y)",
          " or return for default value or h for help",
          " Default = Yes",
          echo,
          dots()};
}

// The default Yes has opposite effects: at level 0 it resumes the run, at level 1 it stops it.
// That is why the first row can send an empty line while the second must type 0 to go on. Levels 3
// and -1 ask nothing and write nothing.
TEST_F(SeverityTest, ErrortailstopGoesOn) {
  struct Row {
    const char* what;
    int level;
    std::string input;
    Lines expected;
  };
  // The expected text closes with error_tail but has no error_head: errortailstop ends a frame
  // that its caller has opened. The cinvin3 tests show both halves together.
  const Row rows[] = {
      {"level 0, empty answer resumes", 0, "\n",
       cat({{" RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED"}, question2("RESUME", true),
            {" RESUMING EXECUTION"}, error_tail()})},
      {"level 1 answered no enters the twilight zone", 1, "0\n",
       cat({sorry_face(), {" UNRECOVERABLE ERROR ==> QUITTING ADVISED"}, question2("STOP", false),
            {" ENTERING THE TWILIGHT ZONE OF COMPUTING !", " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE",
             " RESUMING EXECUTION"},
            error_tail()})},
      {"level 3 writes nothing", 3, "", {}},
      {"level -1 writes nothing", -1, "", {}},
  };
  for (const Row& r : rows) {
    answers(r.input);
    errortailstop(r.level);
    EXPECT_EQ(transcript(), r.expected) << r.what;
  }
}

// The command file holds an "n", which would stop the run if it were taken as the answer to
// RESUME. The run goes on because the question takes the empty line from the keyboard instead.
TEST_F(SeverityTest, ErrortailstopAsksOnTheKeyboardWhileACommandFileRuns) {
  iocom.iunstdin = 15;
  iocom.lcmdopen = true;
  iocom.lpause = true;
  fio::attach_input_text(15, "n\n");
  answers("\n\n");  // the RESUME answer, then the pause
  errortailstop(0);
  EXPECT_EQ(transcript(), cat({{" RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED"}, question2("RESUME", true),
                               {" RESUMING EXECUTION"}, error_tail(true, true)}));
  // The record must still be there, since a question that consumed it would make the command file
  // lose a command.
  std::string line;
  ASSERT_EQ(fio::read_record(15, line), fio::kOk);
  EXPECT_EQ(line, "n");
}

// The stop code tells the cases apart: 1 when the user or the program decides to stop, 3 when the
// input ends before a question is answered.
TEST_F(SeverityTest, ErrortailstopStops) {
  expect_stops([&]
      {
        answers("n\n");
        errortailstop(0);
      },
      1, "EXECUTION STOPPED BY USER\n AFTER RECOVERABLE ERROR\n \\*{50}\n$");
  // Yes to STOP ends the run, the reverse of the RESUME question, where "n" does. This ending also
  // announces that the information above is copied.
  expect_stops([&]
      {
        answers("y\n");
        errortailstop(1);
      },
      1, "EXECUTION STOPPED BY USER\n AFTER UNRECOVERABLE ERROR\n Copying the above information\n");
  // Level 2 leaves no choice. The input is empty and the code is still 1, not 3, so no answer was
  // asked for. The pattern spans several lines because the face comes before the message.
  expect_stops([&]
      {
        answers("");
        errortailstop(2);
      },
      1, "&&&&&&&&&&&&(.|\n)*UNRECOVERABLE ERROR\n EXECUTION STOPPED BY PROGRAM\n");
  // End of input is not the same as an empty line: it does not take the default Yes, which would
  // resume the run.
  expect_stops([&]
      {
        answers("");
        errortailstop(0);
      },
      3, "END OF INPUT: no answer to RESUME");
}

// ier depends only on the side: 1 below the minimum, 2 above the maximum, 0 inside. The gravity
// selects the frame, and adding 10 also resets the variable to the bound it crossed. With range 1
// to 3 and gravity 11, 0 becomes 1 and ier stays 1, so the caller still learns of the problem.
TEST_F(SeverityTest, Cinvin3) {
  struct Row {
    const char* what;
    int value, gravity;
    int after, ier;
    Lines expected;
  };
  const std::string i0 = iw(0, 8), i1 = iw(1, 8), i3 = iw(3, 8), i5 = iw(5, 8);
  // rel and bound name the one limit that was crossed, after a line that shows both. last tells
  // whether the variable was changed and which value it now has.
  auto body = [&](int g, const std::string& v, const std::string& rel, const std::string& bound,
                  const std::string& last) {
    return Lines{" Problem in subroutine: scparfix",
                 " Gravity level [0-4]U[10,14] = " + iw(g, 8),
                 " ipfixtypea = " + v + " outside [ " + i1 + " , " + i3 + " ]",
                 " ipfixtypea = " + v + " " + rel + " " + bound,
                 last};
  };
  // The last row shows that the gravity is checked even when the value is inside: a warning
  // appears, but ier is 0 and the value stays.
  const Row rows[] = {
      {"gravity 1 below: error frame, unaltered", 0, 1, 0, 1,
       cat({error_head("cinvin3    "), body(1, i0, "<", i1, " ==> UNALTERED ipfixtypea = " + i0), error_tail()})},
      {"gravity 11 below: reset to the minimum", 0, 11, 1, 1,
       cat({error_head("cinvin3    "), body(11, i0, "<", i1, " ==> RESET ipfixtypea = " + i1), error_tail()})},
      {"gravity 0 above: warning frame", 5, 0, 5, 2,
       cat({warning_head("cinvin3    "), body(0, i5, ">", i3, " ==> UNALTERED ipfixtypea = " + i5),
            warning_tail()})},
      {"gravity 10 above: warning frame, reset", 5, 10, 3, 2,
       cat({warning_head("cinvin3    "), body(10, i5, ">", i3, " ==> RESET ipfixtypea = " + i3), warning_tail()})},
      {"gravity 7 inside: only the gravity warning", 2, 7, 2, 0,
       cat({warning_head("cinvin3    "),
            {" gravity = " + iw(7, 8) + " not in [0,4]U[10,14]", " ==> Do as if gravity = 3"}, warning_tail()})},
  };
  for (const Row& r : rows) {
    int v = r.value, ier = -1;
    // The blanks around both names are deliberate: the expected lines contain them trimmed, or the
    // text would not match.
    cinvin3(v, 1, 3, "ipfixtypea   ", " scparfix  ", r.gravity, ier);
    EXPECT_EQ(v, r.after) << r.what;
    EXPECT_EQ(ier, r.ier) << r.what;
    EXPECT_EQ(transcript(), r.expected) << r.what;
  }
  // A value on a bound is inside for every gravity.
  for (int g : {0, 1, 2, 3, 4, 10, 11, 12, 13, 14}) {
    // Gravity 14 ends the run for a value outside, as RangeChecksThatStop shows, so a value on a
    // bound must return before any severity is acted on.
    for (int v0 : {1, 3}) {
      int v = v0, ier = -1;
      cinvin3(v, 1, 3, "x", "r", g, ier);
      EXPECT_EQ(ier, 0);
      EXPECT_EQ(v, v0);
      EXPECT_TRUE(transcript().empty()) << "gravity " << g;
    }
  }
}

// Two frames come out in order: the warning about the gravity, then the error handled as gravity
// 3, with the STOP question. The error frame still prints the 7 that was passed, not the 3 that is
// applied.
TEST_F(SeverityTest, Cinvin3GravityOutsideBothSetsActsAsThree) {
  // An empty line would take the default Yes and stop the run here.
  answers("n\n");  // do not stop
  int v = 5, ier = -1;
  cinvin3(v, 1, 3, "ipfixtypea", "scparfix", 7, ier);
  EXPECT_EQ(v, 5);
  EXPECT_EQ(ier, 2);
  const std::string i1 = iw(1, 8), i3 = iw(3, 8), i5 = iw(5, 8);
  EXPECT_EQ(transcript(),
            cat({warning_head("cinvin3    "),
                 {" gravity = " + iw(7, 8) + " not in [0,4]U[10,14]", " ==> Do as if gravity = 3"},
                 warning_tail(), error_head("cinvin3    "),
                 {" Problem in subroutine: scparfix", " Gravity level [0-4]U[10,14] = " + iw(7, 8),
                  " ipfixtypea = " + i5 + " outside [ " + i1 + " , " + i3 + " ]", " ipfixtypea = " + i5 + " > " + i3,
                  " ==> UNALTERED ipfixtypea = " + i5},
                 sorry_face(), {" UNRECOVERABLE ERROR ==> QUITTING ADVISED"}, question2("STOP", false),
                 {" ENTERING THE TWILIGHT ZONE OF COMPUTING !", " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE",
                  " RESUMING EXECUTION"},
                 error_tail()}));
}

// Gravity 14 stops without a question, after the reset has been reported; gravity 2 asks RESUME
// and stops only because the answer is no.
TEST_F(SeverityTest, RangeChecksThatStop) {
  expect_stops([&]
      {
        int v = 9, ier = 0;
        // In the pattern below, " +3" is a regular expression for one or more blanks before the 3,
        // which allows for the padded field. The value 9 was reset to the maximum 3.
        cinvin3(v, 1, 3, "n", "r", 14, ier);
      },
      1, "==> RESET n = +3\n(.|\n)*EXECUTION STOPPED BY PROGRAM");
  expect_stops([&]
      {
        answers("n\n");
        float v = 2.0f;
        int ier = 0;
        crevin3(v, 0.0f, 1.0f, "ratio", "r", 2, ier);
      },
      1, "RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED(.|\n)*EXECUTION STOPPED BY USER");
}

// Reals follow the same rules as integers, with one addition: every ordered comparison with a NaN
// is false, so testing only v < min and v > max would let it pass as inside. It has to be reported
// as below and, with gravity 11, replaced by the minimum.
TEST_F(SeverityTest, Crevin3) {
  struct Row {
    const char* what;
    float value;
    int gravity;
    float after;
    int ier;
    bool framed;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Row rows[] = {
      {"inside", 0.5f, 1, 0.5f, 0, false},
      {"on the maximum", 1.0f, 11, 1.0f, 0, false},
      {"above, reset", 1.5f, 11, 1.0f, 2, true},
      {"below, reset", -0.5f, 10, 0.0f, 1, true},
      {"not a number is outside, reset to the minimum", nan, 11, 0.0f, 1, true},
  };
  for (const Row& r : rows) {
    float v = r.value;
    int ier = -1;
    crevin3(v, 0.0f, 1.0f, "ratio", "strat", r.gravity, ier);
    EXPECT_EQ(ier, r.ier) << r.what;
    EXPECT_EQ(v, r.after) << r.what;
    // The transcript is taken in each row, so a frame from one row cannot be counted for the next.
    EXPECT_EQ(!transcript().empty(), r.framed) << r.what;
  }
  // The layout of one frame: reals in g14.4, the gravity in i3.
  float v = 1.5f;
  int ier = -1;
  crevin3(v, 0.0f, 1.0f, "ratio ", "strat", 1, ier);
  // Each real is 14 characters wide with four blanks at the end, and those blanks stand before the
  // following text as well.
  const std::string g15 = "     1.500    ", g0 = "     0.000    ", g1 = "     1.000    ";
  EXPECT_EQ(transcript(), cat({error_head("crevin3    "),
                               {" Problem in subroutine: strat", " Gravity level [0-4]U[10,14] =   1",
                                " ratio = " + g15 + " outside [ " + g0 + " , " + g1 + " ]",
                                " ratio = " + g15 + " > " + g1, " ==> UNALTERED ratio = " + g15},
                               error_tail()}));
  // A gravity outside both sets, in i3.
  v = 0.5f;
  // The value 0.5 is inside, so only the gravity warning may appear, without a second frame.
  crevin3(v, 0.0f, 1.0f, "ratio", "strat", 20, ier);
  EXPECT_EQ(transcript(), cat({warning_head("crevin3    "),
                               {" gravity =  20 not in [0,4]U[10,14]", " ==> Do as if gravity = 3"},
                               warning_tail()}));
}

// Code 0 covers the box with its border, and 1 to 8 run clockwise around it from the upper left
// corner. A NaN coordinate gives a negative code: -1 for x, -2 for y.
TEST_F(SeverityTest, Locate2dbox) {
  struct Pt {
    float x, y;
    int code;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // When x and y both fail, y decides: the point with two NaNs gets -2 and a single warning. In
  // (-5, NaN) the valid x, left of the box, does not matter either.
  const Pt pts[] = {{5, 5, 0},    {10, 10, 0}, {-1, 11, 1}, {5, 11, 2},  {11, 11, 3},  {11, 5, 4},
                    {11, -1, 5},  {5, -1, 6},  {-1, -1, 7}, {-1, 5, 8},  {0, 0, 0},    {nan, nan, -2},
                    {-5, nan, -2}, {nan, 5, -1}};
  const int n = static_cast<int>(std::size(pts));
  Arr<float, 20> x, y;
  Arr<int, 20> iloc;
  // Element n + 1 keeps the 99 unless the routine writes too far; the arrays have room for 20,
  // more than the 14 points.
  iloc.fill(99);
  for (int k = 1; k <= n; ++k) {
    // The arrays count from 1 and pts from 0.
    x(k) = pts[k - 1].x;
    y(k) = pts[k - 1].y;
  }
  locate2dbox(iloc.data(), 0.0f, 10.0f, 0.0f, 10.0f, x.data(), y.data(), n);
  for (int k = 1; k <= n; ++k) EXPECT_EQ(iloc(k), pts[k - 1].code) << "point " << k;
  EXPECT_EQ(iloc(n + 1), 99);  // nothing beyond n
  const Lines got = transcript();
  // Three warnings: two for y, one for x.
  const Lines yhead = warning_head("locate2dbox");
  // Each warning has 4 head lines, 5 text lines and 1 tail line, 30 in all. The text of the first
  // block therefore starts at got[4] and that of the third at got[24].
  ASSERT_EQ(got.size(), 3u * (4 + 5 + 1));
  EXPECT_EQ(Lines(got.begin(), got.begin() + 4), yhead);
  EXPECT_EQ(got[4], " Y RANGE TEST FAILED FOR:");
  EXPECT_EQ(got[6], " Ymin =   0.0000    ");
  EXPECT_EQ(got[7], " Ymax =   10.000    ");
  EXPECT_EQ(got[8], " => SET LOCATION =  -2");
  EXPECT_EQ(got[24], " X RANGE TEST FAILED FOR:");
  EXPECT_EQ(got[26], " Xmin =   0.0000    ");
  EXPECT_EQ(got[28], " => SET LOCATION =  -1");
  // n = 0 examines nothing.
  iloc(1) = 42;
  // The marker 42 would be overwritten if the loop ran once before testing n.
  locate2dbox(iloc.data(), 0.0f, 1.0f, 0.0f, 1.0f, x.data(), y.data(), 0);
  EXPECT_EQ(iloc(1), 42);
  EXPECT_TRUE(transcript().empty());
}

}  // namespace
}  // namespace qov
