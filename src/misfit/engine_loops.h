// The fault loops of the misfit engine as the lane widths share them: the
// tensor's constants, its result columns, the error rule, the work arrays and
// the table of loops of each width (used by sttonfs2 and the loop files only).
#pragma once

#include "fault/fault.h"
#include "misfit/misfit.h"

namespace qov::engine {

// Rows 1 and 2 of A = SG transposed (the principal axes S1 and S2 in the
// geographic frame), f = 1 - r0, the degree conversions and the period of the
// predicted rakes.
struct TensorConsts {
  float a11 = 0, a12 = 0, a13 = 0, a21 = 0, a22 = 0, a23 = 0, f = 0, radtodeg = 0, degtorad = 0;
  float period = 0;
};

// Which angles the per-fault error starts from: a computed plane (the first
// or the last of the call), their mean or the smaller one, or values read
// from the block (an angle column not computed now, or the error column
// itself when the plane choice has no rule).
enum class ErrFrom { First, Last, Mean, Min, Read };

// What the error pass gathers of the per-fault errors: nothing, their sum in
// fault order, or their maximum.
enum class ErrAcc { None, Sum, Max };

struct ErrorRule {
  ErrFrom from = ErrFrom::First;
  int iftm = 1;               // fault error type
  bool range = false;         // the rake-range rule applies
  ErrAcc acc = ErrAcc::None;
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

// The work arrays hold whole groups of the widest lanes: the last group of
// a call runs on vectors too, its lanes beyond the data repeating the last
// datum, and only its lanes within the data reach the result columns.
inline constexpr int kWidestLanes = 16;
inline constexpr int kWorkFs = (kMaxFs + kWidestLanes - 1) / kWidestLanes * kWidestLanes;

// The fault data of one call, plane by plane, fault index fastest:
// eg[(3 l + k) * kWorkFs + i] is component l+1 of axis k+1 of datum i+1.
struct PlaneWork {
  float eg[9 * kWorkFs];
};
extern PlaneWork planework[2];
extern float rangedeg[kWorkFs];     // half rake ranges in degrees
// Between the passes of a tensor: the argument of the slip-shear angle's arc
// cosine (acos_arg in engine_lanes.h; -2 where there is no shear stress) and
// the shear stress across the slip.
extern float acos_args[2][kWorkFs];
extern float tau23s[2][kWorkFs];

// The fault loop of one tensor; returns whether a cosine is to be reported.
using FaultLoop = bool (*)(const TensorConsts&, const ErrorRule&, const TensorCols&, int nfs, FsErrAcc&);

// The predicted rakes' reduction into (-p/2, p/2], the bits of moducr.
using RakeReduce = void (*)(float* xout, const float* xin, float p, int n);

// By level of sttonfs2 (kMisfitAngles .. kMisfitRatios, rows 0 to 3) and
// number of planes (1, 2); the reduction of the width.
struct LoopTable {
  FaultLoop loop[4][2];
  RakeReduce reduce;
};
// One table per lane width: 1 (plain floats), 4, 8 and 16 floats. The tables
// of 8 and 16 lanes run only where the processor has AVX2 or AVX-512F.
extern const LoopTable kLoops1, kLoops4, kLoops8, kLoops16;

// In the file of one lane width: every function defined between BEGIN and
// END is compiled for the instruction set t ("avx2", "avx512f"), whatever the
// build's flags; outside x86 nothing changes.
#define QOV_LANES_PRAGMA(x) _Pragma(#x)
#if !defined(__x86_64__) && !defined(__i386__)
#define QOV_LANES_TARGET_BEGIN(t)
#define QOV_LANES_TARGET_END
#elif defined(__clang__)
#define QOV_LANES_TARGET_BEGIN(t) \
  QOV_LANES_PRAGMA(clang attribute push(__attribute__((target(t))), apply_to = function))
#define QOV_LANES_TARGET_END QOV_LANES_PRAGMA(clang attribute pop)
#else
#define QOV_LANES_TARGET_BEGIN(t) QOV_LANES_PRAGMA(GCC push_options) QOV_LANES_PRAGMA(GCC target(t))
#define QOV_LANES_TARGET_END QOV_LANES_PRAGMA(GCC pop_options)
#endif

}  // namespace qov::engine
