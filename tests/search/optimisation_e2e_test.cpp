// The one-parameter optimisation in the real program: 50 faults slipping
// under a known tensor, the run from r0 0.8 with its table and its page,
// one page per tensor without superposition, the refusals.
#include <cstdio>

#include "search_e2e.h"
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
