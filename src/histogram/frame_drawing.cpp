// Drawing the frame of a histogram: the annotated box of an X-Y chart, or the
// circles (sectors), radial ticks and labels of a rose; the y ticks chosen
// from the y extent.
#include <cmath>
#include <utility>

#include "axes/axes.h"
#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"
#include "histogram/rose.h"
#include "math/geometry.h"
#include "plot/plot.h"

namespace qov {

namespace {

using namespace hstline;

// Draws everything of a histogram plot except its counts. hstfrmplt settles the histogram number,
// fetches the text angle and alignment to put them back at the end, and picks a tick row from the
// y extent. The plot type then sends control to xy_frame, which passes most of the work to usbax6,
// or to rose_frame, which draws circles, ticks and labels in turn. The rose helpers share the
// cc2dbuff point buffer, so each one fills it and draws from it before the next reuses it.
constexpr RoutineIdent kFrm{"hstfrmplt", " 7.2", "2019-07-31"};

// The y ticks of an extent: the first row whose bound S does not exceed.
struct TickRow {
  int bound, step, per_number, subintervals;
};
constexpr TickRow kTicks[] = {
    {5, 1, 1, 1},           {10, 1, 2, 1},          {25, 5, 1, 5},         {50, 5, 2, 5},
    {100, 10, 2, 2},        {250, 50, 1, 5},        {500, 50, 2, 5},       {1000, 100, 2, 2},
    {2500, 500, 1, 5},      {5000, 500, 2, 5},      {10000, 1000, 2, 2},   {25000, 5000, 1, 5},
    {50000, 5000, 2, 5},    {100000, 10000, 2, 2},  {250000, 50000, 1, 5}, {500000, 50000, 2, 5},
    {2147483647, 100000, 2, 2},
};

constexpr float kIntLimit = 2147483520.0f;  // largest float below 2^31

// trunc(v), for a v known to lie within the integers.
int whole(float v) { return static_cast<int>(v); }

// An extent of 0 to 37 truncates to 37 and takes the row bounded by 50: step 5, a number every 2
// ticks. The small addend keeps an extent a rounding error short of 10 from truncating to 9. Rows
// must stay in increasing order of bound. NaN and extents too large for int take the last row.
const TickRow& tick_row(float ymin, float ymax) {
  const float t = ymax - ymin + 0.0001f;
  if (!(t < kIntLimit)) return kTicks[std::size(kTicks) - 1];
  const int s = t > -kIntLimit ? whole(t) : -2147483647;
  for (const TickRow& r : kTicks) {
    if (s <= r.bound) return r;
  }
  return kTicks[std::size(kTicks) - 1];
}

void draw_points(int n, bool swap) {
  // Exchanging x and y mirrors the points about the diagonal, so an angle measured from the x axis
  // becomes one measured from the y axis.
  if (swap) usline(cc2dbuff.yp.data(), cc2dbuff.xp.data(), n);
  else usline(cc2dbuff.xp.data(), cc2dbuff.yp.data(), n);
}

void xy_frame(int ihst, const TickRow& row) {
  const BlkHst8& s = blkhst8;
  const int ix = s.ixhst0(ihst);
  const int n = s.nbinhst0(ix), t = s.nxtichst0(ix);
  const float b1 = s.xbndhst0(1, ix), bn = s.xbndhst0(n + 1, ix);
  const float ymin = s.yminhst0(ihst), ymax = s.ymaxhst0(ihst);
  float size = 0.0f;
  stextsize(size, 3);
  // The major x interval is the width of the first bin times the bins per tick, which presumes
  // equal bins: 10 degrees and 3 bins give 30.
  usbax6(b1, bn, ymin, ymax, b1, bn, (s.xbndhst0(2, ix) - b1) * static_cast<float>(t), s.labelhst0(5, ihst).sv(), 1,
         size, t, s.nxlabhst0(ix), ymin, ymax, static_cast<float>(row.step), s.labelhst0(8, ihst).sv(), 0, size,
         row.subintervals, row.per_number, 0, 0, 1, 1, 1);
  if (!s.onlabelhst0(6, ihst)) return;
  float x = (b1 + bn) / 2.0f, y = ymax;
  // Converted to page units before the offset is added, so the gap above the box does not depend
  // on the count scale.
  us2cm(&x, &y, &x, &y, 1);
  y += 0.1f;
  int justif = -2;
  stextalign(justif, 1);
  cmtext2(x, y, s.labelhst0(6, ihst).sv());
}

// One tick at bound b, from 1.02 ymax out to `outer` ymax.
void tick(float b, float ymax, float outer, const rose::Orientation& o) {
  // The bound comes in unturned and is placed by the flips and the swap of o, whereas the arcs get
  // angles already passed through rose::turned.
  const float a = rad(b);
  float c = std::cos(a), sn = std::sin(a);
  if (o.negx) c = -c;
  if (o.negy) sn = -sn;
  cc2dbuff.xp(1) = 1.02f * ymax * c;
  cc2dbuff.yp(1) = 1.02f * ymax * sn;
  cc2dbuff.xp(2) = outer * ymax * c;
  cc2dbuff.yp(2) = outer * ymax * sn;
  draw_points(2, o.swap);
}

void circle_or_sector(float r, bool full, float a1, float a2, bool swap) {
  float* xp = cc2dbuff.xp.data();
  float* yp = cc2dbuff.yp.data();
  const int np = ptblock.np;
  if (full) {
    circle(xp, yp, np, 0.0f, 0.0f, r);
    usline(xp, yp, np);
    return;
  }
  // With 90 points, 88 follow the arc, point 89 is the centre and point 90 repeats the first,
  // which closes the sector.
  arcirclerad(xp, yp, np - 2, 0.0f, 0.0f, r, a1, a2);
  cc2dbuff.xp(np - 1) = 0.0f;
  cc2dbuff.yp(np - 1) = 0.0f;
  cc2dbuff.xp(np) = cc2dbuff.xp(1);
  cc2dbuff.yp(np) = cc2dbuff.yp(1);
  draw_points(np, swap);
}

struct LabelPlace {
  float fx, fy;  // position in units of ymax
  int justif;
  int chars;
};
constexpr LabelPlace kPlaces[kNLabHst] = {{1.1f, 0.0f, -5, 25},  {0.0f, 1.1f, -2, 25},  {-1.1f, 0.0f, -7, 25},
                                          {0.0f, -1.1f, -10, 25}, {0.5f, -1.0f, -5, 10}, {0.5f, 1.0f, -5, 10},
                                          {-0.5f, 1.0f, -7, 10},  {-0.5f, -1.0f, -7, 10}};

void rose_labels(int ihst, float ymax) {
  int np = 8;
  scptnp(np, 1);
  for (int first : {1, 5}) {
    for (int j = 0; j < 4; ++j) {
      const LabelPlace& p = kPlaces[first - 1 + j];
      cc2dbuff.xp(j + 1) = p.fx * ymax;
      cc2dbuff.yp(j + 1) = p.fy * ymax;
    }
    for (int j = 0; j < 4; ++j) {
      const int k = first + j;
      if (!blkhst8.onlabelhst0(k, ihst)) continue;
      int justif = kPlaces[k - 1].justif;
      stextalign(justif, 1);
      // Corner labels keep 10 characters, so "Plunge weighted N" at position 8 would show as
      // "Plunge wei".
      ustext2(cc2dbuff.xp(j + 1), cc2dbuff.yp(j + 1),
              blkhst8.labelhst0(k, ihst).sv().substr(0, static_cast<std::size_t>(kPlaces[k - 1].chars)));
    }
  }
}

void rose_frame(int ihst, int itype, const TickRow& row) {
  const BlkHst8& s = blkhst8;
  const int ix = s.ixhst0(ihst);
  const int n = s.nbinhst0(ix), t = s.nxtichst0(ix);
  const float b1 = s.xbndhst0(1, ix), bn = s.xbndhst0(n + 1, ix);
  const float ymax = s.ymaxhst0(ihst);
  const rose::Orientation o = rose::of(itype);
  int np = 90;
  scptnp(np, 1);
  const bool full = std::fabs(bn - b1) >= 359.9f;
  const float a1 = rad(rose::turned(b1, itype)), a2 = rad(rose::turned(bn, itype));
  // Circles at every multiple of the step below trunc(ymax + 0.0001), then ymax.
  const float top = ymax + 0.0001f;
  // For ymax 50 and step 5 this is 49 / 5 = 9, so the circles stop at 45 and the one at ymax is
  // not drawn twice.
  const int m = top < kIntLimit && top > -kIntLimit ? (whole(top) - 1) / row.step : 0;
  for (int k = 1; k <= m; ++k) circle_or_sector(static_cast<float>(k) * static_cast<float>(row.step), full, a1, a2, o.swap);
  circle_or_sector(ymax, full, a1, a2, o.swap);
  np = 2;
  scptnp(np, 1);
  // Rounded up so that a last, incomplete group still gets its long tick: 10 bins by 4 give long
  // ticks at bounds 1, 5 and 9. The test on t avoids a division by zero.
  const int majors = t >= 1 ? (n + t - 1) / t : 0;
  for (int j = 0; j < majors; ++j) {
    const int b = 1 + j * t;
    tick(s.xbndhst0(b, ix), ymax, 1.08f, o);
    for (int minor = b + 1; minor < b + t && minor <= n + 1; ++minor) tick(s.xbndhst0(minor, ix), ymax, 1.05f, o);
  }
  tick(bn, ymax, 1.08f, o);
  rose_labels(ihst, ymax);
}

}  // namespace

void hstfrmplt(int& ihst) {
  BlkHst8& s = blkhst8;
  if (!fall_back_on_last(kFrm, ihst, bad_number_nca)) return;
  float angle = 0.0f;
  int justif = 0;
  stextangle(angle, 3);
  stextalign(justif, 3);
  float zero = 0.0f;
  stextangle(zero, 1);
  const TickRow& row = tick_row(s.yminhst0(ihst), s.ymaxhst0(ihst));
  s.nytichst0(ihst) = row.step;
  s.nylabhst0(ihst) = row.per_number;
  const int itype = s.ipltypehst0(ihst);
  if (itype == 1) {
    xy_frame(ihst, row);
  } else if (rose::is_rose(itype)) {
    rose_frame(ihst, itype, row);
  } else {
    kFrm.warning();
    num("plot type =", itype);
    range("is outside [", 1, 9);
    line("==> NO ACTION");
    warningtail00();
  }
  stextangle(angle, 1);
  stextalign(justif, 1);
}

}  // namespace qov
