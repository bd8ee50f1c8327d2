// Maps: the site map of fault and stress tensor sites (main menu 310), the
// latitude-longitude grid, the line overlays, the map points and the site symbols.
#pragma once

#include "dialog/dialog.h"
#include "maps/projection/projection.h"

namespace qov {

// Conventions of the routines below (the projections' own are in
// maps/projection/projection.h):
// - The blocks hold angles in radians; the set-ups ask, show and pass degrees.
// - Drawing is in user units of the current subplot: projected map coordinates
//   when the site map projects, plain X and Y otherwise.
// - Azimuths on the map (strikes, slip trends, Shmax) are clockwise from +y.
// - Symbol sizes are centimetres on the page, turned into user units with the
//   user length of one page centimetre along the page's x axis.
// - A projected point that is far away (far_away(), a pole in Mercator) is
//   never drawn: a line lifts its pen over it, a symbol or a label there is
//   left out, so no undefined or huge coordinate reaches the plot.

// ---- latitude-longitude grid ---------------------------------------------------
struct GridLl {
  float latmin = 0, latmax = 0;    // southern and northern limits
  float longmin = 0, longmax = 0;  // western and eastern limits
  float latinc = 0, longinc = 0;   // nominal spacing of parallels and meridians
  float ticsize = 0;               // tick length, as an arc
  int nptgrid = 0;                 // segments of a grid line
  int npttic = 0;                  // segments of a tick
  int igridtyp = 0;                // 0 none, 1 regular, 2 ticks out, 3 ticks in
  int ndectic = 0;                 // decimals of the labels, 0..4
};
extern GridLl gridll;

// Angles in degrees; note the order: points per line, tick size, points per tick.
void sllgrid3(float& latmin, float& latmax, float& longmin, float& longmax, float& latinc, float& longinc,
              int& nptgrid, float& ticsize, int& npttic, int& igridtyp, int& ndectic, int inter);
// Draws the grid of gridll through the current projection; leaves the text
// alignment at -7 after a grid of type 1 to 3.
void drawllgrid();
// Extent in map units of the projected outline of the grid rectangle, n
// points a side (at least 2); far-away points are left out.
void extrllgrid2(float& xmin, float& ymin, float& xmax, float& ymax, int n);

// ---- fault site symbols ------------------------------------------------------------
struct MapFsPar {
  float symsizfs = 0;  // symbol size s, cm: location width, unit of the marks
  int iloctypfs = 0;   // location symbol type (0: none in dmapfs)
  int istrikfs = 0;    // 0 no strike line, 1 line along strike
  int idprkfs = 0;     // 0 no dip mark, 1 tail, 2 tail for rake < 0 and triangle otherwise
  int islipfs = 0;     // 0 no slip arrow, 1 slip arrow
};
extern MapFsPar mapfspar;

void smapfs(float& sizmaxa, int& iloctypa, int& istrika, int& idprka, int& islipa, int inter);
// The arrays hold n consecutive sites (plain arrays); angles in radians.
void dmapfsloc(const float* x, const float* y, int n);
void dmapfs(const float* x, const float* y, const float* strike, const float* dip, const float* rake, int n);
void dmapslip(const float* x, const float* y, const float* trend, const float* plunge, int n);

// ---- stress site symbols -----------------------------------------------------------
struct MapShPar {
  float sizmax = 0;  // major size, cm (epicentre symbol, fifth of a major shape)
  float sizmin = 0;  // minor size, cm
  int iepi = 0;      // epicentre symbol type (0: none in dmapsh2)
  int ish = 0;       // -2 Shmin only .. 2 Shmax only
};
extern MapShPar mapshpar;

void smapsh2(float& sizmaxa, float& sizmina, int& iepia, int& isha, int inter);
// Shmax azimuths in radians; isv the index of the vertical principal axis.
void dmapsh2(const float* x, const float* y, const float* az, const int* isv, int n);
void dmapstloc(const float* x, const float* y, int n);

// ---- line overlays -------------------------------------------------------------
struct ContoursSet {
  float rnpdegcont = 0;   // points per degree along the sides of selection polygons
  bool lclipcont = false; // clip lines and polygons to the map bounds
  FText<250> filcont;     // base name of the last line file opened
};
extern ContoursSet contoursset;

// Bounds in degrees (not read by modes 4 and 5, which initialise silently);
// any other mode runs the menu, which reads and draws map line files.
void contours1(float longmin, float longmax, float latmin, float latmax, int inter);
// Name, version and date of the menu and the drawing of its files.
inline constexpr RoutineIdent kContours1{"contours1", " 7.7", "2024-09-11"};

// ---- map points --------------------------------------------------------------------
struct MapPointSet {
  bool llistpt = false;   // list the plotted coordinates
  float xpt = 0, ypt = 0; // the single point (degrees when projected)
  int isymbpt = 0;        // symbol type
  float sizsymbpt = 0;    // symbol size, cm
  int icolorlinpt = 0;    // line colour
  int icolorfilpt = 0;    // fill colour
};
extern MapPointSet mappointset;

// lproj: the site map's projection setting. Code 13 changes it at once for
// the points of the call, and for the rest of the run from the next map on
// (the sites of the map being drawn keep the projection they started with).
void mappoint(bool& lproj, int inter);

// ---- the site map -----------------------------------------------------------------
// Main menu 310: modes 4 and 5 initialise, any other mode runs the menu.
void fsxsttmap(int inter);

}  // namespace qov
