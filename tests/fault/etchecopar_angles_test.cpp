// Etchecopar notation into strikes, dips and rakes: the letter rules checked
// against vector geometry, the worked cases and their repairs with the frames
// they report, and the round trip through the writer's notation.
#include <cmath>
#include <string>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

using EtcAnglesTest = FaultTest;

V3 scaled(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }

// Horizontal unit vector of an azimuth in degrees (North-East-Down).
V3 horizontal(double az) { return {std::cos(az * kD2R), std::sin(az * kD2R), 0}; }

V3 letter_vector(char c) {
  switch (c) {
    case 'N': return horizontal(0);
    case 'E': return horizontal(90);
    case 'S': return horizontal(180);
    default: return horizontal(270);
  }
}

// Strike direction, downward normal and down-dip direction of a plane (degrees).
V3 strike_dir(double s) { return horizontal(s); }
V3 down_dip(double s, double d) {
  const V3 h = horizontal(s + 90);
  return {h.x * std::cos(d * kD2R), h.y * std::cos(d * kD2R), std::sin(d * kD2R)};
}

// The sense a movement letter asks of the slip vector of a plane.
void expect_sense(char mvt, V3 slip, double s, double d, const std::string& what) {
  switch (mvt) {
    case 'N': EXPECT_GT(dot(slip, down_dip(s, d)), 1e-6) << what; break;
    case 'I': EXPECT_LT(dot(slip, down_dip(s, d)), -1e-6) << what; break;
    case 'S': EXPECT_GT(dot(slip, strike_dir(s)), 1e-6) << what; break;
    default: EXPECT_LT(dot(slip, strike_dir(s)), -1e-6) << what; break;
  }
}

TEST_F(EtcAnglesTest, DipQuadrantTurnsTheStrikeTowardTheNamedSide) {
  // Every strike on a 7.5-degree grid (the cardinal ones included) with every
  // letter: the dip direction of the result must lie on the named side, or the
  // letter lies along the strike line and is an error that keeps the strike.
  for (int k = 0; k < 48; ++k) {
    const float s0 = 7.5f * static_cast<float>(k);
    for (char c : {'N', 'E', 'S', 'W'}) {
      float s = -1, d = -1;
      int ierr = -1;
      addh2ad(s, d, ierr, s0, 40.0f, c);
      const std::string what = std::to_string(s0) + " " + c;
      EXPECT_EQ(d, 40.0f) << what;
      const double side = dot(horizontal(s0 + 90.0), letter_vector(c));
      if (std::fabs(side) < 1e-9) {
        EXPECT_EQ(ierr, 1) << what;
        EXPECT_EQ(s, s0) << what;
        continue;
      }
      EXPECT_EQ(ierr, 0) << what;
      EXPECT_GE(s, 0.0f);
      EXPECT_LT(s, 360.0f);
      EXPECT_GT(dot(horizontal(s + 90.0), letter_vector(c)), 0.1) << what;
      EXPECT_NEAR(std::fmod(std::fabs(s - s0), 180.0), 0.0, 1e-4) << what;
    }
    output();
  }
}

TEST_F(EtcAnglesTest, DipQuadrantCasesAndRepairs) {
  struct Case {
    float s0, d0;
    char c;
    float s, d;
    int ierr;
    const char* frame;  // a line the conversion reports, or ""
  };
  const Case cases[] = {
      {45, 30, 'N', 225, 30, 0, ""},
      {45, 30, 'S', 45, 30, 0, ""},
      {270, 30, 'S', 90, 30, 0, ""},
      {315, 30, 'W', 135, 30, 0, ""},
      {90, 30, 'E', 90, 30, 1, " ==> dip quadrant reset to: S\n"},
      {360, 30, 'E', 0, 30, 0, " ==> strike reset to :     0.00\n"},
      {45, -5, 'S', 45, 90, 1, " ==> dip reset to:    90.00\n"},
      {120, 90, ' ', 120, 90, 0, "  ==> dip quadrant reset to: S\n"},
      {120, 60, ' ', 120, 60, 1, " ==> dip quadrant reset to: S\n"},
      {200, 30, 'n', 200, 30, 1, " input dip quadrant = n\n"},
      // A value too wide for its columns is shown whole, in the frame and the table.
      {45, 1.0e8f, 'S', 45, 90, 1, " input dip = 100000000.00\n"},
      {45, -123456.0f, 'S', 45, 90, 1, " |          dip | -123456.0 |   90.0 |\n"},
  };
  for (const Case& k : cases) {
    float s = -1, d = -1;
    int ierr = -1;
    addh2ad(s, d, ierr, k.s0, k.d0, k.c);
    const std::string out = output();
    const std::string what = std::to_string(k.s0) + " " + k.c;
    EXPECT_EQ(s, k.s) << what;
    EXPECT_EQ(d, k.d) << what;
    EXPECT_EQ(ierr, k.ierr) << what;
    EXPECT_TRUE(contains(out, k.frame)) << what << "\n" << out;
    EXPECT_EQ(contains(out, "INCONSISTENT STRIKE & DIP DATA !"), k.ierr == 1) << what;
  }
}

TEST_F(EtcAnglesTest, SummaryTableShowsInputAndUsedValues) {
  float s = 0, d = 0;
  int ierr = 0;
  addh2ad(s, d, ierr, 200.0f, 95.0f, 'n');
  const std::string out = output();
  EXPECT_TRUE(contains(out, " INCONSISTENT STRIKE & DIP DATA !\n INPUT FILE REQUIRES CORRECTION\n"
                            " Continuing with altered data:\n ----------------------------------\n"
                            " |         DATA |  INPUT |    NEW |\n"
                            " |       strike |  200.0 |  200.0 |\n"
                            " |          dip |   95.0 |   90.0 |\n"
                            " | dip quadrant |      n |      W |\n"
                            " ----------------------------------\n"))
      << out;
  // A vertical plane: the letter is reset with a warning only.
  EXPECT_TRUE(contains(out, " incorrect dip quadrant\n input dip quadrant = n\n dip                =    90.00\n"
                            " strike             =   200.00\n  ==> dip quadrant reset to: W\n"))
      << out;
}

TEST_F(EtcAnglesTest, PitchGivesTheSlipLineAndTheLetterItsSense) {
  // The slip line descends toward the end of the strike line that the letter
  // names, at the pitch from the strike line; the movement letter picks the sense.
  for (float s : {0.0f, 30.0f, 90.0f, 120.0f, 180.0f, 200.0f, 270.0f, 330.0f}) {
    for (float p : {5.0f, 30.0f, 60.0f, 85.0f}) {
      for (char q : {'N', 'E', 'S', 'W'}) {
        const double along = dot(letter_vector(q), strike_dir(s));
        if (std::fabs(along) < 1e-9) continue;  // a letter across the strike line
        for (char m : {'N', 'I', 'S', 'D'}) {
          float r = 0;
          int ierr = -1;
          arrhft2r(r, ierr, s, p, q, m);
          const std::string what = std::to_string(s) + " " + std::to_string(p) + " " + q + m;
          EXPECT_EQ(ierr, 0) << what;
          EXPECT_GT(r, -180.0f);
          EXPECT_LE(r, 180.0f);
          const double dip = 50;
          const V3 end = scaled(strike_dir(s), along > 0 ? 1.0 : -1.0);
          const V3 line = scaled(end, std::cos(p * kD2R)) + scaled(down_dip(s, dip), std::sin(p * kD2R));
          const V3 slip = slip_vector(s * kD2R, dip * kD2R, r * kD2R);
          EXPECT_NEAR(std::fabs(dot(slip, line)), 1.0, 1e-5) << what;
          expect_sense(m, slip, s, dip, what);
        }
      }
    }
  }
  output();
}

TEST_F(EtcAnglesTest, PitchCasesAndRepairs) {
  struct Case {
    float s, p;
    char q, m;
    float r;
    int ierr;
  };
  const Case cases[] = {
      {0, 30, 'N', 'N', -30, 0},  {0, 30, 'N', 'I', 150, 0},  {0, 30, 'N', 'D', 150, 0},
      {0, 30, 'N', 'S', -30, 0},  {0, 30, 'S', 'N', -150, 0}, {0, 30, 'S', 'I', 30, 0},
      {0, 30, 'S', 'D', -150, 0}, {0, 30, 'S', 'S', 30, 0},   {0, 90, 'N', 'D', 90, 0},
      {0, 90, 'S', 'D', -90, 0},  {45, 0, 'N', 'N', 0, 0},    {45, 0, 'N', 'I', 180, 0},
      {120, 40, 'S', 'N', -40, 0}, {120, 40, 'N', 'N', -140, 0},
      // Repairs: a letter across the strike line, a pitch beyond 90, a blank
      // pitch letter (pure dip slip), invalid movement letters.
      {90, 30, 'N', 'N', -150, 1}, {30, 95, 'N', 'I', 180, 1}, {30, 40, ' ', 'N', -90, 1},
      {30, 90, ' ', 'N', -90, 0},  {30, 40, 'N', 'x', 140, 1},  {30, 0, 'N', 'x', 0, 1},
  };
  for (const Case& k : cases) {
    float r = 0;
    int ierr = -1;
    arrhft2r(r, ierr, k.s, k.p, k.q, k.m);
    const std::string out = output();
    const std::string what = std::to_string(k.s) + " " + std::to_string(k.p) + " " + k.q + k.m;
    EXPECT_EQ(r, k.r) << what;
    EXPECT_EQ(ierr, k.ierr) << what;
    EXPECT_EQ(contains(out, " CASE 1: SLIP GIVEN BY RAKE\n"), k.ierr == 1) << what;
  }
  float r = 0;
  int ierr = 0;
  arrhft2r(r, ierr, 30.0f, 40.0f, 'N', 'x');
  const std::string out = output();
  EXPECT_TRUE(contains(out, " input fault type = x\n ==> fault type reset to: I\n")) << out;
  EXPECT_TRUE(contains(out, " |   fault type |      x |      I |\n")) << out;
}

// The in-plane line whose horizontal part trends along az, with the sense of m.
V3 line_of_azimuth(double s, double d, double az, char m) {
  const V3 n = down_normal(s * kD2R, d * kD2R);
  const V3 h = horizontal(az);
  const V3 w = cross(h, V3{0, 0, 1});
  V3 line = cross(n, w);
  line = scaled(line, 1.0 / norm(line));
  if (dot(line, h) < 0) line = scaled(line, -1.0);
  bool flip = false;
  switch (m) {
    case 'N': flip = dot(line, down_dip(s, d)) < 0; break;
    case 'I': flip = dot(line, down_dip(s, d)) > 0; break;
    case 'S': flip = dot(line, strike_dir(s)) < 0; break;
    default: flip = dot(line, strike_dir(s)) > 0; break;
  }
  return flip ? scaled(line, -1.0) : line;
}

// The azimuth daz degrees clockwise from the strike s, in [0, 360) for daz in [0, 360).
float azimuth_from(float s, float daz) {
  const float az = s + daz;
  return az >= 360.0f ? az - 360.0f : az;
}

// What adaft2r makes of the plane of strike s and dip d and a slip azimuth az
// with its letter m: the rake, the dip as it leaves it, ierr.
struct SlipRake {
  float r = 0, dip = 0;
  int ierr = -1;
};
SlipRake slip_rake(float s, float d, float az, char m) {
  SlipRake o;
  o.dip = d;
  adaft2r(o.r, o.dip, o.ierr, s, az, m);
  return o;
}

TEST_F(EtcAnglesTest, SlipAzimuthGivesTheRakeOfTheInPlaneLine) {
  for (float s : {0.0f, 30.0f, 135.0f, 250.0f}) {
    for (float d : {10.0f, 45.0f, 60.0f, 85.0f}) {
      for (float daz : {20.0f, 70.0f, 110.0f, 160.0f, 200.0f, 290.0f}) {
        const float az = azimuth_from(s, daz);
        for (char m : {'N', 'I', 'S', 'D'}) {
          const auto [r, dip, ierr] = slip_rake(s, d, az, m);
          const std::string what = std::to_string(s) + " " + std::to_string(d) + " " + std::to_string(az) + m;
          EXPECT_EQ(ierr, 0) << what;
          EXPECT_EQ(dip, d);
          const V3 want = line_of_azimuth(s, d, az, m);
          const V3 slip = slip_vector(s * kD2R, d * kD2R, r * kD2R);
          EXPECT_GT(dot(slip, want), 1.0 - 1e-6) << what << " rake " << r;
        }
      }
    }
  }
  output();
}

// A slip azimuth within 0.001, 0.01 and 0.05 degrees of the strike line
// (either end) and of the dip line, on planes from horizontal to nearly
// vertical: the rake is that of the in-plane line to the rounding of float
// (5e-7 rad), where the cosine alone resolves it only to 3.5e-4 rad (0.02
// degrees), or as 0 or 180.
TEST_F(EtcAnglesTest, SlipAzimuthNearTheStrikeAndTheDipLineGivesTheExactRake) {
  for (float s : {0.0f, 30.0f, 135.0f, 250.0f}) {
    for (float d : {0.0f, 10.0f, 45.0f, 60.0f, 85.0f, 89.0f}) {
      for (float daz : {0.0f, 0.001f, 0.01f, 0.05f, 89.95f, 89.99f, 90.0f, 90.01f, 179.95f, 179.99f, 179.999f, 180.0f,
                        180.001f, 180.01f, 359.95f, 359.999f}) {
        const float az = azimuth_from(s, daz);
        for (char m : {'N', 'I', 'S', 'D'}) {
          const auto [r, dip, ierr] = slip_rake(s, d, az, m);
          output();
          if (ierr != 0) continue;  // a letter along the strike or the dip line that cannot be: repaired
          const V3 want = line_of_azimuth(s, d, az, m);
          const V3 slip = slip_vector(s * kD2R, d * kD2R, r * kD2R);
          EXPECT_LT(refgeo::angle_between(slip, want), 3e-5)
              << s << " " << d << " " << az << m << " rake " << r << " ierr " << ierr;
        }
      }
    }
  }
}

TEST_F(EtcAnglesTest, SlipAzimuthCasesAndRepairs) {
  struct Case {
    float s, d, az;
    char m;
    float r, dip;
    int ierr;
    const char* frame;
  };
  const Case cases[] = {
      {0, 45, 90, 'N', -90, 45, 0, ""},
      {0, 45, 90, 'I', 90, 45, 0, ""},
      {0, 45, 270, 'N', -90, 45, 0, ""},
      {0, 45, 0, 'S', 0, 45, 0, ""},
      {0, 45, 0, 'D', 180, 45, 0, ""},
      {0, 45, 180, 'S', 0, 45, 0, ""},
      {0, 45, 180, 'D', -180, 45, 0, ""},
      {0, 0, 30, 'N', -30, 0, 0, ""},
      {0, 45, 0, 'N', 0, 45, 1, " fault type must be either S or D\n ==> fault type reset to: S\n"},
      {0, 45, 90, 'S', -90, 45, 1, " fault type must be either N or I\n ==> fault type reset to: N\n"},
      {30, 90, 120, 'N', -90, 89, 1, " ==> THIS DATA NEED BE ENTERED AS RAKE\n ==> dip reset to:    89.00\n"},
      {30, 60, 400, 'N', -19.4f, 60, 0, " ==> slip azimuth reset to :    40.00\n"},
      {30, 60, 100, 'x', 100.3f, 60, 1, " ==> fault type reset to: I\n"},
      {30, 60, 210, 'x', 0, 60, 1, " ==> fault type reset to: S\n"},
  };
  for (const Case& k : cases) {
    const auto [r, dip, ierr] = slip_rake(k.s, k.d, k.az, k.m);
    const std::string out = output();
    const std::string what = std::to_string(k.s) + " " + std::to_string(k.az) + k.m;
    EXPECT_NEAR(r, k.r, 0.05) << what;
    EXPECT_EQ(dip, k.dip) << what;
    EXPECT_EQ(ierr, k.ierr) << what;
    EXPECT_TRUE(contains(out, k.frame)) << what << "\n" << out;
    EXPECT_EQ(contains(out, " CASE 2: SLIP GIVEN BY AZIMUTH\n"), k.ierr == 1) << what;
  }
}

TEST_F(EtcAnglesTest, WritersNotationReadsBackWithoutMessages) {
  // Every strike (cardinal ones included) and rake turned into letters and a
  // pitch by the writer's conversion come back through the readers' conversions.
  for (int ks = 0; ks < 72; ++ks) {
    const float s = 5.0f * static_cast<float>(ks);
    for (int kr = -35; kr <= 36; ++kr) {
      const float r = 5.0f * static_cast<float>(kr) - 0.5f;
      FText<1> dd, sd, typ;
      float pitch = 0;
      ak2etd(dd, pitch, sd, typ, s, r);
      float s2 = 0, d2 = 0, r2 = 0;
      int ie1 = -1, ie2 = -1;
      addh2ad(s2, d2, ie1, s, 35.0f, dd.c[0]);
      arrhft2r(r2, ie2, s2, pitch, sd.c[0], typ.c[0]);
      const std::string what = std::to_string(s) + " " + std::to_string(r);
      EXPECT_EQ(ie1, 0) << what;
      EXPECT_EQ(ie2, 0) << what;
      EXPECT_EQ(s2, s) << what;
      EXPECT_NEAR(r2, r, 1e-4) << what;
    }
    EXPECT_EQ(output(), "") << s;
  }
}

}  // namespace
}  // namespace qov::faulttest
