// The triangle diagram frame on the recording device: the vertex labels,
// straight great circles of the gnomonic projection, the counts of circles
// and ticks, and the frame set-up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "diagrams/diagrams.h"
#include "support/axes_fixture.h"

namespace qov::axestest {
namespace {

// The frame settings live in the global frohprojblk, so a change made by one test would carry over
// to the next. SetUp therefore puts the projection and the frame back to their start values before
// each test.
class TriangleFrameTest : public AxesTest {
 protected:
  void SetUp() override {
    AxesTest::SetUp();
    int iproj = 0;
    sfrohproj(iproj, 5);
    sfrohrep(9);
    // Drops the set-up messages, so a later out() returns just what the test itself caused.
    out();
  }
  // Writes the switches straight into the shared block, without the dialog. The circle increments
  // are left as they are, so a test that needs other steps must set them itself.
  static void frame(int iframe, bool small, bool great, bool tics) {
    frohprojblk.iframe = iframe;
    frohprojblk.lsmall = small;
    frohprojblk.lgreat = great;
    frohprojblk.ltics = tics;
  }
};

TEST_F(TriangleFrameTest, GnomonicDefaultsAndLabels) {
  // A value the labels do not use (they are drawn with -6), so the check after drawing shows that
  // frohrep puts the caller's alignment back.
  int align = 3;
  stextalign(align, 1);
  recdev::clear();
  frohrep();
  const auto texts = texts_cm();
  ASSERT_EQ(texts.size(), 3u);
  // Gnomonic corners lie at tan 54.7356 = sqrt 2 from the centre: (-1.2247, -0.7071), (1.2247,
  // -0.7071) and (0, 1.4142). The labels stand 0.1225 further out in y, below the base and above
  // the top.
  const double want[3][2] = {{-1.2247, -0.8296}, {1.2247, -0.8296}, {0, 1.5367}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(texts[i].x, want[i][0], 1e-4) << i;
    EXPECT_NEAR(texts[i].y, want[i][1], 1e-4) << i;
    EXPECT_EQ(texts[i].justif, -6);
  }
  EXPECT_EQ(texts[0].text, "S3 Compression ");
  EXPECT_EQ(texts[2].text, "S2 Wrench      ");
  // The triangle, 9 small circles per vertex, 10 ticks per side.
  const auto lines = lines_cm();
  ASSERT_EQ(lines.size(), 1u + 27u + 30u);
  EXPECT_EQ(lines[0].size(), 4u);
  // Index 28 skips the outline and the 27 small circles, so this relies on the ticks being drawn
  // last.
  for (std::size_t i = 28; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 2u);
  stextalign(align, 3);
  EXPECT_EQ(align, 3);
  EXPECT_EQ(frohprojblk.np360, 361);
  EXPECT_EQ(ptblock.np, 361);
}

TEST_F(TriangleFrameTest, GnomonicGreatCirclesAreStraight) {
  frame(1, false, true, false);
  recdev::clear();
  frohrep();
  const auto lines = lines_cm();
  ASSERT_EQ(lines.size(), 1u + 30u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto& l = lines[i];
    ASSERT_GE(l.size(), 2u);
    const Pt a = l.front(), b = l.back();
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    for (const Pt& q : l) {
      // Distance from the chord between the end points: cross product over chord length. If both
      // ends coincide, the distance to that point is taken instead, which avoids dividing by zero.
      const double off = len == 0 ? std::hypot(q.x - a.x, q.y - a.y)
                                  : std::fabs((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) / len;
      EXPECT_LT(off, 1e-4);
    }
  }
  // The arcs through the top vertex end there.
  EXPECT_NEAR(lines[1].front().x, -1.2247, 1e-3);
}

TEST_F(TriangleFrameTest, CountsFollowTheIncrements) {
  struct Case {
    int iframe, small_inc, great_inc;
    bool small, great, tics;
    std::size_t lines;
  };
  // Small circles per vertex are 90 / increment rounded up (7 gives 13, 90 gives 1); great circles
  // are 90 / increment + 1 (30 gives 4). Frames 2 and 3 draw both families with the switches off,
  // while frame 0 draws neither, nor the outline, even with them on.
  const Case cases[] = {
      {1, 7, 10, true, false, false, 1 + 3 * 13},
      {1, 90, 10, true, false, false, 1 + 3},
      {2, 10, 90, false, false, false, 1 + 27 + 3 * 2},
      {3, 10, 30, false, false, false, 1 + 27 + 3 * 4},
      {0, 10, 10, true, true, true, 30},
      {0, 10, 10, true, true, false, 0},
      {1, 10, 10, false, false, true, 1 + 30},
  };
  for (const Case& c : cases) {
    frame(c.iframe, c.small, c.great, c.tics);
    frohprojblk.ismallinc = c.small_inc;
    frohprojblk.igreatinc = c.great_inc;
    recdev::clear();
    frohrep();
    EXPECT_EQ(lines_cm().size(), c.lines) << c.iframe << " " << c.small_inc << " " << c.great_inc;
  }
}

TEST_F(TriangleFrameTest, FiveProjectionsStayFinite) {
  // Frame 2 already brings both circle families, so the switches set here must not draw them
  // twice.
  frame(2, true, true, true);
  for (int iproj = 1; iproj <= 5; ++iproj) {
    // A copy, so that the loop counter stays intact whatever the call writes to its argument.
    int p = iproj;
    sfrohproj(p, 1);
    out();
    recdev::clear();
    frohrep();
    const auto lines = lines_cm();
    // Curved sides: three of 361 points; small and great circles, ticks.
    EXPECT_EQ(lines.size(), (iproj == 1 ? 1u : 3u) + 27u + 30u + 30u) << iproj;
    for (const auto& l : lines)
      for (const Pt& q : l) {
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
        EXPECT_LT(std::hypot(q.x, q.y), 2.0);
      }
  }
}

TEST_F(TriangleFrameTest, SetUpModesAndDialog) {
  sfrohrep(5);
  EXPECT_EQ(frohprojblk.flabel(1), "T");
  // One axis label and one corner label are changed, to show that mode 7 resets the second and
  // spares the first.
  frohprojblk.flabel(2) = "Kept";
  frohprojblk.flabel(5) = "Corner";
  frohprojblk.lflabel(5) = true;
  sfrohrep(7);
  EXPECT_EQ(frohprojblk.flabel(2), "Kept");
  EXPECT_EQ(frohprojblk.flabel(5), "None");
  EXPECT_FALSE(frohprojblk.lflabel(5));
  out();
  // Label 2 edited with a text cut to 15, the frame option, the small-circle step.
  answers("2\n2\nA very long label text\n99\n11\n3\n21\n15\n99\n");
  // The queued answers are read in order: 2 opens label 2, the inner 2 takes the new text, 99
  // leaves that menu, 11 and 21 each take a value, and the last 99 ends the dialog.
  sfrohrep(2);
  const std::string t = out();
  EXPECT_EQ(frohprojblk.flabel(2), "A very long lab");
  EXPECT_EQ(frohprojblk.iframe, 3);
  EXPECT_EQ(frohprojblk.ismallinc, 15);
  EXPECT_TRUE(contains(t, " X - T axis :T              :T:..1\n")) << t;
  EXPECT_TRUE(contains(t, " nb of points for 360 dg curve .10     361\n"));
  EXPECT_TRUE(contains(t, " Triangle+parallels+meridians+center 3\n"));
  EXPECT_TRUE(contains(t, " label position        : Y (P) axis\n"));
  // Label 0 in mode 3: reset to 7 and its dialog.
  FText<15> text;
  int idraw = 0, k = 0;
  answers("99\n");
  sfrohreplabel(text, idraw, k, 3);
  // An index below the range does not go to the nearest end: 0 becomes 7, not 1, and the caller's
  // variable is changed.
  EXPECT_EQ(k, 7);
  const std::string u = out();
  EXPECT_TRUE(contains(u, " label number must be in [1,7]\n")) << u;
  EXPECT_TRUE(contains(u, " label position        : Upper Left\n"));
}

}  // namespace
}  // namespace qov::axestest
