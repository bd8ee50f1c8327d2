// Timing of the fault displays through the PostScript device, with the size
// of the plot file written: the stereonet plotter on 3000 two-plane data
// (slips on their great circles, 6000 circles of 40 points), the six nets of
// the fault display's planes side by side, and 3000 beach balls (150 pages).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "bench_io.h"
#include "diagrams/diagrams.h"
#include "display/display.h"
#include "display/fault_display.h"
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

// The six nets of code 100 with both planes side by side: per plane great
// circles with slips, poles and slips (240000 circle points in all).
void BM_fsdisplay_100_side_by_side_3000(benchmark::State& state) {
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
  fsdisplay(5);
  FsDisplaySet& s = fsdisplayset;
  s.iplanefsd = 3;
  s.i1fsd = 1;
  s.i2fsd = s.nfsd = kMaxFs;
  benchio::open_plot("fs.ps", 16);
  for (auto _ : state) {
    FsdPass pass;
    pass.code = 100;
    fsdnets(pass);
    fio::take_output(6);
  }
  benchio::close_plot();
  state.counters["MB_per_page"] =
      static_cast<double>(std::filesystem::file_size(std::string(tmpl) + "/fs.ps")) / 1e6 /
      static_cast<double>(state.iterations());
  benchio::remove_scratch(tmpl);
  fio::reset_units();
}

BENCHMARK(BM_fsdisplay_100_side_by_side_3000)->Unit(benchmark::kMillisecond)->Iterations(5);

// 3000 focal mechanisms as beach balls: the menu's answer 1000, a new page
// before each of the 149 pages after the first, then 99.
void BM_fpsbchbll_3000(benchmark::State& state) {
  char tmpl[] = "/tmp/qov_display_bench_XXXXXX";
  if (!benchio::enter_scratch(tmpl)) return state.SkipWithError("no work directory");
  benchio::quiet_io();
  benchio::start_plot_library();
  int iproj = 0, np = 46, a = 1, b = -1;
  sspro(iproj, 5);
  srepstereo0(5);
  sdspgc(np, 5);
  sdspaxsymb(a, b, 5);
  static float s1[kMaxFs], d1[kMaxFs], r1[kMaxFs], s2[kMaxFs], d2[kMaxFs], r2[kMaxFs];
  static FText<21> labels[kMaxFs];
  std::mt19937 gen(21);
  std::uniform_real_distribution<float> s(0.0f, 360.0f), d(5.0f, 85.0f), r(-179.0f, 179.0f);
  for (int i = 0; i < kMaxFs; ++i) {
    s1[i] = s(gen), d1[i] = d(gen), r1[i] = r(gen);
    s2[i] = s(gen), d2[i] = d(gen), r2[i] = r(gen);
    labels[i] = "event " + std::to_string(i + 1);
  }
  float x = 0;
  FText<21> l;
  fpsbchbll(&x, &x, &x, &x, &x, &x, &l, 1, 1, 32, 0, 5, 21);
  benchio::open_plot("fps_bb.ps", 32);
  std::string answers = "1000\n0\n";
  for (int p = 2; p <= kMaxFs / 20; ++p) answers += "0\n";
  answers += "99\n";
  for (auto _ : state) {
    fio::attach_input_text(5, answers);
    fpsbchbll(s1, d1, r1, s2, d2, r2, labels, kMaxFs, kMaxFs, 32, 1, 0, 21);
    fio::take_output(6);
  }
  benchio::close_plot();
  state.counters["MB_per_run"] =
      static_cast<double>(std::filesystem::file_size(std::string(tmpl) + "/fps_bb.ps")) / 1e6 /
      static_cast<double>(state.iterations());
  benchio::remove_scratch(tmpl);
  fio::reset_units();
}

BENCHMARK(BM_fpsbchbll_3000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
