// Ending the process: flush every unit and finish registered closing work
// (an open plot file) before exit, or hand the stop to a driver's handler.
#include "platform/process.h"

#include <cstdlib>

#include "platform/checked_array.h"
#include "platform/fortio.h"

namespace qov {

namespace {
Arr<void (*)(), 8> stop_hooks;
int nstop_hooks = 0;
bool stopping = false;
StopHandler stop_handler = nullptr;
}  // namespace

void on_program_stop(void (*fn)()) {
  if (nstop_hooks < stop_hooks.size) stop_hooks(++nstop_hooks) = fn;
}

void set_stop_handler(StopHandler handler) { stop_handler = handler; }

void stop_program(int status) {
  if (!stopping) {  // a hook that stops again must not loop
    stopping = true;
    for (int k = nstop_hooks; k >= 1; --k) stop_hooks(k)();
  }
  fio::flush_all();
  if (stop_handler != nullptr) {
    stopping = false;  // the driver runs the program again
    stop_handler(status);
  }
  std::exit(status);
}

}  // namespace qov
