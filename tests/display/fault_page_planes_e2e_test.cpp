// The planes of focal mechanisms on the fault pages (111) through the real
// qov: the title of page 101 names the active plane; side by side (61: 3),
// each column of page 100 shows the poles of its own plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/ps_paths.h"
#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::e2e {
namespace {

using support::circle_of;

TEST(FaultPagePlanesRun, TheTitleNamesTheActivePlane) {
  struct Case {
    int type, plane;
    const char *title, *other;
  };
  const Case cases[] = {
      {300, 1, "1st nodal plane", "2nd nodal plane"},
      {300, 2, "2nd nodal plane", "1st nodal plane"},
      {320, 2, "2nd conjugate plane", "1st conjugate plane"},
  };
  // Two mechanisms, each plane 2 the auxiliary plane of plane 1.
  const std::string table =
      " 'two mechanisms'\n 'strike_1'\t'dip_1'\t'rake_1'\t'strike_2'\t'dip_2'\t'rake_2'\n"
      " 0\t45\t-90\t180\t45\t-90\n 90\t90\t0\t0\t90\t180\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " plane " << c.plane);
    // The table; the fault display with the active plane set (60: 100, the
    // plane, 99), then page 101 on a new plot.
    const std::string input =
        cat({"\n100\n100\n", std::to_string(c.type), "\n99\n1000\nm.txt\n\n\n\n99\n111\n60\n100\n",
             std::to_string(c.plane), "\n99\n101\n\nf.ps\n99\n9999\n\n"});
    const QovRun run = run_qov(input, {.files = {{"m.txt", table}}, .read_back = {"f.ps"}});
    ASSERT_EQ(run.status, 0) << run.masked;
    ASSERT_EQ(run.kept.size(), 1u) << run.masked;
    const std::vector<std::string> texts = support::ps_page_texts(run.kept[0].content, 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), c.title), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), c.other), 0);
  }
}

TEST(FaultPagePlanesRun, SideBySideEachColumnShowsThePolesOfItsOwnPlane) {
  using refgeo::kD2R;
  // Mechanisms whose plane 2 is given as the auxiliary plane of plane 1.
  refgeo::Fault planes[3][2] = {{{30, 60, -140}}, {{0, 45, 30}}, {{200, 35, -45}}};
  for (auto& m : planes) m[1] = refgeo::auxiliary_of(m[0]);
  std::string table = " 'mechanisms'\n 'strike_1'\t'dip_1'\t'rake_1'\t'strike_2'\t'dip_2'\t'rake_2'\n";
  for (const auto& m : planes) {
    char row[128];
    std::snprintf(row, sizeof row, " %g\t%g\t%g\t%g\t%g\t%g\n", m[0].strike, m[0].dip, m[0].rake, m[1].strike, m[1].dip,
                  m[1].rake);
    table += row;
  }
  // Side by side (61: 3), page 100: great circles, poles and slips of plane
  // 1 on the left, of plane 2 on the right.
  const QovRun run = run_qov("\n100\n100\n300\n99\n1000\nm.txt\n\n\n\n99\n111\n61\n3\n100\n\nf.ps\n99\n9999\n\n",
                             {.files = {{"m.txt", table}}, .read_back = {"f.ps"}});
  ASSERT_EQ(run.status, 0) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u) << run.masked;
  const std::vector<support::PsPath> paths = support::ps_paths(run.kept[0].content);
  // The six net frames (200 points), the left column top to bottom, then the
  // right one; the symbols of a net are drawn after its frame.
  const std::vector<std::size_t> nets = support::net_frames(paths);
  ASSERT_EQ(nets.size(), 6u);
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(testing::Message() << "plane " << p);
    const std::size_t net = nets[p == 1 ? 1 : 4];
    const auto [cx, cy, r] = circle_of(paths[net]);
    const std::vector<std::array<double, 2>> symbols = support::symbol_centres(paths, net, nets[p == 1 ? 2 : 5]);
    ASSERT_EQ(symbols.size(), 3u);
    for (std::size_t j = 0; j < 3; ++j) {
      // The downward normal in the equal-area net, lower hemisphere, north up.
      const refgeo::Fault& f = planes[j][p - 1];
      const refgeo::V3 n = refgeo::normal_of(f.strike * kD2R, f.dip * kD2R);
      const double az = std::atan2(n.y, n.x), rho = r * std::sqrt(2.0) * std::sin(std::acos(n.z) / 2.0);
      const double x = cx + rho * std::sin(az), y = cy + rho * std::cos(az);
      EXPECT_NEAR(symbols[j][0], x, 0.1) << "mechanism " << j + 1;
      EXPECT_NEAR(symbols[j][1], y, 0.1) << "mechanism " << j + 1;
    }
  }
}

}  // namespace
}  // namespace qov::e2e
