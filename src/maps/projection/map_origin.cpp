// The map origin: its longitude and latitude, and its projected coordinates
// under the current projection, which every projection subtracts.
#include "dialog/dialog.h"
#include "maps/projection/projection.h"
#include "maps/projection/set_up_lines.h"
#include "math/geometry.h"

namespace qov {

// Places the zero of the map coordinates by projecting one chosen point and storing the result as
// the offsets that the formulas subtract. sllorig takes the point from its arguments, the stored
// origin or the default, lets the menu change it when inter is even, and projects it through
// projlln. The offsets hold only for the projection and parameters in force at that moment, so
// sllorig has to run after those are set, and again when they change.
LlOrig llorig;

namespace {

constexpr RoutineIdent kIdent{"sllorig    ", " 1.5", "2024-09-08"};

// Raw projected coordinates of the origin (offsets 0 while projecting).
void project_origin(float lonr, float latr, float& x, float& y) {
  // projlln subtracts these offsets, so old values left here would be taken off the new origin
  // too. They stay 0 until sllorig stores the result. In projection 23 an origin at longitude 0,
  // latitude 45 gives (0, 0.7071), and that point then maps to (0, 0).
  llorig.xoffset = 0.0f;
  llorig.yoffset = 0.0f;
  projlln(&x, &y, &lonr, &latr, 1);
}

void menu(float longitude, float latitude, float x0, float y0, float x, float y) {
  using namespace projlines;
  kIdent.head();
  if (!iocom.lwito(2)) return;
  rule();
  line("MAP PROJECTION ORIGIN SET UP (degrees)");
  rule();
  line("Current origin:");
  degrees(" central longitude =", deg(llorig.longorig));
  degrees(" central latitude  =", deg(llorig.latorig));
  degrees(" X offset          =", x0);
  degrees(" Y offset          =", y0);
  rule();
  line("New latitude to set:              command");
  degrees(" central longitude .....................1", longitude);
  degrees(" central latitude  .....................2", latitude);
  degrees(" X offset ...............................", x);
  degrees(" Y offset ...............................", y);
  rule();
  line("UPDATE & EXIT THIS SUBROUTINE .........99");
  menutail();
}

// An origin without a finite image would push every point far away: it is
// kept, but no offset is subtracted.
void refuse_far_origin(float& x, float& y) {
  // projlln has already replaced an infinite or undefined coordinate by one of size kFarAway, so
  // this test catches those as well. One bad coordinate resets both.
  if (!far_away(x) && !far_away(y)) return;
  kIdent.warning();
  line("MAP ORIGIN PROJECTS FAR AWAY:");
  fio::write(iocom.iunstdout, "(1x,a,1x,g12.5)", {"X =", x});
  fio::write(iocom.iunstdout, "(1x,a,1x,g12.5)", {"Y =", y});
  line("==> OFFSETS RESET TO 0");
  warningtail00();
  x = 0.0f;
  y = 0.0f;
}

}  // namespace

void sllorig(float& longitude, float& latitude, int inter) {
  float lonr = 0.0f, latr = 0.0f;
  if (inter == 2 || inter == 3) {
    // The stored radians are used directly, so recomputing the offsets with inter = 3 does not
    // shift the origin by a conversion to degrees and back.
    lonr = llorig.longorig;
    latr = llorig.latorig;
    longitude = deg(lonr);
    latitude = deg(latr);
  } else if (inter == 4 || inter == 5) {
    longitude = 0.0f;
    latitude = 45.0f;
    lonr = 0.0f;
    latr = rad(45.0f);
    kIdent.head();
    line("MAP PROJECTION ORIGIN SET UP");
    line("INITIALIZING ORIGIN TO");
    projlines::degrees("longitude =", longitude);
    projlines::degrees("latitude  =", latitude);
  } else {
    lonr = rad(longitude);
    latr = rad(latitude);
  }
  // Saved for the menu before project_origin clears them.
  const float x0 = llorig.xoffset, y0 = llorig.yoffset;
  float x = 0.0f, y = 0.0f;
  project_origin(lonr, latr, x, y);
  if (projlines::even(inter)) {
    for (;;) {
      menu(longitude, latitude, x0, y0, x, y);
      int choice = 0, ier = 0;
      inintegdef(choice, "your choice", 99, ier);
      if (choice == 99) break;
      if (choice == 1) {
        inrealdef(longitude, "origin longitude in degrees", longitude, ier);
        lonr = rad(longitude);
      } else if (choice == 2) {
        inrealdef(latitude, "origin latitude in degrees", latitude, ier);
        latr = rad(latitude);
      }
      project_origin(lonr, latr, x, y);
    }
  }
  refuse_far_origin(x, y);
  llorig.longorig = lonr;
  llorig.latorig = latr;
  llorig.xoffset = x;
  llorig.yoffset = y;
}

}  // namespace qov
