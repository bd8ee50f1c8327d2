// Run information of the run environment tests: the main program qov 38.4
// registered at level 1, on a known user, host, system and processor.
#pragma once

#include "runenv/runenv.h"

namespace qov::runinfotest {

// The run information from program load on, with the registration and the
// readings of a known machine (the start readings of the clock left at zero).
inline void known_run_info() {
  runinfo3com = RunInfo3Com{};
  RunInfo3Com& r = runinfo3com;
  r.irlevel = 1;
  r.routname(1) = "qov";
  r.routvers(1) = "38.4";
  r.routdate(1) = "2024-09-14";
  r.usernam = "alice";
  r.hostnam = "host.example";
  r.osnam = "Linux6.8.0";
  r.cpunam = "i86-2.4GHz";
}

}  // namespace qov::runinfotest
