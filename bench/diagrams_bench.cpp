// Timing of the diagram routines: the spherical azimuthal kernels in place on
// 10^6 points; reported per point.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "diagrams/diagrams.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace {

using namespace qov;

void quiet_start() {
  fio::reset_units();
  fio::attach_output_buffer(6);
  iocom.iunstdin = 5;
  iocom.iunstdout = 6;
  iocom.iunerrin = 5;
  iocom.iunerrout = 6;
  iocom.lpause = false;
  trigoset();
  fio::take_output(6);
}

constexpr int kPoints = 1000000;

// Points of the near hemisphere as longitude-latitude and direction cosines.
struct Sphere {
  std::vector<float> lon, lat, cx, cy, cz;
  Sphere() : lon(kPoints), lat(kPoints), cx(kPoints), cy(kPoints), cz(kPoints) {
    std::mt19937 gen(3);
    std::uniform_real_distribution<float> a(-3.1f, 3.1f), u(0.05f, 1.0f);
    for (int i = 0; i < kPoints; ++i) {
      lon[i] = a(gen);
      lat[i] = std::asin(u(gen));
    }
    ll2ccn(cx.data(), cy.data(), cz.data(), lon.data(), lat.data(), kPoints);
  }
};

const Sphere& sphere() {
  static const Sphere s;
  return s;
}

// The kernel works in place on copies of the points (x = rlong, y = rlat);
// the copying is not timed.
template <typename F>
void in_place_ll(benchmark::State& state, F kernel) {
  quiet_start();
  const Sphere& s = sphere();
  std::vector<float> x(kPoints), y(kPoints);
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(s.lon.begin(), s.lon.end(), x.begin());
    std::copy(s.lat.begin(), s.lat.end(), y.begin());
    state.ResumeTiming();
    kernel(x.data(), y.data(), kPoints);
    benchmark::DoNotOptimize(x.data());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

template <typename F>
void in_place_xyz(benchmark::State& state, F kernel) {
  quiet_start();
  const Sphere& s = sphere();
  std::vector<float> x(kPoints), y(kPoints);
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(s.cx.begin(), s.cx.end(), x.begin());
    std::copy(s.cy.begin(), s.cy.end(), y.begin());
    state.ResumeTiming();
    kernel(x.data(), y.data(), s.cz.data(), kPoints);
    benchmark::DoNotOptimize(x.data());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

constexpr float kAmax = 1.5707964f, kCh = 0.9396926f, kSh = 0.34202015f;

void BM_gnomopsll(benchmark::State& st) {
  in_place_ll(st, [](float* x, float* y, int n) { gnomopsll(x, y, x, y, n, 0.1f, 0.2f); });
}
void BM_orthogpsll(benchmark::State& st) {
  in_place_ll(st, [](float* x, float* y, int n) { orthogpsll(x, y, x, y, n, kAmax, 0.1f, 0.2f); });
}
void BM_perspvpsll2(benchmark::State& st) {
  in_place_ll(st, [](float* x, float* y, int n) { perspvpsll2(x, y, x, y, n, kCh, kSh, 0.1f, 0.2f); });
}
void BM_lazeapsll(benchmark::State& st) {
  in_place_ll(st, [](float* x, float* y, int n) { lazeapsll(x, y, x, y, n, kAmax, 0.1f, 0.2f); });
}
void BM_inverspsll(benchmark::State& st) {
  in_place_ll(st, [](float* x, float* y, int n) { inverspsll(x, y, x, y, n, kAmax, 0.1f, 0.2f); });
}
void BM_gnomopsxyz(benchmark::State& st) {
  in_place_xyz(st, [](float* x, float* y, const float* z, int n) { gnomopsxyz(x, y, x, y, z, n, 0.1f, 0.2f); });
}
void BM_orthogpsxyz(benchmark::State& st) {
  in_place_xyz(st, [](float* x, float* y, const float* z, int n) { orthogpsxyz(x, y, x, y, z, n, 0.1f, 0.2f); });
}
void BM_perspvpsxyz2(benchmark::State& st) {
  in_place_xyz(st, [](float* x, float* y, const float* z, int n) {
    perspvpsxyz2(x, y, x, y, z, n, kCh, kSh, 0.1f, 0.2f);
  });
}
void BM_lazeapsxyz(benchmark::State& st) {
  in_place_xyz(st, [](float* x, float* y, const float* z, int n) { lazeapsxyz(x, y, x, y, z, n, 0.1f, 0.2f); });
}
void BM_inverspsxyz(benchmark::State& st) {
  in_place_xyz(st, [](float* x, float* y, const float* z, int n) { inverspsxyz(x, y, x, y, z, n, 0.1f, 0.2f); });
}
BENCHMARK(BM_gnomopsll)->Iterations(20);
BENCHMARK(BM_orthogpsll)->Iterations(20);
BENCHMARK(BM_perspvpsll2)->Iterations(20);
BENCHMARK(BM_lazeapsll)->Iterations(20);
BENCHMARK(BM_inverspsll)->Iterations(20);
BENCHMARK(BM_gnomopsxyz)->Iterations(20);
BENCHMARK(BM_orthogpsxyz)->Iterations(20);
BENCHMARK(BM_perspvpsxyz2)->Iterations(20);
BENCHMARK(BM_lazeapsxyz)->Iterations(20);
BENCHMARK(BM_inverspsxyz)->Iterations(20);

}  // namespace
