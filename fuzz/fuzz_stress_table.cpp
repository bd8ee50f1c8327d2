// Fuzz target: the stress tensor column tables (Euler angles or three axes,
// with r0 and coordinates) and the two-axis tables. The first byte picks the
// format and the table of the round trip; the rest is the file.
#include "data_files.h"
#include "harness.h"

namespace {

constexpr qov::fuzz::DataFormat kFormats[] = {{200, 1}, {202, 1}, {203, 1}, {250, 1},
                                              {250, 2}, {252, 1}, {253, 1}, {253, 4}};
constexpr int kN = sizeof kFormats / sizeof kFormats[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qov::fuzz::setup();
  if (size == 0) return 0;
  qov::fuzz::read_stress_bytes(kFormats[data[0] % kN], data + 1, size - 1, data[0] / kN);
  return 0;
}
