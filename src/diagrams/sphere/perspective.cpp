// Vertical perspective azimuthal projection in polar aspect, seen from 1/sh
// above the centre of the sphere and scaled by ch: rho = ch sin c / (1 - sh cos c).
#include <algorithm>
#include <cmath>

#include "diagrams/diagrams.h"
#include "math/geometry.h"

namespace qov {

namespace {

// At an angle of view of 180 degrees the centre has a zero divisor: it is
// projected through 1e-20, far away but finite.
inline float perspective_factor(float cz, float ch, float sh) {
  const float d = 1.0f - cz * sh;
  return ch / (d == 0.0f ? 1e-20f : d);
}

}  // namespace

void perspvpsll2(float* x, float* y, const float* rlong, const float* rlat, int n, float ch, float sh, float x0,
                 float y0) {
  for (int i = 0; i < n; ++i) {
    float ux = 0, uy = 0, uz = 0;
    ll2ccn(&ux, &uy, &uz, &rlong[i], &rlat[i], 1);
    const float k = perspective_factor(uz, ch, sh);
    x[i] = k * uy - x0;
    y[i] = -(k * ux + y0);
  }
}

void perspvpsxyz2(float* x, float* y, const float* cx, const float* cy, const float* cz, int n, float ch, float sh,
                  float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float ux = cx[i], uy = cy[i];
    const float k = perspective_factor(cz[i], ch, sh);
    x[i] = k * uy - x0;
    y[i] = -k * ux - y0;
  }
}

}  // namespace qov
