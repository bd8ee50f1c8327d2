// Lambert conformal conic of the ellipsoid (projection 4): two standard
// parallels latp1, latp2 (equal: the tangent cone), y = 0 on the equator at
// the central meridian.
#include <cmath>

#include "maps/projection/cone.h"
#include "maps/projection/formula_loop.h"
#include "math/geometry.h"

namespace qov {

namespace {

// Isometric factor t of a latitude: tan(pi/4 - phi/2) over the eccentricity term.
float conformal_t(float phi, float e, float pio4) {
  const float es = e * std::sin(phi);
  return std::tan(pio4 - phi / 2.0f) / std::pow((1.0f - es) / (1.0f + es), e / 2.0f);
}

float parallel_m(float phi, float e2) {
  const float s = std::sin(phi);
  return std::cos(phi) / std::sqrt(1.0f - e2 * s * s);
}

}  // namespace

void slcce2(int& ier) {
  const LlpParam& p = llpparam;
  const float e = ellipsoid.ecc, e2 = ellipsoid.ecc2, pio4 = anglerad.pio4;
  const float phi1 = p.latp1, phi2 = p.latp2;
  const float m1 = parallel_m(phi1, e2), m2 = parallel_m(phi2, e2);
  const float t1 = conformal_t(phi1, e, pio4), t2 = conformal_t(phi2, e, pio4);
  const float cone =
      tangent_cone(phi1, phi2) ? std::sin(phi1) : (std::log(m1) - std::log(m2)) / (std::log(t1) - std::log(t2));
  const float f = m1 / (std::pow(t1, cone) * cone);
  set_cone(cone, f, ier);
}

void lcce2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float cone = llpparam.cstp1, f = llpparam.cstp2, lon0 = llpparam.longp1;
  const float e = ellipsoid.ecc, pio4 = anglerad.pio4;
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float es = e * std::sin(phi);
    const float t = std::tan(pio4 - phi / 2.0f) * std::pow((1.0f + es) / (1.0f - es), e / 2.0f);
    const float r = std::pow(t, cone);
    cone_point(f, r, cone * (lam - lon0), xp, yp);
  });
}

}  // namespace qov
