// Double-precision reference geometry of the tests: vectors (x north, y east,
// z down) and directions, fault planes and slips from strike, dip and rake,
// the auxiliary plane, principal axes from the Euler angles, the reduced
// tensor's traction, its shear and normal stresses, the slip-shear angle and
// the misfit of a datum without shear; axes by azimuth and plunge, the P, B,
// T and optimal-stress axes of a fault, random principal frames, double
// couples; trends, plunges and angles between directions, well conditioned
// everywhere.
#pragma once

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace qov::refgeo {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kD2R = kPi / 180.0;

struct Fault {
  double strike, dip, rake;  // degrees
};
struct Tensor {
  double theta, phi, psi, r0;  // degrees, ratio
};

struct V3 {
  double x = 0, y = 0, z = 0;  // north, east, down
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double norm(V3 a) { return std::sqrt(dot(a, a)); }

// Unit vector of azimuth a and plunge p (radians), into v.
inline void direction(double a, double p, double v[3]) {
  v[0] = std::cos(a) * std::cos(p);
  v[1] = std::sin(a) * std::cos(p);
  v[2] = std::sin(p);
}

// Strike direction, down-dip direction and downward normal of a plane
// (radians).
inline V3 strike_dir(double strike) { return {std::cos(strike), std::sin(strike), 0}; }
inline V3 dip_dir(double strike, double dip) {
  return {-std::sin(strike) * std::cos(dip), std::cos(strike) * std::cos(dip), std::sin(dip)};
}
inline V3 normal_of(double strike, double dip) {
  return {std::sin(strike) * std::sin(dip), -std::cos(strike) * std::sin(dip), std::cos(dip)};
}
// Slip direction of rake r (a growing rake turns it from the strike toward up-dip)
// and the B axis that completes the frame (radians).
inline V3 slip_dir(double strike, double dip, double rake) {
  return std::cos(rake) * strike_dir(strike) - std::sin(rake) * dip_dir(strike, dip);
}
inline V3 b_dir(double strike, double dip, double rake) {
  return std::sin(rake) * strike_dir(strike) + std::cos(rake) * dip_dir(strike, dip);
}
// Rake of a vector in the plane (strike, dip), radians.
inline double rake_of(V3 shear, double strike, double dip) {
  return std::atan2(-dot(shear, dip_dir(strike, dip)), dot(shear, strike_dir(strike)));
}

// The textbook slip vector (motion of the hanging wall) of strike s, dip d,
// rake r (radians) written out component by component, and the normal of
// the plane pointing downward (into the footwall).
inline V3 slip_vector(double s, double d, double r) {
  return {std::cos(r) * std::cos(s) + std::sin(r) * std::cos(d) * std::sin(s),
          std::cos(r) * std::sin(s) - std::sin(r) * std::cos(d) * std::cos(s), -std::sin(r) * std::sin(d)};
}
inline V3 down_normal(double s, double d) {
  return {std::sin(d) * std::sin(s), -std::sin(d) * std::cos(s), std::cos(d)};
}

// Angle between two directions, degrees in [0, 180], exact near 0 and 180.
inline double angle_between(V3 a, V3 b) { return std::atan2(norm(cross(a, b)), dot(a, b)) / kD2R; }

// Difference of two angles in radians, in [0, pi].
inline double angdiff(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 2 * kPi);
  return d > kPi ? 2 * kPi - d : d;
}

// The slip of a fault given in degrees.
inline V3 slip_of(const Fault& f) { return slip_dir(f.strike * kD2R, f.dip * kD2R, f.rake * kD2R); }

// The auxiliary plane of a fault (degrees): its normal is the fault's slip
// and its slip the fault's normal, both turned over when the slip rises so
// that the normal points down; strike in [0, 360). A horizontal auxiliary
// plane has strike 0, the trend of its slip then minus its rake.
inline Fault auxiliary_of(const Fault& f) {
  V3 n = slip_of(f), u = normal_of(f.strike * kD2R, f.dip * kD2R);
  if (n.z < 0) n = -1.0 * n, u = -1.0 * u;
  const double h = std::hypot(n.x, n.y);
  const double d = std::atan2(h, n.z);
  double s = h < 1e-12 ? 0.0 : std::atan2(n.x, -n.y);
  if (s < 0) s += 2 * kPi;
  return {s / kD2R, d / kD2R, rake_of(u, s, d) / kD2R};
}

// Principal axis k (1..3) of the Euler angles in the order 2-3-1:
// R = Rz(theta) Rx(phi) Rz(psi), S1 = R e3, S2 = R e1, S3 = R e2.
inline V3 axis_vector(const Tensor& t, int k) {
  const double a = t.theta * kD2R, p = t.phi * kD2R, s = t.psi * kD2R;
  const double ct = std::cos(a), st = std::sin(a), cp = std::cos(p), sp = std::sin(p), cs = std::cos(s),
               ss = std::sin(s);
  if (k == 1) return {sp * st, -sp * ct, cp};
  if (k == 2) return {cs * ct - cp * st * ss, cp * ct * ss + cs * st, ss * sp};
  return {-(cp * st * cs + ss * ct), cp * ct * cs - ss * st, cs * sp};
}
// Azimuth and plunge of axis k, degrees (the plunge of the vector as it stands).
inline void axis_of(const Tensor& t, int k, double& az, double& pl) {
  const V3 v = axis_vector(t, k);
  pl = std::asin(std::fmax(-1.0, std::fmin(1.0, v.z))) / kD2R;
  az = std::atan2(v.y, v.x) / kD2R;
  if (az < 0) az += 360;
}

// Traction of sigma = S diag(1, 1 - r0, 0) S^T on the plane of normal n.
inline V3 traction(const Tensor& t, V3 n) {
  const V3 s1 = axis_vector(t, 1), s2 = axis_vector(t, 2);
  return dot(s1, n) * s1 + (1 - t.r0) * dot(s2, n) * s2;
}
inline V3 shear_of(const Fault& f, const Tensor& t) {
  const V3 n = normal_of(f.strike * kD2R, f.dip * kD2R);
  const V3 tr = traction(t, n);
  return tr - dot(tr, n) * n;
}
// The angle between the shear stress and the slip, degrees in [0, 180].
inline double slip_shear_angle(const Fault& f, const Tensor& t) {
  const V3 tau = shear_of(f, t), u = slip_of(f);
  return std::atan2(norm(cross(tau, u)), dot(tau, u)) / kD2R;
}
// Normal and shear stress of the reduced tensor on the plane.
inline double normal_stress(const Fault& f, const Tensor& t) {
  const V3 n = normal_of(f.strike * kD2R, f.dip * kD2R);
  return dot(traction(t, n), n);
}
inline double shear_stress(const Fault& f, const Tensor& t) { return norm(shear_of(f, t)); }

// A shear stress too small for single precision to give it a direction to
// the three written decimals of the slip-shear angle is none: below a unit
// in the last place of 1 over half a unit of the third decimal of a degree,
// in radians. A datum without shear is not explained: it counts as the worst
// fit, 180 degrees, in a misfit.
inline const double kNoShear = std::numeric_limits<float>::epsilon() / (0.0005 * kD2R);
inline double misfit_angle(const Fault& f, const Tensor& t) {
  return shear_stress(f, t) < kNoShear ? 180.0 : slip_shear_angle(f, t);
}

// ---- axes as azimuth and plunge, double couples, optimal stress ------------

// Unit vector of azimuth az and plunge pl (degrees): (cos az cos pl, sin az
// cos pl, sin pl); an upward axis has a negative plunge.
inline V3 axis_dir(double az, double pl) {
  const double a = az * kD2R, p = pl * kD2R;
  return {std::cos(a) * std::cos(p), std::sin(a) * std::cos(p), std::sin(p)};
}
inline V3 unit(V3 a) { return (1 / norm(a)) * a; }
// Azimuth in [0, 360) and plunge (from the horizontal length) of a vector, degrees.
inline void az_pl(V3 v, double& az, double& pl) {
  pl = std::atan2(v.z, std::hypot(v.x, v.y)) / kD2R;
  az = std::atan2(v.y, v.x) / kD2R;
  if (az < 0) az += 360;
  if (az >= 360) az -= 360;
}
// Angle between the lines two vectors lie on, degrees in [0, 90].
inline double line_angle(V3 a, V3 b) { return std::atan2(norm(cross(a, b)), std::fabs(dot(a, b))) / kD2R; }
// The farthest a direction can lie from the one written as azimuth and
// plunge with the given decimals: half a unit of the plunge, and of the
// azimuth along its parallel (degrees).
inline double written_half_unit(double pl, int decimals) {
  const double h = 0.5 * std::pow(10.0, -decimals);
  return std::hypot(h, h * std::cos(pl * kD2R));
}
// Axis k (0 for S1 .. 2 for S3) written as (az0, pl0) and, read back,
// written again as (az1, pl1), degrees with three decimals: the same digits
// of the same line (either sense; a vertical one comes back at azimuth 0,
// whatever azimuth it was read with, as the writer gives it). The
// exception is the azimuth of S2 or S3 within a degree of the vertical:
// their Euler angle phi or psi is then within a degree of 90 degrees, where
// a float resolves it to 1.2e-7 rad, which turns that azimuth by 1.2e-7 over
// the sine of its distance to the vertical, more than the half unit of the
// last digit; there the plunge keeps its digits and the line comes back
// within a tenth of that half unit (near_vertical, degrees; 0: no exception).
inline bool same_written_axis(int k, double az0, double pl0, double az1, double pl1, double near_vertical = 0.00005) {
  auto canonical = [](double az, double pl, long& a, long& p) {
    a = std::lround(az * 1000);
    p = std::lround(pl * 1000);
    if (p < 0) {
      a += 180000;
      p = -p;
    }
    a = ((a % 360000) + 360000) % 360000;
    if (p == 0) a %= 180000;
    if (p == 90000) a = 0;
  };
  long a0, p0, a1, p1;
  canonical(az0, pl0, a0, p0);
  canonical(az1, pl1, a1, p1);
  if (p1 == 90000 && std::lround(az1 * 1000) % 360000 != 0) return false;
  if (a0 == a1 && p0 == p1) return true;
  if (k == 0 || p0 != p1 || p0 < 89000) return false;
  return line_angle(axis_dir(az0, pl0), axis_dir(az1, pl1)) <= near_vertical;
}
// An axis written as the texts (az0, pl0) by one table and (az1, pl1) by the
// table written from it: the same digits (blanks aside), but for the
// azimuth of an axis within near_vertical degrees of the vertical, where a
// float of the frame resolves it to less than the last digit.
inline bool written_again(const std::string& az0, const std::string& pl0, const std::string& az1,
                          const std::string& pl1, double near_vertical) {
  auto digits = [](const std::string& t) {
    const std::size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
  };
  if (digits(pl0) != digits(pl1)) return false;
  return digits(az0) == digits(az1) || 90 - std::fabs(std::stod(pl0)) <= near_vertical + 1e-9;
}
// The axis normal to u = axis_dir(az, pl) at the angle w (degrees) about u
// from the horizontal e = (-sin az, cos az, 0) towards u x e, the steepest
// axis normal to u (down for w = 90 when u plunges 0).
inline V3 normal_axis(double az, double pl, double w) {
  const V3 u = axis_dir(az, pl), e = {-std::sin(az * kD2R), std::cos(az * kD2R), 0};
  const V3 f = cross(u, e);
  return std::cos(w * kD2R) * e + std::sin(w * kD2R) * f;
}

// The P, B and T axes of a fault's double couple (degrees): S1 = (slip +
// normal) / sqrt 2, B = normal x slip, S3 = (normal - slip) / sqrt 2, the
// normal pointing down.
struct Axes {
  V3 s1, s2, s3;
};
inline Axes pbt_of(const Fault& f) {
  const V3 u = slip_of(f), n = normal_of(f.strike * kD2R, f.dip * kD2R);
  const double h = 1 / std::sqrt(2.0);
  return {h * (u + n), cross(n, u), h * (n - u)};
}
// The principal frame of a uniformly drawn rotation: the unit quaternion of
// four normal deviates drawn from g in turn, S1 and S2 its first two
// columns, S3 = S1 x S2.
inline Axes random_axes(std::mt19937_64& g) {
  std::normal_distribution<double> n;
  double q[4], l = 0;
  for (double& x : q) {
    x = n(g);
    l += x * x;
  }
  l = std::sqrt(l);
  const double w = q[0] / l, x = q[1] / l, y = q[2] / l, z = q[3] / l;
  Axes a;
  a.s1 = {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
  a.s2 = {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
  a.s3 = cross(a.s1, a.s2);
  return a;
}
// The tensor optimally oriented for slip on the fault under the friction
// coefficient mu: S1 at pi/4 - atan(mu)/2 from the slip towards the normal.
inline Axes optimal_of(const Fault& f, double mu) {
  const V3 u = slip_of(f), n = normal_of(f.strike * kD2R, f.dip * kD2R);
  const double b = kPi / 4 - std::atan(mu) / 2;
  return {std::cos(b) * u + std::sin(b) * n, cross(n, u), std::cos(b) * n - std::sin(b) * u};
}
// The double couple u n^T + n u^T of a plane and its slip, row by row: the
// same for both nodal planes and for the plane seen from its other side.
struct Sym3 {
  double xx, yy, zz, xy, xz, yz;
};
inline Sym3 couple_of(V3 u, V3 n) {
  return {2 * u.x * n.x,         2 * u.y * n.y,         2 * u.z * n.z,
          u.x * n.y + u.y * n.x, u.x * n.z + u.z * n.x, u.y * n.z + u.z * n.y};
}
// S1 S1^T - S3 S3^T: the double couple of the nodal planes of P = S1, T = S3.
inline Sym3 couple_of_pt(V3 p, V3 t) { return couple_of(unit(p - t), unit(p + t)); }
inline double max_diff(const Sym3& a, const Sym3& b) {
  return std::fmax(std::fmax(std::fmax(std::fabs(a.xx - b.xx), std::fabs(a.yy - b.yy)), std::fabs(a.zz - b.zz)),
                   std::fmax(std::fmax(std::fabs(a.xy - b.xy), std::fabs(a.xz - b.xz)), std::fabs(a.yz - b.yz)));
}

}  // namespace qov::refgeo
