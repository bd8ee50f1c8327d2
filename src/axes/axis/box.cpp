// The frame of an X-Y plot: four sides, plain or annotated with their ticks,
// numbers and labels outside the box, the zero lines, and the older box dialog.
#include <climits>
#include <string>

#include "axes/axes.h"
#include "axes/menu_rows.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// One axis as a box passes it to the axis drawing.
struct SideAxis {
  // Filled by position in usbax6 and usbax5, so the order of the members matters.
  float wau1, wau2, waud;
  // A view of the caller's text, which has to live until the box is drawn.
  std::string_view walab;
  int nawdig;
  float walas;
  // For the newer box nasubint counts sub-intervals, for the older one the sub-ticks between two
  // ticks; draw_box converts the latter.
  int nasubint, nlabintk;
};

struct Box {
  // Either pair may run backwards, with the first bound larger than the second.
  float xu1, xu2, yu1, yu2;
  // A border of 0 gives a plain side and any other value an annotated one, while the zero lines
  // are drawn only for izero equal to 1.
  int izero, ibtop, ibbottom, ibleft, ibright;
};

// The four sides and the zero lines; `older` draws the axes of the older box.
void draw_box(const Box& b, const SideAxis& xa, const SideAxis& ya, bool older) {
  float off[2] = {0, 0}, mat[4] = {0, 0, 0, 0};
  splotunits(off, mat, 1, 3);
  float det = 0.0f;
  m22determt(det, mat);
  // A negative determinant means that the mapping from user units to the page mirrors the box,
  // which turns the outward side of each axis around.
  const float s = det >= 0.0f ? 1.0f : -1.0f;
  // 1 is both axes increasing, 2 X reversed, 3 Y reversed and 4 both reversed. Equal bounds fit
  // several tests, and the first one that holds wins.
  int state = 4;
  if (b.xu1 <= b.xu2 && b.yu1 <= b.yu2) state = 1;
  else if (b.xu1 >= b.xu2 && b.yu1 <= b.yu2) state = 2;
  else if (b.xu1 <= b.xu2 && b.yu1 >= b.yu2) state = 3;
  // Reversing one axis swaps the outward side and reversing both cancels out. With X reversed on
  // an unmirrored, unrotated page the angle is -90: the top side runs at 180 degrees, and 180 - 90
  // = 90 still points its ticks up, out of the box.
  const float o = (state == 1 || state == 4) ? 1.0f : -1.0f;
  const float angle = 90.0f * s * o;
  // True when yu1 <= yu2: it tells whether the X axis at yu2 is the top one, and says nothing
  // about the direction of X itself. Likewise y_in_order is true when xu1 <= xu2 and tells whether
  // the Y axis at xu1 is the left one.
  const bool x_in_order = state == 1 || state == 2;
  const bool y_in_order = state == 1 || state == 3;
  struct Side {
    float xa, ya, xb, yb;
    int border;
    // Degrees counted from the direction of the side, not from the page.
    float angtic;
    // With 2 the numbers are written along the axis, as for the X sides; with 1 they follow the
    // ticks, as for the Y sides.
    int inumdir;
    const SideAxis* axis;
  };
  const Side sides[4] = {
      {b.xu1, b.yu2, b.xu2, b.yu2, x_in_order ? b.ibtop : b.ibbottom, angle, 2, &xa},
      {b.xu1, b.yu1, b.xu2, b.yu1, x_in_order ? b.ibbottom : b.ibtop, -angle, 2, &xa},
      {b.xu1, b.yu1, b.xu1, b.yu2, y_in_order ? b.ibleft : b.ibright, angle, 1, &ya},
      {b.xu2, b.yu1, b.xu2, b.yu2, y_in_order ? b.ibright : b.ibleft, -angle, 1, &ya},
  };
  for (const Side& d : sides) {
    float x[2] = {d.xa, d.xb}, y[2] = {d.ya, d.yb};
    if (d.border == 0) {
      // usline takes user units, so a plain side is drawn before the conversion below overwrites
      // its end points.
      usline(x, y, 2);
      continue;
    }
    // Converts in place, because the axis routines expect centimetres on the page.
    us2cm(x, y, x, y, 2);
    const SideAxis& a = *d.axis;
    if (older) {
      // The sub-ticks between two ticks, one more sub-interval (held at the
      // largest integer).
      const int nsub = a.nasubint == INT_MAX ? INT_MAX : a.nasubint + 1;
      // With 4 sub-ticks nsub is 5, and cmtic2 draws 5 - 1 = 4 of them in each full interval.
      // cmaxis01 numbers every tick, so nlabintk is not passed.
      cmaxis01(x[0], y[0], x[1], y[1], d.angtic, nsub, a.wau1, a.wau2, a.waud, a.nawdig, a.walas,
               d.inumdir, a.walab);
    } else {
      cmaxis11(x[0], y[0], x[1], y[1], d.angtic, a.nasubint, a.nlabintk, a.wau1, a.wau2, a.waud, a.nawdig, a.walas,
               d.inumdir, a.walab);
    }
  }
  if (b.izero != 1) return;
  // The strict comparisons keep the zero line from being drawn over a side when a bound is itself
  // 0.
  if (b.xu1 < 0.0f && 0.0f < b.xu2) {
    const float x[2] = {0.0f, 0.0f}, y[2] = {b.yu1, b.yu2};
    usline(x, y, 2);
  }
  if (b.yu1 < 0.0f && 0.0f < b.yu2) {
    const float x[2] = {b.xu1, b.xu2}, y[2] = {0.0f, 0.0f};
    usline(x, y, 2);
  }
}

void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,f8.3)", {t, v}); }
void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }

}  // namespace

void usbax6(float xu1, float xu2, float yu1, float yu2, float xwau1, float xwau2, float xwaud,
            std::string_view xwalab, int xnawdig, float xwalas, int xnasubint, int xnlabintk, float ywau1,
            float ywau2, float ywaud, std::string_view ywalab, int ynawdig, float ywalas, int ynasubint,
            int ynlabintk, int izero, int ibtop, int ibbottom, int ibleft, int ibright) {
  draw_box({xu1, xu2, yu1, yu2, izero, ibtop, ibbottom, ibleft, ibright},
           {xwau1, xwau2, xwaud, xwalab, xnawdig, xwalas, xnasubint, xnlabintk},
           {ywau1, ywau2, ywaud, ywalab, ynawdig, ywalas, ynasubint, ynlabintk}, false);
}

void usbax5(float xu1, float xu2, float yu1, float yu2, float xwau1, float xwau2, float xwaud,
            std::string_view xwalab, int xnawdig, float xwalas, int xnasubint, float ywau1, float ywau2,
            float ywaud, std::string_view ywalab, int ynawdig, float ywalas, int ynasubint, int izero, int ibtop,
            int ibbottom, int ibleft, int ibright) {
  // The 1 given for nlabintk only completes the structure; the older axes do not read it.
  draw_box({xu1, xu2, yu1, yu2, izero, ibtop, ibbottom, ibleft, ibright},
           {xwau1, xwau2, xwaud, xwalab, xnawdig, xwalas, xnasubint, 1},
           {ywau1, ywau2, ywaud, ywalab, ynawdig, ywalas, ynasubint, 1}, true);
}

// Edits the caller's variables directly until 99 is chosen and leaves the numbered axes alone. The
// increment is taken as typed; a zero or wrongly signed one is reset when the axis is drawn.
void m1axis01(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas, char* walab, int len,
              int& nawdig, int& nasubint) {
  for (;;) {
    const std::string_view label(walab, static_cast<std::size_t>(len));
    line(dashes(43));
    line("SET UP: AXIS INFO FOR BOXHV");
    line(dashes(43));
    line("user space:");
    rvalue("initial value ....................1", usa1);
    rvalue("final   value ....................2", usa2);
    line(dashes(43));
    line("annotation:");
    rvalue("initial value ...................20", wau1);
    rvalue("final   value ...................21", wau2);
    rvalue("increment .......................22", waud);
    rvalue("size in cm ......................23", walas);
    ivalue("nb of digits after dec. point ...24", nawdig);
    ivalue("nb of subtics ...................25", nasubint);
    line("axis label ......................26", label);
    line(dashes(43));
    line("EXIT.............................99");
    line(dashes(43));
    const int choice = axmenu::your_choice();
    if (choice == 99) return;
    if (axmenu::ask_row({{1, "user initial value", &usa1},
                         {2, "user final value", &usa2},
                         {20, "annotation initial value", &wau1},
                         {21, "annotation final value", &wau2},
                         {22, "annotation increment", &waud},
                         {23, "annotation size in cm", &walas},
                         {24, "nb of digits after dec. point", nullptr, &nawdig},
                         {25, "nb of subtics between tics", nullptr, &nasubint}},
                        choice)) {
      continue;
    }
    if (choice == 26) {
      int ierr = 0;
      // Copied because label views the same buffer that inchardef is given to fill.
      const std::string current(label);
      inchardef(walab, len, "axis label (character*20)", current, ierr);
    }
  }
}

}  // namespace qov
