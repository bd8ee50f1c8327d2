// The level parameter of a curve family: fetched, checked, completed from its
// number or its increment, edited in its menu and stored with its range text.
#include <string>

#include "axes/axes.h"
#include "axes/menu_rows.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

// Turns an initial value, a final value, an increment and a count into a consistent set of levels,
// working directly on the caller's variables. sclevel2 loads stored values or defaults according
// to inter, replaces a calculation type outside 0 to 4, and has complete() derive the missing
// quantity. An even inter then opens the menu, which completes the set again after each edit
// except the single level one. The result goes to plevblock with its texts, but the calculation
// type is not kept there, so a reload still uses the caller's.
constinit PlevBlock plevblock;

namespace {

constexpr RoutineIdent kIdent{"sclevel2", " 4.1", "2015-11-16"};

void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {t, v}); }
void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,f8.3)", {t, v}); }

// References to the caller's variables, so functions taking a const Levels& still change them.
// sclevel2 fills the members by position, and swapped floats would still compile.
struct Levels {
  float& vi;
  float& vf;
  float& vd;
  int& n;
  int& itype;
};

void value_lines(const Levels& l) {
  rvalue(" initial             =", l.vi);
  rvalue(" final               =", l.vf);
  rvalue(" increment           =", l.vd);
}

// The number of levels a real quotient gives, kept inside an integer.
int level_count(float q) {
  // The negated test also catches a NaN, whose conversion to int would be undefined. Both limits
  // leave room for the 1 that complete() adds.
  if (!(q > -1.0e9f)) return -1000000000;
  if (q > 1.0e9f) return 1000000000;
  return static_cast<int>(q);
}

// Completes the levels by their calculation type (a bad set-up is reported
// and replaced, then completed again).
void complete(const Levels& l) {
  for (;;) {
    if (l.itype == 0 || l.itype == 1) {
      if (l.n >= 2) {
        // n levels span n - 1 intervals: 0 to 1 with 11 levels gives 1 / 10 = 0.1.
        l.vd = (l.vf - l.vi) / static_cast<float>(l.n - 1);
        return;
      }
      if (l.n == 1) {
        l.vd = 1.0f;
        return;
      }
      kIdent.error();
      line("Computing increment from nb of curves");
      ivalue(" Calculation type =", l.itype);
      ivalue(" nb of curves =", l.n);
      line("==> NEED nb > 0");
      l.n = 1;
      ivalue("==> RESET nb =", l.n);
      errortail00();
      continue;
    }
    if (l.itype == 2 || l.itype == 3) {
      // The increment must lead from the initial to the final value, and equal bounds need a
      // positive one. Zero fails both halves, so the division below never sees it. 0 to 1 by -0.1
      // ends as a single level of type 1.
      if (!((l.vi <= l.vf && l.vd > 0.0f) || (l.vi > l.vf && l.vd < 0.0f))) {
        kIdent.error();
        line("Levels computed from increment:");
        ivalue(" Calculation type    =", l.itype);
        value_lines(l);
        line("==> INCONSISTENT LOOP");
        line("==> NEED TO CORRECT IT");
        line("==> SETTING SINGLE LEVEL");
        l.n = 1;
        l.itype = 1;
        ivalue(" Nb of levels        =", l.n);
        ivalue(" Calculation type    =", l.itype);
        errortail00();
        continue;
      }
      // The slack of 0.002 keeps a quotient that rounding left just under an integer from losing a
      // level: 0 to 1 by 0.1 gives about 10.002, truncated to 10, hence 11 levels.
      l.n = level_count((l.vf - l.vi) / l.vd + 0.002f) + 1;
      // Equal bounds, or an increment clearly longer than the range, leave one level. Returning
      // here avoids dividing by n - 1 = 0.
      if (l.n < 2) return;
      // The rest of the range, counted in increments: 0 to 1 by 0.3 gives 4 levels and (1 - 0.9) /
      // 0.3 = 0.333. It is negative when the slack raised the count, and the increment then stays
      // as it is.
      const float r = (l.vf - l.vi - static_cast<float>(l.n - 1) * l.vd) / l.vd;
      if (r <= 5.0e-5f) return;
      const bool large = r > 0.001f;
      if (large) {
        kIdent.warning();
        line("Levels computed from increment:");
        ivalue(" Calculation type    =", l.itype);
        ivalue(" nb of levels        =", l.n);
        value_lines(l);
        rvalue(" remainder/increment =", r);
        line("==> large remainder");
      }
      // Type 2 stretches the increment so that the last level falls on the final value, 0.3
      // becoming 0.333 in that example; a remainder up to 0.001 is absorbed without a message.
      // Type 3 keeps 0.3 and ends at 0.9.
      if (l.itype == 2) {
        l.vd = (l.vf - l.vi) / static_cast<float>(l.n - 1);
        if (large) {
          line("==> RECOMPUTED:");
          rvalue(" increment =", l.vd);
        }
      } else if (large) {
        line("==> final level not reached");
      }
      if (large) warningtail00();
      return;
    }
    // Type 4: a single level.
    if (l.n != 1) {
      kIdent.warning();
      line("Single level:");
      ivalue(" Calculation type    =", l.itype);
      ivalue(" nb of levels        =", l.n);
      value_lines(l);
      l.n = 1;
      line("==> RESETTING:");
      ivalue(" Nb of levels        =", l.n);
      warningtail00();
    }
    return;
  }
}

void ask_increment(const Levels& l) {
  int ierr = 0;
  for (;;) {
    inrealdef(l.vd, "level increment value >0<", l.vd, ierr);
    // Only zero is refused here; complete() checks the sign against the bounds afterwards.
    if (l.vd != 0.0f) return;
    kIdent.warning();
    rvalue("Increment =", l.vd);
    line("Increment MUST be non zero");
    line("==> BACK TO QUERY");
    warningtail00();
  }
}

void ask_number(const Levels& l) {
  int ierr = 0;
  for (;;) {
    inintegdef(l.n, "nb of level curves", l.n, ierr);
    if (l.n > 0) return;
    kIdent.warning();
    ivalue("Nb of level curves =", l.n);
    line("MUST BE > 0");
    line("==> BACK TO QUERY");
    warningtail00();
  }
}

void ask_bounds(const Levels& l) {
  int ierr = 0;
  inrealdef(l.vi, "level initial value", l.vi, ierr);
  inrealdef(l.vf, "level final value", l.vf, ierr);
}

void menu(const Levels& l, std::string_view name) {
  for (;;) {
    kIdent.head();
    line(dashes(43));
    line("         CURVES LEVEL PARAMETER");
    line(dashes(43));
    line("level name       :", name);
    ivalue("Calculation type =", l.itype);
    rvalue("level initial value ...........10", l.vi);
    rvalue("level final   value ...........11", l.vf);
    rvalue("level increment ...............12", l.vd);
    line("modify init, final & inc ......13");
    ivalue("nb of level curves ............14", l.n);
    line("modify init, final & nb .......15");
    rvalue("single level value ............20", l.vi);
    const int choice = axmenu::curve_menu_end();
    int ierr = 0;
    if (choice == 99) return;
    switch (choice) {
      // A new bound keeps the calculation type, which decides what complete() recomputes: with
      // type 1, 11 levels and an initial value of 0, a final value of 2 makes the increment 0.2.
      case 10: inrealdef(l.vi, "level initial value", l.vi, ierr); break;
      case 11: inrealdef(l.vf, "level final value", l.vf, ierr); break;
      case 12: l.itype = 2; ask_increment(l); break;
      case 13: ask_bounds(l); l.itype = 2; ask_increment(l); break;
      case 14: l.itype = 1; ask_number(l); break;
      case 15: ask_bounds(l); l.itype = 1; ask_number(l); break;
      case 20:
        inrealdef(l.vi, "single level value", l.vi, ierr);
        l.n = 1;
        l.vf = l.vi;
        l.vd = 1.0f;
        l.itype = 4;
        // The set already fits type 4, so complete() is skipped.
        continue;
      default: break;
    }
    complete(l);
  }
}

// The value as the range text writes it: 3 decimals in at most 9 characters.
std::string short_real(float v) {
  FText<9> t;
  int n = 0;
  real2charf1(t, n, 3, 9, v);
  return std::string(t.sv().substr(0, static_cast<std::size_t>(n < 0 ? 0 : (n > 9 ? 9 : n))));
}

}  // namespace

void sclevel2(float& plevia, float& plevfa, float& plevda, int& nplevfa, int& itype, char* name, int len,
              int inter) {
  PlevBlock& b = plevblock;
  const auto put = [name, len](std::string_view s) {
    for (int i = 0; i < len; ++i) name[i] = i < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(i)] : ' ';
  };
  if (inter == 2 || inter == 3) {
    plevia = b.plevi;
    plevfa = b.plevf;
    plevda = b.plevd;
    put(b.plevname.sv());
    nplevfa = b.nplev;
  }
  if (inter == 4 || inter == 5) {
    plevia = 0.0f;
    plevfa = 1.0f;
    plevda = 0.1f;
    nplevfa = 11;
    put("level");
    itype = 1;
  }
  // This has to come before complete(), which would treat any type outside 0 to 3 as a single
  // level.
  if (itype < 0 || itype > 4) {
    kIdent.warning();
    ivalue("Calculation type =", itype);
    line("==> Unknown");
    line("==> RESETTING TYPE TO USE INCREMENT");
    itype = 2;
    ivalue("Calculation type =", itype);
    warningtail00();
  }
  const Levels l{plevia, plevfa, plevda, nplevfa, itype};
  complete(l);
  const std::string_view nm(name, static_cast<std::size_t>(len));
  if (inter % 2 == 0) menu(l, nm);
  b.plevi = plevia;
  b.plevf = plevfa;
  b.plevd = plevda;
  b.nplev = nplevfa;
  b.plevname = nm;
  b.plevrange = " init = " + short_real(plevia) + " final = " + short_real(plevfa) + " inc = " + short_real(plevda);
  int i1 = 0, i2 = 0;
  textlen(i1, i2, b.plevname.sv());
  // i1 and i2 are used as 1-based inclusive positions, hence the - 1 and + 1: 2 and 6 would take 5
  // characters from index 1.
  b.plevinfo = std::string(b.plevname.sv().substr(static_cast<std::size_t>(i1 - 1),
                                                  static_cast<std::size_t>(i2 - i1 + 1))) +
               std::string(b.plevrange.trimmed());
}

}  // namespace qov
