// Orthographic azimuthal projection in polar aspect: rho = sin(c), parallel
// rays; the longitude-latitude form stops at the maximum angle.
#include <algorithm>
#include <cmath>

#include "diagrams/diagrams.h"
#include "diagrams/sphere/polar_aspect.h"
#include "math/geometry.h"

namespace qov {

void orthogpsll(float* x, float* y, const float* rlong, const float* rlat, int n, float amax, float x0, float y0) {
  sphere::polar_ll(x, y, rlong, rlat, n, x0, y0,
                   [amax](float lat) { return std::sin(std::min(anglerad.pio2 - lat, amax)); });
}

void orthogpsxyz(float* x, float* y, const float* cx, const float* cy, const float*, int n, float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float ux = cx[i], uy = cy[i];
    x[i] = uy - x0;
    y[i] = -ux - y0;
  }
}

}  // namespace qov
