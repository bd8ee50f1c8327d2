// Lambert cylindrical equal-area of the sphere, normal aspect (projection
// 23): standard parallel the equator, longitude 0 at x = 0.
#include <cmath>

#include "maps/projection/formula_loop.h"

namespace qov {

void lcnesphe2(float* x, float* y, const float* lon, const float* lat, int n) {
  project_each(x, y, lon, lat, n, [](float lam, float phi, float& xp, float& yp) {
    xp = lam;
    yp = std::sin(phi);
  });
}

}  // namespace qov
