// Questions with ranges: the range line, refusal of values outside it (typed
// or default), and the shared retry and echo rules.
#include <climits>
#include <cstdlib>

#include "support/dialog_fixture.h"

namespace qov {
namespace {

using namespace testing_dialog;
using RangeQuestionsTest = DialogTest;

// One input may hold several records: a refused or unreadable answer uses up the first, and the
// repeated question reads the next. The value is kept as text so that integer and real questions
// can share the table.
struct Row {
  const char* what;
  std::string input;
  bool more;
  std::string value;
  Lines expected;
};

// Each row runs in a fixed order: set the output level, attach the input, ask, then collect what
// was written. expected holds the output of one row alone, so it must be taken before the next row
// asks.
template <typename Ask>
void run_rows(const std::vector<Row>& rows, Ask ask) {
  for (const Row& r : rows) {
    // Set again for every row, so a row with level 2 off cannot silence the rows after it.
    iocom.lwito(2) = r.more;
    fio::attach_input_text(5, r.input);
    EXPECT_EQ(ask(), r.value) << r.what;
    EXPECT_EQ(lines_of(fio::take_output(6)), r.expected) << r.what;
  }
}

// name is the routine that reports the error and q the question text as the caller gave it. The
// question itself is not part of these lines, so a test appends the prompt again after them.
Lines could_not_read(std::string_view name, std::string_view q) {
  return cat({error_head(name), {" could not read " + std::string(q), " ==> RETRYING"}, error_tail()});
}

// With more set the prompt has five lines; without it only the question and the range remain, so
// the user is not told the default although an empty line may still take it.
Lines int_prompt(std::string_view q, std::string_view range, int def, bool more) {
  Lines l;
  if (more) l.push_back(dots());
  l.push_back(" Enter " + std::string(q));
  l.push_back(" inside  [" + std::string(range) + "]");
  if (more) {
    l.push_back(" or return for default value");
    l.push_back(" Default = " + iw(def, 12));
  }
  return l;
}

// The refused value is printed 12 wide, while the bounds are the same compact text as in the
// prompt: 11 against 1,10 gives the padded 11 and then "outside [1,10]".
Lines int_refusal(std::string_view name, std::string_view q, int v, std::string_view range) {
  return cat({error_head(name), {" " + std::string(q) + " = " + iw(v, 12), " outside [" + std::string(range) + "]"},
              error_tail()});
}

// Both bounds belong to the range, and a bad answer costs one error block and a full new prompt.
// In the row with " 7", the leading blank alone decides: the default 5 is taken and the 7 is
// ignored.
TEST_F(RangeQuestionsTest, Inintegvindef) {
  const std::string q = "first datum";
  const Lines p = int_prompt(q, "1,10", 5, true);
  const std::vector<Row> rows = {
      {"empty line takes the default", "\n", true, "5", cat({p, int_echo(5, true)})},
      {"the upper bound is accepted", "10\n", true, "10", cat({p, int_echo(10, true)})},
      {"outside is refused, question again", "11\n3\n", true, "3",
       cat({p, int_refusal("inintegvindef", q, 11, "1,10"), p, int_echo(3, true)})},
      {"blank first takes the default", " 7\n", true, "5", cat({p, int_echo(5, true)})},
      {"letters give could not read", "abc\n2\n", true, "2",
       cat({p, could_not_read("inintegvindef", q), p, int_echo(2, true)})},
      {"output level 2 off", "4\n", false, "4", cat({int_prompt(q, "1,10", 5, false), int_echo(4, false)})},
  };
  // v is passed both as the result and as the default, so an empty line must still give 5 when the
  // two arguments name one variable. e starts at -1 so that the 0 has to come from the call, also
  // after a refused first answer.
  run_rows(rows, [] {
    int v = 5, e = -1;
    inintegvindef(v, "first datum", v, 1, 10, e);
    EXPECT_EQ(e, 0);
    return std::to_string(v);
  });
}

// The default gets no exemption from the range. With default 0 and range 1 to 10, the empty line
// is refused as if 0 had been typed, and the next record, 4, is accepted.
TEST_F(RangeQuestionsTest, InintegvindefDefaultOutsideAndWideBounds) {
  struct Case {
    const char* what;
    int def, lo, hi;
    std::string input, range, value;
    bool refused;  // the default is refused first
  };
  // In the last case hi - lo does not fit in an int, so a range check built on that difference
  // would overflow. The bounds must also be printed with all their digits, up to 11 characters
  // with the sign.
  const Case cases[] = {
      {"a default outside the range is refused", 0, 1, 10, "\n4\n", "1,10", "4", true},
      {"negative bounds", 0, -90, 90, "-90\n", "-90,90", "-90", false},
      {"4-byte bounds in full", 0, INT_MIN, INT_MAX, "\n", "-2147483648,2147483647", "0", false},
  };
  for (const Case& c : cases) {
    answers(c.input);
    int v = c.def, e = -1;
    inintegvindef(v, "angle", c.def, c.lo, c.hi, e);
    EXPECT_EQ(std::to_string(v), c.value) << c.what;
    const Lines p = int_prompt("angle", c.range, c.def, true);
    // The second prompt is the same p: it still offers c.def, although that default has just been
    // refused. Only the echo shows the accepted v.
    const Lines expected =
        c.refused ? cat({p, int_refusal("inintegvindef", "angle", c.def, c.range), p, int_echo(v, true)})
                       : cat({p, int_echo(v, true)});
    EXPECT_EQ(transcript(), expected) << c.what;
  }
}

// Unlike int_prompt, rangeline brings its own closing bracket, and defline is ignored when more is
// false.
Lines real_prompt(std::string_view q, std::string_view rangeline, std::string_view defline, bool more) {
  Lines l;
  if (more) l.push_back(dots());
  l.push_back(" Enter " + std::string(q));
  l.push_back(" inside  [" + std::string(rangeline));
  if (more) {
    l.push_back(" or return for default value");
    l.push_back(" Default = " + std::string(defline));
  }
  return l;
}

// The echo shows six significant digits, so the refused 1.0001 appears as 1.00010 and is visibly
// above the bound. A typed "nan" counts as unreadable and never reaches the range check.
TEST_F(RangeQuestionsTest, Inrealvindef) {
  const std::string q = "stress ratio";
  const Lines p = real_prompt(q, " 0.000, 1.000]", " 0.500", true);
  const std::vector<Row> rows = {
      {"empty line takes the default", "\n", true, "0.5", cat({p, real_echo("0.500000    ", true)})},
      {"the upper bound is accepted", "1.0\n", true, "1", cat({p, real_echo(" 1.00000    ", true)})},
      {"just above is refused", "1.0001\n0.25\n", true, "0.25",
       cat({p, error_head("inrealvindef"), {" stress ratio =  1.00010    ", " outside [ 0.000, 1.000]"},
            error_tail(), p, real_echo("0.250000    ", true)})},
      {"not a number gives could not read", "nan\n0.5\n", true, "0.5",
       cat({p, could_not_read("inrealvindef", q), p, real_echo("0.500000    ", true)})},
      {"output level 2 off", "0.25\n", false, "0.25",
       cat({real_prompt(q, " 0.000, 1.000]", "", false), real_echo("0.250000    ", false)})},
  };
  // The %g form drops trailing zeros, which is why the table says "1" for an answer of 1.0.
  run_rows(rows, [] {
    float v = 0.5f;
    int e = -1;
    inrealvindef(v, "stress ratio", v, 0.0f, 1.0f, e);
    EXPECT_EQ(e, 0);
    char b[32];
    std::snprintf(b, sizeof b, "%g", static_cast<double>(v));
    return std::string(b);
  });
}

// The rows are grouped by the upper bound. Up to 10 the bounds show three decimals, and from 100
// two, with the field growing from 6 to 7 characters at 10. The default follows the same layout
// until 1000, where it changes to a general format.
TEST_F(RangeQuestionsTest, InrealvindefLayoutsByMagnitude) {
  struct Case {
    const char* what;
    float vdef, lo, hi;
    std::string rangeline, defline;
  };
  // A lower bound gains decimals only when the usual layout would hide its value. With an upper
  // bound of 1000, 0.02 in one decimal would read 0.0, so it gets two decimals and a tenth
  // character; 0.0 against 20000 keeps nine characters.
  const Case cases[] = {
      {"below 10", 0.5f, 0.0f, 1.0f, " 0.000, 1.000]", " 0.500"},
      {"10 to below 100 (10 itself)", 2.5f, 0.0f, 10.0f, "  0.000, 10.000]", "  2.500"},
      {"100 to below 1000", 20.0f, 0.0f, 100.0f, "   0.00, 100.00]", "  20.00"},
      {"1000: lower f9.1 widened to show 0.02, upper f7.2, default g20.1", 1.0f, 0.02f, 1000.0f,
       "      0.02,1000.00]", "              1.    "},
      {"line widths from 0.01", 0.05f, 0.01f, 1000.0f, "      0.01,1000.00]", "             0.5E-01"},
      {"below 10: a fourth decimal where three do not show the bound", 0.5f, 0.0001f, 1.0f, " 0.0001, 1.000]",
       " 0.500"},
      {"negative bound", 0.0f, -0.0025f, 0.5f, "-0.0025, 0.500]", " 0.000"},
      {"upper bound of 10000 and more in full", 1.0f, 0.0f, 20000.0f, "      0.0,20000.00]",
       "              1.    "},
  };
  for (const Case& c : cases) {
    answers("\n");
    float v = c.vdef;
    int e = -1;
    inrealvindef(v, "size", c.vdef, c.lo, c.hi, e);
    const Lines got = transcript();
    // Stops the test before got[4] is read from a transcript that is too short. The order is dots,
    // question, range, offer of the default, default.
    ASSERT_GE(got.size(), 5u) << c.what;
    EXPECT_EQ(got[2], " inside  [" + c.rangeline) << c.what;
    EXPECT_EQ(got[4], " Default = " + c.defline) << c.what;
  }
}

// Every bound of the range line reads back as the bound itself.
TEST_F(RangeQuestionsTest, InrealvindefRangeLineShowsTheBoundsExactly) {
  const float lows[] = {0.01f, 0.02f, 0.015f, 0.001f, 1e-4f, 0.3333f, -2.5e-3f, 12.345f, 0.0f, -90.0f};
  const float highs[] = {1.0f, 9.99f, 90.0f, 100.0f, 360.0f, 999.5f, 1000.0f, 2e5f};
  for (float lo : lows) {
    for (float hi : highs) {
      if (lo > hi) continue;  // callers pass ranges that are not empty
      answers("\n");
      // hi lies inside its own range, so the empty line is accepted at once.
      float v = hi;
      int e = -1;
      inrealvindef(v, "size", hi, lo, hi, e);
      const Lines got = transcript();
      ASSERT_GE(got.size(), 3u);
      const std::string& line = got[2];
      ASSERT_TRUE(line.starts_with(" inside  [") && line.ends_with("]")) << line;
      // The opening text is 10 characters long, and one more is dropped for the closing bracket.
      const std::string body = line.substr(10, line.size() - 11);
      const std::size_t comma = body.find(',');
      ASSERT_NE(comma, std::string::npos) << line;
      // strtof skips the padding blanks, and the comparison has no tolerance: 0.3333 printed as
      // 0.333 would read back as another float and fail.
      EXPECT_EQ(std::strtof(body.substr(0, comma).c_str(), nullptr), lo) << line;
      EXPECT_EQ(std::strtof(body.substr(comma + 1).c_str(), nullptr), hi) << line;
    }
  }
}

// This question has no default, so the prompt has no default lines even at full output. Empty
// lines are skipped without an error or a new prompt: two of them before the 3 still leave a
// single prompt in the transcript.
TEST_F(RangeQuestionsTest, Inintegvin1) {
  const std::string q = "colour index";
  const Lines p = {dots(), " Enter colour index", " inside  [0,5]"};
  const std::vector<Row> rows = {
      {"empty lines are passed over", "\n\n3\n", true, "3", cat({p, int_echo(3, true)})},
      {"outside is refused", "9\n2\n", true, "2",
       cat({p, int_refusal("inintegvin1", q, 9, "0,5"), p, int_echo(2, true)})},
      {"could not read", "x\n1\n", true, "1", cat({p, could_not_read("inintegvin1", q), p, int_echo(1, true)})},
      {"output level 2 off", "5\n", false, "5", {" Enter colour index", " inside  [0,5]", " New value =  " + iw(5, 12)}},
  };
  // No row expects 0, so the start value of v cannot pass for an answer.
  run_rows(rows, [] {
    int v = 0, e = -1;
    inintegvin1(v, "colour index", 0, 5, e);
    EXPECT_EQ(e, 0);
    return std::to_string(v);
  });
}

}  // namespace
}  // namespace qov
