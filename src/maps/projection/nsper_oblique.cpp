// Perspective of the sphere, oblique (projection 12): the view from the
// vertical of the oblique centre at distance 1/sin(anglep/2), the horizon on
// the unit circle; spers2 also prepares the polar aspect (projection 11).
#include <cmath>

#include "maps/projection/formula_loop.h"
#include "maps/projection/turned_sphere.h"

namespace qov {

void spers2(int& ier) {
  LlpParam& p = llpparam;
  p.cstp1 = std::sin(p.anglep / 2.0f);
  p.cstp2 = std::cos(p.anglep / 2.0f);
  ier = 0;
}

void persobl2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float sh = llpparam.cstp1, ch = llpparam.cstp2;
  const float* g = localframe.gloc.data();
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const Turned c = turned_vector(lam, phi, g);
    // The viewpoint itself (d = 0, only at an angle of view of 180 degrees)
    // goes through a divisor of 1e-20, far away but finite, as in the polar kernel.
    const float d = 1.0f - c.up * sh;
    const float k = ch / (d == 0.0f ? 1e-20f : d);
    xp = k * c.east;
    yp = -k * c.south;
  });
}

}  // namespace qov
