// Fault data against their site coordinates: strike, dip and rake of each
// plane against one coordinate, and a histogram of each coordinate.
#include "axes/axes.h"
#include "display/display.h"
#include "display/fault_display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "plot/plot.h"

namespace qov {

namespace {

// The panels of the coordinate plot, top to bottom: subplot, y axis, label.
struct AnglePanel {
  // Subplot 13 to 15 and y axis 10 to 12 run in opposite directions, so strike, the first row,
  // goes with subplot 15 and axis 10.
  int isub, iyaxis;
  const char* label;
};
constexpr AnglePanel kPanels[3] = {{15, 10, "Strike"}, {14, 11, "Dip"}, {13, 12, "Rake"}};

// x axis of coordinate k: 13 longitude or X, 14 latitude or Y, 15 depth or Z.
constexpr int kFirstXAxis = 12;

int coordinate_column(int k) { return fscol(fsblk1.ivccfs(k)); }

}  // namespace

void saxeswindow(int ixaxis, int iyaxis) {
  float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
  int iso = 0;
  // Mode 3 reads the subplot's present settings, so the write with mode 1 below changes only the
  // window bounds a to d and hands the frame and iso back as they were.
  sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 3);
  g1axbd(a, b, ixaxis);
  g1axbd(c, d, iyaxis);
  sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 1);
}

void fsdisplaycoord(int icmd) {
  const FsDisplaySet& d = fsdisplayset;
  const FsBlk1& f = fsblk1;
  if (icmd != 400) return;
  const int kc = d.icoordfsd;
  if (kc < 1 || kc > f.nccfs || kc > 3 || (d.iplanefsd != 1 && d.iplanefsd != 2)) return;
  int saved = 0, symbol = f.isymbfs(7);
  ssymboltype(saved, 3);
  ssymboltype(symbol, 1);
  // The active plane alone is the default. The limits keep p within 1..2, the size of jazi, jdip
  // and jrak; an iactfs of 0 therefore plots plane 1.
  int first = f.iactfs, last = f.iactfs;
  if (d.iplanefsd == 2) first = 1, last = f.nmultfs;
  if (first < 1) first = 1;
  if (last > 2) last = 2;
  const int ixaxis = kFirstXAxis + kc;
  const float* x = &f.rfs(1, coordinate_column(kc));
  // Rake is the last row of kPanels, so a count of 2 drops just that panel for data without slip.
  const int npanel = f.lslipfs != 0 ? 3 : 2;
  for (int j = 0; j < npanel; ++j) {
    FText<30> label(kPanels[j].label);
    s1axlabel(label, kPanels[j].iyaxis, 1);
  }
  for (int j = 0; j < npanel; ++j) {
    const AnglePanel& panel = kPanels[j];
    int k = panel.isub;
    ssubplot(k, 1);
    int ix = ixaxis, iy = panel.iyaxis;
    s1bx2ax(ix, iy, 1, 1);
    saxeswindow(ixaxis, panel.iyaxis);
    d1bx2d(1);
    // An empty display range still leaves each panel with its frame and axes.
    if (d.nfsd < 1) continue;
    for (int p = first; p <= last; ++p) {
      const int col = j == 0 ? d.jazi(p) : j == 1 ? d.jdip(p) : d.jrak(p);
      // x points at datum 1 of the coordinate column, so a range starting at datum 5 moves it on
      // by 4, in step with ys.
      const float* xs = x + (d.i1fsd - 1);
      const float* ys = &f.rfs(d.i1fsd, col);
      if (d.iplotidfsd == 1) ussymnb(xs, ys, &f.ifs(d.i1fsd, d.jidfsd), d.nfsd);
      else ussymbol(xs, ys, d.nfsd);
    }
  }
  ssymboltype(saved, 1);
}

void fsdisplaycoordhst(int icmd) {
  const FsDisplaySet& d = fsdisplayset;
  const FsBlk1& f = fsblk1;
  if (icmd != 401) return;
  if (f.nccfs < 1 || f.nccfs > 3 || (d.iplanefsd != 1 && d.iplanefsd != 2)) return;
  for (int k = 1; k <= f.nccfs; ++k) {
    // Coordinate 1 uses histogram slot 7 and subplot 15, coordinate 3 slot 9 and subplot 13. The
    // slot is emptied first, so repeating 401 does not add the data twice.
    const int h = qovhisblk.ihstnum(6 + k);
    hstclear(h);
    if (d.nfsd > 0) hstadd(&f.rfs(d.i1fsd, coordinate_column(k)), d.nfsd, h);
    hstcompend(h);
    hstpanel(h, 16 - k, 1);
  }
}

void fsdcoordhst(FsdPass& pass) {
  if (!pass.refused) fsdisplaycoordhst(pass.code);
}

void fsdcoordplot(FsdPass& pass) {
  if (!pass.refused) fsdisplaycoord(pass.code);
}

}  // namespace qov
