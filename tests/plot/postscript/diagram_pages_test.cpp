// Test-driver pages of the diagrams written through the PostScript device and
// rendered by Ghostscript: the four stereonets with their frames, great
// circles and axis symbols, half and full Mohr diagrams, the triangle in its
// five projections. QOV_DIAGRAM_PAGES=<dir> keeps a copy of the file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "stress/stress.h"
#include "support/ps_fixture.h"

namespace qov::pstest {
namespace {

constexpr float kDeg = 0.017453292f;

class DiagramPages : public PsTest {
 protected:
  // Subplot 1 on a square of the page, in the given user window.
  void window(float x0, float y0, float side, float umin, float umax, float vmin, float vmax) {
    int n = 1;
    ssubplot(n, 1);
    float xl = side, yl = side;
    int iso = 0;
    sus2cm3(x0, y0, xl, yl, umin, umax, vmin, vmax, iso, 1);
  }
  // Renders every page, and checks the file has no non-finite number.
  void render(const std::string& name, std::size_t pages) {
    close();
    const std::string ps = file(name);
    EXPECT_FALSE(contains(ps, "nan")) << name;
    EXPECT_FALSE(contains(ps, "inf")) << name;
    const auto r = gsrender::run(gsrender::gs("png16m", path(name), "-r40 -sOutputFile='" + path(name) + "-%d.png'"));
    EXPECT_EQ(r.status, 0) << r.out;
    const auto b = gsrender::bbox(path(name));
    ASSERT_EQ(b.status, 0) << b.out;
    EXPECT_EQ(b.pages.size(), pages);
    for (const auto& p : b.pages) EXPECT_GT(p.x2 - p.x1, 100.0) << name;
    if (const char* keep = std::getenv("QOV_DIAGRAM_PAGES"))
      gsrender::run("cp '" + path(name) + "' '" + path(name) + "'-*.png '" + keep + "/'");
  }
};

TEST_F(DiagramPages, FourNetsWithCirclesAndSymbols) {
  open("nets.ps");
  srepstereo0(5);
  srepstereo0(7);
  FText<15> corner("corner text");
  int idraw = 1, k = 4;
  srepstereolabel1(corner, idraw, k, 1);
  int npgc = 40;
  sdspgc(npgc, 1);
  std::mt19937 gen(4);
  std::uniform_real_distribution<float> ang(0.0f, 6.2831f), dipd(0.05f, 1.5f);
  for (int iproj = 1; iproj <= 4; ++iproj) {
    if (iproj > 1) intnewpage();
    int p = iproj;
    sspro(p, 1);
    window(3.0f, 6.0f, 15.0f, -1.3f, 1.3f, -1.3f, 1.3f);
    repstereo();
    // Five great-circle routines: frames, with colours, with subplots, both, strike and dip.
    float mg[9 * 4];
    int colours[4] = {2, 3, 4, 5}, subs[4] = {1, 1, 1, 1}, ihemi[1000];
    for (int i = 0; i < 4; ++i) {
      const float s = ang(gen), d = dipd(gen);
      const float u[3] = {std::cos(s), std::sin(s), 0.0f};
      const float v[3] = {-std::cos(d) * std::sin(s), std::cos(d) * std::cos(s), std::sin(d)};
      const float w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
      for (int c = 0; c < 3; ++c) {
        mg[9 * i + c] = u[c];
        mg[9 * i + 3 + c] = v[c];
        mg[9 * i + 6 + c] = w[2] < 0 ? -w[c] : w[c];
      }
    }
    dspmg2gc(ihemi, mg, 1, 3);
    dspmg2gcclr(ihemi, colours, mg + 9, 1, 3);
    dspmg2gcs(ihemi, subs, mg + 18, 1, 3);
    dspmg2gcclrs(ihemi, colours + 3, subs, mg + 27, 1, 3);
    const float strike[2] = {49 * kDeg, 211 * kDeg}, dip[2] = {30 * kDeg, 61 * kDeg};
    dspgcfadn(strike, dip, 2);
    // Symbols: markers, lines and arrows, the vertical axis as a hexagon.
    const float az[4] = {100 * kDeg, 216 * kDeg, 308 * kDeg, 0.3f},
                pl[4] = {73 * kDeg, 8 * kDeg, -15 * kDeg, 90 * kDeg};
    const int num[4] = {1, 2, 3, 4};
    int std_symbol = 4, alt = -4;
    sdspaxsymb(std_symbol, alt, 1);
    dspaxfapin(az, pl, num, 3);
    std_symbol = 100;
    sdspaxsymb(std_symbol, alt, 1);
    dspaxfapn2(az, pl, 4);
    std_symbol = 101;
    sdspaxsymb(std_symbol, alt, 1);
    dspaxfapin(az, pl, num, 4);
  }
  render("nets.ps", 4);
  // Nothing reported beyond the missing device settings file.
  const std::string t = out();
  EXPECT_EQ(count_of(t, "ERROR"), 1u) << t;
  EXPECT_EQ(count_of(t, "WARNING"), 0u) << t;
}

TEST_F(DiagramPages, HalfAndFullMohrDiagrams) {
  open("mohr.ps");
  FText<20> x, y, g;
  int np = 0, full = 0;
  srepmohr(x, y, g, np, full, 5);
  const float s0[3] = {0.5f, 1.0f, 2.0f};
  for (int f : {2, 1}) {
    if (f == 1) intnewpage();
    full = f;
    srepmohr(x, y, g, np, full, 1);
    window(3.0f, 8.0f, 15.0f, -0.1f, 1.2f, -0.65f, 0.65f);
    repmohr2(0.3f);
    s0line(0.6f, s0, 3);
  }
  render("mohr.ps", 2);
}

TEST_F(DiagramPages, TriangleInFiveProjections) {
  open("triangle.ps");
  int iproj = 0;
  sfrohproj(iproj, 5);
  sfrohrep(9);
  frohprojblk.iframe = 2;
  frohprojblk.lgreat = true;
  for (int k = 1; k <= 5; ++k) {
    if (k > 1) intnewpage();
    iproj = k;
    sfrohproj(iproj, 1);
    window(3.0f, 6.0f, 15.0f, -1.7f, 1.7f, -1.2f, 2.2f);
    frohrep();
    // A few tensors' vertical components over the frame.
    float cx[3] = {0.9f, 0.2f, 0.577f}, cy[3] = {0.3f, 0.9f, 0.577f}, cz[3] = {0.316f, 0.387f, 0.578f};
    float px[3], py[3];
    frohprojxyz(px, py, cx, cy, cz, 3);
    ussymbol(px, py, 3);
  }
  render("triangle.ps", 5);
}

TEST_F(DiagramPages, RegimeFrameOfTheStressDisplay) {
  open("regime.ps");
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
  int i = 0, j = 0, k = 0, l = 0;
  FText<9> lx;
  FText<35> ly;
  srepyregime(a, b, c, lx, i, d, j, e, f, g, ly, k, h, l, 5);
  window(3.0f, 5.0f, 15.0f, 0.0f, 3.0f, 0.0f, 3.0f);
  repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, 1, 1, 0, 1);
  render("regime.ps", 1);
}

}  // namespace
}  // namespace qov::pstest
