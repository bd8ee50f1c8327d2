// Bonne of the sphere with the standard parallel latp1 (projection 20):
// parallels are arcs centred at (0, cot latp1), the meridian of longitude 0
// straight, y = 0 on the standard parallel; a standard parallel on the
// equator gives its limit, the Sanson-Flamsteed.
#include <cmath>

#include "maps/projection/formula_loop.h"

namespace qov {

void sbonnesph2(int& ier) {
  LlpParam& p = llpparam;
  if (p.latp1 == 0.0f) {
    // No finite cotangent: both constants 0 mark the limit.
    p.cstp1 = 0.0f;
    p.cstp2 = 0.0f;
  } else {
    p.cstp1 = std::cos(p.latp1) / std::sin(p.latp1);
    p.cstp2 = p.latp1 + p.cstp1;
  }
  ier = 0;
}

void bonnesph2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float cot1 = llpparam.cstp1, rho0 = llpparam.cstp2;
  if (cot1 == 0.0f && rho0 == 0.0f) {
    sanflamsph2(x, y, lon, lat, n);
    return;
  }
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float rho = rho0 - phi;
    if (rho == 0.0f) {  // the centre of the arcs: the pole of a polar standard parallel
      xp = 0.0f;
      yp = cot1;
      return;
    }
    const float e = lam * std::cos(phi) / rho;
    xp = rho * std::sin(e);
    yp = cot1 - rho * std::cos(e);
  });
}

}  // namespace qov
