// Stresses on fault planes against the textbook Cauchy formulas in double
// precision: slip-shear angle, shear and normal stress, predicted rake and
// matching ratio; the levels and planes written, the refusals, the tolerances.
#include "support/misfit_fixture.h"

#include <algorithm>

#include "dialog/dialog.h"

namespace qov::misfittest {
namespace {

class PlaneStressTest : public MisfitTest {
 protected:
  // Every result column 1..10 of tensors 1..m and faults 1..n set to a mark.
  static void mark(int n, int m, float value) {
    for (int it = 1; it <= m; ++it)
      for (int col = 1; col <= 10; ++col)
        for (int i = 1; i <= n; ++i) res(i, it, col) = value;
  }
  // The columns among 1..10 that differ from the mark somewhere.
  static std::vector<int> changed(int n, int m, float value) {
    std::vector<int> cols;
    for (int col = 1; col <= 10; ++col) {
      bool c = false;
      for (int it = 1; it <= m && !c; ++it)
        for (int i = 1; i <= n && !c; ++i) c = res(i, it, col) != value;
      if (c) cols.push_back(col);
    }
    return cols;
  }
  static const FsxsttBlk& rb() { return fsxsttblk; }
};

// The worked cases: principal axes, plane and ratio -> angle, predicted rake,
// shear stress, normal stress and matching ratio.
TEST_F(PlaneStressTest, WorkedCases) {
  struct Case {
    V3 s1, s2;
    double r0, strike, dip, rake;
    double angle, prake, tau, sign, match;
  } cases[] = {
      {{0, 0, 1}, {1, 0, 0}, 0.5, 0, 60, -90, 0, -90, 0.433, 0.25, kR0Below},   // S2 in the plane: no ratio
      {{0, 0, 1}, {1, 0, 0}, 0.5, 45, 60, -90, 33.69, -56.31, 0.3903, 0.4375, 1.0},
      {{0, 0, 1}, {1, 0, 0}, 0.2, 45, 60, -90, 53.13, -36.87, 0.433, 0.55, 1.0},
  };
  fault_type(100, 1);
  stress_type(200, 1);
  for (const Case& c : cases) {
    set_plane(1, 1, c.strike, c.dip, c.rake);
    set_tensor(1, c.s1, c.s2, c.r0);
    setup(100, 1, 1, 1);
    sttonfs2(1, 1, 4);
    EXPECT_EQ(output(), "");
    // The textbook reference agrees with the listed values ...
    const Resolved ref = resolve_ref(sg(1), c.r0, frame(1, 1));
    EXPECT_NEAR(ref.angle, c.angle, 0.005);
    EXPECT_NEAR(rake_of(ref.shear, c.strike * kD2R, c.dip * kD2R) / kD2R, c.prake, 0.005);
    EXPECT_NEAR(ref.tau, c.tau, 5e-4);
    EXPECT_NEAR(ref.sign, c.sign, 5e-4);
    // ... and so does the engine.
    EXPECT_NEAR(res(1, 1, rb().kdrake(1)), c.angle, 0.005) << c.strike << " " << c.r0;
    EXPECT_NEAR(res(1, 1, rb().kprake(1)) / kD2R, c.prake, 0.005);
    EXPECT_NEAR(res(1, 1, rb().ktau(1)), c.tau, 5e-4);
    EXPECT_NEAR(res(1, 1, rb().ksign(1)), c.sign, 5e-4);
    EXPECT_NEAR(res(1, 1, rb().kr0match(1)), c.match, 1e-6);
    EXPECT_FLOAT_EQ(res(1, 1, rb().kerr), res(1, 1, rb().kdrake(1)));
    EXPECT_FLOAT_EQ(ftm(1), res(1, 1, rb().kdrake(1)));
  }
}

// Shear stress exactly along or against the slip: no report, and the
// predicted rake is the observed one or the opposite direction.
TEST_F(PlaneStressTest, ShearAlongAndAgainstTheSlip) {
  fault_type(100, 2);
  stress_type(200, 1);
  set_plane(1, 1, 0, 60, -90);
  set_plane(2, 1, 0, 60, 90);
  set_tensor(1, {0, 0, 1}, {1, 0, 0}, 0.5);
  setup(100, 1, 1, 1);
  sttonfs2(1, 1, 3);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(res(1, 1, rb().kdrake(1)), 0.0f);
  EXPECT_EQ(res(1, 1, rb().kprake(1)), rake(1, 1));
  EXPECT_EQ(res(2, 1, rb().kdrake(1)), 180.0f);
  EXPECT_NEAR(res(2, 1, rb().kprake(1)), -kPi / 2, 1e-6);
}

// Textbook geometries whose stresses vanish within rounding: a vertical plane
// containing a vertical S2 has no matching ratio, and a plane normal to a
// principal axis has no shear stress: the worst angle, no predicted rake and
// no ratio, whatever the sign of the rounding.
TEST_F(PlaneStressTest, ZeroWithinRoundingMeansNone) {
  fault_type(100, 3);
  stress_type(200, 2);
  // Frames as the fault set builds them, with its rounding.
  const float s[3] = {static_cast<float>(30 * kD2R), static_cast<float>(115 * kD2R), static_cast<float>(250 * kD2R)};
  const float d[3] = {static_cast<float>(90 * kD2R), static_cast<float>(90 * kD2R), static_cast<float>(90 * kD2R)};
  const float mr[3] = {static_cast<float>(-10 * kD2R), static_cast<float>(-170 * kD2R), static_cast<float>(-80 * kD2R)};
  for (int i = 1; i <= 3; ++i) {
    strike(i, 1) = s[i - 1];
    dip(i, 1) = d[i - 1];
    rake(i, 1) = -mr[i - 1];
  }
  eu2se123(frame(1, 1), s, d, mr, 3, 3);
  const double a = 20 * kD2R;
  set_tensor(1, {std::cos(a), std::sin(a), 0}, {0, 0, 1}, 0.3);
  // Tensor 2: a frame from Euler angles, and planes normal to its S1, S2, S3.
  const float th = 0.7f, ph = 1.1f, ps = -0.4f;
  eu2se231(sg(2), &th, &ph, &ps, 1, 1);
  r0(2) = 0.6f;
  setup(100, 1, 1, 1);
  sttonfs2(1, 1, 4);
  for (int i = 1; i <= 3; ++i) {
    const float* e = frame(i, 1);
    const double v = dot(column(sg(1), 1), column(e, 1)) * dot(column(sg(1), 1), column(e, 2));
    const double w = dot(column(sg(1), 0), column(e, 0)) * dot(column(sg(1), 0), column(e, 2));
    EXPECT_LT(std::fabs(v), 1e-6) << i;
    EXPECT_EQ(res(i, 1, rb().kr0match(1)), w < 0 ? kR0Against : kR0Below) << i;
  }
  for (int k = 0; k < 3; ++k) {
    // Plane k: normal Sk, slip and B along the other two axes.
    float* e = frame(1, 1);
    const float* f = sg(2);
    const int axes[3][3] = {{1, 2, 0}, {2, 0, 1}, {0, 1, 2}};
    for (int c = 0; c < 3; ++c)
      for (int j = 0; j < 3; ++j) e[3 * c + j] = f[3 * axes[k][c] + j];
    rake(1, 1) = 0.7f;
    sttonfs2(2, 2, 4);
    EXPECT_LT(res(1, 2, rb().ktau(1)), 1e-6) << "normal S" << k + 1;
    EXPECT_EQ(res(1, 2, rb().kdrake(1)), 180.0f) << "normal S" << k + 1;
    EXPECT_EQ(res(1, 2, rb().kprake(1)), 0.0f) << "normal S" << k + 1;
    EXPECT_EQ(res(1, 2, rb().kr0match(1)), kR0Below) << "normal S" << k + 1;
    EXPECT_EQ(res(1, 2, rb().kerr), 180.0f) << "normal S" << k + 1;
  }
  EXPECT_EQ(output(), "");
}

// The smallest shear with a direction is where its derivation puts it: a
// plane turned from S3 so that its shear is a tenth below that carries
// none (the worst angle, no rake, no ratio), a tenth above it its angle.
TEST_F(PlaneStressTest, ShearTooSmallForItsDirectionIsNone) {
  EXPECT_NEAR(kTauZero, refgeo::kNoShear, 1e-8);
  fault_type(100, 2);
  stress_type(200, 1);
  set_tensor(1, {1, 0, 0}, {0, 1, 0}, 0.5);
  // Strike 90 and dip g: the normal (sin g, 0, cos g), the shear sin(2g) / 2.
  const double below = std::asin(2 * 0.9 * refgeo::kNoShear) / 2, above = std::asin(2 * 1.1 * refgeo::kNoShear) / 2;
  set_plane(1, 1, 90, below / kD2R, 50);
  set_plane(2, 1, 90, above / kD2R, 50);
  setup(100, 1, 1, 1);
  sttonfs2(1, 1, 4);
  EXPECT_EQ(output(), "");
  const Resolved lo = resolve_ref(sg(1), 0.5, frame(1, 1)), hi = resolve_ref(sg(1), 0.5, frame(2, 1));
  EXPECT_NEAR(lo.tau, 0.9 * refgeo::kNoShear, 1e-7);
  EXPECT_NEAR(hi.tau, 1.1 * refgeo::kNoShear, 1e-7);
  EXPECT_EQ(res(1, 1, rb().kdrake(1)), 180.0f);
  EXPECT_EQ(res(1, 1, rb().kerr), 180.0f);
  EXPECT_EQ(res(1, 1, rb().kprake(1)), 0.0f);
  EXPECT_EQ(res(1, 1, rb().kr0match(1)), kR0Below);
  EXPECT_NEAR(res(2, 1, rb().kdrake(1)), hi.angle, 0.01);
  EXPECT_LT(hi.angle, 170.0);
  EXPECT_NEAR(res(2, 1, rb().kprake(1)), rake_of(hi.shear, strike(2, 1), dip(2, 1)), 1e-3);
  EXPECT_FLOAT_EQ(ftm(1), (180.0f + res(2, 1, rb().kdrake(1))) / 2);
}

// Faults whose slip is turned by a given angle, to either side, from the
// shear stress that their tensor resolves on their plane: the slip-shear
// angle, the per-fault error, the global misfit and the predicted rake of
// every fault under every tensor against the double-precision values, at
// every level and lane width, exact to the rounding of the data at and near
// 0 and 180 degrees too (an arc cosine of the cosine t1 / tau would give 0
// for 0.001 degrees, and steps of 0.02 near 0 and 180).
class SlipShearAngleTest : public PlaneStressTest {
 protected:
  void TearDown() override {
    setsttonfs2lanes(0);
    PlaneStressTest::TearDown();
  }
};

TEST_F(SlipShearAngleTest, ExactAtAndNearZeroAndHalfTurnAtEveryLevelAndWidth) {
  using refgeo::Fault;
  using refgeo::Tensor;
  const Tensor tensors[] = {{37, 52, -23, 0.4}, {120, 70, 15, 0.75}};
  const double planes[][2] = {{30, 60}, {200, 35}, {95, 80}};
  const double angles[] = {0, 0.0005, 0.001, 0.005, 0.01, 0.05, 0.5, 30, 90, 150, 179.5, 179.95, 179.99, 179.999, 180};
  std::vector<Fault> faults;
  std::vector<int> owner;
  std::vector<double> nominal;
  for (int k = 0; k < 2; ++k)
    for (const auto& pl : planes)
      for (double a : angles)
        for (double side : {1.0, -1.0}) {
          const Fault f0{pl[0], pl[1], 0};
          const Tensor& t = tensors[k];
          ASSERT_GT(refgeo::shear_stress(f0, t), 0.1) << pl[0] << " " << pl[1];
          const double rho = rake_of(refgeo::shear_of(f0, t), pl[0] * kD2R, pl[1] * kD2R) / kD2R;
          double r = rho + side * a;
          r -= 360 * std::round(r / 360);
          faults.push_back({pl[0], pl[1], r});
          owner.push_back(k + 1);
          nominal.push_back(a);
        }
  // One more, the first again: 181 faults leave a partial group in every width.
  faults.push_back(faults.front());
  owner.push_back(owner.front());
  nominal.push_back(nominal.front());
  const int n = static_cast<int>(faults.size());
  fault_type(100, n);
  for (int i = 1; i <= n; ++i) {
    const Fault& f = faults[static_cast<std::size_t>(i - 1)];
    set_plane(i, 1, f.strike, f.dip, f.rake);
  }
  stress_type(200, 2);
  for (int it = 1; it <= 2; ++it) {
    const Tensor& t = tensors[it - 1];
    set_tensor(it, refgeo::axis_vector(t, 1), refgeo::axis_vector(t, 2), t.r0);
  }
  // The angles as built, in double precision.
  for (int i = 0; i < n; ++i) {
    const double a = refgeo::slip_shear_angle(faults[static_cast<std::size_t>(i)], tensors[owner[i] - 1]);
    ASSERT_NEAR(a, nominal[static_cast<std::size_t>(i)], 1e-9) << i;
  }
  setup(100, 1, 1, 1);
  // The data are floats: frames within 6e-8 of the textbook vectors, which
  // turns the shear (0.1 or more) by less than 1e-6 radians.
  const double tol = 1e-4;
  int compared = 0;
  for (int lanes : {1, 4, 8, 16}) {
    if (!sttonfs2lanesok(lanes)) continue;
    ASSERT_TRUE(setsttonfs2lanes(lanes));
    for (int level = 1; level <= 4; ++level) {
      mark(n, 2, -7.0f);
      sttonfs2(1, 2, level);
      EXPECT_EQ(output(), "");
      for (int it = 1; it <= 2; ++it) {
        double sum = 0;
        for (int i = 1; i <= n; ++i) {
          const Fault& f = faults[static_cast<std::size_t>(i - 1)];
          const Tensor& t = tensors[it - 1];
          const double want = refgeo::misfit_angle(f, t);
          const std::string at = "lanes " + std::to_string(lanes) + " level " + std::to_string(level) + " tensor " +
                                 std::to_string(it) + " fault " + std::to_string(i) + " angle " + std::to_string(want);
          EXPECT_NEAR(res(i, it, rb().kdrake(1)), want, tol) << at;
          EXPECT_NEAR(res(i, it, rb().kerr), want, tol) << at;
          sum += want;
          if (level >= 3) {
            const double rho = rake_of(refgeo::shear_of(f, t), f.strike * kD2R, f.dip * kD2R);
            EXPECT_LT(angdiff(res(i, it, rb().kprake(1)), rho), tol * kD2R) << at;
          }
          ++compared;
        }
        EXPECT_NEAR(ftm(it), sum / n, 1e-3) << "lanes " << lanes << " level " << level << " tensor " << it;
      }
    }
  }
  EXPECT_GE(compared, 2 * 4 * 2 * n);
}

// Random planes and tensors against the double-precision Cauchy stresses.
TEST_F(PlaneStressTest, RandomFramesAgainstTheTextbookFormulas) {
  std::mt19937 gen(11);
  const int n = 300, m = 40;
  random_faults(gen, 300, n);
  random_tensors(gen, m);
  setup(100, 1, 1, 1);
  sttonfs2(1, m, 4);
  EXPECT_EQ(output(), "");
  int checked = 0, unsheared = 0;
  for (int it = 1; it <= m; ++it) {
    for (int i = 1; i <= n; ++i) {
      for (int p = 1; p <= 2; ++p) {
        const Resolved ref = resolve_ref(sg(it), r0(it), frame(i, p));
        const float drake = res(i, it, rb().kdrake(p)), prake = res(i, it, rb().kprake(p));
        EXPECT_NEAR(res(i, it, rb().ktau(p)), ref.tau, 2e-6);
        EXPECT_NEAR(res(i, it, rb().ksign(p)), ref.sign, 2e-6);
        ASSERT_GE(drake, 0.0f);
        ASSERT_LE(drake, 180.0f);
        ++checked;
        const Sheared sh = sheared(ref.tau, 2e-6);
        if (sh == Sheared::No) {
          // No shear to the written digits: the worst angle, no rake, no ratio.
          ++unsheared;
          EXPECT_EQ(drake, 180.0f) << it << " " << i << " " << p;
          EXPECT_EQ(prake, 0.0f);
          EXPECT_EQ(res(i, it, rb().kr0match(p)), kR0Below);
        }
        if (sh != Sheared::Yes) continue;
        // Single precision resolves the shear stress to about 1e-6 of the
        // stress scale, and so its direction to that over tau: the cosine of
        // the angle and the angle itself, at and near 0 and 180 too.
        const double tolc = 2e-6 / ref.tau + 1e-6;
        EXPECT_NEAR(std::cos(drake * kD2R), std::cos(ref.angle * kD2R), tolc) << it << " " << i << " " << p;
        EXPECT_NEAR(drake * kD2R, ref.angle * kD2R, 2 * tolc) << it << " " << i << " " << p;
        EXPECT_GT(prake, -kPi);
        EXPECT_LE(prake, kPi);
        const double rho = rake_of(ref.shear, strike(i, p), dip(i, p));
        EXPECT_LT(angdiff(prake, rho), 2 * tolc + 1e-6) << it << " " << i << " " << p;
      }
    }
  }
  EXPECT_EQ(checked, n * m * 2);
  EXPECT_GT(unsheared, 0);  // random data meet planes without shear too
}

// The engine's values are those of the formulas run one at a time in single
// precision; its slip-shear angle is the exact angle of the shear's two
// components so formed (their direction, in double precision), in the
// program's degrees, to a few units in its last place: also at and near 0
// and 180 degrees, where an arc cosine of their quotient resolves only
// steps of about 0.02 degrees.
TEST_F(PlaneStressTest, VectorLoopMatchesTheStraightforwardFormulas) {
  std::mt19937 gen(5);
  const int n = 203, m = 9;  // a count of faults that leaves a partial group
  random_faults(gen, 300, n);
  random_tensors(gen, m);
  setup(100, 1, 1, 1);
  sttonfs2(1, m, 4);
  output();
  const float radtodeg = anglerad.radtodeg, degtorad = anglerad.degtorad;
  // A float's last place is 2^-24 to 2^-23 of it; the angle comes within 4 x 2^-24.
  const double rel = 4 * std::ldexp(1.0, -24);
  double worst = 0;
  int near_ends = 0;
  for (int it = 1; it <= m; ++it) {
    float a[9];
    mnntransp(a, sg(it), 3);
    const float f = 1.0f - r0(it);
    for (int i = 1; i <= n; ++i) {
      for (int p = 1; p <= 2; ++p) {
        float mm[9];
        mnpxmpq(mm, a, frame(i, p), 3, 3, 3);
        const auto M = [&](int j, int k) { return mm[3 * (k - 1) + (j - 1)]; };
        float t[3];
        for (int k = 1; k <= 3; ++k) t[k - 1] = M(1, 3) * M(1, k) + f * M(2, 3) * M(2, k);
        const float tau = std::sqrt(t[0] * t[0] + t[1] * t[1]);
        EXPECT_EQ(res(i, it, rb().ktau(p)), tau);
        EXPECT_EQ(res(i, it, rb().ksign(p)), t[2]);
        const float drake = res(i, it, rb().kdrake(p));
        if (tau > kTauZero) {
          const double exact = std::atan2(std::fabs(double{t[1]}), double{t[0]}) * double{radtodeg};
          const double off = std::fabs(drake - exact) / std::fmax(exact, 1e-30);
          worst = std::max(worst, off);
          EXPECT_LE(off, rel) << it << " " << i << " " << p << ": " << drake << " for " << exact;
          if (exact < 1 || exact > 179) ++near_ends;
        } else {
          EXPECT_EQ(drake, 180.0f);  // no shear: the worst angle
        }
        // The predicted rake before and after the reduction into (-pi, pi].
        const float dr = res(i, it, rb().kdrake(p)) * degtorad;
        float pr = tau > kTauZero ? (t[1] >= 0.0f ? rake(i, p) - dr : rake(i, p) + dr) : 0.0f;
        moducr(&pr, &pr, rad(360.0f), 1);
        EXPECT_EQ(res(i, it, rb().kprake(p)), pr);
        const float u = M(1, 2) * M(1, 3), v = M(2, 2) * M(2, 3);
        float s = kR0Below;
        if (std::fabs(v) > kR0SlopeZero) {
          s = 1.0f + u / v;
          if (s > 1.0f) s = kR0Above;
          else if (s < 0.0f) s = kR0Below;
        }
        const float aa = M(1, 1) * M(1, 3), bb = M(2, 1) * M(2, 3);
        if ((aa + bb) - s * bb < 0.0f) s = kR0Against;
        if (tau <= kTauZero) s = kR0Below;
        EXPECT_EQ(res(i, it, rb().kr0match(p)), s);
      }
    }
  }
  EXPECT_LE(worst, rel);
  EXPECT_GT(near_ends, 0);
}

// Wherever the matching ratio is a ratio, the shear stress at that ratio is
// parallel to the observed slip; the markers agree with the exact solution.
TEST_F(PlaneStressTest, MatchingRatioReproducesTheObservedRake) {
  std::mt19937 gen(23);
  const int n = 400, m = 25;
  random_faults(gen, 300, n);
  random_tensors(gen, m);
  setup(100, 1, 1, 1);
  sttonfs2(1, m, 4);
  output();
  int ratios = 0, markers[3] = {0, 0, 0};
  for (int it = 1; it <= m; ++it) {
    const V3 s1 = column(sg(it), 0), s2 = column(sg(it), 1);
    for (int i = 1; i <= n; ++i) {
      for (int p = 1; p <= 2; ++p) {
        const float* eg = frame(i, p);
        const V3 e1 = column(eg, 0), e2 = column(eg, 1), e3 = column(eg, 2);
        const float s = res(i, it, rb().kr0match(p));
        // tau23(r) = u + (1 - r) v and tau13(r) = a + (1 - r) b, exactly.
        const double u = dot(s1, e2) * dot(s1, e3), v = dot(s2, e2) * dot(s2, e3);
        const double a = dot(s1, e1) * dot(s1, e3), b = dot(s2, e1) * dot(s2, e3);
        const double rstar = 1 + u / v;
        // A plane without shear at the tensor's own ratio has none.
        const Sheared sh = sheared(resolve_ref(sg(it), r0(it), eg).tau, 2e-6);
        if (sh == Sheared::No) {
          EXPECT_EQ(s, kR0Below) << it << " " << i << " " << p;
        }
        if (sh != Sheared::Yes) continue;
        if (s >= 0.0f && s <= 1.0f) {
          ++ratios;
          const V3 t = traction(sg(it), s, e3);
          const V3 shear = t - dot(t, e3) * e3;
          const double tau = norm(shear);
          if (tau < 1e-3) continue;
          const double rho = rake_of(shear, strike(i, p), dip(i, p));
          EXPECT_LT(angdiff(rho, rake(i, p)), 1e-5 + 1e-6 / tau) << it << " " << i << " " << p << " r=" << s;
        } else if (s == kR0Against) {
          ++markers[2];
          // The value the sense was tested on: the ratio, or the marker it became.
          const double before = std::fabs(v) <= kR0SlopeZero ? kR0Below
                                : rstar > 1                   ? kR0Above
                                : rstar < 0                   ? kR0Below
                                                              : rstar;
          const double w = a + (1 - before) * b;
          if (std::fabs(w) > 1e-5 && std::fabs(rstar) > 1e-4 && std::fabs(rstar - 1) > 1e-4) {
            EXPECT_LT(w, 0) << it << " " << i << " " << p;
          }
        } else if (s == kR0Above) {
          ++markers[1];
          if (std::fabs(rstar - 1) > 1e-4) {
            EXPECT_GT(rstar, 1) << it << " " << i << " " << p;
          }
        } else {
          ASSERT_EQ(s, kR0Below);
          ++markers[0];
          if (std::fabs(v) > 1e-5 && std::fabs(rstar) > 1e-4) {
            EXPECT_LT(rstar, 0) << it << " " << i << " " << p;
          }
        }
      }
    }
  }
  // Random data meet every outcome.
  EXPECT_GT(ratios, 100);
  for (int k = 0; k < 3; ++k) EXPECT_GT(markers[k], 100) << k;
}

// Which columns each level writes, for which planes.
TEST_F(PlaneStressTest, LevelsAndPlanes) {
  std::mt19937 gen(3);
  const int n = 37, m = 3;
  constexpr float kMark = -7.0f;
  random_faults(gen, 300, n);
  random_tensors(gen, m);
  struct Case {
    int level, ifp;
    std::vector<int> cols;
  } cases[] = {
      {1, 1, {1}},
      {1, 2, {6}},
      {0, 2, {6}},
      {5, 1, {1}},
      {1, 3, {1, 6}},
      {1, 4, {1, 6}},
      {2, 2, {1, 2, 3, 6, 7, 8}},
      {3, 1, {1, 2, 3, 4, 6, 7, 8, 9}},
      {4, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    setup(100, 1, c.ifp, 1);
    mark(n, m, kMark);
    sttonfs2(1, m, c.level);
    EXPECT_EQ(changed(n, m, kMark), c.cols) << "level " << c.level << " plane choice " << c.ifp;
  }
  // Levels 0 and 5 give exactly the angles of level 1.
  setup(100, 1, 2, 1);
  sttonfs2(1, m, 1);
  std::vector<float> first(fsxsttcol(1, 6), fsxsttcol(1, 6) + n);
  for (int level : {0, 5}) {
    mark(n, m, kMark);
    sttonfs2(1, m, level);
    EXPECT_EQ(std::vector<float>(fsxsttcol(1, 6), fsxsttcol(1, 6) + n), first) << level;
  }
  // With one plane per datum no level writes the plane-2 columns.
  random_faults(gen, 100, n);
  setup(100, 1, 1, 1);
  for (int level = 1; level <= 4; ++level) {
    mark(n, m, kMark);
    sttonfs2(1, m, level);
    const std::vector<int> cols = changed(n, m, kMark);
    EXPECT_TRUE(std::all_of(cols.begin(), cols.end(), [](int c) { return c <= 5; })) << level;
    EXPECT_EQ(cols.size(), level == 4 ? 5u : static_cast<std::size_t>(level == 1 ? 1 : level + 1)) << level;
  }
  output();
}

TEST_F(PlaneStressTest, RefusesDataWithoutSlipOrWithoutAxes) {
  std::mt19937 gen(8);
  random_tensors(gen, 2);
  fault_type(400, 5);
  setup(100, 1, 1, 1);
  mark(5, 2, 3.0f);
  res(1, 1, 11) = 4.0f;
  ftm(1) = 12.0f;
  sttblk2.varsttnam(sttblk1.ivftmstt) = "old";
  sttonfs2(1, 2, 4);
  const std::string expect_fault =
      " Data name = FAULT PLANE              \n Data ID   =  400\n INCORRECT DATA TYPE\n NEED FAULT + SLIP DATA\n"
      " ===> EXITING WITHOUT ACTION\n";
  std::string out = output();
  EXPECT_NE(out.find(expect_fault), std::string::npos) << out;
  EXPECT_EQ(count_of(out, "WARNING"), 1);
  EXPECT_EQ(count_of(out, " sttonfs "), 1);
  EXPECT_TRUE(changed(5, 2, 3.0f).empty());
  EXPECT_EQ(res(1, 1, 11), 4.0f);
  EXPECT_EQ(ftm(1), 12.0f);
  EXPECT_EQ(sttblk2.varsttnam(sttblk1.ivftmstt).str(), "old       ");

  random_faults(gen, 100, 5);
  stress_type(0, 0);
  sttonfs2(1, 2, 4);
  out = output();
  EXPECT_NE(out.find(" Data name = STRESS (NONE YET)        \n Data ID   =    0\n INCORRECT DATA TYPE\n"
                     " NEED R0 + AXIS DATA\n ===> EXITING WITHOUT ACTION\n"),
            std::string::npos)
      << out;
  EXPECT_TRUE(changed(5, 2, 3.0f).empty());
}

// An empty range still names the misfit variable; an empty fault set stores nothing.
TEST_F(PlaneStressTest, EmptyRangesAndEmptyFaultSet) {
  std::mt19937 gen(4);
  random_faults(gen, 100, 6);
  random_tensors(gen, 3);
  setup(50, 1, 1, 1);
  mark(6, 3, 2.0f);
  ftm(2) = 8.0f;
  sttblk2.varsttnam(sttblk1.ivftmstt) = "old";
  sttonfs2(3, 2, 4);
  EXPECT_EQ(output(), "");
  EXPECT_TRUE(changed(6, 3, 2.0f).empty());
  EXPECT_EQ(ftm(2), 8.0f);
  EXPECT_EQ(sttblk2.varsttnam(sttblk1.ivftmstt).str(), "ftm1.50.0%");

  fault_type(100, 0);
  setup(100, 1, 1, 1);
  res(1, 1, 11) = 5.0f;
  sttonfs2(1, 3, 4);
  EXPECT_EQ(output(), "");
  EXPECT_TRUE(changed(6, 3, 2.0f).empty());
  EXPECT_EQ(res(1, 1, 11), 5.0f);
  for (int it = 1; it <= 3; ++it) EXPECT_EQ(ftm(it), 0.0f);
}

TEST(Arccosine, ClampsAndAgreesBetweenLanes) {
  std::vector<float> x = {-2.0f, -1.0f, -0.999f, -0.5f, -0.25f, -0.0f, 0.0f, 1e-30f, 0.3f, 0.5f, 0.75f, 1.0f, 3.0f};
  std::vector<float> y(x.size());
  acosv(y.data(), x.data(), static_cast<int>(x.size()));
  for (std::size_t k = 0; k < x.size(); ++k) {
    EXPECT_EQ(y[k], acosfs(x[k])) << x[k];
    EXPECT_LE(ulps(y[k], std::acos(std::clamp(x[k], -1.0f, 1.0f))), 1) << x[k];
  }
  EXPECT_EQ(acosfs(1.0f), 0.0f);
  EXPECT_EQ(acosfs(-1.0f), std::acos(-1.0f));
  EXPECT_EQ(acosfs(3.0f), 0.0f);
}

}  // namespace
}  // namespace qov::misfittest
