// The pen of map lines: projects longitude-latitude points (radians) one at a
// time and lifts the pen over points with no image on the map or the page.
#pragma once

#include "axes/grid/grid_steps.h"
#include "maps/projection/projection.h"
#include "plot/plot.h"

namespace qov::mappen {

// The map point of (lon, lat) in radians; false for a far-away point.
inline bool project(float lon, float lat, float& x, float& y) {
  projlln(&x, &y, &lon, &lat, 1);
  return !far_away(x) && !far_away(y);
}

// usplot with the far-away rule: a draw to a point after a far-away one, or
// after one out of the page's reach, becomes a move.
struct Pen {
  bool lifted = true;
  void plot(float x, float y, int ipen) {
    if (far_away(x) || far_away(y) || !gridstep::within_reach(x, y)) {
      lifted = true;
      return;
    }
    usplot(x, y, lifted ? 0 : ipen);
    lifted = false;
  }
  void move(float x, float y) { plot(x, y, 0); }
  void draw(float x, float y) { plot(x, y, 1); }
  // The same for a longitude-latitude point in radians.
  void move_ll(float lon, float lat) {
    float x = 0, y = 0;
    project(lon, lat, x, y);
    move(x, y);
  }
  void draw_ll(float lon, float lat) {
    float x = 0, y = 0;
    project(lon, lat, x, y);
    draw(x, y);
  }
};

}  // namespace qov::mappen
