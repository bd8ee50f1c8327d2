// Lambert conformal conic of the sphere (projection 3): two standard
// parallels latp1, latp2 (equal: the tangent cone), apex on the pole at the
// side of the parallels, y = 0 on the equator at the central meridian.
#include <cmath>

#include "maps/projection/cone.h"
#include "maps/projection/formula_loop.h"
#include "math/geometry.h"

namespace qov {

void slcc2(int& ier) {
  const LlpParam& p = llpparam;
  const float pio4 = anglerad.pio4;
  const float phi1 = p.latp1, phi2 = p.latp2;
  const float t1 = std::tan(pio4 + phi1 / 2.0f);
  const float cone = tangent_cone(phi1, phi2)
                         ? std::sin(phi1)
                         : std::log(std::cos(phi1) / std::cos(phi2)) / std::log(std::tan(pio4 + phi2 / 2.0f) / t1);
  const float f = std::pow(t1, cone) * std::cos(phi1) / cone;
  set_cone(cone, f, ier);
}

void lcc2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float cone = llpparam.cstp1, f = llpparam.cstp2, lon0 = llpparam.longp1;
  const float pio4 = anglerad.pio4;
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float r = std::pow(std::tan(pio4 - phi / 2.0f), cone);
    cone_point(f, r, cone * (lam - lon0), xp, yp);
  });
}

}  // namespace qov
