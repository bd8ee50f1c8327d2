// Message and menu frames: the 50-column heads and tails of error and warning
// reports and of menus, and the pause for RETURN that closes a report.
#include <algorithm>
#include <string>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Consecutive failed pause reads after which the error input counts as ended
// (a unit that cannot be read at all must not keep the program waiting).
constexpr int kPauseReadTries = 10;

void pause_for_return() {
  int failures = 0;
  for (;;) {
    fio::write(iocom.iunerrout, "(5(1x,a))",
               {iocom.lcmdopen ? "===> HIT RETURN TO RESUME COMMANDS" : "===> HIT RETURN TO CONTINUE"});
    fio::flush_all();
    std::string line;
    const int ios = fio::read_record(iocom.iunerrin, line);
    // End of the error input: go on as if RETURN had been typed.
    if (ios == fio::kOk || ios == fio::kEnd) return;
    if (++failures >= kPauseReadTries) return;
  }
}

// A text in w columns as the A edit writes it: right-justified when shorter,
// its first w characters when longer. Returns the end of the field.
char* edit_a(char* p, std::string_view t, std::size_t w) {
  if (t.size() >= w) return std::copy_n(t.data(), w, p);
  p = std::fill_n(p, w - t.size(), ' ');
  return std::copy_n(t.data(), t.size(), p);
}

void menu_head(std::string_view prefix, std::string_view name, std::string_view version, std::string_view date) {
  // The prefix and the name in 33 columns, "v" and the version without its
  // blanks (the heads are written by every start-up step: no allocation).
  FText<33> title;
  const std::size_t np = std::min<std::size_t>(prefix.size(), FText<33>::len);
  std::copy_n(prefix.data(), np, title.c);
  std::copy_n(name.data(), std::min(name.size(), FText<33>::len - np), title.c + np);
  int i1 = 0, i2 = 0;
  textlen(i1, i2, version);
  char vbuf[FText<33>::len + 1] = {'v'};
  std::size_t vlen = 1;
  if (i2 >= i1) {
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(i2 - i1 + 1), sizeof vbuf - 1);
    std::copy_n(version.data() + (i1 - 1), n, vbuf + 1);
    vlen += n;
  }
  while (vlen > 1 && vbuf[vlen - 1] == ' ') --vlen;
  const std::string_view vtext(vbuf, vlen);
  // The three records as "(1x,50('@'))", "(1x,a33,1x,a5,1x,a10)" and
  // "(1x,1('@'),49('='))" write them, put together here: every start-up step
  // writes a head, and the formatted writes were most of the start-up's work.
  constexpr std::string_view kTop = " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
  constexpr std::string_view kBottom = " @=================================================";
  static_assert(kTop.size() == 51 && kBottom.size() == 51);
  char rec[1 + 33 + 1 + 5 + 1 + 10];
  char* p = rec;
  *p++ = ' ';
  p = std::copy_n(title.c, FText<33>::len, p);
  *p++ = ' ';
  p = edit_a(p, vtext, 5);
  *p++ = ' ';
  p = edit_a(p, date, 10);
  const int u = iocom.iunstdout;
  fio::write_record(u, kTop);
  fio::write_record(u, std::string_view(rec, static_cast<std::size_t>(p - rec)));
  fio::write_record(u, kBottom);
}

}  // namespace

void errorhead(std::string_view name, std::string_view /*version*/, std::string_view /*date*/) {
  const int u = iocom.iunerrout;
  fio::write(u, "(1x,50('*'))", {});
  fio::write(u, "(1x,50('*'))", {});
  fio::write(u, "(1x,'***',19x,a6,19x,'***')", {" "});
  fio::write(u, "(1x,'***',10x,'subroutine ',a13,10x,'***')", {name});
  fio::write(u, "(1x,'***',19x,a6,19x,'***')", {" "});
  fio::write(u, "(1x,'***',19x,a6,19x,'***')", {"ERROR "});
  fio::write(u, "(1x,'***',19x,a6,19x,'***')", {" "});
  fio::write(u, "(1x,50('*'))", {});
  fio::write(u, "(1x,50('*'))", {});
}

void errortail00() {
  if (iocom.lpause) pause_for_return();
  fio::write(iocom.iunerrout, "(1x,50('*'))", {});
}

void warninghead(std::string_view name, std::string_view /*version*/, std::string_view /*date*/) {
  const int u = iocom.iunerrout;
  fio::write(u, "(1x,50('/'))", {});
  fio::write(u, "(1x,'///',10x,'subroutine ',a13,10x,'///')", {name});
  fio::write(u, "(1x,'///',18x,a8,18x,'///')", {"WARNING "});
  fio::write(u, "(1x,50('/'))", {});
}

void warningtail00() {
  if (iocom.lpause) pause_for_return();
  fio::write(iocom.iunerrout, "(1x,50('/'))", {});
}

void unknownanswer(std::string_view name, std::string_view version, std::string_view date) {
  warninghead(name, version, date);
  line("UNKNOWN ANSWER !");
  line("==> BACK TO MENU WITHOUT ACTION");
  warningtail00();
}

void mainmenuhead(std::string_view name, std::string_view version, std::string_view date) {
  menu_head("@ main program ", name, version, date);
}

void submenuhead(std::string_view name, std::string_view version, std::string_view date) {
  menu_head("@ subroutine ", name, version, date);
}

void menutail() { fio::write(iocom.iunstdout, "(1x,50('@'))", {}); }

void line(std::string_view a) { line(iocom.iunstdout, a); }
void line(std::string_view a, std::string_view b) { line(iocom.iunstdout, a, b); }
void line(std::string_view a, std::string_view b, std::string_view c) { line(iocom.iunstdout, a, b, c); }
void line(int unit, std::string_view a) { fio::write(unit, "(3(1x,a))", {a}); }
void line(int unit, std::string_view a, std::string_view b) { fio::write(unit, "(3(1x,a))", {a, b}); }
void line(int unit, std::string_view a, std::string_view b, std::string_view c) {
  fio::write(unit, "(3(1x,a))", {a, b, c});
}

void incorrecttype(const RoutineIdent& who, std::string_view name, int id, int idwidth, std::string_view need) {
  who.warning();
  line("Data name =", name);
  fio::write(iocom.iunstdout, "(1x,a,1x,i" + std::to_string(idwidth) + ")", {"Data ID   =", id});
  line("INCORRECT DATA TYPE");
  line(need);
  line("===> EXITING WITHOUT ACTION");
  warningtail00();
}

}  // namespace qov
