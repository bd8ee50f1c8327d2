// The PostScript plot file: header and trailer, the settings file, pages,
// colours, clamping, failed openings and the end of the program with a plot open.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dialog/dialog.h"
#include "platform/process.h"
#include "support/ps_fixture.h"

namespace qov::pstest {
namespace {

using gsrender::bbox;

const std::string kEmptyA4 =
    "%!\n"
    "% Initialize coordinate system and scales\n"
    "%%Pages: (atend)\n"
    "%%BoundingBox:    0    0  595  842\n"
    " 0.000  0.000  0.000 setrgbcolor\n"
    "% Ready to go\n"
    "%%Page:    1    1\n"
    "0.57 setlinewidth\n"
    "showpage\n"
    "%%End Page\n"
    "%%Trailer\n"
    "%%Pages:   1\n"
    "%%EOF\n";

// The reset for the tests gives the device's block its state at program
// load, whatever a plot left in it: the state each test starts from.
TEST_F(PsTest, TheResetForTheTestsGivesTheDeviceBlockItsLoadState) {
  const auto bytes = [] {
    const auto* p = reinterpret_cast<const unsigned char*>(&psparams_90);
    return std::vector<unsigned char>(p, p + sizeof psparams_90);
  };
  const std::vector<unsigned char> at_start = bytes();
  EXPECT_EQ(psparams_90.npage, 0);
  EXPECT_EQ(psparams_90.fonts(1).sv(), std::string(22, ' '));
  open();
  close();
  std::memset(static_cast<void*>(&psparams_90), 1, sizeof psparams_90);
  support::start_up_state();
  EXPECT_TRUE(bytes() == at_start);
  EXPECT_FALSE(psparams_90.lpsfile);
}

TEST_F(PsTest, FirstPlotInAnEmptyDirectory) {
  open();
  close();
  const std::string t = out();
  EXPECT_TRUE(contains(t, "FAILED TO OPEN plot init FILE"));
  EXPECT_TRUE(contains(t, "Orientation and size = Portrait A4"));
  EXPECT_TRUE(contains(t, "tavlib9_ini.txt updated or created"));
  EXPECT_TRUE(contains(t, "The PostScript plot file is closed"));
  EXPECT_FALSE(contains(t, "ERROR WHILE WRITING"));
  EXPECT_EQ(file(), kEmptyA4);
  EXPECT_EQ(file("tavlib9_ini.txt").substr(0, 18), "  1 'Portrait A4'\n");
  const auto b = bbox(path());
  EXPECT_EQ(b.status, 0) << b.out;
  EXPECT_EQ(b.pages.size(), 1u);
}

TEST_F(PsTest, PageChoiceIsRememberedAndLandscapeTurnsThePage) {
  open("a.ps", "n\n4\n");
  close();
  EXPECT_EQ(file("tavlib9_ini.txt").substr(0, 26), "  4 'Landscape US Letter'\n");
  out();
  open("b.ps");
  // Device x runs along the long side: a line from (100, 200) to (300, 200) points.
  float x[2] = {100, 300}, y[2] = {200, 200};
  deline(x, y, 2);
  close();
  const std::string t = out();
  EXPECT_FALSE(contains(t, "updating or creating"));
  EXPECT_TRUE(contains(t, "Orientation and size = Landscape US Letter"));
  const std::string ps = file("b.ps");
  EXPECT_TRUE(contains(ps, "%%BoundingBox:    0    0  612  792\n 612    0 translate 90 rotate\n"));
  const auto b = bbox(path("b.ps"));
  ASSERT_EQ(b.status, 0) << b.out;
  ASSERT_EQ(b.pages.size(), 1u);
  // Page point = (612 - y, x).
  EXPECT_NEAR(b.pages[0].x1, 412 - 0.285, 0.05);
  EXPECT_NEAR(b.pages[0].x2, 412 + 0.285, 0.05);
  EXPECT_NEAR(b.pages[0].y1, 100, 0.05);
  EXPECT_NEAR(b.pages[0].y2, 300, 0.05);
}

TEST_F(PsTest, BadSettingsAreRewritten) {
  for (const std::string content : {"7\n", "word\n", "3\n"}) {
    std::ofstream(path("tavlib9_ini.txt")) << content;
    out();
    open();
    close();
    const std::string t = out();
    if (content == "3\n") {
      EXPECT_FALSE(contains(t, "updating or creating"));
      EXPECT_TRUE(contains(file(), "\n 595    0 translate 90 rotate\n"));
    } else {
      EXPECT_TRUE(contains(t, "updating or creating")) << content;
      EXPECT_EQ(file("tavlib9_ini.txt").substr(0, 18), "  1 'Portrait A4'\n");
    }
  }
}

TEST_F(PsTest, PagesAreCountedAndRender) {
  open();
  float x[2] = {56.7f, 113.4f}, y[2] = {56.7f, 56.7f};
  deline(x, y, 2);
  intnewpage();
  deline(x, y, 2);
  intnewpage();
  close();
  const std::string ps = file();
  EXPECT_TRUE(contains(ps, "newpath\n56.70 56.70 moveto\n113.40 56.70 lineto\nstroke\n"));
  EXPECT_TRUE(contains(ps, "gsave showpage\n%%End Page\ngrestore\n%%Page:   2   2\n"));
  EXPECT_TRUE(contains(ps, "%%Page:   3   3\n"));
  EXPECT_TRUE(contains(ps, "%%Pages:   3\n%%EOF\n"));
  const auto b = bbox(path());
  EXPECT_EQ(b.status, 0) << b.out;
  EXPECT_EQ(b.pages.size(), 3u);
}

TEST_F(PsTest, LineColoursAreWrittenOnlyWhenTheyChange) {
  open();
  int k = 3;
  slinecolor(k, 1);
  float x[2] = {10, 20}, y[2] = {10, 20};
  deline(x, y, 2);
  deline(x, y, 2);
  close();
  EXPECT_EQ(count_of(file(), "setrgbcolor"), 2u);  // colour 1 in the header, colour 3 once
  EXPECT_TRUE(contains(file(), "lineto\n 0.000  1.000  0.000 setrgbcolor\nstroke\n"));
}

TEST_F(PsTest, BlackAndWhitePlotsSetNoColourAndResetTheColourInForce) {
  open("c.ps");
  int k = 3;
  slinecolor(k, 1);
  float x[2] = {10, 20}, y[2] = {10, 20};
  deline(x, y, 2);
  close();
  int n = 1;
  scolornb(n, 1);
  open("bw.ps");
  deline(x, y, 2);
  int f = 1;
  sfillstyle(f, 1);
  float px[4] = {100, 200, 200, 100}, py[4] = {100, 100, 200, 200};
  depolygon(px, py, 4);
  // Colour mode again within the black-and-white plot: colour 3, the last one
  // of the plot before, must be written all the same.
  n = 18;
  scolornb(n, 1);
  k = 3;
  slinecolor(k, 1);
  deline(x, y, 2);
  close();
  const std::string bw = file("bw.ps");
  EXPECT_EQ(bw.find(" 0.000  0.000  0.000 setrgbcolor"), std::string::npos);
  EXPECT_TRUE(contains(bw, "closepath gsave\n 0.500 setgray fill grestore\n"));
  EXPECT_EQ(count_of(bw, " 0.000  1.000  0.000 setrgbcolor"), 1u);
  int st = 0;
  const auto c = gsrender::pixel(path("bw.ps"), 150, 150, &st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(c.r, 128, 1);
  EXPECT_EQ(c.r, c.g);
  EXPECT_EQ(c.g, c.b);
}

// Black and white set while the plot is open holds from that moment: lines
// and texts in black, fills in 50% grey; what was drawn before keeps its colour.
TEST_F(PsTest, BlackAndWhiteSetWithThePlotOpenHoldsAtOnce) {
  open("switch.ps");
  float w = 0.5f;
  slinewidth(w, 1);
  int k = 3;
  slinecolor(k, 1);
  stextcolor(k, 1);
  sfillcolor(k, 1);
  float x[2] = {100, 400}, y1[2] = {300, 300}, y2[2] = {400, 400};
  deline(x, y1, 2);
  int n = 1;
  scolornb(n, 1);
  deline(x, y2, 2);
  int f = 1;
  sfillstyle(f, 1);
  float px[4] = {100, 200, 200, 100}, py[4] = {500, 500, 600, 600};
  depolygon(px, py, 4);
  float tx = 300, ty = 700;
  detext2(tx, ty, "black");
  close();
  const std::string ps = file("switch.ps");
  const std::size_t green = ps.find(" 0.000  1.000  0.000 setrgbcolor");
  ASSERT_NE(green, std::string::npos) << ps;
  const std::size_t black = ps.find(" 0.000 setgray\n", green);
  ASSERT_NE(black, std::string::npos) << ps;
  EXPECT_EQ(ps.find("setrgbcolor", black), std::string::npos) << ps;
  EXPECT_TRUE(contains(ps.substr(black), " 0.500 setgray fill grestore\n")) << ps;
  int st = 0;
  const auto before = gsrender::pixel(path("switch.ps"), 250, 300, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(before.r, 0);
  EXPECT_EQ(before.g, 255);
  const auto after = gsrender::pixel(path("switch.ps"), 250, 400);
  EXPECT_EQ(after.r + after.g + after.b, 0);
  const auto fill = gsrender::pixel(path("switch.ps"), 150, 550);
  EXPECT_NEAR(fill.r, 128, 1);
  EXPECT_EQ(fill.r, fill.g);
  EXPECT_EQ(fill.g, fill.b);
}

TEST_F(PsTest, FillColoursComeFromTheTable) {
  open();
  float px[4] = {100, 200, 200, 100}, py[4] = {100, 100, 200, 200};
  depolygon(px, py, 4);  // default fill colour 8, Grey20
  int k = 13;
  sfillcolor(k, 1);  // Orange
  float qx[4] = {300, 400, 400, 300};
  depolygon(qx, py, 4);
  close();
  EXPECT_TRUE(contains(file(), "closepath gsave\n 0.800  0.800  0.800 setrgbcolor fill grestore\n"));
  int st = 0;
  auto c = gsrender::pixel(path(), 150, 150, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(c.r, 204);
  EXPECT_EQ(c.g, 204);
  EXPECT_EQ(c.b, 204);
  c = gsrender::pixel(path(), 350, 150);
  EXPECT_EQ(c.r, 255);
  EXPECT_NEAR(c.g, 128, 1);
  EXPECT_EQ(c.b, 0);
}

TEST_F(PsTest, FarPointsAreClampedAndDrawsWithoutMoveBeginAPath) {
  open();
  float x = 1.0e8f, y = 56.7f;
  deplot(x, y, 0);
  EXPECT_EQ(x, 9.9e7f);
  std::string t = out();
  EXPECT_TRUE(contains(t, "x in meters ="));
  EXPECT_TRUE(contains(t, "==> reset to xmax ="));
  float a = 10, b = 10;
  deplot(a, b, 1);
  float tx = 5, ty = 5;
  detext2(tx, ty, "t");
  float c = 20, d = 20;
  deplot(c, d, 1);
  EXPECT_TRUE(contains(out(), "Path begins with Draw instead of Move"));
  float e = 7, f = 7;
  deplot(e, f, 2);
  close();
  const std::string ps = file();
  EXPECT_TRUE(contains(ps, "newpath\n 99000000. 56.70 moveto\n10.00 10.00 lineto\nstroke\n")) << ps;
  EXPECT_TRUE(contains(ps, "newpath\n20.00 20.00 moveto\n20.00 20.00 lineto\nstroke\nshowpage\n")) << ps;
  EXPECT_EQ(bbox(path()).status, 0);
}

TEST_F(PsTest, RecordsOfAFileThatFailedToOpenGoNowhere) {
  // The name fails; no retry; "STOP" answered no.
  answers("\nno_such_dir/x.ps\n0\nn\n");
  FText<50> name("qov.ps");
  plinit(name, 2);
  EXPECT_TRUE(iocom.lplotopen);
  float x[2] = {10, 20}, y[2] = {10, 20};
  deline(x, y, 2);
  close();
  const auto r = gsrender::run("ls -A '" + dir + "'");
  EXPECT_EQ(r.out, "tavlib9_ini.txt\n");
  EXPECT_FALSE(fio::is_open(50));
}

// A device that takes no byte (a full disk): the close says the file is
// incomplete instead of passing it for a finished plot.
TEST_F(PsTest, AFailedWriteIsToldWhenTheFileIsClosed) {
  open("/dev/full");
  float x[2] = {56.7f, 113.4f}, y[2] = {56.7f, 56.7f};
  deline(x, y, 2);
  close();
  const std::string t = out();
  const std::size_t error = t.find("ERROR WHILE WRITING PostScript plot FILE");
  ASSERT_NE(error, std::string::npos) << t;
  const std::size_t incomplete = t.find("===> THE FILE IS INCOMPLETE", error);
  ASSERT_NE(incomplete, std::string::npos) << t;
  EXPECT_NE(t.find("The PostScript plot file is closed", incomplete), std::string::npos) << t;
  EXPECT_FALSE(fio::is_open(50));
}

TEST_F(PsTest, AStopWithAPlotOpenFinishesTheFile) {
  open();
  float x[2] = {56.7f, 113.4f}, y[2] = {56.7f, 56.7f};
  deline(x, y, 1);
  float a = 10, b = 10;
  deplot(a, b, 0);
  EXPECT_EXIT(stop_program(3), ::testing::ExitedWithCode(3), "");
  const std::string ps = file();
  EXPECT_TRUE(contains(ps, "newpath\n10.00 10.00 moveto\nstroke\nshowpage\n%%End Page\n%%Trailer\n%%Pages:   1\n%%EOF\n"))
      << ps;
  const auto bx = bbox(path());
  EXPECT_EQ(bx.status, 0);
  EXPECT_EQ(bx.pages.size(), 1u);
}

// The fast conversion of coordinates gives the texts of the general one.
TEST(PsNumber, AgreesWithTheGeneralNumberText) {
  plottest::standard_io();
  fio::attach_output_buffer(6);
  std::vector<float> v = {0.0f, -0.0f, 0.005f, 0.015f, 0.125f, 0.375f, 0.567f, 9.995f, 9.994999f, 99.995f,
                          -0.001f, -0.995f, -9.996f, 28.35f, 56.7f, 1.0f, 99999.99f, -99999.99f, 123456.7f,
                          9.9e7f, -9.9e7f, 1.0e6f, 999.995f};
  unsigned s = 12345u;
  for (int k = 0; k < 200000; ++k) {
    s = s * 1103515245u + 12345u;
    const float mag = std::pow(10.0f, static_cast<float>((s >> 8) % 800) / 100.0f - 2.0f);
    s = s * 1103515245u + 12345u;
    const float u = static_cast<float>(s >> 8) / 16777216.0f;
    v.push_back(((s & 1u) ? -1.0f : 1.0f) * mag * u);
  }
  for (float f : v) {
    char fast[16];
    const int n = psnumber(fast, f);
    char ref[16];
    int nref = 0;
    real2charf1(ref, 16, nref, 2, 10, f + 0.0f);
    ASSERT_EQ(std::string(fast, static_cast<std::size_t>(n)), std::string(ref, static_cast<std::size_t>(nref)))
        << f;
  }
  fio::reset_units();
}

// The coordinate texts against the general number text over every class of
// value the writer sees: the ties of the rounding (odd multiples of 1/8) and
// their neighbours, every float near the decades where a digit is added,
// values rounding up to .00, negatives, both zeros, tiny values and values
// beyond the direct conversion up to the clamp.
TEST(PsNumber, SameTextsAsTheGeneralNumberTextInEveryClass) {
  plottest::standard_io();
  fio::attach_output_buffer(6);
  std::vector<float> v = {0.0f, -0.0f, 1.0e-45f, -1.0e-45f, 1.0e-38f, 1.0e-10f, 0.004999999f, 0.005f,
                          0.00500001f, -0.005f, 0.995f, 9.995f, 99.995f, 999.995f, 9999.995f, 99999.99f,
                          99999.995f, 100000.0f, 9.9e7f, -9.9e7f, 12345678.0f, -1234567.9f};
  auto with_neighbours = [&v](float f) {
    for (float g : {f, std::nextafter(f, 0.0f), std::nextafter(f, 2.0f * f + 1.0f)})
      for (float s : {g, -g}) v.push_back(s);
  };
  // Ties: every odd multiple of 1/8 below 1000, then a sparser run to 10^5.
  for (int k = 1; k < 8000; k += 2) with_neighbours(static_cast<float>(k) / 8.0f);
  for (int k = 8001; k < 800000; k += 2 * 397) with_neighbours(static_cast<float>(k) / 8.0f);
  // Half hundredths (x.xx5) and hundredths, with their neighbours.
  for (int k = 0; k < 20000; ++k) {
    with_neighbours(static_cast<float>(2 * k + 1) / 200.0f);
    with_neighbours(static_cast<float>(k) / 100.0f);
  }
  // Near each decade, every float (or every n-th one, at most 4000 a side).
  for (float dec : {1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f}) {
    for (float side : {-1.0f, 1.0f}) {
      const float edge = dec - 0.005f;
      const float end = edge + side * (0.03f + dec * 2.0e-6f);
      std::uint32_t b0 = 0, b1 = 0;
      std::memcpy(&b0, &edge, 4);
      std::memcpy(&b1, &end, 4);
      const std::uint32_t lo = b0 < b1 ? b0 : b1, hi = b0 < b1 ? b1 : b0;
      const std::uint32_t step = (hi - lo) / 4000u + 1u;
      for (std::uint32_t b = lo; b <= hi; b += step) {
        float f = 0.0f;
        std::memcpy(&f, &b, 4);
        v.push_back(f);
        v.push_back(-f);
      }
    }
  }
  // Large values, beyond 10^5 up to the clamp, by their exponent.
  unsigned s = 987654321u;
  for (int k = 0; k < 20000; ++k) {
    s = s * 1664525u + 1013904223u;
    const float f = std::ldexp(1.0f + static_cast<float>(s >> 9) / 8388608.0f, 16 + static_cast<int>(s % 11));
    if (f <= 9.9e7f) v.push_back((s & 256u) ? -f : f);
  }
  for (float f : v) {
    char fast[16];
    const int n = psnumber(fast, f);
    char ref[16];
    int nref = 0;
    real2charf1(ref, 16, nref, 2, 10, f + 0.0f);
    ASSERT_EQ(std::string(fast, static_cast<std::size_t>(n)), std::string(ref, static_cast<std::size_t>(nref)))
        << f;
  }
  EXPECT_GT(v.size(), 200000u);
  fio::reset_units();
}

}  // namespace
}  // namespace qov::pstest
