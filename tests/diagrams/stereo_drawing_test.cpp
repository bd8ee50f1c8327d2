// Stereonet drawing on the recording device: great circles against the real
// nodal planes of a catalogue record and textbook identities, axis symbols in
// their three modes, and the net frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "diagrams/diagrams.h"
#include "support/axes_fixture.h"
#include "support/reference_geometry.h"

namespace qov::axestest {
namespace {

using refgeo::kPi;
constexpr double kDeg = kPi / 180.0;

class StereoDrawingTest : public AxesTest {
 protected:
  void SetUp() override {
    AxesTest::SetUp();
    use(4);
    int n = 40;
    sdspgc(n, 1);
  }
  void use(int iproj) {
    int p = iproj;
    sspro(p, 1);
    out();
  }
};

// The points of each usline call, chunks joined.
std::vector<std::vector<Pt>> polylines() { return lines_cm(); }

// Inverse of the Schmidt retrograde net: azimuth and plunge in degrees.
void schmidt_inverse(double x, double y, double& az, double& pl) {
  const double r = std::hypot(x, y);
  const double theta = 2 * std::asin(std::min(1.0, r / std::sqrt(2.0)));
  az = std::fmod(std::atan2(x, y) / kDeg + 360.0, 360.0);
  pl = 90.0 - theta / kDeg;
}

// Frame whose columns are the strike line, the dip line and the downward normal.
void plane_frame(double strike, double dip, float* mg) {
  const double u[3] = {std::cos(strike), std::sin(strike), 0};
  const double v[3] = {-std::cos(dip) * std::sin(strike), std::cos(dip) * std::cos(strike), std::sin(dip)};
  const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  for (int k = 0; k < 3; ++k) {
    mg[k] = static_cast<float>(u[k]);
    mg[3 + k] = static_cast<float>(v[k]);
    mg[6 + k] = static_cast<float>(w[k] < 0 ? -w[k] : w[k]);
  }
  if (w[2] < 0)
    for (int k = 0; k < 3; ++k) mg[6 + k] = static_cast<float>(-w[k]);
  else
    for (int k = 0; k < 3; ++k) mg[6 + k] = static_cast<float>(w[k]);
}

TEST_F(StereoDrawingTest, NodalPlanesOfACatalogueRecordCrossAtItsNullAxis) {
  // The fifth line of the record: T, N, P (value, plunge, azimuth), scalar
  // moment, then the two nodal planes (strike, dip, rake).
  std::ifstream in(std::string(QOV_TEST_DATA) + "/C200604092050A.ndk");
  std::string line;
  for (int k = 0; k < 5; ++k) std::getline(in, line);
  std::istringstream f(line);
  std::string tag;
  double t[3], nv, npl, naz, p[3], m0, s1, d1, r1, s2, d2, r2;
  f >> tag >> t[0] >> t[1] >> t[2] >> nv >> npl >> naz >> p[0] >> p[1] >> p[2] >> m0 >> s1 >> d1 >> r1 >> s2 >> d2 >> r2;
  ASSERT_TRUE(f) << line;
  ASSERT_EQ(s1, 49);
  ASSERT_EQ(d2, 61);
  int np = 400;
  sdspgc(np, 1);
  const float strike[2] = {static_cast<float>(s1 * kDeg), static_cast<float>(s2 * kDeg)};
  const float dip[2] = {static_cast<float>(d1 * kDeg), static_cast<float>(d2 * kDeg)};
  recdev::clear();
  dspgcfadn(strike, dip, 2);
  const auto lines = polylines();
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].size(), 400u);
  // Where the two polylines cross.
  bool found = false;
  for (std::size_t i = 0; i + 1 < lines[0].size() && !found; ++i)
    for (std::size_t j = 0; j + 1 < lines[1].size() && !found; ++j) {
      const Pt a = lines[0][i], b = lines[0][i + 1], c = lines[1][j], d = lines[1][j + 1];
      const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
      if (den == 0) continue;
      const double s = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
      const double u = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
      if (s < 0 || s > 1 || u < 0 || u > 1) continue;
      double az = 0, pl = 0;
      schmidt_inverse(a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), az, pl);
      EXPECT_NEAR(az, naz, 1.0);
      EXPECT_NEAR(pl, npl, 1.0);
      found = true;
    }
  EXPECT_TRUE(found);
  EXPECT_EQ(out(), "");
}

TEST_F(StereoDrawingTest, WulffTraceIsItsTextbookCircle) {
  // A plane of dip d: radius sec d, centre tan d from the net's centre,
  // opposite the dip direction (here East, so the centre lies West).
  use(2);
  for (double d : {10.0, 35.0, 60.0, 80.0}) {
    recdev::clear();
    const float strike = 0.0f, dip = static_cast<float>(d * kDeg);
    dspgcfadn(&strike, &dip, 1);
    const auto lines = polylines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 40u);
    for (const Pt& q : lines[0])
      EXPECT_NEAR(std::hypot(q.x + std::tan(d * kDeg), q.y), 1 / std::cos(d * kDeg), 2e-5 / std::cos(d * kDeg)) << d;
    // From North on the primitive circle to South, through the dip line.
    EXPECT_NEAR(lines[0].front().y, 1.0, 1e-5);
    EXPECT_NEAR(lines[0].back().y, -1.0, 1e-5);
  }
}

TEST_F(StereoDrawingTest, FrameAndStrikeDipGiveTheSamePlane) {
  for (int iproj = 1; iproj <= 4; ++iproj) {
    use(iproj);
    for (double strike : {0.0, 73.0, 200.0, 330.0})
      for (double dip : {5.0, 45.0, 88.0}) {
        float mg[9];
        plane_frame(strike * kDeg, dip * kDeg, mg);
        const float s = static_cast<float>(strike * kDeg), d = static_cast<float>(dip * kDeg);
        int ihemi[1000];
        recdev::clear();
        dspmg2gc(ihemi, mg, 1, 3);
        dspgcfadn(&s, &d, 1);
        const auto lines = polylines();
        ASSERT_EQ(lines.size(), 2u);
        ASSERT_EQ(lines[0].size(), lines[1].size());
        // Every point of the frame's circle lies on the other polyline.
        for (const Pt& q : lines[0]) {
          double best = 1e9;
          for (std::size_t j = 0; j + 1 < lines[1].size(); ++j) {
            const Pt a = lines[1][j], b = lines[1][j + 1];
            const double lx = b.x - a.x, ly = b.y - a.y, l2 = lx * lx + ly * ly;
            double u = l2 > 0 ? ((q.x - a.x) * lx + (q.y - a.y) * ly) / l2 : 0;
            u = std::clamp(u, 0.0, 1.0);
            best = std::min(best, std::hypot(q.x - a.x - u * lx, q.y - a.y - u * ly));
          }
          EXPECT_LT(best, 2e-3) << iproj << " " << strike << " " << dip;
        }
        for (int j = 0; j < 40; ++j) EXPECT_EQ(ihemi[j], 1);
      }
  }
}

TEST_F(StereoDrawingTest, FrameCirclesWarnAndKeepTheirState) {
  // The horizontal plane: the half primitive circle from West through North.
  float flat[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  int ihemi[1000];
  recdev::clear();
  dspmg2gc(ihemi, flat, 1, 3);
  auto lines = polylines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].front().x, -1.0, 1e-4);  // West on the left
  EXPECT_NEAR(lines[0][20].y, 1.0, 1e-2);       // North at the top
  EXPECT_NEAR(lines[0].back().x, 1.0, 1e-4);
  // itype 1: nothing drawn, the colour not touched.
  int colour = 1;
  slinecolor(colour, 1);
  recdev::clear();
  const int colours[3] = {2, 2, 3};
  float three[27];
  for (int k = 0; k < 27; ++k) three[k] = flat[k % 9];
  dspmg2gcclr(ihemi, colours, three, 3, 1);
  EXPECT_TRUE(polylines().empty());
  EXPECT_TRUE(contains(out(), " itype =   1\n NOT in [3,3]\n => NO ACTION\n"));
  dspmg2gcclr(ihemi, colours, three, 3, 3);
  EXPECT_EQ(polylines().size(), 3u);
  slinecolor(colour, 3);
  EXPECT_EQ(colour, 1);
  // Subplots per circle: the last one stays current.
  const int subs[3] = {1, 2, 2};
  dspmg2gcs(ihemi, subs, three, 3, 3);
  int sub = 0;
  ssubplot(sub, 3);
  EXPECT_EQ(sub, 2);
  sub = 1;
  ssubplot(sub, 1);
  // An upward normal at index 1000 is reported in as many columns as needed
  // and its circle still drawn.
  static float many[9 * 1000];
  for (int i = 0; i < 1000; ++i)
    for (int k = 0; k < 9; ++k) many[9 * i + k] = flat[k];
  many[9 * 999 + 8] = -0.5f;
  many[9 * 999 + 6] = 0;
  out();
  recdev::clear();
  dspmg2gc(ihemi, many, 1000, 3);
  const std::string t = out();
  EXPECT_TRUE(contains(t, " data number= 1000\n e3z =     -0.500\n => unexpected e3z < 0\n")) << t;
  EXPECT_EQ(count_of(t, "data number="), 1u);
  EXPECT_EQ(polylines().size(), 1000u);
  EXPECT_FALSE(contains(t, "***\n data"));
}

TEST_F(StereoDrawingTest, GreatCirclePointCountSetUp) {
  int n = 0;
  sdspgc(n, 5);
  EXPECT_EQ(n, 46);
  EXPECT_TRUE(contains(out(), " INITIALIZING GREAT CIRCLE PARAMETERS\n"));
  answers("10\n2000\n12\n99\n");
  sdspgc(n, 2);
  const std::string t = out();
  EXPECT_EQ(dspgcbk.npgc, 12);
  EXPECT_TRUE(contains(t, " nb of points to draw ..........10      46\n")) << t;
  EXPECT_TRUE(contains(t, " EXIT ..........................99\n " + std::string(43, '-') + "\n"));
  recdev::clear();
  const float s = 0, d = 0.5f;
  dspgcfadn(&s, &d, 1);
  EXPECT_EQ(polylines()[0].size(), 12u);
}

// ---- axis symbols ----------------------------------------------------------

TEST_F(StereoDrawingTest, LinesAndArrowsPointAlongTheAxis) {
  int std_symbol = 100, alt = 5;
  sdspaxsymb(std_symbol, alt, 1);
  int type = 7;
  float size = 0.3f;
  ssymboltype(type, 1);
  ssymbolsize(size, 1);
  // Down at azimuth 90 plunge 30, up at azimuth 0 plunge -30 (drawn at its
  // opposite, the line pointing back towards North).
  const float az[2] = {static_cast<float>(90 * kDeg), 0.0f}, pl[2] = {static_cast<float>(30 * kDeg),
                                                                     static_cast<float>(-30 * kDeg)};
  recdev::clear();
  dspaxfapn2(az, pl, 2);
  auto lines = polylines();
  ASSERT_EQ(lines.size(), 2u);
  const double r = std::sqrt(2.0) * std::sin(30 * kDeg);
  EXPECT_NEAR(lines[0][0].x, r, 1e-5);
  EXPECT_NEAR(lines[0][1].x, r + 0.2, 1e-5);
  EXPECT_NEAR(lines[1][0].y, -r, 1e-5);
  EXPECT_NEAR(lines[1][1].y, -r + 0.2, 1e-5);
  // Arrows: a shaft and a head each.
  std_symbol = 101;
  sdspaxsymb(std_symbol, alt, 1);
  recdev::clear();
  dspaxfapn(az, pl, 2);
  EXPECT_EQ(polylines().size(), 4u);
  // A vertical axis in line mode: a hexagon (dspaxfapn: a zero-length line).
  const float vaz = 0.3f, vpl = static_cast<float>(kPi / 2);
  recdev::clear();
  dspaxfapn(&vaz, &vpl, 1);
  const auto arrow = polylines();
  ASSERT_FALSE(arrow.empty());
  for (const auto& l : arrow)
    for (const Pt& q : l) EXPECT_NEAR(std::hypot(q.x, q.y), 0.0, 1e-5);
  recdev::clear();
  float x = 0, y = 0;
  int h = 1;
  dax1(&x, &y, &h, 1);
  // The hexagon (arrow mode): size 0.08 user units, vertices about the
  // centre and away from it, not an arrow of no length.
  std::vector<Pt> hexagon;
  for (const auto& l : polylines()) hexagon.insert(hexagon.end(), l.begin(), l.end());
  for (const auto& c : recdev::of(Op::Polygon)) hexagon.insert(hexagon.end(), cm_points(c).begin(), cm_points(c).end());
  ASSERT_GE(hexagon.size(), 6u);
  double farthest = 0;
  for (const Pt& q : hexagon) {
    const double r = std::hypot(q.x, q.y);
    EXPECT_LT(r, 0.08);
    farthest = std::max(farthest, r);
  }
  EXPECT_GT(farthest, 0.02);
  ssymboltype(type, 3);
  ssymbolsize(size, 3);
  EXPECT_EQ(type, 7);
  EXPECT_FLOAT_EQ(size, 0.3f);
}

TEST_F(StereoDrawingTest, MarkersByHemisphere) {
  int std_symbol = 40, alt = -40;
  sdspaxsymb(std_symbol, alt, 1);
  // 350 / -10 is drawn at 170 / 10; flag 3 warns and takes the standard symbol.
  const float az = static_cast<float>(350 * kDeg), pl = static_cast<float>(-10 * kDeg);
  const float oaz = static_cast<float>(170 * kDeg), opl = static_cast<float>(10 * kDeg);
  recdev::clear();
  dspaxfapn(&az, &pl, 1);
  const auto up = recdev::calls();
  recdev::clear();
  dspaxfapn(&oaz, &opl, 1);
  const auto down = recdev::calls();
  ASSERT_FALSE(up.empty());
  // Same place: the first recorded point of each marker.
  const Pt a = cm_points(up.front())[0], b = cm_points(down.front())[0];
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  // The filled square is a polygon, the open one a line.
  EXPECT_FALSE(recdev::of(Op::Line).empty());
  const float x[2] = {0.2f, 0.3f}, y[2] = {0.1f, 0.1f};
  const int h[2] = {2, 3}, num[2] = {7, 8};
  recdev::clear();
  out();
  daxi1(x, y, h, num, 2);
  const std::string t = out();
  EXPECT_TRUE(contains(t, " hemiphere =   3\n NOT in [1,2]\n => using lower hemisphere symbol\n")) << t;
  EXPECT_TRUE(contains(t, "daxi1"));
  std::string texts;
  for (const auto& c : recdev::of(Op::Text)) texts += c.text + ";";
  EXPECT_TRUE(contains(texts, "7")) << texts;
  EXPECT_TRUE(contains(texts, "8"));
  EXPECT_FALSE(recdev::of(Op::Polygon).empty());  // flag 2: the filled square
}

// ---- net frame ---------------------------------------------------------------

TEST_F(StereoDrawingTest, NetFrameLinesAndLabels) {
  srepstereo0(5);
  FText<15> t("Lower corner");
  int idraw = 1, k = 4;
  srepstereolabel1(t, idraw, k, 1);
  out();
  int align = 3;
  stextalign(align, 1);
  recdev::clear();
  repstereo();
  const auto lines = polylines();
  // The circle (200 points), two diameters, 40 ticks.
  ASSERT_EQ(lines.size(), 1u + 2u + 40u);
  EXPECT_EQ(lines[0].size(), 200u);
  for (const Pt& q : lines[0]) EXPECT_NEAR(std::hypot(q.x, q.y), 1.0, 1e-5);
  for (std::size_t i = 3; i < lines.size(); ++i) {
    EXPECT_NEAR(std::hypot(lines[i][0].x, lines[i][0].y), 1.02, 1e-5);
    EXPECT_NEAR(std::hypot(lines[i][1].x, lines[i][1].y), 1.08, 1e-5);
  }
  const auto texts = texts_cm();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "North          ");
  EXPECT_NEAR(texts[0].x, 0.0, 1e-5);
  EXPECT_NEAR(texts[0].y, 1.1, 1e-5);
  EXPECT_EQ(texts[0].justif, -2);
  EXPECT_EQ(texts[1].text, "East           ");
  EXPECT_NEAR(texts[1].x, 1.1, 1e-5);
  EXPECT_EQ(texts[1].justif, -5);
  EXPECT_EQ(texts[2].text, "Lower corn");
  EXPECT_NEAR(texts[2].x, 0.5, 1e-5);
  EXPECT_NEAR(texts[2].y, -1.0, 1e-5);
  stextalign(align, 3);
  EXPECT_EQ(align, 3);
  // Mode 7 resets the corners only.
  srepstereo0(7);
  EXPECT_FALSE(stefram2.llabel(4));
  EXPECT_EQ(stefram2.label(4), "None");
  EXPECT_EQ(stefram2.label(1), "North");
}

TEST_F(StereoDrawingTest, NetFrameDialogs) {
  srepstereo0(5);
  out();
  // Label 3 edited, 10 then 1500 refused then 300, axes off, and 99.
  answers("3\n2\nTop right\n3\n1\n99\n10\n10\n1500\n300\n99\n20\nn\n99\n");
  srepstereo0(2);
  const std::string t = out();
  EXPECT_EQ(stefram2.label(3), "Top right");
  EXPECT_TRUE(stefram2.llabel(3));
  EXPECT_EQ(stefram2.npcircle, 300);
  EXPECT_FALSE(stefram2.laxis);
  EXPECT_TRUE(contains(t, " X axis     :North          :T:..1\n")) << t;
  EXPECT_TRUE(contains(t, " Upper Right:Top right      :T:..3\n"));
  EXPECT_TRUE(contains(t, " label position        : Upper Right\n"));
  // A label index outside 1..6 works on label 6 through the dialog.
  FText<15> text("x");
  int idraw = 1, k = 9;
  answers("99\n");
  srepstereolabel1(text, idraw, k, 1);
  EXPECT_EQ(k, 6);
  EXPECT_TRUE(contains(out(), " label number =    9\n label number must be in [1,6]\n ==> label number reset to =    6\n"));
}

}  // namespace
}  // namespace qov::axestest
