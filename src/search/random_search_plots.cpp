// The page of the random tensor search: the fault stereonet, the S1, S2, S3
// of every tensor tried and the growing r0 and global-error histograms.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "display/display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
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

// Whether each histogram is drawn in the current run (plotting on, its
// extent scaled on the page).
bool draw_r0 = false, draw_err = false;

void frame_value(std::string_view text, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,g12.6)", {text, v}); }
void frame_number(int ihst) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"Histogram nb =", ihst}); }

// Cleared; with plotting, its y extent estimated from the number to try (an
// estimate of no extent, for a few tensors, widened to that number, the most
// a bin can count), the subplot's window set to its extent, its count label
// and frame drawn. False without plotting, or when its extent cannot be
// scaled on the page: then it is not drawn in this run.
bool histogram_frame(int ihst, int isub, float coef) {
  const RanSearchBlk& r = ransearchblk;
  hstclear(ihst);
  if (r.iplotran != 1) return false;
  select(isub);
  int ih = ihst;
  float ymin = 0.0f, ymax = 0.0f;
  shstyextest(ymin, ymax, r.ntryran, coef, ih, 3);
  if (!(ymax > ymin)) {
    kSttRanSearc.warning();
    frame_number(ihst);
    frame_value("Estimated ymax =", ymax);
    line("Y EXTENT OF THE HISTOGRAM IS EMPTY");
    ymax = ymin + static_cast<float>(r.ntryran);
    frame_value("==> RESET ymax =", ymax);
    warningtail00();
    shstyext(ymin, ymax, ih, 1);
  }
  float xmin = 0.0f, xmax = 0.0f;
  ghstsize(xmin, xmax, ymin, ymax, ih);
  float xcm0 = 0, ycm0 = 0, xlcm = 0, ylcm = 0, xu1 = 0, xu2 = 0, yu1 = 0, yu2 = 0;
  int iso = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xu1, xu2, yu1, yu2, iso, 3);
  if (!scalable(xmin, xmax, xlcm) || !scalable(ymin, ymax, ylcm)) {
    kSttRanSearc.warning();
    frame_number(ihst);
    frame_value("xmin =", xmin);
    frame_value("xmax =", xmax);
    frame_value("ymin =", ymin);
    frame_value("ymax =", ymax);
    line("WINDOW TOO NARROW OR TOO WIDE FOR THE PAGE");
    line("==> HISTOGRAM NOT DRAWN");
    warningtail00();
    return false;
  }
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
  return true;
}

// The counts drawn over the earlier drawings, each bar cut at the top of the
// frame: the estimated extent may fall short of the counts reached.
void draw_counts(int ihst, int isub) {
  BlkHst8& s = blkhst8;
  select(isub);
  int ih = ihst;
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  ghstsize(xmin, xmax, ymin, ymax, ih);
  const float t = std::floor(ymax);
  const int top = !(t < 2147483648.0f) ? INT_MAX : t < 0.0f ? 0 : static_cast<int>(t);
  const int n = std::min(s.nbinhst0(s.ixhst0(ihst)), kNBinHst);
  int kept[kNBinHst] = {};
  for (int i = 1; i <= n; ++i) {
    kept[i - 1] = s.nycthst0(i, ihst);
    s.nycthst0(i, ihst) = std::min(kept[i - 1], top);
  }
  hstvalplt(ih);
  for (int i = 1; i <= n; ++i) s.nycthst0(i, ihst) = kept[i - 1];
}

}  // namespace

bool scalable(float lo, float hi, float len) {
  const float d = hi - lo;
  if (!std::isfinite(d) || d == 0.0f) return false;
  const float s = len / d;
  return std::isfinite(s) && s != 0.0f && std::isfinite(s * lo) && std::isfinite(s * hi);
}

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
  draw_r0 = histogram_frame(r0_histogram(), kR0Sub, 0.2f);
  draw_err = histogram_frame(err_histogram(), kErrSub, 0.4f);
}

void ranplotaxes(int it1, int it2) {
  const SttBlk1& b = sttblk1;
  const int n = it2 - it1 + 1;
  for (int k = 1; k <= 3; ++k) {
    select(axis_subplot(k));
    int std = b.isymbstt(2 * k - 1), alt = b.isymbstt(2 * k);
    sdspaxsymb(std, alt, 1);
    dspaxfapn(sttrcol(sttcol(b.ivazstt(k))) + it1 - 1, sttrcol(sttcol(b.ivplstt(k))) + it1 - 1, n);
  }
}

void ranplothist() {
  if (draw_r0) draw_counts(r0_histogram(), kR0Sub);
  if (draw_err) draw_counts(err_histogram(), kErrSub);
}

}  // namespace qov
