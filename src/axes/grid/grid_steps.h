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
// truncated; 0 when the increment or the count is unusable (the direction
// then has its two borders only).
int intervals(float vmin, float vmax, float inc);

// Points per drawn line when `strokes` lines of one kind are drawn: n within
// 1 .. kMaxGridPoints, and fewer when strokes x points would pass
// kMaxGridPenPoints (a tick or a straight line looks the same with fewer).
int points(int n, int strokes);

// True when the ticks of a tick grid (types 2 and 3) take more points than
// a third of a grid line's points (at least 2).
bool too_many_tick_points(int nptline, int npttic, int type);

// The list of grid types and the question "your choice" (0 to 3, the current
// type as default).
void ask_grid_type(int& type);

}  // namespace qov::gridstep
