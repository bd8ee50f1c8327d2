// Euler angles read from a tensor table outside their ranges, through the
// real qov: the table written back holds theta in [0, 360), phi in [0, 90]
// and psi in [-90, 90], with the principal axes the given angles make.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::e2e {
namespace {

using refgeo::Tensor;

TEST(EulerRangeRun, AnglesOutsideTheirRangesAreWrittenInsideThemWithTheSameAxes) {
  struct Case {
    Tensor given;
    double theta, phi, psi;  // as written, degrees
  };
  // theta by whole turns; phi past 180 turns the frame over (theta + 180,
  // 360 - phi, psi + 180) and then past 90 (theta + 180, 180 - phi, -psi);
  // psi by half turns (the axes as lines stay).
  const std::vector<Case> cases = {
      {{-30, 40, 20, 0.5}, 330, 40, 20},   {{400, 30, -10, 0.3}, 40, 30, -10}, {{725, 10, -80, 0.2}, 5, 10, -80},
      {{-390, 60, 70, 0.7}, 330, 60, 70},  {{10, 200, 0, 0.4}, 10, 20, 0},     {{50, 30, -300, 0.6}, 50, 30, 60},
      {{-100, 120, 30, 0.5}, 80, 60, -30},
  };
  std::string table = " 'out of range'\n 'theta'\t'phi'\t'psi'\t'r0'\n";
  for (const Case& c : cases) {
    char row[96];
    std::snprintf(row, sizeof row, " %g\t%g\t%g\t%g\n", c.given.theta, c.given.phi, c.given.psi, c.given.r0);
    table += row;
  }
  const QovRun run = run_qov("\n200\n100\n200\n99\n1000\nin.txt\n\n\n\n99\n201\n1000\nout.txt\n\n99\n9999\n",
                             {.files = {{"in.txt", table}}, .read_back = {"out.txt"}});
  ASSERT_EQ(run.status, 0) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u) << run.masked;
  const std::vector<std::string> ls = lines_of(run.kept[0].content);
  ASSERT_EQ(ls.size(), cases.size() + 2) << run.kept[0].content;
  const std::vector<std::string> names = split_tabs(ls[1]);
  const auto column = [&](const std::string& name) {
    for (std::size_t k = 0; k < names.size(); ++k)
      if (names[k].find("'" + name + "'") != std::string::npos) return k;
    ADD_FAILURE() << "no column " << name << " in " << ls[1];
    return std::size_t{0};
  };
  const std::size_t jt = column("theta"), jp = column("phi"), js = column("psi");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(ls[i + 2]);
    const std::vector<std::string> f = split_tabs(ls[i + 2]);
    ASSERT_EQ(f.size(), names.size());
    const Tensor written{std::stod(f[jt]), std::stod(f[jp]), std::stod(f[js]), c.given.r0};
    EXPECT_NEAR(written.theta, c.theta, 0.0005);
    EXPECT_NEAR(written.phi, c.phi, 0.0005);
    EXPECT_NEAR(written.psi, c.psi, 0.0005);
    EXPECT_GE(written.theta, 0.0);
    EXPECT_LT(written.theta, 360.0);
    // The written angles and the written axes make the axes of the given angles.
    for (int k = 1; k <= 3; ++k) {
      const refgeo::V3 want = refgeo::axis_vector(c.given, k);
      EXPECT_LT(refgeo::line_angle(refgeo::axis_vector(written, k), want), 0.002) << "S" << k;
      const std::string s = std::string(1, 'S').append(std::to_string(k));
      const refgeo::V3 axis =
          refgeo::axis_dir(std::stod(f[column(s + ".azimuth")]), std::stod(f[column(s + ".plunge")]));
      EXPECT_LT(refgeo::line_angle(axis, want), 0.002) << s;
    }
  }
}

}  // namespace
}  // namespace qov::e2e
