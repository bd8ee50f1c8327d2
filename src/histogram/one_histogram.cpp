// The set-up menu of one histogram: every setting and statistic on one
// screen, each change handed to its setter within the modification switch.
#include "dialog/rules.h"
#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"

namespace qov {

namespace {

using namespace hstline;

// Sets up one histogram from the terminal, first putting its settings back to their defaults when
// asked. shst1 checks the histogram number and the switch, runs the setters in turn for a reset,
// then loops between show_menu and run_setter until the answer is 99. The menu reads its values
// from blkhst8 on every turn, so what a setter stored shows at the next display. show_menu and
// run_setter test the iswitch levels separately, so a change of level has to be made in both, or
// the menu offers a command that does nothing.
constexpr RoutineIdent kOne{"shst1", " 1.2", "04-09-2009"};

// A menu line with a command when `editable`, with a colon otherwise.
std::string_view pick(bool editable, std::string_view with_command, std::string_view with_colon) {
  return editable ? with_command : with_colon;
}

void label_line(std::string_view t, int k, int ihst) {
  fio::write(iocom.iunstdout, "(1x,a,1x,a25)", {t, blkhst8.labelhst0(k, ihst)});
}

// Bins and bounds belong to an x axis, not to the histogram, so they are read through ix. Two
// histograms with the same ix show the same axis values, and a change made under one appears under
// the other.
void show_menu(int ihst, int iswitch) {
  const BlkHst8& s = blkhst8;
  const int ix = s.ixhst0(ihst);
  const int nb = s.nbinhst0(ix);
  // Level 1 opens most settings, level 2 adds the plot type and level 3 the choice of x axis; at 0
  // the screen is for reading only.
  const bool e1 = iswitch >= 1, e2 = iswitch >= 2, e3 = iswitch == 3;
  kOne.head();
  if (!menu_lines()) return;
  auto i8 = [](std::string_view t, int v) { fio::write(iocom.iunstdout, "(4(1x,a,1x,i8))", {t, v}); };
  line(dashes(43));
  line("Histogram settings");
  line(dashes(43));
  num("Maximum nb of histograms :", kNHst);
  num("Current nb of histograms :", s.nhst);
  num("Histogram nb             :", ihst);
  num("Histogram type           :", s.itypehst0(ihst));
  i8("Mode                     :", s.modehst0(ihst));
  i8("Min                      :", s.minihst0(ihst));
  i8("Number of retained data  :", s.ntothst0(ihst));
  i8("Number of rejected data  :", s.nrejhst0(ihst));
  line(kRule32);
  line("X axis and bins");
  line(kRule32);
  num("Max nb of x - axes       :", kNHst);
  num("Max nb of bins           :", kNBinHst);
  num(pick(e3, "X axis nb ...................100", "X axis nb .....................:"), ix);
  label_line(pick(e1, "x-label .....................110", "x-label .......................:"), 5, ihst);
  real(pick(e1, "Mini ........................110", "Mini ..........................:"), s.xbndhst0(1, ix));
  // An axis of nb bins has nb + 1 bounds, so the maximum is the last one: 72 bins from 0 to 360
  // keep 0 in bound 1 and 360 in bound 73.
  real(pick(e1, "Maxi ........................110", "Maxi ..........................:"), s.xbndhst0(nb + 1, ix));
  num(pick(e1, "nb of bins ..................110", "nb of bins ....................:"), nb);
  num(pick(e1, "nb of bins within major tics 110", "nb of bins within major tics...:"), s.nxtichst0(ix));
  num(pick(e1, "major interv. between labels 110", "major interv. between labels...:"), s.nxlabhst0(ix));
  line(kRule32);
  line("Y axis");
  line(kRule32);
  num(pick(e1, "y extrema type...............200", "y extrema type.................:"), s.nyextyphst0(ihst));
  label_line(pick(e1, "y-label .....................210", "y-label .......................:"), 8, ihst);
  real(pick(e1, "Max .........................220", "Max ...........................:"), s.ymaxhst0(ihst));
  real(pick(e1, "Min .........................220", "Min ...........................:"), s.yminhst0(ihst));
  line(kRule32);
  line("Plot");
  line(kRule32);
  num(pick(e2, "Type ........................300", "Type ..........................:"), s.ipltypehst0(ihst));
  num(pick(e1, "Style .......................310", "Style .........................:"), s.iplstylehst0(ihst));
  num(pick(e1, "Fill color ..................320", "Fill color ....................:"), s.iplflcolhst0(ihst));
  line(kRule32);
  line(pick(e1, "|nb|on|        label        .com", "|nb|on|        label            "));
  line(kRule32);
  // The eight labels are listed under 331 to 338, also label 5 (x) and label 8 (y), which have the
  // commands 110 and 210 as well.
  for (int k = 1; k <= kNLabHst; ++k) {
    const int on = s.onlabelhst0(k, ihst) ? 1 : 0;
    if (e1)
      fio::write(iocom.iunstdout, "(1x,'|',i2,'|',i2,'|',a20,' .',i3)", {k, on, s.labelhst0(k, ihst), 330 + k});
    else
      fio::write(iocom.iunstdout, "(1x,'|',i2,'|',i2,'|',a24)", {k, on, s.labelhst0(k, ihst)});
  }
  line(dashes(43));
  line("EXIT .........................99");
  menutail();
}

// Runs the setter of a menu answer that the switch allows; false when none.
bool run_setter(int choice, int ihst, int iswitch, int mode) {
  // These are scratch arguments for the setters, which take references. h is a separate copy of
  // the number, so a setter given h cannot change ihst.
  int iv = 0, k = 0, nbin = 0, nxtic = 0, nxlab = 0, h = ihst;
  float a = 0.0f, b = 0.0f;
  FText<35> label;
  // The axis choice needs level 3 exactly and is tested before the general gate below.
  if (choice == 100 && iswitch == 3) {
    shstxind(iv, h, mode);
    return true;
  }
  // With the switch at 0 no answer reaches a setter, which lets other menus open this one just to
  // look at the settings.
  if (iswitch < 1) return false;
  switch (choice) {
    case 110: shstxbin2(a, b, nbin, nxtic, nxlab, label, h, mode); return true;
    case 200: shstyextype(iv, ihst, mode); return true;
    case 210: k = 8; shstlabel(label, iv, k, ihst, mode); return true;
    case 220: shstyext(a, b, h, mode); return true;
    case 300:
      if (iswitch < 2) return false;
      shstplotype(iv, ihst, mode);
      return true;
    case 310: shstplotstyle(iv, ihst, mode); return true;
    case 320: shstfillcolor(iv, ihst, mode); return true;
    default: break;
  }
  // The command carries the label number: 335 gives k = 5, the x label. Answers from 321 to 330
  // and above 338 fall through to false.
  if (choice >= 331 && choice <= 338) {
    k = choice - 330;
    shstlabel(label, iv, k, ihst, mode);
    return true;
  }
  return false;
}

}  // namespace

// The value of inter selects both the source and the dialogue: 4 and 5 start from defaults, and an
// even value opens the menu while an odd one returns without it. Thus 5 resets silently, 4 resets
// and then asks, and 2 edits what is stored.
void shst1(int ihst, int& iswitch, int inter) {
  // A bad number has to stop here, because everything below uses ihst as an index into the store.
  if (!valid(ihst)) {
    kOne.error();
    bad_number_mcn("histogram nb                 =", ihst);
    line("==> EXITING WITHOUT ACTION");
    errortail00();
    return;
  }
  // A switch outside 0 to 3 is reported and reset, and the work goes on, unlike a bad histogram
  // number.
  if (iswitch < 0 || iswitch > 3) {
    kOne.error();
    num("maximum number of histograms =", kNHst);
    num("current number of histograms =", blkhst8.nhst);
    num("histogram nb                 =", ihst);
    num("histogram nb =", ihst);
    reset_switch(iswitch);
    errortail00();
  }
  // The same inter is passed down, so with 4 a setter such as shstplotype also opens its own menu
  // on its default before the next one runs. The axis is chosen before its bins are set.
  if (inter == 4 || inter == 5) {
    kOne.head();
    num("INITIALISING HISTOGRAM NB:", ihst);
    int iv = 0, nbin = 0, nxtic = 0, nxlab = 0, h = ihst;
    float a = 0.0f, b = 0.0f;
    FText<35> label;
    shstxind(iv, h, inter);
    shstxbin2(a, b, nbin, nxtic, nxlab, label, h, inter);
    shstyextype(iv, ihst, inter);
    shstyext(a, b, h, inter);
    shstplotype(iv, ihst, inter);
    shstplotstyle(iv, ihst, inter);
    shstfillcolor(iv, ihst, inter);
    for (int k = 1; k <= kNLabHst; ++k) {
      // The setter gets a copy of the counter, so it cannot disturb the loop.
      int kk = k;
      shstlabel(label, iv, kk, ihst, inter);
    }
  }
  if (inter % 2 != 0) return;
  for (;;) {
    show_menu(ihst, iswitch);
    const int choice = your_choice();
    if (choice == 99) return;
    // Mode 2 makes a setter such as shstplotype start from the stored value and ask, so the zeros
    // in the scratch arguments are not used there. The result is not needed: an answer that
    // matches nothing just shows the menu again.
    run_setter(choice, ihst, iswitch, 2);
  }
}

}  // namespace qov
