// The fault loops of the misfit engine written once over the lane type: a
// plain float or a vector of 4, 8 or 16 floats. Included by one file per lane
// width, each compiled for its instruction set; everything here is local to
// the including file (unnamed namespace), so the widths never mix.
//
// Every formula uses the same correctly rounded operations (+, -, *, /,
// sqrt; max, min, compares, selects and bit masks, which are exact) in the
// same order in every lane type, without contraction into fused
// multiply-adds (the build's -ffp-contract=off), so a fault gives the same
// bits in every width and in the plain-float tail.
#pragma once

#include <cmath>
#include <cstring>
#include <type_traits>

#include "math/geometry.h"
#include "misfit/engine_loops.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace qov::engine {
namespace {

// ---- lanes ------------------------------------------------------------------
template <class V> inline constexpr int kLanesOf = static_cast<int>(sizeof(V) / sizeof(float));
template <class V> inline constexpr bool kPlain = std::is_same_v<V, float>;
// The mask of a comparison: bool for a float, a vector of ints for a vector.
template <class V> using MaskOf = decltype(V{} > V{});

template <class V>
inline V cst(float x) {
  if constexpr (kPlain<V>) {
    return x;
  } else {
    V v;
    for (int k = 0; k < kLanesOf<V>; ++k) v[k] = x;
    return v;
  }
}
template <class V>
inline float lane(V v, int k) {
  if constexpr (kPlain<V>) return (void)k, v;
  else return v[k];
}
template <class V>
inline V at(const float* p, int i) {
  V v;
  std::memcpy(&v, p + i, sizeof v);
  return v;
}
template <class V>
inline void put(float* p, int i, V v) {
  std::memcpy(p + i, &v, sizeof v);
}

template <class V>
inline V lsqrt(V x) {
  if constexpr (kPlain<V>) {
    return std::sqrt(x);
  } else {
#if defined(__SSE2__)
    if constexpr (kLanesOf<V> == 4) return _mm_sqrt_ps(x);
    else if constexpr (kLanesOf<V> == 8) return _mm256_sqrt_ps(x);
    else return _mm512_mask_sqrt_ps(x, static_cast<__mmask16>(0xffff), x);  // no undefined source
#else
    V r;
    for (int k = 0; k < kLanesOf<V>; ++k) r[k] = std::sqrt(x[k]);
    return r;
#endif
  }
}

// The bits of a value as an unsigned integer (lanes of ints), and back.
template <class V>
inline auto bits(V x) {
  if constexpr (kPlain<V>) {
    unsigned u;
    std::memcpy(&u, &x, sizeof u);
    return u;
  } else {
    return reinterpret_cast<MaskOf<V>>(x);
  }
}
template <class V, class U>
inline V from_bits(U u) {
  if constexpr (kPlain<V>) {
    float x;
    std::memcpy(&x, &u, sizeof x);
    return x;
  } else {
    return reinterpret_cast<V>(u);
  }
}

template <class V> inline V labs(V x) { return from_bits<V>(bits(x) & 0x7fffffff); }
// The value with the low 12 bits of its significand cleared: its square is exact.
template <class V> inline V lhigh(V x) { return from_bits<V>(bits(x) & static_cast<int>(0xfffff000u)); }

// a where m holds, else b; on plain floats by their bits, without a branch on m.
template <class V>
inline V sel(MaskOf<V> m, V a, V b) {
  if constexpr (kPlain<V>) {
    const unsigned k = 0u - static_cast<unsigned>(m);
    return from_bits<V>((bits(a) & k) | (bits(b) & ~k));
  } else {
    return m ? a : b;
  }
}
// x where m holds, else +0 (keep); +0 where m holds, else x (drop).
template <class V>
inline V keep(MaskOf<V> m, V x) {
  if constexpr (kPlain<V>) return m ? x : 0.0f;
  else return from_bits<V>(bits(x) & m);
}
template <class V>
inline V drop(MaskOf<V> m, V x) {
  if constexpr (kPlain<V>) return m ? 0.0f : x;
  else return from_bits<V>(bits(x) & ~m);
}
// a > b ? a : b and a < b ? a : b, as the processor's max and min give them
// (its instructions, which the compiler does not always find for the selects).
template <class V>
inline V lmax(V a, V b) {
#if defined(__SSE2__)
  if constexpr (kLanesOf<V> == 4) return _mm_max_ps(a, b);
  else if constexpr (kLanesOf<V> == 8) return _mm256_max_ps(a, b);
  else if constexpr (kLanesOf<V> == 16) return _mm512_mask_max_ps(a, static_cast<__mmask16>(0xffff), a, b);
#endif
  return a > b ? a : b;
}
template <class V>
inline V lmin(V a, V b) {
#if defined(__SSE2__)
  if constexpr (kLanesOf<V> == 4) return _mm_min_ps(a, b);
  else if constexpr (kLanesOf<V> == 8) return _mm256_min_ps(a, b);
  else if constexpr (kLanesOf<V> == 16) return _mm512_mask_min_ps(a, static_cast<__mmask16>(0xffff), a, b);
#endif
  return a < b ? a : b;
}
// noshear (misfit.h) on lanes.
template <class V>
inline MaskOf<V> lnoshear(V tau) {
  return tau <= cst<V>(kTauZero);
}
// y with its sign turned when x is negative.
template <class V>
inline V signed_as(V x, V y) {
  if constexpr (kPlain<V>) return from_bits<V>(bits(y) ^ (bits(x) & 0x80000000u));
  else return from_bits<V>(bits(y) ^ (bits(x) & static_cast<int>(0x80000000u)));
}
template <class V>
inline bool any(MaskOf<V> m) {
  if constexpr (kPlain<V>) {
    return m;
  } else {
    bool r = false;
    for (int k = 0; k < kLanesOf<V>; ++k) r = r || m[k] != 0;
    return r;
  }
}

// ---- arc cosine ---------------------------------------------------------------
// acos(x) = pi/2 - asin(x) for |x| <= 1/2, and 2 asin(sqrt(w)) (or pi minus
// it for x < 0) above, with w = (1 - |x|)/2 the half versine; asin(y) = y +
// y p(y*y) with p a minimax polynomial on [0, 1/4]. The square root's
// rounding is made good with the exact square of its high half, and pi/2 and
// pi are carried in two parts, so every result is the float nearest the arc
// cosine or its neighbour.
//
// acos_split takes w from its caller in the lanes of `big`, where only the
// sign of x is read: near 0 and pi the cosine is within rounding of +-1 and
// 1 - |x| keeps only its rounding, whereas a caller who forms w from what the
// cosine is made of has it to a unit or two in its last place. In those lanes
// x*x must exceed w, in the others (|x| <= 1/2) w must not be below x*x, and
// w is not below 0 anywhere.
template <class V>
[[gnu::always_inline]] inline V acos_split(V x, V w, MaskOf<V> big) {
  constexpr float pio2_hi = 1.57079637050628662109375f;
  constexpr float pio2_lo = -4.37113900018624283e-8f;
  constexpr float pi_hi = 3.1415927410125732421875f;
  constexpr float pi_lo = -8.74227800037248566e-8f;
  constexpr float c0 = 0.16666659871870547f, c1 = 0.075005109193805362f, c2 = 0.04451571989555616f,
                  c3 = 0.031817614925640994f, c4 = 0.014402592574791742f, c5 = 0.037565220701216996f;
  // x*x where |x| <= 1/2 (where it is at most w), w above.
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
  const auto neg = x < cst<V>(0.0f);
  const V y = (zh + zh) + ((q + q) - keep(neg, cst<V>(pi_lo)));
  const V big_r = keep(neg, cst<V>(pi_hi)) + signed_as(x, y);
  return sel<V>(big, big_r, small_r);
}
template <class V>
[[gnu::always_inline]] inline V acos_lanes(V x) {
  const V a = labs(x);
  return acos_split<V>(x, (cst<V>(1.0f) - a) * cst<V>(0.5f), a > cst<V>(0.5f));
}

// ---- periodic reduction -----------------------------------------------------------
// x into (-p/2, p/2] with the bits of moducr, for |x| < 2p; h = p/2. Inside
// that range the remainders of moducr are exact differences (Sterbenz), so
// the same operations give the same bits: x - p above p, x itself from 0 to
// p, x + p from -p on (-0 at -p), (x + p) + p below.
template <class V>
[[gnu::always_inline]] inline V reduce_lanes(V x, V p, V h) {
  const V zero = cst<V>(0.0f);
  V r = sel<V>(x > -p, x + p, (x + p) + p);
  r = sel<V>(x == -p, cst<V>(-0.0f), r);
  r = sel<V>(x >= zero, x, r);
  r = sel<V>(x > p, x - p, r);
  r = sel<V>(r > h, r - p, r);
  return sel<V>((-h < x) & (x <= h), x, r);
}
// Whether every lane lies where reduce_lanes holds (no NaN either).
template <class V>
inline bool reducible(V x, V p2) {
  return !any<V>(!(labs(x) < p2));
}

// ---- one tensor on one plane ------------------------------------------------------
template <class V>
struct TensorRows {
  V a11, a12, a13, a21, a22, a23, f, radtodeg, degtorad, period, half, period2;
};
template <class V>
TensorRows<V> rows_as(const TensorConsts& t) {
  return {cst<V>(t.a11), cst<V>(t.a12),       cst<V>(t.a13),       cst<V>(t.a21),
          cst<V>(t.a22), cst<V>(t.a23),       cst<V>(t.f),         cst<V>(t.radtodeg),
          cst<V>(t.degtorad), cst<V>(t.period), cst<V>(0.5f * t.period), cst<V>(t.period + t.period)};
}

// The components M(j, k) (j = 1, 2) of the plane's axes on S1 and S2, the
// shear stress along the slip (t1 = tau13) and across it (t2 = tau23), the
// sum of their squares and the shear's magnitude tau, its square root.
template <class V>
struct Shear {
  V m1[3], m2[3], fm23, t1, t2, ss, tau;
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
  o.ss = o.t1 * o.t1 + o.t2 * o.t2;
  o.tau = lsqrt(o.ss);
  return o;
}

// What the stress pass keeps of the slip-shear angle for the angle pass, one
// float per plane: where |t1| <= tau/2 the cosine c = t1 / tau; elsewhere the
// half versine w = (1 - |c|)/2 formed from both components as
// t2^2 / (2 (tau^2 + |t1| tau)), tau^2 the sum of squares that tau is the
// root of. Near 0 and 180 degrees c is within rounding of +-1 and 1 - |c|
// keeps only that rounding; w has no cancellation and carries the angle to a
// unit or two in its last place. w goes with the sign of t1 and bit 30 set:
// a float below 2 has that bit clear, one with it set is 2 or more, so the
// bit tells the two kinds apart and clearing it gives w back whole. A plane
// without shear keeps -2, which reads as w = 0 against the slip: 180 degrees.
inline constexpr int kHalfVersMark = 0x40000000;
template <class V>
inline V acos_arg(const Shear<V>& o, MaskOf<V> zero) {
  // Where tau is no more than kTauZero nothing of this is used.
  const V tz = lmax(o.tau, cst<V>(kTauZero));
  const V a1 = labs(o.t1);
  const auto big = a1 > cst<V>(0.5f) * tz;
  const V h = o.ss + a1 * tz;
  const V q = sel<V>(big, o.t2 * o.t2, o.t1) / sel<V>(big, h + h, tz);
  // Where big, q is not below 0: the sign of t1 and the mark are or-ed into it.
  const V mark = from_bits<V>((bits(o.t1) & static_cast<int>(0x80000000u)) | kHalfVersMark);
  return sel<V>(zero, cst<V>(-2.0f), from_bits<V>(bits(q) | bits(keep<V>(big, mark))));
}
// The slip-shear angle in radians from what acos_arg kept: the value itself
// is the x of acos_split (a cosine, or of magnitude 2 or more), its magnitude
// without bit 30 the w (the half versine where that bit is set, |c| >= c*c
// elsewhere).
template <class V>
[[gnu::always_inline]] inline V acos_of_arg(V v) {
  return acos_split<V>(v, from_bits<V>(bits(v) & (0x7fffffff ^ kHalfVersMark)), labs(v) >= cst<V>(2.0f));
}

template <class V>
inline void frame_at(V (&eg)[3][3], const float* w, int i) {
  for (int l = 0; l < 3; ++l)
    for (int k = 0; k < 3; ++k) eg[l][k] = at<V>(w + (3 * l + k) * kWorkFs, i);
}

// The fault loop runs in passes over the faults of a tensor, each short
// enough for the processor to overlap many faults: first the stresses of
// every plane (the argument of the slip-shear angle's arc cosine kept aside,
// -2 where there is no shear stress, which the angle pass makes the worst
// angle, 180), then the angles and predicted rakes, the last plane's pass
// also forming the per-fault errors and their sum or maximum.
// i indexes the work arrays, j the columns of c: the same but in the last
// group of lanes, whose columns are a buffer of one group (TailCols).
template <class V, bool L2, bool L3, bool L4>
inline void stresses_at(const TensorRows<V>& t, const TensorCols& c, int p, int i, int j, MaskOf<V>& bad) {
  V eg[3][3];
  frame_at(eg, c.eg[p], i);
  const Shear<V> o = shear_on(t, eg);
  const auto zero = lnoshear(o.tau);
  // A guard: above kTauZero the cosine t1 / tau exceeds 1 by a few units in
  // the last place at most, far below the reported excess. It can pass
  // 1.000001 only where |t1| passes 1.0000005 tau (the roundings of the
  // quotient and of this product are below 1.2e-7 each); report_cosines then
  // finds the planes by the cosine itself.
  bad = bad | ((!zero) & (labs(o.t1) > cst<V>(1.0000005f) * o.tau));
  put(acos_args[p], i, acos_arg(o, zero));
  if constexpr (L2) {
    put(c.tau[p], j, o.tau);
    put(c.sign[p], j, o.m1[2] * o.m1[2] + o.fm23 * o.m2[2]);
  }
  if constexpr (L3) put(tau23s[p], i, o.t2);
  if constexpr (L4) {
    // tau23 at a ratio r is u + (1 - r) v: r = 1 + u / v makes it vanish.
    const V u = o.m1[1] * o.m1[2];
    const V v = o.m2[1] * o.m2[2];
    const V one = cst<V>(1.0f), nought = cst<V>(0.0f);
    const auto flat = labs(v) <= cst<V>(kR0SlopeZero);
    V s = one + u / sel<V>(flat, one, v);  // the quotient is not used where flat
    s = sel<V>(s > one, cst<V>(kR0Above), s);
    s = sel<V>(s < nought, cst<V>(kR0Below), s);
    s = sel<V>(flat, cst<V>(kR0Below), s);
    // tau13 at the value stored; a plane without shear has no ratio, whatever
    // the sign of the rounding noise.
    const V a = o.m1[0] * o.m1[2];
    const V b = o.m2[0] * o.m2[2];
    const V w = (a + b) - s * b;
    put(c.r0m[p], j, sel<V>(zero, cst<V>(kR0Below), sel<V>(w < nought, cst<V>(kR0Against), s)));
  }
}

// The predicted rakes reduced into (-pi, pi] as moducr reduces them; a group
// with a value out of reach of the selects (or not a number) takes moducr.
template <class V>
[[gnu::always_inline]] inline void put_rake(float* out, int i, V rake, const TensorRows<V>& t) {
  if (reducible<V>(rake, t.period2)) {
    put(out, i, reduce_lanes<V>(rake, t.period, t.half));
    return;
  }
  float v[kLanesOf<V>];
  std::memcpy(v, &rake, sizeof v);
  moducr(out + i, v, lane(t.period, 0), kLanesOf<V>);
}

template <class V, bool L3>
[[gnu::always_inline]] inline V angle_at(const TensorRows<V>& t, const TensorCols& c, int p, int i, int j) {
  const V v = at<V>(acos_args[p], i);
  // Exactly 0 along the slip (w = +0) and 180 against it; 180 without shear (-2).
  const V drake = sel<V>(v == cst<V>(-2.0f), cst<V>(180.0f), acos_of_arg(v) * t.radtodeg);
  put(c.drake[p], j, drake);
  if constexpr (L3) {
    const V d = drake * t.degtorad;
    const V r = at<V>(c.rake[p], j);
    const auto zero = lnoshear(at<V>(c.tau[p], j));
    put_rake<V>(c.prake[p], j, drop<V>(zero, sel<V>(at<V>(tau23s[p], i) >= cst<V>(0.0f), r - d, r + d)), t);
  }
  return drake;
}

// The error rule as template arguments, so that the fault loop holds no
// branch on it (the loop's parts are inlined by force: with this many
// instances the compiler would otherwise call them): where the error starts from, and what the error type makes
// of it (Angle the angle itself, Sense 0 or 180, Range the angle beyond
// the half rake range).
enum class ErrKind { Angle, Sense, Range };

// The result columns of the last group of lanes, and the columns it reads,
// as buffers of one group: filled from the block's columns before the
// group's passes (lanes beyond the data repeating the last datum), their
// lanes within the data copied to the block's columns after them.
template <class V>
struct TailCols {
  static constexpr int kL = kLanesOf<V>;
  float drake[2][kL], tau[2][kL], sign[2][kL], prake[2][kL], r0m[2][kL], rake[2][kL], read[kL], err[kL];
  TensorCols cols{};

  // r lanes within the data (none: nothing is read).
  TailCols(const TensorCols& c, int np, int nv, int r) {
    const auto fill = [&](float* to, const float* from) {
      for (int k = 0; k < kL; ++k) to[k] = r > 0 ? from[nv + (k < r ? k : r - 1)] : 0.0f;
    };
    for (int p = 0; p < np; ++p) {
      cols.eg[p] = c.eg[p];
      cols.drake[p] = drake[p];
      cols.tau[p] = tau[p];
      cols.sign[p] = sign[p];
      cols.prake[p] = prake[p];
      cols.r0m[p] = r0m[p];
      if (c.rake[p] != nullptr) {
        fill(rake[p], c.rake[p]);
        cols.rake[p] = rake[p];
      }
    }
    if (c.read != nullptr) {
      fill(read, c.read);
      cols.read = read;
    }
    cols.err = err;
  }
  // The lanes within the data into the block's columns.
  template <bool L2, bool L3, bool L4>
  void give(const TensorCols& c, int np, int nv, int r) const {
    const auto copy = [&](float* to, const float* from) { std::memcpy(to + nv, from, sizeof(float) * r); };
    for (int p = 0; p < np; ++p) {
      copy(c.drake[p], drake[p]);
      if constexpr (L2) {
        copy(c.tau[p], tau[p]);
        copy(c.sign[p], sign[p]);
      }
      if constexpr (L3) copy(c.prake[p], prake[p]);
      if constexpr (L4) copy(c.r0m[p], r0m[p]);
    }
    copy(c.err, err);
  }
};

// The per-fault error of faults i.. from the angle of the last plane of the
// call (those of the first plane are in their column by then).
template <class V, int NP, ErrFrom FROM, ErrKind KIND>
[[gnu::always_inline]] inline V fault_error(const TensorCols& c, V last, int i, int j) {
  const V first = NP == 2 ? at<V>(c.drake[0], j) : last;
  V err;
  if constexpr (FROM == ErrFrom::First) err = first;
  else if constexpr (FROM == ErrFrom::Last) err = last;
  else if constexpr (FROM == ErrFrom::Mean) err = (first + last) * cst<V>(0.5f);
  else if constexpr (FROM == ErrFrom::Min) err = sel<V>(last < first, last, first);
  else err = at<V>(c.read, j);
  if constexpr (KIND == ErrKind::Sense) {
    err = sel<V>(err < cst<V>(90.0f), cst<V>(0.0f), cst<V>(180.0f));
  } else if constexpr (KIND == ErrKind::Range) {
    err = err - at<V>(rangedeg, i);
    err = sel<V>(err < cst<V>(0.0f), cst<V>(0.0f), err);
  }
  put(c.err, j, err);
  return err;
}

// The last plane's angles with the per-fault errors, accumulated as ACC says.
template <class V, bool L3, int NP, ErrAcc ACC, ErrFrom FROM, ErrKind KIND>
void error_pass(const TensorRows<V>& tvs, const TensorCols& cs, const TensorCols& tail, int nv, int nfs,
                FsErrAcc& acc) {
  constexpr int kL = kLanesOf<V>;
  // Local copies: the stores of the loop cannot reach them, so the tensor's
  // constants and the column pointers stay in registers.
  const TensorRows<V> tv = tvs;
  const TensorCols c = cs;
  float sum = 0.0f;
  V vmax = cst<V>(0.0f);
  for (int i = 0; i < nv; i += kL) {
    const V err = fault_error<V, NP, FROM, KIND>(c, angle_at<V, L3>(tv, c, NP - 1, i, i), i, i);
    if constexpr (ACC == ErrAcc::Sum) {
      for (int k = 0; k < kL; ++k) sum = sum + lane(err, k);
    } else if constexpr (ACC == ErrAcc::Max) {
      vmax = sel<V>(err > vmax, err, vmax);
    }
  }
  float smax = 0.0f;
  for (int k = 0; k < kL; ++k) smax = lane(vmax, k) > smax ? lane(vmax, k) : smax;
  if (nv < nfs) {
    const V err = fault_error<V, NP, FROM, KIND>(tail, angle_at<V, L3>(tv, tail, NP - 1, nv, 0), nv, 0);
    for (int k = 0; k < nfs - nv; ++k) {
      if constexpr (ACC == ErrAcc::Sum) sum = sum + lane(err, k);
      if constexpr (ACC == ErrAcc::Max) smax = lane(err, k) > smax ? lane(err, k) : smax;
    }
  }
  acc.sum = sum;
  acc.max = smax;
}

// The error pass of the rule in force, chosen once per tensor. With one
// plane the first and the last are the same plane.
template <class V, bool L3, int NP, ErrAcc ACC, ErrFrom FROM>
void error_pass_of_kind(ErrKind kind, const TensorRows<V>& tv, const TensorCols& c, const TensorCols& tail,
                        int nv, int nfs, FsErrAcc& acc) {
  switch (kind) {
    case ErrKind::Sense: error_pass<V, L3, NP, ACC, FROM, ErrKind::Sense>(tv, c, tail, nv, nfs, acc); break;
    case ErrKind::Range: error_pass<V, L3, NP, ACC, FROM, ErrKind::Range>(tv, c, tail, nv, nfs, acc); break;
    default: error_pass<V, L3, NP, ACC, FROM, ErrKind::Angle>(tv, c, tail, nv, nfs, acc); break;
  }
}
template <class V, bool L3, int NP, ErrAcc ACC>
void error_pass_of_rule(const ErrorRule& e, const TensorRows<V>& tv, const TensorCols& c,
                        const TensorCols& tail, int nv, int nfs, FsErrAcc& acc) {
  const ErrKind kind = e.iftm == 2 ? ErrKind::Sense : e.iftm == 3 && e.range ? ErrKind::Range : ErrKind::Angle;
  switch (e.from) {
    case ErrFrom::First:
      if constexpr (NP == 2) {
        error_pass_of_kind<V, L3, NP, ACC, ErrFrom::First>(kind, tv, c, tail, nv, nfs, acc);
        break;
      }
      [[fallthrough]];
    case ErrFrom::Last: error_pass_of_kind<V, L3, NP, ACC, ErrFrom::Last>(kind, tv, c, tail, nv, nfs, acc); break;
    case ErrFrom::Mean: error_pass_of_kind<V, L3, NP, ACC, ErrFrom::Mean>(kind, tv, c, tail, nv, nfs, acc); break;
    case ErrFrom::Min: error_pass_of_kind<V, L3, NP, ACC, ErrFrom::Min>(kind, tv, c, tail, nv, nfs, acc); break;
    default: error_pass_of_kind<V, L3, NP, ACC, ErrFrom::Read>(kind, tv, c, tail, nv, nfs, acc); break;
  }
}

template <class V, bool L2, bool L3, bool L4, int NP>
bool fault_loop(const TensorConsts& tc, const ErrorRule& e, const TensorCols& cs, int nfs, FsErrAcc& acc) {
  constexpr int kL = kLanesOf<V>;
  const TensorCols c = cs;  // a local copy, as in error_pass
  const TensorRows<V> tv = rows_as<V>(tc);
  const int nv = nfs - nfs % kL;  // faults in whole groups
  const int r = nfs - nv;          // and in the last group
  TailCols<V> tail(c, NP, nv, r);
  MaskOf<V> vbad{};
  for (int p = 0; p < NP; ++p) {
    for (int i = 0; i < nv; i += kL) stresses_at<V, L2, L3, L4>(tv, c, p, i, i, vbad);
    if (r > 0) stresses_at<V, L2, L3, L4>(tv, tail.cols, p, nv, 0, vbad);
  }
  if constexpr (NP == 2) {
    for (int i = 0; i < nv; i += kL) angle_at<V, L3>(tv, c, 0, i, i);
    if (r > 0) angle_at<V, L3>(tv, tail.cols, 0, nv, 0);
  }
  switch (e.acc) {
    case ErrAcc::Sum: error_pass_of_rule<V, L3, NP, ErrAcc::Sum>(e, tv, c, tail.cols, nv, nfs, acc); break;
    case ErrAcc::Max: error_pass_of_rule<V, L3, NP, ErrAcc::Max>(e, tv, c, tail.cols, nv, nfs, acc); break;
    default: error_pass_of_rule<V, L3, NP, ErrAcc::None>(e, tv, c, tail.cols, nv, nfs, acc); break;
  }
  if (r > 0) tail.template give<L2, L3, L4>(c, NP, nv, r);
  return any<V>(vbad);
}

// The reduction of the predicted rakes alone, n values.
template <class V>
void reduce_all(float* xout, const float* xin, float p, int n) {
  constexpr int kL = kLanesOf<V>;
  TensorConsts tc;
  tc.period = p;
  const TensorRows<V> tv = rows_as<V>(tc);
  const TensorRows<float> t = rows_as<float>(tc);
  int i = 0;
  for (; i + kL <= n; i += kL) put_rake<V>(xout, i, at<V>(xin, i), tv);
  for (; i < n; ++i) put_rake<float>(xout, i, xin[i], t);
}

template <class V>
constexpr LoopTable loops_of() {
  return {{
              {fault_loop<V, false, false, false, 1>, fault_loop<V, false, false, false, 2>},
              {fault_loop<V, true, false, false, 1>, fault_loop<V, true, false, false, 2>},
              {fault_loop<V, true, true, false, 1>, fault_loop<V, true, true, false, 2>},
              {fault_loop<V, true, true, true, 1>, fault_loop<V, true, true, true, 2>},
          },
          reduce_all<V>};
}

}  // namespace
}  // namespace qov::engine
