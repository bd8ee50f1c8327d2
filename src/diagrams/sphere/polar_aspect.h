// The polar aspect shared by the longitude-latitude kernels: a radius from
// the point's latitude, laid out at its azimuth (0 down, pi/2 to the right).
#pragma once

#include <cmath>

namespace qov::sphere {

// X = rho sin(lon) - x0, Y = -rho cos(lon) - y0 with rho = radius(lat); each
// point is read before it is written.
template <typename Radius>
inline void polar_ll(float* x, float* y, const float* rlong, const float* rlat, int n, float x0, float y0,
                     Radius radius) {
  for (int i = 0; i < n; ++i) {
    const float lon = rlong[i], rho = radius(rlat[i]);
    x[i] = rho * std::sin(lon) - x0;
    y[i] = -rho * std::cos(lon) - y0;
  }
}

}  // namespace qov::sphere
