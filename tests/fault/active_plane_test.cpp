// The active plane: the plane table, the change dialog, the resets to the bounds
// and the table-only mode.
#include <string>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

using FsActivePlaneTest = FaultTest;

// The by-value id gives fstype a named variable even when a test passes a literal such as 300.
void set_type(int id) {
  fstype(id, 1);
}

TEST_F(FsActivePlaneTest, TwoPlanesListedAndSecondChosen) {
  set_type(300);
  // Scripted answers on unit 5: 100 picks the change command echoed in the output, 2 is the plane,
  // and 99 comes last.
  fio::attach_input_text(5, "100\n2\n99\n");
  int ip = 0;
  simultfs(ip, 2);
  // The choice must reach both the caller's variable and the shared fsblk1.iactfs.
  EXPECT_EQ(ip, 2);
  EXPECT_EQ(fsblk1.iactfs, 2);
  const std::string out = output();
  const std::string rule = " - - - - - - - - - - - - - - - - - - - - -\n";
  EXPECT_NE(out.find(" SETTING ACTIVE FAULT PLANE\n"), std::string::npos) << out;
  // Table before the choice: plane 1 is active although ip came in as 0.
  EXPECT_NE(out.find(" Available fault planes:  2\n" + rule +
                     " |        Fault plane name|Index| Status |\n" + rule +
                     " | 1st nodal plane        |  1  |  Active|\n"
                     " | 2nd nodal plane        |  2  |Inactive|\n" + rule),
            std::string::npos)
      << out;
  // Same rows with the statuses swapped, so the table has to be printed again after the change.
  EXPECT_NE(out.find(" | 1st nodal plane        |  1  |Inactive|\n"
                     " | 2nd nodal plane        |  2  |  Active|\n"),
            std::string::npos);
  EXPECT_NE(out.find(" CHANGE ACTIVE PLANE ..................100\n"), std::string::npos);
}

TEST_F(FsActivePlaneTest, OutOfRangePlaneIsResetToTheBound) {
  set_type(300);
  // One above the two planes of type 300, so it is clamped to 2; the 0 further down is clamped to
  // 1.
  int ip = 3;
  simultfs(ip, 1);
  EXPECT_EQ(ip, 2);
  EXPECT_EQ(fsblk1.iactfs, 2);
  std::string out = output();
  EXPECT_NE(out.find(" trying to set active plane =  3\n max =  2\n ===> RESET active plane =  2\n"),
            std::string::npos)
      << out;
  ip = 0;
  simultfs(ip, 1);
  EXPECT_EQ(ip, 1);
  out = output();
  EXPECT_NE(out.find(" min = 1\n ===> RESET active plane =  1\n"), std::string::npos) << out;
}

TEST_F(FsActivePlaneTest, TableOnlyModeAsksAndChangesNothing) {
  set_type(200 - 50);  // 150: one plane
  // Even in mode 10 an ip beyond the single plane comes back as 1.
  int ip = 7;
  simultfs(ip, 10);
  EXPECT_EQ(ip, 1);
  const std::string out = output();
  EXPECT_EQ(out.find("SETTING ACTIVE FAULT PLANE"), std::string::npos);
  EXPECT_EQ(out.find("your choice"), std::string::npos);
  EXPECT_NE(out.find(" | input fault & slip data|  1  |  Active|\n"), std::string::npos) << out;
}

TEST_F(FsActivePlaneTest, RotatedPlaneNameIsCutInTheTable) {
  int id = 150;
  fstype(id, 1);
  id = 200;
  fstype(id, 11);
  // Here 0 leaves plane 2 active, whereas mode 1 turns 0 into plane 1.
  int ip = 0;
  simultfs(ip, 10);
  const std::string out = output();
  // The name column holds 23 characters: "input fault & slip data" just fits, while this longer
  // name stops at "da".
  EXPECT_NE(out.find(" | rotated fault & slip da|  2  |  Active|\n"), std::string::npos) << out;
}

TEST_F(FsActivePlaneTest, NoTypeReportsThePlaneCount) {
  // No type is set, so there are zero planes and no plane number stands between 100 and 99.
  fio::attach_input_text(5, "100\n99\n");
  int ip = 1;
  simultfs(ip, 2);
  const std::string out = output();
  EXPECT_NE(out.find(" UNEXPECTED NB OF FAULT PLANE PER DATA\n number of planes =  0\n"), std::string::npos)
      << out;
}

TEST_F(FsActivePlaneTest, InitialisationSetsPlaneOne) {
  set_type(300);
  // Plane 2 is valid for type 300, so the 1 that comes back shows mode 5 overwriting ip, not
  // clamping it.
  int ip = 2;
  simultfs(ip, 5);
  EXPECT_EQ(ip, 1);
  EXPECT_EQ(fsblk1.iactfs, 1);
  EXPECT_NE(output().find(" INITIALIZING ACTIVE PLANE TO:  1\n"), std::string::npos);
}

}  // namespace
}  // namespace qov::faulttest
