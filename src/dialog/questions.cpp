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
AnswerEofHandler eof_handler = nullptr;
// Consecutive failed reads after which the answer input counts as ended.
constexpr int kReadTries = 10;
}  // namespace

void set_answer_eof_handler(AnswerEofHandler h) { eof_handler = h; }

namespace answer_input {

Read read_line(int unit, std::string& line, std::string_view question, int ounit, const int* unitref, int& nfail) {
  fio::flush_all();
  line.clear();
  int ios = fio::read_record(unit, line);
  if (ios == fio::kOk) {
    nfail = 0;
    if (line.size() > 1 && line.back() == '\r') line.pop_back();
    return Read::Ok;
  }
  if (ios != fio::kEnd && ++nfail < kReadTries) return Read::Error;
  nfail = 0;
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
    if (!std::isfinite(v)) return Parsed::Bad;
    value = v;
  }
  return p;
}

Read read_int(int unit, int& value, std::string_view question, int ounit, const int* unitref, int& nfail) {
  for (;;) {
    std::string line;
    const Read r = read_line(unit, line, question, ounit, unitref, nfail);
    if (r != Read::Ok) return r;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // a blank line supplies nothing
    int v = value;
    if (fio::read_list_text(line, {v}) != fio::kOk) return Read::Error;
    value = v;
    return Read::Ok;
  }
}

void dots(int ounit) { fio::write(ounit, "(5(1x,a))", {".........................................."}); }

void could_not_read_frame(const Ident& id, std::string_view qtrim, int ounit) {
  errorhead(id.name, id.version, id.date);
  fio::write(ounit, "(5(1x,a))", {"could not read", qtrim});
  fio::write(ounit, "(5(1x,a))", {"==> RETRYING"});
  errortail00();
}

void too_long_frame(const Ident& id, std::string_view qtrim, int nchar, int limit, int ounit) {
  errorhead(id.name, id.version, id.date);
  fio::write(ounit, "(5(1x,a))", {"answer too long for", qtrim});
  const std::string n = std::to_string(nchar), l = std::to_string(limit);
  fio::write(ounit, "(5(1x,a))", {"answer has", n, "characters, at most", l, "are accepted"});
  fio::write(ounit, "(5(1x,a))", {"==> RETRYING"});
  errortail00();
}

}  // namespace answer_input

using namespace answer_input;

namespace {

const char* yes_no(bool b) { return b ? "Yes" : "No "; }

// Blank-pads or cuts a text into a fixed-length answer variable.
void put_text(char* answer, int len, std::string_view s) {
  for (int k = 0; k < len; ++k) answer[k] = k < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(k)] : ' ';
}

void logical_help(const Ident& id, int ounit, std::string_view fmt) {
  static constexpr std::string_view kHelp[] = {
      "   To         type           ", "-----------------------------", "get help      h or H         ",
      "answer Yes    y or Y or 1    ", "answer No     n or N or 0    ", "use default   Carriage Return",
  };
  submenuhead(id.name, id.version, id.date);
  for (std::string_view line : kHelp) fio::write(ounit, fmt, {line});
  menutail();
}

enum class Logical { Yes, No, Default, Help, Wrong };

Logical logical_answer(char c) {
  switch (c) {
    case 'y': case 'Y': case '1': return Logical::Yes;
    case 'n': case 'N': case '0': return Logical::No;
    case ' ': case '\n': case '\r': return Logical::Default;
    case 'h': case 'H': return Logical::Help;
    default: return Logical::Wrong;
  }
}

}  // namespace

void ininteg1(int& answer, std::string_view question, int& ierr) {
  static constexpr Ident id{"ininteg1   ", " 1.2", "2024-02-05"};
  ierr = 0;
  const std::string_view q = trimmed(question);
  int nfail = 0;
  for (;;) {
    const int ou = iocom.iunstdout;
    if (iocom.lwito(2)) dots(ou);
    fio::write(ou, "(5(1x,a))", {"Enter", q});
    const Read r = read_int(iocom.iunstdin, answer, question, ou, &iocom.iunstdin, nfail);
    if (r == Read::Again) continue;
    if (r == Read::Error) {
      could_not_read_frame(id, q, ou);
      continue;
    }
    fio::write(ou, "(1x,a,1x,i12)", {"New value = ", answer});
    if (iocom.lwito(2)) dots(ou);
    return;
  }
}

void inintegdef(int& answer, std::string_view question, int def, int& ierr) {
  static constexpr Ident id{"inintegdef ", " 1.4", "2024-02-05"};
  ierr = 0;
  const std::string_view q = trimmed(question);
  int nfail = 0;
  for (;;) {
    const int ou = iocom.iunstdout;
    const bool more = iocom.lwito(2);
    if (more) dots(ou);
    fio::write(ou, "(5(1x,a))", {"Enter", q});
    if (more) {
      fio::write(ou, "(5(1x,a))", {"or return for default value"});
      fio::write(ou, "(1x,a,1x,i12)", {"Default =", def});
    }
    std::string line;
    const Read r = read_line(iocom.iunstdin, line, question, ou, &iocom.iunstdin, nfail);
    if (r == Read::Again) continue;
    int v = answer;
    const Parsed p = r == Read::Ok ? parse_int(line, v) : Parsed::Bad;
    if (p == Parsed::Bad) {
      could_not_read_frame(id, q, ou);
      continue;
    }
    if (p == Parsed::TooLong) {
      too_long_frame(id, q, used_length(line), kNumberBuffer, ou);
      continue;
    }
    answer = p == Parsed::Default ? def : v;
    fio::write(ou, "(1x,a,1x,i12)", {"New value = ", answer});
    if (more) dots(ou);
    return;
  }
}

void inrealdef(float& answer, std::string_view question, float def, int& ierr) {
  static constexpr Ident id{"inrealdef  ", " 1.3", "2024-02-05"};
  ierr = 0;
  const std::string_view q = trimmed(question);
  int nfail = 0;
  for (;;) {
    const int ou = iocom.iunstdout;
    const bool more = iocom.lwito(2);
    if (more) dots(ou);
    fio::write(ou, "(5(1x,a))", {"Enter", q});
    if (more) {
      fio::write(ou, "(5(1x,a))", {"or return for default value"});
      fio::write(ou, "(1x,a,1x,g12.6)", {"Default =", def});
    }
    std::string line;
    const Read r = read_line(iocom.iunstdin, line, question, ou, &iocom.iunstdin, nfail);
    if (r == Read::Again) continue;
    float v = answer;
    const Parsed p = r == Read::Ok ? parse_real(line, v) : Parsed::Bad;
    if (p == Parsed::Bad) {
      could_not_read_frame(id, q, ou);
      continue;
    }
    if (p == Parsed::TooLong) {
      too_long_frame(id, q, used_length(line), kNumberBuffer, ou);
      continue;
    }
    answer = p == Parsed::Default ? def : v;
    fio::write(ou, "(1x,a,1x,g12.6)", {"New value = ", answer});
    if (more) dots(ou);
    return;
  }
}

void inchar1(char* answer, int len, std::string_view question, int& ierr) {
  static constexpr Ident id{"inchar1    ", " 1.5", "2024-02-05"};
  ierr = 0;
  const std::string_view q = trimmed(question);
  int nfail = 0;
  for (;;) {
    const int ou = iocom.iunstdout;
    if (iocom.lwito(2)) dots(ou);
    fio::write(ou, "(5(1x,a))", {"Enter", q});
    std::string line;
    const Read r = read_line(iocom.iunstdin, line, question, ou, &iocom.iunstdin, nfail);
    if (r == Read::Again) continue;
    if (r == Read::Error) {
      could_not_read_frame(id, q, ou);
      continue;
    }
    if (used_length(line) > len) {
      too_long_frame(id, q, used_length(line), len, ou);
      continue;
    }
    put_text(answer, len, line);
    fio::write(ou, "(5(1x,a))", {"New value =", std::string_view(answer, static_cast<std::size_t>(len))});
    if (iocom.lwito(2)) dots(ou);
    return;
  }
}

void inchardef(char* answer, int len, std::string_view question, std::string_view def, int& ierr) {
  static constexpr Ident id{"inchardef  ", " 1.5", "2024-02-05"};
  constexpr int kBuffer = 80;
  ierr = 0;
  const std::string defcopy(def);  // the default may be the answer variable itself
  const std::string_view q = trimmed(question);
  const int limit = len < kBuffer ? len : kBuffer;
  int nfail = 0;
  for (;;) {
    const int ou = iocom.iunstdout;
    const bool more = iocom.lwito(2);
    if (more) dots(ou);
    fio::write(ou, "(5(1x,a))", {"Enter", q});
    if (more) {
      fio::write(ou, "(5(1x,a))", {"or return for default value"});
      fio::write(ou, "(5(1x,a))", {"Default =", trimmed(defcopy)});
    }
    std::string line;
    const Read r = read_line(iocom.iunstdin, line, question, ou, &iocom.iunstdin, nfail);
    if (r == Read::Again) continue;
    if (r == Read::Error) {
      could_not_read_frame(id, q, ou);
      continue;
    }
    if (takes_default(line)) {
      const int code = line.empty() ? ' ' : static_cast<unsigned char>(line[0]);
      fio::write(ou, "(1x,a,1x,i3,1x,a)", {"ichar =", code, "=> use default value"});
      put_text(answer, len, defcopy);
    } else if (used_length(line) > limit) {
      too_long_frame(id, q, used_length(line), limit, ou);
      continue;
    } else {
      put_text(answer, len, line);
    }
    fio::write(ou, "(5(1x,a))", {"New value =", std::string_view(answer, static_cast<std::size_t>(len))});
    if (more) dots(ou);
    return;
  }
}

void inlogicdef(bool& answer, std::string_view question, bool def, int& ierr) {
  static constexpr Ident id{"inlogicdef ", " 1.4", "2024-02-05"};
  ierr = 0;
  const std::string_view q = trimmed(question);
  int nfail = 0;
  for (;;) {
    const int ou = iocom.iunstdout;
    const bool more = iocom.lwito(2);
    if (more) dots(ou);
    fio::write(ou, "(5(1x,a))", {q, "?"});
    if (more) {
      fio::write(ou, "(5(1x,a))", {"Enter (0/1)(n/y)(N/Y) to answer"});
      fio::write(ou, "(5(1x,a))", {"or return for default value or h for help"});
      fio::write(ou, "(5(1x,a))", {"Default =", yes_no(def)});
    }
    std::string line;
    const Read r = read_line(iocom.iunstdin, line, question, ou, &iocom.iunstdin, nfail);
    if (r == Read::Again) continue;
    if (r == Read::Error) {
      errorhead(id.name, id.version, id.date);
      fio::write(ou, "(5(1x,a))", {"could not read answer to", question});
      fio::write(ou, "(5(1x,a))", {"==> ASKING AGAIN"});
      errortail00();
      continue;
    }
    const char c = line.empty() ? ' ' : line[0];
    switch (logical_answer(c)) {
      case Logical::Yes: answer = true; break;
      case Logical::No: answer = false; break;
      case Logical::Default: answer = def; break;
      case Logical::Help: logical_help(id, ou, "(5(1x,a))"); continue;
      case Logical::Wrong:
        errorhead(id.name, id.version, id.date);
        fio::write(ou, "(5(1x,a))", {"incorrect answer:", std::string_view(&c, 1)});
        fio::write(ou, "(5(1x,a))", {"==> ASKING AGAIN"});
        errortail00();
        logical_help(id, ou, "(5(1x,a))");
        continue;
    }
    fio::write(ou, "(5(1x,a))", {"New value = ", yes_no(answer)});
    if (more) dots(ou);
    return;
  }
}

void inlogicdef2(bool& answer, std::string_view question, bool def, int iunit, int ounit, int& ierr) {
  static constexpr Ident id{"inlogicdef2", " 1.0", "08-03-2000"};
  ierr = 0;
  const std::string_view q = trimmed(question);
  int nfail = 0;
  dots(ounit);
  for (;;) {
    fio::write(ounit, "(4(1x,a))", {q, "?"});
    fio::write(ounit, "(4(1x,a))", {"Enter", "(0/1)(n/y)(N/Y)"});
    fio::write(ounit, "(4(1x,a))", {"or return for default value or h for help"});
    fio::write(ounit, "(4(1x,a))", {"Default =", yes_no(def)});
    std::string line;
    const Read r = read_line(iunit, line, question, ounit, &iunit, nfail);
    if (r == Read::Again) continue;
    if (r == Read::Error) {
      errorhead(id.name, id.version, id.date);
      fio::write(ounit, "(4(1x,a))", {"could not read answer to", question});
      fio::write(ounit, "(4(1x,a))", {"==> WILL ASK QUESTION AGAIN"});
      errortail00();
      continue;
    }
    const char c = line.empty() ? ' ' : line[0];
    switch (logical_answer(c)) {
      case Logical::Yes: answer = true; break;
      case Logical::No: answer = false; break;
      case Logical::Default: answer = def; break;
      case Logical::Help: logical_help(id, ounit, "(4(1x,a))"); continue;
      case Logical::Wrong:
        errorhead(id.name, id.version, id.date);
        fio::write(ounit, "(4(1x,a))", {"incorrect answer:", std::string_view(&c, 1)});
        fio::write(ounit, "(4(1x,a))", {"==> WILL ASK QUESTION AGAIN"});
        errortail00();
        logical_help(id, ounit, "(4(1x,a))");
        continue;
    }
    fio::write(ounit, "(5(1x,a))", {"New value = ", yes_no(answer)});
    dots(ounit);
    return;
  }
}

}  // namespace qov
