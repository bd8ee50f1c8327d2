// The state the in-process tests start from: every named block as the
// start-up leaves it, answers on unit 5, output collected from unit 6, no
// pauses and no command file.
#pragma once

#include "main/main_program.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov::support {

// Every named block as the start-up leaves it (qovreset), on the terminal
// units of the start-up (answers on unit 5, output on unit 6, output levels
// 1 and 2) with no pauses; unit 6 collects the output, emptied of the lines
// the start-up writes.
inline void start_up_state() {
  fio::attach_output_buffer(6);
  qovreset();
  iocom.lpause = false;
  fio::take_output(6);
}

}  // namespace qov::support
