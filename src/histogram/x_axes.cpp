// Histogram x axes: the axis a histogram uses, and the range, bins, tick and
// label spacing of an axis with the bin bounds they give.
#include <algorithm>
#include <cstring>
#include <string>

#include "dialog/rules.h"
#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"

namespace qov {

// Settles which x axis a histogram uses and cuts that axis into equal bins, keeping both in
// blkhst8. The two entry routines read inter alike: 2 and 3 start from the stored values, 4 and 5
// from defaults, other values from the caller's arguments, and an even inter then opens a menu. A
// refused histogram number, axis index, bin count or range turns an odd inter even, 5 into 4 or 3
// into 2, so the reset values are shown before they are stored. The axis index has to be settled
// before the bins, because they are stored under it.
int hstline::to_dialog(int inter) { return inter % 2 != 0 ? inter - 1 : inter; }

// A valid ihst passes through with inter unchanged. Otherwise shstnb is asked for one histogram
// more, ihst becomes the last one, and after, when given, runs inside the error frame before its
// tail is written.
int hstline::raise_to_last(const RoutineIdent& id, int& ihst, int inter, void (*after)(int& ihst)) {
  if (valid(ihst)) return inter;
  id.error();
  bad_number_nca(ihst);
  int nb = blkhst8.nhst + 1;
  shstnb(nb, 0);
  ihst = blkhst8.nhst;
  if (after) after(ihst);
  num("==> RESET histogram nb =", ihst);
  errortail00();
  return to_dialog(inter);
}

namespace {

using namespace hstline;

constexpr RoutineIdent kInd{"shstxind", " 1.1", "03-09-2009"};
constexpr RoutineIdent kBin{"shstxbin", " 7.0", "06-10-2009"};

// Proposes the axis with the new histogram's own number. Mode 0 keeps that proposal as the menu's
// starting value, where 2 or 4 would replace it.
void choose_axis_of_new(int& ihst) {
  int ix = blkhst8.nhst;
  shstxind(ix, ihst, 0);
}

struct Bins {
  float xmin, xmax, w;
  int nbin, nxtic, nxlab;
};

// The checks of the bins, in their order; returns the mode to go on with.
int check_bins(Bins& b, int inter) {
  // The bin count is settled first because the tick check compares with it and the width is
  // divided by it.
  if (b.nbin < 1 || b.nbin > kNBinHst) {
    kBin.error();
    num("nb of intervals =", b.nbin);
    range("is outside [", 1, kNBinHst);
    b.nbin = kNBinHst;
    num("==> RESET nb of intervals to max =", kNBinHst);
    errortail00();
    inter = to_dialog(inter);
  }
  // A range too narrow or too wide to scale a subplot to is refused as a
  // reversed one is.
  const float width = b.xmax - b.xmin;
  // Equal bounds are refused together with reversed ones, as they would leave bins of no width.
  const bool reversed = b.xmin >= b.xmax;
  if (reversed || !scalable(width)) {
    kBin.error();
    real("xmin =", b.xmin);
    real("xmax =", b.xmax);
    line(reversed            ? "xmin > xmax"
         : width > kMaxRange ? "xmax - xmin too wide to scale"
                             : "xmax - xmin too narrow to scale");
    b.xmin = 0.0f;
    b.xmax = 10.0f;
    line("==> RESET to:");
    real("xmin =", b.xmin);
    real("xmax =", b.xmax);
    errortail00();
    inter = to_dialog(inter);
  }
  // This needs only a warning, and inter stays as it is. Lowering 10 bins to 4 with 5 bins per
  // tick, for example, brings nxtic down to 4.
  if (b.nxtic < 1 || b.nxtic > b.nbin) {
    kBin.warning();
    num("nb of intervals             =", b.nbin);
    num("nb of intervals within tics =", b.nxtic);
    b.nxtic = b.nbin;
    num("==> RESET nb of intervals within tics =", b.nxtic);
    warningtail00();
  }
  // The width is always derived again from the settled range and count, so a width typed in the
  // dialog lasts only through the bin count it gave.
  b.w = (b.xmax - b.xmin) / static_cast<float>(b.nbin);
  return inter;
}

// The width dialog: the number of bins that a typed width gives. A quotient
// of 2^31 or more counts as 181 bins; below 1 it gives 0 bins and the width
// typed stays (the checks then set 180 bins).
void width_dialog(Bins& b) {
  line(dashes(43));
  line("The interval width you enter below");
  line("  need not be accurate.");
  line("It will be readjusted so that");
  line("  the whole range remains a multiple of it");
  line(dashes(43));
  float width = b.w;
  int ierr = 0;
  for (;;) {
    inrealdef(width, "interval width", width, ierr);
    if (width > 0.0f) break;
    kBin.error();
    real("interval width", width);
    line("REQUIRED interval size > 0");
    line("==> ASK AGAIN");
    errortail00();
  }
  const float range = b.xmax - b.xmin;
  const float q = range / width;
  // Written as a negated test so that a NaN quotient also lands here; converting such values to
  // int would be undefined.
  if (!(q < 2147483648.0f)) {
    b.nbin = kNBinHst + 1;
    b.w = range / static_cast<float>(b.nbin);
  } else if (q < 1.0f) {
    b.nbin = 0;
    b.w = width;
  } else {
    // Truncation favours fewer, wider bins: a range of 10 with a typed width of 3 gives 3 bins of
    // about 3.33.
    b.nbin = static_cast<int>(q);
    b.w = range / static_cast<float>(b.nbin);
  }
  real("adjusted interval width", b.w);
}

void show_bins_menu(const Bins& b, std::string_view xlabel, int ihst) {
  kBin.head();
  if (!menu_lines()) return;
  const int ix = blkhst8.ixhst0(ihst);
  line(dashes(43));
  line("X axis bin setting");
  line(dashes(43));
  dialog_numbers(ihst);
  line(kRule32);
  num("X axis nb               :", ix);
  num("Max nb of x - axes      :", kNHst);
  num("Max nb of x - intervals :", kNBinHst);
  line(kRule32);
  line("x-label ........................120", xlabel);
  real("value mini .....................200", b.xmin);
  real("value maxi .....................300", b.xmax);
  num("nb of bins .....................400", b.nbin);
  num("bins within major tics .........450", b.nxtic);
  num("major intervals between labels .460", b.nxlab);
  real("interval size ..................500", b.w);
  line(dashes(43));
  line("EXIT ............................99");
  menutail();
}

}  // namespace

void shstxind(int& ix, int& ihst, int inter) {
  inter = raise_to_last(kInd, ihst, inter, nullptr);
  // The caller's ix matters only when modes 2 to 5 are not going to replace it. An ix of 0 for
  // histogram 3 in mode 1 becomes 3 and opens the menu.
  if ((inter < 2 || inter > 5) && (ix < 1 || ix > kNHst)) {
    kInd.error();
    num("histogram nb =", ihst);
    num("current number of histograms =", blkhst8.nhst);
    num("maximum number of histograms =", kNHst);
    num("X axis nb    =", ix);
    num("maximum number of X axis     =", kNHst);
    range("axis nb is outside [", 1, kNHst);
    ix = std::min(ihst, kNHst);
    num("==> RESET axis nb =", ix);
    errortail00();
    inter = to_dialog(inter);
  }
  if (inter == 4 || inter == 5) {
    kInd.head();
    num("INITIALISING X AXIS INDEX OF HISTOGRAM NB:", ihst);
    ix = std::min(ihst, kNHst);
  } else if (inter == 2 || inter == 3) {
    ix = blkhst8.ixhst0(ihst);
  }
  if (inter % 2 == 0) {
    for (;;) {
      kInd.head();
      if (menu_lines()) {
        line(dashes(43));
        line("X axis index setting");
        line(dashes(43));
        num("histogram nb            :", ihst);
        num("Current nb of histograms:", blkhst8.nhst);
        num("Maximum nb of histograms:", kNHst);
        line(dashes(43));
        num("Maximum number of X axis:", kNHst);
        num("Current X axis index    :", blkhst8.ixhst0(ihst));
        num("New     X axis index    :", ix);
        choose_and_exit("Choose new X axis index ...100");
      }
      const int choice = your_choice();
      int ierr = 0;
      if (choice == 99) break;
      if (choice == 100) inintegvindef(ix, "X axis index", ix, 1, kNHst, ierr);
    }
  }
  // Stored only on leaving, so until then the menu can show the current index beside the new one.
  blkhst8.ixhst0(ihst) = ix;
}

// The arguments are both input and result: whatever the source, the settled values go to the axis
// of ihst and back to the caller. xlabel is a buffer of len characters, written back without a
// terminator.
void shstxbin2(float& xmin, float& xmax, int& nbin, int& nxtic, int& nxlab, char* xlabel, int len, int& ihst,
               int inter) {
  BlkHst8& s = blkhst8;
  inter = raise_to_last(kBin, ihst, inter, choose_axis_of_new);
  Bins b{xmin, xmax, 0.0f, nbin, nxtic, nxlab};
  // The label in the caller's length: 25 characters of it are stored.
  const std::size_t n = static_cast<std::size_t>(std::max(len, 0));
  std::string label(xlabel, n);
  // Keeps the label at exactly n characters, cut or blank-padded, since n characters are copied
  // back at the end.
  auto set_label = [&label, n](std::string_view t) {
    label.assign(t.substr(0, std::min(t.size(), n)));
    label.resize(n, ' ');
  };
  if (inter == 4 || inter == 5) {
    kBin.head();
    num("INITIALISING X AXIS OF HISTOGRAM NB:", ihst);
    b = Bins{0.0f, 10.0f, 0.0f, 10, 5, 1};
    set_label("X-undefined");
  } else if (inter == 2 || inter == 3) {
    const int ix = s.ixhst0(ihst);
    // The count has to be read before xmax, because the upper limit is bound nbin + 1: bound 11
    // for 10 bins.
    b.nbin = s.nbinhst0(ix);
    b.xmin = s.xbndhst0(1, ix);
    b.xmax = s.xbndhst0(b.nbin + 1, ix);
    b.nxtic = s.nxtichst0(ix);
    b.nxlab = s.nxlabhst0(ix);
    // The label belongs to the histogram, the other values to the axis, so histograms sharing an
    // axis can have different labels.
    set_label(s.labelhst0(5, ihst).sv());
  }
  inter = check_bins(b, inter);
  if (inter % 2 == 0) {
    for (;;) {
      show_bins_menu(b, label, ihst);
      const int choice = your_choice();
      int ierr = 0;
      if (choice == 99) break;
      switch (choice) {
        case 120: {
          // A separate copy is needed because inchardef writes into the label's own buffer while
          // reading the default.
          const std::string def = label;
          inchardef(label.data(), len, "histogram x-label", def, ierr);
          continue;
        }
        case 200: inrealdef(b.xmin, "minimum value", b.xmin, ierr); break;
        case 300: inrealdef(b.xmax, "maximum value", b.xmax, ierr); break;
        case 400: inintegvindef(b.nbin, "nb of intervals", b.nbin, 1, kNBinHst, ierr); break;
        case 450: inintegvindef(b.nxtic, "nb of intervals within major tics", b.nxtic, 1, b.nbin, ierr); break;
        case 460: inintegvindef(b.nxlab, "major intervals between labels", b.nxlab, 1, b.nbin / b.nxtic, ierr); break;
        case 500: width_dialog(b); break;
        default: break;
      }
      // The returned mode is dropped, as the menu is already open; the call is for its corrections
      // and the new width.
      check_bins(b, inter);
    }
  }
  const int ix = s.ixhst0(ihst);
  s.nbinhst0(ix) = b.nbin;
  s.labelhst0(5, ihst) = std::string_view(label).substr(0, std::min<std::size_t>(n, 25));
  s.xbndhst0(1, ix) = b.xmin;
  s.xbndhst0(b.nbin + 1, ix) = b.xmax;
  // Fills only the inner bounds, 2 to 10 for 10 bins. Bound nbin + 1 keeps the exact xmax instead
  // of a sum with accumulated rounding.
  for (int i = 2; i <= b.nbin; ++i) s.xbndhst0(i, ix) = s.xbndhst0(i - 1, ix) + b.w;
  s.nxtichst0(ix) = b.nxtic;
  s.nxlabhst0(ix) = b.nxlab;
  xmin = b.xmin;
  xmax = b.xmax;
  nbin = b.nbin;
  nxtic = b.nxtic;
  nxlab = b.nxlab;
  if (n > 0) std::memcpy(xlabel, label.data(), n);
}

}  // namespace qov
