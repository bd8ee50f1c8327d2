// Lambert azimuthal equal-area projection in polar aspect, scaled so that the
// hemisphere fills the unit disc: rho = sqrt(2) sin(c/2).
#include <algorithm>
#include <cmath>

#include "diagrams/diagrams.h"
#include "diagrams/sphere/polar_aspect.h"
#include "math/geometry.h"

namespace qov {

void lazeapsll(float* x, float* y, const float* rlong, const float* rlat, int n, float amax, float x0, float y0) {
  sphere::polar_ll(x, y, rlong, rlat, n, x0, y0,
                   [amax](float lat) { return 1.4142135f * std::sin(std::min(anglerad.pio2 - lat, amax) / 2.0f); });
}

void lazeapsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n, float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float ux = cx[i], uy = cy[i];
    // A cz rounded below -1 would give the root of a negative number.
    float s = std::sqrt(std::max(1.0f + cz[i], 0.0f));
    if (s == 0.0f) s = 1e-20f;
    x[i] = uy / s - x0;
    y[i] = -ux / s - y0;
  }
}

}  // namespace qov
