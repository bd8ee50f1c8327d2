// The axis symbols of a stereonet through the real qov (the stress display,
// 211 page 100): a horizontal axis is drawn at its own azimuth on the
// primitive circle, not at the opposite one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "support/ps_paths.h"
#include "support/qov_run.h"

namespace qov::e2e {
namespace {

using support::circle_of;
using support::PsPath;

TEST(AxisSymbolsRun, AHorizontalAxisIsDrawnAtItsOwnAzimuth) {
  // Euler angles (theta, 30, 0) put S2 horizontal at azimuth theta: 0
  // (north) and 90 (east).
  const std::string table = " 'S2 horizontal'\n 'theta' 'phi' 'psi' 'r0'\n 0 30 0 0.5\n 90 30 0 0.5\n";
  const QovRun run = run_qov("\n200\n100\n200\n99\n1\n1000\nh.txt\n\n\n\n99\n211\n100\n\nstt.ps\n99\n20\n\n9999\n",
                             {.files = {{"h.txt", table}}, .read_back = {"stt.ps"}});
  ASSERT_EQ(run.status, 0) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u) << run.masked;
  const std::vector<PsPath> paths = support::ps_paths(run.kept[0].content);
  // The nets of S1, S2 and S3 in turn (their frames of 200 points), the
  // symbols of each net (closed outlines, where the frame's axes and ticks
  // are open lines) drawn after its frame.
  const std::vector<std::size_t> nets = support::net_frames(paths);
  ASSERT_EQ(nets.size(), 3u);
  const auto [cx, cy, r] = circle_of(paths[nets[1]]);
  ASSERT_GT(r, 10.0);
  const std::vector<std::array<double, 2>> symbols = support::symbol_centres(paths, nets[1], nets[2]);
  ASSERT_EQ(symbols.size(), 2u);
  // North, then east (the symbol of S2, a diamond, centred there).
  const std::array<double, 2> want[2] = {{cx, cy + r}, {cx + r, cy}};
  for (int t = 0; t < 2; ++t) {
    EXPECT_NEAR(symbols[static_cast<std::size_t>(t)][0], want[t][0], 0.1) << "tensor " << t + 1;
    EXPECT_NEAR(symbols[static_cast<std::size_t>(t)][1], want[t][1], 0.1) << "tensor " << t + 1;
  }
}

}  // namespace
}  // namespace qov::e2e
