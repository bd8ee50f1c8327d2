// Fuzz target: the map line files of the overlay command, in its six
// layouts. The first byte chooses the layout, the clipping, the projection
// and the map bounds; the other bytes are the file. The command ends on its
// answers, the plot file is finished and holds no number that is not finite,
// and the points per degree stay finite.
#include <cmath>
#include <string>

#include "harness.h"
#include "maps/maps.h"
#include "plot/plot.h"

namespace {

constexpr int kProjections[4] = {15, 25, 5, 1};
struct MapBounds {
  float longmin, longmax, latmin, latmax;
};
constexpr MapBounds kBounds[2] = {{-10.0f, 20.0f, 30.0f, 50.0f}, {170.0f, -170.0f, -90.0f, 90.0f}};
MapBounds bounds = kBounds[0];

void overlay_on_a_plot() {
  qov::FText<50> name("plot.ps");
  qov::plinit(name, 2);
  qov::contours1(bounds.longmin, bounds.longmax, bounds.latmin, bounds.latmax, 1);
  qov::plend();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qov;
  if (size < 1) return 0;
  fuzz::setup();
  fuzz::begin_input({"initsio2", "trigoset", "splotattributes", "sqovplot", "sprojll2"});
  fuzz::quiet_menus();
  const int sel = data[0];
  const int kind = sel % 6 + 1;
  const bool clip = (sel / 6) % 2 == 0;
  int iproj = kProjections[(sel / 12) % 4];
  bounds = kBounds[(sel / 48) % 2];
  sprojll2(iproj, 1);
  fuzz::put_file("lines.txt", data + 1, size - 1);
  std::string answers = "\n\n";  // the plot settings and the plot file name by default
  if (!clip) answers += "10\nn\n";
  answers += std::to_string(kind) + "\nlines.txt\n99\n\n";
  if (!fuzz::run_answers(overlay_on_a_plot, answers)) fuzz::fail("the overlay menu did not end on its answers");
  if (!std::isfinite(contoursset.rnpdegcont)) fuzz::fail("points per degree not finite");
  fuzz::check_plot_file("plot.ps");
  const std::string t = fuzz::take_transcript();
  if (t.find("input file lines.txt closed") == std::string::npos) fuzz::fail("the line file was not closed");
  return 0;
}
