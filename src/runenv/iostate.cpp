// Standard I/O state: the iocom block, its start values and the listing of
// the I/O set-up.
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

// One shared block for all input and output. beginaltsi2 redirects the answers by pointing
// iunstdin at iuncmd and endaltsi2 puts it back to 5, while iunerrin stays as set here, so retry
// questions bypass a running command file.
IoCom iocom;

namespace {

constexpr RoutineIdent kInitsio2{"initsio2   ", " 4.0", "2012-04-25"};
constexpr RoutineIdent kWritesio{"writesio   ", " 2.0", "2024-06-05"};

}  // namespace

// The units are set before the first output, because the header and line() that follow depend on
// them. iuncmd and icmdindex are left alone, since beginaltsi2 sets them. The full listing appears
// for inter 0 only.
void initsio2(int inter) {
  iocom.iunstdin = 5;
  iocom.iunstdout = fio::kScreenUnit;
  iocom.iunerrin = 5;
  iocom.iunerrout = fio::kScreenUnit;
  iocom.lplotopen = false;
  iocom.lcmdopen = false;
  iocom.lwito(1) = true;
  iocom.lwito(2) = true;
  iocom.lwito(3) = false;
  iocom.lpause = true;
  kInitsio2.head();
  line("INITIALIZING INPUT/OUTPUT");
  if (inter == 0) writesio(iocom.iunstdout);
}

// Only the value lines are directed to iunit; the header and tail calls are not given it.
void writesio(int iunit) {
  kWritesio.head();
  fio::write(iunit, "(1x,a)", {"INPUT/OUTPUT SET UP:"});
  fio::write(iunit, "(1x,a,1x,i2)", {"standard  input unit        =", iocom.iunstdin});
  fio::write(iunit, "(1x,a,1x,i2)", {"standard output unit        =", iocom.iunstdout});
  fio::write(iunit, "(1x,a,1x,i2)", {"error     input unit        =", iocom.iunerrin});
  fio::write(iunit, "(1x,a,1x,i2)", {"error    output unit        =", iocom.iunerrout});
  fio::write(iunit, "(1x,a,1x,l2)", {"minimum output enabled      :", iocom.lwito(1)});
  fio::write(iunit, "(1x,a,1x,l2)", {"more    output enabled      :", iocom.lwito(2)});
  fio::write(iunit, "(1x,a,1x,l2)", {"maximum output enabled      :", iocom.lwito(3)});
  fio::write(iunit, "(1x,a,1x,l2)", {"command file open status    :", iocom.lcmdopen});
  // Unit and index get their values in beginaltsi2, so they are listed only while a command file
  // is open.
  if (iocom.lcmdopen) {
    fio::write(iunit, "(1x,a,1x,i2)", {"command file input unit     =", iocom.iuncmd});
    fio::write(iunit, "(1x,a,1x,i2)", {"command file input index    =", iocom.icmdindex});
  }
  fio::write(iunit, "(1x,a,1x,l2)", {"plot    file open status    :", iocom.lplotopen});
  fio::write(iunit, "(1x,a,1x,l2)", {"pause after warning or error:", iocom.lpause});
  menutail();
}

}  // namespace qov
