// Speed of the random tensor search, plotting off: tensors rated per second
// against 1000 and 3000 fault data of one and two planes, and the share of a
// run that is not the misfit engine's (draws, frames, sort, histograms, lines).
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include <algorithm>

#include "bench_io.h"
#include "histogram/histogram.h"
#include "misfit_setup.h"
#include "search/search.h"

namespace {

using namespace qov;

// A run of ntry tensors through the command's own dialog.
void search_run(int ntry) {
  fio::attach_input_text(5, "14\n0\n63\n" + std::to_string(ntry) + "\n62\n5\n100\n99\n");
  sttransearch(0);
  fio::take_output(6);
}

// Args: fault type (100 one plane, 300 two planes), number of faults.
void BM_RandomSearch(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  const int nfs = static_cast<int>(state.range(1));
  constexpr int kTry = 20000;
  benchio::quiet_io();
  misfitbench::prepare(type, nfs, 1);
  sqovhst(5);
  sttransearch(5);
  float pct = 100;
  int g = 1, ifp = fsblk1.nmultfs == 2 ? 3 : 1, t = 1;
  sfsinv4(pct, g, ifp, t, 6, 1);
  fio::take_output(6);
  search_run(kTry);  // the result block's pages are taken once, before timing
  // Processor times of the runs and of the engine alone on as many tensors:
  // the difference is the search's own work.
  double whole = 0, engine = 0;
  for (auto _ : state) {
    const std::clock_t c0 = std::clock();
    search_run(kTry);
    const std::clock_t c1 = std::clock();
    state.PauseTiming();  // the timers count the search alone
    for (int done = 0; done < kTry; done += kSttMax) sttonfs2(1, std::min(kSttMax, kTry - done), 1);
    state.ResumeTiming();
    const std::clock_t c2 = std::clock();
    whole += static_cast<double>(c1 - c0) / CLOCKS_PER_SEC;
    engine += static_cast<double>(c2 - c1) / CLOCKS_PER_SEC;
    fio::take_output(6);
  }
  // Rates in processor time: the machine may be shared.
  const double n = static_cast<double>(kTry) * static_cast<double>(state.iterations());
  const double pairs = n * nfs * fsblk1.nmultfs;
  state.counters["tensors_per_cpu_s"] = whole > 0 ? n / whole : 0;
  state.counters["cpu_ns_per_pair"] = whole / pairs * 1e9;
  state.counters["own_share"] = whole > 0 ? (whole - engine) / whole : 0;
  fio::reset_units();
}
BENCHMARK(BM_RandomSearch)
    ->ArgNames({"type", "nfs"})
    ->Args({100, 1000})
    ->Args({100, 3000})
    ->Args({300, 1000})
    ->Args({300, 3000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
