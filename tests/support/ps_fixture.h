// Test support for the PostScript device: each test runs in a fresh working
// directory (the device's settings file lives there), from program-start plot
// and device blocks with the attributes and page layout initialised.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "plot/device.h"
#include "plot/postscript/postscript.h"
#include "support/gs_render.h"
#include "support/plot_fixture.h"
#include "support/text.h"

namespace qov::pstest {

using plottest::contains;
using plottest::count_of;

class PsTest : public plottest::DeviceTest {
 protected:
  PsTest() : DeviceTest("qovps") {}
  // Opens the plot with the default settings and the given file name.
  void open(const std::string& name = "qov.ps", const std::string& settings_answers = "\n") {
    answers(settings_answers + name + "\n");
    FText<50> fname(name);
    plinit(fname, 2);
  }
  std::string file(const std::string& name = "qov.ps") { return support::file_text(dir + "/" + name); }
  std::string path(const std::string& name = "qov.ps") { return dir + "/" + name; }
};

}  // namespace qov::pstest
