// Line overlay geometry: the longitude window, the clipped pen rule, the
// selection of polygons, the densified sides of selection polygons, and the
// projection and drawing of what the map line files give.
#include "maps/overlay_drawing.h"

#include <cmath>
#include <string>

#include "axes/axes.h"
#include "dialog/dialog.h"
#include "maps/maps.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov::overlay {

namespace {

// Turns lines and polygons given in degrees into map lines by way of radians and projlln. ClipLine
// and StreamLine send single points through a Pen, while buffered_curve and selection_polygon work
// on the shared curve buffers and leave the drawing to map_polyline. Both overwrite their input in
// cc2dbuff, so it must be reloaded in degrees before each call. The window from prepare_window has
// to exist before reduce or polygon_selected can compare longitudes.
bool inside(float lon, float lat, float xmin, float xmax, float ymin, float ymax) {
  int iloc = 0;
  locate2dbox(&iloc, xmin, xmax, ymin, ymax, &lon, &lat, 1);
  return iloc == 0;
}

// Points of a side of `a` radians at `perrad` points per radian: at least 2,
// and at most one more than the curve buffer (the running point lowers it).
int side_points(float perrad, float a) {
  const float q = perrad * a;
  // The negated test also catches a NaN, and it precedes the cast because converting a float too
  // large for int is undefined. With perrad 100, a side of 0.035 gives 3 points.
  if (!(q < static_cast<float>(kCurveBuff + 1))) return kCurveBuff + 1;
  const int n = q >= 0.0f ? static_cast<int>(q) : 0;
  return n < 2 ? 2 : n;
}

void side_listing(int s, float a) {
  if (!iocom.lwito(2)) return;
  fio::write(iocom.iunstdout, "(1x,a,1x,i3,1x,a,1x,f10.4)", {"Side # ", s, "Angle =", deg(a)});
  line(ptblock.ptinfo.sv());
}

// The running point of a side from 0 to `end` with np points.
void running_point(int np, float end) {
  scptnp(np, 1);
  float a = 0.0f, b = end;
  scptif(a, b, 1);
  scptend(1, 1);
}

void coincident(int s, const float* lon, const float* lat) {
  kContours1.error();
  line("INCONSISTENT POLYGON CONTOUR:");
  fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {"Side # ", s});
  fio::write(iocom.iunstdout, "(3(1x,a8))", {"Vertex #", "longitude", "latitude"});
  for (int k = 0; k < 2; ++k) {
    fio::write(iocom.iunstdout, "(1x,i8,2(1x,f8.3))", {s + k, deg(lon[s - 1 + k]), deg(lat[s - 1 + k])});
  }
  line("||(OV1 x OV2) x OV1|| = 0");
  line("V2 = V1 ?");
  line("==> SKIPPING THIS SIDE");
  errortail00();
}

}  // namespace

Window prepare_window(const Bounds& b, const RoutineIdent& who) {
  Window w;
  w.orig = b.longmin;
  w.west = b.longmin;
  modulro(&w.east, &b.longmax, 360.0f, b.longmin, 1);
  float span = w.east - w.west;
  // Zero span means equal bounds or a full turn, and the unreduced difference tells them apart:
  // -180 to 180 reduces to -180 twice, then east is put back at 180.
  if (span == 0.0f) {
    if (b.longmax - b.longmin <= 0.0f) {
      who.warning();
      line("INCONSISTENT BOUNDS");
      fio::write(iocom.iunstdout, "(2(1x,a,1x,f9.3))", {"longitude min =", b.longmin});
      fio::write(iocom.iunstdout, "(2(1x,a,1x,f9.3))", {"longitude max =", b.longmax});
      warningtail00();
    } else if (b.longmax - b.longmin >= 360.0f) {
      w.east = w.west + 360.0f;
      span = 360.0f;
    }
  }
  // The origin moves into the gap outside the map, so that a longitude just west of the map stays
  // just west. Bounds -10 to 20 leave a gap of 330, a margin of 3 and origin -13: -11 stays -11,
  // where origin -10 would make it 349.
  const float gap = 360.0f - span;
  if (gap > 0.0f) {
    const float margin = gap / 2.0f < 3.0f ? gap / 2.0f : 3.0f;
    w.orig = b.longmin - margin;
    modulro(&w.west, &b.longmin, 360.0f, w.orig, 1);
    modulro(&w.east, &b.longmax, 360.0f, w.orig, 1);
  }
  return w;
}

float reduce(float lon, const Window& w) {
  float r = 0.0f;
  modulro(&r, &lon, 360.0f, w.orig, 1);
  return r;
}

void ClipLine::point(float lon, float lat, bool first) {
  const bool in = inside(lon, lat, xmin_, xmax_, ymin_, ymax_);
  if (first) {
    pen_.lifted = true;
    if (in) pen_.move_ll(rad(lon), rad(lat));
  } else if (in && !pin_) {
    pen_.move_ll(rad(plon_), rad(plat_));
    pen_.draw_ll(rad(lon), rad(lat));
  } else if (in || pin_) {
    pen_.draw_ll(rad(lon), rad(lat));
  }
  plon_ = lon, plat_ = lat, pin_ = in;
}

void StreamLine::point(float lon, float lat, bool first) {
  if (first) {
    pen_.lifted = true;
    pen_.move_ll(rad(lon), rad(lat));
  } else {
    pen_.draw_ll(rad(lon), rad(lat));
  }
}

void map_polyline(const float* x, const float* y, int n) {
  int start = 0;
  // The extra pass at i == n closes the last run, and testing i < n first keeps x[n] unread. If
  // the third of five points is far away, two lines of two points result.
  for (int i = 0; i <= n; ++i) {
    if (i < n && !far_away(x[i]) && !far_away(y[i])) continue;
    if (i > start) usline(x + start, y + start, i - start);
    start = i + 1;
  }
}

void buffered_curve(int n) {
  if (n < 1) return;
  if (n > kCurveBuff) n = kCurveBuff;
  float* xp = cc2dbuff.xp.data();
  float* yp = cc2dbuff.yp.data();
  deg2rad(xp, xp, n);
  deg2rad(yp, yp, n);
  projlln(cc3dbuff.xe.data(), cc3dbuff.ye.data(), xp, yp, n);
  map_polyline(cc3dbuff.xe.data(), cc3dbuff.ye.data(), n);
}

bool polygon_selected(float west, float east, float south, float north, const Window& w, const Bounds& b) {
  const float rw = reduce(west, w), re = reduce(east, w);
  bool out = false;
  // A west above its east skips the longitude test. When the reduced bounds wrap (rw > re), the
  // polygon misses the map only if both ends do: with origin -13, west -10 and east 20, bounds 340
  // to 348 become 340 and -12 and are rejected.
  if (!(west > east)) {
    if (rw <= re) out = rw > w.east || re < w.west;
    else out = rw > w.east && re < w.west;
  }
  if (b.latmax < south || b.latmin > north) out = true;
  return !out;
}

void selection_polygon(int npl, int kind, float npdeg) {
  if (npl < 1) return;
  if (npl > kCurveBuff) npl = kCurveBuff;
  float* lon = cc2dbuff.xp.data();
  float* lat = cc2dbuff.yp.data();
  deg2rad(lon, lon, npl);
  deg2rad(lat, lat, npl);
  const float perrad = 180.0f * npdeg / rad(180.0f);
  float* xe = cc3dbuff.xe.data();
  float* ye = cc3dbuff.ye.data();
  float* ze = cc3dbuff.ze.data();
  if (kind == 1 || kind == 2) {
    if (iocom.lwito(2)) line(kind == 1 ? "Boundaries = great circles" : "Boundaries = long,lat lines");
    FText<20> name(kind == 1 ? "Angle (radians)" : "Barycentic coef");
    scptnam(name, 1);
    // Each side joins consecutive vertices, so the outline closes only if the last vertex repeats
    // the first.
    for (int s = 1; s <= npl - 1; ++s) {
      float v1[3], v2[3], x[3], w[3], m = 0.0f, c = 0.0f, sx = 0.0f;
      ll2ccn(&v1[0], &v1[1], &v1[2], &lon[s - 1], &lat[s - 1], 1);
      ll2ccn(&v2[0], &v2[1], &v2[2], &lon[s], &lat[s], 1);
      scalprodn(&c, v1, v2, 3, 1);
      vecprod3d(x, v1, v2, 1);
      vecnorm(&sx, x, 3, 1);
      // The angle of the side from its cosine and its sine: acos(V1 . V2)
      // resolves a side shorter than about 0.02 degrees (2 km) only in
      // steps of that size, or as 0, and a side of nearly 180 degrees alike.
      const float a = std::atan2(sx, c);
      if (kind == 1) {
        // (V1 x V2) x V1 lies in the plane of the side, at right angles to V1 and towards V2. Once
        // scaled to unit length, cos t V1 + sin t W runs from V1 at t = 0 to V2 at t = a.
        vecprod3d(w, x, v1, 1);
        vecnorm(&m, w, 3, 1);
        if (!(m > 0.0f)) {
          coincident(s, lon, lat);
          continue;
        }
        for (float& e : w) e /= m;
      }
      // The angle sets the number of points for both kinds, though the parameter of kind 2 is a
      // weight ending at 1.
      running_point(side_points(perrad, a), kind == 1 ? a : 1.0f);
      side_listing(s, a);
      // The count is read back because the request can be kCurveBuff + 1 and may have been
      // lowered.
      const int np = ptblock.np;
      for (ptblock.ipt = 1; ptblock.ipt <= np; ++ptblock.ipt) {
        const int k = ptblock.ipt;
        ptblock.pt = ptblock.pti + ptblock.ptd * static_cast<float>(k - 1);
        const float t = ptblock.pt;
        if (kind == 1) {
          const float ct = std::cos(t), st = std::sin(t);
          xe[k - 1] = ct * v1[0] + st * w[0];
          ye[k - 1] = ct * v1[1] + st * w[1];
          ze[k - 1] = ct * v1[2] + st * w[2];
        } else {
          xe[k - 1] = (1.0f - t) * lon[s - 1] + t * lon[s];
          ye[k - 1] = (1.0f - t) * lat[s - 1] + t * lat[s];
        }
      }
      if (kind == 1) cc2lln(xe, ye, xe, ye, ze, np);
      projlln(xe, ye, xe, ye, np);
      map_polyline(xe, ye, np);
    }
    return;
  }
  if (iocom.lwito(2)) {
    line("Boundaries = Xp-Yp lines");
    fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {"Number of sides =", npl});
  }
  projlln(lon, lat, lon, lat, npl);
  map_polyline(lon, lat, npl);
}

}  // namespace qov::overlay
