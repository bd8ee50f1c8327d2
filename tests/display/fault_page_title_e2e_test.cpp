// The title of a fault page (111, page 101) through the real qov: the name
// of the active plane of the data type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ps_paths.h"
#include "support/qov_run.h"

namespace qov::e2e {
namespace {

TEST(FaultPageTitleRun, TheTitleNamesTheActivePlane) {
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

}  // namespace
}  // namespace qov::e2e
