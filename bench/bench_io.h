// Shared start of the benchmarks: the I/O state on the terminal units with
// the output collected in memory and no pauses.
#pragma once

#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov::bench {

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

}  // namespace qov::bench
