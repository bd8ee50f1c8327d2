// The lazy computation of the fault-by-tensor results, the fault and tensor
// number axes, and the pages of all tensors against all faults with the table.
#include <cmath>
#include <string>

#include "analysis/analysis.h"
#include "analysis/menu_state.h"
#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "display/display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

// Draws and tabulates the results of a tensor range against the whole fault set. fsxsttcompute
// brings the result matrices up to the last tensor of the range, fsxsttnumberaxes then sets axis 3
// (faults) and axis 4 (tensors), and fsxsttallpages draws the panels of a menu code and writes the
// table to the terminal. That order matters: the error matrix reads the computed results, and the
// frames take their bounds from those two axes. The curves overwrite work column 16 of the tensor
// table, and the global error curve overwrites axis 1.
void intline(std::string_view text, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {text, v}); }

// The user window of the current subplot set again on its own centimetre box.
void set_window(float xmin, float xmax, float ymin, float ymax, int isoxy) {
  // The first call fetches the box and the old window, the second hands the same box back with the
  // new bounds. The old bounds and isotropy flag are read only because the call returns them.
  float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
  int iso = 0;
  sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 3);
  sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, isoxy, 1);
}

// Box 1 on axes ix, iy over their bounds in the current subplot, drawn.
void box_frame(int ix, int iy) {
  // The bounds are asked from the axes themselves, so both axes must be set before this call.
  s1bx2ax(ix, iy, 1, 1);
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  g1axbd(x1, x2, ix);
  g1axbd(y1, y2, iy);
  set_window(x1, x2, y1, y2, 0);
  d1bx2d(1);
}

// The parameter is a copy, so callers can pass constants and nothing done to it reaches them.
void use_subplot(int isub) { ssubplot(isub, 1); }

// A number axis over [origin, end], rounded when asked.
void number_axis(int iaxis, int origin, int end, bool lauto, const char* label) {
  // All attributes are read first because they are written back together: what is not changed
  // below stays as it was on the axis.
  float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
  FText<25> walab;
  int nawdig = 0, nasub = 0, nlab = 0;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasub, nlab, iaxis, 3);
  // Without rounding the given bounds stand, and the axis keeps its earlier step, subdivisions and
  // label count.
  if (lauto) {
    int inc = 0;
    int o = origin, e = end;
    int2ax2(o, e, inc, nasub, nlab, o, e, 0, 110);
    origin = o;
    end = e;
    waud = static_cast<float>(inc);
  }
  usa1 = wau1 = static_cast<float>(origin);
  usa2 = wau2 = static_cast<float>(end);
  // A null label leaves the label that was read from the axis, as the tensor axis does.
  if (label != nullptr) walab = label;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasub, nlab, iaxis, 1);
}

// A histogram of n values from p drawn in subplot isub over its own extent.
void histogram_in(int ihst, const float* p, int n, int isub) {
  // The extent is asked after the values are added and the histogram completed, so the window fits
  // these values and not the number axes.
  hstclear(ihst);
  hstadd(p, n, ihst);
  hstcompend(ihst);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  ghstsize(xmin, xmax, ymin, ymax, ihst);
  use_subplot(isub);
  set_window(xmin, xmax, ymin, ymax, 0);
  hstfrmplt(ihst);
  hstvalplt(ihst);
}

// Work column 16 of rstt: the tensor numbers of the range.
const float* tensor_numbers(const FsxsttVisit& v) {
  // The pointer returned is to the first row of the range: for tensors 5 to 8 its elements 0 to 3
  // are 5, 6, 7 and 8. The next call overwrites the column.
  for (int k = v.istt1; k <= v.istt2; ++k) sttblk1.rstt(k, 16) = static_cast<float>(k);
  return &sttblk1.rstt(v.istt1, 16);
}

// The text alignment is read before the page texts and put back after them, so that a change made
// there does not reach the panels.
void information_texts(int code) {
  int isub = 16;
  ssubplot(isub, 1);
  int align0 = 0;
  stextalign(align0, 3);
  cmplotpageinfo({.icmd = code});
  stextalign(align0, 1);
}

// Fault net in the first of the four subplots, then one net for each principal axis. The three
// axis nets are all drawn and labelled before the axes are added in a second pass over the same
// subplots.
void stereonets(const FsxsttVisit& v) {
  const FsxsttKept& k = fsxsttkept;
  // Both nodal planes are asked for as the plane count plus 10, for example 12 with two planes;
  // otherwise the number of the one plane is passed.
  const int iplane = k.lbothnp ? fsblk1.nmultfs + 10 : v.ipl1;
  fs2stepltc1(k.isubplt(1), iplane, k.iplotidfs == 1 ? 1 : 0, k.istereofs, fsxsttparam3.icolorglob, 1, fsblk1.nfs);
  srepstereo0(7);
  int on = 1, lab = 6;
  FText<15> text = sttblk2.filstt.sv();
  srepstereolabel1(text, on, lab, 1);
  lab = 5;
  text = sttblk2.titstt.sv();
  srepstereolabel1(text, on, lab, 1);
  FText<4> count;
  // Only the nchar characters used are taken, so 25 tensors give "N = 25" without padding. Four
  // digits and the prefix make 8 characters, which fit the 9 of ntext.
  int nchar = 0;
  intg2char(count, nchar, 4, sttblk1.nstt);
  const FText<9> ntext(std::string("N = ") + std::string(count.sv().substr(0, static_cast<std::size_t>(nchar))));
  text = ntext.sv();
  lab = 3;
  srepstereolabel1(text, on, lab, 1);
  for (int s = 1; s <= 3; ++s) {
    use_subplot(k.isubplt(s + 1));
    text = k.plotnam(s + 1).sv();
    lab = 4;
    srepstereolabel1(text, on, lab, 1);
    repstereo();
  }
  SttBlk1& sb = sttblk1;
  for (int s = 1; s <= 3; ++s) {
    use_subplot(k.isubplt(s + 1));
    // Symbols are stored in pairs, one pair per axis: S2 takes entries 3 and 4.
    int isymstd = sb.isymbstt(2 * s - 1), isymalt = sb.isymbstt(2 * s);
    sdspaxsymb(isymstd, isymalt, 1);
    const float* az = &sb.rstt(v.istt1, v.jazs(s));
    const float* pl = &sb.rstt(v.istt1, v.jpls(s));
    if (k.iplotidstt == 1) {
      dspaxfapin(az, pl, &sb.istt(v.istt1, v.jidstt), v.nsttdisp);
    } else {
      dspaxfapn(az, pl, v.nsttdisp);
    }
  }
}

// The global error of the tensors against their number, in subplot isub.
void global_error_curve(const FsxsttVisit& v, int isub) {
  use_subplot(isub);
  const SttBlk1& sb = sttblk1;
  // Both extremes start from the first tensor, so a value above the maximum cannot also be below
  // the minimum and one test per value is enough. The range must hold at least one tensor.
  float ymin = sb.rstt(v.istt1, v.jftm), ymax = ymin;
  for (int k = v.istt1 + 1; k <= v.istt2; ++k) {
    const float e = sb.rstt(k, v.jftm);
    if (e > ymax) {
      ymax = e;
    } else if (e < ymin) {
      ymin = e;
    }
  }
  // Whole bounds around the errors: 3.2 to 17.6 gives 3 to 18. The added 1 keeps the top above the
  // maximum even when that is a whole number, and makes the range non-empty when all errors are
  // equal.
  int origin = static_cast<int>(std::trunc(ymin)), end = static_cast<int>(std::trunc(ymax)) + 1;
  int inc = 0, nsub = 0, nlab = 0;
  int2ax2(origin, end, inc, nsub, nlab, origin, end, 0, 210);
  // Axis 7 is the template: its attributes are read, given the new bounds, step and label, and
  // stored as axis 1, while axis 7 itself is left as it was.
  float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
  FText<25> walab;
  int nawdig = 0, nasub = 0, nlab7 = 0;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasub, nlab7, 7, 3);
  usa1 = wau1 = static_cast<float>(origin);
  usa2 = wau2 = static_cast<float>(end);
  waud = static_cast<float>(inc);
  walab = v.lnamset.sv();
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nsub, nlab7, 1, 1);
  box_frame(4, 1);
  usline(tensor_numbers(v), &sb.rstt(v.istt1, v.jftm), v.nsttdisp);
}

// The error matrix by misfit class in subplot isub, with its legend.
void error_matrix(const FsxsttVisit& v, int isub) {
  const FsxsttParam3& p = fsxsttparam3;
  // Line colour, fill colour and fill style are kept here and put back at the end; the text
  // alignment is put back once the legend is written.
  int line0 = 0, fill0 = 0, style0 = 0, align0 = 0;
  slinecolor(line0, 3);
  sfillcolor(fill0, 3);
  sfillstyle(style0, 3);
  int style = 1, black = 1, align = -5;
  sfillstyle(style, 1);
  slinecolor(black, 1);
  stextalign(align0, 3);
  stextalign(align, 1);
  // Points 0 to 4 are a closed legend square of 0.5 cm. Points 5 to 9 are the polygon being drawn,
  // first for the legend and later for the matrix cells.
  float xplt[10] = {0, 0.5f, 0.5f, 0, 0}, yplt[10] = {0, 0, 0.5f, 0.5f, 0};
  for (int k = 1; k <= p.nlevel; ++k) {
    for (int i = 0; i < 5; ++i) {
      xplt[i + 5] = xplt[i] + 18.5f;
      yplt[i + 5] = yplt[i] + 25.0f - static_cast<float>(k - 1);
    }
    int colour = p.ivaluelevel(k);
    sfillcolor(colour, 1);
    cmpolygon(xplt + 5, yplt + 5, 5);
    FText<9> bound;
    int nchar = 0;
    real2charf1(bound, nchar, 1, 9, p.rvaluelevel(k));
    // The upper bound of the class, 0.3 cm right of the square at half its height: for class 1 at
    // 19.3 and 25.25.
    cmtext2(xplt[6] + 0.3f, (yplt[6] + yplt[7]) / 2.0f, bound.sv().substr(0, static_cast<std::size_t>(nchar)));
  }
  stextalign(align0, 1);
  use_subplot(isub);
  box_frame(4, 3);
  // A unit cell centred on its numbers: tensor 3 and fault 2 cover 2.5 to 3.5 by 1.5 to 2.5. The
  // extra unit at each end of the number axes leaves room for the outer half cells.
  const float sx[5] = {-0.5f, 0.5f, 0.5f, -0.5f, -0.5f}, sy[5] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f};
  // No start-up colour is -1, so the first cell sets its colour instead of keeping that of the
  // legend; after that the colour is set only when it changes.
  int last = -1;
  for (int i = 1; i <= fsblk1.nfs; ++i) {
    // Points at tensor 1 of fault i. Results of one fault lie kFsxsttFs elements apart, so tensor
    // j is at (j - 1) * kFsxsttFs, counted from tensor 1 and not from the start of the range.
    const float* e = &fsxsttblk.rfsxstt(i, 1, fsxsttblk.kerr);
    for (int j = v.istt1; j <= v.istt2; ++j) {
      for (int m = 0; m < 5; ++m) {
        xplt[m + 5] = sx[m] + static_cast<float>(j);
        yplt[m + 5] = sy[m] + static_cast<float>(i);
      }
      int colour = fsxsttclasscolor(e[static_cast<std::ptrdiff_t>(j - 1) * kFsxsttFs]);
      if (colour != last) {
        sfillcolor(colour, 1);
        last = colour;
      }
      uspolygon(xplt + 5, yplt + 5, 5);
    }
  }
  slinecolor(line0, 1);
  sfillcolor(fill0, 1);
  sfillstyle(style0, 1);
}

}  // namespace

// nsttdone means that every tensor from 1 up to it is computed, so the work starts at nsttdone + 1
// even when the range begins later; a gap would break that meaning. With 10 done and a range
// ending at 25, tensors 11 to 25 are computed, and a later range ending at 20 returns at once.
void fsxsttcompute(FsxsttVisit& v) {
  if (v.nsttdone >= v.istt2) return;
  kFsxSttAnaly.head();
  line(dashes(43));
  line("COMPUTATION OF");
  line("   Shear and normal stress");
  line("   Angle between shear stress and slip");
  line("   Predicted rake");
  line("   r0 to match rake");
  intline("already done up to stress tensor #", v.nsttdone);
  line("Starting new computation:");
  intline("   from stress tensor  #", v.nsttdone + 1);
  intline("   up to stress tensor #", v.istt2);
  sttonfs2(v.nsttdone + 1, v.istt2, kMisfitRatios);
  v.nsttdone = v.istt2;
  line("NEW COMPUTATION DONE");
  line(dashes(43));
}

// Each axis runs one unit beyond its data on both sides, before any rounding. Tensors 5 to 8 give
// 4 to 9.
void fsxsttnumberaxes(const FsxsttVisit& v) {
  const FsxsttKept& k = fsxsttkept;
  number_axis(3, 0, fsblk1.nfs + 1, k.lautofs, fsblk1.nmultfs == 1 ? "Fault & Slip nb" : "Fault Plane Solution nb");
  number_axis(4, v.istt1 - 1, v.istt2 + 1, k.lautostt, nullptr);
}

void fsxsttsttable(const FsxsttVisit& v) {
  const int out = iocom.iunstdout;
  const SttBlk1& sb = sttblk1;
  // Tensor numbers from 1000 on take a fourth column.
  const bool wide = v.istt2 >= 1000;
  // The rule is as long as a row: ten columns of 6, one of 8, the number column and 13 bars make
  // 84 with three digits, 85 with four.
  const std::string dashes(wide ? 85 : 84, '-');
  line(out, dashes);
  line(out, "Stress tensors parameters");
  fio::write(out, "(1x,a,a)", {"Error type = ", sttblk2.varsttnam(sb.ivftmstt)});
  line(out, dashes);
  const std::string_view num = wide ? "i4" : "i3";
  // Each 13-wide heading spans the azimuth and plunge columns of one axis: 6 + 1 + 6 with the bar
  // between them.
  const std::string head1 = wide ? "(1x,'|',4x,'|',8x,4('|',6x),3('|',a13),'|')" : "(1x,'|',3x,'|',8x,4('|',6x),3('|',a13),'|')";
  fio::write(out, head1, {"S1", "S2", "S3"});
  const std::string head2 = std::string("(1x,'|',a") + (wide ? "4" : "3") + ",'|',a8,10('|',a6),'|')";
  fio::write(out, head2,
             {"#", "ftm", "r0", "theta", "phi", "psi", "azimth", "plunge", "azmith", "plunge", "azimth", "plunge"});
  // Angles are stored in radians and converted for the row; the error and r0 are printed as
  // stored.
  const std::string row = std::string("(1x,'|',") + std::string(num) + ",'|',f8.3,'|',f6.3,9('|',f6.1),'|')";
  for (int k = v.istt1; k <= v.istt2; ++k) {
    fio::write(out, row,
               {k, sb.rstt(k, v.jftm), sb.rstt(k, v.jr0), deg(sb.rstt(k, v.jthe)), deg(sb.rstt(k, v.jphi)),
                deg(sb.rstt(k, v.jpsi)), deg(sb.rstt(k, v.jazs(1))), deg(sb.rstt(k, v.jpls(1))),
                deg(sb.rstt(k, v.jazs(2))), deg(sb.rstt(k, v.jpls(2))), deg(sb.rstt(k, v.jazs(3))),
                deg(sb.rstt(k, v.jpls(3)))});
  }
  line(out, dashes);
}

// The results and number axes must be ready. Code 205 is the one page here that is not followed by
// the table.
void fsxsttallpages(int code, const FsxsttVisit& v) {
  information_texts(code);
  SttBlk1& sb = sttblk1;
  if (code == 200 || code == 201) stereonets(v);
  if (code == 200) {
    histogram_in(qovhisblk.ihstnum(4), &sb.rstt(v.istt1, v.jr0), v.nsttdisp, 7);
    histogram_in(qovhisblk.ihstnum(6), &sb.rstt(v.istt1, v.jftm), v.nsttdisp, 8);
  }
  if (code == 201) {
    use_subplot(7);
    box_frame(4, 5);
    usline(tensor_numbers(v), &sb.rstt(v.istt1, v.jr0), v.nsttdisp);
    global_error_curve(v, 8);
  }
  if (code == 205) {
    global_error_curve(v, 13);
    error_matrix(v, 20);
  }
  if (code == 210) error_matrix(v, 22);
  if (code != 205) fsxsttsttable(v);
}

}  // namespace qov
