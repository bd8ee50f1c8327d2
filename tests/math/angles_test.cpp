// Angle constants, conversions, periodic reductions and the digits tables write,
// against single-precision values, double-precision congruences, the record layer.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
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

// The digits that the record layer writes for x in degrees with three
// decimals ("(f12.3)", rounded from the exact value, ties to even), as a
// whole number of thousandths; the sign of the text kept apart.
long long record_units(float degrees, bool& minus) {
  char t[13];
  EXPECT_EQ(fio::write_text(t, 12, "(f12.3)", {degrees}), fio::kOk);
  std::string s(t, 12);
  minus = s.find('-') != std::string::npos;
  s.erase(s.find('.'), 1);
  return std::llabs(std::stoll(s));
}

// The thousandths of a degree that a table writes: those of the record
// layer for the degrees of rad2deg, with no sign on a zero and 0 for an
// angle that rounds up to its period.
TEST_F(MathAngles, WrittenThousandthsAreThoseOfTheRecordLayer) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<float> turn(-7.0f, 7.0f), tiny(-3e-5f, 3e-5f);
  const float top = anglerad.pi2, half = anglerad.pi;
  int zeros = 0, periods = 0;
  for (int t = 0; t < 6000; ++t) {
    float x = t % 3 == 0 ? turn(gen) : tiny(gen);
    if (t % 3 == 2) x = (t % 2 ? top : half) + x;  // about 360 and 180 degrees
    float d = 0;
    rad2deg(&d, &x, 1);
    bool minus = false;
    const long long want = record_units(d, minus);
    for (int period : {0, 180, 360}) {
      const double u = rad2units(x, 3, period);
      long long w = minus ? -want : want;
      if (w == 1000LL * period) w = 0;
      EXPECT_EQ(u, static_cast<double>(w)) << x << " period " << period;
      EXPECT_FALSE(std::signbit(u) && u == 0.0) << x;
    }
    zeros += want == 0;
    periods += want == 360000 || want == 180000;
  }
  EXPECT_GT(zeros, 100);
  EXPECT_GT(periods, 100);
  // Halfway between two thousandths: to the even one, as the record layer
  // writes it (1/16 and 3/16 of a degree).
  for (double tie : {0.0625, 0.1875}) {
    float x = static_cast<float>(tie / 57.29577951308232);
    for (int n = 0; n < 64 && static_cast<double>(deg(x)) != tie; ++n)
      x = std::nextafter(x, deg(x) < tie ? 1.0f : 0.0f);
    ASSERT_EQ(static_cast<double>(deg(x)), tie);
    EXPECT_EQ(rad2units(x, 3, 0), tie == 0.0625 ? 62.0 : 188.0);
    EXPECT_EQ(rad2units(-x, 3, 0), tie == 0.0625 ? -62.0 : -188.0);
  }
  EXPECT_EQ(rad2units(-1e-9f, 3, 0), 0.0);
  EXPECT_FALSE(std::signbit(rad2units(-1e-9f, 3, 0)));
  EXPECT_EQ(rad2units(top, 3, 360), 0.0);
  EXPECT_EQ(rad2units(top, 3, 0), 360000.0);
  EXPECT_EQ(rad2units(-half, 3, 180), -180000.0);  // only the period itself is 0
  EXPECT_EQ(rad2units(rad(-999.0f), 3, 180), -999000.0);
  EXPECT_EQ(rad2units(rad(12.3456f), 1, 360), 123.0);
  EXPECT_TRUE(std::isnan(rad2units(std::numeric_limits<float>::quiet_NaN(), 3, 360)));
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
