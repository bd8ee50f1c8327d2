// The random search's passes over the stress-set rows, the names of the set
// it builds, and the histogram settings a visit takes over and gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../histogram/histogram_testing.h"
#include "diagrams/diagrams.h"
#include "search/search.h"

namespace qov {
namespace {

// Every pass of a run as the console lines show them: itir, nt1, it1, it2.
std::vector<std::vector<int>> passes(int ntry, int nsave) {
  std::vector<std::vector<int>> out;
  const int ntir = ranpasscount(ntry, nsave);
  int nt1 = 0;
  for (int itir = 1; itir <= ntir; ++itir) {
    const RanPass p = ranpass(itir, ntir, nt1, ntry, nsave);
    out.push_back({p.itir, p.nt1, p.it1, p.it2});
    nt1 += p.it2 - p.it1 + 1;
  }
  return out;
}

TEST(RanSearchPasses, RowsOfEachPassAndTheCountTried) {
  using P = std::vector<std::vector<int>>;
  EXPECT_EQ(passes(1000, 5), P({{1, 0, 1, 1000}}));
  EXPECT_EQ(passes(3000, 5), P({{1, 0, 1, 3000}}));
  EXPECT_EQ(passes(3000, 3000), P({{1, 0, 1, 3000}}));
  EXPECT_EQ(passes(3001, 5), P({{1, 0, 1, 3000}, {2, 3000, 6, 6}}));
  EXPECT_EQ(passes(10000, 10), P({{1, 0, 1, 3000}, {2, 3000, 11, 3000}, {3, 5990, 11, 3000}, {4, 8980, 11, 1030}}));
  // One free row per pass after the first.
  EXPECT_EQ(passes(3003, 2999).size(), 4u);
  // Every run tries exactly the number asked, its rows inside 1..3000.
  for (int ntry : {1, 2999, 3000, 3001, 5999, 6000, 123457, 1000000}) {
    for (int nsave : {1, 5, 1000, 2999}) {
      if (nsave > ntry) continue;
      int tried = 0;
      for (const auto& p : passes(ntry, nsave)) {
        EXPECT_GE(p[2], 1);
        EXPECT_LE(p[3], 3000);
        EXPECT_LE(p[2], p[3]) << ntry << " " << nsave;
        tried += p[3] - p[2] + 1;
      }
      EXPECT_EQ(tried, ntry) << ntry << " " << nsave;
    }
  }
  // 3000 kept leaves no row for more than 3000: no pass count.
  EXPECT_EQ(ranpasscount(3001, 3000), 0);
  EXPECT_EQ(ranpasscount(1000000000, 3000), 0);
  EXPECT_EQ(ranpasscount(1000000000, 1), 333445);
}

TEST(RanSearchNames, TitleAndFileNameKeepTheirSuffixesWhole) {
  struct Case {
    std::string filfs, pct;
    int nsave;
    std::string title, file;
  };
  const std::string f79 = std::string(75, 'f') + ".txt";
  const Case cases[] = {
      {"faults.txt", "100", 5, "faults.txt_100% random search", "faults.txt_st_100b5"},
      {"  faults.txt  ", "66", 2999, "faults.txt_66% random search", "faults.txt_st_66b2999"},
      {f79, "100", 5, f79.substr(0, 61) + "_100% random search", f79.substr(0, 71) + "_st_100b5"},
      {f79, "5", 123456789, f79.substr(0, 63) + "_5% random search", f79.substr(0, 65) + "_st_5b123456789"},
  };
  for (const Case& c : cases) {
    FText<80> title, file;
    ransearchnames(title, file, c.filfs, c.pct, c.nsave);
    EXPECT_EQ(std::string(title.trimmed()), c.title);
    EXPECT_EQ(std::string(file.trimmed()), c.file);
    EXPECT_LE(c.title.size(), 80u);
    EXPECT_LE(c.file.size(), 80u);
  }
}

class RanSearchHistograms : public hsttest::HistogramTest {};

// A visit plots both histograms as X-Y charts in its own style with the y
// extent kept; at its exit the style and y-extrema types held before come
// back, and the global-error histogram's style is kept for the next visit.
TEST_F(RanSearchHistograms, AVisitGivesTheHistogramSettingsBack) {
  standard();
  const int ir0 = qovhisblk.ihstnum(4), ierr = qovhisblk.ihstnum(6);
  ASSERT_EQ(ir0, 1);
  ASSERT_EQ(ierr, 3);
  int style = 11, yext = 3;
  shstplotstyle(style, ir0, 1);
  shstyextype(yext, ir0, 1);
  style = 12;
  yext = 1;
  shstplotstyle(style, ierr, 1);
  shstyextype(yext, ierr, 1);
  ransearchblk.istyleran = 0;
  ranplotentry();
  for (int ih : {ir0, ierr}) {
    EXPECT_EQ(blkhst8.iplstylehst0(ih), 0);
    EXPECT_EQ(blkhst8.nyextyphst0(ih), 0);
    EXPECT_EQ(blkhst8.ipltypehst0(ih), 1);
  }
  // A style chosen during the visit for the global-error histogram.
  style = 10;
  shstplotstyle(style, ierr, 1);
  ranplotexit();
  EXPECT_EQ(ransearchblk.istyleran, 10);
  EXPECT_EQ(blkhst8.iplstylehst0(ir0), 11);
  EXPECT_EQ(blkhst8.nyextyphst0(ir0), 3);
  EXPECT_EQ(blkhst8.iplstylehst0(ierr), 12);
  EXPECT_EQ(blkhst8.nyextyphst0(ierr), 1);
  EXPECT_EQ(blkhst8.ipltypehst0(ir0), 1);
  // The next visit starts in that style.
  ranplotentry();
  EXPECT_EQ(blkhst8.iplstylehst0(ir0), 10);
  ranplotexit();
  out();
}

}  // namespace
}  // namespace qov
