// The fault data set and its types: the start-up state, the schema of every type,
// emptying on a change of type, refusals and the extension from 150 to 200.
#include <string>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

using FsTypesTest = FaultTest;

// Checks how fstype moves the shared blocks fsblk1 and fsblk2 from one fault type to another. The
// current type is the index itypfs into a table, and idtypfs(itypfs) gives its id. Mode 1 sets a
// type and empties the set if the type changes, mode 11 extends the set and keeps its data, mode 3
// reports the current id, and modes 0, 2 and 10 ask through a menu. The helper takes a copy of the
// id so that tests can pass literals, and returns what fstype wrote back, which may differ from
// the request or from the type in force.
int set_type(int id, int mode = 1) {
  fstype(id, mode);
  return id;
}

TEST_F(FsTypesTest, StartUpLeavesTypeZeroAndTheTable) {
  const FsBlk1& b = fsblk1;
  EXPECT_EQ(b.itypfs, 0);
  EXPECT_EQ(b.idtypfs(0), 0);
  EXPECT_EQ(fsblk2.typfsnam(0).trimmed(), "FAULT(NONE YET)");
  EXPECT_EQ(b.nfs, 0);
  EXPECT_EQ(b.nmultfs, 0);
  EXPECT_EQ(b.iactfs, 0);
  EXPECT_EQ(b.nvarfs, 0);
  // The count leaves out type 0, so the valid indexes run from 0 to 10 and entry 11 is blank.
  EXPECT_EQ(b.ntypfs, 10);
  EXPECT_EQ(fsblk2.titfs.trimmed(), "none");
  EXPECT_EQ(fsblk2.filfs.trimmed(), "none");
  const int ids[] = {0, 100, 110, 150, 200, 300, 313, 320, 323, 400, 411};
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(b.idtypfs(k), ids[k]);
  EXPECT_EQ(b.idtypfs(11), 0);
  EXPECT_EQ(fsblk2.typfsnam(11).trimmed(), "");
  // A 26-character name keeps its first 25 characters.
  EXPECT_EQ(fsblk2.typfsnam(7).sv(), "CPS: CONJUGATE PLANES+SLI");
  // This name fills all 25 characters, so it can be compared without trimming.
  EXPECT_EQ(fsblk2.typfsnam(5).sv(), "FPS: FAULT PLANE SOLUTION");
  // The initialisation box and line.
  int id = 0;
  fstype(id, 5);
  EXPECT_NE(output().find(" INITIALIZING FAULT DATA TYPE\n"), std::string::npos);
}

TEST_F(FsTypesTest, EverySchemaFollowsTheTypeTable) {
  // One expected schema per type; 200 is absent because it cannot be set directly. The real
  // variables are three per plane plus the coordinates and extras: 313 has 3 + 2 * 3 = 9, and 150
  // has 3 + 2 = 5. Variable names are cut to ten characters, hence "X Coordina".
  struct Row {
    int id;
    int nmult, ncc, nr, ni, nc;
    int slip, plane, strat, rkrg;
    const char* names;  // variable names, '|' separated
    const char* plane1;
    const char* plane2;
  };
  const Row rows[] = {
      {100, 1, 0, 3, 1, 0, 1, 0, 0, 0, "strike|dip|rake|fault id", "input fault & slip data", ""},
      {110, 1, 0, 4, 1, 0, 1, 0, 0, 1, "strike|dip|rake|rake_range|fault id", "input fault & slip data", ""},
      {150, 1, 0, 5, 1, 0, 1, 0, 1, 0, "strike|dip|rake|strike_str|dip_strati|fault id", "input fault & slip data",
       ""},
      {300, 2, 0, 6, 1, 1, 1, 0, 0, 0, "strike_1|dip_1|rake_1|strike_2|dip_2|rake_2|fps id|label", "1st nodal plane",
       "2nd nodal plane"},
      {313, 2, 3, 9, 1, 1, 1, 0, 0, 0,
       "X Coordina|Y Coordina|Z Coordina|strike_1|dip_1|rake_1|strike_2|dip_2|rake_2|fps id|label",
       "1st nodal plane", "2nd nodal plane"},
      {320, 2, 0, 6, 1, 1, 1, 0, 0, 0, "strike_1|dip_1|rake_1|strike_2|dip_2|rake_2|cps id|label",
       "1st conjugate plane", "2nd conjugate plane"},
      {323, 2, 3, 9, 1, 1, 1, 0, 0, 0,
       "X Coordina|Y Coordina|Z Coordina|strike_1|dip_1|rake_1|strike_2|dip_2|rake_2|cps id|label",
       "1st conjugate plane", "2nd conjugate plane"},
      {400, 1, 0, 3, 1, 0, 0, 1, 0, 0, "strike|dip|added rake|fault id", "input fault data", ""},
      {411, 1, 1, 4, 1, 0, 0, 1, 0, 0, "X Coordina|strike|dip|added rake|fault id", "input fault data", ""},
  };
  const FsBlk1& b = fsblk1;
  const FsBlk2& t = fsblk2;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(set_type(row.id), row.id);
    EXPECT_EQ(b.nmultfs, row.nmult);
    EXPECT_EQ(b.nccfs, row.ncc);
    EXPECT_EQ(b.nrvarfs, row.nr);
    EXPECT_EQ(b.nivarfs, row.ni);
    EXPECT_EQ(b.ncvarfs, row.nc);
    EXPECT_EQ(b.nvarfs, row.nr + row.ni + row.nc);
    EXPECT_EQ(b.lslipfs, row.slip);
    EXPECT_EQ(b.lplanefs, row.plane);
    EXPECT_EQ(b.lstratfs, row.strat);
    EXPECT_EQ(b.lrkrgfs, row.rkrg);
    EXPECT_EQ(b.iactfs, 1);
    EXPECT_EQ(t.fsfsnam(1).trimmed(), row.plane1);
    if (row.nmult == 2) {
      EXPECT_EQ(t.fsfsnam(2).trimmed(), row.plane2);
    }
    std::string names;
    // Stops at nvarfs because entries beyond it may still hold names of an earlier type.
    for (int v = 1; v <= b.nvarfs; ++v) {
      if (v > 1) names += '|';
      names += t.varfsnam(v).trimmed();
    }
    EXPECT_EQ(names, row.names);
    // Real variable v in real column v; the id in integer column 1; the label in column 1.
    for (int v = 1; v <= b.nrvarfs; ++v) {
      // The storage codes are 1 for real, 2 for integer and 3 for label text, and columns are
      // numbered separately within each kind.
      EXPECT_EQ(b.ivafstype(v), 1);
      EXPECT_EQ(b.jfsacol(v), v);
    }
    // The id follows the last real variable and the label follows the id: for type 313 these are
    // variables 10 and 11.
    EXPECT_EQ(b.ividfs, b.nrvarfs + 1);
    EXPECT_EQ(b.ivafstype(b.ividfs), 2);
    EXPECT_EQ(b.jfsacol(b.ividfs), 1);
    if (row.nc == 1) {
      EXPECT_EQ(b.ivlabfs, b.nrvarfs + 2);
      EXPECT_EQ(b.ivafstype(b.ivlabfs), 3);
      EXPECT_EQ(b.jfsacol(b.ivlabfs), 1);
    }
    // The variable-index fields name variables of the right meaning.
    auto name_of = [&](int v) { return std::string(t.varfsnam(v).trimmed()); };
    // A substring is enough here, since the name is "strike" with one plane and "strike_1" with
    // two.
    EXPECT_NE(name_of(b.ivazi(1)).find("strike"), std::string::npos);
    EXPECT_NE(name_of(b.ivdip(1)).find("dip"), std::string::npos);
    EXPECT_NE(name_of(b.ivrak(1)).find("rake"), std::string::npos);
    if (row.nmult == 2) {
      EXPECT_EQ(name_of(b.ivazi(2)), "strike_2");
      EXPECT_EQ(name_of(b.ivdip(2)), "dip_2");
      EXPECT_EQ(name_of(b.ivrak(2)), "rake_2");
    }
    // Dropping the first character removes the X, Y or Z that differs between the coordinates.
    for (int k = 1; k <= b.nccfs; ++k) EXPECT_EQ(name_of(b.ivccfs(k)).substr(1), " Coordina");
    // The index fields of bedding and rake range are checked only for types that have them,
    // because a change of type can leave old values in unused fields.
    if (row.strat) {
      EXPECT_EQ(name_of(b.ivazstratfs), "strike_str");
      EXPECT_EQ(name_of(b.ivdipstratfs), "dip_strati");
    }
    if (row.rkrg) {
      EXPECT_EQ(name_of(b.ivrkrgfs), "rake_range");
    }
  }
  EXPECT_EQ(output(), "");  // no message on any of these changes
}

TEST_F(FsTypesTest, ChangingTheTypeEmptiesTheSetAndTheSameTypeKeepsIt) {
  FsBlk1& b = fsblk1;
  set_type(313);
  // Writing the count directly stands in for a filled set; fstype is judged here by whether it
  // keeps or clears it.
  b.nfs = 12;
  fsblk2.titfs = "t";
  fsblk2.filfs = "f";
  EXPECT_EQ(set_type(313), 313);
  EXPECT_EQ(b.nfs, 12);
  EXPECT_EQ(fsblk2.titfs.trimmed(), "t");
  // Type 0 on a set of type 313 holding data.
  EXPECT_EQ(set_type(0), 0);
  EXPECT_EQ(b.itypfs, 0);
  EXPECT_EQ(b.nfs, 0);
  EXPECT_EQ(b.nmultfs + b.nccfs + b.nrvarfs + b.nivarfs + b.ncvarfs + b.nvarfs + b.iactfs, 0);
  EXPECT_EQ(b.lslipfs + b.lplanefs + b.lstratfs + b.lrkrgfs, 0);
  EXPECT_EQ(fsblk2.titfs.trimmed(), "none");
  EXPECT_EQ(fsblk2.filfs.trimmed(), "none");
  // 313 -> 100 leaves the stale fields of 313 in place.
  set_type(313);
  set_type(100);
  // Type 313 numbers its coordinates 1 to 3, plane 1 as 4 to 6, plane 2 as 7 to 9, the id 10 and
  // the label 11. Type 100 overwrites only what it uses, so nvarfs, now 4, tells which entries are
  // valid.
  EXPECT_EQ(b.ivazi(2), 7);
  EXPECT_EQ(b.ivlabfs, 11);
  EXPECT_EQ(fsblk2.varfsnam(5).trimmed(), "dip_1");
  EXPECT_EQ(b.nvarfs, 4);
  // 100 -> 300 empties; 300 again keeps what was stored since.
  b.nfs = 5;
  set_type(300);
  EXPECT_EQ(b.nfs, 0);
  EXPECT_EQ(b.nvarfs, 8);
  b.nfs = 7;
  set_type(300);
  EXPECT_EQ(b.nfs, 7);
  EXPECT_EQ(output(), "");
}

TEST_F(FsTypesTest, UnknownIdResetsToTypeZero) {
  FsBlk1& b = fsblk1;
  set_type(100);
  b.nfs = 3;
  // In mode 1 an unknown id is not simply refused: the data are dropped, and the caller gets 0
  // back.
  EXPECT_EQ(set_type(999), 0);
  EXPECT_EQ(b.itypfs, 0);
  EXPECT_EQ(b.nfs, 0);
  const std::string out = output();
  EXPECT_NE(out.find(" FAULT data id =  999\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" NO SUCH DATA TYPE AVALAIBLE\n"), std::string::npos);
  EXPECT_NE(out.find(" ==> RESETTING TO:\n"), std::string::npos);
  EXPECT_NE(out.find("  index =    0\n"), std::string::npos);
  EXPECT_NE(out.find("  id    =    0\n"), std::string::npos);
  EXPECT_NE(out.find("  name  = FAULT(NONE YET)"), std::string::npos);
  EXPECT_NE(out.find("ERROR"), std::string::npos);
}

TEST_F(FsTypesTest, Type200IsReachedOnlyByExtension) {
  FsBlk1& b = fsblk1;
  set_type(100);
  b.nfs = 4;
  // The requested id comes back although the type stays 100, so the returned id does not show
  // whether the change took place; idtypfs(itypfs) does.
  EXPECT_EQ(set_type(200), 200);  // refused
  EXPECT_EQ(b.idtypfs(b.itypfs), 100);
  EXPECT_EQ(b.nfs, 4);
  std::string out = output();
  EXPECT_NE(out.find(" CANNOT SET THIS TYPE\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" INITIAL DATA TYPE = FAULT+SLIP"), std::string::npos);
  EXPECT_NE(out.find(" FINAL   DATA TYPE = (ORIG+ROT)(FS)+STRATI"), std::string::npos);
  EXPECT_NE(out.find(" ===> KEEP INITIAL DATA TYPE\n"), std::string::npos);

  // 150 with 40 data -> 200 keeps them and adds the rotated plane.
  set_type(150);
  b.nfs = 40;
  fsblk2.titfs = "kept";
  // Type 150 has five real variables and the id as variable 6. The extension appends three real
  // variables after the id, so variables 7 to 9 go to real columns 6 to 8, and from there on
  // variable and column numbers differ by one.
  EXPECT_EQ(set_type(200, 11), 200);
  EXPECT_EQ(b.idtypfs(b.itypfs), 200);
  EXPECT_EQ(b.nfs, 40);
  EXPECT_EQ(fsblk2.titfs.trimmed(), "kept");
  EXPECT_EQ(b.nvarfs, 9);
  EXPECT_EQ(b.nrvarfs, 8);
  EXPECT_EQ(b.nmultfs, 2);
  // The rotated plane becomes the active one.
  EXPECT_EQ(b.iactfs, 2);
  EXPECT_EQ(fsblk2.fsfsnam(2).trimmed(), "rotated fault & slip data");
  EXPECT_EQ(b.ivazi(2), 7);
  EXPECT_EQ(b.ivdip(2), 8);
  EXPECT_EQ(b.ivrak(2), 9);
  const char* names[] = {"strike_rot", "dip_rotate", "rake_rotat"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(fsblk2.varfsnam(7 + k).trimmed(), names[k]);
    EXPECT_EQ(b.jfsacol(7 + k), 6 + k);
    EXPECT_EQ(b.ivafstype(7 + k), 1);
    EXPECT_EQ(fsblk2.rfscolnam(6 + k).trimmed(), names[k]);
  }
  EXPECT_EQ(b.jfsacol(b.ividfs), 1);  // the id stays variable 6 in integer column 1
  EXPECT_EQ(b.lstratfs, 1);
  EXPECT_EQ(output(), "");

  // 200 -> 200 again: extension failure, nothing changes.
  EXPECT_EQ(set_type(200, 11), 200);
  EXPECT_EQ(b.idtypfs(b.itypfs), 200);
  EXPECT_EQ(b.nfs, 40);
  out = output();
  EXPECT_NE(out.find(" DATA EXTENSION FAILURE:\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" INITIAL DATA TYPE = (ORIG+ROT)(FS)+STRATI"), std::string::npos);
}

// With mode 11 the unknown id turns into type 0 as the target of the extension, which then fails.
// The caller gets 0, but the set keeps type 150 and its data, whereas mode 1 would have emptied
// it.
TEST_F(FsTypesTest, UnknownIdWithExtensionFailsOnTypeZero) {
  FsBlk1& b = fsblk1;
  set_type(150);
  b.nfs = 2;
  EXPECT_EQ(set_type(999, 11), 0);
  EXPECT_EQ(b.idtypfs(b.itypfs), 150);
  EXPECT_EQ(b.nfs, 2);
  const std::string out = output();
  EXPECT_NE(out.find(" NO SUCH DATA TYPE AVALAIBLE\n"), std::string::npos);
  EXPECT_NE(out.find(" FINAL   DATA TYPE = FAULT(NONE YET)"), std::string::npos) << out;
}

TEST_F(FsTypesTest, ModeThreeReturnsTheCurrentId) {
  set_type(411);
  fsblk1.nfs = 9;
  // An id that no type has, to show that mode 3 ignores the value passed in and overwrites it.
  int id = -5;
  fstype(id, 3);
  EXPECT_EQ(id, 411);
  EXPECT_EQ(fsblk1.nfs, 9);
  set_type(0);
  fstype(id, 3);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(fsblk2.titfs.trimmed(), "none");
}

}  // namespace
}  // namespace qov::faulttest

namespace qov::faulttest {
namespace {

TEST_F(FsTypesTest, DialogModesChooseFromTheTable) {
  // Mode 2: the type box of the current type, then the selection menu.
  fio::attach_input_text(5, "300\n99\n");
  int id = 0;
  fstype(id, 2);
  EXPECT_EQ(id, 300);
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 300);
  EXPECT_EQ(fsblk1.nvarfs, 8);
  std::string out = output();
  EXPECT_NE(out.find(" CURRENT FAULT DATA TYPE\n"), std::string::npos) << out;
  // Mode 10 from type 150: the choice 200 is then reached by extension.
  id = 150;
  // Mode 1 makes 150 the current type first, since the extension to 200 starts from it.
  fstype(id, 1);
  fsblk1.nfs = 6;
  fio::attach_input_text(5, "200\n99\n");
  id = 150;
  fstype(id, 10);
  EXPECT_EQ(id, 200);
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 200);
  // The count of 6 survives, which shows that the choice went through the extension and not
  // through an ordinary change, which would have set it to 0.
  EXPECT_EQ(fsblk1.nfs, 6);
  // Mode 0 choosing 200 from type 100: refused, the type stays.
  id = 100;
  fstype(id, 1);
  fio::attach_input_text(5, "200\n99\n");
  // Mode 0 treats the choice as an ordinary change, so 200 is refused as it is in mode 1.
  fstype(id, 0);
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 100);
  out = output();
  EXPECT_NE(out.find(" CANNOT SET THIS TYPE\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace qov::faulttest
