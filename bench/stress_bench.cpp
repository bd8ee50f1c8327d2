// Speed of one pass of the random search's tensor preparation: 3000 random
// tensors drawn, their frames and axis columns built, and the set sorted by a
// random misfit; beside it, a stand-in for the misfit of 3000 tensors against
// 3000 faults (shear stress and slip angle per pair) to compare with.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace {

using namespace qov;

void prepare_set() {
  iocom.iunstdout = 6;
  iocom.iunerrout = 6;
  iocom.lpause = false;
  fio::attach_output_buffer(6);
  trigoset();
  int id = 0;
  stttype(id, 5);
  id = 200;
  stttype(id, 1);
  fio::reset_units();
  rand(1);
}

float* column(int v) { return sttrcol(sttcol(v)); }

void BM_RandomTensorPass(benchmark::State& state) {
  prepare_set();
  const int n = kSttMax;
  const int nkeep = static_cast<int>(state.range(0));
  std::vector<float> misfit(static_cast<std::size_t>(n));
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> deg180(0.0f, 180.0f);
  SttBlk1& b = sttblk1;
  float* th = column(b.ivthestt);
  float* ph = column(b.ivphistt);
  float* ps = column(b.ivpsistt);
  float* r0 = column(b.ivr0stt);
  float* ftm = column(b.ivftmstt);
  for (auto _ : state) {
    state.PauseTiming();
    for (float& m : misfit) m = deg180(gen);
    state.ResumeTiming();
    sttrand3(th, ph, ps, r0, n, 1, n);
    eu2se231(b.sgstt.data(), th, ph, ps, n, n);
    sg2ap2(1, n);
    for (int i = 0; i < n; ++i) ftm[i] = misfit[static_cast<std::size_t>(i)];
    sttsort(nkeep, n);
    benchmark::DoNotOptimize(b.rstt.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.SetLabel("one pass of 3000 tensors, " + std::to_string(nkeep) + " kept");
}
BENCHMARK(BM_RandomTensorPass)->Arg(3000)->Arg(100)->Unit(benchmark::kMicrosecond);

// Stand-in for the misfit computation that a pass precedes: for every tensor
// and fault, the traction on the plane in the principal frame, its shear part
// and the angle between shear and slip (single precision, as the engine).
void BM_MisfitStandIn(benchmark::State& state) {
  prepare_set();
  const int nt = kSttMax, nf = static_cast<int>(state.range(0));
  SttBlk1& b = sttblk1;
  float* th = column(b.ivthestt);
  float* ph = column(b.ivphistt);
  float* ps = column(b.ivpsistt);
  float* r0 = column(b.ivr0stt);
  sttrand3(th, ph, ps, r0, nt, 1, nt);
  eu2se231(b.sgstt.data(), th, ph, ps, nt, nt);
  std::vector<float> nrm(3 * static_cast<std::size_t>(nf)), slip(3 * static_cast<std::size_t>(nf));
  std::mt19937 gen(3);
  std::normal_distribution<float> g;
  for (int f = 0; f < nf; ++f) {
    float* nv = &nrm[3 * static_cast<std::size_t>(f)];
    float* sv = &slip[3 * static_cast<std::size_t>(f)];
    for (int j = 0; j < 3; ++j) {
      nv[j] = g(gen);
      sv[j] = g(gen);
    }
    const float nn = std::sqrt(nv[0] * nv[0] + nv[1] * nv[1] + nv[2] * nv[2]);
    for (int j = 0; j < 3; ++j) nv[j] /= nn;
    const float d = sv[0] * nv[0] + sv[1] * nv[1] + sv[2] * nv[2];
    for (int j = 0; j < 3; ++j) sv[j] -= d * nv[j];
  }
  for (auto _ : state) {
    float total = 0;
    for (int t = 1; t <= nt; ++t) {
      const float* sg = b.sgstt.slab(t);
      const float lam[3] = {1.0f, 1.0f - r0[t - 1], 0.0f};
      for (int f = 0; f < nf; ++f) {
        const float* nv = &nrm[3 * static_cast<std::size_t>(f)];
        const float* sv = &slip[3 * static_cast<std::size_t>(f)];
        float tr[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
          const float c = lam[k] * (sg[3 * k] * nv[0] + sg[3 * k + 1] * nv[1] + sg[3 * k + 2] * nv[2]);
          for (int j = 0; j < 3; ++j) tr[j] += c * sg[3 * k + j];
        }
        const float sn = tr[0] * nv[0] + tr[1] * nv[1] + tr[2] * nv[2];
        float tau[3];
        for (int j = 0; j < 3; ++j) tau[j] = tr[j] - sn * nv[j];
        const float ts = tau[0] * sv[0] + tau[1] * sv[1] + tau[2] * sv[2];
        const float tt = std::sqrt(tau[0] * tau[0] + tau[1] * tau[1] + tau[2] * tau[2]);
        const float ss = std::sqrt(sv[0] * sv[0] + sv[1] * sv[1] + sv[2] * sv[2]);
        const float c = tt * ss > 0 ? ts / (tt * ss) : 1.0f;
        total += std::acos(c > 1.0f ? 1.0f : (c < -1.0f ? -1.0f : c));
      }
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * nt * nf);
  state.SetLabel("3000 tensors x " + std::to_string(nf) + " faults");
}
BENCHMARK(BM_MisfitStandIn)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
