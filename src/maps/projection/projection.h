// Map projections: the projection choice and its parameter, ellipsoid and
// oblique-centre set-ups, the dispatcher projlln and the formula routines.
#pragma once

#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

// Conventions of every routine of this header (written once, here):
// - Angles held in the blocks and passed to the formulas are radians,
//   longitudes and latitudes included; the set-ups ask and show degrees and
//   return their values in degrees.
// - Map coordinates: x east, y north, in units of the sphere's radius (the
//   spherical projections) or of the equatorial radius (the ellipsoidal ones,
//   which never read the radii), relative to the projected map origin: every
//   formula subtracts llorig.xoffset and llorig.yoffset from its result.
// - Formula routines f(x, y, lon, lat, n): for each of the n points both
//   inputs are read before either output is written, so x may be lon and y
//   lat; n <= 0 does nothing; they print nothing and report no failure.
//   dlam = lon - llpparam.longp1 is not reduced to a range: callers give
//   longitudes within 180 degrees of the central meridian.
// - Polar azimuthal formulas are centred on the North Pole with the meridian
//   of longitude 0 toward -y; the oblique aspects first turn the sphere with
//   localframe.gloc so that the oblique centre becomes that pole, its local
//   south the meridian 0 (so north is +y and east +x at the centre).
// - A point without a finite image (a pole under a logarithm, a latitude
//   past 90 degrees under a power or a root) is "far away": projlln gives it
//   the coordinate +-kFarAway (+kFarAway where the formula leaves no sign),
//   so projlln never returns a non-finite value. The formula routines
//   themselves may leave such a point infinite or undefined.
// - Preparation routines (slcc2 .. simwpoly2) compute a projection's
//   constants from the parameters as stored and are run by sprojll2 right
//   after the parameters' set-ups; ier = 1 (nothing written) where the
//   parameters define no projection.
// - Set-ups follow the mode `inter` of the whole program: 0 dialog from the
//   caller's value, 1 store the caller's value, 2 dialog from the stored
//   value, 3 return the stored value, 4 dialog from the default, 5 store the
//   default with the initialisation lines; other values act as 0 when even,
//   as 1 when odd (even and odd by the remainder of inter by 2).

inline constexpr float kFarAway = 1.0e20f;
// A map coordinate at or beyond this magnitude stands for a far-away point.
inline constexpr float kFarAwayLimit = 1.0e15f;
inline bool far_away(float v) { return !(v < kFarAwayLimit && v > -kFarAwayLimit); }

// ---- global blocks ---------------------------------------------------------

// The current projection number, 1..25 once the start-up call has run.
struct ProjType {
  int iproj = 0;
};
extern ProjType projtype;

// Projection parameters (radians) and the constants prepared from them.
struct LlpParam {
  float longp1 = 0;  // central meridian
  float longp2 = 0;  // second meridian (true scale, projection 14)
  float latp1 = 0;   // first latitude / standard parallel
  float latp2 = 0;   // second latitude / standard parallel
  float cstp1 = 0;   // constants of the projection last prepared (3, 4, 11, 12, 19, 20)
  float cstp2 = 0;
  float cstp3 = 0;
  float anglep = 0;  // central angle: largest distance kept (5-9), angle of view (11, 12)
};
extern LlpParam llpparam;

// The map origin (radians) and its projected coordinates under the
// projection and parameters in force when sllorig last ran.
struct LlOrig {
  float xoffset = 0;
  float yoffset = 0;
  float longorig = 0;
  float latorig = 0;
};
extern LlOrig llorig;

// The reference ellipsoid: radii in metres, eccentricities and the
// coefficients of the meridian arc a (cmer0 phi + cmer2 sin 2phi + cmer4 sin 4phi + cmer6 sin 6phi).
struct Ellipsoid {
  float requat = 0;
  float rpolar = 0;
  float ecc = 0;
  float ecc2 = 0;
  float ecc4 = 0;
  float ecc6 = 0;
  float eccp2 = 0;  // second eccentricity squared
  float cmer0 = 0;
  float cmer2 = 0;
  float cmer4 = 0;
  float cmer6 = 0;
};
extern Ellipsoid ellipsoid;

// Which of the nine ellipsoids the block holds (sellipsoid's own state,
// 0 before the start-up call).
struct EllipsoidChoice {
  int iellipsoid = 0;
  FText<25> title;
};
extern EllipsoidChoice ellipsoidchoice;

// The rotation that turns the oblique centre into the pole: stored by
// columns, its rows are the unit vectors south, east and up at the centre.
struct LocalFrame {
  Arr2<float, 3, 3> gloc;
};
extern LocalFrame localframe;

// Constants of the Lallemand polyconic (written by simwpoly2).
struct ForImwPoly {
  Arr<float, 2> lat00;  // bounding parallels, the southern first
  float xm0 = 0;        // true-scale meridian: x = xm0 + xm1 M, y = ym0 + ym1 M (M meridian distance)
  float xm1 = 0;
  float ym0 = 0;
  float ym1 = 0;
  Arr<float, 2> r00;  // radii of the bounding parallels
  float dy2 = 0;      // ordinate added to the points of the second parallel
};
extern ForImwPoly forimwpoly;

// ---- projection choice and dispatcher ----------------------------------------

// Menu of the 25 projections, then the set-ups of the one chosen, its
// preparation and the origin set-up. iproj: the number to set (modes 0, 1),
// the number applied on return.
void sprojll2(int& iproj, int inter);
// The 12-line picture of a globe projected on a plane.
void screenproj();
// Map coordinates of n (lon, lat) points under the current projection.
void projlln(float* x, float* y, const float* lon, const float* lat, int n);

// ---- parameter set-ups (values in degrees) -----------------------------------

void sangle1(float& value, int inter);  // anglep, default 180
void slat1(float& value, int inter);    // latp1, default 30
void slat2(float& value, int inter);    // latp2, default 60
void slong1(float& value, int inter);   // longp1, default 0
void slong2(float& value, int inter);   // longp2, default 0
// The map origin (default 0, 45) and its offsets under the current projection.
void sllorig(float& longitude, float& latitude, int inter);
// One of the nine ellipsoids (default 1, GRS80); number in and out.
void sellipsoid(int& number, int inter);
// The centre of the oblique projections (default 0, 45) and gloc.
void soblique(float& longitude, float& latitude, int inter);

// ---- preparation routines ----------------------------------------------------

void slcc2(int& ier);       // 3: cstp1 n, cstp2 F (ier 1: no cone)
void salbesph2(int& ier);   // 19: cstp1 n, cstp2 cos latp1, cstp3 1 + n n
void spers2(int& ier);      // 11, 12: cstp1 sin(anglep/2), cstp2 cos(anglep/2)
void sbonnesph2(int& ier);  // 20: cstp1 cot latp1, cstp2 latp1 + cot latp1
void slcce2(int& ier);      // 4: cstp1 n, cstp2 F (ier 1: no cone)
void simwpoly2(int& ier);   // 14: forimwpoly (ier 1: equal bounding parallels)

// ---- formula routines --------------------------------------------------------

using ProjectionFormula = void (*)(float* x, float* y, const float* lon, const float* lat, int n);

void tm2(float* x, float* y, const float* lon, const float* lat, int n);          // 1
void tme2(float* x, float* y, const float* lon, const float* lat, int n);         // 2
void lcc2(float* x, float* y, const float* lon, const float* lat, int n);         // 3
void lcce2(float* x, float* y, const float* lon, const float* lat, int n);        // 4
void lazea2(float* x, float* y, const float* lon, const float* lat, int n);       // 5, 6
void orthobl2(float* x, float* y, const float* lon, const float* lat, int n);     // 10
void persobl2(float* x, float* y, const float* lon, const float* lat, int n);     // 12
void polyco2(float* x, float* y, const float* lon, const float* lat, int n);      // 13
void imwpoly2(float* x, float* y, const float* lon, const float* lat, int n);     // 14
void mersphe2(float* x, float* y, const float* lon, const float* lat, int n);     // 15
void merel2(float* x, float* y, const float* lon, const float* lat, int n);       // 16
void albesph2(float* x, float* y, const float* lon, const float* lat, int n);     // 19
void bonnesph2(float* x, float* y, const float* lon, const float* lat, int n);    // 20
void wernesphe2(float* x, float* y, const float* lon, const float* lat, int n);   // 21
void sanflamsph2(float* x, float* y, const float* lon, const float* lat, int n);  // 22
void lcnesphe2(float* x, float* y, const float* lon, const float* lat, int n);    // 23
void mollw2(float* x, float* y, const float* lon, const float* lat, int n);       // 24
void grinte2(float* x, float* y, const float* lon, const float* lat, int n);      // 25

// Meridian distance from the equator of the current ellipsoid, in units of
// its equatorial radius; d may be lat.
void lat2disel(float* d, const float* lat, int n);

// The Mollweide auxiliary angle (degrees) for the latitudes 0..90 degrees,
// entry 91 repeating 90.
extern const Arr<float, 91, 0> rmolle;

}  // namespace qov
