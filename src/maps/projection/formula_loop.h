// The loop every projection formula shares: one point at a time, inputs read
// before outputs are written, the projected map origin subtracted.
#pragma once

#include "maps/projection/projection.h"

namespace qov {

// point(lam, phi, xp, yp) gives the raw map coordinates of one point.
template <typename Point>
inline void project_each(float* x, float* y, const float* lon, const float* lat, int n, Point point) {
  const float x0 = llorig.xoffset, y0 = llorig.yoffset;
  for (int i = 0; i < n; ++i) {
    const float lam = lon[i], phi = lat[i];
    float xp = 0.0f, yp = 0.0f;
    point(lam, phi, xp, yp);
    x[i] = xp - x0;
    y[i] = yp - y0;
  }
}

}  // namespace qov
