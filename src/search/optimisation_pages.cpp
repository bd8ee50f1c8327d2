// Optimisation pages: the misfit of the trials against the optimised
// parameter, the fault stereonet and the principal axes of the tensors.
#include "search/optimisation_pages.h"

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "display/display.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "search/search.h"
#include "stress/stress.h"

namespace qov::optpages {

namespace {

constexpr int kTextSub = 16, kFaultSub = 3, kBoxSub = 13;
constexpr int kBox = 1, kYAxis = 2, kErrorAxis = 7;

// Whether the misfit box of the run is drawn: its window can be scaled on
// the page.
bool box_drawn = false;

struct AxisPar {
  float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
  FText<30> walab;
  int nawdig = 0, nasubint = 0, nlabintk = 0;
  // The ten settings travel together: a caller reads an axis with mode 3, changes the fields it
  // needs and stores them all with mode 1, under the same or another axis number.
  void io(int iaxis, int inter) {
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, inter);
  }
};

void subplot(int isub) { ssubplot(isub, 1); }

void stereo_label(std::string_view text, int k) {
  FText<15> t(text);
  int idraw = 1;
  srepstereolabel1(t, idraw, k, 1);
}

// The X axis of each run: r0 5, theta 10, phi 11, psi 1 (built from 11).
int x_axis(int icmd) {
  switch (icmd) {
    case 200: return 10;
    case 300: return 11;
    case 400: return 1;
    default: return 5;
  }
}

}  // namespace

void axes(int icmd, std::string_view longname) {
  const int ix = x_axis(icmd);
  if (icmd == 200 || icmd == 300) {
    FText<30> label(icmd == 200 ? "Theta" : "Phi");
    s1axlabel(label, ix, 1);
  } else if (icmd == 400) {
    AxisPar a;
    // The psi axis starts as a copy of axis 11 and is stored as axis 1. Its data range is in
    // radians, the written values in degrees, so -pi/2..pi/2 reads -90..90.
    a.io(11, 3);
    a.usa1 = -anglerad.pio2;
    a.usa2 = anglerad.pio2;
    a.wau1 = -90.0f;
    a.wau2 = 90.0f;
    a.walab = "Psi";
    a.io(1, 1);
  }
  AxisPar y;
  // The misfit axis takes its settings from axis 7 but is stored as axis 2, so the changed label
  // and upper limit leave axis 7 as it was.
  y.io(kErrorAxis, 3);
  y.usa2 = 180.0f;
  y.wau2 = 180.0f;
  y.walab = longname;
  y.io(kYAxis, 1);
  subplot(kBoxSub);
  int bx = ix, by = kYAxis;
  s1bx2ax(bx, by, kBox, 1);
  float x0 = 0, y0 = 0, xl = 0, yl = 0, xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int iso = 0;
  // This read is for the page lengths xl and yl; the window limits it returns give way to the
  // bounds of the two axes below.
  sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, iso, 3);
  g1axbd(xmin, xmax, ix);
  g1axbd(ymin, ymax, kYAxis);
  // Set before the early return, because frame and tensor test it to skip the box while still
  // drawing the nets.
  box_drawn = scalable(xmin, xmax, xl) && scalable(ymin, ymax, yl);
  if (!box_drawn) {
    kSttOptim.warning();
    const auto value = [](std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,g12.6)", {t, v}); };
    value("xmin =", xmin);
    value("xmax =", xmax);
    value("ymin =", ymin);
    value("ymax =", ymax);
    line("WINDOW TOO NARROW OR TOO WIDE FOR THE PAGE");
    line("==> MISFIT BOX NOT DRAWN");
    warningtail00();
    return;
  }
  iso = 0;
  sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, iso, 1);
}

void frame(std::string_view title) {
  const FsBlk1& fb = fsblk1;
  const SttOptimPar& p = sttoptimpar;
  subplot(kTextSub);
  int saved = 0;
  // The alignment is read before the page text is written and put back after it.
  stextalign(saved, 3);
  cmplotpageinfo({.title = title});
  stextalign(saved, 1);
  // The code nmultfs + 10 stands for every plane: with two planes it is 12.
  const int iplane = p.lbothopt ? fb.nmultfs + 10 : sttoptimwork.iplaneopt;
  fs2stepltc1(kFaultSub, iplane, p.iplotidfsopt, 1, 0, 1, fb.nfs);
  srepstereo0(7);
  stereo_label(sttblk2.filstt.sv(), 6);
  stereo_label(sttblk2.titstt.sv(), 5);
  for (int q = 1; q <= 3; ++q) {
    subplot(p.isubplt(q));
    stereo_label(p.plotnam(q).sv(), 4);
    repstereo();
  }
  if (!box_drawn) return;
  subplot(kBoxSub);
  d1bx2d(kBox);
}

void tensor(int j, int k, int jpar) {
  const SttBlk1& sb = sttblk1;
  const SttOptimPar& p = sttoptimpar;
  const SttOptimWork& w = sttoptimwork;
  // Trial rows start just past the nsaveopt rows held after the run, as fill_trials lays them out.
  const int t1 = w.nsaveopt + 1, nt = w.ntryopt;
  const auto axis = [&](int row, int kk, int colour) {
    slinecolor(colour, 1);
    const float* az = &sb.rstt(row, w.jazs(kk));
    const float* pl = &sb.rstt(row, w.jpls(kk));
    if (p.iplotidsttopt == 1) dspaxfapin(az, pl, &sb.istt(row, w.jid), 1);
    else dspaxfapn(az, pl, 1);
  };
  for (int kk = 1; kk <= 3; ++kk) {
    subplot(p.isubplt(kk));
    // Symbols are stored in pairs, standard then alternate: kk = 2 takes entries 3 and 4.
    int istd = sb.isymbstt(2 * kk - 1), ialt = sb.isymbstt(2 * kk);
    sdspaxsymb(istd, ialt, 1);
    axis(j, kk, p.icolinitopt);
    axis(k, kk, p.icolfinopt);
    istd = 13;
    ialt = 14;
    sdspaxsymb(istd, ialt, 1);
    // Without this reset the trials would take the colour of the optimised tensor just drawn.
    int colour = w.linecolor;
    slinecolor(colour, 1);
    float size = 0;
    // The size is read here and restored after the trials; otherwise it would shrink fourfold with
    // each net, to 1/4, 1/16 and 1/64.
    ssymbolsize(size, 3);
    float quarter = 0.25f * size;
    ssymbolsize(quarter, 1);
    dspaxfapn(&sb.rstt(t1, w.jazs(kk)), &sb.rstt(t1, w.jpls(kk)), nt);
    ssymbolsize(size, 1);
  }
  if (!box_drawn) return;
  subplot(kBoxSub);
  const auto marker = [&](int row, int type, int colour) {
    ssymboltype(type, 1);
    slinecolor(colour, 1);
    ussymbol(&sb.rstt(row, jpar), &sb.rstt(row, w.jftm), 1);
  };
  marker(j, 3, p.icolinitopt);
  marker(k, 4, p.icolfinopt);
  int colour = w.linecolor;
  slinecolor(colour, 1);
  // The points join in row order, which is rising parameter order because fill_trials steps the
  // value upwards. Their misfits must already be computed.
  usline(&sb.rstt(t1, jpar), &sb.rstt(t1, w.jftm), nt);
}

}  // namespace qov::optpages
