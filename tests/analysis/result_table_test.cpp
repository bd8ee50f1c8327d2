// The result table writer: start-up, menu, options and questions, the
// opening, appending and closing of the file, and its information sections.
#include "result_table_fixture.h"

namespace qov::rtabtest {
namespace {

TEST_F(ResultTableTest, StartUpStoresTheDefaultsInModesFourAndFive) {
  for (int mode : {4, 5}) {
    fsxsttwrite(7, 7, 7, 7, 7, 7, mode);
    const std::string out = output();
    EXPECT_NE(out.find("@ subroutine fsxsttwrite"), std::string::npos);
    EXPECT_NE(out.find(" INITIALIZING ANALYSIS OUTPUT\n"), std::string::npos) << mode;
  }
  // The routine level is left again.
  EXPECT_EQ(runinfo3com.irlevel, 1);
}

TEST_F(ResultTableTest, MenuShowsParametersAndOptions) {
  small_sets();
  answers("99\n");
  fsxsttwrite(2, 1, 2, 1, 3, 302, 0);
  const std::string out = output();
  const char* expected[] = {
      " READY TO WRITE RESULTS TO FILE\n",
      " OUTPUT FILE NAME      : fsxstt_out.txt\n",
      " OUTPUT FILE FORMAT:\n",
      "  Tabulated ..........................1 T\n",
      "  Printing ...........................1 F\n",
      " FAULT DATA STATUS\n",
      " FAULT DATA PARAMETERS\n",
      " initial fault data    :     1\n",
      " final   fault data    :     3\n",
      " STRESS TENSOR DATA STATUS\n",
      " initial stress tensor :     1\n",
      " final   stress tensor :     2\n",
      " ANALYSIS PARAMETERS\n",
      " Analysed up to tensor :     2\n",
      " FAULT ON LINES, STRESS ON COLUMNS:\n",
      "  Angular Error  ...................100\n",
      "  Both 101 + 202 ...................302\n",
      " EXIT ...............................99\n",
      "Default =",
  };
  std::size_t at = 0;
  for (const char* e : expected) {
    const std::size_t p = out.find(e, at);
    ASSERT_NE(p, std::string::npos) << e << "\n" << out;
    at = p;
  }
  EXPECT_NE(out.find("302", at), std::string::npos);  // the first default is the caller's option
  EXPECT_EQ(count_of(out, "READY TO WRITE RESULTS TO FILE"), 1);
}

}  // namespace
}  // namespace qov::rtabtest
