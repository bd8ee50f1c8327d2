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

#include "../main/qov_run.h"
#include "../plot/gs_render.h"

namespace qov::e2e {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

bool contains(const std::string& t, const std::string& p) { return t.find(p) != std::string::npos; }
std::size_t count_of(const std::string& t, const std::string& p) {
  std::size_t n = 0;
  for (auto k = t.find(p); k != std::string::npos; k = t.find(p, k + 1)) ++n;
  return n;
}

// Each part found after the one before.
bool in_order(const std::string& t, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (const std::string& p : parts) {
    at = t.find(p, at);
    if (at == std::string::npos) return false;
    at += p.size();
  }
  return true;
}

// Runs of the program in a directory of their own, kept until the end of the
// test, so that the plot files can be rendered.
class FaultDisplayRun : public ::testing::Test {
 protected:
  std::string dir;
  void SetUp() override {
    std::string tmpl = ::testing::TempDir() + "qovfsd_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    if (const char* keep = std::getenv("QOV_DISPLAY_PAGES")) gsrender::run("cp '" + dir + "'/*.ps '" + keep + "/'");
    gsrender::run("rm -rf '" + dir + "'");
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
  const std::string t = run(read_table("ten.txt") + "111\n51\n2\n52\n4\n101\n\n\n302\n0\n800\n20\n\n99\n9999\n", &st);
  ASSERT_EQ(st, 0) << t;
  EXPECT_TRUE(contains(t, " Display data .........................111\n")) << t;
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

}  // namespace
}  // namespace qov::e2e
