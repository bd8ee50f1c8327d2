// Histogram panels of the display pages: one histogram (or its area-weighted
// copy over the raw counts) drawn into a subplot as an X-Y chart or a rose.
#include <cmath>

#include "display/display.h"
#include "histogram/histogram.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// The y extent a panel is drawn with. An empty extent (a histogram that
// retained nothing has ymax = ymin = 0) would leave the panel a window of no
// height, or the rose window a point: its frame is drawn up to ymin + 1 (a
// rose up to 1) instead, empty, with its "N = 0".
void drawn_extent(float ymin, float& ymax, bool rose) {
  if (rose) {
    if (ymax == 0.0f) ymax = 1.0f;
    return;
  }
  if (ymax != ymin) return;
  ymax = ymin + 1.0f;
  if (ymax == ymin) ymax = 2.0f * ymin;  // beyond float's whole numbers
}

// The window of a panel: the subplot keeps its place on the page and takes the
// user window, scales set apart.
void set_window(int isub, float xumin, float xumax, float yumin, float yumax) {
  int k = isub;
  ssubplot(k, 1);
  float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
  int iso = 0;
  sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 3);
  iso = 0;
  sus2cm3(x0, y0, xl, yl, xumin, xumax, yumin, yumax, iso, 1);
}

// The window of the plot type: bins by counts, or the square about the origin.
void window_of(int isub, int itype, float xmin, float xmax, float ymin, float ymax) {
  if (itype == 1) set_window(isub, xmin, xmax, ymin, ymax);
  else set_window(isub, -ymax, ymax, -ymax, ymax);
}

void draw(int ihst) {
  int h = ihst;
  hstfrmplt(h);
  hstvalplt(h);
}

}  // namespace

void hstpanel(int ihst, int isub, int itype) {
  int k = isub, h = ihst;
  ssubplot(k, 1);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  ghstsize(xmin, xmax, ymin, ymax, h);
  const float stored = ymax;
  drawn_extent(ymin, ymax, itype != 1);
  int t = itype;
  shstplotype(t, h, 1);
  window_of(isub, itype, xmin, xmax, ymin, ymax);
  float lo = ymin, hi = ymax;
  if (hi != stored) shstyext(lo, hi, h, 1);
  draw(h);
  if (hi != stored) {
    hi = stored;
    shstyext(lo, hi, h, 1);
  }
}

void hstpanelw(int ihstw, int ihst0, int iwtype, int isub, int itype, bool list) {
  hstweight(ihstw, ihst0, iwtype);
  int w = ihstw, r = ihst0;
  if (list) hstwrite(iocom.iunstdout, w, w, 1);
  int k = isub;
  ssubplot(k, 1);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  ghstsize(xmin, xmax, ymin, ymax, w);
  float lo = ymin, hi = ymax;
  shstyext(lo, hi, r, 1);
  const float stored = ymax;
  drawn_extent(ymin, ymax, itype != 1);
  int t = itype;
  shstplotype(t, w, 1);
  t = itype;
  shstplotype(t, r, 1);
  window_of(isub, itype, xmin, xmax, ymin, ymax);
  const bool widened = ymax != stored;
  if (widened) {
    hi = ymax;
    shstyext(lo, hi, w, 1);
    hi = ymax;
    shstyext(lo, hi, r, 1);
  }
  draw(w);
  draw(r);
  if (widened) {
    hi = stored;
    shstyext(lo, hi, w, 1);
    hi = stored;
    shstyext(lo, hi, r, 1);
  }
}

}  // namespace qov
