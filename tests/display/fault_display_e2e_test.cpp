// The fault display menu (main menu 111) run by the real program on piped
// answers: start-up and refusal, the menu's lines and set-up commands, the
// pages of a fault set rendered by Ghostscript and the parameter listing
// against the textbook frame of each datum.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/gs_render.h"
#include "support/qov_run.h"
#include "support/reference_geometry.h"
#include "support/scratch_dir.h"

namespace qov::e2e {
namespace {

constexpr double kDeg = refgeo::kD2R;

// Runs of the program in a directory of their own, kept until the end of the
// test, so that the plot files can be rendered.
class FaultDisplayRun : public ::testing::Test {
 protected:
  support::ScratchDir scratch{"qovfsd"};  // removed after the test
  std::string dir = scratch.path();
  void SetUp() override { ASSERT_TRUE(scratch.ok()); }
  void TearDown() override {
    if (const char* keep = std::getenv("QOV_DISPLAY_PAGES")) gsrender::run("cp '" + dir + "'/*.ps '" + keep + "/'");
  }
  void put(const std::string& name, const std::string& text) { std::ofstream(dir + "/" + name) << text; }
  std::string path(const std::string& name) const { return dir + "/" + name; }
  // The transcript of a run on the answers; status receives the exit status.
  std::string run(const std::string& input, int* status = nullptr) {
    put("answers.txt", input);
    const auto r = gsrender::run("cd '" + dir + "' && timeout 30 '" QOV_BINARY "' < answers.txt");
    if (status) *status = r.status;
    return r.out;
  }
  // Page count and texts of a plot file, through Ghostscript.
  int pages(const std::string& name) {
    const auto b = gsrender::bbox(path(name));
    EXPECT_EQ(b.status, 0) << b.out;
    return static_cast<int>(b.pages.size());
  }
  std::vector<std::vector<gsrender::Span>> page_texts(const std::string& name) {
    const auto r = gsrender::text(path(name));
    EXPECT_EQ(r.status, 0) << r.out;
    std::vector<std::vector<gsrender::Span>> out;
    std::size_t p = r.out.find("<page");
    while (p != std::string::npos) {
      const std::size_t next = r.out.find("<page", p + 1);
      out.push_back(gsrender::spans(r.out.substr(p, next == std::string::npos ? std::string::npos : next - p)));
      p = next;
    }
    return out;
  }
};

// Page `page` of a plot file as a grey raster at 72 dpi; ink(x, y): a dark
// pixel within 2 points of the page point (x, y) cm.
class Raster {
 public:
  Raster(const std::string& file, int page) {
    const std::string raster = file + ".pgm", pn = std::to_string(page);
    const auto r = gsrender::run(gsrender::gs("pgmraw", file, "-r72 -dFirstPage=" + pn + " -dLastPage=" + pn +
                                                                  " -sOutputFile='" + raster + "'"));
    EXPECT_EQ(r.status, 0) << r.out;
    std::ifstream in(raster, std::ios::binary);
    // Header: magic, width, height, maximum, each possibly after comment lines.
    auto token = [&in]() {
      std::string t;
      while (in >> t) {
        if (t[0] != '#') return t;
        std::getline(in, t);
      }
      return std::string();
    };
    const std::string magic = token();
    w_ = std::atoi(token().c_str());
    h_ = std::atoi(token().c_str());
    token();
    in.get();
    px_.resize(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
    in.read(reinterpret_cast<char*>(px_.data()), static_cast<std::streamsize>(px_.size()));
    if (magic != "P5" || !in) px_.clear();
    std::remove(raster.c_str());
    EXPECT_FALSE(px_.empty());
  }
  bool ink(double xcm, double ycm) const {
    const int x0 = static_cast<int>(std::lround(xcm / 2.54 * 72)), y0 = static_cast<int>(std::lround(ycm / 2.54 * 72));
    for (int y = y0 - 2; y <= y0 + 2; ++y)
      for (int x = x0 - 2; x <= x0 + 2; ++x) {
        if (px_.empty() || x < 0 || x >= w_ || y < 0 || y >= h_) continue;
        if (px_[static_cast<std::size_t>(h_ - 1 - y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] < 128)
          return true;
      }
    return false;
  }

 private:
  int w_ = 0, h_ = 0;
  std::vector<unsigned char> px_;
};

bool shows(const std::vector<gsrender::Span>& page, const std::string& text) {
  for (const auto& s : page)
    if (contains(s.chars, text)) return true;
  return false;
}
int shown_count(const std::vector<gsrender::Span>& page, const std::string& text) {
  int n = 0;
  for (const auto& s : page) n += s.chars == text;
  return n;
}

// A FAULT+SLIP table of n data with spread strikes, dips and rakes (degrees).
struct Datum {
  double s, d, r;
};
std::vector<Datum> spread(int n) {
  std::vector<Datum> out;
  for (int i = 1; i <= n; ++i) out.push_back({double(i * 31 % 360), double(10 + i * 7), double(i * 37 % 360 - 180)});
  return out;
}
std::string table(const std::string& title, const std::vector<Datum>& data) {
  std::string t = " '" + title + "'\n 'strike'\t'dip'\t'rake'\n";
  for (const Datum& d : data) {
    char line[64];
    std::snprintf(line, sizeof line, " %g\t%g\t%g\n", d.s, d.d, d.r);
    t += line;
  }
  return t;
}
// Read the table with the header set-up, map and "READ AND EXIT" accepted.
std::string read_table(const std::string& name) { return "\n100\n1000\n" + name + "\n\n\n\n99\n"; }

// The frame of a plane from its strike, dip and rake (x North, y East, z
// down): slip e1 (hanging wall), normal e3 pointing down, e2 = e3 x e1.
struct Frame {
  double e[3][3];  // e[k][i]: component i of axis k
};
Frame textbook_frame(const Datum& d) {
  const double s = d.s * kDeg, di = d.d * kDeg, r = d.r * kDeg;
  const double u[3] = {std::cos(s), std::sin(s), 0};
  const double w[3] = {-std::cos(di) * std::sin(s), std::cos(di) * std::cos(s), std::sin(di)};
  Frame f;
  for (int i = 0; i < 3; ++i) f.e[0][i] = std::cos(r) * u[i] - std::sin(r) * w[i];
  f.e[2][0] = std::sin(s) * std::sin(di), f.e[2][1] = -std::cos(s) * std::sin(di), f.e[2][2] = std::cos(di);
  const double* a = f.e[2];
  const double* b = f.e[0];
  f.e[1][0] = a[1] * b[2] - a[2] * b[1];
  f.e[1][1] = a[2] * b[0] - a[0] * b[2];
  f.e[1][2] = a[0] * b[1] - a[1] * b[0];
  return f;
}

// Numbers of the line after the first occurrence of `after` from `from`.
std::vector<double> numbers_of(const std::string& line) {
  std::vector<double> out;
  std::istringstream in(line);
  double v = 0;
  while (in >> v) out.push_back(v);
  return out;
}

TEST_F(FaultDisplayRun, StartUpAndTheRefusalWithoutData) {
  int st = -1;
  const std::string t = run("\n111\n\n9999\n", &st);
  EXPECT_EQ(st, 0) << t;
  EXPECT_TRUE(in_order(t, {"INITIALIZING FAULT DATA OUTPUT", "@ subroutine fsdisplay            v12.0 2020-10-19\n",
                           " INITIALIZING FAULT DATA DISPLAY\n", "INITIALIZING STRESS"}))
      << t;
  EXPECT_TRUE(in_order(t, {" Data name = FAULT(NONE YET)", "\n Data ID   =   0\n CANNOT DISPLAY THIS DATA TYPE\n",
                           " ===> EXITING WITHOUT ACTION\n"}))
      << t;
  // No menu line of the display before data are read.
  EXPECT_FALSE(contains(t, "Display data .........................111"));
  EXPECT_FALSE(contains(t, "PLOT PARAMETERS\n plot file name : fs.ps"));
}

// Ten FAULT+SLIP data: the range 2..4, the page of 101 and that of 302 in
// fs.ps, the listing of every datum, the plot closed.
TEST_F(FaultDisplayRun, RangePagesAndTheParameterListing) {
  const std::vector<Datum> data = spread(10);
  put("ten.txt", table("Ten faults", data));
  int st = -1;
  const std::string t =
      run(read_table("ten.txt") + "111\n51\n2\n52\n1\n\n4\n101\n\n\n302\n0\n800\n20\n\n99\n9999\n", &st);
  ASSERT_EQ(st, 0) << t;
  EXPECT_TRUE(contains(t, " Display data .........................111\n")) << t;
  // The final datum starts at the initial one: 1 is refused.
  EXPECT_TRUE(contains(t, " Enter final fault data to use\n inside  [2,10]\n")) << t;
  EXPECT_TRUE(contains(t, " final fault data to use =            1\n outside [2,10]\n")) << t;
  EXPECT_TRUE(contains(t, " nb of data to display:      3\n"));
  EXPECT_TRUE(contains(t, " initial fault data ....................51      2\n"
                          " final   fault data ....................52      4\n"));
  ASSERT_EQ(pages("fs.ps"), 2);
  const auto texts = page_texts("fs.ps");
  ASSERT_EQ(texts.size(), 2u);
  for (const auto& page : texts) {
    EXPECT_TRUE(shows(page, "Number of plotted data = 3"));
    EXPECT_TRUE(shows(page, "Initial = 2  Final = 4"));
    EXPECT_TRUE(shows(page, "input fault & slip data"));
    EXPECT_TRUE(shows(page, "Ten faults"));
  }
  for (const char* label : {"FAULT+SLIP", "POLES", "SLIPS"}) EXPECT_EQ(shown_count(texts[0], label), 1) << label;
  // Three nets and the strike, dip and rake histograms; five histograms on page 2.
  EXPECT_EQ(shown_count(texts[0], "N = 3"), 6);
  EXPECT_EQ(shown_count(texts[1], "N = 3"), 5);
  // The three nets stand in the left column, from the top: subplots 3, 2, 1.
  int y[3] = {0, 0, 0};
  for (const auto& s : texts[0])
    for (int k = 0; k < 3; ++k)
      if (s.chars == std::vector<std::string>{"FAULT+SLIP", "POLES", "SLIPS"}[k]) y[k] = s.y1;
  EXPECT_LT(y[0], y[1]);
  EXPECT_LT(y[1], y[2]);

  // The listing: data 1 to 10 whatever the range, the active plane in
  // degrees and its frame against the textbook one.
  ASSERT_TRUE(contains(t, " ====================\n Active plane parameters\n ====================\n")) << t;
  EXPECT_EQ(count_of(t, " Fault & slip data no."), 10u);
  const std::vector<std::string> lines = lines_of(t.substr(t.find(" Active plane parameters")));
  std::size_t at = 0;
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    char head[40];
    std::snprintf(head, sizeof head, " Fault & slip data no. %6d", n);
    while (at < lines.size() && lines[at] != head) ++at;
    ASSERT_LT(at + 8, lines.size());
    EXPECT_EQ(lines[at + 1], " strike    dip   rake");
    const Datum& d = data[static_cast<std::size_t>(n - 1)];
    char values[40];
    std::snprintf(values, sizeof values, " %6.1f %6.1f %6.1f", d.s, d.d, d.r);
    EXPECT_EQ(lines[at + 2], values);
    EXPECT_EQ(lines[at + 3], " Eg matrix");
    EXPECT_EQ(lines[at + 4], "     e1     e2     e3");
    const Frame f = textbook_frame(d);
    for (int i = 0; i < 3; ++i) {
      const std::vector<double> row = numbers_of(lines[at + 5 + static_cast<std::size_t>(i)]);
      ASSERT_EQ(row.size(), 3u);
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(row[static_cast<std::size_t>(k)], f.e[k][i], 0.0501) << i << k;
    }
    EXPECT_EQ(lines[at + 8], " ====================");
  }
}

// Focal mechanisms: one nodal plane per line, the second computed by the reader.
std::string read_fps(const std::string& name) { return "\n100\n100\n300\n99\n2\n1000\n" + name + "\n\n\n\n99\n"; }

// 21 mechanisms: two pages of balls, 20 and 1, with their header lines;
// the second page holds one ball, at the lower-left place.
TEST_F(FaultDisplayRun, BeachBallPagesOfTwentyOneMechanisms) {
  put("fps.txt", table("Mechanisms", spread(21)));
  int st = -1;
  const std::string t = run(read_fps("fps.txt") + "111\n130\n1000\n\n\n0\n20\n\n99\n99\n9999\n", &st);
  ASSERT_EQ(st, 0) << t;
  EXPECT_TRUE(in_order(t, {"@ subroutine fpsbchbll             v9.0 2020-11-07\n", " maximum nb of data =   3000\n",
                           " current nb of data =     21\n", " angles in radians  : T\n",
                           " plot file name: fps_bb.ps           \n", " RUN = PLOT FPS .............1000\n",
                           " PLOTTING Page 1/2\n Data 1 -> 20\n", "IT IS SUGGESTED TO CLEAR THE PLOT",
                           " PLOTTING Page 2/2\n Data 21 -> 21\n"}))
      << t;
  EXPECT_FALSE(contains(t, "WARNING")) << t;
  ASSERT_EQ(pages("fps_bb.ps"), 2);
  const auto texts = page_texts("fps_bb.ps");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(shows(texts[0], "Page 1/2"));
  EXPECT_TRUE(shows(texts[0], "Data 1 -> 20"));
  EXPECT_TRUE(shows(texts[1], "Page 2/2"));
  EXPECT_TRUE(shows(texts[1], "Data 21 -> 21"));
  EXPECT_EQ(shown_count(texts[0], "North"), 20);
  EXPECT_EQ(shown_count(texts[1], "North"), 1);
  const Raster page1(path("fps_bb.ps"), 1), page2(path("fps_bb.ps"), 2);
  // The centres of the balls (where the diameters cross): 4 columns of 5.
  for (double x : {4.0, 8.5, 13.0, 17.5})
    for (double y : {4.0, 8.5, 13.0, 17.5, 22.0}) EXPECT_TRUE(page1.ink(x, y)) << x << " " << y;
  EXPECT_TRUE(page2.ink(4.0, 4.0));
  EXPECT_FALSE(page2.ink(8.5, 4.0));
  EXPECT_FALSE(page2.ink(4.0, 8.5));
}

// Seven mechanisms of a display range 2..8: data 1 to 5 up the left column,
// 6 and 7 at the foot of the second; the scaling command answered no, before
// and after a drawing, moves no ball.
TEST_F(FaultDisplayRun, BeachBallsOfARangeAndTheScalingAnsweredNo) {
  put("fps.txt", table("Mechanisms", spread(21)));
  int st = -1;
  const std::string t = run(read_fps("fps.txt") +
                                "111\n51\n2\n52\n8\n130\n11\n\n1000\n\n\n11\n\n1000\n0\n20\n\n99\n99\n9999\n",
                            &st);
  ASSERT_EQ(st, 0) << t;
  EXPECT_EQ(count_of(t, " SCALING FOR LOWER LEFT STEREO \n"), 2u);
  EXPECT_EQ(count_of(t, " PLOTTING Page 1/1\n Data 1 -> 7\n"), 2u) << t;
  ASSERT_EQ(pages("fps_bb.ps"), 2);
  const auto texts = page_texts("fps_bb.ps");
  ASSERT_EQ(texts.size(), 2u);
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    const Raster r(path("fps_bb.ps"), page);
    // The labels are those of data 2 to 8.
    EXPECT_EQ(shown_count(texts[static_cast<std::size_t>(page - 1)], "2"), 1);
    EXPECT_EQ(shown_count(texts[static_cast<std::size_t>(page - 1)], "8"), 1);
    EXPECT_EQ(shown_count(texts[static_cast<std::size_t>(page - 1)], "1"), 0);
    for (double y : {4.0, 8.5, 13.0, 17.5, 22.0}) EXPECT_TRUE(r.ink(4.0, y)) << y;
    EXPECT_TRUE(r.ink(8.5, 4.0));
    EXPECT_TRUE(r.ink(8.5, 8.5));
    EXPECT_FALSE(r.ink(8.5, 13.0));
    EXPECT_FALSE(r.ink(13.0, 4.0));
  }
}

// A scaling that would put a ball out of reach of the plot is refused: a
// scale or an origin of 1e38 cm by the plot's map itself, rows 3e30 cm apart
// by the balls' own check. The seven balls are drawn at their former places
// and no point leaves the reach of the page.
TEST_F(FaultDisplayRun, BeachBallScalingOutOfReachIsRefused) {
  put("fps.txt", table("Mechanisms", spread(7)));
  constexpr const char* kMapRefused = " USER -> CM CONVERSION BEYOND SINGLE PRECISION:\n";
  constexpr const char* kBallsRefused = " The balls would lie out of reach of the plot\n ==> NO ACTION\n";
  struct Case {
    const char* what;
    const char* map;  // xcm0, ycm0, xx, xy, yx, yy
    const char* refusal;
  } cases[] = {{"scale", "\n\n1e38\n\n\n\n", kMapRefused},
               {"origin", "-1e38\n\n\n\n\n\n", kMapRefused},
               {"row step", "\n\n\n\n\n1e30\n", kBallsRefused}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gsrender::run("rm -f '" + path("fps_bb.ps") + "'");
    int st = -1;
    // The map, RETURN for the pause of the refusal, one page, the plot closed.
    const std::string t =
        run(read_fps("fps.txt") + "111\n130\n11\ny\n" + c.map + "\n1000\n\n\n20\n\n99\n99\n9999\n", &st);
    ASSERT_EQ(st, 0) << t;
    EXPECT_TRUE(contains(t, c.refusal)) << t;
    // One refusal: the map refused by the plot is not refused again.
    EXPECT_EQ(contains(t, kMapRefused) + contains(t, kBallsRefused), 1) << t;
    EXPECT_FALSE(contains(t, "in meters")) << t;
    EXPECT_TRUE(contains(t, " PLOTTING Page 1/1\n Data 1 -> 7\n")) << t;
    ASSERT_EQ(pages("fps_bb.ps"), 1);
    const Raster r(path("fps_bb.ps"), 1);
    for (double y : {4.0, 8.5, 13.0, 17.5, 22.0}) EXPECT_TRUE(r.ink(4.0, y)) << y;
    EXPECT_TRUE(r.ink(8.5, 8.5));
    EXPECT_FALSE(r.ink(8.5, 13.0));
  }
}

// The refusals of the menu and of its plot commands: the warning's lines, and
// the page that follows or not (a header-only page where the page command
// stands while its drawing is refused).
TEST_F(FaultDisplayRun, RefusalsOfThePlotCommands) {
  struct Case {
    const char* what;
    std::string read, answers;
    std::vector<std::string> lines;
    int pages;  // of fs.ps; -1: no file
  };
  const std::string ten = read_table("ten.txt"), fps = read_fps("fps.txt"),
                    planes = "\n100\n100\n400\n99\n1000\nplanes.txt\n\n\n\n99\n",
                    dek = "\n100\n100\n313\n99\n3\n1000\ncmt_samples.dek\n99\n";
  // After the refused answer: the pause of the warning, the device's two
  // answers where a page is opened, leaving, quitting (closing the plot).
  const std::string paged = "\n\n\n99\n9999\n\n", unpaged = "\n99\n9999\n";
  const std::vector<Case> cases = {
      {"no data type", "\n", "111\n\n9999\n",
       {" Data name = FAULT(NONE YET)", " Data ID   =   0\n CANNOT DISPLAY THIS DATA TYPE\n ===> EXITING WITHOUT ACTION\n"},
       -1},
      {"side by side", fps, "111\n61\n3\n101\n" + unpaged,
       {" BOTH PLANES SIDE BY SIDE", " Command   =    101\n Data name = FPS: FAULT PLANE SOLUTION",
        " Data ID   =    300\n SIDE BY SIDE PLOT NOT AVALAIBLE\n WITH THIS COMMAND\n ==> SKIPPING PLOT\n"},
       -1},
      {"no slip", planes, "111\n112\n" + paged,
       {" ACTIVE PLANE ONLY", " Command   =    112\n Data name = FAULT PLANE",
        " Data ID   =    400\n NO SLIP DATA IN THIS DATA TYPE\n ==> SKIPPING PLOT\n"},
       1},
      {"beach balls of slip data", ten, "111\n130\n" + unpaged,
       {" Command   =    130\n Data name = FAULT+SLIP", " Data ID   =    100\n BEACH BALL PLOT NOT POSSIBLE\n"
        " WITH THIS DATA TYPE\n ==> SKIPPING BEACH BALL PLOT\n"},
       -1},
      {"no coordinate chosen", dek, "111\n400\n" + paged,
       {" Command   =    400\n Data name = FPS+3D coord", " Data ID   =    313\n Coord to plot   =   0\n"
        " Coord available =   3\n COORDINATE PLOT NOT POSSIBLE\n IMPROPER COORDINATE SET UP\n"
        " NEED TO SET THE COORDINATE TO USE\n ==> SKIPPING COORDINATE PLOT\n"},
       1},
      {"no coordinates", ten, "111\n401\n" + paged,
       {" Command   =    401\n", " Coord to plot   =   0\n Coord available =   0\n COORDINATE PLOT NOT POSSIBLE\n"
        " WITH THIS DATA TYPE\n ==> SKIPPING COORDINATE PLOT\n"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put("ten.txt", table("Ten faults", spread(10)));
    put("fps.txt", table("Mechanisms", spread(3)));
    put("planes.txt", " 'Planes'\n 'strike'\t'dip'\n 10\t20\n 100\t50\n 200\t80\n");
    gsrender::run("cp '" QOV_TEST_DATA "/cmt_samples.dek' '" + dir + "/'");
    gsrender::run("rm -f '" + dir + "'/*.ps");
    int st = -1;
    const std::string t = run(c.read + c.answers, &st);
    ASSERT_EQ(st, 0) << t;
    std::vector<std::string> frame = {"///          subroutine     fsdisplay          ///"};
    frame.insert(frame.end(), c.lines.begin(), c.lines.end());
    EXPECT_TRUE(in_order(t, frame)) << t;
    EXPECT_EQ(count_of(t, "subroutine     fsdisplay"), 1u) << t;
    EXPECT_FALSE(contains(t, "fps_bb.ps"));
    if (c.pages < 0) {
      EXPECT_NE(::access(path("fs.ps").c_str(), F_OK), 0);
      continue;
    }
    ASSERT_EQ(pages("fs.ps"), c.pages);
    const auto texts = page_texts("fs.ps");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(shows(texts[0], "Number of plotted data = "));
    EXPECT_FALSE(shows(texts[0], "North"));
  }
}

// Both planes side by side on focal mechanisms: the menu's plot lines, six
// nets and the two plane names; then one-plane data: the planes setting
// falls back to the active plane (as it does from both planes together), and
// the set-up commands 61 and 35.
TEST_F(FaultDisplayRun, PlanesSideBySideThenOnePlaneData) {
  put("fps.txt", table("Mechanisms", spread(4)));
  put("ten.txt", table("Ten faults", spread(10)));
  int st = -1;
  const std::string t = run(read_fps("fps.txt") + "111\n61\n3\n100\n\n\n99\n100\n100\n100\n99\n1\n1000\nten.txt\n\n\n\n99\n" +
                                "111\n61\n2\n\n1\n35\n0\n99\n9999\n\n",
                            &st);
  ASSERT_EQ(st, 0) << t;
  const std::string side_lines =
      " BOTH PLANES SIDE BY SIDE           \n"
      " 6 stereos 2X(planes,poles,slip) ......100\n"
      " FPS beach balls ......................130\n"
      " 6 histograms 2X(strike,dip,rake) .....300\n"
      " 4 histograms 2X(slip trend,plunge) ...301\n"
      " -------------------------------------------\n"
      " SCREEN LISTINGS\n";
  EXPECT_TRUE(in_order(t, {" Both planes together .............2\n Both planes side by side..........3\n", side_lines}))
      << t;
  ASSERT_EQ(pages("fs.ps"), 1);
  const auto texts = page_texts("fs.ps");
  ASSERT_EQ(texts.size(), 1u);
  for (const char* label : {"FAULT+SLIP", "POLES", "SLIPS"}) EXPECT_EQ(shown_count(texts[0], label), 2) << label;
  EXPECT_EQ(shown_count(texts[0], "N = 4"), 6);
  EXPECT_FALSE(shows(texts[0], "Initial = "));
  auto centre_cm = [&](const std::string& text) {
    for (const auto& s : texts[0])
      if (s.chars == text) return (s.x1 + s.x2) / 2.0 / 72.0 * 2.54;
    return -1.0;
  };
  EXPECT_NEAR(centre_cm("1st nodal plane"), 6.5, 0.5);
  EXPECT_NEAR(centre_cm("2nd nodal plane"), 14.5, 0.5);

  // One-plane data: the reset lines at entry, the active-plane lines.
  const std::size_t second = t.find(" Plane to plot index =   3\n");
  ASSERT_NE(second, std::string::npos) << t;
  const std::string rest = t.substr(second);
  EXPECT_TRUE(in_order(rest, {" Plane to plot index =   3\n Number of planes =   1\n ==> Reset plot index =   1\n",
                              " Planes to plot: ACTIVE PLANE ONLY", " ACTIVE PLANE ONLY                  \n"
                              " 3 stereos planes,poles,slips .........100\n"}));
  // 61 offers the active plane only and refuses 2.
  EXPECT_TRUE(in_order(rest, {" PLANE TO PLOT:\n -----------------------------------\n"
                              " Active fault plane only ..........1\n -----------------------------------\n",
                              "outside", " New value =             1\n"}));
  EXPECT_FALSE(contains(rest, "Both planes together .............2"));
  // 35 answered no: roses, and the menu line ends in T all the same.
  EXPECT_TRUE(in_order(rest, {" HISTOGRAM PLOT TYPE:\n -----------------------------------\n Standard histogram : T\n"
                              " Rose               : F\n",
                              " Rose ..................................35 T\n"}));
  EXPECT_FALSE(contains(rest.substr(rest.find(" HISTOGRAM PLOT TYPE:")), " Standard histogram  ...................35"));

  // Both planes together fall back to the active plane the same way.
  const std::string u = run(read_fps("fps.txt") + "111\n61\n2\n99\n100\n100\n100\n99\n1\n1000\nten.txt\n\n\n\n99\n" +
                                "111\n99\n9999\n\n",
                            &st);
  ASSERT_EQ(st, 0) << u;
  EXPECT_TRUE(in_order(u, {" Planes to plot: BOTH PLANES TOGETHER",
                           " Plane to plot index =   2\n Number of planes =   1\n ==> Reset plot index =   1\n",
                           " Planes to plot: ACTIVE PLANE ONLY"}))
      << u;
}

// The beach balls (130) are a plot line of both planes together, not of the
// active plane alone: the line comes with 61 answered 2 and goes with 1.
TEST_F(FaultDisplayRun, BeachBallsAreOfferedWithBothPlanesTogether) {
  put("fps.txt", table("Mechanisms", spread(3)));
  int st = -1;
  const std::string t = run(read_fps("fps.txt") + "111\n61\n2\n61\n1\n99\n9999\n", &st);
  ASSERT_EQ(st, 0) << t;
  const std::string question = " PLANE TO PLOT:\n";
  const std::size_t first = t.find(question);
  ASSERT_NE(first, std::string::npos) << t;
  const std::size_t second = t.find(question, first + 1);
  ASSERT_NE(second, std::string::npos) << t;
  const std::string balls = " FPS beach balls ......................130\n";
  EXPECT_FALSE(contains(t.substr(0, first), balls)) << t;
  EXPECT_TRUE(in_order(t.substr(first, second - first), {" Planes to plot: BOTH PLANES TOGETHER", balls})) << t;
  EXPECT_FALSE(contains(t.substr(second), balls)) << t;
}

// The coordinate to plot (70) is asked from 0, none, to the last coordinate
// of the data: set to 2, then back to 0.
TEST_F(FaultDisplayRun, TheCoordinateToPlotGoesBackToNone) {
  gsrender::run("cp '" QOV_TEST_DATA "/cmt_samples.dek' '" + dir + "/'");
  int st = -1;
  const std::string t = run("\n100\n100\n313\n99\n3\n1000\ncmt_samples.dek\n99\n111\n70\n2\n70\n0\n99\n9999\n", &st);
  ASSERT_EQ(st, 0) << t;
  EXPECT_TRUE(in_order(
      t, {" Coord to plot .........................70   0\n", " Enter coordinate to use for plot\n inside  [0,3]\n",
          " Coord to plot .........................70   2\n", " Enter coordinate to use for plot\n inside  [0,3]\n",
          " Coord to plot .........................70   0\n"}))
      << t;
  EXPECT_FALSE(contains(t, "outside")) << t;
}

// From a command file (output level 2 off): the menu's header, closing line
// and question only, while the lines of 53 and 54 are written; a range set
// with 51 and 52 lasts until the answer 99.
TEST_F(FaultDisplayRun, CommandFileAndTheRangeOfOneEntry) {
  put("ten.txt", table("Ten faults", spread(10)));
  put("cmd380.txt", read_table("ten.txt").substr(1) + "111\n51\n5\n52\n7\n53\n\n54\n\n99\n111\n99\n5000\n5002\n");
  int st = -1;
  const std::string t = run("\n5000\n5001\n\n111\n99\n9999\n", &st);
  ASSERT_EQ(st, 0) << t;
  const std::string head =
      " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
      " @ subroutine fsdisplay            v12.0 2020-10-19\n"
      " @=================================================\n"
      " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
      " Enter your choice\n";
  EXPECT_TRUE(in_order(t, {head, " New value =            51\n", head, head,
                           " N.B. Great circles plots are inadequate\n      for large amount of data\n", head,
                           " COLOR CODE FOR FAULT SLIP DATA\n current code =      0\n"}))
      << t;
  // Each entry starts from the whole set: the range 5..7 is gone at the
  // second entry from the file and at the entry from the keyboard.
  const std::size_t kb = t.rfind(" @ subroutine fsdisplay ");
  ASSERT_NE(kb, std::string::npos);
  EXPECT_TRUE(contains(t.substr(kb), " nb of data to display:     10\n")) << t.substr(kb);
  EXPECT_TRUE(contains(t.substr(kb), " initial fault data ....................51      1\n"));
  EXPECT_FALSE(contains(t, " nb of data to display:      3\n"));
}

}  // namespace
}  // namespace qov::e2e
