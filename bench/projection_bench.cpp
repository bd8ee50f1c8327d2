// Timing of the map projections: projlln on 10^6 longitude-latitude points
// for each of the 25 projections, reported in nanoseconds per point.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_io.h"
#include "maps/projection/projection.h"
#include "math/geometry.h"
#include "platform/fortio.h"

namespace {

using namespace qov;

constexpr int kPoints = 1000000;

// The projection state of the start-up, then projection k applied without
// dialog (its parameters as stored, the oblique centre at (0, 45)).
void use_projection(int k) {
  benchio::quiet_io();
  trigoset();
  int p = 0;
  sprojll2(p, 5);
  float v = 120;  // the perspective's angle of view
  sangle1(v, 1);
  p = k;
  sprojll2(p, 1);
  fio::take_output(6);
}

// Points within 80 degrees of the central meridian and of the equator.
struct Points {
  std::vector<float> lon, lat;
  Points() : lon(kPoints), lat(kPoints) {
    std::mt19937 gen(11);
    std::uniform_real_distribution<float> a(-1.39f, 1.39f);
    for (int i = 0; i < kPoints; ++i) {
      lon[i] = a(gen);
      lat[i] = a(gen);
    }
  }
};

void BM_projlln(benchmark::State& state) {
  static const Points pts;
  const int k = static_cast<int>(state.range(0));
  use_projection(k);
  std::vector<float> x(kPoints), y(kPoints);
  for (auto _ : state) {
    projlln(x.data(), y.data(), pts.lon.data(), pts.lat.data(), kPoints);
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(y.data());
  }
  // Seconds of processor time per point (shown as "...n" for nanoseconds).
  state.counters["per_point"] = benchmark::Counter(
      static_cast<double>(kPoints), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  fio::reset_units();
}

BENCHMARK(BM_projlln)->DenseRange(1, 25)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
