// Random draws in [0, 1] from the platform's 16-bit generator, the seeding
// call, and draws turned into indices.
#include <algorithm>

#include "math/geometry.h"
#include "platform/random16.h"

namespace qov {

namespace {
char rand_state[256];
}

float rand(int iseed) {
  if (iseed >= 1) {
    initstate(static_cast<unsigned int>(iseed), rand_state, sizeof rand_state);
    return 0.0f;
  }
  const int k = Random();
  return static_cast<float>(k + 32767) / 65534.0f;
}

int rand_index(int n) {
  if (n < 1) return 1;
  // A draw of exactly 1 would give n + 1.
  const int i = static_cast<int>(rand(0) * static_cast<float>(n)) + 1;
  return std::clamp(i, 1, n);
}

}  // namespace qov
