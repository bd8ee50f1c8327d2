// Histogram pages through the PostScript device, rendered by Ghostscript:
// every plot type in every style, full turn and half turn, a weighted copy
// under its source, an empty histogram; and where the petal of a rose lies.
#include <cmath>
#include <string>
#include <vector>

#include "histogram/histogram.h"
#include "support/ps_fixture.h"

namespace qov::pstest {
namespace {

class HistogramPages : public PsTest {
 protected:
  // A window of size x size cm (for a rose the square -ymax..ymax) at (x0, y0) cm.
  static void place(int ihst, float x0, float y0, float size = 6) {
    int n = 1;
    ssubplot(n, 1);
    float xmin, xmax, ymin, ymax;
    int h = ihst;
    ghstsize(xmin, xmax, ymin, ymax, h);
    if (blkhst8.ipltypehst0(ihst) != 1) {
      xmin = ymin = -ymax;
      xmax = ymax;
    }
    float lx = size, ly = size;
    int iso = 0;
    sus2cm3(x0, y0, lx, ly, xmin, xmax, ymin, ymax, iso, 1);
  }
  static void draw(int ihst, float x0, float y0, float size = 6) {
    place(ihst, x0, y0, size);
    int h = ihst;
    hstfrmplt(h);
    hstvalplt(h);
  }
  // Strikes (histogram 4, 0..360) and a half turn (histogram 3, 0..180).
  static void fill_angles() {
    std::vector<float> strikes, half;
    for (int i = 0; i < 300; ++i) {
      const double a = std::fmod(40.0 + 25.0 * std::sin(i * 0.7) + (i % 3) * 120.0, 360.0);
      strikes.push_back(static_cast<float>(a));
      half.push_back(static_cast<float>(std::fmod(a, 180.0)));
    }
    hstclear(4);
    hstadd(strikes.data(), static_cast<int>(strikes.size()), 4);
    hstcompend(4);
    hstclear(3);
    hstadd(half.data(), static_cast<int>(half.size()), 3);
    hstcompend(3);
  }
  // Renders every page to PNG next to the file and checks Ghostscript's status.
  void render(const std::string& name, int pages) {
    const gsrender::Result r =
        gsrender::run(gsrender::gs("png16m", path(name), "-r40 -sOutputFile='" + path(name) + "-%02d.png'"));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(contains(r.out, "Error")) << r.out;
    const gsrender::Boxes b = gsrender::bbox(path(name));
    EXPECT_EQ(b.status, 0);
    EXPECT_EQ(static_cast<int>(b.pages.size()), pages);
    const std::string ps = file(name);
    EXPECT_FALSE(contains(ps, "nan"));
    EXPECT_FALSE(contains(ps, "inf"));
    if (const char* keep = std::getenv("QOV_KEEP_PAGES")) gsrender::run("cp '" + path(name) + "'* '" + keep + "/'");
  }
};

TEST_F(HistogramPages, EveryTypeInEveryStyle) {
  fill_angles();
  open("hst_types.ps");
  const int styles[5] = {0, 1, 10, 11, 12};
  for (int ihst : {4, 3}) {
    for (int type = 1; type <= 9; ++type) {
      if (ihst != 4 || type != 1) intnewpage();
      for (int k = 0; k < 5; ++k) {
        int t = type, s = styles[k];
        shstplotype(t, ihst, 1);
        shstplotstyle(s, ihst, 1);
        draw(ihst, 2.5f + 9.0f * static_cast<float>(k % 2), 2.5f + 8.5f * static_cast<float>(k / 2));
      }
    }
  }
  close();
  const std::string t = out();
  // No report of the drawing (the device's first settings file is reported).
  EXPECT_FALSE(contains(t, "hstfrmplt")) << t;
  EXPECT_FALSE(contains(t, "hstvalplt")) << t;
  EXPECT_FALSE(contains(t, "WARNING")) << t;
  render("hst_types.ps", 18);
}

TEST_F(HistogramPages, WeightedCopyUnderItsSourceAndAnEmptyHistogram) {
  std::vector<float> dips;
  for (int i = 0; i < 400; ++i) dips.push_back(static_cast<float>(90.0 * std::sqrt((i + 0.5) / 400.0)));
  hstclear(5);
  hstadd(dips.data(), static_cast<int>(dips.size()), 5);
  hstcompend(5);
  hstweight(10, 5, 2);
  open("hst_weighted.ps");
  for (int type : {1, 8}) {
    if (type != 1) intnewpage();
    int t = type;
    shstplotype(t, 10, 1);
    shstplotype(t, 5, 1);
    float xmin, xmax, ymin, ymax;
    int h = 10;
    ghstsize(xmin, xmax, ymin, ymax, h);
    h = 5;
    shstyext(ymin, ymax, h, 1);
    draw(10, 4, 6, 12);
    int s = 0;
    shstplotstyle(s, 5, 1);
    int h5 = 5;
    hstfrmplt(h5);
    hstvalplt(h5);
  }
  // An empty histogram completes with ymax 0: the flat window is refused by
  // the plot library, the page still renders.
  intnewpage();
  hstclear(6);
  hstcompend(6);
  draw(6, 4, 6, 12);
  close();
  out();
  render("hst_weighted.ps", 3);
}

// One bin, 80 to 90 degrees, filled in red: where its petal lies for each type.
TEST_F(HistogramPages, PetalOfEachRoseType) {
  for (int type = 2; type <= 9; ++type) {
    float xmin = 0, xmax = 360;
    int nbin = 36, nxtic = 3, nxlab = 1, ihst = 4;
    FText<35> label("Strike");
    shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, ihst, 1);
    hstclear(4);
    const float v[10] = {81, 82, 83, 84, 85, 86, 87, 88, 89, 85};
    hstadd(v, 10, 4);
    hstcompend(4);
    int t = type, colour = 2;
    shstplotype(t, 4, 1);
    shstfillcolor(colour, 4, 1);
    const std::string name = "petal" + std::to_string(type) + ".ps";
    open(name);
    draw(4, 5, 5);
    // The centre of the rose and a point of the petal, direction 85 degrees.
    float cx = 0, cy = 0;
    us2cm(&cx, &cy, &cx, &cy, 1);
    const double a = 85.0 * M_PI / 180.0, r = 6.5;  // between two circles of the frame
    const double c = r * std::cos(a), s = r * std::sin(a);
    struct P {
      double x, y;
    };
    const P tbl[10] = {{0, 0}, {0, 0}, {c, s}, {c, -s}, {-s, c}, {s, c}, {-c, -s}, {-c, s}, {s, -c}, {-s, -c}};
    const P want = tbl[type];
    float px = static_cast<float>(want.x), py = static_cast<float>(want.y);
    float mx = -px, my = -py;  // the opposite side holds no petal
    us2cm(&px, &py, &px, &py, 1);
    us2cm(&mx, &my, &mx, &my, 1);
    close();
    out();
    const double pt = 72.0 / 2.54;
    int st = -1;
    const gsrender::Rgb in = gsrender::pixel(path(name), static_cast<int>(px * pt), static_cast<int>(py * pt), &st);
    EXPECT_EQ(st, 0);
    EXPECT_GT(in.r, 200) << type;
    EXPECT_LT(in.g, 80) << type;
    const gsrender::Rgb away = gsrender::pixel(path(name), static_cast<int>(mx * pt), static_cast<int>(my * pt));
    EXPECT_GT(away.g, 200) << type;
    if (type == 5) {
      EXPECT_GT(px, cx + 1.0f);  // east of the centre
    }
    if (type == 2) {
      EXPECT_GT(py, cy + 1.0f);  // above it
    }
    render(name, 1);
  }
}

}  // namespace
}  // namespace qov::pstest
