// The window form of a subplot's scaling through the real program: a map that
// single precision cannot carry is refused with its numbers, never an
// infinity, and one just inside it is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

// The number after `label` in a line (NaN when the label is not there).
double value_after(const std::string& line, const std::string& label) {
  const std::size_t at = line.find(label);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(line.c_str() + at + label.size(), nullptr);
}

// Agreement to the six significant digits of the frame's g13.6.
void expect_shown(double shown, double want, const char* what) {
  EXPECT_LE(std::fabs(shown - want), 5e-6 * std::fabs(want) + 1e-30) << what << ": " << shown << " against " << want;
}

struct Window {
  double xumin = 0, xumax = 1, yumin = 0, yumax = 1, xlcm = 6, ylcm = 6;
};

std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.9g", v);
  return b;
}

// Main menu 11, its command 10 on subplot 7: the window with the paper origin
// (2, 3) cm, scales not held equal; a blank for the pause of a refusal; then
// subplot 7 shown again without a change, and out.
std::string answers(const Window& w, bool refused) {
  return "\n11\n10\n7\ny\n" + num(w.xumin) + "\n" + num(w.xumax) + "\n" + num(w.yumin) + "\n" + num(w.yumax) +
         "\n2\n3\n" + num(w.xlcm) + "\n" + num(w.ylcm) + "\n0\n" + (refused ? "\n" : "") + "7\n\n99\n99\n9999\n";
}

TEST(PlotScalingRun, WindowsBeyondSinglePrecisionAreRefusedWithTheirNumbers) {
  struct Case {
    const char* what;
    Window w;
    bool refused;
  };
  const Case cases[] = {
      // 1e38 cm for one user unit: the y origin 3 - 4e38 cm lies beyond the floats.
      {"y over 1e38 cm", {0, 1, 4, 5, 6, 1e38}, true},
      {"y over -1e38 cm", {0, 1, 4, 5, 6, -1e38}, true},
      {"y maximum below the minimum", {0, 1, 5, 4, 6, 1e38}, true},
      {"x over 1e38 cm", {4, 5, 0, 1, 1e38, 6}, true},
      {"both over 3e38 cm", {-2, -1, 4, 5, 3e38, 3e38}, true},
      // An origin of -3.6e35 cm: a float, but beyond the scales a device can take.
      {"y origin a float too far", {0, 1, 4, 5, 6, 9e34}, true},
      // An origin of -3.2e35 cm: kept.
      {"y origin just inside", {0, 1, 4, 5, 6, 8e34}, false},
      {"x origin just inside", {4, 5, 0, 1, 8e34, 6}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QovRun run = run_qov(answers(c.w, c.refused));
    EXPECT_EQ(run.status, 0) << run.masked;
    for (const char* bad : {"Inf", "NaN"}) EXPECT_FALSE(contains(run.masked, bad)) << bad;
    const std::vector<std::string> lines = lines_of(run.masked);
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != " USER -> CM CONVERSION BEYOND SINGLE PRECISION:") ++at;
    // The map in double precision: scales and the paper place of user (0, 0).
    const double sx = c.w.xlcm / (c.w.xumax - c.w.xumin), sy = c.w.ylcm / (c.w.yumax - c.w.yumin);
    const double ox = 2 - sx * c.w.xumin, oy = 3 - sy * c.w.yumin;
    if (!c.refused) {
      EXPECT_EQ(at, lines.size()) << run.masked;
    } else {
      ASSERT_LT(at + 5, lines.size()) << run.masked;
      for (std::size_t k = at + 1; k <= at + 3; ++k) EXPECT_EQ(lines[k].find('*'), std::string::npos) << lines[k];
      EXPECT_EQ(lines[at + 1].substr(0, 10), "  xx   =  ");
      expect_shown(value_after(lines[at + 1], "xx   = "), sx, "xx");
      expect_shown(value_after(lines[at + 1], "xy   = "), 0, "xy");
      expect_shown(value_after(lines[at + 2], "yx   = "), 0, "yx");
      expect_shown(value_after(lines[at + 2], "yy   = "), sy, "yy");
      expect_shown(value_after(lines[at + 3], "xcm0 = "), ox, "xcm0");
      expect_shown(value_after(lines[at + 3], "ycm0 = "), oy, "ycm0");
      EXPECT_EQ(lines[at + 4], " ===> NO ACTION");
      EXPECT_EQ(lines[at + 5], " ===> HIT RETURN TO CONTINUE");
      // The frame is the setter's, and it is the only refusal.
      EXPECT_TRUE(contains(lines[at - 6], "subroutine sus2cm3")) << lines[at - 6];
      EXPECT_EQ(std::count(lines.begin(), lines.end(), lines[at]), 1);
    }
    // Subplot 7 shown again: the window asked for when kept, the one it had before when refused.
    const auto last_with = [&lines](const std::string& label) {
      std::size_t k = lines.size();
      while (k > 0 && !contains(lines[k - 1], label)) --k;
      return k == 0 ? std::string() : lines[k - 1];
    };
    const Window shown = c.refused ? Window{} : c.w;
    const std::string paper = last_with(" xlcm  = "), user_min = last_with(" xumin = "),
                      user_max = last_with(" xumax = ");
    expect_shown(value_after(paper, "xlcm  = "), shown.xlcm, "xlcm shown again");
    expect_shown(value_after(paper, "ylcm  = "), shown.ylcm, "ylcm shown again");
    expect_shown(value_after(user_min, "xumin = "), shown.xumin, "xumin shown again");
    expect_shown(value_after(user_min, "yumin = "), shown.yumin, "yumin shown again");
    expect_shown(value_after(user_max, "xumax = "), shown.xumax, "xumax shown again");
    expect_shown(value_after(user_max, "yumax = "), shown.yumax, "yumax shown again");
  }
}

}  // namespace
}  // namespace qov::e2e
