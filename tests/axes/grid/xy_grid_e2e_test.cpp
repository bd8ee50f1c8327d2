// The X-Y grid of a plain site map (310) through the real qov: the ticks of
// its four sides point out of the frame in a frame grid (type 2) and into
// it in a tick grid (type 3).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/ps_paths.h"
#include "support/qov_run.h"
#include "support/text.h"

namespace qov::e2e {
namespace {

using support::PsPath;

TEST(XyGridRun, TicksOfEverySidePointOutOfOrIntoTheFrameAsTheTypeSays) {
  // The start-up grid -10..10 by -10..10, a line every unit, ticks of 0.5:
  // scaled 17/20 cm a unit from (2, 2) cm, 28.35 points a cm.
  const auto pt = [](double v) { return (2.0 + (v + 10.0) * 0.85) * 28.35; };
  const double tick = 0.5 * 0.85 * 28.35;
  for (int type : {2, 3}) {
    SCOPED_TRACE(testing::Message() << "grid type " << type);
    // Two sites on a plain map; the grid type (32: 40); the stress warning's pause.
    const std::string input = cat({"\n100\n100\n313\n99\n1000\nsites.txt\n\n\n\n\n\n\n\n\n\n99\n310\n\n32\n40\n",
                                   std::to_string(type), "\n99\n1000\n\nmap.ps\n\n99\n9999\n\n"});
    const QovRun run =
        run_qov(input, {.files = {{"sites.txt", support::data_text("maps/sites_xy.txt")}}, .read_back = {"map.ps"}});
    ASSERT_EQ(run.status, 0) << run.masked;
    ASSERT_EQ(run.kept.size(), 1u) << run.masked;
    const std::vector<PsPath> paths = support::ps_paths(run.kept[0].content);
    // Out of the frame: down, up, left and right of the bottom, top, left
    // and right sides; into it the other way.
    const double out = type == 2 ? 1.0 : -1.0;
    struct Side {
      const char* name;
      double dx, dy;  // the outward direction
    };
    const Side sides[] = {{"bottom", 0, -1}, {"top", 0, 1}, {"left", -1, 0}, {"right", 1, 0}};
    for (const Side& s : sides) {
      for (int k = -10; k <= 10; ++k) {
        // The foot of the tick on the side.
        const double x = s.dx == 0 ? pt(k) : pt(10 * s.dx), y = s.dy == 0 ? pt(k) : pt(10 * s.dy);
        const double ex = x + out * s.dx * tick, ey = y + out * s.dy * tick;
        int found = 0;
        for (const PsPath& p : paths) {
          const auto& a = p.points.front();
          const auto& b = p.points.back();
          if (std::fabs(a[0] - x) < 0.02 && std::fabs(a[1] - y) < 0.02 && std::fabs(b[0] - ex) < 0.02 &&
              std::fabs(b[1] - ey) < 0.02)
            ++found;
        }
        EXPECT_EQ(found, 1) << s.name << " tick at " << k;
      }
    }
  }
}

}  // namespace
}  // namespace qov::e2e
