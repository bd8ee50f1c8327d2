// Fuzz target: the fault column tables of every type and format. The first
// byte picks the type, the format and the layout of the round trip; the rest
// is the file.
#include "data_files.h"
#include "harness.h"

namespace {

constexpr qov::fuzz::DataFormat kTables[] = {
    {100, 1}, {110, 1}, {150, 1}, {300, 1}, {300, 2}, {313, 1}, {313, 2},
    {320, 1}, {323, 1}, {400, 1}, {400, 2}, {411, 1}, {411, 2},
};
constexpr int kN = sizeof kTables / sizeof kTables[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qov::fuzz::setup();
  if (size == 0) return 0;
  qov::fuzz::read_fault_bytes(kTables[data[0] % kN], data + 1, size - 1, data[0] / kN);
  return 0;
}
