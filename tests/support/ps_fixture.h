// Test support for the PostScript device: each test runs in a fresh working
// directory (the device's settings file lives there), from program-start plot
// blocks with the attributes and page layout initialised.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "plot/device.h"
#include "plot/postscript/postscript.h"
#include "support/gs_render.h"
#include "support/plot_fixture.h"

namespace qov::pstest {

using plottest::contains;
using plottest::count_of;

class PsTest : public ::testing::Test {
 protected:
  std::string dir, home;

  void SetUp() override {
    char cwd[4096];
    home = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
    std::string tmpl = ::testing::TempDir() + "qovps_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    ASSERT_EQ(::chdir(dir.c_str()), 0);
    fio::reset_units();
    fio::attach_output_buffer(6);
    plottest::standard_io();
    plottest::reset_plot_state();
    psparams_90 = PsParams90{};
    trigoset();
    splotattributes(5);
    sqovplot(5);
    fio::take_output(6);
  }
  void TearDown() override {
    if (iocom.lplotopen) {
      answers("\n");
      plend();
    }
    fio::reset_units();
    ::chdir(home.c_str());
    gsrender::run("rm -rf '" + dir + "'");
  }
  void answers(const std::string& text) { fio::attach_input_text(5, text); }
  std::string out() { return fio::take_output(6); }
  // Opens the plot with the default settings and the given file name.
  void open(const std::string& name = "qov.ps", const std::string& settings_answers = "\n") {
    answers(settings_answers + name + "\n");
    FText<50> fname(name);
    plinit(fname, 2);
  }
  void close() {
    answers("\n");
    plend();
  }
  std::string file(const std::string& name = "qov.ps") { return gsrender::read_file(dir + "/" + name); }
  std::string path(const std::string& name = "qov.ps") { return dir + "/" + name; }
};

}  // namespace qov::pstest
