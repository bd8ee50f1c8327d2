// Timing of the diagram routines, reported per point: the spherical azimuthal
// kernels in place on 10^6 points, the stereonet projection of 3000 vectors,
// great circles and the triangle frame drawn through the PostScript device
// into a scratch file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "axes/axes.h"
#include "bench_io.h"
#include "diagrams/diagrams.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace {

using namespace qov;

// The buffers are attached before trigoset, so whatever it prints lands on unit 6, and that text
// is taken before the timing starts. No plot is opened here; benchmarks that draw use ScratchPlot
// instead.
void quiet_start() {
  benchio::quiet_io();
  trigoset();
  fio::take_output(6);
}

constexpr int kPoints = 1000000;

// Points of the near hemisphere as longitude-latitude and direction cosines.
struct Sphere {
  std::vector<float> lon, lat, cx, cy, cz;
  Sphere() : lon(kPoints), lat(kPoints), cx(kPoints), cy(kPoints), cz(kPoints) {
    // The fixed seed gives the same points in every run, so timings of different builds compare
    // like with like.
    std::mt19937 gen(3);
    // Drawing the sine of the latitude uniformly spreads the points evenly over the area of the
    // hemisphere. The lower bound 0.05 keeps latitudes above about 0.05 rad (2.9 degrees), clear
    // of the equator, where a gnomonic projection about the pole runs to infinity.
    std::uniform_real_distribution<float> a(-3.1f, 3.1f), u(0.05f, 1.0f);
    for (int i = 0; i < kPoints; ++i) {
      lon[i] = a(gen);
      lat[i] = std::asin(u(gen));
    }
    // The direction cosines are derived from the same longitudes and latitudes, so the ll and xyz
    // kernels are timed on identical points.
    ll2ccn(cx.data(), cy.data(), cz.data(), lon.data(), lat.data(), kPoints);
  }
};

// The sphere is built on the first call and then shared by all callers for the rest of the run.
// Callers fetch it before their timing loop, which keeps the cost of a million random points out
// of the first measurement.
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
    // The kernel overwrites its own input, so the points must be restored before each pass.
    // Without this the second iteration would project the plot coordinates left by the first
    // instead of angles.
    state.PauseTiming();
    std::copy(s.lon.begin(), s.lon.end(), x.begin());
    std::copy(s.lat.begin(), s.lat.end(), y.begin());
    state.ResumeTiming();
    kernel(x.data(), y.data(), kPoints);
    benchmark::DoNotOptimize(x.data());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

// Same scheme for direction cosines. Only x and y are copied, because the kernels write to these
// two alone; z is read straight from the shared sphere through a const pointer.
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

// kAmax is pi/2 rounded to float. kCh and kSh are the cosine and sine of one angle, 20 degrees, so
// their squares add up to 1; change them together.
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
  in_place_xyz(st,
               [](float* x, float* y, const float* z, int n) { perspvpsxyz2(x, y, x, y, z, n, kCh, kSh, 0.1f, 0.2f); });
}
void BM_lazeapsxyz(benchmark::State& st) {
  in_place_xyz(st, [](float* x, float* y, const float* z, int n) { lazeapsxyz(x, y, x, y, z, n, 0.1f, 0.2f); });
}
void BM_inverspsxyz(benchmark::State& st) {
  in_place_xyz(st, [](float* x, float* y, const float* z, int n) { inverspsxyz(x, y, x, y, z, n, 0.1f, 0.2f); });
}
// The fixed count gives each kernel 20 passes over the million points, 2 x 10^7 points in all,
// whatever its speed. The untimed copying therefore cannot stretch the run.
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

// ---- stereonets and frames ---------------------------------------------------

constexpr int kData = 3000;

// Random lower-hemisphere planes as frames (strike line, dip line, normal).
std::vector<float> plane_frames(int n) {
  std::mt19937 gen(9);
  std::uniform_real_distribution<float> s(0.0f, 6.28f), d(0.0f, 1.57f);
  std::vector<float> mg(9 * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = s(gen), b = d(gen);
    float* m = mg.data() + 9 * i;
    // With strike a and dip b, the first two vectors are perpendicular unit vectors, and m[6..8]
    // is their cross product, shortened because m[2] is 0; m[8] reduces to cos(b). For a = 0 and b
    // = 90 degrees the frame is (1,0,0), (0,0,1), (0,-1,0).
    m[0] = std::cos(a), m[1] = std::sin(a), m[2] = 0;
    m[3] = -std::cos(b) * std::sin(a), m[4] = std::cos(b) * std::cos(a), m[5] = std::sin(b);
    m[6] = m[1] * m[5], m[7] = -m[0] * m[5], m[8] = m[0] * m[4] - m[1] * m[3];
  }
  return mg;
}

// An open plot in a scratch directory for the drawing benchmarks.
struct ScratchPlot {
  // Stays empty when the scratch directory could not be entered. Each benchmark tests it before
  // drawing, and the destructor then has no directory to remove.
  std::string dir;
  ScratchPlot() {
    char tmpl[] = "/tmp/qov_diagram_bench_XXXXXX";
    if (!benchio::enter_scratch(tmpl)) return;
    dir = tmpl;
    benchio::quiet_io();
    benchio::start_plot_library();
    int iproj = 0;
    sspro(iproj, 5);
    benchio::open_plot("diagram_bench.ps", 19);
  }
  // The order matters: the plot is closed while its directory still exists, and the units are
  // reset last because close_plot still reads its answer from unit 5 and takes the output of unit
  // 6.
  ~ScratchPlot() {
    benchio::close_plot();
    if (!dir.empty()) benchio::remove_scratch(dir.c_str());
    fio::reset_units();
  }
};

void great_circles(benchmark::State& state, int ncircles, int npoints) {
  ScratchPlot plot;
  if (plot.dir.empty()) return state.SkipWithError("no work directory");
  const std::vector<float> mg = plane_frames(ncircles);
  int np = npoints, ihemi[kCurveBuff];
  sdspgc(np, 1);
  for (auto _ : state) {
    dspmg2gc(ihemi, mg.data(), ncircles, 3);
    fio::take_output(6);
  }
  // Items are circle points, so 6000 circles of 40 points count 240,000 per iteration and 3000 of
  // 1000 points count 3,000,000. The two rates can then be compared per point.
  state.SetItemsProcessed(state.iterations() * ncircles * npoints);
}
void BM_dspmg2gc_6000x40(benchmark::State& st) { great_circles(st, 6000, 40); }
void BM_dspmg2gc_3000x1000(benchmark::State& st) { great_circles(st, 3000, 1000); }
BENCHMARK(BM_dspmg2gc_6000x40)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_dspmg2gc_3000x1000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Draws the same number of circles and points as BM_dspmg2gc_6000x40, but hands over strike and
// dip angles in radians instead of ready frames.
void BM_dspgcfadn_6000x40(benchmark::State& state) {
  ScratchPlot plot;
  if (plot.dir.empty()) return state.SkipWithError("no work directory");
  std::vector<float> strike(6000), dip(6000);
  std::mt19937 gen(2);
  std::uniform_real_distribution<float> s(0.0f, 6.28f), d(0.0f, 1.57f);
  for (int i = 0; i < 6000; ++i) strike[i] = s(gen), dip[i] = d(gen);
  int np = 40;
  sdspgc(np, 1);
  for (auto _ : state) dspgcfadn(strike.data(), dip.data(), 6000);
  state.SetItemsProcessed(state.iterations() * 6000 * 40);
}
BENCHMARK(BM_dspgcfadn_6000x40)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_spcc2cc_3000(benchmark::State& state) {
  quiet_start();
  int iproj = 0;
  sspro(iproj, 5);
  const Sphere& s = sphere();
  std::vector<float> x(kData), y(kData);
  std::vector<int> h(kData);
  for (auto _ : state) {
    // Only the first kData of the sphere's million points are projected, and the output vectors
    // are sized to match. Nothing is drawn, so no scratch plot is needed.
    spcc2cc(x.data(), y.data(), h.data(), s.cx.data(), s.cy.data(), s.cz.data(), kData);
    benchmark::DoNotOptimize(x.data());
  }
  state.SetItemsProcessed(state.iterations() * kData);
  fio::reset_units();
}
BENCHMARK(BM_spcc2cc_3000);

// The triangle frame with every curve: 1000 points per curve, circles and
// ticks every degree; reported per curve point drawn.
void BM_frohrep_1000_by_1(benchmark::State& state) {
  ScratchPlot plot;
  if (plot.dir.empty()) return state.SkipWithError("no work directory");
  int iproj = 0;
  sfrohproj(iproj, 5);
  sfrohrep(9);
  for (int k = 1; k <= 5; ++k) {
    iproj = k;
    sfrohproj(iproj, 1);
  }
  fio::take_output(6);
  FrohProjBlk& b = frohprojblk;
  // These fields are written straight into the shared block after the set-up calls, so they are
  // the values in force when frohrep runs. The point count below assumes them: 1000 points per
  // full circle make 250 per quarter, and steps of one degree give the 90 and 91 curves.
  b.np360 = 1000;
  b.iframe = 2;
  b.ismallinc = 1;
  b.igreatinc = 1;
  for (auto _ : state) frohrep();
  // Sides 3 x 1000; per vertex 90 quarter small circles; 3 x 91 great
  // quarter circles; 3 x 91 ticks of 2 points.
  const long points = 3 * 1000 + 3 * 90 * 250 + 3 * 91 * 250 + 3 * 91 * 2;
  // The sum is 3000 + 67,500 + 68,250 + 546 = 139,296 points per call. It is worked out by hand,
  // so it must follow any change to np360 or the two increments, or the reported rate will be off.
  state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_frohrep_1000_by_1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
