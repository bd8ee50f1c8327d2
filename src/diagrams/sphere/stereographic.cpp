// Stereographic (inversion, conformal) azimuthal projection in polar aspect,
// from the antipode of the centre: rho = tan(c/2).
#include <algorithm>
#include <cmath>

#include "diagrams/diagrams.h"
#include "diagrams/sphere/polar_aspect.h"
#include "math/geometry.h"

namespace qov {

void inverspsll(float* x, float* y, const float* rlong, const float* rlat, int n, float amax, float x0, float y0) {
  sphere::polar_ll(x, y, rlong, rlat, n, x0, y0,
                   [amax](float lat) { return std::tan(std::min(anglerad.pio2 - lat, amax) / 2.0f); });
}

void inverspsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n, float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float ux = cx[i], uy = cy[i];
    float s = 1.0f + cz[i];
    if (s == 0.0f) s = 1e-20f;
    x[i] = uy / s - x0;
    y[i] = -ux / s - y0;
  }
}

}  // namespace qov
