// The line overlays on hand-made files of each layout: the curves counted,
// the polylines drawn, the warnings of truncated files and odd headers, the
// longitude window, the pieces of long polygons and the densified sides of
// selection polygons checked on their great circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "map_fixture.h"
#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::maptest {
namespace {

using refgeo::kPi;
constexpr double kDeg = kPi / 180.0;

std::string fixture(const std::string& name) { return std::string(QOV_TEST_DATA) + "/maps/" + name; }

class LineOverlays : public MapTest {
 protected:
  // Reads one file of a kind with the map bounds given, clipping on or off;
  // returns the transcript.
  std::string read(int kind, const std::string& path, bool clip, float lon1 = -10, float lon2 = 20,
                   float lat1 = 30, float lat2 = 50) {
    std::string a = clip ? "" : "10\nn\n";
    answers(a + std::to_string(kind) + "\n" + path + "\n99\n");
    contours1(lon1, lon2, lat1, lat2, 1);
    return out();
  }
  static std::vector<std::size_t> line_sizes() {
    std::vector<std::size_t> n;
    for (const auto& c : recdev::of(Op::Line)) n.push_back(c.x.size());
    return n;
  }
  static std::string total(int n) {
    return " total nb of plotted curves =  " + std::string(n < 10 ? "     " : "    ") + std::to_string(n) + "\n";
  }
};

TEST_F(LineOverlays, UtigCurvesOfSeventeenEighteenAndFourHundredNinetyNinePoints) {
  const std::string t = read(1, fixture("utig_17_18_499.txt"), false);
  EXPECT_TRUE(plottest::contains(t, total(3))) << t;
  EXPECT_TRUE(plottest::contains(t, " input file utig_17_18_499.txt closed\n")) << t;
  EXPECT_EQ(line_sizes(), (std::vector<std::size_t>{17, 18, 499}));
  // The last point of the 499: 498 steps of +0.1 degree from (-20, 0).
  const auto last = recdev::of(Op::Line).back();
  const Pt p = user(last.x.back(), last.y.back());
  EXPECT_NEAR(p.x, (-20.0 + 49.8) * kDeg, 1e-4);
}

TEST_F(LineOverlays, UtigFileCutInsideACurveIsReportedWithItsRecord) {
  const std::string t = read(1, fixture("utig_cut.txt"), false);
  EXPECT_TRUE(plottest::contains(t, "END OF FILE INSIDE A CURVE")) << t;
  EXPECT_TRUE(plottest::contains(t, " after record #      5\n")) << t;
  EXPECT_TRUE(plottest::contains(t, total(2))) << t;
  EXPECT_EQ(line_sizes(), (std::vector<std::size_t>{17}));
}

TEST_F(LineOverlays, IgnLinesChangeWithTheirCodesAndCodesThreeAndFourStandAlone) {
  for (bool clip : {true, false}) {
    const std::string t = read(2, fixture("ign_codes.txt"), clip);
    EXPECT_TRUE(plottest::contains(t, total(4))) << t;
    EXPECT_TRUE(plottest::contains(t, clip ? "IGN line with clipping" : "IGN line without clipping")) << t;
  }
}

TEST_F(LineOverlays, GebcoLinesAndACutVertexList) {
  std::string t = read(3, fixture("gebco_two.txt"), true);
  EXPECT_TRUE(plottest::contains(t, total(2))) << t;
  EXPECT_TRUE(plottest::contains(t, " |     2 |     2 |      2|\n")) << t;
  recdev::clear();
  t = read(3, fixture("gebco_cut.txt"), true);
  EXPECT_TRUE(plottest::contains(t, "END OF FILE INSIDE A LINE")) << t;
  EXPECT_TRUE(plottest::contains(t, " after record #      3\n")) << t;
  EXPECT_TRUE(plottest::contains(t, total(1))) << t;
  EXPECT_EQ(recdev::of(Op::Plot).size(), 2u);  // the two points read
}

TEST_F(LineOverlays, UsgsSeparatorsBlankRecordsAndAShortRecord) {
  const std::string t = read(4, fixture("usgs_separators.txt"), true);
  EXPECT_TRUE(plottest::contains(t, total(3))) << t;
  EXPECT_TRUE(plottest::contains(t, "RECORD OF FEWER THAN TWO VALUES")) << t;
  EXPECT_TRUE(plottest::contains(t, " after record #      9\n")) << t;
}

TEST_F(LineOverlays, GshhsHeaderWithWestAboveEastAndTheWindowAcrossTheDateLine) {
  const std::string t = read(5, fixture("gshhs_west_east.txt"), true, 170, -170, 30, 50);
  EXPECT_TRUE(plottest::contains(t, " Longitude origin =   167.000\n")) << t;
  EXPECT_TRUE(plottest::contains(t, "   170.000         190.000\n")) << t;
  EXPECT_TRUE(plottest::contains(t, " PROBLEM IN INPUT FILE ?\n")) << t;
  // The first polygon meets the bounds, the second (south of them) is skipped.
  EXPECT_TRUE(plottest::contains(t, total(1))) << t;
  // Its vertices reduced into the window: -176 becomes 184, inside, drawn.
  EXPECT_EQ(recdev::of(Op::Plot).size(), 3u);
}

TEST_F(LineOverlays, LongPolygonsAreDrawnInPiecesSharingAVertex) {
  e2e::ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  struct Case {
    int n;
    std::vector<std::size_t> lines;  // polylines of at most 501 points each
  };
  for (const Case& c : {Case{1000, {501, 500}}, Case{1001, {501, 500, 2}}, Case{1999, {501, 500, 501, 500}}}) {
    SCOPED_TRACE(c.n);
    const std::string path = dir("poly.txt");
    {
      std::ofstream f(path);
      char head[100];
      std::snprintf(head, sizeof head, "  %6d%8d%2d  %13.3f%10.5f%10.5f%10.5f%10.5f\n", 1, c.n, 1, 1.0, 0.0, 10.0,
                    30.0, 50.0);
      f << head;
      for (int i = 0; i < c.n; ++i) f << 0.01 * i << ' ' << 40.0 + 0.001 * i << '\n';
    }
    recdev::clear();
    read(5, path, false);
    EXPECT_EQ(line_sizes(), c.lines);
  }
}

// A GSHHS polygon of 1200 vertices whose file ends after `given` of them,
// or inside the next one (a record of its longitude alone): reported with
// the last record read (the header is record 1), with the clipped reading as
// without it; unclipped, the vertices read are drawn (the buffer takes 1000
// at a time, the next piece starting on the last vertex of the one before),
// as polylines of at most 501 points sharing a point.
TEST_F(LineOverlays, GshhsFileEndingInsideAPolygonIsReportedAndItsVerticesDrawn) {
  e2e::ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  struct Case {
    bool clip;
    int given;
    bool half;                       // a record of one value after them
    std::vector<std::size_t> lines;  // unclipped: the polylines drawn
  };
  for (const Case& c : {Case{false, 0, false, {}}, Case{false, 3, false, {3}}, Case{false, 700, false, {501, 200}},
                        Case{false, 1100, false, {501, 500, 101}}, Case{false, 0, true, {}},
                        Case{false, 2, true, {2}}, Case{true, 0, false, {}}, Case{true, 2, false, {}},
                        Case{true, 2, true, {}}}) {
    SCOPED_TRACE(testing::Message() << "clip " << c.clip << " given " << c.given << " half " << c.half);
    const std::string path = dir("cut.txt");
    {
      std::ofstream f(path);
      char head[100];
      std::snprintf(head, sizeof head, "  %6d%8d%2d  %13.3f%10.5f%10.5f%10.5f%10.5f\n", 1, 1200, 1, 1.0, 0.0, 10.0,
                    30.0, 50.0);
      f << head;
      for (int i = 0; i < c.given; ++i) f << 0.01 * i << ' ' << 40.0 + 0.001 * i << '\n';
      if (c.half) f << "5.0\n";
    }
    recdev::clear();
    const std::string t = read(5, path, c.clip);
    EXPECT_TRUE(plottest::contains(t, " END OF FILE INSIDE A POLYGON\n")) << t;
    char after[40];
    std::snprintf(after, sizeof after, " after record # %6d\n", 1 + c.given + (c.half ? 1 : 0));
    EXPECT_TRUE(plottest::contains(t, after)) << t;
    EXPECT_TRUE(plottest::contains(t, total(1))) << t;
    if (!c.clip) {
      EXPECT_EQ(line_sizes(), c.lines);
    }
  }
}

TEST_F(LineOverlays, GreatCircleSideOfFivePointTwoFiveDegreesHasFiftyTwoPointsOnTheCircle) {
  const std::string t = read(6, fixture("selection_great_circle.txt"), true);
  EXPECT_TRUE(plottest::contains(t, "Boundaries = great circles")) << t;
  const auto lines = recdev::of(Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].x.size(), 52u);
  // Back from spherical Mercator about the origin (0, 45) to the sphere: each
  // point is perpendicular to the pole of the circle through the two vertices.
  std::ifstream f(fixture("selection_great_circle.txt"));
  double n = 0, k = 0, c = 0, p = 0, lon[2], lat[2];
  f >> n >> k >> c >> p >> lon[0] >> lat[0] >> lon[1] >> lat[1];
  const auto unit = [](double lo, double la, double* v) {
    v[0] = std::cos(la) * std::cos(lo), v[1] = std::cos(la) * std::sin(lo), v[2] = std::sin(la);
  };
  double a[3], b[3];
  unit(lon[0] * kDeg, lat[0] * kDeg, a);
  unit(lon[1] * kDeg, lat[1] * kDeg, b);
  const double pole[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const double y45 = std::log(std::tan(kPi / 4 + 22.5 * kDeg));
  for (std::size_t i = 0; i < 52; ++i) {
    const Pt q = user_points(lines[0])[i];
    double v[3];
    unit(q.x, 2.0 * std::atan(std::exp(q.y + y45)) - kPi / 2, v);
    const double dot = pole[0] * v[0] + pole[1] * v[1] + pole[2] * v[2];
    EXPECT_NEAR(dot / std::sin(5.25 * kDeg), 0.0, 2e-4) << i;
  }
}

// Short great-circle sides (0.001, 0.01 and 0.05 degrees, 110 m to 5.5 km,
// and one of 20 degrees) are drawn from vertex to vertex, and listed with
// their angle: an angle from its cosine alone would be 0 or 0.0198 degrees
// for all of them, so that a side would end at its first vertex or twice
// too far.
TEST_F(LineOverlays, ShortGreatCircleSidesEndOnTheirVertices) {
  e2e::ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  struct Side {
    double lon1, lat1, lon2, lat2;
  };
  const Side sides[] = {
      {0, 40, 0.001, 40}, {0, 40, 0, 40.01}, {2.5, 41, 2.55, 41.03}, {-3, 42, -3.0007, 41.9993}, {1, 35, 15, 49}};
  const auto unit = [](double lo, double la) {
    return refgeo::V3{std::cos(la) * std::cos(lo), std::cos(la) * std::sin(lo), std::sin(la)};
  };
  const double y45 = std::log(std::tan(kPi / 4 + 22.5 * kDeg));
  for (const Side& sd : sides) {
    SCOPED_TRACE(testing::Message() << sd.lon1 << " " << sd.lat1 << " to " << sd.lon2 << " " << sd.lat2);
    const std::string path = dir("side.txt");
    char text[200];
    std::snprintf(text, sizeof text, " 2 1 0 10.0\n %.7f %.7f\n %.7f %.7f\n", sd.lon1, sd.lat1, sd.lon2, sd.lat2);
    std::ofstream(path) << text;
    recdev::clear();
    const std::string t = read(6, path, true);
    const auto lines = recdev::of(Op::Line);
    ASSERT_EQ(lines.size(), 1u) << t;
    // The vertices as the program holds them (float degrees to radians).
    const float lo1 = rad(static_cast<float>(sd.lon1)), la1 = rad(static_cast<float>(sd.lat1));
    const float lo2 = rad(static_cast<float>(sd.lon2)), la2 = rad(static_cast<float>(sd.lat2));
    const refgeo::V3 v1 = unit(lo1, la1), v2 = unit(lo2, la2);
    const double a = refgeo::angle_between(v1, v2);
    const std::vector<Pt> pts = user_points(lines[0]);
    const std::size_t np = std::max<std::size_t>(2, static_cast<std::size_t>(10.0 * a));
    ASSERT_EQ(pts.size(), std::min<std::size_t>(np, 1000));
    // Back from spherical Mercator about the origin (0, 45).
    const auto back = [&](Pt q) { return unit(q.x, 2.0 * std::atan(std::exp(q.y + y45)) - kPi / 2); };
    EXPECT_LT(refgeo::angle_between(back(pts.front()), v1) * kDeg, 3e-6);
    EXPECT_LT(refgeo::angle_between(back(pts.back()), v2) * kDeg, 3e-6);
    char angle[40];
    std::snprintf(angle, sizeof angle, "Angle = %10.4f\n", a);
    EXPECT_TRUE(plottest::contains(t, angle)) << t;
  }
}

TEST_F(LineOverlays, SelectionPolygonsOfStraightAndLongitudeLatitudeSides) {
  std::string t = read(6, fixture("selection_straight_closed.txt"), true);
  EXPECT_TRUE(plottest::contains(t, " Number of sides =      5\n")) << t;
  EXPECT_EQ(line_sizes(), (std::vector<std::size_t>{5}));
  EXPECT_TRUE(plottest::contains(t, total(1))) << t;
  recdev::clear();
  t = read(6, fixture("selection_longlat_open.txt"), true);
  EXPECT_TRUE(plottest::contains(t, "Boundaries = long,lat lines")) << t;
  // Two open sides of 5 degrees at 10 points per degree.
  EXPECT_EQ(line_sizes().size(), 2u);
  // The points per degree of the file stay for the menu after it.
  EXPECT_EQ(contoursset.rnpdegcont, 10.0f);
}

TEST_F(LineOverlays, NegativeCountsAreReadErrors) {
  e2e::ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  struct Case {
    int kind;
    std::string content;
  };
  for (const Case& c : {Case{1, "-10  45.0    5.0\n"}, Case{3, " 1 -3\n 45 5\n"},
                        Case{6, " -2 1 0 10.0\n 0 40\n"}}) {
    SCOPED_TRACE(c.kind);
    const std::string path = dir("neg.txt");
    std::ofstream(path) << c.content;
    recdev::clear();
    const std::string t = read(c.kind, path, true);
    EXPECT_TRUE(plottest::contains(t, "WHILE READING FILE neg.txt")) << t;
    EXPECT_TRUE(recdev::of(Op::Line).empty());
  }
}

}  // namespace
}  // namespace qov::maptest
