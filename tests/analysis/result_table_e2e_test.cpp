// The result table through the real program: code 100 of the analysis menu
// writes option 302 without the writer's menu (the file read back, its errors
// against double-precision stresses, and against a masked golden copy), code
// 101 runs the writer's menu with its layout choice and appending.
#include <gtest/gtest.h>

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

// How often part stands in text.
std::size_t seen(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + part.size())) ++n;
  return n;
}

const std::vector<Fault> kFaults = {{45, 50, -100}, {10, 30, 60},  {300, 85, 170},
                                    {160, 40, -30}, {75, 65, 20}, {230, 55, 120}};
const std::vector<Tensor> kTensors = {{20, 35, 10, 0.25}, {120, 70, -40, 0.6}, {250, 50, 80, 0.85}};

QovOptions data_files() {
  std::ostringstream f, t;
  f << " 'Test faults'\n 'strike'\t'dip'\t'rake'\n";
  for (const Fault& x : kFaults) f << " " << x.strike << " " << x.dip << " " << x.rake << "\n";
  t << " 'Test tensors'\n 'theta' 'phi' 'psi' 'r0'\n";
  for (const Tensor& x : kTensors) t << " " << x.theta << " " << x.phi << " " << x.psi << " " << x.r0 << "\n";
  QovOptions o;
  o.files = {{"faults.txt", f.str()}, {"tensors.txt", t.str()}};
  return o;
}
// Start banner, faults (slip type, column table), tensors ("Si(Euler)+r0").
const std::string kLoad =
    "\n100\n1\n1000\nfaults.txt\n\n\n\n\n\n\n\n\n\n\n\n\n99\n200\n100\n200\n99\n1\n1000\ntensors.txt\n\n\n\n99\n";

using support::result_matrix;

// The file without the lines that tell when and where it was written.
std::string masked_file(const std::string& text) {
  std::string out;
  for (const std::string& l : lines_of(text)) {
    if (l.rfind(" Run on ", 0) == 0) out += " Run on <DATE> at <TIME>\n";
    else if (l.rfind(" By ", 0) == 0) out += " By <USER> on <HOST>\n";
    else if (l.rfind(" System : ", 0) == 0) out += " System : <SYSTEM>\n";
    else out += l + "\n";
  }
  return out;
}

TEST(ResultTableProgram, AutomaticFullOutputWithoutMenu) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string file = dir("res.txt");
  // 210 prints the tensor table (its plot opened); 100 writes at once; a
  // second 100 computes nothing and refuses the existing name (the retry
  // given up; each warning pauses); then leave.
  const QovRun run = run_qov(
      kLoad + "300\n210\n\ntable.ps\n100\n" + file + "\n100\n" + file + "\n\n0\n\n99\n9999\n\n", data_files());
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_EQ(seen(t, "COMPUTATION OF"), 1u);
  EXPECT_GT(seen(t, "already done up to stress tensor #      0"), 0u);
  EXPECT_GT(seen(t, "NEW COMPUTATION DONE"), 0u);
  EXPECT_EQ(seen(t, " WRITING COMPLETED\n"), 1u);
  EXPECT_GT(seen(t, " output file res.txt closed\n"), 0u);
  EXPECT_GT(seen(t, "COULD NOT OPEN"), 0u);
  EXPECT_GT(seen(t, "OUTPUT FILE HAS NOT BEEN WRITTEN"), 0u);
  EXPECT_EQ(seen(t, "READY TO WRITE RESULTS TO FILE"), 0u);
  EXPECT_EQ(seen(t, "close output file"), 0u);

  const std::string text = file_text(file);
  const std::vector<std::string> ls = lines_of(text);
  EXPECT_GT(seen(text, " Output option         :   302\n"), 0u);
  EXPECT_GT(seen(text, " Tabulated format      : T\n"), 0u);
  EXPECT_GT(seen(text, " Subroutine 2 : fsxsttwrite v9.2 on 2020-07-10\n"), 0u);
  EXPECT_GT(seen(text, " Command = 302\n"), 0u);
  EXPECT_EQ(seen(text, "*"), 0u);
  // Faults on lines: 6 rows of 2 + 3 fields, the slip-shear angle of plane 1
  // (the start-up set-up: first plane, rake difference).
  const auto fl = result_matrix(ls, " PER  FAULT DATA       &    STRESS TENSOR");
  ASSERT_EQ(fl.size(), 2 + kFaults.size());
  for (std::size_t r = 0; r < fl.size(); ++r) ASSERT_EQ(fl[r].size(), 5u) << r;
  for (int i = 1; i <= 6; ++i)
    for (int it = 1; it <= 3; ++it)
      EXPECT_NEAR(std::strtod(fl[1 + i][1 + it].c_str(), nullptr),
                  refgeo::slip_shear_angle(kFaults[i - 1], kTensors[it - 1]), 1.5e-3)
          << i << " " << it;
  // Normal and shear stresses of the only plane.
  const auto sn = result_matrix(ls, " NORMALISED NORMAL STRESS IN [0,1]", " FAULT PLANE <-> COLUMNS");
  const auto tau = result_matrix(ls, " NORMALISED SHEAR STRESS IN [0,1]", " FAULT PLANE <-> COLUMNS");
  ASSERT_EQ(sn.size(), 5u);
  ASSERT_EQ(tau.size(), 5u);
  for (int it = 1; it <= 3; ++it)
    for (int i = 1; i <= 6; ++i) {
      EXPECT_NEAR(std::strtod(sn[1 + it][1 + i].c_str(), nullptr),
                  refgeo::normal_stress(kFaults[i - 1], kTensors[it - 1]), 1.5e-4);
      EXPECT_NEAR(std::strtod(tau[1 + it][1 + i].c_str(), nullptr),
                  refgeo::shear_stress(kFaults[i - 1], kTensors[it - 1]), 1.5e-4);
    }
  // Global error: the average over the six faults.
  std::size_t k = 0;
  while (k < ls.size() && ls[k].rfind(" index\t   id\tftm", 0) != 0) ++k;
  ASSERT_EQ(k + 4, ls.size());
  for (int it = 1; it <= 3; ++it) {
    const auto f = split_tabs(ls[k + static_cast<std::size_t>(it)]);
    ASSERT_EQ(f.size(), 3u);
    double mean = 0;
    for (const Fault& x : kFaults) mean += refgeo::slip_shear_angle(x, kTensors[it - 1]) / 6;
    EXPECT_NEAR(std::strtod(f[2].c_str(), nullptr), mean, 1.5e-3);
    // The screen's tensor table shows the same misfit.
    char row[16];
    std::snprintf(row, sizeof row, " |%3d|", it);
    const std::size_t at = t.find(row);
    ASSERT_NE(at, std::string::npos) << row;
    EXPECT_DOUBLE_EQ(std::strtod(t.c_str() + at + 6, nullptr), std::strtod(f[2].c_str(), nullptr)) << it;
  }
  const std::string golden = file_text(std::string(QOV_TEST_DATA) + "/analysis/fsxstt_302.txt");
  EXPECT_EQ(masked_file(text), golden);
}

TEST(ResultTableProgram, WriterMenuLayoutChoiceAndAppending) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string file = dir("menu.txt");
  // 101: the menu; printing layout, 201 kept open, 100 appended and closed,
  // the default 99 leaves the writer, 99 the analysis (the warning that
  // the file is appended to pauses).
  const QovRun run =
      run_qov(kLoad + "300\n101\n1\nn\n201\n" + file + "\nn\n100\n\n\n\n99\n9999\n", data_files());
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_EQ(seen(t, " READY TO WRITE RESULTS TO FILE\n"), 4u);
  EXPECT_GT(seen(t, "  Printing ...........................1 T\n"), 0u);
  EXPECT_GT(seen(t, " output file menu.txt is already opened\n ==> data will be appended to it\n"), 0u);
  EXPECT_EQ(seen(t, " WRITING COMPLETED\n"), 2u);
  EXPECT_EQ(seen(t, " output file menu.txt closed\n"), 1u);
  const std::string text = file_text(file);
  EXPECT_EQ(seen(text, "\t"), 0u);
  EXPECT_GT(seen(text, " Output option         :   201\n"), 0u);
  EXPECT_GT(seen(text, " Output option         :   100\n"), 0u);
  EXPECT_GT(seen(text, " Tabulated format      : F\n"), 0u);
  EXPECT_LT(text.find(" GLOBAL ERROR IN DEGREES"), text.find(" APPENDED OUTPUT"));
  EXPECT_LT(text.find(" APPENDED OUTPUT"), text.find(" PER  FAULT DATA       &    STRESS TENSOR"));
  // The printing tensor tables and their rule.
  EXPECT_GT(seen(text, " index    id    theta      phi      psi       r0                label\n"), 0u);
  EXPECT_GT(seen(text, " index    id S1azimut S1plunge S2azimut S2plunge S3azimut S3plunge       r0\n"), 0u);
}

}  // namespace
}  // namespace qov::e2e
