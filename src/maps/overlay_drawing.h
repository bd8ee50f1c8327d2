// The geometry of the line overlays: the longitude window, the clipped pen
// rule, the selection of polygons by their bounds and the drawing steps of
// each kind of map line file (degrees in, map units out).
#pragma once

#include <string_view>

#include "dialog/dialog.h"
#include "maps/map_pen.h"

namespace qov::overlay {

// The map bounds given to the overlay command, in degrees.
struct Bounds {
  float longmin = 0, longmax = 0, latmin = 0, latmax = 0;
};

// The longitude window of polygons read with clipping: origin and reduced
// western and eastern bounds, degrees.
struct Window {
  float orig = 0, west = 0, east = 0;
};
// Prepares it (with the "INCONSISTENT BOUNDS" warning of equal bounds).
Window prepare_window(const Bounds& b, const RoutineIdent& who);
// A longitude reduced into [orig, orig + 360).
float reduce(float lon, const Window& w);

// The clipped pen rule over the points of one line, tested against a box.
class ClipLine {
 public:
  ClipLine(float xmin, float xmax, float ymin, float ymax) : xmin_(xmin), xmax_(xmax), ymin_(ymin), ymax_(ymax) {}
  // The next point (degrees); `first` starts a line.
  void point(float lon, float lat, bool first);

 private:
  float xmin_, xmax_, ymin_, ymax_;
  float plon_ = 0, plat_ = 0;
  bool pin_ = false;
  mappen::Pen pen_;
};

// An unclipped streamed line: each point projected as read.
class StreamLine {
 public:
  void point(float lon, float lat, bool first);

 private:
  mappen::Pen pen_;
};

// n points of xp, yp (degrees), converted to radians in place, projected
// into xe, ye and drawn as polylines over the points that lie on the map.
void buffered_curve(int n);
// The n map points of x, y drawn as polylines over those that lie on the map.
void map_polyline(const float* x, const float* y, int n);

// Whether a kind-5 polygon of header bounds (degrees) can meet the map; the
// warning of a west above its east is the caller's (`west_above_east`).
bool polygon_selected(float west, float east, float south, float north, const Window& w, const Bounds& b);

// The selection polygon of npl vertices in xp, yp (degrees): great-circle
// sides (kind 1), longitude-latitude sides (2) or straight map lines.
void selection_polygon(int npl, int kind, float npdeg);

}  // namespace qov::overlay
