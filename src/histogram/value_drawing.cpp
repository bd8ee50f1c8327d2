// Drawing the bin counts of a histogram in its plot type and style: outlines,
// one polygon, a rectangle per bin or per datum, or the petals of a rose.
#include "axes/axes.h"
#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"
#include "histogram/rose.h"
#include "math/geometry.h"
#include "plot/plot.h"

namespace qov {

namespace {

using namespace hstline;

// Draws the counts of one histogram as lines or filled polygons, straight or wrapped into a rose.
// hstvalplt repairs a bad plot type or style in the store, then fills the shared buffer cc2dbuff
// with (bound, count) points; draw turns these into rose points if needed and plots them. Style 12
// goes through per_datum, which works out its own angles. The filled styles replace the plot's
// fill colour and put it back at the end.
constexpr RoutineIdent kVal{"hstvalplt", " 5.0", "06-10-2009"};

// The plot style setter has the same list, and the switch in hstvalplt relies on it: whatever is
// not 0, 1, 10 or 11 is drawn there as 12.
bool style_ok(int s) { return s == 0 || s == 1 || s == 10 || s == 11 || s == 12; }

void set_points(int np) { scptnp(np, 1); }

// Point ipt of the buffer.
void put(int ipt, float x, float y) {
  ptblock.ipt = ipt;
  cc2dbuff.xp(ipt) = x;
  cc2dbuff.yp(ipt) = y;
}

// Draws points 1..n of the buffer, turned into a rose when one is drawn.
void draw(int n, bool polygon, int itype) {
  float* xp = cc2dbuff.xp.data();
  float* yp = cc2dbuff.yp.data();
  // A rose takes the bound as angle and the count as radius. The conversion overwrites the buffer,
  // so the points have to be put again before the next draw.
  if (rose::is_rose(itype)) {
    const rose::Orientation o = rose::of(itype);
    deg2rad(xp, xp, n);
    rt2xy(xp, yp, yp, xp, n);
    for (int i = 0; i < n; ++i) {
      if (o.negx) xp[i] = -xp[i];
      if (o.negy) yp[i] = -yp[i];
    }
    // The sign changes come before the exchange. For type 4, angle 30 and radius 2 give (1.73, 1),
    // then (1.73, -1), and finally (-1, 1.73).
    if (o.swap) std::swap(xp, yp);
  }
  if (polygon) uspolygon(xp, yp, n);
  else usline(xp, yp, n);
}

// Style 12: one polygon per unit of count, stacked in each bin.
void per_datum(int ihst, int n, const float* x, int itype) {
  float* xp = cc2dbuff.xp.data();
  float* yp = cc2dbuff.yp.data();
  set_points(5);
  const bool rose = rose::is_rose(itype);
  const bool swap = rose && rose::of(itype).swap;
  for (int i = 1; i <= n; ++i) {
    const float xa = x[i - 1], xb = x[i];
    // Together with the radii lo, hi, hi, lo, lo these five angles go round the cell and close it
    // at its first corner.
    float angles[5] = {xa, xa, xb, xb, xa};
    if (rose) {
      // The angles are turned once per bin and kept apart from the buffer, so every unit of count
      // can reuse them. The turn replaces the sign changes made in draw; the exchange is still
      // done at plotting.
      for (float& a : angles) a = rose::turned(a, itype);
      deg2rad(angles, angles, 5);
    }
    const int c = blkhst8.nycthst0(i, ihst);
    // A count of 3 gives cells from 0 to 1, 1 to 2 and 2 to 3; an empty bin draws nothing.
    for (int k = 1; k <= c; ++k) {
      const float lo = static_cast<float>(k - 1), hi = static_cast<float>(k);
      const float r[5] = {lo, hi, hi, lo, lo};
      for (int p = 1; p <= 5; ++p) {
        ptblock.ipt = p;
        yp[p - 1] = r[p - 1];
        if (!rose) xp[p - 1] = angles[p - 1];
      }
      if (rose) rt2xy(xp, yp, yp, angles, 5);
      if (swap) uspolygon(yp, xp, 5);
      else uspolygon(xp, yp, 5);
    }
  }
}

}  // namespace

void hstvalplt(int& ihst) {
  BlkHst8& s = blkhst8;
  if (!fall_back_on_last(kVal, ihst, bad_number_nca)) return;
  const int ix = s.ixhst0(ihst);
  if (s.ipltypehst0(ihst) < 1 || s.ipltypehst0(ihst) > 9) {
    kVal.warning();
    num("Plot type =", s.ipltypehst0(ihst));
    range("is outside [", 1, 9);
    int scratch = 0;
    // Mode 5 stores the default without a menu. The type is read again afterwards, so the drawing
    // uses the repaired value.
    shstplotype(scratch, ihst, 5);
    num("==> RESET plot type =", s.ipltypehst0(ihst));
    warningtail00();
  }
  const int itype = s.ipltypehst0(ihst);
  if (!style_ok(s.iplstylehst0(ihst))) {
    kVal.warning();
    num("Plot style =", s.iplstylehst0(ihst));
    fio::write(iocom.iunstdout, "(10(1x,a,1x,i3))", {"is outside [", 0, ",", 1, "]U[", 10, ",", 12, "]"});
    int scratch = 0;
    shstplotstyle(scratch, ihst, 5);
    num("==> RESET plot style =", s.iplstylehst0(ihst));
    warningtail00();
  }
  const int istyle = s.iplstylehst0(ihst);
  int saved = 0;
  // Only styles from 10 up fill an area; the outlines leave the colour alone, and the same test
  // guards the restoring call at the end.
  if (istyle >= 10) {
    sfillcolor(saved, 3);
    sfillcolor(s.iplflcolhst0(ihst), 1);
  }
  const int n = s.nbinhst0(ix);
  const float* x = s.xbndhst0.col(ix);  // x[i - 1] is bound i
  auto c = [&](int i) { return static_cast<float>(s.nycthst0(i, ihst)); };
  switch (istyle) {
    case 0:
    case 10: {
      // One starting point, two per bin and two to close make 2n + 3. Bounds 0, 10, 20 with counts
      // 3 and 5 give (0,0) (0,3) (10,3) (10,5) (20,5) (20,0) (0,0). Style 0 drops the last point,
      // so no line is drawn along the base.
      set_points(2 * n + 3);
      int p = 0;
      put(++p, x[0], 0.0f);
      for (int i = 1; i <= n; ++i) {
        put(++p, x[i - 1], c(i));
        put(++p, x[i], c(i));
      }
      put(++p, x[n], 0.0f);
      put(++p, x[0], 0.0f);
      draw(istyle == 0 ? ptblock.np - 1 : ptblock.np, istyle == 10, itype);
      break;
    }
    case 1: {
      // Three points per bin and a final one: the line falls to zero at every bound, because the
      // next bin starts at the base.
      set_points(3 * n + 1);
      int p = 0;
      for (int i = 1; i <= n; ++i) {
        put(++p, x[i - 1], 0.0f);
        put(++p, x[i - 1], c(i));
        put(++p, x[i], c(i));
      }
      put(++p, x[n], 0.0f);
      draw(ptblock.np, false, itype);
      break;
    }
    case 11:
      set_points(5);
      for (int i = 1; i <= n; ++i) {
        // In a rose the points at count 0 meet in the centre, so the rectangle becomes a
        // triangular petal.
        put(1, x[i - 1], 0.0f);
        put(2, x[i - 1], c(i));
        put(3, x[i], c(i));
        put(4, x[i], 0.0f);
        put(5, x[i - 1], 0.0f);
        draw(5, true, itype);
      }
      break;
    default: per_datum(ihst, n, x, itype); break;
  }
  if (istyle >= 10) sfillcolor(saved, 1);
}

}  // namespace qov
