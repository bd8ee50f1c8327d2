// Fuzz target: FPFIT focal mechanism files read as faults (type 313). The
// first byte picks the layout of the round trip; the rest is the file.
#include "data_files.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qov::fuzz::setup();
  if (size == 0) return 0;
  qov::fuzz::read_fault_bytes({313, 5}, data + 1, size - 1, data[0]);
  return 0;
}
