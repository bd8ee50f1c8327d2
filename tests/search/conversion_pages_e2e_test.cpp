// The result pages of the optimal stress (255) and the optimal planes (155)
// through the real qov: each net of S1, S2 and S3 carries the file name and
// the title of the tensors in its corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ps_paths.h"
#include "support/qov_run.h"

namespace qov::e2e {
namespace {

TEST(ConversionPagesRun, EveryStressNetCarriesTheFileNameAndTheTitleOfTheTensors) {
  const std::string faults = " 'faults'\n 'strike'\t'dip'\t'rake'\n 30\t0\t0\n 120\t60\t-90\n";
  struct Case {
    const char* what;
    std::string answers;  // after the faults are read
  };
  const Case cases[] = {
      // The optimal stresses drawn on their page.
      {"255", "255\n100\n\np.ps\n99\n"},
      // The optimal stresses kept without a plot, then their optimal planes drawn.
      {"155", "255\n14\n0\n100\n99\n155\n100\n\np.ps\n99\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QovRun run = run_qov(cat({"\n100\n1000\nF\n\n\n\n99\n", c.answers, "20\n\n9999\n"}),
                               {.files = {{"F", faults}}, .read_back = {"p.ps"}});
    ASSERT_EQ(run.status, 0) << run.masked;
    ASSERT_EQ(run.kept.size(), 1u) << run.masked;
    // The tensors made from the faults of file F: file F_Sopt_p1, title
    // Sopt_p1_F (each shown in its corner of the three nets, and in the page
    // header after its label).
    EXPECT_TRUE(contains(run.masked, " new tensor file name : F_Sopt_p1\n")) << run.masked;
    const std::vector<std::string> texts = support::ps_page_texts(run.kept[0].content, 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "F_Sopt_p1"), 3);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Sopt_p1_F"), 3);
    for (const char* s : {"S1", "S2", "S3"}) EXPECT_EQ(std::count(texts.begin(), texts.end(), s), 1) << s;
  }
}

}  // namespace
}  // namespace qov::e2e
