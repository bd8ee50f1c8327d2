// The latitude-longitude grid of projected site maps: its parameters with
// their dialog, its drawing through the projection, and its projected extent.
#include <cmath>
#include <string>

#include "axes/grid/grid_steps.h"
#include "axes/menu_rows.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "maps/map_pen.h"
#include "maps/maps.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

// Holds the grid parameters, with angles in radians, and draws or measures the grid from them.
// sllgrid3 talks to its caller and to the menu in degrees and converts on the way in and out.
// drawllgrid and extrllgrid2 read the stored values, so sllgrid3 has to run first. Both pass their
// points through mappen::project, so the projection must be set up as well, and points that do not
// project are left out of labels and extent.
GridLl gridll;

namespace {

constexpr RoutineIdent kSet{"sllgrid3", " 3.1", "2024-09-09"};
constexpr RoutineIdent kDraw{"drawllgrid", " 2.6", "2024-09-09"};

void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,3(1x,f8.3))", {t, v}); }
void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,3(1x,i6))", {t, v}); }
void count4(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,3(1x,i4))", {t, v}); }

// References to the arguments of sllgrid3, so a menu answer lands directly in the caller's
// variables, still in degrees. The order of the members must match the braced list in sllgrid3.
struct GridArgs {
  float &latmin, &latmax, &longmin, &longmax, &latinc, &longinc;
  int& nptgrid;
  float& ticsize;
  int &npttic, &igridtyp, &ndectic;
};

// Loops until 99. When the listing is switched off the table is not printed, but the choice is
// still asked for.
void grid_menu(const GridArgs& g) {
  for (;;) {
    kSet.head();
    if (iocom.lwito(2)) {
      line(dashes(43));
      line("LATITUDE-LONGITUDE GRID PARAMETERS");
      line(dashes(43));
      line("latitude min, max and inc .............10");
      rvalue("latitude minimum ......................11", g.latmin);
      rvalue("latitude maximum ......................12", g.latmax);
      rvalue("latitude increment ....................13", g.latinc);
      line("longitude min, max and inc ............20");
      rvalue("longitude minimum .....................21", g.longmin);
      rvalue("longitude maximum .....................22", g.longmax);
      rvalue("longitude increment ...................23", g.longinc);
      ivalue("nb of points to draw grid .............31", g.nptgrid);
      ivalue("nb of points to draw tick .............32", g.npttic);
      rvalue("tic size (degrees) ....................33", g.ticsize);
      ivalue("nb of decimals ........................34", g.ndectic);
      ivalue("grid type .............................40", g.igridtyp);
      // This is only a notice in the menu; the point counts stay as entered.
      if (gridstep::too_many_tick_points(g.nptgrid, g.npttic, g.igridtyp)) {
        line(dashes(43));
        line("WARNING: too many points for tick marks ?");
        line(dashes(43));
      }
      line(dashes(43));
      line("EXIT SUBROUTINE .......................99");
      menutail();
    }
    const int choice = axmenu::your_choice();
    if (choice == 99) return;
    // Rows that hold a single value are handled by this table, integers through the second pointer
    // with the first left null. Codes 10, 20, 34 and 40 need more than one value, a range or their
    // own question and are treated below.
    if (axmenu::ask_row({{11, "latitude minimum", &g.latmin},
                         {12, "latitude maximum", &g.latmax},
                         {13, "latitude increment", &g.latinc},
                         {21, "longitude minimum", &g.longmin},
                         {22, "longitude maximum", &g.longmax},
                         {23, "longitude increment", &g.longinc},
                         {31, "nb of pts per grid line", nullptr, &g.nptgrid},
                         {32, "nb of pts per tick", nullptr, &g.npttic},
                         {33, "tic size in degrees", &g.ticsize}},
                        choice)) {
      continue;
    }
    int ierr = 0;
    if (choice == 10) {
      axmenu::read_three({"enter latitude mini, maxi and increment", std::string(29, ' ') + "in degrees"},
                         g.latmin, g.latmax, g.latinc);
    } else if (choice == 20) {
      axmenu::read_three({"enter longitude mini, maxi and increment", std::string(30, ' ') + "in degrees"},
                         g.longmin, g.longmax, g.longinc);
    } else if (choice == 34) {
      inintegvindef(g.ndectic, "nb of tick labels decimals", g.ndectic, 0, 4, ierr);
    } else if (choice == 40) {
      gridstep::ask_grid_type(g.igridtyp);
    }
  }
}

// A latitude a tick or a label may reach: within the poles.
bool on_sphere(float lat) { return std::fabs(lat) <= anglerads.pio2s; }

// Takes the position in radians and the number to print in degrees. Nothing is written when the
// place lies beyond a pole, does not project or is out of reach of the plot.
void label(float lon, float lat, float degrees) {
  float x = 0, y = 0;
  if (!on_sphere(lat) || !mappen::project(lon, lat, x, y) || !gridstep::within_reach(x, y)) return;
  // A line at 0 reached by subtraction in radians keeps no sign of its
  // rounding in its label ("0.0", not "-0.0").
  const float half = 0.5f * std::pow(10.0f, -static_cast<float>(gridll.ndectic));
  // With one decimal half is 0.05, so -0.03 is printed as 0.0, while -0.07 keeps its sign and
  // rounds to -0.1.
  if (std::fabs(degrees) < half) degrees = 0.0f;
  FText<9> t;
  int n = 0;
  real2charf1(t, n, gridll.ndectic, 9, degrees);
  ustext2(x, y, t.sv());
}

// A polyline of n + 1 points from (lon0, lat0) by steps (dlon, dlat), each
// point projected; a move to the first point first.
void ll_line(float lon0, float lat0, float dlon, float dlat, int n) {
  // The pen is local, so nothing is carried over from the line drawn before.
  mappen::Pen pen;
  pen.move_ll(lon0, lat0);
  for (int k = 0; k <= n; ++k) {
    // Each point is computed from the start, not from the point before, so rounding does not build
    // up along the line.
    pen.draw_ll(lon0 + static_cast<float>(k) * dlon, lat0 + static_cast<float>(k) * dlat);
  }
}

void align(int code) { stextalign(code, 1); }

}  // namespace

// With inter 2 or 3 the arguments are filled from the store, with 4 or 5 from the defaults;
// otherwise they are taken as they come, without a range check. An even inter opens the menu
// before the values are stored.
void sllgrid3(float& latmin, float& latmax, float& longmin, float& longmax, float& latinc, float& longinc,
              int& nptgrid, float& ticsize, int& npttic, int& igridtyp, int& ndectic, int inter) {
  GridLl& g = gridll;
  if (inter == 2 || inter == 3) {
    latmin = deg(g.latmin), latmax = deg(g.latmax), longmin = deg(g.longmin), longmax = deg(g.longmax);
    latinc = deg(g.latinc), longinc = deg(g.longinc), ticsize = deg(g.ticsize);
    nptgrid = g.nptgrid, npttic = g.npttic, igridtyp = g.igridtyp, ndectic = g.ndectic;
  } else if (inter == 4 || inter == 5) {
    latmin = -80.0f, latmax = 80.0f, longmin = -170.0f, longmax = 170.0f;
    latinc = 10.0f, longinc = 10.0f, ticsize = 1.0f;
    nptgrid = 3, npttic = 2, igridtyp = 1, ndectic = 1;
  }
  if (inter % 2 == 0) {
    grid_menu({latmin, latmax, longmin, longmax, latinc, longinc, nptgrid, ticsize, npttic, igridtyp, ndectic});
  }
  // A plain enquiry leaves the store untouched; writing back would send the angles through degrees
  // and could change their last bits.
  if (inter == 3) return;
  g.latmin = rad(latmin), g.latmax = rad(latmax), g.longmin = rad(longmin), g.longmax = rad(longmax);
  g.latinc = rad(latinc), g.longinc = rad(longinc), g.ticsize = rad(ticsize);
  g.nptgrid = nptgrid, g.npttic = npttic, g.igridtyp = igridtyp, g.ndectic = ndectic;
}

void drawllgrid() {
  const GridLl& g = gridll;
  kDraw.head();
  const int type = g.igridtyp;
  if (type < 1 || type > 3) {
    line("NO LAT-LONG GRID");
    menutail();
    return;
  }
  count4("LAT-LONG GRID TYPE =", type);
  const float lat1 = g.latmin, lat2 = g.latmax, lon1 = g.longmin, lon2 = g.longmax;
  const float t = g.ticsize;
  // The counts of intervals set the ticks and labels, while the strokes chosen for the grid type
  // set how many full lines are drawn and with how many steps.
  const int nm = gridstep::intervals(lon1, lon2, g.longinc);
  const int np = gridstep::intervals(lat1, lat2, g.latinc);
  const gridstep::Strokes st = gridstep::strokes(type, nm, np, g.nptgrid, g.npttic);
  const int ng = st.line_points, nt = st.tick_points;
  // Signed step of a tick. Type 3 makes it positive, into the grid; the other types point
  // outwards. With a tick of 1 degree, nt 2 and the south edge at -80, s is -0.5 degree and the
  // tick ends at -81.
  const float s = (type == 3 ? 1.0f : -1.0f) * t / static_cast<float>(nt);
  const float dlon = lon2 - lon1, dlat = lat2 - lat1;

  // Meridians, east to west, each from south to north.
  count4("nb of meridians =", gridstep::reported_lines(nm));
  for (int l = 0; l <= st.lines1; ++l) {
    // Dividing the whole span, not adding the increment, puts the first line exactly on lon2 and
    // the last on lon1. Both ends count, so 34 intervals give 35 meridians.
    const float lon = lon2 - dlon * static_cast<float>(l) / static_cast<float>(st.lines1);
    ll_line(lon, lat1, 0.0f, dlat / static_cast<float>(ng), ng);
  }
  // Without an interval there are no ticks or labels, and the divisions by nm below are never
  // reached.
  if (nm > 0) {
    align(-10);
    for (int l = 0; l <= nm; ++l) {
      const float lon = lon2 - dlon * static_cast<float>(l) / static_cast<float>(nm);
      // The tick is tested at its far end and the label on its own latitude. With the edge at
      // -88.8 and an outward tick of 1 degree, the tick reaches -89.8 and is drawn, but the label
      // would stand at -90.3 and is dropped.
      if (on_sphere(lat1 + s * static_cast<float>(nt))) ll_line(lon, lat1, 0.0f, s, nt);
      label(lon, lat1 - 1.5f * t, deg(lon));
    }
    align(-2);
    for (int l = 0; l <= nm; ++l) {
      const float lon = lon2 - dlon * static_cast<float>(l) / static_cast<float>(nm);
      // The sign of s is turned round on the north edge, so that outward and inward keep their
      // meaning.
      if (on_sphere(lat2 - s * static_cast<float>(nt))) ll_line(lon, lat2, 0.0f, -s, nt);
      label(lon, lat2 + 1.5f * t, deg(lon));
    }
  }

  // Parallels, south to north, each from east to west.
  count4("nb of parallels =", gridstep::reported_lines(np));
  for (int l = 0; l <= st.lines2; ++l) {
    const float lat = lat1 + dlat * static_cast<float>(l) / static_cast<float>(st.lines2);
    ll_line(lon2, lat, -dlon / static_cast<float>(ng), 0.0f, ng);
  }
  if (np > 0) {
    align(-5);
    for (int l = 0; l <= np; ++l) {
      const float lat = lat1 + dlat * static_cast<float>(l) / static_cast<float>(np);
      // These ticks run along a parallel and cannot pass a pole, so they need no latitude test. On
      // the east edge the step is -s, on the west edge +s.
      ll_line(lon2, lat, -s, 0.0f, nt);
      label(lon2 + 1.5f * t, lat, deg(lat));
    }
    align(-7);
    for (int l = 0; l <= np; ++l) {
      const float lat = lat1 + dlat * static_cast<float>(l) / static_cast<float>(np);
      ll_line(lon1, lat, s, 0.0f, nt);
      label(lon1 - 1.5f * t, lat, deg(lat));
    }
  }
  menutail();
}

// Samples the four edges of the grid with n points a side and returns the box around their
// projections. The inside of the grid is not sampled.
void extrllgrid2(float& xmin, float& ymin, float& xmax, float& ymax, int n) {
  const GridLl& g = gridll;
  // At least two points a side keep den from becoming zero; with exactly two, just the corners are
  // used.
  const int m = n < 2 ? 2 : (n > gridstep::kMaxGridPoints ? gridstep::kMaxGridPoints : n);
  bool any = false;
  const auto take = [&](float lon, float lat) {
    float x = 0, y = 0;
    // The first point that projects starts all four limits, so the values the caller passed in
    // have no influence.
    if (!mappen::project(lon, lat, x, y)) return;
    if (!any) {
      xmin = xmax = x, ymin = ymax = y;
      any = true;
      return;
    }
    xmin = x < xmin ? x : xmin, xmax = x > xmax ? x : xmax;
    ymin = y < ymin ? y : ymin, ymax = y > ymax ? y : ymax;
  };
  const float den = static_cast<float>(m - 1);
  take(g.longmin, g.latmin);
  take(g.longmin, g.latmax);
  for (int i = 2; i <= m; ++i) {
    const float lon = g.longmin + static_cast<float>(i - 1) * (g.longmax - g.longmin) / den;
    take(lon, g.latmin);
    take(lon, g.latmax);
  }
  // The corners were taken with the two parallels, so this loop leaves out both ends. For m = 5
  // that makes 2 + 8 + 6 = 16 points.
  for (int i = 2; i <= m - 1; ++i) {
    const float lat = g.latmin + static_cast<float>(i - 1) * (g.latmax - g.latmin) / den;
    take(g.longmin, lat);
    take(g.longmax, lat);
  }
  // If nothing projects, the caller still gets a box of non-zero width and height.
  if (!any) xmin = -1.0f, xmax = 1.0f, ymin = -1.0f, ymax = 1.0f;
}

}  // namespace qov
