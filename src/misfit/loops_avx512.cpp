// The misfit engine's fault loops on 16 float lanes, compiled for AVX-512F: run
// only where the processor reports it (the lane width chosen by sttonfs2).
#include <cmath>
#include <cstring>
#include <type_traits>

#include "math/geometry.h"
#include "misfit/engine_loops.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

// Every function below is compiled for AVX-512F: the loops' templates are
// instantiated here, inside the region, and nowhere else in this width.
#if defined(__x86_64__) || defined(__i386__)
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f")
#endif
#endif

#include "misfit/engine_lanes.h"

namespace qov::engine {

namespace {
using V16 = float __attribute__((vector_size(64)));
}  // namespace

constinit const LoopTable kLoops16 = loops_of<V16>();

}  // namespace qov::engine

#if defined(__x86_64__) || defined(__i386__)
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif
