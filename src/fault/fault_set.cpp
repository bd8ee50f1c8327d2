// The fault data set: the one instance of each of its two data blocks,
// zero- and blank-filled at program start (and by its reset), and its data status.
#include "columnfile/columnfile.h"
#include "fault/fault.h"
#include "platform/block_reload.h"

namespace qov {

FsBlk1 fsblk1;
constinit FsBlk2 fsblk2;

void fsreset() {
  reload(fsblk1);
  reload(fsblk2);
}

void fsstatus(int& ilist, int iunit, int inter) {
  const FsBlk1& b = fsblk1;
  const FsBlk2& t = fsblk2;
  datastatus4("FAULT", t.typfsnam(b.itypfs).sv(), b.idtypfs(b.itypfs), t.filfs.sv(), t.titfs.sv(), b.nfs, kMaxFs,
              t.varfsnam.data(), b.nvarfs, kMaxFsVar, b.ivafstype.data(), b.jfsacol.data(), t.rfscolnam.data(),
              b.nrcolfs, kMaxFsRCol, t.ifscolnam.data(), b.nicolfs, kMaxFsICol, t.cfscolnam.data(), b.nccolfs, 1, ilist,
              iunit, inter);
}

}  // namespace qov
