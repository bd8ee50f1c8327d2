// Angle constants, degree-radian conversions and periodic reductions against
// their single-precision values and double-precision congruences.
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "support/math_fixture.h"

namespace qov::mathtest {
namespace {

using MathAngles = MathTest;

TEST_F(MathAngles, TrigosetAnnouncesItself) {
  AngleRad saved = anglerad;
  trigoset();
  EXPECT_EQ(output(), menu_head("trigoset   ", "v8.0", "2017-03-10") + " Initializing /anglerad/ block\n");
  EXPECT_EQ(anglerad.pi, saved.pi);
}

TEST_F(MathAngles, ConstantsAreTheirSinglePrecisionValues) {
  struct Row {
    float got, want;
  };
  const AngleRad& a = anglerad;
  const Row rows[] = {
      {a.pio4, 0.785398185f}, {a.pio3, 1.04719758f},  {a.pio2, 1.57079637f},       {a.pi3o4, 2.35619450f},
      {a.pi, 3.14159274f},    {a.pi3o2, 4.71238899f}, {a.pi2, 6.28318548f},        {a.degtorad, 0.0174532924f},
      {a.radtodeg, 57.2957764f},
      {angleradi.pio4i, 0.785388172f}, {angleradi.pio3i, 1.04718757f}, {angleradi.pio2i, 1.57078636f},
      {angleradi.pi3o4i, 2.35618448f}, {angleradi.pii, 3.14158273f},   {angleradi.pi3o2i, 4.71237898f},
      {angleradi.pi2i, 6.28317547f},
      {anglerads.pio4s, 0.785408199f}, {anglerads.pio3s, 1.04720759f}, {anglerads.pio2s, 1.57080638f},
      {anglerads.pi3o4s, 2.35620451f}, {anglerads.pis, 3.14160275f},   {anglerads.pi3o2s, 4.71239901f},
      {anglerads.pi2s, 6.28319550f},
  };
  for (std::size_t k = 0; k < std::size(rows); ++k) EXPECT_EQ(rows[k].got, rows[k].want) << "row " << k;
  // pi is the float nearest to pi; radtodeg derives from it, so it is not the float nearest to 180/pi.
  EXPECT_EQ(a.pi, static_cast<float>(kPi));
  EXPECT_NE(a.radtodeg, static_cast<float>(180.0 / kPi));
}

TEST_F(MathAngles, ConversionsHitTheConstants) {
  const AngleRad& a = anglerad;
  EXPECT_EQ(rad(180.0f), a.pi);
  EXPECT_EQ(rad(90.0f), a.pio2);
  EXPECT_EQ(deg(a.pi), 180.0f);
  EXPECT_EQ(deg(a.pi2), 360.0f);
  float x = 0;
  deg2rad1(x, 45.0f);
  EXPECT_EQ(x, a.degtorad * 45.0f);

  std::vector<float> v = {-720.0f, -90.0f, 0.0f, 30.0f, 359.0f};
  const std::vector<float> orig = v;
  deg2rad(v.data(), v.data(), static_cast<int>(v.size()));
  for (std::size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(v[k], orig[k] * kPi / 180.0, 2e-6 * (1 + std::fabs(v[k])));
  rad2deg(v.data(), v.data(), static_cast<int>(v.size()));
  for (std::size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(v[k], orig[k], 1e-4 * (1 + std::fabs(orig[k])));
  deg2rad(v.data(), v.data(), 0);  // nothing for a count of zero
  for (std::size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(v[k], orig[k], 1e-4 * (1 + std::fabs(orig[k])));
}

struct RealCase {
  float in, want;
};

void expect_reduction(void (*f)(float*, const float*, float, int), float p, const std::vector<RealCase>& rows) {
  std::vector<float> x;
  for (const RealCase& r : rows) x.push_back(r.in);
  f(x.data(), x.data(), p, static_cast<int>(x.size()));  // in place
  for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_FLOAT_EQ(x[k], rows[k].want) << "input " << rows[k].in;
}

TEST_F(MathAngles, ModulrIntoZeroToPeriod) {
  const float p = anglerad.pi2;
  expect_reduction(modulr, p,
                   {{0.0f, 0.0f}, {p, 0.0f}, {7.0f, 0.716814518f}, {-1.0f, 5.28318548f}, {13.0f, 0.433629036f},
                    {-13.0f, 5.84955645f}, {3.0f, 3.0f}, {-p, 0.0f}});
  // A negative multiple of the period gives a zero with the sign of the input.
  float x = -p;
  modulr(&x, &x, p, 1);
  EXPECT_EQ(x, 0.0f);
  EXPECT_TRUE(std::signbit(x));
  // A tiny negative value rounds to the end of the period: it wraps to 0, never p.
  x = -1e-9f;
  modulr(&x, &x, p, 1);
  EXPECT_EQ(x, 0.0f);
  x = -1e-9f;
  modulr(&x, &x, 360.0f, 1);
  EXPECT_EQ(x, 0.0f);
}

TEST_F(MathAngles, ModucrIntoHalfOpenCentredRange) {
  const float p = anglerad.pi2, pi = anglerad.pi;
  expect_reduction(moducr, p,
                   {{0.0f, 0.0f}, {pi, pi}, {-pi, pi}, {4.0f, -2.28318548f}, {-4.0f, 2.28318548f}, {p, 0.0f},
                    {7.0f, 0.716814518f}, {-7.0f, -0.716814518f}});
}

TEST_F(MathAngles, ModulroFromAnOrigin) {
  float x[] = {190.0f, 180.0f, -180.0f, -190.0f, 0.0f, 540.0f};
  const float want[] = {-170.0f, -180.0f, -180.0f, 170.0f, 0.0f, -180.0f};
  modulro(x, x, 360.0f, -180.0f, 6);
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(x[k], want[k]) << k;
}

TEST_F(MathAngles, ModuriIntoOneToPeriod) {
  int v[] = {1, 2, 3, 4, 6, 0, -1, -3, 7, -4};
  const int want[] = {1, 2, 3, 1, 3, 3, 2, 3, 1, 2};
  moduri(v, v, 3, 10);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(v[k], want[k]) << k;
}

// Every reduction is congruent to its input and lies in its interval, on
// values well spread over many periods.
TEST_F(MathAngles, ReductionsAreCongruentAndInRange) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> dist(-1000.0f, 1000.0f);
  const float p = anglerad.pi2;
  for (int t = 0; t < 2000; ++t) {
    const float x = dist(gen);
    float r0, rc, ro;
    modulr(&r0, &x, p, 1);
    moducr(&rc, &x, p, 1);
    modulro(&ro, &x, 360.0f, -180.0f, 1);
    EXPECT_TRUE(r0 >= 0.0f && r0 < p) << x;
    EXPECT_TRUE(rc > -0.5f * p && rc <= 0.5f * p) << x;
    EXPECT_TRUE(ro >= -180.0f && ro < 180.0f) << x;
    for (double r : {static_cast<double>(r0), static_cast<double>(rc)}) {
      const double q = (static_cast<double>(x) - r) / p;
      EXPECT_NEAR(q, std::round(q), 1e-6) << x;
    }
    const double q = (static_cast<double>(x) - ro) / 360.0;
    EXPECT_NEAR(q, std::round(q), 1e-6) << x;
  }
}

TEST_F(MathAngles, NotANumberStaysAndZeroCountDoesNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float a = nan, b = nan, c = nan;
  modulr(&a, &a, anglerad.pi2, 1);
  moducr(&b, &b, anglerad.pi2, 1);
  modulro(&c, &c, 360.0f, -180.0f, 1);
  EXPECT_TRUE(std::isnan(a));
  EXPECT_TRUE(std::isnan(b));
  EXPECT_TRUE(std::isnan(c));

  float x = 100.0f, y = 100.0f;
  int i = 100, j = 100;
  modulr(&x, &x, anglerad.pi2, 0);
  moducr(&x, &x, anglerad.pi2, -1);
  modulro(&y, &y, 360.0f, 0.0f, 0);
  moduri(&i, &j, 3, 0);
  EXPECT_EQ(x, 100.0f);
  EXPECT_EQ(y, 100.0f);
  EXPECT_EQ(i, 100);
}

}  // namespace
}  // namespace qov::mathtest
