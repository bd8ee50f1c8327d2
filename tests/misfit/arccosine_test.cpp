// The engine's arc cosine over every float in [-1, 1]: within one unit in the
// last place of the C library's acosf, the four lanes and the scalar alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "misfit/misfit.h"

namespace {

float from_bits(std::uint32_t u) {
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

// Position of a float on the number line, so that neighbours differ by one.
long ordinal(float f) {
  std::int32_t i;
  std::memcpy(&i, &f, sizeof i);
  return i < 0 ? -static_cast<long>(i & 0x7fffffff) : static_cast<long>(i);
}

struct Tally {
  long checked = 0, apart = 0, beyond = 0, lanes = 0;
  std::uint32_t worst_bits = 0;
};

// The floats of bit patterns lo..hi-1 with the given sign bit.
void check_range(std::uint32_t lo, std::uint32_t hi, std::uint32_t sign, Tally& t) {
  constexpr int kBlock = 1024;
  std::vector<float> x(kBlock), y(kBlock);
  for (std::uint32_t u = lo; u < hi; u += kBlock) {
    const int n = static_cast<int>(std::min<std::uint32_t>(kBlock, hi - u));
    for (int k = 0; k < n; ++k) x[k] = from_bits((u + static_cast<std::uint32_t>(k)) | sign);
    qov::acosv(y.data(), x.data(), n);
    for (int k = 0; k < n; ++k) {
      const long d = std::labs(ordinal(y[k]) - ordinal(std::acos(x[k])));
      ++t.checked;
      if (d == 1) ++t.apart;
      if (d > 1 && t.beyond++ == 0) t.worst_bits = (u + static_cast<std::uint32_t>(k)) | sign;
    }
    // The single-value form gives the same bits as the lanes.
    if ((u / kBlock) % 64 == 0)
      for (int k = 0; k < n; ++k)
        if (ordinal(qov::acosfs(x[k])) != ordinal(y[k])) ++t.lanes;
  }
}

TEST(Arccosine, WithinOneUlpOfAcosfOverEveryFloatInTheRange) {
  // Bit patterns 0 .. 0x3f800000 are +0 .. 1; with the sign bit, -0 .. -1.
  constexpr std::uint32_t kTop = 0x3f800001u;
  constexpr int kParts = 8;
  std::vector<Tally> tallies(2 * kParts);
  std::vector<std::thread> threads;
  for (int s = 0; s < 2; ++s)
    for (int p = 0; p < kParts; ++p) {
      const std::uint32_t lo = static_cast<std::uint32_t>(std::uint64_t{kTop} * p / kParts);
      const std::uint32_t hi = static_cast<std::uint32_t>(std::uint64_t{kTop} * (p + 1) / kParts);
      threads.emplace_back(check_range, lo, hi, s ? 0x80000000u : 0u, std::ref(tallies[s * kParts + p]));
    }
  for (std::thread& th : threads) th.join();
  Tally all;
  for (const Tally& t : tallies) {
    all.checked += t.checked;
    all.apart += t.apart;
    all.lanes += t.lanes;
    if (t.beyond > 0 && all.beyond == 0) all.worst_bits = t.worst_bits;
    all.beyond += t.beyond;
  }
  EXPECT_EQ(all.checked, 2L * kTop);
  EXPECT_EQ(all.beyond, 0) << "first at bits " << std::hex << all.worst_bits;
  EXPECT_EQ(all.lanes, 0);
  // Not a copy of acosf: the two round differently somewhere.
  EXPECT_GT(all.apart, 0);
}

}  // namespace
