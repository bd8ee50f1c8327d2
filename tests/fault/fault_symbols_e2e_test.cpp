// The plot symbols of the fault data (main menu 190) through the real qov:
// every entry of both planes, the az,rake pair included, set on its own.
#include <gtest/gtest.h>

#include <string>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

TEST(FaultSymbolsRun, EachAzRakeSymbolOfEachPlaneIsSetOnItsOwn) {
  // The az,rake symbols of both planes (13, 14, 23, 24), each to its own type.
  const QovRun run = run_qov("\n190\n13\n3\n14\n7\n23\n9\n24\n4\n99\n9999\n");
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_EQ(t.find("UNKNOWN"), std::string::npos) << t;
  EXPECT_TRUE(contains(t, " FIRST NODAL PLANE\n Symbol az,rake with az out of [0,180]\n")) << t;
  EXPECT_TRUE(contains(t, " SECOND NODAL PLANE\n Symbol az,rake with az out of [0,180]\n")) << t;
  // The listing shown last.
  const std::size_t last = t.rfind(" FAULT & SLIP PARAMETERS:");
  ASSERT_NE(last, std::string::npos) << t;
  EXPECT_TRUE(
      in_order(t.substr(last), {" az,rake symbol a<180 ......13    3\n", " az,rake symbol a>180 ......14    7\n",
                                " az,rake symbol a<180 ......23    9\n", " az,rake symbol a>180 ......24    4\n"}))
      << t.substr(last);
}

}  // namespace
}  // namespace qov::e2e
