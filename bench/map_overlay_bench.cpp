// Timing of the map line overlays through the PostScript device: generated
// coastlines of 10^5 and 10^6 points (a GEBCO line, a GSHHS-type polygon with
// clipping on and off) in spherical Mercator and Van der Grinten, reported in
// points per second with the size of the plot file per point.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_io.h"
#include "maps/maps.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace {

using namespace qov;

// A coastline of n points within the bounds -10..20 by 30..50 degrees.
void write_coast(const std::string& name, int kind, long n) {
  std::ofstream f(name);
  char rec[100];
  if (kind == 3) {
    f << " 1 " << n << '\n';
  } else {
    std::snprintf(rec, sizeof rec, "  %6d%8ld%2d  %13.3f%10.5f%10.5f%10.5f%10.5f\n", 1, n, 1, 1.0, -10.0, 20.0, 30.0,
                  50.0);
    f << rec;
  }
  for (long i = 0; i < n; ++i) {
    const double lon = -10.0 + 0.01 * static_cast<double>(i % 3000), lat = 40.0 + 0.01 * static_cast<double>(i % 1000);
    if (kind == 3) std::snprintf(rec, sizeof rec, " %.4f %.4f\n", lat, lon);
    else std::snprintf(rec, sizeof rec, " %.4f %.4f\n", lon, lat);
    f << rec;
  }
}

// Arguments: points, file kind (3 GEBCO, 5 GSHHS-type), clipping, projection.
void BM_contours1(benchmark::State& state) {
  const long n = state.range(0);
  const int kind = static_cast<int>(state.range(1));
  const bool clip = state.range(2) != 0;
  int iproj = static_cast<int>(state.range(3));
  char tmpl[] = "/tmp/qov_map_bench_XXXXXX";
  if (!benchio::enter_scratch(tmpl)) return state.SkipWithError("no work directory");
  benchio::quiet_io();
  benchio::start_plot_library();
  int start = 0;
  sprojll2(start, 5);
  sprojll2(iproj, 1);
  write_coast("coast.txt", kind, n);
  const std::string answers = std::string(clip ? "" : "10\nn\n") + std::to_string(kind) + "\ncoast.txt\n99\n";
  double bytes = 0;
  for (auto _ : state) {
    benchio::open_plot("map.ps", 31);
    fio::attach_input_text(5, answers);
    contours1(-10.0f, 20.0f, 30.0f, 50.0f, 1);
    benchio::close_plot();
    fio::take_output(6);
    bytes = static_cast<double>(std::filesystem::file_size("map.ps"));
  }
  state.counters["points_per_s"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes_per_point"] = bytes / static_cast<double>(n);
  benchio::remove_scratch(tmpl);
}

BENCHMARK(BM_contours1)
    ->ArgsProduct({{100000, 1000000}, {3, 5}, {1}, {15, 25}})
    ->Args({1000000, 5, 0, 15})
    ->Args({1000000, 5, 0, 25})
    ->Unit(benchmark::kMillisecond);

}  // namespace
