// Stereonets and diagrams: stereonet projections, great circles, axis symbols
// and frame, the Mohr and triangle diagrams and the spherical azimuthal kernels.
#pragma once

#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

// ---- stereonet projection (diagrams/stereo/) --------------------------------
// The net's frame: X North, Y East, Z down. A direction is a unit vector
// (cx, cy, cz) or an azimuth (from X towards Y) with a plunge (positive down),
// radians. The net shows the lower hemisphere, its primitive circle of radius
// 1 centred on the origin in user units of the current subplot. Direct
// projections put North on the plot's x, retrograde ones East on x and North
// on y. Hemisphere flags: 1 for a vector pointing down or horizontal, 2 for
// one pointing up whose opposite was projected instead.

// Projection in force: 1 Wulff direct, 2 Wulff retrograde, 3 Schmidt direct,
// 4 Schmidt retrograde (default); 0 until the start-up has run.
struct SProjType {
  int iproj = 0;
};
struct SchmidtParams {
  float angmax = 0;  // largest angular distance from the centre projected (radians)
  float scale = 0;   // radius factor, sqrt(2): the primitive circle has radius 1
};
struct WulfParams {
  float angmax = 0;
};
extern SProjType sprojtype;
extern SchmidtParams schmidtparams;
extern WulfParams wulfparams;

// Set-up of the projection in force; every call re-initialises its parameters.
void sspro(int& iproj, int inter);
// Parameter setters (angmax in degrees).
void sschmidt(float& angmax, int inter);
void swulf(float& angmax, int inter);
// n unit vectors, folded onto the lower hemisphere; x may be cx, y may be cy.
void spcc2cc(float* x, float* y, int* ihemi, const float* cx, const float* cy, const float* cz, int n);
// Column itype (1..3) of each of the n frames mg(3,3,n).
void spmg2cc(float* x, float* y, int* ihemi, const float* mg, int n, int itype);
// n directions by azimuth and plunge, not folded; x may be az, y may be pl.
void spron(float* x, float* y, const float* az, const float* pl, int n);
// The kernels of spron in the direct arrangement.
void schmidtn(float* x, float* y, const float* az, const float* pl, int n);
void wulfn(float* x, float* y, const float* az, const float* pl, int n);

// ---- great circles on the stereonet ----------------------------------------
// Points of each half great circle (end points included); the drawing
// callers set 40, the default is 46.
struct DspGcBk {
  int npgc = 0;
};
extern DspGcBk dspgcbk;

void sdspgc(int& npgc, int inter);
// The lower half of the plane of columns 1 and 2 of each frame mg(3,3,n);
// itype must be 3; ihemi receives the flags of each circle's points in turn
// (room for npgc). The variants give each circle a line colour, a subplot or both.
void dspmg2gc(int* ihemi, const float* mg, int n, int itype);
void dspmg2gcclr(int* ihemi, const int* icolor, const float* mg, int n, int itype);
void dspmg2gcs(int* ihemi, const int* isub, const float* mg, int n, int itype);
void dspmg2gcclrs(int* ihemi, const int* icolor, const int* isub, const float* mg, int n, int itype);
// Planes by strike (azimuth of the horizontal line) and dip towards strike + 90 degrees.
void dspgcfadn(const float* strike, const float* dip, int n);

// ---- axis symbols on the stereonet ------------------------------------------
// The pair of axis symbols in force: 100 a radial line, 101 an arrow, any
// other value a marker type of the plot library.
struct DspaxBk {
  int isymbstd = 0;  // axes into the standard (lower) hemisphere
  int isymbalt = 0;  // axes into the opposite hemisphere
};
extern DspaxBk dspaxbk;

// Set-up of the axis symbol pair; mode 200 edits the caller's pair through
// the dialog and stores nothing.
void sdspaxsymb(int& isymstd, int& isymalt, int inter);
// Axes drawn with the pair in force: markers by hemisphere, or (standard
// symbol 100, 101) radial lines or arrows of 0.2 along the axis's horizontal
// direction. dax1 and daxi1 take projected points with their hemisphere
// flags; the others azimuths and plunges (an upward axis is drawn at its
// opposite). daxi1 and dspaxfapin number the markers. All but dspaxfapn draw
// an axis at the centre as a hexagon in line and arrow mode.
void dax1(const float* x, const float* y, const int* ihemi, int n);
void daxi1(const float* x, const float* y, const int* ihemi, const int* inum, int n);
void dspaxfapn(const float* az, const float* pl, int n);
void dspaxfapin(const float* az, const float* pl, const int* inum, int n);
void dspaxfapn2(const float* az, const float* pl, int n);

// ---- stereonet frame ----------------------------------------------------------
// Labels: 1 beyond the projected North (X axis), 2 beyond East (Y axis), 3..6
// the corners upper right, lower right, lower left, upper left.
struct SteFram2 {
  int npcircle = 0;         // points of the primitive circle
  Arr<bool, 6> llabel;      // draw flags
  bool laxis = false;       // the two diameters
  bool ltics = false;       // ticks every 10 degrees
  Arr<FText<15>, 6> label;  // texts
};
extern SteFram2 stefram2;

void srepstereo0(int inter);
void srepstereolabel1(char* text, int len, int& idraw, int& k, int inter);
template <int N>
void srepstereolabel1(FText<N>& text, int& idraw, int& k, int inter) {
  srepstereolabel1(text.c, N, idraw, k, inter);
}
void srepstereonp(int& npoints, int inter);
// Draws the frame in the current subplot (primitive circle of radius 1).
void repstereo();

// ---- reduced Mohr diagram (diagrams/mohr/) -----------------------------------
// In user units: Sn from 0 to 1.05, tau up to 0.53 (down to -0.53 in the full
// diagram); S1 = 1, S3 = 0, S2 = 1 - r0.
struct MohFram {
  int npmohr = 0;      // points of a full circle
  int ifullmohr = 0;   // 0 no frame (drawn as the half diagram), 1 full, 2 half
  FText<3> xlabmohr;   // Sn axis label
  FText<3> ylabmohr;   // tau axis label
  FText<20> labmohr;   // general label under the diagram
};
extern MohFram mohfram;

void srepmohr(char* xlabel, int lx, char* ylabel, int ly, char* glabel, int lg, int& npts, int& ifull, int inter);
template <int A, int B, int C>
void srepmohr(FText<A>& xlabel, FText<B>& ylabel, FText<C>& glabel, int& npts, int& ifull, int inter) {
  srepmohr(xlabel.c, A, ylabel.c, B, glabel.c, C, npts, ifull, inter);
}
// The frame and the three circles of r0.
void repmohr2(float r0);
// Friction lines tau = mu (Sn + 1/s0 - 1), one per s0, cut at the top.
void s0line(float mu, const float* s0, int n);

// ---- triangle diagram (diagrams/triangle/) ----------------------------------
// Unit vectors of the positive octant, one component per vertex axis, drawn
// with an oblique azimuthal projection centred by default on (1, 1, 1): the
// first axis at lower left, the second at lower right, the third at the top.
// Positions on the sphere are (longitude, latitude) of the data frame.
struct FrohProjBlk {
  int iproj = 0;      // 1 gnomonic, 2 orthographic, 3 perspective, 4 Lambert, 5 stereographic
  int np360 = 0;      // points of a full 360-degree curve of the frame
  int iframe = 0;     // 0 no frame, 1 triangle + small/great circles, 2 and 3 all circles
  int ismallinc = 0;  // degrees between the small circles about the vertices (and the ticks)
  int igreatinc = 0;  // degrees between the great circles through the vertices
  Arr<bool, 7> lflabel;
  bool lsmall = false, lgreat = false, ltics = false;
  float xoffset = 0, yoffset = 0;      // projected origin, subtracted from every point
  float rlongorig = 0, rlatorig = 0;   // origin (radians)
  float rlongcen = 0, rlatcen = 0;     // projection centre (radians)
  float angcen = 0;                    // largest angle from the centre (radians)
  float angview = 0;                   // angle of view of the perspective (radians)
  float sview = 0, cview = 0;          // sine and cosine of half the angle of view
  Arr2<float, 3, 3> rotfroh;           // rows: local south, local east, centre
  Arr<FText<15>, 7> flabel;
};
extern FrohProjBlk frohprojblk;

// n points by longitude and latitude (x may be rlong, y rlat).
void frohprojll(float* x, float* y, const float* rlong, const float* rlat, int n);
// n unit vectors; on return cx, cy, cz hold them rotated to the projection frame.
void frohprojxyz(float* x, float* y, float* cx, float* cy, float* cz, int n);
// Projection choice and its parameters (degrees).
void sfrohproj(int& iproj, int inter);
void sfrohoblique(float& along, float& alat, int inter);
void sfrohangle1(float& angle, int inter);
void sfrohangle2(float& angle, int inter);
void sfrohllorig(float& along, float& alat, int inter);

// Frame of the triangle (the frame fields of frohprojblk): modes 4, 5 give the
// labels T, P, B, the private modes 8, 9 S3 Compression, S1 Extension, S2 Wrench.
void sfrohrep(int inter);
void sfrohreplabel(char* text, int len, int& idraw, int& k, int inter);
template <int N>
void sfrohreplabel(FText<N>& text, int& idraw, int& k, int inter) {
  sfrohreplabel(text.c, N, idraw, k, inter);
}
// Draws the frame in the current subplot with the projection in force.
void frohrep();

// ---- spherical azimuthal projection kernels (diagrams/sphere/) -------------
// Conventions shared by the ten kernels, one file per projection:
// - polar aspect: the centre of the projection is the pole, latitude pi/2,
//   direction cosines (0, 0, 1); a caller wanting an oblique aspect rotates
//   its points first;
// - a point is (rlong, rlat) in radians, or its direction cosines (cx, cy, cz)
//   with cx = cos lat cos lon, cy = cos lat sin lon, cz = sin lat; c = pi/2 - lat
//   is its angular distance from the centre;
// - the azimuth rlong is counted from the bottom of the plot (negative Y)
//   towards positive X: X = rho sin(rlong) - x0, Y = -rho cos(rlong) - y0, or
//   X = k cy - x0, Y = -k cx - y0 with k = rho / sin c;
// - x0, y0 are subtracted from every point (the projected plot origin);
// - amax (longitude-latitude forms of the orthographic, Lambert and
//   stereographic kernels) is the largest angular distance projected: points
//   beyond it land on the circle rho(amax) at their azimuth;
// - ch, sh (perspective) are the cosine and sine of half the angle of view:
//   rho = ch sin c / (1 - sh cos c), seen from 1/sh above the sphere's centre;
// - the Lambert radius is sqrt(2) sin(c/2), the stereographic tan(c/2): with
//   amax = pi/2 the hemisphere fills the unit disc;
// - each point is read before it is written, so x may be rlong (or cx) and y
//   rlat (or cy); n < 1 writes nothing; nothing is printed or kept.
// Where a divisor vanishes the point is sent far away but finite: gnomonic
// factor 1e20, perspective, Lambert and stereographic divisor 1e-20.
void gnomopsll(float* x, float* y, const float* rlong, const float* rlat, int n, float x0, float y0);
void gnomopsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n, float x0,
                float y0);
void orthogpsll(float* x, float* y, const float* rlong, const float* rlat, int n, float amax, float x0,
                float y0);
// cz is not read: a far-side point falls on its mirror image across the rim.
void orthogpsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n, float x0,
                 float y0);
void perspvpsll2(float* x, float* y, const float* rlong, const float* rlat, int n, float ch, float sh, float x0,
                 float y0);
void perspvpsxyz2(float* x, float* y, const float* cx, const float* cy, const float* cz, int n, float ch,
                  float sh, float x0, float y0);
void lazeapsll(float* x, float* y, const float* rlong, const float* rlat, int n, float amax, float x0,
               float y0);
void lazeapsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n, float x0,
                float y0);
void inverspsll(float* x, float* y, const float* rlong, const float* rlat, int n, float amax, float x0,
                float y0);
void inverspsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n, float x0,
                 float y0);

}  // namespace qov
