// Answer input shared by the question routines: reading one answer line with
// the end-of-input rule, reading numbers from it, and the retry frames.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dialog/dialog.h"

namespace qov::answer_input {

enum class Read {
  Ok,     // a line was read
  Error,  // the read failed: report it and ask again
  Again,  // the input unit was switched: ask the whole question again
};

// Reads one answer line from `unit` (a carriage return ending the line is
// dropped). At the end of the input the end-of-input handler decides: if it
// switched *unitref away from `unit` the result is Again, otherwise the end
// is reported on `ounit` and the program stops. `nfail` counts consecutive
// failed reads; a read that keeps failing is treated as the end of input.
Read read_line(int unit, std::string& line, std::string_view question, int ounit, const int* unitref, int& nfail);

// A first character that takes the default: line feed, carriage return, blank.
inline bool takes_default(const std::string& line) {
  const char c = line.empty() ? ' ' : line[0];
  return c == ' ' || c == '\n' || c == '\r';
}

// Characters of the line without its trailing blanks.
int used_length(const std::string& line);

enum class Parsed { Default, Value, TooLong, Bad };
// The answer of a numeric question with a default: read as the first
// list-directed item of the line's first `kNumberBuffer` characters. The value
// variable keeps what it holds when the item assigns nothing (',' or '/').
// TooLong: the first item does not fit in the buffer. A real that is not a
// finite number is Bad.
inline constexpr int kNumberBuffer = 20;
Parsed parse_int(const std::string& line, int& value);
Parsed parse_real(const std::string& line, float& value);

// The sequence every question shares: the prompt, one answer line read, the
// answer taken or refused, the echo, with the dotted lines around it.
struct Asking {
  RoutineIdent id;
  std::string_view question;        // as the caller passed it
  const int* in = nullptr;          // the answer unit (null: iocom.iunstdin, looked at each time)
  const int* out = nullptr;         // the output unit (null: iocom.iunstdout)
  bool dots_once = false;           // dotted lines at every output level, before the first prompt only
  bool skip_blank = false;          // blank lines are passed over without a new prompt
  std::string_view fmt = "(5(1x,a))";
  // Empty: a line that cannot be read gives the could-not-read frame; else the
  // frame "could not read answer to" and the whole question, then this arrow.
  std::string_view unreadable_arrow = {};
};

enum class Take {
  Taken,       // the answer is taken: echo it
  Unreadable,  // the unreadable-answer frame, then the question again
  Refused,     // the routine has said why: the question again
};

// Asks until take(line, ounit) takes an answer, then writes echo(ounit).
// Each round writes its dotted line, then prompt(ounit, more), where more is
// output level 2; the answer line comes from the answer unit.
using Prompt = std::function<void(int ounit, bool more)>;
using Taker = std::function<Take(const std::string& line, int ounit)>;
using Echo = std::function<void(int ounit)>;
void ask(const Asking& a, const Prompt& prompt, const Taker& take, const Echo& echo);

// A number with a default from the answer line, as parse_int and parse_real
// read it: the default on a blank first character, else the value read (the
// variable keeps its value when the item assigns nothing). A line that is no
// number is Unreadable; an item too long for the buffer is Refused with the
// too-long frame.
Take take_number(const RoutineIdent& id, std::string_view question, const std::string& line, int& value, int def,
                 int ou);
Take take_number(const RoutineIdent& id, std::string_view question, const std::string& line, float& value, float def,
                 int ou);

// The line of 42 dots.
void dots(int ounit);
// "could not read" frame, ending with "==> RETRYING".
void could_not_read_frame(const RoutineIdent& id, std::string_view qtrim, int ounit);
// The frame refusing an answer longer than the buffer that holds it.
void too_long_frame(const RoutineIdent& id, std::string_view qtrim, int nchar, int limit, int ounit);

}  // namespace qov::answer_input
