// Shared set-up of the diagram tests: the plot library's test start (every
// block at its start-up state, on the terminal units with the output
// collected and no pauses) with short names for the transcript checks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/plot_fixture.h"
#include "support/reference_geometry.h"

namespace qov::diagtest {

class DiagramTest : public plottest::PlotTest {
 protected:
  static std::string output() { return fio::take_output(6); }
  static bool has(const std::string& out, const std::string& text) { return plottest::contains(out, text); }
  static int count(const std::string& out, const std::string& text) {
    return static_cast<int>(plottest::count_of(out, text));
  }
};

using refgeo::direction;
using refgeo::kPi;
inline constexpr double kDeg = kPi / 180.0;

}  // namespace qov::diagtest
