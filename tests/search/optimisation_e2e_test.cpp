// The one-parameter optimisation in the real program: 50 faults slipping
// under a known tensor, the run from r0 0.8 with its table and its page,
// the plot file named as the menu shows, one page per tensor without
// superposition, the range of each parameter
// against a double-precision misfit, the refusals.
#include <cstdio>
#include <vector>

#include "support/reference_geometry.h"
#include "support/text.h"

#include "search_e2e_fixture.h"
#include "search_fixture.h"

namespace qov::searchtest {
namespace {

using e2e::QovRun;
using e2e::run_qov;
using e2e::ScratchDir;

// F: 50 faults slipping along the shear of theta 30, phi 40, psi 10, r0 0.3
// (or the ratio given).
e2e::QovFile faults(double r0 = 0.3) {
  std::string text = " 'fifty'\n 'strike'\t'dip'\t'rake'\n";
  for (const auto& f : slipping_faults(euler_frame(30, 40, 10), r0, 50)) {
    char row[80];
    std::snprintf(row, sizeof row, " %.6f\t%.6f\t%.6f\n", f[0], f[1], f[2]);
    text += row;
  }
  return {"F", text};
}
e2e::QovFile tensors(const std::string& rows) { return {"T", " 'tensors'\n 'theta' 'phi' 'psi' 'r0'\n" + rows}; }
const std::string kRead = "\n100\n1000\nF\n\n\n\n99\n200\n100\n200\n99\n1\n1000\nT\n\n\n\n99\n";

TEST(OptimisationRun, RatioFromPointEightWithItsPage) {
  ScratchDir dir;
  const std::string ps = dir("sttoptim.ps");
  const QovRun run = run_qov(kRead + "260\n63\n101\n100\n\n" + ps + "\n20\n\n99\n9999\n",
                             {{faults(), tensors(" 30 40 10 0.8\n")}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(has(t, " Optimize tensors .....................260\n"));
  EXPECT_TRUE(has(t, " ==========================\n |#1 r0 optimized 100% Avg|\n |------------------------|\n"
                     " |Tensor| Initial|   Final|\n |========================|\n |    nb|       1|       2|\n"
                     " |    id|       1|       2|\n"))
      << t;
  EXPECT_TRUE(has(t, " |    r0| 0.80000| 0.30000|\n | theta|  30.000|  30.000|\n |   phi|  40.000|  40.000|\n"
                     " |   psi|  10.000|  10.000|\n"));
  EXPECT_TRUE(has(t, " TENSORS OPTIMISATION DONE\n TRIED TENSORS:  101\n SAVED TENSORS INITIAL:    1\n"
                     "               FINAL  :    2\n"));
  EXPECT_EQ(rendered_pages(ps), 1);
  EXPECT_TRUE(shows(ps, {"r0 optimized 100% Avg P1", "FAULT+SLIP", "S1", "S2", "S3"}));
}

// The plot opened by a run takes the file name that the menu shows when the
// name is answered with RETURN.
TEST(OptimisationRun, ThePlotTakesTheNameTheMenuShows) {
  const QovRun run = run_qov(kRead + "260\n63\n11\n100\n\n\n20\n\n99\n9999\n",
                             {{faults(), tensors(" 30 40 10 0.8\n")}, 20.0, {"sttoptim.ps"}});
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(has(run.masked, " PLOT PARAMETERS\n Plot file name : sttoptim.ps\n")) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u);
  EXPECT_EQ(run.kept[0].content.substr(0, 3), "%!\n");
  EXPECT_TRUE(has(run.kept[0].content, "\n%%Pages:   1\n%%EOF\n"));
}

TEST(OptimisationRun, OnePagePerTensorWithoutSuperposition) {
  ScratchDir dir;
  const std::string ps = dir("three.ps");
  // 16 off; the first run opens the plot, each later tensor asks for a new page (0: add one).
  const QovRun run = run_qov(kRead + "260\n16\nn\n63\n19\n300\n\n" + ps + "\n0\n0\n20\n\n99\n9999\n",
                             {{faults(), tensors(" 30 40 10 0.3\n 30 20 10 0.3\n 30 60 10 0.3\n")}});
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_EQ(rendered_pages(ps), 3);
  EXPECT_TRUE(has(run.masked, " |   phi|  20.000|  40.000|\n"))
      << run.masked;
}

// A run of a single value tries the lower end of the parameter: r0 0, the
// ratio the faults slip under, replaces 0.8; its page is drawn.
TEST(OptimisationRun, ASingleValueTriesTheLowerEnd) {
  ScratchDir dir;
  const std::string ps = dir("one.ps");
  const QovRun run = run_qov(kRead + "260\n63\n1\n100\n\n" + ps + "\n20\n\n99\n9999\n",
                             {{faults(0.0), tensors(" 30 40 10 0.8\n")}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(has(t, " Enter nb of tensors to try\n inside  [1,2998]\n")) << t;
  EXPECT_TRUE(has(t, " |    r0| 0.80000| 0.00000|\n"));
  EXPECT_FALSE(has(t, "NO IMPROVEMENT"));
  EXPECT_TRUE(has(t, " TENSORS OPTIMISATION DONE\n TRIED TENSORS:    1\n"));
  EXPECT_FALSE(has(t, "in meters"));
  EXPECT_EQ(rendered_pages(ps), 1);
}

// The Initial and Final values of a row of the result table ("r0", "phi", "ftm", ...).
bool table_row(const std::string& t, const std::string& name, double& initial, double& final) {
  const std::string head = " |" + std::string(6 - name.size(), ' ') + name + "|";
  const std::size_t p = t.find(head);
  return p != std::string::npos && std::sscanf(t.c_str() + p + head.size(), "%lf|%lf|", &initial, &final) == 2;
}

// Each run tries its parameter at evenly spaced values over its whole range
// (r0 0 to 1, theta 0 to 360, phi 0 to 90, psi -90 to 90 degrees) and keeps
// the trial of least misfit, the mean angle between the shear stress and the
// slip of the five faults, here in double precision; the initial tensor wins
// a tie with a trial (r0 0 is both the start and the first trial).
TEST(OptimisationRun, EachRunKeepsTheBestValueOfItsRange) {
  using refgeo::Fault;
  using refgeo::Tensor;
  const std::vector<Fault> data = {{30, 60, -140}, {0, 45, 30}, {120, 80, 100}, {200, 35, -45}, {90, 70, 0}};
  const auto misfit = [&](const Tensor& t) {
    double sum = 0;
    for (const Fault& f : data) sum += refgeo::misfit_angle(f, t);
    return sum / static_cast<double>(data.size());
  };
  const std::string faults = e2e::file_text(std::string(QOV_TEST_DATA) + "/analysis/faults.txt");
  ASSERT_FALSE(faults.empty());
  // The parameters in the order of the table: theta, phi, psi, r0.
  const char* names[4] = {"theta", "phi", "psi", "r0"};
  const auto param = [](Tensor& t, int q) -> double& { return q == 0 ? t.theta : q == 1 ? t.phi : q == 2 ? t.psi : t.r0; };
  struct Case {
    int cmd, q, ntry;  // the command, its parameter, the values tried
    Tensor start;
    double lo, hi;     // the range of the parameter
  } cases[] = {
      {200, 0, 13, {10, 20, 30, 0.3}, 0, 360},
      {300, 1, 10, {10, 20, 30, 0.3}, 0, 90},
      {400, 2, 10, {10, 20, 30, 0.3}, -90, 90},
      {100, 3, 11, {10, 20, 30, 0.3}, 0, 1},
      {100, 3, 3, {10, 20, 30, 0.0}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "command " << c.cmd << ", " << c.ntry << " values");
    Tensor best = c.start;
    const double fstart = misfit(c.start);
    double fbest = fstart;
    for (int i = 0; i < c.ntry; ++i) {
      Tensor t = c.start;
      param(t, c.q) = c.lo + (c.hi - c.lo) * i / (c.ntry - 1);
      if (const double f = misfit(t); f < fbest) best = t, fbest = f;
    }
    char row[64];
    std::snprintf(row, sizeof row, " %g %g %g %g\n", c.start.theta, c.start.phi, c.start.psi, c.start.r0);
    const QovRun run = run_qov(kRead + "260\n14\n0\n63\n" + std::to_string(c.ntry) + "\n" + std::to_string(c.cmd) +
                                   "\n99\n9999\n",
                               {{{"F", faults}, tensors(row)}});
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    for (int q = 0; q < 4; ++q) {
      double initial = 0, final = 0;
      ASSERT_TRUE(table_row(t, names[q], initial, final)) << names[q] << "\n" << t;
      Tensor s = c.start;
      EXPECT_NEAR(initial, param(s, q), 1e-3) << names[q];
      EXPECT_NEAR(final, param(best, q), 1e-3) << names[q];
    }
    double initial = 0, final = 0;
    ASSERT_TRUE(table_row(t, "ftm", initial, final)) << t;
    EXPECT_NEAR(initial, fstart, 2e-3);
    EXPECT_NEAR(final, fbest, 2e-3);
    EXPECT_EQ(has(t, " |###  NO IMPROVEMENT  ###|\n"), fbest == fstart) << t;
    // The menu after the run: the next run saves the two tensors and one more.
    EXPECT_TRUE(has(t, "FINAL  :    2\n") && has(t.substr(t.find("FINAL  :    2\n")), " Nb that will be saved:    3\n"));
  }
}

// Five thrusts and two vertical faults, S1 north, S2 east, S3 vertical (a
// 250 table), the ratio optimised from 0.1 over 361 values: at r0 = 0 the
// vertical planes carry no shear and count 180 each, so the run does not end
// there with misfit 0, but at the least r0 that shears them.
TEST(OptimisationRun, RatioThatLeavesPlanesUnshearedIsNotChosen) {
  using refgeo::Fault;
  using refgeo::Tensor;
  const std::vector<Fault> data = {{0, 30, 90},   {45, 50, 90}, {100, 20, 90}, {170, 65, 90},
                                   {230, 40, 90}, {20, 90, 0},  {140, 90, 37}};
  const auto misfit = [&](double r0) {
    double sum = 0;
    for (const Fault& f : data) sum += refgeo::misfit_angle(f, Tensor{90, 90, 0, r0});  // S1 N, S2 E
    return sum / static_cast<double>(data.size());
  };
  const double fstart = misfit(0.1);
  double best = 0.1, fbest = fstart;
  for (int i = 0; i <= 360; ++i)
    if (const double f = misfit(i / 360.0); f < fbest) best = i / 360.0, fbest = f;
  ASSERT_GT(best, 0.0);
  // Sheared to the digits: the vertical planes at the best ratio, clear of the threshold.
  EXPECT_GT(refgeo::shear_stress(data[5], Tensor{90, 90, 0, best}), refgeo::kNoShear + 1e-4);
  const std::string faults = support::fault_table("seven", data, 0);
  const QovRun run = run_qov(
      "\n100\n1000\nF\n\n\n\n99\n200\n100\n250\n99\n1\n1000\nT\n\n\n\n99\n"
      "260\n14\n0\n62\n1\n100\n99\n9999\n",
      {{{"F", faults}, {"T", " 'axes'\n 'names'\n 0 0 90 0 0 90 0.1\n"}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  double initial = 0, final = 0;
  ASSERT_TRUE(table_row(t, "r0", initial, final)) << t;
  EXPECT_NEAR(initial, 0.1, 1e-5);
  EXPECT_NEAR(final, best, 1e-5);
  ASSERT_TRUE(table_row(t, "ftm", initial, final)) << t;
  EXPECT_NEAR(initial, fstart, 2e-3);
  EXPECT_NEAR(final, fbest, 2e-3);
  EXPECT_GT(final, 20.0);
}

TEST(OptimisationRun, Refusals) {
  QovRun run = run_qov("\n260\n\n9999\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(has(run.masked, " NEED FAULT + SLIP DATA\n ===> EXITING WITHOUT ACTION\n"));
  EXPECT_FALSE(has(run.masked, "Optimize tensors ...."));
  // Tensors with the horizontal stress computed.
  run = run_qov(kRead + "230\n100\n99\n260\n\n9999\n", {{faults(), tensors(" 30 40 10 0.3\n")}});
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(has(run.masked, " CANNOT DEAL WITH Sv, Sh INFORMATION\n INPUT SAME DATA WITHOUT Sv, Sh INFORMATION\n"))
      << run.masked;
}

}  // namespace
}  // namespace qov::searchtest
