// The value questions of the axes and grid menus, asked from their rows.
#include "axes/menu_rows.h"

#include <cmath>
#include <string>

#include "dialog/answer_input.h"

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov::axmenu {

// Asks the value questions of the menus and prints the menu ends. ask_row takes the first row
// whose code equals the choice and lets the dialog overwrite that row's target, its current value
// being the default; a false return leaves the choice to the caller. read_three instead gathers
// free-format text over several answers, and curve_menu_end goes on from its frame to ask the next
// choice.
bool ask_row(std::initializer_list<AskRow> rows, int choice) {
  for (const AskRow& r : rows) {
    if (r.code != choice) continue;
    int ierr = 0;
    if (r.real) inrealdef(*r.real, r.question, *r.real, ierr);
    else if (r.integer) inintegdef(*r.integer, r.question, *r.integer, ierr);
    return true;
  }
  return false;
}

void read_three(std::initializer_list<std::string_view> prompt, float& a, float& b, float& c) {
  std::string buffer, answer;
  int nfail = 0;
  const auto show = [&] {
    for (std::string_view t : prompt) line(t);
  };
  show();
  const std::string_view question = prompt.size() > 0 ? *prompt.begin() : std::string_view{};
  for (;;) {
    const answer_input::Read r =
        answer_input::read_line(iocom.iunstdin, answer, question, iocom.iunstdout, &iocom.iunstdin, nfail);
    if (r == answer_input::Read::Again) {
      buffer.clear();
      continue;
    }
    if (r == answer_input::Read::Error) answer.clear();
    buffer += answer + ' ';
    // Each attempt parses into copies seeded from the current values, so a, b and c stay untouched
    // until all three read as finite.
    float v[3] = {a, b, c};
    const int st = fio::read_list_text(buffer, {v[0], v[1], v[2]});
    // Too few values so far: the text is kept, so the answers "1 2" and then "3" are parsed
    // together as "1 2 3".
    if (st == fio::kEnd) continue;
    if (st == fio::kOk && std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2])) {
      a = v[0], b = v[1], c = v[2];
      return;
    }
    buffer.clear();
    show();
  }
}

int your_choice() {
  int choice = 99, ierr = 0;
  inintegdef(choice, "your choice", choice, ierr);
  return choice;
}

int curve_menu_end() {
  line(dashes(43));
  line("EXIT ..........................99");
  menutail();
  return your_choice();
}

void axis_menu_exit() {
  line(dashes(43));
  line("EXIT.............................99");
  menutail();
}

}  // namespace qov::axmenu
