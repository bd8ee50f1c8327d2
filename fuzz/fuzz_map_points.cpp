// Fuzz target: the map point file read by the map points command (a column
// file of longitude-latitude pairs, projected in spherical Mercator). The
// bytes are the file. The command ends on its answers, at most 1000 points
// are stored, every point read is finite, and the plot file is finished
// without a number that is not finite.
#include <cmath>
#include <string>

#include "axes/axes.h"
#include "harness.h"
#include "maps/maps.h"
#include "plot/plot.h"

namespace {

void points_on_a_plot() {
  qov::FText<50> name("plot.ps");
  qov::plinit(name, 2);
  bool lproj = true;
  qov::mappoint(lproj, 0);
  qov::plend();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qov;
  fuzz::setup();
  fuzz::begin_input({"initsio2", "trigoset", "splotattributes", "sqovplot", "sprojll2", "fsxsttmap"});
  fuzz::quiet_menus();
  for (int i = 1; i <= kCurveBuff; ++i) cc2dbuff.xp(i) = 0.0f, cc2dbuff.yp(i) = 0.0f;
  fuzz::put_file("points.txt", data, size);
  // The plot opening, then 200 with the file, the header and column set-ups
  // and the reading by default; then answers that end every path of the
  // reader's dialog: 99 leaves a menu, no declines the retry of a file that
  // does not open, a question that cannot take one of them asks again.
  std::string answers = "\n\n200\npoints.txt\n\n\n\n";
  for (int k = 0; k < 8; ++k) answers += "99\nn\n";
  answers += "\n\n\n\n";
  if (!fuzz::run_answers(points_on_a_plot, answers)) fuzz::fail("the map points command did not end on its answers");
  for (int i = 1; i <= kCurveBuff; ++i) {
    if (!std::isfinite(cc2dbuff.xp(i)) || !std::isfinite(cc2dbuff.yp(i))) fuzz::fail_datum("point not finite", i, 0);
  }
  fuzz::check_plot_file("plot.ps");
  return 0;
}
