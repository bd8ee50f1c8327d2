// Ending the process: every stop of the program goes through here, so open
// units are flushed and registered closing work (an open plot) is finished.
#pragma once

namespace qov {

// Registers work to do before the process ends (called in reverse order).
void on_program_stop(void (*fn)());
// Flushes every unit, runs the registered closing work, ends the process.
[[noreturn]] void stop_program(int status);

}  // namespace qov
