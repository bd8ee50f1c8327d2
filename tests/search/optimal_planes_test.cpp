// Conjugate and nodal planes from stress tensors against textbook geometry:
// the planes contain S2 and make the optimal angle with S1, slip along their
// resolved shear; round trips through the optimal stress give the datum back.
#include <random>

#include "display/display.h"
#include "search_fixture.h"

namespace qov::searchtest {
namespace {

using OptimalPlanes = SearchTest;

// Tensors of type 200 (no coordinates) from principal frames, ids 21, 22, ...
void load_tensors(const std::vector<M3>& frames, double r0 = 0.5) {
  // Fills the global tensor block directly, as a computation would leave it, so that stt2cps finds
  // its input there. A second call replaces the first set, since the count is written anew.
  int id = 200;
  stttype(id, 1);
  SttBlk1& b = sttblk1;
  const int n = static_cast<int>(frames.size());
  for (int i = 1; i <= n; ++i) {
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j) b.sgstt(j + 1, k + 1, i) = static_cast<float>(frames[i - 1][k][j]);
    // Frames are indexed from 0 and the block from 1, with the component before the axis in sgstt;
    // tensor i takes frame i - 1.
    b.istt(i, sttcol(b.ividstt)) = 20 + i;
    b.rstt(i, sttcol(b.ivr0stt)) = static_cast<float>(r0);
  }
  b.nstt = n;
  sg2ap2(1, n);
  sttblk2.filstt = "  tensors  ";
  SearchTest::output();
}

// Answers the menu of stt2cps in order: 14 and 0 turn the plot off, 82 sets the friction
// coefficient, then the command computes and 99 leaves. The answers must be queued before the
// call. Command 100 gives conjugate planes at the angle set by the friction, 110 nodal planes at
// 45 degrees whatever the friction.
void planes(int cmd, double mu) {
  SearchTest::answers("14\n0\n82\n" + std::to_string(mu) + "\n" + std::to_string(cmd) + "\n99\n");
  stt2cps(0);
}

// A vector of three normal deviates has no preferred direction, so the frames cover the sphere
// evenly. The fixed seed keeps a failing tensor number reproducible with the same library.
std::vector<M3> random_frames(int n, unsigned seed) {
  std::mt19937 gen(seed);
  std::normal_distribution<double> g;
  std::vector<M3> f;
  while (static_cast<int>(f.size()) < n) {
    V3 a{g(gen), g(gen), g(gen)}, c{g(gen), g(gen), g(gen)};
    a = scaled(a, 1 / norm(a));
    // Removing the part of c along a leaves it perpendicular to S1; it must be scaled to unit
    // length afterwards, as the subtraction shortens it.
    c = plus(c, scaled(a, -dot(a, c)));
    c = scaled(c, 1 / norm(c));
    f.push_back({a, cross(c, a), c});  // S1, S2 = S3 x S1, S3
  }
  return f;
}

TEST_F(OptimalPlanes, ConjugatePlanesContainS2AndSlipAlongTheirShear) {
  const std::vector<M3> tensors = random_frames(15, 4);
  load_tensors(tensors, 0.3);
  // The coefficient 0.0 selects the nodal command in this loop; the other two run the conjugate
  // one.
  for (double mu : {0.6, 1.0, 0.0}) {
    planes(mu == 0.0 ? 110 : 100, mu);
    output();
    ASSERT_EQ(fsblk1.nfs, 15);
    ASSERT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 320);
    // For 0.6 the friction angle is 30.964 degrees and each plane lies at (90 - 30.964) / 2 =
    // 29.518 degrees from S1; for 1.0 it is 22.5.
    const double a = mu == 0.0 ? kPi / 4 : (kPi / 2 - std::atan(mu)) / 2;  // each plane's angle with S1
    for (int w = 1; w <= 15; ++w) {
      const M3& s = tensors[w - 1];
      const auto t = reduced(s, 0.3);
      const M3 p1 = stored_fault(w, 1), p2 = stored_fault(w, 2);
      for (const M3& e : {p1, p2}) {
        EXPECT_NEAR(dot(e[2], s[1]), 0.0, 2e-6);  // contains S2
        // The slip is also perpendicular to S2, since the traction on a plane containing S2 has no
        // part along it.
        EXPECT_NEAR(dot(e[0], s[1]), 0.0, 2e-6);
        EXPECT_NEAR(std::fabs(dot(e[2], s[0])), std::cos(kPi / 2 - a), 2e-6);  // normal at pi/2 - a from S1
        // Of the two opposite normals of a plane, the stored one has a third component that is not
        // negative.
        EXPECT_GE(e[2][2], 0.0);
        const V3 tr = apply(t, e[2]);
        // The traction less its part along the normal is the shear. The check below takes the dot
        // product without fabs, so a slip pointing against the shear fails, not just one out of
        // line.
        const V3 shear = plus(tr, scaled(e[2], -dot(tr, e[2])));
        EXPECT_NEAR(dot(shear, e[0]) / norm(shear), 1.0, 1e-6) << w;
      }
      // The planes meet along S2 at 2a, the angle of the sector S1 bisects.
      EXPECT_NEAR(std::fabs(dot(p1[2], p2[2])), std::cos(2 * a), 3e-6);
      // The sign of each normal follows the rule on its third component, not S3, so it may be
      // either the sum or the difference of the normals that is perpendicular to S3. The product
      // is zero if one of them is.
      EXPECT_NEAR(std::fabs(dot(plus(p1[2], p2[2]), s[2])) * std::fabs(dot(plus(p1[2], scaled(p2[2], -1)), s[2])), 0.0,
                  1e-5);
      if (mu == 0.0) {  // nodal planes: each slip is the other's normal
        EXPECT_NEAR(std::fabs(dot(p1[0], p2[2])), 1.0, 2e-6);
        EXPECT_NEAR(std::fabs(dot(p2[0], p1[2])), 1.0, 2e-6);
      }
    }
  }
}

// Tensor axes S1, S2, S3, command, coefficient; then strike, dip, rake of
// both planes (degrees).
struct Worked {
  M3 s;
  int cmd;
  double mu;
  double st1, dp1, rk1, st2, dp2, rk2;
};

// With S1 vertical a plane at 29.518 degrees from it dips 90 - 29.518 = 60.482 and slips down,
// rake -90. With S1 horizontal and S3 vertical the dip is 29.518 itself and the rake 90. The nodal
// planes dip 45 in both settings.
TEST_F(OptimalPlanes, WorkedCases) {
  const M3 vertical{V3{0, 0, 1}, V3{1, 0, 0}, V3{0, 1, 0}}, north{V3{1, 0, 0}, V3{0, 1, 0}, V3{0, 0, 1}};
  const Worked cases[] = {
      {vertical, 100, 0.6, 180, 60.482, -90, 0, 60.482, -90},
      {vertical, 110, 0.6, 180, 45, -90, 0, 45, -90},
      {north, 100, 0.6, 90, 29.518, 90, 270, 29.518, 90},
      {north, 110, 0.6, 90, 45, 90, 270, 45, 90},
  };
  for (const Worked& w : cases) {
    load_tensors({w.s});
    planes(w.cmd, w.mu);
    output();
    const FsBlk1& f = fsblk1;
    // The block stores angles in radians under column numbers found through jfsacol; dividing by
    // kD2R gives degrees.
    const auto val = [&](int v) { return f.rfs(1, f.jfsacol(v)) / kD2R; };
    const double got[6] = {val(f.ivazi(1)), val(f.ivdip(1)), val(f.ivrak(1)),
                           val(f.ivazi(2)), val(f.ivdip(2)), val(f.ivrak(2))};
    const double want[6] = {w.st1, w.dp1, w.rk1, w.st2, w.dp2, w.rk2};
    for (int k = 0; k < 6; ++k) {
      // Angles are compared around the circle: 359.999 against a wanted 0 differs by 0.001, not by
      // 359.999.
      const double d = std::fmod(std::fabs(got[k] - want[k]), 360.0);
      EXPECT_LT(std::min(d, 360.0 - d), 2e-3) << w.cmd << " value " << k << ": " << got[k];
    }
  }
}

TEST_F(OptimalPlanes, RoundTripsThroughTheOptimalStressGiveTheDatumBack) {
  std::mt19937 gen(9);
  // Dips stay between 2 and 88 degrees, clear of the horizontal plane, whose strike is undefined.
  std::uniform_real_distribution<double> s(0, 360), d(2, 88), r(-178, 178);
  std::vector<M3> faults;
  std::vector<std::array<double, 3>> sdr;
  for (int i = 0; i < 20; ++i) {
    sdr.push_back({s(gen), d(gen), r(gen)});
    faults.push_back(fault_frame(sdr.back()[0], sdr.back()[1], sdr.back()[2]));
  }
  for (int cmd : {100, 110}) {
    load_faults(100, faults);
    // The coefficient 0.8 must be the same here and in the answers for stt2cps below: the tensor
    // places S1 at 25.67 degrees from the fault, and another friction would return planes at a
    // different angle.
    answers("14\n0\n82\n0.8\n" + std::to_string(cmd) + "\n99\n");
    fs2steff(0);
    // The P, B, T of the datum are S1, S2, S3 of its P, B, T tensor.
    if (cmd == 110) {
      for (int i = 1; i <= 20; ++i) {
        float az[3], pl[3];
        // A friction of zero puts S1 at 45 degrees from the plane, which makes the three axes P, B
        // and T, the same as command 110 computes. They come back as azimuths and plunges in
        // radians.
        fsadr2steff(az, pl, static_cast<float>(sdr[i - 1][0] * kD2R), static_cast<float>(sdr[i - 1][1] * kD2R),
                    static_cast<float>(sdr[i - 1][2] * kD2R), 0.0f);
        const M3 st = stored_frame(i);
        for (int k = 0; k < 3; ++k) {
          const V3 v{std::cos(az[k]) * std::cos(pl[k]), std::sin(az[k]) * std::cos(pl[k]), std::sin(pl[k])};
          // An axis has no direction of its own, so opposite vectors count as equal.
          EXPECT_NEAR(std::fabs(dot(v, st[k])), 1.0, 1e-5) << i << " axis " << k;
        }
      }
    }
    answers("14\n0\n82\n0.8\n" + std::to_string(cmd) + "\n99\n");
    // Works on the tensors that fs2steff has just left in the shared block, so nothing may reload
    // it in between.
    stt2cps(0);
    output();
    ASSERT_EQ(fsblk1.nfs, 20);
    for (int i = 1; i <= 20; ++i) {
      const M3& e = faults[i - 1];
      double best = 1e9;
      for (int p = 1; p <= 2; ++p) {
        const M3 g = stored_fault(i, p);
        // One of the two planes is the datum and the other its conjugate, in no assumed order. The
        // larger of the slip and normal distances is taken within a plane, so both must match on
        // the same plane; the smaller result then picks the plane.
        best = std::min(best, std::max(norm(plus(g[0], scaled(e[0], -1))), norm(plus(g[2], scaled(e[2], -1)))));
      }
      EXPECT_LT(best, 1e-4) << cmd << " datum " << i;
    }
  }
}

TEST_F(OptimalPlanes, NamesLabelsCoordinatesAndEmptyRanges) {
  int id = 203;
  stttype(id, 1);
  SttBlk1& b = sttblk1;
  const std::vector<M3> frames = random_frames(10, 2);
  for (int i = 1; i <= 10; ++i) {
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j) b.sgstt(j + 1, k + 1, i) = static_cast<float>(frames[i - 1][k][j]);
    // Ids and coordinates encode the tensor number, so a result copied from the wrong tensor
    // shows: tensor 5 has id 105 and coordinates 15, 25 and 35.
    b.istt(i, sttcol(b.ividstt)) = 100 + i;
    for (int k = 1; k <= 3; ++k) b.rstt(i, sttcol(b.ivccstt(k))) = 10.0f * k + i;
  }
  b.nstt = 10;
  sttblk2.filstt = "   name with blanks   ";
  // 61 sets the first tensor and 62 the last, both included: 5 to 7 saves three.
  answers("14\n0\n61\n5\n62\n7\n100\n99\n");
  stt2cps(0);
  std::string t = output();
  EXPECT_NE(t.find(" nb that will be saved:      3\n"), std::string::npos) << t;
  const FsBlk1& f = fsblk1;
  ASSERT_EQ(f.nfs, 3);
  EXPECT_EQ(f.idtypfs(f.itypfs), 323);
  EXPECT_EQ(fsblk2.typfsnam(f.itypfs).trimmed(), "CPS+3D coord");
  // Outer blanks of the file name are trimmed before it enters the title; those inside it stay.
  EXPECT_EQ(fsblk2.titfs.trimmed(), "Conjugate_from_name with blanks");
  EXPECT_EQ(fsblk2.filfs.trimmed(), "None_Generated");
  for (int w = 1; w <= 3; ++w) {
    // Result w comes from tensor 4 + w, so the first carries id 105. The coordinates are small
    // whole numbers, exact in float, and can be compared with EXPECT_EQ.
    EXPECT_EQ(f.ifs(w, f.jfsacol(f.ividfs)), 104 + w);
    EXPECT_EQ(fsblk2.cfs(w).trimmed(), "Cj<-st." + std::to_string(104 + w));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.rfs(w, f.jfsacol(f.ivccfs(k))), 10.0f * k + 4 + w);
  }
  EXPECT_EQ(fsblk2.rfscolnam(f.jfsacol(f.ivrak(2))).trimmed(), "Rake_2");
  // An empty set of a type with axes: 61 and 62 warn and ask nothing.
  b.nstt = 0;
  // No values follow 61 and 62: if either asked for one, it would take the next command as its
  // answer.
  answers("61\n62\n99\n");
  stt2cps(0);
  t = output();
  EXPECT_EQ(t.find("initial stress tensor to use\n"), std::string::npos) << t;
  EXPECT_NE(t.find(" Nb of stress tensors =      0\n ==> NOTHING TO CHOOSE FROM\n"), std::string::npos);
  // Without a stress type: the refusal.
  id = 0;
  stttype(id, 1);
  // Drops what the change of type may have written, so the refusal is looked for in the output of
  // stt2cps alone.
  output();
  stt2cps(0);
  t = output();
  EXPECT_NE(t.find(" INCORRECT DATA TYPE\n NEED STRESS AXIS DATA\n ===> EXITING WITHOUT ACTION\n"), std::string::npos)
      << t;
}

}  // namespace
}  // namespace qov::searchtest
