// Test support for the plot library: fixtures that start every test from the
// start-up state (the attributes and page layout initialised; for the devices
// in a fresh working directory), answers on the keyboard unit and a collected
// transcript.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include <unistd.h>

#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "support/scratch_dir.h"
#include "support/start_up_state.h"
#include "support/text.h"

namespace qov::plottest {

using support::contains;
using support::count_of;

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

// A fresh start: every block as the start-up leaves it, the transcript emptied.
class PlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fio::reset_units();
    support::start_up_state();
  }
  void TearDown() override {
    iocom.lplotopen = false;
    fio::reset_units();
  }
  void answers(const std::string& text) { fio::attach_input_text(5, text); }
  std::string out() { return fio::take_output(6); }
};

// A test of a plot device: each test runs in a fresh working directory (the
// device's settings file lives there), from every block as the start-up
// leaves it and the device's own blocks at program load (both by qovreset:
// the start-up calls no device operation); an open plot is closed at the end.
class DeviceTest : public ::testing::Test {
 protected:
  explicit DeviceTest(std::string_view prefix) : scratch_(prefix) {}
  std::string dir, home;

  void SetUp() override {
    char cwd[4096];
    home = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
    ASSERT_TRUE(scratch_.ok());
    dir = scratch_.path();
    ASSERT_EQ(::chdir(dir.c_str()), 0);
    fio::reset_units();
    support::start_up_state();
  }
  void TearDown() override {
    if (iocom.lplotopen) close();
    fio::reset_units();
    if (!home.empty()) (void)::chdir(home.c_str());
  }
  void answers(const std::string& text) { fio::attach_input_text(5, text); }
  std::string out() { return fio::take_output(6); }
  void close() {
    answers("\n");
    plend();
  }

 private:
  support::ScratchDir scratch_;  // removed after the test, once left
};

}  // namespace qov::plottest
