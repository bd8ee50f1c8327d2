// Line, fill and text colour setters: one colour index each, checked against
// the colours in use; the devices read them at every drawing operation.
#include <string>

#include "plot/plot.h"
#include "plot/setter_frames.h"

namespace qov {

namespace {

// Serves the line, fill and text colours with one routine, run, which reaches the right stored
// index through the member pointer in a ColourSetter. A call picks its starting value from the
// argument, the store or the default, brings it into 0 to ncolor, lets the user edit it in even
// modes, and then stores it unless the mode only reads or propagates. The number of colours must
// therefore be set before a colour is.
constexpr std::string_view kI6 = "(1x,a,3(1x,i6))";

struct ColourSetter {
  RoutineIdent id;
  int Plt2Blk::*field;
  int def;
  std::string_view notice, title, question;
};

const ColourSetter kLine{{"slinecolor          ", " 3.0", "2020-10-12"}, &Plt2Blk::linecolor, 1,
                         "INITIALISING LINE COLOR TO:", "     LINE COLOR", "color number"};
const ColourSetter kFill{{"sfillcolor          ", " 3.0", "2020-10-16"}, &Plt2Blk::fillcolor, 8,
                         "INITIALISING FILL COLOR TO:", "     FILL COLOR", "your choice"};
const ColourSetter kText{{"stextcolor          ", " 2.5", "2020-10-12"}, &Plt2Blk::textcolor, 1,
                         "INITIALISING TEXT COLOR TO:", "TEXT COLOR                                 ",
                         "your choice"};

std::string_view colour_name(int k) {
  if (k < 0 || k > kMaxColor) return "";
  return pltcharblk.colornam(k).sv();
}

void run(const ColourSetter& s, int& k, int inter) {
  const int u = iocom.iunstdout;
  int& stored = plt2blk.*s.field;
  if (inter < 0 || inter > 7) {
    setter::refuse(s.id, inter, kI6, "Accepted range = [0,7]");
    return;
  }
  if (inter == 2 || inter == 3) k = stored;
  if (inter == 4 || inter == 5) k = s.def;
  if (inter == 5) {
    s.id.head();
    line(u, s.notice, colour_name(k));
  }
  const int ncolor = plt2blk.ncolor;
  // This also covers a stored index fetched by mode 3: the caller gets the corrected value while
  // the store keeps the old one. Too high an index wraps, and 0 is then replaced by 1: with ncolor
  // 4, 8 gives 8 % 5 = 3, and 5 gives 0, hence 1.
  if (k > ncolor || k < 0) {
    s.id.warning();
    fio::write(u, kI6, {"trying to set color nb =", k});
    if (k > ncolor) {
      fio::write(u, kI6, {"when max color nb      =", ncolor});
      k = k % (ncolor + 1);
      if (k == 0) k = 1;
    } else {
      line("when min color nb      = 0");
      k = 1;
    }
    fio::write(u, kI6, {"===> RESET color nb    =", k});
    warningtail00();
  }
  if (inter % 2 == 0) {
    setter::dialog_head(s.id, s.title);
    fio::write(u, kI6, {"current value:", stored});
    fio::write(u, kI6, {"new     value:", k});
    for (int i = 0; i <= ncolor && i <= kMaxColor; ++i)
      fio::write(u, "(1x,a8,17('.'),i3)", {pltcharblk.colornam(i), i});
    menutail();
    int ierr = 0;
    inintegvindef(k, s.question, k, 0, ncolor, ierr);
  }
  if (inter != 3 && inter != 6 && inter != 7) stored = k;
  // Modes 6 and 7 have nothing to hand over, so they just report a closed plot.
  if ((inter == 6 || inter == 7) && !iocom.lplotopen) setter::closed_plot(s.id);
}

}  // namespace

void slinecolor(int& k, int inter) { run(kLine, k, inter); }
void sfillcolor(int& k, int inter) { run(kFill, k, inter); }
void stextcolor(int& k, int inter) { run(kText, k, inter); }

}  // namespace qov
