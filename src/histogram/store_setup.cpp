// The histogram store, its global initialisation and set-up menu, and the
// number of histograms in use.
#include "dialog/rules.h"
#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"

namespace qov {

// Holds the histogram store and gives it a usable state before anything is counted. shstall resets
// the number in use and then all settings, checks the switch, and for an even inter runs the
// global menu, from which shstnb changes the number and shst1 opens one histogram. shstnb is the
// routine here that writes nhst, and does so as its last step. The store is constant-initialised,
// so it is ready before the dynamic initialisers of other files run.
constinit BlkHst8 blkhst8;

namespace {

using namespace hstline;

constexpr RoutineIdent kAll{"shstall", " 7.1", "2012-05-15"};
constexpr RoutineIdent kNb{"shstnb", " 4.1", "03-09-2009"};

// Texts for labels 1 to kNLabHst, indexed with k - 1 below; labels 5 and 8 are the x and y axis
// labels.
constexpr const char* kStoreLabels[kNLabHst] = {"X", "Y", "-X", "-Y", "X", "UR", "UL", "N"};

void initialise_store() {
  BlkHst8& b = blkhst8;
  // Runs over the full capacity and not just nhst, which shstall has set to 0 by then. A histogram
  // brought into use later thus has valid settings already.
  for (int i = 1; i <= kNHst; ++i) {
    b.itypehst0(i) = -1;
    // Each histogram starts with its own axis of a single bin, bounds 0 and 10. One bin needs two
    // bounds, hence the entries 1 and 2.
    b.ixhst0(i) = i;
    b.nbinhst0(i) = 1;
    b.xbndhst0(1, i) = 0.0f;
    b.xbndhst0(2, i) = 10.0f;
    b.nxtichst0(i) = 1;
    b.nxlabhst0(i) = 1;
    b.nyextyphst0(i) = 1;
    b.ymaxhst0(i) = 10.0f;
    b.yminhst0(i) = 0.0f;
    b.nytichst0(i) = 1;
    b.nylabhst0(i) = 1;
    // Type 1, style 11 and colour 8 are also the defaults of the three plot setters; both places
    // have to agree for a reset to give the same result either way.
    b.ipltypehst0(i) = 1;
    b.iplstylehst0(i) = 11;
    b.iplflcolhst0(i) = 8;
    for (int k = 1; k <= kNLabHst; ++k) {
      b.onlabelhst0(k, i) = k == 5 || k == 8;
      b.labelhst0(k, i) = kStoreLabels[k - 1];
    }
  }
}

void check_switch(int& iswitch) {
  if (iswitch >= 0 && iswitch <= 3) return;
  kAll.error();
  num("maximum number of histograms =", kNHst);
  num("current number of histograms =", blkhst8.nhst);
  reset_switch(iswitch);
  errortail00();
}

void show_global_menu(int iswitch) {
  kAll.head();
  if (!menu_lines()) return;
  line(dashes(43));
  line("      Global Histogram set up");
  line(dashes(43));
  num("maximum number of histograms ..:", kNHst);
  num(iswitch == 3 ? "nb of histograms to use .....100" : "nb of histograms to use .......:", blkhst8.nhst);
  line(dashes(43));
  line(iswitch >= 1 ? "|histo nb|        X label        |command|" : "|histo nb|    X label            |");
  line(dashes(43));
  for (int i = 1; i <= blkhst8.nhst; ++i) {
    if (iswitch >= 1)
      fio::write(iocom.iunstdout, "(1x,'|',3x,i2,3x,'|',a23,'|',2x,i3,2x,'|')", {i, blkhst8.labelhst0(5, i), i});
    else fio::write(iocom.iunstdout, "(1x,'|',3x,i2,3x,'|',a23,'|')", {i, blkhst8.labelhst0(5, i)});
  }
  line(dashes(43));
  line("EXIT .........................99");
  menutail();
}

}  // namespace

void shstall(int& iswitch, int inter) {
  if (inter == 4 || inter == 5) {
    kAll.head();
    line("HISTOGRAMS INITIALIZATION");
    int nb = 0;
    shstnb(nb, inter);
    initialise_store();
  }
  // The check runs for an odd inter too, so a bad switch is reported even when no menu follows.
  check_switch(iswitch);
  if (inter % 2 != 0) return;
  // After a start with 4, an opened histogram is put back to its defaults before its menu appears;
  // with 2 or 0 its stored settings are kept.
  const int sub = inter == 4 ? 4 : 2;
  for (;;) {
    show_global_menu(iswitch);
    const int choice = your_choice();
    if (choice == 99) return;
    // Below level 3 an answer of 100 is just tried as a histogram number. An answer that is not
    // valid shows the menu again.
    if (choice == 100 && iswitch == 3) {
      int nb = blkhst8.nhst;
      shstnb(nb, sub);
    } else if (valid(choice)) {
      shst1(choice, iswitch, sub);
    }
  }
}

// Inter 4 or 5 starts from 0, 2 or 3 from the number in use, and other values from the caller's
// nb, which may be 0 to kNHst.
void shstnb(int& nb, int inter) {
  if (inter == 4 || inter == 5) {
    kNb.head();
    nb = 0;
    num("INITIALISING NB OF HISTOGRAMS TO:", nb);
  } else if (inter == 2 || inter == 3) {
    nb = blkhst8.nhst;
  } else if (nb < 0 || nb > kNHst) {
    kNb.error();
    num("setting nb of histogram =", nb);
    num("maximum nb of histogram =", kNHst);
    nb = kNHst;
    num("==> RESET nb of histogram to max=", kNHst);
    errortail00();
    // A refused number turns a silent call into a dialogue: nb = -1 with inter 1 becomes kNHst,
    // inter becomes 0, and the menu below opens so that the user can choose.
    if (inter % 2 != 0) --inter;
  }
  if (inter % 2 == 0) {
    for (;;) {
      kNb.head();
      if (menu_lines()) {
        line(dashes(43));
        line("Setting number of histograms");
        line(dashes(43));
        num("Maximum nb of histograms:", kNHst);
        num("Current nb of histograms:", blkhst8.nhst);
        num("New     nb of histograms:", nb);
        choose_and_exit("Choose nb of histograms ...100");
      }
      const int choice = your_choice();
      int ierr = 0;
      if (choice == 99) break;
      // The question accepts 1 to kNHst, so 0 can come from a caller or a reset but not from this
      // answer.
      if (choice == 100) inintegvindef(nb, "nb of histograms to use", nb, 1, kNHst, ierr);
    }
  }
  // Until this point the menu shows the old and the new number side by side.
  blkhst8.nhst = nb;
}

}  // namespace qov
