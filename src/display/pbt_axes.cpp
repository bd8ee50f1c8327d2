// P, B, T axes of a fault plane: the plane's frame turned about its B axis,
// read back as trends and plunges.
#include <cmath>

#include "display/display.h"
#include "math/geometry.h"

namespace qov {

void fsadr2steff(float* azsr, float* plsr, float strike, float dip, float rake, float phi) {
  const float a = 0.5f * phi - anglerad.pio4;
  float ra[9], rb[9], rc[9], rd[9], e[9], f[9], g[9];
  m33zrot(ra, -rake);
  m33xrot(rb, dip);
  m33zrot(rc, strike);
  m33yrot(rd, a);
  mnpxmpq(e, ra, rd, 3, 3, 3);
  mnpxmpq(f, rb, e, 3, 3, 3);
  mnpxmpq(g, rc, f, 3, 3, 3);
  for (int k = 0; k < 3; ++k) {
    const float* col = g + 3 * k;
    xy2t(&azsr[k], &col[0], &col[1], 1);
    // asin(gz) of the unit column, taken as an angle from the horizontal
    // length: near the vertical the arcsine loses 0.02 degree to rounding.
    plsr[k] = std::atan2(col[2], std::hypot(col[0], col[1]));
  }
}

}  // namespace qov
