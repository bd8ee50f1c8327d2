// The active plane of the fault data set: the plane that commands use when they
// take one plane per datum; kept valid, shown in a table and chosen by the user.
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"simultfs", "1.7", "2019-11-19"};

void plane_table(int iplane) {
  const int out = iocom.iunstdout;
  const int nm = fsblk1.nmultfs;
  fio::write(out, "(5(1x,a,1x,i2))", {"Available fault planes:", nm});
  fio::write(out, "(1x,20('- '),'-')", {});
  fio::write(out, "(1x,'|',1x,a23,'|',a5,'|',a8,'|')", {"Fault plane name", "Index", " Status "});
  fio::write(out, "(1x,20('- '),'-')", {});
  for (int i = 1; i <= nm && i <= 2; ++i) {
    fio::write(out, "(1x,'|',1x,a23,'|',1x,i2,2x,'|',a8,'|')",
               {fsblk2.fsfsnam(i).sv().substr(0, 23), i, i == iplane ? " Active" : "Inactive"});
  }
  fio::write(out, "(1x,20('- '),'-')", {});
}

}  // namespace

void simultfs(int& iplane, int inter) {
  FsBlk1& b = fsblk1;
  const int out = iocom.iunstdout;

  // 1. starting value
  if (inter == 2 || inter == 3 || inter == 10) {
    iplane = b.iactfs;
  } else if (inter == 4 || inter == 5) {
    iplane = 1;
    kIdent.head();
    fio::write(out, "(5(1x,a,1x,i2))", {"INITIALIZING ACTIVE PLANE TO:", iplane});
    menutail();
  } else if (iplane > b.nmultfs || iplane < 1) {
    kIdent.warning();
    fio::write(out, "(5(1x,a,1x,i2))", {"trying to set active plane =", iplane});
    if (iplane > b.nmultfs) {
      fio::write(out, "(5(1x,a,1x,i2))", {"max =", b.nmultfs});
      iplane = b.nmultfs;
    } else {
      line(out, "min = 1");
      iplane = 1;
    }
    fio::write(out, "(5(1x,a,1x,i2))", {"===> RESET active plane =", iplane});
    warningtail00();
  }

  // 2. plane count check
  if (b.nmultfs < 1 || b.nmultfs > 2) {
    kIdent.warning();
    line(out, "UNEXPECTED NB OF FAULT PLANE PER DATA");
    fio::write(out, "(5(1x,a,1x,i2))", {"number of planes =", b.nmultfs});
    warningtail00();
  }

  // 3. dialog, even modes
  if (inter % 2 == 0) {
    for (;;) {
      if (inter != 10) {
        kIdent.head();
        line(out, dashes(43));
        line(out, "SETTING ACTIVE FAULT PLANE");
        line(out, dashes(43));
      }
      plane_table(iplane);
      if (inter == 10) return;
      line(out, dashes(43));
      line(out, "CHANGE ACTIVE PLANE ..................100");
      line(out, "EXIT ..................................99");
      menutail();
      int ichoice = 0, ier = 0;
      inintegdef(ichoice, "your choice", 99, ier);
      if (ichoice == 99) break;
      // without a plane there is nothing to choose from
      if (ichoice == 100 && b.nmultfs >= 1) {
        inintegvindef(iplane, "index of active plane", iplane, 1, b.nmultfs, ier);
      }
    }
  }

  // 4. store
  b.iactfs = iplane;
}

}  // namespace qov
