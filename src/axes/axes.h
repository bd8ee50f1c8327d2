// Axes, grids and curves: the curve library (running point, point buffers,
// levels, fixed parameters), circles, arcs and arrows, annotated axes and boxes.
#pragma once

#include <string_view>

#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

// ---- the curve library ---------------------------------------------------------
// A curve: scptnp(n, 1), scptif(a, b, 1), scptend(101, 1), then point ipt =
// 1..np at the parameter pti + (ipt - 1) ptd into cc2dbuff (or cc3dbuff), then
// one polyline of np points.
inline constexpr int kCurveBuff = 1000;  // points of the shared buffers

// The running point of the current curve.
struct PtBlock {
  float pt = 0;         // parameter at the running point
  float pti = 0;        // first parameter value
  float ptf = 0;        // last parameter value
  float ptd = 0;        // increment between two points
  float rnp = 0;        // np of the last completed set-up, as a real
  float rnseg = 0;      // rnp - 1
  int np = 0;           // points of the curve, 1..1000 once scptnp has run
  int ipt = 0;          // index of the running point
  FText<20> ptname;     // parameter name
  FText<51> ptrange;    // " init = ", pti, " final = ", ptf, " inc = ", ptd
  FText<74> ptinfo;     // trimmed ptname followed by ptrange
};

// The 2-D and 3-D point buffers every curve fills before it is drawn.
struct Cc2dBuff {
  Arr<float, kCurveBuff> xp;
  Arr<float, kCurveBuff> yp;
};
struct Cc3dBuff {
  Arr<float, kCurveBuff> xe;
  Arr<float, kCurveBuff> ye;
  Arr<float, kCurveBuff> ze;
};

extern PtBlock ptblock;
extern Cc2dBuff cc2dbuff;
extern Cc3dBuff cc3dbuff;

// Setters of the running point (mode convention; scptnp modes 6 and 7 act as
// 0 and 1 without the one-point warning). scptnp limits np to 1..1000.
void scptnp(int& np, int inter);
void scptif(float& pti, float& ptf, int inter);
void scptd(float& ptd, int inter);
void scptnam(char* name, int len, int inter);
template <int N>
void scptnam(FText<N>& name, int inter) { scptnam(name.c, N, inter); }
// Completes the set-up: type 0, 1 increment from np; 2 np from the increment
// (increment refitted); 3 np from the increment (kept). itype + 100: the same
// without rebuilding ptrange and ptinfo. Returns only with a usable set-up.
void scptend(int itype, int inter);

// The level parameter of a curve family.
struct PlevBlock {
  float plevi = 0;      // first level
  float plevf = 0;      // last level
  float plevd = 0;      // increment between levels
  int nplev = 0;        // number of levels
  FText<20> plevname;
  FText<51> plevrange;
  FText<74> plevinfo;
};
extern PlevBlock plevblock;

// Levels: itype 0, 1 increment from the number; 2 number from the increment
// (increment refitted); 3 number from the increment (kept); 4 one level.
void sclevel2(float& plevia, float& plevfa, float& plevda, int& nplevfa, int& itype, char* name, int len,
              int inter);
template <int N>
void sclevel2(float& plevia, float& plevfa, float& plevda, int& nplevfa, int& itype, FText<N>& name, int inter) {
  sclevel2(plevia, plevfa, plevda, nplevfa, itype, name.c, N, inter);
}

// Up to four fixed parameters of a curve family.
inline constexpr int kNParFix = 4;
struct PfixBlock {
  Arr<float, kNParFix> pfix;          // real value
  int nparfix = 0;                    // parameters in use, 0..4
  Arr<FText<20>, kNParFix> pfixname;
  Arr<FText<12>, kNParFix> pfixvalue; // the value as text ("---" for type 0)
  Arr<FText<35>, kNParFix> pfixinfo;  // name " = " value
  Arr<int, kNParFix> ipfix;           // integer value
  Arr<int, kNParFix> ipfixtype;       // 0 name only, 1 real, 2 integer, 3 text
};
extern PfixBlock pfixblock;

void scparfixnb(int& nparfixa, int inter);
void scparfix1(char* name, int lname, int& ipfixtypea, float& pfixa, int& ipfixa, char* value, int lvalue,
               int& ifix1, int inter);
template <int N, int M>
void scparfix1(FText<N>& name, int& ipfixtypea, float& pfixa, int& ipfixa, FText<M>& value, int& ifix1,
               int inter) {
  scparfix1(name.c, N, ipfixtypea, pfixa, ipfixa, value.c, M, ifix1, inter);
}

// All curve parameters: 5 and 4 give every setter its defaults (4 with their
// dialogs, then the menu), 6 lists them, other even modes run the menu.
void scall(int inter);

// ---- circles, arcs and arrows (user units, angles in radians) --------------------
// Full circle from angle 0 to 2 pi with npts points.
void uscircle(float xc, float yc, float r, int npts);
// Arc from a0 to a1 (decreasing when a1 < a0); npts points on a full circle.
void usacircle(float xc, float yc, float r, float a0, float a1, int npts);
// n arrows from (x1(i), y1(i)) to (x2(i), y2(i)), triangular open heads;
// plain arrays of n values.
void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int n);

}  // namespace qov
