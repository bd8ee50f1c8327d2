// Frame drawing speed: stored boxes with all four sides annotated, circles
// of 1000 points and a regular grid, written to a PostScript file.
#include <benchmark/benchmark.h>

#include <string>

#include "axes/axes.h"
#include "bench_io.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace {

using namespace qov;

void BM_BoxesCirclesGrid(benchmark::State& state) {
  const int nbox = 100, ncircle = 100;
  char tmpl[] = "/tmp/qov_axes_bench_XXXXXX";
  if (!benchio::enter_scratch(tmpl)) {
    state.SkipWithError("no work directory");
    return;
  }
  benchio::quiet_io();
  benchio::start_plot_library();
  sqovaxis(5);
  int ix = 7, iy = 15, side = 1, clip = 0, zero = 1;
  FText<35> label("bench");
  s1bx2d(ix, iy, side, side, side, side, clip, zero, label, 1, 1);
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
  int i = 0, j = 0, k = 0, l = 0;
  sxygrid2(a, b, c, d, e, f, i, g, j, k, l, 5);
  for (auto _ : state) {
    // Unit 5 is the standard input on buffers, so this text answers the prompts of plinit. It is
    // attached again in each iteration because the previous pass has already read it; the single
    // newline attached before plend serves the closing in the same way.
    fio::attach_input_text(5, "\naxes_bench.ps\n");
    FText<50> name("axes_bench.ps");
    plinit(name, 2);
    int n = 1;
    ssubplot(n, 1);
    float x0 = 3, y0 = 3, sx = 0.05f, sy = 0.02f, z = 0;
    sus2cm1(x0, y0, sx, z, z, sy, 1);
    for (int m = 0; m < nbox; ++m) d1bx2d(1);
    for (int m = 0; m < ncircle; ++m) uscircle(90, 350, 50 + m, 1000);
    drawxygrid();
    fio::attach_input_text(5, "\n");
    plend();
    fio::take_output(6);
  }
  // The counter is multiplied by the iteration count and divided by the elapsed time. That time
  // also covers the circles, the grid and the opening and closing of the plot, so an iteration of
  // 50 ms reports 100 / 0.05 = 2000 boxes per second.
  state.counters["boxes_per_s"] =
      benchmark::Counter(static_cast<double>(nbox), benchmark::Counter::kIsIterationInvariantRate);
  benchio::remove_scratch(tmpl);
  fio::reset_units();
}
BENCHMARK(BM_BoxesCirclesGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
