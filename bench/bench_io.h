// Benchmark support: the standard units on buffers without pauses, and a
// scratch working directory for the plot files a benchmark writes.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov::benchio {

inline void quiet_io() {
  fio::reset_units();
  fio::attach_output_buffer(6);
  iocom.iunstdin = 5;
  iocom.iunstdout = 6;
  iocom.iunerrin = 5;
  iocom.iunerrout = 6;
  iocom.lpause = false;
  iocom.lwito(1) = true;
  iocom.lwito(2) = true;
}

// Makes a fresh directory from the template (ending in XXXXXX) the working
// directory; false when it cannot.
inline bool enter_scratch(char* tmpl) { return ::mkdtemp(tmpl) != nullptr && ::chdir(tmpl) == 0; }

// The angle constants, the plot attributes and the page layout of the start-up.
inline void start_plot_library() {
  trigoset();
  splotattributes(5);
  sqovplot(5);
}

// Opens the plot file name with the device's default settings and makes
// subplot isub current.
inline void open_plot(const char* name, int isub) {
  fio::attach_input_text(5, std::string("\n") + name + "\n");
  FText<50> fname(name);
  plinit(fname, 2);
  ssubplot(isub, 1);
  fio::take_output(6);
}

// Closes an open plot.
inline void close_plot() {
  fio::attach_input_text(5, "\n");
  if (iocom.lplotopen) plend();
  fio::take_output(6);
}

inline void remove_scratch(const char* dir) { std::system((std::string("rm -rf ") + dir).c_str()); }

}  // namespace qov::benchio
