// Fuzz target: Global CMT files, ndk and dek, read as faults (the nodal
// planes of types 300 and 313) and as stress tensors (P, B, T axes of type
// 253). The first byte picks the reader and the layout of the round trip;
// the rest is the file.
#include "data_files.h"
#include "harness.h"

namespace {

constexpr qov::fuzz::DataFormat kFault[] = {{300, 3}, {313, 3}, {313, 4}};
constexpr qov::fuzz::DataFormat kStress[] = {{253, 2}, {253, 3}};
constexpr int kN = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qov::fuzz::setup();
  if (size == 0) return 0;
  const int k = data[0] % kN;
  if (k < 3) {
    qov::fuzz::read_fault_bytes(kFault[k], data + 1, size - 1, data[0] / kN);
  } else {
    qov::fuzz::read_stress_bytes(kStress[k - 3], data + 1, size - 1, data[0] / kN);
  }
  return 0;
}
