// The fault-by-tensor result block and its start-up, which fixes the result
// columns through which every writer and reader addresses the results.
#include "dialog/dialog.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

// Constant-initialised to zero: the block sits in the zero-filled static
// storage of the program and no start-up code writes it, so its 396 MB cost
// resident memory only where results are computed.
constinit FsxsttBlk fsxsttblk;

namespace {

constexpr RoutineIdent kIdent{"sfsxstt    ", " 1.6", "2016-05-25"};

}  // namespace

void sfsxstt(int inter) {
  if (inter != 4 && inter != 5) return;
  kIdent.head();
  line("INITIALIZING FAULT x TENSOR array");
  FsxsttBlk& b = fsxsttblk;
  for (int p = 1; p <= 2; ++p) {
    b.kdrake(p) = 5 * p - 4;
    b.ktau(p) = 5 * p - 3;
    b.ksign(p) = 5 * p - 2;
    b.kprake(p) = 5 * p - 1;
    b.kr0match(p) = 5 * p;
  }
  b.kerr = 11;
}

}  // namespace qov
