// The engine driven as the search and the analysis drive it: faults made by
// the fault set's own generator routines, tensors by the stress set's, the
// set-up refreshed with mode 3, then every level; the results against the
// textbook stresses computed from the angles alone, in double precision.
#include "support/misfit_fixture.h"

namespace qov::misfittest {
namespace {

// S1 and S2 of the Euler angles (theta, phi, psi) of a stress frame: the
// columns R e3 and R e1 of R = Rz(theta) Rx(phi) Rz(psi).
void principal_axes(double th, double ph, double ps, V3& s1, V3& s2) {
  s1 = {std::sin(ph) * std::sin(th), -std::sin(ph) * std::cos(th), std::cos(ph)};
  s2 = {std::cos(ps) * std::cos(th) - std::cos(ph) * std::sin(th) * std::sin(ps),
        std::cos(ph) * std::cos(th) * std::sin(ps) + std::cos(ps) * std::sin(th), std::sin(ps) * std::sin(ph)};
}

class EngineDriverTest : public MisfitTest {
 protected:
  // Two-plane data as the generator builds them: random planes, their frames,
  // the auxiliary planes and their angles.
  static void generate_faults(int n) {
    fault_type(300, n);
    FsBlk1& b = fsblk1;
    float* s1 = fsrcol(fscol(b.ivazi(1)));
    float* d1 = fsrcol(fscol(b.ivdip(1)));
    float* r1 = fsrcol(fscol(b.ivrak(1)));
    fsrand3(s1, d1, r1, kMaxFs, 1, n);
    float* mr = fsrcol(10);
    for (int i = 0; i < n; ++i) mr[i] = -r1[i];
    eu2se123(fseg(1), s1, d1, mr, n, kMaxFs);
    p1eg2p2(fseg(2), fseg(1), n, kMaxFs);
    float* s2 = fsrcol(fscol(b.ivazi(2)));
    float* d2 = fsrcol(fscol(b.ivdip(2)));
    float* r2 = fsrcol(fscol(b.ivrak(2)));
    se1232eu(s2, d2, r2, fseg(2), n, kMaxFs);
    for (int i = 0; i < n; ++i) r2[i] = -r2[i];
    float period = rad(360.0f);
    modulr(s2, s2, period, n);
    moducr(r2, r2, period, n);
    output();
  }
  static float* stt_col(int v) { return sttrcol(sttcol(v)); }
  static void generate_tensors(int m) {
    stress_type(200, m);
    SttBlk1& b = sttblk1;
    sttrand3(stt_col(b.ivthestt), stt_col(b.ivphistt), stt_col(b.ivpsistt), stt_col(b.ivr0stt), kSttMax, 1, m);
    eu2se231(b.sgstt.data(), stt_col(b.ivthestt), stt_col(b.ivphistt), stt_col(b.ivpsistt), m, kSttMax);
  }
};

TEST_F(EngineDriverTest, GeneratedDataAgainstTheStressesOfTheirAngles) {
  rand(41);
  const int n = 250, m = 30;
  generate_faults(n);
  generate_tensors(m);
  float pct = 0;
  int iftmg = 0, ifp = 0, iftm = 0;
  setup(100, 1, 4, 1);
  sfsinv4(pct, iftmg, ifp, iftm, 6, 3);  // as the commands do on entry
  ASSERT_EQ(output(), "");
  ASSERT_EQ(fsinvblk.n2inva, n);
  sttonfs2(1, m, 4);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(sttblk2.varsttnam(sttblk1.ivftmstt).str(), "ftm4.100.0");
  const FsxsttBlk& rb = fsxsttblk;
  int unsheared = 0;
  for (int it = 1; it <= m; ++it) {
    V3 s1, s2;
    principal_axes(sttblk1.rstt(it, sttcol(sttblk1.ivthestt)), sttblk1.rstt(it, sttcol(sttblk1.ivphistt)),
                   sttblk1.rstt(it, sttcol(sttblk1.ivpsistt)), s1, s2);
    const double r = r0(it);
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
      float best = 180;
      for (int p = 1; p <= 2; ++p) {
        const double st = strike(i, p), dp = dip(i, p), rk = rake(i, p);
        const V3 nrm = normal_of(st, dp), slip = slip_dir(st, dp, rk);
        const V3 t = dot(s1, nrm) * s1 + (1 - r) * dot(s2, nrm) * s2;
        const double sn = dot(t, nrm);
        const V3 shear = t - sn * nrm;
        const double tau = norm(shear);
        const double angle = std::atan2(norm(cross(shear, slip)), dot(shear, slip)) / kD2R;
        EXPECT_NEAR(res(i, it, rb.ktau(p)), tau, 1e-5) << it << " " << i << " " << p;
        EXPECT_NEAR(res(i, it, rb.ksign(p)), sn, 1e-5);
        best = std::min(best, res(i, it, rb.kdrake(p)));
        const Sheared sh = sheared(tau, 1e-5);
        if (sh == Sheared::No) {
          // No shear: the worst angle, and no predicted rake.
          ++unsheared;
          EXPECT_EQ(res(i, it, rb.kdrake(p)), 180.0f) << it << " " << i << " " << p;
          EXPECT_EQ(res(i, it, rb.kprake(p)), 0.0f);
        }
        if (sh != Sheared::Yes) continue;
        // The direction of the shear to its rounding over tau, at 0 and 180 too.
        const double tolc = 1e-5 / tau + 1e-6;
        EXPECT_NEAR(res(i, it, rb.kdrake(p)) * kD2R, angle * kD2R, 2 * tolc) << it << " " << i << " " << p;
        EXPECT_LT(angdiff(res(i, it, rb.kprake(p)), rake_of(shear, st, dp)), 2 * tolc + 1e-5) << it << " " << i;
      }
      EXPECT_EQ(res(i, it, rb.kerr), best);
      sum += best;
    }
    EXPECT_NEAR(ftm(it), sum / n, 1e-3);
  }
  EXPECT_GT(unsheared, 0);  // generated data meet planes without shear too
}

}  // namespace
}  // namespace qov::misfittest
