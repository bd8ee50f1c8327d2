// The tectonic regime frame on the recording device: the axis settings and
// their defaults, the index line, the band and its labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stress/stress.h"
#include "support/axes_fixture.h"

namespace qov::axestest {
namespace {

// Checks srepyregime, which holds the axis settings, and repyregime, which draws the frame on a
// recording device whose lines and texts are read back in centimetres. The last argument of
// srepyregime selects the action: 3 hands the settings back, 1 stores the caller's values and 2
// opens the menu. SetUp calls it with 5, after which the tests expect the defaults. The settings
// live in shared state such as yregframw, so without this call a label stored by one test could
// reach the next.
class RegimeFrameTest : public AxesTest {
 protected:
  void SetUp() override {
    AxesTest::SetUp();
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    int i = 0, j = 0, k = 0, l = 0;
    FText<9> lx;
    FText<35> ly;
    srepyregime(a, b, c, lx, i, d, j, e, f, g, ly, k, h, l, 5);
    out();
  }
};

TEST_F(RegimeFrameTest, DefaultsComeBackAndLabelsAreCut) {
  // None of the expected defaults is 9, so a match shows that the call really wrote that variable.
  float wau1x = 9, wau2x = 9, waudx = 9, walasx = 9, wau1y = 9, wau2y = 9, waudy = 9, walasy = 9;
  int nawdigx = 9, nasubintx = 9, nawdigy = 9, nasubinty = 9;
  FText<9> lx;
  FText<35> ly;
  srepyregime(wau1x, wau2x, waudx, lx, nawdigx, walasx, nasubintx, wau1y, wau2y, waudy, ly, nawdigy, walasy,
              nasubinty, 3);
  const float reals[8] = {wau1x, wau2x, waudx, walasx, wau1y, wau2y, waudy, walasy};
  const float want[8] = {0, 1, 1, 0.5f, -3, 3, 2, 0.5f};
  for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(reals[k], want[k]) << k;
  EXPECT_EQ(nawdigx, 1);
  EXPECT_EQ(nasubintx, 3);
  EXPECT_EQ(nawdigy, 0);
  EXPECT_EQ(nasubinty, 3);
  EXPECT_EQ(lx, "r0");
  EXPECT_EQ(ly, "Tectonic regime");
  lx = "stress ratio";
  srepyregime(wau1x, wau2x, waudx, lx, nawdigx, walasx, nasubintx, wau1y, wau2y, waudy, ly, nawdigy, walasy,
              nasubinty, 1);
  // The stored label has room for five characters, fewer than lx, so "stress ratio" is kept as
  // "stres".
  EXPECT_EQ(yregframw.walabx, "stres");
}

TEST_F(RegimeFrameTest, FrameOfTheStressDisplay) {
  // These text settings are read back after the drawing, because the frame must leave the caller's
  // alignment, angle and height as it found them.
  int align = 3;
  float angle = 10, height = 0.3f;
  stextalign(align, 1);
  stextangle(angle, 1);
  stextsize(height, 1);
  recdev::clear();
  // The band spans x = 1.5 to 2 and the r0 axis x = 2 to 2.5, with y from 0 to 3, so r0 = 0 lies
  // at x = 2 and r0 = 1 at x = 2.5.
  repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, 1, 1, 0, 1);
  const auto lines = lines_cm();
  // The index line: (2, 3), (2.5, 2), (2, 1), (2.5, 0).
  const Pt want[4] = {{2, 3}, {2.5f, 2}, {2, 1}, {2.5f, 0}};
  bool found = false;
  for (const auto& l : lines) {
    if (l.size() != 4) continue;
    bool same = true;
    // Points are compared in drawing order, so the same line traced from its other end would not
    // match.
    for (int k = 0; k < 4; ++k) same = same && std::fabs(l[k].x - want[k].x) < 1e-5 && std::fabs(l[k].y - want[k].y) < 1e-5;
    found = found || same;
  }
  EXPECT_TRUE(found);
  // The two lines across the band.
  int across = 0;
  for (const auto& l : lines)
    if (l.size() == 2 && std::fabs(l[0].x - 1.5) < 1e-5 && std::fabs(l[1].x - 2.0) < 1e-5 &&
        std::fabs(l[0].y - l[1].y) < 1e-6 && (std::fabs(l[0].y - 1) < 1e-5 || std::fabs(l[0].y - 2) < 1e-5))
      ++across;
  EXPECT_EQ(across, 2);
  // The band labels and "Sv" 1.6 text heights (0.8 cm) beyond the band.
  std::vector<TextAt> labels;
  for (const TextAt& t : texts_cm())
    if (t.text == "S1" || t.text == "S2" || t.text == "S3" || t.text == "Sv") labels.push_back(t);
  // The indices below rely on five labels in drawing order: two "Sv", then S3, S2 and S1.
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[0].text, "Sv");
  EXPECT_NEAR(labels[0].y, 3.8, 1e-5);
  EXPECT_EQ(labels[0].justif, -2);
  EXPECT_NEAR(labels[1].y, -0.8, 1e-5);
  EXPECT_EQ(labels[1].justif, -10);
  // Each label sits in the middle of its third of the 3 cm band, at x = (1.5 + 2) / 2 = 1.75.
  const double ys[3] = {2.5, 1.5, 0.5};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(labels[2 + k].text, std::string("S") + char('3' - k));
    EXPECT_NEAR(labels[2 + k].x, 1.75, 1e-5);
    EXPECT_NEAR(labels[2 + k].y, ys[k], 1e-5);
    EXPECT_EQ(labels[2 + k].justif, -6);
  }
  // The r0 axis annotated at the top and bottom, the regime axis on the right.
  int r0_numbers = 0, regime_numbers = 0;
  // r0 from 0 to 1 in steps of 1 gives two numbers on each of two axes; the regime from -3 to 3 in
  // steps of 2 gives -3, -1, 1 and 3. The one decimal of r0 keeps "1.0" apart from the regime's
  // "1".
  for (const TextAt& t : texts_cm()) {
    if (t.text == "0.0" || t.text == "1.0") ++r0_numbers;
    if (t.text == "-3" || t.text == "3" || t.text == "-1" || t.text == "1") ++regime_numbers;
  }
  EXPECT_EQ(r0_numbers, 4);
  EXPECT_EQ(regime_numbers, 4);
  stextalign(align, 3);
  stextangle(angle, 3);
  stextsize(height, 3);
  EXPECT_EQ(align, 3);
  EXPECT_FLOAT_EQ(angle, 10.0f);
  EXPECT_FLOAT_EQ(height, 0.3f);
  // No annotation at top and bottom: no "Sv".
  recdev::clear();
  repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, 0, 0, 0, 0);
  for (const TextAt& t : texts_cm()) EXPECT_NE(t.text, "Sv");
}

TEST_F(RegimeFrameTest, AxisMenus) {
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
  int i = 0, j = 0, k = 0, l = 0;
  FText<9> lx;
  FText<35> ly;
  // 7 is not among the menu's choices, so the menu is shown a second time before 99 leaves it.
  answers("7\n99\n");
  srepyregime(a, b, c, lx, i, d, j, e, f, g, ly, k, h, l, 2);
  const std::string t = out();
  EXPECT_TRUE(contains(t, " r0 - Gamma BOX AXIS SET UP\n " + std::string(43, '-') +
                              "\n Horizontal  r0 axis .......100\n Vertical Gamma axis .......200\n"))
      << t;
  EXPECT_EQ(count_of(t, "r0 - Gamma BOX AXIS SET UP"), 2u);
  // The menu call also fills its arguments: e is the lower regime limit and started at 0.
  EXPECT_FLOAT_EQ(e, -3.0f);
}

}  // namespace
}  // namespace qov::axestest
