// The result block's start-up: its modes, its notice, the column tables, and
// the results it leaves alone.
#include "support/misfit_fixture.h"

#include "dialog/dialog.h"

namespace qov::misfittest {
namespace {

class ResultBlockTest : public MisfitTest {
 protected:
  // The tables as after a fresh program start.
  static void clear_tables() {
    FsxsttBlk& b = fsxsttblk;
    for (int p = 1; p <= 2; ++p) b.kdrake(p) = b.ktau(p) = b.ksign(p) = b.kprake(p) = b.kr0match(p) = 0;
    b.kerr = 0;
  }
  static std::vector<int> tables() {
    const FsxsttBlk& b = fsxsttblk;
    return {b.kdrake(1), b.kdrake(2), b.ktau(1),     b.ktau(2),     b.ksign(1), b.ksign(2),
            b.kprake(1), b.kprake(2), b.kr0match(1), b.kr0match(2), b.kerr};
  }
  // A few results written before, far apart in the block.
  static void put_sentinels() {
    res(1, 1, 1) = 1.5f;
    res(3000, 1, 11) = -2.5f;
    res(17, 2999, 6) = 7.0f;
    res(3000, 3000, 11) = 9.0f;
  }
  static void expect_sentinels() {
    EXPECT_EQ(res(1, 1, 1), 1.5f);
    EXPECT_EQ(res(3000, 1, 11), -2.5f);
    EXPECT_EQ(res(17, 2999, 6), 7.0f);
    EXPECT_EQ(res(3000, 3000, 11), 9.0f);
  }
  static std::string notice() {
    submenuhead("sfsxstt    ", " 1.6", "2016-05-25");
    return output() + " INITIALIZING FAULT x TENSOR array\n";
  }
};

TEST_F(ResultBlockTest, StartUpSetsTheColumnTablesAndLeavesTheResults) {
  const std::string expected = notice();
  for (int mode : {5, 4}) {
    clear_tables();
    put_sentinels();
    sfsxstt(mode);
    EXPECT_EQ(output(), expected) << "mode " << mode;
    EXPECT_EQ(tables(), (std::vector<int>{1, 6, 2, 7, 3, 8, 4, 9, 5, 10, 11})) << "mode " << mode;
    expect_sentinels();
  }
  // A second start-up writes its notice again and changes nothing.
  sfsxstt(5);
  EXPECT_EQ(output(), expected);
  EXPECT_EQ(tables(), (std::vector<int>{1, 6, 2, 7, 3, 8, 4, 9, 5, 10, 11}));
  expect_sentinels();
}

TEST_F(ResultBlockTest, OtherModesDoNothing) {
  clear_tables();
  put_sentinels();
  for (int mode : {0, 1, 2, 3, 6, -1, 10}) {
    sfsxstt(mode);
    EXPECT_EQ(output(), "") << "mode " << mode;
    EXPECT_EQ(tables(), std::vector<int>(11, 0)) << "mode " << mode;
  }
  expect_sentinels();
}

// The columns of one tensor lie side by side with the fault index fastest.
TEST_F(ResultBlockTest, FaultIndexVariesFastest) {
  EXPECT_EQ(&res(2, 5, 3) - &res(1, 5, 3), 1);
  EXPECT_EQ(&res(1, 6, 3) - &res(1, 5, 3), kFsxsttFs);
  EXPECT_EQ(&res(1, 1, 4) - &res(1, 1, 3), static_cast<long>(kFsxsttFs) * kFsxsttStt);
  EXPECT_EQ(fsxsttcol(5, 3), &res(1, 5, 3));
}

}  // namespace
}  // namespace qov::misfittest
