// The fault data input in this process: table reads of every column format
// with their maps and conversions, the normalisation of angles and frames
// against the textbook geometry, and what a failed or given-up read leaves.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "columnfile/columnfile.h"
#include "fault_fixture.h"
#include "support/scratch_dir.h"

namespace qov::faulttest {
namespace {

// Runs the fault table reader in process and checks what it leaves in the shared blocks fsblk1 and
// fsblk2. A test writes a small table into a scratch directory, feeds the menu answers to
// fsread0(0) as input text on unit 5, then compares stored values, column names and the printed
// text. Values are looked up by variable, from an index field such as ivazi(1) through fscol to
// the column, because the position depends on the fault type. The blocks persist from one read to
// the next within a test, and the tests of failed and abandoned reads build on that.
class FsInputTest : public FaultTest {
 protected:
  // The mode 5 call comes before any menu read, and output() then drains its text, so that a later
  // output() holds only what the test itself caused.
  void SetUp() override {
    FaultTest::SetUp();
    fsread0(5);
    output();
    ASSERT_TRUE(scratch.ok());
  }
  void TearDown() override { FaultTest::TearDown(); }
  // A table file: a title, one name per column, then the records.
  std::string table(const std::string& name, const std::string& names, const std::string& records) {
    const std::string path = dir + "/" + name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the reader opens the path.
    std::ofstream(path) << " 'Table " << name << "'\n" << names << "\n" << records;
    return path;
  }
  // The input menu: optionally a type (100 then the id, 99) and a format, then
  // 1000 on the file with the header, map and read questions accepted, then 99.
  std::string read(const std::string& path, int id = 0, int ifmt = 0) {
    // An id or format of 0 sends no answer and so keeps the current setting. For example,
    // read(path, 300, 2) sends 100, 300, 99, 2, 1000, the path, three empty lines and 99.
    std::string answers;
    if (id != 0) answers += "100\n" + std::to_string(id) + "\n99\n";
    if (ifmt != 0) answers += std::to_string(ifmt) + "\n";
    answers += "1000\n" + path + "\n\n\n\n99\n";
    fio::attach_input_text(5, answers);
    fsread0(0);
    return output();
  }
  // Takes a record number from 1 and a variable number, not a column number; the two can differ.
  static float col(int i, int v) { return fsblk1.rfs(i, fscol(v)); }
  static double deg_of(int i, int v) { return col(i, v) / kD2R; }
  support::ScratchDir scratch{"qov_fsinput"};  // removed after the test
  // Must stay declared after scratch, since members are initialised in declaration order and this
  // one calls scratch.path().
  std::string dir = scratch.path();
};

// Strikes end in [0, 360) and rakes in (-180, 180]. A strike of 725 loses two turns and gives 5,
// and -10 gives 350; a rake of 190 gives -170, while -180, 540 and -540 all give 180.
TEST_F(FsInputTest, StrikesAndRakesAreReducedAndFramesBuilt) {
  const std::string out = read(table("n.txt", "'strike' 'dip' 'rake'",
                                     "360 30 -180\n-10 45 190\n725 60 540\n0 90 180\n359.9 0 270\n10 20 360\n"
                                     "20 30 -540\n"));
  const FsBlk1& b = fsblk1;
  // No type was chosen, so a read that starts from type 0 ends with type 100.
  ASSERT_EQ(b.idtypfs(b.itypfs), 100);
  ASSERT_EQ(b.nfs, 7);
  const double strike[] = {0, 350, 5, 0, 359.9, 10, 20};
  const double dip[] = {30, 45, 60, 90, 0, 20, 30};
  const double rake[] = {180, -170, 180, 180, -90, 0, 180};
  for (int i = 1; i <= 7; ++i) {
    EXPECT_NEAR(deg_of(i, b.ivazi(1)), strike[i - 1], 1e-4) << i;
    EXPECT_NEAR(deg_of(i, b.ivdip(1)), dip[i - 1], 1e-4) << i;
    EXPECT_NEAR(deg_of(i, b.ivrak(1)), rake[i - 1], 1e-4) << i;
    EXPECT_GE(col(i, b.ivazi(1)), 0.0f);
    // The upper bound is strict: an input of 360 has to become 0 and may not stay at two pi.
    EXPECT_LT(col(i, b.ivazi(1)), anglerad.pi2);
    // The frame columns are the textbook slip vector and downward normal.
    const double s = strike[i - 1] * kD2R, d = dip[i - 1] * kD2R, r = rake[i - 1] * kD2R;
    // The angles are stored in single precision, where the spacing near 1 is about 1e-7, so the
    // tolerance allows for a number of roundings.
    EXPECT_LT(norm(frame_col(fseg(1), i, 1) - slip_vector(s, d, r)), 2e-6) << i;
    EXPECT_LT(norm(frame_col(fseg(1), i, 3) - down_normal(s, d)), 2e-6) << i;
    // The table has no id column, so the reader numbers the records itself.
    EXPECT_EQ(b.ifs(i, fscol(b.ividfs)), i);
  }
  EXPECT_EQ(fsblk2.ifscolnam(1).trimmed(), "added id");
  EXPECT_EQ(fsblk2.rfscolnam(1).trimmed(), "strike");
  EXPECT_EQ(fsblk2.titfs.trimmed(), "Table n.txt");
  EXPECT_EQ(fsblk2.filfs.trimmed(), "n.txt");
  // One string across all the lines also checks that the steps are adjacent and in this order.
  EXPECT_TRUE(contains(out, " Normalizing strike & rake\n strike, dip, rake -> radians\n"
                            " Building EG: strike,dip,-rake -> EG\n Creating ID number\n"))
      << out;
}

// Format 2 of type 300 supplies only strike, dip and rake of plane 1, and the reader derives plane
// 2. The checks compare axes rather than vectors, so an opposite sign of a normal or slip does not
// matter.
TEST_F(FsInputTest, OnePlaneOfAFocalMechanismGivesTheAuxiliaryPlane) {
  read(table("fps.txt", "'s' 'd' 'r'", "10 20 30\n200 90 -90\n45 60 0\n"), 300, 2);
  const FsBlk1& b = fsblk1;
  ASSERT_EQ(b.idtypfs(b.itypfs), 300);
  ASSERT_EQ(b.nfs, 3);
  for (int i = 1; i <= 3; ++i) {
    const V3 u1 = frame_col(fseg(1), i, 1), n1 = frame_col(fseg(1), i, 3);
    const double s2 = col(i, b.ivazi(2)), d2 = col(i, b.ivdip(2)), r2 = col(i, b.ivrak(2));
    EXPECT_GE(s2, 0.0);
    EXPECT_LT(s2, 2 * kPi);
    // The slack is needed because pi rounded to single precision is about 9e-8 larger than the
    // double value.
    EXPECT_GT(r2, -kPi - 1e-6);
    EXPECT_LE(r2, kPi + 1e-6);
    // Plane 2's normal is plane 1's slip and its slip plane 1's normal (as axes).
    EXPECT_LT(axis_angle(down_normal(s2, d2), u1), 0.01) << i;
    // The second record, dip 90 and rake -90, has a vertical slip, so its plane 2 is horizontal
    // and has no unique strike. The slip check from the angles is skipped there, while the P axis
    // check below still covers the record.
    if (std::sin(d2) > 0.02) {
      EXPECT_LT(axis_angle(slip_vector(s2, d2, r2), n1), 0.01) << i;
    }
    // Both planes describe one mechanism, so their stored frames must give the same P axis.
    EXPECT_LT(axis_angle(p_axis(u1, n1), p_axis(frame_col(fseg(2), i, 1), frame_col(fseg(2), i, 3))), 0.01);
    // Without a label in the file, the label is the record number as text.
    EXPECT_EQ(fsblk2.cfs(i).trimmed(), std::to_string(i));
  }
  EXPECT_EQ(fsblk2.rfscolnam(fscol(b.ivazi(2))).trimmed(), "strike.2");
  EXPECT_EQ(fsblk2.rfscolnam(fscol(b.ivrak(2))).trimmed(), "rak.2");
  // The name is cut to ten characters.
  EXPECT_EQ(fsblk2.cfscolnam(1).sv(), "added labe");
}

TEST_F(FsInputTest, FormatMapsAndConversions) {
  // Format 2 gives dip and dip direction, and the strike is the direction minus 90: 120 gives 30,
  // and 45 gives -45, which wraps to 315. Format 1 gives strike and dip directly. Only type 411
  // has a coordinate.
  struct Case {
    int id, ifmt;
    std::string record;
    double strike, dip, coord;  // coord: the first coordinate, or NAN
  } cases[] = {
      {400, 2, "40 120", 30, 40, NAN},     {400, 2, "40 45", 315, 40, NAN},
      {411, 2, "60 200 -1.5", 110, 60, -1.5}, {411, 1, "10 20 -3.5", 10, 20, -3.5},
      {400, 1, "15 25", 15, 25, NAN},
  };
  for (const Case& c : cases) {
    const std::string out = read(table("f.txt", "'a' 'b' 'c'", c.record + "\n"), c.id, c.ifmt);
    const FsBlk1& b = fsblk1;
    ASSERT_EQ(b.idtypfs(b.itypfs), c.id) << out;
    ASSERT_EQ(b.nfs, 1) << c.record;
    EXPECT_NEAR(deg_of(1, b.ivazi(1)), c.strike, 1e-4) << c.record;
    EXPECT_NEAR(deg_of(1, b.ivdip(1)), c.dip, 1e-4) << c.record;
    // These types have no rake in the file; the reader adds a column of zeros.
    EXPECT_EQ(col(1, b.ivrak(1)), 0.0f);
    EXPECT_EQ(fsblk2.rfscolnam(fscol(b.ivrak(1))).trimmed(), "added rake");
    // NAN marks a case without a coordinate and needs isnan, since it compares unequal even to
    // itself.
    if (!std::isnan(c.coord)) {
      EXPECT_FLOAT_EQ(col(1, b.ivccfs(1)), static_cast<float>(c.coord));
    }
    // Plane-only frames: Rz(strike) Rx(dip), slip along the strike.
    const double s = c.strike * kD2R, d = c.dip * kD2R;
    EXPECT_LT(norm(frame_col(fseg(1), 1, 1) - V3{std::cos(s), std::sin(s), 0}), 2e-6);
    EXPECT_LT(norm(frame_col(fseg(1), 1, 3) - down_normal(s, d)), 2e-6);
    if (c.ifmt == 2) {
      EXPECT_TRUE(contains(out, " Converting dip direction to strike\n")) << out;
      // The strike variable is shown as the dip direction it receives from file column 2.
      const int v = b.ivazi(1);
      char row[64];
      // With two-digit numbers the row takes 47 characters and the terminator, which fits the
      // buffer.
      std::snprintf(row, sizeof row, " |%2d|dip_direct|%2d|b         | 2|b         |%2d\n", v, fscol(v), v);
      EXPECT_TRUE(contains(out, row)) << out;
      // The name dip_direct is for the map display only; after the read the variable is called
      // strike again.
      EXPECT_EQ(fsblk2.varfsnam(b.ivazi(1)).trimmed(), "strike");
    }
  }
}

// In both formats the coordinates come last in the file but first among the variables. Format 2
// has one plane before them, format 1 has both, so x moves from file column 4 to 7 and still lands
// in real column 1.
TEST_F(FsInputTest, CoordinatesAndPlanesOfThreeDimensionalTypes) {
  read(table("c.txt", "'s' 'd' 'r' 'x' 'y' 'z'", "10 20 30 1.5 2.5 3.5\n"), 313, 2);
  const FsBlk1& b = fsblk1;
  ASSERT_EQ(b.nfs, 1);
  EXPECT_FLOAT_EQ(col(1, b.ivccfs(1)), 1.5f);
  EXPECT_FLOAT_EQ(col(1, b.ivccfs(3)), 3.5f);
  EXPECT_NEAR(deg_of(1, b.ivrak(1)), 30, 1e-4);
  read(table("c2.txt", "'s1' 'd1' 'r1' 's2' 'd2' 'r2' 'x' 'y' 'z'", "49 30 106 211 61 81 -70.24 -20.45 34.6\n"), 313,
       1);
  ASSERT_EQ(b.nfs, 1);
  EXPECT_FLOAT_EQ(col(1, b.ivccfs(1)), -70.24f);
  EXPECT_FLOAT_EQ(col(1, b.ivccfs(3)), 34.6f);
  // Plane 2 comes from the file here and is not derived from plane 1.
  EXPECT_NEAR(deg_of(1, b.ivazi(2)), 211, 1e-4);
  EXPECT_NEAR(deg_of(1, b.ivrak(2)), 81, 1e-4);
  EXPECT_EQ(fsblk2.rfscolnam(1).trimmed(), "x");
}

TEST_F(FsInputTest, BeddingAndRakeRangeAreConverted) {
  read(table("b.txt", "'s' 'd' 'r' 'bs' 'bd'", "10 20 30 370 15\n"), 150, 1);
  // A reference to the global block, so it also shows the result of the second read below.
  const FsBlk1& b = fsblk1;
  ASSERT_EQ(b.nfs, 1);
  // The bedding strike is reduced like a fault strike: 370 becomes 10.
  EXPECT_NEAR(deg_of(1, b.ivazstratfs), 10, 1e-4);
  EXPECT_NEAR(deg_of(1, b.ivdipstratfs), 15, 1e-4);
  read(table("h.txt", "'s' 'd' 'r' 'h'", "10 20 30 400\n"), 110, 1);
  EXPECT_NEAR(deg_of(1, b.ivrkrgfs), 400, 1e-3);  // converted, not reduced
}

TEST_F(FsInputTest, FailedReadResetsTheSet) {
  read(table("ok.txt", "'s' 'd' 'r'", "10 20 30\n"));
  ASSERT_EQ(fsblk1.nfs, 1);
  // The first record is good and the second fails on "x", so the read breaks off with the new set
  // partly read. The earlier set is then not restored; type, count and file name all go back to
  // the empty state.
  fio::attach_input_text(5, "1000\n" + table("bad.txt", "'s' 'd' 'r'", "1 2 3\n4 x 6\n") + "\n\n\n\n99\n99\n");
  fsread0(0);
  const std::string out = output();
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 0);
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_EQ(fsblk2.filfs.trimmed(), "none");
  EXPECT_TRUE(contains(out, " INPUT FILE HAS NOT BEEN READ\n ====> DATA RESET TO NONE\n")) << out;
}

TEST_F(FsInputTest, ReadsGivenUpBeforeAnyRecordKeepTheSet) {
  read(table("ok.txt", "'s' 'd' 'r'", "10 20 30\n40 50 60\n"));
  ASSERT_EQ(fsblk1.nfs, 2);
  // Kept for an exact comparison, since an abandoned read must not rewrite the stored value at
  // all.
  const float strike2 = col(2, fsblk1.ivazi(1));
  // 99 at "READ AND EXIT" after choosing another type; a format that is not
  // available; leaving the retry menu after a header failure (a file of two lines).
  const std::string other = table("other.txt", "'s' 'd' 'r'", "1 2 3\n");
  const std::string short_file = dir + "/short.txt";
  std::ofstream(short_file) << "'t'\n'a'\n";
  const std::string answers[] = {
      "100\n300\n99\n1000\n" + other + "\n\n\n99\n99\n",
      "2\n1000\n99\n",
      "1000\n" + short_file + "\n\n99\n99\n",
  };
  // The set is not read again between the scripts, so damage done by one would also show in the
  // next.
  for (const std::string& a : answers) {
    fio::attach_input_text(5, a);
    fsread0(0);
    const std::string out = output();
    const FsBlk1& b = fsblk1;
    EXPECT_EQ(b.idtypfs(b.itypfs), 100) << a;
    EXPECT_EQ(b.nfs, 2) << a;
    EXPECT_EQ(col(2, b.ivazi(1)), strike2) << a;
    EXPECT_EQ(fsblk2.filfs.trimmed(), "ok.txt") << a;
    EXPECT_EQ(fsblk2.titfs.trimmed(), "Table ok.txt") << a;
    EXPECT_FALSE(contains(out, "DATA RESET TO NONE")) << out;
    EXPECT_TRUE(contains(out, " ==> NO ACTION\n")) << out;
  }
}

TEST_F(FsInputTest, FormatNotAvailableFrame) {
  // Format 2 is accepted as an answer while the type is still 0, and is refused only when 1000
  // asks for the read.
  fio::attach_input_text(5, "2\n1000\n99\n");
  fsread0(0);
  const std::string out = output();
  EXPECT_TRUE(contains(out, " CANNOT READ FAULT DATA TYPE\n")) << out;
  EXPECT_TRUE(contains(out, " format    = not yet available                  \n WITH THIS FORMAT\n ==> NO ACTION\n"));
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 0);
}

TEST_F(FsInputTest, MenuAnswers) {
  // Unknown answers; format 3 kept when the type changes to 300, reset to 1 for 110.
  fio::attach_input_text(5, "0\n-1\n7\n101\n3\n100\n300\n99\n100\n110\n99\n99\n");
  fsread0(0);
  const std::string out = output();
  std::size_t n = 0;
  // The search resumes one character after each hit, so it finds each message once and ends at
  // npos.
  for (auto p = out.find(" UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"); p != std::string::npos;
       p = out.find(" UNKNOWN ANSWER !", p + 1))
    ++n;
  EXPECT_EQ(n, 4u);
  EXPECT_TRUE(contains(out, " Format name  : CMT-dek-NP                         \n Format index :      3\n")) << out;
  EXPECT_EQ(fsblk1.ifmtinfs, 1);
  EXPECT_EQ(fsblk2.fmtfsnam(1).trimmed(), "SDRH: Strike,Dip,Rake,Rake_error/2");
  EXPECT_TRUE(contains(out, " SDR: Strike,Dip,Rake               .... 1\n"));
}

TEST_F(FsInputTest, TypeWithoutInputFormatAsksForAnother) {
  read(table("b.txt", "'s' 'd' 'r' 'bs' 'bd'", "10 20 30 10 15\n"), 150, 1);
  int id = 200;
  // Mode 11 extends type 150 to 200 and keeps the record; mode 1 would refuse type 200. The id has
  // to be a variable because fstype writes to it.
  fstype(id, 11);
  output();
  ASSERT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 200);
  fio::attach_input_text(5, "100\n99\n99\n");
  fsread0(0);
  const std::string out = output();
  EXPECT_TRUE(contains(out, " CANNOT READ FAULT DATA TYPE\n")) << out;
  EXPECT_TRUE(contains(out, " ===> CHANGE DATA TYPE TO READ\n"));
  EXPECT_EQ(fsblk1.nfs, 1);  // nothing read, the set stays
}

TEST_F(FsInputTest, CatalogueRecordsThroughTheInputMenu) {
  const std::string ndk = std::string(QOV_TEST_DATA) + "/C200604092050A.ndk";
  const std::string out = read(ndk, 313, 4);
  const FsBlk1& b = fsblk1;
  ASSERT_EQ(b.nfs, 1) << out;
  EXPECT_TRUE(contains(out, " Input file C200604092050A.ndk is closed\n Title = C200604092050A.ndk\n"
                            " Could read up to:   3000 DATA\n Actually read   :      1 DATA\n"))
      << out;
  EXPECT_NEAR(deg_of(1, b.ivazi(2)), 211, 1e-4);  // the catalogue's own second plane
  EXPECT_EQ(fsblk2.cfs(1).sv(), "2006/04/09 20:50:46.0");
  // A record that cannot be read: the error frame, then the reset.
  const std::string bad = dir + "/bad.ndk";
  std::ofstream(bad) << "PDEW 2006/04/09 20:50:46.0 -20.45  -70.24  xx.6 5.5 5.8 NEAR COAST\n";
  // Passing 0 and 0 keeps type 313 and format 4 from the read above, so the bad file goes through
  // the same catalogue reader. The failure is inside record 1, which is enough to reset the set,
  // unlike a read given up before any record.
  const std::string out2 = read(bad, 0, 0);
  EXPECT_TRUE(contains(out2, " WHILE READING DATA NUMBER 1        \n Input file bad.ndk has been closed\n")) << out2;
  EXPECT_TRUE(contains(out2, " ====> DATA RESET TO NONE\n"));
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 0);
}

TEST_F(FsInputTest, ReadTimeIsLinearInTheRecords) {
  // Best of five reads of 300 and of 3000 records: ten times the records may
  // take at most thirty times as long (a cost per record that grows with the
  // count would take a hundred times).
  auto best_time = [&](int n) {
    std::string records;
    for (int i = 1; i <= n; ++i) {
      records += std::to_string(i % 360);
      records += " 45 ";
      records += std::to_string(i % 180);
      records += '\n';
    }
    std::string name = "t";
    name += std::to_string(n);
    const std::string path = table(name, "'s' 'd' 'r'", records);
    double best = 1e9;
    for (int k = 0; k < 5; ++k) {
      fio::attach_input_text(5, "1000\n" + path + "\n\n\n\n99\n");
      // Only fsread0 is timed; attaching the answers and draining the output stay outside the
      // interval.
      const auto t0 = std::chrono::steady_clock::now();
      fsread0(0);
      const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      output();
      // Guards the timing, as a read that broke off early would otherwise count as a fast one.
      EXPECT_EQ(fsblk1.nfs, n);
      best = std::min(best, t);
    }
    return best;
  };
  const double t300 = best_time(300), t3000 = best_time(3000);
  std::printf("fault table read in process: 300 records %.5f s, 3000 records %.5f s\n", t300, t3000);
  EXPECT_LT(t3000, 30.0 * t300);
}

}  // namespace
}  // namespace qov::faulttest
