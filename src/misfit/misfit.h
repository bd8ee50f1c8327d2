// Misfit engine: the fault-by-tensor result block, the stresses on fault planes
// with the per-fault and global misfits, and the inversion set-up.
#pragma once

#include <limits>
#include <string_view>

#include "dialog/dialog.h"
#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

// ---- the fault-by-tensor result block ----------------------------------------
inline constexpr int kFsxsttFs = 3000;    // fault data (first index, fastest)
inline constexpr int kFsxsttStt = 3000;   // tensors (second index)
inline constexpr int kFsxsttCol = 11;     // result columns (third index)

// rfsxstt(fault, tensor, column): columns 5p-4 .. 5p of plane p hold the
// slip-shear angle (degrees), the shear stress, the normal stress, the
// predicted rake (radians) and the matching ratio; column 11 the per-fault
// error (degrees). The block is all zero at program start and lives in
// zero-filled static storage: its pages are taken from the system only when
// a computation first writes them, so a run that computes nothing stays small.
struct FsxsttBlk {
  Arr3<float, kFsxsttFs, kFsxsttStt, kFsxsttCol> rfsxstt;
  Arr<int, 2> kdrake;     // column of the slip-shear angle of plane 1, 2
  Arr<int, 2> kr0match;   // column of the matching stress ratio
  int kerr = 0;           // column of the per-fault error
  Arr<int, 2> ktau;       // column of the shear stress
  Arr<int, 2> ksign;      // column of the normal stress
  Arr<int, 2> kprake;     // column of the predicted rake
};
extern FsxsttBlk fsxsttblk;

// Start of result column `col` of tensor `it` (faults 1..3000 side by side).
inline float* fsxsttcol(int it, int col) { return &fsxsttblk.rfsxstt(1, it, col); }

// Start-up of the block: modes 4 and 5 write the initialisation notice and set
// the column tables; any other mode does nothing. The results are not touched.
void sfsxstt(int inter);

// ---- stresses on fault planes, per-fault and global misfit --------------------
// Tensors it1..it2 against every fault datum: level 1 the slip-shear angle
// (planes of the plane choice), 2 also the shear and normal stresses, 3 also
// the predicted rake, 4 also the matching stress ratio (levels 2-4: planes
// 1..nmultfs; any other level acts as 1); then the per-fault errors and each
// tensor's global misfit in its ftm variable, which is renamed after the
// set-up. When fewer than all data are explained, ifs(., 2) is left holding
// the order of the errors of the call's last tensor. Refuses fault data
// without slip and tensors without axes and ratio.
void sttonfs2(int it1, int it2, int level);
// The levels of sttonfs2, each computing what the one below it does and more.
inline constexpr int kMisfitAngles = 1;    // the slip-shear angles
inline constexpr int kMisfitStresses = 2;  // also the shear and normal stresses
inline constexpr int kMisfitRakes = 3;     // also the predicted rakes
inline constexpr int kMisfitRatios = 4;    // also the matching stress ratios
// Name, version and date of the misfit computation (its frames and refusals).
inline constexpr RoutineIdent kSttOnFs{"sttonfs    ", "15.3", "2018-01-03"};

// The lane width of sttonfs2's fault loops: 16, 8 or 4 floats as the
// processor offers AVX-512F, AVX2 or only SSE2, chosen at the first call; 1
// the plain-float loops. Every width gives the same bits. setsttonfs2lanes
// fixes it (0: the widest) for tests and benchmarks and refuses a width the
// processor lacks (false, nothing changed).
int sttonfs2lanes();
bool sttonfs2lanesok(int lanes);
bool setsttonfs2lanes(int lanes);

// A plane whose resolved shear stress is no more than kTauZero (in units of
// S1 - S3, the scale of the reduced tensor) carries no shear: the tensor
// predicts no slip on it. The shear's two components are formed in single
// precision from unit vectors, so they are known to about a unit in the last
// place of 1, FLT_EPSILON = 2^-23, and the direction of a shear tau to about
// FLT_EPSILON / tau radians. The slip-shear angle is written with three
// decimals of a degree; its direction is resolved to those digits only where
// that is at most half a unit of the last one, 0.0005 degrees = 8.7266e-6
// radians: tau above FLT_EPSILON / 8.7266e-6 = 0.01366. Below it the angle
// would be noise written as a measurement.
inline constexpr float kTauZero = std::numeric_limits<float>::epsilon() / (0.0005f * 3.14159265f / 180.0f);
// Below this value the shear stress across the slip counts as independent of
// the stress ratio: it is within rounding noise.
inline constexpr float kR0SlopeZero = 1.0e-6f;
// A plane without shear is not explained by the tensor: its slip-shear angle
// is the worst, 180 degrees, so that every error type makes of it its worst
// value (180, or 180 less the half rake range) and no tensor gains by leaving
// a datum unsheared; its matching ratio is kR0Below ("no ratio") and its
// predicted rake 0, and the listings write neither angle nor rake for it.
// Whether a plane of stored shear stress tau carries no shear:
inline constexpr bool noshear(float tau) { return tau <= kTauZero; }

// Markers of the matching stress ratio.
inline constexpr float kR0Below = -0.08f;    // below 0, or no ratio can be computed
inline constexpr float kR0Above = 1.08f;     // above 1
inline constexpr float kR0Against = -0.09f;  // the shear stress points against the slip

// The arc cosine of the engine's loops for a value given as such, in radians:
// the float nearest acos(x) or its neighbour (within one unit in the last
// place of acosf for every x in [-1, 1]); arguments outside [-1, 1] are
// clamped. acosv does n values. (Near 0 and 180 degrees the loops take the
// slip-shear angle from the shear's two components, not from a cosine
// within rounding of 1.)
float acosfs(float x);
void acosv(float* y, const float* x, int n);

// Stages of sttonfs2, called by it alone.
// The naming of the tensors' misfit variable after the set-up: "ftm", the
// plane choice, ".", the percentage with one decimal, "%" (cut to 10).
void ftmname();
// The ftm variable's name for a plane choice and a percentage.
FText<10> ftmname_of(int ifp, float pct);
// What the fault loop of tensor it has accumulated for its global misfit:
// the sum of the per-fault errors in fault order (global types other than 2)
// or their largest value (type 2, starting from 0).
struct FsErrAcc {
  float sum = 0.0f;
  float max = 0.0f;
};
// The rest of the misfit step of tensor it once the per-fault errors are in
// column kerr: the rake-range warning, the global misfit into ftm (with the
// resets of the number of data and the global type), the order of the errors
// in ifs(., 2) when fewer than all data are explained. `last` tells that it
// is the last tensor of the call (the only one whose order stays in ifs).
void fsxsttmisfit(int it, const FsErrAcc& acc, bool last);
// The errors e(1..n) in ascending order into sorted(1..n): false (and nothing
// written) unless every value is finite and not below +0 (-0 included).
bool ascending_errors(float* sorted, const float* e, int n);

// ---- inversion set-up ----------------------------------------------------------
struct FsInvBlk {
  float pct2inva = 0.0f;            // percentage of the fault data to explain
  int n2inva = 0;                   // number of fault data to explain
  int ifp2inva = 0;                 // plane choice 1..5
  int iftmg2inva = 0;               // global error type 1, 2
  int iftm2inva = 0;                // fault error type 1..3
  Arr<FText<21>, 5> namfp2inv;      // names of the plane choices
  Arr<FText<21>, 2> namftmg2inv;    // names of the global error types
  Arr<FText<21>, 3> namftm2inv;     // names of the fault error types
  FText<23> namsetinv;              // long name of the current set-up
  FText<16> snamsetinv;             // short name of the current set-up
};
extern FsInvBlk fsinvblk;

// The set-up: percentage, global error type, plane choice, fault error type
// (all in and out), the unit of the mode-10 print, the mode (0..5, 10).
void sfsinv4(float& pct, int& iftmg, int& ifp, int& iftm, int iunit, int inter);
// The long and the short name of the current set-up, blank-padded or cut.
void rfsinv1(char* lname, int llen, char* sname, int slen);
template <int N, int M>
void rfsinv1(FText<N>& lname, FText<M>& sname) { rfsinv1(lname.c, N, sname.c, M); }

}  // namespace qov
