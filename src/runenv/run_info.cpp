// Run information: the block that records the program, the active routines,
// the command, the user, the machine and the start of the run, its set-up
// (main menu code 2) and the text block written at the head of outputs.
#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/clock.h"
#include "platform/fortio.h"
#include "platform/ftext.h"
#include "runenv/runenv.h"

namespace qov {

// Shared record of the run. Level 1 is the main program, levels 2 and 3 are nested subroutines.
// irlevel counts the nesting and may pass 3, so check it before using it as an index into the
// routine tables.
constinit RunInfo3Com runinfo3com;

namespace {

// Menu text for swpinfo; the digit that ends each line is the code. The lines must agree with the
// tests in writeruninfo2: user and host for codes 0 and 1, command for 0 and 2.
constexpr std::string_view kCodeLines[4] = {
    "date+user+host+os+hardw+main+subr+cmnd...0",
    "date+user+host+os+hardw+main+subr     ...1",
    "date          +os+hardw+main+subr+cmnd...2",
    "date          +os+hardw+main+subr     ...3",
};

// One line of the block: composed in 60 characters, written trimmed.
void block_line(int iunit, const std::string& text) {
  const FText<60> line(text);
  fio::write(iunit, "(1x,a)", {trimmed(line.sv())});
}

}  // namespace

// Call this before any ssubinfo2, as it puts the nesting back to level 1. It also takes the CPU
// and clock readings that progtail2 subtracts to get the times of the run, so work done earlier is
// not counted.
void smaininfo2(std::string_view rname, std::string_view rvers, std::string_view rdate) {
  RunInfo3Com& r = runinfo3com;
  r.irlevel = 1;
  r.routname(1) = rname;
  r.routvers(1) = rvers;
  r.routdate(1) = rdate;
  r.icmnd = 0;
  int scratch = 0;
  // Mode 5 sets the code to 0 without a question, so the value passed in does not matter.
  swpinfo(scratch, 5);
  username(r.usernam);
  hostname(r.hostnam);
  osversion(r.osnam);
  hardinfo(r.cpunam);
  date10_time8(r.date0, r.time0);
  r.cpu0 = platform::cpu_time();
  int rate = 0, max = 0;
  // Only the count is kept; progtail2 asks for the rate and the maximum again when it needs them.
  platform::system_clock(r.iclock0, rate, max);
}

void scmndinfo(int icmd) { runinfo3com.icmnd = icmd; }

// The level goes up even when there is no room to store the routine, so that each call still pairs
// with one ssubexitinfo. From level 3 a further call gives 4 with a warning, and the exit returns
// to 3, whose entry is intact.
void ssubinfo2(std::string_view rname, std::string_view rvers, std::string_view rdate) {
  RunInfo3Com& r = runinfo3com;
  ++r.irlevel;
  if (r.irlevel >= 1 && r.irlevel <= 3) {
    r.routname(r.irlevel) = rname;
    r.routvers(r.irlevel) = rvers;
    r.routdate(r.irlevel) = rdate;
    return;
  }
  warninghead(rname, rvers, rdate);
  fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Current routine level =", r.irlevel});
  fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Can store up to level =", 3});
  line("=> Subroutine information not registered");
  warningtail00();
}

// Only the level is lowered. The old entry stays in the table, but writeruninfo2 stops at irlevel
// and the next ssubinfo2 overwrites it. Level 1 belongs to the main program and cannot be left.
void ssubexitinfo(std::string_view rname, std::string_view rvers, std::string_view rdate) {
  RunInfo3Com& r = runinfo3com;
  if (r.irlevel >= 2) {
    --r.irlevel;
    return;
  }
  errorhead(rname, rvers, rdate);
  fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Current routine level =", r.irlevel});
  line("Cannot decrease subroutine level");
  errortail00();
}

// The mode picks the start value: 0 and 1 take the caller's icode, 2 and 3 the stored code, 4 and
// 5 zero. Even modes then ask, odd ones store directly. The result goes both to the shared block
// and back through icode.
void swpinfo(int& icode, int inter) {
  static constexpr RoutineIdent kIdent{"swpinfo    ", " 1.1", "2021-02-27"};
  if (inter < 0 || inter > 5) {
    kIdent.warning();
    fio::write(iocom.iunstdout, "(1x,a,1x,i5)", {"inter =", inter});
    line("===> NO ACTION");
    warningtail00();
    return;
  }
  // Only modes 0 and 1 use the caller's code, so only they check it. A bad code, say 7, becomes 0
  // and the call carries on.
  if ((inter == 0 || inter == 1) && (icode < 0 || icode > 3)) {
    kIdent.warning();
    line("RUN INFO CODE OUT OF RANGE:");
    fio::write(iocom.iunstdout, "(1x,a,1x,i5)", {" run info code =", icode});
    fio::write(iocom.iunstdout, "(1x,a,1x,i5)", {" min =", 0});
    fio::write(iocom.iunstdout, "(1x,a,1x,i5)", {" max =", 3});
    fio::write(iocom.iunstdout, "(1x,a,1x,i5)", {"==> RESET run info code =", 0});
    warningtail00();
    icode = 0;
  }
  if (inter == 2 || inter == 3) icode = runinfo3com.iruninfo;
  if (inter == 4 || inter == 5) {
    icode = 0;
    if (inter == 5) {
      kIdent.head();
      line("INITIALISING RUN INFO");
    }
  }
  if (inter % 2 == 0) {
    kIdent.head();
    line(dashes(43));
    line("   RUN INFORMATION TO WRITE AND PLOT");
    line(dashes(43));
    fio::write(iocom.iunstdout, "(1x,a,1x,i5)", {"run info code current value =", icode});
    for (std::string_view t : kCodeLines) line(t);
    menutail();
    int ierr = 0;
    inintegvindef(icode, "run info code", icode, 0, 3, ierr);
  }
  runinfo3com.iruninfo = icode;
}

// The block goes to iunit, warnings and errors to the screen. The first line carries the time of
// writing, not the start of the run.
void writeruninfo2(int iunit) {
  static constexpr RoutineIdent kIdent{"writeruninf", " 2.3", "2021-02-28"};
  const RunInfo3Com& r = runinfo3com;
  FText<10> today;
  FText<8> now;
  date10_time8(today, now);
  const bool with_user = r.iruninfo == 0 || r.iruninfo == 1;
  const bool with_command = r.iruninfo == 0 || r.iruninfo == 2;
  block_line(iunit, "Run on " + today.str() + " at " + now.str());
  if (with_user) {
    block_line(iunit, "By " + std::string(trimmed(r.usernam.sv())) + " on " + std::string(trimmed(r.hostnam.sv())));
  }
  block_line(iunit, "System : " + std::string(trimmed(r.osnam.sv())) + " " + std::string(trimmed(r.cpunam.sv())));
  // Without a level there is no main program to name, so the block ends here with an error line in
  // the output itself.
  if (r.irlevel < 1) {
    kIdent.error();
    fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Current routine level =", r.irlevel});
    fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Can store up to level =", 3});
    line("=> No program information");
    errortail00();
    fio::write(iunit, "(1x,a)", {"*** program information ERROR : routine level < 1 ***"});
    return;
  }
  block_line(iunit, "Main program : " + std::string(trimmed(r.routname(1).sv())) + " v" +
                        std::string(trimmed(r.routvers(1).sv())) + " on " + r.routdate(1).str());
  // Stops at the three stored levels. With irlevel 5, levels 2 and 3 are written as subroutines 1
  // and 2, and the notice below reports subroutine level 4.
  const int top = r.irlevel < 3 ? r.irlevel : 3;
  for (int k = 2; k <= top; ++k) {
    // The number is right-justified in four columns, so its last character is the digit wanted; k
    // - 1 is at most 2 here.
    const std::string digits = fio::format1("(i4)", {k - 1});
    block_line(iunit, "Subroutine " + digits.substr(digits.size() - 1) + " : " +
                          std::string(trimmed(r.routname(k).sv())) + " v" + std::string(trimmed(r.routvers(k).sv())) +
                          " on " + r.routdate(k).str());
  }
  if (r.irlevel > 3) {
    kIdent.warning();
    fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Current subroutine level     =", r.irlevel - 1});
    fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"Information only up to level =", 2});
    warningtail00();
    fio::write(iunit, "(1x,a,1x,i4)", {"Current subroutine level     =", r.irlevel - 1});
    fio::write(iunit, "(1x,a,1x,i4)", {"Information only up to level =", 2});
  }
  // The number is the one last given to scmndinfo, or 0 if none came after smaininfo2.
  if (with_command) {
    block_line(iunit, " Command = " + std::string(trimmed(fio::format1("(i4)", {r.icmnd}))));
  }
}

}  // namespace qov
