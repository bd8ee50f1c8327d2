// Fault table files read as column data files: the variables read for each
// type and format, their file columns, and the conversions after the read.
#include <string>
#include <string_view>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Turns the current fault type and format into a count of variables and a file column for each,
// has readreal6 load the table, then finishes the set by converting dip directions or labelling
// two-plane records. The type must already be set in fsblk1, since the schema size and column
// indices come from there.
bool is_two_plane(int id) { return id == 300 || id == 313 || id == 320 || id == 323; }

}  // namespace

// Accepts the same format indices that kFormats marks as Table or DipDirTable; the two lists must
// change together.
bool fstableformat(int id, int ifmt) {
  switch (id) {
    case 100: case 110: case 150: case 320: case 323: return ifmt == 1;
    case 300: case 313: case 400: case 411: return ifmt == 1 || ifmt == 2;
    default: return false;
  }
}

void fsreadtable(int& ier, bool& lsecond, int& ndisplay, int& iskip, int& ititle, int& iheader,
                 std::string_view purpose) {
  FsBlk1& b = fsblk1;
  FsBlk2& t = fsblk2;
  const int id = b.idtypfs(b.itypfs);
  const int ifmt = b.ifmtinfs;
  // Preset to failure, so a refused format returns as an error with ldataread still 0.
  ier = 1;
  lsecond = false;
  readrealsetup.ldataread = 0;
  if (!fstableformat(id, ifmt)) return;

  // Variables read, from the start of the schema.
  const bool dipdir = (id == 400 || id == 411) && ifmt == 2;
  int nvar = b.nrvarfs;
  if (id == 300 && ifmt == 2) nvar = 3;
  if (id == 313 && ifmt == 2) nvar = 6;
  if (id == 400 && ifmt == 1) nvar = 2;
  if (id == 411 && ifmt == 1) nvar = 3;
  if (dipdir) nvar = b.nrvarfs - 1;
  // Tells the caller that these files give one plane of a two-plane type; read_sequence passes it
  // on to fsreadnorm.
  lsecond = (id == 300 || id == 313) && ifmt == 2;

  // Their file columns.
  for (int i = 1; i <= nvar; ++i) b.jfsfcol(i) = i;
  if ((id == 313 || id == 323) && ifmt == 1) {
    // The schema's first three variables sit last in the file: with nvar 9, variable 1 comes from
    // column 7 and variable 4 from column 1.
    for (int i = 1; i <= nvar; ++i) b.jfsfcol(i) = i <= 3 ? i + nvar - 3 : i - 3;
  } else if (id == 313 && ifmt == 2) {
    for (int i = 1; i <= nvar; ++i) b.jfsfcol(i) = i <= 3 ? i + 3 : i - 3;
  } else if (id == 400 && ifmt == 2) {
    b.jfsfcol(1) = 2;
    b.jfsfcol(2) = 1;
  } else if (id == 411 && ifmt == 1) {
    b.jfsfcol(1) = 3;
    b.jfsfcol(2) = 1;
    b.jfsfcol(3) = 2;
  } else if (id == 411 && ifmt == 2) {
    b.jfsfcol(1) = 3;
    b.jfsfcol(2) = 2;
    b.jfsfcol(3) = 1;
  }

  // The strike variable of a dip-direction read shows what it receives.
  const int vstrike = b.ivazi(b.iactfs);
  // Saved before the rename so that the schema name can return once the values are strikes.
  const FText<10> strike_name = t.varfsnam(vstrike);
  if (dipdir) t.varfsnam(vstrike) = "dip_direction";

  readreal6(ier, t.titfs, t.filfs, purpose, 12, ndisplay, iskip, ititle, iheader, b.jfsacol, b.jfsfcol, t.varfsnam,
            nvar, kMaxFsVar, b.rfs, t.rfscolnam, b.nfs, b.nrcolfs, kMaxFs, kMaxFsRCol, 1, 0);
  if (ier != 0) return;
  if (readrealsetup.inodata != 0) {
    // A read without error can still hold no data; code 3 lets read_sequence report that
    // separately from a failure.
    ier = 3;
    return;
  }

  if (dipdir) {
    kFsRead.head();
    line("Converting dip direction to strike");
    const int js = b.jfsacol(vstrike);
    // No wrap is applied here: a dip direction of 30 becomes -60.
    for (int i = 1; i <= b.nfs; ++i) b.rfs(i, js) -= 90.0f;
    t.varfsnam(vstrike) = strike_name;
  } else if (is_two_plane(id)) {
    t.cfscolnam(b.jfsacol(b.ivlabfs)) = "added label";
    for (int i = 1; i <= b.nfs; ++i) {
      int nchar = 0;
      // The label is the record's row number, written as text.
      intg2char(t.cfs(i), nchar, 21, i);
    }
    kFsRead.head();
  } else {
    kFsRead.head();
  }
}

}  // namespace qov
