// Speed of the misfit engine on a full set: 3000 tensors against 3000 fault
// data on one or two planes, at the search's level 1 and at level 4, with
// all or the best share of the data explained; and the index sort alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <random>
#include <vector>

#include "fault/fault.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "misfit_setup.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace {

using namespace qov;

constexpr int kN = 3000;

void prepare(int fault_type) { misfitbench::prepare(fault_type, kN, kN); }

void set_up(float pct, int ifp) {
  int g = 1, t = 1;
  sfsinv4(pct, g, ifp, t, 6, 1);
  fio::take_output(6);
}

void report(benchmark::State& state, double evaluations) {
  state.counters["ns_per_eval"] = benchmark::Counter(
      evaluations * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One call over all tensors: args fault type (100 one plane, 300 two planes),
// level, percentage, lane width (0 the widest the processor offers). The
// rate in processor time as well: the machine may be shared.
void BM_Sttonfs2Block(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  const float pct = static_cast<float>(state.range(2));
  if (!setsttonfs2lanes(static_cast<int>(state.range(3)))) {
    state.SkipWithError("no such lanes on this processor");
    return;
  }
  prepare(type);
  const int planes = fsblk1.nmultfs;
  set_up(pct, planes == 2 ? 3 : 1);
  sttonfs2(1, kN, level);  // the pages of the block are taken once, before timing
  const std::clock_t c0 = std::clock();
  for (auto _ : state) {
    sttonfs2(1, kN, level);
    benchmark::DoNotOptimize(fsxsttblk.rfsxstt.data());
  }
  const double cpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
  const double evaluations = static_cast<double>(kN) * kN * planes;
  report(state, evaluations);
  state.counters["cpu_ns_per_eval"] = cpu / (evaluations * static_cast<double>(state.iterations())) * 1e9;
  setsttonfs2lanes(0);
  fio::reset_units();
}
BENCHMARK(BM_Sttonfs2Block)
    ->ArgNames({"type", "level", "pct", "lanes"})
    ->ArgsProduct({{100, 300}, {1, 4}, {100}, {1, 4, 8, 16}})
    ->Args({100, 1, 100, 0})
    ->Args({100, 1, 90, 0})
    ->Args({300, 1, 90, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The search's other way: one call per tensor, so that every tensor's errors go
// through the index sort when fewer than all data are explained.
void BM_Sttonfs2PerTensor(benchmark::State& state) {
  const float pct = static_cast<float>(state.range(0));
  prepare(100);
  set_up(pct, 1);
  sttonfs2(1, kN, 1);
  for (auto _ : state) {
    for (int it = 1; it <= kN; ++it) sttonfs2(it, it, 1);
    benchmark::DoNotOptimize(fsxsttblk.rfsxstt.data());
  }
  report(state, static_cast<double>(kN) * kN);
  fio::reset_units();
}
BENCHMARK(BM_Sttonfs2PerTensor)->ArgName("pct")->Arg(100)->Arg(90)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ordering of one tensor's 3000 errors alone: the index sort, and the value
// sort that gives the other tensors of a call the same misfit.
void BM_ErrorOrder(benchmark::State& state) {
  prepare(100);
  set_up(100, 1);
  sttonfs2(1, 1, 1);
  const float* e = fsxsttcol(1, fsxsttblk.kerr);
  std::vector<int> ix(kN);
  std::vector<float> sorted(kN);
  const bool index_sort = state.range(0) == 0;
  for (auto _ : state) {
    if (index_sort) {
      ranind(kN, e, ix.data());
      benchmark::DoNotOptimize(ix.data());
    } else {
      ascending_errors(sorted.data(), e, kN);
      benchmark::DoNotOptimize(sorted.data());
    }
  }
  report(state, static_cast<double>(kN));
  fio::reset_units();
}
BENCHMARK(BM_ErrorOrder)->ArgName("value_sort")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
