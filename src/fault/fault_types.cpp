// The fault data types: the table of the eleven types with their schemas, and
// fstype, the only routine that changes the type and layout of the fault data set.
#include <array>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "platform/table_text.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"fstype", " 4.6", "2016-05-26"};

// What a variable of a schema stands for (which variable-index field points to it).
enum class Role { Azi1, Dip1, Rak1, Azi2, Dip2, Rak2, X, Y, Z, RakeRange, AziStrat, DipStrat };

struct VarDef {
  TableText<15> name;  // text assigned; the 10-character field keeps its first 10 characters
  Role role;
};

struct TypeDef {
  int id;
  TableText<27> name;  // text assigned; the 25-character field keeps its first 25 characters
  int nmult;
  TableText<27> plane1;
  TableText<27> plane2;
  int lslip, lplane, lstrat, lrkrg;
  int ncc;
  int nreal;
  std::array<VarDef, 9> reals;  // real variables 1..nreal, real column = variable number
  TableText<10> idname;         // name of the id variable (after the reals)
  int label;                    // 1: a label variable follows the id
};

constexpr VarDef kS{"strike", Role::Azi1}, kD{"dip", Role::Dip1}, kR{"rake", Role::Rak1};
constexpr VarDef kS1{"strike_1", Role::Azi1}, kD1{"dip_1", Role::Dip1}, kR1{"rake_1", Role::Rak1};
constexpr VarDef kS2{"strike_2", Role::Azi2}, kD2{"dip_2", Role::Dip2}, kR2{"rake_2", Role::Rak2};
constexpr VarDef kX{"X Coordinate", Role::X}, kY{"Y Coordinate", Role::Y}, kZ{"Z Coordinate", Role::Z};
constexpr VarDef kAdded{"added rake", Role::Rak1};

// Indices 0..10 of the type table. Type 200 (index 4) is reached only by extension
// of type 150; its entry holds what the extension adds.
constexpr std::array<TypeDef, 11> kTypes = {{
    {0, "FAULT(NONE YET)", 0, "", "", 0, 0, 0, 0, 0, 0, {}, "", 0},
    {100, "FAULT+SLIP", 1, "input fault & slip data", "", 1, 0, 0, 0, 0, 3, {kS, kD, kR}, "fault id", 0},
    {110, "FAULT+SLIP+RAKE.RANGE", 1, "input fault & slip data", "", 1, 0, 0, 1, 0, 4,
     {kS, kD, kR, VarDef{"rake_range/2", Role::RakeRange}}, "fault id", 0},
    {150, "FAULT+SLIP+STRATI", 1, "input fault & slip data", "", 1, 0, 1, 0, 0, 5,
     {kS, kD, kR, VarDef{"strike_strati", Role::AziStrat}, VarDef{"dip_strati", Role::DipStrat}}, "fault id", 0},
    {200, "(ORIG+ROT)(FS)+STRATI", 2, "input fault & slip data", "rotated fault & slip data", 1, 0, 1, 0, 0, 3,
     {VarDef{"strike_rotated", Role::Azi2}, VarDef{"dip_rotated", Role::Dip2}, VarDef{"rake_rotated", Role::Rak2}},
     "", 0},
    {300, "FPS: FAULT PLANE SOLUTION", 2, "1st nodal plane", "2nd nodal plane", 1, 0, 0, 0, 0, 6,
     {kS1, kD1, kR1, kS2, kD2, kR2}, "fps id", 1},
    {313, "FPS+3D coord", 2, "1st nodal plane", "2nd nodal plane", 1, 0, 0, 0, 3, 9,
     {kX, kY, kZ, kS1, kD1, kR1, kS2, kD2, kR2}, "fps id", 1},
    {320, "CPS: CONJUGATE PLANES+SLIP", 2, "1st conjugate plane", "2nd conjugate plane", 1, 0, 0, 0, 0, 6,
     {kS1, kD1, kR1, kS2, kD2, kR2}, "cps id", 1},
    {323, "CPS+3D coord", 2, "1st conjugate plane", "2nd conjugate plane", 1, 0, 0, 0, 3, 9,
     {kX, kY, kZ, kS1, kD1, kR1, kS2, kD2, kR2}, "cps id", 1},
    {400, "FAULT PLANE", 1, "input fault data", "", 0, 1, 0, 0, 0, 3, {kS, kD, kAdded}, "fault id", 0},
    {411, "FAULT PLANE+1D coord", 1, "input fault data", "", 0, 1, 0, 0, 1, 4, {kX, kS, kD, kAdded}, "fault id", 0},
}};

constexpr int kIndex150 = 3;
constexpr int kIndex200 = 4;

// Points the variable-index field of the role to variable v.
void set_role(Role role, int v) {
  FsBlk1& b = fsblk1;
  switch (role) {
    case Role::Azi1: b.ivazi(1) = v; break;
    case Role::Dip1: b.ivdip(1) = v; break;
    case Role::Rak1: b.ivrak(1) = v; break;
    case Role::Azi2: b.ivazi(2) = v; break;
    case Role::Dip2: b.ivdip(2) = v; break;
    case Role::Rak2: b.ivrak(2) = v; break;
    case Role::X: b.ivccfs(1) = v; break;
    case Role::Y: b.ivccfs(2) = v; break;
    case Role::Z: b.ivccfs(3) = v; break;
    case Role::RakeRange: b.ivrkrgfs = v; break;
    case Role::AziStrat: b.ivazstratfs = v; break;
    case Role::DipStrat: b.ivdipstratfs = v; break;
  }
}

// Type 0: no data, every count and flag 0.
void setup_none() {
  FsBlk1& b = fsblk1;
  fsblk2.titfs = "none";
  fsblk2.filfs = "none";
  b.nfs = 0;
  b.lslipfs = b.lplanefs = b.lstratfs = b.lrkrgfs = 0;
  b.nmultfs = b.nccfs = b.nrvarfs = b.nivarfs = b.ncvarfs = b.nvarfs = b.iactfs = 0;
}

// Schema of the type at table index k (any index but 0 and 200).
void setup_schema(int k) {
  FsBlk1& b = fsblk1;
  FsBlk2& t = fsblk2;
  const TypeDef& d = kTypes[static_cast<std::size_t>(k)];
  b.nmultfs = d.nmult;
  b.iactfs = 1;
  b.lslipfs = d.lslip;
  b.lplanefs = d.lplane;
  b.lstratfs = d.lstrat;
  b.lrkrgfs = d.lrkrg;
  b.nccfs = d.ncc;
  t.fsfsnam(1) = d.plane1;
  if (d.nmult == 2) t.fsfsnam(2) = d.plane2;
  b.nrvarfs = d.nreal;
  for (int v = 1; v <= d.nreal; ++v) {
    const VarDef& var = d.reals[static_cast<std::size_t>(v - 1)];
    t.varfsnam(v) = var.name;
    b.ivafstype(v) = 1;
    b.jfsacol(v) = v;
    set_role(var.role, v);
  }
  b.nivarfs = 1;
  const int vid = b.nrvarfs + 1;
  b.ividfs = vid;
  t.varfsnam(vid) = d.idname;
  b.ivafstype(vid) = 2;
  b.jfsacol(vid) = 1;
  b.ncvarfs = d.label;
  if (d.label == 1) {
    const int vlab = b.nivarfs + b.nrvarfs + 1;
    b.ivlabfs = vlab;
    t.varfsnam(vlab) = "label";
    b.ivafstype(vlab) = 3;
    b.jfsacol(vlab) = 1;
  }
  b.nvarfs = b.nrvarfs + b.nivarfs + b.ncvarfs;
}

// Type 150 -> 200: the rotated plane's three variables after the id, in real columns 6-8.
void extend_to_200() {
  FsBlk1& b = fsblk1;
  FsBlk2& t = fsblk2;
  const TypeDef& d = kTypes[kIndex200];
  b.nrvarfs += 3;
  b.nmultfs = 2;
  b.iactfs = 2;
  t.fsfsnam(2) = d.plane2;
  for (int k = 1; k <= 3; ++k) {
    const int v = 6 + k;
    const VarDef& var = d.reals[static_cast<std::size_t>(k - 1)];
    set_role(var.role, v);
    t.varfsnam(v) = var.name;
    b.ivafstype(v) = 1;
    b.jfsacol(v) = 5 + k;
    t.rfscolnam(5 + k) = t.varfsnam(v);
  }
  b.nvarfs = b.ncvarfs + b.nivarfs + b.nrvarfs;
}

void write_type_line(std::string_view text, const FText<25>& name) {
  line(text, name);
}

}  // namespace

void fstype(int& id, int inter) {
  FsBlk1& b = fsblk1;
  FsBlk2& t = fsblk2;
  const int out = iocom.iunstdout;
  int index = 0;

  // 1. starting index
  if (inter == 0 || inter == 1 || inter == 10 || inter == 11) {
    int ier = 0;
    ival2ind1(index, id, b.idtypfs, 0, b.ntypfs, ier);
    if (ier != 0) {
      kIdent.error();
      fio::write(out, "(1x,a,1x,i4)", {"FAULT data id =", id});
      fio::write(out, "(1x,a,1x,i4)", {"NO SUCH DATA TYPE AVALAIBLE"});
      index = 0;
      fio::write(out, "(1x,a,1x,i4)", {"==> RESETTING TO:"});
      fio::write(out, "(1x,a,1x,i4)", {" index =", index});
      fio::write(out, "(1x,a,1x,i4)", {" id    =", b.idtypfs(index)});
      write_type_line(" name  =", t.typfsnam(index));
      errortail00();
    }
  } else if (inter == 2 || inter == 3) {
    index = b.itypfs;
  } else if (inter == 4 || inter == 5) {
    kIdent.head();
    line(out, "INITIALIZING FAULT DATA TYPE");
    index = 0;
    b.itypfs = 0;
    b.ntypfs = 10;
    for (int k = 0; k <= 10; ++k) {
      b.idtypfs(k) = kTypes[static_cast<std::size_t>(k)].id;
      t.typfsnam(k) = kTypes[static_cast<std::size_t>(k)].name;
    }
  }

  // 2. dialog, even modes
  if (inter % 2 == 0) {
    for (;;) {
      kIdent.head();
      if (iocom.lwito(2)) {
        typestatus1("CURRENT", "FAULT", t.typfsnam(index).sv(), b.idtypfs(index), index, b.ntypfs, out, 3);
      }
      int idsel = b.idtypfs(index);
      typeselect1(index, idsel, "FAULT", t.typfsnam, b.idtypfs, b.ntypfs, 25, 2, 0);
      if (index < 0 || index > b.ntypfs) {
        kIdent.warning();
        fio::write(out, "(1x,a,1x,i4)", {"OUT OF BOUNDS TYPE INDEX =", index});
        index = 0;
        fio::write(out, "(1x,a,1x,i4)", {"RESET TYPE INDEX         =", index});
        fio::write(out, "(1x,a,1x,i4)", {"==> BACK TO SELECTION"});
        warningtail00();
        continue;
      }
      break;
    }
  }

  // 3. make the chosen index current
  const int iold = b.itypfs;
  b.itypfs = index;

  // 4. set the type
  if (inter >= 0 && inter <= 5) {
    if (index == iold && inter != 4 && inter != 5 && b.idtypfs(index) != 0) {
      // the same type: data and schema stay
    } else if (b.idtypfs(index) == 200) {
      kIdent.warning();
      line(out, "DATA TYPE SETTING:");
      write_type_line("INITIAL DATA TYPE =", t.typfsnam(iold));
      write_type_line("FINAL   DATA TYPE =", t.typfsnam(index));
      line(out, "CANNOT SET THIS TYPE");
      line(out, "===> NO ACTION");
      line(out, "===> KEEP INITIAL DATA TYPE");
      warningtail00();
      b.itypfs = iold;
      // after the rebuild of mode 4 the old index is type 0: set it up as such
      if (inter == 4) setup_none();
    } else {
      if (index != iold) {
        t.titfs = "none";
        t.filfs = "none";
        b.nfs = 0;
      }
      if (b.idtypfs(index) == 0) {
        setup_none();
      } else {
        setup_schema(index);
      }
    }
  }

  // 5. extend the type
  if (inter == 10 || inter == 11) {
    if (index == kIndex200 && iold == kIndex150 && b.idtypfs(index) == 200 && b.idtypfs(iold) == 150) {
      extend_to_200();
    } else {
      kIdent.error();
      line(out, "DATA EXTENSION FAILURE:");
      write_type_line("INITIAL DATA TYPE =", t.typfsnam(iold));
      write_type_line("FINAL   DATA TYPE =", t.typfsnam(index));
      line(out, "===> NO ACTION");
      errortail00();
      b.itypfs = iold;
    }
  }

  // 6. result
  id = b.idtypfs(index);
}

}  // namespace qov
