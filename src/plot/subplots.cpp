// Subplots and plot scaling: choosing the current subplot, building the maps
// of all 40 subplots when a plot opens, handing a subplot's map to a caller.
#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "plot/device.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Keeps the current subplot number in plt1blk and builds the maps that carry user units to
// centimetres and to device units. sus2de works on the subplot that number selects, so
// splotscaling steps it through the subplots with ssubplot and leaves it at 1. The
// centimetre-to-device map has to be set first, because the user-to-device maps are composed with
// it. splotunits hands out copies of the stored offset and matrix.
constexpr RoutineIdent kSub{"ssubplot            ", " 1.4", "2019-09-29"};
constexpr RoutineIdent kSca{"splotscaling        ", " 1.2", "2024-02-19"};
constexpr RoutineIdent kUni{"splotunits          ", " 4.2", "2019-10-04"};

void line_i3(std::string_view text, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {text, v}); }

// ssubplot also prints the name of the stored number, which it has not checked, so a number
// outside the table gives an empty name instead of an index out of range.
std::string_view subplot_name(int n) {
  if (n < 1 || n > kNSubplot) return "";
  return pltcharblk.subplotitle(n).sv();
}

// The maps of an open plot whose file or window could not be opened are
// built all the same; the plot is not spoken of as open.
std::string plot_state(std::string_view map) {
  const bool opened = intplfailed() != PlotFailure::Open;
  return std::string(map) + (opened ? " updating (plot file open)" : " updating (plot file not opened)");
}

}  // namespace

// Modes 2 and 3 return the stored number, 4 to 7 restart at 1, and other modes take the caller's
// number after a range check. A refused number, such as 0, leaves the stored subplot unchanged.
void ssubplot(int& isub, int inter) {
  if (inter == 2 || inter == 3) {
    isub = plt1blk.isub;
  } else if (inter >= 4 && inter <= 7) {
    kSub.head();
    isub = 1;
    line_i3("INITIALISING SUBPLOT =", isub);
  } else if (isub < 1 || isub > kNSubplot) {
    kSub.error();
    line_i3("trying to set subplot nb =", isub);
    line_i3("max subpplot nb          =", kNSubplot);
    line("===> NO ACTION");
    errortail00();
    return;
  }
  // This comes before the store below, so plt1blk.isub still names the subplot being left.
  if (inter % 2 == 0) {
    kSub.head();
    line(dashes(43));
    line("             CHANGING SUBPLOT");
    line(dashes(43));
    line_i3("Maximum nb of subplots :", kNSubplot);
    line(dashes(43));
    line("CURRENT SUBPLOT:");
    line_i3("Subplot nb     :", plt1blk.isub);
    fio::write(iocom.iunstdout, "(1x,a,1x,a)", {"Subplot name   :", subplot_name(plt1blk.isub)});
    line(dashes(43));
    line("SWITCHING TO SUBPLOT:");
    line_i3("Subplot nb     :", isub);
    fio::write(iocom.iunstdout, "(1x,a,1x,a)", {"Subplot name   :", subplot_name(isub)});
    menutail();
  }
  plt1blk.isub = isub;
}

void splotscaling(int inter) {
  if (inter != 4 && inter != 5 && inter != 7) {
    kSca.warning();
    line_i3("inter =", inter);
    line("Accepted values = 4,5,7");
    line("===> NO ACTION");
    warningtail00();
    return;
  }
  // Mode 7 only refreshes device maps, which need an open plot; modes 4 and 5 go on without one
  // because they also set the user-to-centimetre maps.
  if (inter == 7 && !iocom.lplotopen) {
    kSca.error();
    line("TRYING TO UPDATE PLOT SCALING");
    line("WITH CLOSED PLOT FILE");
    line("===> NO ACTION");
    errortail00();
    return;
  }
  kSca.head();
  line(inter == 7 ? "UPDATING SUBPLOT SCALING" : "INITIALIZING SUBPLOT SCALING");
  if (iocom.lplotopen) {
    line(plot_state(" 1: CM <-> DE"));
    scm2de();
  } else {
    line(" 1: CM <-> DE untouched (plot file closed)");
  }
  int isub = 1;
  if (inter != 7) {
    line(" 2: US <-> CM initializing");
    line(iocom.lplotopen ? plot_state(" 3: US <-> DE") : std::string(" 3: US <-> DE: untouched (plot file closed)"));
    ssubplot(isub, 5);
    float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
    // Mode 4 becomes 6 and mode 5 becomes 7: both start every subplot from the default map, and 6
    // adds a dialog for each. With a plot open, storing a map also refreshes its device map, so
    // this branch needs no sus2de loop.
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, inter == 4 ? 6 : 7);
    for (int n = 1; n <= kNSubplot; ++n) {
      FText<2> digits;
      int nchar = 0;
      // Two characters hold numbers up to 99; a larger kNSubplot would need a wider field.
      intg2char(digits, nchar, 2, n);
      pltcharblk.subplotitle(n) = std::string("Subplot_") + std::string(digits.sv().substr(0, nchar));
    }
    return;
  }
  line(" 2: US <-> CM untouched (set before)");
  line(plot_state(" 3: US <-> DE"));
  for (int n = 1; n <= kNSubplot; ++n) {
    int k = n;
    ssubplot(k, 1);
    sus2de();
  }
  // Subplot 1 is current afterwards, whichever one was selected before the call.
  ssubplot(isub, 5);
}

// The caller provides room for 2 floats in v0tow and 4 in vtow. imat 1 selects the map to
// centimetres, 3 the map to device units; a refused mode or imat leaves both arrays untouched.
void splotunits(float* v0tow, float* vtow, int imat, int inter) {
  const bool mode_ok = inter == 2 || inter == 3;
  const bool mat_ok = imat == 1 || imat == 3;
  if (!mode_ok || !mat_ok) {
    kUni.warning();
    fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"inter =", inter});
    fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"imat  =", imat});
    line("===> NO ACTION");
    warningtail00();
    return;
  }
  const int s = plt1blk.isub;
  if (s < 1 || s > kNSubplot) {
    for (int k = 0; k < 2; ++k) v0tow[k] = 0.0f;
    for (int k = 0; k < 4; ++k) vtow[k] = 0.0f;
    return;
  }
  const auto& o = imat == 1 ? plt1blk.us0tocm : plt1blk.us0tode;
  const auto& m = imat == 1 ? plt1blk.ustocm : plt1blk.ustode;
  v0tow[0] = o(1, s);
  v0tow[1] = o(2, s);
  const float* ms = m.slab(s);
  for (int k = 0; k < 4; ++k) vtow[k] = ms[k];
}

}  // namespace qov
