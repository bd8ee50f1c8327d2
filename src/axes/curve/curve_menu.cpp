// The curve parameters at a glance: the defaults of the whole curve library,
// its listing and the menu that hands each parameter to the setter owning it.
#include <string>

#include "axes/axes.h"
#include "axes/menu_rows.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Drives the curve setters from one place and holds no parameter values of its own: it prints what
// pfixblock, plevblock and ptblock contain and leaves changes to the setters. Modes 4 and 5 run
// the setters in turn with their defaults, and 4 goes on to the menu. Mode 6 prints the listing,
// and other even modes open the menu directly. The menu rereads the blocks on each turn, so a
// change made by a setter shows at the next display.
constexpr RoutineIdent kIdent{"scall", " 7.1", "2015-11-16"};

void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,3(1x,i6))", {t, v}); }
void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,3(1x,f8.3))", {t, v}); }

void fixed_lines() {
  line("current fixed parameters:");
  fio::write(iocom.iunstdout, "(1x,a4,7x,a5,5x,a4,3x,a5)", {"name", "value", "type", "index"});
  const PfixBlock& f = pfixblock;
  // The second bound keeps the loop inside the block's arrays even if the stored count is above
  // kNParFix.
  for (int k = 1; k <= f.nparfix && k <= kNParFix; ++k) {
    fio::write(iocom.iunstdout, "(1x,a10,1x,a9,2x,i1,1x,a7,i2)",
               {f.pfixname(k), f.pfixvalue(k), f.ipfixtype(k), ".......", k});
  }
}

// Every setter of the library with mode m, from its defaults.
void startup(int m) {
  // With mode 4 the fixed parameter setters also open their own menus, one per parameter, before
  // the general menu appears; with mode 5 they run silently.
  kIdent.head();
  line("INITIALIZING CURVES PARAMETERS");
  FText<10> name;
  FText<35> value;
  float real = 0.0f;
  int integer = 0, type = 0, n = kNParFix;
  // The count is first raised to its maximum, because scparfix1 resets an index above the current
  // count to that count. Without this step the loop could not reach every entry.
  scparfixnb(n, 1);
  for (int k = 1; k <= kNParFix; ++k) {
    // The setter takes the index by reference and may change it, so it gets a copy and the loop
    // counter stays intact.
    int index = k;
    scparfix1(name, type, real, integer, value, index, m);
  }
  // Puts the count back to the mode's own default, 0, which mode 4 lets the user change. The
  // entries filled above keep their defaults for when the count is raised later.
  scparfixnb(n, m);
  float vi = 0.0f, vf = 0.0f, vd = 0.0f;
  int ctype = 2;
  FText<20> lname;
  sclevel2(vi, vf, vd, n, ctype, lname, m);
  FText<20> pname;
  scptnam(pname, m);
  scptnp(n, m);
  scptif(vi, vf, m);
  scptd(vd, m);
}

void listing() {
  const PlevBlock& l = plevblock;
  const PtBlock& p = ptblock;
  kIdent.head();
  line(dashes(43));
  line("                 CURVES");
  line("         1 - FIXED PARAMETERS");
  ivalue("max nb of fixed params    :", kNParFix);
  ivalue("current nb of fixed params:", pfixblock.nparfix);
  fixed_lines();
  line(dashes(43));
  line("         2 - LEVEL PARAMETERS");
  line("level name ...............:", l.plevname);
  rvalue("level initial value ......:", l.plevi);
  rvalue("level final   value ......:", l.plevf);
  rvalue("level increment ..........:", l.plevd);
  // A single level has no field of its own: it is plevi, the same value as the initial level.
  rvalue("single level value .......:", l.plevi);
  ivalue("nb of level curves .......:", l.nplev);
  line(dashes(43));
  line("         3 - RUNNING POINT PARAMETERS");
  ivalue("max nb of points .........:", kCurveBuff);
  ivalue("nb of points to draw .....:", p.np);
  rvalue("nb of segments to draw ...:", p.rnseg);
  rvalue("initial value ............:", p.pti);
  rvalue("final   value ............:", p.ptf);
  rvalue("increment ................:", p.ptd);
  line("name .....................:", p.ptname);
  menutail();
}

void menu() {
  for (;;) {
    const PlevBlock& l = plevblock;
    const PtBlock& p = ptblock;
    kIdent.head();
    line(dashes(43));
    line("           CURVES PARAMETERS");
    line(dashes(43));
    line("         1 - FIXED PARAMETERS");
    ivalue("max nb of fixed params ..........", kNParFix);
    ivalue("current nb of fixed params ...100", pfixblock.nparfix);
    fixed_lines();
    line(dashes(43));
    line("         2 - LEVEL PARAMETERS");
    ivalue("nb of level curves ...........200", l.nplev);
    rvalue("level initial value ..........210", l.plevi);
    rvalue("level final   value ..........210", l.plevf);
    rvalue("level increment ..............210", l.plevd);
    rvalue("single level value ...........210", l.plevi);
    line("level name ...................210", l.plevname);
    line(dashes(43));
    line("         3 - RUNNING POINT PARAMETERS");
    ivalue("max nb of points ................", kCurveBuff);
    ivalue("nb of points to draw .........300", p.np);
    rvalue("nb of segments to draw .......300", p.rnseg);
    rvalue("initial value ................310", p.pti);
    rvalue("final   value ................310", p.ptf);
    rvalue("increment ....................320", p.ptd);
    line("name .........................330", p.ptname);
    const int choice = axmenu::curve_menu_end();
    FText<10> name;
    FText<35> value;
    FText<20> pname;
    float r1 = 0.0f, r2 = 0.0f, r3 = 0.0f;
    int i1 = 0, type = 0, ctype = 0;
    // Parameter numbers are tested before the menu codes, so the count must stay below 99;
    // otherwise a parameter would take the answer meant for exit.
    if (choice >= 1 && choice <= pfixblock.nparfix) {
      int index = choice;
      // Mode 2 makes the setter load the stored entry before its dialog, so the zeros in these
      // locals never become the parameter's values.
      scparfix1(name, type, r1, i1, value, index, 2);
    } else if (choice == 100) {
      scparfixnb(i1, 2);
    } else if (choice == 200 || choice == 210) {
      ctype = choice == 200 ? 1 : 2;
      sclevel2(r1, r2, r3, i1, ctype, pname, 2);
    } else if (choice == 300) {
      scptnp(i1, 2);
    } else if (choice == 310) {
      scptif(r1, r2, 2);
    } else if (choice == 320) {
      scptd(r1, 2);
    } else if (choice == 330) {
      scptnam(pname, 2);
    } else if (choice == 99) {
      return;
    }
  }
}

}  // namespace

void scall(int inter) {
  if (inter == 4 || inter == 5) {
    startup(inter);
    if (inter == 4) menu();
  } else if (inter == 6) {
    // Mode 6 has to be tested before the general even case, which would open the menu instead. Odd
    // modes other than 5 do nothing.
    listing();
  } else if (inter % 2 == 0) {
    menu();
  }
}

}  // namespace qov
