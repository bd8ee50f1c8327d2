// Rotation about the bedding: faults measured in tilted strata brought back to
// the orientation they had when the bedding was horizontal (main menu 130).
#include <algorithm>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// The main program's identity (its name in 11 characters): the refusal names it.
constexpr RoutineIdent kIdent{"qov        ", "38.4", "2024-09-14"};

}  // namespace

void stratrotate(float* azi2, float* dip2, float* rak2, float* eg2, const float* eg1, const float* azist,
                 const float* dipst, int n, int ndim) {
  const int m = std::min(n, ndim);
  if (m < 1) return;
  for (int i = 0; i < m; ++i) {
    float r[9];
    m33hrot(r, azist[i], -dipst[i]);
    mnpxmpq(eg2 + 9 * i, r, eg1 + 9 * i, 3, 3, 3);
  }
  eg2eg3up(eg2, eg2, m, ndim);
  se1232eu(azi2, dip2, rak2, eg2, m, ndim);
  for (int i = 0; i < m; ++i) rak2[i] = -rak2[i];
  const float period = rad(360.0f);
  modulr(azi2, azi2, period, m);
  moducr(rak2, rak2, period, m);
}

void stratrotatecmd() {
  FsBlk1& b = fsblk1;
  const int out = iocom.iunstdout;
  if (b.idtypfs(b.itypfs) != 150) {
    kIdent.warning();
    line(out, "DATA TYPE =", fsblk2.typfsnam(b.itypfs));
    line(out, "CANNOT ROTATE THIS DATA TYPE");
    line(out, "===> NO ACTION");
    warningtail00();
    return;
  }
  int id = 200;
  fstype(id, 11);
  const std::string_view rule(dashes(43));
  line(out, rule);
  line(out, "ROTATING DATA");
  stratrotate(fsrcol(fscol(b.ivazi(2))), fsrcol(fscol(b.ivdip(2))), fsrcol(fscol(b.ivrak(2))), fseg(2), fseg(1),
              fsrcol(fscol(b.ivazstratfs)), fsrcol(fscol(b.ivdipstratfs)), b.nfs, kMaxFs);
  fio::write(out, "(1x,a,1x,i4)", {"DONE:  nb of rotated data =", b.nfs});
  line(out, rule);
}

}  // namespace qov
