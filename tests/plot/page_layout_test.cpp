// The program's page layout: the 32 presets on their paper areas, the menu,
// its conversion editor and its diagrams.
#include <gtest/gtest.h>

#include <cmath>

#include "support/plot_fixture.h"
#include "support/recording_device.h"

namespace qov::plottest {
namespace {

class PageLayoutTest : public PlotTest {};

// One row for each preset whose user square is one of the two standard ones. Subplot 21 has angle
// ranges instead and is checked apart, after the loop.
struct Area {
  int n;
  float x1, x2, y1, y2;  // paper area of the user square [-1,1]^2 (matrix) or [0,1]^2 (window)
  bool window;
};

// The paper areas of the presets, in centimetres.
constexpr Area kAreas[] = {
    {1, 3.5f, 9.5f, 3.5f, 9.5f, false},      {2, 3.5f, 9.5f, 11.5f, 17.5f, false},
    {3, 3.5f, 9.5f, 19.5f, 25.5f, false},    {4, 11.5f, 17.5f, 3.5f, 9.5f, false},
    {5, 11.5f, 17.5f, 11.5f, 17.5f, false},  {6, 11.5f, 17.5f, 19.5f, 25.5f, false},
    {7, 3.5f, 9.5f, 3.5f, 9.5f, true},       {8, 3.5f, 9.5f, 11.5f, 17.5f, true},
    {9, 3.5f, 9.5f, 19.5f, 25.5f, true},     {10, 11.5f, 17.5f, 3.5f, 9.5f, true},
    {11, 11.5f, 17.5f, 11.5f, 17.5f, true},  {12, 11.5f, 17.5f, 19.5f, 25.5f, true},
    {13, 3.5f, 17.5f, 3.5f, 9.5f, true},     {14, 3.5f, 17.5f, 11.5f, 17.5f, true},
    {15, 3.5f, 17.5f, 19.5f, 25.5f, true},   {16, 9.5f, 11.5f, 14.0f, 16.0f, false},
    {17, 3.5f, 17.5f, 3.5f, 17.5f, false},   {18, 3.5f, 17.5f, 11.5f, 25.5f, false},
    {19, 3.5f, 17.5f, 3.5f, 17.5f, true},    {20, 3.5f, 17.5f, 11.5f, 25.5f, true},
    {22, 3.5f, 17.5f, 3.5f, 25.5f, true},    {23, 3.5f, 9.5f, 3.5f, 7.5f, true},
    {24, 3.5f, 9.5f, 9.5f, 13.5f, true},     {25, 3.5f, 9.5f, 15.5f, 19.5f, true},
    {26, 3.5f, 9.5f, 21.5f, 25.5f, true},    {27, 11.5f, 17.5f, 3.5f, 7.5f, true},
    {28, 11.5f, 17.5f, 9.5f, 13.5f, true},   {29, 11.5f, 17.5f, 15.5f, 19.5f, true},
    {30, 11.5f, 17.5f, 21.5f, 25.5f, true},  {31, 9.5f, 11.5f, 14.0f, 16.0f, false},
    {32, 9.5f, 11.5f, 14.0f, 16.0f, false},
};

TEST_F(PageLayoutTest, PresetsLandOnTheirPaperAreas) {
  // Checked before any switch: the start-up leaves the last preset current.
  EXPECT_EQ(plt1blk.isub, 32);
  FText<50> name("t.ps");
  // The conversion to centimetres is checked by itself first, but usline below needs an open plot
  // to record a line.
  plinit(name, 2);
  for (const Area& a : kAreas) {
    int k = a.n;
    ssubplot(k, 1);
    // The lower user corner decides the scale: preset 1 maps -1..1 on 3.5..9.5 cm, 3 cm per unit
    // about 6.5, while preset 7 maps 0..1 on the same area at 6 cm per unit.
    const float lo = a.window ? 0.0f : -1.0f;
    float x[2] = {lo, 1.0f}, y[2] = {lo, 1.0f};
    // Converts in place: from here x and y hold centimetres, which is why the line below gets
    // fresh user corners.
    us2cm(x, y, x, y, 2);
    EXPECT_NEAR(x[0], a.x1, 1e-5) << a.n;
    EXPECT_NEAR(x[1], a.x2, 1e-5) << a.n;
    EXPECT_NEAR(y[0], a.y1, 1e-5) << a.n;
    EXPECT_NEAR(y[1], a.y2, 1e-5) << a.n;
    // Through a device: 28.35 units per centimetre.
    recdev::clear();
    const float ux[2] = {lo, 1.0f}, uy[2] = {lo, 1.0f};
    usline(ux, uy, 2);
    const auto line = recdev::of(recdev::Op::Line);
    ASSERT_EQ(line.size(), 1u);
    // The start gives the left edge and the end the top edge, so two numbers show that both axes
    // reach the device: for preset 1, 3.5 cm is 99.225 units.
    EXPECT_NEAR(line[0].x[0], a.x1 * 28.35, 1e-3) << a.n;
    EXPECT_NEAR(line[0].y[1], a.y2 * 28.35, 1e-3) << a.n;
    EXPECT_EQ(plt1blk.isoxy(a.n), 0) << a.n;
  }
  // Subplot 21 runs over 0..pi across and -pi..pi upward. 9 cm for pi and 18 cm for 2 pi give the
  // same scale, 9/pi, on both axes.
  int k = 21;
  ssubplot(k, 1);
  float x[2] = {0.0f, static_cast<float>(M_PI)}, y[2] = {static_cast<float>(-M_PI), static_cast<float>(M_PI)};
  us2cm(x, y, x, y, 2);
  EXPECT_NEAR(x[0], 6.0f, 1e-5);
  EXPECT_NEAR(y[0], 5.0f, 1e-5);
  EXPECT_NEAR(x[1], 15.0f, 1e-4);
  EXPECT_NEAR(y[1], 23.0f, 1e-4);
  EXPECT_NEAR(plt1blk.ustocm(1, 1, 21), 9.0 / M_PI, 1e-5);
  // Subplots 33 to 40 have no preset, so their scale is still zero.
  for (int s = 33; s <= 40; ++s) EXPECT_EQ(plt1blk.ustocm(1, 1, s), 0.0f) << s;
}

TEST_F(PageLayoutTest, MenuModesAndEditor) {
  // Modes 1, 3 and 7 must work silently; a printed line or a question here would also upset the
  // answers that follow.
  sqovplot(1);
  sqovplot(3);
  sqovplot(7);
  EXPECT_EQ(out(), "");
  // 5: the matrix dialog of subplot 5, 6 offered next; 0 refused; 99 leaves.
  answers("10\n5\nn\n0\n99\n50\n99\n");
  sqovplot(0);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "MULTIPLE PLOTS LAYOUT AND SCALING"));
  EXPECT_TRUE(contains(t, "|xcm|"));
  EXPECT_TRUE(contains(t, "Default =            6"));
  EXPECT_TRUE(contains(t, " subplot nb =   0"));
  EXPECT_TRUE(contains(t, "=> NO ACTION"));
  EXPECT_TRUE(contains(t, "|   21 = (az,rake)   |"));
  EXPECT_TRUE(contains(t, " 32 :   beachballs"));
  // The refused 0 must not switch: the subplot edited last stays current.
  EXPECT_EQ(plt1blk.isub, 5);
  // Answering 40 runs the dialogs of all 32 subplots and offers 33 next.
  std::string no32;
  // One refusal for each of the 32 dialogs. The count has to match, since a missing or extra line
  // would be taken as the answer to a later question.
  for (int k = 0; k < 32; ++k) no32 += "n\n";
  answers("10\n40\n" + no32 + "99\n99\n");
  sqovplot(0);
  const std::string t2 = out();
  EXPECT_EQ(count_of(t2, "Do you want to alter this"), 32u);
  EXPECT_TRUE(contains(t2, "Default =           33"));
  // The dialogs switch subplot as they go, so the last one is current at the end.
  EXPECT_EQ(plt1blk.isub, 32);
}

// Mode 6 asks the same kind of menu questions: 50 prints the diagrams and 99 leaves.
TEST_F(PageLayoutTest, LayoutDiagramsHave122Lines) {
  answers("50\n99\n");
  sqovplot(6);
  const std::string t = out();
  const auto from = t.find("  n : fixed box size");
  // The search starts at the first heading, so it stops at the closing rule of 50 signs and not at
  // one printed earlier.
  const auto to = t.find(" " + std::string(50, '@'), from);
  ASSERT_NE(from, std::string::npos);
  // The rule line before "  n :" belongs to the 122 lines too.
  EXPECT_EQ(count_of(t.substr(from, to - from), "\n") + 1, 122u);
}

}  // namespace
}  // namespace qov::plottest
