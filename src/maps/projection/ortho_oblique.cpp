// Orthographic of the sphere, oblique (projection 10): the view from
// infinitely far above the oblique centre; the far side is not hidden.
#include "maps/projection/formula_loop.h"
#include "maps/projection/turned_sphere.h"

namespace qov {

void orthobl2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float* g = localframe.gloc.data();
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const Turned c = turned_vector(lam, phi, g);
    xp = c.east;
    yp = -c.south;
  });
}

}  // namespace qov
