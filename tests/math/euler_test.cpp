// Euler angles and frames against Rz(theta) Rx(phi) Rz(psi) built in double
// precision: frames, inverses, angles from axes and the two normalisations.
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/math_fixture.h"

namespace qov::mathtest {
namespace {

using MathEuler = MathTest;
using refgeo::kD2R;

M3 euler(double t, double p, double s) { return mul(mul(rz(t), rx(p)), rz(s)); }

// The 2-3-1 frame of M: columns M e3, M e1, M e2.
M3 order231(const M3& m) {
  M3 f;
  for (int i = 1; i <= 3; ++i) {
    f(i, 1) = m(i, 3);
    f(i, 2) = m(i, 1);
    f(i, 3) = m(i, 2);
  }
  return f;
}

struct Triple {
  float t, p, s;
};

std::vector<Triple> grid() {
  std::vector<Triple> v;
  const float vals[] = {-7.0f, -3.0f, -1.2f, 0.0f, 0.4f, 1.5707964f, 2.5f, 3.1415927f, 4.0f, 6.5f};
  for (float t : vals)
    for (float p : vals)
      for (float s : vals) v.push_back({t, p, s});
  return v;
}

void build(void (*f)(float*, const float*, const float*, const float*, int, int), const std::vector<Triple>& in,
           std::vector<float>& se) {
  std::vector<float> t, p, s;
  for (const Triple& x : in) {
    t.push_back(x.t);
    p.push_back(x.p);
    s.push_back(x.s);
  }
  se.assign(9 * in.size(), 0.0f);
  const int n = static_cast<int>(in.size());
  f(se.data(), t.data(), p.data(), s.data(), n, n);
}

TEST_F(MathEuler, FramesAreTheEulerRotationInBothColumnOrders) {
  const std::vector<Triple> g = grid();
  std::vector<float> se123, se231;
  build(eu2se123, g, se123);
  build(eu2se231, g, se231);
  for (std::size_t i = 0; i < g.size(); ++i) {
    const M3 m = euler(g[i].t, g[i].p, g[i].s);
    EXPECT_LT(maxdiff(&se123[9 * i], m), 1e-6) << i;
    EXPECT_LT(maxdiff(&se231[9 * i], order231(m)), 1e-6) << i;
    const M3 f = to_m3(&se123[9 * i]);
    EXPECT_NEAR(det(f), 1.0, 1e-6);
    EXPECT_LT(orthonormality_error(f), 1e-6);
    EXPECT_NEAR(det(to_m3(&se231[9 * i])), 1.0, 1e-6);
  }
}

TEST_F(MathEuler, FrameBuildersRespectTheCapacity) {
  float se[18];
  std::fill(se, se + 18, -5.0f);
  const float t[2] = {0.1f, 0.2f}, p[2] = {0.3f, 0.4f}, s[2] = {0.5f, 0.6f};
  eu2se123(se, t, p, s, 2, 1);  // more data than room: only the first frame
  EXPECT_LT(maxdiff(se, euler(0.1f, 0.3f, 0.5f)), 1e-6);
  EXPECT_EQ(se[9], -5.0f);
  eu2se231(se, t, p, s, 0, 2);
  EXPECT_EQ(se[9], -5.0f);
}

// Frames to angles and back: the same frame, and for 0 < phi < pi the same
// triple with theta and psi in (-pi, pi].
TEST_F(MathEuler, InversesRoundTrip) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<float> ang(-3.1f, 3.1f), dip(0.05f, 3.09f);
  const int n = 500;
  std::vector<float> t(n), p(n), s(n), se123(9 * n), se231(9 * n);
  for (int i = 0; i < n; ++i) {
    t[i] = ang(gen);
    p[i] = dip(gen);
    s[i] = ang(gen);
  }
  eu2se123(se123.data(), t.data(), p.data(), s.data(), n, n);
  eu2se231(se231.data(), t.data(), p.data(), s.data(), n, n);
  std::vector<float> t1(n), p1(n), s1(n), t2(n), p2(n), s2(n);
  se1232eu(t1.data(), p1.data(), s1.data(), se123.data(), n, n);
  se2312eu(t2.data(), p2.data(), s2.data(), se231.data(), n, n);
  EXPECT_EQ(output(), "");
  for (int i = 0; i < n; ++i) {
    for (auto [tt, pp, ss] : {Triple{t1[i], p1[i], s1[i]}, Triple{t2[i], p2[i], s2[i]}}) {
      EXPECT_NEAR(tt, t[i], 2e-5) << i;
      EXPECT_NEAR(pp, p[i], 2e-5) << i;
      EXPECT_NEAR(ss, s[i], 2e-5) << i;
      EXPECT_TRUE(tt > -kPi - 1e-6 && tt <= kPi + 1e-6);
      EXPECT_TRUE(ss > -kPi - 1e-6 && ss <= kPi + 1e-6);
    }
  }
}

// Frames at and near phi = 0 and pi, built in double precision and rounded
// to floats, give angles whose frame is that frame again: theta and psi
// alone may be ill-defined there, the rotation is not.
TEST_F(MathEuler, InversesKeepTheFrameAtAndNearTheVertical) {
  const double phis[] = {0, 0.001, 0.01, 0.05, 0.5, 30, 89.95, 90, 91, 150, 179.5, 179.95, 179.99, 179.999, 180};
  const double psis[] = {0, 45, 135, -100, 180};
  for (int order : {123, 231}) {
    for (double phi : phis)
      for (double theta = 0; theta < 360; theta += 30)
        for (double psi : psis) {
          const M3 m = euler(theta * kD2R, phi * kD2R, psi * kD2R);
          const M3 d = order == 123 ? m : order231(m);
          float se[9];
          for (int k = 0; k < 9; ++k) se[k] = static_cast<float>(d.e[k]);
          float t, p, s;
          (order == 123 ? se1232eu : se2312eu)(&t, &p, &s, se, 1, 1);
          const M3 back = euler(t, p, s);
          const M3 want = order == 123 ? back : order231(back);
          SCOPED_TRACE(testing::Message() << order << " theta " << theta << " phi " << phi << " psi " << psi);
          EXPECT_LT(maxdiff(se, want), 4e-7);
          EXPECT_NEAR(p, phi * kD2R, 2e-7);
          EXPECT_TRUE(t > -kPi - 1e-6 && t <= kPi + 1e-6);
          EXPECT_TRUE(s > -kPi - 1e-6 && s <= kPi + 1e-6);
        }
  }
  EXPECT_EQ(output(), "");
}

// From sin(phi) = 1/2 on (phi 30 degrees from 0 or pi) psi is resolved to
// its rounding: frames built in double precision from float angles, their
// sine just above 1/2, rounded to floats, give psi within one float step of
// the angle they were built from (|psi| from 0.5 to 3.1, steps of 6e-8 and
// 2.4e-7). Its difference from theta in the in-plane block gives it only to
// several steps.
TEST_F(MathEuler, PsiFromSineOneHalfOnIsWithinAFloatStep) {
  std::mt19937 gen(1);
  std::uniform_real_distribution<double> u(0, 1);
  int far = 0;
  for (int i = 0; i < 1000; ++i) {
    const double sine = 0.5005 + 0.06 * u(gen);
    const float t = static_cast<float>(2 * kPi * u(gen) - kPi);
    const float p = static_cast<float>(i % 2 ? std::asin(sine) : kPi - std::asin(sine));
    const double mag = 0.5 + 2.6 * u(gen);
    const float s = static_cast<float>(u(gen) < 0.5 ? mag : -mag);
    const float step = std::nextafter(std::fabs(s), 4.0f) - std::fabs(s);
    const M3 m = euler(t, p, s);
    for (int order : {123, 231}) {
      const M3 d = order == 123 ? m : order231(m);
      float se[9];
      for (int k = 0; k < 9; ++k) se[k] = static_cast<float>(d.e[k]);
      float tt, pp, ss;
      (order == 123 ? se1232eu : se2312eu)(&tt, &pp, &ss, se, 1, 1);
      const double err = std::fabs(static_cast<double>(ss) - static_cast<double>(s));
      if (err > step && ++far <= 10)
        ADD_FAILURE() << order << " sin(phi) " << sine << " psi " << s << " off by " << err / step << " steps";
    }
  }
  EXPECT_EQ(far, 0);
  EXPECT_EQ(output(), "");
}

// The frames the program makes by products of rounded matrices: the P, B, T
// frame of a pure normal fault dipping 45 degrees has S1 vertical to
// rounding (cos(phi) one step below 1, the elements beside it noise), and the
// frames of dips a little off 45 degrees have S1 just off the vertical.
TEST_F(MathEuler, ProductFramesNearTheVerticalKeepTheirAxes) {
  float qe[9];
  m33yrot(qe, -anglerad.pio4);
  for (double dip : {45.0, 44.999, 45.001, 44.99, 45.01, 44.95, 45.05})
    for (double strike = 0; strike < 360; strike += 15) {
      const float st = rad(static_cast<float>(strike)), dp = rad(static_cast<float>(dip)), nr = rad(90.0f);
      float eg[9], sg[9];
      eu2se123(eg, &st, &dp, &nr, 1, 1);
      mnpxmpq(sg, eg, qe, 3, 3, 3);
      float t, p, s, back[9];
      se2312eu(&t, &p, &s, sg, 1, 1);
      eu2se231(back, &t, &p, &s, 1, 1);
      const refgeo::Axes want = refgeo::pbt_of({strike, dip, -90});
      SCOPED_TRACE(testing::Message() << "strike " << strike << " dip " << dip);
      const refgeo::V3 axes[3] = {want.s1, want.s2, want.s3};
      for (int k = 0; k < 3; ++k) {
        const refgeo::V3 got = {back[3 * k], back[3 * k + 1], back[3 * k + 2]};
        EXPECT_LT(refgeo::norm(got - axes[k]), 1e-6) << "S" << k + 1;
      }
      // phi is the angle of S1 from the vertical.
      EXPECT_NEAR(p, std::fabs(dip - 45) * kD2R, 1e-6);
    }
  EXPECT_EQ(output(), "");
}

// A frame whose cos(phi) is a float step from 1 and whose off-axis elements
// are rounding noise is degenerate: theta 0, phi 0 or pi, psi from the
// in-plane elements, as for an element of exactly +-1.
TEST_F(MathEuler, AFrameDegenerateWithinRoundingIsTheDegenerateCase) {
  const float c = std::cos(0.7f), sn = std::sin(0.7f), e = 3e-8f, one = 0.99999994f;
  // 1-2-3: (Rz(0.7) with column 3 (e, -e, one)); phi = pi: rows (c, s, .), (s, -c, .).
  float up[9] = {c, sn, -e, -sn, c, e, e, -e, one};
  float dn[9] = {c, sn, e, sn, -c, -e, e, e, -one};
  float t, p, s;
  se1232eu(&t, &p, &s, up, 1, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(p, 0.0f);
  EXPECT_NEAR(s, 0.7f, 1e-7);
  se1232eu(&t, &p, &s, dn, 1, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(p, anglerad.pi);
  EXPECT_NEAR(s, -0.7f, 1e-7);
  // 2-3-1: S1 (e, e, one), S2 (c, s, e), S3 (-s, c, -e).
  float sg[9] = {e, e, one, c, sn, e, -sn, c, -e};
  se2312eu(&t, &p, &s, sg, 1, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(p, 0.0f);
  EXPECT_NEAR(s, 0.7f, 1e-7);
  // A sine well above rounding with the cosine rounded to exactly 1 (phi =
  // 1.7e-4) is not degenerate: phi comes from the sine.
  const float h = 1.7e-4f;
  float tilt[9] = {1, 0, 0, 0, 1, h, 0, -h, 1};  // Rx(h) to first order
  se1232eu(&t, &p, &s, tilt, 1, 1);
  EXPECT_NEAR(p, h, 1e-9);
  EXPECT_NEAR(t, 0.0f, 1e-7);
  EXPECT_NEAR(s, 0.0f, 1e-7);
  EXPECT_EQ(output(), "");
}

TEST_F(MathEuler, InverseReducesThetaAndHandlesTheVerticalCases) {
  const float pi = anglerad.pi;
  struct Row {
    float t, p, s;     // construction
    float wt, wp, ws;  // se1232eu
  };
  const Row rows[] = {
      {7.0f, 0.8f, 0.3f, 7.0f - 2 * pi, 0.8f, 0.3f},
      {3 * pi / 2, 1.0f, 0.2f, -pi / 2, 1.0f, 0.2f},  // strike 3 pi/2 comes back as -pi/2
      {0.7f, 0.0f, 0.5f, 0.0f, 0.0f, 1.2f},           // phi = 0: only theta + psi
      {2.5f, 0.0f, 1.5f, 0.0f, 0.0f, 4.0f - 2 * pi},  // ... reduced into (-pi, pi]
  };
  for (const Row& r : rows) {
    float se[9], t, p, s;
    eu2se123(se, &r.t, &r.p, &r.s, 1, 1);
    se1232eu(&t, &p, &s, se, 1, 1);
    EXPECT_NEAR(t, r.wt, 2e-6) << r.t;
    EXPECT_NEAR(p, r.wp, 2e-6) << r.t;
    EXPECT_NEAR(s, r.ws, 2e-6) << r.t;
  }
  EXPECT_EQ(output(), "");
}

TEST_F(MathEuler, IdentityFrame) {
  float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  float t, p, s;
  se1232eu(&t, &p, &s, id, 1, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(p, 0.0f);
  EXPECT_EQ(s, 0.0f);
  se2312eu(&t, &p, &s, id, 1, 1);
  EXPECT_EQ(t, anglerad.pio2);
  EXPECT_EQ(p, anglerad.pio2);
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(output(), "");
}

TEST_F(MathEuler, MinusOneIsPhiPiWithoutMessage) {
  // Rz(0.4) Rx(pi): rows (c, s, 0), (s, -c, 0), (0, 0, -1).
  const float c = std::cos(0.4f), sn = std::sin(0.4f);
  float se[9] = {c, sn, 0, sn, -c, 0, 0, 0, -1};
  float t, p, s;
  se1232eu(&t, &p, &s, se, 1, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(p, anglerad.pi);
  EXPECT_NEAR(s, -0.4f, 1e-6);
  EXPECT_EQ(output(), "");
}

std::string lab_real(const std::string& label, const char* value, const std::string& tail = "") {
  return " " + label + " " + value + (tail.empty() ? "" : " " + tail) + "\n";
}

TEST_F(MathEuler, ElementJustPastOneIsResetWithAWarning) {
  float se[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1.0000005f};
  float t = 9, p = 9, s = 9;
  se1232eu(&t, &p, &s, se, 1, 1);
  EXPECT_EQ(se[8], 1.0f);
  EXPECT_EQ(p, 0.0f);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(output(), warning_head("se1232eu   ") + " data number =      1\n Vertical s3\n" +
                          lab_real("1 < se(3,3) =", " 1.00000", "< 1+eps") +
                          lab_real("===> reset se(3,3) =", " 1.00000") + rule('/'));
}

TEST_F(MathEuler, ElementsBeyondTheLimitAreResetWithAnError) {
  struct Row {
    float elem;
    bool error;
    std::string value_line;
  };
  const Row rows[] = {
      {1.00001f, true, lab_real("1 < se(3,1) =", " 1.00001")},
      {-1.0000005f, false, lab_real("-1-eps < se(3,1) =", "-1.00000", "< -1")},
      {-1.00001f, true, lab_real("se(3,1) =", "-1.00001", "< -1")},
      // The limit itself, 1 + 8 ulp, still counts as a warning.
      {1.0f + 8.0f * 0x1p-23f, false, lab_real("1 < se(3,1) =", " 1.00000", "< 1+eps")},
      // One ulp past it is an error; the same limit holds below -1.
      {1.0f + 9.0f * 0x1p-23f, true, lab_real("1 < se(3,1) =", " 1.00000")},
      {-1.0f - 8.0f * 0x1p-23f, false, lab_real("-1-eps < se(3,1) =", "-1.00000", "< -1")},
      {-1.0f - 9.0f * 0x1p-23f, true, lab_real("se(3,1) =", "-1.00000", "< -1")},
  };
  for (const Row& r : rows) {
    // A 2-3-1 frame with S1 vertical (down or up), its cos(phi) rounded past 1.
    const float u = r.elem > 0 ? 1.0f : -1.0f;
    float se[9] = {0, 0, r.elem, 1, 0, 0, 0, u, 0};
    float t, p, s;
    se2312eu(&t, &p, &s, se, 1, 1);
    EXPECT_EQ(se[2], u);
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(p, r.elem > 0 ? 0.0f : anglerad.pi);
    EXPECT_NEAR(s, 0.0f, 1e-7);  // angle of (se(1,2), +-se(2,2)) = (1, 0)
    const std::string head = r.error ? error_head("se2312eu   ") : warning_head("se2312eu   ");
    const std::string tail = r.error ? rule('*') : rule('/');
    EXPECT_EQ(output(), head + " data number =      1\n Vertical s1\n" + r.value_line +
                            lab_real("===> reset se(3,1) =", r.elem > 0 ? " 1.00000" : "-1.00000") + tail)
        << r.elem;
  }
}

TEST_F(MathEuler, ResetIsWrittenIntoTheCallersFrame) {
  float se[18] = {0, 0, 1.00001f, 1, 0, 0, 0, 1, 0,   // 2-3-1 frame with S1 vertical, rounded past 1
                  0, 0, -1.0000004f, 1, 0, 0, 0, -1, 0};
  float t[2], p[2], s[2];
  se2312eu(t, p, s, se, 2, 2);
  EXPECT_EQ(se[2], 1.0f);
  EXPECT_EQ(se[11], -1.0f);
  EXPECT_EQ(p[0], 0.0f);
  EXPECT_EQ(p[1], anglerad.pi);
  const std::string out = output();
  EXPECT_NE(out.find(" data number =      2\n"), std::string::npos);
}

TEST_F(MathEuler, NotANumberGivesZerosAndAnError) {
  float se[9] = {1, 0, 0, 0, 1, 0, 0, 0, std::numeric_limits<float>::quiet_NaN()};
  float t = 9, p = 9, s = 9;
  se1232eu(&t, &p, &s, se, 1, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(p, 0.0f);
  EXPECT_EQ(s, 0.0f);
  const std::string out = output();
  EXPECT_EQ(out.substr(0, error_head("se1232eu   ").size()), error_head("se1232eu   "));
  const std::string body =
      " FAILED TEST\n COULD NOT LOCATE se(3,3) IN [-1,1]\n data number =      1\n";
  EXPECT_NE(out.find(body), std::string::npos) << out;
  EXPECT_NE(out.find(" => SETTING ARBITRARY VALUES:\n theta =  0.00000\n phi   =  0.00000\n psi   =  0.00000\n" +
                     rule('*')),
            std::string::npos)
      << out;
}

// ---- angles from axes ------------------------------------------------------

// A direction perpendicular to (a1, p1), at the angle w about it.
void perpendicular(double a1, double p1, double w, double& a2, double& p2) {
  double u[3];
  direction(a1, p1, u);
  // Two unit vectors perpendicular to u.
  double e[3] = {-std::sin(a1), std::cos(a1), 0};
  double f[3] = {u[1] * e[2] - u[2] * e[1], u[2] * e[0] - u[0] * e[2], u[0] * e[1] - u[1] * e[0]};
  double v[3];
  for (int k = 0; k < 3; ++k) v[k] = std::cos(w) * e[k] + std::sin(w) * f[k];
  p2 = std::asin(v[2]);
  a2 = std::atan2(v[1], v[0]);
}

TEST_F(MathEuler, AxesToAnglesGiveFramesWithThoseAxes) {
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> az(0, 2 * kPi), pl(-kPi / 2, kPi / 2), w(0, 2 * kPi);
  const int n = 400;
  std::vector<float> a1(n), p1(n), a2(n), p2(n), t(n), p(n), s(n), se(9 * n);
  for (int i = 0; i < n; ++i) {
    const double x1 = az(gen), y1 = pl(gen);
    double x2, y2;
    perpendicular(x1, y1, w(gen), x2, y2);
    a1[i] = static_cast<float>(x1);
    p1[i] = static_cast<float>(y1);
    a2[i] = static_cast<float>(x2);
    p2[i] = static_cast<float>(y2);
  }
  const std::vector<float> a2in = a2, p2in = p2;
  ap2eu231(t.data(), p.data(), s.data(), a1.data(), p1.data(), a2.data(), p2.data(), n, n);
  eu2se231(se.data(), t.data(), p.data(), s.data(), n, n);
  for (int i = 0; i < n; ++i) {
    EXPECT_TRUE(t[i] >= 0.0f && t[i] < anglerad.pi2);
    EXPECT_TRUE(p[i] >= 0.0f && p[i] <= anglerad.pi);
    double d1[3], d2[3], d2in[3];
    direction(a1[i], p1[i], d1);
    direction(a2[i], p2[i], d2);
    direction(a2in[i], p2in[i], d2in);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(se[9 * i + k], d1[k], 1e-5) << i;
      EXPECT_NEAR(se[9 * i + 3 + k], d2[k], 1e-5) << i;
      EXPECT_NEAR(d2[k], d2in[k], 1e-6) << i;  // S2 re-expressed, the same direction
    }
  }
}

TEST_F(MathEuler, AxesToAnglesEdgeCases) {
  const AngleRad& a = anglerad;
  struct Row {
    float az1, pl1, az2, pl2;
    float wt, wp;  // expected theta, phi (negative: not checked)
  };
  const Row rows[] = {
      {0.5f, a.pio2, 1.0f, 0.0f, -1, 0.0f},                   // vertical S1: arctangent form
      {0.5f, -a.pi / 6, 0.5f + a.pio2, 0.0f, -1, 2 * a.pi / 3},  // arcsine form
      {0.5f, 2 * a.pi / 3, 0.5f + a.pio2, 0.0f, 0.5f - a.pio2 + a.pi2, a.pi / 6},  // past the vertical
  };
  for (const Row& r : rows) {
    float az2 = r.az2, pl2 = r.pl2, t, p, s;
    ap2eu231(&t, &p, &s, &r.az1, &r.pl1, &az2, &pl2, 1, 1);
    if (r.wt >= 0) {
      EXPECT_NEAR(t, r.wt, 2e-6);
    }
    EXPECT_NEAR(p, r.wp, 2e-6);
    float se[9];
    eu2se231(se, &t, &p, &s, 1, 1);
    double d1[3], d2[3];
    direction(r.az1, r.pl1, d1);
    direction(r.az2, r.pl2, d2);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(se[k], d1[k], 1e-6) << r.pl1;
      EXPECT_NEAR(se[3 + k], d2[k], 1e-6) << r.pl1;
    }
  }
  // A plunge of S2 past the vertical is re-expressed in the caller's arrays.
  float az1 = 0.0f, pl1 = 0.0f, az2 = 0.3f, pl2 = 2 * a.pi / 3, t, p, s;
  ap2eu231(&t, &p, &s, &az1, &pl1, &az2, &pl2, 1, 1);
  EXPECT_NEAR(pl2, a.pi / 3, 1e-6);
  EXPECT_NEAR(az2, 0.3f + a.pi, 1e-6);
}

// Perpendicular axes at, and 0.001, 0.01, 0.05 degree from, the vertical and
// the horizontal (S1 downward and upward, S2 about it), at azimuths round
// the circle: the frame has those two axes.
TEST_F(MathEuler, AxesAtAndNearTheVerticalAndHorizontalGiveTheirFrame) {
  const double plunges[] = {90, 89.999, 89.99, 89.95, 60,      30.001, 29.999, 0.05,   0.01,    0.001,
                            0,  -0.001, -0.01, -0.05, -29.999, -60,    -89.95, -89.99, -89.999, -90};
  const double ws[] = {0, 30, 89.95, 89.99, 89.999, 90, 90.001, 90.01, 135, 180, 269.95, 270};
  for (double pl : plunges)
    for (double az = 0; az < 360; az += 30)
      for (double w : ws) {
        const refgeo::V3 u = refgeo::axis_dir(az, pl), v = refgeo::normal_axis(az, pl, w);
        double az2d, pl2d;
        refgeo::az_pl(v, az2d, pl2d);
        const float az1 = static_cast<float>(az * kD2R), pl1 = static_cast<float>(pl * kD2R);
        float az2 = static_cast<float>(az2d * kD2R), pl2 = static_cast<float>(pl2d * kD2R), t, p, s, se[9];
        ap2eu231(&t, &p, &s, &az1, &pl1, &az2, &pl2, 1, 1);
        eu2se231(se, &t, &p, &s, 1, 1);
        SCOPED_TRACE(testing::Message() << "S1 " << az << " " << pl << " w " << w);
        EXPECT_LT(refgeo::norm(refgeo::V3{se[0], se[1], se[2]} - u), 1e-6);
        EXPECT_LT(refgeo::norm(refgeo::V3{se[3], se[4], se[5]} - v), 1e-6);
        EXPECT_TRUE(t >= 0.0f && t < anglerad.pi2);
        EXPECT_TRUE(p >= 0.0f && p <= anglerad.pi);
      }
}

// Axes read a degree or more from perpendicular keep the rule of their
// branch: S2 keeps its azimuth when the line of S1 plunges 30 degrees or
// more, its plunge otherwise, and lies on the side of the axis read.
TEST_F(MathEuler, AxesOffTheRightAngleKeepTheAzimuthOrThePlungeOfS2) {
  struct Row {
    double az1, pl1, az2, pl2;
    bool keeps_azimuth;
  };
  const Row rows[] = {
      {0, 60, 95, 5, true},        // stored S2 (95, 2.88)
      {0, -60, 95, 5, true},       // S1 up: the same line
      {200, -89, 10, 3, true},     // S1 up, near the vertical
      {30, 20, 250, -40, false},   // S2 far from S1's azimuth, upward
      {30, 20, 170, 35, false},    // far, downward
      {30, -20, 100, -40, false},  // S1 up, S2 near its azimuth
      {300, 10, 40, 70, false},
  };
  for (const Row& r : rows) {
    const float az1 = static_cast<float>(r.az1 * kD2R), pl1 = static_cast<float>(r.pl1 * kD2R);
    float az2 = static_cast<float>(r.az2 * kD2R), pl2 = static_cast<float>(r.pl2 * kD2R), t, p, s, se[9];
    ap2eu231(&t, &p, &s, &az1, &pl1, &az2, &pl2, 1, 1);
    eu2se231(se, &t, &p, &s, 1, 1);
    const refgeo::V3 s1 = {se[0], se[1], se[2]}, s2 = {se[3], se[4], se[5]};
    const refgeo::V3 read = refgeo::axis_dir(r.az2, r.pl2);
    SCOPED_TRACE(testing::Message() << "S1 " << r.az1 << " " << r.pl1 << " S2 " << r.az2 << " " << r.pl2);
    ASSERT_GT(std::fabs(refgeo::dot(refgeo::axis_dir(r.az1, r.pl1), read)), 0.01);  // off the right angle
    EXPECT_LT(refgeo::norm(s1 - refgeo::axis_dir(r.az1, r.pl1)), 1e-6);
    EXPECT_LT(std::fabs(refgeo::dot(s1, s2)), 1e-6);
    EXPECT_GT(refgeo::dot(s2, read), 0.5);
    double a, q;
    refgeo::az_pl(s2, a, q);
    if (r.keeps_azimuth) {
      EXPECT_LT(refgeo::angdiff(a * kD2R, r.az2 * kD2R), 2e-6);
    } else {
      EXPECT_NEAR(q, r.pl2, 1e-4);
    }
  }
  // The stored axes of the first row.
  float az1 = 0, pl1 = rad(60.0f), az2 = rad(95.0f), pl2 = rad(5.0f), t, p, s, se[9];
  ap2eu231(&t, &p, &s, &az1, &pl1, &az2, &pl2, 1, 1);
  eu2se231(se, &t, &p, &s, 1, 1);
  EXPECT_NEAR(std::asin(se[5]) / kD2R, 2.881, 5e-4);
}

TEST_F(MathEuler, AxesADegreeOffPerpendicularGiveFiniteAngles) {
  // S1 plunging 20 degrees allows S2 at most 70 degrees: 71 pushes the arcsine past 1.
  const float d = anglerad.degtorad;
  for (float pl2deg : {71.0f, -71.0f, 70.5f, 89.0f}) {
    float az1 = 30 * d, pl1 = 20 * d, az2 = 210 * d, pl2 = pl2deg * d, t, p, s;
    ap2eu231(&t, &p, &s, &az1, &pl1, &az2, &pl2, 1, 1);
    EXPECT_TRUE(std::isfinite(t) && std::isfinite(p) && std::isfinite(s)) << pl2deg;
    EXPECT_NEAR(std::fabs(s), anglerad.pio2, 1e-6) << pl2deg;
  }
}

// ---- normalisations ----------------------------------------------------------

TEST_F(MathEuler, NormalisationsKeepTheFrameAndReachTheirRanges) {
  std::mt19937 gen(3);
  std::uniform_real_distribution<float> any(-20.0f, 20.0f);
  const int n = 1000;
  std::vector<float> t(n), p(n), s(n);
  for (int i = 0; i < n; ++i) {
    t[i] = any(gen);
    p[i] = any(gen);
    s[i] = any(gen);
  }
  std::vector<float> before(9 * n), after(9 * n);
  eu2se231(before.data(), t.data(), p.data(), s.data(), n, n);
  eu2neu(t.data(), p.data(), s.data(), n);
  eu2se231(after.data(), t.data(), p.data(), s.data(), n, n);
  const float pi = anglerad.pi, pi2 = anglerad.pi2, h = anglerad.pio2;
  for (int i = 0; i < n; ++i) {
    EXPECT_TRUE(t[i] >= 0 && t[i] < pi2) << t[i];
    EXPECT_TRUE(p[i] >= 0 && p[i] <= pi) << p[i];
    EXPECT_TRUE(s[i] > -pi && s[i] <= pi) << s[i];
    EXPECT_LT(maxdiff(&after[9 * i], to_m3(&before[9 * i])), 1e-5) << i;
  }
  eu2s13upeu(t.data(), p.data(), s.data(), n);
  eu2se231(after.data(), t.data(), p.data(), s.data(), n, n);
  for (int i = 0; i < n; ++i) {
    EXPECT_TRUE(t[i] >= 0 && t[i] < pi2) << t[i];
    EXPECT_TRUE(p[i] >= 0 && p[i] <= h) << p[i];
    EXPECT_TRUE(s[i] >= -h && s[i] <= h) << s[i];
    const float* f = &after[9 * i];
    EXPECT_GE(f[2], 0.0f);  // S1 plunges downwards
    EXPECT_GE(f[8], 0.0f);  // S3 too
    const M3 m = to_m3(f);
    EXPECT_NEAR(det(m), 1.0, 1e-5);
    for (int k = 0; k < 3; ++k) {  // every axis keeps its line
      double dot = 0;
      for (int j = 0; j < 3; ++j) dot += static_cast<double>(f[3 * k + j]) * before[9 * i + 3 * k + j];
      EXPECT_NEAR(std::fabs(dot), 1.0, 1e-5) << i;
    }
  }
}

TEST_F(MathEuler, NormalisationEdgeCases) {
  const AngleRad& a = anglerad;
  // phi = 3 pi/2: phi pi/2, theta moved by pi, psi + pi reduced.
  float t = 1.0f, p = 3 * a.pi / 2, s = 2.5f;
  eu2neu(&t, &p, &s, 1);
  EXPECT_NEAR(t, 1.0f + a.pi, 1e-6);
  EXPECT_NEAR(p, a.pio2, 1e-6);
  EXPECT_NEAR(s, 2.5f + a.pi - a.pi2, 1e-6);
  // theta exactly pi with phi > pi stays inside [0, 2 pi).
  t = a.pi;
  p = 4.0f;
  s = 0.0f;
  eu2neu(&t, &p, &s, 1);
  EXPECT_TRUE(t >= 0.0f && t < a.pi2) << t;
  EXPECT_EQ(t, 0.0f);
  // theta exactly pi with phi > pi/2 goes down to 0.
  t = a.pi;
  p = 2.0f;
  s = 0.1f;
  eu2s13upeu(&t, &p, &s, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_NEAR(p, a.pi - 2.0f, 1e-6);
  EXPECT_NEAR(s, -0.1f, 1e-7);
  // The limits themselves stay.
  float tt[3] = {1, 1, 1}, pp[3] = {a.pio2, 0.3f, 0.3f}, ss[3] = {0.0f, a.pio2, -a.pio2};
  eu2s13upeu(tt, pp, ss, 3);
  EXPECT_EQ(pp[0], a.pio2);
  EXPECT_EQ(ss[1], a.pio2);
  EXPECT_EQ(ss[2], -a.pio2);
  EXPECT_EQ(tt[0], 1.0f);
}

}  // namespace
}  // namespace qov::mathtest
