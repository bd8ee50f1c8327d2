// Circles, arcs and arrows in user units: the arcs are curves of the running
// point drawn from the 2-D buffer; the arrows have open triangular heads.
#include <cmath>

#include "axes/axes.h"
#include "math/geometry.h"
#include "plot/plot.h"

namespace qov {

void uscircle(float xc, float yc, float r, int npts) { usacircle(xc, yc, r, 0.0f, anglerad.pi2, npts); }

void usacircle(float xc, float yc, float r, float a0, float a1, int npts) {
  // The count of a full circle scaled to the arc, in single precision: the
  // product first, then the quotient, truncated.
  const float q = std::fabs(a1 - a0) * static_cast<float>(npts) / anglerad.pi2;
  // Beyond what an integer holds (or not a number) the running point cuts
  // the count to the buffer or raises it to one point anyway.
  int np = q > 1.0e9f ? 1000000000 : (q > 0.0f ? static_cast<int>(q) : 0);
  scptnp(np, 1);
  float a = a0, b = a1;
  scptif(a, b, 1);
  scptend(101, 1);
  PtBlock& p = ptblock;
  p.pt = p.pti - p.ptd;
  const int n = p.np;
  for (p.ipt = 1; p.ipt <= n; ++p.ipt) {
    p.pt = p.pt + p.ptd;
    cc2dbuff.xp(p.ipt) = xc + r * std::cos(p.pt);
    cc2dbuff.yp(p.ipt) = yc + r * std::sin(p.pt);
  }
  usline(cc2dbuff.xp.data(), cc2dbuff.yp.data(), n);
}

void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int n) {
  for (int i = 0; i < n; ++i) {
    const float dx = 0.6f * (x2[i] - x1[i]), dy = 0.6f * (y2[i] - y1[i]);
    const float bx = x1[i] + dx, by = y1[i] + dy;
    const float hx = -0.25f * dy, hy = 0.25f * dx;
    const float sx[2] = {x1[i], bx}, sy[2] = {y1[i], by};
    usline(sx, sy, 2);
    const float tx[4] = {bx + hx, bx - hx, x2[i], bx + hx}, ty[4] = {by + hy, by - hy, y2[i], by + hy};
    usline(tx, ty, 4);
  }
}

}  // namespace qov
