// The value questions of the axes and grid menus, asked from their rows.
#include "axes/menu_rows.h"

#include <string>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov::axmenu {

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

int your_choice() {
  int choice = 99, ierr = 0;
  inintegdef(choice, "your choice", choice, ierr);
  return choice;
}

int curve_menu_end() {
  fio::write(iocom.iunstdout, "(5(1x,a))", {std::string(43, '-')});
  fio::write(iocom.iunstdout, "(5(1x,a))", {"EXIT ..........................99"});
  menutail();
  return your_choice();
}

void axis_menu_exit() {
  fio::write(iocom.iunstdout, "(5(1x,a))", {std::string(43, '-')});
  fio::write(iocom.iunstdout, "(5(1x,a))", {"EXIT.............................99"});
  menutail();
}

void head(const Identity& id) { submenuhead(id.name, id.vers, id.date); }

}  // namespace qov::axmenu
