// Shared set-up of the misfit engine tests: every block at its start-up state
// (the fault and stress types, the result block and the inversion set-up
// among them) with the output collected and no pauses; fault and tensor data
// built from textbook formulas, and the double-precision stresses.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fault/fault.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"
#include "support/reference_geometry.h"
#include "support/start_up_state.h"
#include "support/text.h"

namespace qov::misfittest {

using refgeo::angdiff;
using refgeo::b_dir;
using refgeo::cross;
using refgeo::dip_dir;
using refgeo::dot;
using refgeo::kD2R;
using refgeo::kPi;
using refgeo::norm;
using refgeo::normal_of;
using refgeo::rake_of;
using refgeo::slip_dir;
using refgeo::strike_dir;
using refgeo::V3;

using support::count_of;

// A double-precision shear stress classed against the smallest one that has
// a direction (refgeo::kNoShear): without shear, with shear, or within
// `margin` (the engine's rounding of the stress) of it.
enum class Sheared { No, Yes, Either };
inline Sheared sheared(double tau, double margin) {
  return tau < refgeo::kNoShear - margin   ? Sheared::No
         : tau > refgeo::kNoShear + margin ? Sheared::Yes
                                           : Sheared::Either;
}

// Components this small come out as exact zeros, for axis-aligned textbook cases.
inline float tidy(double x) { return std::fabs(x) < 1e-12 ? 0.0f : static_cast<float>(x); }

// Reads a 3 x 3 frame of floats (column k at 3k) as three vectors.
inline V3 column(const float* f, int k) { return {f[3 * k], f[3 * k + 1], f[3 * k + 2]}; }

// The shear and normal stress of the reduced tensor diag(1, 1 - r0, 0) in the
// principal frame sg on the plane of frame eg, in double precision.
struct Resolved {
  double tau = 0, sign = 0, angle = 0;  // angle in degrees
  V3 shear;                             // the shear stress vector
};
inline V3 traction(const float* sg, double r0, V3 n) {
  const V3 s1 = column(sg, 0), s2 = column(sg, 1);
  return dot(s1, n) * s1 + (1 - r0) * dot(s2, n) * s2;
}
inline Resolved resolve_ref(const float* sg, double r0, const float* eg) {
  Resolved r;
  const V3 n = column(eg, 2), e1 = column(eg, 0);
  const V3 t = traction(sg, r0, n);
  r.sign = dot(t, n);
  r.shear = t - r.sign * n;
  r.tau = norm(r.shear);
  r.angle = std::atan2(norm(cross(r.shear, e1)), dot(r.shear, e1)) / kD2R;
  return r;
}

class MisfitTest : public support::StartUpTest {
 public:
  // ---- fault data ----------------------------------------------------------
  // Switches the fault set to a type and stores n data of nothing.
  static void fault_type(int id, int n) {
    fstype(id, 1);
    fsblk1.nfs = n;
    fio::take_output(6);
  }
  static float& strike(int i, int p) { return fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivazi(p))); }
  static float& dip(int i, int p) { return fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivdip(p))); }
  static float& rake(int i, int p) { return fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivrak(p))); }
  static float* frame(int i, int p) { return &fsblk1.egfs(1, 1, i, p); }
  // Plane p of datum i from strike, dip and rake in degrees: the angles in
  // radians and the frame from the textbook vectors.
  static void set_plane(int i, int p, double s, double d, double r) {
    strike(i, p) = static_cast<float>(s * kD2R);
    dip(i, p) = static_cast<float>(d * kD2R);
    rake(i, p) = static_cast<float>(r * kD2R);
    const V3 v[3] = {slip_dir(s * kD2R, d * kD2R, r * kD2R), b_dir(s * kD2R, d * kD2R, r * kD2R),
                     normal_of(s * kD2R, d * kD2R)};
    float* f = frame(i, p);
    for (int k = 0; k < 3; ++k) {
      f[3 * k] = tidy(v[k].x);
      f[3 * k + 1] = tidy(v[k].y);
      f[3 * k + 2] = tidy(v[k].z);
    }
  }

  // ---- stress tensors ---------------------------------------------------------
  static void stress_type(int id, int n) {
    stttype(id, 1);
    sttblk1.nstt = n;
    fio::take_output(6);
  }
  static float& r0(int it) { return sttblk1.rstt(it, sttcol(sttblk1.ivr0stt)); }
  static float& ftm(int it) { return sttblk1.rstt(it, sttcol(sttblk1.ivftmstt)); }
  static float* sg(int it) { return sttblk1.sgstt.slab(it); }
  // Tensor it with S1 and S2 along the given vectors (S3 = S1 x S2) and ratio r.
  static void set_tensor(int it, V3 s1, V3 s2, double r) {
    const V3 s3 = cross(s1, s2);
    const V3 v[3] = {s1, s2, s3};
    float* f = sg(it);
    for (int k = 0; k < 3; ++k) {
      f[3 * k] = tidy(v[k].x);
      f[3 * k + 1] = tidy(v[k].y);
      f[3 * k + 2] = tidy(v[k].z);
    }
    r0(it) = static_cast<float>(r);
  }

  // Random data: n faults of random strike, dip, rake on `planes` planes (type
  // 100 or 300) and m tensors with random frames and ratios.
  static void random_faults(std::mt19937& gen, int type, int n) {
    fault_type(type, n);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 1; i <= n; ++i)
      for (int p = 1; p <= fsblk1.nmultfs; ++p)
        set_plane(i, p, 360 * u(gen), std::acos(u(gen)) / kD2R, 360 * u(gen) - 180);
  }
  static void random_tensors(std::mt19937& gen, int m) {
    stress_type(200, m);
    std::normal_distribution<double> g(0, 1);
    std::uniform_real_distribution<double> u(0, 1);
    for (int it = 1; it <= m; ++it) {
      V3 a{g(gen), g(gen), g(gen)}, b{g(gen), g(gen), g(gen)};
      a = (1 / norm(a)) * a;
      b = b - dot(a, b) * a;
      b = (1 / norm(b)) * b;
      set_tensor(it, a, b, u(gen));
    }
  }

  // ---- inversion set-up -----------------------------------------------------------
  static void setup(float pct, int iftmg, int ifp, int iftm) {
    sfsinv4(pct, iftmg, ifp, iftm, 6, 1);
    fio::take_output(6);
  }

  static float& res(int i, int it, int col) { return fsxsttblk.rfsxstt(i, it, col); }
};

// Distance of two floats in units in the last place.
inline long ulps(float a, float b) {
  int ia, ib;
  std::memcpy(&ia, &a, sizeof ia);
  std::memcpy(&ib, &b, sizeof ib);
  const long la = ia < 0 ? -static_cast<long>(ia & 0x7fffffff) : ia;
  const long lb = ib < 0 ? -static_cast<long>(ib & 0x7fffffff) : ib;
  return la > lb ? la - lb : lb - la;
}

}  // namespace qov::misfittest
