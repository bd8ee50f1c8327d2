// Speed of the one-parameter optimisation on full sets, pages off: tensors x
// trials x 3000 faults on one or two planes, per misfit evaluation, to hold
// against the misfit engine's own level-1 figure (BM_Sttonfs2Block).
#include <benchmark/benchmark.h>

#include "bench_io.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "search/search.h"
#include "stress/stress.h"

namespace {

using namespace qov;

constexpr int kFaults = 3000;

// 3000 random faults of the type (100: one plane, 300: two planes) and m
// random tensors; the set-up explains every datum on every plane.
void start(int fault_type, int m) {
  benchio::quiet_io();
  trigoset();
  int id = 0;
  fstype(id, 5);
  stttype(id, 5);
  sfsxstt(5);
  sttoptim(5);
  id = fault_type;
  fstype(id, 1);
  FsBlk1& fb = fsblk1;
  rand(11);
  for (int p = 1; p <= fb.nmultfs; ++p) {
    float* s = fsrcol(fscol(fb.ivazi(p)));
    float* d = fsrcol(fscol(fb.ivdip(p)));
    float* r = fsrcol(fscol(fb.ivrak(p)));
    fsrand3(s, d, r, kMaxFs, 1, kFaults);
    float* psi = fsrcol(11);
    for (int i = 0; i < kFaults; ++i) psi[i] = -r[i];
    eu2se123(fseg(p), s, d, psi, kFaults, kMaxFs);
  }
  fb.nfs = kFaults;
  float pct = 100;
  int g = 1, ifp = fb.nmultfs == 2 ? 3 : 1, t = 1;
  sfsinv4(pct, g, ifp, t, 6, 1);
  id = 200;
  stttype(id, 1);
  SttBlk1& sb = sttblk1;
  const auto col = [&](int v) { return sttrcol(sttcol(v)); };
  sttrand3(col(sb.ivthestt), col(sb.ivphistt), col(sb.ivpsistt), col(sb.ivr0stt), kSttMax, 1, m);
  eu2se231(sb.sgstt.data(), col(sb.ivthestt), col(sb.ivphistt), col(sb.ivpsistt), m, kSttMax);
  sg2ap2(1, m);
  sb.nstt = m;
  // The menu once: its checks and working columns; no pages.
  fio::attach_input_text(5, "14\n0\n99\n");
  sttoptim(0);
  fio::take_output(6);
}

// Args: fault type, tensors, trials, command (100 r0, 200 theta).
void BM_OptimisationRun(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
  const int ntry = static_cast<int>(state.range(2)), cmd = static_cast<int>(state.range(3));
  start(type, m);
  SttOptimWork& w = sttoptimwork;
  for (auto _ : state) {
    sttblk1.nstt = m;
    w.i1opt = 1;
    w.i2opt = m;
    w.ntryopt = ntry;
    w.nsaveopt = 2 * m;
    sttoptimrun(cmd);
    fio::take_output(6);
  }
  const double evals = static_cast<double>(m) * (ntry + 1) * kFaults * fsblk1.nmultfs;
  state.counters["ns_per_eval"] =
      benchmark::Counter(evals * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  fio::reset_units();
}
BENCHMARK(BM_OptimisationRun)
    ->ArgNames({"type", "tensors", "trials", "cmd"})
    ->Args({100, 1, 2998, 200})
    ->Args({300, 1, 2998, 200})
    ->Args({100, 100, 361, 100})
    ->Args({100, 100, 361, 200})
    ->Args({300, 100, 361, 200})
    ->Args({100, 750, 1500, 200})
    ->Args({300, 750, 1500, 200})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
