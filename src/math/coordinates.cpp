// Coordinate changes: longitude-latitude and unit vectors, polar to Cartesian,
// angles of plane vectors, changes of frame and the local frame on the sphere.
#include <algorithm>
#include <cmath>
#include <limits>

#include "dialog/dialog.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

void ll2ccn(float* x, float* y, float* z, const float* lon, const float* lat, int n) {
  for (int i = 0; i < n; ++i) {
    const float clo = std::cos(lon[i]), slo = std::sin(lon[i]);
    const float cla = std::cos(lat[i]), sla = std::sin(lat[i]);
    x[i] = clo * cla;
    y[i] = slo * cla;
    z[i] = sla;
  }
}

namespace {

constexpr RoutineIdent kIdent{"cc2lln     ", " 3.4", "2017-03-08"};

// The horizontal length below which a unit vector is the pole.
constexpr float kPoleLength = 3.0f * std::numeric_limits<float>::epsilon();

void warn_not_unit(int n, int i, float x, float y, float z, float norm) {
  kIdent.warning();
  const int u = iocom.iunstdout;
  line(u, "Expecting unitary V = (Vx,Vy,Vz)");
  fio::write(u, "(1x,a,1x,i6)", {"Loop final   index =", n});
  fio::write(u, "(1x,a,1x,i6)", {"Loop current index =", i});
  fio::write(u, "(3(1x,a,1x,f8.4))", {"Vx =", x, "Vy =", y, "Vz =", z});
  fio::write(u, "(3(1x,a,1x,f8.4))", {"||V|| =", norm});
  line(u, "V is not unitary");
  line(u, "==> Normalizing it to 1");
  warningtail00();
}

}  // namespace

void cc2lln(float* lon, float* lat, const float* x, const float* y, const float* z, int n) {
  const AngleRad& a = anglerad;
  for (int i = 0; i < n; ++i) {
    float xx = x[i], yy = y[i], zz = z[i];
    const float sq = (xx * xx + yy * yy) + zz * zz;
    if (std::fabs(sq - 1.0f) > 5e-5f) {
      const float norm = std::sqrt(sq);
      if (std::fabs(norm - 1.0f) > 1e-4f) warn_not_unit(n, i + 1, xx, yy, zz, norm);
      if (norm > 0.0f) {  // the zero vector stays zero: longitude 0, latitude 0
        xx = xx / norm;
        yy = yy / norm;
        zz = zz / norm;
      }
    }
    // A vector vertical up to the rounding of its components (a horizontal
    // length of 3 FLT_EPSILON at most, the noise that a unit vector of a
    // float frame carries) is the pole, as (0, 0, +-1) is: longitude 0 and
    // latitude +-pi/2, where the angle of its x and y, rounding noise, could
    // be any.
    const float h = std::sqrt(xx * xx + yy * yy);
    if (h <= kPoleLength && zz != 0.0f) {
      lon[i] = 0.0f;
      lat[i] = zz < 0.0f ? -a.pio2 : a.pio2;
      continue;
    }
    float t;
    if (xx > 0.0f)
      t = std::atan(yy / xx);
    else if (xx < 0.0f)
      t = yy >= 0.0f ? std::atan(yy / xx) + a.pi : std::atan(yy / xx) - a.pi;
    else if (yy > 0.0f)
      t = a.pio2;
    else if (yy < 0.0f)
      t = -a.pio2;
    else
      t = 0.0f;
    lon[i] = t;
    // The latitude from the horizontal length as well: asin of a z rounded
    // to 1 - 6e-8 would put a point at the pole 3.5e-4 away from it.
    lat[i] = std::atan2(zz, h);
  }
}

void rt2xy(float* x, float* y, const float* r, const float* t, int n) {
  for (int i = 0; i < n; ++i) {
    const float rr = r[i], tt = t[i];
    x[i] = std::cos(tt) * rr;
    y[i] = std::sin(tt) * rr;
  }
}

void xy2t(float* t, const float* x, const float* y, int n) {
  const AngleRad& a = anglerad;
  for (int i = 0; i < n; ++i) {
    const float xx = x[i], yy = y[i];
    if (xx < 0.0f)
      t[i] = yy >= 0.0f ? std::atan(yy / xx) + a.pi : std::atan(yy / xx) - a.pi;
    else if (xx == 0.0f)
      t[i] = yy >= 0.0f ? a.pio2 : -a.pio2;
    else  // x > 0 (a not-a-number x stays one)
      t[i] = std::atan(yy / xx);
  }
}

void cca2ccbm(float* xb, float* yb, float* zb, const float* xa, const float* ya, const float* za, int n,
              const float* abmat) {
  const float* m = abmat;
  for (int i = 0; i < n; ++i) {
    const float px = xa[i], py = ya[i], pz = za[i];
    float xtmp[3];
    for (int j = 0; j < 3; ++j) xtmp[j] = (m[j] * px + m[3 + j] * py) + m[6 + j] * pz;
    xb[i] = xtmp[0];
    yb[i] = xtmp[1];
    zb[i] = xtmp[2];
  }
}

void ll2g2g1(float* g, float lon, float lat) {
  const float clo = std::cos(lon), slo = std::sin(lon);
  const float cla = std::cos(lat), sla = std::sin(lat);
  g[0] = sla * clo;
  g[1] = sla * slo;
  g[2] = -cla;
  g[3] = -slo;
  g[4] = clo;
  g[5] = 0.0f;
  g[6] = cla * clo;
  g[7] = cla * slo;
  g[8] = sla;
}

}  // namespace qov
