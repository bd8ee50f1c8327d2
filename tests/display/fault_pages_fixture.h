// Fixture of the fault display page tests on the recording device: the
// display fixture with the standard axes and histograms of the start-up, and
// what a page test reads back (subplots drawn in, windows, markers).
#pragma once

#include <set>
#include <vector>

#include "display_fixture.h"
#include "histogram/histogram.h"
#include "plot/plot.h"
#include "support/fault_sets_fixture.h"

namespace qov::displaytest {

class FaultPagesTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    recdev::clear();
  }
  static int hst(int slot) { return qovhisblk.ihstnum(slot); }
  // The subplots in which lines or polygons were drawn.
  static std::set<int> drawn_subplots() {
    std::set<int> s;
    for (const auto& c : recdev::calls())
      if (c.op == Op::Line || c.op == Op::Polygon) s.insert(c.isub);
    return s;
  }
  // The user window of subplot isub: xmin, xmax, ymin, ymax.
  static std::vector<float> window(int isub) {
    return {plt1blk.usextr(1, isub), plt1blk.usextr(2, isub), plt1blk.usextr(3, isub), plt1blk.usextr(4, isub)};
  }
  // A marker of type itype was drawn at user point (x, y) of subplot isub
  // (which becomes current).
  static bool marker_in(int isub, int itype, float x, float y) {
    int k = isub;
    ssubplot(k, 1);
    return find_marker(recdev::calls(), marker_calls(itype, x, y)) >= 0;
  }
};

}  // namespace qov::displaytest
