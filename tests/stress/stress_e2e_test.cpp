// The stress tensor commands in the real program: the start-up notices, the
// full status of main menu 230 and 210 on the empty set, and the menu lines.
#include <string>

#include "status_listing_fixture.h"
#include "support/qov_run.h"

namespace qov::stresstest {
namespace {

using SttProgramTest = StressTest;

TEST_F(SttProgramTest, StartUpNoticesInTheirOrder) {
  const e2e::QovRun run = e2e::run_qov("\n9999\n");
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.status, 0);
  const std::string& t = run.masked;
  const std::size_t types = t.find(menu_head("stttype", "v8.4", "20-08-2007") +
                                   " INITIALIZING STRESS TENSOR DATA TYPE\n");
  const std::size_t symbols = t.find(menu_head("sstt", "v2.4", "01-04-2009") +
                                     " INITIALIZING STRESS TENSOR PARAMETERS\n");
  const std::size_t shv = t.find(menu_head("stt2shv", "v1.4", "23-01-2008") + " INITIALIZING S1,2,3 -> SH,h,v\n" +
                                 " Sv plunge threshold =     70.000\n");
  const std::size_t faults = t.find("INITIALIZING", t.find("subroutine fstype"));
  const std::size_t menu = t.find("@ main program");
  ASSERT_NE(types, std::string::npos) << t;
  ASSERT_NE(symbols, std::string::npos);
  ASSERT_NE(shv, std::string::npos);
  EXPECT_LT(faults, types);
  EXPECT_LT(types, symbols);
  EXPECT_LT(symbols, shv);
  EXPECT_LT(shv, menu);
}

TEST_F(SttProgramTest, FullStatusOfTheEmptySet) {
  // The listing expected of the start-up state, which this fixture has too.
  const std::string want = full_status("STRESS (NONE YET)", 0, 0, "none", "none");
  const e2e::QovRun run = e2e::run_qov("\n210\n99\n9999\n");
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.status, 0);
  const std::string& t = run.masked;
  EXPECT_NE(t.find(" New value =           210\n " + std::string(42, '.') + "\n" + want), std::string::npos) << t;
  // The menu: the short status of the set, 200 and 210 always, 230 only with a type.
  EXPECT_NE(t.find(basic("STRESS (NONE YET)", 0, 0, 0, "none", "none") + " " + std::string(41, '-') +
                   "\n Read data from file ..................200" +
                   "\n Full data status .....................210\n"),
            std::string::npos);
  EXPECT_EQ(t.find("Compute Sh Sv"), std::string::npos);
}

TEST_F(SttProgramTest, HorizontalStressRefusesTheEmptySet) {
  // The warning pauses: the empty line answers it.
  const e2e::QovRun run = e2e::run_qov("\n230\n\n9999\n");
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.masked.find(warning_head("stt2shv") + " Number of saved tensors =      0\n" +
                            " ==> CANNOT PROCEED\n ==> EXITING\n ===> HIT RETURN TO CONTINUE\n" + warning_tail() +
                            rule('@') + " @ main program"),
            std::string::npos)
      << run.masked;
}

}  // namespace
}  // namespace qov::stresstest
