// Filling a histogram: the bin of every value against floor((v - xmin) / w),
// the tolerances at both ends, the statistics, completion and the extent.
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "support/histogram_fixture.h"

namespace qov::hsttest {
namespace {

using FillingTest = HistogramTest;

int bin_count_sum(int ihst) {
  int n = 0;
  for (int k = 1; k <= blkhst8.nbinhst0(blkhst8.ixhst0(ihst)); ++k) n += blkhst8.nycthst0(k, ihst);
  return n;
}

TEST_F(FillingTest, RandomValuesFallInTheBinOfTheFormula) {
  store_of(2);
  axis(1, -90.0f, 90.0f, 36);
  axis(2, 0.0f, 1.0f, 100);
  std::mt19937 gen(20261217);
  for (int ihst : {1, 2}) {
    const int ix = blkhst8.ixhst0(ihst);
    const int nb = blkhst8.nbinhst0(ix);
    const double lo = blkhst8.xbndhst0(1, ix), hi = blkhst8.xbndhst0(nb + 1, ix);
    const double w = (hi - lo) / nb;
    std::uniform_real_distribution<float> u(static_cast<float>(lo), static_cast<float>(hi));
    std::vector<float> v(5000);
    for (float& x : v) x = u(gen);
    std::vector<int> expect(static_cast<std::size_t>(nb) + 1, 0);
    double mean = 0;
    int checked = 0;
    for (float x : v) {
      mean += x;
      const double q = (x - lo) / w;
      // Away from the bounds (the running sums differ from k w by rounding).
      if (std::fabs(q - std::round(q)) < 1e-3) continue;
      ++checked;
      ++expect[static_cast<std::size_t>(std::floor(q)) + 1];
    }
    mean /= static_cast<double>(v.size());
    hstclear(ihst);
    // Offered one at a time for the first half, as one column for the rest.
    for (std::size_t i = 0; i < v.size() / 2; ++i) hstadd(&v[i], 1, ihst);
    hstadd(v.data() + v.size() / 2, static_cast<int>(v.size() - v.size() / 2), ihst);
    hstcompend(ihst);
    EXPECT_EQ(out(), "");
    EXPECT_EQ(blkhst8.ntothst0(ihst), 5000);
    EXPECT_EQ(blkhst8.nrejhst0(ihst), 0);
    EXPECT_EQ(bin_count_sum(ihst), 5000);
    EXPECT_GT(checked, 4500);
    int near_bounds = 0;
    for (int k = 1; k <= nb; ++k) near_bounds += blkhst8.nycthst0(k, ihst) - expect[static_cast<std::size_t>(k)];
    EXPECT_EQ(near_bounds, 5000 - checked);
    for (int k = 1; k <= nb; ++k) EXPECT_GE(blkhst8.nycthst0(k, ihst), expect[static_cast<std::size_t>(k)]) << k;
    EXPECT_NEAR(blkhst8.avghst0(ihst), mean, 1e-4 * (hi - lo));
    EXPECT_EQ(blkhst8.itypehst0(ihst), 2);
    EXPECT_EQ(blkhst8.labelhst0(6, ihst), "N = 5000");
    int most = 0, least = 1 << 30;
    for (int k = 1; k <= nb; ++k) {
      most = std::max(most, blkhst8.nycthst0(k, ihst));
      least = std::min(least, blkhst8.nycthst0(k, ihst));
    }
    EXPECT_EQ(blkhst8.modehst0(ihst), most);
    EXPECT_EQ(blkhst8.minihst0(ihst), least);
    EXPECT_EQ(blkhst8.ymaxhst0(ihst), static_cast<float>(most));  // y-extent type 1
  }
}

TEST_F(FillingTest, BoundaryTable) {
  store_of(3);
  axis(1, 0.0f, 90.0f, 18);
  axis(2, 0.0f, 360.0f, 72);
  axis(3, 0.0f, 1.0f, 10);  // near 1 the tolerances hold as written
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int ihst;
    float v;
    int bin;          // 0: rejected
    const char* msg;  // a line of the frame, or nullptr for none
  };
  const Case cases[] = {
      {1, 0.0f, 1, nullptr},
      {1, 5.0f, 2, nullptr},  // an inner bound opens its bin
      {1, 85.0f, 18, nullptr},
      {1, 84.99999f, 17, nullptr},
      {1, 90.0f, 18, nullptr},
      {1, -2e-6f, 1, nullptr},
      {1, -3e-6f, 1, "Value below lowest histogram bin"},
      {1, -1e-5f, 1, "==> Value added to first bin"},
      {1, -1.1e-5f, 0, "VALUE BELOW LOWEST HISTOGRAM BIN"},
      {1, 90.00001f, 18, "==> Value added to last bin"},  // one step above 90: past 90 + 2e-6 (= 90)
      {1, 90.0f + 1e-4f, 0, "VALUE ABOVE HIGHEST HISTOGRAM BIN"},
      {1, nan, 0, "==> Value is discarded"},
      {3, 1.0f + 2e-6f, 10, nullptr},
      {3, 1.0f + 3e-6f, 10, "Value above highest histogram bin"},
      {3, 1.0f + 1e-5f, 10, " but close enough"},
      {3, 1.0f + 1.1e-5f, 0, "VALUE ABOVE HIGHEST HISTOGRAM BIN"},
      {3, 0.1f, 2, nullptr},
      {3, std::nextafter(0.1f, 0.0f), 1, nullptr},
      {2, 360.0f, 72, nullptr},
      {2, std::nextafter(360.0f, 400.0f), 0, "highest bin value =      360.000"},
      {2, 355.0f, 72, nullptr},
      {2, std::nextafter(355.0f, 0.0f), 71, nullptr},
  };
  for (const Case& c : cases) {
    hstclear(c.ihst);
    hstadd(&c.v, 1, c.ihst);
    const std::string t = out();
    const int nb = blkhst8.nbinhst0(blkhst8.ixhst0(c.ihst));
    for (int k = 1; k <= nb; ++k) EXPECT_EQ(blkhst8.nycthst0(k, c.ihst), k == c.bin ? 1 : 0) << c.v << " bin " << k;
    EXPECT_EQ(blkhst8.ntothst0(c.ihst), c.bin ? 1 : 0) << c.v;
    EXPECT_EQ(blkhst8.nrejhst0(c.ihst), c.bin ? 0 : 1) << c.v;
    if (c.msg) EXPECT_TRUE(contains(t, c.msg)) << c.v << t;
    else EXPECT_EQ(t, "") << c.v;
  }
}

TEST_F(FillingTest, TheSearchOfABatchAgreesWithTheScanOfSingleValues) {
  store_of(2);
  axis(1, 1000.0f, 1000.5f, 180);  // bounds so close that rounding shows in the running sum
  blkhst8.ixhst0(2) = 1;
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> u(999.9999f, 1000.5001f);
  std::vector<float> v(20000);
  for (float& x : v) x = u(gen);
  hstclear(1);
  hstclear(2);
  hstadd(v.data(), static_cast<int>(v.size()), 1);
  for (float x : v) hstadd(&x, 1, 2);
  out();
  for (int k = 1; k <= 180; ++k) EXPECT_EQ(blkhst8.nycthst0(k, 1), blkhst8.nycthst0(k, 2)) << k;
  EXPECT_EQ(blkhst8.ntothst0(1), blkhst8.ntothst0(2));
  EXPECT_EQ(blkhst8.ntothst0(1) + blkhst8.nrejhst0(1), 20000);
}

TEST_F(FillingTest, CountsStayAtTheLargestInteger) {
  store_of(1);
  axis(1, 0.0f, 10.0f, 10);
  hstclear(1);
  constexpr int kMax = std::numeric_limits<int>::max();
  blkhst8.nycthst0(1, 1) = kMax - 1;
  blkhst8.ntothst0(1) = kMax - 1;
  blkhst8.nrejhst0(1) = kMax - 1;
  const float v[4] = {0.5f, 0.5f, 20.0f, 20.0f};
  hstadd(v, 4, 1);
  out();
  EXPECT_EQ(blkhst8.nycthst0(1, 1), kMax);
  EXPECT_EQ(blkhst8.ntothst0(1), kMax);
  EXPECT_EQ(blkhst8.nrejhst0(1), kMax);
  EXPECT_EQ(blkhst8.nycthst0(2, 1), 0);
}

TEST_F(FillingTest, CompletionStatesAndTheExtent) {
  store_of(3);
  axis(1, 0.0f, 30.0f, 3);
  // All rejected: no data, average 0, "N = 0", ymax 0 under type 1.
  const float out_of_range[2] = {-5.0f, 50.0f};
  hstclear(1);
  hstadd(out_of_range, 2, 1);
  EXPECT_EQ(blkhst8.itypehst0(1), 1);
  out();
  hstcompend(1);
  EXPECT_TRUE(in_order(out(), {"nb of retained data    =   0", "nb of rejected data    =   2",
                               "==> SETTING AVERAGE    =        0.000"}));
  EXPECT_EQ(blkhst8.ymaxhst0(1), 0.0f);
  EXPECT_EQ(blkhst8.labelhst0(6, 1), "N = 0");
  EXPECT_EQ(blkhst8.itypehst0(1), 2);
  // Type 3 with every bin filled: the lower extent is the smallest count.
  blkhst8.nyextyphst0(1) = 3;
  const float v[6] = {1, 11, 12, 21, 22, 23};
  hstclear(1);
  hstadd(v, 6, 1);
  hstadd(v, 0, 1);
  hstcompend(1);
  EXPECT_EQ(blkhst8.yminhst0(1), 1.0f);
  EXPECT_EQ(blkhst8.ymaxhst0(1), 3.0f);
  // Adding after a completion accumulates and the state goes back to 1.
  hstadd(v, 1, 1);
  EXPECT_EQ(blkhst8.nycthst0(1, 1), 2);
  EXPECT_EQ(blkhst8.itypehst0(1), 1);
  // A bad number changes nothing; the extent falls back on the last in use.
  hstclear(4);
  EXPECT_TRUE(in_order(out(), {"histogram nb =   4", "nb is outside [   1 ,   3 ]", "==> EXITING WITHOUT ACTION"}));
  EXPECT_EQ(blkhst8.nycthst0(1, 1), 2);
  float x1, x2, y1, y2;
  int h = 9;
  axis(3, -1.0f, 2.0f, 3);
  ghstsize(x1, x2, y1, y2, h);
  EXPECT_TRUE(contains(out(), "==> RESET histogram nb =   3"));
  EXPECT_EQ(h, 3);
  EXPECT_EQ(x1, -1.0f);
  EXPECT_EQ(x2, 2.0f);
  EXPECT_EQ(y2, 10.0f);
  // No histogram in use: the frame and the default extent.
  int nb = 0;
  shstnb(nb, 1);
  h = 1;
  x1 = x2 = y1 = y2 = 5;
  ghstsize(x1, x2, y1, y2, h);
  EXPECT_TRUE(contains(out(), "==> EXITING WITHOUT ACTION"));
  EXPECT_EQ(h, 1);
  EXPECT_EQ(x1, 0.0f);
  EXPECT_EQ(x2, 10.0f);
  EXPECT_EQ(y1, 0.0f);
  EXPECT_EQ(y2, 10.0f);
}

TEST_F(FillingTest, AReplacedNumberIsWrittenBackIntoTheQuantitysSlot) {
  standard();
  int nb = 3;
  shstnb(nb, 1);
  float x1, x2, y1, y2;
  ghstsize(x1, x2, y1, y2, qovhisblk.ihstnum(2));  // the dip histogram, 5, is no longer in use
  EXPECT_TRUE(contains(out(), "==> RESET histogram nb =   3"));
  EXPECT_EQ(qovhisblk.ihstnum(2), 3);
  EXPECT_EQ(x2, 180.0f);  // the extent of histogram 3
}

}  // namespace
}  // namespace qov::hsttest
