// Principal frames of three axes read as rounded azimuths and plunges: the
// rotation that puts every value read as deep inside its rounding as it can.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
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
// The units of the last digit in a degree (10^kDecimals), and in a radian.
constexpr double kUnits = [] {
  double u = 1.0;
  for (int i = 0; i < kDecimals; ++i) u *= 10.0;
  return u;
}();
constexpr double kDegPerRad = 180.0 / std::numbers::pi;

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
// downward: one of them written horizontal stays on the side of the end to
// be written (other: the end opposite to the one read), else the writer
// turns it round and its azimuth by 180 degrees.
void axis_conditions(Cond* c, int k, float a, float p, float h, bool other) {
  const V3f z{0, 0, 1};
  float lo = std::fmax(p - h, -anglerad.pio2), hi = std::fmin(p + h, anglerad.pio2);
  const bool side = k != 1 && std::fabs(p) < h;
  if (side && other) hi = 0.0f;
  if (side && !other) lo = 0.0f;
  const V3f d{std::cos(a), std::sin(a), 0}, e{-std::sin(a), std::cos(a), 0};
  const float sh = std::sin(h);
  const float sa = sh * std::cos(0.5f * (lo + hi)), sp = std::sin(0.5f * (hi - lo));
  c[0] = {sh * d - e, sa, k};
  c[1] = {sh * d + e, sa, k};
  c[2] = {std::cos(lo) * z - std::sin(lo) * d, sp, k, side && !other};
  c[3] = {std::sin(hi) * d - std::cos(hi) * z, sp, k, side && other};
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
  // The axis is to be written at its other end: S1 or S3 read upward (a
  // plunge of -0 too; +0 is the end read), and S3 read horizontal at +0, or
  // else S2, of axes read as a left-handed frame.
  bool other[3];
  int vertical;  // the axis read vertical within rounding, -1 for none
  // How much a unit of the azimuth of each axis counts where the digits
  // cannot all be given back: 1, but for an axis within kSteep of the
  // vertical the arc it turns the axis by, in tenths of a unit.
  double azweight[3];
};

// Within this of the vertical (degrees) a float of the frame may resolve
// the azimuth of an axis to less than its last digit (phi or psi near 90
// degrees: 1.2e-7 rad over the sine of its distance to the vertical); its
// line then comes back within a tenth of the half unit (kArcs).
constexpr double kSteep = 1.0, kArcs = 10.0;

double as_written(float x, bool& grid) {
  const double d = static_cast<double>(x) * kDegPerRad * kUnits;
  const double g = std::round(d);
  grid = std::fabs(d - g) <= 0.1;
  return grid ? g : d;
}

// x less the nearest multiple of the period p, exactly (|x| well below
// 2^52 p): std::remainder but for halves, at a fraction of its cost.
inline double wrapped(double x, double p) { return x - p * std::nearbyint(x / p); }

// How deep the written value xs (units; the float the writer rounds, times
// kUnits, exact) lies inside the half unit about the value read cs: 1 at
// it, 0 on the bound. Where cs is a whole number the sign tells the digits
// themselves, ds as the writer gives them (rad2units): positive exactly
// where they are those read. period: of an azimuth, in units (0: none).
double value_depth(double xs, double ds, double cs, bool grid, double period) {
  constexpr double kTie = 1e-9;  // the depth of a tie rounded the way read
  double diff = xs - cs;
  if (period > 0.0) diff = wrapped(diff, period);
  double d = 1.0 - 2.0 * std::fabs(diff);
  if (grid) {
    double off = ds - cs;
    if (period > 0.0) off = wrapped(off, period);
    d = off == 0.0 ? std::fmax(d, kTie) : std::fmin(d, -kTie);
  }
  return d;
}

// The values that a table of Euler angles (theta, phi, psi) gives its axes
// once normalised, rebuilt and turned back into azimuths and plunges in
// degrees, as the completion of a read and the table writer do it, against
// the values read: the least depth of any of them (value_depth; negative:
// a digit off). S1 and S3 are written pointing downward, S2 as S3 x S1
// makes it, each to be written at the end that Written tells. The azimuth
// of an axis read vertical within rounding is no value: the writer gives a
// vertical axis azimuth 0. Where some digit is off, the depth of the same
// values with each axis at either end that writes its line (S2 at either,
// S1 or S3 at either where it is written horizontal) and the azimuth of an
// axis near the vertical counted by its weight, less 1: below every frame
// that writes the table back.
float written_depth(float theta, float phi, float psi, const Written& w) {
  eu2neu(&theta, &phi, &psi, 1);
  eu2s13upeu(&theta, &phi, &psi, 1);
  float se[9];
  eu2se231(se, &theta, &phi, &psi, 1, 1);
  const float full = rad(360.0f);
  const double turn = 360.0 * kUnits, half_turn = 180.0 * kUnits, top = 90.0 * kUnits;
  // Per axis: the values written (units, exact) and their digits, the
  // values read at the end to be written.
  double za[3], zp[3], ga[3], gp[3], ca[3], cp[3];
  for (int k = 0; k < 3; ++k) {
    const float* col = se + 3 * k;
    float az = 0.0f, pl = 0.0f;
    cc2lln(&az, &pl, col, col + 1, col + 2, 1);
    modulr(&az, &az, full, 1);
    float daz = 0.0f, dpl = 0.0f;
    rad2deg(&daz, &az, 1);
    rad2deg(&dpl, &pl, 1);
    za[k] = static_cast<double>(daz) * kUnits;
    zp[k] = static_cast<double>(dpl) * kUnits;
    ga[k] = rad2units(az, kDecimals, 360);
    gp[k] = rad2units(pl, kDecimals, 0);
    ca[k] = w.other[k] ? w.az[k] + half_turn : w.az[k];
    cp[k] = w.other[k] ? -w.pl[k] : w.pl[k];
  }
  // The depth of the values of axis k written at this end (+1) or the
  // other (-1): of their digits, or with the azimuth counted by its weight.
  auto at_end = [&](int k, double sense, bool weighed) {
    if (k == w.vertical) return value_depth(sense * zp[k], sense * gp[k], std::copysign(top, cp[k]), true, 0.0);
    const double shift = sense > 0.0 ? 0.0 : half_turn;
    double da = value_depth(za[k] + shift, ga[k] + shift, ca[k], w.gaz[k], turn);
    if (weighed && w.azweight[k] < 1.0)
      da = std::fmax(da, 1.0 - 2.0 * std::fabs(wrapped(za[k] + shift - ca[k], turn)) * w.azweight[k]);
    return std::fmin(da, value_depth(sense * zp[k], sense * gp[k], cp[k], w.gpl[k], 0.0));
  };
  double depth = 1.0;
  for (int k = 0; k < 3; ++k) depth = std::fmin(depth, at_end(k, 1.0, false));
  if (depth > 0.0) return static_cast<float>(depth);
  double lines = 1.0;
  for (int k = 0; k < 3; ++k) {
    const double d = at_end(k, 1.0, true);
    lines = std::fmin(lines, k == 1 || gp[k] == 0.0 ? std::fmax(d, at_end(k, -1.0, true)) : d);
  }
  return static_cast<float>(lines - 1.0);
}

// The columns S1, S2, S3 of the frame of the angles x (theta, phi, psi) in
// double precision.
void frame_columns(const double* x, double (*col)[3]) {
  const double ct = std::cos(x[0]), st = std::sin(x[0]), cp = std::cos(x[1]), sp = std::sin(x[1]);
  const double cs = std::cos(x[2]), ss = std::sin(x[2]);
  const double m[3][3] = {{st * sp, -ct * sp, cp},
                          {ct * cs - st * cp * ss, st * cs + ct * cp * ss, sp * ss},
                          {-(ct * ss + st * cp * cs), ct * cp * cs - st * ss, sp * cs}};
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3; ++j) col[k][j] = m[k][j];
}

// The values of the frame of the angles x in double precision, each axis
// at the end sense[k] (+1, -1) of its column, less the values read at the
// ends to be written, in units (azimuths about them): the first-order model
// of the floats about the angles. The azimuth of an axis read vertical is
// no value (0), its plunge is held against the vertical.
void value_offsets(const double* x, const double* sense, const Written& w, double* e) {
  double col[3][3];
  frame_columns(x, col);
  const double units = kDegPerRad * kUnits, half_turn = 180.0 * kUnits;
  for (int k = 0; k < 3; ++k) {
    const double* u = col[k];
    const double az = std::atan2(sense[k] * u[1], sense[k] * u[0]) * units;
    const double pl = std::asin(std::fmax(-1.0, std::fmin(1.0, sense[k] * u[2]))) * units;
    const double ca = w.az[k] + (w.other[k] ? half_turn : 0.0);
    double cp = w.other[k] ? -w.pl[k] : w.pl[k];
    if (k == w.vertical) cp = std::copysign(90.0 * kUnits, cp);
    e[2 * k] = k == w.vertical ? 0.0 : wrapped(az - ca, 2.0 * half_turn);
    e[2 * k + 1] = pl - cp;
  }
}

// Steps over the floats about angles that resolve an axis only coarsely
// (phi near 90 degrees for S3 near the vertical, phi and psi for S2), where
// the next float of one turns an azimuth by more than a unit: one angle
// stepped over the floats about them, a second at the floats next to its
// least-squares value, the third at its own, each making up for the steps
// before it in the double-precision model about the angles `about`. The
// frames that the model puts inside every value are written out; x and
// best are updated where one writes deeper.
void compensated_steps(const float* about, float* x, float& best, const Written& w) {
  constexpr int kScan = 24;
  constexpr double kDelta = 1e-7, kSlack = 0.25;
  // The end of each column that the writer gives: that of the normalised
  // frame.
  float t = about[0], f = about[1], s = about[2];
  eu2neu(&t, &f, &s, 1);
  eu2s13upeu(&t, &f, &s, 1);
  float se[9];
  eu2se231(se, &t, &f, &s, 1, 1);
  const double x0[3] = {about[0], about[1], about[2]};
  double col[3][3], sense[3];
  frame_columns(x0, col);
  for (int k = 0; k < 3; ++k) {
    const double d = se[3 * k] * col[k][0] + se[3 * k + 1] * col[k][1] + se[3 * k + 2] * col[k][2];
    sense[k] = d < 0.0 ? -1.0 : 1.0;
  }
  double e0[6], jac[3][6];
  value_offsets(x0, sense, w, e0);
  for (int j = 0; j < 3; ++j) {
    double xj[3] = {x0[0], x0[1], x0[2]}, ej[6];
    xj[j] += kDelta;
    value_offsets(xj, sense, w, ej);
    for (int r = 0; r < 6; ++r) jac[j][r] = wrapped(ej[r] - e0[r], 360.0 * kUnits) / kDelta;
  }
  auto dot6 = [](const double* a, const double* b) {
    double d = 0.0;
    for (int r = 0; r < 6; ++r) d += a[r] * b[r];
    return d;
  };
  // The offsets of the model for the changes d of the angles, less those
  // that angle `skip` makes (-1: none).
  auto offsets = [&](const double* d, int skip, double* r) {
    for (int q = 0; q < 6; ++q) {
      r[q] = e0[q];
      for (int j = 0; j < 3; ++j)
        if (j != skip) r[q] += jac[j][q] * d[j];
    }
  };
  for (int a = 0; a < 3; ++a)
    for (int order = 0; order < 2; ++order) {
      const int b = (a + 1 + order) % 3, c = (a + 2 - order) % 3;
      const double bb = dot6(jac[b], jac[b]), bc = dot6(jac[b], jac[c]), cc = dot6(jac[c], jac[c]);
      const double lambda = 1e-12 * (bb + cc);  // theta and psi of S1 vertical turn alike
      const double det = (bb + lambda) * (cc + lambda) - bc * bc;
      if (!(det > 0.0) || !(cc > 0.0)) continue;
      for (int n = -kScan; n <= kScan; ++n) {
        float y[3];
        double d[3] = {0.0, 0.0, 0.0}, r[6];
        y[a] = steps_from(about[a], n);
        d[a] = static_cast<double>(y[a]) - x0[a];
        offsets(d, -1, r);
        const double gb = -dot6(jac[b], r), gc = -dot6(jac[c], r);
        const float yb = static_cast<float>(x0[b] + ((cc + lambda) * gb - bc * gc) / det);
        for (int m = -1; m <= 1; ++m) {
          y[b] = steps_from(yb, m);
          d[b] = static_cast<double>(y[b]) - x0[b];
          offsets(d, c, r);
          y[c] = static_cast<float>(x0[c] - dot6(jac[c], r) / cc);
          d[c] = static_cast<double>(y[c]) - x0[c];
          offsets(d, -1, r);
          double depth = 1.0;
          for (int q = 0; q < 6; ++q) depth = std::fmin(depth, 1.0 - 2.0 * std::fabs(r[q]));
          if (!(depth > -kSlack)) continue;
          const float written = written_depth(y[0], y[1], y[2], w);
          if (written > best) {
            best = written;
            x[0] = y[0];
            x[1] = y[1];
            x[2] = y[2];
          }
        }
      }
    }
}

}  // namespace

bool ap2eu231fit(float* theta, float* phi, float* psi, const float* az, const float* pl) {
  const AngleRad& ar = anglerad;
  const float h = static_cast<float>(0.5 / kUnits) * ar.degtorad;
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
  w.vertical = -1;
  for (int k = 0; k < 3; ++k) {
    w.az[k] = as_written(a[k], w.gaz[k]);
    w.pl[k] = as_written(p[k], w.gpl[k]);
    w.other[k] = k != 1 && std::signbit(p[k]);
    if (std::cos(p[k]) < h) w.vertical = k;
    const bool steep = 90.0 * kUnits - std::fabs(w.pl[k]) <= kSteep * kUnits + 1e-6;
    w.azweight[k] = steep ? std::fmin(1.0, kArcs * std::cos(static_cast<double>(p[k]))) : 1.0;
  }
  // Axes read as a left-handed frame: S3 at its other end where it is read
  // horizontal with a plunge of +0 (either end writes its line), else S2.
  const V3f t1 = w.other[0] ? -1.0f * v[0] : v[0], t3 = w.other[2] ? -1.0f * v[2] : v[2];
  if (dot(t3, cross(t1, v[1])) < 0.0f) {
    if (std::fabs(p[2]) < h && !w.other[2]) w.other[2] = true;
    else w.other[1] = true;
  }
  float a2 = az[1], p2 = pl[1];
  ap2eu231(theta, phi, psi, az, pl, &a2, &p2, 1, 1);
  float best = written_depth(*theta, *phi, *psi, w);
  if (best > 0.0f) return true;
  // The frame that writes deeper stands. Angles of S1 vertical whose psi
  // leaves [-pi/2, pi/2] make the writer turn S2 and S3 round; their turn
  // about the vertical with psi 0 keeps them, and S1 exactly vertical.
  auto try_angles = [&](float t, float f, float s) {
    const float depth = written_depth(t, f, s, w);
    if (depth > best) {
      best = depth;
      *theta = t;
      *phi = f;
      *psi = s;
    }
    if (f == 0.0f || f == ar.pi) {
      const float tv = f == 0.0f ? t + s : t - s;
      const float about = written_depth(tv, f, 0.0f, w);
      if (about > best) {
        best = about;
        *theta = tv;
        *phi = f;
        *psi = 0.0f;
      }
    }
  };
  try_angles(*theta, *phi, *psi);
  // S1 and S2 taken at the ends to be written: an S1 read horizontal with
  // a plunge of -0 is then held at the end written (on the line at the
  // float of pi/2 from the vertical, either end is written).
  if (w.other[0] || w.other[1]) {
    float a1 = a[0], p1 = p[0], a2e = a[1], p2e = p[1];
    if (w.other[0]) {
      a1 += ar.pi;
      p1 = -p1;
    }
    if (w.other[1]) {
      a2e += ar.pi;
      p2e = -p2e;
    }
    float t, f, s;
    ap2eu231(&t, &f, &s, &a1, &p1, &a2e, &p2e, 1, 1);
    try_angles(t, f, s);
  }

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

  // The fitted frame for the sides of S1 and S3 read horizontal that
  // `other` tells, and its angles.
  auto fitted = [&](const bool* other, float& t, float& f, float& s) {
    Cond c[kRows];
    for (int k = 0; k < 3; ++k) axis_conditions(c + 4 * k, k, a[k], p[k], h, other[k]);
    V3f r[3] = {r0[0], r0[1], r0[2]};
    fit_axes(r, s3, c, h);
    float se[9];
    for (int k = 0; k < 3; ++k) {
      se[3 * k] = r[k].x;
      se[3 * k + 1] = r[k].y;
      se[3 * k + 2] = r[k].z;
    }
    se[2] = std::fmax(-1.0f, std::fmin(1.0f, se[2]));  // no warning for a cosine past 1 by rounding
    se2312eu(&t, &f, &s, se, 1, 1);
  };
  // The three angles are floats: near a value's bound, or for an axis
  // within a few degrees of the vertical (its azimuth moves by a step of
  // psi or phi over the cosine of its plunge), the nearest steps about
  // them are tried for the values as written; where none of them writes
  // every digit back, the steps of coarse angles that the others make up
  // for, about the same angles.
  auto polish = [&](const float t0, const float f0, const float s0) {
    if (!(best < kPolish)) return;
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
    if (best <= 0.0f) {
      const float x0[3] = {t0, f0, s0};
      float x[3] = {*theta, *phi, *psi};
      compensated_steps(x0, x, best, w);
      *theta = x[0];
      *phi = x[1];
      *psi = x[2];
    }
  };
  float t, f, s;
  fitted(w.other, t, f, s);
  try_angles(t, f, s);
  polish(*theta, *phi, *psi);
  // A horizontal S1 or S3 that the other values do not let lie at the end
  // to be written: the fit with it at its other end, which writes its line.
  bool other[3] = {w.other[0], w.other[1], w.other[2]}, level = false;
  for (int k = 0; k < 3; k += 2) {
    if (!(std::fabs(p[k]) < h)) continue;
    other[k] = !other[k];
    level = true;
  }
  if (best <= 0.0f && level) {
    fitted(other, t, f, s);
    try_angles(t, f, s);
    polish(t, f, s);
  }
  return true;
}

}  // namespace qov
