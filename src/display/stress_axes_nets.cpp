// Stress axes stereonet page (answers 100, 101, 102): nets of S1, S2 and S3
// with their symbol pairs, and the r0 panel (line against tensor number or histogram).
#include <string>

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "display/stress_display.h"
#include "histogram/histogram.h"
#include "plot/plot.h"
#include "stress/stress.h"

namespace qov {

namespace {

// Plots the displayed tensors' principal axes on three nets and their r0 values in one panel. The
// column numbers and range come from sttdisplayset, so the menu entry must have filled it first.
// The row helpers return pointers to the first displayed row, and the drawing calls then take a
// count from there. Columns 16 and 17 of rstt are scratch space that other page blocks overwrite
// too, so nothing may rely on them between blocks.
constexpr int kNetSubplot[3] = {6, 5, 4};
constexpr std::string_view kNetName[3] = {"S1", "S2", "S3"};

void to_subplot(int k) { ssubplot(k, 1); }

void set_label(std::string_view text, int k) {
  FText<80> t(text);
  int on = 1;
  srepstereolabel1(t, on, k, 1);
}

// Rows i1sttd.. of an rstt or istt column.
float* rrow(int col) { return sttrcol(col) + (sttdisplayset.i1sttd - 1); }
// Writable, because answer 102 fills column 4 through it.
int* irow(int col) { return sttblk1.istt.col(col) + (sttdisplayset.i1sttd - 1); }
const int* ids() { return irow(sttcol(sttblk1.ividstt)); }

}  // namespace

void sttdwindow(float x1, float x2, float y1, float y2) {
  float xcm0 = 0, ycm0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
  int iso = 0;
  sus2cm3(xcm0, ycm0, xl, yl, a, b, c, d, iso, 3);
  // Clears what the first call may have left in iso; the second call passes the same centimetre
  // values back with new user limits.
  iso = 0;
  sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, iso, 1);
}

void sttdhstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& ihst) {
  ghstsize(xmin, xmax, ymin, ymax, ihst);
  if (ymax != 0.0f) return;
  ymax = 1.0f;
  shstyext(ymin, ymax, ihst, 1);
}

void sttdnets(int code) {
  const SttDisplaySet& s = sttdisplayset;
  SttBlk1& b = sttblk1;
  const int n = sttdcount();
  srepstereo0(7);
  set_label(sttblk2.filstt.sv(), 6);
  set_label(sttblk2.titstt.sv(), 5);
  FText<9> digits;
  int nchar = 0;
  intg2char(digits, nchar, 9, n);
  set_label(std::string("N = ") + std::string(digits.sv().substr(0, static_cast<std::size_t>(nchar))), 3);
  // The symbols lie in pairs: k = 2 takes entries 3 and 4 and draws S2 in subplot 5.
  for (int k = 1; k <= 3; ++k) {
    to_subplot(kNetSubplot[k - 1]);
    set_label(kNetName[k - 1], 4);
    repstereo();
    int istd = b.isymbstt(2 * k - 1), ialt = b.isymbstt(2 * k);
    sdspaxsymb(istd, ialt, 1);
    if (code == 102) {
      float* x = rrow(16);
      float* y = rrow(17);
      int* hemi = irow(4);
      // A frame takes 9 floats, so a range starting at tensor 3 begins at offset 18.
      spmg2cc(x, y, hemi, b.sgstt.data() + 9 * (s.i1sttd - 1), n, k);
      if (s.iplotidsttd == 1) daxi1(x, y, hemi, ids(), n);
      else dax1(x, y, hemi, n);
    } else {
      const float* az = rrow(s.jazs(k));
      const float* pl = rrow(s.jpls(k));
      if (s.iplotidsttd == 1) dspaxfapin(az, pl, ids(), n);
      else dspaxfapn(az, pl, n);
    }
  }
}

void sttdr0hist() {
  const SttDisplaySet& s = sttdisplayset;
  int h = qovhisblk.ihstnum(4);
  // Without the clearing, a repeated answer would add the same values to the earlier counts.
  hstclear(h);
  hstadd(rrow(s.jr0), sttdcount(), h);
  hstcompend(h);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  sttdhstsize(xmin, xmax, ymin, ymax, h);
  to_subplot(9);
  sttdwindow(xmin, xmax, ymin, ymax);
  int itype = 1;
  shstplotype(itype, h, 1);
  hstfrmplt(h);
  hstvalplt(h);
}

void sttdr0line() {
  const SttDisplaySet& s = sttdisplayset;
  to_subplot(9);
  float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
  FText<30> walab;
  int nawdig = 0, nasubint = 0, nlabintk = 0;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, 4, 3);
  // One free place is left at both ends: tensors 1 to 20 give an axis from 0 to 21.
  int iorig = s.i1sttd - 1;
  const int iend0 = s.i2sttd + 1;
  if (s.lautoaxsttd) {
    int o = 0, e = 0, inc = 0, nsub = 0, nlab = 0;
    int2ax2(o, e, inc, nsub, nlab, iorig, iend0, 0, 100);
    // The fitted end e is dropped; the axis still stops at iend0.
    iorig = o;
    waud = static_cast<float>(inc);
    nasubint = nsub;
    nlabintk = nlab;
  }
  usa1 = wau1 = static_cast<float>(iorig);
  usa2 = wau2 = static_cast<float>(iend0);
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, 4, 1);
  int ix = 4, iy = 5;
  s1bx2ax(ix, iy, 1, 1);
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  g1axbd(x1, x2, 4);
  g1axbd(y1, y2, 5);
  sttdwindow(x1, x2, y1, y2);
  d1bx2d(1);
  const int n = sttdcount();
  float* x = rrow(16);
  // The abscissa is the tensor's number in the set, so a range from 5 plots at 5, 6, 7.
  for (int i = 0; i < n; ++i) x[i] = static_cast<float>(s.i1sttd + i);
  usline(x, rrow(s.jr0), n);
}

}  // namespace qov
