// Speed of reading Global CMT ndk catalogues end to end: the whole program on
// piped answers (start-up, main menu 100, type and format choice, file opening,
// event records, normalisation and frames, quit), for 375 to 3000 events.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fault/fault.h"
#include "main/main_program.h"
#include "platform/fortio.h"

namespace {

using namespace qov;

// An ndk catalogue of n events (five lines each) with varying planes.
std::string write_ndk(const std::string& dir, int n) {
  const std::string path = dir + "/cat_" + std::to_string(n) + ".ndk";
  std::ofstream f(path);
  for (int i = 1; i <= n; ++i) {
    char l1[96], l5[96];
    std::snprintf(l1, sizeof l1, "PDEW 2006/04/09 20:%02d:46.0 %6.2f %7.2f %5.1f 5.5 5.8 NEAR COAST OF NORTHERN C",
                  i % 60, -20.45 + (i % 50) * 0.1, -70.24 + (i % 70) * 0.1, 10.0 + i % 90);
    const int s1 = (i * 7) % 360, d1 = 5 + i % 85, r1 = (i * 13) % 360 - 179;
    std::snprintf(l5, sizeof l5, "V10   4.975 73 100   0.120  8 216  -5.095 15 308   5.035%4d%3d%5d%4d%3d%5d", s1,
                  d1, r1, (s1 + 162) % 360, 61, 81);
    f << l1 << "\n"
      << "C200604092050A   B: 88  166  40 S: 96  189  50 M: 41   52 125 CMT: 1 TRIHD:  1.8\n"
      << "CENTROID:      5.3 0.1 -20.46 0.01  -70.73 0.01  39.0  0.4 FREE S-20060726112355\n"
      << "24  4.180 0.069 -1.700 0.046 -2.480 0.060 -1.050 0.052 -2.410 0.075 -2.280 0.038\n"
      << l5 << "\n";
  }
  return path;
}

void BM_NdkCatalogueThroughTheProgram(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::string tmpl = "/tmp/qov_ndkbench_XXXXXX";
  if (mkdtemp(tmpl.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const std::string path = write_ndk(tmpl, n);
  // Banner RETURN; 100; change type to 313; format 4 (ndk); read; file; leave; quit.
  const std::string answers = "\n100\n100\n313\n99\n4\n1000\n" + path + "\n99\n9999\n";
  for (auto _ : state) {
    fio::attach_input_text(5, answers);
    fio::attach_output_buffer(6);
    const int status = qovmain();
    benchmark::DoNotOptimize(status);
    fio::reset_units();
    if (fsblk1.nfs != n) {
      state.SkipWithError("not every event was read");
      break;
    }
  }
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
  std::filesystem::remove_all(tmpl);
}
BENCHMARK(BM_NdkCatalogueThroughTheProgram)->RangeMultiplier(2)->Range(375, 3000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
