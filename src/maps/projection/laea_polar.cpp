// Lambert azimuthal equal-area of the sphere centred on the North Pole
// (projection 5; 6 on the turned sphere), at half the usual radius so that
// the whole sphere fits in the unit circle; points beyond anglep are kept on
// the circle of radius sin(anglep/2).
#include <algorithm>
#include <cmath>

#include "maps/projection/formula_loop.h"
#include "math/geometry.h"

namespace qov {

void lazea2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float amax = llpparam.anglep, pio2 = anglerad.pio2;
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float c = std::min(amax, pio2 - phi);
    const float s = std::sin(c / 2.0f);
    xp = s * std::sin(lam);
    yp = -s * std::cos(lam);
  });
}

}  // namespace qov
