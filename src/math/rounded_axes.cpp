// Principal frames of three axes read as rounded azimuths and plunges: the
// rotation that puts every value read as deep inside its rounding as it can.
#include <charconv>
#include <cmath>
#include <cstdio>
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

// ---- the search over the vertices of linear conditions ---------------------

// The point y of N rows met with equality, q(r) . y = c(r) (rows scaled to
// unit length first, Gaussian elimination with partial pivoting); false
// where they do not fix a point: a pivot at most `pivot` (rows of unit
// length that are parallel to that).
template <int N, typename T>
bool vertex(const T (*q)[4], const T* c, const int* pick, T* y, T pivot) {
  T m[N][N + 1];
  for (int i = 0; i < N; ++i) {
    const T* r = q[pick[i]];
    T len = 0;
    for (int j = 0; j < N; ++j) len += r[j] * r[j];
    len = std::sqrt(len);
    for (int j = 0; j < N; ++j) m[i][j] = r[j] / len;
    m[i][N] = c[pick[i]] / len;
  }
  for (int col = 0; col < N; ++col) {
    int piv = col;
    for (int i = col + 1; i < N; ++i)
      if (std::fabs(m[i][col]) > std::fabs(m[piv][col])) piv = i;
    if (!(std::fabs(m[piv][col]) > pivot)) return false;
    if (piv != col)
      for (int j = col; j <= N; ++j) std::swap(m[col][j], m[piv][j]);
    for (int i = col + 1; i < N; ++i) {
      const T f = m[i][col] / m[col][col];
      for (int j = col; j <= N; ++j) m[i][j] -= f * m[col][j];
    }
  }
  for (int i = N - 1; i >= 0; --i) {
    T v = m[i][N];
    for (int j = i + 1; j < N; ++j) v -= m[i][j] * y[j];
    y[i] = v / m[i][i];
  }
  return true;
}

// The search over the vertices of m linear conditions in N unknowns: every
// choice of N of the rows q (of which the first N columns count), met with
// equality c, in the order of their indices, that fixes a point y is
// handed to visit(y). The best vertex of a linear objective over the
// conditions is among them (where they bound it).
template <int N, typename T, typename Visit>
void vertex_search(const T (*q)[4], const T* c, int m, T pivot, Visit visit) {
  if (m < N) return;
  int pick[N];
  for (int i = 0; i < N; ++i) pick[i] = i;
  for (;;) {
    T y[N];
    if (vertex<N>(q, c, pick, y, pivot)) visit(y);
    int i = N - 1;
    while (i >= 0 && pick[i] == m - N + i) --i;
    if (i < 0) return;
    ++pick[i];
    for (int j = i + 1; j < N; ++j) pick[j] = pick[j - 1] + 1;
  }
}

// A pivot of unit rows in floats below this: rows parallel to ten ulps of
// their elements, whose point rounding alone would place.
constexpr float kPivotFloat = 1e-6f;

// ---- the conditions of the axes on a small rotation ------------------------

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

// The rows a_j.xi - t >= b_j as the vertex search takes them, with the
// column of t (-1) or without it (0).
void vertex_rows(const V3f* a, float tcol, float (*q)[4]) {
  for (int j = 0; j < kRows; ++j) {
    q[j][0] = a[j].x;
    q[j][1] = a[j].y;
    q[j][2] = a[j].z;
    q[j][3] = tcol;
  }
}

// max t over xi with a_j.xi - t >= b_j for the rows: the best vertex, four
// rows met with equality (each condition scaled by its depth, so that t is
// the smallest depth of all, negative where the rows cannot all be met).
// -infinity where no vertex was found (xi then stays as it is).
float deepest_point(const V3f* a, const float* b, V3f& xi) {
  float q[kRows][4];
  vertex_rows(a, -1.0f, q);
  float best = -std::numeric_limits<float>::infinity();
  vertex_search<4>(q, b, kRows, kPivotFloat, [&](const float* y) {
    if (!(y[3] > best)) return;
    const V3f x{y[0], y[1], y[2]};
    const float lx = length(x), t = y[3];
    for (int r = 0; r < kRows; ++r)
      if (!(dot(a[r], x) - t - b[r] >= -tolerance(a[r], b[r], lx + std::fabs(t)))) return;
    best = t;
    xi = x;
  });
  return best;
}

// The most a_j.xi - b_j reaches over the xi that meet every row with t = 0:
// the best vertex, three rows met with equality; -infinity where none is
// found.
float row_reach(const V3f* a, const float* b, int j) {
  float q[kRows][4];
  vertex_rows(a, 0.0f, q);
  float best = -std::numeric_limits<float>::infinity();
  vertex_search<3>(q, b, kRows, kPivotFloat, [&](const float* y) {
    const V3f x{y[0], y[1], y[2]};
    const float reach = dot(a[j], x) - b[j];
    if (!(reach > best)) return;
    const float lx = length(x);
    for (int r = 0; r < kRows; ++r)
      if (!(dot(a[r], x) - b[r] >= -tolerance(a[r], b[r], lx))) return;
    best = reach;
  });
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
  V3f rows[kRows];
  float rhs[kRows];
  for (int j = 0; j < kRows; ++j) {
    const V3f u = c[j].k == 2 ? s3 * r[2] : r[c[j].k];
    rows[j] = (h / c[j].s) * cross(u, c[j].n);
    rhs[j] = -dot(c[j].n, u) / c[j].s;
  }
  // A horizontal S1 or S3 that the other values hold closer to the
  // horizontal than half its interval (an axis written at 0.000 that is
  // horizontal exactly, turned about the line of another): its side is
  // measured against the middle of what they leave it, not of the
  // interval, so that they stay as deep as it. Its depth runs from 0 on
  // the horizontal to 2 at the far bound: a reach of 2 leaves it the whole
  // interval, none leaves it nothing to measure against.
  for (int j = 0; j < kRows; ++j) {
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

// ---- the values read and those a frame writes --------------------------------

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
  // How much a unit of the azimuth of S2 and S3 counts where the digits
  // cannot all be given back: 1, but for an axis within kSteep of the
  // vertical the arc it turns the axis by, in tenths of a unit. The
  // azimuth of S1 is theta itself, resolved as finely at any plunge.
  double azweight[3];
  // The least offset (units) of the plunge written from the one read: half
  // a unit, but for S1 or S3 read horizontal how far its end may point up
  // and still be written there (upward_margin).
  double floor[3];
  double end[3][3];  // the unit vector of each axis at the end to be written
};

// Within this of the vertical (degrees) a float of the frame may resolve
// the azimuth of S2 or S3 to less than its last digit (phi or psi near 90
// degrees: 1.2e-7 rad over the sine of its distance to the vertical, half
// a unit at a degree); its line then comes back within a tenth of the half
// unit (kArcs).
constexpr double kSteep = 1.0, kArcs = 10.0;
// Within this of the vertical (degrees) the last digit of the azimuth of
// S2 or S3 turns the axis by 1.7e-7 degree or less, far less than a float
// of the frame resolves it (1.2e-7 rad over the sine of its distance to
// the vertical: 0.04 degree of azimuth): it is not looked for, and may
// move on a trip.
constexpr double kLoose = 0.01;
// Whether an axis of this plunge (units) lies within kLoose of the
// vertical; a millionth of a unit: one on the bound, a whole number of
// units, is within.
inline bool loose_azimuth(double pl) { return 90.0 * kUnits - std::fabs(pl) <= kLoose * kUnits + 1e-6; }

// A value read lies on the grid of the last digit within this (units):
// three times the most that the float of a value written with three
// decimals, read in degrees and turned into radians, lies off its digits
// (half a float of 360 degrees, 1.5e-5, and of 2 pi radians, 1.4e-5
// degree: 0.03 of a unit).
constexpr double kOnGrid = 0.1;

double as_written(float x, bool& grid) {
  const double d = static_cast<double>(x) * kDegPerRad * kUnits;
  const double g = std::round(d);
  grid = std::fabs(d - g) <= kOnGrid;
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
  // A tie rounded the way read lies just inside, else just outside: by far
  // less than the depth of a float of a value written next to a tie (1e-7
  // at the smallest tie, 0.0005 degree, whose float step is 6e-8 unit), so
  // that it ranks below every value inside by more than a tie.
  constexpr double kTie = 1e-9;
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
// once normalised, rebuilt and turned into azimuths and plunges in degrees,
// as the completion of a read and the table writer do it (eu2apdigits231),
// against the values read: the least depth of any of them (value_depth;
// negative: a digit off). S1 and S3 are written pointing downward, S2 as
// S3 x S1 makes it, each to be written at the end that Written tells. The
// azimuth of an axis read vertical within rounding is no value: the writer
// gives a vertical axis azimuth 0. Where some digit is off, less 1, the
// depth of the same values with the azimuth of S2 or S3 near the vertical
// counted by its weight, where that leaves every value inside: below every
// frame that writes the table back. Else, less 2, the same with each axis
// that writes its line at either end (S2, S1 or S3 written horizontal) at
// the end that lies deeper: the normalised frame puts it at its other end
// where the other values keep it from the end to be written (an S3 read
// horizontal at +0 that an S1 read upward tilts down by more than its half
// unit); a tie goes to the end to be written (kOtherEnd).
constexpr double kOtherEnd = 1e-6;

float written_depth(float theta, float phi, float psi, const Written& w) {
  double digits[6];
  float ap[6];
  eu2apdigits231(digits, ap, theta, phi, psi, kDecimals);
  const double turn = 360.0 * kUnits, half_turn = 180.0 * kUnits, top = 90.0 * kUnits;
  // Per axis: the values written (units, exact), the values read at the
  // end to be written.
  double za[3], zp[3], ca[3], cp[3];
  for (int k = 0; k < 3; ++k) {
    za[k] = static_cast<double>(deg(ap[2 * k])) * kUnits;
    zp[k] = static_cast<double>(deg(ap[2 * k + 1])) * kUnits;
    ca[k] = w.other[k] ? w.az[k] + half_turn : w.az[k];
    cp[k] = w.other[k] ? -w.pl[k] : w.pl[k];
  }
  // The depth of the values of axis k written at this end (+1) or the
  // other (-1): of their digits, or with the azimuth counted by its weight.
  auto at_end = [&](int k, double sense, bool weighed) {
    const double zk = sense * zp[k], dp = sense * digits[2 * k + 1];
    if (k == w.vertical) return value_depth(zk, dp, std::copysign(top, cp[k]), true, 0.0);
    const double shift = sense > 0.0 ? 0.0 : half_turn;
    double da = value_depth(za[k] + shift, digits[2 * k] + shift, ca[k], w.gaz[k], turn);
    if (weighed && w.azweight[k] < 1.0)
      da = std::fmax(da, 1.0 - 2.0 * std::fabs(wrapped(za[k] + shift - ca[k], turn)) * w.azweight[k]);
    return std::fmin(da, value_depth(zk, dp, cp[k], w.gpl[k], 0.0));
  };
  double depth = 1.0;
  for (int k = 0; k < 3; ++k) depth = std::fmin(depth, at_end(k, 1.0, false));
  if (depth > 0.0) return static_cast<float>(depth);
  double weighed = 1.0, lines = 1.0;
  for (int k = 0; k < 3; ++k) {
    const double d = at_end(k, 1.0, true);
    const bool either = k == 1 || digits[2 * k + 1] == 0.0;
    weighed = std::fmin(weighed, d);
    lines = std::fmin(lines, either ? std::fmax(d, at_end(k, -1.0, true) - kOtherEnd) : d);
  }
  return static_cast<float>(weighed > 0.0 ? weighed - 1.0 : lines - 2.0);
}

// ---- float steps about the angles of a frame ---------------------------------

// x moved by n floats.
inline float floats_from(float x, int n) {
  const float to = n < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  for (int i = 0; i < std::abs(n); ++i) x = std::nextafter(x, to);
  return x;
}

// x moved by n steps: float steps, or steps of 2^-24 below 1 in size (the
// float step at 1/2), since a turn of the axes finer than that is lost in
// their unit components anyway; but an angle below 2^-23 that is not 0
// (psi or theta of an axis a few hundredths of a degree from the vertical)
// turns only the small components, which resolve it to its own float: it
// moves by an eighth of itself, and by 2^-60 at the least, far below any
// turn a digit sees (a step of 2^-24 would turn the azimuth of S3 0.014
// degree from the vertical by 14 units).
inline float steps_from(float x, int n) {
  if (x != 0.0f && std::fabs(x) < 0x1p-23f) return x + static_cast<float>(n) * std::fmax(0.125f * std::fabs(x), 0x1p-60f);
  if (std::fabs(x) < 1.0f) return x + static_cast<float>(n) * 0x1p-24f;
  return floats_from(x, n);
}

// The best angles found so far and the depth their values are written at.
struct Candidate {
  float depth;
  float theta, phi, psi;
};

// The angles stand where they write deeper than the best so far.
inline void try_candidate(Candidate& best, float t, float f, float s, const Written& w) {
  const float depth = written_depth(t, f, s, w);
  if (depth > best.depth) best = {depth, t, f, s};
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

// The first-order model of the values about the angles x0: their offsets
// from the values read at x0 (value_offsets) and their change for each
// angle, in units per radian; each axis at the end of its column that the
// writer gives at `about` (that of the normalised frame), or nearest the
// end to be written (written_ends: about angles whose frame the writer
// turns round).
struct AngleModel {
  double x0[3];
  double sense[3];
  double e0[6];
  double jac[3][6];
};

// The step of the finite differences of the model (radians): a float step
// at 1 or a tenth of one about pi/2, on which the values of an axis a
// thousandth of a degree from the vertical still change linearly (its
// azimuth by 1e-7 over 1.7e-5: to 0.6 percent), far above the rounding of
// the double angles.
constexpr double kDelta = 1e-7;

AngleModel angle_model(const float* about, const Written& w, bool written_ends) {
  AngleModel m{};
  float ap[6];
  double digits[6];
  eu2apdigits231(digits, ap, about[0], about[1], about[2], kDecimals);
  for (int j = 0; j < 3; ++j) m.x0[j] = about[j];
  double col[3][3];
  frame_columns(m.x0, col);
  for (int k = 0; k < 3; ++k) {
    const float pa = ap[2 * k], pp = ap[2 * k + 1];
    const double at[3] = {std::cos(pa) * std::cos(pp), std::sin(pa) * std::cos(pp), std::sin(pp)};
    const double* u = written_ends ? w.end[k] : at;
    m.sense[k] = u[0] * col[k][0] + u[1] * col[k][1] + u[2] * col[k][2] < 0.0 ? -1.0 : 1.0;
  }
  value_offsets(m.x0, m.sense, w, m.e0);
  for (int j = 0; j < 3; ++j) {
    double xj[3] = {m.x0[0], m.x0[1], m.x0[2]}, ej[6];
    xj[j] += kDelta;
    value_offsets(xj, m.sense, w, ej);
    for (int r = 0; r < 6; ++r) m.jac[j][r] = wrapped(ej[r] - m.e0[r], 360.0 * kUnits) / kDelta;
  }
  return m;
}

inline double dot6(const double* a, const double* b) {
  double d = 0.0;
  for (int r = 0; r < 6; ++r) d += a[r] * b[r];
  return d;
}

// The offsets of the model for the changes d of the angles, less those
// that angle `skip` makes (-1: none).
inline void model_offsets(const AngleModel& m, const double* d, int skip, double* r) {
  for (int q = 0; q < 6; ++q) {
    r[q] = m.e0[q];
    for (int j = 0; j < 3; ++j)
      if (j != skip) r[q] += m.jac[j][q] * d[j];
  }
}

// Steps over the floats about angles that resolve an axis only coarsely
// (phi near 90 degrees for S3 near the vertical, phi and psi for S2), where
// the next float of one turns an azimuth by more than a unit: one angle
// stepped over `scan` floats each way about them, a second at `spread`
// floats each way of its least-squares value, the third at its own, each
// making up for the steps before it in the double-precision model about
// the angles `about`. The frames that the model puts within kSlack of
// every value (the floats write values a few hundredths of a unit off the
// model, which is linear over the steps it takes) are written out; best is
// updated where one writes deeper. kSlack: a quarter of the half unit, more
// than the floats move a value off the model (a few hundredths) and than
// the model's linear steps miss it by over a scan.
void compensated_steps(const float* about, int scan, int spread, bool written_ends, Candidate& best,
                       const Written& w) {
  constexpr double kSlack = 0.25;
  const AngleModel m = angle_model(about, w, written_ends);
  for (int a = 0; a < 3; ++a)
    for (int order = 0; order < 2; ++order) {
      const int b = (a + 1 + order) % 3, c = (a + 2 - order) % 3;
      const double bb = dot6(m.jac[b], m.jac[b]), bc = dot6(m.jac[b], m.jac[c]), cc = dot6(m.jac[c], m.jac[c]);
      // theta and psi of S1 vertical turn alike: a trillionth of the
      // equations gives their singular pair a solution and moves no other.
      const double lambda = 1e-12 * (bb + cc);
      const double det = (bb + lambda) * (cc + lambda) - bc * bc;
      if (!(det > 0.0) || !(cc > 0.0)) continue;
      for (int n = -scan; n <= scan; ++n) {
        float y[3];
        double d[3] = {0.0, 0.0, 0.0}, r[6];
        y[a] = steps_from(about[a], n);
        d[a] = static_cast<double>(y[a]) - m.x0[a];
        model_offsets(m, d, -1, r);
        const double gb = -dot6(m.jac[b], r), gc = -dot6(m.jac[c], r);
        const float yb = static_cast<float>(m.x0[b] + ((cc + lambda) * gb - bc * gc) / det);
        for (int l = -spread; l <= spread; ++l) {
          y[b] = steps_from(yb, l);
          d[b] = static_cast<double>(y[b]) - m.x0[b];
          model_offsets(m, d, c, r);
          y[c] = static_cast<float>(m.x0[c] - dot6(m.jac[c], r) / cc);
          d[c] = static_cast<double>(y[c]) - m.x0[c];
          model_offsets(m, d, -1, r);
          double depth = 1.0;
          for (int q = 0; q < 6; ++q) depth = std::fmin(depth, 1.0 - 2.0 * std::fabs(r[q]));
          if (!(depth > -kSlack)) continue;
          try_candidate(best, y[0], y[1], y[2], w);
        }
      }
    }
}

// The region of the model: where every value of the model about `about`
// lies within its half unit (the azimuth of an axis read vertical aside),
// at least t deep: rows q . (d, t) >= c over the changes d of the angles,
// two per value, and a box about the angles of kBox units of the value
// that each moves most, which bounds a direction along which no value
// moves (theta and psi of a vertical S1) and leaves out no point whose
// values all lie within their half unit (a milliradian for an angle that
// moves none).
struct ModelRegion {
  double q[18][4], c[18];
  int m = 0;
};

constexpr double kBox = 20.0;

ModelRegion model_region(const AngleModel& am, const Written& w) {
  ModelRegion g;
  for (int r = 0; r < 6; ++r) {
    if (r % 2 == 0 && r / 2 == w.vertical) continue;
    // The value's interval [lo, 0.5] about the value read: its middle mid
    // and half width half; depth 1 - sign (e0 + J d - mid) / half >= t,
    // written as -(sign J / half, 1) . (d, t) >= -(1 - sign (e0 - mid) / half).
    const double lo = r % 2 == 1 ? w.floor[r / 2] : -0.5, mid = 0.5 * (lo + 0.5), half = 0.5 * (0.5 - lo);
    for (int sign = -1; sign <= 1; sign += 2) {
      for (int j = 0; j < 3; ++j) g.q[g.m][j] = -sign * am.jac[j][r] / half;
      g.q[g.m][3] = -1.0;
      g.c[g.m] = -(1.0 - sign * (am.e0[r] - mid) / half);
      ++g.m;
    }
  }
  for (int j = 0; j < 3; ++j) {
    double most = 0.0;
    for (int r = 0; r < 6; ++r) most = std::fmax(most, std::fabs(am.jac[j][r]));
    const double box = most > 0.0 ? kBox / most : 1e-3;
    for (int sign = -1; sign <= 1; sign += 2) {
      for (int i = 0; i < 4; ++i) g.q[g.m][i] = 0.0;
      g.q[g.m][j] = -sign;
      g.c[g.m] = -box;
      ++g.m;
    }
  }
  return g;
}

// Whether the changes d (and depth t, as the fourth) meet every row of the
// region to the rounding of doubles (a billionth of the row's bound, far
// above that of its solution).
bool in_region(const ModelRegion& g, const double* y, double t) {
  for (int r = 0; r < g.m; ++r) {
    const double v = g.q[r][0] * y[0] + g.q[r][1] * y[1] + g.q[r][2] * y[2] + g.q[r][3] * t;
    if (!(v >= g.c[r] - 1e-9 * (1.0 + std::fabs(g.c[r])))) return false;
  }
  return true;
}

// A pivot of unit rows in doubles below this: rows parallel to ten
// thousand ulps of their elements, whose point rounding alone would place.
constexpr double kPivotDouble = 1e-12;

// The floats about the model's region where no frame tried writes every
// digit: a table that the floats give back only by the rounding of the
// writer's chain (two values that their intervals hold to a tie, as two
// horizontal azimuths 89.999 apart), whose region in the model is thin, or
// an S1 or S3 written horizontal that the other values tilt up by less
// than its margin (Written.floor). The deepest point of the model (the
// search over the vertices of its rows in the changes of the angles and
// the depth), with the floats two each way of it (the model misses the
// writer's own rounding, a few hundredths of a unit, by a float or two of
// the angle that moves a value most); then the region widened by kWiden,
// the mean of its vertices (away from the bounds that do not hold the
// region thin, on which the deepest point may lie) and the points a
// quarter, a half and three quarters of the way from it to each vertex,
// with the floats next to each. deepest: the deepest point's angles, where
// there is one. kWiden, measured over 30,000 tables that qov wrote from
// rows a unit off the rounding of an exact frame, near the vertical or
// the horizontal: 0.01 leaves 38 that a second trip changes, 0.005 41,
// 0.02 43, 0.05 50. kMaxVertices: twice the 32 vertices that a solid of 18
// faces can have, for vertices that more than three faces meet at.
void model_vertices(const float* about, float* deepest, Candidate& best, const Written& w) {
  constexpr double kWiden = 0.01;
  const AngleModel am = angle_model(about, w, true);
  const ModelRegion g = model_region(am, w);
  double deep = -std::numeric_limits<double>::infinity(), at[3] = {0.0, 0.0, 0.0};
  vertex_search<4>(g.q, g.c, g.m, kPivotDouble, [&](const double* y) {
    if (!(y[3] > deep) || !in_region(g, y, y[3])) return;
    deep = y[3];
    at[0] = y[0];
    at[1] = y[1];
    at[2] = y[2];
  });
  if (!(deep > -std::numeric_limits<double>::infinity())) return;
  for (int j = 0; j < 3; ++j) deepest[j] = static_cast<float>(am.x0[j] + at[j]);
  auto near = [&](const double* d, int n) {
    const float c[3] = {static_cast<float>(am.x0[0] + d[0]), static_cast<float>(am.x0[1] + d[1]),
                        static_cast<float>(am.x0[2] + d[2])};
    for (int i = -n; i <= n; ++i)
      for (int j = -n; j <= n; ++j)
        for (int l = -n; l <= n; ++l) try_candidate(best, floats_from(c[0], i), floats_from(c[1], j), floats_from(c[2], l), w);
  };
  near(at, 2);
  // The region at depth -kWiden: its rows with t fixed, three met at once.
  double q[18][4], c[18];
  for (int r = 0; r < g.m; ++r) {
    for (int j = 0; j < 3; ++j) q[r][j] = g.q[r][j];
    q[r][3] = 0.0;
    c[r] = g.c[r] + kWiden * g.q[r][3];
  }
  constexpr int kMaxVertices = 2 * 32;
  double v[kMaxVertices][3], mean[3] = {0.0, 0.0, 0.0};
  int nv = 0;
  vertex_search<3>(q, c, g.m, kPivotDouble, [&](const double* y) {
    if (nv == kMaxVertices || !in_region(g, y, -kWiden)) return;
    for (int j = 0; j < 3; ++j) {
      v[nv][j] = y[j];
      mean[j] += y[j];
    }
    ++nv;
  });
  if (nv == 0) return;
  for (double& x : mean) x /= nv;
  near(mean, 1);
  for (int i = 0; i < nv && best.depth <= 0.0f; ++i)
    for (int part = 1; part <= 3 && best.depth <= 0.0f; ++part) {
      const double f = 0.25 * part, d[3] = {mean[0] + f * (v[i][0] - mean[0]), mean[1] + f * (v[i][1] - mean[1]),
                                            mean[2] + f * (v[i][2] - mean[2])};
      near(d, 1);
    }
}

// ---- the stages of the fit -----------------------------------------------------

// Below this depth the floats about the fitted angles are tried, kSteps
// each way. A depth of 0.5 puts every value within a quarter unit of the
// one read; measured over 20,000 random tables read with three decimals,
// trying the floats below it brings the fitted frames nine tenths as much
// nearer the exact ones as trying them for every frame (3.04540e-4 degree
// on average, against 3.05700e-4 for none and 3.04476e-4 for all), at 85
// percent of its time; it writes other Euler digits for 63 of them than
// trying none (no digit of the axes), for 8 other than trying all.
constexpr float kPolish = 0.5f;
// Three steps each way: two miss digits of tables that qov wrote; four try
// every float that three do, at 729 triples against 343, and over 40,000
// random tables give back every digit in 4 that three miss and miss it in
// 3 that three give.
constexpr int kSteps = 3;
// The compensated steps: floats each way of the coarse angle (kScan), and
// of the angle that makes up for it within the fit (kSpread) and where no
// frame writes every digit (kWideSpread). Measured over 30,000 tables that
// qov wrote from rows a unit off the rounding of an exact frame, one axis
// within 3 degrees of the vertical: a scan of 8 leaves 41 that a second
// trip changes, 16 22, 24 and more 16; a spread of 1 or 4 in the second
// chance leaves one of the tables of the tests changing, 8 none.
constexpr int kScan = 24, kSpread = 1, kWideSpread = 8;

// What the stages share: the half unit h (radians), the lines read, the
// values to write and the best angles so far.
struct Fit {
  float h;
  float a[3], p[3];
  V3f v[3];
  Written w;
  Candidate best;
  V3f r0[3];  // the nearest rotation to the axes read
  float s3;   // the sense of S3 read in it
};

// The lines read: each plunge into [-pi/2, pi/2] with the azimuth of the
// same line, and its unit vector; false where two axes are not
// perpendicular within kPerpendicular.
bool read_lines(Fit& fit, const float* az, const float* pl) {
  const AngleRad& ar = anglerad;
  for (int k = 0; k < 3; ++k) {
    float& a = fit.a[k];
    float& p = fit.p[k];
    a = az[k];
    p = pl[k];
    if (!(std::fabs(p) <= ar.pio2)) {
      moducr(&p, &p, ar.pi2, 1);
      if (p > ar.pio2) {
        p = ar.pi - p;
        a += ar.pi;
      } else if (p < -ar.pio2) {
        p = -(ar.pi + p);
        a += ar.pi;
      }
    }
    ll2ccn(&fit.v[k].x, &fit.v[k].y, &fit.v[k].z, &a, &p, 1);
  }
  for (int k = 0; k < 3; ++k) {
    if (!(std::fabs(dot(fit.v[k], fit.v[(k + 1) % 3])) <= kPerpendicular)) return false;
  }
  return true;
}

// How far upward S1 or S3 may point at the end to be written and still be
// written there (radians): the float of pi/2 exceeds pi/2 by 4.4e-8, and
// the normalised angles keep an S1 whose phi is that float (cos phi =
// -4.4e-8), an S3 whose psi is (its plunge then sin phi times as much).
float upward_margin(const Fit& fit, int k) {
  const float excess = static_cast<float>(static_cast<double>(anglerad.pio2) - std::numbers::pi / 2);
  return k == 0 ? excess : excess * std::cos(fit.p[0]);
}

// The values to write back: an axis read within h of the vertical is
// vertical, whatever azimuth it was read with (the axes perpendicular to it
// are then read horizontal, and S1 as read gives them back); S1 and S3 read
// upward are written at their other ends, and so is S3 read horizontal at
// +0, or else S2, of axes read as a left-handed frame.
void values_to_write(Fit& fit) {
  Written& w = fit.w;
  w = {};
  w.vertical = -1;
  for (int k = 0; k < 3; ++k) {
    w.az[k] = as_written(fit.a[k], w.gaz[k]);
    w.pl[k] = as_written(fit.p[k], w.gpl[k]);
    w.other[k] = k != 1 && std::signbit(fit.p[k]);
    if (std::cos(fit.p[k]) < fit.h) w.vertical = k;
    // A millionth of a unit: a plunge read on the bound, a whole number of
    // units, is within it.
    const bool steep = 90.0 * kUnits - std::fabs(w.pl[k]) <= kSteep * kUnits + 1e-6;
    w.azweight[k] = k != 0 && steep ? std::fmin(1.0, kArcs * std::cos(static_cast<double>(fit.p[k]))) : 1.0;
    const bool level = k != 1 && std::fabs(fit.p[k]) < fit.h;
    w.floor[k] = level ? -static_cast<double>(upward_margin(fit, k)) * kDegPerRad * kUnits : -0.5;
  }
  const V3f t1 = w.other[0] ? -1.0f * fit.v[0] : fit.v[0], t3 = w.other[2] ? -1.0f * fit.v[2] : fit.v[2];
  if (dot(t3, cross(t1, fit.v[1])) < 0.0f) {
    if (std::fabs(fit.p[2]) < fit.h && !w.other[2]) w.other[2] = true;
    else w.other[1] = true;
  }
  for (int k = 0; k < 3; ++k) {
    const double sense = w.other[k] ? -1.0 : 1.0;
    w.end[k][0] = sense * fit.v[k].x;
    w.end[k][1] = sense * fit.v[k].y;
    w.end[k][2] = sense * fit.v[k].z;
  }
}

// The angles tried; those of S1 vertical whose psi leaves [-pi/2, pi/2]
// make the writer turn S2 and S3 round, and their turn about the vertical
// with psi 0 keeps them, and S1 exactly vertical.
void try_angles(Fit& fit, float t, float f, float s) {
  try_candidate(fit.best, t, f, s, fit.w);
  if (f == 0.0f || f == anglerad.pi) try_candidate(fit.best, f == 0.0f ? t + s : t - s, f, 0.0f, fit.w);
}

// S1 as read, with S2 made perpendicular to it (ap2eu231): true where it
// gives every digit back (always for axes exact to the float, whose
// degeneracies it keeps), and then it stands to the bit. Else it and S1
// and S2 taken at the ends to be written are tried: an S1 read horizontal
// with a plunge of -0 is then held at the end written (on the line at the
// float of pi/2 from the vertical, either end is written).
bool s1_as_read(Fit& fit, const float* az, const float* pl) {
  Candidate& best = fit.best;
  const Written& w = fit.w;
  float a2 = az[1], p2 = pl[1];
  ap2eu231(&best.theta, &best.phi, &best.psi, az, pl, &a2, &p2, 1, 1);
  best.depth = written_depth(best.theta, best.phi, best.psi, w);
  if (best.depth > 0.0f) return true;
  try_angles(fit, best.theta, best.phi, best.psi);
  if (w.other[0] || w.other[1]) {
    float a1 = fit.a[0], p1 = fit.p[0], a2e = fit.a[1], p2e = fit.p[1];
    if (w.other[0]) {
      a1 += anglerad.pi;
      p1 = -p1;
    }
    if (w.other[1]) {
      a2e += anglerad.pi;
      p2e = -p2e;
    }
    float t, f, s;
    ap2eu231(&t, &f, &s, &a1, &p1, &a2e, &p2e, 1, 1);
    try_angles(fit, t, f, s);
  }
  return false;
}

// The nearest rotation to the axes read, S3 in the sense that makes them
// right-handed (polar decomposition by Newton-Schulz steps, R (3 - R'R) / 2,
// from cosines of 1e-4 down to rounding in two). S3 is then S1 x S2
// itself, so that its small components agree with those of S1 and S2 to
// their rounding, not to that of the unit components.
void nearest_rotation(Fit& fit) {
  const V3f* v = fit.v;
  fit.s3 = dot(v[2], cross(v[0], v[1])) < 0.0f ? -1.0f : 1.0f;
  V3f* r0 = fit.r0;
  r0[0] = v[0];
  r0[1] = v[1];
  r0[2] = fit.s3 * v[2];
  for (int step = 0; step < 2; ++step) {
    V3f q[3];
    for (int j = 0; j < 3; ++j) {
      q[j] = 3.0f * r0[j];
      for (int i = 0; i < 3; ++i) q[j] = q[j] - dot(r0[i], r0[j]) * r0[i];
    }
    for (int j = 0; j < 3; ++j) r0[j] = 0.5f * q[j];
  }
  r0[2] = cross(r0[0], r0[1]);
}

// The fitted frame for the sides of S1 and S3 read horizontal that `other`
// tells, and its angles.
void fitted(const Fit& fit, const bool* other, float& t, float& f, float& s) {
  Cond c[kRows];
  for (int k = 0; k < 3; ++k) axis_conditions(c + 4 * k, k, fit.a[k], fit.p[k], fit.h, other[k]);
  V3f r[3] = {fit.r0[0], fit.r0[1], fit.r0[2]};
  fit_axes(r, fit.s3, c, fit.h);
  float se[9];
  for (int k = 0; k < 3; ++k) {
    se[3 * k] = r[k].x;
    se[3 * k + 1] = r[k].y;
    se[3 * k + 2] = r[k].z;
  }
  se[2] = std::fmax(-1.0f, std::fmin(1.0f, se[2]));  // no warning for a cosine past 1 by rounding
  se2312eu(&t, &f, &s, se, 1, 1);
}

// The three angles are floats: near a value's bound, or for an axis within
// a few degrees of the vertical (its azimuth moves by a step of psi or phi
// over the cosine of its plunge), the nearest steps about them are tried
// for the values as written; where none of them writes every digit back,
// the steps of coarse angles that the others make up for, about the same
// angles.
void polish(Fit& fit, float t0, float f0, float s0) {
  Candidate& best = fit.best;
  if (!(best.depth < kPolish)) return;
  for (int i = -kSteps; i <= kSteps; ++i)
    for (int j = -kSteps; j <= kSteps; ++j)
      for (int l = -kSteps; l <= kSteps; ++l)
        try_candidate(best, steps_from(t0, i), steps_from(f0, j), steps_from(s0, l), fit.w);
  if (best.depth <= 0.0f) {
    const float about[3] = {t0, f0, s0};
    compensated_steps(about, kScan, kSpread, false, best, fit.w);
  }
}

// A horizontal S1 or S3 that the other values do not let lie at the end to
// be written: the fit with it at its other end, which writes its line.
void level_at_other_end(Fit& fit) {
  if (fit.best.depth > 0.0f) return;
  bool other[3] = {fit.w.other[0], fit.w.other[1], fit.w.other[2]}, level = false;
  for (int k = 0; k < 3; k += 2) {
    if (!(std::fabs(fit.p[k]) < fit.h)) continue;
    other[k] = !other[k];
    level = true;
  }
  if (!level) return;
  float t, f, s;
  fitted(fit, other, t, f, s);
  try_angles(fit, t, f, s);
  polish(fit, t, f, s);
}

// Where no frame tried writes every digit back: the floats about the
// region of the model (tables the floats give back only by the rounding of
// the writer's chain, and S1 or S3 written horizontal that the other values
// tilt up by less than their upward margin), then the compensated steps
// spread wider about its deepest point and about the best angles, each
// axis held at the end to be written.
void second_chance(Fit& fit) {
  Candidate& best = fit.best;
  if (best.depth > 0.0f) return;
  // Every digit but the azimuths of S2 or S3 within kLoose of the vertical
  // (those counted by no weight, the others in full) already comes back.
  Written strict = fit.w;
  for (int k = 1; k < 3; ++k) strict.azweight[k] = loose_azimuth(fit.w.pl[k]) ? 0.0 : 1.0;
  if (written_depth(best.theta, best.phi, best.psi, strict) > -1.0f) return;
  const float about[3] = {best.theta, best.phi, best.psi};
  float deepest[3] = {about[0], about[1], about[2]};
  model_vertices(about, deepest, best, fit.w);
  if (best.depth > 0.0f) return;
  compensated_steps(deepest, kScan, kWideSpread, true, best, fit.w);
  if (best.depth > 0.0f) return;
  compensated_steps(about, kScan, kWideSpread, true, best, fit.w);
}

// The frame of the angles, fitted: false where the axes are not a rounded
// frame; best.depth tells whether it writes every digit back.
bool fit_rounded(Fit& fit, const float* az, const float* pl) {
  fit.h = static_cast<float>(0.5 / kUnits) * anglerad.degtorad;
  if (!read_lines(fit, az, pl)) return false;
  values_to_write(fit);
  if (s1_as_read(fit, az, pl)) return true;
  nearest_rotation(fit);
  Candidate& best = fit.best;
  float t, f, s;
  fitted(fit, fit.w.other, t, f, s);
  try_angles(fit, t, f, s);
  polish(fit, best.theta, best.phi, best.psi);
  level_at_other_end(fit);
  second_chance(fit);
  return true;
}

// The digits of a value as a table holds them, read back as the table
// readers read them: the decimal text to the nearest float in degrees, then
// radians.
float digits_read(double units) {
  char text[32];
  const long u = std::lround(units), whole = std::labs(u) / 1000, part = std::labs(u) % 1000;
  static_assert(kDecimals == 3, "the text below has three decimals");
  const int n = std::snprintf(text, sizeof text, "%s%ld.%03ld", u < 0 ? "-" : "", whole, part);
  float x = 0.0f;
  std::from_chars(text, text + n, x);
  return rad(x);
}

// A frame that writes other digits than those read (an axis read upward
// or at its other end, a value read with more decimals, a digit it cannot
// give back) must write digits that read back as written: read back and
// fitted again (as a second trip would), the frame of those digits is
// written instead where they give others, until they give themselves, for
// at most kTrips trips. The azimuth of an axis within kLoose of the
// vertical may move on. Measured over 240,000 rows, of exact frames and a
// unit off them, random, steep and level: one trip leaves none that the
// next trips change; three bound a longer chain at the cost of a fit each.
constexpr int kTrips = 3;

// Whether digits b give back digits a but for such azimuths.
bool same_digits(const double* a, const double* b) {
  for (int k = 0; k < 3; ++k) {
    if (a[2 * k + 1] != b[2 * k + 1]) return false;
    if (a[2 * k] != b[2 * k] && !loose_azimuth(a[2 * k + 1])) return false;
  }
  return true;
}

// Whether digits read back as the values read: the same floats, a plunge
// of +0 (the end read) apart from -0.
bool gives_read(const double* digits, const float* az, const float* pl) {
  for (int k = 0; k < 3; ++k) {
    const float a = digits_read(digits[2 * k]), p = digits_read(digits[2 * k + 1]);
    if (a != az[k] || p != pl[k] || std::signbit(p) != std::signbit(pl[k])) return false;
  }
  return true;
}

// The frame fitted to digits read back, and the digits it writes; false
// where they are no rounded frame.
bool refit(const double* digits, Fit& again, double* next) {
  float az[3], pl[3];
  for (int k = 0; k < 3; ++k) {
    az[k] = digits_read(digits[2 * k]);
    pl[k] = digits_read(digits[2 * k + 1]);
  }
  again = Fit{};
  if (!fit_rounded(again, az, pl)) return false;
  eu2apdigits231(next, nullptr, again.best.theta, again.best.phi, again.best.psi, kDecimals);
  return true;
}

// The trips of read_back. Digits that a trip gives back but for a loose
// azimuth are kept only where the digits of that trip give themselves back
// in turn: else the third trip would change them.
void read_back(float* theta, float* phi, float* psi, const float* az, const float* pl) {
  double digits[6];
  eu2apdigits231(digits, nullptr, *theta, *phi, *psi, kDecimals);
  if (gives_read(digits, az, pl)) return;
  for (int trip = 0; trip < kTrips; ++trip) {
    Fit again;
    double next[6];
    if (!refit(digits, again, next)) return;
    if (same_digits(digits, next)) {
      bool equal = true;
      for (int q = 0; q < 6; ++q) equal = equal && digits[q] == next[q];
      if (equal) return;
      double after[6];
      if (!refit(next, again, after) || same_digits(next, after)) return;
      for (int q = 0; q < 6; ++q) next[q] = after[q];
    }
    *theta = again.best.theta;
    *phi = again.best.phi;
    *psi = again.best.psi;
    for (int q = 0; q < 6; ++q) digits[q] = next[q];
  }
}

}  // namespace

bool ap2eu231fit(float* theta, float* phi, float* psi, const float* az, const float* pl) {
  Fit fit{};
  if (!fit_rounded(fit, az, pl)) return false;
  *theta = fit.best.theta;
  *phi = fit.best.phi;
  *psi = fit.best.psi;
  read_back(theta, phi, psi, az, pl);
  return true;
}

}  // namespace qov
