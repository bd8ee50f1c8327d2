// Triangle diagram projection: the five oblique projections against PROJ
// centred on (1, 1, 1), the rotated vectors handed back, the origin and the
// set-up dialogs.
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

// Puts the projection into its default state before each test: the base class prepares first, then
// sfrohproj in mode 5 fills the shared block frohprojblk, which the tests read and change.
class TriangleProjectionTest : public DiagramTest {
 protected:
  void SetUp() override {
    DiagramTest::SetUp();
    int iproj = 0;
    sfrohproj(iproj, 5);
    // Takes the start-up notices out of the captured text, so a test that compares output() sees
    // only what it caused itself.
    output();
  }
  static void use(int iproj) {
    int p = iproj;
    sfrohproj(p, 1);
    output();
  }
};

struct ObliqueCase {
  int iproj;
  std::string proj;
  // Multiplier that brings PROJ's unit-sphere coordinates to the scale of the routines under test.
  double factor;
};
std::vector<ObliqueCase> oblique_cases() {
  // The direction (1, 1, 1) has longitude 45 and latitude asin(1/sqrt(3)) = 35.26439 degrees.
  const std::string at = " +lat_0=35.26439 +lon_0=45 +R=1";
  // Distance of the eye from the sphere's centre, 2.9238 radii for half of a 40 degree view; PROJ
  // wants the height above the surface, 1.9238.
  const double p = 1.0 / std::sin(20.0 * kDeg);
  // The factors of 2 to 5 give the rim of the visible part radius 1. Equal area: a point 90
  // degrees away lies at 2 sin(45) = 1.41421, times 1/sqrt(2) is 1. Stereographic: 2 tan(45) = 2,
  // times 0.5 is 1. The gnomonic rim is at infinity, so that scale stays as it is.
  return {{1, "+proj=gnom" + at, 1.0},
          {2, "+proj=ortho" + at, 1.0},
          {3, "+proj=nsper +h=" + std::to_string(p - 1.0) + at, std::cos(20.0 * kDeg) * p / (p - 1.0)},
          {4, "+proj=laea" + at, 1.0 / std::sqrt(2.0)},
          {5, "+proj=stere" + at, 0.5}};
}

TEST_F(TriangleProjectionTest, FiveProjectionsAgreeWithProj) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  // The vertices first, then random points of the octant.
  std::vector<projref::Lonlat> pts = {{0, 0}, {90, 0}, {0, 90}};
  // The arcsine of a uniform number spreads the points evenly over the sphere's area; 0.5 gives
  // latitude 30. Braces fix the order of the two draws, longitude first.
  for (int i = 0; i < 100; ++i) pts.push_back({90 * u(gen), std::asin(u(gen)) / kDeg});
  const int n = static_cast<int>(pts.size());
  for (const ObliqueCase& c : oblique_cases()) {
    SCOPED_TRACE(c.iproj);
    use(c.iproj);
    const auto ref = projref::project(c.proj, pts);
    ASSERT_EQ(ref.size(), pts.size());
    std::vector<float> lon(n), lat(n), x(n), y(n), cx(n), cy(n), cz(n), xc(n), yc(n);
    for (int i = 0; i < n; ++i) {
      lon[i] = static_cast<float>(pts[i].lon * kDeg);
      lat[i] = static_cast<float>(pts[i].lat * kDeg);
    }
    // The vectors are built anew for each projection because frohprojxyz overwrites them with
    // their rotated values.
    ll2ccn(cx.data(), cy.data(), cz.data(), lon.data(), lat.data(), n);
    frohprojll(x.data(), y.data(), lon.data(), lat.data(), n);
    frohprojxyz(xc.data(), yc.data(), cx.data(), cy.data(), cz.data(), n);
    for (int i = 0; i < n; ++i) {
      const double ex = ref[i].first * c.factor, ey = ref[i].second * c.factor;
      EXPECT_NEAR(x[i], ex, 5e-6) << pts[i].lon << " " << pts[i].lat;
      EXPECT_NEAR(y[i], ey, 5e-6) << pts[i].lon << " " << pts[i].lat;
      EXPECT_NEAR(xc[i], ex, 5e-6) << pts[i].lon << " " << pts[i].lat;
      EXPECT_NEAR(yc[i], ey, 5e-6) << pts[i].lon << " " << pts[i].lat;
    }
    // Known vertex positions pin the reference itself: -sqrt(1.5), -sqrt(0.5) and sqrt(2).
    // Agreement alone would not show a wrong centre or orientation shared by both sides.
    if (c.iproj == 1) {
      EXPECT_NEAR(ref[0].first, -1.22474, 1e-5);
      EXPECT_NEAR(ref[0].second, -0.70711, 1e-5);
      EXPECT_NEAR(ref[2].second, 1.41421, 1e-5);
    }
    if (c.iproj == 2) {
      EXPECT_NEAR(ref[1].first, 0.70711, 1e-5);
      EXPECT_NEAR(ref[1].second, -0.40825, 1e-5);
      EXPECT_NEAR(ref[2].second, 0.81650, 1e-5);
    }
  }
  EXPECT_EQ(output(), "");
}

TEST_F(TriangleProjectionTest, RotatedVectorsAndMovedOrigin) {
  float x = 0, y = 0, cx = 1, cy = 0, cz = 0;
  frohprojxyz(&x, &y, &cx, &cy, &cz, 1);
  // In the rotated frame cz points to the centre, cy to the right and cx down: y = -cx / cz =
  // -0.70711, as for the gnomonic vertex above.
  EXPECT_NEAR(cx, 1 / std::sqrt(6.0), 1e-6);
  EXPECT_NEAR(cy, -1 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(cz, 1 / std::sqrt(3.0), 1e-6);
  // The top vertex sizes the display's window.
  float lon = 0.7853982f, lat = 1.5707964f;
  // Input and output share the same variables, so the routine must read both angles before it
  // stores a result.
  frohprojll(&lon, &lat, &lon, &lat, 1);
  EXPECT_NEAR(lon, 0.0, 1e-6);
  EXPECT_NEAR(lat, std::sqrt(2.0), 1e-5);
  // The origin on the first axis: that vertex at (0, 0), the others shifted.
  float along = 0, alat = 0;
  sfrohllorig(along, alat, 1);
  // The offset is the unshifted position of the new origin and is subtracted from every projected
  // point: the second vertex moves from 1.22474 to 2.44949.
  EXPECT_NEAR(frohprojblk.xoffset, -std::sqrt(1.5), 1e-5);
  EXPECT_NEAR(frohprojblk.yoffset, -std::sqrt(0.5), 1e-5);
  float vx[3] = {1, 0, 0}, vy[3] = {0, 1, 0}, vz[3] = {0, 0, 1}, px[3], py[3];
  frohprojxyz(px, py, vx, vy, vz, 3);
  EXPECT_NEAR(px[0], 0.0, 1e-5);
  EXPECT_NEAR(py[0], 0.0, 1e-5);
  EXPECT_NEAR(px[1], 2 * std::sqrt(1.5), 1e-5);
  EXPECT_NEAR(py[1], 0.0, 1e-5);
  EXPECT_NEAR(px[2], std::sqrt(1.5), 1e-5);
  EXPECT_NEAR(py[2], std::sqrt(2.0) + std::sqrt(0.5), 1e-5);
}

TEST_F(TriangleProjectionTest, StartUpNotices) {
  // SetUp has already filled the block; clearing it makes the start-up run from an empty state
  // again.
  frohprojblk = FrohProjBlk{};
  int iproj = 0;
  sfrohproj(iproj, 5);
  const std::string out = output();
  EXPECT_EQ(frohprojblk.iproj, 1);
  const char* parts[] = {" INITIALIZING TRIANGULAR PROJECTION\n Gnonomic oblique. Number =    1\n",
                         " INITIALIZING CENTRAL LOCATION \n FOR TRIANGULAR PROJECTION \n"
                         " Central longitude =   45.000\n Central latitude  =   35.264\n",
                         " INITIALIZING CENTRAL ANGLE \n central angle =   90.000\n",
                         " INITIALIZING ANGLE OF VIEW\n Angle of view =   40.000\n",
                         " INITIALIZING TRIANGULAR PROJECTION ORIGIN\n Origin longitude =   45.000\n"
                         " Origin latitude  =   35.264\n",
                         " GNOMOMIC OBLIQUE\n 2 parameters:\n   1 central meridien\n   1 central parallel\n"};
  std::size_t at = 0;
  for (const char* p : parts) {
    const std::size_t f = out.find(p, at);
    ASSERT_NE(f, std::string::npos) << p << "\n" << out;
    // Each search starts where the last piece was found, so the order of the notices is checked
    // while other text may stand between them.
    at = f;
  }
  EXPECT_NEAR(frohprojblk.xoffset, 0.0f, 1e-6);
  EXPECT_NEAR(frohprojblk.yoffset, 0.0f, 1e-6);
  // The block keeps the sine of half the angle of view: 20 degrees is 0.34906585 radians.
  EXPECT_FLOAT_EQ(frohprojblk.sview, std::sin(0.34906585f));
}

TEST_F(TriangleProjectionTest, DialogsAndBadNumbers) {
  // Mode 1 with 7: reset to 1 with its frame, then the gnomonic lines.
  int iproj = 7;
  sfrohproj(iproj, 1);
  std::string out = output();
  EXPECT_TRUE(has(out,
                  "  projection nb =    7\n ==> NO SUCH PROJECTION NB\n ==> RESETTING TO:\n"
                  "  projection nb =    1\n"))
      << out;
  EXPECT_TRUE(has(out, " GNOMOMIC OBLIQUE\n"));
  EXPECT_EQ(frohprojblk.iproj, 1);
  // Mode 0: 4, an unknown answer, then 99; then the dialogs of the central
  // angle, the centre and the origin.
  answers("4\n8\n\n99\n99\n99\n99\n");
  sfrohproj(iproj, 0);
  out = output();
  EXPECT_EQ(frohprojblk.iproj, 4);
  EXPECT_TRUE(has(out, " setting projection number:    4\n"));
  EXPECT_TRUE(has(out, " UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"));
  EXPECT_TRUE(has(out, " LAMBERT (1772) AZIMUTHAL EQUAL AREA OBLIQUE\n 3 parameters:\n"));
  const std::size_t a = out.find("CENTRAL ANGLE SET UP"), c = out.find("OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP"),
                    o = out.find("TRIANGULAR PROJECTION ORIGIN SET UP");
  // A missing title gives npos, the largest value, so this chain, closed by the comparison with
  // the size, proves that all three titles exist and in which order.
  EXPECT_LT(a, c);
  EXPECT_LT(c, o);
  EXPECT_LT(o, out.size());
  EXPECT_TRUE(has(out, "                    \\               \n"));
  // The centre moved in its dialog rebuilds the rotation: (0, 0, 1) centred
  // projects to the centre.
  use(1);
  answers("2\n90\n99\n");
  float along = 0, alat = 0;
  sfrohoblique(along, alat, 2);
  output();
  EXPECT_FLOAT_EQ(alat, 90.0f);
  // The offset still belongs to the earlier origin and would shift the result; at zero the new
  // centre must land on (0, 0).
  frohprojblk.xoffset = frohprojblk.yoffset = 0;
  float x = 1, y = 1, cx = 0, cy = 0, cz = 1;
  frohprojxyz(&x, &y, &cx, &cy, &cz, 1);
  EXPECT_NEAR(x, 0.0f, 1e-6);
  EXPECT_NEAR(y, 0.0f, 1e-6);
}

TEST_F(TriangleProjectionTest, ProjectionBeforeStartUpOpensTheDialog) {
  frohprojblk.iproj = 0;
  // The defaults and their dialogs (mode 4): the four parameter menus, the
  // projection menu, then the gnomonic centre and origin dialogs.
  answers("99\n99\n99\n99\n99\n99\n99\n");
  // The point is the default centre in radians, so it projects to (0, 0) once the dialogs have
  // restored the defaults and the same call has gone on to project.
  float x = 0, y = 0, lon = 0.7853982f, lat = 0.6154797f;
  frohprojll(&x, &y, &lon, &lat, 1);
  const std::string out = output();
  EXPECT_TRUE(has(out, " iproj =     0\n NO SUCH PROJECTION AVALAIBLE\n ==> RESET PROJECTION\n")) << out;
  EXPECT_EQ(frohprojblk.iproj, 1);
  EXPECT_NEAR(x, 0.0f, 1e-6);
  EXPECT_NEAR(y, 0.0f, 1e-6);
}

TEST_F(TriangleProjectionTest, CommandFileShowsHeaderAndQuestionOnly) {
  iocom.lwito(2) = false;
  // The projection menu, then the centre and origin dialogs of the gnomonic.
  answers("99\n99\n99\n");
  int iproj = 0;
  sfrohproj(iproj, 2);
  const std::string out = output();
  EXPECT_TRUE(has(out, "sfrohproj")) << out;
  EXPECT_TRUE(has(out, "projection number"));
  // The trailing blanks in the pattern keep it from matching places where a line ends right after
  // these words.
  EXPECT_FALSE(has(out, "TRIANGULAR PROJECTION        "));
}

}  // namespace
}  // namespace qov::diagtest
