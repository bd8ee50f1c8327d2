// The misfit through the real program: fault data with rake ranges, the
// set-up of the analysis menu (70), and the per-fault and global errors of
// the result table (100) against double-precision stresses.
#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
}  // namespace qov::e2e
