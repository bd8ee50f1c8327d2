// One-parameter optimisation against a known tensor: faults slipping along
// the shear of T0 give T0 back from a tensor off it, in each parameter; the
// computing space, the ties, the new rows, the page and the refusals.
#include <algorithm>

#include "search/optimisation_pages.h"
#include "search_fixture.h"
#include "support/recording_device.h"

namespace qov::searchtest {
namespace {

using Optimisation = SearchTest;

constexpr double kTh = 30, kPh = 40, kPs = 10, kR0 = 0.3;

// Tensors of type id from Euler angles (degrees) and r0; ids 1..n.
void load_tensors(int id, const std::vector<std::array<double, 4>>& t) {
  stttype(id, 1);
  SttBlk1& b = sttblk1;
  const int n = static_cast<int>(t.size());
  for (int i = 1; i <= n; ++i) {
    b.rstt(i, sttcol(b.ivthestt)) = static_cast<float>(t[i - 1][0] * kD2R);
    b.rstt(i, sttcol(b.ivphistt)) = static_cast<float>(t[i - 1][1] * kD2R);
    b.rstt(i, sttcol(b.ivpsistt)) = static_cast<float>(t[i - 1][2] * kD2R);
    b.rstt(i, sttcol(b.ivr0stt)) = static_cast<float>(t[i - 1][3]);
    b.istt(i, sttcol(b.ividstt)) = i;
  }
  const auto col = [&](int v) { return sttrcol(sttcol(v)); };
  eu2se231(b.sgstt.data(), col(b.ivthestt), col(b.ivphistt), col(b.ivpsistt), n, kSttMax);
  sg2ap2(1, n);
  b.nstt = n;
  SearchTest::output();
}

void load_t0_faults(int n = 50) {
  std::vector<M3> frames;
  for (const auto& f : slipping_faults(euler_frame(kTh, kPh, kPs), kR0, n))
    frames.push_back(fault_frame(f[0], f[1], f[2]));
  SearchTest::load_faults(100, frames);
}

double value(int row, int v) { return sttblk1.rstt(row, sttcol(v)); }
double ftm(int row) { return value(row, sttblk1.ivftmstt); }

TEST_F(Optimisation, EachParameterReturnsTheTensorTheFaultsSlipUnder) {
  load_t0_faults();
  // r0 from 0.8 over 101 values: steps of 0.01.
  load_tensors(200, {{kTh, kPh, kPs, 0.8}});
  answers("14\n0\n63\n101\n100\n99\n");
  sttoptim(0);
  std::string t = output();
  ASSERT_EQ(sttblk1.nstt, 2) << t;
  EXPECT_NEAR(value(2, sttblk1.ivr0stt), kR0, 0.01);
  EXPECT_LE(ftm(2), ftm(1));
  EXPECT_LT(ftm(2), 0.5);
  EXPECT_NE(t.find(" |#1 r0 optimized 100% Avg|\n |------------------------|\n |Tensor| Initial|   Final|\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find(" |    r0| 0.80000| 0.30000|\n"), std::string::npos);
  EXPECT_NE(t.find(" TRIED TENSORS:  101\n SAVED TENSORS INITIAL:    1\n               FINAL  :    2\n"),
            std::string::npos);
  // Each angle from a tensor off T0, with the default 361 values.
  struct Case {
    int cmd;
    std::array<double, 4> start;
    int v;
    double want, step;
  } cases[] = {
      {200, {kTh + 25, kPh, kPs, kR0}, sttblk1.ivthestt, kTh, 1.0},
      {300, {kTh, kPh - 20, kPs, kR0}, sttblk1.ivphistt, kPh, 0.25},
      {400, {kTh, kPh, kPs + 30, kR0}, sttblk1.ivpsistt, kPs, 0.5},
  };
  for (const Case& c : cases) {
    load_tensors(200, {c.start});
    answers("14\n0\n" + std::to_string(c.cmd) + "\n99\n");
    sttoptim(0);
    t = output();
    ASSERT_EQ(sttblk1.nstt, 2) << t;
    EXPECT_NEAR(value(2, c.v) / kD2R, c.want, c.step) << c.cmd;
    EXPECT_LE(ftm(2), ftm(1)) << c.cmd;
    const double th = value(2, sttblk1.ivthestt);
    EXPECT_TRUE(th >= 0 && th < 2 * kPi) << th;
    // The new row's frame and axes are those of its angles.
    const M3 want = euler_frame(value(2, sttblk1.ivthestt) / kD2R, value(2, sttblk1.ivphistt) / kD2R,
                                value(2, sttblk1.ivpsistt) / kD2R);
    const M3 got = stored_frame(2);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(std::fabs(dot(want[k], got[k])), 1.0, 1e-5) << c.cmd;
  }
}

TEST_F(Optimisation, NoImprovementRowsIdsLabelsAndTheNextCount) {
  load_t0_faults(20);
  std::vector<std::array<double, 4>> ten;
  for (int i = 0; i < 10; ++i) ten.push_back({kTh, kPh, kPs, kR0});
  load_tensors(203, ten);
  for (int i = 1; i <= 10; ++i) sttblk1.rstt(i, sttcol(sttblk1.ivccstt(3))) = 5.0f * i;
  // Two values of r0, 0 and 1: neither beats the tensor the faults slip under.
  answers("14\n0\n61\n5\n62\n7\n63\n2\n100\n99\n");
  sttoptim(0);
  const std::string t = output();
  ASSERT_EQ(sttblk1.nstt, 13) << t;
  for (int k = 11; k <= 13; ++k) {
    const int j = k - 6;
    EXPECT_EQ(sttblk1.istt(k, sttcol(sttblk1.ividstt)), k);
    EXPECT_EQ(sttblk2.cstt(k, sttcol(sttblk1.ivlabstt)).trimmed(),
              std::string("#").append(std::to_string(j)).append(" r0 optimized 100% Avg"));
    EXPECT_EQ(value(k, sttblk1.ivr0stt), value(j, sttblk1.ivr0stt));
    EXPECT_EQ(ftm(k), ftm(j));
    EXPECT_EQ(value(k, sttblk1.ivccstt(3)), 5.0 * j);
  }
  EXPECT_NE(t.find(" |========================|\n |###  NO IMPROVEMENT  ###|\n =========================="),
            std::string::npos);
  EXPECT_NE(t.find(" Nb that will be saved:   16\n"), std::string::npos);
  // Command 63 takes from a single value up to the computing space.
  EXPECT_NE(t.find(" inside  [1,2987]\n"), std::string::npos) << t;
}

TEST_F(Optimisation, ComputingSpace) {
  load_t0_faults(5);
  struct Case {
    int nstt;
    std::string expect;
    int ntry, nsave, i2;
    std::string answers = "99\n";
  } cases[] = {
      {100, "", 361, 200, 100},
      {100, "", 2800, 200, 100, "63\n2800\n99\n"},  // the space just enough
      // The warnings give the least to store, the stored tensors and one more.
      {2700,
       " ==> Working space is too small\n Mini nb of tensor to store   = 2701\n"
       " Mimimum computing space      =   10\n ==> RESET VALUES:\n Number of tensors to compute =   10\n"
       " Initial tensor index         =    1\n Final   tensor index         =  290\n"
       " Number of tensors to store   = 2990\n",
       10, 2990, 290},
      {2990,
       " ==> Working space is too small\n Mini nb of tensor to store   = 2991\n"
       " Mimimum computing space      =   10\n ==> CANNOT PROCEED\n ==> Reduce the number of saved tensors\n"
       " ==> EXITING\n",
       0, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::array<double, 4>> t(static_cast<std::size_t>(c.nstt), {kTh, kPh, kPs, 0.5});
    load_tensors(200, t);
    answers(c.answers);
    sttoptim(0);
    const std::string out = output();
    if (c.expect.empty()) {
      EXPECT_EQ(out.find("Working space is too small"), std::string::npos) << out;
    } else {
      EXPECT_NE(out.find(c.expect), std::string::npos) << out;
    }
    if (c.ntry == 0) {
      EXPECT_EQ(out.find("your choice"), std::string::npos);
      continue;
    }
    EXPECT_EQ(sttoptimwork.ntryopt, c.ntry);
    EXPECT_EQ(sttoptimwork.nsaveopt, c.nsave);
    EXPECT_EQ(sttoptimwork.i2opt, c.i2);
  }
}

// An improved tensor's new row keeps the coordinates of its initial tensor:
// the trial rows hold none of their own.
TEST_F(Optimisation, ImprovedRowsKeepTheCoordinatesOfTheirInitialTensor) {
  load_t0_faults(20);
  load_tensors(203, {{kTh, kPh, kPs, 0.8}, {kTh, kPh, kPs, 0.9}});
  for (int i = 1; i <= 2; ++i)
    for (int k = 1; k <= 3; ++k) sttblk1.rstt(i, sttcol(sttblk1.ivccstt(k))) = 100.0f * k + i;
  answers("14\n0\n63\n11\n100\n99\n");
  sttoptim(0);
  const std::string t = output();
  ASSERT_EQ(sttblk1.nstt, 4) << t;
  EXPECT_EQ(t.find("NO IMPROVEMENT"), std::string::npos) << t;
  for (int k = 3; k <= 4; ++k) {
    EXPECT_NEAR(value(k, sttblk1.ivr0stt), kR0, 1e-6) << k;
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(value(k, sttblk1.ivccstt(c)), 100.0 * c + (k - 2)) << k << " " << c;
  }
}

// A run with its page on the recording device: the answers given to the menu,
// the calls of the run kept.
std::vector<recdev::Call> page_of(const std::string& menu) {
  int iproj = 0;
  sspro(iproj, 5);
  FText<50> name("t.ps");
  plinit(name, 2);
  recdev::clear();
  SearchTest::answers(menu);
  sttoptim(0);
  SearchTest::output();
  std::vector<recdev::Call> calls = recdev::calls();
  plend();
  iocom.lplotopen = false;
  return calls;
}

// The middle of the points drawn in subplot isub in line colour c, in user units.
std::pair<double, double> middle(const std::vector<recdev::Call>& calls, int isub, int c) {
  float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
  for (const recdev::Call& k : calls) {
    if (k.isub != isub || k.linecolor != c || (k.op != recdev::Op::Line && k.op != recdev::Op::Polygon)) continue;
    for (std::size_t q = 0; q < k.x.size(); ++q) {
      x0 = std::min(x0, k.x[q]), x1 = std::max(x1, k.x[q]);
      y0 = std::min(y0, k.y[q]), y1 = std::max(y1, k.y[q]);
    }
  }
  ssubplot(isub, 1);
  float x = (x0 + x1) / 2 / 28.35f, y = (y0 + y1) / 2 / 28.35f;
  cm2us(&x, &y, &x, &y, 1);
  return {x, y};
}

// The misfit box of a run marks the initial tensor (colour 4) and the final
// one (colour 2) at their ratio and misfit.
TEST_F(Optimisation, TheMisfitBoxMarksTheInitialAndTheFinalTensor) {
  load_t0_faults(20);
  load_tensors(200, {{kTh, kPh, kPs, 0.8}});
  const std::vector<recdev::Call> calls = page_of("63\n11\n100\n\n99\n");
  ASSERT_EQ(sttblk1.nstt, 2);
  EXPECT_NEAR(value(2, sttblk1.ivr0stt), kR0, 1e-6);
  int isub = 13;
  const auto [xi, yi] = middle(calls, isub, sttoptimpar.icolinitopt);
  const auto [xf, yf] = middle(calls, isub, sttoptimpar.icolfinopt);
  // Within a hundredth of the box's width and height.
  EXPECT_NEAR(xi, 0.8, 0.01);
  EXPECT_NEAR(yi, ftm(1), 1.8);
  EXPECT_NEAR(xf, kR0, 0.01);
  EXPECT_NEAR(yf, ftm(2), 1.8);
  EXPECT_GT(ftm(1) - ftm(2), 10.0);
}

// With a plane choice of neither plane alone (3: both planes), the fault
// stereonet of the page shows the first plane, as with choice 1; choice 2
// shows the second.
TEST_F(Optimisation, TheFaultNetShowsThePlaneOfThePlaneChoice) {
  std::vector<std::array<M3, 2>> frames;
  for (const auto& f : slipping_faults(euler_frame(kTh, kPh, kPs), kR0, 6)) {
    const M3 e = fault_frame(f[0], f[1], f[2]);
    frames.push_back({e, M3{e[2], scaled(e[1], -1.0), e[0]}});  // the auxiliary plane: slip and normal swapped
  }
  load_faults(300, frames);
  std::vector<std::vector<float>> nets;
  for (int choice : {1, 2, 3}) {
    load_tensors(200, {{kTh, kPh, kPs, 0.8}});
    float pct = 100;
    int g = 1, ifp = choice, t = 1;
    sfsinv4(pct, g, ifp, t, 6, 1);
    output();
    std::vector<float> net;
    for (const recdev::Call& k : page_of("63\n2\n100\n\n99\n"))
      if (k.isub == 3 && k.op == recdev::Op::Line) net.insert(net.end(), k.x.begin(), k.x.end());
    ASSERT_FALSE(net.empty()) << choice;
    nets.push_back(net);
  }
  EXPECT_EQ(nets[2], nets[0]);
  EXPECT_NE(nets[1], nets[0]);
}

// The misfit box of a run takes the user bounds of the parameter's axis and
// of the misfit axis as its window, unless that window cannot be laid on the
// page in floats: then the box is left as it was and not drawn.
TEST_F(Optimisation, MisfitBoxWindowFromTheAxesOrNotDrawn) {
  struct Case {
    float lo, hi;  // user bounds of the r0 axis
    bool drawn;
  } cases[] = {{0.0f, 1.0f, true}, {0.2f, 0.7f, true}, {1e-38f, 2e-38f, false}, {-3e38f, 3e38f, false},
               {0.5f, 0.5f, false}};
  for (const Case& c : cases) {
    sqovaxis(5);
    float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
    FText<30> label;
    int nd = 0, ns = 0, nl = 0;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, label, nd, ns, nl, 5, 3);
    usa1 = c.lo;
    usa2 = c.hi;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, label, nd, ns, nl, 5, 1);
    int isub = 13;
    ssubplot(isub, 1);
    float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, e = 0, f = 0;
    int iso = 0;
    sus2cm3(x0, y0, xl, yl, a, b, e, f, iso, 3);
    a = e = -5;
    b = f = 5;
    sus2cm3(x0, y0, xl, yl, a, b, e, f, iso, 1);  // a window of its own before the run
    output();
    optpages::axes(100, "misfit");
    const std::string t = output();
    sus2cm3(x0, y0, xl, yl, a, b, e, f, iso, 3);
    const bool said = t.find(" WINDOW TOO NARROW OR TOO WIDE FOR THE PAGE\n ==> MISFIT BOX NOT DRAWN\n") != std::string::npos;
    EXPECT_EQ(said, !c.drawn) << c.lo << " " << c.hi << t;
    if (c.drawn) {
      EXPECT_EQ(a, c.lo);
      EXPECT_EQ(b, c.hi);
      EXPECT_EQ(e, 0.0f);
      EXPECT_EQ(f, 180.0f);
    } else {
      EXPECT_EQ(a, -5.0f);
      EXPECT_EQ(b, 5.0f);
    }
  }
}

TEST_F(Optimisation, Refusals) {
  sttoptim(0);
  EXPECT_NE(output().find(" INCORRECT DATA TYPE\n NEED FAULT + SLIP DATA\n ===> EXITING WITHOUT ACTION\n"),
            std::string::npos);
  load_t0_faults(5);
  load_tensors(200, {{kTh, kPh, kPs, 0.5}});
  int id = 210;  // the type extended by the horizontal stress
  stttype(id, 11);
  output();
  sttoptim(0);
  EXPECT_NE(output().find(" Data ID   =  210\n CANNOT DEAL WITH Sv, Sh INFORMATION\n"
                          " INPUT SAME DATA WITHOUT Sv, Sh INFORMATION\n ===> EXITING WITHOUT ACTION\n"),
            std::string::npos);
  load_tensors(200, {});
  sttoptim(0);
  EXPECT_NE(output().find(" Number of saved tensors =    0\n ==> CANNOT PROCEED\n ==> EXITING\n"), std::string::npos);
}

}  // namespace
}  // namespace qov::searchtest
