// Index sort against std::sort (not-a-number last) on random, tied, adversarial
// and infinite data, and against the mean-partition algorithm on ordinary data.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "support/math_fixture.h"

namespace qov::mathtest {
namespace {

using MathIndexSort = MathTest;

std::vector<int> sorted_index(const std::vector<float>& x) {
  std::vector<int> ix(x.size(), 0);
  ranind(static_cast<int>(x.size()), x.data(), ix.data());
  return ix;
}

// The values in the order ix gives must be those std::sort gives, not-a-number
// values last, and ix must be a permutation of 1..n.
void expect_sorted(const std::vector<float>& x, const std::vector<int>& ix, const std::string& what) {
  const int n = static_cast<int>(x.size());
  std::vector<int> perm = ix;
  std::sort(perm.begin(), perm.end());
  std::vector<int> one_to_n(n);
  std::iota(one_to_n.begin(), one_to_n.end(), 1);
  ASSERT_EQ(perm, one_to_n) << what;
  std::vector<float> want = x;
  std::sort(want.begin(), want.end(), [](float a, float b) {
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a < b;
  });
  for (int k = 0; k < n; ++k) {
    const float got = x[ix[k] - 1];
    if (std::isnan(want[k])) {
      ASSERT_TRUE(std::isnan(got)) << what << " at " << k;
    } else {
      ASSERT_EQ(got, want[k]) << what << " at " << k;
    }
  }
}

// The mean-partition sort step by step, on a stack large enough never to
// overflow: the reference for data whose means split every segment.
std::vector<int> mean_partition_reference(const std::vector<float>& x) {
  const int n = static_cast<int>(x.size());
  std::vector<int> ix(n + 1);
  for (int k = 1; k <= n; ++k) ix[k] = k;
  auto v = [&](int k) { return x[ix[k] - 1]; };
  std::vector<int> nx(2 * n + 8);
  nx[1] = n;
  nx[2] = 1;
  int kx = 2;
  for (;;) {
    const int l = nx[kx], r = nx[kx - 1];
    bool pop = l >= r;
    int j = r;
    if (!pop) {
      float sum = 0.0f;
      for (int k = l; k <= r; ++k) sum = sum + v(k);
      const float mean = sum / static_cast<float>(r - l + 1);
      bool any_greater = false, complete = false;
      for (int i = l; i <= r && !complete; ++i) {
        if (!(v(i) > mean)) continue;
        any_greater = true;
        int t = j;
        while (t >= i + 1 && !(v(t) <= mean)) --t;
        if (t >= i + 1) {
          std::swap(ix[i], ix[t]);
          j = t - 1;
          if (i >= j) complete = true;
        } else {
          j = i - 1;
          complete = true;
        }
      }
      pop = !any_greater;
      if (!pop) {
        if (l >= j) {
          nx[kx] = nx[kx] + 1;
        } else {
          nx[kx + 1] = l;
          nx[kx] = j;
          kx = kx + 1;
        }
        continue;
      }
    }
    kx = kx - 1;
    if (kx <= 1) break;
    nx[kx] = nx[kx] + 1;
  }
  return std::vector<int>(ix.begin() + 1, ix.end());
}

TEST_F(MathIndexSort, SmallTables) {
  struct Row {
    std::vector<float> x;
    std::vector<int> ix;
  };
  const Row rows[] = {
      {{3, 1, 2}, {2, 3, 1}},       {{1, 2, 3, 4}, {1, 2, 3, 4}}, {{4, 3, 2, 1}, {4, 3, 2, 1}},
      {{5, 5, 5}, {1, 2, 3}},       {{2, 1, 2, 1}, {4, 2, 3, 1}}, {{7}, {1}},
  };
  for (const Row& r : rows) EXPECT_EQ(sorted_index(r.x), r.ix);
  int ix = 42;
  ranind(0, nullptr, &ix);
  EXPECT_EQ(ix, 42);
}

TEST_F(MathIndexSort, OrdinaryDataGiveTheMeanPartitionResult) {
  std::mt19937 gen(1);
  std::uniform_real_distribution<float> uni(-100, 100);
  std::uniform_int_distribution<int> small(0, 9);
  for (int n : {2, 3, 10, 101, 1000, 3000}) {
    std::vector<float> a(n), b(n), c(n), d(n);
    for (int k = 0; k < n; ++k) {
      a[k] = uni(gen);
      b[k] = static_cast<float>(small(gen));  // many ties
      c[k] = static_cast<float>(k);           // sorted
      d[k] = static_cast<float>(n - k);       // reverse-sorted
    }
    for (const auto& x : {a, b, c, d}) {
      const std::vector<int> ix = sorted_index(x);
      expect_sorted(x, ix, "n = " + std::to_string(n));
      EXPECT_EQ(ix, mean_partition_reference(x)) << "n = " << n;
    }
  }
}

TEST_F(MathIndexSort, AdversarialDataSortWithoutStopping) {
  std::mt19937 gen(6);
  std::vector<std::pair<std::string, std::vector<float>>> cases;
  std::vector<float> powers;
  for (int e = -37; e <= 38; ++e) powers.push_back(std::pow(10.0f, static_cast<float>(e)));
  cases.push_back({"powers of ten", powers});
  std::vector<float> geo(3000), organ(3000), equal(3000, 0.1f), two(3000), huge(3000);
  for (int k = 0; k < 3000; ++k) {
    geo[k] = std::ldexp(1.0f, k / 24);  // each mean splits off only the top few
    organ[k] = static_cast<float>(k < 1500 ? k : 2999 - k);
    two[k] = k % 7 == 0 ? 1.0f + 0x1p-23f : 1.0f + 0x1p-22f;  // adjacent values: a rounded mean
    huge[k] = (k % 2 == 0 ? 3e38f : -3e38f) * (1.0f - static_cast<float>(k) * 1e-5f);  // the sum overflows
  }
  cases.push_back({"geometric", geo});
  std::vector<float> geo_rev(geo.rbegin(), geo.rend());
  cases.push_back({"geometric reversed", geo_rev});
  std::vector<float> geo_shuffled = geo;
  std::shuffle(geo_shuffled.begin(), geo_shuffled.end(), gen);
  cases.push_back({"geometric shuffled", geo_shuffled});
  cases.push_back({"organ pipe", organ});
  cases.push_back({"3000 equal", equal});
  cases.push_back({"two adjacent values", two});
  cases.push_back({"overflowing sum", huge});
  // A slow growth from the smallest subnormal: each mean splits off only the
  // top few dozen values, and only the larger part waiting keeps the stack short.
  std::vector<float> slow(3000);
  for (int k = 0; k < 3000; ++k) slow[k] = static_cast<float>(std::ldexp(std::pow(1.06, k), -149));
  cases.push_back({"slow geometric", slow});
  // Two adjacent values whose sum rounds up: the mean equals the larger.
  const float b1 = 1.0f + 0x1p-23f, b2 = 1.0f + 0x1p-22f;
  cases.push_back({"rounded mean", {b2, b1}});
  cases.push_back({"rounded mean 3", {b2, b1, b2, b1, b1}});
  for (const auto& [name, x] : cases) expect_sorted(x, sorted_index(x), name);
  EXPECT_EQ(sorted_index({b2, b1}), (std::vector<int>{2, 1}));
  EXPECT_EQ(output(), "");
}

TEST_F(MathIndexSort, InfinitiesAndNotANumberLast) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::mt19937 gen(8);
  std::uniform_real_distribution<float> uni(-5, 5);
  std::uniform_int_distribution<int> pick(0, 9);
  std::vector<std::vector<float>> cases = {
      {inf, 1, -inf, nan, 0, inf},
      {nan, nan, nan},
      {inf, inf, -inf, -inf},
      {nan, 2, nan, 1},
      {inf, 3, 2, 1},
  };
  for (int n : {10, 500, 3000}) {
    std::vector<float> x(n);
    for (float& v : x) {
      const int p = pick(gen);
      v = p == 0 ? inf : p == 1 ? -inf : p == 2 ? nan : uni(gen);
    }
    cases.push_back(x);
  }
  for (const auto& x : cases) {
    const std::vector<int> ix = sorted_index(x);
    expect_sorted(x, ix, "size " + std::to_string(x.size()));
  }
  // The not-a-number values keep their first order at the end.
  EXPECT_EQ(sorted_index({nan, 2, nan, 1}), (std::vector<int>{4, 2, 1, 3}));
}

}  // namespace
}  // namespace qov::mathtest
