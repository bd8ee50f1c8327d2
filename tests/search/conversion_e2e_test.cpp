// Optimal stress (255) and optimal planes (155) in the real program: the
// transcript of a computation, the tables written afterwards, the result
// pages rendered by Ghostscript, the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "search_e2e_fixture.h"
#include "search_fixture.h"

namespace qov::searchtest {
namespace {

using e2e::QovRun;
using e2e::run_qov;
using e2e::ScratchDir;

// A fault table of strike, dip and rake in F, read by main menu 100.
e2e::QovFile fault_file(const std::string& rows) { return {"F", " 'faults'\n 'strike'\t'dip'\t'rake'\n" + rows}; }
const std::string kReadF = "\n100\n1000\nF\n\n\n\n99\n";

// The fields of the data rows of a TAB table written by the program.
std::vector<std::vector<std::string>> rows_of(const std::string& path, std::vector<std::string>& names) {
  const std::vector<std::string> ls = e2e::lines_of(e2e::file_text(path));
  std::vector<std::vector<std::string>> rows;
  if (ls.size() < 2) return rows;
  for (const std::string& n : e2e::split_tabs(ls[1].substr(1))) names.push_back(n.substr(1, n.size() - 2));
  for (std::size_t k = 2; k < ls.size(); ++k) rows.push_back(e2e::split_tabs(ls[k].substr(1)));
  return rows;
}
std::string field(const std::vector<std::string>& names, const std::vector<std::string>& row, const std::string& n) {
  for (std::size_t c = 0; c < names.size() && c < row.size(); ++c)
    if (names[c] == n) return row[c];
  return "<none>";
}

// The optimum of a horizontal plane slipping north-east under the start-up
// friction 0.6: S1 plunging 45 - atan(0.6) / 2 = 29.518 degrees along the
// slip. The arbitrary r0 (83) is that of the tensor, the ends of [0, 1] too.
TEST(OptimalStressRun, HorizontalDatumGivesItsTensorAndNames) {
  struct Case {
    const char* r0;  // the answer to 83 ("": not asked)
    const char* written;
  };
  for (const Case& c : {Case{"", "   0.500"}, Case{"0", "   0.000"}, Case{"1", "   1.000"}}) {
    SCOPED_TRACE(std::string("r0 '") + c.r0 + "'");
    ScratchDir dir;
    const std::string table = dir("opt.txt");
    const std::string r0 = *c.r0 ? std::string("83\n") + c.r0 + "\n" : "";
    const QovRun run = run_qov(kReadF + "255\n14\n0\n" + r0 + "100\n99\n201\n1\n1000\n" + table + "\n\n99\n9999\n",
                               {{fault_file(" 30\t0\t0\n")}});
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    EXPECT_TRUE(has(t,
                    " OPTIMAL STRESS COMPUTED\n -------------------------------------------\n"
                    " NB OF TENSORS SAVED  :      1\n new tensor file name : F_Sopt_p1\n"
                    " new tensor file title: Sopt_p1_F\n"))
        << t;
    EXPECT_TRUE(has(t, " Optimal stress .......................255\n"));
    EXPECT_TRUE(
        has(t, std::string(" arbitrary r0 ..........................83 ") + std::string(c.written).substr(2) + "\n"));
    std::vector<std::string> names;
    const auto rows = rows_of(table, names);
    ASSERT_EQ(rows.size(), 1u) << e2e::file_text(table);
    EXPECT_EQ(field(names, rows[0], "theta"), " 120.000");
    EXPECT_EQ(field(names, rows[0], "phi"), "  60.482");
    EXPECT_EQ(field(names, rows[0], "psi"), "   0.000");
    EXPECT_EQ(field(names, rows[0], "r0"), c.written);
    EXPECT_EQ(field(names, rows[0], "S1.plunge"), "  29.518");
    EXPECT_EQ(field(names, rows[0], "label"), "'Sopt<-fs.1'");
  }
}

TEST(OptimalStressRun, RefusalsAndTheResultPage) {
  // Without fault data: the warning (it pauses), the menu line hidden.
  QovRun run = run_qov("\n255\n\n9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(has(run.masked, " Data name = FAULT(NONE YET)          \n Data ID   =    0\n INCORRECT DATA TYPE\n"
                              " NEED FAULT + SLIP DATA\n ===> EXITING WITHOUT ACTION\n"))
      << run.masked;
  EXPECT_FALSE(has(run.masked, "Optimal stress ......"));

  // The result page: the plot opened with no name of its own (the name is
  // asked), one page, closed from the main menu.
  ScratchDir dir;
  const std::string ps = dir("p255.ps");
  run = run_qov(kReadF + "255\n100\n\n" + ps + "\n99\n20\n\n9999\n", {{fault_file(" 30\t0\t0\n 120\t60\t-90\n")}});
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(has(run.masked, " Enter PostScript plot file name\n or return for default value\n Default =  \n"));
  EXPECT_EQ(rendered_pages(ps), 1);
  EXPECT_TRUE(shows(ps, {"FAULT+SLIP", "POLES", "SLIPS", "F_Sopt_p1", "Sopt_p1_F", "N = 2", "S1", "S2", "S3"}));
}

// The first datum (255) or tensor (155) is asked inside [1, last] once the
// last has been lowered: with five of them, last 3, a first of 5 is refused
// (it would leave a range of -1 and an empty set), 2 is taken, and the two
// of the range are computed and saved.
TEST(OptimalStressRun, TheFirstOfTheRangeIsRefusedAfterTheLast) {
  struct Case {
    const char* what;
    std::string answers;  // after the faults are read
    const char* question;
    const char* saved;
  };
  const Case cases[] = {
      {"255", "255\n14\n0\n52\n3\n51\n5\n\n2\n100\n99\n9999\n", "initial fault data to use",
       " NB OF TENSORS SAVED  :      2\n"},
      {"155", "255\n14\n0\n100\n99\n155\n14\n0\n62\n3\n61\n5\n\n2\n100\n99\n9999\n", "initial stress tensor to use",
       " NB OF FAULT & SLIP DATA SAVED :      2\n"},
  };
  const e2e::QovFile five = fault_file(" 30\t50\t10\n 120\t60\t-90\n 200\t70\t-120\n 90\t20\t80\n 300\t80\t170\n");
  for (const Case& c : cases) {
    const QovRun run = run_qov(kReadF + c.answers, {{five}});
    ASSERT_EQ(run.status, 0) << c.what << "\n" << run.masked;
    const std::string& t = run.masked;
    const std::string q = c.question;
    EXPECT_TRUE(has(t, " Enter " + q + "\n inside  [1,3]\n or return for default value\n Default =            1\n"))
        << c.what << "\n" << t;
    EXPECT_TRUE(has(t, " " + q + " =            5\n outside [1,3]\n ===> HIT RETURN TO CONTINUE\n")) << c.what;
    EXPECT_TRUE(has(t, " nb that will be saved:      2\n")) << c.what;
    EXPECT_FALSE(has(t, "nb that will be saved:     -1")) << c.what;
    EXPECT_TRUE(has(t, c.saved)) << c.what << "\n" << t;
  }
}

}  // namespace
}  // namespace qov::searchtest

namespace qov::searchtest {
namespace {

TEST(OptimalPlanesRun, NodalPlanesOfThePbtTensorGiveTheDatumBack) {
  ScratchDir dir;
  const std::string table = dir("cps.txt");
  const QovRun run = run_qov(kReadF + "255\n14\n0\n110\n99\n155\n14\n0\n110\n99\n101\n1\n1000\n" + table + "\n\n99\n9999\n",
                             {{fault_file(" 0\t45\t90\n")}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(has(t, " new tensor file name : F_PBT_p1\n new tensor file title: PBT_p1_F\n")) << t;
  EXPECT_TRUE(has(t, " Optimal plane ........................155\n"));
  EXPECT_TRUE(has(t, " Computing: EQ = QG*ES\n"));
  EXPECT_TRUE(has(t, " CONJUGATE PLANES COMPUTED\n -------------------------------------------\n"
                     " NB OF FAULT & SLIP DATA SAVED :      1\n"
                     " new fault+slip data file name : None_Generated\n"
                     " new fault+slip data title: Nodal_plane_from_F_PBT_p1\n"));
  std::vector<std::string> names;
  const auto rows = rows_of(table, names);
  ASSERT_EQ(rows.size(), 1u) << e2e::file_text(table);
  const std::vector<std::string> want = {"   0.0", "  45.0", "  90.0", " 180.0", "  45.0", "  90.0"};
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(rows[0][k], want[k]) << names[k];
  EXPECT_EQ(rows[0].back(), "'NP<-PBT.1'");
}

// Any finite friction is taken by both menus: an angle of 100 degrees shows
// its coefficient tan(100) = -5.671, a coefficient of -1 its angle -45.
TEST(OptimalStressRun, AnyFiniteFrictionIsTaken) {
  const QovRun run = run_qov(kReadF + "255\n81\n100\n99\n255\n14\n0\n100\n99\n155\n82\n-1\n99\n9999\n",
                             {{fault_file(" 30\t50\t10\n")}});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  char mu[16];
  std::snprintf(mu, sizeof mu, "%6.3f", std::tan(100 * kD2R));
  EXPECT_TRUE(has(t, " friction angle in deg .................81 100.000\n friction coefficient ..................82 " +
                         std::string(mu) + "\n"))
      << t;
  EXPECT_TRUE(has(t, " friction angle in deg .................81 -45.000\n friction coefficient ..................82 -1.000\n"));
  EXPECT_FALSE(has(t, "ERROR"));
}

// Friction angle 90 degrees: both planes of a tensor are the plane normal to
// S3, slipping along S1, and no shear stress acts on them.
TEST(OptimalPlanesRun, FrictionAngleNinetyGivesThePlaneNormalToS3) {
  ScratchDir dir;
  const std::string table = dir("cps90.txt");
  const e2e::QovFile tensors{"T", " 'tensors'\n 'theta' 'phi' 'psi' 'r0'\n 30 40 10 0.3\n"};
  const QovRun run = run_qov("\n200\n100\n200\n99\n1\n1000\nT\n\n\n\n99\n155\n14\n0\n81\n90\n100\n99\n101\n1\n1000\n" + table +
                                 "\n\n99\n9999\n",
                             {{tensors}});
  ASSERT_EQ(run.status, 0) << run.masked;
  std::vector<std::string> names;
  const auto rows = rows_of(table, names);
  ASSERT_EQ(rows.size(), 1u) << e2e::file_text(table) << run.masked;
  const M3 s = euler_frame(30, 40, 10);
  const auto t = reduced(s, 0.3);
  for (int p = 0; p < 2; ++p) {
    const M3 e = fault_frame(std::stod(rows[0][3 * p]), std::stod(rows[0][3 * p + 1]), std::stod(rows[0][3 * p + 2]));
    EXPECT_NEAR(std::fabs(dot(e[2], s[2])), 1.0, 1e-5) << "plane " << p + 1;
    EXPECT_NEAR(std::fabs(dot(e[0], s[0])), 1.0, 1e-5) << "plane " << p + 1;
    const V3 tr = apply(t, e[2]);
    EXPECT_LT(norm(plus(tr, scaled(e[2], -dot(tr, e[2])))), 2e-3) << "plane " << p + 1;
  }
}

TEST(OptimalPlanesRun, RefusalAndTheResultPage) {
  QovRun run = run_qov("\n155\n\n9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(has(run.masked, " INCORRECT DATA TYPE\n NEED STRESS AXIS DATA\n ===> EXITING WITHOUT ACTION\n"))
      << run.masked;
  EXPECT_FALSE(has(run.masked, "Optimal plane ......"));

  ScratchDir dir;
  const std::string ps = dir("p155.ps");
  run = run_qov(kReadF + "255\n14\n0\n100\n99\n155\n100\n\n" + ps + "\n99\n20\n\n9999\n",
                {{fault_file(" 30\t50\t10\n 200\t70\t-120\n 90\t20\t80\n")}});
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_EQ(rendered_pages(ps), 1);
  EXPECT_TRUE(shows(ps, {"CPS: CONJUGATE PLANES+SLI", "None_Generated", "Conjugate_from_F_Sopt_p1", "N = 3"}));
}

}  // namespace
}  // namespace qov::searchtest
