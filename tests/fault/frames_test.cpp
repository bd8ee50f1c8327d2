// Plane frames and angle conventions: frames against the textbook slip vector and
// downward normal, the way back to angles, overturned frames, the auxiliary plane,
// slip trend and plunge, and the Etchecopar letters.
#include <cstring>
#include <vector>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

using FsFramesTest = FaultTest;

// Frame of (strike, dip, rake) in degrees, built the way the program builds it.
std::vector<float> frame_of(float s, float d, float r) {
  std::vector<float> eg(9);
  const float ss = rad(s), dd = rad(d), nr = -rad(r);
  eu2se123(eg.data(), &ss, &dd, &nr, 1, 1);
  return eg;
}

TEST_F(FsFramesTest, FrameColumnsAreSlipBAxisAndDownwardNormal) {
  const float strikes[] = {0, 30, 90, 180, 271, 359};
  const float dips[] = {0, 1, 45, 89, 90};
  const float rakes[] = {0, 90, -90, 180, -180, 37, -143};
  for (float s : strikes)
    for (float d : dips)
      for (float r : rakes) {
        const std::vector<float> eg = frame_of(s, d, r);
        const double sr = s * kD2R, dr = d * kD2R, rr = r * kD2R;
        const V3 u = slip_vector(sr, dr, rr), n = down_normal(sr, dr), b = cross(n, u);
        const V3 c1 = frame_col(eg.data(), 1, 1), c2 = frame_col(eg.data(), 1, 2), c3 = frame_col(eg.data(), 1, 3);
        SCOPED_TRACE(testing::Message() << "s " << s << " d " << d << " r " << r);
        EXPECT_LT(norm(c1 - u), 2e-6);
        EXPECT_LT(norm(c2 - b), 2e-6);
        EXPECT_LT(norm(c3 - n), 2e-6);
        EXPECT_GE(c3.z, -1e-7);                        // the normal points downward
        EXPECT_NEAR(dot(cross(c1, c2), c3), 1.0, 1e-6);  // right-handed
        EXPECT_LT(std::fabs(dot(c1, c3)), 1e-6);       // slip lies in the plane
      }
}

TEST_F(FsFramesTest, AnglesComeBackFromTheFrame) {
  struct Row {
    float s, d, r;
  };
  const Row rows[] = {{10, 20, 30}, {200, 89.5f, -120}, {359, 45, 180}, {0, 90, 90}, {123, 60, -180}, {45, 1, 5}};
  for (const Row& row : rows) {
    std::vector<float> eg = frame_of(row.s, row.d, row.r);
    float th = 0, ph = 0, ps = 0;
    se1232eu(&th, &ph, &ps, eg.data(), 1, 1);
    float rk = -ps;
    modulr(&th, &th, rad(360.0f), 1);
    moducr(&rk, &rk, rad(360.0f), 1);
    const double want_r = row.r == -180 ? 180.0 : row.r;
    EXPECT_NEAR(deg(th), row.s, 1e-3) << row.s;
    EXPECT_NEAR(deg(ph), row.d, 1e-3) << row.s;
    EXPECT_NEAR(deg(rk), want_r, 2e-3) << row.s;
  }
  output();
}

TEST_F(FsFramesTest, OverturnedFramesAreTurnedInPlace) {
  // Frame with element (3,3) of -0.5: dip 120 degrees.
  std::vector<float> eg = frame_of(40, 120, 30);
  const std::vector<float> before = eg;
  ASSERT_NEAR(eg[8], -0.5f, 1e-6);
  eg2eg3up(eg.data(), eg.data(), 1, 1);
  for (int i : {0, 1, 2, 6, 7, 8}) EXPECT_EQ(eg[i], -before[i]);
  for (int i : {3, 4, 5}) EXPECT_EQ(eg[i], before[i]);
  EXPECT_NEAR(eg[8], 0.5f, 1e-6);
  // A vertical plane (element (3,3) exactly 0) stays as it is.
  std::vector<float> v = {1, 0, 0, 0, 0, 1, 0, -1, 0};
  const std::vector<float> v0 = v;
  eg2eg3up(v.data(), v.data(), 1, 1);
  EXPECT_EQ(v, v0);
}

TEST_F(FsFramesTest, AuxiliaryPlaneSwapsSlipAndNormal) {
  // Strike 0, dip 90, rake 0: slip (1,0,0) with z component 0 -> (e3, -e2, e1).
  std::vector<float> eg = frame_of(0, 90, 0);
  std::vector<float> aux(9);
  p1eg2p2(aux.data(), eg.data(), 1, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(aux[i], eg[6 + i]);
    EXPECT_EQ(aux[3 + i], -eg[3 + i]);
    EXPECT_EQ(aux[6 + i], eg[i]);
  }
  // For any plane: new slip = old normal and new normal = old slip up to sign,
  // normal downward, right-handed; the same array may be given twice.
  const float cases[][3] = {{49, 30, 106}, {10, 80, -30}, {300, 45, -90}, {170, 5, 170}};
  for (const auto& c : cases) {
    std::vector<float> f = frame_of(c[0], c[1], c[2]);
    const std::vector<float> f0 = f;
    p1eg2p2(f.data(), f.data(), 1, 1);
    const V3 s1 = frame_col(f0.data(), 1, 1), n1 = frame_col(f0.data(), 1, 3);
    const V3 s2 = frame_col(f.data(), 1, 1), b2 = frame_col(f.data(), 1, 2), n2 = frame_col(f.data(), 1, 3);
    EXPECT_NEAR(std::fabs(dot(s2, n1)), 1.0, 1e-6);
    EXPECT_NEAR(std::fabs(dot(n2, s1)), 1.0, 1e-6);
    EXPECT_GE(n2.z, 0.0);
    EXPECT_NEAR(dot(cross(s2, b2), n2), 1.0, 1e-6);
  }
}

TEST_F(FsFramesTest, SlipTrendAndPlungeFollowTheSlipVector) {
  struct Row {
    float s, d, r;
  };
  const Row rows[] = {{30, 40, 0}, {30, 40, 180}, {0, 90, 90}, {0, 90, -90}, {100, 0, 30}, {100, 0, -170},
                      {250, 60, 45}, {10, 75, -100}, {359, 30, 179}};
  for (const Row& row : rows) {
    const float s = rad(row.s), d = rad(row.d), r = rad(row.r);
    float trend = -1, plunge = -1;
    sdr2ap(&trend, &plunge, &s, &d, &r, 1);
    const V3 u = slip_vector(row.s * kD2R, row.d * kD2R, row.r * kD2R);
    const double want_pl = std::asin(u.z) / kD2R;
    EXPECT_NEAR(deg(plunge), want_pl, 1e-3) << row.s << " " << row.d << " " << row.r;
    EXPECT_GE(trend, 0.0f);
    EXPECT_LT(trend, rad(360.0f));
    if (std::fabs(want_pl) < 89.99) {
      double want_tr = std::atan2(u.y, u.x) / kD2R;
      EXPECT_LT(angdiff_deg(deg(trend), want_tr), 2e-3) << row.s << " " << row.d << " " << row.r;
    } else {
      EXPECT_EQ(trend, 0.0f);  // vertical slip: trend 0, whatever the strike
    }
  }
  // The named cases.
  const float s30 = rad(30), d40 = rad(40), r180 = rad(180);
  float tr = 0, pl = 0;
  sdr2ap(&tr, &pl, &s30, &d40, &r180, 1);
  EXPECT_NEAR(deg(tr), 210.0f, 1e-3);
  const float s0 = 0, d90 = rad(90), r90 = rad(90), rm90 = rad(-90);
  sdr2ap(&tr, &pl, &s0, &d90, &r90, 1);
  EXPECT_NEAR(deg(pl), -90.0f, 1e-3);
  sdr2ap(&tr, &pl, &s0, &d90, &rm90, 1);
  EXPECT_NEAR(deg(pl), 90.0f, 1e-3);
  EXPECT_EQ(output(), "");  // no box for any of these
}

// A plane's strike, dip and rake (degrees) in float radians, and the trend
// and plunge that sdr2ap gives its slip.
struct FloatSlip {
  float s = 0, d = 0, r = 0, trend = -1, plunge = -1;
};
FloatSlip float_slip(double s, double d, double r) {
  FloatSlip f{rad(static_cast<float>(s)), rad(static_cast<float>(d)), rad(static_cast<float>(r))};
  sdr2ap(&f.trend, &f.plunge, &f.s, &f.d, &f.r, 1);
  return f;
}

// Slips near the vertical. A slip vertical up to the rounding of its angles
// has trend 0 whatever the strike; a steep one keeps the trend of its
// horizontal part. No box for any: the ratio Q never passes 1 for a datum.
// The tolerance of the trend is that of the rounding of the angles, about
// 1e-7 rad over the cosine of the plunge, as the reference takes the degrees.
TEST_F(FsFramesTest, SteepAndVerticalSlipsGetTheTrendOfTheirHorizontalPart) {
  struct Row {
    double s, d, r;  // degrees
    bool vertical;
    double trend_tol;  // degrees
  };
  // The auxiliary planes of two focal mechanisms with a nearly flat first
  // plane: their slips plunge 89.99 degrees towards 0 and 90.
  const refgeo::Fault a270 = auxiliary_of({270, 0.01, 45}), a0 = auxiliary_of({0, 0.01, 45});
  const Row rows[] = {
      {123, 90, 90, true, 0},         {123, 90, -90, true, 0},          {300, 89.99999, 90, true, 0},
      {45, 90, -89.99999, true, 0},   {a270.strike, a270.dip, a270.rake, false, 0.05},
      {a0.strike, a0.dip, a0.rake, false, 0.05},
      {30, 90, 89.9, false, 0.01},    {30, 90, 89.977, false, 0.02},    {200, 89.99, 90.8, false, 0.01},
      {10, 89.9, -95, false, 0.01},   {250, 89.95, -89.9, false, 0.01}, {77, 89.9993, 89.9993, false, 0.6},
      {5, 89.9, 90, false, 0.01},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "s " << row.s << " d " << row.d << " r " << row.r);
    const auto [s, d, r, trend, plunge] = float_slip(row.s, row.d, row.r);
    double want_tr = 0, want_pl = 0;
    slip_angles(slip_vector(row.s * kD2R, row.d * kD2R, row.r * kD2R), want_tr, want_pl);
    // The rounding of the angles in float radians moves the plunge by
    // 2e-7 rad at most (1.2e-5 degrees); the plunge is exact from them.
    EXPECT_NEAR(deg(plunge), want_pl, 2e-5);
    if (row.vertical) {
      EXPECT_GT(std::fabs(want_pl), 89.9999);
      EXPECT_EQ(trend, 0.0f);
    } else {
      EXPECT_LT(angdiff_deg(deg(trend), want_tr), row.trend_tol) << deg(trend) << " against " << want_tr;
    }
  }
  // The two auxiliary planes: towards North and East.
  double t = 0, p = 0;
  slip_angles(refgeo::slip_of(a270), t, p);
  EXPECT_LT(angdiff_deg(t, 0), 1e-9);
  EXPECT_NEAR(p, -89.99, 1e-6);
  slip_angles(refgeo::slip_of(a0), t, p);
  EXPECT_NEAR(t, 90, 1e-9);
  EXPECT_EQ(output(), "");
}

// Slip plunges and trends at and near the vertical and the horizontal, round
// the circle, against the double-precision slip of the same (float) angles:
// vertical slips up and down (vertical planes of rake +-90, and planes and
// rakes 0.001, 0.01, 0.05 degrees from them), slips along the strike
// (rakes 0 and 180 and as near them) on planes of every dip, horizontal
// planes and those as near them. Each angle is taken from both of its
// components, so both are exact to the rounding of float (2e-7 rad for the
// plunge; 1e-6 rad for the trend, the sum of strike and angle reduced by the
// float 2 pi, and 1e-7 rad over the length of its horizontal part); a slip
// vertical up to the rounding of its angles has plunge +-90 and trend 0.
TEST_F(FsFramesTest, SlipTrendAndPlungeExactAtAndNearTheVerticalAndTheHorizontal) {
  struct Row {
    double s, d, r;  // degrees
  };
  std::vector<Row> rows;
  for (const double s : {0.0, 37.0, 90.0, 143.0, 180.0, 233.0, 270.0, 329.0, 359.95}) {
    for (const double off : {0.0, 0.001, 0.01, 0.05}) {
      for (const double r : {90.0, -90.0}) {
        rows.push_back({s, 90, r - off});
        rows.push_back({s, 90, r + off});
        rows.push_back({s, 90 - off, r});
        rows.push_back({s, 90 - off, r - off});
      }
      for (const double d : {0.0, 0.001, 0.05, 30.0, 60.0, 89.99, 90.0}) {
        for (const double r : {0.0, 180.0, -180.0}) {
          rows.push_back({s, d, r + off});
          rows.push_back({s, d, r - off});
        }
        rows.push_back({s, off, 45.0});
        rows.push_back({s, off, -135.0});
      }
    }
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "s " << row.s << " d " << row.d << " r " << row.r);
    const auto [s, d, r, trend, plunge] = float_slip(row.s, row.d, row.r);
    const V3 u = refgeo::slip_dir(s, d, r);
    double want_tr = 0, want_pl = 0;
    refgeo::az_pl(u, want_tr, want_pl);
    const double c = std::hypot(u.x, u.y);
    if (c <= 1e-6) {  // vertical up to the rounding of its angles
      EXPECT_EQ(plunge, u.z < 0 ? -anglerad.pio2 : anglerad.pio2);
      EXPECT_EQ(trend, 0.0f);
      continue;
    }
    EXPECT_NEAR(plunge, want_pl * kD2R, 2e-7);
    EXPECT_GE(trend, 0.0f);
    EXPECT_LT(trend, anglerad.pi2);
    EXPECT_LT(refgeo::angdiff(trend, want_tr * kD2R), 1e-6 + 1e-7 / c) << deg(trend) << " against " << want_tr;
  }
  EXPECT_EQ(output(), "");
}

TEST_F(FsFramesTest, CardinalLettersAtTheSectorEdges) {
  struct Row {
    float az;
    char c;
  };
  const Row rows[] = {{45, 'E'}, {135, 'S'}, {225, 'W'}, {315, 'N'}, {0, 'N'}, {360, 'N'},
                      {-10, 'N'}, {44.9f, 'N'}, {134.9f, 'E'}, {-100, 'W'}, {800, 'E'}};
  for (const Row& row : rows) {
    FText<3> c = "xyz";
    azd2cp0(c, row.az);
    EXPECT_EQ(c.sv(), std::string(1, row.c) + "  ") << row.az;
  }
}

TEST_F(FsFramesTest, EtchecoparNotationAtTheSectorEdges) {
  struct Row {
    float strike, rake;
    char dipq;
    float pitch;
    char pitchq, mv;
  };
  // Strike 0: the letter of the strike is N, of strike + 180 S.
  const Row rows[] = {
      {0, -135, 'E', 45, 'S', 'N'}, {0, -90, 'E', 90, 'N', 'N'}, {0, -45, 'E', 45, 'N', 'S'},
      {0, 0, 'E', 0, 'S', 'S'},     {0, 45, 'E', 45, 'S', 'I'},  {0, 90, 'E', 90, 'N', 'I'},
      {0, 135, 'E', 45, 'N', 'D'},  {0, 180, 'E', 0, 'N', 'D'},  {0, -180, 'E', 0, 'N', 'D'},
      {0, -170, 'E', 10, 'S', 'D'}, {350, 30, 'E', 30, 'S', 'S'}, {90, 60, 'S', 60, 'W', 'I'},
  };
  for (const Row& row : rows) {
    FText<1> dq, pq, mv;
    float pitch = 0;
    ak2etd(dq, pitch, pq, mv, row.strike, row.rake);
    SCOPED_TRACE(testing::Message() << row.strike << " " << row.rake);
    EXPECT_EQ(dq.c[0], row.dipq);
    EXPECT_NEAR(pitch, row.pitch, 1e-4);
    EXPECT_EQ(pq.c[0], row.pitchq);
    EXPECT_EQ(mv.c[0], row.mv);
  }
  // The same variable as pitch and rake.
  float pr = -120;
  FText<1> dq, pq, mv;
  ak2etd(dq, pr, pq, mv, 0, pr);
  EXPECT_NEAR(pr, 60, 1e-4);
  EXPECT_EQ(mv.c[0], 'N');
}

}  // namespace
}  // namespace qov::faulttest
