// What the X-Y grid and the latitude-longitude grid do alike: the count of
// intervals of a direction, the points per line, and the grid type question.
#include "axes/grid/grid_steps.h"

#include <cmath>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov::gridstep {

int intervals(float vmin, float vmax, float inc) {
  if (inc == 0.0f || !std::isfinite(inc)) return 0;
  const float q = (vmax - vmin) / inc + 0.0005f;
  if (q <= -static_cast<float>(kMaxGridLines)) return -kMaxGridLines;
  if (q <= -1.0f) return static_cast<int>(q);
  if (!(q >= 1.0f && q <= static_cast<float>(kMaxGridLines))) return 0;
  return static_cast<int>(q);
}

int reported_lines(int n) { return (n != 0 ? n : 1) + 1; }

namespace {

// Points per stroke when `count` strokes of one kind are drawn.
int points(int n, int count) {
  const int budget = count > 0 ? kMaxGridPenPoints / count : kMaxGridPoints;
  const int most = budget < kMaxGridPoints ? (budget > 1 ? budget : 1) : kMaxGridPoints;
  return n < 1 ? 1 : (n > most ? most : n);
}

}  // namespace

Strokes strokes(int type, int n1, int n2, int nptline, int npttic) {
  Strokes s;
  const auto lines = [type](int n) { return type != 1 || n == 0 ? 1 : (n > 0 ? n : -1); };
  s.lines1 = lines(n1);
  s.lines2 = lines(n2);
  const int ticks = (n1 > 0 ? 2 * (n1 + 1) : 0) + (n2 > 0 ? 2 * (n2 + 1) : 0);
  s.line_points = points(nptline, (s.lines1 + 1) + (s.lines2 + 1));
  s.tick_points = points(npttic, ticks);
  return s;
}

bool too_many_tick_points(int nptline, int npttic, int type) {
  const int third = nptline / 3;
  return (type == 2 || type == 3) && npttic > (third > 2 ? third : 2);
}

bool within_reach(float x, float y) {
  float xcm = 0, ycm = 0;
  us2cm(&xcm, &ycm, &x, &y, 1);
  return std::fabs(xcm) <= kPageReach && std::fabs(ycm) <= kPageReach;
}

void ask_grid_type(int& type) {
  for (const char* t : {"no grid ..........0", "regular grid .....1", "ticks out grid ...2", "ticks in  grid....3"}) {
    line(std::string_view(t));
  }
  int ierr = 0;
  inintegvindef(type, "your choice", type, 0, 3, ierr);
}

}  // namespace qov::gridstep
