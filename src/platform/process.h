// Ending the process: every stop of the program goes through here, so open
// units are flushed and registered closing work (an open plot) is finished.
#pragma once

namespace qov {

// Registers work to do before the process ends (called in reverse order).
void on_program_stop(void (*fn)());
// Flushes every unit, runs the registered closing work, ends the process.
[[noreturn]] void stop_program(int status);

// A driver that runs the program many times in one process (the fuzz
// targets) takes each stop here instead of the end of the process: the
// handler is called with the status after the closing work and must not
// return (it throws back to the driver). nullptr restores the process end.
using StopHandler = void (*)(int status);
void set_stop_handler(StopHandler handler);

}  // namespace qov
