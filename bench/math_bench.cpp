// Timing of the geometry routines the misfit engine and the tensor search call
// in their inner loops: Euler angles to frames and back, and the index sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace {

using namespace qov;

// Runs the set-up once per process, however often the library re-enters a benchmark. The buffer is
// attached before trigoset so that output on unit 6 is caught there, then emptied, and the units
// are reset before timing starts.
void fill_constants() {
  static bool done = false;
  if (done) return;
  iocom.iunstdout = 6;
  iocom.iunerrout = 6;
  fio::attach_output_buffer(6);
  trigoset();
  fio::take_output(6);
  fio::reset_units();
  done = true;
}

// The fixed seed gives every benchmark the same angles, in radians. p stays between 0.01 and 3.1,
// short of 0 and pi where its sine vanishes, while t and s cover nearly the full circle.
struct Angles {
  std::vector<float> t, p, s;
  explicit Angles(int n) : t(n), p(n), s(n) {
    std::mt19937 gen(1);
    std::uniform_real_distribution<float> a(-3.1f, 3.1f), d(0.01f, 3.1f);
    for (int i = 0; i < n; ++i) {
      t[i] = a(gen);
      p[i] = d(gen);
      s[i] = a(gen);
    }
  }
};

constexpr int kBatch = 1000;

// 1000 iterations of 1000 frames: 10^6 conversions; time reported per frame.
void BM_eu2se231(benchmark::State& state) {
  fill_constants();
  const Angles a(kBatch);
  std::vector<float> se(9 * kBatch);
  for (auto _ : state) {
    eu2se231(se.data(), a.t.data(), a.p.data(), a.s.data(), kBatch, kBatch);
    benchmark::DoNotOptimize(se.data());
  }
  // The time column is per batch: 5 us there would mean 5 ns per frame. The item rate already
  // counts single frames.
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_eu2se231)->Iterations(1000);

void BM_eu2se123(benchmark::State& state) {
  fill_constants();
  const Angles a(kBatch);
  std::vector<float> se(9 * kBatch);
  for (auto _ : state) {
    eu2se123(se.data(), a.t.data(), a.p.data(), a.s.data(), kBatch, kBatch);
    benchmark::DoNotOptimize(se.data());
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_eu2se123)->Iterations(1000);

// One frame per call, as a search that builds one candidate at a time does.
void BM_eu2se231_single(benchmark::State& state) {
  fill_constants();
  const Angles a(kBatch);
  float se[9];
  int i = 0;
  for (auto _ : state) {
    // The last two arguments are the number of frames and the column length of the arrays. With
    // both at 1 the nine components fit se[9]; the batch calls need 9 * kBatch.
    eu2se231(se, &a.t[i], &a.p[i], &a.s[i], 1, 1);
    benchmark::DoNotOptimize(se);
    // The index goes from 999 back to 0, which keeps it inside the kBatch angles over the million
    // iterations.
    i = i + 1 == kBatch ? 0 : i + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_eu2se231_single)->Iterations(1000000);

void BM_se2312eu(benchmark::State& state) {
  fill_constants();
  const Angles a(kBatch);
  std::vector<float> se(9 * kBatch), t(kBatch), p(kBatch), s(kBatch);
  // The frames are built before timing, by the routine whose layout se2312eu reads back, so only
  // the way back to angles is measured.
  eu2se231(se.data(), a.t.data(), a.p.data(), a.s.data(), kBatch, kBatch);
  for (auto _ : state) {
    se2312eu(t.data(), p.data(), s.data(), se.data(), kBatch, kBatch);
    benchmark::DoNotOptimize(t.data());
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_se2312eu)->Iterations(1000);

void BM_se1232eu(benchmark::State& state) {
  fill_constants();
  const Angles a(kBatch);
  std::vector<float> se(9 * kBatch), t(kBatch), p(kBatch), s(kBatch);
  // The input must come from eu2se123 here, since the 123 and 231 routines are separate pairs.
  eu2se123(se.data(), a.t.data(), a.p.data(), a.s.data(), kBatch, kBatch);
  for (auto _ : state) {
    se1232eu(t.data(), p.data(), s.data(), se.data(), kBatch, kBatch);
    benchmark::DoNotOptimize(t.data());
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_se1232eu)->Iterations(1000);

// Index sort of 3000 values, 3000 times; time reported per sort.
enum Data { kUniform, kSorted, kEqual, kGeometric, kPowersMixed };

std::vector<float> sort_data(int kind) {
  const int n = 3000;
  std::vector<float> x(n);
  std::mt19937 gen(3);
  std::uniform_real_distribution<float> u(0.0f, 180.0f);
  for (int k = 0; k < n; ++k) {
    switch (kind) {
      case kUniform: x[k] = u(gen); break;
      case kSorted: x[k] = static_cast<float>(k); break;
      case kEqual: x[k] = 0.1f; break;
      // k / 24 runs from 0 to 124, so each power from 1 to 2^124 occurs 24 times, all within float
      // range.
      case kGeometric: x[k] = std::ldexp(1.0f, k / 24); break;  // each mean splits off the top few
      // 7 and 250 share no factor, so every 250 values visit each exponent from -125 to 124 once,
      // 12 times in all; 2^-125 is still a normal float.
      default: x[k] = std::ldexp(1.0f, (k * 7) % 250 - 125); break;
    }
  }
  // The geometric values are generated in ascending order and would otherwise be another sorted
  // case.
  if (kind == kGeometric) std::shuffle(x.begin(), x.end(), gen);
  return x;
}

void BM_ranind(benchmark::State& state) {
  const std::vector<float> x = sort_data(static_cast<int>(state.range(0)));
  std::vector<int> ix(x.size());
  for (auto _ : state) {
    // x is const and the order goes to ix, so each iteration sorts the same unsorted data without
    // a fresh copy.
    ranind(static_cast<int>(x.size()), x.data(), ix.data());
    benchmark::DoNotOptimize(ix.data());
  }
}
// The enumerators become the numbers 0 to 4 in the benchmark names, so reordering Data would
// change what a name such as data:3 measures.
BENCHMARK(BM_ranind)
    ->Arg(kUniform)->Arg(kSorted)->Arg(kEqual)->Arg(kGeometric)->Arg(kPowersMixed)
    ->ArgName("data")->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
