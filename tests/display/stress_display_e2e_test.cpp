// The stress tensor display through the real qov program on piped answers:
// the summary, histogram and triangle pages of 21 tensors rendered by
// Ghostscript, the parameter list against axes computed here from the Euler
// angles, the display range kept only until the menu is left, the refusals,
// and the steps and the labels of the triangle frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/gs_render.h"
#include "support/ps_paths.h"
#include "support/reference_geometry.h"
#include "support/scratch_dir.h"
#include "support/text.h"

namespace qov::sttdisplayrun {

using support::contains;
using support::in_order;

namespace {

using refgeo::kPi;
constexpr double kDeg = kPi / 180.0;

struct Euler {
  double th, ph, ps, r0;
};

// A column table of type 200 (203 with three coordinates after r0).
std::string table(const std::vector<Euler>& ts, bool coords = false) {
  std::string t = " 'Tensors shown'\n 'names'\n";
  char buf[160];
  int i = 0;
  for (const Euler& e : ts) {
    std::snprintf(buf, sizeof buf, " %.3f %.3f %.3f %.3f", e.th, e.ph, e.ps, e.r0);
    t += buf;
    if (coords) {
      std::snprintf(buf, sizeof buf, " %.2f %.2f %.2f", -20.0 + i, 40.0 + i, 5.0 * i);
      t += buf;
    }
    t += "\n";
    ++i;
  }
  return t;
}

std::vector<Euler> twenty_one() {
  std::mt19937 gen(21);
  std::uniform_real_distribution<double> th(0, 360), ph(0, 90), ps(-90, 90), r0(0, 1);
  std::vector<Euler> ts;
  for (int i = 0; i < 21; ++i) ts.push_back({th(gen), ph(gen), ps(gen), r0(gen)});
  return ts;
}

// Main menu 200 on the table of type id in the run directory.
std::string read_table(int id, const std::string& name) {
  return "200\n100\n" + std::to_string(id) + "\n99\n1\n1000\n" + name + "\n\n\n\n99\n";
}
const std::string kShv = "230\n100\n99\n";
// The first opening of a plot: default settings, default file name.
const std::string kOpen = "\n\n";

class SttDisplayRun : public ::testing::Test {
 protected:
  support::ScratchDir scratch{"qovstt"};  // removed after the test
  std::string dir = scratch.path();
  void SetUp() override { ASSERT_TRUE(scratch.ok()); }
  void put(const std::string& name, const std::string& text) { std::ofstream(dir + "/" + name) << text; }
  std::string run(const std::string& input, int* status) {
    put("answers.txt", input);
    const auto r = gsrender::run("cd '" + dir + "' && timeout 30 '" QOV_BINARY "' < answers.txt");
    *status = r.status;
    return r.out;
  }
  // The texts of each page of a plot file, in order.
  std::vector<std::vector<gsrender::Span>> pages(const std::string& name) {
    const gsrender::Result r = gsrender::text(dir + "/" + name);
    EXPECT_EQ(r.status, 0) << r.out;
    std::vector<std::vector<gsrender::Span>> out;
    std::size_t p = 0;
    while ((p = r.out.find("<page", p)) != std::string::npos) {
      const std::size_t e = r.out.find("</page>", p);
      out.push_back(gsrender::spans(r.out.substr(p, e - p)));
      p = e;
    }
    return out;
  }
  int page_count(const std::string& name) {
    const gsrender::Boxes b = gsrender::bbox(dir + "/" + name);
    EXPECT_EQ(b.status, 0) << b.out;
    return static_cast<int>(b.pages.size());
  }
};

const gsrender::Span* find(const std::vector<gsrender::Span>& page, const std::string& text) {
  for (const gsrender::Span& s : page)
    if (s.chars == text) return &s;
  return nullptr;
}
bool shows(const std::vector<gsrender::Span>& page, const std::string& text) { return find(page, text) != nullptr; }

// Page 1 (100): nets of S1, S2, S3 down the right half with "N = 21", the r0
// panel, the regime strip and the triangle on the left; page 2 (201): the
// histograms, labelled for S3 at the end; page 3 (700): the triangle alone.
TEST_F(SttDisplayRun, SummaryHistogramAndTrianglePages) {
  put("t21.txt", table(twenty_one()));
  int st = -1;
  const std::string t =
      run(std::string("\n").append(read_table(200, "t21.txt")) + kShv + "211\n100\n" + kOpen + "201\n0\n700\n0\n20\n\n99\n9999\n", &st);
  ASSERT_EQ(st, 0) << t.substr(t.size() > 3000 ? t.size() - 3000 : 0);
  // Start-up after the horizontal stress, with the regime frame; the main
  // menu line once a stress type is loaded.
  EXPECT_TRUE(in_order(t, {" INITIALIZING S1,2,3 -> SH,h,v\n", " INITIALIZING STRESS DATA DISPLAY\n",
                           " INITIALIZING TECTONIC REGIMER FRAME PARAMETERS\n", " INITIALIZING FAULT x TENSOR"}));
  EXPECT_TRUE(in_order(t, {" Full data status .....................210\n Display data .........................211\n"
                           " Compute Sh Sv ........................230\n"}));
  EXPECT_TRUE(in_order(t, {" New value =           100\n", " plotting data\n", " New value =           201\n",
                           " New value =           700\n", " plotting data\n"}));
  // The only error frame: the plot settings file of a first plot is missing.
  std::size_t errors = 0;
  for (std::size_t q = t.find("   ERROR   "); q != std::string::npos; q = t.find("   ERROR   ", q + 1)) ++errors;
  EXPECT_EQ(errors, 1u) << t;
  EXPECT_TRUE(contains(t, " FAILED TO OPEN plot init FILE\n"));
  ASSERT_EQ(page_count("stt.ps"), 3);
  const auto p = pages("stt.ps");
  ASSERT_EQ(p.size(), 3u);
  const gsrender::Span *s1 = find(p[0], "S1"), *s2 = find(p[0], "S2"), *s3 = find(p[0], "S3");
  ASSERT_TRUE(s1 && s2 && s3);
  EXPECT_GT(s1->x1, 297);  // the right half of the A4 page (595 points wide)
  EXPECT_GT(s2->x1, 297);
  EXPECT_GT(s3->x1, 297);
  EXPECT_LT(s1->y1, s2->y1);  // from the top of the page down
  EXPECT_LT(s2->y1, s3->y1);
  int counts = 0;
  for (const gsrender::Span& s : p[0]) counts += s.chars == "N = 21";
  EXPECT_EQ(counts, 3);
  for (const char* text : {"Stress tensor nb", "Tectonic regime", "S3 Compression", "S2 Wrench", "Sv",
                           "STRESS TENSOR data type: Si(Euler)+r0+aSh,iv", "Number of data: 21"})
    EXPECT_TRUE(shows(p[0], text)) << text;
  // The page header: the tensor set's lines from 2 cm at the left, the run
  // information ending at 19 cm at the right.
  const auto starting = [&](const std::string& start) {
    for (const gsrender::Span& s : p[0])
      if (s.chars.starts_with(start)) return s;
    ADD_FAILURE() << "no line " << start;
    return gsrender::Span{};
  };
  const double pt = 72.0 / 2.54;
  EXPECT_NEAR(starting("STRESS TENSOR data type: ").x1, 2.0 * pt, 2.0);
  EXPECT_NEAR(starting("Number of data: 21").x1, 2.0 * pt, 2.0);
  EXPECT_NEAR(starting("Run on ").x2, 19.0 * pt, 2.0);
  const gsrender::Span *regime = find(p[0], "S3 Compression"), *net3 = find(p[0], "S3");
  EXPECT_LT(regime->x1, 297);
  EXPECT_GT(regime->y1, net3->y1 - 100);  // the triangle in the lower left
  for (const char* text : {"Azimuth S1", "Azimuth S2", "Azimuth S3", "Plunge S1", "Plunge S3", "Plunge weighted N"})
    EXPECT_TRUE(shows(p[1], text)) << text;
  EXPECT_TRUE(shows(p[2], "S2 Wrench"));
  EXPECT_FALSE(shows(p[2], "Azimuth S3"));
}

// Code 800 on one tensor: the list's layout, with the axes computed here from
// the Euler angles in double precision.
TEST_F(SttDisplayRun, ParameterListOfOneTensor) {
  const Euler e{120.0, 60.482, 0.0, 0.5};
  put("t1.txt", table({e}));
  int st = -1;
  const std::string t = run(std::string("\n").append(read_table(200, "t1.txt")) + "211\n800\n99\n9999\n", &st);
  ASSERT_EQ(st, 0) << t;
  const double ct = std::cos(e.th * kDeg), sn = std::sin(e.th * kDeg), cp = std::cos(e.ph * kDeg),
               sp = std::sin(e.ph * kDeg), cs = std::cos(e.ps * kDeg), ss = std::sin(e.ps * kDeg);
  const double axes[3][3] = {{sp * sn, -sp * ct, cp},
                             {cs * ct - cp * sn * ss, cp * ct * ss + cs * sn, ss * sp},
                             {-(cp * sn * cs + ss * ct), cp * ct * cs - ss * sn, cs * sp}};
  std::string expected =
      " ====================\n Stress tensor no.      1\n r0  =  0.500\n  theta    phi    psi\n  120.0   60.5    0.0\n"
      "   Si   azimut plunge\n";
  char buf[64];
  for (int k = 0; k < 3; ++k) {
    double az = std::atan2(axes[k][1], axes[k][0]) / kDeg;
    if (az < 0) az += 360;
    const double pl = std::asin(axes[k][2]) / kDeg;
    std::snprintf(buf, sizeof buf, "   %2d   %6.1f %6.1f\n", k + 1, az, pl);
    expected += buf;
  }
  expected += " ====================\n";
  EXPECT_TRUE(contains(t, expected)) << expected << "\n----\n" << t;
  EXPECT_TRUE(contains(t, "    1     30.0   29.5\n    2    120.0    0.0\n    3    210.0   60.5\n"));
}

// Range 3 to 7 with auto-update off: the menu counts 5 and the net says
// "N = 5"; at the next entry the range is 1 to 21 again.
TEST_F(SttDisplayRun, DisplayRangeLastsUntilTheMenuIsLeft) {
  put("t21.txt", table(twenty_one()));
  int st = -1;
  const std::string t = run(std::string("\n").append(read_table(200, "t21.txt")) + "211\n61\n3\n62\n7\n69\nn\n100\n" + kOpen +
                                "99\n211\n99\n20\n\n9999\n",
                            &st);
  ASSERT_EQ(st, 0) << t;
  EXPECT_TRUE(in_order(t, {" nb of tensors to display:      5\n initial tensor to display .61      3\n"
                           " final   tensor to display .62      7\n",
                           " auto scale stress axis ....69 F\n", " New value =            99\n",
                           " nb of tensors to display:     21\n initial tensor to display .61      1\n"
                           " final   tensor to display .62     21\n"}));
  ASSERT_EQ(page_count("stt.ps"), 1);
  const auto p = pages("stt.ps");
  int fives = 0;
  for (const gsrender::Span& s : p[0]) fives += s.chars == "N = 5";
  EXPECT_EQ(fives, 3);
  EXPECT_TRUE(shows(p[0], "2"));  // the tensor-number axis starts at 2
}

// The refusals: no axes in the type (no menu); pages whose data are missing
// keep their header only; 221 without a coordinate warns after the header.
TEST_F(SttDisplayRun, RefusalsAndHeaderOnlyPages) {
  struct Case {
    std::string name, setup, answers;   // after the set-up, before 99
    std::vector<std::string> expected;  // in order in the transcript
    int pages;                          // of stt.ps (0: no file)
  };
  std::vector<Euler> three = {{10, 20, 30, 0.2}, {40, 50, 60, 0.4}, {70, 80, -30, 0.6}};
  put("t3.txt", table(three));
  put("t3cc.txt", table(three, true));
  const Case cases[] = {
      {"no type", "", "211\n\n",
       {" Data name = STRESS (NONE YET)", " Data ID   =   0\n", " CANNOT DISPLAY THIS DATA TYPE\n",
        " ===> EXITING WITHOUT ACTION\n"},
       0},
      {"no coordinate", read_table(203, "t3cc.txt"), "211\n221\n" + kOpen + "\n99\n20\n\n",
       {" S1(az,plunge,coord) ......221\n", " New value =           221\n", " IMPROPER COORD SET UP\n",
        " Coord to plot   =   0\n", " Coord available =   3\n", " NEED TO SET THE COORD TO USE\n", " ===> NO ACTION\n"},
       1},
      {"no horizontal stress and 150", read_table(200, "t3.txt"), "211\n600\n" + kOpen + "150\n0\n99\n20\n\n",
       {" New value =           600\n", " New value =           150\n"},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gsrender::run("rm -f '" + dir + "/stt.ps'");
    int st = -1;
    const std::string t = run("\n" + c.setup + c.answers + "9999\n", &st);
    ASSERT_EQ(st, 0) << t;
    EXPECT_TRUE(in_order(t, c.expected)) << t;
    if (c.pages == 0) {
      EXPECT_FALSE(contains(t, "initial tensor to display"));
      EXPECT_FALSE(contains(t, "Display data .........................211"));  // hidden, still reached
      continue;
    }
    ASSERT_EQ(page_count("stt.ps"), c.pages);
    for (const auto& page : pages("stt.ps")) {
      EXPECT_TRUE(shows(page, "Number of data: 3"));
      for (const gsrender::Span& s : page) {
        const bool header = s.y1 < 100;  // the run and data information at the top of the page
        EXPECT_TRUE(header) << s.chars << " at " << s.y1;
      }
    }
  }
}

// Where the first echo of the answer ends: " New value =", blanks, the answer.
std::size_t echo_end(const std::string& t, const std::string& answer) {
  const std::string head = " New value =";
  for (std::size_t at = t.find(head); at != std::string::npos; at = t.find(head, at + 1)) {
    std::size_t k = at + head.size();
    while (k < t.size() && t[k] == ' ') ++k;
    if (t.compare(k, answer.size() + 1, answer + "\n") == 0) return k + answer.size() + 1;
  }
  return std::string::npos;
}

// Answers that are no page code, 0 among them, with every block's data in
// place (axes, r0, horizontal stress, a chosen coordinate): no plot opens and
// no block draws or lists anything; a page code after them still does.
TEST_F(SttDisplayRun, AnswersThatAreNoPageCodeDrawNothing) {
  std::vector<Euler> three = {{10, 20, 30, 0.2}, {40, 50, 60, 0.4}, {70, 80, -30, 0.6}};
  put("t3cc.txt", table(three, true));
  for (const std::string answer : {"0", "-1", "99999", "2147483647", "-2147483648"}) {
    SCOPED_TRACE(answer);
    gsrender::run("rm -f '" + dir + "/stt.ps'");
    int st = -1;
    const std::string t = run(
        std::string("\n").append(read_table(203, "t3cc.txt")) + kShv + "211\n70\n1\n" + answer + "\n99\n9999\n", &st);
    ASSERT_EQ(st, 0) << t.substr(t.size() > 3000 ? t.size() - 3000 : 0);
    const std::size_t at = echo_end(t, answer);
    ASSERT_NE(at, std::string::npos) << t;
    const std::string after = t.substr(at);
    for (const char* drawn : {"plotting data", "Stress tensor no.", "IMPROPER COORD", "WARNING", "ERROR"})
      EXPECT_FALSE(contains(after, drawn)) << drawn;
    EXPECT_FALSE(std::ifstream(dir + "/stt.ps").good());
  }
  // The same state draws the coordinate page of S1 for 221.
  int st = -1;
  const std::string t = run(std::string("\n").append(read_table(203, "t3cc.txt")) + kShv + "211\n70\n1\n221\n" + kOpen +
                                "99\n20\n\n9999\n",
                            &st);
  ASSERT_EQ(st, 0) << t;
  ASSERT_EQ(page_count("stt.ps"), 1);
  EXPECT_TRUE(shows(pages("stt.ps")[0], "S1 Azimuth"));
}

// The steps of the triangle frame (41) reach 90 degrees, the small circles'
// (21) and the great circles' (31). The page of the triangle alone (700) of
// one tensor then holds, for a step s of the small circles, the ticks of
// (s + 90) div s pole angles on each of the three sides (paths of two points)
// and (s + 89) div s small circles about each vertex; for a step g of the
// great circles drawn instead, (g + 90) div g arcs through each vertex. The
// curves of the frame have the 91 points of a quarter of 361; the tensor's
// symbol has 20, the triangle 4.
TEST_F(SttDisplayRun, TriangleFrameStepsReachNinetyDegrees) {
  put("t1.txt", table({{120.0, 60.0, 10.0, 0.5}}));
  struct Case {
    const char* answers;  // the frame's menu, left with 99
    int small, great;     // the steps, 0: that family not drawn
  };
  const Case cases[] = {{"21\n90\n99\n", 90, 0},
                        {"31\n90\n30\ny\n20\nn\n99\n", 0, 90},
                        {"21\n45\n31\n90\n30\ny\n99\n", 45, 90},
                        {"99\n", 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    gsrender::run("rm -f '" + dir + "/stt.ps'");
    int st = -1;
    const std::string t = run(std::string("\n").append(read_table(200, "t1.txt")) + "211\n41\n" + c.answers + "700\n" +
                                  kOpen + "20\n\n99\n9999\n",
                              &st);
    ASSERT_EQ(st, 0) << t.substr(t.size() > 3000 ? t.size() - 3000 : 0);
    const int tick_step = c.small > 0 ? c.small : 10;
    char shown[64];
    std::snprintf(shown, sizeof shown, "   increment (deg) .............21 %7d\n", tick_step);
    EXPECT_TRUE(contains(t, shown)) << t;
    std::size_t ticks = 0, arcs = 0;
    for (const support::PsPath& path : support::ps_paths(support::file_text(dir + "/stt.ps"))) {
      ticks += path.points.size() == 2;
      arcs += path.points.size() > 20;
    }
    const std::size_t small = c.small > 0 ? 3 * static_cast<std::size_t>((c.small + 89) / c.small) : 0;
    const std::size_t great = c.great > 0 ? 3 * static_cast<std::size_t>((c.great + 90) / c.great) : 0;
    EXPECT_EQ(ticks, 3 * static_cast<std::size_t>((tick_step + 90) / tick_step));
    EXPECT_EQ(arcs, small + great);
  }
}

// The triangle frame's labels (41) take every position its menu lists: the
// dialog of label 1 moves to the last, 7 (upper left), and sets it.
TEST_F(SttDisplayRun, TriangleFrameLabelsReachTheLastPosition) {
  put("t1.txt", table({{120.0, 60.0, 10.0, 0.5}}));
  int st = -1;
  const std::string t =
      run(std::string("\n").append(read_table(200, "t1.txt")) + "211\n41\n1\n1\n7\n2\nCorner\n3\n1\n99\n99\n99\n9999\n",
          &st);
  ASSERT_EQ(st, 0) << t;
  EXPECT_TRUE(contains(t, " label position        : Upper Left\n")) << t;
  EXPECT_TRUE(contains(t, " X - T axis :S3 Compression :T:..1\n")) << t;
  EXPECT_TRUE(contains(t, " Upper Left :Corner         :T:..7\n")) << t;
}

}  // namespace
}  // namespace qov::sttdisplayrun
