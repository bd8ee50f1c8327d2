// What the X-Y grid and the latitude-longitude grid do alike: the count of
// intervals of a direction, the points per line, and the grid type question.
#pragma once

namespace qov::gridstep {

// Beyond this many intervals a direction is drawn as its two borders only.
constexpr int kMaxGridLines = 10000;
constexpr int kMaxGridPoints = 1000;
// Pen points one kind of stroke of a grid (its lines, or its ticks) takes at
// most, so that a plot file stays a few megabytes whatever the counts asked.
constexpr int kMaxGridPenPoints = 20000;

// Intervals of one direction: (max - min) / inc with the slack of 0.0005,
// truncated. Negative when the maximum lies below the minimum by at least one
// increment (a regular grid then draws nothing in that direction; saturated
// at -kMaxGridLines); 0 when the increment or the count is unusable (the
// direction then has its two borders only).
int intervals(float vmin, float vmax, float inc);

// What a grid of `type` draws for n1 and n2 intervals of its two directions
// (0: the direction is unusable): the intervals between its lines of each
// direction (the regular grid's intervals, -1 for no line at all when they
// are negative, else 1: the two borders), and the
// points of each line and of each tick. Those are the counts asked within
// 1 .. kMaxGridPoints, and fewer when the lines, or the ticks, would take
// more than kMaxGridPenPoints together (a tick or a straight line looks the
// same with fewer).
struct Strokes {
  int lines1, lines2, line_points, tick_points;
};
Strokes strokes(int type, int n1, int n2, int nptline, int npttic);

// True when the ticks of a tick grid (types 2 and 3) take more points than
// a third of a grid line's points (at least 2).
bool too_many_tick_points(int nptline, int npttic, int type);

// The number of lines a direction of n intervals reports: n + 1, and 2 for an
// unusable direction (its two borders).
int reported_lines(int n);

// Whether a point in user units of the current subplot has a place within
// reach of the page: a finite page position at most kPageReach cm from its
// origin. The grids lift their pen over the others and leave out their labels.
constexpr float kPageReach = 1.0e6f;
bool within_reach(float x, float y);

// The list of grid types and the question "your choice" (0 to 3, the current
// type as default).
void ask_grid_type(int& type);

}  // namespace qov::gridstep
