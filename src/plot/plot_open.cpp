// Opening, closing and paging of plots: the plot-open flag, the device's opening
// and closing, a plot that takes nothing, and the question before a new drawing.
#include <string>

#include "plot/device.h"
#include "plot/plot.h"
#include "plot/setter_frames.h"

namespace qov {

namespace {

constexpr RoutineIdent kInit{"plinit     ", " 7.0", "2020-10-15"};
constexpr RoutineIdent kEnd{"plend      ", " 6.1", "2017-07-27"};
constexpr RoutineIdent kPage{"newpage    ", " 6.1", "2016-01-07"};

// The lines of an open plot that takes nothing: why, and that nothing (more)
// goes into it.
void failed_plot_lines(PlotFailure failure) {
  intplfailure();
  line(failure == PlotFailure::Open ? "===> NOTHING GOES INTO IT" : "===> NOTHING MORE GOES INTO IT");
}

}  // namespace

void plinit(char* name, int len, int imode) {
  if (iocom.lplotopen) {
    const PlotFailure failure = intplfailed();
    kInit.warning();
    // A plot whose file or window could not be opened is not spoken of as open.
    if (failure != PlotFailure::Open) line("Plot file or window is already opened");
    if (failure == PlotFailure::None) {
      line("==> appending to current plot file/window");
    } else {
      failed_plot_lines(failure);
    }
    warningtail00();
    return;
  }
  intplinit(name, len, imode);
  iocom.lplotopen = true;
  const int m = (imode == 2 || imode == 3) ? 7 : 5;
  splotscaling(m);
  splotattributes(m);
}

void plend() {
  if (!iocom.lplotopen) {
    kEnd.warning();
    line("The plot window or file is already closed");
    warningtail00();
    return;
  }
  intplend();
  iocom.lplotopen = false;
}

void newpage() {
  // A page added to a plot that takes nothing, or a drawing appended to it,
  // would go nowhere: that is told before the choice.
  if (iocom.lplotopen) {
    const PlotFailure failure = intplfailed();
    if (failure != PlotFailure::None) {
      kPage.warning();
      failed_plot_lines(failure);
      warningtail00();
    }
  }
  kPage.head();
  line("IT IS SUGGESTED TO CLEAR THE PLOT");
  line("You can:");
  line("clear the window / add a page to the file ..0");
  line("close the window / file and open a new one .1");
  line("append to the current window / file ........2");
  menutail();
  int answer = 0, ierr = 0;
  inintegvindef(answer, "your choice", 0, 0, 2, ierr);
  if (answer == 0) {
    // Without an open plot there is no page to add: a plot is opened instead.
    if (iocom.lplotopen) {
      intnewpage();
    } else {
      FText<50> next("Next_plot");
      plinit(next, 2);
    }
  } else if (answer == 1) {
    if (iocom.lplotopen) plend();
    FText<50> next("Next_plot");
    plinit(next, 2);
  }
}

}  // namespace qov
