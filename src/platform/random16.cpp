// The 16-bit pseudo-random generator: a 64-bit SplitMix sequence whose top 16
// bits give the draws, the one value outside -32767..32767 being redrawn.
#include "platform/random16.h"

#include <cstdint>
#include <cstring>

namespace qov {

namespace {

constexpr std::uint64_t state_of(unsigned int seed) {
  // Distinct seeds give distinct starting points, far apart in the sequence.
  return 0x9E3779B97F4A7C15ULL * (static_cast<std::uint64_t>(seed) + 1);
}

constinit std::uint64_t gen_state = state_of(1);
char* gen_buffer = nullptr;
RandomSource source = nullptr;

std::uint64_t next64() {
  std::uint64_t z = (gen_state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

int Random() {
  if (source != nullptr) return source();
  for (;;) {
    // 65536 equally likely values; dropping 65535 leaves 65535 of them.
    const auto u = static_cast<int>(next64() >> 48);
    if (u != 0xFFFF) return u - 32767;
  }
}

char* initstate(unsigned int seed, char* state, std::size_t size) {
  if (state == nullptr || size < 8) return nullptr;
  char* previous = gen_buffer;
  std::memset(state, 0, size);
  std::memcpy(state, &seed, sizeof seed);
  gen_buffer = state;
  gen_state = state_of(seed);
  return previous;
}

RandomSource set_random_source(RandomSource fn) {
  const RandomSource old = source;
  source = fn;
  return old;
}

}  // namespace qov
