// Shared set-up of the result table tests: the misfit engine's fixture with
// the run information registered, the writer started, a scratch directory
// for the files.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "support/misfit_fixture.h"
#include "support/qov_run.h"

namespace qov::rtabtest {

using namespace qov::misfittest;
// Files and their records: the readers of the program tests.
using e2e::file_text;
using e2e::lines_of;
using e2e::split_tabs;

class ResultTableTest : public MisfitTest {
 protected:
  void SetUp() override {
    MisfitTest::SetUp();
    smaininfo2("qov        ", "38.4", "2024-09-14");
    int code = 2;
    swpinfo(code, 1);
    fsxsttwrite(0, 0, 0, 0, 0, 0, 5);
    output();
    ASSERT_TRUE(dir_.ok());
  }

 public:
  std::string path(const std::string& name) const { return dir_(name); }
  // Three two-plane faults and two tensors with known values, their results
  // computed by the engine at level 4.
  static void small_sets() {
    fault_type(300, 3);
    set_plane(1, 1, 30, 60, -90);
    set_plane(1, 2, 210, 30, -90);
    set_plane(2, 1, 120, 45, 30);
    set_plane(2, 2, 10, 70, 130);
    set_plane(3, 1, 300, 80, 170);
    set_plane(3, 2, 33, 80, 10);
    for (int i = 1; i <= 3; ++i) fsblk1.ifs(i, fscol(fsblk1.ividfs)) = 100 + i;
    stress_type(200, 2);
    set_tensor(1, {0, 0, 1}, {1, 0, 0}, 0.3);
    const double c = std::sqrt(0.5);
    set_tensor(2, {c, c, 0}, {0, 0, 1}, 0.75);
    for (int t = 1; t <= 2; ++t) sttblk1.istt(t, sttcol(sttblk1.ividstt)) = 20 + t;
    sttonfs2(1, 2, 4);
    output();
  }

 private:
  e2e::ScratchDir dir_{"qov_rtab"};
};

}  // namespace qov::rtabtest
