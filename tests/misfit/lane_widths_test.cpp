// The misfit engine's fault loops on every lane width the processor offers
// (and on plain floats) give the same bits: every result column, the misfits,
// the order of the errors and the messages, over the levels, plane choices,
// error types and percentages; and the reduction of the predicted rakes gives
// the bits of moducr over its whole range.
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "misfit/engine_loops.h"
#include "support/misfit_fixture.h"

namespace qov::misfittest {
namespace {

constexpr int kWidths[] = {1, 4, 8, 16};

// What a call of the engine leaves: the results of its tensors, their
// misfits, the order of the errors and the transcript.
struct Outcome {
  std::vector<float> results, misfits;
  std::vector<int> order;
  std::string out;
};

class LaneWidthTest : public MisfitTest {
 protected:
  void TearDown() override {
    setsttonfs2lanes(0);
    MisfitTest::TearDown();
  }

  // `raw` 1 and 2 put a set-up in the block that its validation would have
  // mended (more data to explain than there are, the rake-range error
  // without ranges), as a change of the fault data leaves it.
  static Outcome run(int lanes, int it1, int it2, int level, int raw = 0) {
    EXPECT_TRUE(setsttonfs2lanes(lanes));
    if (raw == 1) fsinvblk.n2inva = fsblk1.nfs + 5;
    if (raw == 2) fsinvblk.iftm2inva = 3;
    const int nfs = fsblk1.nfs;
    for (int it = it1; it <= it2; ++it)
      for (int col = 1; col <= kFsxsttCol; ++col)
        for (int i = 1; i <= nfs; ++i) res(i, it, col) = -7.0f;  // a cell left unwritten shows
    sttonfs2(it1, it2, level);
    Outcome o;
    for (int it = it1; it <= it2; ++it) {
      o.misfits.push_back(ftm(it));
      for (int col = 1; col <= kFsxsttCol; ++col)
        for (int i = 1; i <= nfs; ++i) o.results.push_back(res(i, it, col));
    }
    for (int i = 1; i <= nfs; ++i) o.order.push_back(fsblk1.ifs(i, 2));
    o.out = output();
    return o;
  }
};

bool same_bits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Random faults and tensors with the awkward cases among them: a tensor
// without shear stress on the first fault, a rake far outside (-pi, pi].
void prepare(std::mt19937& gen, int type, int nfs, int ntensor) {
  MisfitTest::random_faults(gen, type, nfs);
  MisfitTest::random_tensors(gen, ntensor);
  const float* e = MisfitTest::frame(1, 1);
  MisfitTest::set_tensor(2, column(e, 2), column(e, 0), 0.3);
  if (nfs >= 3) MisfitTest::rake(3, 1) = 20.0f;
  if (fsblk1.lrkrgfs != 0) {
    std::uniform_real_distribution<double> u(0, 0.5);
    for (int i = 1; i <= nfs; ++i) fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivrkrgfs)) = static_cast<float>(u(gen));
  }
}

TEST_F(LaneWidthTest, EveryWidthGivesTheBitsOfThePlainFloats) {
  int widest = 1;
  for (int w : kWidths) {
    if (sttonfs2lanesok(w)) widest = w;
    else std::cout << "[ NOTE ] no " << w << " float lanes on this processor: that width is not checked\n";
  }
  EXPECT_TRUE(sttonfs2lanesok(4));
  EXPECT_FALSE(setsttonfs2lanes(2));
  ASSERT_TRUE(setsttonfs2lanes(0));
  EXPECT_EQ(sttonfs2lanes(), widest);

  std::mt19937 gen(26);
  struct Data {
    int type, nfs;
  };
  // One plane, two planes, rake ranges; counts that leave tails in every width.
  const Data sets[] = {{100, 141}, {300, 45}, {110, 19}, {100, 3}};
  int compared = 0;
  for (const Data& d : sets) {
    prepare(gen, d.type, d.nfs, 21);
    for (float pct : {100.0f, 66.7f})
      for (int iftmg : {1, 2})
        for (int ifp = 1; ifp <= 5; ++ifp)
          for (int iftm = 1; iftm <= 3; ++iftm) {
            setup(pct, iftmg, ifp, iftm);
            for (int level = 0; level <= 5; ++level)
              for (int raw = 0; raw <= 2; ++raw) {
                if (raw > 0 && level != 1 && level != 4) continue;
                // Every run starts from the same block: reads of columns not
                // computed (plane choice 5) see the same values.
                const FsInvBlk kept = fsinvblk;
                const Outcome plain = run(1, 1, 21, level, raw);
                fsinvblk = kept;
                for (int w : kWidths) {
                  if (w == 1 || !sttonfs2lanesok(w)) continue;
                  const Outcome o = run(w, 1, 21, level, raw);
                  fsinvblk = kept;
                  const std::string what = "type " + std::to_string(d.type) + " lanes " + std::to_string(w) +
                                           " level " + std::to_string(level) + " ifp " + std::to_string(ifp) +
                                           " iftm " + std::to_string(iftm) + " iftmg " + std::to_string(iftmg) +
                                           " pct " + std::to_string(pct) + " raw " + std::to_string(raw);
                  ASSERT_TRUE(same_bits(o.results, plain.results)) << what;
                  ASSERT_TRUE(same_bits(o.misfits, plain.misfits)) << what;
                  ASSERT_EQ(o.order, plain.order) << what;
                  ASSERT_EQ(o.out, plain.out) << what;
                  ++compared;
                }
              }
          }
  }
  EXPECT_GT(compared, 1000);
}

// A call of one tensor, of a range that splits the side-by-side sums, and of
// every tensor give each tensor the same bits.
TEST_F(LaneWidthTest, TensorsGiveTheSameBitsInAnyGrouping) {
  std::mt19937 gen(8);
  prepare(gen, 300, 101, 30);
  setup(100.0f, 1, 3, 1);
  for (int level = 1; level <= 4; ++level) {
    const Outcome all = run(0, 1, 30, level);
    const int nres = 101 * kFsxsttCol;
    for (int it : {1, 7, 8, 9, 30}) {
      const Outcome one = run(0, it, it, level);
      const std::vector<float> part(all.results.begin() + (it - 1) * nres, all.results.begin() + it * nres);
      EXPECT_TRUE(same_bits(one.results, part)) << it;
      EXPECT_EQ(one.misfits[0], all.misfits[static_cast<std::size_t>(it - 1)]) << it;
    }
    const Outcome mid = run(0, 5, 19, level);
    EXPECT_TRUE(same_bits(mid.misfits, std::vector<float>(all.misfits.begin() + 4, all.misfits.begin() + 19)));
  }
}

// The float whose bits are u.
float of_bits(std::uint32_t u) {
  float x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}

// Every width's reduction against moducr on n values; false at the first difference.
bool reductions_agree(const std::vector<float>& x, float p, std::string& what) {
  std::vector<float> want(x.size()), got(x.size());
  moducr(want.data(), x.data(), p, static_cast<int>(x.size()));
  const engine::LoopTable* tables[] = {&engine::kLoops1, &engine::kLoops4, &engine::kLoops8, &engine::kLoops16};
  for (int k = 0; k < 4; ++k) {
    if (!sttonfs2lanesok(kWidths[k])) continue;
    tables[k]->reduce(got.data(), x.data(), p, static_cast<int>(x.size()));
    if (std::memcmp(got.data(), want.data(), x.size() * sizeof(float)) == 0) continue;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (std::memcmp(&got[i], &want[i], sizeof(float)) != 0) {
        what = "lanes " + std::to_string(kWidths[k]) + " x " + std::to_string(x[i]) + " got " + std::to_string(got[i]) +
               " want " + std::to_string(want[i]);
        return false;
      }
    }
  }
  return true;
}

// The predicted rakes lie within two periods of 0; the reduction sees every
// sign, the ends of the periods and of the half periods, the tiny values,
// values beyond two periods and values that are no numbers.
TEST_F(LaneWidthTest, RakeReductionGivesTheBitsOfModucr) {
  const float p = rad(360.0f);
  std::uint32_t top;
  const float limit = 2.5f * p;
  std::memcpy(&top, &limit, sizeof top);
  std::vector<float> x;
  std::string what;
  std::size_t checked = 0;
  const auto add = [&](float v) {
    x.push_back(v);
    if (x.size() < (1 << 20)) return true;
    checked += x.size();
    const bool ok = reductions_agree(x, p, what);
    x.clear();
    return ok;
  };
  // Values that are no numbers or far out of reach first.
  for (float s : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f, 100.0f})
    for (float v : {s, -s}) add(v);
  // Every 211th float of the range in each sign (the odd step puts values in
  // every lane and tail position), and 2^14 floats on either side of each end.
  for (std::uint32_t u = 0; u <= top; u += 211) ASSERT_TRUE(add(of_bits(u)) && add(-of_bits(u))) << what;
  for (float e : {0.0f, 0.5f * p, p, 1.5f * p, 2.0f * p}) {
    std::uint32_t c;
    std::memcpy(&c, &e, sizeof c);
    for (std::uint32_t u = c > 16384 ? c - 16384 : 0; u <= c + 16384; ++u)
      ASSERT_TRUE(add(of_bits(u)) && add(-of_bits(u))) << what;
  }
  checked += x.size();
  ASSERT_TRUE(reductions_agree(x, p, what)) << what;
  EXPECT_GT(checked, 10000000u);
}

// Every float from -2.5 to 2.5 periods (about 2.3e9 values, some minutes):
// run by hand with --gtest_also_run_disabled_tests.
TEST_F(LaneWidthTest, DISABLED_RakeReductionOverEveryFloat) {
  const float p = rad(360.0f);
  const float limit = 2.5f * p;
  std::uint32_t top;
  std::memcpy(&top, &limit, sizeof top);
  std::vector<float> x;
  x.reserve(1 << 22);
  std::string what;
  for (std::uint64_t u = 0; u <= top; ++u) {
    x.push_back(of_bits(static_cast<std::uint32_t>(u)));
    x.push_back(-of_bits(static_cast<std::uint32_t>(u)));
    if (x.size() >= (1 << 22) || u == top) {
      ASSERT_TRUE(reductions_agree(x, p, what)) << what;
      x.clear();
    }
  }
}

}  // namespace
}  // namespace qov::misfittest
