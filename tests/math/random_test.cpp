// Random draws: the draw formula on given generator values, the range and
// spread of the 16-bit generator, and seeding that makes draws repeatable.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/random16.h"
#include "support/math_fixture.h"

namespace qov::mathtest {
namespace {

class MathRandom : public MathTest {
 protected:
  void TearDown() override {
    set_random_source(nullptr);
    MathTest::TearDown();
  }
};

int scripted_value = 0;
int scripted() { return scripted_value; }

TEST_F(MathRandom, DrawFormulaOnGeneratorValues) {
  set_random_source(scripted);
  struct Row {
    int k;
    float want;
  };
  const Row rows[] = {{-32767, 0.0f}, {0, 0.5f}, {32767, 1.0f}, {1, 32768.0f / 65534.0f}};
  for (const Row& r : rows) {
    scripted_value = r.k;
    EXPECT_EQ(rand(0), r.want) << r.k;
    EXPECT_EQ(rand(-3), r.want) << r.k;
  }
}

TEST_F(MathRandom, IndexDrawsStayInsideTheirRange) {
  set_random_source(scripted);
  struct Row {
    int k, n, want;
  };
  const Row rows[] = {{32767, 10, 10}, {-32767, 10, 1}, {0, 10, 6}, {32767, 1, 1}, {32767, 3000, 3000}, {5, 0, 1}};
  for (const Row& r : rows) {
    scripted_value = r.k;
    EXPECT_EQ(rand_index(r.n), r.want) << r.k << " " << r.n;
  }
}

std::vector<float> draws(int n) {
  std::vector<float> v(n);
  for (float& x : v) x = rand(0);
  return v;
}

TEST_F(MathRandom, SeedingMakesDrawsRepeatable) {
  rand(1);
  const std::vector<float> a = draws(1000);
  rand(1);
  const std::vector<float> b = draws(1000);
  rand(2);
  const std::vector<float> c = draws(1000);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // Draws that follow one another differ (the generator moves on).
  EXPECT_NE(std::vector<float>(a.begin(), a.begin() + 500), std::vector<float>(a.begin() + 500, a.end()));
}

TEST_F(MathRandom, GeneratorRangeAndSpread) {
  rand(17);
  const int n = 1 << 20;
  int lo = 0, hi = 0;
  long long sum = 0;
  std::vector<int> bins(16, 0);
  for (int k = 0; k < n; ++k) {
    const int v = Random();
    ASSERT_GE(v, -32767);
    ASSERT_LE(v, 32767);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    sum += v;
    ++bins[std::min((v + 32767) / 4096, 15)];
  }
  EXPECT_EQ(lo, -32767);
  EXPECT_EQ(hi, 32767);
  EXPECT_LT(std::fabs(static_cast<double>(sum) / n), 100.0);  // mean 0, spread about 19000/sqrt(n)
  // Each of 16 bins about n/16 draws; a chi-square with 15 degrees of freedom stays well below 50.
  double chi2 = 0;
  for (int b = 0; b < 16; ++b) {
    const double expect = n * (b < 15 ? 4096.0 : 4095.0) / 65535.0;
    chi2 += (bins[b] - expect) * (bins[b] - expect) / expect;
  }
  EXPECT_LT(chi2, 50.0);
  for (float x : draws(10000)) {
    ASSERT_GE(x, 0.0f);
    ASSERT_LE(x, 1.0f);
  }
}

TEST_F(MathRandom, InitstateRefusesATooSmallBuffer) {
  char small[4];
  char big[256];
  EXPECT_EQ(initstate(5, small, sizeof small), nullptr);
  initstate(5, big, sizeof big);
  const int first = Random();
  initstate(5, big, sizeof big);
  EXPECT_EQ(Random(), first);
}

}  // namespace
}  // namespace qov::mathtest
