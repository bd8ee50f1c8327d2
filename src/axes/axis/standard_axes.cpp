// The program's standard axes: the axis store reset to the generic axis, then
// axes 3 to 15 preset for the quantities the program plots.
#include "axes/axes.h"
#include "dialog/dialog.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "platform/table_text.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"sqovaxis", " 3.5", "2016-10-24"};

// User bounds given in units of pi (angles stored in radians) or as plain numbers.
enum class Unit { Plain, Pi };

struct StandardAxis {
  int iaxis;
  TableText<31> label;
  Unit unit;
  float usa1, usa2;  // in the unit above
  float wau1, wau2, waud, walas;
  int nawdig, nasubint, nlabintk;
};

constexpr StandardAxis kAxes[] = {
    {3, "Fault nb", Unit::Plain, 0, 50, 0, 50, 5, 0.5f, 0, 5, 2},
    {4, "Stress tensor nb", Unit::Plain, 0, 50, 0, 50, 5, 0.5f, 0, 5, 2},
    {5, "r0 = (s1-s2)/(s1-s3)", Unit::Plain, 0, 1, 0, 1, 0.5f, 0.5f, 1, 5, 1},
    {6, "s0", Unit::Plain, 0.6f, 1.1f, 0.6f, 1.1f, 0.1f, 0.5f, 1, 0, 1},
    {7, "Angular Error", Unit::Plain, 0, 180, 0, 180, 30, 0.5f, 0, 3, 1},
    {8, "Rake", Unit::Plain, -180, 180, -180, 180, 30, 0.5f, 0, 3, 1},
    {9, "Strike mod[180]", Unit::Pi, 0, 1, 0, 180, 30, 0.5f, 0, 3, 1},
    {10, "Strike", Unit::Pi, 0, 2, 0, 360, 30, 0.5f, 0, 3, 1},
    {11, "Dip", Unit::Pi, 0, 0.5f, 0, 90, 30, 0.5f, 0, 3, 1},
    {12, "Rake", Unit::Pi, -1, 1, -180, 180, 30, 0.5f, 0, 3, 1},
    {13, "X-Longitude (Deg)", Unit::Plain, -180, 180, -180, 180, 30, 0.5f, 0, 3, 1},
    {14, "Y-Latitude (Deg)", Unit::Plain, -90, 90, -90, 90, 30, 0.5f, 0, 3, 1},
    {15, "Z-Depth (km)", Unit::Plain, 0, 700, 0, 700, 50, 0.5f, 0, 5, 2},
};

}  // namespace

void sqovaxis(int inter) {
  if (inter != 4 && inter != 5) return;
  kIdent.head();
  line("INITIALIZING QOV AXES");
  snaxis(5);
  const int mode = inter == 5 ? 1 : 0;
  for (const StandardAxis& s : kAxes) {
    // Halving and doubling are exact: these are pi/2, pi, 2 pi and -pi as
    // the angle constants hold them.
    const float unit = s.unit == Unit::Pi ? anglerad.pi : 1.0f;
    float u1 = s.usa1 * unit, u2 = s.usa2 * unit;
    float w1 = s.wau1, w2 = s.wau2, wd = s.waud, ws = s.walas;
    FText<30> label(s.label);
    int nd = s.nawdig, ns = s.nasubint, nl = s.nlabintk;
    s1axis1(u1, u2, w1, w2, wd, ws, label, nd, ns, nl, s.iaxis, mode);
  }
}

}  // namespace qov
