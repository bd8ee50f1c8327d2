// Timing of the fault display's histogram, Breddin and coordinate pages
// through the PostScript device on 3000 focal mechanisms with sites, both
// planes taken (6000 values a panel), reported with the plot file's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "axes/axes.h"
#include "bench_io.h"
#include "display/display.h"
#include "display/fault_display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "platform/fortio.h"
#include "plot/plot.h"

namespace {

using namespace qov;

// Fills the shared fault block and display settings directly, without a file or menu. Type 313 has
// to be selected first, because the column numbers looked up through fscol depend on the layout.
void fill_sites() {
  int id = 0;
  fstype(id, 5);
  sfs(5);
  id = 313;
  fstype(id, 1);
  FsBlk1& f = fsblk1;
  std::mt19937 gen(19);
  std::uniform_real_distribution<float> s(0.0f, 6.283f), d(0.0f, 1.5707f), r(-3.14f, 3.14f), lon(-180, 180),
      lat(-90, 90), z(0, 700);
  for (int i = 1; i <= kMaxFs; ++i) {
    // Each plane draws its own strike, dip and rake, so the two are not a conjugate pair; they
    // only supply two sets of values per event.
    for (int p = 1; p <= 2; ++p) {
      f.rfs(i, fscol(f.ivazi(p))) = s(gen);
      f.rfs(i, fscol(f.ivdip(p))) = d(gen);
      f.rfs(i, fscol(f.ivrak(p))) = r(gen);
    }
    f.rfs(i, fscol(f.ivccfs(1))) = lon(gen);
    f.rfs(i, fscol(f.ivccfs(2))) = lat(gen);
    f.rfs(i, fscol(f.ivccfs(3))) = z(gen);
    f.ifs(i, fscol(f.ividfs)) = i;
  }
  f.nfs = kMaxFs;
  FsDisplaySet& s0 = fsdisplayset;
  // Starting from a default set clears whatever an earlier run left behind. Fields assigned before
  // this line would be lost.
  s0 = FsDisplaySet{};
  s0.iplanefsd = 2;
  s0.icoordfsd = 3;
  for (int p = 1; p <= 2; ++p) {
    s0.jazi(p) = fscol(f.ivazi(p));
    s0.jdip(p) = fscol(f.ivdip(p));
    s0.jrak(p) = fscol(f.ivrak(p));
  }
  s0.jidfsd = fscol(f.ividfs);
  s0.i1fsd = 1;
  s0.i2fsd = s0.nfsd = kMaxFs;
  int ix = 0, iy = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, clip = 0, zero = 0;
  FText<25> label;
  s1bx2d(ix, iy, b1, b2, b3, b4, clip, zero, label, 1, 5);
}

// One page of the command per iteration: 302 X-Y (rose = 1: roses, 2:
// compensated X-Y), 200 (Breddin with ids), 400 (coordinate plot with ids), 401.
void BM_fault_page(benchmark::State& state) {
  char tmpl[] = "/tmp/qov_fault_pages_bench_XXXXXX";
  if (!benchio::enter_scratch(tmpl)) return state.SkipWithError("no work directory");
  benchio::quiet_io();
  benchio::start_plot_library();
  sqovaxis(5);
  sqovhst(5);
  fill_sites();
  const int code = static_cast<int>(state.range(0));
  // These flags come after fill_sites, which resets the set. The second argument 0 gives plain
  // histograms, 1 switches lhstfsd off for roses, and 2 keeps it on and adds compensation.
  fsdisplayset.lhstfsd = state.range(1) != 1;
  fsdisplayset.lhstcompfsd = state.range(1) == 2;
  benchio::open_plot("fs.ps", 16);
  for (auto _ : state) {
    // All four routines receive the same code, so one loop serves every argument pair, and the
    // time includes all four calls.
    fsdisplayhst(code);
    fsdisplaybreddin(code);
    fsdisplaycoord(code);
    fsdisplaycoordhst(code);
    fio::take_output(6);
  }
  benchio::close_plot();
  // The plot is closed first so that the file is complete when measured. All iterations draw into
  // one file, so 10 MB after 5 iterations reports 2 MB per page.
  state.counters["MB_per_page"] = static_cast<double>(std::filesystem::file_size(std::string(tmpl) + "/fs.ps")) / 1e6 /
                                  static_cast<double>(state.iterations());
  benchio::remove_scratch(tmpl);
  fio::reset_units();
}

BENCHMARK(BM_fault_page)
    ->Args({302, 0})
    ->Args({302, 1})
    ->Args({302, 2})
    ->Args({200, 0})
    ->Args({400, 0})
    ->Args({401, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
