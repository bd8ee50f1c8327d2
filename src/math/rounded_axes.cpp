// Principal frames of three axes read as rounded azimuths and plunges: the
// rotation that puts every value read as deep inside its rounding as it can.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "math/geometry.h"

namespace qov {

namespace {

struct V3f {
  float x, y, z;
};
inline V3f operator+(V3f a, V3f b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3f operator-(V3f a, V3f b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3f operator*(float s, V3f a) { return {s * a.x, s * a.y, s * a.z}; }
inline float dot(V3f a, V3f b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3f cross(V3f a, V3f b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float length(V3f a) { return std::sqrt(dot(a, a)); }

constexpr float kEps = std::numeric_limits<float>::epsilon();

// The decimals of a degree of the tables read back: those the writer gives.
constexpr int kDecimals = 3;

// One condition n.w >= s t on the axis w (in the sense read): t = 1 at the
// middle of the value's interval, 0 on its bound. Each value gives two.
struct Cond {
  V3f n;
  float s;
  int k;              // the axis, 0..2
  bool side = false;  // keeps a horizontal S1 or S3 on the side written
};

// The conditions of axis k read as azimuth a, plunge p (a line: p in
// [-pi/2, pi/2]), each value within h of the axis written. The plunge and
// azimuth are angles in the vertical plane of the azimuth read and about
// the vertical: w within [a - h, a + h] as long as |w.E| <= sin(h) w.D, its
// plunge in that plane within [lo, hi] as long as the angle from lo and to
// hi are not negative; all linear in w. S1 and S3 are written pointing
// downward: one of them written horizontal (a plunge of 0, or -0 for the
// other sense) stays on the side it was written on, else the writer turns
// it round and its azimuth by 180 degrees.
void axis_conditions(Cond* c, int k, float a, float p, float h) {
  const V3f z{0, 0, 1};
  float lo = std::fmax(p - h, -anglerad.pio2), hi = std::fmin(p + h, anglerad.pio2);
  const bool side = k != 1 && std::fabs(p) < h;
  if (side && std::signbit(p)) hi = 0.0f;
  if (side && !std::signbit(p)) lo = 0.0f;
  const V3f d{std::cos(a), std::sin(a), 0}, e{-std::sin(a), std::cos(a), 0};
  const float sh = std::sin(h);
  const float sa = sh * std::cos(0.5f * (lo + hi)), sp = std::sin(0.5f * (hi - lo));
  c[0] = {sh * d - e, sa, k};
  c[1] = {sh * d + e, sa, k};
  c[2] = {std::cos(lo) * z - std::sin(lo) * d, sp, k, side && !std::signbit(p)};
  c[3] = {std::sin(hi) * d - std::cos(hi) * z, sp, k, side && std::signbit(p)};
}

// Four conditions of each axis.
constexpr int kRows = 12;

// What rounding leaves of a row a.xi - t >= b at a vertex of size ly,
// solved from rows scaled to unit length: a few ulps of the row's length.
inline float tolerance(V3f a, float b, float ly) {
  return 4.0f * kEps * (std::sqrt(dot(a, a) + 1.0f) * (ly + 1.0f) + std::fabs(b));
}

// The point y of N rows met with equality, q(r) . y = c(r) (rows scaled to
// unit length first, Gaussian elimination with partial pivoting); false
// where they do not fix a point.
template <int N>
bool vertex(const float (*q)[4], const float* c, const int* pick, float* y) {
  float m[N][N + 1];
  for (int i = 0; i < N; ++i) {
    const float* r = q[pick[i]];
    float len = 0.0f;
    for (int j = 0; j < N; ++j) len += r[j] * r[j];
    len = std::sqrt(len);
    for (int j = 0; j < N; ++j) m[i][j] = r[j] / len;
    m[i][N] = c[pick[i]] / len;
  }
  for (int col = 0; col < N; ++col) {
    int piv = col;
    for (int i = col + 1; i < N; ++i)
      if (std::fabs(m[i][col]) > std::fabs(m[piv][col])) piv = i;
    if (!(std::fabs(m[piv][col]) > 1e-6f)) return false;
    if (piv != col)
      for (int j = col; j <= N; ++j) std::swap(m[col][j], m[piv][j]);
    for (int i = col + 1; i < N; ++i) {
      const float f = m[i][col] / m[col][col];
      for (int j = col; j <= N; ++j) m[i][j] -= f * m[col][j];
    }
  }
  for (int i = N - 1; i >= 0; --i) {
    float v = m[i][N];
    for (int j = i + 1; j < N; ++j) v -= m[i][j] * y[j];
    y[i] = v / m[i][i];
  }
  return true;
}

// max t over xi with a_j.xi - t >= b_j for the rows: the best vertex, four
// rows met with equality (each condition scaled by its depth, so that t is
// the smallest depth of all, negative where the rows cannot all be met).
// -infinity where no vertex was found (xi then stays as it is).
float deepest_point(const V3f* a, const float* b, V3f& xi) {
  constexpr int m = kRows;
  float q[kRows][4];
  for (int j = 0; j < m; ++j) {
    q[j][0] = a[j].x;
    q[j][1] = a[j].y;
    q[j][2] = a[j].z;
    q[j][3] = -1.0f;
  }
  float best = -std::numeric_limits<float>::infinity();
  int pick[4];
  for (pick[0] = 0; pick[0] < m; ++pick[0])
    for (pick[1] = pick[0] + 1; pick[1] < m; ++pick[1])
      for (pick[2] = pick[1] + 1; pick[2] < m; ++pick[2])
        for (pick[3] = pick[2] + 1; pick[3] < m; ++pick[3]) {
          float y[4];
          if (!vertex<4>(q, b, pick, y) || !(y[3] > best)) continue;
          const V3f x{y[0], y[1], y[2]};
          const float lx = length(x), t = y[3];
          bool inside = true;
          for (int r = 0; r < m && inside; ++r) {
            inside = dot(a[r], x) - t - b[r] >= -tolerance(a[r], b[r], lx + std::fabs(t));
          }
          if (!inside) continue;
          best = t;
          xi = x;
        }
  return best;
}

// The most a_j.xi - b_j reaches over the xi that meet every row with t = 0:
// the best vertex, three rows met with equality; -infinity where none is
// found.
float row_reach(const V3f* a, const float* b, int j) {
  constexpr int m = kRows;
  float q[kRows][4];
  for (int i = 0; i < m; ++i) {
    q[i][0] = a[i].x;
    q[i][1] = a[i].y;
    q[i][2] = a[i].z;
  }
  float best = -std::numeric_limits<float>::infinity();
  int pick[4];
  for (pick[0] = 0; pick[0] < m; ++pick[0])
    for (pick[1] = pick[0] + 1; pick[1] < m; ++pick[1])
      for (pick[2] = pick[1] + 1; pick[2] < m; ++pick[2]) {
        float y[3];
        if (!vertex<3>(q, b, pick, y)) continue;
        const V3f x{y[0], y[1], y[2]};
        const float reach = dot(a[j], x) - b[j];
        if (!(reach > best)) continue;
        const float lx = length(x);
        bool inside = true;
        for (int r = 0; r < m && inside; ++r) {
          inside = dot(a[r], x) - b[r] >= -tolerance(a[r], b[r], lx);
        }
        if (inside) best = reach;
      }
  return best;
}

// The axes r (S3 in the sense s3 of the axis read) turned to the deepest
// point of the conditions: the small rotation x = h xi that turns each
// axis u to u + x X u makes the conditions n.u + (u X n).x >= s t, in units
// of the depth of each. One linearisation is enough: what its curvature
// leaves (the square of a turn of the order of the rounding, 1e-10) is
// below the resolution of a float. Left as they are where no vertex is
// found.
void fit_axes(V3f* r, float s3, const Cond* c, float h) {
  constexpr int m = kRows;
  V3f rows[kRows];
  float rhs[kRows];
  for (int j = 0; j < m; ++j) {
    const V3f u = c[j].k == 2 ? s3 * r[2] : r[c[j].k];
    rows[j] = (h / c[j].s) * cross(u, c[j].n);
    rhs[j] = -dot(c[j].n, u) / c[j].s;
  }
  // A horizontal S1 or S3 that the other values hold closer to the
  // horizontal than half its interval (an axis written at 0.000 that is
  // horizontal exactly, turned about the line of another): its side is
  // measured against the middle of what they leave it, not of the
  // interval, so that they stay as deep as it.
  for (int j = 0; j < m; ++j) {
    if (!c[j].side) continue;
    const float reach = row_reach(rows, rhs, j);
    if (!(reach > 0.0f && reach < 2.0f)) continue;
    const float f = 2.0f / reach;
    rows[j] = f * rows[j];
    rhs[j] *= f;
  }
  V3f xi{0, 0, 0};
  if (!(deepest_point(rows, rhs, xi) > -std::numeric_limits<float>::infinity())) return;
  const V3f x = h * xi;
  for (int k = 0; k < 2; ++k) {
    const V3f xu = cross(x, r[k]);
    r[k] = r[k] + xu + 0.5f * cross(x, xu);
  }
  r[2] = cross(r[0], r[1]);
}

// Below this depth the floats about the angles are tried, that many steps
// each way.
constexpr float kPolish = 0.5f;
constexpr int kSteps = 3;

// x moved by n steps: float steps, or steps of 2^-24 below 1 in size (the
// float step at 1/2), since a turn of the axes finer than that is lost in
// their unit components anyway.
inline float steps_from(float x, int n) {
  if (std::fabs(x) < 1.0f) return x + static_cast<float>(n) * 0x1p-24f;
  const float to = n < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  for (int i = 0; i < std::abs(n); ++i) x = std::nextafter(x, to);
  return x;
}

// The values read in units of their last digit (degrees times 10^kDecimals):
// whole numbers where they lie within the rounding of their float (a table
// written with those decimals), else as read; and what the comparison with
// the values written needs of the axes read.
struct Written {
  double az[3], pl[3];
  bool gaz[3], gpl[3];  // a whole number of units
  double scale;
  bool up[3];    // plunge read negative (-0 too): S1 or S3 given the other way
  V3f s2;        // S2 as read
  int vertical;  // the axis read vertical within rounding, -1 for none
};

double as_written(float x, double scale, bool& grid) {
  const double d = static_cast<double>(x) * (180.0 / 3.14159265358979323846) * scale;
  const double g = std::round(d);
  grid = std::fabs(d - g) <= 0.1;
  return grid ? g : d;
}

// How deep the written value xs (units; the float the writer rounds, times
// the scale, exact) lies inside the half unit about the value read cs: 1 at
// it, 0 on the bound. Where cs is a whole number the sign tells the digits
// themselves, as the writer rounds them (ties to even): positive exactly
// where they are those read. period: of an azimuth, in units (0: none).
double value_depth(double xs, double cs, bool grid, double period) {
  constexpr double kTie = 1e-9;  // the depth of a tie rounded the way read
  double diff = xs - cs;
  if (period > 0.0) diff = std::remainder(diff, period);
  double d = 1.0 - 2.0 * std::fabs(diff);
  if (grid) {
    double off = std::nearbyint(xs) - cs;
    if (period > 0.0) off = std::remainder(off, period);
    d = off == 0.0 ? std::fmax(d, kTie) : std::fmin(d, -kTie);
  }
  return d;
}

// The values that a table of Euler angles (theta, phi, psi) gives its axes
// once normalised, rebuilt and turned back into azimuths and plunges in
// degrees, as the completion of a read and the table writer do it, against
// the values read: the least depth of any of them (value_depth; negative:
// a digit off). S1 and S3 are written pointing downward (one read upward,
// or horizontal with a plunge of -0, is turned round; one written
// horizontal gives the same digits in either sense), S2 as S3 x S1 makes
// it. The azimuth of an axis read vertical within rounding is no value:
// the writer gives a vertical axis azimuth 0.
float written_depth(float theta, float phi, float psi, const Written& w) {
  eu2neu(&theta, &phi, &psi, 1);
  eu2s13upeu(&theta, &phi, &psi, 1);
  float se[9];
  eu2se231(se, &theta, &phi, &psi, 1, 1);
  const float full = rad(360.0f);
  const double turn = 360.0 * w.scale, half_turn = 180.0 * w.scale;
  double depth = 1.0;
  for (int k = 0; k < 3; ++k) {
    const float* col = se + 3 * k;
    float az = 0.0f, pl = 0.0f;
    cc2lln(&az, &pl, col, col + 1, col + 2, 1);
    modulr(&az, &az, full, 1);
    if (az >= full) az = 0.0f;
    float daz = 0.0f, dpl = 0.0f;
    rad2deg(&daz, &az, 1);
    rad2deg(&dpl, &pl, 1);
    double za = static_cast<double>(daz) * w.scale, zp = static_cast<double>(dpl) * w.scale, ca = w.az[k], cp = w.pl[k];
    if (k == 1 && dot({col[0], col[1], col[2]}, w.s2) < 0.0f) {
      za += half_turn;
      zp = -zp;
    } else if (k != 1 && w.up[k]) {
      ca += half_turn;
      cp = -cp;
    }
    double dz = value_depth(za, ca, w.gaz[k], turn);
    double dp = value_depth(zp, cp, w.gpl[k], 0.0);
    if (k == w.vertical) {
      dz = 1.0;
      dp = value_depth(std::fabs(zp), 90.0 * w.scale, true, 0.0);
    }
    double d = std::fmin(dz, dp);
    if (k != 1 && std::nearbyint(zp) == 0.0)  // written horizontal: either sense of the line
      d = std::fmax(d, std::fmin(value_depth(za + half_turn, ca, w.gaz[k], turn), value_depth(-zp, cp, w.gpl[k], 0.0)));
    depth = std::fmin(depth, d);
  }
  return static_cast<float>(depth);
}

}  // namespace

bool ap2eu231fit(float* theta, float* phi, float* psi, const float* az, const float* pl) {
  const AngleRad& ar = anglerad;
  const double unit = std::pow(10.0, -kDecimals);
  const float h = static_cast<float>(0.5 * unit) * ar.degtorad;
  float a[3], p[3];
  V3f v[3];
  for (int k = 0; k < 3; ++k) {
    a[k] = az[k];
    p[k] = pl[k];
    if (!(std::fabs(p[k]) <= ar.pio2)) {  // the same line with its plunge in [-pi/2, pi/2]
      moducr(&p[k], &p[k], ar.pi2, 1);
      if (p[k] > ar.pio2) {
        p[k] = ar.pi - p[k];
        a[k] += ar.pi;
      } else if (p[k] < -ar.pio2) {
        p[k] = -(ar.pi + p[k]);
        a[k] += ar.pi;
      }
    }
    ll2ccn(&v[k].x, &v[k].y, &v[k].z, &a[k], &p[k], 1);
  }
  for (int k = 0; k < 3; ++k) {
    if (!(std::fabs(dot(v[k], v[(k + 1) % 3])) <= kPerpendicular)) return false;
  }
  // The frame of S1 as read and S2 made perpendicular to it stands where
  // it gives every digit back (always for axes exact to the float, whose
  // degeneracies it keeps); else the fit, and of the two the frame whose
  // values, as they will be written, lie deepest. An axis read within h of
  // the vertical is vertical, whatever azimuth it was read with (the axes
  // perpendicular to it are then read horizontal, and S1 as read gives
  // them back).
  Written w{};
  w.scale = std::pow(10.0, kDecimals);
  w.s2 = v[1];
  w.vertical = -1;
  for (int k = 0; k < 3; ++k) {
    w.az[k] = as_written(a[k], w.scale, w.gaz[k]);
    w.pl[k] = as_written(p[k], w.scale, w.gpl[k]);
    w.up[k] = std::signbit(p[k]);
    if (std::cos(p[k]) < h) w.vertical = k;
  }
  float a2 = az[1], p2 = pl[1];
  ap2eu231(theta, phi, psi, az, pl, &a2, &p2, 1, 1);
  const float old = written_depth(*theta, *phi, *psi, w);
  if (old > 0.0f) return true;

  // The nearest rotation to the axes read, S3 in the sense that makes them
  // right-handed (polar decomposition by Newton-Schulz steps, R (3 - R'R) / 2,
  // from cosines of 1e-4 down to rounding in two). S3 is then S1 x S2
  // itself, so that its small components agree with those of S1 and S2 to
  // their rounding, not to that of the unit components.
  const float s3 = dot(v[2], cross(v[0], v[1])) < 0.0f ? -1.0f : 1.0f;
  V3f r0[3] = {v[0], v[1], s3 * v[2]};
  for (int step = 0; step < 2; ++step) {
    V3f q[3];
    for (int j = 0; j < 3; ++j) {
      q[j] = 3.0f * r0[j];
      for (int i = 0; i < 3; ++i) q[j] = q[j] - dot(r0[i], r0[j]) * r0[i];
    }
    for (int j = 0; j < 3; ++j) r0[j] = 0.5f * q[j];
  }
  r0[2] = cross(r0[0], r0[1]);

  Cond c[kRows];
  for (int k = 0; k < 3; ++k) axis_conditions(c + 4 * k, k, a[k], p[k], h);
  fit_axes(r0, s3, c, h);
  float se[9];
  for (int k = 0; k < 3; ++k) {
    se[3 * k] = r0[k].x;
    se[3 * k + 1] = r0[k].y;
    se[3 * k + 2] = r0[k].z;
  }
  se[2] = std::fmax(-1.0f, std::fmin(1.0f, se[2]));  // no warning for a cosine past 1 by rounding
  float t, f, s;
  se2312eu(&t, &f, &s, se, 1, 1);
  float best = old;
  const float fitted = written_depth(t, f, s, w);
  if (fitted > best) {
    best = fitted;
    *theta = t;
    *phi = f;
    *psi = s;
  }
  // The three angles are floats: near a value's bound, or for an axis
  // within a few degrees of the vertical (its azimuth moves by a step of
  // psi or phi over the cosine of its plunge), the nearest steps about
  // them are tried for the values as written.
  if (best < kPolish) {
    const float t0 = *theta, f0 = *phi, s0 = *psi;
    for (int i = -kSteps; i <= kSteps; ++i)
      for (int j = -kSteps; j <= kSteps; ++j)
        for (int l = -kSteps; l <= kSteps; ++l) {
          const float tt = steps_from(t0, i), ff = steps_from(f0, j), ss = steps_from(s0, l);
          const float depth = written_depth(tt, ff, ss, w);
          if (depth > best) {
            best = depth;
            *theta = tt;
            *phi = ff;
            *psi = ss;
          }
        }
  }
  return true;
}

}  // namespace qov
