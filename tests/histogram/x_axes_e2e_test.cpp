// The bins of a histogram's X axis (main menu 32, histogram 1, 110) through
// the real qov: as many bins within the major tics as there are bins is a
// value of the range asked, taken without a warning.
#include <gtest/gtest.h>

#include <string>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

TEST(HstBinsRun, TicsEveryAsManyBinsAsThereAreIsTakenAsItStands) {
  struct Case {
    std::string answers;  // in the bins menu
    const char *bins, *tics;
  };
  const Case cases[] = {
      {"450\n100\n", " nb of bins .....................400 100\n", " bins within major tics .........450 100\n"},
      {"400\n20\n450\n20\n", " nb of bins .....................400  20\n",
       " bins within major tics .........450  20\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    const QovRun run = run_qov("\n32\n1\n110\n" + c.answers + "99\n99\n99\n9999\n");
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    EXPECT_EQ(t.find("RESET nb of intervals within tics"), std::string::npos) << t;
    const std::size_t last = t.rfind(" X axis bin setting");
    ASSERT_NE(last, std::string::npos) << t;
    EXPECT_TRUE(in_order(t.substr(last), {c.bins, c.tics})) << t.substr(last);
  }
}

}  // namespace
}  // namespace qov::e2e
