// The error box of the one-tensor page (300 code 301) through the real qov:
// each curve read back from the PostScript file against the slip-shear
// angles of a double-precision computation, with superposed tensors and with
// both nodal planes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/ps_paths.h"
#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::e2e {
namespace {

using refgeo::Fault;
using refgeo::kD2R;
using refgeo::Tensor;
using refgeo::V3;
using support::PsPath;

const std::vector<Fault> kFaults = {{30, 60, -140}, {0, 45, 30}, {120, 80, 100}, {200, 35, -45}, {90, 70, 10}};
const std::vector<Tensor> kTensors = {{10, 20, 30, 0.3}, {100, 60, -20, 0.5}, {200, 80, 45, 0.9}};

// The auxiliary plane of a fault: its normal is the fault's slip and its
// slip the fault's normal, both turned over when the slip rises so that the
// normal points down (none of the faults here slips horizontally).
Fault auxiliary(const Fault& f) {
  const double s = f.strike * kD2R, d = f.dip * kD2R;
  V3 n = refgeo::slip_of(f), u = refgeo::normal_of(s, d);
  if (n.z < 0) n = -1.0 * n, u = -1.0 * u;
  const double d2 = std::acos(std::fmin(1.0, n.z));
  const double s2 = std::atan2(n.x, -n.y);
  double strike = s2 / kD2R;
  if (strike < 0) strike += 360;
  return {strike, d2 / kD2R, refgeo::rake_of(u, s2, d2) / kD2R};
}

std::string table(bool fps) {
  std::string t = fps ? " 'mechanisms'\n 'strike_1'\t'dip_1'\t'rake_1'\t'strike_2'\t'dip_2'\t'rake_2'\n"
                      : " 'faults'\n 'strike'\t'dip'\t'rake'\n";
  for (const Fault& f : kFaults) {
    char row[160];
    const Fault a = auxiliary(f);
    if (fps)
      std::snprintf(row, sizeof row, " %.6f\t%.6f\t%.6f\t%.6f\t%.6f\t%.6f\n", f.strike, f.dip, f.rake, a.strike, a.dip,
                    a.rake);
    else std::snprintf(row, sizeof row, " %.6f\t%.6f\t%.6f\n", f.strike, f.dip, f.rake);
    t += row;
  }
  return t;
}

std::string tensor_table() {
  std::string t = " 'tensors'\n 'theta'\t'phi'\t'psi'\t'r0'\n";
  for (const Tensor& x : kTensors) {
    char row[96];
    std::snprintf(row, sizeof row, " %g\t%g\t%g\t%g\n", x.theta, x.phi, x.psi, x.r0);
    t += row;
  }
  return t;
}

// The error box is subplot 13 of the page layout, from (3.5, 3.5) to
// (17.5, 9.5) cm at 28.35 points a cm; its X axis the fault numbers from 0 to
// nfs + 1, its Y axis the angular error from 0 to 180 degrees.
constexpr double kCm = 28.35;
constexpr double kX0 = 3.5 * kCm, kX1 = 17.5 * kCm, kY0 = 3.5 * kCm, kY1 = 9.5 * kCm;
double x_of(int j) { return kX0 + (kX1 - kX0) * j / static_cast<double>(kFaults.size() + 1); }
double y_of(double degrees) { return kY0 + (kY1 - kY0) * degrees / 180.0; }

// The curves against the fault number drawn at the abscissae of the box.
std::vector<PsPath> box_curves(const std::vector<PsPath>& paths) {
  std::vector<PsPath> out;
  for (const PsPath& p : paths) {
    if (p.filled || p.points.size() != kFaults.size()) continue;
    bool along = true;
    for (std::size_t j = 0; j < p.points.size(); ++j)
      along = along && std::fabs(p.points[j][0] - x_of(static_cast<int>(j) + 1)) < 0.02;
    if (along) out.push_back(p);
  }
  return out;
}

TEST(ErrorDiagramsRun, EveryCurveOfEveryTensorLiesInTheBoxAtItsAngles) {
  struct Case {
    const char* what;
    bool superpose, both;
  };
  const Case cases[] = {
      {"three tensors superposed", true, false},
      {"both nodal planes, a page a tensor", false, true},
      {"both nodal planes, superposed", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string faults = c.both ? "100\n100\n300\n99\n1000\nf.txt\n" : "100\n1\n1000\nf.txt\n";
    const std::string options = cat({c.superpose ? "16\ny\n" : "", c.both ? "57\ny\n" : ""});
    // The later tensors of pages not superposed each ask for a new page.
    const std::string pages = c.superpose ? "" : "0\n0\n";
    const std::string input =
        cat({"\n", faults, std::string(13, '\n'), "99\n", "200\n100\n200\n99\n1\n1000\nt.txt\n\n\n\n99\n", "300\n",
             options, "301\n\nbox.ps\n", pages, "99\n9999\n\n"});
    QovOptions o;
    o.files = {{"f.txt", table(c.both)}, {"t.txt", tensor_table()}};
    o.read_back = {"box.ps"};
    o.timeout_seconds = 60;
    const QovRun run = run_qov(input, o);
    ASSERT_EQ(run.status, 0) << run.masked;
    ASSERT_EQ(run.kept.size(), 1u) << run.masked;
    const std::vector<PsPath> curves = box_curves(support::ps_paths(run.kept[0].content));
    const std::size_t per_tensor = c.both ? 3 : 1;
    ASSERT_EQ(curves.size(), per_tensor * kTensors.size());
    for (std::size_t it = 0; it < kTensors.size(); ++it) {
      // Per plane the angle between shear stress and slip, then the error of
      // the start-up set-up: that angle on the first plane.
      std::vector<std::vector<double>> want;
      if (c.both) {
        for (int p = 1; p <= 2; ++p) {
          std::vector<double> d;
          for (const Fault& f : kFaults) d.push_back(refgeo::slip_shear_angle(p == 1 ? f : auxiliary(f), kTensors[it]));
          want.push_back(d);
        }
      }
      std::vector<double> e;
      for (const Fault& f : kFaults) e.push_back(refgeo::slip_shear_angle(f, kTensors[it]));
      want.push_back(e);
      for (std::size_t k = 0; k < per_tensor; ++k) {
        const PsPath& got = curves[it * per_tensor + k];
        SCOPED_TRACE(testing::Message() << "tensor " << it + 1 << " curve " << k + 1);
        EXPECT_EQ(got.page, c.superpose ? 1 : static_cast<int>(it) + 1);
        for (std::size_t j = 0; j < kFaults.size(); ++j) {
          EXPECT_NEAR(got.points[j][1], y_of(want[k][j]), 0.03) << "fault " << j + 1;
          EXPECT_GE(got.points[j][1], kY0 - 0.01);
          EXPECT_LE(got.points[j][1], kY1 + 0.01);
        }
      }
      if (c.both) {
        // Each plane in its own colour, the error in another.
        const PsPath &p1 = curves[it * 3], &p2 = curves[it * 3 + 1], &err = curves[it * 3 + 2];
        EXPECT_NE(p1.rgb, p2.rgb);
        EXPECT_NE(p1.rgb, err.rgb);
        EXPECT_NE(p2.rgb, err.rgb);
      }
    }
  }
}

}  // namespace
}  // namespace qov::e2e
