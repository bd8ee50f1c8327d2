// Tectonic regime strip and triangle diagram of the stress tensors (answers
// 600 and 700 in the large upper box, and panels of the stereonet page).
#include <cmath>

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "display/stress_display.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

float* rrow(int col) { return sttrcol(col) + (sttdisplayset.i1sttd - 1); }
const int* irow(int col) { return sttblk1.istt.col(col) + (sttdisplayset.i1sttd - 1); }

// The current marker at the points held in rstt columns 16 and 17, with the
// tensors' ids when they are asked for.
void symbols(int n) {
  const float* x = rrow(16);
  const float* y = rrow(17);
  if (sttdisplayset.iplotidsttd == 1) ussymnb(x, y, irow(sttcol(sttblk1.ividstt)), n);
  else ussymbol(x, y, n);
}

void set_axis(int iaxis, float usa1, float usa2, float wau1, float wau2, float waud, std::string_view label,
              int nasubint) {
  float walas = 0.5f;
  FText<30> walab(label);
  int nawdig = 0, nlabintk = 1;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 1);
}

}  // namespace

void sttdregime(int code) {
  const SttBlk1& b = sttblk1;
  const int n = sttdcount();
  int isub = code == 600 ? 20 : 8;
  ssubplot(isub, 1);
  sttdwindow(0.0f, 3.0f, 0.0f, 3.0f);
  set_axis(1, 0.5f, 1.5f, 0.0f, 1.0f, 1.0f, "data", 0);
  set_axis(2, 0.0f, 3.0f, -3.0f, 3.0f, 2.0f, "Tectonic regime", 3);
  int ix = 1, iy = 2, left = 1, right = 0, bottom = 0, top = 0, clip = 0, zero = 0;
  FText<25> label("Tectonic regime");
  s1bx2d(ix, iy, left, right, bottom, top, clip, zero, label, 1, 1);
  d1bx2d(1);
  repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, 1, 1, 0, 1);
  float* x = rrow(16);
  for (int i = 0; i < n; ++i) x[i] = 1.0f;
  yregime1(rrow(17), rrow(sttdisplayset.jr0), irow(sttcol(b.ivisvstt)), n);
  symbols(n);
  s1bx2d(ix, iy, left, right, bottom, top, clip, zero, label, 1, 5);
}

void sttdtriangle(int code) {
  const SttDisplaySet& s = sttdisplayset;
  const SttBlk1& b = sttblk1;
  const int n = sttdcount();
  int isub = code == 700 ? 20 : 7;
  ssubplot(isub, 1);
  // The Z vertex's ordinate sets the triangle's half side.
  float along = anglerad.pio4, alat = anglerad.pio2, xz = 0, yz = 0;
  frohprojll(&xz, &yz, &along, &alat, 1);
  const float half = 1.7320508f * yz * 0.5f;
  const float ymin = 2.0f * half / (-3.0f);
  const float ymax = -2.0f * ymin;
  sttdwindow(-half, half, ymin, ymax);
  frohrep();
  line("plotting data");
  float* x = rrow(16);
  float* y = rrow(17);
  for (int j = 0; j < n; ++j) {
    const int i = s.i1sttd + j;
    float cx = std::fabs(b.sgstt(3, 3, i)), cy = std::fabs(b.sgstt(3, 1, i)), cz = std::fabs(b.sgstt(3, 2, i));
    frohprojxyz(x + j, y + j, &cx, &cy, &cz, 1);
  }
  symbols(n);
}

}  // namespace qov
