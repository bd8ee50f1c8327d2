// Albers equal-area conic of the sphere with one standard parallel latp1
// (projection 19): no central meridian, y = 0 on the standard parallel at
// longitude 0; a standard parallel on the equator gives its limit, the
// Lambert cylindrical equal-area.
#include <cmath>

#include "maps/projection/formula_loop.h"

namespace qov {

void salbesph2(int& ier) {
  LlpParam& p = llpparam;
  const float cone = std::sin(p.latp1);
  p.cstp1 = cone;
  p.cstp2 = std::cos(p.latp1);
  p.cstp3 = 1.0f + cone * cone;
  ier = 0;
}

void albesph2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float cone = llpparam.cstp1, cos1 = llpparam.cstp2, c = llpparam.cstp3;
  if (cone == 0.0f) {
    lcnesphe2(x, y, lon, lat, n);
    return;
  }
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float r = std::sqrt(c - 2.0f * cone * std::sin(phi));
    const float theta = cone * lam;
    xp = r * std::sin(theta) / cone;
    yp = (cos1 - r * std::cos(theta)) / cone;
  });
}

}  // namespace qov
