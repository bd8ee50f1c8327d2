// Stereonet projections against PROJ's polar Lambert and stereographic
// projections, the fold onto the lower hemisphere and the set-up dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "diagrams/diagrams.h"
#include "diagrams_fixture.h"
#include "proj_run.h"

namespace qov::diagtest {
namespace {

class StereoProjectionTest : public DiagramTest {
 protected:
  void SetUp() override {
    DiagramTest::SetUp();
    use(4);
  }
  static void use(int iproj) {
    int p = iproj;
    sspro(p, 1);
    output();
  }
};

// The net as PROJ draws it: "azimuth -plunge" on the south-polar aspect; the
// direct projections exchange x and y.
struct NetCase {
  int iproj;
  std::string proj;
  bool exchange;
};
const NetCase kNets[] = {{1, "+proj=stere +lat_0=-90 +lon_0=0 +R=0.5", true},
                         {2, "+proj=stere +lat_0=-90 +lon_0=0 +R=0.5", false},
                         {3, "+proj=laea +lat_0=-90 +lon_0=0 +R=0.70710678", true},
                         {4, "+proj=laea +lat_0=-90 +lon_0=0 +R=0.70710678", false}};

TEST_F(StereoProjectionTest, AllFormsAgreeWithProj) {
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> az(0.0, 360.0), u(0.0, 1.0);
  std::vector<projref::Lonlat> pts = {{90, -30}, {0, -90}, {0, 0}, {270, 0}};
  for (int i = 0; i < 120; ++i) pts.push_back({az(gen), -std::asin(u(gen)) / kDeg});
  const int n = static_cast<int>(pts.size());
  for (const NetCase& net : kNets) {
    SCOPED_TRACE(net.iproj);
    use(net.iproj);
    const auto ref = projref::project(net.proj, pts);
    ASSERT_EQ(ref.size(), pts.size());
    // The reference checked first: on the retrograde nets, azimuth 90 and
    // plunge 30 lies on the x axis at tan 30 = 0.577350 (equal angle) or
    // sqrt(2) sin 30 = 0.707107 (equal area).
    if (!net.exchange) {
      EXPECT_NEAR(ref[0].first, net.iproj == 4 ? 0.707107 : 0.577350, 1e-6);
      EXPECT_NEAR(ref[0].second, 0.0, 1e-6);
    }
    std::vector<float> a(n), p(n), cx(n), cy(n), cz(n), xs(n), ys(n), xa(n), ya(n), mg(9 * n);
    std::vector<int> h(n), hm(n);
    for (int i = 0; i < n; ++i) {
      double v[3];
      direction(pts[i].lon * kDeg, -pts[i].lat * kDeg, v);
      a[i] = static_cast<float>(pts[i].lon * kDeg);
      p[i] = static_cast<float>(-pts[i].lat * kDeg);
      cx[i] = static_cast<float>(v[0]);
      cy[i] = static_cast<float>(v[1]);
      cz[i] = static_cast<float>(v[2]);
      // The direction as column 2 of a frame, the other columns garbage.
      for (int k = 0; k < 9; ++k) mg[9 * i + k] = 7.0f;
      mg[9 * i + 3] = cx[i];
      mg[9 * i + 4] = cy[i];
      mg[9 * i + 5] = cz[i];
    }
    spcc2cc(xs.data(), ys.data(), h.data(), cx.data(), cy.data(), cz.data(), n);
    spron(xa.data(), ya.data(), a.data(), p.data(), n);
    std::vector<float> xm(n), ym(n);
    spmg2cc(xm.data(), ym.data(), hm.data(), mg.data(), n, 2);
    for (int i = 0; i < n; ++i) {
      const double ex = net.exchange ? ref[i].second : ref[i].first;
      const double ey = net.exchange ? ref[i].first : ref[i].second;
      const std::string where = std::to_string(pts[i].lon) + " " + std::to_string(pts[i].lat);
      EXPECT_NEAR(xs[i], ex, 2e-6) << where;
      EXPECT_NEAR(ys[i], ey, 2e-6) << where;
      EXPECT_NEAR(xa[i], ex, 2e-6) << where;
      EXPECT_NEAR(ya[i], ey, 2e-6) << where;
      EXPECT_EQ(xm[i], xs[i]);
      EXPECT_EQ(ym[i], ys[i]);
      EXPECT_EQ(h[i], 1);
      EXPECT_EQ(hm[i], 1);
    }
  }
  EXPECT_EQ(output(), "");
}

TEST_F(StereoProjectionTest, UpwardVectorsFoldOntoTheirOpposite) {
  for (const NetCase& net : kNets) {
    use(net.iproj);
    // Two upward vectors and a horizontal one, and their opposites.
    float cx[3] = {0.6f, 0.0f, 0.6f}, cy[3] = {0.0f, 0.8f, 0.8f}, cz[3] = {-0.8f, -0.6f, 0.0f};
    float ox[3] = {-0.6f, 0.0f, -0.6f}, oy[3] = {0.0f, -0.8f, -0.8f}, oz[3] = {0.8f, 0.6f, 0.0f};
    float x[3], y[3], xo[3], yo[3];
    int h[3], ho[3];
    spcc2cc(x, y, h, cx, cy, cz, 3);
    spcc2cc(xo, yo, ho, ox, oy, oz, 3);
    EXPECT_EQ(h[0], 2);
    EXPECT_EQ(h[1], 2);
    EXPECT_EQ(h[2], 1);  // horizontal: on the primitive circle, unflipped
    EXPECT_FLOAT_EQ(x[0], xo[0]);
    EXPECT_FLOAT_EQ(y[1], yo[1]);
    EXPECT_NEAR(std::hypot(x[2], y[2]), 1.0f, 1e-7);
    // In place: x as cx, y as cy.
    spcc2cc(cx, cy, h, cx, cy, cz, 3);
    EXPECT_FLOAT_EQ(cx[0], x[0]);
    EXPECT_FLOAT_EQ(cy[1], y[1]);
  }
  // The zenith by azimuth and plunge is not folded: radius sqrt 2 (Schmidt),
  // tan 67.5 for plunge -45 (Wulff).
  float az = 0.3f, pl = -1.5707964f, x = 0, y = 0;
  use(3);
  spron(&x, &y, &az, &pl, 1);
  EXPECT_NEAR(std::hypot(x, y), std::sqrt(2.0), 2e-6);
  use(1);
  pl = -0.7853982f;
  spron(&x, &y, &az, &pl, 1);
  EXPECT_NEAR(std::hypot(x, y), std::tan(67.5 * kDeg), 2e-5);
  EXPECT_EQ(output().find("ERROR"), std::string::npos);
}

TEST_F(StereoProjectionTest, SchmidtSmallCircleEnclosesItsArea) {
  // A small circle of half-angle a about a direction encloses pi (1 - cos a)
  // of the unit sphere; the equal-area net keeps that area (shoelace).
  for (double half : {10.0, 30.0, 45.0}) {
    const double centre_az = 40 * kDeg, centre_pl = 50 * kDeg;
    double c[3], e1[3], e2[3];
    direction(centre_az, centre_pl, c);
    direction(centre_az + kPi / 2, 0, e1);
    e2[0] = c[1] * e1[2] - c[2] * e1[1];
    e2[1] = c[2] * e1[0] - c[0] * e1[2];
    e2[2] = c[0] * e1[1] - c[1] * e1[0];
    constexpr int n = 2000;
    std::vector<float> x(n), y(n), vx(n), vy(n), vz(n);
    std::vector<int> h(n);
    for (int i = 0; i < n; ++i) {
      const double t = 2 * kPi * i / n, a = half * kDeg;
      vx[i] = static_cast<float>(std::cos(a) * c[0] + std::sin(a) * (std::cos(t) * e1[0] + std::sin(t) * e2[0]));
      vy[i] = static_cast<float>(std::cos(a) * c[1] + std::sin(a) * (std::cos(t) * e1[1] + std::sin(t) * e2[1]));
      vz[i] = static_cast<float>(std::cos(a) * c[2] + std::sin(a) * (std::cos(t) * e1[2] + std::sin(t) * e2[2]));
    }
    spcc2cc(x.data(), y.data(), h.data(), vx.data(), vy.data(), vz.data(), n);
    double area = 0;
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      area += double(x[i]) * y[j] - double(x[j]) * y[i];
    }
    // The unit disc (area pi) stands for the hemisphere (area 2 pi): the
    // cap of area 2 pi (1 - cos a) covers pi (1 - cos a) of the net.
    EXPECT_NEAR(std::fabs(area) / 2, kPi * (1 - std::cos(half * kDeg)), 1e-3) << half;
  }
}

TEST_F(StereoProjectionTest, StartUpAndDialog) {
  sprojtype.iproj = 0;
  int iproj = 0;
  sspro(iproj, 5);
  std::string out = output();
  EXPECT_EQ(iproj, 4);
  EXPECT_EQ(sprojtype.iproj, 4);
  EXPECT_TRUE(has(out,
                  " INITIALIZING STEREOGRAPHIC PROJECTION\n projection number =    4\n"
                  " projection = Schmidt, retrograde X,Y axis\n"));
  EXPECT_TRUE(has(out, " INITIALIZING SCHMIDT PROJECTION\n Azimuthal Equal Area (Lambert,1772)\n"));
  EXPECT_FLOAT_EQ(schmidtparams.scale, 1.4142135f);
  EXPECT_FLOAT_EQ(schmidtparams.angmax, 3.1415927f);

  // Wulff, then the empty answer (the current number), then 7 refused and 3.
  answers("1\n\n7\n3\n");
  sspro(iproj, 2);
  sspro(iproj, 2);
  sspro(iproj, 2);
  out = output();
  EXPECT_EQ(iproj, 3);
  EXPECT_EQ(count(out, "INITIALIZING WULFF PROJECTION"), 2);
  EXPECT_EQ(count(out, "INITIALIZING SCHMIDT PROJECTION"), 1);
  EXPECT_TRUE(has(out, " current projection number =    4\n"));
  EXPECT_TRUE(has(out, " current projection number =    1\n"));
  EXPECT_TRUE(has(out, "     /***************.*************/\n"));
  EXPECT_TRUE(has(out, " /                    #        /    \n"));
  EXPECT_TRUE(has(out, "   retrograde X,Y axis ............4\n"));
  EXPECT_FLOAT_EQ(wulfparams.angmax, 3.1415927f);

  // Mode 1 with a bad number: the error frame, then the dialog.
  iproj = 7;
  answers("\n2\n");
  sspro(iproj, 1);
  out = output();
  EXPECT_TRUE(has(out, " iproj =     7\n NO SUCH PROJECTION AVALAIBLE\n"));
  EXPECT_TRUE(has(out, " current projection number =    7\n"));
  EXPECT_EQ(iproj, 2);
  EXPECT_EQ(sprojtype.iproj, 2);
}

TEST_F(StereoProjectionTest, BadNumbersAreChosenAgain) {
  // A projection number gone bad is reported by the projection and chosen
  // again in the dialog (default 4).
  sprojtype.iproj = 9;
  answers("\n");
  float az = 0, pl = 0, x = 0, y = 0;
  spron(&x, &y, &az, &pl, 1);
  std::string out = output();
  EXPECT_TRUE(has(out, " iproj =      9\n NO SUCH PROJECTION AVALAIBLE\n"));
  EXPECT_EQ(sprojtype.iproj, 4);
  EXPECT_NEAR(x, 0.0f, 1e-7);
  EXPECT_NEAR(y, 1.0f, 1e-6);  // North at the top
  // A column number outside 1..3 projects column 1, reported once.
  float mg[18] = {0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  float xs[2], ys[2];
  int h[2];
  spmg2cc(xs, ys, h, mg, 2, 5);
  out = output();
  EXPECT_EQ(count(out, " itype =   5\n NO SUCH TYPE AVALAIBLE\n => will do case itype = 1\n"), 1);
  EXPECT_NEAR(xs[0], 0.0f, 1e-7);
  EXPECT_NEAR(ys[0], 0.0f, 1e-7);  // (0,0,1): the centre
  EXPECT_NEAR(ys[1], 1.0f, 1e-6);  // North
}

}  // namespace
}  // namespace qov::diagtest
