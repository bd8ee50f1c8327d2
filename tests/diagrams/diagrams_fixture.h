// Shared set-up of the diagram tests: the I/O state on the terminal units with
// the output collected, no pauses, and the angle constants filled.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov::diagtest {

class DiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    iocom.iunstdin = 5;
    iocom.iunstdout = 6;
    iocom.iunerrin = 5;
    iocom.iunerrout = 6;
    iocom.lpause = false;
    iocom.lcmdopen = false;
    iocom.lwito(2) = true;
    fio::attach_output_buffer(6);
    trigoset();
    fio::take_output(6);
  }
  void TearDown() override { fio::reset_units(); }

  static std::string output() { return fio::take_output(6); }
  // Answers for the questions of the next dialog.
  static void answers(const std::string& text) { fio::attach_input_text(5, text); }
  static bool has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }
  static int count(const std::string& out, const std::string& text) {
    int n = 0;
    for (std::size_t p = out.find(text); p != std::string::npos; p = out.find(text, p + 1)) ++n;
    return n;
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
