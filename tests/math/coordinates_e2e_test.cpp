// Vertical axes in the tables the real program writes: an axis vertical up to
// the rounding of its frame is written at azimuth 0, as a vertical slip is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

// Tensors given by their axes (250, layout 1: S1, S2, S3 azimuth and plunge,
// r0), one principal axis vertical, the other two round the circle, written
// again as Euler angles with the axes (201, layout 1): the azimuth of a
// vertical axis, which the rounding noise of its frame's horizontal
// components would turn to any angle, is written as 0.
TEST(CoordinatesQovRun, AVerticalAxisIsWrittenAtAzimuthZero) {
  const std::string table =
      " 'vertical axes'\n 'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0'\n"
      " 10 0 100 0 0 90 0.5\n"
      " 45 0 135 0 300 90 0.3\n"
      " 0 90 37 0 127 0 0.5\n"
      " 250 90 143 0 233 0 0.7\n"
      " 200 0 0 90 290 0 0.5\n"
      " 333 0 75 90 63 0 0.2\n";
  QovOptions opt;
  opt.files.push_back({"axes.txt", table});
  opt.read_back = {"eu.txt"};
  const QovRun run = run_qov(
      "\n200\n100\n250\n99\n1\n1000\naxes.txt\n" + std::string(12, '\n') + "99\n201\n1000\neu.txt\n\n99\n9999\n", opt);
  ASSERT_EQ(run.status, 0) << run.masked;
  ASSERT_EQ(run.kept.size(), 1u);
  const std::vector<std::string> lines = lines_of(run.kept[0].content);
  ASSERT_EQ(lines.size(), 8u) << run.kept[0].content;
  // The axis of each tensor that the table gives as vertical.
  const int vertical[] = {3, 3, 1, 1, 2, 2};
  for (std::size_t k = 0; k < 6; ++k) {
    const std::vector<std::string> f = split_tabs(lines[k + 2].substr(1));
    ASSERT_EQ(f.size(), 12u) << lines[k + 2];
    SCOPED_TRACE(lines[k + 2]);
    for (int axis = 1; axis <= 3; ++axis) {
      const std::string& az = f[3 + 2 * axis];
      const std::string& pl = f[4 + 2 * axis];
      if (axis == vertical[k]) {
        EXPECT_EQ(pl, "  90.000");
        EXPECT_EQ(az, "   0.000");
      } else {
        EXPECT_NE(pl, "  90.000");
      }
    }
  }
}

}  // namespace
}  // namespace qov::e2e
