// Data-type selection shared by the fault and stress tensor data sets: the
// look-up and menu of a type table, and the short description of one type.
#include <algorithm>
#include <string>
#include <string_view>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Keeps a data type chosen as an index and id pair that agrees with a caller's type table. The
// selection routine first resolves the incoming id through the look-up, falling back to entry 0,
// and in even modes then loops on a menu until 99 is answered. Each pass with output enabled
// prints the current choice through the status routine, which picks its lines by level.
constexpr RoutineIdent kSel{"typeselect1", " 1.3", "2019-07-26"};
constexpr RoutineIdent kSta{"typestatus1", " 2.0", "12-06-2007"};

// Index of the first entry 0..ntype holding id, or -1.
int find_id(int id, const int* idtype, int ntype) {
  // ntype is the last index, not a count, so a table with ntype = 3 has four entries. A negative
  // ntype gives -1 without a search.
  int k = 0, ier = 0;
  if (ntype < 0) return -1;
  ival2ind1(k, id, idtype, 0, ntype, ier);
  return ier == 0 ? k : -1;
}

}  // namespace

// The incoming itype is never read; id alone decides and itype is overwritten. Entry 0 must exist,
// as an unknown id falls back on it.
void typeselect1(int& itype, int& id, std::string_view kind, const FText<25>* nametype, const int* idtype, int ntype,
                 int lnam, int ilevel, int inter) {
  const int u = iocom.iunstdout;
  // Names hold 25 characters, so an lnam of 40 counts as 25 and a negative one as 0, which keeps
  // the substr lengths valid.
  const std::size_t nlen = static_cast<std::size_t>(std::clamp(lnam, 0, 25));
  const int found = find_id(id, idtype, ntype);
  if (found >= 0) {
    itype = found;
  } else {
    kSel.error();
    fio::write(u, "(1x,a,1x,i4)", {std::string(kind) + " data id =", id});
    line(u, "NO SUCH DATA TYPE AVALAIBLE");
    line(u, "==> RESETTING TO:");
    itype = 0;
    id = idtype[0];
    fio::write(u, "(1x,a,1x,i4)", {" index =", itype});
    fio::write(u, "(1x,a,1x,i4)", {" id    =", id});
    line(u, " name  =", nametype[0].sv().substr(0, nlen));
    errortail00();
  }
  // Odd modes stop after the check, negative odd ones too, since -1 % 2 is -1.
  if (inter % 2 != 0) return;

  while (true) {
    if (ilevel == 1) kSel.head();
    if (iocom.lwito(2)) {
      typestatus1("SELECTED", kind, nametype[itype].sv().substr(0, nlen), idtype[itype], itype, ntype, u, 2);
      line(u, "SELECT DATA TYPE:");
      fio::write(u, "(1x,a4,25x,a12)", {"Name", "ID = Command"});
      // Entry 0 is left out of the list, though its id is still accepted as an answer below.
      for (int k = 1; k <= ntype; ++k) {
        // Name, one blank and dots up to column 39, the id in 3 columns. A
        // name too long for the dots is written whole, never cut.
        const std::string_view nm = trimmed(nametype[k].sv().substr(0, nlen));
        // A name of 10 characters gets 27 dots; the floor of 0 keeps a negative count from turning
        // into a huge size_t.
        const int ndots = std::max(0, 37 - static_cast<int>(nm.size()));
        fio::write(u, "(1x,a,1x,a,i3)", {nm, std::string(static_cast<std::size_t>(ndots), '.'), idtype[k]});
      }
      line(u, dashes(43));
      line(u, "EXIT ..................................99");
      menutail();
    }
    int ichoice = 99, ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);
    // Tested before the look-up, so 99 means exit even if the table holds a type with that id.
    if (ichoice == 99) return;
    const int k = find_id(ichoice, idtype, ntype);
    if (k >= 0) {
      itype = k;
      id = idtype[itype];
    } else {
      fio::write(u, "(1x,a,1x,i4)", {"UNKNOWN TYPE ID =", ichoice});
      line(u, "==> BACK TO MENU WITHOUT ACTION");
    }
  }
}

void typestatus1(std::string_view qualif, std::string_view kind, std::string_view typnam, int id, int itype,
                 int ntype, int iunit, int ilevel) {
  if (ilevel >= 8) return;
  // Levels below 1 count as 2, and with 8 and above already gone lev lies in 1..7.
  const int lev = ilevel < 1 ? 2 : ilevel;
  auto D = [&] { line(iunit, dashes(43)); };
  auto T = [&] {
    line(iunit, std::string(trimmed(qualif)) + " " + std::string(trimmed(kind)) + " DATA TYPE");
  };
  auto N = [&] { line(iunit, "Type name    :", trimmed(typnam)); };
  auto I = [&] {
    fio::write(iunit, "(1x,a,1x,i3)", {"Type ID      :", id});
    fio::write(iunit, "(1x,a,1x,i3)", {"Type index   :", itype});
  };
  auto M = [&] { fio::write(iunit, "(1x,a,1x,i3)", {"Maximum index:", ntype}); };
  switch (lev) {
    case 1: kSta.head(); T(); D(); N(); I(); M(); menutail(); break;
    case 2: D(); T(); D(); N(); I(); M(); D(); break;
    case 3: D(); T(); D(); N(); I(); M(); break;
    case 4: D(); N(); I(); M(); break;
    case 5: N(); I(); M(); break;
    case 6: N(); I(); break;
    case 7: N(); break;
    default: break;
  }
}

}  // namespace qov
