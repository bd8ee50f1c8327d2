// Pages of the fault display drawn through the PostScript device and rendered
// by Ghostscript: histograms, roses and compensated panels of ten faults, and
// the empty frames of a set with no datum. QOV_DISPLAY_PAGES=<dir> keeps a
// copy of each file and its pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "display/display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "support/fault_sets_fixture.h"
#include "support/ps_fixture.h"

namespace qov::pstest {
namespace {

using fspages::kTen;
using fspages::one_plane;

// Each test loads a fault set through fspages::load, then passes draw() a list of drawings. draw()
// puts each one on its own page, closes the file and hands it to render(), which returns one
// string per page, so that a label can be checked on the page where it belongs. Settings in
// fsdisplayset changed by one drawing stay in force for the drawings after it, so their order
// matters.
class FaultPages : public PsTest {
 protected:
  // The file rendered by Ghostscript's text device: its status, the page
  // count and the texts of each page joined by "|"; the pictures only when
  // they are kept.
  std::vector<std::string> render(const std::string& name, std::size_t pages) {
    const std::string ps = file(name);
    EXPECT_FALSE(contains(ps, "nan"));
    EXPECT_FALSE(contains(ps, "inf"));
    const auto t = gsrender::text(path(name));
    EXPECT_EQ(t.status, 0) << t.out;
    std::vector<std::string> per_page;
    std::size_t at = 0;
    // The search resumes at the closing tag, which does not itself match "<page", so the next hit
    // is the following page. Without a closing tag the rest of the text is taken and the loop
    // ends.
    while ((at = t.out.find("<page", at)) != std::string::npos) {
      const std::size_t end = t.out.find("</page>", at);
      std::string joined;
      // The bar ends every span, so "N = 10|" cannot match a span reading "N = 100". It fixes only
      // the end of a text, not its start.
      for (const auto& s : gsrender::spans(t.out.substr(at, end - at))) joined += s.chars + "|";
      per_page.push_back(joined);
      at = end;
    }
    // ASSERT_EQ cannot be used in a function that returns a value, so callers assert the size
    // themselves before they index the pages.
    EXPECT_EQ(per_page.size(), pages);
    if (const char* keep = std::getenv("QOV_DISPLAY_PAGES")) {
      const auto r = gsrender::run(gsrender::gs("png16m", path(name), "-r40 -sOutputFile='" + path(name) + "-%d.png'"));
      EXPECT_EQ(r.status, 0) << r.out;
      gsrender::run("cp '" + path(name) + "' '" + path(name) + "'-*.png '" + keep + "/'");
    }
    return per_page;
  }
  static std::size_t count(const std::string& text, const std::string& part) { return count_of(text, part); }
  // Each drawing on its own page of the plot file `name`, the transcript of
  // the drawings into log; the pages rendered.
  std::vector<std::string> draw(const std::string& name, const std::vector<std::function<void()>>& drawings,
                                std::string& log) {
    open(name);
    // Takes the output printed so far, so that log holds only what the drawings print.
    out();
    for (std::size_t k = 0; k < drawings.size(); ++k) {
      // The first drawing uses the page of the newly opened file. Changing page only between
      // drawings makes n drawings give n pages, the number render() expects.
      if (k > 0) {
        answers("\n");
        newpage();
      }
      drawings[k]();
    }
    log = out();
    // The file must be closed before Ghostscript reads it; log is taken first, so closing messages
    // stay out of it.
    close();
    return render(name, drawings.size());
  }
};

TEST_F(FaultPages, HistogramRoseAndCompensatedPages) {
  fspages::load(100, one_plane(kTen));
  std::string log;
  const auto pages = draw("fs_hst.ps",
                          {[] { fsdisplayhst(302); },
                           [] {
                             fsdisplayset.lhstfsd = false;
                             fsdisplayhst(302);
                           },
                           [] {
                             // Undoes the false left by the second page.
                             fsdisplayset.lhstfsd = true;
                             fsdisplayset.lhstcompfsd = true;
                             fsdisplayhst(300);
                           }},
                          log);
  EXPECT_FALSE(contains(log, "ERROR")) << log;
  ASSERT_EQ(pages.size(), 3u);
  // One count for each of the five quantities named below, over ten faults of one plane each.
  EXPECT_EQ(count(pages[0], "N = 10|"), 5u) << pages[0];
  for (const char* label : {"Strike|", "Dip|", "Rake|", "Trend|", "Plunge|"})
    EXPECT_TRUE(contains(pages[0], label)) << label << " " << pages[0];
  EXPECT_EQ(count(pages[1], "N = 10|"), 5u) << pages[1];
  EXPECT_TRUE(contains(pages[2], "Dip weighted N|")) << pages[2];
}

TEST_F(FaultPages, EmptySetGivesEmptyFrames) {
  fspages::load(100, {});
  std::string log;
  const auto pages = draw("fs_empty.ps",
                          {[] { fsdisplayhst(302); },
                           [] {
                             fsdisplayset.lhstfsd = false;
                             fsdisplayhst(302);
                           }},
                          log);
  EXPECT_FALSE(contains(log, "ZERO SIZE")) << log;
  ASSERT_EQ(pages.size(), 2u);
  // With no datum the five frames are still drawn, each with a zero count.
  EXPECT_EQ(count(pages[0], "N = 0|"), 5u) << pages[0];
  EXPECT_EQ(count(pages[1], "N = 0|"), 5u) << pages[1];
}

TEST_F(FaultPages, BreddinPages) {
  fspages::load(100, one_plane({{30, 40, 20}, {210, 50, -60}, {100, 60, 45}, {300, 90, 150}, {170, 25, -100}}));
  std::string log;
  const auto pages = draw("fs_breddin.ps",
                          {[] { fsdisplaybreddin(200); },
                           [] {
                             fsdisplayset.azsh1 = 120.0f;
                             fsdisplaybreddin(201);
                           }},
                          log);
  EXPECT_TRUE(contains(log, "skipped vertical plane")) << log;
  ASSERT_EQ(pages.size(), 2u);
  for (const char* t : {"Strike relative to 0.00 North|", "Rake|", "N = 5|", "101|", "105|", "180|", "-180|"})
    EXPECT_TRUE(contains(pages[0], t)) << t << " " << pages[0];
  // The expected title stops at 30 characters, without its final h; the 29 characters of the 0.00
  // title fit whole.
  for (const char* t : {"Strike relative to 120.00 Nort|", "Rake Guide|", "N = 4|"})
    EXPECT_TRUE(contains(pages[1], t)) << t << " " << pages[1];
  // Labels 101 to 105 number the five faults. The fourth, 300/90/150, has dip 90 and is the
  // vertical plane skipped here, hence N = 4 against 5 on the first page.
  EXPECT_FALSE(contains(pages[1], "104|"));
}

TEST_F(FaultPages, CoordinatePages) {
  fspages::load(313, {{{{10, 45, 30}, {200, 50, 120}}, {-72.3, 41.2, 12.5}},
                      {{{100, 60, -30}, {330, 65, -140}}, {13.6, -8.4, 33.0}},
                      {{{250, 30, 95}, {60, 61, 87}}, {151.1, 62.7, 402.2}}});
  // Selects the third coordinate, the depth, which the first page must name on its axis.
  fsdisplayset.icoordfsd = 3;
  fsdisplayset.iplanefsd = 2;
  std::string log;
  const auto pages = draw("fs_coord.ps", {[] { fsdisplaycoord(400); }, [] { fsdisplaycoordhst(401); }}, log);
  EXPECT_FALSE(contains(log, "ERROR")) << log;
  ASSERT_EQ(pages.size(), 2u);
  for (const char* t : {"Strike|", "Dip|", "Rake|", "Z-Depth (km)|", "700|", "360|"})
    EXPECT_TRUE(contains(pages[0], t)) << t << " " << pages[0];
  EXPECT_EQ(count(pages[0], "101|"), 6u) << pages[0];
  for (const char* t : {"Longitude = X|", "Latitude = Y|", "Depth = Z|"})
    EXPECT_TRUE(contains(pages[1], t)) << t << " " << pages[1];
  // One histogram per coordinate. N counts faults, not planes: three faults of two planes give 3,
  // not 6.
  EXPECT_EQ(count(pages[1], "N = 3|"), 3u) << pages[1];
}

}  // namespace
}  // namespace qov::pstest
