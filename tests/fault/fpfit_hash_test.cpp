// FPFIT, HASH and GF-CDA records: fixtures written by gfortran with the records'
// own layouts, hemisphere and direction letters, labels, blank lines, read
// errors and the capacity.
#include <cstdio>
#include <string>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

using FsFpfitHashTest = FaultTest;

// Takes the number of a variable, not of a column: fscol turns it into the column of rfs that
// holds it for the current data type.
float col(int i, int var) { return fsblk1.rfs(i, fscol(var)); }

TEST_F(FsFpfitHashTest, FpfitLinesGiveCoordinatesPlaneAndLabel) {
  // Old text in the labels makes a record whose label was not stored fail the comparison below.
  for (int i = 1; i <= 5; ++i) fsblk2.cfs(i) = "old";
  const ReadResult r = read_records(fsreadfpfit, 313, data_file("fpfit_lines.txt"));
  EXPECT_EQ(r.ier, 0);
  const FsBlk1& b = fsblk1;
  // Fatal on a wrong count, since the loop below relies on four records being there.
  ASSERT_EQ(b.nfs, 4);  // the blank line is no datum
  struct Row {
    // Coordinates carry their sign, west and south being negative. Strikes are compared as stored,
    // without reduction to 0 to 360, so -45 and -90 are expected values.
    float lon, lat, depth, strike, dip, rake;
    const char* label;
  };
  const Row rows[] = {
      {-118.25f, -33.5f, 18.4f, -45, 40, 90, "1994-01-17 12:30:55.4"},
      {118.25f, 33.5f, 7.25f, 110, 75, -30, "1994-01-17 12:31: 5.0"},
      {-118.5f, 34.1f, 3.0f, -90, 90, 180, "2001-12-03 04:05: 6.0"},   // N and W: no warning
      {-118.5f, -34.1f, 3.0f, 220, 10, -90, "2001-12-03 04:06:10.0"},  // s and w
  };
  for (int i = 1; i <= 4; ++i) {
    const Row& w = rows[i - 1];
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(col(i, b.ivccfs(1)), w.lon);
    EXPECT_FLOAT_EQ(col(i, b.ivccfs(2)), w.lat);
    EXPECT_FLOAT_EQ(col(i, b.ivccfs(3)), w.depth);
    EXPECT_EQ(col(i, b.ivazi(1)), w.strike);
    EXPECT_EQ(col(i, b.ivdip(1)), w.dip);
    EXPECT_EQ(col(i, b.ivrak(1)), w.rake);
    EXPECT_EQ(fsblk2.cfs(i).sv(), w.label);
  }
  // The values checked above belong to the first plane; this type also has columns for a second
  // one, told apart by the suffix.
  EXPECT_EQ(fsblk2.rfscolnam(fscol(b.ivazi(2))).trimmed(), "strike.2");
  EXPECT_EQ(output(), "");
}

TEST_F(FsFpfitHashTest, UnknownLettersAreWarnedAndAssumedNorthAndEast) {
  const ReadResult r = read_records(fsreadfpfit, 313, data_file("fpfit_letters.txt"));
  EXPECT_EQ(r.ier, 0);
  ASSERT_EQ(fsblk1.nfs, 2);
  // An unknown letter does not drop the datum: the latitude marked X stays at +10 as north, and
  // the valid west longitude of the same record still becomes -20.
  EXPECT_FLOAT_EQ(col(1, fsblk1.ivccfs(2)), 10.0f);
  EXPECT_FLOAT_EQ(col(1, fsblk1.ivccfs(1)), -20.0f);
  EXPECT_FLOAT_EQ(col(2, fsblk1.ivccfs(1)), 20.0f);  // "e" is not "E": warned, east kept
  // The text is kept in a variable because output() hands it over once, and three checks need it.
  const std::string out = output();
  EXPECT_NE(out.find(" latitude hemisphere = X\n should be S or blank\n => LATITUDE NEEDS TO BE CORRECTED\n"
                     " => Assuming = North\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" longitude direction = e\n should be E or blank\n => LONGITUDE NEEDS TO BE CORRECTED\n"
                     " => Assuming = East\n"),
            std::string::npos);
  EXPECT_NE(out.find(" latitude  degrees   ="), std::string::npos);
}

TEST_F(FsFpfitHashTest, HashLinesGiveCoordinatesPlaneAndLabel) {
  const ReadResult r = read_records(fsreadhash, 313, data_file("hash_lines.txt"));
  EXPECT_EQ(r.ier, 0);
  const FsBlk1& b = fsblk1;
  ASSERT_EQ(b.nfs, 3);
  // The seconds fill four characters with a leading blank, so 7.5 gives ": 7.5", while hours and
  // minutes have leading zeros.
  EXPECT_EQ(fsblk2.cfs(1).sv(), "2003-02-01 07:05: 7.5");
  EXPECT_EQ(fsblk2.cfs(2).sv(), "2010-11-30 23:59:59.9");
  EXPECT_EQ(fsblk2.cfs(3).sv(), "1999-09-09 09:09: 9.0");
  EXPECT_FLOAT_EQ(col(1, b.ivccfs(1)), -117.51234f);
  EXPECT_FLOAT_EQ(col(1, b.ivccfs(2)), 35.71234f);
  EXPECT_FLOAT_EQ(col(1, b.ivccfs(3)), 8.25f);
  const float planes[3][3] = {{145, 62, -170}, {0, 90, 180}, {350, 5, 45}};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(col(i, b.ivazi(1)), planes[i - 1][0]);
    EXPECT_EQ(col(i, b.ivdip(1)), planes[i - 1][1]);
    EXPECT_EQ(col(i, b.ivrak(1)), planes[i - 1][2]);
  }
  EXPECT_EQ(output(), "");
}

TEST_F(FsFpfitHashTest, DecimalPointInAnIntegerFieldIsAReadError) {
  std::string lines;
  {
    std::FILE* f = std::fopen(data_file("hash_lines.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[256];
    // The first fixture line, with its newline, serves as a good record from which the bad one is
    // made.
    ASSERT_NE(std::fgets(buf, sizeof buf, f), nullptr);
    std::fclose(f);
    lines = buf;
  }
  std::string bad = lines;
  // Position 69 counts from zero. Four characters replace four, so the fields behind the strike
  // keep their columns and only this one is unreadable.
  bad.replace(69, 4, "14.5");  // the strike field, columns 70-73
  const ReadResult r = read_records(fsreadhash, 313, temp_file("bad_hash.txt", lines + "\n" + bad));
  EXPECT_EQ(r.ier, 1);
  // The blank line between the two records is not counted, so the error is reported for datum 2
  // although it stands on the third line.
  EXPECT_EQ(r.idatum, 2);
}

// A GF-CDA line "(f9.2,f4.1,2x,i3)".
std::string gfcda(float z, float dip, int dipdir) {
  char buf[64];
  // The fields are fixed by column: 9 for the depth, 4 for the dip, 2 blanks and 3 for the dip
  // direction, 18 characters in all.
  std::snprintf(buf, sizeof buf, "%9.2f%4.1f  %3d\n", z, dip, dipdir);
  return buf;
}

TEST_F(FsFpfitHashTest, GfCdaLinesGiveDepthDipAndStrike) {
  // An empty line between the records and a line of blanks at the end are both skipped, leaving
  // two data.
  const std::string text = gfcda(-1.5f, 60.0f, 30) + "\n" + gfcda(1234.25f, 5.5f, 0) + "   \n";
  const ReadResult r = read_records(fsreadgfcda, 411, temp_file("gf.txt", text));
  EXPECT_EQ(r.ier, 0);
  const FsBlk1& b = fsblk1;
  ASSERT_EQ(b.nfs, 2);
  EXPECT_FLOAT_EQ(col(1, b.ivccfs(1)), -1.5f);
  // The strike is the dip direction less 90 degrees and is not brought back to 0 to 360: 30 gives
  // -60, and 0 gives -90 below.
  EXPECT_EQ(col(1, b.ivazi(1)), -60.0f);
  EXPECT_FLOAT_EQ(col(1, b.ivdip(1)), 60.0f);
  EXPECT_FLOAT_EQ(col(2, b.ivccfs(1)), 1234.25f);
  EXPECT_EQ(col(2, b.ivazi(1)), -90.0f);
  EXPECT_FLOAT_EQ(col(2, b.ivdip(1)), 5.5f);
  // In the second record "3.5" fills the three columns of the integer field, where a decimal point
  // is a read error.
  const std::string bad = gfcda(1, 2, 3) + "     1.00 2.0  3.5\n";
  const ReadResult e = read_records(fsreadgfcda, 411, temp_file("gf_bad.txt", bad));
  EXPECT_EQ(e.ier, 1);
  EXPECT_EQ(e.idatum, 2);
}

TEST_F(FsFpfitHashTest, CapacityWarningOnlyWhenMoreDataFollow) {
  std::string full;
  // The remainder keeps the dip direction within its three columns whatever the capacity is.
  for (int k = 0; k < kMaxFs; ++k) full += gfcda(static_cast<float>(k), 45.0f, k % 360);
  // Blank lines behind the last datum that fits do not count as more data, so no warning is due.
  ReadResult r = read_records(fsreadgfcda, 411, temp_file("gf_full.txt", full + "\n\n"));
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(fsblk1.nfs, kMaxFs);
  EXPECT_EQ(output(), "");
  // One real record behind the blank line is enough for the warning; the count stays at the
  // capacity.
  r = read_records(fsreadgfcda, 411, temp_file("gf_over.txt", full + "\n" + gfcda(1, 2, 3)));
  EXPECT_EQ(fsblk1.nfs, kMaxFs);
  std::string out = output();
  EXPECT_NE(out.find(" reached array size\n =>data may not have been fully read\n"), std::string::npos) << out;
  // FPFIT and HASH write the arrow with its blank.
  std::string hash;
  {
    std::FILE* f = std::fopen(data_file("hash_lines.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[256];
    ASSERT_NE(std::fgets(buf, sizeof buf, f), nullptr);
    std::fclose(f);
    hash = buf;
  }
  std::string many;
  // The loop includes kMaxFs itself, which gives one record more than the arrays hold.
  for (int k = 0; k <= kMaxFs; ++k) many += hash;
  r = read_records(fsreadhash, 313, temp_file("hash_over.txt", many));
  EXPECT_EQ(fsblk1.nfs, kMaxFs);
  out = output();
  EXPECT_NE(out.find(" reached array size\n => data may not have been fully read\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace qov::faulttest
