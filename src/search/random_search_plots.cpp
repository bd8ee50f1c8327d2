// The page of the random tensor search: the fault stereonet, the S1, S2, S3
// of every tensor tried and the growing r0 and global-error histograms.
#include <string>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "display/display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "plot/plot.h"
#include "search/search.h"
#include "stress/stress.h"

namespace qov {

namespace {

// Subplots of the page: the faults, the nets of S1, S2, S3 (7 - k for Sk),
// the r0 and the global-error histograms.
constexpr int kFaultSub = 3;
constexpr int kR0Sub = 8, kErrSub = 7;
int axis_subplot(int k) { return 7 - k; }

// The two histograms: the r0 slot and the average-misfit slot of the
// standard histograms.
int r0_histogram() { return qovhisblk.ihstnum(4); }
int err_histogram() { return qovhisblk.ihstnum(6); }

// Plot style and y-extrema type of each histogram at the entry of a visit.
struct Saved {
  int style = 0, yext = 0;
};
Saved saved_r0, saved_err;

Saved save(int ihst) {
  Saved s;
  shstplotstyle(s.style, ihst, 3);
  shstyextype(s.yext, ihst, 3);
  return s;
}
void restore(const Saved& s, int ihst) {
  Saved v = s;
  shstplotstyle(v.style, ihst, 1);
  shstyextype(v.yext, ihst, 1);
}
void take_over(int ihst) {
  int style = ransearchblk.istyleran, yext = 0, type = 1;
  shstplotstyle(style, ihst, 1);
  shstyextype(yext, ihst, 1);
  shstplotype(type, ihst, 1);
}

void select(int isub) { ssubplot(isub, 1); }

// Cleared; with plotting, its y extent estimated from the number to try,
// the subplot's window set to its extent, its count label and frame drawn.
void histogram_frame(int ihst, int isub, float coef) {
  const RanSearchBlk& r = ransearchblk;
  hstclear(ihst);
  if (r.iplotran != 1) return;
  select(isub);
  int ih = ihst;
  float ymin = 0.0f, ymax = 0.0f;
  shstyextest(ymin, ymax, r.ntryran, coef, ih, 3);
  float xmin = 0.0f, xmax = 0.0f;
  ghstsize(xmin, xmax, ymin, ymax, ih);
  float xcm0 = 0, ycm0 = 0, xlcm = 0, ylcm = 0, xu1 = 0, xu2 = 0, yu1 = 0, yu2 = 0;
  int iso = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xu1, xu2, yu1, yu2, iso, 3);
  iso = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xmin, xmax, ymin, ymax, iso, 1);
  // "N = " and up to 10 digits (the most tensors to try).
  FText<10> digits;
  int nd = 0;
  intg2char(digits, nd, 10, r.ntryran);
  FText<25> label(std::string("N = ") + std::string(digits.sv().substr(0, static_cast<std::size_t>(nd))));
  int on = 1, k = 6;
  shstlabel(label, on, k, ihst, 1);
  hstfrmplt(ih);
}

}  // namespace

void ranplotentry() {
  srepstereo0(5);
  saved_r0 = save(r0_histogram());
  saved_err = save(err_histogram());
  take_over(r0_histogram());
  take_over(err_histogram());
}

void ranplotexit() {
  shstplotstyle(ransearchblk.istyleran, err_histogram(), 3);
  restore(saved_r0, r0_histogram());
  restore(saved_err, err_histogram());
}

void ranplotpage(int ifp) {
  const RanSearchBlk& r = ransearchblk;
  if (r.iplotran == 1) {
    srepstereo0(7);
    for (int k = 1; k <= 3; ++k) {
      select(axis_subplot(k));
      FText<15> label(r.plotnam(k).sv());
      int on = 1, corner = 4;
      srepstereolabel1(label, on, corner, 1);
      repstereo();
    }
    // Plane choices 1 and 2 show that plane; the others every plane.
    const int iplane = ifp == 1 || ifp == 2 ? ifp : ifp == 3 || ifp == 4 ? fsblk1.nmultfs + 1 : 4;
    fs2stepltc1(kFaultSub, iplane, r.iplotidran, 1, 0, 1, fsblk1.nfs);
  }
  histogram_frame(r0_histogram(), kR0Sub, 0.2f);
  histogram_frame(err_histogram(), kErrSub, 0.4f);
}

void ranplotaxes(int it1, int it2) {
  const SttBlk1& b = sttblk1;
  const int n = it2 - it1 + 1;
  for (int k = 1; k <= 3; ++k) {
    select(axis_subplot(k));
    int std = b.isymbstt(2 * k - 1), alt = b.isymbstt(2 * k);
    sdspaxsymb(std, alt, 1);
    dspaxfapn(b.rstt.col(b.jsttacol(b.ivazstt(k))) + it1 - 1, b.rstt.col(b.jsttacol(b.ivplstt(k))) + it1 - 1, n);
  }
}

void ranplothist() {
  int ih = r0_histogram();
  select(kR0Sub);
  hstvalplt(ih);
  ih = err_histogram();
  select(kErrSub);
  hstvalplt(ih);
}

}  // namespace qov
