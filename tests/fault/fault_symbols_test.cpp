// Plot symbols of the fault set: the defaults stored at start-up.
#include <string>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

using FsSymbolsTest = FaultTest;

TEST_F(FsSymbolsTest, StartUpStoresTheDefaultSymbolsAndColours) {
  for (int k = 1; k <= 16; ++k) fsblk1.isymbfs(k) = -7;
  sfs(5);
  const int want[16] = {101, 101, 1, 5, 1, 5, 1, 5, 101, 101, 6, 8, 6, 8, 6, 8};
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(fsblk1.isymbfs(k), want[k - 1]) << k;
  EXPECT_EQ(fsblk1.icolornpfs(1), 4);
  EXPECT_EQ(fsblk1.icolornpfs(2), 2);
  const std::string out = output();
  EXPECT_NE(out.find("@ subroutine sfs"), std::string::npos) << out;
  EXPECT_NE(out.find(" INITIALIZING FAULT AND SLIP PARAMETERS\n"), std::string::npos);
  // A change of the fault type keeps the table.
  int id = 300;
  fstype(id, 1);
  EXPECT_EQ(fsblk1.isymbfs(11), 6);
}

}  // namespace
}  // namespace qov::faulttest
