// Mercator of the ellipsoid (projection 16): conformal cylinder tangent at
// the equator, longitude 0 at x = 0.
#include <cmath>

#include "maps/projection/formula_loop.h"
#include "math/geometry.h"

namespace qov {

void merel2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float e = ellipsoid.ecc, pio4 = anglerad.pio4;
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float es = e * std::sin(phi);
    xp = lam;
    yp = std::log(std::tan(pio4 + phi / 2.0f) * std::pow((1.0f - es) / (1.0f + es), e / 2.0f));
  });
}

}  // namespace qov
