// Coordinate maps of the plot library: point conversions, composition and
// inversion of a subplot's maps, subplot choice and scaling, and the two
// forms of the user-to-paper map.
#include <gtest/gtest.h>

#include <cmath>

#include "support/plot_fixture.h"
#include "support/recording_device.h"

namespace qov::plottest {
namespace {

class CoordinatesTest : public PlotTest {};

void set_matrix(int n, float xcm0, float ycm0, float xx, float xy, float yx, float yy) {
  int k = n;
  ssubplot(k, 1);
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
}

void open_plot() {
  FText<50> name("t.ps");
  plinit(name, 2);
}

TEST_F(CoordinatesTest, ConversionInPlaceEqualsSeparateArraysAndZeroCountWritesNothing) {
  set_matrix(3, 1.5f, -2.0f, 0.8f, 0.3f, -0.4f, 1.7f);
  float xi[3] = {1.0f, -2.5f, 7.25f}, yi[3] = {0.5f, 4.0f, -3.0f};
  float xo[3], yo[3];
  us2cm(xo, yo, xi, yi, 3);
  for (int i = 0; i < 3; ++i) {
    // xcm = (xcm0 + xx x) + xy y, in single precision and that order.
    EXPECT_EQ(xo[i], (1.5f + 0.8f * xi[i]) + 0.3f * yi[i]);
    EXPECT_EQ(yo[i], (-2.0f + -0.4f * xi[i]) + 1.7f * yi[i]);
  }
  float xp[3] = {1.0f, -2.5f, 7.25f}, yp[3] = {0.5f, 4.0f, -3.0f};
  us2cm(xp, yp, xp, yp, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(xp[i], xo[i]);
    EXPECT_EQ(yp[i], yo[i]);
  }
  float xz[1] = {42.0f}, yz[1] = {43.0f};
  us2cm(xz, yz, xi, yi, 0);
  EXPECT_EQ(xz[0], 42.0f);
  EXPECT_EQ(yz[0], 43.0f);
}

TEST_F(CoordinatesTest, InverseAndCompositionAgreeWithTheMapsInEverySubplot) {
  set_matrix(5, 4.0f, 3.0f, 2.0f, 0.5f, -1.0f, 1.5f);
  open_plot();
  for (int n : {1, 5, 7, 21, 32}) {
    int k = n;
    ssubplot(k, 1);
    const float xu = 0.37f, yu = -0.81f;
    float xc = xu, yc = yu;
    us2cm(&xc, &yc, &xc, &yc, 1);
    float xb = xc, yb = yc;
    cm2us(&xb, &yb, &xb, &yb, 1);
    EXPECT_NEAR(xb, xu, 1e-5) << "subplot " << n;
    EXPECT_NEAR(yb, yu, 1e-5) << "subplot " << n;
    float xd1 = xu, yd1 = yu;
    us2de(&xd1, &yd1, &xd1, &yd1, 1);
    float xd2 = xc, yd2 = yc;
    cm2de(&xd2, &yd2, &xd2, &yd2, 1);
    EXPECT_NEAR(xd1, xd2, 1e-3) << "subplot " << n;
    EXPECT_NEAR(yd1, yd2, 1e-3) << "subplot " << n;
  }
}

TEST_F(CoordinatesTest, OneCentimetreIs2835DeviceUnitsAndAnUnsetSubplotMapsToTheOrigin) {
  open_plot();
  float l = 0;
  lengthcm2de(l, 1.0f);
  EXPECT_FLOAT_EQ(l, 28.35f);
  for (int n : {1, 16, 33, 40}) {
    int k = n;
    ssubplot(k, 1);
    float x = 1.0f, y = 2.0f;
    cm2de(&x, &y, &x, &y, 1);
    EXPECT_FLOAT_EQ(x, 28.35f);
    EXPECT_FLOAT_EQ(y, 56.7f);
  }
  int k = 35;  // never set by the page layout
  ssubplot(k, 1);
  float x = 5.0f, y = -3.0f;
  us2de(&x, &y, &x, &y, 1);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
}

TEST_F(CoordinatesTest, SubplotChoiceModes) {
  int n = 0;
  ssubplot(n, 1);
  EXPECT_TRUE(contains(out(), "trying to set subplot nb =   0"));
  EXPECT_EQ(plt1blk.isub, 32);
  n = 41;
  ssubplot(n, 1);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "trying to set subplot nb =  41"));
  EXPECT_TRUE(contains(t, "max subpplot nb          =  40"));
  EXPECT_TRUE(contains(t, "===> NO ACTION"));
  n = -3;
  ssubplot(n, 3);
  EXPECT_EQ(n, 32);
  EXPECT_EQ(out(), "");
  n = 17;
  ssubplot(n, 5);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(plt1blk.isub, 1);
  std::string t5 = out();
  EXPECT_TRUE(contains(t5, " INITIALISING SUBPLOT =   1"));
  EXPECT_FALSE(contains(t5, "CHANGING SUBPLOT"));
  n = 5;
  ssubplot(n, 8);  // acts as mode 0: box, then the switch
  EXPECT_TRUE(contains(out(), "             CHANGING SUBPLOT"));
  EXPECT_EQ(plt1blk.isub, 5);
  n = 6;
  ssubplot(n, -1);  // acts as mode 1
  EXPECT_EQ(out(), "");
  EXPECT_EQ(plt1blk.isub, 6);
}

TEST_F(CoordinatesTest, ScalingRefusalsAndUpdate) {
  for (int mode : {6, 0, 3}) {
    splotscaling(mode);
    EXPECT_TRUE(contains(out(), "Accepted values = 4,5,7")) << mode;
  }
  int n = 9;
  ssubplot(n, 1);
  splotscaling(7);
  EXPECT_TRUE(contains(out(), "WITH CLOSED PLOT FILE"));
  EXPECT_EQ(plt1blk.isub, 9);
  open_plot();
  EXPECT_EQ(plt1blk.isub, 1);
  // Every subplot's user -> device map is the device map times its user -> cm map.
  for (int s = 1; s <= kNSubplot; ++s) {
    for (int i = 1; i <= 2; ++i) {
      EXPECT_FLOAT_EQ(plt1blk.us0tode(i, s), 28.35f * plt1blk.us0tocm(i, s));
      for (int j = 1; j <= 2; ++j) EXPECT_FLOAT_EQ(plt1blk.ustode(i, j, s), 28.35f * plt1blk.ustocm(i, j, s));
    }
  }
  float v0[2] = {-1, -1}, v[4] = {-1, -1, -1, -1};
  splotunits(v0, v, 2, 3);
  const std::string t = out();
  EXPECT_TRUE(contains(t, " inter =      3"));
  EXPECT_TRUE(contains(t, " imat  =      2"));
  EXPECT_EQ(v0[0], -1.0f);
  splotunits(v0, v, 1, 2);
  EXPECT_EQ(v0[0], plt1blk.us0tocm(1, 1));
  EXPECT_EQ(v[3], plt1blk.ustocm(2, 2, 1));
}

TEST_F(CoordinatesTest, ScalingMode5ResetsEverySubplotAndNamesThem) {
  splotscaling(5);
  EXPECT_EQ(plt1blk.isub, 1);
  for (int s : {1, 17, 40}) {
    EXPECT_EQ(plt1blk.ustocm(1, 1, s), 1.0f);
    EXPECT_EQ(plt1blk.us0tocm(2, s), 10.0f);
  }
  EXPECT_EQ(pltcharblk.subplotitle(7), "Subplot_7");
  EXPECT_EQ(pltcharblk.subplotitle(40), "Subplot_40");
}

struct WindowCase {
  float xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax;
  int iso;
  float sx, sy, ox, oy;
};

TEST_F(CoordinatesTest, WindowFormExamples) {
  const WindowCase cases[] = {
      {2, 2, 15, 15, -10, 10, -10, 10, 1, 0.75f, 0.75f, 9.5f, 9.5f},
      {3.5f, 3.5f, 6, 4, 0, 1, 0, 1, 1, 4, 4, 3.5f, 3.5f},
      {3.5f, 3.5f, 6, 4, 0, 1, 0, 1, 0, 6, 4, 3.5f, 3.5f},
      {2, 2, 15, 15, 10, -10, -10, 10, 0, -0.75f, 0.75f, 9.5f, 9.5f},
      {2, 2, 15, 10, 10, -10, -10, 10, 1, -0.5f, 0.5f, 7.0f, 7.0f},
      {0, 0, 4, 4, 2, 0, 0, 2, 1, -2, 2, 4, 0},  // equal magnitudes, opposite signs
  };
  for (const WindowCase& c : cases) {
    WindowCase a = c;
    sus2cm3(a.xcm0, a.ycm0, a.xlcm, a.ylcm, a.xumin, a.xumax, a.yumin, a.yumax, a.iso, 1);
    const int s = plt1blk.isub;
    EXPECT_FLOAT_EQ(plt1blk.ustocm(1, 1, s), c.sx);
    EXPECT_FLOAT_EQ(plt1blk.ustocm(2, 2, s), c.sy);
    EXPECT_EQ(plt1blk.ustocm(1, 2, s), 0.0f);
    EXPECT_FLOAT_EQ(plt1blk.us0tocm(1, s), c.ox);
    EXPECT_FLOAT_EQ(plt1blk.us0tocm(2, s), c.oy);
    EXPECT_EQ(plt1blk.cmaxlength(1, s), c.xlcm);
    EXPECT_EQ(plt1blk.cmaxlength(2, s), c.ylcm);
    // The user corner (xumin, yumin) lies at the paper corner.
    float x = c.xumin, y = c.yumin;
    us2cm(&x, &y, &x, &y, 1);
    EXPECT_NEAR(x, c.xcm0, 1e-5);
    EXPECT_NEAR(y, c.ycm0, 1e-5);
  }
  // Mode 5: the default window; user (10, 10) at (17, 17) cm.
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
  int iso = 0;
  sus2cm3(a, b, c, d, e, f, g, h, iso, 5);
  EXPECT_EQ(iso, 1);
  float x = 10, y = 10;
  us2cm(&x, &y, &x, &y, 1);
  EXPECT_FLOAT_EQ(x, 17.0f);
  EXPECT_FLOAT_EQ(y, 17.0f);
}

TEST_F(CoordinatesTest, ZeroSizeWindowAndSingularMatrixAreRefused) {
  int n = 12;
  ssubplot(n, 1);
  const float xx0 = plt1blk.ustocm(1, 1, 12), ox0 = plt1blk.us0tocm(1, 12);
  float xcm0 = 1, ycm0 = 1, xl = 5, yl = 5, x1 = 3, x2 = 3, y1 = 0, y2 = 1;
  int iso = 0;
  sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, iso, 1);
  EXPECT_TRUE(contains(out(), "===> NO ACTION"));
  EXPECT_EQ(plt1blk.ustocm(1, 1, 12), xx0);
  EXPECT_EQ(plt1blk.us0tocm(1, 12), ox0);
  EXPECT_EQ(plt1blk.usextr(1, 12), 0.0f);  // window parameters untouched too
  // A zero matrix: the inversion's frame and its STOP question, answered no.
  answers("n\n");
  float a = 1, b = 1, c = 0, d = 0, e = 0, f = 0;
  sus2cm1(a, b, c, d, e, f, 1);
  const std::string t = out();
  EXPECT_TRUE(contains(t, "=> Cannot Invert B"));
  EXPECT_EQ(plt1blk.ustocm(1, 1, 12), xx0);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_TRUE(std::isfinite(plt1blk.cmtous(i, j, 12)));
}

// Windows and matrices that single precision cannot scale: refused like the
// window of no extent, and the subplot keeps its map.
TEST_F(CoordinatesTest, MapsBeyondSinglePrecisionAreRefused) {
  struct Window {
    float xumin, xumax, yumin, yumax, xlcm, ylcm;
  };
  const Window windows[] = {
      {-3e38f, 3e38f, 0, 1, 5, 5},      // the extent overflows
      {0, 1, 1e-38f, 2e-38f, 5, 5},     // the scale overflows
      {0, 1, 0, 1, 1e38f, 5},           // a scale no device carries
      {1e7f, 1e7f + 1, 0, 1, 1e35f, 5},   // an offset beyond single precision
      {0, 1e24f, 0, 1e24f, 5, 5},         // scales whose product is below single precision
  };
  int n = 12;
  ssubplot(n, 1);
  const float xx0 = plt1blk.ustocm(1, 1, 12), yy0 = plt1blk.ustocm(2, 2, 12), ox0 = plt1blk.us0tocm(1, 12);
  // Should an inversion be tried and fail, its STOP question is answered no.
  answers("n\nn\nn\nn\nn\nn\nn\nn\n");
  for (const Window& w : windows) {
    float xcm0 = 1, ycm0 = 1, xl = w.xlcm, yl = w.ylcm, x1 = w.xumin, x2 = w.xumax, y1 = w.yumin, y2 = w.yumax;
    int iso = 0;
    sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, iso, 1);
    const std::string t = out();
    EXPECT_TRUE(contains(t, "===> NO ACTION")) << w.xumin << " " << w.yumin << " " << w.xlcm << "\n" << t;
    EXPECT_EQ(plt1blk.ustocm(1, 1, 12), xx0);
    EXPECT_EQ(plt1blk.ustocm(2, 2, 12), yy0);
    EXPECT_EQ(plt1blk.us0tocm(1, 12), ox0);
  }
  struct Matrix {
    float xcm0, xx, yy;
  };
  open_plot();
  ssubplot(n, 1);
  out();
  for (const Matrix& m : {Matrix{0, 1e38f, 1}, Matrix{1e38f, 1, 1}, Matrix{0, 1e-3f, 1e-42f}}) {
    float a = m.xcm0, b = 0, c = m.xx, d = 0, e = 0, f = m.yy;
    sus2cm1(a, b, c, d, e, f, 1);
    const std::string t = out();
    EXPECT_TRUE(contains(t, "===> NO ACTION")) << m.xcm0 << " " << m.xx << " " << m.yy << "\n" << t;
    EXPECT_EQ(plt1blk.ustocm(1, 1, 12), xx0);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) EXPECT_TRUE(std::isfinite(plt1blk.ustode(i, j, 12)));
  }
  // A large scale that single precision and the device still carry is taken.
  float a = 0, b = 0, c = 1e15f, d = 0, e = 0, f = 1e15f;
  sus2cm1(a, b, c, d, e, f, 1);
  EXPECT_EQ(plt1blk.ustocm(1, 1, 12), 1e15f);
  EXPECT_FLOAT_EQ(plt1blk.cmtous(1, 1, 12), 1e-15f);
  EXPECT_FALSE(contains(out(), "NO ACTION"));
}

// A finite point that a map takes beyond single precision lies beyond every
// page: it reaches the page and the device as a number, on its side.
TEST_F(CoordinatesTest, PointsBeyondSinglePrecisionStayNumbers) {
  set_matrix(3, 0, 0, 2, 2, 0, 1);
  // x = 2 (3e38) + 2 (-3e38) = 0 exactly; y = -3e38, beyond every page.
  float x = 3e38f, y = -3e38f;
  us2cm(&x, &y, &x, &y, 1);
  EXPECT_EQ(x, 0.0f);
  EXPECT_TRUE(std::isfinite(y));
  EXPECT_LT(y, -1e20f);
  open_plot();
  set_matrix(3, 0, 0, 1e15f, 0, 0, 1e15f);
  float xs[2] = {1e25f, -1e25f}, ys[2] = {-1e25f, 1e12f};
  us2de(xs, ys, xs, ys, 2);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(std::isfinite(xs[i]) && std::isfinite(ys[i])) << i;
  EXPECT_GT(xs[0], 1e20f);
  EXPECT_LT(xs[1], -1e20f);
  EXPECT_LT(ys[0], -1e20f);
  // 1e12 x 1e15 cm, some 3e28 device units: as computed.
  EXPECT_EQ(ys[1], plt1blk.us0tode(2, 3) + plt1blk.ustode(2, 2, 3) * 1e12f);  // no x term: yx = 0
  float cx = 3e38f, cy = 0;
  cm2de(&cx, &cy, &cx, &cy, 1);
  EXPECT_TRUE(std::isfinite(cx));
  EXPECT_GT(cx, 1e20f);
}

TEST_F(CoordinatesTest, SetterModesReturnStoreAndDialog) {
  int n = 4;
  ssubplot(n, 1);
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
  int iso = 9;
  sus2cm3(a, b, c, d, e, f, g, h, iso, 3);  // set by sus2cm1 only: zeros
  EXPECT_EQ(iso, 0);
  EXPECT_EQ(c, 0.0f);
  n = 7;
  ssubplot(n, 1);
  sus2cm3(a, b, c, d, e, f, g, h, iso, 3);
  EXPECT_EQ(a, 3.5f);
  EXPECT_EQ(c, 6.0f);
  EXPECT_EQ(f, 1.0f);
  out();
  // Mode 6 runs the dialog for each of the 40 subplots; the current one stays.
  std::string no40;
  for (int k = 0; k < 40; ++k) no40 += "n\n";
  answers(no40);
  float p = 0, q = 0, r = 0, s = 0, t = 0, u = 0;
  sus2cm1(p, q, r, s, t, u, 6);
  EXPECT_EQ(count_of(out(), "CONVERSION SET UP"), 40u);
  EXPECT_EQ(plt1blk.isub, 7);
  EXPECT_EQ(plt1blk.ustocm(1, 1, 40), 1.0f);
  // Mode 0 with an altered answer set.
  answers("y\n1\n2\n3\n0\n0\n3\n");
  sus2cm1(p, q, r, s, t, u, 0);
  EXPECT_EQ(plt1blk.us0tocm(1, 7), 1.0f);
  EXPECT_EQ(plt1blk.us0tocm(2, 7), 2.0f);
  EXPECT_EQ(plt1blk.ustocm(1, 1, 7), 3.0f);
  EXPECT_EQ(plt1blk.ustocm(2, 2, 7), 3.0f);
  out();
  // With output level 2 off, only the heading and the question.
  iocom.lwito(2) = false;
  answers("n\n");
  sus2cm3(a, b, c, d, e, f, g, h, iso, 2);
  const std::string t2 = out();
  EXPECT_FALSE(contains(t2, "CONVERSION SET UP"));
  EXPECT_TRUE(contains(t2, "Do you want to alter this"));
}

}  // namespace
}  // namespace qov::plottest
