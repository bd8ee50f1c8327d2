// The running point of the current curve and the shared point buffers: the
// setters of its count, bounds, increment and name, and the completed set-up.
#include <cmath>
#include <string>

#include "axes/axes.h"
#include "axes/menu_rows.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

// Keeps the set-up of the running point in ptblock, shared by the setters, scptend and curve
// drawing such as usacircle. Each setter takes its value from the block for inter 2 or 3, from a
// default for 4 or 5 and otherwise from the caller, lets an even inter edit it in a menu, then
// stores it. scptend comes after them, since it derives the increment from the stored count, or
// the count from the stored increment. usacircle shows the order: scptnp, scptif, scptend, then
// the loop over the points.
constinit PtBlock ptblock;
Cc2dBuff cc2dbuff;
Cc3dBuff cc3dbuff;

namespace {

constexpr RoutineIdent kNp{"scptnp", " 1.2", "2015-11-16"};
constexpr RoutineIdent kIf{"scptif", " 1.1", "2015-11-16"};
constexpr RoutineIdent kD{"scptd", " 1.1", "2015-11-16"};
constexpr RoutineIdent kNam{"scptnam", " 1.1", "2015-11-16"};
constexpr RoutineIdent kEnd{"scptend", " 2.1", "2015-11-20"};

constexpr std::string_view kI7 = "(5(1x,a,1x,i7))";
constexpr std::string_view kI6 = "(1x,a,3(1x,i6))";
constexpr std::string_view kF8 = "(1x,a,3(1x,f8.3))";

bool even(int inter) { return inter % 2 == 0; }

void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, kI7, {t, v}); }
void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, kF8, {t, v}); }

// The menu loop of a setter: its box (head, dashes, `lines`, dashes, EXIT),
// the question "your choice" with default 99 and `answer` for any code but 99.
template <typename Lines, typename Answer>
void setter_menu(const RoutineIdent& who, Lines lines, Answer answer) {
  // Both callables capture the setter's variables by reference, so each pass shows what the last
  // answer left.
  for (;;) {
    who.head();
    line(dashes(43));
    lines();
    const int choice = axmenu::curve_menu_end();
    if (choice == 99) return;
    answer(choice);
  }
}

// A count that a real quotient gives, kept inside what an integer holds.
int truncated_count(float q) {
  // A NaN fails this test too and gets the low limit; scptnp then reports the count and resets it
  // to 1.
  if (!(q > -1.0e9f)) return -1000000000;
  if (q > 1.0e9f) return 1000000000;
  return static_cast<int>(q);
}

}  // namespace

void scptnp(int& np, int inter) {
  if (inter == 2 || inter == 3) np = ptblock.np;
  if (inter == 4 || inter == 5) {
    np = 11;
    kNp.head();
    ivalue("INITIALIZING NUMBER OF POINTS TO:", np);
  }
  if (even(inter)) {
    setter_menu(
        kNp,
        [&] {
          line("RUNNING POINT PARAMETERS:");
          line(dashes(43));
          ivalue("max nb of points ................", kCurveBuff);
          ivalue("nb of points ..................10", np);
          ivalue("nb of segments ..................", np - 1);
        },
        [&](int choice) {
          int ierr = 0;
          if (choice == 10) inintegvindef(np, "nb of pts per curve", np, 1, kCurveBuff, ierr);
        });
  }
  // The cut keeps loops over the stored count inside the point buffers; usacircle fills cc2dbuff
  // up to ptblock.np. np is a reference, so the caller sees the reduced count as well.
  if (np > kCurveBuff) {
    kNp.warning();
    fio::write(iocom.iunstdout, kI7, {"nb of points =", np, "> curve buffer size =", kCurveBuff});
    np = kCurveBuff;
    ivalue("===> reset nb of points =", np);
    line("===> WILL NOT PLOT ALL THE DATA");
    warningtail00();
  } else if (np == 1 && inter != 6 && inter != 7) {
    // Codes 6 and 7 act like 0 and 1 but accept a single point without this warning.
    kNp.warning();
    ivalue("nb of points =", np);
    line("===> WILL PLOT ONLY ONE POINT");
    warningtail00();
  } else if (np < 1) {
    kNp.error();
    ivalue("nb of points np =", np);
    line("===> UPSTREAM PROBLEM ?");
    line("Increment inconsistent with bounds ?");
    // usacircle relies on this reset when a very short arc truncates to 0 points.
    np = 1;
    ivalue("===> RESETTING np =", np);
    errortail00();
  }
  ptblock.np = np;
}

void scptif(float& pti, float& ptf, int inter) {
  if (inter == 2 || inter == 3) {
    pti = ptblock.pti;
    ptf = ptblock.ptf;
  }
  if (inter == 4 || inter == 5) {
    pti = 0.0f;
    ptf = 1.0f;
  }
  if (even(inter)) {
    setter_menu(
        kIf,
        [&] {
          line("RUNNING POINT parameters :");
          line(dashes(43));
          rvalue("initial value .................10", pti);
          rvalue("final   value .................11", ptf);
        },
        [&](int choice) {
          int ierr = 0;
          if (choice == 10) inrealdef(pti, "initial value", pti, ierr);
          else if (choice == 11) inrealdef(ptf, "final value", ptf, ierr);
        });
  }
  ptblock.pti = pti;
  ptblock.ptf = ptf;
}

void scptd(float& ptd, int inter) {
  if (inter == 2 || inter == 3) ptd = ptblock.ptd;
  if (inter == 4 || inter == 5) ptd = 0.1f;
  if (even(inter)) {
    setter_menu(
        kD,
        [&] {
          line("RUNNING POINT parameters :");
          line(dashes(43));
          rvalue("increment .....................10", ptd);
        },
        [&](int choice) {
          int ierr = 0;
          if (choice == 10) inrealdef(ptd, "increment", ptd, ierr);
        });
  }
  ptblock.ptd = ptd;
}

void scptnam(char* name, int len, int inter) {
  const auto put = [name, len](std::string_view s) {
    // A text longer than len is cut, a shorter one is filled up with blanks.
    for (int i = 0; i < len; ++i) name[i] = i < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(i)] : ' ';
  };
  if (inter == 2 || inter == 3) put(ptblock.ptname.sv());
  if (inter == 4 || inter == 5) put("Point.parameter");
  if (even(inter)) {
    setter_menu(
        kNam,
        [&] {
          line("RUNNING POINT parameters :");
          line(dashes(43));
          fio::write(iocom.iunstdout, "(5(1x,a))",
                     {"name ..........................10", std::string_view(name, static_cast<std::size_t>(len))});
        },
        [&](int choice) {
          int ierr = 0;
          if (choice != 10) return;
          const std::string current(name, static_cast<std::size_t>(len));
          inchardef(name, len, "running point parameter name", current, ierr);
        });
  }
  ptblock.ptname = std::string_view(name, static_cast<std::size_t>(len));
}

void scptend(int itype, int inter) {
  PtBlock& p = ptblock;
  const int u = iocom.iunstdout;
  // Adding 100 to a type only switches off the texts at the end: 101, as usacircle passes it,
  // computes like type 1.
  const bool texts = itype < 100;
  int k = texts ? itype : itype - 100;
  if (even(inter)) scall(0);
  for (;;) {
    if (k == 0 || k == 1) {
      // rnp and rnseg hold the point and segment counts as floats: 11 points from 0 to 1 give 10
      // segments and an increment of 0.1.
      p.rnp = static_cast<float>(p.np);
      p.rnseg = p.rnp - 1.0f;
      if (p.np >= 2) {
        p.ptd = (p.ptf - p.pti) / p.rnseg;
        break;
      }
      if (p.np == 1) {
        // A single point has rnseg = 0, so the quotient must not be formed.
        p.ptd = 0.0f;
        break;
      }
      kEnd.error();
      fio::write(u, kI6, {"Calculation type =", k});
      fio::write(u, kI6, {"Computing increment from np =", p.np});
      line("==> NEED TO SET np > 0");
      errortail00();
      // The next pass tests the block again, and the loop ends only once the set is consistent.
      scall(0);
    } else if (k == 2 || k == 3) {
      // The increment must lead from pti to ptf, and equal bounds need a positive one. Zero fails
      // both halves, which guards the divisions by ptd after the loop.
      if ((p.ptf >= p.pti && p.ptd > 0.0f) || (p.ptf < p.pti && p.ptd < 0.0f)) break;
      kEnd.error();
      fio::write(u, kI6, {"Calculation type =", k});
      line("Computing np from td with:");
      rvalue("  pti =", p.pti);
      rvalue("  ptf =", p.ptf);
      rvalue("  ptd =", p.ptd);
      line("==> INCONSISTENT LOOP");
      line("==> NEED TO CORRECT IT");
      errortail00();
      scall(0);
    } else {
      kEnd.warning();
      fio::write(u, kI6, {"Calculation type =", k});
      line("==> Unknown");
      line("==> RESETTING TYPE TO USE NP");
      k = 1;
      fio::write(u, kI6, {"Calculation type =", k});
      warningtail00();
    }
  }
  if (k == 2 || k == 3) {
    // The slack of 0.002 absorbs rounding in the quotient: 0 to 1 by 0.1 gives about 10.002,
    // truncated to 10, hence 11 points.
    int n = truncated_count((p.ptf - p.pti) / p.ptd + 0.002f) + 1;
    // scptnp stores the count and may change n through its reference, by the buffer limit or, for
    // an even inter, in its menu. rnp, rnseg and the remainder therefore have to be computed after
    // it.
    scptnp(n, even(inter) ? 0 : 1);
    p.rnp = static_cast<float>(p.np);
    p.rnseg = p.rnp - 1.0f;
    // The rest of the range, counted in increments: 0 to 1 by 0.3 has 4 points and leaves (1 -
    // 0.9) / 0.3 = 0.333. A count cut to the buffer size also shows up here as a large remainder.
    const float q = ((p.ptf - p.pti) - static_cast<float>(n - 1) * p.ptd) / p.ptd;
    if (q > 5.0e-5f) {
      const bool large = q > 0.001f;
      if (large) {
        kEnd.warning();
        fio::write(u, kI6, {"Calculation type =", k});
        line("np computed from td with:");
        fio::write(u, kI6, {" mp  =", kCurveBuff});
        fio::write(u, kI6, {" np  =", p.np});
        rvalue(" pti =", p.pti);
        rvalue(" ptf =", p.ptf);
        rvalue(" ptd =", p.ptd);
        rvalue(" remainder/ptd =", q);
        line("==> large remainder");
      }
      if (k == 2) {
        // Type 2 spreads the points over the whole range, 0.3 becoming 0.333, with a single point
        // set apart because rnseg is then 0. Type 3 keeps 0.3 and stops at 0.9.
        p.ptd = n == 1 ? 0.0f : (p.ptf - p.pti) / p.rnseg;
        if (large) {
          line("RECOMPUTED VALUE:");
          rvalue(" ptd =", p.ptd);
        }
      } else if (large) {
        line("==> final point is not reached");
      }
      if (large) warningtail00();
    }
  }
  // Without texts, ptrange and ptinfo keep what they held before the call.
  if (!texts) return;
  FText<9> ti, tf, td;
  real2charfe(ti, 9, p.pti);
  real2charfe(tf, 9, p.ptf);
  real2charfe(td, 9, p.ptd);
  p.ptrange = std::string(" init = ") + ti.str() + " final = " + tf.str() + " inc = " + td.str();
  int i1 = 0, i2 = 0;
  textlen(i1, i2, p.ptname.sv());
  p.ptinfo =
      std::string(p.ptname.sv().substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1))) +
      p.ptrange.str();
}

}  // namespace qov
