// Fuzz target: the two trend-plunge layouts (ADTP2I, DAPT2I). The first
// byte picks the layout and the layout of the round trip; the rest is the
// file.
#include "data_files.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qov::fuzz::setup();
  if (size == 0) return 0;
  const qov::fuzz::DataFormat f{100, 5 + data[0] % 2};
  qov::fuzz::read_fault_bytes(f, data + 1, size - 1, data[0] / 2);
  return 0;
}
