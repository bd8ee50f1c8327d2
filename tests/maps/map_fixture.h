// Shared set-up of the site map tests: the plot library on the recording
// device with the maps subplot current (1 user unit = 1 cm), the projection
// state and the map blocks at their start-up values, and the recorded
// device points taken back to user units.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "fault/fault.h"
#include "maps/maps.h"
#include "stress/stress.h"
#include "support/plot_fixture.h"
#include "support/recording_device.h"

namespace qov::maptest {

using recdev::Op;

struct Pt {
  double x, y;
};

class MapTest : public plottest::PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    FText<50> name("map.ps");
    plinit(name, 2);
    int isub = 31;
    ssubplot(isub, 1);
    out();
    recdev::clear();
    // The affine map from device back to user units, from three points.
    float xu[3] = {0.0f, 1.0f, 0.0f}, yu[3] = {0.0f, 0.0f, 1.0f}, xd[3], yd[3];
    us2de(xd, yd, xu, yu, 3);
    ox_ = xd[0], oy_ = yd[0];
    ax_ = xd[1] - xd[0], bx_ = xd[2] - xd[0], ay_ = yd[1] - yd[0], by_ = yd[2] - yd[0];
  }

 public:
  // A device point in user units.
  Pt user(float xd, float yd) const {
    const double dx = xd - ox_, dy = yd - oy_, det = ax_ * by_ - bx_ * ay_;
    return {(dx * by_ - bx_ * dy) / det, (ax_ * dy - ay_ * dx) / det};
  }
  std::vector<Pt> user_points(const recdev::Call& c) const {
    std::vector<Pt> p;
    for (std::size_t k = 0; k < c.x.size(); ++k) p.push_back(user(c.x[k], c.y[k]));
    return p;
  }

 private:
  double ox_ = 0, oy_ = 0, ax_ = 1, bx_ = 0, ay_ = 0, by_ = 1;
};

inline double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace qov::maptest
