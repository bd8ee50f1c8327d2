// Drawing through the recording device: chunks of lines and polygons, pen
// moves, texts, the plot symbols and the calling order over one plot.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/plot_fixture.h"
#include "support/recording_device.h"
#include "support/reference_geometry.h"

namespace qov::plottest {
namespace {

using recdev::Op;

class DrawingTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    FText<50> name("t.ps");
    plinit(name, 2);
    out();
    // Subplot 1: 3 cm per user unit around (6.5, 6.5) cm.
    int n = 1;
    ssubplot(n, 1);
    recdev::clear();
  }
};

std::vector<float> ramp(int n, float a) {
  std::vector<float> v(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = a * static_cast<float>(i + 1);
  return v;
}

TEST_F(DrawingTest, OpeningHandsMapAndAttributesToTheDeviceInOrder) {
  iocom.lplotopen = false;
  recdev::clear();
  float w = 0.1f;
  slinewidth(w, 1);
  FText<50> name("qov.ps");
  plinit(name, 2);
  const auto& c = recdev::calls();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].op, Op::Init);
  EXPECT_EQ(c[0].ival, 2);
  EXPECT_EQ(c[1].op, Op::Scm2de);
  EXPECT_EQ(c[2].op, Op::LineWidth);
  EXPECT_FLOAT_EQ(c[2].fval, 0.1f * 28.35f);  // the stored width, kept by mode 2
  EXPECT_EQ(c[3].op, Op::TextSize);
  EXPECT_FLOAT_EQ(c[3].fval, 0.5f);
  EXPECT_EQ(c[4].op, Op::TextFont);
  EXPECT_EQ(c[4].ival, 1);
  recdev::clear();
  plinit(name, 2);
  EXPECT_TRUE(recdev::calls().empty());
  const std::string t = out();
  EXPECT_TRUE(contains(t, "Plot file or window is already opened"));
  EXPECT_TRUE(contains(t, "==> appending to current plot file/window"));
  plend();
  plend();
  EXPECT_EQ(recdev::of(Op::End).size(), 1u);
  EXPECT_TRUE(contains(out(), "The plot window or file is already closed"));
}

TEST_F(DrawingTest, LinesGoInChunksOf501SharingOnePoint) {
  struct Case {
    int n;
    std::vector<std::pair<int, int>> chunks;  // first and last point of each device call
  };
  const Case cases[] = {{1, {{1, 1}}},
                        {501, {{1, 501}}},
                        {502, {{1, 501}, {501, 502}}},
                        {1001, {{1, 501}, {501, 1001}}},
                        {1002, {{1, 501}, {501, 1001}, {1001, 1002}}}};
  for (const Case& c : cases) {
    recdev::clear();
    const std::vector<float> x = ramp(c.n, 0.001f), y = ramp(c.n, -0.002f);
    usline(x.data(), y.data(), c.n);
    const auto lines = recdev::of(Op::Line);
    ASSERT_EQ(lines.size(), c.chunks.size()) << c.n;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const int first = c.chunks[k].first, last = c.chunks[k].second;
      ASSERT_EQ(lines[k].ival, last - first + 1);
      // Device point = 28.35 * (6.5 + 3 u) for this subplot.
      EXPECT_NEAR(lines[k].x.front(), 28.35 * (6.5 + 3.0 * x[first - 1]), 1e-3);
      EXPECT_NEAR(lines[k].y.back(), 28.35 * (6.5 + 3.0 * y[last - 1]), 1e-3);
    }
    EXPECT_EQ(x, ramp(c.n, 0.001f));  // the caller's arrays are unchanged
  }
}

TEST_F(DrawingTest, LongPolygonIsOneShapeAndEmptyListIsRefused) {
  const int n = 1001;
  std::vector<float> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    x[i] = static_cast<float>(std::cos(a));
    y[i] = static_cast<float>(std::sin(a));
  }
  uspolygon(x.data(), y.data(), n);
  const auto polys = recdev::of(Op::Polygon);
  ASSERT_EQ(polys.size(), 2u);
  EXPECT_TRUE(polys[0].more);
  EXPECT_FALSE(polys[1].more);
  EXPECT_EQ(polys[0].ival, 501);
  EXPECT_EQ(polys[1].ival, 501);
  EXPECT_EQ(polys[0].x.back(), polys[1].x.front());
  EXPECT_FALSE(contains(out(), "Decomposing"));
  recdev::clear();
  uspolygon(x.data(), y.data(), 501);
  ASSERT_EQ(recdev::of(Op::Polygon).size(), 1u);
  EXPECT_FALSE(recdev::of(Op::Polygon)[0].more);
  recdev::clear();
  usline(x.data(), y.data(), 0);
  EXPECT_TRUE(recdev::calls().empty());
  const std::string t = out();
  EXPECT_TRUE(contains(t, " is =      1 > nx =      0"));
  EXPECT_TRUE(contains(t, "attempt to read past array"));
}

TEST_F(DrawingTest, PenTextsAndCentimetreEntries) {
  usplot(0, 0, 0);
  usplot(1, 0, 1);
  usplot(1, 1, 1);
  usplot(0, 1, 1);
  const auto pen = recdev::of(Op::Plot);
  ASSERT_EQ(pen.size(), 4u);
  EXPECT_EQ(pen[0].ival, 0);
  EXPECT_FLOAT_EQ(pen[2].x[0], 28.35f * 9.5f);
  FText<20> label("N = 12");
  ustext2(0, 0, label.sv());
  const auto txt = recdev::of(Op::Text);
  ASSERT_EQ(txt.size(), 1u);
  EXPECT_EQ(txt[0].text.size(), 20u);
  EXPECT_EQ(txt[0].justif, -1);
  // Centimetre entries land at the same page place whatever the subplot.
  for (int s : {1, 21}) {
    int k = s;
    ssubplot(k, 1);
    recdev::clear();
    const float xc[2] = {1, 3}, yc[2] = {2, 2};
    cmline(xc, yc, 2);
    cmtext2(4, 5, "x");
    EXPECT_FLOAT_EQ(recdev::of(Op::Line)[0].x[1], 85.05f);
    EXPECT_FLOAT_EQ(recdev::of(Op::Text)[0].y[0], 141.75f);
  }
}

struct SymbolCase {
  int type;
  int npoly, nline;     // device calls per symbol
  int first_points;     // points of the first call
};

TEST_F(DrawingTest, SymbolCodesMakeTheirDeviceCalls) {
  const SymbolCase cases[] = {{1, 0, 1, 20},  {0, 0, 1, 20},  {19, 0, 1, 20}, {41, 0, 1, 20}, {-1, 1, 0, 20},
                              {3, 0, 1, 4},   {4, 0, 1, 5},   {9, 0, 1, 10},  {-5, 1, 0, 6},  {10, 0, 1, 2},
                              {-13, 0, 2, 2}, {14, 0, 2, 2},  {15, 0, 3, 2},  {16, 0, 3, 2},  {17, 0, 5, 2},
                              {20, 0, 2, 20}, {-23, 1, 2, 20}, {40, 0, 1, 5},  {-40, 1, 0, 5},
                              {INT_MIN, 1, 0, 20}, {INT_MAX, 0, 1, 20}};
  const float xu = 0, yu = 0;
  for (const SymbolCase& c : cases) {
    int t = c.type;
    ssymboltype(t, 1);
    recdev::clear();
    ussymbol(&xu, &yu, 1);
    EXPECT_EQ(recdev::of(Op::Polygon).size(), static_cast<std::size_t>(c.npoly)) << c.type;
    EXPECT_EQ(recdev::of(Op::Line).size(), static_cast<std::size_t>(c.nline)) << c.type;
    ASSERT_FALSE(recdev::calls().empty());
    EXPECT_EQ(recdev::calls()[0].ival, c.first_points) << c.type;
  }
}

// Each number of the symbol type list draws the figure its line names: a
// circle of 19 chords, a polygon of as many corners as its name says (the
// first point repeated to close it).
TEST_F(DrawingTest, TypeListNumbersDrawTheFiguresTheyName) {
  const std::vector<std::pair<std::string, int>> points = {{"circle", 20},  {"triangle", 4}, {"square", 5},
                                                           {"pentagon", 6}, {"hexagon", 7},  {"heptagon", 8},
                                                           {"octogon", 9},  {"enneagon", 10}};
  int t = 0;
  ssymboltype(t, 102);
  int named = 0;
  for (const std::string& l : support::lines_of(out())) {
    const std::size_t last = l.find_last_not_of("0123456789");
    if (last == std::string::npos || last + 1 == l.size()) continue;  // no number at the end
    const std::string figure = l.substr(1, l.find(' ', 1) - 1);
    for (const auto& [name, n] : points) {
      if (figure != name) continue;
      ++named;
      int type = std::stoi(l.substr(last + 1));
      ssymboltype(type, 1);
      recdev::clear();
      const float xu = 0, yu = 0;
      ussymbol(&xu, &yu, 1);
      ASSERT_FALSE(recdev::calls().empty()) << l;
      EXPECT_EQ(recdev::calls()[0].ival, n) << l;
    }
  }
  // Circles 0, 1, 2 and 20 to 23, the seven polygons, the square 40.
  EXPECT_EQ(named, 15);
}

TEST_F(DrawingTest, SymbolGeometry) {
  const float cx = 28.35f * 6.5f;  // subplot 1 maps user (0, 0) to (6.5, 6.5) cm
  const float R = 0.5f * 0.4f * 28.35f;
  const float xu = 0, yu = 0;
  auto first_call = [&](int type) {
    int t = type;
    ssymboltype(t, 1);
    recdev::clear();
    ussymbol(&xu, &yu, 1);
    return recdev::calls()[0];
  };
  const auto tri = first_call(3);
  EXPECT_NEAR(tri.x[0], cx, 1e-3);
  EXPECT_NEAR(tri.y[0], cx + R, 1e-3);  // points up
  const auto sq = first_call(4);        // corners up, left, down, right
  EXPECT_NEAR(sq.x[1], cx - R, 1e-3);
  EXPECT_NEAR(sq.y[2], cx - R, 1e-3);
  EXPECT_NEAR(sq.x[3], cx + R, 1e-3);
  const auto box = first_call(40);  // sides parallel to the axes, corners on radius R
  EXPECT_NEAR(std::hypot(box.x[0] - cx, box.y[0] - cx), R, 1e-3);
  EXPECT_NEAR(box.x[0], box.x[3], 1e-4);
  const auto circ = first_call(1);
  EXPECT_NEAR(circ.x[0], cx + R, 1e-3);
  EXPECT_NEAR(circ.x[19], circ.x[0], 1e-3);  // closed after 19 chords
  for (int k = 0; k < 20; ++k) EXPECT_NEAR(std::hypot(circ.x[k] - cx, circ.y[k] - cx), R, 1e-3);
  float s = -0.4f;
  ssymbolsize(s, 1);
  const auto down = first_call(3);
  EXPECT_NEAR(down.y[0], cx - R, 1e-3);  // a negative size mirrors: the triangle points down
  // A size whose device length single precision cannot hold: still mirrored,
  // beyond every page, every coordinate a number.
  s = -1.0e38f;
  ssymbolsize(s, 1);
  const auto far = first_call(3);
  for (int j = 0; j < 4; ++j) ASSERT_TRUE(std::isfinite(far.x[j]) && std::isfinite(far.y[j])) << j;
  EXPECT_LT(far.y[0], cx - 1.0e8f);
  EXPECT_NEAR(far.x[0], cx, std::fabs(far.y[0] - cx) * 1e-6f);
  // The size on the page does not follow an anisotropic subplot.
  s = 0.4f;
  ssymbolsize(s, 1);
  int k = 13;
  ssubplot(k, 1);
  const auto c13 = first_call(1);
  float xc = 0, yc = 0;
  us2de(&xc, &yc, &xc, &yc, 1);
  for (int j = 0; j < 20; ++j) EXPECT_NEAR(std::hypot(c13.x[j] - xc, c13.y[j] - yc), R, 1e-3);
}

// The strokes of the marks, stars and circled marks, in their order: each
// end at radius r (in half-sizes R) and angle a (degrees) from the centre.
TEST_F(DrawingTest, StrokedSymbolsFollowTheirGeometry) {
  struct End {
    double r, a;
  };
  struct Stroke {
    End from, to;
  };
  struct Case {
    int type;
    std::vector<Stroke> strokes;
  };
  const End o{0, 0};
  const Case cases[] = {
      {10, {{o, o}}},
      {11, {{{1, 180}, {1, 0}}}},
      {12, {{{1, -90}, {1, 90}}}},
      {13, {{{1, 180}, {1, 0}}, {{1, -90}, {1, 90}}}},
      {14, {{{1, 45}, {1, 225}}, {{1, 135}, {1, -45}}}},
      {15, {{{1, 30}, {1, 210}}, {{1, 90}, {1, -90}}, {{1, 150}, {1, -30}}}},
      {16, {{o, {1, -30}}, {o, {1, 90}}, {o, {1, 210}}}},
      {17, {{o, {1, -54}}, {o, {1, 18}}, {o, {1, 90}}, {o, {1, 162}}, {o, {1, 234}}}},
      {20, {{o, o}}},
      {21, {{{1, 180}, {1, 0}}}},
      {22, {{{1, -90}, {1, 90}}}},
      {23, {{{1, -90}, {1, 90}}, {{1, 180}, {1, 0}}}},
  };
  const double c = 28.35 * 6.5;  // subplot 1 maps user (0, 0) to (6.5, 6.5) cm
  const double R = 0.5 * 0.4 * 28.35;
  const double kDeg = refgeo::kD2R;
  const float xu = 0, yu = 0;
  for (const Case& k : cases) {
    int t = k.type;
    ssymboltype(t, 1);
    recdev::clear();
    ussymbol(&xu, &yu, 1);
    std::vector<recdev::Call> strokes;
    for (const recdev::Call& call : recdev::of(Op::Line))
      if (call.x.size() == 2) strokes.push_back(call);  // not the circle of 20 points
    ASSERT_EQ(strokes.size(), k.strokes.size()) << k.type;
    for (std::size_t j = 0; j < strokes.size(); ++j) {
      const End ends[2] = {k.strokes[j].from, k.strokes[j].to};
      for (int e = 0; e < 2; ++e) {
        EXPECT_NEAR(strokes[j].x[e], c + R * ends[e].r * std::cos(ends[e].a * kDeg), 1e-3)
            << "symbol " << k.type << " stroke " << j + 1 << " end " << e + 1;
        EXPECT_NEAR(strokes[j].y[e], c + R * ends[e].r * std::sin(ends[e].a * kDeg), 1e-3)
            << "symbol " << k.type << " stroke " << j + 1 << " end " << e + 1;
      }
    }
  }
}

TEST_F(DrawingTest, NumberedSymbolsRestoreTextSizeAndAlignment) {
  const float x[3] = {0, 0.2f, 0.4f}, y[3] = {0, 0, 0};
  const int nb[3] = {7, -12, 1234567};
  ussymnb(x, y, nb, 3);
  const auto& c = recdev::calls();
  // All symbols first, then the numbers, centred and trimmed.
  std::size_t last_line = 0, first_text = c.size();
  for (std::size_t k = 0; k < c.size(); ++k) {
    if (c[k].op == Op::Line) last_line = k;
    if (c[k].op == Op::Text && first_text == c.size()) first_text = k;
  }
  EXPECT_EQ(recdev::of(Op::Line).size(), 3u);
  EXPECT_LT(last_line, first_text);
  const auto texts = recdev::of(Op::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "7");
  EXPECT_EQ(texts[1].text, "-12");
  EXPECT_EQ(texts[2].text, "999999");
  EXPECT_EQ(texts[0].justif, -6);
  const auto sizes = recdev::of(Op::TextSize);
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_FLOAT_EQ(sizes[0].fval, 0.24f);
  EXPECT_FLOAT_EQ(sizes[1].fval, 0.5f);
  EXPECT_EQ(plt2blk.textsize, 0.5f);
  EXPECT_EQ(plt2blk.justif, -1);
}

TEST_F(DrawingTest, NewPageAnswers) {
  answers("\n");
  newpage();
  EXPECT_EQ(recdev::of(Op::NewPage).size(), 1u);
  EXPECT_TRUE(contains(out(), "clear the window / add a page to the file ..0"));
  recdev::clear();
  answers("2\n");
  newpage();
  EXPECT_TRUE(recdev::calls().empty());
  answers("1\n");
  newpage();
  const auto& c = recdev::calls();
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[0].op, Op::End);
  EXPECT_EQ(c[1].op, Op::Init);
  EXPECT_EQ(c[1].text, FText<50>("Next_plot").str());
  EXPECT_TRUE(iocom.lplotopen);
}

}  // namespace
}  // namespace qov::plottest
