// The one-tensor pages in this process on the recording device: the misfit
// classes of the faults, the friction lines and the Mohr points, the s0 and mu
// that bring each fault to slip, the line diagrams of the faults, the r0 sweep
// of one fault and the global-error axis, against double-precision stresses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/menu_state.h"
#include "axes/axes.h"
#include "fault/fault.h"
#include "main/main_program.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"
#include "support/recording_device.h"
#include "support/reference_geometry.h"
#include "support/start_up_state.h"
#include "support/text.h"

namespace qov {

using support::contains;
using support::count_of;

namespace {

using refgeo::Fault;
using refgeo::Tensor;

const std::vector<Fault> kFaults = {{30, 60, -140}, {0, 45, 30}, {120, 80, 100}, {200, 35, -45}, {90, 70, 0}};
const std::vector<Tensor> kTensors = {{10, 20, 30, 0.3}, {100, 60, -20, 0.5}, {200, 80, 45, 0.9}};

std::string data_file(const std::string& name) { return std::string(QOV_TEST_DATA) + "/analysis/" + name; }

// The traction of a unit tensor on a plane in the frame (slip, plane's
// other axis, normal), double precision: b from S2 alone, a from S1 and S2;
// the traction at ratio r0 is a - r0 b.
void traction_ab(const Fault& fault, const Tensor& tensor, double a[3], double b[3]) {
  using refgeo::V3;
  const V3 n = refgeo::normal_of(fault.strike * refgeo::kD2R, fault.dip * refgeo::kD2R);
  const V3 e1 = refgeo::slip_of(fault);
  const V3 e[3] = {e1, refgeo::cross(n, e1), n};
  const V3 s1 = refgeo::axis_vector(tensor, 1), s2 = refgeo::axis_vector(tensor, 2);
  for (int i = 0; i < 3; ++i) {
    b[i] = refgeo::dot(e[i], s2) * refgeo::dot(n, s2);
    a[i] = refgeo::dot(e[i], s1) * refgeo::dot(n, s1) + b[i];
  }
}

class OneTensorPages : public ::testing::Test {
 protected:
  void SetUp() override {
    support::start_up_state();
    recdev::clear();
  }
  void TearDown() override {
    fio::reset_units();
    iocom.lpause = false;
  }
  // The program on the answers: both sets loaded, the analysis menu entered,
  // the answers given, the menu and the program left.
  static std::string run(const std::string& analysis, const std::string& ffile = "faults.txt",
                         const std::string& sfile = "tensors.txt") {
    const std::string faults = "100\n1\n1000\n" + data_file(ffile) + "\n\n\n\n\n\n\n\n\n\n\n\n\n99\n";
    const std::string tensors = "200\n100\n200\n99\n1\n1000\n" + data_file(sfile) + "\n\n\n\n99\n";
    fio::attach_input_text(5, "\n" + faults + tensors + "300\n" + analysis + "99\n9999\n");
    EXPECT_EQ(qovmain(), 0);
    return fio::take_output(6);
  }
  // The same with the faults read as focal mechanisms: each line a nodal
  // plane, the second plane computed by the reader.
  static std::string run_fps(const std::string& analysis) {
    const std::string faults = "100\n100\n300\n99\n2\n1000\n" + data_file("faults.txt") + "\n\n\n\n99\n";
    const std::string tensors = "200\n100\n200\n99\n1\n1000\n" + data_file("tensors.txt") + "\n\n\n\n99\n";
    fio::attach_input_text(5, "\n" + faults + tensors + "300\n" + analysis + "99\n9999\n");
    EXPECT_EQ(qovmain(), 0);
    return fio::take_output(6);
  }
};

TEST_F(OneTensorPages, FaultsTakeTheColourOfTheirMisfitClass) {
  const std::string out = run("62\n1\n300\n");
  EXPECT_FALSE(contains(out, "ERROR IS OUT OF RANGE"));
  const double bounds[5] = {0, 5, 15, 30, 180.001};
  const int colours[5] = {7, 4, 6, 3, 8};
  for (std::size_t j = 0; j < kFaults.size(); ++j) {
    const double e = refgeo::slip_shear_angle(kFaults[j], kTensors[0]);
    int want = colours[0];
    for (int k = 1; k <= 4; ++k)
      if (e <= bounds[k]) {
        want = colours[k];
        break;
      }
    EXPECT_EQ(fsblk1.ifs(static_cast<int>(j) + 1, 3), want) << "fault " << j + 1 << " error " << e;
  }
  // The friction lines of the start-up: s0 of mu 0.6, 1 and the new fracture.
  const double s = std::sin(std::atan(0.6));
  EXPECT_NEAR(fsxsttparam3.s0fric(1), 2 * s / (1 + s), 1e-5);
  EXPECT_NEAR(fsxsttparam3.s0fric(1), 0.6794, 1e-4);
  EXPECT_EQ(fsxsttparam3.s0fric(2), 1.0f);
  EXPECT_EQ(fsxsttparam3.s0fric(3), 0.8f);
  // The text block of the tensor.
  EXPECT_TRUE(contains(out, " ====================\n Stress tensor no.      1\n ftm1.100.0 =")) << out;
  EXPECT_TRUE(contains(out, " r0  =  0.300\n  theta    phi    psi\n   10.0   20.0   30.0\n   Si   azimut plunge\n"));
}

// The Mohr points of each fault lie at its stresses, between the three circles.
TEST_F(OneTensorPages, MohrPointsLieAtTheStressesBetweenTheCircles) {
  run("62\n1\n55\n0\n56\n0\n300\n");
  // The window of the Mohr diagram in subplot 14.
  float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
  int iso = 0, isub = 14;
  ssubplot(isub, 1);
  sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, iso, 3);
  EXPECT_EQ(u2, 1.0f);
  EXPECT_EQ(v2, 0.5f);
  // One call with all the points (no colour by class, no ids): circle
  // markers, closed lines of 20 points whose first 19 are evenly spaced
  // around the centre. The centres back in user units.
  std::vector<std::pair<double, double>> drawn;
  for (const auto& c : recdev::calls()) {
    if (c.isub != 14 || c.op != recdev::Op::Line || c.x.size() != 20) continue;
    double cx = 0, cy = 0;
    for (std::size_t k = 0; k < 19; ++k) cx += c.x[k] / 19.0, cy += c.y[k] / 19.0;
    float x = static_cast<float>(cx / 28.35), y = static_cast<float>(cy / 28.35);
    cm2us(&x, &y, &x, &y, 1);
    drawn.emplace_back(x, y);
  }
  ASSERT_EQ(drawn.size(), kFaults.size());
  const Tensor& t = kTensors[0];
  const double r0 = t.r0, tol = 1e-3;  // a thousandth of the diagram's width
  for (std::size_t j = 0; j < kFaults.size(); ++j) {
    SCOPED_TRACE(testing::Message() << "fault " << j + 1);
    const double sn = drawn[j].first, tau = drawn[j].second;
    const double sn_ref = refgeo::normal_stress(kFaults[j], t);
    const double tau_ref = refgeo::shear_stress(kFaults[j], t);
    // The engine's stresses are those of the reference, and the points are
    // drawn at them.
    const int i = static_cast<int>(j) + 1;
    EXPECT_NEAR(fsxsttblk.rfsxstt(i, 1, fsxsttblk.ksign(1)), sn_ref, 2e-6);
    EXPECT_NEAR(fsxsttblk.rfsxstt(i, 1, fsxsttblk.ktau(1)), tau_ref, 2e-6);
    EXPECT_NEAR(sn, sn_ref, tol);
    EXPECT_NEAR(tau, tau_ref, tol);
    // Between the circles: outside the two small ones, inside the large one.
    EXPECT_LE(std::hypot(sn - 0.5, tau), 0.5 + tol);
    EXPECT_GE(std::hypot(sn - (1 - r0) / 2, tau), (1 - r0) / 2 - tol);
    EXPECT_GE(std::hypot(sn - (1 - r0 / 2), tau), r0 / 2 - tol);
  }
}

// The full diagram (and the half one labelled below like it, type 0) is drawn
// inside its subplot (7 for codes 345 and 346): every line point and text of
// the subplot lies in its frame, and the full one has its lower half.
TEST_F(OneTensorPages, FullMohrDiagramStaysInsideItsSubplot) {
  struct Case {
    int ifull, code, isub;
  };
  for (const Case& c : {Case{1, 301, 14}, Case{1, 345, 7}, Case{1, 346, 7}, Case{0, 300, 14}}) {
    SCOPED_TRACE(testing::Message() << "type " << c.ifull << " code " << c.code);
    support::start_up_state();
    recdev::clear();
    run("33\n20\n" + std::to_string(c.ifull) + "\n99\n62\n1\n" + std::to_string(c.code) + "\n");
    float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    int iso = 0, isub = c.isub;
    ssubplot(isub, 1);
    sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, iso, 3);
    // The Sn axis and one unit of tau on the page.
    float ax[2] = {0, 0}, ay[2] = {0, 1};
    us2cm(ax, ay, ax, ay, 2);
    const float unit = ay[1] - ay[0];
    ASSERT_GT(unit, 0.0f);
    float lowest = 1e9f;
    std::size_t points = 0;
    for (const auto& call : recdev::calls()) {
      if (call.isub != c.isub) continue;
      if (call.op != recdev::Op::Line && call.op != recdev::Op::Text && call.op != recdev::Op::Polygon) continue;
      for (std::size_t k = 0; k < call.x.size(); ++k) {
        const float x = call.x[k] / 28.35f, y = call.y[k] / 28.35f;
        EXPECT_TRUE(x >= x0 - 1e-3f && x <= x0 + xl + 1e-3f && y >= y0 - 1e-3f && y <= y0 + yl + 1e-3f)
            << (call.op == recdev::Op::Text ? call.text : "line") << " at " << x << ", " << y << " cm";
        lowest = std::min(lowest, y);
        ++points;
      }
    }
    EXPECT_GT(points, c.ifull == 1 ? 600u : 300u);  // three circles of 200 (or 100) points, at least
    // The full circle through S3 and S1 reaches tau = -0.5.
    if (c.ifull == 1) {
      EXPECT_LE(lowest, ay[0] - 0.49f * unit);
    }
  }
}

// The third friction line takes the s0 of code 85: its label and its line
// tau = mu (sn + 1/s0 - 1) from the tau axis, in the Mohr diagram.
TEST_F(OneTensorPages, ThirdFrictionLineTakesTheS0OfTheMenu) {
  const double mu = 0.6, s0 = 0.9;
  run("85\n0.9\n62\n1\n300\n");
  int isub = 14;
  ssubplot(isub, 1);
  std::vector<std::string> labels;
  int on_line = 0;
  for (const auto& c : recdev::calls()) {
    if (c.isub != 14) continue;
    if (c.op == recdev::Op::Text && c.text.rfind("s0 = ", 0) == 0) labels.push_back(c.text);
    if (c.op != recdev::Op::Line || c.x.size() != 2) continue;
    float x[2], y[2];
    for (int k = 0; k < 2; ++k) x[k] = c.x[k] / 28.35f, y[k] = c.y[k] / 28.35f;
    cm2us(x, y, x, y, 2);
    const bool starts = std::fabs(x[0]) < 1e-3 && std::fabs(y[0] - mu * (1 / s0 - 1)) < 1e-3;
    if (starts && std::fabs(y[1] - mu * (x[1] + 1 / s0 - 1)) < 1e-3 && x[1] > 0.5) ++on_line;
  }
  // mu 0.6 gives s0 = 2 sin(phi) / (1 + sin(phi)) = 0.68 for the first line, 1 for the second.
  EXPECT_EQ(labels, (std::vector<std::string>{"s0 = 0.68", "s0 = 1.00", "s0 = 0.90"}));
  EXPECT_EQ(on_line, 1);
}

// s0 and mu "to activate" put each fault's point on its Coulomb line.
TEST_F(OneTensorPages, S0AndMuToActivatePutEachPointOnItsCoulombLine) {
  const double mu = 0.6;
  run("62\n1\n320\n");
  const Tensor& t = kTensors[0];
  for (std::size_t j = 0; j < kFaults.size(); ++j) {
    const int i = static_cast<int>(j) + 1;
    const double sn = refgeo::normal_stress(kFaults[j], t), tau = refgeo::shear_stress(kFaults[j], t);
    double s0 = mu / (tau + mu * (1 - sn));
    if (s0 > 1) s0 = 1.08;
    EXPECT_NEAR(fsblk1.rfs(i, 11), s0, 2e-5) << "fault " << i;
    if (s0 <= 1) {
      EXPECT_NEAR(tau, mu * (sn + 1 / s0 - 1), 1e-4);
    }
  }
  support::start_up_state();
  recdev::clear();
  run("62\n1\n340\n");
  const double s = std::sin(std::atan(0.6)), s0fix = 2 * s / (1 + s);
  for (std::size_t j = 0; j < kFaults.size(); ++j) {
    const int i = static_cast<int>(j) + 1;
    const double sn = refgeo::normal_stress(kFaults[j], t), tau = refgeo::shear_stress(kFaults[j], t);
    const double m = tau / (sn + 1 / s0fix - 1);
    EXPECT_NEAR(fsblk1.rfs(i, 11), m, 1e-4) << "fault " << i;
    EXPECT_NEAR(tau, m * (sn + 1 / s0fix - 1), 1e-4);
  }
}

// Code 310: the cumulative error rises fault by fault to the sum of the
// errors (double precision), on an axis from 0 to the next multiple of 30
// degrees above that sum.
TEST_F(OneTensorPages, CumulativeErrorRisesToTheSumOfTheErrors) {
  run("62\n1\n310\n");
  double sum = 0;
  std::vector<double> want;
  for (const Fault& f : kFaults) want.push_back(sum += refgeo::slip_shear_angle(f, kTensors[0]));
  float lo = 0, hi = 0;
  g1axbd(lo, hi, 1);
  EXPECT_EQ(lo, 0.0f);
  EXPECT_EQ(hi, 30.0f * static_cast<float>(std::floor(sum / 30) + 1)) << sum;
  // The curve: the line of one point per fault in subplot 14.
  int isub = 14;
  ssubplot(isub, 1);
  int curves = 0;
  for (const auto& c : recdev::calls()) {
    if (c.isub != 14 || c.op != recdev::Op::Line || c.x.size() != kFaults.size()) continue;
    std::vector<std::pair<double, double>> pts;
    for (std::size_t k = 0; k < c.x.size(); ++k) {
      float x = c.x[k] / 28.35f, y = c.y[k] / 28.35f;
      cm2us(&x, &y, &x, &y, 1);
      pts.emplace_back(x, y);
    }
    if (std::fabs(pts[0].first - 1) > 1e-3) continue;  // the frame of the box
    ++curves;
    for (std::size_t k = 0; k < pts.size(); ++k) {
      EXPECT_NEAR(pts[k].first, static_cast<double>(k + 1), 1e-3);
      EXPECT_NEAR(pts[k].second, want[k], 0.05) << "fault " << k + 1;
    }
  }
  EXPECT_EQ(curves, 1);
}

// Code 330: the r0 that matches each fault's slip is marked with a triangle
// (symbol 3) of the first plane's colour at the fault's number.
TEST_F(OneTensorPages, R0ToMatchMarksEachFaultWithATriangle) {
  run("62\n1\n330\n");
  int isub = 14;
  ssubplot(isub, 1);
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  g1axbd(x1, x2, 3);
  g1axbd(y1, y2, 1);
  std::vector<int> marked;
  for (const auto& c : recdev::calls()) {
    if (c.isub != 14 || c.op != recdev::Op::Line || c.x.size() != 4) continue;
    EXPECT_EQ(c.linecolor, fsblk1.icolornpfs(1));
    float x = (c.x[0] + c.x[1] + c.x[2]) / 3 / 28.35f, y = (c.y[0] + c.y[1] + c.y[2]) / 3 / 28.35f;
    cm2us(&x, &y, &x, &y, 1);
    const int j = static_cast<int>(std::lround(x));
    EXPECT_NEAR(x, j, 1e-3);
    ASSERT_TRUE(j >= 1 && j <= static_cast<int>(kFaults.size())) << x;
    EXPECT_NEAR(y, fsxsttblk.rfsxstt(j, 1, fsxsttblk.kr0match(1)), 1e-3 * (y2 - y1)) << "fault " << j;
    marked.push_back(j);
  }
  EXPECT_EQ(marked, (std::vector<int>{1, 2, 3, 4, 5}));
}

// The worked figures: tau 0.3, sn 0.5 under mu 0.6 give s0 1.0 and, with the
// start-up s0 fixed 0.6794, mu 0.3087; tau 0.4, sn 0.2 give s0 0.6818.
TEST_F(OneTensorPages, WorkedFiguresOfTheS0AndMuDiagrams) {
  run("62\n1\n");  // the sets loaded, nothing drawn
  iocom.lpause = false;
  fsblk1.nfs = 2;
  const float taus[2] = {0.3f, 0.4f}, sns[2] = {0.5f, 0.2f};
  for (int j = 1; j <= 2; ++j) {
    fsxsttblk.rfsxstt(j, 1, fsxsttblk.ktau(1)) = taus[j - 1];
    fsxsttblk.rfsxstt(j, 1, fsxsttblk.ksign(1)) = sns[j - 1];
    fsxsttblk.rfsxstt(j, 1, fsxsttblk.kerr) = 10.0f;
  }
  FText<50> name("t.ps");
  plinit(name, 2);
  FsxsttVisit v;
  v.istt1 = v.istt2 = 1;
  fsxsttsttcolumns(v);
  v.ifs1 = 1;
  v.ifs2 = 2;
  v.jrak(1) = fsblk1.jfsacol(fsblk1.ivrak(1));
  v.jidfs = fsblk1.jfsacol(fsblk1.ividfs);
  v.snamset = "P1 rake diff";
  v.ifillcolor0 = 1;
  FsxsttKept k;
  k.rmufric = 0.6f;
  k.phifric = std::atan(0.6f);
  k.s0fix = 2.0f * std::sin(k.phifric) / (1.0f + std::sin(k.phifric));
  k.s0frac = 0.8f;
  k.nfricline = 3;
  Fsnx1Args a{k, v, 320};
  fsnx1stanalyse2(a);
  EXPECT_NEAR(fsblk1.rfs(1, 11), 1.0, 1e-5);
  EXPECT_NEAR(fsblk1.rfs(2, 11), 0.6818, 1e-4);
  a.ichoice = 340;
  fsnx1stanalyse2(a);
  EXPECT_NEAR(fsblk1.rfs(1, 11), 0.3087, 1e-4);
  // A zero denominator of mu (sn 0 with s0 fixed 1) is drawn at the top of
  // the axis; the axis is that of the other values.
  fsxsttblk.rfsxstt(2, 1, fsxsttblk.ksign(1)) = 0.0f;
  k.s0fix = 1.0f;
  a.ichoice = 340;
  fsnx1stanalyse2(a);
  float lo = 0, hi = 0;
  g1axbd(lo, hi, 1);
  EXPECT_FLOAT_EQ(hi, 1.1f);
  EXPECT_FLOAT_EQ(fsblk1.rfs(2, 11), hi);
  EXPECT_TRUE(std::isfinite(fsblk1.rfs(1, 11)));
  // Quotients past a float. An s0 of a huge negative mu over a shear stress
  // alone (sn 1) is taken as the zero denominator; an s0 or a mu whose tenfold
  // is past a float is a whole number, its own bound of the axis; s0 fixed 0
  // puts the line infinitely high, and every mu to activate is 0.
  struct Limit {
    int code;
    float mu, s0fix, tau, sn;
    double value, lo, hi;  // of fault 2, and the bounds of the axis
  };
  const Limit limits[] = {
      {320, -1e10f, 0.6794f, 1e-30f, 1.0f, 1.08, 0.6, 1.1},
      {320, -1e8f, 0.6794f, 1e-30f, 1.0f, -1e8 / 1e-30, -1e8 / 1e-30, 1.1},
      {340, 0.6f, 1.0f, 1e38f, 0.5f, 1e38 / 0.5, 0.0, 1e38 / 0.5},
      {340, 0.6f, 0.0f, 0.4f, 0.2f, 0.0, 0.0, 1.1},
  };
  for (const Limit& l : limits) {
    SCOPED_TRACE(testing::Message() << "code " << l.code << " mu " << l.mu << " s0 " << l.s0fix << " tau " << l.tau);
    fsxsttblk.rfsxstt(2, 1, fsxsttblk.ktau(1)) = l.tau;
    fsxsttblk.rfsxstt(2, 1, fsxsttblk.ksign(1)) = l.sn;
    k.rmufric = l.mu;
    k.s0fix = l.s0fix;
    a.ichoice = l.code;
    fio::take_output(6);
    fsnx1stanalyse2(a);
    const std::string out = fio::take_output(6);
    float lo = 0, hi = 0;
    g1axbd(lo, hi, 1);
    const auto near = [](double want) { return 1e-6 * std::max(1.0, std::fabs(want)); };
    EXPECT_NEAR(fsblk1.rfs(2, 11), l.value, near(l.value));
    EXPECT_NEAR(lo, l.lo, near(l.lo));
    EXPECT_NEAR(hi, l.hi, near(l.hi));
    EXPECT_EQ(contains(out, "==> mu to activate RESET to 0"), l.s0fix == 0.0f) << out;
    if (l.s0fix == 0.0f) {
      EXPECT_EQ(fsblk1.rfs(1, 11), 0.0f);
    }
  }
  k.rmufric = 0.6f;
  k.s0fix = 2.0f * std::sin(k.phifric) / (1.0f + std::sin(k.phifric));
  // Errors on the class bounds, and outside them.
  const float errors[5] = {5.0f, 180.002f, -0.5f, 15.0f, 30.0f};
  fsblk1.nfs = 5;
  for (int j = 1; j <= 5; ++j) {
    fsxsttblk.rfsxstt(j, 1, fsxsttblk.kerr) = errors[j - 1];
    fsxsttblk.rfsxstt(j, 1, fsxsttblk.ktau(1)) = 0.2f;
    fsxsttblk.rfsxstt(j, 1, fsxsttblk.ksign(1)) = 0.5f;
  }
  v.ifs2 = 5;
  a.ichoice = 301;
  fio::take_output(6);
  fsnx1stanalyse2(a);
  const std::string out = fio::take_output(6);
  const int want[5] = {4, 7, 7, 6, 3};
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(fsblk1.ifs(j, 3), want[j - 1]) << j;
  EXPECT_EQ(count_of(out, "=> ERROR IS OUT OF RANGE"), 2u) << out;
  EXPECT_TRUE(contains(out, " Error     =    180.002\n"));
  EXPECT_TRUE(contains(out, " => USING COLOR =      7\n"));
  plend();
}

// The rows of the a and b table after each decomposition, in order.
std::vector<std::vector<double>> ab_rows(const std::string& out) {
  std::vector<std::vector<double>> rows;
  std::size_t p = 0;
  while ((p = out.find(" |i|    ai|    bi|\n", p)) != std::string::npos) {
    p += 19;
    for (int i = 0; i < 3; ++i) {
      const std::size_t e = out.find('\n', p);
      const std::string l = out.substr(p, e - p);
      double a = 0, b = 0;
      int k = 0;
      std::sscanf(l.c_str(), " |%d|%lf|%lf|", &k, &a, &b);
      rows.push_back({static_cast<double>(k), a, b});
      p = e + 1;
    }
  }
  return rows;
}

// Code 400: Fr = a - r0 b against the algebra in the fault frame, the planes
// normal to S3 and to S1, and the matching ratio that gives the observed rake.
TEST_F(OneTensorPages, R0DependenceSplitsTheTractionInTheFaultFrame) {
  const std::vector<Fault> faults = {{0, 90, 30}, {0, 0, 45}, {30, 60, -140}, {200, 35, -45}, {120, 80, 100}};
  const std::vector<Tensor> tensors = {{0, 0, 0, 0.4}, {10, 20, 30, 0.3}};
  // Every pair, each after a page question (drawn on the page: answer 2).
  std::string answers = "400\n";
  for (int k = 1; k < 10; ++k) answers += "2\n";
  const std::string out = run(answers, "planes.txt", "axes.txt");
  EXPECT_TRUE(contains(out, " F = s1 * (1-s0) |0| + s1 * s0 * Fr\n")) << out;
  EXPECT_TRUE(contains(out, " Fr = |a2| - r0 * |b2|             \n"));
  const auto rows = ab_rows(out);
  ASSERT_EQ(rows.size(), 3 * faults.size() * tensors.size()) << out;
  std::size_t r = 0;
  for (std::size_t f = 0; f < faults.size(); ++f) {
    for (std::size_t t = 0; t < tensors.size(); ++t) {
      double a[3], b[3];
      traction_ab(faults[f], tensors[t], a, b);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[r][0], i + 1);
        EXPECT_NEAR(rows[r][1], a[i], 6e-4) << "fault " << f + 1 << " tensor " << t + 1 << " a" << i + 1;
        EXPECT_NEAR(rows[r][2], b[i], 6e-4) << "fault " << f + 1 << " tensor " << t + 1 << " b" << i + 1;
        ++r;
      }
      if (t == 0 && f == 0) {  // normal to S3: a = b = 0
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fabs(rows[r - 3 + static_cast<std::size_t>(i)][1]), 0, 1e-9);
      }
      if (t == 0 && f == 1) {  // normal to S1: a = (0, 0, 1), b = 0
        EXPECT_NEAR(rows[r - 1][1], 1.0, 1e-9);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fabs(rows[r - 3 + static_cast<std::size_t>(i)][2]), 0, 1e-9);
      }
      // At the matching ratio the shear stress lies along the slip.
      const float r0m = fsxsttblk.rfsxstt(static_cast<int>(f) + 1, static_cast<int>(t) + 1, fsxsttblk.kr0match(1));
      if (r0m >= 0.0f && r0m <= 1.0f) {
        const double x = a[0] - r0m * b[0], y = a[1] - r0m * b[1];
        EXPECT_NEAR(std::atan2(y, x), 0.0, 2e-3) << "fault " << f + 1 << " tensor " << t + 1 << " r0 " << r0m;
      }
    }
  }
}

// Code 400 on the page: for every pair, the curves against r0 from 0 to 1 of
// the predicted rake, the s0 that brings the plane to slip under mu 0.6, the
// shear and the normal stress, each point at its value from Fr = a - r0 b in
// double precision; a plane normal to S1 never slips (s0 drawn at 1.08).
TEST_F(OneTensorPages, R0DependenceCurvesFollowTheTraction) {
  const std::vector<Fault> faults = {{0, 90, 30}, {0, 0, 45}, {30, 60, -140}, {200, 35, -45}, {120, 80, 100}};
  const std::vector<Tensor> tensors = {{0, 0, 0, 0.4}, {10, 20, 30, 0.3}};
  std::string answers = "400\n";
  for (int k = 1; k < 10; ++k) answers += "2\n";
  run(answers, "planes.txt", "axes.txt");
  // The curves of 100 points of each subplot, in the order drawn, in user units.
  enum { kRake, kS0, kTau, kSn };
  const int subs[4] = {7, 10, 8, 11};
  std::vector<std::vector<std::pair<double, double>>> curves[4];
  for (int q = 0; q < 4; ++q) {
    int isub = subs[q];
    ssubplot(isub, 1);
    for (const auto& c : recdev::calls()) {
      if (c.isub != subs[q] || c.op != recdev::Op::Line || c.x.size() != 100) continue;
      std::vector<std::pair<double, double>> pts;
      for (std::size_t k = 0; k < 100; ++k) {
        float x = c.x[k] / 28.35f, y = c.y[k] / 28.35f;
        cm2us(&x, &y, &x, &y, 1);
        pts.emplace_back(x, y);
      }
      curves[q].push_back(pts);
    }
    ASSERT_EQ(curves[q].size(), faults.size() * tensors.size()) << "subplot " << subs[q];
  }
  const double mu = 0.6;
  std::size_t pair = 0;
  for (std::size_t f = 0; f < faults.size(); ++f) {
    for (std::size_t t = 0; t < tensors.size(); ++t, ++pair) {
      SCOPED_TRACE(testing::Message() << "fault " << f + 1 << " tensor " << t + 1);
      double a[3], b[3];
      traction_ab(faults[f], tensors[t], a, b);
      // The worst distance of each curve from its values, and the ratio there.
      double worst[4] = {0, 0, 0, 0}, at[4] = {0, 0, 0, 0};
      for (std::size_t i = 0; i < 100; ++i) {
        const double r0 = static_cast<double>(i) / 99.0;
        const double x = a[0] - r0 * b[0], y = a[1] - r0 * b[1], sn = a[2] - r0 * b[2];
        const double tau = std::hypot(x, y), d = tau + (1 - sn) * mu;
        const double s0 = d == 0 || mu / d > 1 ? 1.08 : mu / d;
        // The rake: the observed one turned back by the angle of the shear from the slip.
        const double want[4] = {faults[f].rake * refgeo::kD2R - std::atan2(y, x), s0, tau, sn};
        for (int q = 0; q < 4; ++q) {
          const auto& [px, py] = curves[q][pair][i];
          double off = py - want[q];
          // A rake in radians, in any turn; none where there is no shear.
          if (q == kRake) off = tau < 1e-3 ? 0 : std::remainder(off, 2 * refgeo::kPi);
          const double e = std::fmax(std::fabs(px - r0), std::fabs(off));
          if (e > worst[q]) worst[q] = e, at[q] = r0;
        }
      }
      for (int q = 0; q < 4; ++q) EXPECT_LT(worst[q], 1e-3) << "subplot " << subs[q] << " at r0 " << at[q];
    }
  }
}

// Code 201: the axis of the global-error curve of the tensors spans from the
// least to the greatest error (double precision), whichever tensor holds
// them: here tensors 2 and 3 against the special planes, the least error
// after the greatest.
TEST_F(OneTensorPages, GlobalErrorAxisSpansEveryTensor) {
  const std::vector<Fault> planes = {{0, 90, 30}, {0, 0, 45}, {30, 60, -140}, {200, 35, -45}, {120, 80, 100}};
  run("61\n2\n201\n", "planes.txt");
  double errors[2] = {0, 0};
  for (int t = 0; t < 2; ++t)
    for (const Fault& f : planes) errors[t] += refgeo::misfit_angle(f, kTensors[t + 1]) / 5.0;
  ASSERT_GT(errors[0], errors[1] + 10);
  float lo = 0, hi = 0;
  g1axbd(lo, hi, 1);
  EXPECT_LE(lo, errors[1]);
  EXPECT_GT(lo, errors[1] - 30);
  EXPECT_GE(hi, errors[0]);
  EXPECT_LT(hi, errors[0] + 30);
}

// Code 350 of focal mechanisms with both nodal planes shown: the rake
// differences of each plane in its own box, P1 in subplot 15, P2 in 14.
TEST_F(OneTensorPages, BothNodalPlanesShowTheirRakeDifferences) {
  const std::string out = run_fps("57\ny\n62\n1\n350\n");
  ASSERT_EQ(fsblk1.nmultfs, 2) << out;
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(testing::Message() << "plane " << p);
    int isub = 16 - p;
    ssubplot(isub, 1);
    const std::string label = p == 1 ? "P1 Rake Difference" : "P2 Rake Difference";
    int curves = 0, labels = 0;
    for (const auto& c : recdev::calls()) {
      if (c.isub != isub) continue;
      labels += c.op == recdev::Op::Text && contains(c.text, label);
      if (c.op != recdev::Op::Line || c.x.size() != kFaults.size()) continue;
      float x = c.x[0] / 28.35f, y = c.y[0] / 28.35f;
      cm2us(&x, &y, &x, &y, 1);
      if (std::fabs(x - 1) > 1e-3) continue;  // the frame of the box
      ++curves;
      for (std::size_t k = 0; k < kFaults.size(); ++k) {
        x = c.x[k] / 28.35f, y = c.y[k] / 28.35f;
        cm2us(&x, &y, &x, &y, 1);
        EXPECT_NEAR(y, fsxsttblk.rfsxstt(static_cast<int>(k) + 1, 1, fsxsttblk.kdrake(p)), 0.05) << "fault " << k + 1;
      }
    }
    EXPECT_EQ(curves, 1);
    EXPECT_GT(labels, 0);
  }
}

// Superposed pages of three tensors: one page, the fault stereonet drawn once
// unless it is coloured by misfit class; the axes and the Mohr frame each time.
TEST_F(OneTensorPages, SuperposedTensorsShareOnePage) {
  for (int icolor : {1, 2}) {
    SCOPED_TRACE(icolor);
    support::start_up_state();
    recdev::clear();
    const std::string out = run("16\ny\n55\n" + std::to_string(icolor) + "\n301\n");
    EXPECT_EQ(count_of(out, "Stress tensor no."), 3u);
    EXPECT_EQ(count_of(out, "IT IS SUGGESTED TO CLEAR THE PLOT"), 0u);
    // Net frames: the primitive circle, 200 points, in subplots 3 and 6.
    int faults = 0, axes = 0;
    for (const auto& c : recdev::calls()) {
      if (c.op != recdev::Op::Line || c.x.size() != 200) continue;
      faults += c.isub == 3;
      axes += c.isub == 6;
    }
    EXPECT_EQ(faults, icolor == 2 ? 3 : 1);
    EXPECT_EQ(axes, 3);
    EXPECT_EQ(recdev::of(recdev::Op::NewPage).size(), 0u);
  }
}

// An empty set of a suitable type: every command that needs data is refused,
// and so are the range questions that would have no answer.
TEST_F(OneTensorPages, EmptySetsRefuseTheCommandsThatNeedData) {
  run("62\n1\n");
  iocom.lpause = false;
  for (int empty = 0; empty < 2; ++empty) {
    SCOPED_TRACE(empty == 0 ? "no tensor" : "no fault");
    if (empty == 0) sttblk1.nstt = 0;
    if (empty == 1) {
      sttblk1.nstt = 3;
      fsblk1.nfs = 0;
    }
    recdev::clear();
    fio::take_output(6);
    fio::attach_input_text(5,
                           empty == 0 ? "52\n1\n62\n150\n210\n300\n100\n99\n" : "52\n62\n3\n150\n210\n300\n100\n99\n");
    fsxsttanalyse(0);
    const std::string out = fio::take_output(6);
    EXPECT_TRUE(contains(out, empty == 0 ? "number of saved tensor =      0" : "number of fault data =      0")) << out;
    EXPECT_FALSE(contains(out, "COMPUTATION OF"));
    EXPECT_FALSE(contains(out, "Stress tensors parameters"));
    EXPECT_FALSE(contains(out, "WRITING COMPLETED"));
    EXPECT_FALSE(contains(out, "Stress tensor no."));
    // 62 (no tensor) or 52 (no fault), then 150, 210, 300, 100.
    EXPECT_EQ(count_of(out, "==> NO ACTION"), 5u) << out;
    EXPECT_TRUE(recdev::calls().empty());
  }
}

}  // namespace
}  // namespace qov
