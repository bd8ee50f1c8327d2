// The random tensor search (main menu 250) run by the real program: the kept
// tensors against an independent rating of the same seeded draws, the pass
// lines, repeatable seeded runs, the search page, refusals, and a search that
// finds the tensor its faults were made from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random16.h"
#include "support/gs_render.h"
#include "support/ps_paths.h"
#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::e2e {
namespace {

using namespace refgeo;  // the reference geometry of the rated tensors

std::string n_(long v) { return std::to_string(v); }

// ---- the dialog ---------------------------------------------------------------
const std::string kBlanks(12, '\n');
// Main menu 100 on a FAULT+SLIP table (type 100, the start-up type) or on
// another type.
std::string read_faults(const std::string& path, int change_to = 0) {
  const std::string type = change_to != 0 ? cat({"100\n", n_(change_to), "\n99\n"}) : "";
  return cat({"100\n", type, "1\n1000\n", path, "\n", kBlanks, "99\n"});
}
// Main menu 201: the "3ER" table (Euler angles, r0, id, axes, label).
std::string write_tensors(const std::string& path) { return cat({"201\n1\n1000\n", path, "\n\n99\n"}); }
// Main menu 250 without plotting: seeded (71) when asked, one run, exit.
std::string search(long ntry, int nsave, bool seeded) {
  return cat({"250\n14\n0\n63\n", n_(ntry), "\n62\n", n_(nsave), "\n", seeded ? "71\n" : "", "100\n99\n"});
}

// ---- fault data -----------------------------------------------------------------
struct Plane {
  double strike = 0, dip = 0, rake = 0;  // degrees
};
std::string fault_table(const std::vector<Plane>& faults) { return support::fault_table("search faults", faults, 4); }
// Six faults of varied kinds.
const std::vector<Plane> kSix = {{30, 60, -140}, {359.5, 45, 30}, {120, 80, 100},
                                 {200, 35, -45}, {89.5, 70, 0.5}, {314.5, 20, -179.5}};

// ---- an independent rating in double precision ------------------------------------
struct Tensor {
  double theta = 0, phi = 0, psi = 0, r0 = 0;  // radians, ratio
  V3 s[3];                                     // S1, S2, S3
};
// R = Rz(theta) Rx(phi) Rz(psi) from explicit matrices: S1 = R e3, S2 = R e1, S3 = R e2.
Tensor tensor_of(double theta, double phi, double psi, double r0) {
  using M = std::array<std::array<double, 3>, 3>;
  const auto rz = [](double a) { return M{{{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}}}; };
  const auto rx = [](double a) { return M{{{1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)}}}; };
  const auto mul = [](const M& a, const M& b) {
    M c{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
  };
  const M r = mul(mul(rz(theta), rx(phi)), rz(psi));
  const auto col = [&](int j) { return V3{r[0][j], r[1][j], r[2][j]}; };
  return {theta, phi, psi, r0, {col(2), col(0), col(1)}};
}
// The shear stress of the reduced tensor S1 S1' + (1 - r0) S2 S2' on a plane.
V3 shear_on(const Tensor& t, const Plane& f) {
  const V3 n = normal_of(f.strike * kD2R, f.dip * kD2R);
  const V3 sn = dot(t.s[0], n) * t.s[0] + (1 - t.r0) * dot(t.s[1], n) * t.s[1];
  return sn - dot(n, sn) * n;
}
// Mean angle (degrees) between the slip and the shear stress resolved on
// each plane; a plane without shear is not explained and counts 180.
double mean_misfit(const Tensor& t, const std::vector<Plane>& faults) {
  double sum = 0;
  for (const Plane& f : faults) {
    const V3 u = slip_dir(f.strike * kD2R, f.dip * kD2R, f.rake * kD2R), tau = shear_on(t, f);
    sum += norm(tau) < kNoShear ? 180.0 : std::atan2(norm(cross(tau, u)), dot(tau, u)) / kD2R;
  }
  return sum / static_cast<double>(faults.size());
}
// The draws of a search seeded with 1, in order: four per tensor.
std::vector<Tensor> seeded_draws(long n) {
  char state[256];
  initstate(1, state, sizeof state);
  const auto u = [] { return static_cast<double>(static_cast<float>(Random() + 32767) / 65534.0f); };
  std::vector<Tensor> out;
  out.reserve(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i) {
    const double u1 = u(), u2 = u(), u3 = u(), u4 = u();
    out.push_back(tensor_of(2 * kPi * u1, std::acos(1 - u2), kPi * u3 - kPi / 2, u4));
  }
  return out;
}

// ---- the written tensors -------------------------------------------------------------
struct Written {
  double theta, phi, psi, r0;  // degrees, ratio
  int id;
  std::string label;
};
std::vector<Written> written(const std::string& path) {
  std::vector<Written> out;
  const std::vector<std::string> lines = lines_of(file_text(path));
  for (std::size_t k = 2; k < lines.size(); ++k) {
    const std::vector<std::string> f = split_tabs(lines[k]);
    if (f.size() != 12) continue;
    out.push_back({std::stod(f[0]), std::stod(f[1]), std::stod(f[2]), std::stod(f[3]), std::stoi(f[4]), f[11]});
  }
  return out;
}
// The draw that a written tensor is (to the written decimals), -1 if none.
long draw_of(const Written& w, const std::vector<Tensor>& draws) {
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const Tensor& t = draws[i];
    if (std::fabs(t.theta / kD2R - w.theta) < 0.0015 && std::fabs(t.phi / kD2R - w.phi) < 0.0015 &&
        std::fabs(t.psi / kD2R - w.psi) < 0.0015 && std::fabs(t.r0 - w.r0) < 0.0015)
      return static_cast<long>(i);
  }
  return -1;
}

// The kept set of a seeded search of ntry tensors is the nsave best of the
// same draws rated independently, best first; two tensors may change places
// only where their misfits lie within float rounding of each other.
void expect_best_of_draws(const std::string& path, long ntry, int nsave, const std::vector<Plane>& faults) {
  const std::vector<Tensor> draws = seeded_draws(ntry);
  std::vector<double> score(draws.size());
  for (std::size_t i = 0; i < draws.size(); ++i) score[i] = mean_misfit(draws[i], faults);
  std::vector<long> order(draws.size());
  std::iota(order.begin(), order.end(), 0L);
  std::partial_sort(order.begin(), order.begin() + nsave, order.end(),
                    [&](long a, long b) { return score[static_cast<std::size_t>(a)] < score[static_cast<std::size_t>(b)]; });
  const std::vector<Written> kept = written(path);
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(nsave)) << path;
  for (int k = 0; k < nsave; ++k) {
    const Written& w = kept[static_cast<std::size_t>(k)];
    EXPECT_EQ(w.id, k + 1);
    EXPECT_EQ(w.label, "'100% random search'");
    const long i = draw_of(w, draws);
    ASSERT_GE(i, 0) << "row " << k + 1 << " is no draw of the seeded sequence";
    const long want = order[static_cast<std::size_t>(k)];
    if (i != want) {
      EXPECT_NEAR(score[static_cast<std::size_t>(i)], score[static_cast<std::size_t>(want)], 0.02)
          << "row " << k + 1 << " of " << ntry;
    }
  }
}

// The pass lines of a run, after its heading.
std::vector<std::string> pass_lines(const std::string& t, std::size_t from) {
  std::vector<std::string> out;
  std::size_t p = t.find("   itir    nt1    it1    it2\n", from);
  if (p == std::string::npos) return out;
  p = t.find('\n', p) + 1;
  while (p < t.size() && t.compare(p, 2, " -") != 0) {
    const std::size_t e = t.find('\n', p);
    out.push_back(t.substr(p, e - p));
    p = e + 1;
  }
  return out;
}
std::string pass(long itir, long nt1, long it1, long it2) {
  char b[64];
  std::snprintf(b, sizeof b, " %6ld %6ld %6ld %6ld", itir, nt1, it1, it2);
  return b;
}

// One program run: three seeded searches (one pass, the capacity plus one,
// four passes) checked against the independent rating and their pass lines,
// and the same seed giving the same tensors while no seed gives others.
TEST(RandomSearchQovRun, KeptTensorsAreTheBestOfTheSeededDraws) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string a = dir("a.csv"), a2 = dir("a2.csv"), a3 = dir("a3.csv"), c = dir("c.csv");
  const std::string input =
      cat({"\n", read_faults("faults.txt"), search(1000, 5, true), write_tensors(a), search(3001, 5, true),
           search(10000, 10, true), write_tensors(c), search(1000, 5, true), write_tensors(a2),
           search(1000, 5, false), write_tensors(a3), "9999\n"});
  const QovRun run = run_qov(input, {{{"faults.txt", fault_table(kSix)}}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;

  expect_best_of_draws(a, 1000, 5, kSix);
  expect_best_of_draws(c, 10000, 10, kSix);

  // The pass lines of the three first searches.
  std::size_t p = 0;
  const std::vector<std::string> one = pass_lines(t, p);
  EXPECT_EQ(one, std::vector<std::string>({"      1      0      1   1000"}));
  p = t.find("RANDOM TENSOR SEARCH DONE", p) + 1;
  EXPECT_EQ(pass_lines(t, p), std::vector<std::string>({pass(1, 0, 1, 3000), pass(2, 3000, 6, 6)}));
  p = t.find("RANDOM TENSOR SEARCH DONE", p) + 1;
  EXPECT_EQ(pass_lines(t, p), std::vector<std::string>({pass(1, 0, 1, 3000), pass(2, 3000, 11, 3000),
                                                          pass(3, 5990, 11, 3000), pass(4, 8980, 11, 1030)}));
  EXPECT_TRUE(contains(t, " Starting drawing loop ntir =      4\n"));
  EXPECT_TRUE(contains(t, " NB OF TENSORS TRIED  :   3001\n"));
  EXPECT_TRUE(contains(t, " NB OF TENSORS TRIED  :  10000\n NB OF TENSORS SAVED  :     10\n"));
  EXPECT_TRUE(contains(t, " new tensor file name : faults.txt_st_100b10\n"));

  // Seeded again: the same tensors; unseeded the sequence goes on.
  EXPECT_EQ(file_text(a), file_text(a2));
  EXPECT_FALSE(file_text(a3).empty());
  EXPECT_NE(file_text(a2), file_text(a3));
}

// The defaults without plotting (after 3000 tried and 3000 kept were set and
// undone): one pass of 1000, five kept, the report, the set that replaces the
// stress data.
TEST(RandomSearchQovRun, DefaultsKeepFiveTensorsAsTheStressSet) {
  const std::string input = cat({"\n", read_faults("faults.txt"), "250\n14\n0\n63\n3000\n62\n3000\n62\n5\n",
                                 "63\n1000000000\n63\n1000\n100\n99\n210\n99\n9999\n"});
  const QovRun run = run_qov(input, {{{"faults.txt", fault_table(kSix)}}, 30.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " Random search ........................250\n"));
  EXPECT_TRUE(contains(t, " INITIALIZING RANDOM TENSOR PARAMETERS\n"));
  EXPECT_TRUE(contains(t, " Starting drawing loop ntir =      1\n   itir    nt1    it1    it2\n"
                          "      1      0      1   1000\n"));
  EXPECT_TRUE(contains(t, " -------------------------------------------\n RANDOM TENSOR SEARCH DONE\n"
                          " -------------------------------------------\n NB OF TENSORS TRIED  :   1000\n"
                          " NB OF TENSORS SAVED  :      5\n new tensor file name : faults.txt_st_100b5\n"
                          " new tensor file title: faults.txt_100% random search\n"));
  EXPECT_TRUE(contains(t, " type name      : Si(Euler)+r0\n type index     :    200\n"));
  EXPECT_TRUE(contains(t, " nb of data     :      5\n max nb of data :   3000\n"
                          " input file name: faults.txt_st_100b5\n title          : faults.txt_100% random search\n"));
  // 3000 tried: all of them may be kept.
  EXPECT_TRUE(contains(t, " Enter nb of tensors to save\n inside  [1,3000]\n")) << t;
  EXPECT_TRUE(contains(t, " Nb of tensors to save .................62   3000\n"));
  // A count of ten digits takes a field just wide enough.
  EXPECT_TRUE(contains(t, " Nb of tensors to try ..................63 1000000000\n"));
  EXPECT_TRUE(contains(t, " Nb of tensors to try ..................63   1000\n"));
  // Without plotting no plot file is opened.
  EXPECT_FALSE(contains(t, "OPENING PostScript plot FILE"));
}

// Plotting over four passes: one page with the fault net, the S1, S2, S3
// nets and the two histograms counting 10000 tensors; the number to keep
// is bounded below the capacity while more are tried.
TEST(RandomSearchQovRun, SeveralPassesDrawOnePage) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string ps = dir("random.tensor.ps");
  // 100 opens the plot: default settings, then the file name offered.
  const std::string input = cat({"\n", read_faults("faults.txt"), "250\n63\n10000\n62\n10\n33\n1000\n100\n\n", ps,
                                 "\n62\n3000\n\n10\n99\n9999\n\n"});
  const QovRun run = run_qov(input, {{{"faults.txt", fault_table(kSix)}}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " Default = random.tensor.ps\n"));
  EXPECT_EQ(count_of(t, "\n      4   8980     11   1030\n"), 1u);
  EXPECT_TRUE(contains(t, " inside  [1,2999]\n"));
  EXPECT_TRUE(contains(t, " outside [1,2999]\n"));
  EXPECT_TRUE(contains(t, " Nb of tensors to save .................62     10\n"));

  const gsrender::Boxes boxes = gsrender::bbox(ps);
  ASSERT_EQ(boxes.status, 0) << boxes.out;
  EXPECT_EQ(boxes.pages.size(), 1u);
  const gsrender::Result text = gsrender::text(ps);
  ASSERT_EQ(text.status, 0);
  std::vector<std::string> shown;
  for (const gsrender::Span& s : gsrender::spans(text.out)) shown.push_back(s.chars);
  const auto has = [&](const std::string& w) { return std::count(shown.begin(), shown.end(), w); };
  for (const char* label : {"S1", "S2", "S3"}) EXPECT_EQ(has(label), 1) << label;
  // The count labels of both histograms, the net of the six faults.
  EXPECT_EQ(has("N = 10000"), 2);
  EXPECT_EQ(has("N = 6"), 1);
  EXPECT_EQ(has("r0"), 1);
  EXPECT_EQ(has("Average misfit angle"), 1);
}

// The points (in points) of one newpath .. stroke of a plot file.
using Path = std::vector<std::array<double, 2>>;

// The frame of a histogram of the search page, from the program's page
// layout: subplot 7 (global error) and 8 (r0) are 6 cm squares whose lower
// left corners lie at (3.5, 3.5) and (3.5, 11.5) cm; 28.35 points a cm.
struct Frame {
  double x1, y1, x2, y2;
};
constexpr double kPtPerCm = 28.35;
constexpr Frame kErrFrame{3.5 * kPtPerCm, 3.5 * kPtPerCm, 9.5 * kPtPerCm, 9.5 * kPtPerCm};
constexpr Frame kR0Frame{3.5 * kPtPerCm, 11.5 * kPtPerCm, 9.5 * kPtPerCm, 17.5 * kPtPerCm};

// The outlines of the counts drawn in a frame: the paths that run from its
// lower left corner to its lower right corner over the bins.
std::vector<Path> count_outlines(const std::vector<support::PsPath>& paths, const Frame& f) {
  const auto at = [](const std::array<double, 2>& p, double x, double y) {
    return std::fabs(p[0] - x) < 0.02 && std::fabs(p[1] - y) < 0.02;
  };
  std::vector<Path> out;
  for (const support::PsPath& path : paths) {
    const Path& p = path.points;
    if (p.size() > 5 && at(p.front(), f.x1, f.y1) && at(p.back(), f.x2, f.y1)) out.push_back(p);
  }
  return out;
}

// The histograms of a plotted search: drawn every step and once at the end,
// each bar inside its own frame, whatever the counts reached against the
// estimated extent; a step near the largest integer draws them once; an
// estimate of no extent (one tensor) is widened. No point of the page is lost.
TEST(RandomSearchQovRun, HistogramBarsStayInsideTheirFrames) {
  struct Case {
    long ntry, nsave, step;
    std::size_t r0_drawings, err_drawings;
    bool full;         // the highest count reaches the top of both frames
    const char* says;  // a frame the run writes ("" none)
  } cases[] = {
      // Counts beyond the estimated extents of 28 and 40: cut at the top.
      {2000, 25, 100, 21, 21, true, ""},
      {50, 5, 2147483647, 1, 1, false, ""},
      // One count in each: the extent widened from 0 to 1, filled.
      {1, 1, 100, 1, 1, true, " Y EXTENT OF THE HISTOGRAM IS EMPTY\n ==> RESET ymax ="},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string ps = dir("r.ps");
    const std::string input =
        cat({"\n", read_faults("faults.txt"), "250\n62\n", n_(c.nsave), "\n63\n", n_(c.ntry), "\n33\n",
             n_(c.step), "\n100\n\n", ps, "\n", std::string(60, '\n'), "99\n20\n\n9999\n"});
    const QovRun run = run_qov(input, {{{"faults.txt", fault_table(kSix)}}, 60.0});
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    const std::string what = cat({n_(c.ntry), " tried, step ", n_(c.step)});
    char tried[48];
    std::snprintf(tried, sizeof tried, " NB OF TENSORS TRIED  : %6ld\n", c.ntry);
    EXPECT_TRUE(contains(t, tried)) << what;
    EXPECT_TRUE(contains(t, c.says)) << what << t;
    EXPECT_FALSE(contains(t, "in meters")) << what;
    EXPECT_FALSE(contains(t, "ZERO SIZE")) << what;
    const std::vector<support::PsPath> paths = support::ps_paths(file_text(ps));
    for (const auto& [frame, drawings] : {std::pair{kR0Frame, c.r0_drawings}, std::pair{kErrFrame, c.err_drawings}}) {
      const std::vector<Path> bars = count_outlines(paths, frame);
      EXPECT_EQ(bars.size(), drawings) << what;
      double top = frame.y1;
      std::size_t outside = 0;
      for (const Path& p : bars)
        for (const auto& q : p) {
          top = std::max(top, q[1]);
          outside += q[0] < frame.x1 - 0.02 || q[0] > frame.x2 + 0.02 || q[1] < frame.y1 - 0.02 || q[1] > frame.y2 + 0.02;
        }
      EXPECT_EQ(outside, 0u) << what << ": the highest bar at " << top << ", the frame's top at " << frame.y2;
      if (c.full) {
        EXPECT_NEAR(top, frame.y2, 0.02) << what;
      }
    }
  }
}

// Faults without slip: the command refuses before its menu and changes nothing.
TEST(RandomSearchQovRun, PlanesOnlyAreRefused) {
  const std::string planes = " 'planes'\n 'strike'\t'dip'\n 30 60\n 120 45\n";
  const std::string input = cat({"\n", read_faults("planes.txt", 400), "250\n\n210\n99\n9999\n"});
  const QovRun run = run_qov(input, {{{"planes.txt", planes}}, 30.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " Data name = FAULT PLANE"));
  EXPECT_TRUE(contains(t, " Data ID   =    400\n INCORRECT DATA TYPE\n NEED FAULT + SLIP DATA\n"
                          " ===> EXITING WITHOUT ACTION\n"));
  EXPECT_FALSE(contains(t, "RANDOM SEARCH OF STRESS TENSORS"));
  EXPECT_FALSE(contains(t, " Random search ........................250\n"));
  EXPECT_FALSE(contains(t, "Si(Euler)+r0"));
}

// A fault file name of 79 characters: the title and the file name of the set
// fill their 80 characters, the suffixes whole.
TEST(RandomSearchQovRun, LongFaultFileNamesAreShortenedBeforeTheSuffixes) {
  const std::string name = std::string(75, 'f') + ".txt";
  const std::string input = cat({"\n", read_faults(name), search(1000, 5, false), "9999\n"});
  const QovRun run = run_qov(input, {{{name, fault_table(kSix)}}, 30.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(contains(run.masked, cat({" new tensor file name : ", name.substr(0, 71), "_st_100b5\n"})));
  EXPECT_TRUE(contains(run.masked, cat({" new tensor file title: ", name.substr(0, 61), "_100% random search\n"})));
}

// 100 faults of random orientation, each slipping along the shear stress of
// a known tensor T0: a million seeded draws find T0's axes within 5 degrees
// and its ratio within 0.05, and the best misfit never grows with the
// number of draws of the same seed.
TEST(RandomSearchQovRun, FindsTheTensorItsFaultsWereMadeFrom) {
  const Tensor t0 = tensor_of(40 * kD2R, 60 * kD2R, 20 * kD2R, 0.4);
  std::mt19937 gen(2024);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<Plane> faults;
  while (faults.size() < 100) {
    const double s = 360 * u(gen), d = std::acos(u(gen)) / kD2R;
    if (d < 2 || d > 88) continue;
    const V3 n = normal_of(s * kD2R, d * kD2R);
    const V3 sn = dot(t0.s[0], n) * t0.s[0] + (1 - t0.r0) * dot(t0.s[1], n) * t0.s[1];
    const V3 tau = sn - dot(n, sn) * n;
    if (norm(tau) < 0.05) continue;
    faults.push_back({s, d, rake_of(tau, s * kD2R, d * kD2R) / kD2R});
  }
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const long counts[] = {1000, 10000, 100000, 1000000};
  std::string input = cat({"\n", read_faults("made.txt")});
  for (long n : counts) input += cat({search(n, 1, true), write_tensors(dir(n_(n) + ".csv"))});
  input += "9999\n";
  const QovRun run = run_qov(input, {{{"made.txt", fault_table(faults)}}, 120.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  double last = 180;
  Tensor best;
  for (long n : counts) {
    const std::vector<Written> w = written(dir(n_(n) + ".csv"));
    ASSERT_EQ(w.size(), 1u) << n;
    best = tensor_of(w[0].theta * kD2R, w[0].phi * kD2R, w[0].psi * kD2R, w[0].r0);
    const double m = mean_misfit(best, faults);
    EXPECT_LE(m, last + 1e-3) << n;
    last = m;
  }
  for (int k = 0; k < 3; ++k) {
    const double angle = std::acos(std::min(1.0, std::fabs(dot(best.s[k], t0.s[k])))) / kD2R;
    EXPECT_LT(angle, 5.0) << "S" << k + 1;
  }
  EXPECT_NEAR(best.r0, t0.r0, 0.05);
}

// Five faults on one horizontal plane, slipping five ways. A draw with S1
// vertical (phi exactly 0, which the seeded draws give) leaves the plane
// without shear: it explains none of them, counts 180 and does not come out
// best. The search keeps tensors that shear the plane, whose misfit cannot
// be below 51 (the shear along the middle rake, 10).
TEST(RandomSearchQovRun, TensorsThatLeaveThePlaneUnshearedAreNotKept) {
  const std::vector<Plane> faults = {{0, 0, -70}, {0, 0, -20}, {0, 0, 10}, {0, 0, 45}, {0, 0, 120}};
  const long ntry = 100000;
  const std::vector<Tensor> draws = seeded_draws(ntry);
  long unsheared = 0;
  for (const Tensor& t : draws) unsheared += norm(shear_on(t, faults[0])) < kNoShear;
  ASSERT_GT(unsheared, 0) << "the draws hold no tensor that leaves the plane unsheared";
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string tens = dir("tens.txt"), res = dir("res.txt");
  const QovRun run = run_qov(cat({"\n", read_faults("faults.txt"), search(ntry, 5, true), "300\n100\n", res, "\n99\n",
                                  write_tensors(tens), "9999\n"}),
                             {{{"faults.txt", fault_table(faults)}}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::vector<Written> kept = written(tens);
  ASSERT_EQ(kept.size(), 5u);
  for (const Written& w : kept) {
    const Tensor t = tensor_of(w.theta * kD2R, w.phi * kD2R, w.psi * kD2R, w.r0);
    EXPECT_GT(norm(shear_on(t, faults[0])), kNoShear) << "tensor " << w.id << " phi " << w.phi;
    EXPECT_GT(mean_misfit(t, faults), 51.0 - 1e-3) << "tensor " << w.id;
    EXPECT_LT(mean_misfit(t, faults), 180.0) << "tensor " << w.id;
  }
  // The global errors of the result table: those of sheared tensors.
  const std::vector<std::string> ls = lines_of(file_text(res));
  std::size_t k = 0;
  while (k < ls.size() && ls[k].rfind(" index\t   id\tftm", 0) != 0) ++k;
  ASSERT_EQ(k + 6, ls.size()) << file_text(res);
  for (int row = 1; row <= 5; ++row) {
    const double g = std::stod(split_tabs(ls[k + static_cast<std::size_t>(row)])[2]);
    EXPECT_GE(g, 51.0) << row;
    EXPECT_LT(g, 180.0) << row;
  }
  expect_best_of_draws(tens, ntry, 5, faults);
}

}  // namespace
}  // namespace qov::e2e
