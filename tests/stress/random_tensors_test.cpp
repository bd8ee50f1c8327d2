// Random tensors (uniform axis directions, uniform r0, repeatable draws) and
// the sort by misfit, including equal and very skewed misfits.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "stress_fixture.h"

namespace qov::stresstest {
namespace {

class SttRandomTest : public StressTest {
 protected:
  void SetUp() override {
    StressTest::SetUp();
    set_type(200, kSttMax);
  }
  static float* column_of(int v) { return sttrcol(sttcol(v)); }
  static float* th() { return column_of(sttblk1.ivthestt); }
  static float* ph() { return column_of(sttblk1.ivphistt); }
  static float* ps() { return column_of(sttblk1.ivpsistt); }
  static float* r0() { return column_of(sttblk1.ivr0stt); }
  static float* ftm() { return column_of(sttblk1.ivftmstt); }
};

// Kolmogorov-Smirnov distance of a sample from the uniform law on [lo, hi].
double ks_uniform(std::vector<double> x, double lo, double hi) {
  std::sort(x.begin(), x.end());
  const double n = static_cast<double>(x.size());
  double d = 0;
  for (std::size_t k = 0; k < x.size(); ++k) {
    const double f = (x[k] - lo) / (hi - lo);
    d = std::fmax(d, std::fmax(std::fabs(f - k / n), std::fabs((k + 1) / n - f)));
  }
  return d;
}

TEST_F(SttRandomTest, AxesAreUniformOnTheSphereAndR0OnTheUnitInterval) {
  rand(3);
  sttrand3(th(), ph(), ps(), r0(), kSttMax, 1, kSttMax);
  eu2se231(sttblk1.sgstt.data(), th(), ph(), ps(), kSttMax, kSttMax);
  const double bound = 1.95 / std::sqrt(double(kSttMax));  // about 0.1 % false alarms
  for (int k = 1; k <= 3; ++k) {
    std::vector<double> z, a;
    for (int i = 1; i <= kSttMax; ++i) {
      double v[3] = {sttblk1.sgstt(1, k, i), sttblk1.sgstt(2, k, i), sttblk1.sgstt(3, k, i)};
      if (v[2] < 0)
        for (double& c : v) c = -c;  // axes are lines: take the lower end
      z.push_back(v[2]);             // sin(plunge), uniform on [0, 1] for a uniform axis
      double az = std::atan2(v[1], v[0]);
      if (az < 0) az += 2 * kPi;
      a.push_back(az);
    }
    EXPECT_LT(ks_uniform(z, 0, 1), bound) << "S" << k << " plunge";
    EXPECT_LT(ks_uniform(a, 0, 2 * kPi), bound) << "S" << k << " azimuth";
  }
  std::vector<double> r;
  for (int i = 0; i < kSttMax; ++i) {
    EXPECT_GE(r0()[i], 0.0f);
    EXPECT_LE(r0()[i], 1.0f);
    EXPECT_GE(th()[i], 0.0f);
    EXPECT_LE(th()[i], anglerad.pi2);
    EXPECT_GE(ph()[i], 0.0f);
    EXPECT_LE(ph()[i], anglerad.pio2);
    EXPECT_GE(ps()[i], -anglerad.pio2);
    EXPECT_LE(ps()[i], anglerad.pio2);
    r.push_back(r0()[i]);
  }
  EXPECT_LT(ks_uniform(r, 0, 1), bound);
}

TEST_F(SttRandomTest, SameSeedSameTensors) {
  rand(11);
  sttrand3(th(), ph(), ps(), r0(), kSttMax, 1, kSttMax);
  const std::vector<float> a(th(), th() + kSttMax), b(ph(), ph() + kSttMax), c(ps(), ps() + kSttMax),
      d(r0(), r0() + kSttMax);
  rand(11);
  sttrand3(th(), ph(), ps(), r0(), kSttMax, 1, kSttMax);
  EXPECT_TRUE(std::equal(a.begin(), a.end(), th()));
  EXPECT_TRUE(std::equal(b.begin(), b.end(), ph()));
  EXPECT_TRUE(std::equal(c.begin(), c.end(), ps()));
  EXPECT_TRUE(std::equal(d.begin(), d.end(), r0()));
  rand(12);
  sttrand3(th(), ph(), ps(), r0(), kSttMax, 1, kSttMax);
  EXPECT_FALSE(std::equal(a.begin(), a.end(), th()));
}

TEST_F(SttRandomTest, RowsTakeFourDrawsEachInOrder) {
  for (int i = 4; i <= 8; ++i) th()[i - 1] = ph()[i - 1] = ps()[i - 1] = r0()[i - 1] = -9.0f;
  rand(5);
  sttrand3(th(), ph(), ps(), r0(), kSttMax, 5, 7);
  rand(5);
  for (int i = 5; i <= 7; ++i) {
    const double u1 = rand(0), u2 = rand(0), u3 = rand(0), u4 = rand(0);
    EXPECT_NEAR(th()[i - 1], 2 * kPi * u1, 2e-6);
    EXPECT_NEAR(ph()[i - 1], std::acos(1 - u2), 2e-6);
    EXPECT_NEAR(ps()[i - 1], kPi * u3 - kPi / 2, 2e-6);
    EXPECT_EQ(r0()[i - 1], static_cast<float>(u4));
  }
  for (int i : {4, 8}) {
    EXPECT_EQ(th()[i - 1], -9.0f);
    EXPECT_EQ(r0()[i - 1], -9.0f);
  }
}

TEST_F(SttRandomTest, AnEmptyRangeDrawsNothing) {
  rand(9);
  sttrand3(th(), ph(), ps(), r0(), kSttMax, 5, 4);
  const float next = rand(0);
  rand(9);
  EXPECT_EQ(next, rand(0));
  // Rows outside the arrays are never written (the sanitizer run checks it).
  float a[10], b[10], c[10], d[10];
  sttrand3(a, b, c, d, 10, -2, 12);
  for (float x : d) {
    EXPECT_GE(x, 0.0f);
    EXPECT_LE(x, 1.0f);
  }
}

// ---- the sort by misfit ------------------------------------------------------

class SttSortTest : public StressTest {
 protected:
  void SetUp() override {
    StressTest::SetUp();
    set_type(203);
    int id = 213;
    stttype(id, 11);  // coordinates and the three horizontal-stress variables do not move
    fio::take_output(6);
  }

 public:
  // The eleven moved columns, in the order theta, phi, psi, r0, ftm, az/pl S1..S3.
  static std::vector<int> moved() {
    const SttBlk1& b = sttblk1;
    return {sttcol(b.ivthestt),   sttcol(b.ivphistt),   sttcol(b.ivpsistt),   sttcol(b.ivr0stt),
            sttcol(b.ivftmstt),   sttcol(b.ivazstt(1)), sttcol(b.ivplstt(1)), sttcol(b.ivazstt(2)),
            sttcol(b.ivplstt(2)), sttcol(b.ivazstt(3)), sttcol(b.ivplstt(3))};
  }
  static std::vector<int> kept() {
    const SttBlk1& b = sttblk1;
    return {sttcol(b.ivccstt(1)), sttcol(b.ivccstt(2)), sttcol(b.ivccstt(3)), sttcol(b.ivazshstt)};
  }
  // Row i of every column gets a value telling its row and column; frames too.
  static void fill(int n, const std::vector<float>& misfit) {
    sttblk1.nstt = n;
    for (int i = 1; i <= n; ++i) {
      for (int j : moved()) sttblk1.rstt(i, j) = 100.0f * i + j;
      for (int j : kept()) sttblk1.rstt(i, j) = 100.0f * i + j;
      sttblk1.rstt(i, sttcol(sttblk1.ivftmstt)) = misfit[static_cast<std::size_t>(i - 1)];
      for (int e = 0; e < 9; ++e) sttblk1.sgstt.slab(i)[e] = 10.0f * i + e;
      for (int c = 1; c <= 3; ++c) sttblk1.istt(i, c) = 10 * i + c;
      sttblk2.cstt(i, 1) = "label " + std::to_string(i);
    }
  }
  // Row i holds the tensor that was in row `from` (misfit as given).
  static void expect_from(int i, int from, float misfit) {
    for (int j : moved()) {
      if (j == sttcol(sttblk1.ivftmstt)) continue;
      EXPECT_EQ(sttblk1.rstt(i, j), 100.0f * from + j) << "row " << i << " column " << j;
    }
    EXPECT_EQ(sttblk1.rstt(i, sttcol(sttblk1.ivftmstt)), misfit) << "row " << i;
    for (int e = 0; e < 9; ++e) EXPECT_EQ(sttblk1.sgstt.slab(i)[e], 10.0f * from + e) << "row " << i;
  }
  // What stays with the row.
  static void expect_unmoved(int i) {
    for (int j : kept()) EXPECT_EQ(sttblk1.rstt(i, j), 100.0f * i + j) << "row " << i;
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(sttblk1.istt(i, c), 10 * i + c);
    EXPECT_TRUE(sttblk2.cstt(i, 1) == "label " + std::to_string(i));
  }
};

TEST_F(SttSortTest, KeepsTheBestInIncreasingMisfit) {
  fill(3, {5, 1, 3});
  sttsort(2, 3);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(sttblk1.istt(1, 4), 2);
  EXPECT_EQ(sttblk1.istt(2, 4), 3);
  EXPECT_EQ(sttblk1.istt(3, 4), 1);
  expect_from(1, 2, 1);
  expect_from(2, 3, 3);
  expect_from(3, 3, 3);  // row 3 keeps its tensor, which now stands twice
  for (int i = 1; i <= 3; ++i) expect_unmoved(i);
  EXPECT_EQ(sttblk1.nstt, 3);
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 213);
}

TEST_F(SttSortTest, EqualMisfitsMayExchangeTheirOrder) {
  fill(3, {2, 1, 1});
  sttsort(3, 3);
  expect_from(1, 3, 1);
  expect_from(2, 2, 1);
  expect_from(3, 1, 2);
  for (int i = 1; i <= 3; ++i) expect_unmoved(i);
}

TEST_F(SttSortTest, OneTensorIsRewrittenWithItself) {
  fill(2, {4, 0});
  sttsort(1, 1);
  EXPECT_EQ(sttblk1.istt(1, 4), 1);
  expect_from(1, 1, 4);
  expect_from(2, 2, 0);
}

TEST_F(SttSortTest, BrokenPreconditionsChangeNothing) {
  fill(3, {3, 2, 1});
  sttsort(3, 2);
  sttsort(0, 3);
  sttsort(1, kSttMax + 1);
  EXPECT_EQ(count_of(output(), "==> NO ACTION"), 3u);
  for (int i = 1; i <= 3; ++i) expect_from(i, i, 4.0f - i);
}

// Sorts 3000 misfits in a child process: a stop of the program inside the sort
// (exit status 0) is then told apart from a sort that returns.
void sort_all_and_check(const std::vector<float>& misfit) {
  const int n = kSttMax;
  const int jth = SttSortTest::moved()[0];
  const int jft = SttSortTest::moved()[4];
  for (int i = 1; i <= n; ++i) {
    sttblk1.rstt(i, jth) = static_cast<float>(i);
    sttblk1.rstt(i, jft) = misfit[static_cast<std::size_t>(i - 1)];
    sttblk1.sgstt(1, 1, i) = static_cast<float>(i);
  }
  sttsort(n, n);
  std::set<int> seen;
  bool ok = true;
  for (int i = 1; i <= n; ++i) {
    const int from = static_cast<int>(sttblk1.rstt(i, jth));
    ok = ok && from >= 1 && from <= n && seen.insert(from).second;
    ok = ok && sttblk1.rstt(i, jft) == misfit[static_cast<std::size_t>(from - 1)];
    ok = ok && sttblk1.sgstt(1, 1, i) == static_cast<float>(from);
    if (i > 1) ok = ok && sttblk1.rstt(i - 1, jft) <= sttblk1.rstt(i, jft);
  }
  std::exit(ok ? 42 : 43);
}

TEST_F(SttSortTest, ThreeThousandEqualMisfits) {
  const std::vector<float> m(kSttMax, 12.5f);
  EXPECT_EXIT(sort_all_and_check(m), ::testing::ExitedWithCode(42), "");
}

TEST_F(SttSortTest, SkewedMisfits) {
  std::vector<std::vector<float>> cases;
  std::vector<float> m(kSttMax);
  // Halving misfits: every partition by the mean splits off one value.
  for (int i = 0; i < kSttMax; ++i) m[static_cast<std::size_t>(i)] = std::ldexp(180.0f, -(i % 150));
  cases.push_back(m);
  std::reverse(m.begin(), m.end());
  cases.push_back(m);
  // Increasing halvings, sorted already.
  for (int i = 0; i < kSttMax; ++i) m[static_cast<std::size_t>(i)] = std::ldexp(180.0f, -149 + i * 150 / kSttMax);
  cases.push_back(m);
  // All but one at 0.
  std::fill(m.begin(), m.end(), 0.0f);
  m[1234] = 180.0f;
  cases.push_back(m);
  // Two groups of equal values.
  for (int i = 0; i < kSttMax; ++i) m[static_cast<std::size_t>(i)] = (i % 7 == 0) ? 179.0f : 0.5f;
  cases.push_back(m);
  for (std::size_t c = 0; c < cases.size(); ++c)
    EXPECT_EXIT(sort_all_and_check(cases[c]), ::testing::ExitedWithCode(42), "") << "case " << c;
}

}  // namespace
}  // namespace qov::stresstest
