// Line layouts shared by the histogram routines: numbers in 3 or 8 columns,
// reals in f12.3, and the lines that report a bad histogram number.
#pragma once

#include <string_view>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "histogram/histogram.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov::hstline {

inline constexpr std::string_view kRule32 = dashes(32);

inline bool menu_lines() { return iocom.lwito(2); }
inline void num(std::string_view t, int v) { fio::write(iocom.iunstdout, "(4(1x,a,1x,i3))", {t, v}); }
inline void count(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i8)", {t, v}); }
inline void real(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,f12.3)", {t, v}); }
// "<prefix> lo , hi ]" with the numbers in 3 columns.
inline void range(std::string_view prefix, int lo, int hi) {
  fio::write(iocom.iunstdout, "(4(1x,a,1x,i3))", {prefix, lo, ",", hi, "]"});
}
inline void nb_range() { range("nb is outside [", 1, blkhst8.nhst); }

inline bool valid(int ihst) { return ihst >= 1 && ihst <= blkhst8.nhst; }

// "histogram nb =", "current ...", "maximum ..." and the range line.
inline void bad_number_nca(int ihst) {
  num("histogram nb =", ihst);
  num("current number of histograms =", blkhst8.nhst);
  num("maximum number of histograms =", kNHst);
  nb_range();
}
// "maximum ...", "current ...", then the number after its own label, and the range line.
inline void bad_number_mcn(std::string_view label, int ihst) {
  num("maximum number of histograms =", kNHst);
  num("current number of histograms =", blkhst8.nhst);
  num(label, ihst);
  nb_range();
}

// A histogram number outside 1..nhst in the extent and drawing routines:
// the report (its number lines written by `lines`), then the number in use
// nhst is taken (written back); false, after "==> EXITING WITHOUT ACTION",
// when no histogram is in use.
inline bool fall_back_on_last(const RoutineIdent& id, int& ihst, void (*lines)(int ihst)) {
  if (valid(ihst)) return true;
  id.error();
  lines(ihst);
  if (blkhst8.nhst < 1) {
    line("==> EXITING WITHOUT ACTION");
    errortail00();
    return false;
  }
  ihst = blkhst8.nhst;
  num("==> RESET histogram nb =", ihst);
  errortail00();
  return true;
}

// The end of the report of a modification switch outside 0..3, which is
// reset to 1 (written back).
inline void reset_switch(int& iswitch) {
  num("modification switch min      =", 0);
  num("modification switch max      =", 3);
  num("modification switch          =", iswitch);
  range("is outside [", 0, 3);
  iswitch = 1;
  num("==> RESET switch             =", iswitch);
}

// The three lines of histogram numbers at the head of a setter's dialog.
inline void dialog_numbers(int ihst) {
  num("Histogram nb            :", ihst);
  num("Current nb of histograms:", blkhst8.nhst);
  num("Maximum nb of histograms:", kNHst);
}

// The end of a menu that sets one number: its command 100, the exit, the
// closing line.
inline void choose_and_exit(std::string_view choose) {
  line(dashes(43));
  line(choose);
  line(dashes(43));
  line("EXIT .......................99");
  menutail();
}

// The question of every menu: "your choice", default 99 (leave).
inline int your_choice() {
  int choice = 99, ierr = 0;
  inintegdef(choice, "your choice", choice, ierr);
  return choice;
}

// The widths of a range that a subplot can be scaled to in float: a page of
// centimetres over a width outside 1e-15..1e15 gives scales whose product
// (the determinant of the user -> page map, and its inverse) leaves float.
inline constexpr float kMinRange = 1e-15f, kMaxRange = 1e15f;
inline bool scalable(float width) { return width >= kMinRange && width <= kMaxRange; }

// An even mode stays; an odd one becomes the even mode below it.
int to_dialog(int inter);

// A histogram number outside 1..nhst: in an error frame the user may raise
// the number in use by one, and the last histogram in use is taken (written
// back into ihst); `after` (may be null) runs before the closing line.
// Returns the mode to go on with: the even mode at or below inter after a
// replacement, else inter.
int raise_to_last(const RoutineIdent& id, int& ihst, int inter, void (*after)(int& ihst));

}  // namespace qov::hstline
