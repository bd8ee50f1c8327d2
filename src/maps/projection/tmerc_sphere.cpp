// Transverse Mercator of the sphere (projection 1): scale 1 on the central
// meridian, origin on the equator, the far hemisphere unrolled over the pole.
#include <cmath>

#include "maps/projection/formula_loop.h"
#include "math/geometry.h"

namespace qov {

void tm2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float lon0 = llpparam.longp1;
  const float pio2 = anglerad.pio2, pi = anglerad.pi, pi3o2 = anglerad.pi3o2;
  const float pio2i = angleradi.pio2i, pio2s = anglerads.pio2s;
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float dlam = lam - lon0;
    const float b = std::sin(dlam) * std::cos(phi);
    if (std::fabs(b) < 1.0f)
      xp = 0.5f * std::log((1.0f + b) / (1.0f - b));
    else
      xp = b == 1.0f ? kFarAway : -kFarAway;
    const float a = std::fabs(dlam);
    const bool inner = std::fabs(phi) < pio2i;
    if (a < pio2i)
      yp = inner ? std::atan(std::tan(phi) / std::cos(dlam)) : (phi > 0.0f ? pio2 : -pio2);
    else if (a > pio2s)
      yp = inner ? std::atan(std::tan(phi) / std::cos(dlam)) + pi : (phi > 0.0f ? pio2 : pi3o2);
    else
      yp = phi == 0.0f ? 0.0f : (phi > 0.0f ? pio2 : -pio2);
  });
}

}  // namespace qov
