// The projection choice and its set-ups driven by scripted answers: the
// start-up lines, the menu answers, the projections' parameter dialogs, the
// ellipsoid and origin menus, and the choices that cannot be applied.
#include <string>
#include <vector>

#include "projection_fixture.h"
#include "support/dialog_fixture.h"

namespace qov::projtest {
namespace {

using testing_dialog::Lines;
using support::lines_of;

class ChoiceDialog : public ProjectionTest {
 protected:
  static Lines lines() { return lines_of(output()); }
  // Index of the first line equal to text at or after `from`, or -1.
  static int find(const Lines& l, const std::string& text, int from = 0) {
    for (int i = from; i < int(l.size()); ++i)
      if (l[i] == text) return i;
    return -1;
  }
  static int count(const Lines& l, const std::string& text) {
    int n = 0;
    for (const std::string& s : l) n += s == text;
    return n;
  }
  // The lines appear in this order.
  static void expect_in_order(const Lines& l, const std::vector<std::string>& texts) {
    int at = 0;
    for (const std::string& t : texts) {
      const int i = find(l, t, at);
      if (i < 0) {
        std::string all;
        for (const std::string& s : l) all += s + "|\n";
        ADD_FAILURE() << "missing after line " << at << ": [" << t << "] in\n" << all;
        return;
      }
      at = i + 1;
    }
  }
  static void start_up() {
    int p = 0;
    sprojll2(p, 5);
  }
  // The point (degrees) is the map's (0, 0).
  static void expect_at_zero(float lon_deg, float lat_deg) {
    float lon = rad(lon_deg), lat = rad(lat_deg), x = 1, y = 1;
    projlln(&x, &y, &lon, &lat, 1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
  }
  // After the start-up, the choice by dialog (mode 2) on the given answers.
  static Lines choose(const std::string& text) {
    start_up();
    output();
    answers(text);
    int p = 0;
    sprojll2(p, 2);
    return lines();
  }
};

TEST_F(ChoiceDialog, StartUpInitialisesEverythingWithoutAQuestion) {
  answers("");
  int p = 0;
  sprojll2(p, 5);
  const Lines l = lines();
  EXPECT_EQ(p, 15);
  EXPECT_EQ(projtype.iproj, 15);
  std::vector<std::string> expected = {" INITIALIZING MAP PROJECTION", " (longitude, latitude) --> (x, y)"};
  const char* picture[] = {
      "                   &&&&&&                  ", "                 &&&&&&&&&&                ",
      "                &&&&&&&&&&&&               ", "               &&&&&&&&&&&&&&              ",
      "                &&&&&&&&&&&&               ", "                 &&#&&&&&&&                ",
      "                  /&&&&&&                  ", "                 /                         ",
      "   /************|*************************/", "  /             V                        / ",
      " /              #                       /  ", "/**************************************/   "};
  for (const char* row : picture) expected.push_back(std::string(" ") + row);
  for (const char* t : {" Default projection  = Spherical Mercator", " projection number =   15",
                        " MAP PROJECTION ORIGIN SET UP", " INITIALIZING ORIGIN TO", " longitude =    0.000",
                        " latitude  =   45.000", " INITIALIZING CENTRAL LONGITUDE", " central longitude =    0.000",
                        " INITIALIZING CENTRAL LONGITUDE", " INITIALIZING FIRST LATITUDE", " first latitude =   30.000",
                        " INITIALIZING SECOND LATITUDE", " second latitude =   60.000", " INITIALIZING CENTRAL ANGLE",
                        " central angle =  180.000", " INITIALIZING ELLIPSOID", " GRS80 1980 ELLIPSOID     ",
                        " Ellipsoid number  =   1", " Equatorial radius =  6378137.0 m",
                        " Polar      radius =  6356752.5 m", " INITIALIZING CENTRAL LOCATION",
                        " FOR OBLIQUE PROJECTIONS", " central longitude =    0.000", " central latitude  =   45.000",
                        " MERCATOR SPHERICAL EARTH"})
    expected.push_back(t);
  expect_in_order(l, expected);
  EXPECT_EQ(count(l, " Enter your choice"), 0);
  EXPECT_EQ(find(l, "  setting projection number:   15"), -1);  // no menu
  // The blocks hold the defaults; the origin (0, 45) is the map's (0, 0).
  EXPECT_NEAR(llpparam.anglep, kPi, 1e-6);
  EXPECT_NEAR(llpparam.latp1, 30 * kDeg, 1e-7);
  EXPECT_NEAR(llpparam.latp2, 60 * kDeg, 1e-7);
  EXPECT_EQ(llorig.xoffset, 0.0f);
  EXPECT_NEAR(llorig.yoffset, std::log(std::tan(67.5 * kDeg)), 1e-6);
  EXPECT_NEAR(ellipsoid.requat, 6378137.0, 0.0);
  expect_at_zero(0, 45.0);
}

TEST_F(ChoiceDialog, BesselLambertAsksTheEllipsoidFirst) {
  // menu: 4, 99; ellipsoid: 6, 99; longitude, latitudes and origin: 99 each.
  const Lines l = choose("4\n99\n6\n99\n99\n99\n99\n99\n");
  EXPECT_EQ(projtype.iproj, 4);
  expect_in_order(l, {"  setting projection number:    4", " BESSEL 1841 ELLIPSOID    ", " Ellipsoid number  =   6",
                      " Equatorial radius =  6377397.0 m", " LAMBERT CONFORMAL CONICAL ELLIPSOIDAL EARTH",
                      " 3 parameters:", "   1 central meridien", "   2 standard parallels",
                      " CENTRAL LONGITUDE 1 SET UP (degrees)", " FIRST LATITUDE SET UP (degrees)",
                      " SECOND LATITUDE SET UP (degrees)", " MAP PROJECTION ORIGIN SET UP (degrees)"});
  EXPECT_EQ(ellipsoidchoice.iellipsoid, 6);
  EXPECT_EQ(ellipsoid.requat, 6377397.0f);
  expect_at_zero(0, 45.0);
}

TEST_F(ChoiceDialog, ObliqueStereographicCentredOnItsOrigin) {
  // menu 8, 99; angle 99; centre longitude 1, 10, 99; origin longitude 1, 10, 99.
  const Lines l = choose("8\n99\n99\n1\n10\n99\n1\n10\n99\n");
  EXPECT_EQ(projtype.iproj, 8);
  expect_in_order(l, {" STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", " OR INVERSION SPHERICAL EARTH", " OBLIQUE",
                      " 3 parameters:", "   1 maximum angle from center", "   1 central meridien",
                      "   1 central parallel", " CENTRAL ANGLE SET UP (degrees)",
                      " OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP", " MAP PROJECTION ORIGIN SET UP (degrees)"});
  expect_at_zero(10.0f, 45.0);
  // North of the centre is up, east is right, at the stereographic radius tan(c/2).
  float lon2[] = {rad(10.0f), rad(11.0f)}, lat2[] = {rad(46.0f), rad(45.0f)}, x2[2], y2[2];
  projlln(x2, y2, lon2, lat2, 2);
  EXPECT_NEAR(x2[0], 0.0, 1e-6);
  EXPECT_NEAR(y2[0], std::tan(0.5 * kDeg), 2e-6);
  EXPECT_GT(x2[1], 0.0f);
}

TEST_F(ChoiceDialog, UnknownMenuAnswersChangeNothing) {
  // 0, 26, -1 and 98 are refused; 3 then 15 leaves 15, whose only question is the origin's.
  const Lines l = choose("0\n26\n-1\n98\n3\n15\n99\n99\n");
  EXPECT_EQ(count(l, " UNKNOWN ANSWER !"), 4);
  EXPECT_EQ(count(l, " ==> BACK TO MENU WITHOUT ACTION"), 4);
  EXPECT_GE(find(l, "  setting projection number:    3"), 0);
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_EQ(find(l, " FIRST LATITUDE SET UP (degrees)"), -1);
  EXPECT_GE(find(l, " MAP PROJECTION ORIGIN SET UP (degrees)"), 0);
}

TEST_F(ChoiceDialog, ModeOneWithNoSuchNumberAppliesMercator) {
  start_up();
  projtype.iproj = 3;
  output();
  answers("");
  int p = 30;
  sprojll2(p, 1);
  const Lines l = lines();
  expect_in_order(l, {"  projection nb =   30", " ==> NO SUCH PROJECTION NB", " ==> RESETTING TO:",
                      "  projection nb =   15", " MERCATOR SPHERICAL EARTH"});
  EXPECT_EQ(p, 15);
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_EQ(count(l, " Enter your choice"), 0);
}

TEST_F(ChoiceDialog, LallemandSecondLongitudeStartsTwoDegreesEast) {
  // menu 14, 99; ellipsoid 99; central meridian 1, 7, 99; second longitude 99;
  // parallels 99, 99; origin 1, 8, 2, 40, 99.
  const Lines l = choose("14\n99\n99\n1\n7\n99\n99\n99\n99\n1\n8\n2\n40\n99\n");
  EXPECT_EQ(projtype.iproj, 14);
  expect_in_order(l, {" LALLEMAND POLYCONIC ELLIPSOIDAL EARTH", "   1 true scale meridien (+2\u00b0E of central)",
                      " CENTRAL LONGITUDE 2 SET UP (degrees)", "  central longitude 2 ...................1    9.000"});
  EXPECT_NEAR(llpparam.longp2, 9 * kDeg, 1e-7);
  // The southern parallel (60 by default is the first) bounds the sheet from below.
  EXPECT_NEAR(forimwpoly.lat00(1), 30 * kDeg, 1e-7);
  expect_at_zero(8.0f, 40.0);
}

// The projections with their central meridian as only parameter ask it
// after the menu, the last of the menu (25) as the first.
TEST_F(ChoiceDialog, OneMeridianProjectionsAskTheirCentralMeridian) {
  for (int number : {1, 13, 24, 25}) {
    SCOPED_TRACE(number);
    // menu number, 99; central meridian 1, 20, 99; origin 99.
    const Lines l = choose(std::to_string(number) + "\n99\n1\n20\n99\n99\n");
    EXPECT_EQ(projtype.iproj, number);
    expect_in_order(l, {" CENTRAL LONGITUDE 1 SET UP (degrees)",
                        "  central longitude 1 ...................1   20.000"});
    EXPECT_NEAR(llpparam.longp1, 20 * kDeg, 1e-7);
  }
}

// Parallels symmetric about the equator give no cone: the choice is not
// applied and the parameters stay as they were.
TEST_F(ChoiceDialog, AConeWithoutConstantIsNotApplied) {
  start_up();
  output();
  const LlpParam before = llpparam;
  // menu 3, 99; central meridian 99; first latitude 1, 30, 99; second 1, -30, 99.
  answers("3\n99\n99\n1\n30\n99\n1\n-30\n99\n");
  int p = 0;
  sprojll2(p, 2);
  const Lines l = lines();
  expect_in_order(l, {" LAMBERT CONFORMAL CONICAL SPHERICAL EARTH", "  projection nb =    3",
                      " THE STANDARD PARALLELS GIVE NO CONE", " ===> NO ACTION"});
  EXPECT_EQ(find(l, " MAP PROJECTION ORIGIN SET UP (degrees)"), -1);
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_EQ(llpparam.latp2, before.latp2);
  EXPECT_EQ(llpparam.cstp1, before.cstp1);
}

// Mode 3 applies the stored projection again: its lines, no question, and
// its constants prepared anew from the parameters as they stand.
TEST_F(ChoiceDialog, ModeThreePreparesTheConstantsAgain) {
  start_up();
  int p = 3;
  sprojll2(p, 1);
  const float n_30_60 = llpparam.cstp1;
  llpparam.latp2 = llpparam.latp1;
  output();
  answers("");
  sprojll2(p, 3);
  const Lines l = lines();
  EXPECT_GE(find(l, " LAMBERT CONFORMAL CONICAL SPHERICAL EARTH"), 0);
  EXPECT_EQ(count(l, " Enter your choice"), 0);
  EXPECT_NE(llpparam.cstp1, n_30_60);
  EXPECT_NEAR(llpparam.cstp1, 0.5, 1e-6);  // the tangent cone at 30 degrees
  expect_at_zero(0, 45.0);
}

TEST_F(ChoiceDialog, BeforeStartUpModeTwoRefusesToApply) {
  answers("99\n");
  int p = 7;
  sprojll2(p, 2);
  const Lines l = lines();
  expect_in_order(l, {"  current projection number:    0", "  setting projection number:    0", " iproj =    0",
                      " NO SUCH PROJECTION AVALAIBLE", " ===> NO ACTION"});
  EXPECT_EQ(projtype.iproj, 0);
}

TEST_F(ChoiceDialog, CommandFileLevelShowsHeadersOnly) {
  start_up();
  output();
  iocom.lwito(2) = false;
  answers("99\n99\n");
  int p = 0;
  sprojll2(p, 2);
  const Lines l = lines();
  EXPECT_EQ(find(l, "                    &&&&&&                  "), -1);
  EXPECT_EQ(find(l, "            EARTH MAP PROJECTIONS"), -1);
  EXPECT_EQ(find(l, " MAP PROJECTION ORIGIN SET UP (degrees)"), -1);
  EXPECT_EQ(count(l, " Enter your choice"), 2);
  EXPECT_EQ(count(l, testing_dialog::menu_head("@ subroutine ", "sprojll2   ", "v3.7", "2024-09-08")[1]), 2);
}

TEST_F(ChoiceDialog, EllipsoidMenuAnswers) {
  start_up();
  output();
  answers("0\n10\n3\n5\n99\n");
  int k = 0;
  sellipsoid(k, 2);
  Lines l = lines();
  EXPECT_EQ(count(l, " NEITHER IN [1,9] NOR = 99"), 2);
  expect_in_order(l, {"  current ellipsoid number:   1", "  setting ellipsoid number:   3",
                      "  current ellipsoid number:   1", "  setting ellipsoid number:   5", " CLARKE 1866 ELLIPSOID    "});
  EXPECT_EQ(k, 5);
  const Ellipsoid clarke = ellipsoid;
  // Mode 0 with no such number: reset to 1, offered in the menu.
  answers("99\n");
  k = 12;
  sellipsoid(k, 0);
  l = lines();
  expect_in_order(l, {"  ellipsoid nb =  12", " ==> NO SUCH ELLIPSOID NB", " ==> RESETTING TO:", "  ellipsoid nb =   1",
                      "  setting ellipsoid number:   1", " GRS80 1980 ELLIPSOID     "});
  // The same choice twice gives the same block, bit for bit.
  k = 5;
  sellipsoid(k, 1);
  output();
  EXPECT_EQ(0, std::memcmp(&clarke, &ellipsoid, sizeof clarke));
}

// Before the start-up no ellipsoid is stored: the menu comes until one is
// chosen (an odd mode takes the first choice at once).
TEST_F(ChoiceDialog, NoStoredEllipsoidAsksForOne) {
  answers("4\n");
  int k = 0;
  sellipsoid(k, 3);
  Lines l = lines();
  expect_in_order(l, {" ellipsoid number =   0", " NO SUCH ELLIPSOID AVALAIBLE", " CLARKE 1880 ELLIPSOID    "});
  EXPECT_EQ(k, 4);
  ellipsoidchoice.iellipsoid = 0;
  answers("99\n3\n99\n");
  sellipsoid(k, 2);
  l = lines();
  EXPECT_EQ(count(l, " NO SUCH ELLIPSOID AVALAIBLE"), 1);
  EXPECT_EQ(k, 3);
  EXPECT_EQ(ellipsoid.requat, 6378388.0f);
}

TEST_F(ChoiceDialog, OneValueSetUps) {
  start_up();
  output();
  // Mode 0 of slong2 with 12: shown on the line of code 1; 7 brings the menu back.
  answers("7\n99\n");
  float v = 12;
  slong2(v, 0);
  Lines l = lines();
  EXPECT_EQ(count(l, "  central longitude 2 ...................1   12.000"), 2);
  EXPECT_NEAR(llpparam.longp2, 12 * kDeg, 1e-7);
  v = 0;
  sangle1(v, 3);
  EXPECT_EQ(output(), "");
  EXPECT_NEAR(v, 180.0f, 1e-4);
  answers("1\n-15.5\n99\n");
  slat1(v, 2);
  EXPECT_NEAR(llpparam.latp1, -15.5 * kDeg, 1e-7);
  EXPECT_NEAR(v, -15.5f, 1e-5);
}

TEST_F(ChoiceDialog, OriginMenuShowsTheEditedOffsets) {
  start_up();
  output();
  // Mercator: the origin longitude 10 moves the edited X offset at once.
  answers("1\n10\n99\n");
  float lon = 0, lat = 0;
  sllorig(lon, lat, 2);
  const Lines l = lines();
  expect_in_order(l, {"  X offset          =    0.000", "  X offset ...............................    0.000",
                      "  X offset          =    0.000", "  X offset ...............................    0.175"});
  EXPECT_NEAR(llorig.xoffset, 10 * kDeg, 1e-6);
  EXPECT_NEAR(llorig.longorig, 10 * kDeg, 1e-7);
}

// An origin without a finite image (the pole in Mercator) is kept without offsets.
TEST_F(ChoiceDialog, FarAwayOriginGetsNoOffsets) {
  start_up();
  output();
  float lon = 0, lat = 90;
  sllorig(lon, lat, 1);
  const Lines l = lines();
  EXPECT_GE(find(l, " MAP ORIGIN PROJECTS FAR AWAY:"), 0);
  EXPECT_EQ(llorig.xoffset, 0.0f);
  EXPECT_EQ(llorig.yoffset, 0.0f);
}

TEST_F(ChoiceDialog, ObliqueCentreModeTwo) {
  start_up();
  output();
  answers("2\n60\n99\n");
  float lon = 0, lat = 0;
  soblique(lon, lat, 2);
  EXPECT_EQ(lon, 0.0f);
  EXPECT_EQ(lat, 60.0f);
  EXPECT_NEAR(localframe.gloc(3, 3), std::sin(60 * kDeg), 1e-7);
  EXPECT_NEAR(localframe.gloc(1, 1), std::sin(60 * kDeg), 1e-7);
}

}  // namespace
}  // namespace qov::projtest
