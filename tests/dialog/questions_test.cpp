// Questions with defaults: scripted answers for every question routine, with
// the exact transcript of prompts, hints, retry frames and echoes.
#include "support/dialog_fixture.h"

namespace qov {
namespace {

using namespace testing_dialog;
using QuestionsTest = DialogTest;

// Expected prompt of an integer question. The question line is written at every level; output
// level 2 adds the dotted line before it and the two hint lines after it.
Lines int_prompt(std::string_view q, int def, bool more) {
  Lines l;
  if (more) l.push_back(dots());
  l.push_back(" Enter " + std::string(q));
  if (more) {
    l.push_back(" or return for default value");
    l.push_back(" Default = " + iw(def, 12));
  }
  return l;
}

// g12.6 texts of the reals used below.
Lines real_prompt(std::string_view q, std::string_view g12, bool more) {
  Lines l;
  if (more) l.push_back(dots());
  l.push_back(" Enter " + std::string(q));
  if (more) {
    l.push_back(" or return for default value");
    l.push_back(" Default = " + std::string(g12));
  }
  return l;
}

// Frame after an unreadable answer. The name comes padded to 11 characters, as the routines pass
// it, and with the pause on the tail also carries the pause lines.
Lines could_not_read(std::string_view name, std::string_view q, bool pause = false) {
  return cat({error_head(name), {" could not read " + std::string(q), " ==> RETRYING"}, error_tail(pause)});
}

// Frame after an answer that is too long: n is the length found, limit the length accepted.
Lines too_long(std::string_view name, std::string_view q, int n, int limit) {
  return cat({error_head(name),
              {" answer too long for " + std::string(q),
               " answer has " + std::to_string(n) + " characters, at most " + std::to_string(limit) + " are accepted",
               " ==> RETRYING"},
              error_tail()});
}

struct Row {
  const char* what;
  std::string input;
  bool more;   // output level 2
  bool pause;  // pause after errors
  // The result as text, so that integers, reals, strings and yes/no answers can share one table.
  std::string value;
  Lines expected;
};

// Runs one routine through its table. Levels, pause and input are set anew for each row, so an
// answer left unread by one row does not reach the next; the captured output of unit 6 is then
// compared whole.
void run_rows(QuestionsTest* /*fixture*/, const std::vector<Row>& rows, std::string (*ask)()) {
  for (const Row& r : rows) {
    iocom.lwito(2) = r.more;
    iocom.lpause = r.pause;
    fio::attach_input_text(5, r.input);
    // The callable declares its own variables, so every row starts from the same entry value.
    const std::string value = ask();
    EXPECT_EQ(value, r.value) << r.what;
    EXPECT_EQ(lines_of(fio::take_output(6)), r.expected) << r.what;
  }
}

TEST_F(QuestionsTest, Inintegdef) {
  const std::string q = "number of lines";
  // A blank in the first column means the default even when a number follows: " 7" gives 5.
  // Otherwise only the first item counts, so "7 8" gives 7 and a long remark does no harm. The
  // length limit applies to that item alone: 20 characters are accepted, 21 are refused and asked
  // again. With the pause on, the blank line between "abc" and "4" is consumed by the pause, not
  // taken as an empty answer.
  const std::vector<Row> rows = {
      {"empty line takes the default", "\n", true, false, "5", cat({int_prompt(q, 5, true), int_echo(5, true)})},
      {"blank first takes the default", " 7\n", true, false, "5", cat({int_prompt(q, 5, true), int_echo(5, true)})},
      {"a value", "7\n", true, false, "7", cat({int_prompt(q, 5, true), int_echo(7, true)})},
      {"first item only", "7 8\n", true, false, "7", cat({int_prompt(q, 5, true), int_echo(7, true)})},
      {"negative value", "-12\n", true, false, "-12", cat({int_prompt(q, 5, true), int_echo(-12, true)})},
      {"could not read, then a value", "abc\n4\n", true, false, "4",
       cat({int_prompt(q, 5, true), could_not_read("inintegdef ", q), int_prompt(q, 5, true), int_echo(4, true)})},
      {"could not read with the pause on", "abc\n\n4\n", true, true, "4",
       cat({int_prompt(q, 5, true), could_not_read("inintegdef ", q, true), int_prompt(q, 5, true),
            int_echo(4, true)})},
      {"output level 2 off", "7\n", false, false, "7", cat({int_prompt(q, 5, false), int_echo(7, false)})},
      {"a comment after the value", "7    keeps the remark after the number out\n", true, false, "7",
       cat({int_prompt(q, 5, true), int_echo(7, true)})},
      {"a first item that fills the buffer", "00000000000000000007\n", true, false, "7",
       cat({int_prompt(q, 5, true), int_echo(7, true)})},
      {"a first item longer than the buffer", "123456789012345678901\n3\n", true, false, "3",
       cat({int_prompt(q, 5, true), too_long("inintegdef ", q, 21, 20), int_prompt(q, 5, true),
            int_echo(3, true)})},
  };
  run_rows(this, rows, [] {
    int v = 5, ierr = -1;
    // The question is passed with blanks on both sides and must appear without them. The variable
    // is its own default, which must still be 5 when the question is repeated after an error.
    inintegdef(v, "  number of lines   ", v, ierr);
    // The code starts at -1, so a zero proves that the routine set it.
    EXPECT_EQ(ierr, 0);
    return std::to_string(v);
  });
}

TEST_F(QuestionsTest, InintegdefCommaKeepsTheEntryValue) {
  // In a list-directed read a comma or a slash ends the item without a value, so the variable
  // keeps what it held.
  const std::vector<Row> rows = {
      {"comma", ",\n", true, false, "9", cat({int_prompt("n", 5, true), int_echo(9, true)})},
      {"slash", "/\n", true, false, "9", cat({int_prompt("n", 5, true), int_echo(9, true)})},
  };
  run_rows(this, rows, [] {
    // Entry value 9 and default 5 differ, so the result tells which of the two was kept.
    int v = 9, ierr = -1;
    inintegdef(v, "n", 5, ierr);
    return std::to_string(v);
  });
}

TEST_F(QuestionsTest, Ininteg1) {
  const std::string q = "your choice";
  // This question has no default, so even at level 2 there are no hint lines.
  const Lines prompt = {dots(), " Enter your choice"};
  // An empty line cannot stand for a default here; reading goes on to the next line without
  // another prompt, so "12" follows a single question. An unreadable answer does bring the prompt
  // back.
  const std::vector<Row> rows = {
      {"empty line skipped without a new prompt", "\n  12\n", true, false, "12", cat({prompt, int_echo(12, true)})},
      {"could not read, then a value", "x\n3\n", true, false, "3",
       cat({prompt, could_not_read("ininteg1   ", q), prompt, int_echo(3, true)})},
      {"output level 2 off", "4\n", false, false, "4", {" Enter your choice", " New value =  " + iw(4, 12)}},
  };
  run_rows(this, rows, [] {
    int v = 0, ierr = -1;
    ininteg1(v, "your choice", ierr);
    EXPECT_EQ(ierr, 0);
    return std::to_string(v);
  });
}

TEST_F(QuestionsTest, Inrealdef) {
  const std::string q = "stress ratio";
  // Twelve characters with six significant digits; the four blanks at the end are part of the
  // expected line.
  const std::string def = "0.500000    ";
  // The blank rule is that of the integers: " 2.5" takes the default 0.5. "nan" can be read as a
  // number but is treated like an unreadable answer, so the next line supplies the value.
  const std::vector<Row> rows = {
      {"empty line takes the default", "\n", true, false, "0.5",
       cat({real_prompt(q, def, true), real_echo(def, true)})},
      {"a value", "2.5\n", true, false, "2.5", cat({real_prompt(q, def, true), real_echo(" 2.50000    ", true)})},
      {"blank first takes the default", " 2.5\n", true, false, "0.5",
       cat({real_prompt(q, def, true), real_echo(def, true)})},
      {"could not read, then a value", "x\n7.5\n", true, false, "7.5",
       cat({real_prompt(q, def, true), could_not_read("inrealdef  ", q), real_prompt(q, def, true),
            real_echo(" 7.50000    ", true)})},
      {"a value that is no finite number is refused", "nan\n1\n", true, false, "1",
       cat({real_prompt(q, def, true), could_not_read("inrealdef  ", q), real_prompt(q, def, true),
            real_echo(" 1.00000    ", true)})},
      {"output level 2 off", "0.25\n", false, false, "0.25",
       cat({real_prompt(q, def, false), real_echo("0.250000    ", false)})},
  };
  run_rows(this, rows, [] {
    float v = 0.5f;
    int ierr = -1;
    inrealdef(v, "stress ratio", v, ierr);
    EXPECT_EQ(ierr, 0);
    char b[32];
    // The short form turns 0.5 and 7.5 into the plain texts of the table, apart from the
    // 12-character echo.
    std::snprintf(b, sizeof b, "%g", static_cast<double>(v));
    return std::string(b);
  });
}

TEST_F(QuestionsTest, Inchar1) {
  const std::string q = "title";
  const Lines prompt = {dots(), " Enter title"};
  // The echo shows the full ten characters of the variable, so the trailing blanks belong to the
  // expected line.
  auto echo = [](std::string_view text10) { return Lines{" New value = " + std::string(text10), dots()}; };
  // An empty line is an answer here and gives ten blanks. Leading blanks are kept, unlike in the
  // number questions where they select the default. An eleventh character is dropped without a
  // frame or a second question, so "xyz" stays unread.
  const std::vector<Row> rows = {
      {"empty line gives a blank text", "\n", true, false, "          ", cat({prompt, echo("          ")})},
      {"a text", "abc\n", true, false, "abc       ", cat({prompt, echo("abc       ")})},
      {"leading blanks kept", "  ab\n", true, false, "  ab      ", cat({prompt, echo("  ab      ")})},
      {"exactly the length", "abcdefghij\n", true, false, "abcdefghij", cat({prompt, echo("abcdefghij")})},
      {"trailing blanks beyond the length", "abc             \n", true, false, "abc       ",
       cat({prompt, echo("abc       ")})},
      {"longer than the variable is cut", "abcdefghijk\nxyz\n", true, false, "abcdefghij",
       cat({prompt, echo("abcdefghij")})},
      {"output level 2 off", "abc\n", false, false, "abc       ", {" Enter title", " New value = abc       "}},
  };
  run_rows(this, rows, [] {
    // Old content shows that an empty answer really blanks the variable instead of leaving it.
    FText<10> t("old");
    int ierr = -1;
    inchar1(t, "title", ierr);
    EXPECT_EQ(ierr, 0);
    return t.str();
  });
}

TEST_F(QuestionsTest, Inchardef) {
  const std::string q = "file name";
  // The default is shown without its trailing blanks, while the echo below fills all twelve
  // characters.
  auto prompt = [](bool more) {
    return more ? Lines{dots(), " Enter file name", " or return for default value", " Default = old.txt"}
                : Lines{" Enter file name"};
  };
  auto echo = [](std::string_view text12, bool more) {
    Lines l{" New value = " + std::string(text12)};
    if (more) l.push_back(dots());
    return l;
  };
  // 32 is the character code of a blank, which an empty line yields in the first position. The
  // notice about it is written at both levels, though the hints are not.
  const std::vector<Row> rows = {
      {"empty line takes the default", "\n", true, false, "old.txt     ",
       cat({prompt(true), {" ichar =  32 => use default value"}, echo("old.txt     ", true)})},
      {"default notice also at output level 2 off", "\n", false, false, "old.txt     ",
       cat({prompt(false), {" ichar =  32 => use default value"}, echo("old.txt     ", false)})},
      {"a name", "data.txt\n", true, false, "data.txt    ", cat({prompt(true), echo("data.txt    ", true)})},
      {"a text longer than the variable is cut", "abcdefghijklm\nok\n", true, false, "abcdefghijkl",
       cat({prompt(true), echo("abcdefghijkl", true)})},
  };
  run_rows(this, rows, [] {
    FText<12> t("old.txt");
    int ierr = -1;
    // The default is a view of the variable itself, so the routine must not clear the variable
    // before it has used the default.
    inchardef(t, "file name", t.sv(), ierr);  // the variable is its own default
    EXPECT_EQ(ierr, 0);
    return t.str();
  });
  // The buffer holds 80 characters: a longer line is cut there, then to the variable.
  answers(std::string(80, 'a') + "bcd\n");
  FText<250> t("x");
  int ierr = -1;
  inchardef(t, "title", t.sv(), ierr);
  EXPECT_EQ(t.trimmed(), std::string(80, 'a'));
  // Empties the captured output, which is not compared here.
  transcript();
}

// A name used as a name is never cut: longer than its variable, or than the
// 80-character buffer, it is refused and asked again.
TEST_F(QuestionsTest, InnamedefRefusesNamesTooLong) {
  {
    // One character more than the variable holds; inchardef would cut this answer, innamedef must
    // ask again and take "ok".
    answers("abcdefghijklm\nok\n");
    FText<12> t("old.txt");
    int ierr = -1;
    innamedef(t, "file name", t.sv(), ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(t.str(), "ok          ");
    const Lines prompt = {dots(), " Enter file name", " or return for default value", " Default = old.txt"};
    EXPECT_EQ(transcript(),
              cat({prompt, too_long("innamedef  ", "file name", 13, 12), prompt, {" New value = ok          ", dots()}}));
  }
  // Tests both sides of the buffer limit: 81 characters are refused although the variable has room
  // for them, 80 are taken.
  answers(std::string(81, 'a') + "\n" + std::string(80, 'b') + "\n");
  FText<250> t("x");
  int ierr = -1;
  innamedef(t, "name", t.sv(), ierr);
  EXPECT_EQ(t.trimmed(), std::string(80, 'b'));
  const Lines got = transcript();
  const Lines frame = too_long("innamedef  ", "name", 81, 80);
  // The size is checked first because the comparison builds iterators into the transcript. The
  // four lines skipped are the prompt: dots, question, hint and default.
  ASSERT_GE(got.size(), 4 + frame.size());
  EXPECT_EQ(Lines(got.begin() + 4, got.begin() + 4 + static_cast<long>(frame.size())), frame);
}

// Expected prompt of a yes/no question; the default text is always three characters, "No " with a
// blank.
Lines logical_prompt(std::string_view q, bool def, bool more) {
  Lines l;
  if (more) l.push_back(dots());
  l.push_back(" " + std::string(q) + " ?");
  if (more) {
    l.push_back(" Enter (0/1)(n/y)(N/Y) to answer");
    l.push_back(" or return for default value or h for help");
    l.push_back(std::string(" Default = ") + (def ? "Yes" : "No "));
  }
  return l;
}

Lines logical_echo(bool v, bool more) {
  Lines l{std::string(" New value =  ") + (v ? "Yes" : "No ")};
  if (more) l.push_back(dots());
  return l;
}

// The help is drawn as a menu frame that carries the name, version and date of the routine that
// asks, around lines common to both yes/no questions.
Lines help_box(std::string_view name, std::string_view vtext, std::string_view date) {
  return cat({menu_head("@ subroutine ", name, vtext, date), logical_help_lines(), menu_tail()});
}

TEST_F(QuestionsTest, Inlogicdef) {
  const std::string q = "plot the data";
  const Lines p = logical_prompt(q, true, true);
  const Lines help = help_box("inlogicdef ", "v1.4", "2024-02-05");
  // Only the first character decides, so "no thanks" is a no. "h" shows the help and asks again. A
  // wrong character gives the error frame first, then the same help and the question, so the
  // second line of the input answers it.
  const std::vector<Row> rows = {
      {"Y", "Y\n", true, false, "yes", cat({p, logical_echo(true, true)})},
      {"0", "0\n", true, false, "no", cat({p, logical_echo(false, true)})},
      {"empty line takes the default", "\n", true, false, "yes", cat({p, logical_echo(true, true)})},
      {"rest of the line ignored", "no thanks\n", true, false, "no", cat({p, logical_echo(false, true)})},
      {"help, then the question again", "h\nn\n", true, false, "no", cat({p, help, p, logical_echo(false, true)})},
      {"wrong character", "q\n1\n", true, false, "yes",
       cat({p, error_head("inlogicdef "), {" incorrect answer: q", " ==> ASKING AGAIN"}, error_tail(), help, p,
            logical_echo(true, true)})},
      {"output level 2 off", "n\n", false, false, "no",
       cat({logical_prompt(q, true, false), logical_echo(false, false)})},
  };
  run_rows(this, rows, [] {
    // Entry value and default are both true, so a "no" can only come from the answer.
    bool v = true;
    int ierr = -1;
    inlogicdef(v, "  plot the data", v, ierr);
    EXPECT_EQ(ierr, 0);
    return std::string(v ? "yes" : "no");
  });
}

// Leaves out the dotted line: it comes once before the first asking and is not repeated with the
// question, so the rows add it themselves.
Lines logical2_prompt(std::string_view q, bool def) {
  return {" " + std::string(q) + " ?", " Enter (0/1)(n/y)(N/Y)", " or return for default value or h for help",
          std::string(" Default = ") + (def ? "Yes" : "No ")};
}

TEST_F(QuestionsTest, Inlogicdef2WritesEveryLineAtEveryLevel) {
  const Lines p = logical2_prompt("RESUME", true);
  const Lines help = help_box("inlogicdef2", "v1.0", "08-03-2000");
  // The rows with level 2 off expect the same full prompt and both dotted lines as the one with it
  // on.
  const std::vector<Row> rows = {
      {"empty line, output level 2 off", "\n", false, false, "yes",
       cat({{dots()}, p, {" New value =  Yes", dots()}})},
      {"wrong character: frame, help, question without a new dotted line", "x\nn\n", false, false, "no",
       cat({{dots()}, p, error_head("inlogicdef2"), {" incorrect answer: x", " ==> WILL ASK QUESTION AGAIN"},
            error_tail(), help, p, {" New value =  No ", dots()}})},
      {"help", "H\nY\n", true, false, "yes", cat({{dots()}, p, help, p, {" New value =  Yes", dots()}})},
  };
  run_rows(this, rows, [] {
    // The entry value is false and the default true, so an empty line that gives "yes" proves that
    // the default was used.
    bool v = false;
    int ierr = -1;
    inlogicdef2(v, "RESUME", true, 5, 6, ierr);
    EXPECT_EQ(ierr, 0);
    return std::string(v ? "yes" : "no");
  });
}

TEST_F(QuestionsTest, Inlogicdef2ReadsTheUnitItIsGiven) {
  // The two units hold opposite answers, and entry value and default are false: only the line of
  // unit 15 can give true.
  answers("n\n");
  fio::attach_input_text(15, "y\n");
  bool v = false;
  int ierr = -1;
  inlogicdef2(v, "STOP", false, 15, 6, ierr);
  EXPECT_TRUE(v);
  std::string line;
  // The keyboard line is still there, so the question did not touch unit 5.
  ASSERT_EQ(fio::read_record(5, line), fio::kOk);
  EXPECT_EQ(line, "n");
}

}  // namespace
}  // namespace qov
