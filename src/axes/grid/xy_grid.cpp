// The X-Y grid of plain-coordinate maps: its parameters with their dialog,
// and the drawing of its lines, ticks and tick values in user units.
#include <cmath>
#include <string>

#include "axes/axes.h"
#include "axes/grid/grid_steps.h"
#include "axes/menu_rows.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

// Keeps the parameters of the X-Y grid in gridxy and draws the grid from them. sxygrid2 loads its
// arguments from gridxy or from defaults, or leaves them as given, depending on inter; an even
// inter opens grid_menu before the values are stored. drawxygrid takes no arguments and draws
// whatever gridxy holds at that moment. It has intervals() and strokes() turn increments and point
// counts into bounded loops, then draws lines and ticks through pen_line and writes the values
// through tick_label.
GridXy gridxy;

namespace {

constexpr RoutineIdent kSet{"sxygrid2", " 1.3", "2024-09-13"};
constexpr RoutineIdent kDraw{"drawxygrid", " 1.1", "31-01-2009"};

void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,g13.6)", {t, v}); }
void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }

// sxygrid2 fills these references by position; with six floats in a row, a swap would still
// compile.
struct GridArgs {
  float &xmin, &xmax, &ymin, &ymax, &xinc, &yinc;
  int& nptline;
  float& ticsize;
  int &npttic, &itype, &ndec;
};

void grid_menu(const GridArgs& g) {
  for (;;) {
    kSet.head();
    // Only the box depends on lwito(2); the question and its answer are handled either way.
    if (iocom.lwito(2)) {
      line(dashes(43));
      line("X-Y GRID PARAMETERS");
      line(dashes(43));
      line("X min, max and inc ............10");
      rvalue("X minimum .....................11", g.xmin);
      rvalue("X maximum .....................12", g.xmax);
      rvalue("X increment ...................13", g.xinc);
      line("Y min, max and inc ............20");
      rvalue("Y minimum .....................21", g.ymin);
      rvalue("Y maximum .....................22", g.ymax);
      rvalue("Y increment ...................23", g.yinc);
      ivalue("nb of points to draw grid......31", g.nptline);
      ivalue("nb of points to draw tick......32", g.npttic);
      rvalue("tic size ......................33", g.ticsize);
      ivalue("nb of decimals ................34", g.ndec);
      ivalue("grid type .....................40", g.itype);
      // With 30 points per line, 11 per tick exceed 30 / 3 = 10 and bring up this note for types 2
      // and 3. It changes no value.
      if (gridstep::too_many_tick_points(g.nptline, g.npttic, g.itype)) {
        line(dashes(43));
        line("WARNING:");
        line("too many points for tick marks ?");
        line(dashes(43));
      }
      line(dashes(43));
      line("EXIT ..........................99");
      menutail();
    }
    const int choice = axmenu::your_choice();
    if (choice == 99) return;
    // Each plain row names a float or, after nullptr, an int to edit. Codes 10, 20, 34 and 40 need
    // questions of their own and are handled below.
    if (axmenu::ask_row({{11, "X minimum", &g.xmin},
                         {12, "X maximum", &g.xmax},
                         {13, "X increment", &g.xinc},
                         {21, "Y minimum", &g.ymin},
                         {22, "Y maximum", &g.ymax},
                         {23, "Y increment", &g.yinc},
                         {31, "nb of pts per grid line", nullptr, &g.nptline},
                         {32, "nb of pts per tick", nullptr, &g.npttic},
                         {33, "tic size", &g.ticsize}},
                        choice)) {
      continue;
    }
    int ierr = 0;
    if (choice == 10) {
      axmenu::read_three({" enter X mini, maxi and increment"}, g.xmin, g.xmax, g.xinc);
    } else if (choice == 20) {
      axmenu::read_three({" enter Y mini, maxi and increment"}, g.ymin, g.ymax, g.yinc);
    } else if (choice == 34) {
      inintegvindef(g.ndec, "nb of tick labels decimals", g.ndec, 0, 6, ierr);
    } else if (choice == 40) {
      gridstep::ask_grid_type(g.itype);
    }
  }
}

// One polyline drawn as the grid draws it: a move to the first point, a draw
// to it and then to the next n points of (x0 + j dx, y0 + j dy). The pen
// lifts over the points out of the page's reach (a bound or a tick too far
// out for the subplot's scale).
void pen_line(float x0, float y0, float dx, float dy, int n) {
  // Each point out of reach sets this again, so the next point within reach is a move and no
  // stroke crosses the gap.
  bool lifted = true;
  const auto plot = [&lifted](float x, float y, int ipen) {
    if (!gridstep::within_reach(x, y)) {
      lifted = true;
      return;
    }
    usplot(x, y, lifted ? 0 : ipen);
    lifted = false;
  };
  plot(x0, y0, 0);
  // Each point is computed from j instead of by repeated addition, so rounding does not build up
  // along the line.
  for (int j = 0; j <= n; ++j) plot(x0 + static_cast<float>(j) * dx, y0 + static_cast<float>(j) * dy, 1);
}

void tick_label(float x, float y, float v) {
  if (!gridstep::within_reach(x, y)) return;
  FText<9> t;
  int n = 0;
  real2charf1(t, n, gridxy.ndecgr, 9, v);
  // The clamp keeps the length within the 9 characters of t.
  if (n < 0) n = 0;
  if (n > 9) n = 9;
  ustext2(x, y, t.sv().substr(0, static_cast<std::size_t>(n)));
}

void align(int code) { stextalign(code, 1); }

}  // namespace

void sxygrid2(float& xmin, float& xmax, float& ymin, float& ymax, float& xinc, float& yinc, int& nptline,
              float& ticsize, int& npttic, int& itype, int& ndec, int inter) {
  GridXy& g = gridxy;
  if (inter == 2 || inter == 3) {
    xmin = g.xmingr, xmax = g.xmaxgr, ymin = g.ymingr, ymax = g.ymaxgr;
    xinc = g.xincgr, yinc = g.yincgr, ticsize = g.ticsizegr;
    nptline = g.nptlinegr, npttic = g.nptticgr, itype = g.itypegr, ndec = g.ndecgr;
  } else if (inter == 4 || inter == 5) {
    xmin = -10.0f, xmax = 10.0f, ymin = -10.0f, ymax = 10.0f;
    xinc = 1.0f, yinc = 1.0f, ticsize = 0.5f;
    nptline = 2, npttic = 2, itype = 1, ndec = 1;
  }
  if (inter % 2 == 0) grid_menu({xmin, xmax, ymin, ymax, xinc, yinc, nptline, ticsize, npttic, itype, ndec});
  // After inter 3 the arguments equal the stored values, so nothing needs writing back.
  if (inter == 3) return;
  g.xmingr = xmin, g.xmaxgr = xmax, g.ymingr = ymin, g.ymaxgr = ymax;
  g.xincgr = xinc, g.yincgr = yinc, g.ticsizegr = ticsize;
  g.nptlinegr = nptline, g.nptticgr = npttic, g.itypegr = itype, g.ndecgr = ndec;
}

void drawxygrid() {
  const GridXy& g = gridxy;
  kDraw.head();
  const int type = g.itypegr;
  if (type < 1 || type > 3) {
    line("NO X-Y GRID");
    menutail();
    return;
  }
  // The defaults, -10 to 10 by 1, give 20.0005, truncated to 20 intervals. A result of 0 marks an
  // unusable increment or count, a negative one an increment that runs against the bounds; neither
  // gets ticks.
  const int nx = gridstep::intervals(g.xmingr, g.xmaxgr, g.xincgr);
  const int ny = gridstep::intervals(g.ymingr, g.ymaxgr, g.yincgr);
  fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"X-Y GRID TYPE =", type});
  fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"nb of X = cte lines:", gridstep::reported_lines(nx)});
  // For type 1 a positive interval count is also the line count; types 2 and 3 get 1, the two
  // borders. Line counts are never 0 and point counts never below 1, so the divisions below are
  // defined. A line count of -1 makes its loop run zero times.
  const gridstep::Strokes st = gridstep::strokes(type, nx, ny, g.nptlinegr, g.nptticgr);
  const int nline = st.line_points, ntic = st.tick_points;
  const float xw = g.xmaxgr - g.xmingr, yw = g.ymaxgr - g.ymingr;
  const float lab = 1.5f * g.ticsizegr;
  // The step of a tick on the bottom side: upwards for type 3, downwards for types 1 and 2. With
  // the default size 0.5 and 2 points it is -0.25, so the tick ends at ymin - 0.5 and its value is
  // placed at ymin - 0.75.
  const float s = (type == 3 ? 1.0f : -1.0f) * g.ticsizegr / static_cast<float>(ntic);

  // Lines of constant X, right to left, each from bottom to top.
  const float dy = yw / static_cast<float>(nline);
  for (int i = 0; i <= st.lines1; ++i) {
    // Lines are spread evenly between the borders, not placed at multiples of the increment: 0 to
    // 1 by 0.3 gives 3 intervals and lines at 1, 0.667, 0.333 and 0.
    const float x = g.xmaxgr - (static_cast<float>(i) / static_cast<float>(st.lines1)) * xw;
    pen_line(x, g.ymingr, 0.0f, dy, nline);
  }
  // Ticks and values on the bottom and top sides.
  if (nx > 0) {
    align(-10);
    for (int i = 0; i <= nx; ++i) {
      const float x = g.xmaxgr - (static_cast<float>(i) / static_cast<float>(nx)) * xw;
      pen_line(x, g.ymingr, 0.0f, s, ntic);
      // The value goes 1.5 tick sizes beyond the border even when the ticks point inwards.
      tick_label(x, g.ymingr - lab, x);
    }
    align(-2);
    for (int i = 0; i <= nx; ++i) {
      const float x = g.xmaxgr - (static_cast<float>(i) / static_cast<float>(nx)) * xw;
      // The top side mirrors the bottom one, so the step changes sign and the value moves above
      // the border.
      pen_line(x, g.ymaxgr, 0.0f, -s, ntic);
      tick_label(x, g.ymaxgr + lab, x);
    }
  }
  // Lines of constant Y, bottom to top, each from right to left.
  const float dx = xw / static_cast<float>(nline);
  for (int i = 0; i <= st.lines2; ++i) {
    const float y = g.ymingr + (static_cast<float>(i) / static_cast<float>(st.lines2)) * yw;
    // The line starts at xmax, hence the negative step, and reaches xmin after nline steps.
    pen_line(g.xmaxgr, y, -dx, 0.0f, nline);
  }
  // Ticks and values on the right and left sides.
  if (ny > 0) {
    align(-5);
    for (int i = 0; i <= ny; ++i) {
      const float y = g.ymingr + (static_cast<float>(i) / static_cast<float>(ny)) * yw;
      // The right side takes -s and the left side s, so that with each maximum above its minimum
      // type 3 ticks point into the grid and the others out of it.
      pen_line(g.xmaxgr, y, -s, 0.0f, ntic);
      tick_label(g.xmaxgr + lab, y, y);
    }
    align(-7);
    for (int i = 0; i <= ny; ++i) {
      const float y = g.ymingr + (static_cast<float>(i) / static_cast<float>(ny)) * yw;
      pen_line(g.xmingr, y, s, 0.0f, ntic);
      tick_label(g.xmingr - lab, y, y);
    }
  }
  menutail();
}

}  // namespace qov
