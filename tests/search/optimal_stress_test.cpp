// Optimal stress tensors from faults against textbook mechanics: the
// Mohr-Coulomb optimum found by brute force, the angle of S1 with the plane,
// the shear along the slip, the normalised frames, the worked cases and the
// tensor ids of the result page.
#include <cstdio>
#include <random>

#include "search_fixture.h"
#include "support/recording_device.h"

namespace qov::searchtest {
namespace {

using OptimalStress = SearchTest;

// The computation through the menu: no pages, friction coefficient mu, r0.
void compute(int cmd, double mu, double r0) {
  SearchTest::answers("14\n0\n82\n" + std::to_string(mu) + "\n83\n" + std::to_string(r0) + "\n" +
                      std::to_string(cmd) + "\n99\n");
  fs2steff(0);
}

std::vector<M3> random_faults(int n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> s(0, 360), d(1, 89), r(-179, 179);
  std::vector<M3> f;
  for (int i = 0; i < n; ++i) f.push_back(fault_frame(s(gen), d(gen), r(gen)));
  return f;
}

TEST_F(OptimalStress, CoulombOptimumShearAlongSlipAndNormalisedFrames) {
  const std::vector<M3> faults = random_faults(12, 7);
  load_faults(100, faults);
  // Normals of a Fibonacci sphere: about 0.6 degree apart.
  constexpr int kNormals = 100000;
  std::vector<V3> normals;
  const double golden = kPi * (3.0 - std::sqrt(5.0));
  for (int k = 0; k < kNormals; ++k) {
    const double z = 1.0 - (k + 0.5) * 2.0 / kNormals, r = std::sqrt(1.0 - z * z);
    normals.push_back({r * std::cos(golden * k), r * std::sin(golden * k), z});
  }
  for (double mu : {0.6, 1.0}) {
    compute(100, mu, 0.35);
    output();
    ASSERT_EQ(sttblk1.nstt, 12);
    ASSERT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 200);
    const double b = (kPi / 2 - std::atan(mu)) / 2;  // angle of S1 with the plane
    for (int it = 1; it <= 12; ++it) {
      const M3& e = faults[it - 1];
      const M3 s = stored_frame(it);
      const double r0 = sttblk1.rstt(it, sttcol(sttblk1.ivr0stt));
      EXPECT_FLOAT_EQ(r0, 0.35f);
      // Orthonormal, right-handed, S1 and S3 down.
      for (int a = 0; a < 3; ++a)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(dot(s[a], s[c]), a == c ? 1.0 : 0.0, 2e-6);
      EXPECT_NEAR(dot(cross(s[0], s[1]), s[2]), 1.0, 2e-6);
      EXPECT_GE(s[0][2], 0.0);
      EXPECT_GE(s[2][2], 0.0);
      // The tensor of the stored frame is the tensor of EG R(a), a = -b.
      const V3 s1 = plus(scaled(e[0], std::cos(b)), scaled(e[2], std::sin(b)));
      const V3 s3 = plus(scaled(e[0], -std::sin(b)), scaled(e[2], std::cos(b)));
      const auto t = reduced(s, r0), want = reduced({s1, e[1], s3}, r0);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(t[i][j], want[i][j], 3e-6);
      // S1 makes the angle b with the plane.
      EXPECT_NEAR(std::asin(std::fabs(dot(s[0], e[2]))), b, 3e-6);
      // The shear on the plane points along +e1.
      const V3 tr = apply(t, e[2]);
      const V3 shear = plus(tr, scaled(e[2], -dot(tr, e[2])));
      EXPECT_NEAR(dot(shear, e[0]) / norm(shear), 1.0, 1e-6);
      // The largest tau - mu sigma_n over every plane: the datum's plane or its conjugate.
      double best = -1e9;
      V3 nbest{};
      for (const V3& n : normals) {
        const V3 tn = apply(t, n);
        const double sn = dot(tn, n), tau = std::sqrt(std::max(0.0, dot(tn, tn) - sn * sn));
        if (tau - mu * sn > best) best = tau - mu * sn, nbest = n;
      }
      const V3 conj = plus(e[2], scaled(s[2], -2 * dot(e[2], s[2])));
      const double off = std::min(std::acos(std::min(1.0, std::fabs(dot(nbest, e[2])))),
                                  std::acos(std::min(1.0, std::fabs(dot(nbest, conj)))));
      EXPECT_LT(off, 1.5 * kD2R) << "mu " << mu << " tensor " << it;
    }
  }
}

TEST_F(OptimalStress, PbtAxesAtFortyFiveDegreesAndSlipShearAngleZero) {
  const std::vector<M3> faults = random_faults(20, 11);
  load_faults(100, faults);
  compute(110, 0.6, 0.8);
  output();
  for (int it = 1; it <= 20; ++it) {
    const M3& e = faults[it - 1];
    const M3 s = stored_frame(it);
    EXPECT_NEAR(std::fabs(dot(s[0], e[2])), std::sqrt(0.5), 2e-6);
    EXPECT_NEAR(std::fabs(dot(s[2], e[2])), std::sqrt(0.5), 2e-6);
    EXPECT_NEAR(std::fabs(dot(s[1], e[1])), 1.0, 2e-6);
  }
  // The misfit engine finds each datum slipping along the shear of its tensor.
  sttonfs2(1, 20, 1);
  output();
  for (int it = 1; it <= 20; ++it) EXPECT_LT(fsxsttblk.rfsxstt(it, it, fsxsttblk.kdrake(1)), 0.05f) << it;
}

// The worked cases: frames of the datum, command, coefficient, then Euler
// angles and axes (degrees).
struct Worked {
  M3 e;
  int cmd;
  double mu;
  double th, ph, ps, az1, pl1, az2, pl2, az3, pl3;
};

TEST_F(OptimalStress, WorkedCases) {
  const double c = std::cos(30 * kD2R), s = std::sin(30 * kD2R);
  const M3 down{V3{c, s, 0}, V3{-s, c, 0}, V3{0, 0, 1}}, up{V3{c, s, 0}, V3{s, -c, 0}, V3{0, 0, -1}};
  const Worked cases[] = {
      {down, 100, 0.6, 120, 60.482, 0, 30, 29.518, 120, 0, 210, 60.482},
      {down, 100, 1.0, 120, 67.5, 0, 30, 22.5, 120, 0, 210, 67.5},
      {down, 110, 0.6, 120, 45, 0, 30, 45, 120, 0, 210, 45},
      {up, 100, 0.6, 300, 60.482, 0, 210, 29.518, 300, 0, 30, 60.482},
  };
  for (const Worked& w : cases) {
    load_faults(100, std::vector<M3>{w.e});
    compute(w.cmd, w.mu, 0.5);
    output();
    const SttBlk1& b = sttblk1;
    const auto val = [&](int v) { return b.rstt(1, sttcol(v)) / kD2R; };
    const double got[9] = {val(b.ivthestt), val(b.ivphistt), val(b.ivpsistt), val(b.ivazstt(1)), val(b.ivplstt(1)),
                           val(b.ivazstt(2)), val(b.ivplstt(2)), val(b.ivazstt(3)), val(b.ivplstt(3))};
    const double want[9] = {w.th, w.ph, w.ps, w.az1, w.pl1, w.az2, w.pl2, w.az3, w.pl3};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(got[k], want[k], 2e-3) << w.cmd << " " << w.mu << " value " << k;
  }
}

TEST_F(OptimalStress, NamesIdsLabelsAndTheMisfitMarkedNotComputed) {
  std::vector<M3> faults = random_faults(10, 3);
  load_faults(313, faults);  // three coordinates: stress type 203
  for (int i = 1; i <= 10; ++i)
    for (int k = 1; k <= 3; ++k) fsblk1.rfs(i, fscol(fsblk1.ivccfs(k))) = 100.0f * k + i;
  fsblk2.filfs = std::string(78, 'n');
  // An earlier tensor set with misfits in its column.
  int id = 203;
  stttype(id, 1);
  for (int it = 1; it <= 10; ++it) sttblk1.rstt(it, sttcol(sttblk1.ivftmstt)) = 12.5f;
  answers("14\n0\n51\n5\n52\n7\n100\n99\n");
  fs2steff(0);
  const std::string t = output();
  EXPECT_NE(t.find(" nb that will be saved:      3\n"), std::string::npos) << t;
  const SttBlk1& b = sttblk1;
  ASSERT_EQ(b.nstt, 3);
  EXPECT_EQ(b.idtypstt(b.itypstt), 203);
  for (int it = 1; it <= 3; ++it) {
    EXPECT_EQ(b.istt(it, sttcol(b.ividstt)), 14 + it);
    EXPECT_EQ(sttblk2.cstt(it, sttcol(b.ivlabstt)).trimmed(), "Sopt<-fs." + std::to_string(14 + it));
    EXPECT_EQ(b.rstt(it, sttcol(b.ivftmstt)), kFtmNotComputed);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(b.rstt(it, sttcol(b.ivccstt(k))), 100.0f * k + 4 + it);
  }
  EXPECT_EQ(sttblk2.filstt.trimmed(), std::string(72, 'n') + "_Sopt_p1");
  EXPECT_EQ(sttblk2.titstt.trimmed(), "Sopt_p1_" + std::string(72, 'n'));
}

// The result page writes each tensor's id beside its axes on the S1, S2 and
// S3 nets while "plot stress id" is 1, and none when it is 0.
TEST_F(OptimalStress, TheResultPageWritesTheTensorIdsWhenAsked) {
  load_faults(100, random_faults(3, 9));  // ids 11, 12, 13
  int iproj = 0;
  sspro(iproj, 5);
  for (int ids : {1, 0}) {
    FText<50> name("t.ps");
    plinit(name, 2);
    recdev::clear();
    answers("66\n" + std::to_string(ids) + "\n100\n\n99\n");  // 100 asks for a new page
    fs2steff(0);
    output();
    int written[3] = {0, 0, 0};  // ids 11, 12, 13 written in the subplots of the three nets
    for (const recdev::Call& c : recdev::calls()) {
      if (c.op != recdev::Op::Text) continue;
      bool net = false;
      for (int k = 4; k <= 6; ++k) net = net || c.isub == fs2steffpar.isubplt(k);
      for (int id = 11; id <= 13; ++id)
        if (net && c.text.find(std::to_string(id)) != std::string::npos) ++written[id - 11];
    }
    plend();
    iocom.lplotopen = false;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(written[k], 3 * ids) << "id " << 11 + k << ", plot stress id " << ids;
  }
}

TEST_F(OptimalStress, FrictionRangesAndEmptyRanges) {
  load_faults(100, random_faults(2, 5));
  // Any finite friction is taken: an angle of 100 degrees gives a negative
  // coefficient, a negative coefficient a negative angle, a huge one 90
  // degrees; 0 gives the P, B, T rotation.
  struct Case {
    const char* code;
    double value;
    double mu, degs;  // the friction then held
  };
  const Case cases[] = {
      {"81", 100, std::tan(100 * kD2R), 100},
      {"82", -1, -1, -45},
      {"82", 1e30, 1e30, 90},
      {"81", -90, std::tan(-90 * kD2R), -90},
      {"82", 0, 0, 0},
  };
  for (const Case& c : cases) {
    char v[32];
    std::snprintf(v, sizeof v, "%g", c.value);
    answers(std::string("14\n0\n") + c.code + "\n" + v + "\n99\n");
    fs2steff(0);
    output();
    const Fs2SteffPar& p = fs2steffpar;
    EXPECT_NEAR(p.fricdegsteff, c.degs, 1e-4) << c.code << " " << v;
    if (std::fabs(c.mu) < 1e6) {
      EXPECT_NEAR(p.fricmusteff, c.mu, 1e-5 * (1 + std::fabs(c.mu))) << c.code << " " << v;
    } else {
      EXPECT_GT(std::fabs(p.fricmusteff), 1e6) << c.code << " " << v;
    }
    EXPECT_NEAR(p.fricphisteff, c.degs * kD2R, 1e-6);
    EXPECT_NEAR(p.rotangsteff, 0.5 * c.degs * kD2R - kPi / 4, 1e-6);
  }
  std::string t;
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(fs2steffpar.sesteff(k), fs2steffpar.qesteff(k));
  // Command 82 with 1: the angle 45.
  answers("14\n0\n82\n1\n99\n");
  fs2steff(0);
  t = output();
  EXPECT_NE(t.find(" friction angle in deg .................81 45.000\n"), std::string::npos) << t;
  EXPECT_FLOAT_EQ(fs2steffpar.rotangsteff, -static_cast<float>(kPi / 8));
  // No data of a type with slip: 51 and 52 warn and ask nothing.
  fsblk1.nfs = 0;
  answers("51\n52\n99\n");
  fs2steff(0);
  t = output();
  EXPECT_EQ(t.find("initial fault data to use\n"), std::string::npos) << t;
  EXPECT_NE(t.find(" Nb of fault data =      0\n ==> NOTHING TO CHOOSE FROM\n"), std::string::npos);
}

}  // namespace
}  // namespace qov::searchtest
