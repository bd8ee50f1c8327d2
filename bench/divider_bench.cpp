// The processor's floor for the misfit engine: a correctly rounded square
// root and division per value (level 1 needs two of each), on 4, 8 and 16 lanes.
#include <benchmark/benchmark.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr int kN = 3008;
alignas(64) float xs[kN], ys[kN];

// Each value is independent: only the divider's throughput counts.
#if defined(__x86_64__)
[[gnu::target("sse2")]] void pass4() {
  for (int i = 0; i < kN; i += 4) {
    const __m128 x = _mm_load_ps(xs + i);
    _mm_store_ps(ys + i, _mm_div_ps(_mm_sqrt_ps(x), _mm_add_ps(x, _mm_set1_ps(1.0f))));
  }
}
[[gnu::target("avx2")]] void pass8() {
  for (int i = 0; i < kN; i += 8) {
    const __m256 x = _mm256_load_ps(xs + i);
    _mm256_store_ps(ys + i, _mm256_div_ps(_mm256_sqrt_ps(x), _mm256_add_ps(x, _mm256_set1_ps(1.0f))));
  }
}
[[gnu::target("avx512f")]] void pass16() {
  for (int i = 0; i < kN; i += 16) {
    const __m512 x = _mm512_load_ps(xs + i);
    _mm512_store_ps(ys + i, _mm512_div_ps(_mm512_mask_sqrt_ps(x, static_cast<__mmask16>(0xffff), x),
                                          _mm512_add_ps(x, _mm512_set1_ps(1.0f))));
  }
}

void BM_DividerFloor(benchmark::State& state) {
  const int lanes = static_cast<int>(state.range(0));
  __builtin_cpu_init();
  if ((lanes == 8 && !__builtin_cpu_supports("avx2")) || (lanes == 16 && !__builtin_cpu_supports("avx512f"))) {
    state.SkipWithError("no such lanes on this processor");
    return;
  }
  for (int i = 0; i < kN; ++i) xs[i] = 0.25f + static_cast<float>(i % 1000) * 1.0e-3f;
  void (*pass)() = lanes == 16 ? pass16 : lanes == 8 ? pass8 : pass4;
  for (auto _ : state) {
    pass();
    benchmark::DoNotOptimize(ys);
  }
  // One square root and one division per value; level 1 needs two of each.
  state.counters["ns_per_sqrt_div"] =
      benchmark::Counter(kN * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DividerFloor)->ArgName("lanes")->Arg(4)->Arg(8)->Arg(16);
#endif

}  // namespace
