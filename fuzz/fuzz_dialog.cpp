// Fuzz target: the whole program on an answer stream. The bytes are every
// answer of a session, from the start-up to 9999 or the end of the answers,
// run in a scratch directory that holds a few real data files to open;
// plots go to PostScript files there. However the session ends (9999, a
// stop, the end of the answers), the data sets it leaves keep their
// conventions, and no point that is not a number reached the plot device.
#include "harness.h"
#include "main/main_program.h"

namespace {

void whole_program() { qov::qovmain(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qov;
  fuzz::setup({"fault_layouts/layout_100_1.txt", "fault_layouts/layout_100_3.txt", "fault_layouts/layout_400_4.txt",
               "fault_layouts/layout_313_1.txt", "C200604092050A.ndk", "stress_cmt4.dek", "columnfile/basic.txt",
               "analysis/faults.txt", "analysis/tensors.txt", "stress_cmt10.ndk", "maps/sites_xy.txt"});
  fuzz::begin_input_bare();
  fuzz::run_answers(whole_program, std::string(reinterpret_cast<const char*>(data), size));
  fuzz::check_fault_set(true);
  fuzz::check_stress_set();
  fuzz::check_device_points();
  return 0;
}
