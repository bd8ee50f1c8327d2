// Werner of the sphere (projection 21): the Bonne construction with the
// standard parallel at the North Pole, which is the origin.
#include <cmath>

#include "maps/projection/formula_loop.h"
#include "math/geometry.h"

namespace qov {

void wernesphe2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float pio2 = anglerad.pio2;
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float rho = pio2 - phi;
    if (rho == 0.0f) {
      xp = 0.0f;
      yp = 0.0f;
      return;
    }
    const float e = lam * std::cos(phi) / rho;
    xp = rho * std::sin(e);
    yp = -rho * std::cos(e);
  });
}

}  // namespace qov
