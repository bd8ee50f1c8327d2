// Histogram filling speed: values counted into 180 bins, as one batch and
// one value at a time (as the data displays add them), in ns per value.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "histogram/histogram.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace {

using namespace qov;

void store_of_one_axis() {
  fio::reset_units();
  fio::attach_output_buffer(6);
  iocom.iunstdin = 5;
  iocom.iunstdout = 6;
  iocom.iunerrin = 5;
  iocom.iunerrout = 6;
  iocom.lpause = false;
  iocom.lwito(2) = true;
  trigoset();
  splotattributes(5);
  blkhst8 = BlkHst8{};
  int sw = 3;
  shstall(sw, 5);
  int nb = 1;
  shstnb(nb, 1);
  float xmin = 0.0f, xmax = 360.0f;
  int nbin = 180, nxtic = 10, nxlab = 1, ihst = 1;
  FText<35> label("bench");
  shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, ihst, 1);
  fio::take_output(6);
}

std::vector<float> values(int n) {
  std::mt19937 gen(99);
  std::uniform_real_distribution<float> u(0.0f, 360.0f);
  std::vector<float> v(static_cast<std::size_t>(n));
  for (float& x : v) x = u(gen);
  return v;
}

void BM_HstAddBatch(benchmark::State& state) {
  store_of_one_axis();
  const std::vector<float> v = values(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    hstclear(1);
    hstadd(v.data(), static_cast<int>(v.size()), 1);
    benchmark::DoNotOptimize(blkhst8.ntothst0(1));
  }
  state.counters["ns_per_value"] = benchmark::Counter(
      static_cast<double>(v.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HstAddBatch)->Arg(6000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_HstAddOneByOne(benchmark::State& state) {
  store_of_one_axis();
  const std::vector<float> v = values(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    hstclear(1);
    for (const float& x : v) hstadd(&x, 1, 1);
    benchmark::DoNotOptimize(blkhst8.ntothst0(1));
  }
  state.counters["ns_per_value"] = benchmark::Counter(
      static_cast<double>(v.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HstAddOneByOne)->Arg(6000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
