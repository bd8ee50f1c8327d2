// Mollweide of the sphere (projection 24), the auxiliary angle interpolated
// in a table by degrees of latitude; both coordinates are divided by sqrt 2,
// so the world fills the ellipse of semi-axes 2 and 1.
#include <cmath>

#include "maps/projection/formula_loop.h"
#include "math/geometry.h"

namespace qov {

// theta (degrees) solving 2 theta + sin 2 theta = pi sin phi for phi = 0..90
// degrees, to one decimal (entries 44 and 72 as the program has always had them).
const Arr<float, 91, 0> rmolle = {{
    0.0f,  0.8f,  1.6f,  2.4f,  3.1f,  3.9f,  4.7f,  5.5f,  6.3f,  7.1f,   //
    7.9f,  8.7f,  9.4f,  10.2f, 11.0f, 11.8f, 12.6f, 13.4f, 14.2f, 15.0f,  //
    15.8f, 16.6f, 17.4f, 18.2f, 19.0f, 19.8f, 20.6f, 21.4f, 22.2f, 23.0f,  //
    23.8f, 24.6f, 25.5f, 26.3f, 27.1f, 27.9f, 28.7f, 29.6f, 30.4f, 31.2f,  //
    32.1f, 32.9f, 33.8f, 34.6f, 35.5f, 36.3f, 37.2f, 38.0f, 38.9f, 39.8f,  //
    40.6f, 41.5f, 42.4f, 43.3f, 44.2f, 45.1f, 46.0f, 46.9f, 47.8f, 48.7f,  //
    49.7f, 50.6f, 51.6f, 52.5f, 53.5f, 54.5f, 55.5f, 56.5f, 57.5f, 58.5f,  //
    59.5f, 60.6f, 61.6f, 62.7f, 63.8f, 65.0f, 66.1f, 67.3f, 68.5f, 69.7f,  //
    71.0f, 72.3f, 73.6f, 75.0f, 76.5f, 78.1f, 79.7f, 81.5f, 83.5f, 85.9f,  //
    90.0f, 90.0f,
}};

void mollw2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float lon0 = llpparam.longp1;
  const float* table = rmolle.data();
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    const float phid = deg(phi);
    const float a = std::fabs(phid);
    const int k = a < 90.0f ? static_cast<int>(a) : 90;  // a latitude past 90 (or undefined) stays at 90
    const float f = a - static_cast<float>(k);
    float t = table[k] + (table[k + 1] - table[k]) * f;
    t = phid >= 0.0f ? std::fabs(t) : -std::fabs(t);
    const float theta = rad(t);
    xp = 0.636619747f * (lam - lon0) * std::cos(theta);
    yp = std::sin(theta);
  });
}

}  // namespace qov
