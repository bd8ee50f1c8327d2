// A test driver's pages of axes, boxes, curves and grids written as
// PostScript and rendered by Ghostscript: the stored box in four
// orientations, standard axes, the older box, circles, arcs, arrows, grids of
// every type, and a page of every guarded case, free of "nan" and "inf".
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "axes/axes.h"
#include "support/ps_fixture.h"
#include "support/text.h"

namespace qov::pstest {
namespace {

class AxesPageTest : public PsTest {
 protected:
  void SetUp() override {
    PsTest::SetUp();
    axisblk7a = AxisBlk7a{};
    axisblk7b = AxisBlk7b{};
    ptblock = PtBlock{};
    gridxy = GridXy{};
    sqovaxis(5);
    out();
  }
  // Subplot 1 maps the user window xu1..xu2, yu1..yu2 onto the w x h cm
  // rectangle at (x0, y0), mirrored along X or Y on request.
  void place(float x0, float y0, float w, float h, float xu1, float xu2, float yu1, float yu2, bool mx = false,
             bool my = false) {
    int n = 1;
    ssubplot(n, 1);
    float sx = w / (xu2 - xu1) * (mx ? -1.0f : 1.0f), sy = h / (yu2 - yu1) * (my ? -1.0f : 1.0f);
    float cx = (mx ? x0 + w : x0) - sx * xu1, cy = (my ? y0 + h : y0) - sy * yu1, z = 0;
    sus2cm1(cx, cy, sx, z, z, sy, 1);
  }
  void box(int ix, int iy, int left, int right, int bottom, int top) {
    FText<35> label("driver box");
    int clip = 0, zero = 1;
    s1bx2d(ix, iy, left, right, bottom, top, clip, zero, label, 1, 1);
  }
  // The stored box of two axes drawn in the rectangle.
  void stored_box(int ix, int iy, float x0, float y0, float w, float h, bool mx = false, bool my = false) {
    box(ix, iy, 1, 1, 1, 1);
    float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    g1axbd(a1, a2, ix);
    g1axbd(b1, b2, iy);
    place(x0, y0, w, h, a1, a2, b1, b2, mx, my);
    d1bx2d(1);
  }
  void new_page() {
    answers("0\n");
    newpage();
  }
};

// A word "nan" or "inf" (any case) standing alone in the file.
bool has_non_finite(const std::string& ps) {
  std::string low(ps);
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* w : {"nan", "inf"}) {
    for (auto p = low.find(w); p != std::string::npos; p = low.find(w, p + 1)) {
      const bool before = p > 0 && std::isalpha(static_cast<unsigned char>(low[p - 1]));
      const bool after = p + 3 < low.size() && std::isalpha(static_cast<unsigned char>(low[p + 3]));
      if (!before && !after) return true;
    }
  }
  return false;
}

void render(const std::string& file, int pages) {
  const std::string png = file + "-%d.png";
  const auto r = gsrender::run(gsrender::gs("png16m", file, "-r40 -sOutputFile='" + png + "'"));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "");
  for (int k = 1; k <= pages; ++k) {
    const std::string page = file + "-" + std::to_string(k) + ".png";
    EXPECT_FALSE(support::file_text(page).empty()) << page;
    // Kept for a look when asked for.
    if (const char* keep = std::getenv("QOV_KEEP_PAGES"))
      gsrender::run("cp '" + page + "' '" + std::string(keep) + "/'");
  }
  if (const char* keep = std::getenv("QOV_KEEP_PAGES")) gsrender::run("cp '" + file + "' '" + keep + "/'");
  const auto t = gsrender::text(file);
  EXPECT_EQ(gsrender::pages_in_text(t.out), pages);
}

TEST_F(AxesPageTest, DriverPagesRender) {
  open("axes.ps");
  // Page 1: the stored box of axes 3 and 7 under the four orientations of the
  // scaling, and an older box.
  stored_box(3, 7, 3, 17, 6, 7);
  stored_box(3, 7, 13, 17, 6, 7, true, false);
  stored_box(3, 7, 3, 5, 6, 7, false, true);
  stored_box(3, 7, 13, 5, 6, 7, true, true);
  place(8, 26, 5, 2.5f, 0, 1, 0, 1);
  usbax5(0, 1, 0, 1, 0, 1, 0.25f, "older box", 2, 0.3f, 1, 0, 1, 0.5f, "y", 1, 0.3f, 4, 1, 1, 1, 1, 1);
  // Page 2: standard axes 3, 5, 7, 8 and 15 in boxes.
  new_page();
  stored_box(5, 8, 3, 18, 6, 7);
  stored_box(15, 3, 13, 18, 6, 7);
  stored_box(7, 15, 3, 5, 6, 7);
  stored_box(8, 5, 13, 5, 6, 7);
  // Page 3: circles, arcs, arrows and the four grid types.
  new_page();
  place(1, 20, 9, 9, -10, 10, -10, 10);
  uscircle(0, 0, 8, 200);
  usacircle(0, 0, 6, 0, anglerad.pi, 200);
  usacircle(0, 0, 4, anglerad.pi, 0, 29);
  const float x1[3] = {-6, 0, 2}, y1[3] = {-6, 0, 3}, x2[3] = {6, 0, 8}, y2[3] = {-6, 6, 9};
  usarrow1(x1, y1, x2, y2, 3);
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
  int i = 0, j = 0, k = 0, l = 0;
  sxygrid2(a, b, c, d, e, f, i, g, j, k, l, 5);
  const float places[4][2] = {{12, 21}, {2, 11}, {12, 11}, {2, 1.5f}};
  for (int type = 0; type <= 3; ++type) {
    gridxy.itypegr = type;
    gridxy.xincgr = 2.5f;
    gridxy.yincgr = 5.0f;
    place(places[type][0], places[type][1], 7, 7, -10, 10, -10, 10);
    float size = 0.25f;
    stextsize(size, 1);
    drawxygrid();
  }
  close();
  out();
  const std::string ps = file("axes.ps");
  EXPECT_FALSE(has_non_finite(ps));
  render(path("axes.ps"), 3);
}

TEST_F(AxesPageTest, GuardedCasesWriteAFinitePage) {
  open("guards.ps");
  place(2, 2, 17, 25, 0, 17, 0, 25);
  // Axes: no increment with equal bounds; too many ticks; a bound that is
  // not a number; no sub-intervals; no ticks per number.
  cmaxis11(2, 24, 12, 24, 90, 5, 1, 4, 4, 0, 0, 0.4f, 2, "equal bounds, no increment");
  cmaxis11(2, 21, 12, 21, 90, 5, 1, 0, 1.0e6f, 1, 0, 0.4f, 2, "a million ticks");
  cmaxis11(2, 18, 12, 18, 90, 5, 1, 0, NAN, 1, 0, 0.4f, 2, "not a number");
  cmaxis11(2, 15, 12, 15, 90, 0, 0, 0, 10, 2, 0, 0.4f, 2, "no sub-intervals, every tick numbered");
  cmaxis01(2, 12, 12, 12, -90, -3, 0, 10, 0, 0, 0.4f, 2, "no increment");
  // Stores: zero increment with equal bounds, zero scale of a linked axis.
  float u1 = 0, u2 = 10, w1 = 5, w2 = 5, wd = 0, ws = 0.4f;
  FText<30> label("equal bounds");
  int nd = 0, ns = 2, nl = 0;
  s1axis1(u1, u2, w1, w2, wd, ws, label, nd, ns, nl, 1, 1);
  int type = 2;
  float scale = 0;
  s1axuswdtyp(type, scale, 2, 1);
  w1 = 0, w2 = 10, wd = 2;
  label = "linked, zero scale";
  s1axis1(u1, u2, w1, w2, wd, ws, label, nd, ns, nl, 2, 1);
  EXPECT_EQ(axisblk7a.waud(1), 1.0f);
  EXPECT_EQ(axisblk7a.waous(2), 1.0f);
  place(3, 3, 5, 5, 0, 10, 0, 10);
  box(1, 2, 1, 1, 1, 0);
  d1bx2d(1);
  // Grids: no increment, too many lines, no and too many points, unknown type.
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
  int i = 0, j = 0, k = 0, l = 0;
  sxygrid2(a, b, c, d, e, f, i, g, j, k, l, 5);
  place(11, 3, 5, 5, -10, 10, -10, 10);
  gridxy.xincgr = 0;
  gridxy.yincgr = 1.0e-4f;
  gridxy.nptlinegr = 0;
  gridxy.nptticgr = 5000;
  drawxygrid();
  gridxy.itypegr = 9;
  drawxygrid();
  // An arc of no number of points.
  usacircle(5, 5, 1, 0, NAN, 100);
  close();
  const std::string o = out();
  EXPECT_TRUE(contains(o, "=> SKIPPING TICS"));
  EXPECT_TRUE(contains(o, "NO X-Y GRID"));
  const std::string ps = file("guards.ps");
  EXPECT_FALSE(has_non_finite(ps));
  render(path("guards.ps"), 1);
}

}  // namespace
}  // namespace qov::pstest
