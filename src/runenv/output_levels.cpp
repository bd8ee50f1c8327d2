// Output levels: the table of the three switches (main menu code 5100) and
// the dialog that edits one of them.
#include <initializer_list>
#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Each text as its own record.
void lines(int unit, std::string_view fmt, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts) fio::write(unit, fmt, {t});
}

void level_box_title() { lines(iocom.iunstdout, "(5(1x,a))", {dashes(43), "STANDARD OUTPUT CONTROLS", dashes(43)}); }

}  // namespace

// Shows the table again after each edit, so the new state of a switch is seen at once. Answer 99
// leaves; an answer that is neither 99 nor a level just brings the table back.
void moutputn() {
  static constexpr RoutineIdent kIdent{"moutputn            ", " 2.1", "2019-09-20"};
  for (;;) {
    kIdent.head();
    level_box_title();
    fio::write(iocom.iunstdout, "(1x,'|',   a5   ,'|',   a7   ,'|',11('.'),a7)", {"level", "enabled", "command"});
    // The level number is also its command: k is printed in both the first and the last column,
    // which is why the answer can be passed on as the level.
    for (int k = 1; k <= 3; ++k) {
      fio::write(iocom.iunstdout, "(1x,'|',2x,i1,2x,'|',3x,l1,3x,'|',16('.'),i2)", {k, iocom.lwito(k), k});
    }
    lines(iocom.iunstdout, "(5(1x,a))", {dashes(43), "EXIT THIS SUBROUTINE ..................99"});
    menutail();
    int ichoice = 99, ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);
    if (ichoice == 99) return;
    if (ichoice >= 1 && ichoice <= 3) {
      // This start value is not stored: mode 2 makes moutput1 load the current switch into lval
      // before its dialog.
      bool lval = false;
      moutput1(lval, ichoice, 2);
    }
  }
}

// Two choices are packed in inter. Values 2 and 3 start from the current switch, others from the
// caller's lval; an even value opens the dialog, an odd one does not. So 1 stores lval directly,
// and 3 hands the current switch back in lval. A level outside 1 to 3 returns before lval or a
// switch is touched.
void moutput1(bool& lval, int ilev, int inter) {
  static constexpr RoutineIdent kIdent{"moutput1            ", " 2.1", "2019-09-20"};
  if (ilev < 1 || ilev > 3) {
    kIdent.error();
    fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"output level =", ilev});
    line("level min    = 1");
    fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"level max    = ", 3});
    lines(iocom.iunstdout, "(5(1x,a))", {"OUT OF RANGE", "===> EXITING WITHOUT ACTION"});
    errortail00();
    return;
  }
  if (inter == 2 || inter == 3) lval = iocom.lwito(ilev);
  if (inter % 2 == 0) {
    const std::string question = "enable level " + std::to_string(ilev) + " output";
    // Answer 10 changes lval alone; the switch keeps its old state until 99 ends the loop and the
    // store below runs.
    for (;;) {
      kIdent.head();
      level_box_title();
      fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Output level =", ilev});
      fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {"Enabled      =", lval});
      lines(iocom.iunstdout, "(5(1x,a))",
            {dashes(43), "Modify set up .........................10", "SET & EXIT ............................99"});
      menutail();
      int ichoice = 99, ierr = 0;
      inintegdef(ichoice, "your choice", 99, ierr);
      if (ichoice == 99) break;
      if (ichoice == 10) inlogicdef(lval, question, lval, ierr);
    }
  }
  iocom.lwito(ilev) = lval;
}

}  // namespace qov
