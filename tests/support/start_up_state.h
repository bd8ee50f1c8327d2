// The terminal state the subsystem test fixtures start from: answers on
// unit 5, output collected from unit 6, no pauses and no command file.
#pragma once

#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov::runtest {

// Answers and error answers on unit 5, output and errors on unit 6 (its
// output collected), no pauses, no command file open.
inline void terminal_units() {
  iocom.iunstdin = 5;
  iocom.iunstdout = 6;
  iocom.iunerrin = 5;
  iocom.iunerrout = 6;
  iocom.lpause = false;
  iocom.lcmdopen = false;
  fio::attach_output_buffer(6);
}

// Output levels 1 and 2 (messages and menus) written, level 3 not.
inline void output_levels() {
  iocom.lwito(1) = true;
  iocom.lwito(2) = true;
  iocom.lwito(3) = false;
}

}  // namespace qov::runtest
