// Plot symbols of the stress axes: defaults, the menu and its edits through
// the stereonet axis-symbol dialog, which keeps the net's own pair.
#include <string>

#include "diagrams/diagrams.h"
#include "stress_fixture.h"

namespace qov::stresstest {
namespace {

using SttSymbolsTest = StressTest;

void expect_symbols(std::initializer_list<int> want) {
  int k = 1;
  for (int v : want) EXPECT_EQ(sttblk1.isymbstt(k++), v) << k - 1;
}

TEST_F(SttSymbolsTest, MenuEditsOnePairAndKeepsTheNetsPair) {
  sstt(5);
  output();
  dspaxbk.isymbstd = 12;
  dspaxbk.isymbalt = 13;
  // 30: S3 pair edited to (101, -7); 20 then 99: S2 unchanged; 40 unknown.
  answers("30\n10\n101\n20\n-7\n99\n20\n99\n40\n99\n");
  sstt(2);
  const std::string out = output();
  expect_symbols({5, 9, 4, 40, 101, -7});
  EXPECT_EQ(dspaxbk.isymbstd, 12);
  EXPECT_EQ(dspaxbk.isymbalt, 13);
  EXPECT_NE(out.find(" S1 down plot symbol........10    5\n S1 up   plot symbol........10    9\n"
                     " S2 down plot symbol........20    4\n S2 up   plot symbol........20   40\n"
                     " S3 down plot symbol........30    3\n S3 up   plot symbol........30    6\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" S3 down plot symbol........30  101\n S3 up   plot symbol........30   -7\n"), std::string::npos);
  EXPECT_NE(out.find(" ------------------------------------\n Symbols for S2\n"), std::string::npos);
  EXPECT_NE(out.find(" UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"), std::string::npos);
  // Mode 4 restores the defaults before its menu; modes 1 and 3 do nothing.
  answers("99\n");
  sstt(4);
  expect_symbols({5, 9, 4, 40, 3, 6});
  sttblk1.isymbstt(1) = 77;
  output();
  sstt(1);
  sstt(3);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(sttblk1.isymbstt(1), 77);
}

TEST_F(SttSymbolsTest, MenuLinesShowWhileACommandFileRuns) {
  sstt(5);
  output();
  iocom.lwito(2) = false;
  answers("\n");
  sstt(0);
  const std::string out = output();
  EXPECT_NE(out.find(" S3 up   plot symbol........30    6\n ------------------------------------\n"
                     " EXIT ......................99\n"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace qov::stresstest
