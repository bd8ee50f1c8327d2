// Speed of the result table writer: option 302 (every matrix) of 3000 two-plane
// fault data against 300 or 3000 tensors, written into a scratch directory in
// the tabulated layout (in $TMPDIR, else /tmp); fields written per second.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/analysis.h"
#include "bench_io.h"
#include "fault/fault.h"
#include "main/main_program.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "stress/stress.h"

namespace {

using namespace qov;

constexpr int kN = 3000;

// Random two-plane faults and random tensors through the program's own
// generators, and their results at level 4.
void prepare(int ntensors) {
  benchio::quiet_io();
  // The program's own start-up steps of what the writer reads.
  MainLocals m;
  const std::string_view steps[] = {"smaininfo2", "trigoset", "fstype", "stttype", "sfsxstt", "sfsinv4", "fsxsttwrite"};
  for (const StartupStep& step : startup_table())
    for (std::string_view name : steps)
      if (step.routine == name) step.call(m);
  int id = 0;
  float pct = 0;
  int g = 0, p = 0, t = 0;
  id = 300;
  fstype(id, 1);
  FsBlk1& fb = fsblk1;
  rand(5);
  float* s = fsrcol(fscol(fb.ivazi(1)));
  float* d = fsrcol(fscol(fb.ivdip(1)));
  float* r = fsrcol(fscol(fb.ivrak(1)));
  fsrand3(s, d, r, kMaxFs, 1, kN);
  float* mr = fsrcol(10);
  for (int i = 0; i < kN; ++i) mr[i] = -r[i];
  eu2se123(fseg(1), s, d, mr, kN, kMaxFs);
  p1eg2p2(fseg(2), fseg(1), kN, kMaxFs);
  se1232eu(fsrcol(fscol(fb.ivazi(2))), fsrcol(fscol(fb.ivdip(2))), fsrcol(fscol(fb.ivrak(2))), fseg(2), kN, kMaxFs);
  for (int i = 1; i <= kN; ++i) fb.ifs(i, fscol(fb.ividfs)) = i;
  fb.nfs = kN;
  id = 200;
  stttype(id, 1);
  SttBlk1& sb = sttblk1;
  const auto col = [&](int v) { return sttrcol(sttcol(v)); };
  sttrand3(col(sb.ivthestt), col(sb.ivphistt), col(sb.ivpsistt), col(sb.ivr0stt), kSttMax, 1, ntensors);
  eu2se231(sb.sgstt.data(), col(sb.ivthestt), col(sb.ivphistt), col(sb.ivpsistt), ntensors, kSttMax);
  for (int it = 1; it <= ntensors; ++it) sb.istt(it, sttcol(sb.ividstt)) = it;
  sb.nstt = ntensors;
  g = 1, p = 3, t = 1;
  pct = 100;
  sfsinv4(pct, g, p, t, 6, 1);
  sttonfs2(1, ntensors, 4);
  fio::take_output(6);
}

void BM_ResultTable302(benchmark::State& state) {
  const int m = static_cast<int>(state.range(0));
  prepare(m);
  // The scratch directory goes where TMPDIR says (/tmp by default).
  const char* tmp = std::getenv("TMPDIR");
  std::string tmpl = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/qov_rtab_bench_XXXXXX";
  char* dir = tmpl.data();
  char cwd[4096];
  if (::getcwd(cwd, sizeof cwd) == nullptr || !benchio::enter_scratch(dir)) {
    state.SkipWithError("no scratch directory");
    return;
  }
  int k = 0;
  for (auto _ : state) {
    const std::string name = "res" + std::to_string(++k) + ".txt";
    fio::attach_input_text(5, name + "\n");
    fsxsttwrite(m, 1, m, 1, kN, 302, 1);
    state.PauseTiming();
    fio::take_output(6);
    std::remove(name.c_str());
    state.ResumeTiming();
  }
  // Twelve matrices (two error matrices, five quantities on two planes) of
  // kN x m values.
  const double fields = 12.0 * kN * m;
  state.counters["fields_per_s"] = benchmark::Counter(fields, benchmark::Counter::kIsIterationInvariantRate);
  if (::chdir(cwd) != 0) state.SkipWithError("cannot go back");
  benchio::remove_scratch(dir);
  fio::reset_units();
}
BENCHMARK(BM_ResultTable302)->ArgName("tensors")->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
