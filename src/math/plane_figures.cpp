// Plane figures and their maps: homothety, rotation, translation, circles and
// arcs, great- and small-circle arcs of the unit sphere, unit arrow and bar.
#include <algorithm>
#include <cmath>

#include "dialog/dialog.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

// Fills caller-owned coordinate arrays: the maps transform n points one by one, the curve routines
// sample an angle at equal steps, and the unit shapes are copied from constant tables. The two
// sphere arcs share arc_points, which settles the point count and step before anything is written
// and hands the count back through n. The arrow and bar report their vertex count through nv and
// copy nothing if nmax is smaller.
void homot02d1(float* xo, float* yo, const float* xi, const float* yi, int n, float k) {
  for (int i = 0; i < n; ++i) {
    xo[i] = xi[i] * k;
    yo[i] = yi[i] * k;
  }
}

void rot2daff(float* xo, float* yo, const float* xi, const float* yi, int n, float xc, float yc, float angle) {
  float r[4];
  m22rot(r, angle);
  const float c[2] = {xc, yc};
  float t[2];
  // t = c - R c, with r stored by columns, so the centre (xc, yc) maps onto itself and the loop
  // needs only one product and one sum per point.
  for (int k = 0; k < 2; ++k) t[k] = (c[k] - xc * r[k]) - yc * r[2 + k];
  for (int i = 0; i < n; ++i) {
    // Both inputs are copied before either output is written, so the rotation may be done in
    // place.
    const float px = xi[i], py = yi[i];
    const float p1 = r[0] * px + r[2] * py;
    const float p2 = r[1] * px + r[3] * py;
    xo[i] = t[0] + p1;
    yo[i] = t[1] + p2;
  }
}

void transl2d1(float* xo, float* yo, const float* xi, const float* yi, int n, float dx, float dy) {
  for (int i = 0; i < n; ++i) {
    xo[i] = xi[i] + dx;
    yo[i] = yi[i] + dy;
  }
}

void arcirclerad(float* x, float* y, int n, float xc, float yc, float r, float a1, float a2) {
  if (n < 1) return;
  // Dividing by n - 1 puts points on both a1 and a2; a single point falls on a1.
  const float step = n > 1 ? (a2 - a1) / static_cast<float>(n - 1) : 0.0f;
  for (int i = 0; i < n; ++i) {
    const float a = step * static_cast<float>(i) + a1;
    x[i] = std::cos(a) * r + xc;
    y[i] = std::sin(a) * r + yc;
  }
}

void circle(float* x, float* y, int n, float xc, float yc, float r) {
  if (n < 1) return;
  // The last point falls on the first again, to rounding, which closes the outline: n = 5 gives
  // four distinct points.
  const float step = n > 1 ? anglerad.pi2 / static_cast<float>(n - 1) : 0.0f;
  for (int i = 0; i < n; ++i) {
    const float a = step * static_cast<float>(i);
    x[i] = std::cos(a) * r + xc;
    y[i] = std::sin(a) * r + yc;
  }
}

namespace {

// Number of points of a sphere arc and the angular step between them; 0 when
// nothing is to be written.
int arc_points(int n, float a1, float a2, int ifix, int nmax, float& step) {
  step = 0.0f;
  if (n < 1 || nmax < 1) return 0;
  if (ifix != 1) {
    // Unless ifix is 1, n is the count for a full turn and a shorter arc gets its share: n = 100
    // over a quarter turn gives q = 24.75, hence 25 points.
    const float q = std::fabs(a2 - a1) * static_cast<float>(n - 1) / anglerad.pi2;
    // The comparison also keeps a NaN or a huge q away from the conversion to int.
    if (q < static_cast<float>(n)) n = std::min(n, static_cast<int>(q) + 1);
  }
  // An arc keeps both ends unless nmax is 1. The step is taken after the cut to nmax, so a cut arc
  // is coarser but still reaches a2.
  n = std::max(n, 2);
  n = std::min(n, nmax);
  if (n > 1) step = (a2 - a1) / static_cast<float>(n - 1);
  return n;
}

}  // namespace

void gtcrcll2xyz2(float* x, float* y, float* z, int& n, float lonp, float latp, float a1, float a2, int ifix,
                  int nmax) {
  float step;
  n = arc_points(n, a1, a2, ifix, nmax, step);
  const float clo = std::cos(lonp), slo = std::sin(lonp);
  const float cla = std::cos(latp), sla = std::sin(latp);
  const float closla = clo * sla, slosla = slo * sla;
  for (int i = 0; i < n; ++i) {
    const float a = step * static_cast<float>(i) + a1;
    const float ca = std::cos(a), sa = std::sin(a);
    // The point is ca (-slo, clo, 0) + sa (-closla, -slosla, cla), two unit vectors perpendicular
    // to the pole; a = 0 is thus horizontal, at longitude lonp + 90 degrees.
    x[i] = -closla * sa - slo * ca;
    y[i] = -slosla * sa + clo * ca;
    z[i] = cla * sa;
  }
}

void smcrcm2xyz2(float* x, float* y, float* z, int& n, const float* g2g1, float rho, float a1, float a2,
                 int ifix, int nmax) {
  float step;
  n = arc_points(n, a1, a2, ifix, nmax, step);
  const float sr = std::sin(rho), cr = std::cos(rho);
  // The rows of g2g1 serve as axes: the first two, scaled by sin(rho), span the circle and the
  // third, scaled by cos(rho), is its centre. With orthonormal rows the points have unit length,
  // and rho = pi/2 gives a great circle.
  float u1[9];
  for (int j = 0; j < 3; ++j) {
    u1[j] = sr * g2g1[j];
    u1[3 + j] = sr * g2g1[3 + j];
    u1[6 + j] = cr * g2g1[6 + j];
  }
  for (int i = 0; i < n; ++i) {
    const float a = step * static_cast<float>(i) + a1;
    const float ca = std::cos(a), sa = std::sin(a);
    x[i] = (ca * u1[0] + sa * u1[3]) + u1[6];
    y[i] = (ca * u1[1] + sa * u1[4]) + u1[7];
    z[i] = (ca * u1[2] + sa * u1[5]) + u1[8];
  }
}

namespace {

constexpr RoutineIdent kArrow2d{"arrow2d    ", " 2.3", "2024-02-13"},
    kRectangle1{"rectangle1 ", " 2.3", "2024-02-13"};

void figure_too_big(const RoutineIdent& who, int nv, int nmax) {
  who.error();
  const int u = iocom.iunstdout;
  fio::write(u, "(1x,a,1x,i3)", {"Number of vertices     =", nv});
  fio::write(u, "(1x,a,1x,i3)", {"=> required array size =", nv});
  fio::write(u, "(1x,a,1x,i3)", {"Array size             =", nmax});
  line(u, "=> ARRAY TO SMALL TO PROCEED !");
  errortailstop(2);
}

}  // namespace

void arrow2d(float* x1, float* y1, int& nv, int nmax) {
  // The tip is at the origin and the tail at x = 1; the first vertex is not repeated at the end.
  static constexpr float kx[7] = {0.0f, 3.0f / 7.0f, 5.0f / 14.0f, 1.0f, 1.0f, 5.0f / 14.0f, 3.0f / 7.0f};
  static constexpr float ky[7] = {0.0f,          3.0f / 14.0f,  1.0f / 14.0f, 3.0f / 28.0f,
                                  -3.0f / 28.0f, -1.0f / 14.0f, -3.0f / 14.0f};
  // Set before the size check, so the caller gets the required size even when nothing is copied.
  nv = 7;
  if (nmax < nv) {
    figure_too_big(kArrow2d, nv, nmax);
    return;
  }
  std::copy(kx, kx + 7, x1);
  std::copy(ky, ky + 7, y1);
}

void rectangle1(float* x1, float* y1, int& nv, int nmax) {
  static constexpr float kx[4] = {0.0f, 1.0f, 1.0f, 0.0f};
  // The bar is 3/14 wide, the same as the arrow's tail end.
  static constexpr float ky[4] = {-3.0f / 28.0f, -3.0f / 28.0f, 3.0f / 28.0f, 3.0f / 28.0f};
  nv = 4;
  if (nmax < nv) {
    figure_too_big(kRectangle1, nv, nmax);
    return;
  }
  std::copy(kx, kx + 4, x1);
  std::copy(ky, ky + 4, y1);
}

}  // namespace qov
