// The projections through projlln against PROJ's proj: the map coordinates
// of points relative to the map origin equal PROJ's, scaled to our units.
#include <cmath>
#include <string>
#include <vector>

#include "projection_fixture.h"

namespace qov::projtest {
namespace {

// Describes one comparison: what to project, with which of our parameters, and the PROJ command
// that must agree. The members are filled by position, so their order is part of every call below:
// after the points come the origin, long1, lat1 and lat2. A case that needs only a later member
// either spells out the defaults before it or is built by name and then assigned.
struct ProjCase {
  std::string what;
  int iproj;
  std::string proj;  // PROJ's parameters (+a/+b are added for an ellipsoidal case)
  std::vector<LonLat> pts;
  LonLat origin{0, 45};
  double long1 = 0, lat1 = 30, lat2 = 60, angle = 180;  // degrees
  LonLat centre{0, 45};
  double s = 1;  // our unit per PROJ's unit (an ellipsoidal case divides by a)
  double tol = 1e-5;
  int ellipsoid = 0;  // 1..9 for the ellipsoidal projections
};

// The fixture empties the projection blocks once per test, not per check, so successive checks in
// one test share them. For that reason check writes the centre, all the parameters and the origin
// each time, defaults included.
class ProjReference : public ProjectionTest {
 protected:
  // Sets the case's parameters, applies its projection without dialog and
  // compares projlln with PROJ, which is asked at `held` instead of the
  // case's points when the projection moves them there.
  void check(const ProjCase& c, const std::vector<LonLat>& held = {}) {
    SCOPED_TRACE(c.what);
    if (c.ellipsoid > 0) use_ellipsoid(c.ellipsoid);
    use_centre(float(c.centre.lon), float(c.centre.lat));
    llpparam.longp1 = rad(float(c.long1));
    llpparam.latp1 = rad(float(c.lat1));
    llpparam.latp2 = rad(float(c.lat2));
    llpparam.anglep = rad(float(c.angle));
    llorig.longorig = rad(float(c.origin.lon));
    llorig.latorig = rad(float(c.origin.lat));
    int number = c.iproj;
    sprojll2(number, 1);
    output();
    ASSERT_EQ(projtype.iproj, c.iproj);
    // The origin goes last in both lists, so `held` must have as many points as the case, in the
    // same order.
    std::vector<LonLat> all = c.pts, asked = held.empty() ? c.pts : held;
    all.push_back(c.origin);
    asked.push_back(c.origin);
    std::string params = c.proj;
    double s = c.s;
    // With +a and +b PROJ answers in the units of the radii; dividing by the equatorial radius
    // brings it back to a sphere-like radius of 1.
    if (c.ellipsoid > 0) {
      params += proj_radii();
      s /= double(ellipsoid.requat);
    }
    const std::vector<XY> ref = proj_forward(params, asked);
    // proj_forward returns nothing if a single point has no numeric image, so one point outside
    // the projection's domain stops the case here too.
    ASSERT_EQ(ref.size(), all.size()) << "proj " << params << " gave no result: is proj-bin installed?";
    const int n = int(all.size());
    std::vector<float> lon(n), lat(n), x(n), y(n);
    for (int i = 0; i < n; ++i) {
      lon[i] = rad(float(all[i].lon));
      lat[i] = rad(float(all[i].lat));
    }
    projlln(x.data(), y.data(), lon.data(), lat.data(), n);
    // Subtracting the origin's image on each side cancels constant offsets. PROJ may thus keep
    // +lat_0=0 while our origin lies at latitude 40.
    const XY o = ref.back();
    const float xo = x[n - 1], yo = y[n - 1];
    // The last entry is the origin itself, whose difference is zero by construction, so it is not
    // compared.
    for (int i = 0; i < n - 1; ++i) {
      SCOPED_TRACE("point " + num(all[i].lon) + " " + num(all[i].lat));
      EXPECT_NEAR(double(x[i] - xo), s * (ref[i].x - o.x), c.tol);
      EXPECT_NEAR(double(y[i] - yo), s * (ref[i].y - o.y), c.tol);
    }
  }
};

// Both hemispheres and a point near the date line, but no pole, where Mercator's y is infinite.
const std::vector<LonLat> kWorld = {{0, 0}, {30, 45}, {-120, -60}, {179, 80}, {10, 10}, {-75, 35}};

TEST_F(ProjReference, SphericalCylindersAndPolyconic) {
  // The trailing values are the origin (15, 40) and long1 = 10, which has to match +lon_0.
  check({"transverse Mercator", 1, "+proj=tmerc +R=1 +k_0=1 +lat_0=0 +lon_0=10",
         {{10, 0}, {10, 45}, {30, 50}, {-40, -60}, {80, 10}, {95, 20}, {-70, 30}}, {15, 40}, 10});
  check({"Mercator", 15, "+proj=merc +R=1 +lon_0=0", kWorld});
  check({"cylindrical equal-area", 23, "+proj=cea +R=1 +lat_ts=0 +lon_0=0", kWorld});
  check({"sinusoidal", 22, "+proj=sinu +R=1 +lon_0=0", kWorld});
  // The points at latitude 0 need the polyconic's own equator formula, as the general one has
  // cot(0); (15, 0.5) tests the general one close to that limit.
  check({"polyconic", 13, "+proj=poly +R=1 +lat_0=0 +lon_0=10",
         {{10, 0}, {10, 45}, {40, 60}, {-30, -40}, {100, 20}, {15, 0.5}, {40, 0}, {-20, 0}}, {10, 40}, 10});
}

TEST_F(ProjReference, SphericalConics) {
  const std::vector<LonLat> north = {{10, 45}, {40, 60}, {-20, 20}, {100, 70}, {10, -10}, {-60, 35}};
  check({"LCC 30/60", 3, "+proj=lcc +R=1 +lat_1=30 +lat_2=60 +lat_0=0 +lon_0=10", north, {10, 45}, 10, 30, 60});
  // With equal parallels the two-parallel cone constant is 0/0, and its limit sin(45) applies.
  check({"LCC tangent 45", 3, "+proj=lcc +R=1 +lat_1=45 +lat_2=45 +lat_0=0 +lon_0=0", north, {0, 50}, 0, 45, 45});
  check({"LCC south", 3, "+proj=lcc +R=1 +lat_1=-20 +lat_2=-50 +lat_0=0 +lon_0=20",
         {{20, -30}, {50, -60}, {-10, -10}, {20, 10}, {90, -40}}, {20, -35}, 20, -20, -50});
  // Only lat1 is given and lat2 stays at 60, while PROJ gets 30 twice: projection 19 is expected
  // to depend on the first parallel alone.
  check({"Albers 30", 19, "+proj=aea +R=1 +lat_1=30 +lat_2=30 +lat_0=30 +lon_0=0",
         {{0, 30}, {40, 50}, {-60, 10}, {120, -20}, {0, 80}, {-170, 40}}, {0, 45}, 0, 30});
  check({"Albers -40", 19, "+proj=aea +R=1 +lat_1=-40 +lat_2=-40 +lat_0=-40 +lon_0=0",
         {{0, -40}, {40, -50}, {-60, 10}, {120, -20}, {0, -80}}, {10, -30}, 0, -40});
  // A standard parallel on the equator: its limit, the cylindrical equal-area.
  check({"Albers 0", 19, "+proj=cea +R=1 +lat_ts=0 +lon_0=0", kWorld, {0, 45}, 0, 0});
}

TEST_F(ProjReference, BonneWernerMollweideVanDerGrinten) {
  check({"Bonne 45", 20, "+proj=bonne +R=1 +lat_1=45 +lon_0=0",
         {{0, 45}, {30, 60}, {-90, 10}, {150, -40}, {0, -80}, {60, 89}}, {0, 45}, 0, 45});
  check({"Bonne -30", 20, "+proj=bonne +R=1 +lat_1=-30 +lon_0=0",
         {{0, -30}, {30, 60}, {-90, 10}, {150, -40}}, {5, 0}, 0, -30});
  // A standard parallel on the equator: its limit, the sinusoidal.
  check({"Bonne 0", 20, "+proj=sinu +R=1 +lon_0=0", kWorld, {0, 45}, 0, 0});
  // Werner is Bonne with its standard parallel at the pole, hence +lat_1=90 while our lat1 keeps
  // its default.
  check({"Werner", 21, "+proj=bonne +R=1 +lat_1=90 +lon_0=0",
         {{0, 45}, {60, 30}, {-120, -30}, {170, 10}, {0, -89}, {90, 89.5}}});
  ProjCase moll{"Mollweide", 24, "+proj=moll +R=1 +lon_0=20",
                {{20, 0}, {50, 30}, {-60, -45}, {190, 60}, {20, 89.5}, {100, -75}, {0, 90}}, {20, 45}, 20};
  // PROJ puts the poles at y = ±sqrt(2); scaled, they are at ±1 and the equator ends at ±2.
  moll.s = 1 / std::sqrt(2.0);
  // Close to a pole the equation 2t + sin(2t) = pi sin(lat) is almost flat in t, so small errors
  // grow in the points at 89.5 and 90 degrees.
  moll.tol = 1e-3;
  check(moll);
  ProjCase vdg{"Van der Grinten", 25, "+proj=vandg +R=1 +lon_0=0",
               {{180, 60}, {90, 45}, {-30, 10}, {120, -70}, {10, 0}, {1, 30}, {-45, 89.9}, {-179, -20}}, {5, 20}};
  // PROJ's bounding circle has radius pi, ours radius 1.
  vdg.s = 1 / kPi;
  check(vdg);
}

TEST_F(ProjReference, SphericalAzimuthalsFromTheirFormulas) {
  ProjCase laea{"equal-area polar", 5, "+proj=laea +R=1 +lat_0=90 +lon_0=0",
                {{0, 80}, {45, 60}, {-120, 0}, {170, -60}, {90, 30}, {10, -89}}};
  // PROJ's radius is 2 sin(c/2) at angle c from the centre; halved, the whole sphere fits a circle
  // of radius 1.
  laea.s = 0.5;
  check(laea);
  ProjCase laeo{"equal-area oblique", 6, "+proj=laea +R=1 +lat_0=45 +lon_0=10",
                {{10, 45}, {30, 50}, {-20, 20}, {100, 0}, {10, -30}, {170, 60}}, {10, 45}};
  // The oblique centre has to repeat PROJ's +lat_0 and +lon_0; it is separate from the map origin,
  // even where both are equal.
  laeo.centre = {10, 45};
  laeo.s = 0.5;
  check(laeo);
  ProjCase ortho{"orthographic oblique", 10, "+proj=ortho +R=1 +lat_0=45 +lon_0=10",
                 {{10, 45}, {40, 50}, {-20, 30}, {10, 80}, {60, 20}, {-30, 60}}, {20, 40}};
  ortho.centre = {10, 45};
  check(ortho);
  // Angle of view 60 degrees: the viewpoint at 1/sin(30) = 2 from the centre.
  ProjCase nsper{"perspective oblique", 12, "+proj=nsper +R=1 +h=1 +lat_0=-20 +lon_0=100",
                 {{100, -20}, {120, -10}, {80, -40}, {100, 25}, {140, -30}, {70, 0}}, {110, -25}};
  nsper.centre = {100, -20};
  nsper.angle = 60;
  // Scales the horizon to radius 1. From distance 2 it lies at c = 60 degrees, where PROJ gives
  // sin(60) / (2 - cos(60)) = 0.577, and 0.577 * 1.732 = 1.
  nsper.s = std::cos(30 * kDeg) / (1 - std::sin(30 * kDeg));
  check(nsper);
}

TEST_F(ProjReference, SphericalAzimuthalsFromTheStereonetKernels) {
  // All lie less than 90 degrees from the pole, as the orthographic and gnomonic cases need.
  const std::vector<LonLat> north = {{0, 80}, {45, 60}, {-120, 30}, {170, 10}, {90, 50}, {-10, 89}};
  // With +k_0=0.5 PROJ's radius 2 k_0 tan(c/2) becomes tan(c/2), which puts the equator at 1, so s
  // stays 1.
  ProjCase stere{"stereographic polar", 7, "+proj=stere +R=1 +lat_0=90 +lon_0=0 +k_0=0.5",
                 {{0, 80}, {45, 60}, {-120, 0}, {170, -60}, {90, 30}}};
  check(stere);
  ProjCase stereo{"stereographic oblique", 8, "+proj=stere +R=1 +lat_0=45 +lon_0=10 +k_0=0.5",
                  {{10, 45}, {30, 50}, {-20, 20}, {100, 0}, {10, -30}, {11, 45.5}}, {10, 45}};
  stereo.centre = {10, 45};
  check(stereo);
  check({"orthographic polar", 9, "+proj=ortho +R=1 +lat_0=90 +lon_0=0", north, {30, 45}});
  // The horizon is at latitude 30 here, so the lowest point, at 35, is still visible.
  ProjCase nsper{"perspective polar", 11, "+proj=nsper +R=1 +h=1 +lat_0=90 +lon_0=0",
                 {{0, 80}, {45, 60}, {-120, 40}, {170, 35}, {90, 89}}, {0, 70}};
  nsper.angle = 60;
  nsper.s = std::cos(30 * kDeg) / (1 - std::sin(30 * kDeg));
  check(nsper);
  check({"gnomonic polar", 17, "+proj=gnom +R=1 +lat_0=90 +lon_0=0", north, {0, 60}});
  ProjCase gnomo{"gnomonic oblique", 18, "+proj=gnom +R=1 +lat_0=-20 +lon_0=-30",
                 {{-30, -20}, {0, -10}, {-60, -50}, {-30, 40}, {10, 5}, {-29.5, -20.2}}, {-25, -15}};
  gnomo.centre = {-30, -20};
  check(gnomo);
}

TEST_F(ProjReference, PointsPastTheCentralAngleStayOnItsCircle) {
  // A point farther from the pole than the central angle is drawn where its
  // meridian crosses the circle of that angle: PROJ's image of that crossing.
  ProjCase laea{"equal-area polar", 5, "+proj=laea +R=1 +lat_0=90 +lon_0=0",
                {{30, -30}, {-120, -60}, {170, -89}, {45, 20}}};
  // The limit becomes the equator: (30, -30) is held at (30, 0), while (45, 20) lies inside and
  // must not move. The scale remains 0.5, so the angle bounds the map without enlarging it.
  laea.angle = 90;
  laea.s = 0.5;
  check(laea, {{30, 0}, {-120, 0}, {170, 0}, {45, 20}});
  ProjCase stere{"stereographic polar", 7, "+proj=stere +R=1 +lat_0=90 +lon_0=0 +k_0=0.5",
                 {{30, -30}, {-120, -60}, {60, 10}}};
  stere.angle = 90;
  check(stere, {{30, 0}, {-120, 0}, {60, 10}});
  ProjCase ortho{"orthographic polar", 9, "+proj=ortho +R=1 +lat_0=90 +lon_0=0",
                 {{30, 10}, {-120, -40}, {60, 50}}};
  // An angle of 60 puts the limit at latitude 30, so (30, 10) moves to (30, 30) and (60, 50)
  // stays.
  ortho.angle = 60;
  check(ortho, {{30, 30}, {-120, 30}, {60, 50}});
}

TEST_F(ProjReference, EllipsoidalOnEveryEllipsoid) {
  for (int k = 1; k <= 9; ++k) {
    const std::string e = " ellipsoid " + std::to_string(k);
    // +approx selects PROJ's series form of the transverse Mercator; the points keep within 5
    // degrees of the central meridian 3. The values after long1 repeat the defaults just to reach
    // the last member, the ellipsoid.
    check({"tmerc" + e, 2, "+proj=tmerc +approx +k_0=1 +lat_0=0 +lon_0=3",
           {{3, 0}, {5, 45}, {-1, 60}, {8, -30}, {0, 80}, {7.9, 10}}, {4, 46}, 3, 30, 60, 180, {0, 45}, 1, 1e-5, k});
    check({"lcc" + e, 4, "+proj=lcc +lat_1=30 +lat_2=60 +lat_0=0 +lon_0=5",
           {{5, 45}, {20, 50}, {-10, 30}, {40, 70}, {5, 0}, {-30, 85}}, {5, 45}, 5, 30, 60, 180, {0, 45}, 1, 1e-5, k});
    check({"merc" + e, 16, "+proj=merc +lon_0=0", kWorld, {0, 45}, 0, 30, 60, 180, {0, 45}, 1, 1e-5, k});
    // The parallels in either order give the one sheet with its southern parallel first.
    const std::vector<LonLat> sheet = {{10, 30}, {14, 45}, {6, 55}, {16, 35}, {10, 60}, {8, 40}, {12, 59}};
    // Our parallels come as 60 and 30, PROJ's stay 30 and 60; the next check swaps ours and
    // expects the same coordinates.
    check({"imw_p north first" + e, 14, "+proj=imw_p +lat_1=30 +lat_2=60 +lon_0=10 +lon_1=2", sheet, {10, 45}, 10,
           60, 30, 180, {0, 45}, 1, 1e-5, k});
    check({"imw_p south first" + e, 14, "+proj=imw_p +lat_1=30 +lat_2=60 +lon_0=10 +lon_1=2", sheet, {10, 45}, 10,
           30, 60, 180, {0, 45}, 1, 1e-5, k});
  }
  check({"lcc tangent", 4, "+proj=lcc +lat_1=45 +lat_2=45 +lat_0=0 +lon_0=0",
         {{0, 45}, {20, 50}, {-10, 30}, {40, 70}, {5, 0}}, {5, 45}, 0, 45, 45, 180, {0, 45}, 1, 1e-5, 1});
  // A bounding parallel on the equator, the points on it on the straight equator.
  check({"imw_p equator", 14, "+proj=imw_p +lat_1=0 +lat_2=10 +lon_0=10 +lon_1=2",
         {{12, 10}, {14, 5}, {6, 0}, {16, 8}, {10, 3}, {7, 9}}, {10, 5}, 10, 0, 10, 180, {0, 45}, 1, 1e-5, 1});
  // In the south the order matters by sign: lat1 = -40 and lat2 = -44 must give the sheet that
  // starts at -44.
  check({"imw_p south", 14, "+proj=imw_p +lat_1=-44 +lat_2=-40 +lon_0=-60 +lon_1=2",
         {{-60, -44}, {-57, -42}, {-63, -40}, {-54, -41}}, {-60, -42}, -60, -40, -44, 180, {0, 45}, 1, 1e-5, 3});
}

}  // namespace
}  // namespace qov::projtest
