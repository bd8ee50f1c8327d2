// What the X-Y grid and the latitude-longitude grid do alike: the count of
// intervals of a direction, the points per line, and the grid type question.
#pragma once

namespace qov::gridstep {

// Beyond this many intervals a direction is drawn as its two borders only.
constexpr int kMaxGridLines = 10000;
constexpr int kMaxGridPoints = 1000;

// Intervals of one direction: (max - min) / inc with the slack of 0.0005,
// truncated; 0 when the increment or the count is unusable (the direction
// then has its two borders only).
int intervals(float vmin, float vmax, float inc);

// Points per drawn line, within 1 .. kMaxGridPoints.
int points(int n);

// True when the ticks of a tick grid (types 2 and 3) take more points than
// a third of a grid line's points (at least 2).
bool too_many_tick_points(int nptline, int npttic, int type);

// The list of grid types and the question "your choice" (0 to 3, the current
// type as default).
void ask_grid_type(int& type);

}  // namespace qov::gridstep
