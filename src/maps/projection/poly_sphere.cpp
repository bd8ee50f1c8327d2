// American polyconic of the sphere (projection 13): every parallel a circle
// true to scale, the central meridian straight, origin on the equator.
#include <cmath>

#include "maps/projection/formula_loop.h"

namespace qov {

void polyco2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float lon0 = llpparam.longp1;
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float dlam = lam - lon0;
    if (phi == 0.0f) {
      xp = dlam;
      yp = 0.0f;
      return;
    }
    const float e = dlam * std::sin(phi);
    const float tphi = std::tan(phi);
    xp = std::sin(e) / tphi;
    yp = phi + (1.0f - std::cos(e)) / tphi;
  });
}

}  // namespace qov
