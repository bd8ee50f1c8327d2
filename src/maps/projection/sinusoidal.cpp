// Sanson-Flamsteed (sinusoidal) of the sphere (projection 22): parallels
// straight and true to scale, longitude 0 the straight central meridian.
#include <cmath>

#include "maps/projection/formula_loop.h"

namespace qov {

void sanflamsph2(float* x, float* y, const float* lon, const float* lat, int n) {
  project_each(x, y, lon, lat, n, [](float lam, float phi, float& xp, float& yp) {
    xp = lam * std::cos(phi);
    yp = phi;
  });
}

}  // namespace qov
