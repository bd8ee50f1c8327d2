// Fuzz target: the colour table file read from the colour table menu. The
// bytes are the file. Afterwards the table holds 1 to 18 colours, every
// component finite and in [0, 100] percent.
#include <cmath>
#include <string>

#include "harness.h"
#include "plot/plot.h"

namespace {

void colour_menu() { qov::scolortable(0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qov;
  fuzz::setup();
  fuzz::begin_input({"initsio2", "splotattributes", "sqovplot"});
  fuzz::quiet_menus();
  fuzz::put_file("colours.txt", data, size);
  if (!fuzz::run_answers(colour_menu, "300\ncolours.txt\n\n\n\n99\n99\n99\n"))
    fuzz::fail("the colour table menu did not end on its answers");
  if (plt2blk.ncolor < 1 || plt2blk.ncolor > kMaxColor) fuzz::fail("number of colours outside [1, 18]");
  for (int k = 0; k <= kMaxColor; ++k) {
    for (float c : {plt2blk.red(k), plt2blk.green(k), plt2blk.blue(k)}) {
      if (!(c >= 0.0f && c <= 100.0f)) fuzz::fail("colour component outside [0, 100]: colour " + std::to_string(k));
    }
  }
  return 0;
}
