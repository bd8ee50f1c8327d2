// Full status of the stress tensor data set (main menu 210): the listing at
// display level 3 for no tensor, one tensor and 3000 tensors, and the short
// status that heads the menus.
#include <string>
#include <vector>

#include "status_listing_fixture.h"

namespace qov::stresstest {
namespace {

using SttStatusTest = StressTest;

// Code 210 as the main program runs it, leaving at once.
std::string code210() {
  StressTest::answers("99\n");
  int ilist = 3;
  sttdatastatus(ilist, iocom.iunstdout, 0);
  EXPECT_EQ(ilist, 3);
  return fio::take_output(6);
}

TEST_F(SttStatusTest, NoTensor) {
  const std::string out = code210();
  const std::string want = full_status("STRESS (NONE YET)", 0, 0, "none", "none");
  EXPECT_EQ(out.substr(0, want.size()), want);
  EXPECT_NE(out.find("your choice", want.size()), std::string::npos);
}

TEST_F(SttStatusTest, OneTensor) {
  set_type(200, 1);
  sttblk2.filstt = "one_tensor.txt";
  sttblk2.titstt = "One tensor from a test";
  const char* names[] = {"theta", "phi", "psi", "r0", "az s1", "az s2", "az s3", "pl s1", "pl s2", "pl s3", "ftm"};
  for (int k = 1; k <= 11; ++k) sttblk2.rsttcolnam(k) = names[k - 1];
  sttblk2.isttcolnam(1) = "id #";
  sttblk2.csttcolnam(1) = "label";
  const std::string out = code210();
  const std::string want = full_status("Si(Euler)+r0", 200, 1, "one_tensor.txt", "One tensor from a test");
  EXPECT_EQ(out.substr(0, want.size()), want);
  // Spot checks of the layout itself.
  EXPECT_NE(out.find("\n | 1|       theta     |1| 1|     theta     |\n"), std::string::npos);
  EXPECT_NE(out.find("\n |12|       id #      |2| 1|     id #      |\n"), std::string::npos);
  EXPECT_NE(out.find("\n |17|                 |\n"), std::string::npos);
  EXPECT_NE(out.find("\n |Number of data = nb of lines =         1 |\n"), std::string::npos);
}

TEST_F(SttStatusTest, ThreeThousandTensorsOfAnExtendedType) {
  set_type(253);
  int id = 263;
  stttype(id, 11);
  fio::take_output(6);
  sttblk1.nstt = kSttMax;
  sttblk2.filstt = "many.txt";
  sttblk2.titstt = "3000 tensors";
  const std::string out = code210();
  const std::string want = full_status("Si(Az,Pl)+r0+3cc+aSh,iv", 263, 3000, "many.txt", "3000 tensors");
  EXPECT_EQ(out.substr(0, want.size()), want);
  EXPECT_NE(out.find(" nb of variables:     19\n"), std::string::npos);
  EXPECT_NE(out.find(" nb of data     :   3000\n"), std::string::npos);
  EXPECT_NE(out.find("\n |19|       Vquality  |2| 3|"), std::string::npos);
}

TEST_F(SttStatusTest, ShortStatusOfTheMenus) {
  set_type(202, 7);
  int ilist = 0;
  sttdatastatus(ilist, iocom.iunstdout, 1);
  EXPECT_EQ(output(), basic("Si(Euler)+r0+2cc", 202, 15, 7, "none", "none"));
}

}  // namespace
}  // namespace qov::stresstest
