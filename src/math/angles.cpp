// Angle constants, degree-radian conversions and the periodic reductions of
// reals and cyclic integer indices into their standard intervals.
#include <algorithm>
#include <cmath>

#include "dialog/dialog.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

AngleRad anglerad;
AngleRadI angleradi;
AngleRadS anglerads;

namespace {

constexpr RoutineIdent kIdent{"trigoset   ", " 8.0", "2017-03-10"};

}  // namespace

void trigoset() {
  kIdent.head();
  line("Initializing /anglerad/ block");

  AngleRad& a = anglerad;
  a.pio2 = 1.5707964f;
  a.pi = 2.0f * a.pio2;
  a.pio3 = a.pi / 3.0f;
  a.pio4 = 0.25f * a.pi;
  a.pi3o4 = 0.25f * (3.0f * a.pi);
  a.pi3o2 = 0.5f * (3.0f * a.pi);
  a.pi2 = 2.0f * a.pi;

  constexpr float tol = 1e-5f;
  angleradi = {-tol + a.pio4, -tol + a.pio3, -tol + a.pio2, -tol + a.pi3o4, -tol + a.pi, -tol + a.pi3o2, -tol + a.pi2};
  anglerads = {tol + a.pio4, tol + a.pio3, tol + a.pio2, tol + a.pi3o4, tol + a.pi, tol + a.pi3o2, tol + a.pi2};

  a.degtorad = a.pi / 180.0f;
  a.radtodeg = 180.0f / a.pi;
}

float deg(float x) { return anglerad.radtodeg * x; }
float rad(float x) { return anglerad.degtorad * x; }

void deg2rad(float* xout, const float* xin, int n) {
  const float f = anglerad.degtorad;
  for (int k = 0; k < n; ++k) xout[k] = f * xin[k];
}

void rad2deg(float* xout, const float* xin, int n) {
  const float f = anglerad.radtodeg;
  for (int k = 0; k < n; ++k) xout[k] = f * xin[k];
}

void deg2rad1(float& xout, float xin) { xout = anglerad.degtorad * xin; }

double rad2units(float x, int d, int period) {
  float deg = 0.0f;
  rad2deg(&deg, &x, 1);
  if (!std::isfinite(deg)) return deg;
  // A float times a power of ten up to 10^12 is exact in double: the
  // rounding is that of the value itself.
  constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
  const double scale = kScale[std::clamp(d, 0, 12)];
  double u = std::nearbyint(static_cast<double>(deg) * scale);
  if (u == static_cast<double>(period) * scale) u = 0.0;
  return u + 0.0;  // -0 + 0 is +0
}

void ap2digits(double* digits, float az, float pl, int d) {
  digits[0] = rad2units(az, d, 360);
  digits[1] = rad2units(pl, d, 0);
}

namespace {

// x into [0, p). The remainder (fmod) is exact. A tiny negative x whose sum
// with p rounds to p itself is the end of the period, so it wraps to 0.
inline float reduce0(float x, float p) {
  if (x >= p) return std::fmod(x, p);
  if (x >= 0.0f) return x;
  float r = std::fmod(x, p);  // in (-p, 0], or not a number
  if (r != 0.0f) {
    r = r + p;
    if (r >= p) r = 0.0f;
  }
  return r;
}

}  // namespace

void modulr(float* xout, const float* xin, float p, int n) {
  for (int k = 0; k < n; ++k) xout[k] = reduce0(xin[k], p);
}

void moducr(float* xout, const float* xin, float p, int n) {
  const float h = 0.5f * p;
  for (int k = 0; k < n; ++k) {
    const float x = xin[k];
    if (-h < x && x <= h) {
      xout[k] = x;
      continue;
    }
    float r;
    if (x > p) {
      r = std::fmod(x, p);
    } else if (x >= 0.0f) {
      r = x;
    } else {
      r = std::fmod(x, p);
      if (r != 0.0f) r = r + p;
    }
    if (r > h) r = r - p;
    xout[k] = r;
  }
}

void modulro(float* xout, const float* xin, float p, float orig, int n) {
  const float top = orig + p;
  for (int k = 0; k < n; ++k) {
    float r = reduce0(xin[k] - orig, p) + orig;
    if (r >= top) r = orig;  // the addition rounded up to the end of the interval
    xout[k] = r;
  }
}

void moduri(int* iout, const int* iin, int ip, int n) {
  for (int k = 0; k < n; ++k) {
    const int i = iin[k];
    if (i > ip) {
      const int r = i % ip;
      iout[k] = r == 0 ? ip : r;
    } else if (i >= 1) {
      iout[k] = i;
    } else {
      iout[k] = ip + i % ip;
    }
  }
}

}  // namespace qov
