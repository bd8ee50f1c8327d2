// Test support for the axes and curves: an open plot on the recording device
// whose subplot 1 maps user units onto centimetres one to one, and the drawn
// lines and texts read back in centimetres.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axes/axes.h"
#include "support/plot_fixture.h"
#include "support/recording_device.h"

namespace qov::axestest {

using plottest::contains;
using plottest::count_of;
using recdev::Op;

// Device units per centimetre of the recording device.
inline constexpr float kDev = 28.35f;

struct Pt {
  float x = 0, y = 0;
};

// The points of one recorded line, in centimetres.
inline std::vector<Pt> cm_points(const recdev::Call& c) {
  std::vector<Pt> p;
  for (std::size_t i = 0; i < c.x.size(); ++i) p.push_back({c.x[i] / kDev, c.y[i] / kDev});
  return p;
}

// Every recorded line, in centimetres.
inline std::vector<std::vector<Pt>> lines_cm() {
  std::vector<std::vector<Pt>> out;
  for (const auto& c : recdev::of(Op::Line)) out.push_back(cm_points(c));
  return out;
}

struct TextAt {
  std::string text;
  float x = 0, y = 0;
  int justif = 0;
  float angle = 0;
};

inline std::vector<TextAt> texts_cm() {
  std::vector<TextAt> out;
  for (const auto& c : recdev::of(Op::Text)) out.push_back({c.text, c.x[0] / kDev, c.y[0] / kDev, c.justif, c.angle});
  return out;
}

class AxesTest : public plottest::PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    FText<50> name("t.ps");
    plinit(name, 2);
    int n = 1;
    ssubplot(n, 1);
    unit_scale(1.0f, 1.0f);
    out();
    recdev::clear();
  }
  // Subplot 1: x cm = sx * x, y cm = sy * y.
  void unit_scale(float sx, float sy) {
    float x0 = 0, y0 = 0, xy = 0, yx = 0;
    sus2cm1(x0, y0, sx, xy, yx, sy, 1);
  }
};

}  // namespace qov::axestest
