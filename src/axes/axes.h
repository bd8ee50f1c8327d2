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

// ---- annotated axes (cm on the page, angles in degrees) ------------------------------
// The axis from (x1, y1), annotated wau1, to (x2, y2), annotated wau2, ticked
// every waud with nasubint sub-intervals, a number every nlabintk ticks;
// angtic the tick direction from the axis, inumdir 2 numbers along the axis.
// The text attributes in force are kept.
void cmaxis11(float x1, float y1, float x2, float y2, float angtic, int nasubint, int nlabintk, float wau1,
              float wau2, float waud, int nawdig, float walas, int inumdir, std::string_view walab);
// The same with a number at every tick.
void cmaxis01(float x1, float y1, float x2, float y2, float angtic, int nasubint, float wau1, float wau2,
              float waud, int nawdig, float walas, int inumdir, std::string_view walab);
// ntics ticks dtic from orig every cmaxtic (2 reals each), nasubint - 1
// sub-ticks rsubtic as long in each interval and nsublast after the last.
void cmtic2(const float* orig, const float* cmaxtic, const float* dtic, float rsubtic, int ntics, int nasubint,
            int nsublast);

// ---- integer axis rounding ---------------------------------------------------------
// Range types: 100, 110 counts; 200, 210 angles in degrees.
void int2ax2(int& iorig, int& iend, int& inc, int& nsub, int& nlab, int iorig0, int iend0, int ibase, int itype);
void int2sbint2(int& inc, int& nsub, int& nlab, int iwidth, int itype);

// ---- boxes (user units) -------------------------------------------------------------
// The box xu1..xu2 by yu1..yu2 with the X axis on the bottom and top sides and
// the Y axis on the left and right, annotation outside the box whatever the
// order of the bounds and the scaling; border type 0 a plain side; izero 1
// the lines X = 0 and Y = 0 where the ranges strictly span 0.
void usbax6(float xu1, float xu2, float yu1, float yu2, float xwau1, float xwau2, float xwaud,
            std::string_view xwalab, int xnawdig, float xwalas, int xnasubint, int xnlabintk, float ywau1,
            float ywau2, float ywaud, std::string_view ywalab, int ynawdig, float ywalas, int ynasubint,
            int ynlabintk, int izero, int ibtop, int ibbottom, int ibleft, int ibright);
// The older box: cmaxis01 axes, nasubint sub-ticks between ticks.
void usbax5(float xu1, float xu2, float yu1, float yu2, float xwau1, float xwau2, float xwaud,
            std::string_view xwalab, int xnawdig, float xwalas, int xnasubint, float ywau1, float ywau2,
            float ywaud, std::string_view ywalab, int ynawdig, float ywalas, int ynasubint, int izero, int ibtop,
            int ibbottom, int ibleft, int ibright);
// The dialog of one axis of such a box.
void m1axis01(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, char* walab, int len,
              int& nawdig, int& nasubint);
template <int N>
void m1axis01(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, FText<N>& walab,
              int& nawdig, int& nasubint) {
  m1axis01(usa1, usa2, wau1, wau2, waud, walas, walab.c, N, nawdig, nasubint);
}

// ---- the axis store and the box -------------------------------------------------------
inline constexpr int kNAxis = 15;  // axes 1..15
inline constexpr int kNBox = 1;    // box 1 only

struct AxisBlk7a {
  Arr<float, kNAxis> usa1;       // user bounds of the axis
  Arr<float, kNAxis> usa2;
  Arr<float, kNAxis> wau1;       // annotation at the start and at the end
  Arr<float, kNAxis> wau2;
  Arr<float, kNAxis> waud;       // annotation increment between ticks
  Arr<float, kNAxis> walas;      // annotation size, cm
  Arr<float, kNAxis> waous;      // annotation/user scale of link type 2
  Arr<int, kNAxis> nawdig;       // decimals of the numbers
  Arr<int, kNAxis> nasubint;     // sub-intervals between two ticks
  Arr<int, kNAxis> nlabintk;     // tick intervals between two numbers
  Arr<int, kNAxis> iuswdtyp;     // 0 independent, 1 annotation = user, 2 annotation = user x waous
  Arr<int, kNBox> ixbox;         // X and Y axis numbers of the box
  Arr<int, kNBox> iybox;
  Arr<int, kNBox> iclipbox;      // clipping flag (stored only)
  Arr<int, kNBox> ixy0box;       // 1: the lines X = 0 and Y = 0
  Arr2<int, 6, kNBox> ibborder;  // border type of side 1 left, 2 right, 3 bottom, 4 top
};
struct AxisBlk7b {
  Arr<FText<30>, kNAxis> walab;  // axis labels
  Arr<FText<25>, kNBox> boxlab;  // box label
};
extern AxisBlk7a axisblk7a;
extern AxisBlk7b axisblk7b;

// The axes menu (main menu code 14 with mode 2); 4 and 5 give all 15 axes the
// generic axis first; 10 and above add the link step to each axis.
void snaxis(int inter);
// One axis: the increment is made to lead from wau1 to wau2 before the store;
// the user bounds stored follow the axis's link type.
void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, char* walab, int len,
             int& nawdig, int& nasubint, int& nlabintk, int iaxis, int inter);
template <int N>
void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, FText<N>& walab,
             int& nawdig, int& nasubint, int& nlabintk, int iaxis, int inter) {
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab.c, N, nawdig, nasubint, nlabintk, iaxis, inter);
}
// The same without the ticks per number (kept in the store).
void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, char* walab, int len,
            int& nawdig, int& nasubint, int iaxis, int inter);
template <int N>
void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, FText<N>& walab,
            int& nawdig, int& nasubint, int iaxis, int inter) {
  s1axis(usa1, usa2, wau1, wau2, waud, walas, walab.c, N, nawdig, nasubint, iaxis, inter);
}
void s1axlabel(char* walab, int len, int iaxis, int inter);
template <int N>
void s1axlabel(FText<N>& walab, int iaxis, int inter) { s1axlabel(walab.c, N, iaxis, inter); }
// The link between user units and annotation (no zero scale is stored).
void s1axuswdtyp(int& iuswdtyp, float& waous, int iaxis, int inter);
// The user bounds of an axis (0 and 10 for an axis outside the store).
void g1axbd(float& usa1, float& usa2, int iaxis);

// The X and Y axis numbers of the box.
void s1bx2ax(int& ixaxis, int& iyaxis, int ibox, int inter);
// The whole box: axes, border types (left, right, bottom, top), clipping,
// zero lines and label (25 characters stored).
void s1bx2d(int& ixaxis, int& iyaxis, int& ibleft, int& ibright, int& ibbottom, int& ibtop, int& iclip, int& izero,
            char* boxlabel, int len, int ibox, int inter);
template <int N>
void s1bx2d(int& ixaxis, int& iyaxis, int& ibleft, int& ibright, int& ibbottom, int& ibtop, int& iclip, int& izero,
            FText<N>& boxlabel, int ibox, int inter) {
  s1bx2d(ixaxis, iyaxis, ibleft, ibright, ibbottom, ibtop, iclip, izero, boxlabel.c, N, ibox, inter);
}
// Draws the stored box in the current subplot (its scaling set by the caller).
void d1bx2d(int ibox);

// The program's standard axes (modes 4 and 5; start-up row with mode 5).
void sqovaxis(int inter);

// ---- the X-Y grid (user units) -------------------------------------------------------
struct GridXy {
  float xmingr = 0, xmaxgr = 0;  // X bounds
  float ymingr = 0, ymaxgr = 0;  // Y bounds
  float xincgr = 0, yincgr = 0;  // nominal spacing of the lines and ticks
  float ticsizegr = 0;           // tick length; values at 1.5 times it from the frame
  int nptlinegr = 0;             // segments per grid line
  int nptticgr = 0;              // segments per tick
  int itypegr = 0;               // 0 none, 1 all lines, 2 frame with ticks out, 3 ticks in
  int ndecgr = 0;                // decimals of the tick values
};
extern GridXy gridxy;

void sxygrid2(float& xmin, float& xmax, float& ymin, float& ymax, float& xinc, float& yinc, int& nptline,
              float& ticsize, int& npttic, int& itype, int& ndec, int inter);
// Draws the grid of gridxy in the current subplot; leaves the text alignment
// at -7 after a grid of type 1 to 3.
void drawxygrid();

}  // namespace qov
