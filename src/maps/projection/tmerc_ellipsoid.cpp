// Transverse Mercator of the ellipsoid (projection 2): the series to the
// sixth power of A = dlam cos(phi), scale 1 on the central meridian, origin
// on the equator; close to exact within a few degrees of the central meridian.
#include <cmath>

#include "maps/projection/formula_loop.h"

namespace qov {

void tme2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float lon0 = llpparam.longp1;
  const float e2 = ellipsoid.ecc2, ep2 = ellipsoid.eccp2;
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float sphi = std::sin(phi), cphi = std::cos(phi), tphi = std::tan(phi);
    const float nu = 1.0f / std::sqrt(1.0f - e2 * sphi * sphi);
    const float t = tphi * tphi;
    const float c = ep2 * cphi * cphi;
    const float a = (lam - lon0) * cphi;
    const float a2 = a * a, a3 = a2 * a, a4 = a3 * a, a5 = a4 * a, a6 = a5 * a;
    float m = 0.0f;
    lat2disel(&m, &phi, 1);
    xp = nu * (a + (1.0f - t + c) * a3 / 6.0f + (5.0f - 18.0f * t + t * t + 72.0f * c - 58.0f * ep2) * a5 / 120.0f);
    yp = m + nu * tphi *
                 (a2 / 2.0f + (5.0f - t + 9.0f * c + 4.0f * c * c) * a4 / 24.0f +
                  (61.0f - 58.0f * t + t * t + 600.0f * c - 330.0f * ep2) * a6 / 720.0f);
  });
}

}  // namespace qov
