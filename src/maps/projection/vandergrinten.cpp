// Van der Grinten of the sphere (projection 25), divided by pi: the world
// in the unit circle, each point where the circle of its meridian meets the
// circle of its parallel; points within half a degree of the central
// meridian are placed on it.
#include <cmath>

#include "maps/projection/formula_loop.h"
#include "math/geometry.h"

namespace qov {

namespace {

// The point of |dlam| = l, |phi| = a in the first quadrant. Near the
// central meridian the meridian's circle is huge (radius ~ pi/(2 l)) and the
// intersection cancels most of its digits: it is computed in double, which
// keeps the result to single precision.
void first_quadrant(double l, double a, float& xq, float& yq) {
  constexpr double pi = 3.14159265358979323846, rpi = 1.0 / pi, pi2 = pi * pi;
  xq = 0.0f;
  yq = 0.0f;
  if (a == 0.0 && l == 0.0) return;
  const double q = a / (pi - a);
  const double s1 = std::sqrt(1.0 - 4.0 * a * a / pi2);
  const double s2 = std::sqrt(1.0 - a * a / ((pi - a) * (pi - a)));
  if (a == 0.0) {
    xq = static_cast<float>(l * rpi);
    return;
  }
  if (l == 0.0) {
    yq = static_cast<float>(2.0 * rpi * a / (1.0 + s1));
    return;
  }
  if (std::fabs(a - pi / 2.0) <= 1.0e-5) {
    yq = 1.0f;
    return;
  }
  const double yc = 2.0 * rpi * a / (1.0 + s1);
  const double d = q - yc;
  const double k = 0.5 * (d * d + s2 * s2) / d;  // radius of the parallel's circle, centre (0, yc + k)
  const double cy = yc + k;
  const double m = 0.5 * rpi * (l + pi2 / l);  // radius of the meridian's circle, centre (l/pi - m, 0)
  const double cx = m - l * rpi;
  const double dd2 = cx * cx + cy * cy;
  const double dd = std::sqrt(dd2);
  const double u = cy / dd, v = cx / dd;
  const double w = (dd2 + m * m - k * k) / (2.0 * m * dd);
  const double z = std::sqrt(std::fabs(1.0 - w * w));
  yq = static_cast<float>((u * w - v * z) * m);
  xq = static_cast<float>((v * w + u * z) * m - cx);
}

}  // namespace

void grinte2(float* x, float* y, const float* lon, const float* lat, int n) {
  const float lon0 = llpparam.longp1;
  const float snap = rad(0.5f);
  project_each(x, y, lon, lat, n, [=](float lam, float phi, float& xp, float& yp) {
    float dlam = lam - lon0;
    if (std::fabs(dlam) < snap) dlam = 0.0f;
    float xq = 0.0f, yq = 0.0f;
    first_quadrant(std::fabs(dlam), std::fabs(phi), xq, yq);
    xp = dlam > 0.0f ? xq : -xq;
    yp = phi >= 0.0f ? yq : -yq;
  });
}

}  // namespace qov
