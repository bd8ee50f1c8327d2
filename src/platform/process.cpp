// The process: SIGXFSZ ignored at start-up; at a stop the units flushed and the
// registered closing work (an open plot file) done, or the stop handed to a driver.
#include "platform/process.h"

#include <csignal>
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

void initprocess() { std::signal(SIGXFSZ, SIG_IGN); }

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
