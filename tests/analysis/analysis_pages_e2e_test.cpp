// The one-tensor and all-tensor pages of the analysis through the real qov:
// the text block of each tensor, the Mohr points of both nodal planes in
// their colours, the fault and tensor numbers of the nets as options 56
// and 66 ask, and the data and r0 that the pages of one tensor name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "analysis_run_fixture.h"

namespace qov::e2e {
namespace {

using namespace analysisrun;
using support::centre_of;

TEST(AnalysisPagesRun, TextBlockOfEachTensorGivesItsAnglesAndItsThreeAxes) {
  // The three tensors superposed on one page.
  const QovRun run = run_qov(cat({load(false), "16\ny\n301\n\np.ps\n99\n9999\n\n"}), files(false, "p.ps"));
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::vector<std::string> ls = lines_of(run.masked);
  for (std::size_t it = 0; it < kTensors.size(); ++it) {
    SCOPED_TRACE(testing::Message() << "tensor " << it + 1);
    const std::string head = " Stress tensor no.      " + std::to_string(it + 1);
    const auto at = std::find(ls.begin(), ls.end(), head);
    ASSERT_NE(at, ls.end()) << run.masked;
    const std::size_t k = static_cast<std::size_t>(at - ls.begin());
    ASSERT_LT(k + 9, ls.size());
    EXPECT_EQ(ls[k + 3], "  theta    phi    psi");
    std::istringstream angles(ls[k + 4]);
    double th = 0, ph = 0, ps = 0;
    angles >> th >> ph >> ps;
    EXPECT_NEAR(th, kTensors[it].theta, 0.05);
    EXPECT_NEAR(ph, kTensors[it].phi, 0.05);
    EXPECT_NEAR(ps, kTensors[it].psi, 0.05);
    EXPECT_EQ(ls[k + 5], "   Si   azimut plunge");
    for (int s = 1; s <= 3; ++s) {
      std::istringstream row(ls[k + 5 + static_cast<std::size_t>(s)]);
      int n = 0;
      double az = 0, pl = 0;
      row >> n >> az >> pl;
      EXPECT_EQ(n, s) << ls[k + 5 + static_cast<std::size_t>(s)];
      EXPECT_LT(line_angle(refgeo::axis_dir(az, pl), refgeo::axis_vector(kTensors[it], s)), 0.08) << "S" << s;
    }
    EXPECT_EQ(ls[k + 9], " " + std::string(20, '='));
  }
}

TEST(AnalysisPagesRun, MohrPointsOfEachPlaneAreDrawnInItsColourAtItsStresses) {
  // Both planes, colours by nodal plane (55: 1), the first tensor, code 301.
  const QovRun run =
      run_qov(cat({load(true), "57\ny\n55\n1\n61\n1\n62\n1\n301\n\nm.ps\n99\n9999\n\n"}), files(true, "m.ps"));
  ASSERT_EQ(run.status, 0) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u) << run.masked;
  const std::vector<PsPath> paths = support::ps_paths(run.kept[0].content);
  // The Mohr points are the only circles (20 points) of the page: plane 1's,
  // then plane 2's, each fault in turn.
  std::vector<PsPath> marks;
  for (const PsPath& p : paths)
    if (p.points.size() == 20) marks.push_back(p);
  ASSERT_EQ(marks.size(), 2 * kFaults.size());
  // The map from (normal, shear stress) to the page, equal scales, from the
  // points of plane 1 (least squares of x = a + s sn, y = b + s tau).
  const auto stress = [](int p, std::size_t j) {
    const Fault f = plane_of(kFaults[j], p);
    return std::array<double, 2>{refgeo::normal_stress(f, kTensors[0]), refgeo::shear_stress(f, kTensors[0])};
  };
  double n = 0, su = 0, sv = 0, sx = 0, sy = 0, suu = 0, svv = 0, sux = 0, svy = 0;
  for (std::size_t j = 0; j < kFaults.size(); ++j) {
    const auto [u, v] = stress(1, j);
    const auto [x, y] = centre_of(marks[j]);
    n += 1, su += u, sv += v, sx += x, sy += y, suu += u * u, svv += v * v, sux += u * x, svy += v * y;
  }
  // Normal equations of (a, b, s).
  const double s = ((sux - su * sx / n) + (svy - sv * sy / n)) / ((suu - su * su / n) + (svv - sv * sv / n));
  const double a = (sx - s * su) / n, b = (sy - s * sv) / n;
  ASSERT_GT(s, 10.0);
  for (int p = 1; p <= 2; ++p) {
    for (std::size_t j = 0; j < kFaults.size(); ++j) {
      SCOPED_TRACE(testing::Message() << "plane " << p << " fault " << j + 1);
      const PsPath& m = marks[static_cast<std::size_t>(p - 1) * kFaults.size() + j];
      const auto [u, v] = stress(p, j);
      const auto [x, y] = centre_of(m);
      EXPECT_NEAR(x, a + s * u, 0.05);
      EXPECT_NEAR(y, b + s * v, 0.05);
      EXPECT_EQ(m.rgb, marks[static_cast<std::size_t>(p - 1) * kFaults.size()].rgb);
    }
  }
  EXPECT_NE(marks.front().rgb, marks.back().rgb);
}

// The count of a text on the first page of a plot file.
long texts(const std::string& ps, const std::string& t) {
  const std::vector<std::string> all = support::ps_page_texts(ps, 1);
  return std::count(all.begin(), all.end(), t);
}

TEST(AnalysisPagesRun, FaultAndTensorNumbersOfTheNetsFollowOptions56And66) {
  struct Case {
    const char* what;
    // Set first: the first tensor alone for a one-tensor page; the faults
    // as poles (53: 2), whose symbols carry their numbers.
    std::string options;
    int code, option;                                // the page, the option switched off in the second run
    std::vector<std::pair<std::string, long>> more;  // texts the option on draws more often
  };
  const std::vector<Case> cases = {
      {"one tensor, stress ids", "61\n1\n62\n1\n", 301, 66, {{"1", 3}}},
      {"all tensors, fault ids on the poles", "53\n2\n", 201, 56, {{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}}},
      {"all tensors, stress ids", "", 201, 66, {{"1", 3}, {"2", 3}, {"3", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string ps[2];
    for (int off = 0; off <= 1; ++off) {
      const std::string set = off ? cat({std::to_string(c.option), "\n0\n"}) : "";
      const QovRun run = run_qov(cat({load(false), c.options, set, std::to_string(c.code), "\n\nids.ps\n99\n9999\n\n"}),
                                 files(false, "ids.ps"));
      ASSERT_EQ(run.status, 0) << run.masked;
      ASSERT_EQ(run.kept.size(), 1u) << run.masked;
      ps[off] = run.kept[0].content;
    }
    for (const auto& [t, n] : c.more) EXPECT_EQ(texts(ps[0], t) - texts(ps[1], t), n) << "\"" << t << "\"";
  }
}

// The pages of one tensor name it among the three in their information
// lines; those of one fault and one tensor (400, 401) name both, and label
// the net of the tensor's axes with its r0 as the table gives it.
TEST(AnalysisPagesRun, PagesOfOneTensorNameItAndItsR0) {
  struct Case {
    const char* what;
    std::string answers;  // the page code and its page questions
    int fault;            // the fault of the pages (0: all of them, no r0 label)
  };
  const Case cases[] = {
      {"300", "300\n\np.ps\n0\n0\n", 0},
      {"400, fault 1", "51\n1\n52\n1\n400\n\np.ps\n0\n0\n", 1},
      {"401, fault 5", "51\n5\n401\n\np.ps\n0\n0\n", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QovRun run = run_qov(cat({load(false), c.answers, "99\n9999\n\n"}), files(false, "p.ps"));
    ASSERT_EQ(run.status, 0) << run.masked;
    ASSERT_EQ(run.kept.size(), 1u) << run.masked;
    for (std::size_t it = 0; it < kTensors.size(); ++it) {
      const std::vector<std::string> t = support::ps_page_texts(run.kept[0].content, static_cast<int>(it) + 1);
      const auto shows = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); };
      EXPECT_TRUE(shows("Data nb " + std::to_string(it + 1) + " from total of 3")) << "page " << it + 1;
      if (c.fault == 0) continue;
      EXPECT_TRUE(shows("Data nb " + std::to_string(c.fault) + " from total of 5")) << "page " << it + 1;
      char r0[32];
      std::snprintf(r0, sizeof r0, "r0 = %.2f", kTensors[it].r0);
      EXPECT_TRUE(shows(r0)) << "page " << it + 1 << ": " << r0;
    }
  }
}

}  // namespace
}  // namespace qov::e2e
