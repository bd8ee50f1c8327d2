// Plot writing speed: a polyline of 10^6 points and 3000 symbols written to a
// PostScript file, with the file size reported.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_io.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace {

using namespace qov;

void BM_PostScriptLineAndSymbols(benchmark::State& state) {
  const int npts = 1000000, nsym = 3000;
  char tmpl[] = "/tmp/qov_plot_bench_XXXXXX";
  if (!benchio::enter_scratch(tmpl)) {
    state.SkipWithError("no work directory");
    return;
  }
  benchio::quiet_io();
  benchio::start_plot_library();
  std::vector<float> x(npts), y(npts);
  for (int i = 0; i < npts; ++i) {
    const double t = static_cast<double>(i) / npts;
    x[i] = static_cast<float>(t);
    // The curve stays between 0.05 and 0.95 and makes about 32 periods over x from 0 to just under
    // 1.
    y[i] = static_cast<float>(0.5 + 0.45 * std::sin(200.0 * t));
  }
  std::vector<float> sx(nsym), sy(nsym);
  for (int i = 0; i < nsym; ++i) {
    // The symbols form a grid of 60 columns by 50 rows: i = 61 lands at (1/60, 1/50).
    sx[i] = static_cast<float>((i % 60) / 60.0);
    sy[i] = static_cast<float>((i / 60) / 50.0);
  }
  long long bytes = 0;
  for (auto _ : state) {
    // The prepared answers are attached again for each page, an empty line and the file name
    // before plinit and one empty line before plend, so no pass waits for a keyboard.
    fio::attach_input_text(5, "\nplot_bench.ps\n");
    FText<50> name("plot_bench.ps");
    plinit(name, 2);
    int n = 22;
    ssubplot(n, 1);
    usline(x.data(), y.data(), npts);
    ussymbol(sx.data(), sy.data(), nsym);
    fio::attach_input_text(5, "\n");
    plend();
    fio::take_output(6);
    struct stat st {};
    // The size is taken after plend has ended the plot; a failed stat leaves the previous value.
    if (::stat("plot_bench.ps", &st) == 0) bytes = st.st_size;
  }
  // Only the polyline's points are counted, although the time also covers the symbols, opening and
  // closing: 0.5 s per page gives 2 million points per second.
  state.counters["points_per_s"] =
      benchmark::Counter(static_cast<double>(npts), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["MB_per_s"] =
      benchmark::Counter(static_cast<double>(bytes) / 1.0e6, benchmark::Counter::kIsIterationInvariantRate);
  benchio::remove_scratch(tmpl);
  fio::reset_units();
}
BENCHMARK(BM_PostScriptLineAndSymbols)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
