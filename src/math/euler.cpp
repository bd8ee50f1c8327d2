// Euler angles and frames: fault-plane frames (order 1-2-3) and principal-stress
// frames (order 2-3-1), their inverses, angles from axes and the normalisations.
#include <algorithm>
#include <cmath>

#include "dialog/dialog.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// The nine elements of M = Rz(theta) Rx(phi) Rz(psi), column by column.
struct Euler9 {
  float c1[3], c2[3], c3[3];
};

inline Euler9 euler_matrix(float theta, float phi, float psi) {
  const float ct = std::cos(theta), st = std::sin(theta);
  const float cp = std::cos(phi), sp = std::sin(phi);
  const float cs = std::cos(psi), ss = std::sin(psi);
  Euler9 m;
  m.c1[0] = ct * cs - st * cp * ss;
  m.c1[1] = st * cs + ct * cp * ss;
  m.c1[2] = sp * ss;
  m.c2[0] = -(ct * ss + st * cp * cs);
  m.c2[1] = ct * cp * cs - st * ss;
  m.c2[2] = sp * cs;
  m.c3[0] = st * sp;
  m.c3[1] = -ct * sp;
  m.c3[2] = cp;
  return m;
}

inline void put3(float* dst, const float* src) {
  dst[0] = src[0];
  dst[1] = src[1];
  dst[2] = src[2];
}

// Angle of one plane vector, as xy2t gives it.
inline float angle_of(float x, float y) {
  float t;
  xy2t(&t, &x, &y, 1);
  return t;
}

inline float reduce_2pi(float x) {
  modulr(&x, &x, anglerad.pi2, 1);
  return x;
}

inline float reduce_pm_pi(float x) {
  moducr(&x, &x, anglerad.pi2, 1);
  return x;
}

// A difference of two angles of (-pi, pi] into (-pi, pi], as moducr puts it.
inline float wrap_pm_pi(float x) {
  const float p = anglerad.pi2, h = 0.5f * p;
  if (x > h) return x - p;
  if (x <= -h) return x + p;
  return x;
}

// Limit between a warning and an error for cos(phi) beyond +-1: 1 + 8 ulp.
constexpr float kCosLimit = 1.0f + 8.0f * 0x1p-23f;

// A sine of phi at or below this is rounding noise of the elements (8 ulp of
// 1): the frame is taken as degenerate, as if cos(phi) were exactly +-1. It
// moves an axis by at most 5.5e-5 degree.
constexpr float kFlatSine = 0x1p-20f;

// Below this sin(phi) (phi within 30 degrees of 0 or pi) psi comes from the
// in-plane block of M, where theta + psi (near phi = 0) or theta - psi (near
// phi = pi) is well resolved, rather than from the third row.
constexpr float kRowSine = 0.5f;

// Texts and element positions that differ between the two inverses. The
// positions are 0-based offsets into one frame (row j, column k -> 3(k-1) + j-1).
struct InverseKind {
  RoutineIdent who;
  const char* vertical;
  const char* gt1;         // "1 < se(3,3) ="
  const char* ltm1eps;     // "-1-eps < se(3,3) ="
  const char* reset;       // "===> reset se(3,3) ="
  const char* plain;       // "se(3,3) ="
  const char* locate;      // "COULD NOT LOCATE se(3,3) IN [-1,1]"
  int cphi;                // element holding cos(phi)
  int tx, ty;              // theta = angle of (-se[tx], se[ty]): sin(phi) (cos, sin) theta
  int px, py;              // psi = angle of (se[px], se[py]): sin(phi) (cos, sin) psi
  int m11, m21, m12, m22;  // the elements (1,1), (2,1), (1,2), (2,2) of M
};

constexpr InverseKind kInv123 = {{"se1232eu   ", " 4.1", "2017-03-13"},
                                 "Vertical s3", "1 < se(3,3) =", "-1-eps < se(3,3) =",
                                 "===> reset se(3,3) =", "se(3,3) =", "COULD NOT LOCATE se(3,3) IN [-1,1]",
                                 8, 7, 6, 5, 2, 0, 1, 3, 4};
constexpr InverseKind kInv231 = {{"se2312eu   ", " 4.1", "2017-03-13"},
                                 "Vertical s1", "1 < se(3,1) =", "-1-eps < se(3,1) =",
                                 "===> reset se(3,1) =", "se(3,1) =", "COULD NOT LOCATE se(3,1) IN [-1,1]",
                                 2, 1, 0, 8, 5, 3, 4, 6, 7};

constexpr const char* kText = "(5(1x,a))";
constexpr const char* kLabInt = "(5(1x,a,1x,i6))";
constexpr const char* kLabReal = "(5(1x,a,1x,f8.5))";

// The report of an element reset to +-1 (warning or error frame).
void report_clamp(const InverseKind& kind, int i, float old, float reset) {
  const bool above = old > 1.0f;
  const bool error = above ? old > kCosLimit : old < -kCosLimit;
  if (error)
    kind.who.error();
  else
    kind.who.warning();
  const int u = iocom.iunstdout;
  fio::write(u, kLabInt, {"data number =", i});
  fio::write(u, kText, {kind.vertical});
  if (above) {
    if (error)
      fio::write(u, kLabReal, {kind.gt1, old});
    else
      fio::write(u, kLabReal, {kind.gt1, old, "< 1+eps"});
  } else {
    fio::write(u, kLabReal, {error ? kind.plain : kind.ltm1eps, old, "< -1"});
  }
  fio::write(u, kLabReal, {kind.reset, reset});
  if (error)
    errortail00();
  else
    warningtail00();
}

void report_nan(const InverseKind& kind, int i, float elem, float theta, float phi, float psi) {
  kind.who.error();
  const int u = iocom.iunstdout;
  fio::write(u, kText, {"FAILED TEST"});
  fio::write(u, kText, {kind.locate});
  fio::write(u, kLabInt, {"data number =", i});
  fio::write(u, kLabReal, {kind.plain, elem});
  fio::write(u, kText, {"=> SETTING ARBITRARY VALUES:"});
  fio::write(u, kLabReal, {"theta =", theta});
  fio::write(u, kLabReal, {"phi   =", phi});
  fio::write(u, kLabReal, {"psi   =", psi});
  errortail00();
}

// theta, phi, psi of one frame m whose cos(phi) element is c, within [-1, 1].
// Each angle comes from two components that resolve it (the angle of a
// vector, as xy2t gives it): phi from sin and cos (the sine is the length of
// the axis' horizontal part), theta from that
// part, psi from the third row or, near phi = 0 or pi, from theta + psi or
// theta - psi of the in-plane block (M11 + M22, M21 - M12 are (1 + cos phi)
// (cos, sin) (theta + psi); M11 - M22, M21 + M12 are (1 - cos phi) (cos, sin)
// (theta - psi)), so that the rebuilt frame keeps its axes even where theta
// alone is ill-defined.
void frame_angles(const InverseKind& kind, const float* m, float c, float& theta, float& phi, float& psi) {
  const float hx = -m[kind.tx], hy = m[kind.ty];
  const float s = std::sqrt(hx * hx + hy * hy);
  if (s <= kFlatSine && c >= 0.0f) {
    phi = 0.0f;
    theta = 0.0f;
    psi = angle_of(m[kind.m11], m[kind.m21]);
  } else if (s <= kFlatSine) {
    phi = anglerad.pi;
    theta = 0.0f;
    psi = angle_of(m[kind.m11], -m[kind.m21]);
  } else {
    phi = angle_of(c, s);  // in (0, pi) since s > 0
    theta = angle_of(hx, hy);
    if (s >= kRowSine) {
      psi = angle_of(m[kind.px], m[kind.py]);
    } else if (c > 0.0f) {
      const float sum = angle_of(m[kind.m11] + m[kind.m22], m[kind.m21] - m[kind.m12]);
      psi = wrap_pm_pi(sum - theta);
    } else {
      const float diff = angle_of(m[kind.m11] - m[kind.m22], m[kind.m21] + m[kind.m12]);
      psi = wrap_pm_pi(theta - diff);
    }
  }
}

void frames_to_euler(const InverseKind& kind, float* theta, float* phi, float* psi, float* se, int n, int ndim) {
  n = std::min(n, ndim);
  for (int i = 0; i < n; ++i) {
    float* m = se + 9 * i;
    float c = m[kind.cphi];
    if (std::isnan(c)) {
      theta[i] = 0.0f;
      phi[i] = 0.0f;
      psi[i] = 0.0f;
      report_nan(kind, i + 1, c, theta[i], phi[i], psi[i]);
      continue;
    }
    if (c > 1.0f || c < -1.0f) {
      const float reset = c > 1.0f ? 1.0f : -1.0f;
      m[kind.cphi] = reset;
      report_clamp(kind, i + 1, c, reset);
      c = reset;
    }
    frame_angles(kind, m, c, theta[i], phi[i], psi[i]);
  }
}

}  // namespace

void eu2se123(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim) {
  n = std::min(n, ndim);
  for (int i = 0; i < n; ++i) {
    const Euler9 m = euler_matrix(theta[i], phi[i], psi[i]);
    float* f = se + 9 * i;
    put3(f, m.c1);
    put3(f + 3, m.c2);
    put3(f + 6, m.c3);
  }
}

void eu2se231(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim) {
  n = std::min(n, ndim);
  for (int i = 0; i < n; ++i) {
    const Euler9 m = euler_matrix(theta[i], phi[i], psi[i]);
    float* f = se + 9 * i;
    put3(f, m.c3);
    put3(f + 3, m.c1);
    put3(f + 6, m.c2);
  }
}

void se1232eu(float* theta, float* phi, float* psi, float* se, int n, int ndim) {
  frames_to_euler(kInv123, theta, phi, psi, se, n, ndim);
}

void se2312eu(float* theta, float* phi, float* psi, float* se, int n, int ndim) {
  frames_to_euler(kInv231, theta, phi, psi, se, n, ndim);
}

void ap2eu231(float* theta, float* phi, float* psi, const float* az1, const float* pl1, float* az2,
              float* pl2, int n, int ndim) {
  const AngleRad& a = anglerad;
  n = std::min(n, ndim);
  for (int i = 0; i < n; ++i) {
    float t = az1[i] - a.pi3o2;
    float p = reduce_pm_pi(a.pio2 - pl1[i]);
    if (p < 0.0f) {
      p = -p;
      t = t + a.pi;
    }
    t = reduce_2pi(t);
    theta[i] = t;
    phi[i] = p;

    float q = reduce_pm_pi(pl2[i]);
    float b = az2[i];
    if (q > a.pio2) {
      q = a.pi - q;
      b = b + a.pi;
    } else if (q < -a.pio2) {
      q = -(a.pi + q);
      b = b + a.pi;
    }
    pl2[i] = q;
    az2[i] = b;

    // S2 in the frame of Rz(theta) Rx(phi): u along its first axis (the
    // horizontal normal to S1's azimuth), v along its second, w along S1.
    const float d = reduce_pm_pi(b - t);
    const float cp = std::cos(p), sp = std::sin(p);
    const float cd = std::cos(d), sd = std::sin(d);
    const float cq = std::cos(q), sq = std::sin(q);
    const float u = cq * cd;
    const float v = cp * (cq * sd) + sp * sq;
    const float w = cp * sq - sp * (cq * sd);
    if (std::fabs(w) <= kPerpendicular) {
      // Axes perpendicular within the rounding of written tables: psi is the
      // angle of S2 about S1, whatever their orientations.
      psi[i] = std::atan2(v, u);
    } else if (p <= a.pio3 || p >= a.pi - a.pio3) {
      // The line of S1 plunges 30 degrees or more (downward or upward): S2
      // keeps its azimuth. tan(psi) = tan(d) / cos(phi), cos(psi) of the sign
      // of cos(d).
      psi[i] = cp > 0.0f ? std::atan2(sd, cp * cd) : std::atan2(-sd, -cp * cd);
    } else {
      // A flatter S1: S2 keeps its plunge. Axes far from perpendicular can
      // push the quotient past 1.
      const float sq1 = std::clamp(sq / sp, -1.0f, 1.0f);
      const float bb = std::asin(sq1);
      const bool near = std::fabs(d) <= a.pio2, up = q >= 0.0f;
      psi[i] = near ? bb : (up ? a.pi - bb : -(bb + a.pi));
    }
  }
}

void eu2neu(float* theta, float* phi, float* psi, int n) {
  const AngleRad& a = anglerad;
  modulr(theta, theta, a.pi2, n);
  modulr(phi, phi, a.pi2, n);
  for (int i = 0; i < n; ++i) {
    if (phi[i] > a.pi) {
      phi[i] = a.pi2 - phi[i];
      // theta = pi goes down to 0, so theta stays inside [0, 2 pi).
      theta[i] = theta[i] >= a.pi ? theta[i] - a.pi : theta[i] + a.pi;
      if (theta[i] >= a.pi2) theta[i] -= a.pi2;
      psi[i] = psi[i] + a.pi;
    }
  }
  moducr(psi, psi, a.pi2, n);
}

void eu2s13upeu(float* theta, float* phi, float* psi, int n) {
  const AngleRad& a = anglerad;
  for (int i = 0; i < n; ++i) {
    if (phi[i] > a.pio2) {
      phi[i] = a.pi - phi[i];
      theta[i] = theta[i] >= a.pi ? theta[i] - a.pi : theta[i] + a.pi;
      if (theta[i] >= a.pi2) theta[i] -= a.pi2;
      psi[i] = -psi[i];
    }
    if (psi[i] < -a.pio2)
      psi[i] = psi[i] + a.pi;
    else if (psi[i] > a.pio2)
      psi[i] = psi[i] - a.pi;
  }
}

void eu2apdigits231(double* digits, float* ap, float theta, float phi, float psi, int d) {
  eu2neu(&theta, &phi, &psi, 1);
  eu2s13upeu(&theta, &phi, &psi, 1);
  float se[9];
  eu2se231(se, &theta, &phi, &psi, 1, 1);
  const float full = rad(360.0f);
  for (int k = 0; k < 3; ++k) {
    const float* col = se + 3 * k;
    float az = 0.0f, pl = 0.0f;
    cc2lln(&az, &pl, col, col + 1, col + 2, 1);
    modulr(&az, &az, full, 1);
    ap2digits(digits + 2 * k, az, pl, d);
    if (ap != nullptr) {
      ap[2 * k] = az;
      ap[2 * k + 1] = pl;
    }
  }
}

}  // namespace qov
