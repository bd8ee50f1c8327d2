// The fault stereonet plotter on the recording device: work columns after a
// pole or slip pass against the textbook net radii in the four projections,
// plane colours and symbol pairs, frame labels, and the three warnings.
#include <gtest/gtest.h>

#include <string>

#include "display_fixture.h"

namespace qov::displaytest {
namespace {

using axestest::contains;
using axestest::count_of;

class FaultStereonetTest : public DisplayTest {};

// Four data of one plane: a normal, a reverse (upward slip), a strike-slip
// and a near-horizontal plane.
const std::vector<std::vector<Plane>> kFour = {{{30, 60, -90}}, {{200, 35, 70}}, {{110, 85, 10}}, {{315, 5, 150}}};

TEST_F(FaultStereonetTest, PoleAndSlipColumnsFollowTheNetRadiusInEveryProjection) {
  load(100, kFour);
  // Datum 4 carries an upward normal, to see the pole pass fold it.
  set_frame(4, 1, slip_vector(315, 5, 150), V3{-down_normal(315, 5).x, -down_normal(315, 5).y, -0.99619469809});
  for (int iproj = 1; iproj <= 4; ++iproj) {
    use_projection(iproj);
    for (int itype : {2, 3}) {
      fs2stepltc1(1, 1, 0, itype, 0, 1, 4);
      out();
      for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(::testing::Message() << "projection " << iproj << " plot type " << itype << " datum " << i);
        const NetPoint e = net_point(frame_col(i, 1, itype == 2 ? 3 : 1), iproj);
        EXPECT_NEAR(fsblk1.rfs(i, 10), e.x, 2e-6 + 1e-6 * std::fabs(e.x));
        EXPECT_NEAR(fsblk1.rfs(i, 11), e.y, 2e-6 + 1e-6 * std::fabs(e.y));
        EXPECT_EQ(fsblk1.ifs(i, 2), e.flag);
      }
    }
  }
  // The slips of the reverse and the oblique-reverse data point up.
  EXPECT_EQ(fsblk1.ifs(2, 2), 2);
  EXPECT_EQ(fsblk1.ifs(4, 2), 2);
  EXPECT_EQ(fsblk1.ifs(1, 2), 1);
  // Rows outside the range are not touched.
  fsblk1.rfs(1, 10) = 7.0f;
  fs2stepltc1(1, 1, 0, 2, 0, 2, 4);
  EXPECT_EQ(fsblk1.rfs(1, 10), 7.0f);
}

TEST_F(FaultStereonetTest, PlaneColoursAndSymbolPairs) {
  load(300, {{{30, 60, -90}, {210, 30, -90}}, {{0, 90, 0}, {90, 90, 180}}, {{200, 35, 70}, {50, 60, 102}}});
  // Distinct pole pairs per plane: plane 1 open/filled squares, plane 2 two other markers.
  fsblk1.isymbfs(3) = 4, fsblk1.isymbfs(4) = -4;
  fsblk1.isymbfs(11) = 2, fsblk1.isymbfs(12) = 3;
  int line = 7, fill = 5, text = 3;
  slinecolor(line, 1), sfillcolor(fill, 1), stextcolor(text, 1);
  recdev::clear();
  fs2stepltc1(1, 3, 0, 2, 1, 1, 3);
  const std::string t = out();
  EXPECT_FALSE(contains(t, "WARNING")) << t;
  const auto rec = recdev::calls();
  for (int p = 1; p <= 2; ++p)
    for (int i = 1; i <= 3; ++i) {
      SCOPED_TRACE(::testing::Message() << "plane " << p << " datum " << i);
      const NetPoint e = net_point(frame_col(i, p, 3), 4);
      const int symbol = fsblk1.isymbfs(8 * p - 5 + (e.flag - 1));
      const auto marker = marker_calls(symbol, static_cast<float>(e.x), static_cast<float>(e.y));
      const int at = find_marker(rec, marker);
      ASSERT_GE(at, 0);
      const auto& c = rec[static_cast<std::size_t>(at)];
      EXPECT_EQ(c.op == Op::Polygon ? c.fillcolor : c.linecolor, fsblk1.icolornpfs(p));
      // The other plane's symbol is not drawn there.
      const int other = fsblk1.isymbfs(8 * (3 - p) - 5 + (e.flag - 1));
      EXPECT_LT(find_marker(rec, marker_calls(other, static_cast<float>(e.x), static_cast<float>(e.y))), 0);
    }
  // The frame in the caller's colours; the caller's colours back afterwards.
  for (const auto& c : recdev::of(Op::Line))
    if (c.x.size() == 200) {
      EXPECT_EQ(c.linecolor, 7);
    }
  for (const auto& c : recdev::of(Op::Text)) EXPECT_EQ(c.textcolor, 3) << c.text;
  EXPECT_EQ(plt2blk.linecolor, 7);
  EXPECT_EQ(plt2blk.fillcolor, 5);
  EXPECT_EQ(plt2blk.textcolor, 3);
  // The pair in force is plane 2's; the data set's table is unchanged.
  EXPECT_EQ(dspaxbk.isymbstd, 2);
  EXPECT_EQ(dspaxbk.isymbalt, 3);

  // Slips on their great circles: arrows first, then 40-point circles of
  // plane 1 in colour 4 and plane 2 in colour 2, each on its plane.
  recdev::clear();
  fs2stepltc1(1, 3, 0, 1, 1, 1, 3);
  const auto circles = lines_of(40);
  ASSERT_EQ(circles.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    const int p = k < 3 ? 1 : 2, i = static_cast<int>(k % 3) + 1;
    EXPECT_EQ(circles[k].linecolor, fsblk1.icolornpfs(p));
    const V3 n = frame_col(i, p, 3);
    for (std::size_t j = 0; j < 40; ++j) {
      const V3 v = schmidt_retro_inverse(circles[k].x[j] / kDev, circles[k].y[j] / kDev);
      EXPECT_NEAR(dot(v, n), 0, 2e-3) << "circle " << k << " point " << j;
    }
  }
  EXPECT_EQ(dspgcbk.npgc, 40);
  EXPECT_EQ(dspaxbk.isymbstd, 101);
  EXPECT_EQ(plt2blk.linecolor, 7);

  // Colour code 0: everything in the caller's colours.
  recdev::clear();
  fs2stepltc1(1, 3, 0, 1, 0, 1, 3);
  for (const auto& c : recdev::calls())
    if (c.op == Op::Line || c.op == Op::Polygon) {
      EXPECT_EQ(c.linecolor, 7);
    }
}

TEST_F(FaultStereonetTest, PlaneChoiceCountsAndCornerLabels) {
  load(300, {{{30, 60, -90}, {210, 30, -90}}, {{0, 90, 0}, {90, 90, 180}}, {{200, 35, 70}, {50, 60, 102}}});
  struct Case {
    int iplane, iact, itype;
    const char* count;
    const char* label;
    std::size_t circles;
  };
  const Case cases[] = {{0, 2, 4, "N = 3", "PLANES", 3}, {3, 1, 1, "N = 6", "FAULT+SLIP", 6},
                        {2, 1, 3, "N = 3", "SLIPS", 0}, {1, 1, 2, "N = 3", "POLES", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fsblk1.iactfs = c.iact;
    recdev::clear();
    fs2stepltc1(1, c.iplane, 0, c.itype, 0, 1, 3);
    const std::string texts = drawn_texts();
    EXPECT_TRUE(contains(texts, std::string(c.count) + "|")) << texts;
    EXPECT_TRUE(contains(texts, std::string(c.label) + "|")) << texts;
    EXPECT_TRUE(contains(texts, "A title of|")) << texts;
    EXPECT_TRUE(contains(texts, "faults_of_|")) << texts;
    const auto circles = lines_of(40);
    EXPECT_EQ(circles.size(), c.circles);
    // Plane choice 0 with the active plane 2: the circles of plane 2.
    if (c.iplane == 0)
      for (std::size_t j = 0; j < circles.size(); ++j) {
        const V3 v = schmidt_retro_inverse(circles[j].x[20] / kDev, circles[j].y[20] / kDev);
        EXPECT_NEAR(dot(v, frame_col(static_cast<int>(j) + 1, 2, 3)), 0, 2e-3);
      }
  }
  // An empty range: the frame with N = 0, and the circle count still set.
  int np = 46;
  sdspgc(np, 1);
  recdev::clear();
  fs2stepltc1(1, 3, 0, 4, 0, 4, 3);
  std::string texts = drawn_texts();
  EXPECT_TRUE(contains(texts, "N = 0|")) << texts;
  EXPECT_TRUE(lines_of(40).empty());
  EXPECT_EQ(dspgcbk.npgc, 40);
}

TEST_F(FaultStereonetTest, IdNumbersOnMarkersOnly) {
  load(100, kFour);
  recdev::clear();
  fs2stepltc1(1, 1, 1, 2, 0, 1, 4);
  std::string texts = drawn_texts();
  for (const char* id : {"101|", "102|", "103|", "104|"}) EXPECT_TRUE(contains(texts, id)) << texts;
  recdev::clear();
  fs2stepltc1(1, 1, 1, 1, 0, 1, 4);  // arrows: no numbers
  texts = drawn_texts();
  EXPECT_FALSE(contains(texts, "101|")) << texts;
}

TEST_F(FaultStereonetTest, WarningsAndReplacedPlotTypes) {
  struct Case {
    int id, itype;
    std::vector<std::string> lines;  // in order
    const char* label;               // drawn label 4, or "" for nothing drawn
  };
  const Case cases[] = {
      {0, 2, {" Data name = FAULT(NONE YET)", " Data ID   =      0", " CANNOT DISPLAY THIS DATA TYPE",
              " ===> EXITING WITHOUT ACTION"}, ""},
      {400, 0, {" Plot type   =      0", " UNKNOWN TYPE", " ===> REPLACING BY", " Plot type   =      1",
                " Plot type =      1", " Data name = FAULT PLANE", " Data ID   =    400",
                " CANNOT DISPLAY SLIP FOR THIS DATA TYPE", " ===> REPLACING BY", " Plot type   =      4"}, "PLANES"},
      {400, 2, {}, "POLES"},
      {100, 9, {" Plot type   =      9", " UNKNOWN TYPE", " ===> REPLACING BY", " Plot type   =      1"}, "FAULT+SLIP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.id << " plot type " << c.itype);
    if (c.id == 0) {
      int t = 0;
      fstype(t, 5);
    } else {
      load(c.id, {{{30, 60, -90}}, {{120, 40, 30}}});
    }
    int two = 2;
    ssubplot(two, 1);
    int one = 1;
    ssubplot(one, 1);
    out();
    recdev::clear();
    for (int pass = 0; pass < 2; ++pass) {  // the caller's argument is unchanged
      fs2stepltc1(2, 1, 0, c.itype, 0, 1, 2);
      const std::string t = trimmed_lines(out());
      std::size_t at = 0;
      for (const std::string& l : c.lines) {
        at = t.find(l + "\n", at);
        EXPECT_NE(at, std::string::npos) << l << "\n" << t;
      }
      EXPECT_EQ(count_of(t, "WARNING"), c.id == 400 && c.itype == 0 ? 2u : (c.lines.empty() ? 0u : 1u)) << t;
      EXPECT_TRUE(contains(t, "fs2stepltc1") || c.lines.empty()) << t;
    }
    const std::string texts = drawn_texts();
    if (*c.label == 0) {
      EXPECT_TRUE(recdev::calls().empty());
      EXPECT_EQ(plt1blk.isub, 1);  // no switch
    } else {
      EXPECT_TRUE(contains(texts, std::string(c.label) + "|")) << texts;
      EXPECT_EQ(plt1blk.isub, 2);
    }
  }
}

}  // namespace
}  // namespace qov::displaytest
