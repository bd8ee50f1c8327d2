// Shared set-up of the map projection tests: the I/O state on collected
// output, the angle constants, the projection blocks emptied, and the
// forward projection of PROJ's `proj` as the independent reference.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "maps/projection/projection.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "support/dialog_fixture.h"
#include "support/reference_geometry.h"

namespace qov::projtest {

using refgeo::kPi;
inline constexpr double kDeg = kPi / 180.0;

struct LonLat {
  double lon, lat;  // degrees
};
struct XY {
  double x, y;
};

// The dialog's fixture (terminal units, collected output, no pauses) with
// the angle constants filled and every projection block as at program start.
class ProjectionTest : public testing_dialog::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    trigoset();
    projtype = ProjType{};
    llpparam = LlpParam{};
    llorig = LlOrig{};
    ellipsoid = Ellipsoid{};
    ellipsoidchoice = EllipsoidChoice{};
    localframe = LocalFrame{};
    forimwpoly = ForImwPoly{};
    fio::take_output(6);
  }
  static std::string output() { return fio::take_output(6); }

  // Ellipsoid k set without dialog (its summary is dropped).
  static void use_ellipsoid(int k) {
    sellipsoid(k, 1);
    fio::take_output(6);
  }
  // The oblique centre set without dialog.
  static void use_centre(float lon, float lat) { soblique(lon, lat, 1); }
};

// Forward projection of points (degrees) by PROJ's proj with the given
// parameters; an empty result when proj cannot be run.
inline std::vector<XY> proj_forward(const std::string& params, const std::vector<LonLat>& pts) {
  std::ostringstream in;
  in.precision(12);
  for (const LonLat& p : pts) in << " '" << p.lon << ' ' << p.lat << "'";
  const std::string cmd = "printf '%s\\n'" + in.str() + " | proj -f %.12f " + params + " 2>&1";
  std::vector<XY> out;
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return out;
  char line[512];
  while (fgets(line, sizeof line, f)) {
    XY xy{};
    if (std::sscanf(line, "%lf %lf", &xy.x, &xy.y) == 2) out.push_back(xy);
  }
  pclose(f);
  if (out.size() != pts.size()) out.clear();
  return out;
}

// " +a=<requat> +b=<rpolar>" of the current ellipsoid.
inline std::string proj_radii() {
  char b[96];
  std::snprintf(b, sizeof b, " +a=%.1f +b=%.1f", double(ellipsoid.requat), double(ellipsoid.rpolar));
  return b;
}

inline std::string num(double v) {
  char b[48];
  std::snprintf(b, sizeof b, "%.9g", v);
  return b;
}

}  // namespace qov::projtest
