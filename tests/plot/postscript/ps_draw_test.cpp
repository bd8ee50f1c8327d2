// PostScript drawing entries checked through Ghostscript: texts (escapes,
// trimming, alignment, angles, small sizes), dots, long polygons, and the
// page places of centimetres and of the 32 preset subplots.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dialog/dialog.h"
#include "support/ps_fixture.h"

namespace qov::pstest {
namespace {

using gsrender::bbox;
using gsrender::spans;

// Spans are compared by index, so the five texts must be drawn in the order in which they are
// checked. Each one uses the alignment in force when it is drawn, which is why every stextalign
// call comes before its text.
TEST_F(PsTest, TextsComeBackExactlyAndSitWhereTheirAlignmentSays) {
  open();
  float x = 283.5f, y = 425.25f;
  detext2(x, y, "a)b\\c(");
  int j = -1;
  stextalign(j, 1);
  x = 100, y = 700;
  detext2(x, y, "   trimmed   ");
  j = 2;
  stextalign(j, 1);
  x = 300, y = 600;
  detext2(x, y, "centred");
  j = 3;
  stextalign(j, 1);
  x = 500, y = 500;
  detext2(x, y, "right");
  j = 11;  // top right: the baseline one text size below the point
  stextalign(j, 1);
  x = 500, y = 300;
  detext2(x, y, "top");
  close();
  const std::string ps = file();
  // An unescaped parenthesis or backslash would change where the PostScript string ends, so each
  // gets a backslash. With the C++ escapes removed, the record reads (a\)b\\c\( followed by a
  // closing parenthesis.
  EXPECT_TRUE(contains(ps, "(a\\)b\\\\c\\() show\n"));
  EXPECT_TRUE(contains(ps, "(trimmed) show\n"));
  // stringwidth leaves the width and height of the text. pop drops the height, and dividing the
  // width by -2 moves the start left by half a width. The right-aligned text divides by -1 and so
  // moves by the full width.
  EXPECT_TRUE(contains(ps, "(centred)\ndup stringwidth pop -2 div 0 rmoveto\nshow\n"));
  EXPECT_TRUE(contains(ps, "(right)\ndup stringwidth pop -1 div 0 rmoveto\nshow\n"));
  EXPECT_TRUE(contains(ps, "500.00 285.83 moveto\n"));  // 300 - 14.175
  const auto r = gsrender::text(path());
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(gsrender::pages_in_text(r.out), 1);
  const auto s = spans(r.out);
  ASSERT_EQ(s.size(), 5u) << r.out;
  EXPECT_EQ(s[0].chars, "a)b\\c(");
  EXPECT_EQ(s[1].chars, "trimmed");
  EXPECT_NEAR(s[1].x1, 100, 1);
  EXPECT_EQ(s[2].chars, "centred");
  EXPECT_NEAR((s[2].x1 + s[2].x2) / 2.0, 300, 1);
  // Ghostscript's spans count y downwards from the top of the 842 point page, so the device height
  // 600 comes back as 242.
  EXPECT_NEAR(s[2].y1, 842 - 600, 1);
  EXPECT_EQ(s[3].chars, "right");
  EXPECT_NEAR(s[3].x2, 500, 1);
  EXPECT_NEAR(s[4].x2, 500, 1);
  EXPECT_NEAR(s[4].y1, 842 - 285.825, 1);
}

TEST_F(PsTest, AnglesAreReducedAndSmallTextsKeepASize) {
  open();
  float a = 720.0f;
  stextangle(a, 1);
  float x = 100, y = 100;
  detext2(x, y, "full turns");
  a = -270.0f;  // the same as 90
  stextangle(a, 1);
  // With the text turned by 90 degrees, its own downward direction is the page's +x. Lowering the
  // baseline by half of the 14.175 point size therefore takes x from 300 to 307.09 and leaves y at
  // 300.
  int j = 5;
  stextalign(j, 1);
  x = 300, y = 300;
  detext2(x, y, "up");
  a = 0;
  stextangle(a, 1);
  // In centimetres: 0.02 x 28.35 = 0.567 points, written as 0.57 rather than rounded down to
  // nothing.
  float h = 0.02f;
  stextsize(h, 1);
  x = 200, y = 500;
  detext2(x, y, "tiny");
  close();
  const std::string ps = file();
  // None of the three texts holds an asterisk, so one in the file would come from the writer
  // itself, as when Fortran-style formatting meets a number too wide for its field.
  EXPECT_FALSE(contains(ps, "*"));
  EXPECT_FALSE(contains(ps, "720.00"));
  // Middle left, turned: the start point moves half a size along +x.
  EXPECT_TRUE(contains(ps, "307.09 300.00 moveto\n-270.00 rotate\n"));
  EXPECT_TRUE(contains(ps, "270.00 rotate\n"));
  EXPECT_TRUE(contains(ps, "0.57 /Helvetica findfont exch scalefont setfont\n(tiny) show\n"));
  const auto r = gsrender::text(path());
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(spans(r.out).size(), 3u) << r.out;
}

TEST_F(PsTest, OnePointLinesAndDotSymbolsAreVisible) {
  open();
  float x[1] = {200}, y[1] = {300};
  deline(x, y, 1);
  close();
  // A zero-length segment with flat caps paints nothing, while round caps (1) turn it into a dot
  // as wide as the line. The cap goes back to 0 so that later lines end flat again.
  EXPECT_TRUE(contains(file(), "200.00 300.00 lineto\n1 setlinecap\nstroke\n0 setlinecap\n"));
  auto b = bbox(path());
  ASSERT_EQ(b.status, 0);
  ASSERT_EQ(b.pages.size(), 1u);
  // The dot's radius is half the 0.57 point line width, 0.285.
  EXPECT_NEAR(b.pages[0].x1, 200 - 0.285, 0.05);
  EXPECT_NEAR(b.pages[0].y2, 300 + 0.285, 0.05);
  open("dot.ps");
  int t = 10;
  ssymboltype(t, 1);
  int n = 1;
  ssubplot(n, 1);
  const float xu = 0, yu = 0;
  ussymbol(&xu, &yu, 1);
  close();
  b = bbox(path("dot.ps"));
  ASSERT_EQ(b.pages.size(), 1u);
  EXPECT_GT(b.pages[0].x2 - b.pages[0].x1, 0.5);
  // Subplot 1 maps -1..1 onto 3.5..9.5 cm, so user 0 falls at 6.5 cm.
  EXPECT_NEAR((b.pages[0].x1 + b.pages[0].x2) / 2, 6.5 * 28.35, 0.05);
}

TEST_F(PsTest, ALongPolygonIsOneFilledShape) {
  open();
  int n = 22;  // the page box: [0,1]^2 on 14 x 22 cm at (3.5, 3.5)
  ssubplot(n, 1);
  const int nv = 1300;
  std::vector<float> x(nv), y(nv);
  for (int i = 0; i < nv; ++i) {
    const double a = 2 * M_PI * i / nv;
    x[i] = static_cast<float>(0.5 + 0.4 * std::cos(a));
    y[i] = static_cast<float>(0.5 + 0.4 * std::sin(a));
  }
  uspolygon(x.data(), y.data(), nv);
  close();
  const std::string ps = file();
  // A single newpath and closepath show that the 1300 vertices were not split into several shapes,
  // which could leave seams or wrongly filled parts.
  EXPECT_EQ(count_of(ps, "newpath"), 1u);
  EXPECT_EQ(count_of(ps, "closepath"), 1u);
  // The first vertex is a moveto and closepath draws the last edge, which leaves 1299 lineto
  // records.
  EXPECT_EQ(count_of(ps, "lineto"), static_cast<std::size_t>(nv - 1));
  // The centre of the disc is filled with Grey20.
  int st = 0;
  const auto c = gsrender::pixel(path(), static_cast<int>(10.5 * 28.35), static_cast<int>(14.5 * 28.35), &st);
  EXPECT_EQ(st, 0);
  // Grey20 is 0.8 of full intensity: 0.8 x 255 = 204.
  EXPECT_EQ(c.r, 204);
  const auto b = bbox(path());
  ASSERT_EQ(b.pages.size(), 1u);
  // The disc spans 0.1 to 0.9 of the user square, so its left edge lies at 3.5 + 1.4 = 4.9 cm. The
  // 0.5 point tolerance leaves room for half an outline width.
  EXPECT_NEAR(b.pages[0].x1, (3.5 + 14 * 0.1) * 28.35, 0.5);
  EXPECT_NEAR(b.pages[0].y2, (3.5 + 22 * 0.9) * 28.35, 0.5);
}

TEST_F(PsTest, CentimetresAndThe32PresetsLandOnThePage) {
  open();
  int n = 1;
  ssubplot(n, 1);
  float cx[2] = {2, 12}, cy[2] = {3, 3};
  cmline(cx, cy, 2);
  // One page per preset: the outline of its user square.
  struct Area {
    int n;
    // Expected edges on the page in centimetres, from the lower left corner.
    double x1, x2, y1, y2;
    // True when the user square runs from 0 to 1, false when it runs from -1 to 1; subplot 21 has
    // its own ranges.
    bool window;
  };
  const Area areas[] = {
      {1, 3.5, 9.5, 3.5, 9.5, false},      {2, 3.5, 9.5, 11.5, 17.5, false},    {3, 3.5, 9.5, 19.5, 25.5, false},
      {4, 11.5, 17.5, 3.5, 9.5, false},    {5, 11.5, 17.5, 11.5, 17.5, false},  {6, 11.5, 17.5, 19.5, 25.5, false},
      {7, 3.5, 9.5, 3.5, 9.5, true},       {8, 3.5, 9.5, 11.5, 17.5, true},     {9, 3.5, 9.5, 19.5, 25.5, true},
      {10, 11.5, 17.5, 3.5, 9.5, true},    {11, 11.5, 17.5, 11.5, 17.5, true},  {12, 11.5, 17.5, 19.5, 25.5, true},
      {13, 3.5, 17.5, 3.5, 9.5, true},     {14, 3.5, 17.5, 11.5, 17.5, true},   {15, 3.5, 17.5, 19.5, 25.5, true},
      {16, 9.5, 11.5, 14.0, 16.0, false},  {17, 3.5, 17.5, 3.5, 17.5, false},   {18, 3.5, 17.5, 11.5, 25.5, false},
      {19, 3.5, 17.5, 3.5, 17.5, true},    {20, 3.5, 17.5, 11.5, 25.5, true},   {21, 6.0, 15.0, 5.0, 23.0, true},
      {22, 3.5, 17.5, 3.5, 25.5, true},    {23, 3.5, 9.5, 3.5, 7.5, true},      {24, 3.5, 9.5, 9.5, 13.5, true},
      {25, 3.5, 9.5, 15.5, 19.5, true},    {26, 3.5, 9.5, 21.5, 25.5, true},    {27, 11.5, 17.5, 3.5, 7.5, true},
      {28, 11.5, 17.5, 9.5, 13.5, true},   {29, 11.5, 17.5, 15.5, 19.5, true},  {30, 11.5, 17.5, 21.5, 25.5, true},
      {31, 9.5, 11.5, 14.0, 16.0, false},  {32, 9.5, 11.5, 14.0, 16.0, false}};
  for (const Area& a : areas) {
    // Starting a page before each preset keeps the centimetre line alone on the first page, so
    // preset k of the table is found at pages[k + 1].
    intnewpage();
    int k = a.n;
    ssubplot(k, 1);
    // The user square ([0, pi] x [-pi, pi] for the (azimuth, rake) subplot 21).
    const float pi = static_cast<float>(M_PI);
    const float xl = a.window ? 0.0f : -1.0f, xh = a.n == 21 ? pi : 1.0f;
    const float yl = a.n == 21 ? -pi : xl, yh = xh;
    // The first corner is repeated to close the outline.
    const float x[5] = {xl, xh, xh, xl, xl}, y[5] = {yl, yl, yh, yh, yl};
    usline(x, y, 5);
  }
  close();
  const auto b = bbox(path());
  ASSERT_EQ(b.status, 0) << b.out;
  ASSERT_EQ(b.pages.size(), 1 + std::size(areas));
  const double hw = 0.5 * 0.57;  // half the line width
  EXPECT_NEAR(b.pages[0].x1, 2 * 28.35, 0.05);
  // Flat caps add nothing along the line, so the x limits are the bare end points, while the
  // line's thickness lowers y1 by half a width.
  EXPECT_NEAR(b.pages[0].x2, 12 * 28.35, 0.05);
  EXPECT_NEAR(b.pages[0].y1, 3 * 28.35 - hw, 0.05);
  for (std::size_t k = 0; k < std::size(areas); ++k) {
    const Area& a = areas[k];
    const gsrender::Box& p = b.pages[k + 1];
    EXPECT_NEAR(p.x1, a.x1 * 28.35 - hw, 0.1) << a.n;
    EXPECT_NEAR(p.x2, a.x2 * 28.35 + hw, 0.1) << a.n;
    EXPECT_NEAR(p.y1, a.y1 * 28.35 - hw, 0.1) << a.n;
    EXPECT_NEAR(p.y2, a.y2 * 28.35 + hw, 0.1) << a.n;
  }
}

TEST_F(PsTest, RunAndDataInformationAtThePageHead) {
  open();
  auto& ri = runinfo3com;
  // Clears whatever the shared block held, so that only the values set below can reach the page.
  ri = RunInfo3Com{};
  ri.irlevel = 1;
  ri.routname(1) = "qov";
  ri.routvers(1) = "38.4";
  ri.icmnd = 10;
  ri.iruninfo = 2;
  ri.osnam = "Linux";
  ri.cpunam = "x86";
  int j = -2;
  stextalign(j, 1);
  cmplotruninfo2(10.5f, 28.0f);
  j = -1;
  stextalign(j, 1);
  cmplotdatainfo0("FAULT", "FAULT+SLIP", "data.txt", "a (title)", 12, 2.0f, 26.0f);
  close();
  const auto r = gsrender::text(path());
  ASSERT_EQ(r.status, 0) << r.out;
  const auto s = spans(r.out);
  ASSERT_EQ(s.size(), 7u) << r.out;
  // Only the first seven characters are compared, so the rest of the text may differ from run to
  // run.
  EXPECT_EQ(s[0].chars.substr(0, 7), "Run on ");
  EXPECT_EQ(s[1].chars, "System : Linux x86");
  EXPECT_EQ(s[2].chars, "qov_38.4 Command = 10");
  EXPECT_NEAR((s[2].x1 + s[2].x2) / 2.0, 10.5 * 28.35, 1);
  EXPECT_NEAR(s[2].y1 - s[1].y1, 0.375 * 28.35, 1);
  EXPECT_EQ(s[3].chars, "FAULT data type: FAULT+SLIP");
  EXPECT_EQ(s[4].chars, "File name: data.txt");
  EXPECT_EQ(s[5].chars, "Title: a (title)");
  EXPECT_EQ(s[6].chars, "Number of data: 12");
  EXPECT_NEAR(s[3].x1, 2 * 28.35, 1);
}

// A polyline of many points, longer than any buffer of the writer: every
// point gives one "x y lineto" record, in order, with the general number text.
TEST_F(PsTest, ALongPolylineGivesOneRecordPerPointInOrder) {
  const int n = 20000;
  std::vector<float> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    x[i] = 20.0f + 0.0277f * static_cast<float>(i);  // across 100 points and up to 574
    // Magnitudes run from 9.5 to about 134.4, crossing 10 and 100 where a digit is added, and
    // every seventh value is negative. Odd eighths such as 9.625 are exact ties when rounded to
    // two decimals.
    y[i] = (i % 7 == 0 ? -1.0f : 1.0f) * (9.5f + static_cast<float>(i % 2000) * 0.0625f);
  }
  x[777] = 1.0e6f;  // beyond the direct conversion
  open();
  deline(x.data(), y.data(), n);
  close();
  std::string want = "newpath\n";
  char bx[16], by[16];
  for (int i = 0; i < n; ++i) {
    int nx = 0, ny = 0;
    real2charf1(bx, 16, nx, 2, 10, x[i]);
    real2charf1(by, 16, ny, 2, 10, y[i]);
    want.append(bx, static_cast<std::size_t>(nx)).append(" ").append(by, static_cast<std::size_t>(ny));
    want += i == 0 ? " moveto\n" : " lineto\n";
  }
  want += "stroke\n";
  const std::string ps = file();
  // The expected path is searched for as one unbroken string, so a lost, repeated or reordered
  // record anywhere fails the test. Only the first 600 characters of the file are printed on
  // failure.
  EXPECT_TRUE(contains(ps, want)) << ps.substr(0, 600);
  EXPECT_EQ(count_of(ps, " lineto\n"), static_cast<std::size_t>(n - 1));
}

}  // namespace
}  // namespace qov::pstest
