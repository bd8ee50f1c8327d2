// Lallemand modified polyconic of the International Map of the World
// (projection 14): a sheet between two bounding parallels drawn as circles,
// straight meridians, the meridian longp2 true to scale.
#include <algorithm>
#include <cmath>

#include "maps/projection/formula_loop.h"
#include "math/geometry.h"

namespace qov {

ForImwPoly forimwpoly;

namespace {

// Radius of the circle of a parallel: 1 / (tan(phi) sqrt(1 - e2 sin^2 phi)).
float parallel_radius(float phi, float e2) {
  const float s = std::sin(phi);
  return 1.0f / (std::sqrt(1.0f - e2 * s * s) * std::tan(phi));
}

float meridian_distance(float phi) {
  float m = 0.0f;
  lat2disel(&m, &phi, 1);
  return m;
}

}  // namespace

void simwpoly2(int& ier) {
  ForImwPoly& f = forimwpoly;
  const LlpParam& p = llpparam;
  const float e2 = ellipsoid.ecc2, pio2i = angleradi.pio2i;
  // The southern parallel first, whichever order the two were given in, so
  // that the sheet comes out north up.
  const float south = std::min(p.latp1, p.latp2), north = std::max(p.latp1, p.latp2);
  if (south == north) {
    ier = 1;
    return;
  }
  ier = 0;
  f.lat00(1) = south;
  f.lat00(2) = north;
  const float dm = p.longp2 - p.longp1;
  float x00[2], y00[2];
  for (int j = 1; j <= 2; ++j) {
    const float l = f.lat00(j);
    if (l == 0.0f) {
      f.r00(j) = 0.0f;
      x00[j - 1] = dm;
      y00[j - 1] = 0.0f;
    } else if (l > pio2i) {
      f.r00(j) = 0.0f;
      x00[j - 1] = 0.0f;
      y00[j - 1] = 0.0f;
    } else {
      f.r00(j) = parallel_radius(l, e2);
      const float e = dm * std::sin(l);
      x00[j - 1] = f.r00(j) * std::sin(e);
      y00[j - 1] = f.r00(j) * (1.0f - std::cos(e));
    }
  }
  const float m1 = meridian_distance(f.lat00(1)), m2 = meridian_distance(f.lat00(2));
  const float dmer = m2 - m1, dx = x00[1] - x00[0];
  const float w = dmer * dmer - dx * dx;
  const float t2 = w < 0.0f ? y00[0] : y00[0] + std::sqrt(w);
  f.dy2 = t2 - y00[1];
  f.ym0 = (y00[0] * m2 - t2 * m1) / dmer;
  f.ym1 = (t2 - y00[0]) / dmer;
  f.xm0 = (x00[0] * m2 - x00[1] * m1) / dmer;
  f.xm1 = dx / dmer;
}

void imwpoly2(float* x, float* y, const float* lon, const float* lat, int n) {
  const ForImwPoly& f = forimwpoly;
  const float lon0 = llpparam.longp1, e2 = ellipsoid.ecc2, pio2i = angleradi.pio2i;
  const float lat1 = f.lat00(1), lat2 = f.lat00(2), r1 = f.r00(1), r2 = f.r00(2);
  const float sl1 = std::sin(lat1), sl2 = std::sin(lat2);
  const float xm0 = f.xm0, xm1 = f.xm1, ym0 = f.ym0, ym1 = f.ym1, dy2 = f.dy2;
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float dlam = lam - lon0;
    if (phi == 0.0f) {
      xp = dlam;
      yp = 0.0f;
      return;
    }
    const float m = meridian_distance(phi);
    const float xa = xm0 + xm1 * m, ya = ym0 + ym1 * m;
    const float r = phi > pio2i ? 0.0f : parallel_radius(phi, e2);
    const float s = phi >= 0.0f ? 1.0f : -1.0f;
    const float rr = r * r;
    const float yc = rr >= xa * xa ? ya - r + s * std::sqrt(rr - xa * xa) : ya - r;
    // The point's meridian on each bounding parallel.
    float xcb1 = dlam, ycb1 = 0.0f, xcb2 = dlam, ycb2 = 0.0f;
    if (lat1 != 0.0f) {
      const float e = sl1 * dlam;
      xcb1 = std::sin(e) * r1;
      ycb1 = (1.0f - std::cos(e)) * r1;
    }
    if (lat2 != 0.0f) {
      const float e = sl2 * dlam;
      xcb2 = std::sin(e) * r2;
      ycb2 = (1.0f - std::cos(e)) * r2;
    }
    const float g = (xcb2 - xcb1) / (ycb2 + dy2 - ycb1);
    const float b = xcb1 + g * (yc + r - ycb1);
    const float gg = 1.0f + g * g;
    const float q = gg * rr - b * b;
    xp = q >= 0.0f ? (b - s * g * std::sqrt(q)) / gg : b / gg;
    const float h = rr - xp * xp;
    yp = h >= 0.0f ? yc + r - s * std::sqrt(h) : yc + r;
  });
}

}  // namespace qov
