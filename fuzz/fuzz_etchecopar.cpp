// Fuzz target: the Etchecopar files (EM, EF of faults, EMP, EFP of planes,
// EMB with the bedding). The first byte picks the layout and the layout of
// the round trip; the rest is the file.
#include "data_files.h"
#include "harness.h"

namespace {

constexpr qov::fuzz::DataFormat kLayouts[] = {{100, 3}, {100, 4}, {400, 3}, {400, 4}, {150, 3}};
constexpr int kN = sizeof kLayouts / sizeof kLayouts[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qov::fuzz::setup();
  if (size == 0) return 0;
  qov::fuzz::read_fault_bytes(kLayouts[data[0] % kN], data + 1, size - 1, data[0] / kN);
  return 0;
}
