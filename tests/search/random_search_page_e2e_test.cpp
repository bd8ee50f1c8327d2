// The random-search pages (250) drawn through the real qov on a plot that a
// fault page opened: their nets carry their own labels only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ps_paths.h"
#include "support/qov_run.h"

namespace qov::e2e {
namespace {

TEST(RandomSearchQovRun, NetsAfterAFaultPageCarryNoLabelLeftFromIt) {
  const std::string faults =
      " 'five faults'\n 'strike'\t'dip'\t'rake'\n 30 60 -140\n 0 45 30\n 120 80 100\n"
      " 200 35 -45\n 90 70 10\n";
  // The faults; the fault page 101 (its nets labelled with the data type,
  // title, file and count); then a seeded search of 100 tensors drawn on a
  // new page of the same plot, and run again on a third page.
  const std::string input =
      "\n100\n1\n1000\nf.txt\n\n\n\n99\n111\n101\n\nf.ps\n99\n"
      "250\n63\n100\n62\n5\n71\n100\n0\n100\n0\n99\n9999\n\n";
  const QovRun run = run_qov(input, {.files = {{"f.txt", faults}}, .timeout_seconds = 60, .read_back = {"f.ps"}});
  ASSERT_EQ(run.status, 0) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u) << run.masked;
  const std::string& ps = run.kept[0].content;
  const auto count = [](const std::vector<std::string>& texts, const std::string& t) {
    return std::count(texts.begin(), texts.end(), t);
  };
  // The fault page: three nets, each with the file name in a corner.
  EXPECT_EQ(count(support::ps_page_texts(ps, 1), "f.txt"), 3);
  // Each search page, the first and the one of the second run: the S1, S2
  // and S3 nets with their names alone; the fault net (labelled afresh) the
  // only one with the count, type and file.
  for (int page = 2; page <= 3; ++page) {
    SCOPED_TRACE(testing::Message() << "page " << page);
    const std::vector<std::string> search_page = support::ps_page_texts(ps, page);
    for (const char* s : {"S1", "S2", "S3"}) EXPECT_EQ(count(search_page, s), 1) << s;
    for (const char* s : {"N = 5", "FAULT+SLIP", "f.txt"}) EXPECT_EQ(count(search_page, s), 1) << s;
  }
  EXPECT_EQ(support::ps_page_texts(ps, 4).size(), 0u);
}

}  // namespace
}  // namespace qov::e2e
