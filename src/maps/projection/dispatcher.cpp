// The projection of geographic coordinates: every (lon, lat) pair of the
// maps goes through projlln, which turns the sphere for the oblique
// aspects, applies the current projection and keeps the results finite.
#include <cmath>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "maps/projection/projection.h"
#include "maps/projection/set_up_lines.h"
#include "math/geometry.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"projlln    ", " 4.1", "2024-06-21"};

struct Dispatch {
  ProjectionFormula formula;
  bool turned;  // applied to the coordinates on the sphere turned by gloc
};

// The polar kernels of the stereonets take their parameters as arguments.
void stereographic(float* x, float* y, const float* lon, const float* lat, int n) {
  inverspsll(x, y, lon, lat, n, llpparam.anglep, llorig.xoffset, llorig.yoffset);
}
void orthographic(float* x, float* y, const float* lon, const float* lat, int n) {
  orthogpsll(x, y, lon, lat, n, llpparam.anglep, llorig.xoffset, llorig.yoffset);
}
void perspective(float* x, float* y, const float* lon, const float* lat, int n) {
  perspvpsll2(x, y, lon, lat, n, llpparam.cstp2, llpparam.cstp1, llorig.xoffset, llorig.yoffset);
}
void gnomonic(float* x, float* y, const float* lon, const float* lat, int n) {
  gnomopsll(x, y, lon, lat, n, llorig.xoffset, llorig.yoffset);
}

// Index k - 1 holds projection k.
constexpr Dispatch kDispatch[25] = {
    {tm2, false},        {tme2, false},          {lcc2, false},         {lcce2, false},
    {lazea2, false},     {lazea2, true},         {stereographic, false}, {stereographic, true},
    {orthographic, false}, {orthobl2, false},    {perspective, false},  {persobl2, false},
    {polyco2, false},    {imwpoly2, false},      {mersphe2, false},     {merel2, false},
    {gnomonic, false},   {gnomonic, true},       {albesph2, false},     {bonnesph2, false},
    {wernesphe2, false}, {sanflamsph2, false},   {lcnesphe2, false},    {mollw2, false},
    {grinte2, false},
};

// Longitude and latitude of each point on the sphere whose pole is the
// oblique centre (cc2lln keeps full precision near that pole).
void turn(float* x, float* y, const float* lon, const float* lat, int n) {
  const float* g = localframe.gloc.data();
  for (int i = 0; i < n; ++i) {
    float c1 = 0.0f, c2 = 0.0f, c3 = 0.0f;
    ll2ccn(&c1, &c2, &c3, &lon[i], &lat[i], 1);
    cca2ccbm(&c1, &c2, &c3, &c1, &c2, &c3, 1, g);
    cc2lln(&x[i], &y[i], &c1, &c2, &c3, 1);
  }
}

float finite_or_far(float v) {
  if (std::isfinite(v)) return v;
  return std::isinf(v) ? std::copysign(kFarAway, v) : kFarAway;
}

void no_such_projection() {
  kIdent.error();
  projlines::number4("iproj = ", projtype.iproj);
  line("NO SUCH PROJECTION AVALAIBLE");
  line("==> RESET PROJECTION");
  errortail00();
  int number = 0;
  sprojll2(number, 4);
}

}  // namespace

void projlln(float* x, float* y, const float* lon, const float* lat, int n) {
  if (n <= 0) return;
  while (projtype.iproj < 1 || projtype.iproj > 25) no_such_projection();
  const Dispatch& d = kDispatch[projtype.iproj - 1];
  if (d.turned) {
    turn(x, y, lon, lat, n);
    d.formula(x, y, x, y, n);
  } else {
    d.formula(x, y, lon, lat, n);
  }
  for (int i = 0; i < n; ++i) {
    x[i] = finite_or_far(x[i]);
    y[i] = finite_or_far(y[i]);
  }
}

}  // namespace qov
