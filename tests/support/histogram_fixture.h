// Test support for the histograms: a fixture that starts from an empty store
// with the plot attributes of the start-up, scripted answers and a transcript.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "histogram/histogram.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "support/dialog_fixture.h"
#include "support/text.h"

namespace qov::hsttest {

using support::contains;
using support::count_of;
using support::in_order;

class HistogramTest : public testing_dialog::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    plt1blk = Plt1Blk{};
    plt2blk = Plt2Blk{};
    pltcharblk = PltCharBlk{};
    trigoset();
    splotattributes(5);
    blkhst8 = BlkHst8{};
    qovhisblk = QovHisBlk{};
    fio::take_output(6);
  }
  static std::string out() { return fio::take_output(6); }
  // The store as the start-up leaves it.
  static void standard() {
    sqovhst(5);
    out();
  }
  // A store of n histograms in use, each on its own axis of 0..10 in one bin.
  static void store_of(int n) {
    int sw = 3;
    shstall(sw, 5);
    int nb = n;
    shstnb(nb, 1);
    out();
  }
  // Defines the axis of histogram ihst without dialog.
  static void axis(int ihst, float xmin, float xmax, int nbin, int nxtic = 1, int nxlab = 1) {
    FText<35> label("test axis");
    shstxbin2(xmin, xmax, nbin, nxtic, nxlab, label, ihst, 1);
  }
};

}  // namespace qov::hsttest
