// Questions with defaults: integers, reals, texts and yes/no answers, with
// their prompts, retries, echoes and the end-of-input rule they share.
#include <cmath>
#include <string>

#include "dialog/answer_input.h"
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "platform/process.h"
#include "runenv/runenv.h"

namespace qov {

namespace {
// Puts a question to the user, reads a line and repeats until an answer is accepted. The public
// functions differ in the prompt, taker and echo they hand to ask, which runs the loop: prompt,
// read_line, taker, error frame if needed, echo. Units come from iocom unless the caller names its
// own, and they are looked up again in each round so that the end-of-input handler kept here can
// redirect the reading. The ierr arguments come back as 0, because input that ends without a
// replacement stops the program instead of returning.
AnswerEofHandler eof_handler = nullptr;
// Consecutive failed reads after which the answer input counts as ended.
constexpr int kReadTries = 10;
}  // namespace

// Replaces any earlier handler; nullptr removes it, and the end of input then stops the program
// directly.
void set_answer_eof_handler(AnswerEofHandler h) { eof_handler = h; }

namespace answer_input {

// Returns Ok with a line, Error for a failed read worth retrying, or Again when the handler has
// switched to another unit. The caller owns nfail and must pass the same variable each time, since
// it counts failures across calls and is cleared by a good read.
Read read_line(int unit, std::string& line, std::string_view question, int ounit, const int* unitref, int& nfail) {
  // Output is flushed first so that the prompt is visible before the program waits.
  fio::flush_all();
  line.clear();
  int ios = fio::read_record(unit, line);
  if (ios == fio::kOk) {
    nfail = 0;
    // Drops the carriage return of a CR LF line. A line that is nothing but a carriage return
    // keeps it, and take_logical accepts that as the default answer.
    if (line.size() > 1 && line.back() == '\r') line.pop_back();
    return Read::Ok;
  }
  // The end of input skips the counter and goes straight on. Other failures return Error nine
  // times in a row; the tenth is treated as the end.
  if (ios != fio::kEnd && ++nfail < kReadTries) return Read::Error;
  nfail = 0;
  // The handler's word is not enough: the unit must really have changed, or the loop would read
  // the ended unit again forever. The handler runs before *unitref is compared, so the comparison
  // sees its change.
  if (eof_handler != nullptr && eof_handler(unit) && unitref != nullptr && *unitref != unit) return Read::Again;
  fio::write(ounit, "(5(1x,a))", {"END OF INPUT: no answer to", trimmed(question)});
  fio::write(ounit, "(5(1x,a))", {"==> EXECUTION STOPPED"});
  stop_program(3);
}

int used_length(const std::string& line) {
  int n = static_cast<int>(line.size());
  while (n > 0 && line[static_cast<std::size_t>(n - 1)] == ' ') --n;
  return n;
}

namespace {

// Where the first list-directed item of the line ends.
int first_item_end(const std::string& line) {
  // Only the first item matters for the length check, so "12 apples" gives 2 and a long remark
  // after a number does not make the answer too long.
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == ',' || c == '/') return static_cast<int>(i);
  }
  return static_cast<int>(line.size());
}

template <typename T>
Parsed parse_number(const std::string& line, T& value) {
  if (takes_default(line)) return Parsed::Default;
  if (first_item_end(line) > kNumberBuffer) return Parsed::TooLong;
  FText<kNumberBuffer> buffer(line);
  // Reads into a copy, so that a failed read leaves the caller's value untouched. The copy starts
  // from the old value because list-directed input leaves a variable unchanged for a null item.
  T v = value;
  if (fio::read_list_text(buffer.sv(), {v}) != fio::kOk) return Parsed::Bad;
  value = v;
  return Parsed::Value;
}

}  // namespace

Parsed parse_int(const std::string& line, int& value) { return parse_number(line, value); }

Parsed parse_real(const std::string& line, float& value) {
  float v = value;
  const Parsed p = parse_number(line, v);
  if (p == Parsed::Value) {
    // A list-directed read can deliver NaN or infinity; such an answer counts as unreadable, and
    // value keeps its old contents.
    if (!std::isfinite(v)) return Parsed::Bad;
    value = v;
  }
  return p;
}

// Leaves only once take has returned Taken. The callables run in a fixed order, prompt, take,
// echo, and prompt and take may run many times.
void ask(const Asking& a, const Prompt& prompt, const Taker& take, const Echo& echo) {
  const std::string_view q = trimmed(a.question);
  int nfail = 0;
  // With dots_once the dotted line opens the whole dialogue; otherwise each round draws its own,
  // and only when lwito(2) asks for the longer form.
  if (a.dots_once) dots(a.out ? *a.out : iocom.iunstdout);
  for (;;) {
    const int ou = a.out ? *a.out : iocom.iunstdout;
    const bool more = iocom.lwito(2);
    if (more && !a.dots_once) dots(ou);
    prompt(ou, more);
    std::string line;
    Read r = Read::Ok;
    // With skip_blank, blank lines are passed over without repeating the prompt. A failed read or
    // a switched unit ends this inner loop as well.
    do {
      // Points at the live iocom field rather than a copy, which is how read_line notices that the
      // handler has redirected standard input.
      const int* unitref = a.in ? a.in : &iocom.iunstdin;
      r = read_line(*unitref, line, a.question, ou, unitref, nfail);
    } while (r == Read::Ok && a.skip_blank && line.find_first_not_of(" \t\r") == std::string::npos);
    // The question is prompted afresh, since its answer will now come from another unit.
    if (r == Read::Again) continue;
    // The taker sees a line only after a good read; a failed read is reported like an answer that
    // could not be parsed.
    const Take t = r == Read::Ok ? take(line, ou) : Take::Unreadable;
    if (t == Take::Unreadable) {
      if (a.unreadable_arrow.empty()) {
        could_not_read_frame(a.id, q, ou);
      } else {
        a.id.error();
        fio::write(ou, a.fmt, {"could not read answer to", a.question});
        fio::write(ou, a.fmt, {a.unreadable_arrow});
        errortail00();
      }
    }
    // A taker that returns Refused has already shown its own message, so nothing is added before
    // the next round.
    if (t != Take::Taken) continue;
    // Must follow the taker, because the echo looks at the caller's variable and would otherwise
    // show the old value.
    echo(ou);
    if (a.dots_once || more) dots(ou);
    return;
  }
}

namespace {

template <typename T>
Take take_parsed(const RoutineIdent& id, std::string_view question, const std::string& line, T& value, T def, int ou,
                 Parsed (*parse)(const std::string&, T&)) {
  T v = value;
  const Parsed p = parse(line, v);
  // Bad is left for ask to report, whereas TooLong is reported here and returned as Refused, so
  // each case shows one frame.
  if (p == Parsed::Bad) return Take::Unreadable;
  if (p == Parsed::TooLong) {
    too_long_frame(id, trimmed(question), used_length(line), kNumberBuffer, ou);
    return Take::Refused;
  }
  value = p == Parsed::Default ? def : v;
  return Take::Taken;
}

}  // namespace

Take take_number(const RoutineIdent& id, std::string_view question, const std::string& line, int& value, int def,
                 int ou) {
  return take_parsed(id, question, line, value, def, ou, parse_int);
}

Take take_number(const RoutineIdent& id, std::string_view question, const std::string& line, float& value, float def,
                 int ou) {
  return take_parsed(id, question, line, value, def, ou, parse_real);
}

void dots(int ounit) { fio::write(ounit, "(5(1x,a))", {".........................................."}); }

void could_not_read_frame(const RoutineIdent& id, std::string_view qtrim, int ounit) {
  id.error();
  fio::write(ounit, "(5(1x,a))", {"could not read", qtrim});
  fio::write(ounit, "(5(1x,a))", {"==> RETRYING"});
  errortail00();
}

void too_long_frame(const RoutineIdent& id, std::string_view qtrim, int nchar, int limit, int ounit) {
  id.error();
  fio::write(ounit, "(5(1x,a))", {"answer too long for", qtrim});
  const std::string n = std::to_string(nchar), l = std::to_string(limit);
  fio::write(ounit, "(5(1x,a))", {"answer has", n, "characters, at most", l, "are accepted"});
  fio::write(ounit, "(5(1x,a))", {"==> RETRYING"});
  errortail00();
}

}  // namespace answer_input

using namespace answer_input;

namespace {

// "No " is padded so that both words take three columns.
const char* yes_no(bool b) { return b ? "Yes" : "No "; }

// Blank-pads or cuts a text into a fixed-length answer variable.
void put_text(char* answer, int len, std::string_view s) {
  // Fills exactly len characters and adds no terminating null: with len = 5, "ab" becomes "ab" and
  // three blanks, and "abcdefg" becomes "abcde".
  for (int k = 0; k < len; ++k) answer[k] = k < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(k)] : ' ';
}

void logical_help(const RoutineIdent& id, int ounit, std::string_view fmt) {
  static constexpr std::string_view kHelp[] = {
      "   To         type           ", "-----------------------------", "get help      h or H         ",
      "answer Yes    y or Y or 1    ", "answer No     n or N or 0    ", "use default   Carriage Return",
  };
  id.head();
  for (std::string_view line : kHelp) fio::write(ounit, fmt, {line});
  menutail();
}

// The yes/no answer by the first character of the line: the help table on
// h, the incorrect-answer frame and the help table on anything unknown.
Taker take_logical(const Asking& a, bool& answer, bool def) {
  // The taker keeps references to a and answer, so both must outlive the ask call; callers
  // therefore hold the Asking in a named variable.
  return [&a, &answer, def](const std::string& line, int ou) {
    // The first character alone decides: "yes" and "y" are the same, and an empty line or one
    // starting with a blank takes the default.
    const char c = line.empty() ? ' ' : line[0];
    switch (c) {
      case 'y': case 'Y': case '1': answer = true; return Take::Taken;
      case 'n': case 'N': case '0': answer = false; return Take::Taken;
      case ' ': case '\n': case '\r': answer = def; return Take::Taken;
      // A request for help skips the error frame but shares the table and the Refused below, so
      // the question comes back.
      case 'h': case 'H': break;
      default:
        a.id.error();
        fio::write(ou, a.fmt, {"incorrect answer:", std::string_view(&c, 1)});
        fio::write(ou, a.fmt, {a.unreadable_arrow});
        errortail00();
    }
    logical_help(a.id, ou, a.fmt);
    return Take::Refused;
  };
}

// "Enter" and the trimmed question.
Prompt enter(std::string_view question) {
  return [question](int ou, bool) { fio::write(ou, "(5(1x,a))", {"Enter", trimmed(question)}); };
}

// The prompt of a number with a default, the default written with `fmt`.
template <typename T>
Prompt enter_with_default(std::string_view question, std::string_view fmt, T def) {
  return [question, fmt, def](int ou, bool more) {
    fio::write(ou, "(5(1x,a))", {"Enter", trimmed(question)});
    if (more) {
      fio::write(ou, "(5(1x,a))", {"or return for default value"});
      fio::write(ou, fmt, {"Default =", def});
    }
  };
}

// One list-directed integer from the whole line.
Take take_list_int(const std::string& line, int& answer) {
  int v = answer;
  if (fio::read_list_text(line, {v}) != fio::kOk) return Take::Unreadable;
  answer = v;
  return Take::Taken;
}

// Captures by reference because the echo is built before the question is asked and must print the
// value stored later.
Echo echo_int(const int& answer) {
  return [&answer](int ou) { fio::write(ou, "(1x,a,1x,i12)", {"New value = ", answer}); };
}
Echo echo_real(const float& answer) {
  return [&answer](int ou) { fio::write(ou, "(1x,a,1x,g12.6)", {"New value = ", answer}); };
}
Echo echo_text(const char* answer, int len) {
  return [answer, len](int ou) {
    fio::write(ou, "(5(1x,a))", {"New value =", std::string_view(answer, static_cast<std::size_t>(len))});
  };
}
Echo echo_logical(const bool& answer) {
  return [&answer](int ou) { fio::write(ou, "(5(1x,a))", {"New value = ", yes_no(answer)}); };
}

}  // namespace

void ininteg1(int& answer, std::string_view question, int& ierr) {
  static constexpr RoutineIdent id{"ininteg1   ", " 1.2", "2024-02-05"};
  ierr = 0;
  // There is no default here, so blank lines are skipped rather than treated as an answer.
  ask({.id = id, .question = question, .skip_blank = true}, enter(question),
      [&](const std::string& line, int) { return take_list_int(line, answer); }, echo_int(answer));
}

void inintegdef(int& answer, std::string_view question, int def, int& ierr) {
  static constexpr RoutineIdent id{"inintegdef ", " 1.4", "2024-02-05"};
  ierr = 0;
  ask({.id = id, .question = question}, enter_with_default(question, "(1x,a,1x,i12)", def),
      [&](const std::string& line, int ou) { return take_number(id, question, line, answer, def, ou); },
      echo_int(answer));
}

void inrealdef(float& answer, std::string_view question, float def, int& ierr) {
  static constexpr RoutineIdent id{"inrealdef  ", " 1.3", "2024-02-05"};
  ierr = 0;
  ask({.id = id, .question = question}, enter_with_default(question, "(1x,a,1x,g12.6)", def),
      [&](const std::string& line, int ou) { return take_number(id, question, line, answer, def, ou); },
      echo_real(answer));
}

void inchar1(char* answer, int len, std::string_view question, int& ierr) {
  static constexpr RoutineIdent id{"inchar1    ", " 1.5", "2024-02-05"};
  ierr = 0;
  // Accepts any line that was read; an empty one sets the answer to all blanks.
  const auto take = [&](const std::string& line, int) {
    put_text(answer, len, line);
    return Take::Taken;
  };
  ask({.id = id, .question = question}, enter(question), take, echo_text(answer, len));
}

namespace {

// A text with a default, read into the 80-character buffer. A text is cut to
// the variable; a name (a file, a path) too long for it is refused instead,
// as a cut name would name another file.
void text_with_default(const RoutineIdent& id, char* answer, int len, std::string_view question, std::string_view def,
                       bool name) {
  constexpr int kBuffer = 80;
  const std::string defcopy(def);  // the default may be the answer variable itself
  // With len = 12 a name of 15 characters is refused with the limit 12, while a plain text of that
  // length keeps its first 12. Variables longer than 80 still accept at most 80.
  const int limit = len < kBuffer ? len : kBuffer;
  const auto prompt = [&](int ou, bool more) {
    enter(question)(ou, more);
    if (more) {
      fio::write(ou, "(5(1x,a))", {"or return for default value"});
      fio::write(ou, "(5(1x,a))", {"Default =", trimmed(defcopy)});
    }
  };
  const auto take = [&](const std::string& line, int ou) {
    if (takes_default(line)) {
      // An empty line is shown as code 32, a blank. The cast keeps characters above 127 from
      // printing as negative codes.
      const int code = line.empty() ? ' ' : static_cast<unsigned char>(line[0]);
      fio::write(ou, "(1x,a,1x,i3,1x,a)", {"ichar =", code, "=> use default value"});
      put_text(answer, len, defcopy);
    } else if (name && used_length(line) > limit) {
      too_long_frame(id, trimmed(question), used_length(line), limit, ou);
      return Take::Refused;
    } else {
      // Cut to 80 first, then padded or cut to len by put_text.
      put_text(answer, len, std::string_view(line).substr(0, kBuffer));
    }
    return Take::Taken;
  };
  ask({.id = id, .question = question}, prompt, take, echo_text(answer, len));
}

}  // namespace

void inchardef(char* answer, int len, std::string_view question, std::string_view def, int& ierr) {
  static constexpr RoutineIdent id{"inchardef  ", " 1.5", "2024-02-05"};
  ierr = 0;
  text_with_default(id, answer, len, question, def, false);
}

void innamedef(char* answer, int len, std::string_view question, std::string_view def, int& ierr) {
  static constexpr RoutineIdent id{"innamedef  ", " 1.0", "2026-12-17"};
  ierr = 0;
  text_with_default(id, answer, len, question, def, true);
}

void inlogicdef(bool& answer, std::string_view question, bool def, int& ierr) {
  static constexpr RoutineIdent id{"inlogicdef ", " 1.4", "2024-02-05"};
  ierr = 0;
  const auto prompt = [&](int ou, bool more) {
    fio::write(ou, "(5(1x,a))", {trimmed(question), "?"});
    if (more) {
      fio::write(ou, "(5(1x,a))", {"Enter (0/1)(n/y)(N/Y) to answer"});
      fio::write(ou, "(5(1x,a))", {"or return for default value or h for help"});
      fio::write(ou, "(5(1x,a))", {"Default =", yes_no(def)});
    }
  };
  const Asking a{.id = id, .question = question, .unreadable_arrow = "==> ASKING AGAIN"};
  ask(a, prompt, take_logical(a, answer, def), echo_logical(answer));
}

void inlogicdef2(bool& answer, std::string_view question, bool def, int iunit, int ounit, int& ierr) {
  static constexpr RoutineIdent id{"inlogicdef2", " 1.0", "08-03-2000"};
  ierr = 0;
  // The level passed in is ignored, so the choices and the default are shown in every round.
  const auto prompt = [&](int ou, bool) {
    fio::write(ou, "(4(1x,a))", {trimmed(question), "?"});
    fio::write(ou, "(4(1x,a))", {"Enter", "(0/1)(n/y)(N/Y)"});
    fio::write(ou, "(4(1x,a))", {"or return for default value or h for help"});
    fio::write(ou, "(4(1x,a))", {"Default =", yes_no(def)});
  };
  // The input unit is this function's own parameter, which a handler cannot change, so the end of
  // input on it stops the program even with a handler installed.
  const Asking a{.id = id,
                 .question = question,
                 .in = &iunit,
                 .out = &ounit,
                 .dots_once = true,
                 .fmt = "(4(1x,a))",
                 .unreadable_arrow = "==> WILL ASK QUESTION AGAIN"};
  ask(a, prompt, take_logical(a, answer, def), echo_logical(answer));
}

}  // namespace qov
