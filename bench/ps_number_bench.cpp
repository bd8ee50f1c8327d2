// Coordinate texts of the PostScript writer: 10^6 points made into "x y lineto"
// records by the previous conversion and by the current one, in alternate rounds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_io.h"
#include "dialog/dialog.h"
#include "plot/postscript/postscript.h"

namespace {

using namespace qov;

// The conversion as it stood before the table of digit pairs: rounding by a
// call, the digits by divisions in a loop.
int previous_digits(long long v) {
  int n = 1;
  while (v >= 10) {
    v /= 10;
    ++n;
  }
  return n;
}
bool previous_near_decade(float a) {
  const float slack = 0.02f + a * 1.0e-6f;
  const float lo = a - slack < 0.0f ? 0.0f : a - slack;
  return previous_digits(static_cast<long long>(lo)) != previous_digits(static_cast<long long>(a + slack));
}
int previous_number(char* buf, float v) {
  v = v + 0.0f;
  const float a = std::fabs(v);
  if (std::isfinite(v) && a < 1.0e5f && !previous_near_decade(a)) {
    const long long q = std::llabs(static_cast<long long>(std::nearbyint(static_cast<double>(v) * 100.0)));
    int n = 0;
    if (v < 0.0f) buf[n++] = '-';
    long long ip = q / 100;
    char tmp[24];
    int nt = 0;
    do {
      tmp[nt++] = static_cast<char>('0' + ip % 10);
      ip /= 10;
    } while (ip > 0);
    while (nt > 0) buf[n++] = tmp[--nt];
    buf[n++] = '.';
    buf[n++] = static_cast<char>('0' + (q % 100) / 10);
    buf[n++] = static_cast<char>('0' + q % 10);
    return n;
  }
  int nchar = 0;
  real2charf1(buf, 16, nchar, 2, 10, v);
  return nchar;
}

// The points of a plot page: a sine across a landscape sheet, in points.
const std::vector<float>& points(int axis) {
  static std::vector<float> x, y;
  if (x.empty()) {
    const int n = 1000000;
    x.resize(n);
    y.resize(n);
    for (int i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / n;
      x[i] = static_cast<float>(40.0 + 760.0 * t);
      y[i] = static_cast<float>(300.0 + 250.0 * std::sin(200.0 * t));
    }
  }
  return axis == 0 ? x : y;
}

template <int (*Number)(char*, float)>
void BM_PsCoordinates(benchmark::State& state) {
  benchio::quiet_io();
  const auto& x = points(0);
  const auto& y = points(1);
  const int n = static_cast<int>(x.size());
  std::string out;
  out.reserve(static_cast<std::size_t>(n) * 24);
  for (auto _ : state) {
    out.clear();
    char rec[48];
    for (int i = 0; i < n; ++i) {
      int m = Number(rec, x[i]);
      rec[m++] = ' ';
      m += Number(rec + m, y[i]);
      std::memcpy(rec + m, " lineto\n", 8);
      out.append(rec, static_cast<std::size_t>(m + 8));
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["points_per_s"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["MB_per_s"] =
      benchmark::Counter(static_cast<double>(out.size()) / 1.0e6, benchmark::Counter::kIsIterationInvariantRate);
  fio::reset_units();
}

// Five rounds, the previous and the current conversion in turn.
const bool registered = [] {
  for (int r = 1; r <= 5; ++r) {
    benchmark::RegisterBenchmark(("BM_PsCoordinates/previous/round" + std::to_string(r)).c_str(),
                                 BM_PsCoordinates<previous_number>)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_PsCoordinates/current/round" + std::to_string(r)).c_str(),
                                 BM_PsCoordinates<psnumber>)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
