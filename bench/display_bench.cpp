// Timing of the fault stereonet plotter through the PostScript device: 3000
// two-plane data drawn as slips on their great circles (6000 circles of 40
// points), reported with the size of the plot file written.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "bench_io.h"
#include "diagrams/diagrams.h"
#include "display/display.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace {

using namespace qov;

// 3000 random double couples: plane 2 is plane 1 with slip and normal exchanged.
void fill_two_plane_set() {
  int id = 0;
  fstype(id, 5);
  sfs(5);
  id = 300;
  fstype(id, 1);
  std::mt19937 gen(19);
  std::uniform_real_distribution<float> s(0.0f, 6.283f), d(0.05f, 1.5f), r(-3.14f, 3.14f);
  for (int i = 1; i <= kMaxFs; ++i) {
    const float a = s(gen), b = d(gen), c = r(gen);
    eu2se123(fsblk1.egfs.slab(i, 1), &a, &b, &c, 1, 1);
    float* e = fsblk1.egfs.slab(i, 1);
    p1eg2p2(fsblk1.egfs.slab(i, 2), e, 1, 1);
    fsblk1.ifs(i, 1) = i;
  }
  fsblk1.nfs = kMaxFs;
}

void BM_fs2stepltc1_3000_two_planes(benchmark::State& state) {
  char tmpl[] = "/tmp/qov_display_bench_XXXXXX";
  if (!benchio::enter_scratch(tmpl)) return state.SkipWithError("no work directory");
  benchio::quiet_io();
  benchio::start_plot_library();
  int iproj = 0, np = 46, a = 1, b = -1;
  sspro(iproj, 5);
  srepstereo0(5);
  sdspgc(np, 5);
  sdspaxsymb(a, b, 5);
  fill_two_plane_set();
  benchio::open_plot("fs.ps", 18);
  for (auto _ : state) {
    fs2stepltc1(18, 3, 0, 1, 1, 1, kMaxFs);
    fio::take_output(6);
  }
  benchio::close_plot();
  state.counters["MB_per_net"] =
      static_cast<double>(std::filesystem::file_size(std::string(tmpl) + "/fs.ps")) / 1e6 /
      static_cast<double>(state.iterations());
  benchio::remove_scratch(tmpl);
  fio::reset_units();
}

BENCHMARK(BM_fs2stepltc1_3000_two_planes)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
