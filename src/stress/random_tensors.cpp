// Random stress tensors uniform in orientation, and the sort of the tensors
// by misfit that keeps the best ones in the leading rows.
#include <algorithm>
#include <cmath>

#include "dialog/dialog.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

// Draws random tensors into plain arrays and moves the best-fitting tensors of the shared set to
// its first rows. The two functions do not call each other: sttrand3 writes the caller's arrays,
// while sttsort works in place on sttblk1. The sort needs a loaded type, since the type's schema
// tells it which columns to move.
constexpr RoutineIdent kIdent{"sttsort", " 1.0", "2024-09-14"};

}  // namespace

void sttrand3(float* th, float* ph, float* ps, float* r0, int ndim, int it1, int it2) {
  // Rows outside 1..ndim are never written.
  const int first = std::max(it1, 1);
  const int last = std::min(it2, ndim);
  const float pi2 = anglerad.pi2;
  const float pi = anglerad.pi;
  const float pio2 = anglerad.pio2;
  for (int i = first; i <= last; ++i) {
    const float u1 = rand(0);
    const float u2 = rand(0);
    const float u3 = rand(0);
    const float u4 = rand(0);
    th[i - 1] = pi2 * u1;
    // Drawing cos(phi) uniformly, not phi, spreads directions evenly over the hemisphere: u2 = 0.5
    // gives 60 degrees, not 45. The clamp keeps the argument in the domain of acos.
    ph[i - 1] = std::acos(std::clamp(1.0f - u2, -1.0f, 1.0f));
    ps[i - 1] = pi * u3 - pio2;
    r0[i - 1] = u4;
  }
}

void sttsort(int nkeep, int nrank) {
  SttBlk1& b1 = sttblk1;
  if (nkeep < 1 || nrank > kSttMax || nkeep > nrank || b1.itypstt == 0) {
    kIdent.error();
    fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"nb to keep =", nkeep});
    fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"nb to rank =", nrank});
    line("==> NO ACTION");
    errortail00();
    return;
  }
  const int cols[11] = {
      sttcol(b1.ivthestt),   sttcol(b1.ivphistt),   sttcol(b1.ivpsistt),
      sttcol(b1.ivr0stt),    sttcol(b1.ivftmstt),   sttcol(b1.ivazstt(1)),
      sttcol(b1.ivplstt(1)), sttcol(b1.ivazstt(2)), sttcol(b1.ivplstt(2)),
      sttcol(b1.ivazstt(3)), sttcol(b1.ivplstt(3)),
  };
  int* rank = b1.istt.col(4);
  float* work = sttrcol(16);
  // Ranking must precede the moves because the misfit column is itself rewritten below.
  ranind(nrank, sttrcol(cols[4]), rank);
  for (int j : cols) orderline(sttrcol(j), work, rank, kSttMax, 1, nkeep, 1);
  ordercol(b1.sgstt.data(), work, rank, 9, kSttMax, 9, nkeep);
}

}  // namespace qov
