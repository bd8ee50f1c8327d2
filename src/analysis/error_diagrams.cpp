// The error diagrams of the one-tensor page: error histogram and boxes, rake
// differences, cumulative error, s0, r0 and mu diagrams, rakes, sorted nets.
#include <cmath>
#include <string>

#include "analysis/analysis.h"
#include "analysis/menu_state.h"
#include "analysis/one_tensor_panels.h"
#include "axes/axes.h"
#include "dialog/dialog.h"
#include "display/display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

// The identity of the page routine whose panels these are.

struct AxisValues {
  float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
  FText<25> walab;
  int nawdig = 0, nasubint = 0, nlabintk = 0;
};
// The last argument of s1axis1 sets the direction: 3 fills the variables from axis iaxis, 1 in
// store_axis writes them back to it.
AxisValues read_axis(int iaxis) {
  AxisValues v;
  s1axis1(v.usa1, v.usa2, v.wau1, v.wau2, v.waud, v.walas, v.walab, v.nawdig, v.nasubint, v.nlabintk, iaxis, 3);
  return v;
}
// The values come by copy because s1axis1 takes them as variables it can also fill; the caller's
// set stays as it was.
void store_axis(AxisValues v, int iaxis) {
  s1axis1(v.usa1, v.usa2, v.wau1, v.wau2, v.waud, v.walas, v.walab, v.nawdig, v.nasubint, v.nlabintk, iaxis, 1);
}
// Axis 1 from a standard axis with new bounds and label.
AxisValues generic_from(int iaxis, float lo, float hi, const char* label) {
  // The step, digits and subdivisions stay those of the axis read, so a caller changes just the
  // fields that differ and then stores the result as axis 1.
  AxisValues v = read_axis(iaxis);
  v.usa1 = v.wau1 = lo;
  v.usa2 = v.wau2 = hi;
  v.walab = label;
  return v;
}

void use_subplot(int isub) { ssubplot(isub, 1); }

// Draws the frame of the current subplot, so use_subplot must come first. The position and lengths
// read with mode 3 go back unchanged; the user bounds a to d are replaced by those of axes ix and
// iy, which must be stored before the call.
void box_frame(int ix, int iy) {
  s1bx2ax(ix, iy, 1, 1);
  float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
  int iso = 0;
  sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 3);
  g1axbd(a, b, ix);
  g1axbd(c, d, iy);
  iso = 0;
  sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 1);
  d1bx2d(1);
}

// rfs column 10 := the fault numbers; the abscissa of every line diagram.
const float* abscissa() {
  // The column is refilled at each call, for the fault count of the moment. Columns 11 and 12 next
  // to it are scratch too: the cumulative, s0 and mu panels each fill them and draw from them
  // before they return.
  for (int j = 1; j <= fsblk1.nfs; ++j) fsblk1.rfs(j, 10) = static_cast<float>(j);
  return fsrcol(10);
}

// Points at the value of fault 1; the plotting calls read the nfs values that follow it, as the
// fault is the first index of the array.
const float* result(int it, int col) { return &fsxsttblk.rfsxstt(1, it, col); }

void plane_colour(int p) {
  int c = fsblk1.icolornpfs(p);
  slinecolor(c, 1);
}
void colour_back(const Fsnx1Args& a) {
  int c = a.visit.ilinecolor0;
  slinecolor(c, 1);
}

// On superposed pages the frame and labels come with the first tensor and later curves go over
// them; otherwise each tensor has its own page and needs its own frame.
bool first_frame(const Fsnx1Args& a, int it) { return it == a.visit.istt1 || !a.kept.lsuperpose; }

// ---- the panels ------------------------------------------------------------------

void error_histogram(int it, int isub) {
  int h = qovhisblk.ihstnum(5);
  // The same histogram serves every tensor, so it is emptied first; otherwise the errors of the
  // previous tensor would be counted again.
  hstclear(h);
  hstadd(result(it, fsxsttblk.kerr), fsblk1.nfs, h);
  hstcompend(h);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  ghstsize(xmin, xmax, ymin, ymax, h);
  use_subplot(isub);
  float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
  int iso = 0;
  // The subplot's place on the page is read and kept, while the user window is set to the bounds
  // ghstsize found for this histogram. The window has to be in place before the bars are drawn.
  sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 3);
  iso = 0;
  sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, iso, 1);
  hstfrmplt(h);
  hstvalplt(h);
}

void error_box(const Fsnx1Args& a, int it, int isub) {
  use_subplot(isub);
  if (first_frame(a, it)) {
    FText<25> label = a.visit.snamset;
    s1axlabel(label, 7, 1);
    box_frame(3, 7);
  }
  const float* x = abscissa();
  const int n = fsblk1.nfs;
  if (a.kept.lbothnp) {
    // The rake difference of each shown plane goes under the error curve in the plane's colour.
    // The visit's line colour is put back before the error itself is drawn, so that it stands
    // apart.
    for (int p = a.visit.ipl1; p <= a.visit.ipl2; ++p) {
      plane_colour(p);
      usline(x, result(it, fsxsttblk.kdrake(p)), n);
    }
    colour_back(a);
  }
  usline(x, result(it, fsxsttblk.kerr), n);
}

void rake_differences(const Fsnx1Args& a, int it) {
  FText<25> xlabel;
  // The label of axis 3 is shared with the other panels, so it is saved here and put back after
  // the loop, which may replace it by a nodal plane title.
  s1axlabel(xlabel, 3, 3);
  const float* x = abscissa();
  static constexpr const char* kY[2] = {"P1 Rake Difference (\xc2\xb0)", "P2 Rake Difference (\xc2\xb0)"};
  static constexpr const char* kX[2] = {"First nodal plane nb", "Second nodal plane nb"};
  for (int p = a.visit.ipl1; p <= a.visit.ipl2; ++p) {
    // Plane 1 goes to subplot 15 and plane 2 to subplot 14, below the error box of code 350 in
    // subplot 13.
    use_subplot(16 - p);
    if (first_frame(a, it)) {
      FText<25> label = fsblk1.nmultfs > 1 ? FText<25>(kX[p - 1]) : xlabel;
      s1axlabel(label, 3, 1);
      label = kY[p - 1];
      s1axlabel(label, 7, 1);
      box_frame(3, 7);
    }
    usline(x, result(it, fsxsttblk.kdrake(p)), fsblk1.nfs);
  }
  s1axlabel(xlabel, 3, 1);
}

void cumulative_error(int it) {
  const int n = fsblk1.nfs;
  const float* e = result(it, fsxsttblk.kerr);
  float c = 0.0f;
  for (int j = 1; j <= n; ++j) {
    // Running sum in fault order: errors of 10, 25 and 40 degrees give 10, 35 and 75 in column 11.
    // The last sum then fixes the top of the axis.
    c = j == 1 ? e[0] : c + e[j - 1];
    fsblk1.rfs(j, 11) = c;
  }
  const float* x = abscissa();
  use_subplot(14);
  // With no fault the axis spans one step of 30 degrees.
  int end = n >= 1 ? 30 * (static_cast<int>(std::trunc(c / 30.0f)) + 1) : 30;
  int origin = 0, inc = 0, nsub = 0, nlab = 0;
  int2ax2(origin, end, inc, nsub, nlab, origin, end, 0, 200);
  AxisValues v = generic_from(7, static_cast<float>(origin), static_cast<float>(end), "Cumulative Error (\xc2\xb0)");
  v.waud = static_cast<float>(inc);
  v.nasubint = nsub;
  store_axis(v, 1);
  box_frame(3, 1);
  usline(x, fsrcol(11), n);
}

void s0_to_activate(const Fsnx1Args& a, int it, int isub) {
  const int n = fsblk1.nfs;
  // Starting at 0.6 keeps the lower bound of the axis at 0.6 or less even when every fault has a
  // larger s0.
  float smin = 0.6f;
  for (int p = a.visit.ipl1; p <= a.visit.ipl2; ++p) {
    const float* tau = result(it, fsxsttblk.ktau(p));
    const float* sn = result(it, fsxsttblk.ksign(p));
    for (int j = 1; j <= n; ++j) {
      // This is the Coulomb line tau = mu (sn + 1/s0 - 1) solved for s0. With mu = 0.6, tau = 0.4
      // and sn = 0.5, d is 0.4 + 0.3 = 0.7 and s0 is about 0.857.
      const float d = tau[j - 1] + a.kept.rmufric * (1.0f - sn[j - 1]);
      float s0 = d == 0.0f ? 2.0f : a.kept.rmufric / d;
      // A quotient past what a float holds has a denominator of nothing
      // beside mu: taken as the zero one.
      if (!std::isfinite(s0)) s0 = 2.0f;
      // Values above 1, the 2 set for a zero denominator among them, are drawn together at 1.08,
      // just under the axis top of 1.1.
      if (s0 > 1.0f) s0 = 1.08f;
      fsblk1.rfs(j, 10 + p) = s0;
      smin = std::fmin(smin, s0);
    }
  }
  // A value whose tenfold is past what a float holds is a whole number.
  const float ten = 10.0f * smin;
  // Rounds the smallest s0 down to a tenth: 0.47 gives 4.7, then 4, then 0.4. All planes are
  // computed before this, since they share one axis.
  const float lower = std::isfinite(ten) ? std::trunc(ten) / 10.0f : smin;
  use_subplot(isub);
  store_axis(generic_from(6, lower, 1.1f, "s0 to activate"), 1);
  box_frame(3, 1);
  const float* x = abscissa();
  for (int p = a.visit.ipl1; p <= a.visit.ipl2; ++p) {
    plane_colour(p);
    usline(x, fsrcol(10 + p), n);
  }
  colour_back(a);
}

void r0_to_match(const Fsnx1Args& a, int it, int isub) {
  use_subplot(isub);
  if (first_frame(a, it)) {
    // The bounds are fixed and do not depend on the tensor, so curves superposed later still fit
    // the frame drawn for the first one.
    AxisValues v = generic_from(5, -0.1f, 1.1f, "r0 to match slip");
    v.waud = 0.2f;
    v.nasubint = 2;
    store_axis(v, 1);
    box_frame(3, 1);
  }
  float size0 = 0;
  int type0 = 0;
  // Symbol size and type are global plot settings; they are read here with mode 3 and written back
  // at the end, so that later panels find them unchanged.
  ssymbolsize(size0, 3);
  ssymboltype(type0, 3);
  float size = 0.1f;
  int type = -8;
  ssymbolsize(size, 1);
  ssymboltype(type, 1);
  const int n = fsblk1.nfs;
  const float r0 = sttblk1.rstt(it, a.visit.jr0);
  // The tensor's own r0 is marked at both ends of the fault range: with 10 faults the marks stand
  // at 0.25 and 10.75, clear of the points at 1 to 10.
  const float mx[2] = {0.25f, static_cast<float>(n) + 0.75f}, my[2] = {r0, r0};
  ussymbol(mx, my, 2);
  const float* x = abscissa();
  for (int p = a.visit.ipl1; p <= a.visit.ipl2; ++p) {
    plane_colour(p);
    // Each plane has its own symbol as well as its own colour.
    int t = p == 1 ? 3 : 4;
    ssymboltype(t, 1);
    ussymbol(x, result(it, fsxsttblk.kr0match(p)), n);
  }
  colour_back(a);
  ssymbolsize(size0, 1);
  ssymboltype(type0, 1);
}

void mu_to_activate(const Fsnx1Args& a, int it, int isub) {
  const int n = fsblk1.nfs;
  // Starting at 1 gives an axis top of at least 1.1, so small coefficients do not stretch the
  // diagram.
  float mmax = 1.0f;
  bool unbounded = false;
  // An s0 of 0 puts the Coulomb line infinitely high: every coefficient
  // brings a fault to slip, and the mu to activate is 0.
  const bool zero_s0 = a.kept.s0fix == 0.0f;
  if (zero_s0) {
    kFsnx1StAnal.warning();
    fio::write(iocom.iunstdout, "(1x,a,1x,f6.3)", {"s0 when fixed (for mu) =", a.kept.s0fix});
    line("DIVISION BY ZERO IN mu = tau / (sn + 1/s0 - 1)");
    line("==> mu to activate RESET to 0");
    warningtail00();
  }
  for (int p = a.visit.ipl1; p <= a.visit.ipl2; ++p) {
    const float* tau = result(it, fsxsttblk.ktau(p));
    const float* sn = result(it, fsxsttblk.ksign(p));
    for (int j = 1; j <= n; ++j) {
      if (zero_s0) {
        fsblk1.rfs(j, 10 + p) = 0.0f;
        continue;
      }
      // The same Coulomb line solved for mu at a fixed s0. With s0 = 0.5, sn = 0.4 and tau = 0.7,
      // d is 0.4 + 2 - 1 = 1.4 and mu is 0.5.
      const float d = sn[j - 1] + 1.0f / a.kept.s0fix - 1.0f;
      const float mu = tau[j - 1] / d;
      if (d == 0.0f || !std::isfinite(mu)) {
        // No friction coefficient brings this plane to slip at this s0:
        // drawn at the top of the axis, out of its bound.
        fsblk1.rfs(j, 10 + p) = NAN;
        unbounded = true;
        continue;
      }
      fsblk1.rfs(j, 10 + p) = mu;
      mmax = std::fmax(mmax, mu);
    }
  }
  // A value whose tenfold is past what a float holds is a whole number,
  // a tenth above it the same float.
  const float ten = 10.0f * mmax;
  // Goes to the next tenth above the largest value: 1.37 gives 13 + 1 = 14, so 1.4.
  const float upper = std::isfinite(ten) ? (std::trunc(ten) + 1.0f) / 10.0f : mmax;
  if (unbounded) {
    for (int p = a.visit.ipl1; p <= a.visit.ipl2; ++p)
      for (int j = 1; j <= n; ++j)
        if (std::isnan(fsblk1.rfs(j, 10 + p))) fsblk1.rfs(j, 10 + p) = upper;
  }
  use_subplot(isub);
  AxisValues v = generic_from(5, 0.0f, upper, "mu to activate");
  v.waud = 0.1f;
  v.nawdig = 1;
  v.nasubint = 2;
  store_axis(v, 1);
  box_frame(3, 1);
  const float* x = abscissa();
  for (int p = a.visit.ipl1; p <= a.visit.ipl2; ++p) {
    plane_colour(p);
    usline(x, fsrcol(10 + p), n);
  }
  colour_back(a);
}

void rakes(const Fsnx1Args& a, int it, int isub) {
  use_subplot(isub);
  FText<25> label = "Rake";
  s1axlabel(label, 12, 1);
  box_frame(3, 12);
  const float* x = abscissa();
  const int n = fsblk1.nfs;
  for (int p = a.visit.ipl1; p <= a.visit.ipl2; ++p) {
    plane_colour(p);
    // The rake from the tensor's results and the one from the fault data share the plane's colour,
    // so each pair of curves can be compared.
    usline(x, result(it, fsxsttblk.kprake(p)), n);
    usline(x, fsrcol(a.visit.jrak(p)), n);
  }
  colour_back(a);
}

// Subplot of a code in a table row, 0 when the code has no such panel.
struct CodeSub {
  int code, isub;
};
// Zero can mean "not drawn" because the subplots in the tables are positive; error_panels tests
// the result directly as a condition.
int sub_of(std::initializer_list<CodeSub> rows, int code) {
  for (const CodeSub& r : rows)
    if (r.code == code) return r.isub;
  return 0;
}

}  // namespace

void sorted_nets(const Fsnx1Args& a, int it) {
  const float t = fsxsttparam3.rvaluelevel(2);
  const int n = fsblk1.nfs;
  // Column 4 will hold the subplot of each fault. Errors up to the threshold start at 4, the
  // others at 7, and a NaN error fails the comparison and joins the others.
  for (int j = 1; j <= n; ++j) fsblk1.ifs(j, 4) = t >= fsxsttblk.rfsxstt(j, it, fsxsttblk.kerr) ? 4 : 7;
  const int iplane = a.kept.lbothnp ? fsblk1.nmultfs + 10 : a.visit.ipl1;
  int subs[2] = {4, 7};
  for (int k = 1; k <= 3; ++k) {
    // Subplots and fault codes step down together, before the plot call, so they keep matching: 3
    // and 6 for net type 1, 2 and 5 for type 2, 1 and 4 for type 3.
    --subs[0];
    --subs[1];
    for (int j = 1; j <= n; ++j) --fsblk1.ifs(j, 4);
    fs2stepltc3(subs, 2, iplane, a.kept.iplotidfs, k, fsxsttparam3.icolorstt, 3, 3, 4, a.visit.ifs1, a.visit.ifs2);
  }
}

void sorted_nets_legend(const Fsnx1Args& a) {
  FText<9> value;
  int nchar = 0;
  real2charf1(value, nchar, 1, 9, fsxsttparam3.rvaluelevel(2));
  // Only the first nchar characters hold the number; cutting there keeps the padding out of the
  // legend.
  const std::string v(value.sv().substr(0, static_cast<std::size_t>(nchar)));
  const std::string name(trimmed(a.visit.snamset.sv()));
  int align = -2;
  // The alignment is not put back here: page_header saves it before the call and restores it
  // afterwards.
  stextalign(align, 1);
  const FText<35> left(name + " =< " + v), right(name + " > " + v);
  cmtext2(6.5f, 26.5f, left.sv());
  cmtext2(14.5f, 26.5f, right.sv());
}

void error_panels(const Fsnx1Args& a, int it) {
  const int code = a.ichoice;
  // The tests are independent, so one code can draw several panels: 351 gives the error box in 13,
  // s0 in 14 and r0 in 15. A new code needs a row for each of its panels, with subplots that do
  // not collide with the nets and the Mohr diagram.
  if (int s = sub_of({{300, 13}, {346, 29}}, code)) error_histogram(it, s);
  if (int s = sub_of(
          {{301, 13}, {310, 13}, {320, 13}, {330, 13}, {350, 13}, {351, 13}, {352, 13}, {370, 13}, {345, 29}}, code))
    error_box(a, it, s);
  if (code == 350) rake_differences(a, it);
  if (code == 310) cumulative_error(it);
  if (int s = sub_of({{320, 14}, {351, 14}, {345, 27}, {346, 27}}, code)) s0_to_activate(a, it, s);
  if (int s = sub_of({{330, 14}, {351, 15}}, code)) r0_to_match(a, it, s);
  if (int s = sub_of({{340, 13}, {352, 15}, {345, 28}, {346, 28}}, code)) mu_to_activate(a, it, s);
  if (int s = sub_of({{352, 14}, {370, 14}, {345, 30}, {346, 30}}, code)) rakes(a, it, s);
}

}  // namespace qov
