// Shared set-up of the search tests: every block at its start-up state on the
// terminal units with the output collected, fault data built from textbook
// frames, double-precision tensors.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "search/search.h"
#include "stress/stress.h"
#include "support/reference_geometry.h"
#include "support/start_up_state.h"

namespace qov::searchtest {

using refgeo::kD2R;
using refgeo::kPi;

using V3 = std::array<double, 3>;
using M3 = std::array<V3, 3>;  // three column vectors

inline double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline V3 cross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline V3 scaled(const V3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
inline V3 plus(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline double norm(const V3& a) { return std::sqrt(dot(a, a)); }

// Textbook fault frame (x North, y East, z down): slip e1, B e2, normal e3
// pointing down, from strike, dip and rake in degrees (the plane dips to the
// right of the strike; positive rake reverse).
inline M3 fault_frame(double strike, double dip, double rake) {
  const double s = strike * kD2R, d = dip * kD2R, r = rake * kD2R;
  const V3 strike_dir{std::cos(s), std::sin(s), 0};
  const V3 dip_dir{-std::cos(d) * std::sin(s), std::cos(d) * std::cos(s), std::sin(d)};  // down-dip
  const V3 e1 = plus(scaled(strike_dir, std::cos(r)), scaled(dip_dir, -std::sin(r)));    // up-dip for r > 0
  const V3 e3{-std::sin(d) * std::sin(s), std::sin(d) * std::cos(s), -std::cos(d)};
  const V3 n = scaled(e3, -1.0);  // downward normal
  return {e1, cross(n, e1), n};
}

// The reduced tensor S diag(1, 1 - r0, 0) S^T of principal axes S1, S2, S3.
inline std::array<V3, 3> reduced(const M3& s, double r0) {
  const double l[3] = {1.0, 1.0 - r0, 0.0};
  std::array<V3, 3> t{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) t[i][j] += l[k] * s[k][i] * s[k][j];
  return t;
}
inline V3 apply(const std::array<V3, 3>& t, const V3& v) { return {dot(t[0], v), dot(t[1], v), dot(t[2], v)}; }

// The principal frame of a stored tensor.
inline M3 stored_frame(int it) {
  M3 s{};
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3; ++j) s[k][j] = sttblk1.sgstt(j + 1, k + 1, it);
  return s;
}
// The frame of plane p of a stored fault datum.
inline M3 stored_fault(int i, int p) {
  M3 e{};
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3; ++j) e[k][j] = fsblk1.egfs(j + 1, k + 1, i, p);
  return e;
}

// The principal frame S1, S2, S3 of Euler angles in degrees (order 2-3-1:
// the third, first and second columns of Rz(theta) Rx(phi) Rz(psi)).
inline M3 euler_frame(double th, double ph, double ps) {
  const double t = th * kD2R, p = ph * kD2R, q = ps * kD2R;
  const auto col = [&](const V3& v) {  // Rz(t) Rx(p) Rz(q) v
    const V3 a{std::cos(q) * v[0] - std::sin(q) * v[1], std::sin(q) * v[0] + std::cos(q) * v[1], v[2]};
    const V3 b{a[0], std::cos(p) * a[1] - std::sin(p) * a[2], std::sin(p) * a[1] + std::cos(p) * a[2]};
    return V3{std::cos(t) * b[0] - std::sin(t) * b[1], std::sin(t) * b[0] + std::cos(t) * b[1], b[2]};
  };
  return {col({0, 0, 1}), col({1, 0, 0}), col({0, 1, 0})};
}

// Strike, dip, rake (degrees) of n planes of pseudo-random strike and dip,
// each slipping along the shear stress that the reduced tensor resolves on it.
inline std::vector<std::array<double, 3>> slipping_faults(const M3& s, double r0, int n) {
  const auto t = reduced(s, r0);
  std::vector<std::array<double, 3>> out;
  for (int i = 0; i < n; ++i) {
    const double strike = std::fmod(37.0 * i + 11.0, 360.0), dip = 10.0 + std::fmod(23.0 * i, 70.0);
    const double sr = strike * kD2R, dr = dip * kD2R;
    const V3 st{std::cos(sr), std::sin(sr), 0},
        dd{-std::cos(dr) * std::sin(sr), std::cos(dr) * std::cos(sr), std::sin(dr)};
    const V3 nn{std::sin(sr) * std::sin(dr), -std::cos(sr) * std::sin(dr), std::cos(dr)};
    const V3 tr = apply(t, nn);
    const V3 sh = plus(tr, scaled(nn, -dot(tr, nn)));
    out.push_back({strike, dip, std::atan2(-dot(sh, dd), dot(sh, st)) / kD2R});
  }
  return out;
}

class SearchTest : public support::StartUpTest {
 public:
  // Fault data of type id (one or two planes) from frames, ids 11, 12, ...
  // Strike, dip and rake columns are filled from the frames too.
  static void load_faults(int id, const std::vector<std::array<M3, 2>>& frames) {
    fstype(id, 1);
    FsBlk1& f = fsblk1;
    const int n = static_cast<int>(frames.size());
    for (int i = 1; i <= n; ++i) {
      for (int p = 1; p <= f.nmultfs; ++p)
        for (int k = 0; k < 3; ++k)
          for (int j = 0; j < 3; ++j) f.egfs(j + 1, k + 1, i, p) = static_cast<float>(frames[i - 1][p - 1][k][j]);
      f.ifs(i, f.jfsacol(f.ividfs)) = 10 + i;
    }
    for (int p = 1; p <= f.nmultfs; ++p) {
      se1232eu(fsrcol(fscol(f.ivazi(p))), fsrcol(fscol(f.ivdip(p))), fsrcol(fscol(f.ivrak(p))), fseg(p), n, kMaxFs);
      float* r = fsrcol(fscol(f.ivrak(p)));
      for (int i = 0; i < n; ++i) r[i] = -r[i];
    }
    f.nfs = n;
    fsblk2.filfs = "F";
    fsblk2.titfs = "faults";
    output();
  }
  static void load_faults(int id, const std::vector<M3>& one) {
    std::vector<std::array<M3, 2>> f;
    for (const M3& m : one) f.push_back({m, m});
    load_faults(id, f);
  }
};

}  // namespace qov::searchtest
