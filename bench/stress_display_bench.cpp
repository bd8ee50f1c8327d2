// Timing of the stress display's pages through the PostScript device: the
// summary page (100: three nets, r0 line, regime strip, triangle) and the
// weighted histogram page (201) on 750, 1500 and 3000 random tensors.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "axes/axes.h"
#include "bench_io.h"
#include "diagrams/diagrams.h"
#include "display/display.h"
#include "histogram/histogram.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace {

using namespace qov;

// n random tensors of type "Si(Euler)+r0+aSh,iv", with the vertical axis computed.
void fill_tensors(int n) {
  int id = 0;
  stttype(id, 5);
  sstt(5);
  id = 200;
  stttype(id, 1);
  SttBlk1& b = sttblk1;
  // The fixed seed gives the same tensors on every call, so runs of one size are comparable.
  std::mt19937 gen(20);
  // Radians: th covers almost a full turn, ph a quarter turn, ps a quarter turn either way.
  std::uniform_real_distribution<float> th(0.0f, 6.283f), ph(0.0f, 1.57f), ps(-1.57f, 1.57f), r0(0.0f, 1.0f);
  for (int i = 1; i <= n; ++i) {
    b.rstt(i, sttcol(b.ivthestt)) = th(gen);
    b.rstt(i, sttcol(b.ivphistt)) = ph(gen);
    b.rstt(i, sttcol(b.ivpsistt)) = ps(gen);
    b.rstt(i, sttcol(b.ivr0stt)) = r0(gen);
    b.istt(i, sttcol(b.ividstt)) = i;
  }
  b.nstt = n;
  // The frames come from the Euler columns filled above and must exist before sg2ap2 derives the
  // axes; n may not exceed kSttMax.
  eu2se231(b.sgstt.data(), sttrcol(sttcol(b.ivthestt)), sttrcol(sttcol(b.ivphistt)), sttrcol(sttcol(b.ivpsistt)), n,
           kSttMax);
  sg2ap2(1, n);
  stt2shv(5);
  fio::attach_input_text(5, "100\n99\n");
  stt2shv(0);
}

void page(benchmark::State& state, int code) {
  char tmpl[] = "/tmp/qov_stress_display_bench_XXXXXX";
  // Nothing has been set up yet, so this early return has nothing to undo.
  if (!benchio::enter_scratch(tmpl)) return state.SkipWithError("no work directory");
  benchio::quiet_io();
  benchio::start_plot_library();
  smaininfo2("qov        ", "38.4", "2024-09-14");
  sqovaxis(5);
  sqovhst(5);
  int iproj = 0;
  sspro(iproj, 5);
  sfrohproj(iproj, 5);
  sfrohrep(9);
  int np = 46;
  sdspgc(np, 5);
  sttdisplay(5);
  fill_tensors(static_cast<int>(state.range(0)));
  benchio::open_plot("stt.ps", 16);
  // The page code is the third answer: 201 gives 66, 0, 201, 0, 99.
  const std::string answers = "66\n0\n" + std::to_string(code) + "\n0\n99\n";
  for (auto _ : state) {
    // A pass uses up its answers, so they are attached anew, inside the timed loop.
    fio::attach_input_text(5, answers);
    sttdisplay(0);
    fio::take_output(6);
  }
  // One plot stays open over all passes and is closed before its directory goes.
  benchio::close_plot();
  state.SetComplexityN(state.range(0));
  benchio::remove_scratch(tmpl);
  fio::reset_units();
}

void BM_sttdisplay_page100(benchmark::State& state) { page(state, 100); }
void BM_sttdisplay_page201(benchmark::State& state) { page(state, 201); }

// Sizes double, so linear growth doubles the time at each step; Complexity fits the curve from the
// N given in page().
BENCHMARK(BM_sttdisplay_page100)->Arg(750)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_sttdisplay_page201)->Arg(750)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
