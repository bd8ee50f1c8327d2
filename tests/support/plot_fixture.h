// Test support for the plot library: a fixture that starts every test from
// program-start plot blocks with the attributes and page layout initialised,
// answers on the keyboard unit and a collected transcript.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov::plottest {

inline void reset_plot_state() {
  plt1blk = Plt1Blk{};
  plt2blk = Plt2Blk{};
  pltcharblk = PltCharBlk{};
  pltbuff1 = PltBuff1{};
}

inline void standard_io() {
  iocom.iunstdin = 5;
  iocom.iunstdout = 6;
  iocom.iunerrin = 5;
  iocom.iunerrout = 6;
  iocom.lplotopen = false;
  iocom.lcmdopen = false;
  iocom.lpause = false;
  iocom.lwito(1) = true;
  iocom.lwito(2) = true;
  iocom.lwito(3) = false;
}

inline std::size_t count_of(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

inline bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// A fresh start: blocks at zero, the start-up calls of the plot library made,
// the transcript emptied.
class PlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fio::reset_units();
    fio::attach_output_buffer(6);
    standard_io();
    reset_plot_state();
    trigoset();
    splotattributes(5);
    sqovplot(5);
    fio::take_output(6);
  }
  void TearDown() override {
    iocom.lplotopen = false;
    fio::reset_units();
  }
  void answers(const std::string& text) { fio::attach_input_text(5, text); }
  std::string out() { return fio::take_output(6); }
};

}  // namespace qov::plottest
