// Histograms: values counted into 180 bins, as one batch and one value at a
// time (as the data displays add them), in ns per value; the largest pages
// (a style-12 chart of 6000 data, a rose of 999 inner circles) as PostScript.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include <sys/stat.h>

#include "bench_io.h"
#include "histogram/histogram.h"

namespace {

using namespace qov;

void store_of_one_axis() {
  benchio::quiet_io();
  benchio::start_plot_library();
  blkhst8 = BlkHst8{};
  int sw = 3;
  shstall(sw, 5);
  int nb = 1;
  shstnb(nb, 1);
  float xmin = 0.0f, xmax = 360.0f;
  int nbin = 180, nxtic = 10, nxlab = 1, ihst = 1;
  FText<35> label("bench");
  shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, ihst, 1);
  fio::take_output(6);
}

std::vector<float> values(int n) {
  std::mt19937 gen(99);
  std::uniform_real_distribution<float> u(0.0f, 360.0f);
  std::vector<float> v(static_cast<std::size_t>(n));
  for (float& x : v) x = u(gen);
  return v;
}

void BM_HstAddBatch(benchmark::State& state) {
  store_of_one_axis();
  const std::vector<float> v = values(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    hstclear(1);
    hstadd(v.data(), static_cast<int>(v.size()), 1);
    benchmark::DoNotOptimize(blkhst8.ntothst0(1));
  }
  state.counters["ns_per_value"] = benchmark::Counter(
      static_cast<double>(v.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HstAddBatch)->Arg(6000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_HstAddOneByOne(benchmark::State& state) {
  store_of_one_axis();
  const std::vector<float> v = values(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    hstclear(1);
    for (const float& x : v) hstadd(&x, 1, 1);
    benchmark::DoNotOptimize(blkhst8.ntothst0(1));
  }
  state.counters["ns_per_value"] = benchmark::Counter(
      static_cast<double>(v.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HstAddOneByOne)->Arg(6000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// One page drawn to a PostScript file: the frame and the values of histogram
// 1 in the current settings; returns the size of the file.
long long draw_page(const char* file) {
  fio::attach_input_text(5, std::string("\n") + file + "\n");
  FText<50> name(file);
  plinit(name, 2);
  int n = 22;
  ssubplot(n, 1);
  float xmin, xmax, ymin, ymax;
  int h = 1;
  ghstsize(xmin, xmax, ymin, ymax, h);
  if (blkhst8.ipltypehst0(1) != 1) {
    xmin = ymin = -ymax;
    xmax = ymax;
  }
  float x0 = 3, y0 = 3, lx = 14, ly = 14;
  int iso = 0;
  sus2cm3(x0, y0, lx, ly, xmin, xmax, ymin, ymax, iso, 1);
  hstfrmplt(h);
  hstvalplt(h);
  fio::attach_input_text(5, "\n");
  plend();
  fio::take_output(6);
  struct stat st {};
  return ::stat(file, &st) == 0 ? static_cast<long long>(st.st_size) : 0;
}

// A style-12 chart of 6000 data (one polygon per datum) and the rose of the
// extent 995..1000 (999 inner circles): time and file size.
void BM_HistogramPages(benchmark::State& state) {
  char tmpl[] = "/tmp/qov_hst_bench_XXXXXX";
  if (!benchio::enter_scratch(tmpl)) {
    state.SkipWithError("no work directory");
    return;
  }
  store_of_one_axis();
  const bool rose = state.range(0) == 1;
  const std::vector<float> v = values(6000);
  hstclear(1);
  hstadd(v.data(), 6000, 1);
  hstcompend(1);
  int style = rose ? 11 : 12, type = rose ? 5 : 1;
  shstplotstyle(style, 1, 1);
  shstplotype(type, 1, 1);
  if (rose) {
    float ymin = 995, ymax = 1000;
    int h = 1, ext = 0;
    shstyextype(ext, 1, 1);
    shstyext(ymin, ymax, h, 1);
  }
  long long bytes = 0;
  for (auto _ : state) bytes = draw_page("hst_bench.ps");
  state.counters["file_bytes"] = static_cast<double>(bytes);
  benchio::remove_scratch(tmpl);
  fio::reset_units();
}
BENCHMARK(BM_HistogramPages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
