// Misfit per fault and global misfit: the name of the misfit variable, the
// per-fault error by plane choice and error type, the global misfit over all
// or the best share of the data (checked with std::sort), and the resets.
#include "support/misfit_fixture.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace qov::misfittest {
namespace {

// The expected values are rebuilt here in plain single-precision loops from the per-fault errors
// that sttonfs2 left in column 11, so the tests can ask for exact equality with ftm. Tensor and
// fault numbers start at 1, vector indices at 0.
class MisfitStepTest : public MisfitTest {
 protected:
  static const FsxsttBlk& rb() { return fsxsttblk; }
  // Returns a copy, so a later run that rewrites column 11 does not change the errors already
  // taken.
  static std::vector<float> errors(int it, int n) { return std::vector<float>(fsxsttcol(it, 11), fsxsttcol(it, 11) + n); }
  // The global misfit of the n smallest errors, smallest first, in single precision.
  static float best_share(std::vector<float> e, int n, int type) {
    // The vector is passed by value, so the caller's fault order survives. Sorting matters for the
    // average too: single-precision sums depend on the order of their terms, and the results are
    // compared exactly.
    std::sort(e.begin(), e.end());
    float g = 0.0f;
    for (int k = 0; k < n; ++k) g = type == 1 ? g + e[static_cast<std::size_t>(k)] : std::max(g, e[static_cast<std::size_t>(k)]);
    return type == 1 ? g / static_cast<float>(n) : g;
  }
  // The global misfit of all errors, in fault order.
  static float all_faults(const std::vector<float>& e, int type) {
    // Kept apart from best_share because the order of summation differs: with type 1 the same
    // errors added smallest first may round to another last digit.
    float g = 0.0f;
    for (float x : e) g = type == 1 ? g + x : std::max(g, x);
    return type == 1 ? g / static_cast<float>(e.size()) : g;
  }
  // Per-fault errors given directly: the plane choice without a rule keeps them.
  static void given_errors(int it, const std::vector<float>& e) {
    // Must follow setup, which is given a plane choice of its own. With choices 1 to 4 sttonfs2
    // would replace these values by angles from the stresses.
    fsinvblk.ifp2inva = 5;
    for (std::size_t k = 0; k < e.size(); ++k) res(static_cast<int>(k) + 1, it, 11) = e[k];
  }
};

// The names compared are ten characters long: short ones end in a blank, and at 100 percent the
// sign no longer fits, as in "ftm1.100.0".
TEST(FtmName, PlaneChoiceAndPercentage) {
  struct Case {
    int ifp;
    float pct;
    const char* name;
  } cases[] = {{1, 100, "ftm1.100.0"}, {3, 50, "ftm3.50.0%"}, {2, 5, "ftm2.5.0% "},
               {4, 80, "ftm4.80.0%"},  {1, 0.5f, "ftm1.0.5% "}, {5, 7.5f, "ftm5.7.5% "}};
  for (const Case& c : cases) EXPECT_EQ(ftmname_of(c.ifp, c.pct).str(), c.name) << c.ifp << " " << c.pct;
}

TEST_F(MisfitStepTest, PerFaultErrorByPlaneChoice) {
  std::mt19937 gen(31);
  const int n = 150, m = 4;
  random_faults(gen, 300, n);
  random_tensors(gen, m);
  for (int ifp = 1; ifp <= 4; ++ifp) {
    for (int iftm = 1; iftm <= 2; ++iftm) {
      setup(100, 1, ifp, iftm);
      sttonfs2(1, m, 1);
      EXPECT_EQ(output(), "");
      for (int it = 1; it <= m; ++it) {
        double sum = 0;
        for (int i = 1; i <= n; ++i) {
          const float a1 = res(i, it, rb().kdrake(1)), a2 = res(i, it, rb().kdrake(2));
          // Plane choice 1 or 2 takes that plane's angle, 3 the mean and 4 the smaller. Angles of
          // 80 and 100 give 90 under choice 3 but 80 under choice 4.
          float e = ifp == 1 ? a1 : ifp == 2 ? a2 : ifp == 3 ? (a1 + a2) * 0.5f : std::min(a1, a2);
          // The bound is strict: an error of exactly 90 counts as 180. The mean of 80 and 100 thus
          // becomes 180, while their minimum becomes 0.
          if (iftm == 2) e = e < 90.0f ? 0.0f : 180.0f;
          ASSERT_EQ(res(i, it, 11), e) << ifp << " " << iftm << " " << it << " " << i;
          sum += e;
        }
        EXPECT_NEAR(ftm(it), sum / n, 1e-3);
      }
    }
  }
  // Both and best planes of data with one plane: the angle of that plane.
  random_faults(gen, 100, n);
  // The loop above ended with error type 2, which would turn the angles compared below into 0 or
  // 180.
  fsinvblk.iftm2inva = 1;
  for (int ifp : {3, 4}) {
    fsinvblk.ifp2inva = ifp;
    sttonfs2(1, m, 2);
    for (int i = 1; i <= n; ++i) ASSERT_EQ(res(i, 2, 11), res(i, 2, rb().kdrake(1))) << ifp;
  }
}

TEST_F(MisfitStepTest, FaultErrorTypesOnGivenErrors) {
  std::mt19937 gen(2);
  random_tensors(gen, 1);
  fault_type(110, 7);
  for (int i = 1; i <= 7; ++i) set_plane(i, 1, 10 * i, 50, 20);
  const float range = static_cast<float>(20 * kD2R);
  // The range is stored in radians although the errors are in degrees, so it must be set as 20 *
  // kD2R to take 20 degrees off.
  for (int i = 1; i <= 7; ++i) fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivrkrgfs)) = range;
  const std::vector<float> given = {89.9f, 90.0f, 15.0f, 35.0f, 0.0f, 180.0f, 120.0f};
  setup(100, 1, 1, 2);
  given_errors(1, given);
  sttonfs2(1, 1, 1);
  EXPECT_EQ(errors(1, 7), (std::vector<float>{0, 180, 0, 0, 0, 180, 180}));
  setup(100, 1, 1, 3);
  // Given again because the run before overwrote column 11 with zeros and 180s.
  given_errors(1, given);
  sttonfs2(1, 1, 1);
  // Each value is the given error less 20, but not below 0: 89.9 gives 69.9, 35 gives 15, and 15
  // lies within the range and gives 0.
  const std::vector<double> expected = {69.9, 70, 0, 15, 0, 160, 100};
  for (int i = 1; i <= 7; ++i) EXPECT_NEAR(res(i, 1, 11), expected[static_cast<std::size_t>(i - 1)], 1e-4) << i;
  EXPECT_EQ(output(), "");
}

TEST_F(MisfitStepTest, GlobalMisfitOverAllFaults) {
  std::mt19937 gen(17);
  const int n = 257, m = 6;
  random_faults(gen, 300, n);
  random_tensors(gen, m);
  for (int type = 1; type <= 2; ++type) {
    setup(100, type, 4, 1);
    sttonfs2(1, m, 1);
    for (int it = 1; it <= m; ++it) {
      const std::vector<float> e = errors(it, n);
      // Exact equality requires the engine to add the errors in fault order when all data are
      // used.
      EXPECT_EQ(ftm(it), all_faults(e, type)) << "type " << type << " tensor " << it;
      if (type == 1) {
        EXPECT_NEAR(ftm(it), std::accumulate(e.begin(), e.end(), 0.0) / n, 1e-3);
      } else {
        EXPECT_EQ(ftm(it), *std::max_element(e.begin(), e.end()));
      }
    }
  }
  EXPECT_EQ(output(), "");
}

TEST_F(MisfitStepTest, GlobalMisfitOverTheBestShare) {
  std::mt19937 gen(19);
  const int n = 300, m = 12;
  random_faults(gen, 300, n);
  random_tensors(gen, m);
  for (float pct : {90.0f, 33.3f, 1.0f}) {
    for (int type = 1; type <= 2; ++type) {
      setup(pct, type, 3, 1);
      const int nbest = fsinvblk.n2inva;
      // Makes sure that a true share is taken, so that the selection of the smallest errors is
      // exercised and not the path over all data.
      ASSERT_LT(nbest, n);
      sttonfs2(1, m, 1);
      for (int it = 1; it <= m; ++it)
        EXPECT_EQ(ftm(it), best_share(errors(it, n), nbest, type)) << pct << " % type " << type << " tensor " << it;
      // The order of the last tensor's errors stays in the fault set's work column.
      const std::vector<float> e = errors(m, n);
      std::vector<int> order(n);
      for (int k = 1; k <= n; ++k) order[static_cast<std::size_t>(k - 1)] = fsblk1.ifs(k, 2);
      // Sorting a copy shows that each fault number from 1 to n occurs once; the unsorted order is
      // still needed to check that the errors never decrease along it.
      std::vector<int> sorted = order;
      std::sort(sorted.begin(), sorted.end());
      std::vector<int> all(n);
      std::iota(all.begin(), all.end(), 1);
      EXPECT_EQ(sorted, all);
      for (int k = 1; k < n; ++k)
        EXPECT_LE(e[static_cast<std::size_t>(order[k - 1] - 1)], e[static_cast<std::size_t>(order[k] - 1)]);
    }
  }
  EXPECT_EQ(output(), "");
}

// Equal errors around the n-th place: the misfit does not depend on their order.
TEST_F(MisfitStepTest, TiesAroundTheShare) {
  std::mt19937 gen(1);
  random_tensors(gen, 3);
  fault_type(300, 10);
  for (int i = 1; i <= 10; ++i) {
    set_plane(i, 1, 10, 40, 30);
    set_plane(i, 2, 100, 50, -20);
  }
  // Sorted, these are 5, 10, five times 20, 30, 40, 50. Half of ten data is five, so the cut falls
  // among the 20s: the average is 75 / 5 = 15 and the maximum 20.
  const std::vector<float> e = {30, 10, 20, 20, 20, 50, 20, 5, 20, 40};
  for (int type = 1; type <= 2; ++type) {
    setup(50, type, 1, 1);
    for (int it = 1; it <= 3; ++it) {
      std::vector<float> shuffled = e;
      // Each tensor gets the same errors in another order, so all three must reach the same
      // misfit.
      std::shuffle(shuffled.begin(), shuffled.end(), gen);
      given_errors(it, shuffled);
    }
    sttonfs2(1, 3, 1);
    const float g = best_share(e, 5, type);
    for (int it = 1; it <= 3; ++it) EXPECT_EQ(ftm(it), g) << type;
  }
  // The last pass was type 2, whose result is the fifth smallest error.
  EXPECT_EQ(ftm(1), 20.0f);
}

TEST_F(MisfitStepTest, MoreDataToExplainThanData) {
  std::mt19937 gen(6);
  const int n = 40, m = 5;
  random_faults(gen, 100, n);
  random_tensors(gen, m);
  setup(100, 1, 1, 1);
  // Set after setup to put the count out of step with the data: 45 wanted, 40 present.
  fsinvblk.n2inva = n + 5;
  sttonfs2(1, m, 1);
  const std::string out = output();
  // One report for five tensors: the count is corrected once for the call, not per tensor.
  EXPECT_EQ(count_of(out, "ERROR"), 1);
  EXPECT_NE(out.find(" total nb of data =     40\n nb of data to invert =     45\n"
                     " ==> reset nb of data to invert =     40\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(fsinvblk.n2inva, n);
  for (int it = 1; it <= m; ++it) EXPECT_EQ(ftm(it), all_faults(errors(it, n), 1));
}

TEST_F(MisfitStepTest, NoDatumToExplainTakesTheSmallestError) {
  std::mt19937 gen(7);
  const int n = 20, m = 2;
  random_faults(gen, 100, n);
  random_tensors(gen, m);
  setup(100, 1, 1, 1);
  fsinvblk.n2inva = 0;  // as left by the start-up, before any caller refreshed it
  sttonfs2(1, m, 1);
  const std::string out = output();
  EXPECT_EQ(count_of(out, "ERROR"), 1);
  EXPECT_NE(out.find(" nb of data to invert =      0\n ==> reset nb of data to invert =      1\n"), std::string::npos);
  for (int it = 1; it <= m; ++it) {
    const std::vector<float> e = errors(it, n);
    // With the count reset to 1, the average is that of a single datum, the one with the smallest
    // error.
    EXPECT_EQ(ftm(it), *std::min_element(e.begin(), e.end()));
  }
}

TEST_F(MisfitStepTest, UnknownGlobalTypeBecomesTheAverage) {
  std::mt19937 gen(9);
  const int n = 30, m = 3;
  random_faults(gen, 100, n);
  random_tensors(gen, m);
  // The two percentages take the reset through both paths, all data and the best share.
  for (float pct : {100.0f, 50.0f}) {
    setup(pct, 1, 1, 1);
    fsinvblk.iftmg2inva = 0;
    sttonfs2(1, m, 1);
    const std::string out = output();
    EXPECT_EQ(count_of(out, "ERROR"), 1) << pct;
    EXPECT_NE(out.find(" global error index =    0\n ==> reset global error index =    1\n"), std::string::npos);
    EXPECT_EQ(fsinvblk.iftmg2inva, 1);
    for (int it = 1; it <= m; ++it) {
      const std::vector<float> e = errors(it, n);
      EXPECT_EQ(ftm(it), pct == 100.0f ? all_faults(e, 1) : best_share(e, fsinvblk.n2inva, 1)) << pct;
    }
  }
}

TEST_F(MisfitStepTest, RakeRangeErrorWithoutRakeRanges) {
  std::mt19937 gen(12);
  const int n = 25, m = 7;
  random_faults(gen, 100, n);
  random_tensors(gen, m);
  setup(100, 1, 1, 1);
  fsinvblk.iftm2inva = 3;  // chosen before these data were loaded
  sttonfs2(1, m, 1);
  const std::string out = output();
  // This message comes once per tensor, unlike the single report for a wrong count or global type.
  EXPECT_EQ(count_of(out, "WARNING"), m);
  EXPECT_NE(out.find(" inversion parameters:\n iftm2inva   =    3\n ftm type    = rake range difference\n"
                     " with fault data:\n Rake range  = F\n Data name   = FAULT+SLIP               \n"
                     " Data ID     =  100\n ==>INCORRECT DATA TYPE\n ==>USING STANDARD RAKE ERROR INSTEAD\n"),
            std::string::npos)
      << out;
  for (int it = 1; it <= m; ++it)
    for (int i = 1; i <= n; ++i) ASSERT_EQ(res(i, it, 11), res(i, it, rb().kdrake(1)));
  // The fallback to the standard error leaves the setting alone, whereas a wrong n2inva or
  // iftmg2inva is overwritten.
  EXPECT_EQ(fsinvblk.iftm2inva, 3);
}

TEST(AscendingErrors, SortsLikeStdSort) {
  std::mt19937 gen(13);
  std::uniform_real_distribution<float> u(0, 180);
  std::vector<std::vector<float>> sets;
  std::vector<float> v(3000);
  for (float& x : v) x = u(gen);
  sets.push_back(v);
  sets.push_back(std::vector<float>(50, 37.5f));
  sets.push_back(std::vector<float>(40, 0.0f));
  for (float& x : v) x = x < 170 ? x * 1e-4f : 180.0f;  // most values crowd the first buckets
  sets.push_back(v);
  for (float& x : v) x = u(gen) < 90 ? 0.0f : 180.0f;
  sets.push_back(v);
  sets.push_back({42.0f});
  // Tiny, zero and largest finite values together: spreading values over buckets must neither
  // overflow nor lose the order of the small ones.
  sets.push_back({3.0f, 1e-30f, 0.0f, std::numeric_limits<float>::max(), 2.0f});
  for (const std::vector<float>& s : sets) {
    // The fill of -1 is no valid error, so a place left unwritten shows up in the comparison.
    std::vector<float> out(s.size(), -1.0f), ref = s;
    std::sort(ref.begin(), ref.end());
    ASSERT_TRUE(ascending_errors(out.data(), s.data(), static_cast<int>(s.size())));
    EXPECT_EQ(out, ref) << s.size();
  }
  // Negative zero is refused too, though it compares equal to 0; a plain test for less than zero
  // would let it through.
  for (float bad : {-1.0f, -0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    std::vector<float> s = {1.0f, bad, 2.0f}, out(3, -1.0f);
    EXPECT_FALSE(ascending_errors(out.data(), s.data(), 3)) << bad;
    // A refusal must leave the output untouched, even though the bad value comes after a good one.
    EXPECT_EQ(out, std::vector<float>(3, -1.0f));
  }
}

}  // namespace
}  // namespace qov::misfittest
