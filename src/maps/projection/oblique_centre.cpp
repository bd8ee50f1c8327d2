// The centre of the oblique azimuthal projections and the rotation gloc
// that turns it into the pole (rows: south, east and up at the centre).
#include "dialog/dialog.h"
#include "maps/projection/projection.h"
#include "maps/projection/set_up_lines.h"
#include "math/geometry.h"

namespace qov {

// Keeps the centre of the oblique projections and rebuilds the rotation gloc from it. soblique
// takes the centre in degrees from its arguments, the stored values or the default, lets the menu
// edit it when inter is even, then stores it in radians and recomputes the matrix. projlln and the
// oblique formulas read gloc on their next call, so a new centre takes effect without any other
// set-up here.
LocalFrame localframe;

namespace {

constexpr RoutineIdent kIdent{"soblique   ", " 4.3", "2024-09-08"};

// The centre gloc was last built from (radians).
float longobl = 0.0f, latobl = 0.0f;

void menu(float longitude, float latitude) {
  using namespace projlines;
  kIdent.head();
  if (!iocom.lwito(2)) return;
  rule();
  line("OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP");
  rule();
  line("Current central location (degrees):");
  degrees(" central longitude =", deg(longobl));
  degrees(" central latitude  =", deg(latobl));
  rule();
  line("New central location to set:      command");
  degrees(" central longitude .....................1", longitude);
  degrees(" central latitude ......................2", latitude);
  rule();
  line("UPDATE & EXIT THIS SUBROUTINE .........99");
  menutail();
}

}  // namespace

void soblique(float& longitude, float& latitude, int inter) {
  using namespace projlines;
  if (inter == 2 || inter == 3) {
    longitude = deg(longobl);
    latitude = deg(latobl);
  } else if (inter == 4 || inter == 5) {
    longitude = 0.0f;
    latitude = 45.0f;
    kIdent.head();
    line("INITIALIZING CENTRAL LOCATION");
    line("FOR OBLIQUE PROJECTIONS");
    degrees("central longitude =", longitude);
    degrees("central latitude  =", latitude);
  }
  if (even(inter)) {
    for (;;) {
      menu(longitude, latitude);
      int choice = 0, ier = 0;
      inintegdef(choice, "your choice", 99, ier);
      // Until this exit only the arguments change; the menu goes on showing the stored centre as
      // the current one.
      if (choice == 99) break;
      if (choice == 1) inrealdef(longitude, "central longitude in degrees", longitude, ier);
      if (choice == 2) inrealdef(latitude, "central latitude in degrees", latitude, ier);
    }
  }
  longobl = rad(longitude);
  latobl = rad(latitude);
  float* g = localframe.gloc.data();
  // The matrix is built afresh before the transposition in place, which gives the rows described
  // at the top; transposing an old gloc again would undo the turn.
  ll2g2g1(g, longobl, latobl);
  mnntransp(g, g, 3);
}

}  // namespace qov
