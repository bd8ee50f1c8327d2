// Stresses on fault planes: sttonfs2 resolves each tensor on every fault plane
// (slip-shear angle, stresses, predicted rake, matching ratio) and forms the
// per-fault errors in the same pass over the faults; its arc cosine.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dialog/dialog.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qov {

namespace {

constexpr std::string_view kName = "sttonfs    ", kVers = "15.3", kDate = "2018-01-03";

// ---- lanes ------------------------------------------------------------------
// The fault loop runs on groups of four faults held in vectors; every formula
// is written once, as a template over the lane type, and serves four faults
// (VF) or one (float) with the same operations in the same order, so that a
// group and a single fault give the same bits.
using VF = float __attribute__((vector_size(16)));
using VI = int __attribute__((vector_size(16)));
constexpr int kLanes = 4;

inline VF splat(float x) { return VF{x, x, x, x}; }
inline VF load(const float* p) {
  VF v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store(float* p, VF v) { std::memcpy(p, &v, sizeof v); }

template <class V> inline V cst(float x);
template <> inline VF cst<VF>(float x) { return splat(x); }
template <> inline float cst<float>(float x) { return x; }

inline VF lsqrt(VF x) {
#if defined(__SSE2__)
  return _mm_sqrt_ps(x);
#else
  VF r;
  for (int k = 0; k < kLanes; ++k) r[k] = std::sqrt(x[k]);
  return r;
#endif
}
inline float lsqrt(float x) { return std::sqrt(x); }

inline VF labs(VF x) { return reinterpret_cast<VF>(reinterpret_cast<VI>(x) & 0x7fffffff); }
inline float labs(float x) { return std::fabs(x); }

// The value with the low 12 bits of its significand cleared: its square is exact.
inline VF lhigh(VF x) { return reinterpret_cast<VF>(reinterpret_cast<VI>(x) & static_cast<int>(0xfffff000u)); }
inline float lhigh(float x) {
  unsigned u;
  std::memcpy(&u, &x, sizeof u);
  u &= 0xfffff000u;
  std::memcpy(&x, &u, sizeof x);
  return x;
}

inline VF sel(VI m, VF a, VF b) { return m ? a : b; }
inline float sel(bool m, float a, float b) { return m ? a : b; }
// x where m holds, else +0 (keep); +0 where m holds, else x (drop).
inline VF keep(VI m, VF x) { return reinterpret_cast<VF>(reinterpret_cast<VI>(x) & m); }
inline float keep(bool m, float x) { return m ? x : 0.0f; }
inline VF drop(VI m, VF x) { return reinterpret_cast<VF>(reinterpret_cast<VI>(x) & ~m); }
inline float drop(bool m, float x) { return m ? 0.0f : x; }
// a > b ? a : b and a < b ? a : b, as the processor's max and min give them.
inline VF lmax(VF a, VF b) {
#if defined(__SSE2__)
  return _mm_max_ps(a, b);
#else
  return a > b ? a : b;
#endif
}
inline float lmax(float a, float b) { return a > b ? a : b; }
inline VF lmin(VF a, VF b) {
#if defined(__SSE2__)
  return _mm_min_ps(a, b);
#else
  return a < b ? a : b;
#endif
}
inline float lmin(float a, float b) { return a < b ? a : b; }
// y with its sign turned when x is negative.
inline VF signed_as(VF x, VF y) {
  return reinterpret_cast<VF>(reinterpret_cast<VI>(y) ^ (reinterpret_cast<VI>(x) & static_cast<int>(0x80000000u)));
}
inline float signed_as(float x, float y) {
  unsigned ux, uy;
  std::memcpy(&ux, &x, sizeof ux);
  std::memcpy(&uy, &y, sizeof uy);
  uy ^= ux & 0x80000000u;
  std::memcpy(&y, &uy, sizeof y);
  return y;
}

// ---- arc cosine ---------------------------------------------------------------
// acos(x) = pi/2 - asin(x) for |x| <= 1/2, and 2 asin(sqrt((1-|x|)/2)) (or pi
// minus it for x < 0) above; asin(y) = y + y p(y*y) with p a minimax
// polynomial on [0, 1/4]. The square root's rounding is made good with the
// exact square of its high half, and pi/2 and pi are carried in two parts,
// so every result is the float nearest the arc cosine or its neighbour.
template <class V>
inline V acos_lanes(V x) {
  constexpr float pio2_hi = 1.57079637050628662109375f;
  constexpr float pio2_lo = -4.37113900018624283e-8f;
  constexpr float pi_hi = 3.1415927410125732421875f;
  constexpr float pi_lo = -8.74227800037248566e-8f;
  constexpr float c0 = 0.16666659871870547f, c1 = 0.075005109193805362f, c2 = 0.04451571989555616f,
                  c3 = 0.031817614925640994f, c4 = 0.014402592574791742f, c5 = 0.037565220701216996f;
  const V half = cst<V>(0.5f), one = cst<V>(1.0f), zero = cst<V>(0.0f);
  const V a = labs(x);
  const auto big = a > half;
  const V w = (one - a) * half;
  // x*x below 1/2 (where it is at most w), w above.
  const V s = lmin(x * x, w);
  const V z = lsqrt(w);
  const V s2 = s * s;  // the polynomial in pairs, for a shorter chain of operations
  const V p = s * ((cst<V>(c0) + cst<V>(c1) * s) +
                   s2 * ((cst<V>(c2) + cst<V>(c3) * s) + s2 * (cst<V>(c4) + cst<V>(c5) * s)));
  const V small_r = cst<V>(pio2_hi) - (x - (cst<V>(pio2_lo) - x * p));
  const V zh = lhigh(z);
  // z + zh is 0 only where w is, and then so is w - zh*zh.
  const V q = (w - zh * zh) / lmax(z + zh, cst<V>(1.0e-30f)) + z * p;
  // 2 asin(z) for x > 0, pi - 2 asin(z) for x < 0 (pi in two parts).
  const auto neg = x < zero;
  const V y = (zh + zh) + ((q + q) - keep(neg, cst<V>(pi_lo)));
  const V big_r = keep(neg, cst<V>(pi_hi)) + signed_as(x, y);
  return sel(big, big_r, small_r);
}

// ---- one tensor on one plane ------------------------------------------------------
// Rows 1 and 2 of A = SG transposed (the principal axes S1 and S2 in the
// geographic frame), f = 1 - r0 and the degree conversions, in the lane type.
template <class V>
struct TensorRows {
  V a11, a12, a13, a21, a22, a23, f, radtodeg, degtorad;
};
template <class V>
TensorRows<V> rows_as(const TensorRows<float>& t) {
  return {cst<V>(t.a11), cst<V>(t.a12), cst<V>(t.a13), cst<V>(t.a21),   cst<V>(t.a22),
          cst<V>(t.a23), cst<V>(t.f),   cst<V>(t.radtodeg), cst<V>(t.degtorad)};
}

// The components M(j, k) (j = 1, 2) of the plane's axes on S1 and S2, the
// shear stress along the slip (t1 = tau13) and across it (t2 = tau23), its
// magnitude tau and the cosine t1 / tau of the slip-shear angle.
template <class V>
struct Shear {
  V m1[3], m2[3], fm23, t1, t2, tau, c;
};

// The plane frame is given by its nine components eg(l, k) (component l of axis k).
template <class V>
inline Shear<V> shear_on(const TensorRows<V>& t, const V (&eg)[3][3]) {
  Shear<V> o;
  // M(j, k) = row j of A times column k of EG, summed in the order of the components.
  for (int k = 0; k < 3; ++k) {
    o.m1[k] = t.a11 * eg[0][k] + t.a12 * eg[1][k] + t.a13 * eg[2][k];
    o.m2[k] = t.a21 * eg[0][k] + t.a22 * eg[1][k] + t.a23 * eg[2][k];
  }
  o.fm23 = t.f * o.m2[2];
  o.t1 = o.m1[2] * o.m1[0] + o.fm23 * o.m2[0];
  o.t2 = o.m1[2] * o.m1[1] + o.fm23 * o.m2[1];
  o.tau = lsqrt(o.t1 * o.t1 + o.t2 * o.t2);
  // Where tau is no more than kTauZero the quotient is not used.
  o.c = o.t1 / lmax(o.tau, cst<V>(kTauZero));
  return o;
}

// ---- the fault data of one call, plane by plane, fault index fastest -------------
// eg[(3 l + k) * kMaxFs + i]: component l+1 of axis k+1 of datum i+1.
struct PlaneWork {
  float eg[9 * kMaxFs];
};
PlaneWork planework[2];
float rangedeg[kMaxFs];     // half rake ranges in degrees

template <class V> inline V at(const float* p, int i);
template <> inline VF at<VF>(const float* p, int i) { return load(p + i); }
template <> inline float at<float>(const float* p, int i) { return p[i]; }
inline void put(float* p, int i, VF v) { store(p + i, v); }
inline void put(float* p, int i, float v) { p[i] = v; }

template <class V>
inline void frame_at(V (&eg)[3][3], const float* w, int i) {
  for (int l = 0; l < 3; ++l)
    for (int k = 0; k < 3; ++k) eg[l][k] = at<V>(w + (3 * l + k) * kMaxFs, i);
}

// Which angles the per-fault error starts from: a computed plane (the first
// or the last of the call), their mean or the smaller one, or values read
// from the block (an angle column not computed now, or the error column
// itself when the plane choice has no rule).
enum class ErrFrom { First, Last, Mean, Min, Read };

struct ErrorRule {
  ErrFrom from = ErrFrom::First;
  int iftm = 1;         // fault error type
  bool range = false;   // the rake-range rule applies
  int acc = 0;          // 0 nothing to accumulate, 1 sum in fault order, 2 maximum
};

// The inputs and result columns of one tensor, for the planes of the call.
struct TensorCols {
  const float* eg[2];
  const float* rake[2];
  float* drake[2];
  float* tau[2];
  float* sign[2];
  float* prake[2];
  float* r0m[2];
  const float* read;   // what ErrFrom::Read reads
  float* err;
};

// The fault loop runs in passes over the faults of a tensor, each short
// enough for the processor to overlap many faults: first the stresses of
// every plane (the cosine of the slip-shear angle kept aside, 2 where there
// is no shear stress), then the angles and predicted rakes, the last plane's
// pass also forming the per-fault errors and their sum or maximum.
float cosines[2][kMaxFs];
float tau23s[2][kMaxFs];

template <class V, bool L2, bool L3, bool L4>
inline void stresses_at(const TensorRows<V>& t, const TensorCols& c, int p, int i, decltype(V{} > V{})& bad) {
  V eg[3][3];
  frame_at(eg, c.eg[p], i);
  const Shear<V> o = shear_on(t, eg);
  const auto zero = o.tau <= cst<V>(kTauZero);
  // A guard: above kTauZero the rounded quotient exceeds 1 by a few units in
  // the last place at most, far below the reported excess.
  bad = bad || (!zero && labs(o.c) > cst<V>(1.000001f));
  put(cosines[p], i, sel(zero, cst<V>(2.0f), o.c));
  if constexpr (L2) {
    put(c.tau[p], i, o.tau);
    put(c.sign[p], i, o.m1[2] * o.m1[2] + o.fm23 * o.m2[2]);
  }
  if constexpr (L3) put(tau23s[p], i, o.t2);
  if constexpr (L4) {
    // tau23 at a ratio r is u + (1 - r) v: r = 1 + u / v makes it vanish.
    const V u = o.m1[1] * o.m1[2];
    const V v = o.m2[1] * o.m2[2];
    const V one = cst<V>(1.0f), nought = cst<V>(0.0f);
    const auto flat = labs(v) <= cst<V>(kR0SlopeZero);
    V s = one + u / sel(flat, one, v);  // the quotient is not used where flat
    s = sel(s > one, cst<V>(kR0Above), s);
    s = sel(s < nought, cst<V>(kR0Below), s);
    s = sel(flat, cst<V>(kR0Below), s);
    // tau13 at the value stored.
    const V a = o.m1[0] * o.m1[2];
    const V b = o.m2[0] * o.m2[2];
    const V w = (a + b) - s * b;
    put(c.r0m[p], i, sel(w < nought, cst<V>(kR0Against), s));
  }
}

template <class V, bool L3>
inline V angle_at(const TensorRows<V>& t, const TensorCols& c, int p, int i) {
  const V cs = at<V>(cosines[p], i);
  const auto inside = labs(cs) < cst<V>(1.0f);
  const V angle = acos_lanes<V>(keep(inside, cs)) * t.radtodeg;
  const V drake = sel(inside, angle, drop(cs > cst<V>(0.0f), cst<V>(180.0f)));
  put(c.drake[p], i, drake);
  if constexpr (L3) {
    const V d = drake * t.degtorad;
    const V r = at<V>(c.rake[p], i);
    const auto zero = at<V>(c.tau[p], i) <= cst<V>(kTauZero);
    put(c.prake[p], i, drop(zero, sel(at<V>(tau23s[p], i) >= cst<V>(0.0f), r - d, r + d)));
  }
  return drake;
}

// The per-fault error of faults i.. from the angle of the last plane of the
// call (those of the first plane are in their column by then).
template <class V, int NP>
inline V fault_error(ErrFrom from, int iftm, bool range, const TensorCols& c, V last, int i) {
  const V first = NP == 2 ? at<V>(c.drake[0], i) : last;
  V err;
  switch (from) {
    case ErrFrom::First: err = first; break;
    case ErrFrom::Last: err = last; break;
    case ErrFrom::Mean: err = (first + last) * cst<V>(0.5f); break;
    case ErrFrom::Min: err = sel(last < first, last, first); break;
    default: err = at<V>(c.read, i); break;
  }
  if (iftm == 2) {
    err = sel(err < cst<V>(90.0f), cst<V>(0.0f), cst<V>(180.0f));
  } else if (iftm == 3 && range) {
    err = err - at<V>(rangedeg, i);
    err = sel(err < cst<V>(0.0f), cst<V>(0.0f), err);
  }
  put(c.err, i, err);
  return err;
}

// The last plane's angles with the per-fault errors, accumulated as ACC says
// (0 not, 1 sum in fault order, 2 maximum).
template <bool L3, int NP, int ACC>
void error_pass(const TensorRows<float>& t, const TensorRows<VF>& tv, const ErrorRule& e, const TensorCols& c,
                int nv, int nfs, FsErrAcc& acc) {
  const ErrFrom from = e.from;
  const int iftm = e.iftm;
  const bool range = e.range;
  float sum = 0.0f;
  VF vmax = splat(0.0f);
  for (int i = 0; i < nv; i += kLanes) {
    const VF err = fault_error<VF, NP>(from, iftm, range, c, angle_at<VF, L3>(tv, c, NP - 1, i), i);
    if constexpr (ACC == 1) {
      for (int k = 0; k < kLanes; ++k) sum = sum + err[k];
    } else if constexpr (ACC == 2) {
      vmax = sel(err > vmax, err, vmax);
    }
  }
  float smax = 0.0f;
  for (int k = 0; k < kLanes; ++k) smax = vmax[k] > smax ? vmax[k] : smax;
  for (int i = nv; i < nfs; ++i) {
    const float err = fault_error<float, NP>(from, iftm, range, c, angle_at<float, L3>(t, c, NP - 1, i), i);
    if constexpr (ACC == 1) sum = sum + err;
    if constexpr (ACC == 2) smax = err > smax ? err : smax;
  }
  acc.sum = sum;
  acc.max = smax;
}

// The fault loop of one tensor; returns whether a cosine is to be reported.
template <bool L2, bool L3, bool L4, int NP>
bool fault_loop(const TensorRows<float>& t, const ErrorRule& e, const TensorCols& c, int nfs, FsErrAcc& acc) {
  const TensorRows<VF> tv = rows_as<VF>(t);
  const int nv = nfs - nfs % kLanes;  // faults in whole groups
  VI vbad = VI{};
  bool bad = false;
  for (int p = 0; p < NP; ++p) {
    for (int i = 0; i < nv; i += kLanes) stresses_at<VF, L2, L3, L4>(tv, c, p, i, vbad);
    for (int i = nv; i < nfs; ++i) stresses_at<float, L2, L3, L4>(t, c, p, i, bad);
  }
  for (int k = 0; k < kLanes; ++k) bad = bad || vbad[k] != 0;
  if constexpr (NP == 2) {
    for (int i = 0; i < nv; i += kLanes) angle_at<VF, L3>(tv, c, 0, i);
    for (int i = nv; i < nfs; ++i) angle_at<float, L3>(t, c, 0, i);
  }
  switch (e.acc) {
    case 1: error_pass<L3, NP, 1>(t, tv, e, c, nv, nfs, acc); break;
    case 2: error_pass<L3, NP, 2>(t, tv, e, c, nv, nfs, acc); break;
    default: error_pass<L3, NP, 0>(t, tv, e, c, nv, nfs, acc); break;
  }
  return bad;
}

using FaultLoop = bool (*)(const TensorRows<float>&, const ErrorRule&, const TensorCols&, int, FsErrAcc&);

// By level (1 to 4) and number of planes (1, 2).
constexpr FaultLoop kLoops[4][2] = {
    {fault_loop<false, false, false, 1>, fault_loop<false, false, false, 2>},
    {fault_loop<true, false, false, 1>, fault_loop<true, false, false, 2>},
    {fault_loop<true, true, false, 1>, fault_loop<true, true, false, 2>},
    {fault_loop<true, true, true, 1>, fault_loop<true, true, true, 2>},
};

// The reports of the cosines beyond 1, datum by datum and plane by plane.
void report_cosines(int it, const TensorRows<float>& t, const TensorCols& c, int np, int nfs) {
  const int out = iocom.iunstdout;
  for (int i = 0; i < nfs; ++i) {
    for (int p = 0; p < np; ++p) {
      float eg[3][3];
      frame_at(eg, c.eg[p], i);
      const Shear<float> o = shear_on(t, eg);
      if (!(o.tau > kTauZero && labs(o.c) > 1.000001f)) continue;
      errorhead(kName, kVers, kDate);
      fio::write(out, "(1x,a,1x,i6)", {"stress tensor # =", it});
      fio::write(out, "(1x,a,1x,i6)", {"fault slip    # =", i + 1});
      fio::write(out, "(1x,a,1x,f8.5)", {"tau13           =", o.t1});
      fio::write(out, "(1x,a,1x,f8.5)", {"tau23           =", o.t2});
      fio::write(out, "(1x,a,1x,f8.5)", {"tau             =", o.tau});
      fio::write(out, "(1x,a,1x,f8.5)", {"cos(drake)      =", o.c});
      fio::write(out, "(1x,a,1x,f8.5)", {"==> Set Drake   =", c.drake[p][i]});
      errortail00();
    }
  }
}

void refuse(std::string_view name, int id, std::string_view need) {
  const int out = iocom.iunstdout;
  warninghead(kName, kVers, kDate);
  fio::write(out, "(3(1x,a))", {"Data name =", name});
  fio::write(out, "(1x,a,1x,i4)", {"Data ID   =", id});
  fio::write(out, "(3(1x,a))", {"INCORRECT DATA TYPE"});
  fio::write(out, "(3(1x,a))", {need});
  fio::write(out, "(3(1x,a))", {"===> EXITING WITHOUT ACTION"});
  warningtail00();
}

}  // namespace

float acosfs(float x) { return acos_lanes<float>(std::clamp(x, -1.0f, 1.0f)); }

void acosv(float* y, const float* x, int n) {
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const VF v = load(x + i);
    store(y + i, acos_lanes<VF>(sel(v < -1.0f, splat(-1.0f), sel(v > 1.0f, splat(1.0f), v))));
  }
  for (; i < n; ++i) y[i] = acosfs(x[i]);
}

void sttonfs2(int it1, int it2, int level) {
  FsBlk1& fb = fsblk1;
  SttBlk1& sb = sttblk1;
  FsxsttBlk& rb = fsxsttblk;
  if (fb.lslipfs == 0) {
    refuse(fsblk2.typfsnam(fb.itypfs).sv(), fb.idtypfs(fb.itypfs), "NEED FAULT + SLIP DATA");
    return;
  }
  if (sb.lr0stt == 0) {
    refuse(sttblk2.typsttnam(sb.itypstt).sv(), sb.idtypstt(sb.itypstt), "NEED R0 + AXIS DATA");
    return;
  }
  const bool l2 = level >= 2 && level <= 4, l3 = level == 3 || level == 4, l4 = level == 4;
  const int jr0 = sb.jsttacol(sb.ivr0stt);
  const int ifp = fsinvblk.ifp2inva;
  int p1 = 1, p2 = fb.nmultfs;
  if ((ifp == 1 || ifp == 2) && !l2) p1 = p2 = ifp;
  p2 = std::max(p1, p2);  // data with slip have at least one plane
  const int np = p2 - p1 + 1;
  int jrake[2] = {0, 0};
  for (int p = 1; p <= fb.nmultfs; ++p) jrake[p - 1] = fb.jfsacol(fb.ivrak(p));
  ftmname();
  if (it1 > it2) return;

  // The frames of the planes of the call, fault index fastest.
  const int nfs = fb.nfs;
  check_index(nfs, 0, kMaxFs, "sttonfs2 nfs");
  for (int p = p1; p <= p2; ++p) {
    const float* eg = fb.egfs.slab(1, p);
    float* w = planework[p - 1].eg;
    for (int i = 0; i < nfs; ++i)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) w[(3 * l + k) * kMaxFs + i] = eg[9 * i + 3 * k + l];
  }
  ErrorRule rule;
  int readcol = 0;  // the block column that ErrFrom::Read reads
  if (ifp == 1 || ifp == 2) {
    if (ifp < p1 || ifp > p2) {
      rule.from = ErrFrom::Read;
      readcol = rb.kdrake(ifp);
    } else {
      rule.from = ifp == p1 ? ErrFrom::First : ErrFrom::Last;
    }
  } else if (ifp == 3 || ifp == 4) {
    rule.from = ifp == 3 ? ErrFrom::Mean : ErrFrom::Min;
  } else {
    rule.from = ErrFrom::Read;
    readcol = rb.kerr;
  }
  rule.iftm = fsinvblk.iftm2inva;
  rule.range = rule.iftm == 3 && fb.lrkrgfs != 0;
  if (rule.range) {
    const float* half = fb.rfs.col(fb.jfsacol(fb.ivrkrgfs));
    for (int i = 0; i < nfs; ++i) rangedeg[i] = deg(half[i]);
  }

  const FaultLoop loop = kLoops[l4 ? 3 : l3 ? 2 : l2 ? 1 : 0][np - 1];
  TensorRows<float> t{};
  t.radtodeg = anglerad.radtodeg;
  t.degtorad = anglerad.degtorad;
  const float period = rad(360.0f);
  TensorCols c{};
  for (int k = 0; k < np; ++k) {
    c.eg[k] = planework[p1 + k - 1].eg;
    if (l3) c.rake[k] = fb.rfs.col(jrake[p1 + k - 1]);
  }
  for (int it = it1; it <= it2; ++it) {
    const float* sg = sb.sgstt.slab(it);
    // A = SG transposed: A(j, l) = SG(l, j).
    t.a11 = sg[0];
    t.a12 = sg[1];
    t.a13 = sg[2];
    t.a21 = sg[3];
    t.a22 = sg[4];
    t.a23 = sg[5];
    t.f = 1.0f - sb.rstt(it, jr0);
    for (int k = 0; k < np; ++k) {
      const int p = p1 + k;
      c.drake[k] = fsxsttcol(it, rb.kdrake(p));
      c.tau[k] = fsxsttcol(it, rb.ktau(p));
      c.sign[k] = fsxsttcol(it, rb.ksign(p));
      c.prake[k] = fsxsttcol(it, rb.kprake(p));
      c.r0m[k] = fsxsttcol(it, rb.kr0match(p));
    }
    c.err = fsxsttcol(it, rb.kerr);
    c.read = readcol > 0 ? fsxsttcol(it, readcol) : nullptr;
    const int n2 = fsinvblk.n2inva;
    rule.acc = n2 < nfs ? 0 : fsinvblk.iftmg2inva == 2 ? 2 : 1;
    FsErrAcc acc;
    if (loop(t, rule, c, nfs, acc)) report_cosines(it, t, c, np, nfs);
    if (l3)
      for (int k = 0; k < np; ++k) moducr(c.prake[k], c.prake[k], period, nfs);
    fsxsttmisfit(it, acc, it == it2);
  }
}

}  // namespace qov
