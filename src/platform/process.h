// The process: its start-up (a file-size limit fails a write, not the run),
// and every stop, which flushes the units and finishes registered closing work.
#pragma once

namespace qov {

// Start-up of the process, before anything is read or written: a file-size
// limit (RLIMIT_FSIZE) makes a write past it fail (EFBIG) instead of ending
// the process (SIGXFSZ ignored), so that a failed write is reported, its file
// cleaned and the data in memory kept, as on a full disk.
void initprocess();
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
