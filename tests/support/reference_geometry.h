// Double-precision reference geometry of the tests: vectors (x north, y east,
// z down), fault planes and slips from strike, dip and rake, principal axes
// from the Euler angles, the reduced tensor's traction, its shear and normal
// stresses and the slip-shear angle; trends, plunges and angles between
// directions, well conditioned everywhere.
#pragma once

#include <cmath>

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

// Trend (degrees, [0, 360)) and plunge (degrees, positive downward) of a
// direction, each from the pair of components that resolves it (atan2 of
// both), so exact at and near the vertical and the horizontal.
inline void trend_plunge(V3 v, double& trend, double& plunge) {
  plunge = std::atan2(v.z, std::hypot(v.x, v.y)) / kD2R;
  trend = std::atan2(v.y, v.x) / kD2R;
  if (trend < 0) trend += 360;
}
// The unit vector of a trend and a plunge (degrees, positive downward).
inline V3 direction_of(double trend, double plunge) {
  const double t = trend * kD2R, p = plunge * kD2R;
  return {std::cos(p) * std::cos(t), std::cos(p) * std::sin(t), std::sin(p)};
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

}  // namespace qov::refgeo
