// Timing of the analysis pages through the PostScript device: the error matrix
// of n faults by n tensors (n x n filled squares), with the plot file size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "analysis/analysis.h"
#include "analysis/menu_state.h"
#include "axes/axes.h"
#include "bench_io.h"
#include "fault/fault.h"
#include "misfit/misfit.h"
#include "plot/plot.h"
#include "stress/stress.h"

namespace {

using namespace qov;

// n faults and n tensors whose per-fault errors sweep every misfit class.
FsxsttVisit prepare(int n) {
  int id = 0;
  fstype(id, 5);
  stttype(id, 5);
  sfsxstt(5);
  sqovaxis(5);
  fsxsttanalyse(5);
  id = 100;
  fstype(id, 1);
  id = 200;
  stttype(id, 1);
  fsblk1.nfs = n;
  sttblk1.nstt = n;
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) fsxsttblk.rfsxstt(i, j, fsxsttblk.kerr) = static_cast<float>((i * 7 + j * 13) % 181);
  FsxsttVisit v;
  v.istt1 = 1;
  v.istt2 = n;
  v.nsttdisp = n;
  v.nsttdone = n;
  fsxsttsttcolumns(v);
  return v;
}

void BM_ErrorMatrixPage(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  char tmpl[] = "/tmp/qov_analysis_bench_XXXXXX";
  if (!benchio::enter_scratch(tmpl)) return state.SkipWithError("no work directory");
  benchio::quiet_io();
  benchio::start_plot_library();
  smaininfo2("qov        ", "38.4", "2024-09-14");
  const FsxsttVisit v = prepare(n);
  fio::take_output(6);
  double bytes = 0;
  int k = 0;
  for (auto _ : state) {
    const std::string name = "matrix" + std::to_string(++k) + ".ps";
    benchio::open_plot(name.c_str(), 22);
    fsxsttnumberaxes(v);
    fsxsttallpages(210, v);
    benchio::close_plot();
    fio::take_output(6);
    bytes = static_cast<double>(std::filesystem::file_size(name));
    std::filesystem::remove(name);
  }
  state.counters["file_MB"] = bytes / 1.0e6;
  state.counters["squares"] = static_cast<double>(n) * n;
  benchio::remove_scratch(tmpl);
}
BENCHMARK(BM_ErrorMatrixPage)->ArgName("n")->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
