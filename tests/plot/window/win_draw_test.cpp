// Drawing in the plot window, read back from the window's picture: lines at the
// pixels the page scale predicts, filled polygons, aligned texts and their
// extents, anti-aliasing, dots, pen paths, line widths, fonts and the
// black-and-white mode.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "win_fixture.h"

namespace qov::wintest {
namespace {

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

bool dark(const Rgb& c) { return c.r + c.g + c.b < 3 * 160; }
bool grey_level(const Rgb& c) { return !(c == kWhite) && !(c == kBlack) && c.r == c.g && c.g == c.b; }

class WinDraw : public WinTest {
 protected:
  // Opens with a page set-up and anti-aliasing flag of the settings file.
  void open_with(int setup, int alias) {
    settings(" " + std::to_string(setup) + " " + std::to_string(alias) + "\n");
    open();
    out();
  }
  void text_attributes(float height, int justif, int font = 13) {
    stextsize(height, 1);
    stextalign(justif, 1);
    stextfont(font, 1);
  }
  void page() {
    intnewpage();
    out();
  }
};

TEST_F(WinDraw, LineOfAKnownColourAtThePixelOfThePageScale) {
  open_with(1, 0);  // 712 / 29.7 pixels per centimetre, no anti-aliasing
  int k = 3;
  slinecolor(k, 1);
  const float x[2] = {2.0f, 15.0f}, y[2] = {5.0f, 5.0f};
  cmline(x, y, 2);
  const double f = 712.0 / 29.7;
  const int row = static_cast<int>(std::floor(712.0 - 5.0 * f));
  const int c0 = static_cast<int>(std::ceil(2.0 * f - 0.5)), c1 = static_cast<int>(std::floor(15.0 * f - 0.5));
  const Picture p = picture();
  ASSERT_EQ(p.width, 503);
  for (int c : {c0, (c0 + c1) / 2, c1}) EXPECT_EQ(p.at(c, row), kGreen) << c;
  EXPECT_EQ(p.at(c0 - 1, row), kWhite);
  EXPECT_EQ(p.at(c1 + 1, row), kWhite);
  EXPECT_EQ(p.at(c0 + 10, row - 1), kWhite);
  EXPECT_EQ(p.at(c0 + 10, row + 1), kWhite);
  EXPECT_EQ(p.count(kGreen), c1 - c0 + 1);
  // The screen shows the same.
  EXPECT_EQ(shown().at((c0 + c1) / 2, row), kGreen);
}

TEST_F(WinDraw, FilledAndHollowPolygons) {
  open_with(3, 0);
  int line = 4, fill = 2, style = 1;
  slinecolor(line, 1);
  sfillcolor(fill, 1);
  sfillstyle(style, 1);
  const float x[4] = {3, 6, 6, 3}, y[4] = {3, 3, 6, 6};
  cmpolygon(x, y, 4);
  const float f = 35.43307f;
  const int left = static_cast<int>(std::floor(3 * f)), inside = static_cast<int>(4.5f * f);
  const int mid_row = row_of(4.5f * f);
  Picture p = picture();
  EXPECT_EQ(p.at(inside, mid_row), kRed);
  EXPECT_EQ(p.at(left, mid_row), kBlue);
  EXPECT_EQ(p.at(left - 3, mid_row), kWhite);
  EXPECT_EQ(p.at(inside, row_of(3 * f)), kBlue);
  EXPECT_EQ(p.at(inside, row_of(6.2f * f)), kWhite);
  const int side = static_cast<int>(3 * f);
  EXPECT_NEAR(p.count(kRed), (side - 1) * (side - 1), 3 * side);
  style = 0;
  sfillstyle(style, 1);
  page();
  cmpolygon(x, y, 4);
  p = picture();
  EXPECT_EQ(p.at(inside, mid_row), kWhite);
  EXPECT_EQ(p.at(left, mid_row), kBlue);
  EXPECT_EQ(p.count(kRed), 0);
}

TEST_F(WinDraw, CentredTextExtent) {
  open_with(3, 0);
  text_attributes(1.0f, 2);
  const float f = 35.43307f, s = 28.346457f;  // font size of a 1 cm text at 100 %
  cmtext2(10, 10, "HHHHHH");
  int c0, r0, c1, r1;
  ASSERT_TRUE(picture().ink_box(c0, r0, c1, r1));
  EXPECT_NEAR(0.5 * (c0 + c1 + 1), 10 * f, 1.5);  // centred on x
  EXPECT_NEAR(r1 + 1, 712 - 10 * f, 1.5);         // baseline through y
  EXPECT_GT(r1 - r0 + 1, 0.62 * s);               // the capital height
  EXPECT_LT(r1 - r0 + 1, 0.80 * s);
  EXPECT_GT(c1 - c0 + 1, 0.6 * 6 * s);
  EXPECT_LT(c1 - c0 + 1, 0.8 * 6 * s);
  const int height = r1 - r0 + 1, width = c1 - c0 + 1;

  // Top right: the right end at x, one text height above the baseline at y.
  page();
  text_attributes(1.0f, 11);
  cmtext2(10, 10, "HHHHHH");
  int d0, q0, d1, q1;
  ASSERT_TRUE(picture().ink_box(d0, q0, d1, q1));
  EXPECT_NEAR(d1 + 1, 10 * f, 4.0);
  EXPECT_NEAR(q1 + 1, 712 - 9 * f, 1.5);
  EXPECT_NEAR(d1 - d0 + 1, width, 1);

  // Middle left: the left end at x, half a text height above the baseline.
  page();
  text_attributes(1.0f, 5);
  cmtext2(10, 10, "HHHHHH");
  ASSERT_TRUE(picture().ink_box(d0, q0, d1, q1));
  EXPECT_NEAR(d0, 10 * f, 4.0);
  EXPECT_NEAR(q1 + 1, 712 - 9.5 * f, 1.5);

  // Half the height: half the font size.
  page();
  text_attributes(0.5f, 1);
  cmtext2(10, 10, "HHHHHH");
  ASSERT_TRUE(picture().ink_box(d0, q0, d1, q1));
  EXPECT_NEAR(q1 - q0 + 1, 0.5 * height, 1.5);
  EXPECT_NEAR(d1 - d0 + 1, 0.5 * width, 3.0);
}

TEST_F(WinDraw, TrimmedAndUntrimmedCentring) {
  open_with(3, 0);
  const float f = 35.43307f;
  text_attributes(1.0f, -2);
  cmtext2(10, 10, "AB    ");
  int c0, r0, c1, r1;
  ASSERT_TRUE(picture().ink_box(c0, r0, c1, r1));
  EXPECT_NEAR(0.5 * (c0 + c1 + 1), 10 * f, 2.0);
  page();
  text_attributes(1.0f, 2);
  cmtext2(10, 10, "AB    ");
  int d0, q0, d1, q1;
  ASSERT_TRUE(picture().ink_box(d0, q0, d1, q1));
  // Four blanks of about a quarter of the font size each: the letters move left by half of them.
  const double shift = 0.5 * (c0 + c1) - 0.5 * (d0 + d1);
  EXPECT_GT(shift, 0.35 * 28.346457);
  EXPECT_LT(shift, 0.75 * 28.346457);
  EXPECT_EQ(d1 - d0, c1 - c0);
}

TEST_F(WinDraw, LongTextsAreCutTo199Characters) {
  open_with(3, 1);
  text_attributes(0.15f, 1);
  cmtext2(0.5f, 10, std::string(199, 'x'));
  int c0, r0, c1, r1;
  ASSERT_TRUE(picture().ink_box(c0, r0, c1, r1));
  page();
  cmtext2(0.5f, 10, std::string(250, 'x'));
  int d0, q0, d1, q1;
  ASSERT_TRUE(picture().ink_box(d0, q0, d1, q1));
  EXPECT_EQ(d1, c1);
  EXPECT_EQ(d0, c0);
  EXPECT_LT(c1, 700);
}

TEST_F(WinDraw, AntiAliasingChangesTheRendering) {
  int grey[2] = {0, 0};
  for (int alias : {0, 1}) {
    open_with(3, alias);
    float x[2] = {50, 600}, y[2] = {50, 400};
    deline(x, y, 2);
    text_attributes(0.8f, 1);
    cmtext2(2, 15, "Anti-aliasing");
    const Picture p = picture();
    for (const Rgb& c : p.px) grey[alias] += grey_level(c);
    EXPECT_GT(p.count(kBlack), 30);
    close();
  }
  EXPECT_EQ(grey[0], 0);
  EXPECT_GT(grey[1], 200);
}

TEST_F(WinDraw, DotsAreVisible) {
  for (int alias : {0, 1}) {
    SCOPED_TRACE(alias);
    open_with(3, alias);
    float x1[1] = {100}, y1[1] = {100};
    deline(x1, y1, 1);  // one point
    float x2[2] = {200, 200}, y2[2] = {100, 100};
    deline(x2, y2, 2);  // the dot symbol: a stroke of no length
    float px = 300, py = 100;
    deplot(px, py, 0);
    deplot(px, py, 1);
    endpath();
    const Picture p = picture();
    for (int col : {100, 200, 300}) {
      int n = 0;
      for (int r = row_of(100) - 2; r <= row_of(100) + 2; ++r)
        for (int c = col - 2; c <= col + 2; ++c) n += dark(p.at(c, r));
      EXPECT_GE(n, 2) << col;
    }
    close();
  }
}

TEST_F(WinDraw, DotSymbolThroughThePlotLibrary) {
  open_with(3, 1);
  float xcm0 = 0, ycm0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
  int isub = 1;
  ssubplot(isub, 1);
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  int type = 10;
  ssymboltype(type, 1);
  const float x[1] = {5}, y[1] = {5};
  ussymbol(x, y, 1);
  const Picture p = picture();
  int n = 0;
  const int c = static_cast<int>(5 * 35.43307f), r = row_of(5 * 35.43307f);
  for (int i = r - 2; i <= r + 2; ++i)
    for (int j = c - 2; j <= c + 2; ++j) n += dark(p.at(j, i));
  EXPECT_GE(n, 2);
}

TEST_F(WinDraw, PenPathsAreStrokedAsOnePathWhenTheNextMoveComes) {
  open_with(3, 0);
  float x = 50, y = 50.5f;
  deplot(x, y, 0);
  x = 250.5f;
  deplot(x, y, 1);
  y = 250.5f;
  deplot(x, y, 1);
  EXPECT_EQ(picture().count(kWhite), 744 * 712);  // still pending
  x = 400, y = 400;
  deplot(x, y, 0);
  Picture p = picture();
  EXPECT_EQ(p.at(150, row_of(50.5f)), kBlack);
  EXPECT_EQ(p.at(250, row_of(150)), kBlack);
  EXPECT_EQ(p.at(252, row_of(150)), kWhite);
  EXPECT_EQ(out(), "");

  // ipen 2: a warning, nothing drawn, the path stays open and goes on.
  x = 2, y = 2;
  deplot(x, y, 2);
  std::string t = out();
  EXPECT_TRUE(contains(t, "subroutine     deplot.qz")) << t;
  EXPECT_TRUE(contains(t, " deplot called with ipen =      2\n => NO ACTION\n")) << t;
  x = 600, y = 400.5f;
  deplot(x, y, 1);
  endpath();
  p = picture();
  EXPECT_EQ(p.at(500, row_of(400.5f)), kBlack);
  EXPECT_EQ(p.at(10, row_of(10)), kWhite);

  // A draw with no path open begins the path at the drawn point.
  x = 100, y = 600.5f;
  deplot(x, y, 1);
  t = out();
  EXPECT_TRUE(contains(t, " Path begins with Draw instead of Move\n => Start new path at current point\n")) << t;
  x = 300;
  deplot(x, y, 1);
  float tx = 10, ty = 10;
  detext2(tx, ty, "");  // any other entry strokes the pen path first
  p = picture();
  EXPECT_EQ(p.at(200, row_of(600.5f)), kBlack);
  EXPECT_EQ(p.at(90, row_of(600.5f)), kWhite);
}

TEST_F(WinDraw, LineWidthsInPixels) {
  open_with(3, 0);
  auto rows_at = [&](int col) {
    const Picture p = picture();
    int n = 0;
    for (int r = 0; r < p.height; ++r) n += p.at(col, r) == kBlack;
    return n;
  };
  float x[2] = {100, 600}, y[2] = {300.5f, 300.5f};
  intslinewidth(0.3f);
  deline(x, y, 2);
  EXPECT_EQ(rows_at(300), 1);
  page();
  intslinewidth(5.0f);
  deline(x, y, 2);
  EXPECT_EQ(rows_at(300), 5);
  // A path pending at a change of width keeps the old one.
  page();
  intslinewidth(1.0f);
  float px = 100, py = 300.5f;
  deplot(px, py, 0);
  px = 600;
  deplot(px, py, 1);
  intslinewidth(5.0f);
  EXPECT_EQ(rows_at(300), 1);
}

TEST_F(WinDraw, FontTableAndTextAngle) {
  open_with(3, 0);
  auto render = [&](int font, float angle) {
    page();
    text_attributes(1.0f, 1, font);
    stextangle(angle, 1);
    cmtext2(2, 10, "Hamburg 42");
    return picture();
  };
  const Picture bold2 = render(2, 0), bold14 = render(14, 0), helv = render(13, 0), courier = render(9, 0);
  EXPECT_TRUE(bold2.px == bold14.px);
  EXPECT_FALSE(helv.px == bold2.px);
  EXPECT_FALSE(helv.px == courier.px);
  // Texts are drawn unturned.
  const Picture turned = render(13, 45);
  EXPECT_TRUE(turned.px == helv.px);
}

TEST_F(WinDraw, BlackAndWhiteAfterAPageClear) {
  int n = 1;
  scolornb(n, 1);
  ASSERT_FALSE(plt2blk.lcolor);
  open_with(3, 0);
  page();  // leaves the context's fill colour white
  int style = 1;
  sfillstyle(style, 1);
  const float x[4] = {3, 6, 6, 3}, y[4] = {3, 3, 6, 6};
  cmpolygon(x, y, 4);
  text_attributes(1.0f, 1);
  cmtext2(8, 3, "Black");
  const float f = 35.43307f;
  const Picture p = picture();
  const Rgb inside = p.at(static_cast<int>(4.5f * f), row_of(4.5f * f));
  EXPECT_TRUE(grey_level(inside)) << inside;
  EXPECT_NEAR(inside.r, 128, 2);
  EXPECT_EQ(p.at(static_cast<int>(std::floor(3 * f)), row_of(4.5f * f)), kBlack);
  int ink = 0;
  for (int r = row_of(3 * f + 20); r <= row_of(3 * f); ++r)
    for (int c = static_cast<int>(8 * f); c < static_cast<int>(8 * f) + 80; ++c) ink += p.at(c, r) == kBlack;
  EXPECT_GT(ink, 50);
}

TEST_F(WinDraw, OddTextsAndCoordinatesLeaveTheWindowDrawing) {
  open_with(3, 0);
  text_attributes(1.0f, 1);
  // A Latin-1 byte, a broken UTF-8 sequence, a NUL, and well-formed UTF-8.
  for (std::string_view t : {std::string_view("M\xfcller"), std::string_view("\xe2\x82"), std::string_view("a\0b", 3),
                             std::string_view("\xc3\xbc")}) {
    float x = 100, y = 600;
    detext2(x, y, t);
  }
  const float inf = std::numeric_limits<float>::infinity();
  float x[3] = {std::nanf(""), 1.0e30f, inf}, y[3] = {10, -1.0e30f, -inf};
  deline(x, y, 3);
  depolygon(x, y, 3);
  intslinewidth(std::nanf(""));
  intstextsize(std::nanf(""));
  intstextsize(0.0f);
  intstextfont(99);  // no such font: the first one
  float lx[2] = {100, 600}, ly[2] = {300.5f, 300.5f};
  intslinewidth(1.0f);
  float h = 1.0f;
  stextsize(h, 1);
  deline(lx, ly, 2);
  cmtext2(2, 2, "still drawing");
  const Picture p = picture();
  EXPECT_EQ(p.at(300, row_of(300.5f)), kBlack);
  int c0, r0, c1, r1;
  ASSERT_TRUE(p.ink_box(c0, r0, c1, r1));
  EXPECT_GT(r1, row_of(3 * 35.43307f));  // the last text is there, near the bottom
}

}  // namespace
}  // namespace qov::wintest
