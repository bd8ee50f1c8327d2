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

// The loops' templates are defined, and instantiated, inside the region.
QOV_LANES_TARGET_BEGIN("avx2")
#include "misfit/engine_lanes.h"

namespace qov::engine {

constinit const LoopTable kLoops8 = loops_of<float __attribute__((vector_size(32)))>();

}  // namespace qov::engine
QOV_LANES_TARGET_END
