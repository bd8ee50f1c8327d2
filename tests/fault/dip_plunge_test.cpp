// Dip and plunge conversions: rakes and slip-plane angles against double-precision
// vectors, worked cases with codes and frames, cosines that round past 1.
#include <cmath>
#include <string>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

using DipPlungeTest = FaultTest;

// Strike of every geometric case (the routines see only trend minus strike).
constexpr double kStrike = 37.0 * kD2R;

// Unit vector of trend (strike + t) and downward plunge p, radians.
V3 line_vector(double t, double p) {
  const double a = kStrike + t;
  return {std::cos(p) * std::cos(a), std::cos(p) * std::sin(a), std::sin(p)};
}
// Strike direction and the up-dip direction of the plane of dip d.
V3 strike_dir() { return {std::cos(kStrike), std::sin(kStrike), 0}; }
V3 updip_dir(double d) {
  return {std::cos(d) * std::sin(kStrike), -std::cos(d) * std::cos(kStrike), -std::sin(d)};
}
// Rake of the orthogonal projection of v into the plane: from the strike,
// positive upward.
double projected_rake(V3 v, double d) {
  const V3 n = down_normal(kStrike, d);
  const double vn = dot(v, n);
  const V3 u = {v.x - vn * n.x, v.y - vn * n.y, v.z - vn * n.z};
  return std::atan2(dot(u, updip_dir(d)), dot(u, strike_dir()));
}
// Difference of two angles in radians, folded into [0, pi].
double angdiff(double a, double b) {
  double x = std::fmod(std::fabs(a - b), 2 * kPi);
  return x > kPi ? 2 * kPi - x : x;
}

struct Result {
  float rake = 0, dazim = 0, plunge = 0;
  int code = -1;
  std::string out;
};
Result convert(float dip, float t, float p) {
  Result r;
  r.dazim = t;
  r.plunge = p;
  dap2r2(&r.rake, &r.code, &r.dazim, &r.plunge, &dip, 1);
  r.out = fio::take_output(6);
  return r;
}
int count(const std::string& s, const std::string& what) {
  int n = 0;
  for (std::size_t k = s.find(what); k != std::string::npos; k = s.find(what, k + 1)) ++n;
  return n;
}

TEST_F(DipPlungeTest, SlipInThePlaneGivesTheProjectedRake) {
  const double dips[] = {5, 20, 40, 48, 53, 60, 61, 70, 85, 89};
  const double rakes[] = {-170, -135, -100, -60, -20, 10, 45, 80, 120, 165};
  for (double dd : dips) {
    for (double rr : rakes) {
      const double d = dd * kD2R;
      const V3 v = slip_vector(kStrike, d, rr * kD2R);
      const double t = std::atan2(v.y, v.x) - kStrike, p = std::asin(v.z);
      const float fd = static_cast<float>(d);
      const Result r = convert(fd, static_cast<float>(t), static_cast<float>(p));
      SCOPED_TRACE(testing::Message() << "dip " << dd << " rake " << rr);
      EXPECT_EQ(r.code, 0);
      EXPECT_LT(angdiff(r.rake, projected_rake(v, d)), 0.05 * kD2R);
      EXPECT_GT(r.rake, -kPi - 1e-6);
      EXPECT_LE(r.rake, kPi + 1e-6);
      EXPECT_EQ(r.out, "");
      // The angle to the plane of a slip line in the plane.
      float asp = -1;
      tpd2ang(&asp, &r.dazim, &r.plunge, &fd, 1);
      EXPECT_LT(asp, 0.05 * kD2R);
    }
  }
}

// A slip line off its plane: on a steep plane the rake keeps the plunge and
// the sense along the strike, on a gentle one the trend.
TEST_F(DipPlungeTest, SlipOffThePlaneKeepsPlungeOrTrend) {
  struct Case {
    double dip, t, p;  // degrees
  };
  const Case cases[] = {{70, 30, 35}, {75, 120, 50}, {80, -60, -40}, {65, -150, -20},
                        {30, 60, 10}, {45, 150, 5},  {20, -40, -15}, {55, -120, -30}};
  for (const Case& c : cases) {
    const double d = c.dip * kD2R, t = c.t * kD2R, p = c.p * kD2R;
    const Result r = convert(static_cast<float>(d), static_cast<float>(t), static_cast<float>(p));
    SCOPED_TRACE(testing::Message() << "dip " << c.dip << " t " << c.t << " p " << c.p);
    EXPECT_EQ(r.code, 0);
    const V3 s = slip_vector(kStrike, d, r.rake);
    const V3 v = line_vector(t, p);
    if (c.dip > 60) {
      EXPECT_NEAR(std::asin(s.z), p, 1e-5);  // same plunge
      EXPECT_GT(dot(s, strike_dir()) * dot(v, strike_dir()), 0);  // same sense along the strike
    } else {
      EXPECT_LT(angdiff(std::atan2(s.y, s.x), std::atan2(v.y, v.x)), 1e-5);  // same trend
    }
    // The measured line lies off the plane by the angle that tpd2ang gives.
    float asp = -1;
    const float fd = static_cast<float>(d);
    tpd2ang(&asp, &r.dazim, &r.plunge, &fd, 1);
    EXPECT_NEAR(asp, std::asin(std::fabs(dot(v, down_normal(kStrike, d)))), 1e-5);
  }
}

TEST_F(DipPlungeTest, WorkedCasesWithCodesAndFrames) {
  struct Case {
    float dip, t, p;     // degrees
    double rake;         // degrees
    int code;
    float plunge_after;  // degrees
    int errors, warnings;
  };
  const Case cases[] = {
      {70, 30, 40, -43.16, 0, 40, 0, 0},    {70, 30, -40, 43.16, 2, -40, 1, 0},
      {70, 150, 40, -136.84, 0, 40, 0, 0},  {70, -150, -40, 136.84, 0, -40, 0, 0},
      {70, -30, -40, 43.16, 0, -40, 0, 0},  {70, -2, 0, 0, 2, 0, 0, 1},
      {70, 2, 0, 0, 0, 0, 0, 0},            {70, -100, 0, 180, 0, 0, 0, 0},
      {70, 30, 80, -90, 1, 70, 1, 0},       {70, -30, 80, -90, 2, 70, 2, 0},
      {40, 30, 60, -37.00, 0, 60, 0, 0},    {40, -30, -5, 37.00, 0, -5, 0, 0},
      {0, 75, 10, -75, 0, 10, 0, 0},        {0, -120, 3, 120, 0, 3, 0, 0},
      {70, 390, 40, -43.16, 0, 40, 0, 0},  // trend minus strike reduced first
  };
  for (const Case& c : cases) {
    const Result r = convert(rad(c.dip), rad(c.t), rad(c.p));
    SCOPED_TRACE(testing::Message() << "dip " << c.dip << " t " << c.t << " p " << c.p);
    EXPECT_NEAR(deg(r.rake), c.rake, 0.006);
    EXPECT_EQ(r.code, c.code);
    EXPECT_NEAR(deg(r.plunge), c.plunge_after, 1e-4);
    EXPECT_EQ(count(r.out, " ERROR "), c.errors) << r.out;
    EXPECT_EQ(count(r.out, " WARNING "), c.warnings) << r.out;
    EXPECT_EQ(count(r.out, " dap2r "), c.errors + c.warnings) << r.out;
    if (c.code == 1) {
      EXPECT_NE(r.out.find(" PLUNGE STEEPER THAN DIP:\n index          =     1\n"), std::string::npos);
      EXPECT_NE(r.out.find(" plunge         =     80.000\n |plunge|-|dip| =     10.000\n"
                           " ===> RESETTING PLUNGE:\n plunge =     70.000\n"),
                std::string::npos)
          << r.out;
    }
    if (c.warnings > 0) {
      EXPECT_NE(r.out.find(" NEARLY STRIKE SLIP WITH \n ERRONEOUS DIP SLIP COMPONENT :\n => CORRECTING DIP SLIP\n"
                           " index        =     1\n trend-strike =     -2.000\n"),
                std::string::npos)
          << r.out;
    }
    if (c.code == 2 && c.warnings == 0) {
      EXPECT_NE(r.out.find(" CONFLICTING MOVEMENT TYPE AND STRIKE\n => CORRECTING BY\n"
                           "    DISREGARDING STRIKE AND\n    PRESERVING PLUNGE + MOVEMENT TYPE\n index        =     1\n"),
                std::string::npos)
          << r.out;
    }
  }
  // Exact ends of the range: pi on a steep plane, -pi on a gentle one.
  EXPECT_EQ(convert(rad(70), rad(180), 0).rake, anglerad.pi);
  EXPECT_EQ(convert(0, rad(180), rad(20)).rake, -anglerad.pi);
  // A dip of exactly pi/3 is gentle (the plunge is not read, nothing replaced);
  // just above it the plane is steep.
  const Result g = convert(anglerad.pio3, rad(30), rad(80));
  EXPECT_EQ(g.code, 0);
  EXPECT_EQ(g.plunge, rad(80));
  const double cd = std::cos(kPi / 3), ct = std::cos(30 * kD2R);
  EXPECT_NEAR(g.rake, -std::acos(ct * cd / std::sqrt(1 - (1 - cd * cd) * ct * ct)), 1e-5);
  const Result s = convert(std::nextafter(anglerad.pio3, 2.0f), rad(30), rad(80));
  EXPECT_EQ(s.code, 1);
  EXPECT_EQ(s.plunge, std::nextafter(anglerad.pio3, 2.0f));
}

TEST_F(DipPlungeTest, ArraysAreConvertedElementByElement) {
  float dip[3] = {rad(70), rad(40), rad(70)};
  float t[3] = {rad(30), rad(30), rad(-2)};
  float p[3] = {rad(40), 0, 0};
  float rake[3] = {9, 9, 9};
  int code[3] = {-1, -1, -1};
  dap2r2(rake, code, t, p, dip, 3);
  EXPECT_NEAR(deg(rake[0]), -43.16, 0.006);
  EXPECT_NEAR(deg(rake[1]), -37.00, 0.006);
  EXPECT_EQ(code[0], 0);
  EXPECT_EQ(code[1], 0);
  EXPECT_EQ(code[2], 2);
  EXPECT_NE(output().find(" index        =     3\n"), std::string::npos);  // 1-based index
}

// On the strike line the gentle-branch quotient rounds past 1 in magnitude at
// dips 48 and 53 and stays just below it at 55 and 60: the rake must come out
// exactly 0 (t = 0) or -pi (t = pi) at every gentle dip.
TEST_F(DipPlungeTest, TrendOnTheStrikeLineGivesExactRakes) {
  for (float dd = 0; rad(dd) <= anglerad.pio3; dd += 1.0f) {
    const float d = rad(dd), cd = std::cos(d);
    const float q = cd / std::sqrt(1.0f - (1.0f - cd * cd));
    if (dd == 48.0f || dd == 53.0f) {
      EXPECT_GT(q, 1.0f) << dd;  // the case really rounds past 1
    }
    const Result r0 = convert(d, 0.0f, rad(10));
    const Result rp = convert(d, anglerad.pi, rad(10));
    SCOPED_TRACE(dd);
    EXPECT_EQ(r0.rake, 0.0f);
    EXPECT_FALSE(std::signbit(r0.rake));
    EXPECT_EQ(rp.rake, -anglerad.pi);
    EXPECT_EQ(r0.code + rp.code, 0);
    // A hair off the line the cosine of t is still exactly +-1 in float.
    const Result n0 = convert(d, 1e-6f, 0), np = convert(d, std::nextafter(anglerad.pi, 0.0f), 0);
    ASSERT_FALSE(std::isnan(n0.rake) || std::isnan(np.rake));
    EXPECT_LT(std::fabs(n0.rake), 1e-3);
    EXPECT_LT(std::fabs(np.rake + kPi), 1e-3);
  }
}

TEST_F(DipPlungeTest, AngleToThePlaneAgainstVectors) {
  struct Case {
    double dip, t, p;  // degrees
  };
  const Case cases[] = {{70, 30, 40}, {90, 90, 90}, {30, -90, 60}, {45, 0, 0},   {10, 120, 80},
                        {60, -45, 20}, {85, 170, -30}, {0, 45, 90}, {25, -150, -70}};
  for (const Case& c : cases) {
    const double d = c.dip * kD2R;
    const float fd = rad(static_cast<float>(c.dip)), ft = rad(static_cast<float>(c.t)),
                fp = rad(static_cast<float>(c.p));
    float a = -1;
    tpd2ang(&a, &ft, &fp, &fd, 1);
    const double want = std::asin(std::fabs(dot(line_vector(c.t * kD2R, c.p * kD2R), down_normal(kStrike, d))));
    EXPECT_NEAR(a, want, 5e-4) << c.dip << " " << c.t << " " << c.p;
  }
  float a = -1;
  const float d70 = rad(70), t30 = rad(30), p40 = rad(40);
  tpd2ang(&a, &t30, &p40, &d70, 1);
  EXPECT_NEAR(deg(a), 8.05, 0.006);
}

// Rakes and angles where their cosines or sines come near 1: on a steep
// plane the plunge within 0.001, 0.01, 0.05 degrees of the dip (the rake
// near +-90, from arcsin(sin p / sin d)), on a gentle plane the trend as
// near the strike line (the rake near 0 or 180, from arccos(q)), and slip
// lines as near the normal and the plane (the angle to the plane near 90
// and 0). Each against the double-precision value of the same float angles:
// exact to a few units of float (1e-6 rad), where the cosine alone resolves
// an angle only to 3.5e-4 rad.
TEST_F(DipPlungeTest, RakesAndAnglesExactNearTheDipLineTheStrikeAndTheNormal) {
  const double offs[] = {0.0, 0.001, 0.01, 0.05};
  // Steep planes: the rake of the direction with this plunge, forward or
  // backward along the strike as the sector of the trend says.
  for (const double dd : {61.0, 70.0, 85.0, 89.0, 89.99, 90.0}) {
    for (const double off : offs) {
      for (const double tt : {30.0, 150.0, -30.0, -150.0}) {
        const float d = rad(static_cast<float>(dd)), t = rad(static_cast<float>(tt));
        const float p = (tt > 0 ? 1.0f : -1.0f) * rad(static_cast<float>(dd - off));
        const Result r = convert(d, t, p);
        SCOPED_TRACE(testing::Message() << "dip " << dd << " t " << tt << " plunge " << deg(p));
        ASSERT_EQ(r.code, 0) << r.out;
        const double pd = p, sd = std::sin(static_cast<double>(d));
        const double a = -std::atan2(std::sin(pd), std::sqrt(std::fmax(0.0, sd * sd - std::sin(pd) * std::sin(pd))));
        const double want = std::fabs(tt) < 90 ? a : (tt > 0 ? -(kPi + a) : kPi - a);
        EXPECT_LT(angdiff(r.rake, want), 1e-6) << deg(r.rake) << " against " << want / kD2R;
      }
    }
  }
  // Gentle planes: the direction in the plane whose horizontal part has the trend.
  for (const double dd : {0.0, 0.001, 30.0, 45.0, 60.0}) {
    for (const double off : offs) {
      for (const double tt : {off, -off, 180.0 - off, off - 180.0}) {
        if (tt == -180.0) continue;  // reduced to 180, taken above
        const float d = rad(static_cast<float>(dd));
        const float t = tt == 180.0 ? anglerad.pi : rad(static_cast<float>(tt));
        const Result r = convert(d, t, 0.0f);
        SCOPED_TRACE(testing::Message() << "dip " << dd << " t " << tt);
        ASSERT_EQ(r.code, 0);
        const double td = r.dazim;  // as reduced into (-pi, pi]
        const double m = std::atan2(std::fabs(std::sin(td)), std::cos(td) * std::cos(static_cast<double>(d)));
        const double want = td >= 0 ? -m : m;
        EXPECT_LT(angdiff(r.rake, want), 1e-6) << deg(r.rake) << " against " << want / kD2R;
        if (tt == 0.0) {
          EXPECT_EQ(r.rake, 0.0f);
        }
        if (tt == 180.0) {
          EXPECT_EQ(r.rake, -anglerad.pi);
        }
      }
    }
  }
  // Slip lines off the normal and off the plane by off, tilted toward the
  // strike or the dip line.
  for (const double dd : {0.0, 30.0, 60.0, 89.0, 90.0}) {
    const double d = dd * kD2R;
    const V3 n = down_normal(kStrike, d), sdir = strike_dir(), ddir = -1.0 * updip_dir(d);
    for (const double off : offs) {
      const double o = off * kD2R;
      for (const V3 v : {std::cos(o) * n + std::sin(o) * sdir, std::cos(o) * n + std::sin(o) * ddir,
                         std::cos(o) * sdir + std::sin(o) * n, std::cos(o) * ddir - std::sin(o) * n}) {
        const V3 w = v.z < 0 ? -1.0 * v : v;  // the downward end
        double tr = 0, pl = 0;
        refgeo::az_pl(w, tr, pl);
        const float ft = static_cast<float>(tr * kD2R - kStrike), fp = static_cast<float>(pl * kD2R);
        const float fd = static_cast<float>(d);
        float asp = -1;
        tpd2ang(&asp, &ft, &fp, &fd, 1);
        const double to_normal = refgeo::angle_between(line_vector(ft, fp), down_normal(kStrike, fd)) * kD2R;
        SCOPED_TRACE(testing::Message() << "dip " << dd << " line " << tr << " " << pl);
        EXPECT_NEAR(asp, kPi / 2 - std::fmin(to_normal, kPi - to_normal), 3e-7);
      }
    }
  }
}

// Slip along the normal: the cosine of the angle to the normal rounds past 1
// at some dips; the angle must stay defined, and it is the angle of the
// line given (the float angles, off the normal by their rounding) to 1e-7.
TEST_F(DipPlungeTest, SlipAlongTheNormalStaysDefined) {
  int past = 0;
  for (int dd = 1; dd <= 89; ++dd) {
    const float d = rad(static_cast<float>(dd)), t = rad(-90.0f), p = rad(static_cast<float>(90 - dd));
    const float x = std::sin(p) * std::cos(d) - std::sin(d) * std::cos(p) * std::sin(t);
    float a = -1;
    tpd2ang(&a, &t, &p, &d, 1);
    SCOPED_TRACE(dd);
    ASSERT_FALSE(std::isnan(a));
    const double to_normal = refgeo::angle_between(line_vector(t, p), down_normal(kStrike, d)) * kD2R;
    EXPECT_NEAR(a, kPi / 2 - std::fmin(to_normal, kPi - to_normal), 1.2e-7);
    if (x > 1.0f) ++past;
  }
  EXPECT_GT(past, 0);  // at least one dip exercises the rounding
}

}  // namespace
}  // namespace qov::faulttest
