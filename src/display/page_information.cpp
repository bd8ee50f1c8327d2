// The information lines at the top of a plot page: the run information and
// the fault and stress tensor data sets that the page shows.
#include "display/display.h"
#include "fault/fault.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

void align(int justif) { stextalign(justif, 1); }

}  // namespace

void cmplotpageinfo(const PageInfo& info) {
  if (info.icmd != 0) scmndinfo(info.icmd);
  if (info.runalign != 0) {
    align(info.runalign);
    cmplotruninfo2(info.xrun, info.y);
    if (!info.title.empty()) cmtext2(info.xrun, info.y - 1.5f, info.title);
  }
  if (info.ifs >= 0) {
    const FsBlk1& b = fsblk1;
    const FsBlk2& t = fsblk2;
    align(-1);
    if (info.ifs == 0)
      cmplotdatainfo0("FAULT", t.typfsnam(b.itypfs).sv(), t.filfs.sv(), t.titfs.sv(), b.nfs, 2.0f, info.y);
    else cmplotdatainfo1("FAULT", t.typfsnam(b.itypfs).sv(), t.filfs.sv(), t.titfs.sv(), info.ifs, b.nfs, 2.0f, info.y);
  }
  if (info.istt >= 0) {
    const SttBlk1& b = sttblk1;
    const SttBlk2& t = sttblk2;
    align(info.sttleft ? -1 : -3);
    const float x = info.sttleft ? 2.0f : info.xstt;
    if (info.istt == 0)
      cmplotdatainfo0("STRESS TENSOR", t.typsttnam(b.itypstt).sv(), t.filstt.sv(), t.titstt.sv(), b.nstt, x, info.y);
    else
      cmplotdatainfo1("STRESS TENSOR", t.typsttnam(b.itypstt).sv(), t.filstt.sv(), t.titstt.sv(), info.istt, b.nstt, x,
                      info.y);
  }
}

}  // namespace qov
