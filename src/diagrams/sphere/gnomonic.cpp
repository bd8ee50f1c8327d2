// Gnomonic azimuthal projection in polar aspect: rho = cot(lat), through the
// centre of the sphere; points of the equator go to 1e20.
#include <algorithm>
#include <cmath>

#include "diagrams/diagrams.h"
#include "diagrams/sphere/polar_aspect.h"

namespace qov {

namespace {

// num / d, or 1e20 with the sign of d where d is zero or so small that the
// quotient would leave the reals.
inline float far_ratio(float num, float d) {
  if (std::fabs(d) < 1e-20f) return d < 0.0f ? -1e20f : 1e20f;
  return num / d;
}

}  // namespace

void gnomopsll(float* x, float* y, const float* rlong, const float* rlat, int n, float x0, float y0) {
  sphere::polar_ll(x, y, rlong, rlat, n, x0, y0, [](float lat) { return far_ratio(std::cos(lat), std::sin(lat)); });
}

void gnomopsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n, float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float ux = cx[i], uy = cy[i], uz = cz[i];
    const float k = far_ratio(1.0f, uz);
    x[i] = k * uy - x0;
    y[i] = -k * ux - y0;
  }
}

}  // namespace qov
