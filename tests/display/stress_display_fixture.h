// Shared set-up of the stress display tests: the display fixture's open plot
// on the recording device, the start-up settings of every library the pages
// draw through, and stress tensors loaded from Euler angles or from axes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/stress_display.h"
#include "display_fixture.h"
#include "histogram/histogram.h"
#include "math/geometry.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov::displaytest {

struct Tensor {
  double th, ph, ps, r0;  // degrees
};

// Column k (1 S1, 2 S2, 3 S3) of the 2-3-1 frame of Euler angles in degrees,
// in double precision: R = Rz(theta) Rx(phi) Rz(psi), S1 = R e3, S2 = R e1, S3 = R e2.
inline V3 stress_axis(const Tensor& t, int k) {
  const double ct = std::cos(t.th * kDeg), st = std::sin(t.th * kDeg), cp = std::cos(t.ph * kDeg),
               sp = std::sin(t.ph * kDeg), cs = std::cos(t.ps * kDeg), ss = std::sin(t.ps * kDeg);
  if (k == 1) return {sp * st, -sp * ct, cp};
  if (k == 2) return {cs * ct - cp * st * ss, cp * ct * ss + cs * st, ss * sp};
  return {-(cp * st * cs + ss * ct), cp * ct * cs - ss * st, cs * sp};
}

class StressDisplayTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    runinfo3com = RunInfo3Com{};
    smaininfo2("qov        ", "38.4", "2024-09-14");
    sttdisplay(5);  // its start-up again: the run information names it as the last routine
    out();
    recdev::clear();
  }
  // The set switched to type id (200, 203; with sh the "+aSh,iv" extension),
  // holding the tensors, ids 10 + i, title and file name set.
  static void load(int id, const std::vector<Tensor>& ts, bool sh = false) {
    int t = id;
    stttype(t, 1);
    if (sh) {
      t = id + 10;
      stttype(t, 11);
    }
    SttBlk1& b = sttblk1;
    b.nstt = static_cast<int>(ts.size());
    for (int i = 1; i <= b.nstt; ++i) {
      const Tensor& x = ts[i - 1];
      b.rstt(i, sttcol(b.ivthestt)) = static_cast<float>(x.th * kDeg);
      b.rstt(i, sttcol(b.ivphistt)) = static_cast<float>(x.ph * kDeg);
      b.rstt(i, sttcol(b.ivpsistt)) = static_cast<float>(x.ps * kDeg);
      b.rstt(i, sttcol(b.ivr0stt)) = static_cast<float>(x.r0);
      b.istt(i, sttcol(b.ividstt)) = 10 + i;
    }
    if (b.nstt > 0) {
      eu2se231(b.sgstt.data(), sttrcol(sttcol(b.ivthestt)), sttrcol(sttcol(b.ivphistt)), sttrcol(sttcol(b.ivpsistt)),
               b.nstt, kSttMax);
      sg2ap2(1, b.nstt);
    }
    sttblk2.titstt = "Tensors of the display tests";
    sttblk2.filstt = "tensors_of_the_test.txt";
    fio::take_output(6);
  }
  static float& az(int i, int k) { return sttblk1.rstt(i, sttcol(sttblk1.ivazstt(k))); }
  static float& pl(int i, int k) { return sttblk1.rstt(i, sttcol(sttblk1.ivplstt(k))); }
  // The menu entered, the answers given, the transcript returned.
  std::string menu(const std::string& input) {
    answers(input);
    sttdisplay(0);
    return out();
  }
};

}  // namespace qov::displaytest
