// Benchmark support of the misfit engine and the tensor search: random fault
// data of one or two planes and random tensors, made by the program's own routines.
#pragma once

#include "fault/fault.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov::misfitbench {

// nfs random faults of a type with one or two planes and ntensor random
// tensors of type "Si(Euler)+r0", with the start-up state of the engine.
inline void prepare(int fault_type, int nfs, int ntensor) {
  iocom.iunstdout = 6;
  iocom.iunerrout = 6;
  iocom.iunerrin = 5;
  iocom.lpause = false;
  fio::attach_output_buffer(6);
  trigoset();
  int id = 0;
  fstype(id, 5);
  stttype(id, 5);
  sfsxstt(5);
  float pct = 0;
  int g = 0, p = 0, t = 0;
  sfsinv4(pct, g, p, t, 6, 5);
  id = fault_type;
  fstype(id, 1);
  FsBlk1& fb = fsblk1;
  rand(5);
  for (int pl = 1; pl <= fb.nmultfs; ++pl) {
    float* s = fsrcol(fscol(fb.ivazi(pl)));
    float* d = fsrcol(fscol(fb.ivdip(pl)));
    float* r = fsrcol(fscol(fb.ivrak(pl)));
    fsrand3(s, d, r, kMaxFs, 1, nfs);
    float* mr = fsrcol(10);
    for (int i = 0; i < nfs; ++i) mr[i] = -r[i];
    eu2se123(fseg(pl), s, d, mr, nfs, kMaxFs);
  }
  fb.nfs = nfs;
  id = 200;
  stttype(id, 1);
  SttBlk1& sb = sttblk1;
  const auto col = [&](int v) { return sttrcol(sttcol(v)); };
  sttrand3(col(sb.ivthestt), col(sb.ivphistt), col(sb.ivpsistt), col(sb.ivr0stt), kSttMax, 1, ntensor);
  eu2se231(sb.sgstt.data(), col(sb.ivthestt), col(sb.ivphistt), col(sb.ivpsistt), ntensor, kSttMax);
  sb.nstt = ntensor;
  fio::take_output(6);
}

}  // namespace qov::misfitbench
