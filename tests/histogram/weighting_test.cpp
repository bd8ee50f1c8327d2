// Area weighting: weights against band areas computed in double precision,
// flat weighted histograms of uniformly spread axes, and the refusals.
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/histogram_fixture.h"
#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::hsttest {
namespace {

using WeightingTest = HistogramTest;

using refgeo::kPi;

// Band area of [x1, x2] degrees: plunge sin x2 - sin x1, dip cos x1 - cos x2.
double band(double x1, double x2, int kind) {
  const double a = x1 * kPi / 180.0, b = x2 * kPi / 180.0;
  return kind == 1 ? std::sin(b) - std::sin(a) : std::cos(a) - std::cos(b);
}

// The fourth TAB-separated field of each bin line of a report.
std::vector<std::string> weight_column(const std::string& report) {
  std::vector<std::string> column;
  for (const std::string& line : e2e::lines_of(report)) {
    const std::vector<std::string> fields = e2e::split_tabs(line);
    if (fields.size() == 4 && fields[3].find("Weight") == std::string::npos) column.push_back(fields[3]);
  }
  return column;
}

class Weighted : public WeightingTest {
 protected:
  // Histogram 1 the source, 2 the target, both on axis 1.
  void pair(float xmin, float xmax, int nbin) {
    store_of(2);
    axis(1, xmin, xmax, nbin);
    blkhst8.ixhst0(2) = 1;
    hstclear(1);
  }
};

TEST_F(Weighted, DipWeightsAndCountsOfTenDataPerBin) {
  pair(0.0f, 90.0f, 18);
  std::vector<float> v;
  for (int i = 0; i < 18; ++i)
    for (int j = 0; j < 10; ++j) v.push_back(5.0f * i + 0.25f + 0.5f * j);
  hstadd(v.data(), static_cast<int>(v.size()), 1);
  hstcompend(1);
  hstweight(2, 1, 2);
  EXPECT_EQ(out(), "");
  const double ref = band(85, 90, 2);
  const double printed[18] = {22.904, 7.654, 4.616, 3.322, 2.611, 2.164, 1.859, 1.641, 1.479,
                              1.355,  1.259, 1.185, 1.126, 1.081, 1.048, 1.023, 1.008, 1.0};
  const int counts[18] = {229, 77, 46, 33, 26, 22, 19, 16, 15, 14, 13, 12, 11, 11, 10, 10, 10, 10};
  // The weights as the report of the weighted copy prints them.
  runinfo3com = RunInfo3Com{};
  smaininfo2("qov        ", "38.4", "2024-09-14");
  int h1 = 2, h2 = 2;
  hstwrite(6, h1, h2, 1);
  const std::vector<std::string> column = weight_column(out());
  ASSERT_EQ(column.size(), 18u);
  for (int i = 1; i <= 18; ++i) {
    const double w = ref / band(5.0 * (i - 1), 5.0 * i, 2);
    EXPECT_NEAR(blkhst8.weight1(i), w, 2e-5 * w) << i;
    char shown[16];
    std::snprintf(shown, sizeof shown, "%10.3f", printed[i - 1]);
    EXPECT_EQ(column[i - 1], shown) << i;
    EXPECT_EQ(blkhst8.nycthst0(i, 2), static_cast<int>(std::floor(w * 10 + 0.5))) << i;
    EXPECT_EQ(blkhst8.nycthst0(i, 2), counts[i - 1]) << i;
  }
  EXPECT_EQ(blkhst8.ntothst0(2), 584);
  EXPECT_EQ(blkhst8.modehst0(2), 229);
  EXPECT_EQ(blkhst8.minihst0(2), 10);
  EXPECT_EQ(blkhst8.ymaxhst0(2), 229.0f);
  EXPECT_EQ(blkhst8.sumhst0(2), blkhst8.sumhst0(1));
  EXPECT_EQ(blkhst8.avghst0(2), blkhst8.avghst0(1));
  EXPECT_EQ(blkhst8.itypehst0(2), 12);
  EXPECT_EQ(blkhst8.labelhst0(8, 2), "Dip weighted N");
  EXPECT_EQ(blkhst8.labelhst0(5, 2), "test axis");
  // Weighting again gives the same target.
  hstweight(2, 1, 2);
  EXPECT_EQ(blkhst8.ntothst0(2), 584);
}

TEST_F(Weighted, PlungeAxisAcrossTheHorizontal) {
  pair(-90.0f, 90.0f, 36);
  hstcompend(1);
  out();
  hstweight(2, 1, 1);
  EXPECT_EQ(out(), "");
  EXPECT_NEAR(blkhst8.weight1(18), 1.0f, 1e-5);
  EXPECT_NEAR(blkhst8.weight1(19), 1.0f, 1e-5);
  EXPECT_NEAR(blkhst8.weight1(1), band(-5, 0, 1) / band(-90, -85, 1), 1e-3);
  for (int i = 1; i <= 18; ++i) EXPECT_NEAR(blkhst8.weight1(i), blkhst8.weight1(37 - i), 1e-3 * blkhst8.weight1(i));
  EXPECT_EQ(blkhst8.itypehst0(2), 11);
}

// The chi-square of weighted counts W(i) = w(i) c(i) against the flat
// expectation N ref: sum (W - E)^2 / (w E), 17 degrees of freedom.
double flat_chi2(int kind) {
  const double ref = kind == 1 ? band(0, 5, 1) : band(85, 90, 2);
  double chi2 = 0;
  for (int i = 1; i <= 18; ++i) {
    const double e = 100000.0 * ref;
    const double w = blkhst8.weight1(i), wc = blkhst8.nycthst0(i, 2);
    chi2 += (wc - e) * (wc - e) / (w * e);
  }
  return chi2;
}

TEST_F(Weighted, UniformAxesGiveFlatWeightedHistograms) {
  // Axes uniform on the lower hemisphere: z = sin(plunge) uniform in [0, 1];
  // planes with such poles dip by 90 - plunge.
  std::mt19937_64 gen(4242);
  std::uniform_real_distribution<double> z(0.0, 1.0);
  std::vector<float> plunge(100000), dip(100000);
  for (std::size_t i = 0; i < plunge.size(); ++i) {
    const double p = std::asin(z(gen)) * 180.0 / kPi;
    plunge[i] = static_cast<float>(p);
    dip[i] = static_cast<float>(90.0 - p);
  }
  for (int kind : {1, 2}) {
    pair(0.0f, 90.0f, 18);
    const std::vector<float>& v = kind == 1 ? plunge : dip;
    hstadd(v.data(), static_cast<int>(v.size()), 1);
    hstcompend(1);
    hstweight(2, 1, kind);
    EXPECT_EQ(out(), "");
    EXPECT_LT(flat_chi2(kind), 40.79) << kind;  // the 0.1 % point of chi-square with 17 degrees
    // Unweighted, the same data are far from flat.
    double raw = 0;
    const double e = 100000.0 / 18.0;
    for (int i = 1; i <= 18; ++i) raw += (blkhst8.nycthst0(i, 1) - e) * (blkhst8.nycthst0(i, 1) - e) / e;
    EXPECT_GT(raw, 1000.0) << kind;
  }
}

TEST_F(Weighted, RefusalsLeaveTheTargetAsItWas) {
  pair(0.0f, 90.0f, 18);
  const float v = 45.0f;
  hstadd(&v, 1, 1);
  blkhst8.nycthst0(3, 2) = 9;
  struct Case {
    int target, source, kind;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {2, 5, 2, {"initial histogram nb         =   5", "nb is outside [   1 ,   2 ]", "==> EXITING WITHOUT ACTION"}},
      {0, 1, 2, {"weighted histogram nb        =   0", "==> EXITING WITHOUT ACTION"}},
      {1, 1, 2, {"initial  histogram nb =   1", "weighted histogram nb =   1", "==> EXITING WITHOUT ACTION"}},
      {2, 1, 3, {"weight type           =   3", "type is outside [1, 2]"}},
  };
  for (const Case& c : cases) {
    hstweight(c.target, c.source, c.kind);
    EXPECT_TRUE(in_order(out(), c.lines));
    EXPECT_EQ(blkhst8.nycthst0(3, 2), 9);
    EXPECT_EQ(blkhst8.nycthst0(10, 1), 1);  // the source keeps its counts
  }
  blkhst8.ixhst0(2) = 2;
  hstweight(2, 1, 2);
  EXPECT_TRUE(in_order(out(), {"initial  X index      =   1", "weighted X index      =   2", "==> DIFFERENT X AXIS"}));
  blkhst8.ixhst0(2) = 1;
  hstclear(1);
  hstweight(2, 1, 2);
  EXPECT_TRUE(in_order(out(), {"histogram type       =   0", "initial type < 1"}));
  EXPECT_EQ(blkhst8.nycthst0(3, 2), 9);
}

TEST_F(Weighted, NonPositiveBandStopsWithTheTargetCleared) {
  pair(-90.0f, 90.0f, 36);
  const float v = 10.0f;
  hstadd(&v, 1, 1);
  blkhst8.nycthst0(3, 2) = 9;
  hstweight(2, 1, 2);
  EXPECT_TRUE(in_order(out(), {"Dip area correction problem", "Interval nb =   1", "         X1 =      -90.000",
                               "Area = cos(X1)-cos(X2)       -0.087", "==> EXITING WITHOUT ACTION"}));
  EXPECT_EQ(blkhst8.nycthst0(3, 2), 0);
  EXPECT_EQ(blkhst8.itypehst0(2), 0);
  axis(1, 0.0f, 180.0f, 36);
  hstclear(1);
  hstadd(&v, 1, 1);
  hstweight(2, 1, 1);
  EXPECT_TRUE(in_order(out(), {"Plunge area correction problem:", "Interval nb =  19"}));
}

}  // namespace
}  // namespace qov::hsttest
