// The random search's passes over the stress-set rows, the names of the set
// it builds, and the histogram settings a visit takes over and gives back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "diagrams/diagrams.h"
#include "search/search.h"
#include "support/histogram_fixture.h"
#include "support/recording_device.h"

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

// A histogram whose range cannot be laid on its 6 cm of the page in floats
// (too narrow, too wide) is refused in a warning and drawn neither as a
// frame nor as counts; the other histogram is drawn, with finite points.
TEST_F(RanSearchHistograms, ARangeThatCannotBeLaidOnThePageIsNotDrawn) {
  standard();
  sqovplot(5);
  int iproj = 0;
  sspro(iproj, 5);
  srepstereo0(5);
  sttransearch(5);
  FText<50> name("t.ps");
  plinit(name, 2);
  const int ir0 = qovhisblk.ihstnum(4), ierr = qovhisblk.ihstnum(6);
  const int ix = blkhst8.ixhst0(ir0), nbin = blkhst8.nbinhst0(ix);
  struct Case {
    float lo, hi;
    bool drawn;
  } cases[] = {{0.0f, 1.0f, true}, {1e-38f, 2e-38f, false}, {-3e38f, 3e38f, false}};
  for (const Case& c : cases) {
    for (int i = 1; i <= nbin + 1; ++i) {
      const float f = static_cast<float>(i - 1) / static_cast<float>(nbin);
      blkhst8.xbndhst0(i, ix) = c.lo * (1.0f - f) + c.hi * f;
    }
    ransearchblk.iplotran = 1;
    ransearchblk.ntryran = 20;
    out();
    recdev::clear();
    ranplotpage(1);
    // The values of a search: ratios in [0, 1), errors in [0, 180).
    float r0[20], err[20];
    for (int k = 0; k < 20; ++k) r0[k] = static_cast<float>(k) / 20.0f, err[k] = 9.0f * static_cast<float>(k);
    hstadd(r0, 20, ir0);
    hstadd(err, 20, ierr);
    ranplothist();
    const std::string t = out();
    EXPECT_EQ(hsttest::contains(t, " Histogram nb =      1\n"), !c.drawn) << c.lo << t;
    EXPECT_EQ(hsttest::contains(t, " WINDOW TOO NARROW OR TOO WIDE FOR THE PAGE\n ==> HISTOGRAM NOT DRAWN\n"), !c.drawn)
        << c.lo;
    int in8 = 0, in7 = 0, lost = 0;
    for (const recdev::Call& k : recdev::calls()) {
      if (k.op != recdev::Op::Line && k.op != recdev::Op::Polygon) continue;
      in8 += k.isub == 8;
      in7 += k.isub == 7;
      for (std::size_t q = 0; q < k.x.size(); ++q) lost += !std::isfinite(k.x[q]) || !std::isfinite(k.y[q]);
    }
    EXPECT_EQ(in8 > 0, c.drawn) << c.lo;
    EXPECT_GT(in7, 0);
    EXPECT_EQ(lost, 0) << c.lo;
  }
  iocom.lplotopen = false;
}

}  // namespace
}  // namespace qov
