// The misfit engine's fault loops on 8 float lanes, compiled for AVX2: run
// only where the processor reports it (the lane width chosen by sttonfs2).
#include <cmath>
#include <cstring>
#include <type_traits>

#include "math/geometry.h"
#include "misfit/engine_loops.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

// Every function below is compiled for AVX2: the loops' templates are
// instantiated here, inside the region, and nowhere else in this width.
#if defined(__x86_64__) || defined(__i386__)
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
#endif

#include "misfit/engine_lanes.h"

namespace qov::engine {

namespace {
using V8 = float __attribute__((vector_size(32)));
}  // namespace

constinit const LoopTable kLoops8 = loops_of<V8>();

}  // namespace qov::engine

#if defined(__x86_64__) || defined(__i386__)
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif
