// Shared set-up of the diagram tests: the plot library's test start (every
// block at its start-up state, on the terminal units with the output
// collected and no pauses) with short names for the transcript checks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/plot_fixture.h"

namespace qov::diagtest {

class DiagramTest : public plottest::PlotTest {
 protected:
  static std::string output() { return fio::take_output(6); }
  static bool has(const std::string& out, const std::string& text) { return plottest::contains(out, text); }
  static int count(const std::string& out, const std::string& text) {
    return static_cast<int>(plottest::count_of(out, text));
  }
};

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDeg = kPi / 180.0;

// Unit vector of azimuth a and plunge p (x north, y east, z down).
inline void direction(double a, double p, double v[3]) {
  v[0] = std::cos(a) * std::cos(p);
  v[1] = std::sin(a) * std::cos(p);
  v[2] = std::sin(p);
}

}  // namespace qov::diagtest
