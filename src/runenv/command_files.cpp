// Command files: the menu of main menu code 5000, the start and the end of a
// command file, and the end of a command file met before it was left.
#include <initializer_list>
#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "platform/ftext.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Each text as its own record.
void lines(int unit, std::string_view fmt, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts) fio::write(unit, fmt, {t});
}

constexpr RoutineIdent kAltsio2{"altsio2    ", " 2.0", "2024-06-03"};

// Name of the running command file, for the notice when its end is met.
constinit FText<80> running_name;

// A question met the end of its input. The end of the command file leaves
// it as 5002 does, says so in a warning, and the question is asked again
// from the keyboard; the end of the keyboard is left to the question.
bool command_file_ended(int unit) {
  if (!iocom.lcmdopen || unit != iocom.iuncmd) return false;
  endaltsi2(running_name.sv(), 0);
  kAltsio2.warning();
  line("END OF COMMAND FILE", running_name.trimmed());
  lines(iocom.iunstdout, "(3(1x,a))", {"before 5000 and 5002 or 5003", "==> COMMAND FILE LEFT, INPUT FROM KEYBOARD"});
  warningtail00();
  return true;
}

}  // namespace

void altsio2(char* fname, int len, int& irep, int inter) {
  const std::string_view current(fname, static_cast<std::size_t>(len));
  for (;;) {
    kAltsio2.head();
    lines(iocom.iunstdout, "(3(1x,a))",
          {dashes(43), "ALTERNATE STANDARD INPUT", dashes(43), "START COMMAND FILE ..................5001",
                "EXIT COMMAND FILE AND CONTINUE.......5002", "EXIT COMMAND FILE AND QUIT ..........5003",
                "EXIT THIS SUBROUTINE ..................99"});
    menutail();
    int ierr = 0;
    inintegdef(irep, "your choice", 99, ierr);
    switch (irep) {
      case 5001:
        beginaltsi2(fname, len, inter);
        return;
      case 5002:
        endaltsi2(current, inter);
        return;
      case 5003:
        endaltsi2(current, inter);
        irep = 9999;
        return;
      case 99:
        return;
      default:
        break;
    }
  }
}

void beginaltsi2(char* fname, int len, int inter) {
  static constexpr RoutineIdent kIdent{"beginaltsi2", " 4.0", "2024-06-03"};
  iocom.iuncmd = 15;
  iocom.icmdindex = 0;
  if (iocom.lcmdopen) {
    kIdent.warning();
    lines(iocom.iunstdout, "(3(1x,a))", {"COMMAND FILE ALREADY OPEN", "==> NO ACTION"});
    warningtail00();
    return;
  }
  if (iocom.lwito(1)) kIdent.head();
  // A file that does not open is a recoverable error: the run goes on from
  // the keyboard (severity 0).
  int ier = 0;
  opef1(fname, len, "alternate standard input", iocom.iuncmd, "old", "read", inter, 0, ier);
  const FText<80> opened(std::string_view(fname, static_cast<std::size_t>(len)));
  if (ier != 0) {
    kIdent.error();
    line("COULD NOT OPEN COMMAND FILE", opened.trimmed());
    line("==> NO ACTION");
    errortail00();
    return;
  }
  running_name = opened;
  set_answer_eof_handler(command_file_ended);
  iocom.iunstdin = iocom.iuncmd;
  iocom.lcmdopen = true;
  iocom.lwito(2) = false;
  if (iocom.lwito(1)) {
    line("Standard input redirected from");
    line("   Command file:", opened.trimmed());
    lines(iocom.iunstdout, "(3(1x,a))",
          {"Response to error or warning", "   remains from keyboard", "Level 2 standard output disabled"});
    menutail();
  }
}

void endaltsi2(std::string_view fname, int /*inter*/) {
  static constexpr RoutineIdent kIdent{"endaltsi2  ", " 4.0", "2024-06-05"};
  if (!iocom.lcmdopen) {
    kIdent.warning();
    lines(iocom.iunstdout, "(3(1x,a))", {"NO OPEN COMMAND FILE", "==> NO ACTION"});
    warningtail00();
    return;
  }
  fio::close(iocom.iuncmd);
  iocom.iunstdin = 5;
  iocom.lcmdopen = false;
  iocom.lwito(2) = true;
  if (iocom.lwito(1)) {
    const FText<80> closed(fname);
    kIdent.head();
    line("Command file", closed.trimmed(), "closed");
    lines(iocom.iunstdout, "(3(1x,a))", {"Standard input redirected from keyboard", "Level 2 standard output enabled"});
  }
}

}  // namespace qov
