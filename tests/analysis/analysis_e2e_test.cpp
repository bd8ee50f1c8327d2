// The fault-tensor analysis menu in the real program on piped answers: the
// refusals, the stereo types listed and taken, the lazy computation of the
// results, the tensor table against double-precision stresses, and the error
// matrix page rendered by Ghostscript.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/gs_render.h"
#include "support/qov_run.h"
#include "support/reference_geometry.h"
#include "support/text.h"

namespace qov::e2e {
namespace {

using refgeo::Fault;
using refgeo::Tensor;

const std::vector<Fault> kFaults = {{30, 60, -140}, {0, 45, 30}, {120, 80, 100}, {200, 35, -45}, {90, 70, 0}};
const std::vector<Tensor> kTensors = {{10, 20, 30, 0.3}, {100, 60, -20, 0.5}, {200, 80, 45, 0.9}};

std::string fault_table(const std::vector<Fault>& faults) {
  std::ostringstream s;
  s << " 'Test faults'\n 'strike'\t'dip'\t'rake'\n";
  for (const Fault& f : faults) s << " " << f.strike << " " << f.dip << " " << f.rake << "\n";
  return s.str();
}
std::string tensor_table(const std::vector<Tensor>& tensors) {
  std::ostringstream s;
  s << " 'Test tensors'\n 'theta' 'phi' 'psi' 'r0'\n";
  for (const Tensor& t : tensors) s << " " << t.theta << " " << t.phi << " " << t.psi << " " << t.r0 << "\n";
  return s.str();
}

// Start banner, faults (slip type, column table), tensors ("Si(Euler)+r0").
const std::string kReadFaults = "100\n1\n1000\nfaults.txt\n\n\n\n\n\n\n\n\n\n\n\n\n99\n";
const std::string kReadTensors = "200\n100\n200\n99\n1\n1000\ntensors.txt\n\n\n\n99\n";
const std::string kLoad = "\n" + kReadFaults + kReadTensors;
// The first plot of a run: the device settings accepted, then the file name.
std::string open_plot(const std::string& name) { return "\n" + name + "\n"; }

QovOptions with_files(const std::vector<Fault>& faults, const std::vector<Tensor>& tensors) {
  QovOptions o;
  o.files = {{"faults.txt", fault_table(faults)}, {"tensors.txt", tensor_table(tensors)}};
  return o;
}

// The "from" and "up to" tensors of each computation report, in order.
std::vector<std::pair<int, int>> computations(const std::string& text) {
  std::vector<std::pair<int, int>> out;
  const std::vector<std::string> ls = lines_of(text);
  for (std::size_t k = 0; k + 1 < ls.size(); ++k) {
    if (!contains(ls[k], "   from stress tensor  #")) continue;
    out.emplace_back(std::atoi(ls[k].substr(ls[k].find('#') + 1).c_str()),
                     std::atoi(ls[k + 1].substr(ls[k + 1].find('#') + 1).c_str()));
  }
  return out;
}

TEST(AnalysisMenu, RefusesDataSetsWithoutSlipOrWithoutTensors) {
  // Faults with slip but no tensors.
  QovRun run = run_qov("\n" + kReadFaults + "300\n\n9999\n", with_files(kFaults, {}));
  EXPECT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(contains(run.masked, "NEED R0 + AXIS DATA")) << run.masked;
  EXPECT_TRUE(contains(run.masked, "===> EXITING WITHOUT ACTION"));
  EXPECT_FALSE(contains(run.masked, "STRESS TENSORS PARAMETERS"));
  // The main menu hides line 300 until both sets are there.
  EXPECT_FALSE(contains(run.masked, "ANALYSE TENSOR + FAULTS ..............300"));
  // Planes only: the fault refusal comes first.
  QovOptions planes = with_files(kFaults, kTensors);
  planes.files[0].content = " 'Planes'\n 'strike'\t'dip'\n 30 60\n 120 80\n";
  run = run_qov("\n100\n100\n400\n99\n1\n1000\nfaults.txt\n\n\n\n\n\n\n\n\n\n\n\n\n99\n" + kReadTensors + "300\n\n9999\n",
                planes);
  EXPECT_EQ(run.status, 0) << run.masked;
  EXPECT_TRUE(contains(run.masked, "NEED FAULT + SLIP DATA")) << run.masked;
  EXPECT_FALSE(contains(run.masked, "NEED R0 + AXIS DATA"));
}

// A friction value in the menu's f6.3 field.
std::string f63(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%6.3f", v);
  return b;
}

TEST(AnalysisMenu, StartUpValuesAndParameterDialogs) {
  // Every friction question takes any number: an angle past 90 degrees, a
  // negative coefficient, s0 values above 1 and of 0.
  const std::string friction = "81\n45\n81\n100\n82\n-0.1\n83\n1.5\n85\n1.2\n83\n0\n";
  const std::string input = kLoad + "300\n" + friction + "84\n2\n85\n0.25\n61\n9\n\n2\n62\n1\n\n3\n99\n9999\n";
  const QovRun run = run_qov(input, with_files(kFaults, kTensors));
  EXPECT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " INITIALIZING PARAMETERS"));
  EXPECT_TRUE(contains(t, " Plot file name : fsxstt.ps\n"));
  EXPECT_TRUE(contains(t, " Friction angle in deg .................81 30.964\n"));
  EXPECT_TRUE(contains(t, " s0 when fixed (for mu) ................83  0.679\n"));
  EXPECT_TRUE(contains(t, " Final   fault data ....................52      5\n"));
  EXPECT_TRUE(contains(t, " Nb of tensors to display:      3\n"));
  // 45 degrees gives mu 1, 100 degrees tan(100), -0.1 the angle atan(-0.1);
  // none of them changes s0 fixed.
  const double d2r = refgeo::kD2R;
  EXPECT_TRUE(contains(t, " Friction coefficient ..................82  1.000\n")) << t;
  EXPECT_TRUE(contains(t, " Friction coefficient ..................82 " + f63(std::tan(100 * d2r)) + "\n"));
  EXPECT_TRUE(contains(t, " Friction angle in deg .................81 " + f63(std::atan(-0.1) / d2r) + "\n"
                          " Friction coefficient ..................82 " + f63(-0.1) + "\n"
                          " s0 when fixed (for mu) ................83  0.679\n"));
  EXPECT_TRUE(contains(t, " s0 when fixed (for mu) ................83  1.500\n"));
  EXPECT_TRUE(contains(t, " s0 fracture (intermediate) ............85  1.200\n"));
  EXPECT_TRUE(contains(t, " s0 when fixed (for mu) ................83  0.000\n"));
  EXPECT_EQ(count_of(t, "==> NO ACTION"), 0u) << t;
  // Two friction lines hide line 85, which still stores its value.
  EXPECT_TRUE(contains(t, " Number of friction lines ..............84   2\n"));
  EXPECT_FALSE(contains(t, " s0 fracture (intermediate) ............85  0.250"));
  // 61 with 9 is outside [1,3]; then 2, and 62 from [2,3]: the final tensor
  // starts at the initial one, so 1 is refused.
  EXPECT_TRUE(contains(t, " outside [1,3]\n")) << t;
  EXPECT_TRUE(contains(t, " Enter final tensor to analyze\n inside  [2,3]\n")) << t;
  EXPECT_TRUE(contains(t, " final tensor to analyze =            1\n outside [2,3]\n")) << t;
  EXPECT_TRUE(contains(t, " Nb of tensors to display:      2\n"));
  // Nothing was computed by settings alone.
  EXPECT_FALSE(contains(t, "COMPUTATION OF"));
}

// Each stereo type that the listing of 53 offers is taken and shown on the
// menu's line 53; the listing offers the four types, the last one included.
TEST(AnalysisMenu, EveryListedStereoTypeIsTaken) {
  const QovRun run = run_qov(kLoad + "300\n53\n4\n53\n3\n53\n2\n53\n1\n99\n9999\n", with_files(kFaults, kTensors));
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  // The numbers at the end of the listing's lines, from its title to its rule.
  const std::vector<std::string> ls = lines_of(t);
  std::vector<int> listed;
  for (std::size_t k = 0; k < ls.size(); ++k) {
    if (ls[k] != " STEREO TYPE FOR FAULT SLIP DATA") continue;
    for (std::size_t j = k + 2; j < ls.size() && ls[j][1] != '-'; ++j)
      listed.push_back(std::atoi(ls[j].substr(ls[j].find_last_of(' ')).c_str()));
    break;
  }
  EXPECT_EQ(listed, (std::vector<int>{1, 2, 3, 4})) << t;
  std::vector<std::string> shown;
  for (int k : {4, 3, 2, 1})
    shown.push_back(" Stereo type ...........................53   " + std::to_string(k) + "\n");
  EXPECT_TRUE(in_order(t, shown)) << t;
  EXPECT_FALSE(contains(t, "outside")) << t;
}

// Friction values at the ends of a float draw finite pages: nothing that is
// not a number reaches the device (whose writer resets such a coordinate with
// "in meters") nor a text. A plane all but normal to S1 (normal stress 1 in
// float, shear stress of some 1e-5) puts the s0 quotients of a huge negative
// mu past a float.
TEST(AnalysisMenu, FrictionValuesAtTheEndsOfAFloatDrawFinitePages) {
  struct Case {
    const char* answers;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"81\n1e-38\n", {300}},                   // the first line's 1/s0 past a float
      {"82\n1e38\n", {300, 340}},               // its stub and mu text
      {"82\n-1e38\n", {320, 345, 400}},         // s0 = mu / D past a float
      {"81\n-90\n", {300}},                     // 1 + sin(phi) = 0
      {"85\n1e-45\n83\n1e-45\n", {345}},        // the smallest s0 of the line and the mu diagram
      {"33\n20\n1\n99\n82\n-3.4e38\n", {301}},  // mirrored lines of the full diagram
  };
  const std::vector<Fault> faults = {{0, 0.001, 45}, {30, 60, -140}};
  const std::vector<Tensor> tensors = {{0, 0, 0, 0.4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    const ScratchDir dir;
    ASSERT_TRUE(dir.ok());
    const std::string plot = dir("limits.ps");
    // Empty lines answer the page questions (a new page) and the pauses of
    // the warnings; the menu skips the others.
    std::string pages;
    for (int code : c.codes)
      pages += std::to_string(code) + "\n" + (pages.empty() ? open_plot(plot) : "") + std::string(12, '\n');
    const QovRun run = run_qov(kLoad + "300\n" + c.answers + pages + "99\n9999\n\n", with_files(faults, tensors));
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    EXPECT_FALSE(contains(t, "==> NO ACTION")) << t;
    // Every page drawn: one per code, one per fault for 400.
    std::size_t blocks = 0;
    for (int code : c.codes) blocks += code == 400 ? faults.size() : 1;
    EXPECT_EQ(count_of(t, "Stress tensor no."), blocks) << t;
    for (const char* bad : {"in meters", "NaN", "Infinity", "Cannot get size of real"})
      EXPECT_FALSE(contains(t, bad)) << bad << "\n" << t;
    const std::string ps = file_text(plot);
    ASSERT_FALSE(ps.empty());
    for (const char* bad : {"nan", "inf", "NaN", "Inf"}) EXPECT_FALSE(contains(ps, bad)) << bad;
  }
}

TEST(AnalysisMenu, ComputesOnlyTheTensorsNotYetComputed) {
  std::vector<Tensor> sixty;
  for (int k = 0; k < 60; ++k) sixty.push_back({3.0 * k, 10.0 + k, -40.0 + k, (k % 11) / 10.0});
  // 150 is no menu line but lies in [100, 900]: the results are brought up to
  // date and nothing is drawn.
  const std::string visit1 = "300\n62\n50\n150\n150\n62\n20\n150\n62\n60\n150\n70\n99\n150\n99\n";
  const std::string visit2 = "300\n62\n10\n150\n99\n";
  const QovRun run = run_qov(kLoad + visit1 + visit2 + "9999\n", with_files(kFaults, sixty));
  EXPECT_EQ(run.status, 0) << run.masked;
  const std::vector<std::pair<int, int>> want = {{1, 50}, {51, 60}, {1, 60}, {1, 10}};
  EXPECT_EQ(computations(run.masked), want) << run.masked;
  EXPECT_EQ(count_of(run.masked, "already done up to stress tensor #      0"), 3u);
  EXPECT_EQ(count_of(run.masked, "already done up to stress tensor #     50"), 1u);
  EXPECT_EQ(count_of(run.masked, "NEW COMPUTATION DONE"), 4u);
  // No plot was asked for.
  EXPECT_FALSE(contains(run.masked, "PostScript plot file name"));
}

// One row of the tensor table: | k | ftm | r0 | nine angles |.
struct TableRow {
  int k = 0;
  double v[11] = {};
};
std::vector<TableRow> table_rows(const std::string& text) {
  std::vector<TableRow> rows;
  for (const std::string& l : lines_of(text)) {
    if (l.size() != 85 || l.rfind(" |", 0) != 0 || l.find("ftm") != std::string::npos || l[5] != '|') continue;
    if (l.find_first_of("0123456789") == std::string::npos || l.find("S1") != std::string::npos) continue;
    TableRow r;
    std::istringstream in(l);
    char bar = 0;
    in >> bar >> r.k;
    for (double& x : r.v) in >> bar >> x;
    rows.push_back(r);
  }
  return rows;
}

TEST(AnalysisMenu, TensorTableHoldsTheMisfitOfDoublePrecisionStresses) {
  const std::string plot = "table.ps";
  const std::string input = kLoad + "300\n210\n" + open_plot(plot) + "99\n9999\n\n";
  const QovRun run = run_qov(input, with_files(kFaults, kTensors));
  EXPECT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " Stress tensors parameters\n Error type = ftm1.100.0\n")) << t;
  EXPECT_TRUE(contains(t, " |   |        |      |      |      |      |           S1|           S2|           S3|\n"));
  EXPECT_TRUE(contains(t, " |  #|     ftm|    r0| theta|   phi|   psi|azimth|plunge|azmith|plunge|azimth|plunge|\n"));
  const std::vector<TableRow> rows = table_rows(t);
  ASSERT_EQ(rows.size(), kTensors.size()) << t;
  for (std::size_t k = 0; k < kTensors.size(); ++k) {
    const Tensor& s = kTensors[k];
    double sum = 0;
    for (const Fault& f : kFaults) sum += refgeo::slip_shear_angle(f, s);
    EXPECT_EQ(rows[k].k, static_cast<int>(k) + 1);
    EXPECT_NEAR(rows[k].v[0], sum / static_cast<double>(kFaults.size()), 2e-3) << "tensor " << k + 1;
    EXPECT_NEAR(rows[k].v[1], s.r0, 5e-4);
    EXPECT_NEAR(rows[k].v[2], s.theta, 0.05);
    for (int a = 1; a <= 3; ++a) {
      double az = 0, pl = 0;
      refgeo::axis_of(s, a, az, pl);
      EXPECT_NEAR(rows[k].v[4 + 2 * a], pl, 0.06) << "plunge of S" << a << " of tensor " << k + 1;
    }
  }
}

// The first page of a plot file rendered once at 72 dpi (a raw 24-bit raster).
struct Raster {
  int w = 0, h = 0;
  std::string px;
  gsrender::Rgb at(int x, int y) const {
    gsrender::Rgb c;
    if (x < 0 || y < 0 || x >= w || y >= h) return c;
    const std::size_t o = (static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
    c.r = static_cast<unsigned char>(px[o]);
    c.g = static_cast<unsigned char>(px[o + 1]);
    c.b = static_cast<unsigned char>(px[o + 2]);
    return c;
  }
};
Raster render(const std::string& file) {
  Raster r;
  const std::string raster = file + ".ppm";
  if (gsrender::run(gsrender::gs("ppmraw", file, "-r72 -dFirstPage=1 -dLastPage=1 -sOutputFile='" + raster + "'")).status != 0)
    return r;
  const std::string data = support::file_text(raster);
  std::remove(raster.c_str());
  // Header: magic, width, height, maximum, each possibly after comment lines.
  std::size_t p = 0;
  auto token = [&]() {
    for (;;) {
      while (p < data.size() && std::isspace(static_cast<unsigned char>(data[p]))) ++p;
      if (p < data.size() && data[p] == '#') {
        while (p < data.size() && data[p] != '\n') ++p;
        continue;
      }
      const std::size_t b = p;
      while (p < data.size() && !std::isspace(static_cast<unsigned char>(data[p]))) ++p;
      return data.substr(b, p - b);
    }
  };
  const std::string magic = token();
  r.w = std::atoi(token().c_str());
  r.h = std::atoi(token().c_str());
  token();
  ++p;
  if (magic != "P6" || p > data.size()) return Raster{};
  r.px = data.substr(p);
  if (r.px.size() < static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 3) r.w = r.h = 0;
  return r;
}

// The colour class of a rendered pixel: 4 blue, 6 magenta, 3 green, 8 grey.
int colour_class(const gsrender::Rgb& c) {
  const bool r = c.r > 180, g = c.g > 180, b = c.b > 180;
  if (!r && !g && b) return 4;
  if (r && !g && b) return 6;
  if (!r && g && !b) return 3;
  if (r && g && b && c.r < 240) return 8;
  return -1;
}

TEST(AnalysisMenu, ErrorMatrixDrawsEachPairInItsMisfitClass) {
  const ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string plot = dir("matrix.ps");
  const std::string input = kLoad + "300\n210\n" + open_plot(plot) + "99\n9999\n\n";
  const QovRun run = run_qov(input, with_files(kFaults, kTensors));
  ASSERT_EQ(run.status, 0) << run.masked;
  // Tensor axis 0..4 across 14 cm from 3.5 cm, fault axis 0..6 over 22 cm.
  const double pt = 72.0 / 2.54;
  const Raster page = render(plot);
  ASSERT_GT(page.w, 0);
  const double bounds[5] = {0, 5, 15, 30, 180.001};
  const int colours[5] = {7, 4, 6, 3, 8};
  for (std::size_t j = 0; j < kTensors.size(); ++j) {
    for (std::size_t i = 0; i < kFaults.size(); ++i) {
      const double e = refgeo::slip_shear_angle(kFaults[i], kTensors[j]);
      int want = colours[0];
      for (int k = 1; k <= 4; ++k)
        if (e >= 0 && e <= bounds[k]) {
          want = colours[k];
          break;
        }
      // Errors within a rounding of a class bound say nothing.
      bool near_bound = false;
      for (double b : bounds) near_bound = near_bound || std::fabs(e - b) < 1e-3;
      if (near_bound) continue;
      const double x = 3.5 + 14.0 * static_cast<double>(j + 1) / 4.0, y = 3.5 + 22.0 * static_cast<double>(i + 1) / 6.0;
      const gsrender::Rgb c = page.at(static_cast<int>(x * pt), static_cast<int>(y * pt));
      EXPECT_EQ(colour_class(c), want) << "fault " << i + 1 << " tensor " << j + 1 << " error " << e << " rgb " << c.r
                                       << " " << c.g << " " << c.b;
    }
  }
  // The legend shows the upper class bounds.
  const std::vector<gsrender::Span> spans = gsrender::spans(gsrender::text(plot).out);
  std::string texts;
  for (const gsrender::Span& sp : spans) texts += "|" + sp.chars;
  for (const char* v : {"|5.0", "|15.0", "|30.0", "|180.0"}) EXPECT_TRUE(contains(texts, v)) << v << texts;
  // The page header: the fault set's lines from 2 cm, the tensor set's
  // ending at 19 cm, the run information centred on 10.5 cm.
  const auto line = [&](const std::string& start) {
    for (const gsrender::Span& sp : spans)
      if (sp.chars.starts_with(start)) return sp;
    ADD_FAILURE() << "no line " << start << texts;
    return gsrender::Span{};
  };
  EXPECT_NEAR(line("FAULT data type: ").x1, 2.0 * pt, 2.0);
  EXPECT_NEAR(line("Number of data: 5").x1, 2.0 * pt, 2.0);
  EXPECT_NEAR(line("STRESS TENSOR data type: ").x2, 19.0 * pt, 2.0);
  EXPECT_NEAR(line("Number of data: 3").x2, 19.0 * pt, 2.0);
  const gsrender::Span run_info = line("Run on ");
  EXPECT_NEAR((run_info.x1 + run_info.x2) / 2.0, 10.5 * pt, 2.0);
}

}  // namespace
}  // namespace qov::e2e

namespace qov::e2e {
namespace {

TEST(AnalysisMenu, AutomaticOutputWritesOnceComputedResults) {
  // 100 computes, then writes option 302 at once; a second 100 into another
  // file computes nothing.
  const std::string input = kLoad + "300\n100\n\n100\nsecond.txt\n99\n9999\n";
  const QovRun run = run_qov(input, with_files(kFaults, kTensors));
  EXPECT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_EQ(count_of(t, "COMPUTATION OF"), 1u);
  EXPECT_TRUE(contains(t, "already done up to stress tensor #      0")) << t;
  EXPECT_EQ(count_of(t, "WRITING COMPLETED"), 2u);
  EXPECT_TRUE(contains(t, "output file fsxstt_out.txt closed"));
  EXPECT_TRUE(contains(t, "output file second.txt closed"));
  // Option 302 without the writer's menu.
  EXPECT_FALSE(contains(t, "Angular Error  ...................100"));
  // No page was asked for.
  EXPECT_FALSE(contains(t, "PostScript plot file name"));
}

}  // namespace
}  // namespace qov::e2e

namespace qov::e2e {
namespace {

const int kOneTensorCodes[] = {300, 301, 310, 320, 330, 340, 345, 346, 350, 351, 352, 360, 370};

// Every page code from one command file: one page per tensor of each
// one-tensor code, one per pair of the one-fault codes, one per all-tensor
// code; with superposition one page for the three tensors.
TEST(AnalysisMenu, CommandFileThroughEveryPageCode) {
  const ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string plot = dir("pages.ps");
  // A page question answers 0 (a new page).
  std::string cmd = kReadFaults + kReadTensors + "300\n52\n1\n200\n\n" + plot + "\n";
  int pages = 1;
  for (int code : {201, 205, 210}) cmd += std::to_string(code) + "\n0\n", ++pages;
  for (int code : kOneTensorCodes) cmd += std::to_string(code) + "\n0\n0\n0\n", pages += 3;
  for (int code : {400, 401}) cmd += std::to_string(code) + "\n0\n0\n0\n", pages += 3;
  cmd += "16\ny\n301\n0\n";
  ++pages;
  cmd += "99\n5000\n5002\n";
  QovOptions o = with_files(kFaults, kTensors);
  o.files.push_back({"cmd380.txt", cmd});
  o.timeout_seconds = 60;
  const QovRun run = run_qov("\n5000\n5001\n\n9999\n\n", o);
  ASSERT_EQ(run.status, 0) << run.masked;
  // The one error frame: no device settings file in a new directory.
  EXPECT_EQ(count_of(run.masked, "ERROR"), 1u);
  EXPECT_TRUE(contains(run.masked, "FAILED TO OPEN plot init FILE"));
  const gsrender::Result txt = gsrender::text(plot);
  EXPECT_EQ(gsrender::pages_in_text(txt.out), pages);
  // The superposed page: three tensor blocks on the terminal, one page question.
  const std::string tail = run.masked.substr(run.masked.rfind("New value =           301"));
  EXPECT_EQ(count_of(tail, "Stress tensor no."), 3u);
  EXPECT_EQ(count_of(tail, "IT IS SUGGESTED TO CLEAR THE PLOT"), 1u);
  // The degree signs of the rake difference and cumulative error labels
  // (txtwrite names the character by its code).
  std::string texts;
  for (const gsrender::Span& sp : gsrender::spans(txt.out)) texts += "|" + sp.chars;
  for (const char* label : {"P1 Rake Difference (&#xb0;)", "Cumulative Error (&#xb0;)"})
    EXPECT_TRUE(contains(texts, label)) << label;
}

}  // namespace
}  // namespace qov::e2e

namespace qov::e2e {
namespace {

// From tensor 1000 on the "#" column of the tensor table takes 4 columns.
TEST(AnalysisMenu, TensorTableWidensTheNumberFromTensor1000) {
  std::vector<Tensor> many;
  for (int k = 0; k < 1000; ++k) many.push_back({0.3 * k, 5.0 + 0.08 * k, -40.0 + 0.07 * k, (k % 11) / 10.0});
  const std::string input = kLoad + "300\n61\n998\n210\n" + open_plot("wide.ps") + "62\n999\n210\n0\n99\n9999\n\n";
  QovOptions o = with_files(kFaults, many);
  const QovRun run = run_qov(input, o);
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  const std::string narrow(84, '-'), wide(85, '-');
  // 998..1000: every row in 86 columns; 998..999: the 85 columns.
  EXPECT_TRUE(contains(t, " " + wide + "\n Stress tensors parameters\n")) << t;
  EXPECT_TRUE(contains(t, "\n |   #|     ftm|"));
  EXPECT_TRUE(contains(t, "\n | 998|"));
  EXPECT_TRUE(contains(t, "\n |1000|"));
  EXPECT_TRUE(contains(t, " " + narrow + "\n Stress tensors parameters\n"));
  EXPECT_TRUE(contains(t, "\n |999|"));
  EXPECT_FALSE(contains(t, "|***|"));
}

}  // namespace
}  // namespace qov::e2e

namespace qov::e2e {
namespace {

// 101 opens the writer's menu on the results computed first.
TEST(AnalysisMenu, InteractiveOutputOpensTheWritersMenu) {
  const std::string input = kLoad + "300\n101\n1\nn\n201\nres.txt\n\n99\n99\n9999\n";
  const QovRun run = run_qov(input, with_files(kFaults, kTensors));
  EXPECT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  const std::size_t computed = t.find("NEW COMPUTATION DONE"), menu = t.find(" Tabulated ..........................1 T");
  ASSERT_NE(computed, std::string::npos) << t;
  ASSERT_NE(menu, std::string::npos);
  EXPECT_LT(computed, menu);
  EXPECT_TRUE(contains(t, "WRITING COMPLETED"));
  EXPECT_TRUE(contains(t, "output file res.txt closed"));
}

}  // namespace
}  // namespace qov::e2e

namespace qov::e2e {
namespace {

// The date, time, user, host and system lines of a result table masked.
std::string masked_table(const std::string& text) {
  std::string out;
  for (const std::string& l : lines_of(text)) {
    if (l.rfind(" Run on ", 0) == 0) {
      out += " Run on <DATE> at <TIME>\n";
    } else if (l.rfind(" System : ", 0) == 0) {
      out += " System : <SYSTEM>\n";
    } else if (l.rfind(" By ", 0) == 0 && contains(l, " on ")) {
      out += " By <USER> on <HOST>\n";
    } else {
      out += l + "\n";
    }
  }
  return out;
}

// 300, 210, 100 with the default name: the table against its golden copy.
TEST(AnalysisMenu, AutomaticOutputAfterAPageMatchesItsGoldenCopy) {
  const ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string table = dir("fsxstt_out.txt");
  const std::string input = kLoad + "300\n210\n" + open_plot("golden.ps") + "100\n" + table + "\n99\n9999\n\n";
  const QovRun run = run_qov(input, with_files(kFaults, kTensors));
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  for (const char* s : {"COMPUTATION OF", "already done up to stress tensor #      0", "NEW COMPUTATION DONE",
                        "Stress tensors parameters", "Error type = ftm1.100.0", "WRITING COMPLETED",
                        "output file fsxstt_out.txt closed"})
    EXPECT_TRUE(contains(t, s)) << s;
  EXPECT_EQ(count_of(t, "COMPUTATION OF"), 1u);
  EXPECT_EQ(masked_table(file_text(table)), file_text(std::string(QOV_TEST_DATA) + "/analysis/fsxstt_out_golden.txt"));
}

}  // namespace
}  // namespace qov::e2e
