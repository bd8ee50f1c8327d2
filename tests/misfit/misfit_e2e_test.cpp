// The misfit through the real program: fault data with rake ranges, the
// set-up of the analysis menu (70), and the per-fault and global errors of
// the result table (100) against double-precision stresses; planes without
// shear, in the global misfit and in the result table's listings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::e2e {
namespace {

using refgeo::Fault;
using refgeo::Tensor;

// A fault datum with its half rake range, degrees.
struct RangedFault {
  Fault f;
  double half;
};

// Type 110 (strike, dip, rake, half rake range) chosen in the input menu,
// its column table read; one tensor table ("Si(Euler)+r0").
const std::string kLoadRanged =
    "\n100\n100\n110\n99\n1\n1000\nfaults.txt\n\n\n\n\n\n\n\n\n\n\n\n\n\n99\n"
    "200\n100\n200\n99\n1\n1000\ntensors.txt\n\n\n\n99\n";

QovOptions ranged_files(const std::vector<RangedFault>& faults, const Tensor& t) {
  std::ostringstream f, s;
  f << " 'Ranged faults'\n 'strike'\t'dip'\t'rake'\t'half range'\n";
  for (const RangedFault& x : faults)
    f << " " << x.f.strike << " " << x.f.dip << " " << x.f.rake << " " << x.half << "\n";
  s << " 'One tensor'\n 'theta' 'phi' 'psi' 'r0'\n " << t.theta << " " << t.phi << " " << t.psi << " " << t.r0 << "\n";
  QovOptions o;
  o.files = {{"faults.txt", f.str()}, {"tensors.txt", s.str()}};
  o.read_back = {"fsxstt_out.txt"};
  return o;
}

// The numbers of the first record after the line `head` whose first field is
// 1 (the record of tensor 1), from its third field on.
std::vector<double> first_record_after(const std::vector<std::string>& ls, const std::string& head) {
  std::size_t k = 0;
  while (k < ls.size() && ls[k].rfind(head, 0) != 0) ++k;
  for (++k; k < ls.size(); ++k) {
    const std::vector<std::string> f = split_tabs(ls[k]);
    if (f.size() < 3 || std::atoi(f[0].c_str()) != 1) continue;
    std::vector<double> v;
    for (std::size_t j = 2; j < f.size(); ++j) v.push_back(std::strtod(f[j].c_str(), nullptr));
    return v;
  }
  return {};
}

// Each datum's error is its slip-shear angle beyond its own half range (0
// within it), and the global error their average: the ranges differ from
// datum to datum, the last one wider than its angle.
TEST(MisfitProgram, RakeRangeErrorTakesEachDatumsOwnRange) {
  const std::vector<RangedFault> faults = {
      {{30, 60, -140}, 5}, {{0, 45, 30}, 40}, {{120, 80, 100}, 10}, {{200, 35, -45}, 60}, {{90, 70, 0}, 70}};
  const Tensor t{10, 20, 30, 0.3};
  // 300 the analysis menu, 70 its set-up: 203 the rake-range error; 100 the result table.
  const QovRun run = run_qov(kLoadRanged + "300\n70\n203\n99\n100\n\n99\n9999\n", ranged_files(faults, t));
  ASSERT_EQ(run.status, 0) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u) << run.masked;
  const std::string& text = run.kept[0].content;
  EXPECT_NE(text.find("    3   rake range difference"), std::string::npos) << text;
  const std::vector<std::string> ls = lines_of(text);
  const std::vector<double> errors = first_record_after(ls, " PER  STRESS TENSOR    &    FAULT DATA");
  ASSERT_EQ(errors.size(), faults.size()) << text;
  double sum = 0;
  for (std::size_t i = 0; i < faults.size(); ++i) {
    const double want = std::max(0.0, refgeo::slip_shear_angle(faults[i].f, t) - faults[i].half);
    EXPECT_NEAR(errors[i], want, 1.5e-3) << "datum " << i + 1;
    sum += want;
  }
  EXPECT_EQ(errors.back(), 0.0);
  const std::vector<double> global = first_record_after(ls, " index\t   id\tftm");
  ASSERT_EQ(global.size(), 1u) << text;
  EXPECT_NEAR(global[0], sum / static_cast<double>(faults.size()), 1.5e-3);
}

// ---- planes without shear -------------------------------------------------------

using refgeo::axis_vector;
using refgeo::kD2R;
using refgeo::V3;

using refgeo::kNoShear;
// Shear stresses within this of kNoShear may go either way (the program's
// rounding of the stress); the cases here keep clear of it.
constexpr double kRounding = 1e-5;

// What the program must give one plane against one tensor, in double
// precision from the angles as written: the shear stress, whether it is
// none, the slip-shear angle and the predicted rake (degrees), and the ratio
// that matches the observed slip (NAN when none in [0, 1] does; `edge` when
// it lies within rounding of 0 or 1, where either may be written).
struct Expected {
  double tau = 0, angle = 0, rake = 0, match = NAN;
  bool edge = false;
  bool none = false;
  double error() const { return none ? 180.0 : angle; }
};
Expected expected(const Fault& f, V3 s1, V3 s2, double r0) {
  const double st = f.strike * kD2R, dp = f.dip * kD2R;
  const V3 n = refgeo::normal_of(st, dp), slip = refgeo::slip_of(f), b = refgeo::b_dir(st, dp, f.rake * kD2R);
  // The shear is affine in the ratio: a - r c.
  const auto shear_at = [&](double r) {
    const V3 t = refgeo::dot(s1, n) * s1 + (1 - r) * refgeo::dot(s2, n) * s2;
    return t - refgeo::dot(t, n) * n;
  };
  const V3 sh = shear_at(r0), a = shear_at(0), c = a - shear_at(1);
  Expected e;
  e.tau = refgeo::norm(sh);
  EXPECT_GT(std::fabs(e.tau - kNoShear), kRounding) << f.strike << " " << f.dip << " r0 " << r0;
  e.none = e.tau < kNoShear;
  e.angle = std::atan2(refgeo::norm(refgeo::cross(sh, slip)), refgeo::dot(sh, slip)) / kD2R;
  e.rake = refgeo::rake_of(sh, st, dp) / kD2R;
  if (std::fabs(refgeo::dot(c, b)) > 1e-9) {
    const double r = refgeo::dot(a, b) / refgeo::dot(c, b);
    if (r >= 0 && r <= 1 && refgeo::dot(shear_at(r), slip) > 0) e.match = r;
    e.edge = std::fabs(r) < 1e-3 || std::fabs(r - 1) < 1e-3;
  }
  return e;
}

// The result table of a run, read back: each matrix by its title line (and
// plane line), its rows as fields, the two header lines left out.
struct ResultTable {
  std::vector<std::string> ls;
  std::vector<std::vector<std::string>> rows(const std::string& title, const std::string& plane = "",
                                             std::size_t headers = 2) const {
    std::vector<std::vector<std::string>> out = support::result_matrix(ls, title, plane);
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(headers, out.size())));
    return out;
  }
  // The matrices with tensors on lines: field f + 2 of row t - 1 is fault f.
  std::vector<std::vector<std::string>> errors() const { return rows(" PER  STRESS TENSOR    &    FAULT DATA"); }
  std::vector<std::vector<std::string>> angles() const {
    return rows(" ANGLE BETWEEN SHEAR STRESS AND SLIP", " FAULT PLANE <-> COLUMNS");
  }
  std::vector<std::vector<std::string>> rakes() const {
    return rows(" RAKE PREDICTED FROM SHEAR STRESS", " FAULT PLANE <-> COLUMNS");
  }
  std::vector<std::vector<std::string>> matches() const {
    return rows(" r0 TO MATCH RAKE WITH GIVEN ORIENTATION", " FAULT PLANE <-> COLUMNS");
  }
  std::vector<std::vector<std::string>> global() const { return rows(" GLOBAL ERROR IN DEGREES & IN [0,180]", "", 1); }
};
double num(const std::string& f) { return std::strtod(f.c_str(), nullptr); }

std::string fault_table(const std::vector<Fault>& faults) { return support::fault_table("Faults", faults); }

// Every datum of every tensor as the result table must hold it: a plane
// without shear has the worst error, 180, no angle and no rake ("-"), and no
// ratio (-0.0800); the others their exact values. The global error is the
// average of the errors.
void expect_table(const ResultTable& rt, const std::vector<Fault>& faults,
                  const std::vector<std::vector<Expected>>& want) {
  const auto err = rt.errors(), ang = rt.angles(), rak = rt.rakes(), mat = rt.matches(), glob = rt.global();
  ASSERT_EQ(err.size(), want.size());
  ASSERT_EQ(ang.size(), want.size());
  ASSERT_EQ(rak.size(), want.size());
  ASSERT_EQ(mat.size(), want.size());
  ASSERT_EQ(glob.size(), want.size());
  for (std::size_t t = 0; t < want.size(); ++t) {
    ASSERT_EQ(err[t].size(), faults.size() + 2) << t;
    double sum = 0;
    for (std::size_t f = 0; f < faults.size(); ++f) {
      const Expected& e = want[t][f];
      const std::string at = "tensor " + std::to_string(t + 1) + ", fault " + std::to_string(f + 1);
      sum += e.error();
      if (e.none) {
        EXPECT_EQ(err[t][f + 2], "180.000") << at;
        EXPECT_EQ(ang[t][f + 2], "      -") << at;
        EXPECT_EQ(rak[t][f + 2], "      -") << at;
        EXPECT_EQ(mat[t][f + 2], "-0.0800") << at;
        continue;
      }
      // Single precision resolves the shear to about 1e-5 of the stress
      // scale from the written angles: its direction, the angle, to that
      // over tau, near 0 and 180 degrees too; the angle is written to 5e-4.
      const double tolc = 1e-5 / e.tau + 1e-6;
      const double tola = tolc / kD2R + 5e-4;
      EXPECT_NEAR(num(ang[t][f + 2]), e.angle, tola) << at;
      EXPECT_NEAR(num(err[t][f + 2]), e.angle, tola) << at;
      const double d = std::fabs(num(rak[t][f + 2]) - e.rake);
      EXPECT_LT(std::fmin(d, 360 - d), tola + 5e-3) << at << " rake " << rak[t][f + 2] << " want " << e.rake;
      const double m = num(mat[t][f + 2]);
      if (e.edge) continue;
      if (std::isnan(e.match)) {
        EXPECT_TRUE(m == -0.08 || m == 1.08 || m == -0.09) << at << " " << m;
      } else {
        EXPECT_NEAR(m, e.match, 1.5e-4) << at;
      }
    }
    EXPECT_NEAR(num(glob[t][2]), sum / static_cast<double>(faults.size()), 1.5e-3) << "tensor " << t + 1;
  }
}

// The result table of a run on the faults (type 100) and a table of tensors
// of the given type (200: Euler angles and r0; 250: S1, S2, S3 as azimuth
// and plunge, r0), written at once (300, 100).
ResultTable result_table_of(const std::vector<Fault>& faults, const std::string& tensors, int type) {
  QovOptions opt;
  opt.files = {{"faults.txt", fault_table(faults)}, {"tensors.txt", tensors}};
  opt.read_back = {"fsxstt_out.txt"};
  const QovRun run = run_qov(cat({"\n100\n1\n1000\nfaults.txt\n\n\n\n99\n200\n100\n", std::to_string(type),
                                  "\n99\n1\n1000\ntensors.txt\n\n\n\n99\n300\n100\n\n99\n9999\n"}),
                             opt);
  EXPECT_EQ(run.status, 0) << run.masked;
  if (run.kept.size() != 1u) {
    ADD_FAILURE() << "no result table\n" << run.masked;
    return {};
  }
  return ResultTable{lines_of(run.kept[0].content)};
}

// Five thrusts and two vertical faults against S1 north, S2 east and S3
// vertical: at r0 = 0 the vertical planes carry no shear, and up to r0 = 1/360
// too little for its direction to be known. They are not explained: each
// counts 180 in the global misfit.
TEST(MisfitProgram, UnshearedVerticalFaultsCountAsTheWorstFit) {
  const std::vector<Fault> faults = {{0, 30, 90},   {45, 50, 90}, {100, 20, 90}, {170, 65, 90},
                                     {230, 40, 90}, {20, 90, 0},  {140, 90, 37}};
  const double r0s[] = {0, 1e-6, 1e-5, 1.0 / 360};
  std::string axes = " 'Axes'\n 'names'\n";
  std::vector<std::vector<Expected>> want;
  for (double r0 : r0s) {
    char row[64];
    std::snprintf(row, sizeof row, " 0 0 90 0 0 90 %.9f\n", r0);
    axes += row;
    want.emplace_back();
    for (const Fault& f : faults)
      want.back().push_back(expected(f, refgeo::axis_dir(0, 0), refgeo::axis_dir(90, 0), r0));
    // The vertical faults have no shear; the thrusts are explained.
    EXPECT_TRUE(want.back()[5].none && want.back()[6].none) << r0;
  }
  const ResultTable rt = result_table_of(faults, axes, 250);
  ASSERT_FALSE(rt.ls.empty());
  expect_table(rt, faults, want);
  // Two of seven at 180: no tensor of the four comes below 360 / 7.
  for (const auto& g : rt.global()) EXPECT_GT(num(g[2]), 51.428) << g[0];
}

// Planes normal to each principal axis, and planes containing each, at r0 =
// 0, 1e-6, 0.5, 1 - 1e-6 and 1, for a tensor along the geographic axes and an
// oblique one: the program's table against the exact values of every pair.
// A plane normal to an axis never has shear, so never a ratio: -0.0800 at
// every r0, never -0.0900 by the sign of rounding noise.
TEST(MisfitProgram, PlanesNormalToAndContainingThePrincipalAxes) {
  const Tensor orientations[] = {{90, 90, 0, 0}, {37, 52, -23, 0}};
  const double r0s[] = {0, 1e-6, 0.5, 1 - 1e-6, 1};
  // A plane of normal n (turned downward) as strike and dip, with a rake.
  const auto plane_of = [](V3 n, double rake) {
    if (n.z < 0) n = -1.0 * n;
    const double dip = std::atan2(std::hypot(n.x, n.y), n.z) / kD2R;
    double strike = std::atan2(n.x, -n.y) / kD2R;
    if (strike < 0) strike += 360;
    return Fault{strike, dip, rake};
  };
  std::vector<Fault> faults;
  std::vector<std::string> kinds;
  for (const Tensor& o : orientations) {
    for (int k = 1; k <= 3; ++k) {
      const V3 a = axis_vector(o, k), b = axis_vector(o, k % 3 + 1), c = axis_vector(o, (k + 1) % 3 + 1);
      faults.push_back(plane_of(a, 30));
      kinds.push_back("normal to S" + std::to_string(k));
      for (double alpha : {25.0, 110.0}) {
        faults.push_back(plane_of(std::cos(alpha * kD2R) * b + std::sin(alpha * kD2R) * c, alpha - 60));
        kinds.push_back("containing S" + std::to_string(k));
      }
    }
  }
  std::string tensors = " 'Tensors'\n 'theta' 'phi' 'psi' 'r0'\n";
  std::vector<std::vector<Expected>> want;
  for (const Tensor& o : orientations)
    for (double r0 : r0s) {
      char row[96];
      std::snprintf(row, sizeof row, " %.6f %.6f %.6f %.7f\n", o.theta, o.phi, o.psi, r0);
      tensors += row;
      const Tensor t{o.theta, o.phi, o.psi, r0};
      want.emplace_back();
      for (const Fault& f : faults) want.back().push_back(expected(f, axis_vector(t, 1), axis_vector(t, 2), r0));
    }
  // The table holds every case: the planes normal to an axis have no shear
  // under their own tensor at any r0, those containing S3 none at r0 0 and
  // 1e-6, those containing S1 none at 1 - 1e-6 and 1; all the others have.
  for (std::size_t o = 0; o < 2; ++o)
    for (std::size_t r = 0; r < 5; ++r)
      for (std::size_t f = 9 * o; f < 9 * o + 9; ++f) {
        const std::string& kind = kinds[f];
        const bool none =
            kind.rfind("normal", 0) == 0 || (kind == "containing S3" && r < 2) || (kind == "containing S1" && r > 2);
        EXPECT_EQ(want[5 * o + r][f].none, none) << kind << " r0 " << r0s[r];
      }
  const ResultTable rt = result_table_of(faults, tensors, 200);
  ASSERT_FALSE(rt.ls.empty());
  expect_table(rt, faults, want);
}

// Faults whose slip is turned by a given angle from the shear stress of the
// tensor on their plane, at and near 0 and 180 degrees: the result table
// writes each slip-shear angle and error to its last digit and each
// predicted rake to its rounding (an arc cosine of the cosine t1 / tau
// would write 0.000 for 0.005 and 180.000 for 179.995).
TEST(MisfitProgram, AnglesNearZeroAndHalfTurnWrittenToTheirLastDigit) {
  const Tensor t{37, 52, -23, 0.4};
  const double planes[][2] = {{30, 60}, {200, 35}};
  const double angles[] = {0, 0.005, 0.05, 0.5, 90, 179.95, 179.995, 180};
  std::vector<Fault> faults;
  for (const auto& pl : planes)
    for (double a : angles) {
      const Fault f0{pl[0], pl[1], 0};
      const double rho = refgeo::rake_of(refgeo::shear_of(f0, t), pl[0] * kD2R, pl[1] * kD2R) / kD2R;
      double r = rho - a;
      r -= 360 * std::round(r / 360);
      // The rake as the table writes it, six decimals: its angle is a's within 1e-6.
      faults.push_back({pl[0], pl[1], std::round(r * 1e6) / 1e6});
    }
  std::string tensors = " 'Tensor'\n 'theta' 'phi' 'psi' 'r0'\n 37 52 -23 0.4\n";
  const ResultTable rt = result_table_of(faults, tensors, 200);
  ASSERT_FALSE(rt.ls.empty());
  const auto ang = rt.angles(), err = rt.errors(), rak = rt.rakes(), glob = rt.global();
  ASSERT_EQ(ang.size(), 1u);
  ASSERT_EQ(err.size(), 1u);
  ASSERT_EQ(rak.size(), 1u);
  ASSERT_EQ(ang[0].size(), faults.size() + 2);
  double sum = 0;
  for (std::size_t f = 0; f < faults.size(); ++f) {
    const double want = refgeo::misfit_angle(faults[f], t);
    ASSERT_NEAR(want, angles[f % 8], 2e-6) << f;
    sum += want;
    // Every angle lies a half unit of the third decimal from its rounding edges.
    char field[16];
    std::snprintf(field, sizeof field, "%7.3f", want);
    EXPECT_EQ(ang[0][f + 2], field) << "fault " << f + 1;
    EXPECT_EQ(err[0][f + 2], field) << "fault " << f + 1;
    const double rho =
        refgeo::rake_of(refgeo::shear_of(faults[f], t), faults[f].strike * kD2R, faults[f].dip * kD2R) / kD2R;
    const double d = std::fabs(num(rak[0][f + 2]) - rho);
    EXPECT_LT(std::fmin(d, 360 - d), 0.005 + 1e-4) << "fault " << f + 1 << " rake " << rak[0][f + 2] << " want " << rho;
  }
  ASSERT_EQ(glob.size(), 1u);
  EXPECT_NEAR(num(glob[0][2]), sum / static_cast<double>(faults.size()), 1.5e-3);
}

}  // namespace
}  // namespace qov::e2e
