// The Etchecopar record readers on small files: fixed-column EF and EFP with
// their end record, free EM, EMP and EMB records, repairs, rejected files and
// the capacity.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

using EtcReadTest = FaultTest;

// Marks a number field to be left empty. INT_MIN cannot clash with a value the tests write,
// whereas 0 has to be written as a real pitch of 0.
constexpr int kBlank = INT_MIN;

// Puts a right-aligned integer into columns c1..c2 (1-based) of a record.
void put(std::string& rec, int c1, int c2, int v) {
  // Returning here leaves the spaces the record was built with, so the reader meets blank columns
  // and not a zero.
  if (v == kBlank) return;
  const std::string t = std::to_string(v);
  const int w = c2 - c1 + 1;
  // ASSERT_LE leaves just this function: a number too wide for its field fails the test but leaves
  // the record unchanged, with its length and later columns intact.
  ASSERT_LE(static_cast<int>(t.size()), w);
  // The 1-based last column c2 is also the 0-based index just past the field, so the text starts
  // at c2 minus its length. For 7 in columns 70..72 that is index 71, which is column 72.
  rec.replace(static_cast<std::size_t>(c2 - static_cast<int>(t.size())), t.size(), t);
}
void put(std::string& rec, int c, char letter) { rec[static_cast<std::size_t>(c - 1)] = letter; }

// One EF record in its columns.
std::string ef(int strike, int dip, char dd, int slip, char sd, int slipaz, char typ, int nb,
               const char* tail = "") {
  // Blank columns up to 73, one beyond the datum number in 70..72, so that a tail starts in column
  // 74 and cannot run into the number.
  std::string r(73, ' ');
  put(r, 3, 5, strike);
  put(r, 10, 11, dip);
  put(r, 17, dd);
  put(r, 21, 22, slip);
  put(r, 26, sd);
  put(r, 29, 31, slipaz);
  put(r, 35, typ);
  put(r, 70, 72, nb);
  return r + tail + "\n";
}
// Shares the strike, dip, quadrant and number columns with ef(); the slip columns in between stay
// blank.
std::string efp(int strike, int dip, char dd, int nb) {
  std::string r(72, ' ');
  put(r, 3, 5, strike);
  put(r, 10, 11, dip);
  put(r, 17, dd);
  put(r, 70, 72, nb);
  return r + "\n";
}
// Puts 450 in columns 3..5, the strike field of ef() and efp(), where it ends the data.
std::string end_record() { return "  450\n"; }

// The -9 in ierr and n is no expected outcome, so a reader that returned without setting them
// would show up in the comparisons.
struct Read {
  int ierr = -9, n = -9;
  std::vector<float> s, d, r, bs, bd;
  std::vector<int> id;
  std::string out;
};

enum class Which { Fs, Fp, Fss };

// Writes the content to a file, reads it through unit 12 with the chosen reader and gathers
// arrays, status and messages. The arrays are prefilled with -99 so a test can tell untouched
// elements, and hold one element more than the capacity ndim passed to the reader.
Read run(Which w, const std::string& content, int iformat, int ndim = 10) {
  Read x;
  const std::size_t cap = static_cast<std::size_t>(ndim) + 1;
  x.s.assign(cap, -99);
  x.d.assign(cap, -99);
  x.r.assign(cap, -99);
  x.bs.assign(cap, -99);
  x.bd.assign(cap, -99);
  x.id.assign(cap, -99);
  const std::string path = temp_file("etc.txt", content);
  EXPECT_EQ(fio::open(12, path, fio::Status::Old, fio::Action::Read), fio::kOk);
  switch (w) {
    case Which::Fs: retfs2ak(x.s.data(), x.d.data(), x.r.data(), x.id.data(), ndim, 12, x.ierr, x.n, iformat); break;
    case Which::Fp: retfp2ak(x.s.data(), x.d.data(), x.id.data(), ndim, 12, x.ierr, x.n, iformat); break;
    case Which::Fss:
      // This reader takes no format argument, so iformat has no effect for Fss.
      remfss02ak(x.s.data(), x.d.data(), x.r.data(), x.bs.data(), x.bd.data(), x.id.data(), ndim, 12, x.ierr, x.n);
      break;
  }
  // Frees unit 12 for the next call, as several tests call run() more than once.
  fio::close(12);
  x.out = fio::take_output(6);
  return x;
}

// The rake of a slip azimuth (degrees) on a plane, computed with vectors:
// the in-plane line trending along az, normal sense (descending).
double normal_rake_of_azimuth(double s, double d, double az) {
  // The line is where the fault plane meets the vertical plane through az: the cross product of
  // the two normals lies in both planes.
  const V3 n = down_normal(s * kD2R, d * kD2R);
  const V3 h{std::cos(az * kD2R), std::sin(az * kD2R), 0};
  V3 line = cross(n, cross(h, V3{0, 0, 1}));
  // z points down, so a negative z means the line climbs; turning it round gives the normal sense.
  if (line.z < 0) line = V3{-line.x, -line.y, -line.z};
  line = V3{line.x / norm(line), line.y / norm(line), line.z / norm(line)};
  // rake from the strike direction, positive upward
  const V3 u{std::cos(s * kD2R), std::sin(s * kD2R), 0};
  // The up-dip direction, opposite to down-dip, so a descending line gets a negative rake. For
  // strike 30, dip 60, azimuth 135 the line has -0.259 along strike and -1.932 up-dip, a rake of
  // about -97.6.
  const V3 up{std::sin(s * kD2R) * std::cos(d * kD2R), -std::cos(s * kD2R) * std::cos(d * kD2R), -std::sin(d * kD2R)};
  return std::atan2(dot(line, up), dot(line, u)) / kD2R;
}

TEST_F(EtcReadTest, FixedColumnsWithEndRecordAndSlipAzimuth) {
  // The pitch letter decides how the slip is read: with it blank, the second record uses azimuth
  // 135; with 'N' given, the third takes its pitch of 0 although the same azimuth is filled in. In
  // the first, 40 degrees from the south end of strike 30 in normal sense is -(180 - 40) = -140.
  const std::string file = ef(30, 60, 'E', 40, 'S', kBlank, 'N', 7, " xyz") +   // pitch from the backward end
                           ef(210, 60, 'E', 0, ' ', 135, 'N', 8) +              // slip azimuth 135
                           ef(30, 60, 'E', 0, 'N', 135, 'N', 999) +            // a pitch of 0 after all
                           end_record() + ef(100, 10, 'S', 10, 'E', kBlank, 'I', 11);  // never read
  const Read x = run(Which::Fs, file, 1);
  EXPECT_EQ(x.ierr, 0) << x.out;
  EXPECT_EQ(x.n, 3);
  EXPECT_EQ(x.out, "");
  EXPECT_EQ(x.s[0], 30.0f);
  EXPECT_EQ(x.d[0], 60.0f);
  EXPECT_EQ(x.r[0], -140.0f);
  EXPECT_EQ(x.s[1], 30.0f);  // 210 dipping east is 30 under the right-hand rule
  EXPECT_NEAR(x.r[1], normal_rake_of_azimuth(30, 60, 135), 2e-3);
  EXPECT_EQ(x.r[2], 0.0f);
  EXPECT_EQ(x.id[0], 7);
  EXPECT_EQ(x.id[1], 8);
  EXPECT_EQ(x.id[2], 999);
  EXPECT_EQ(x.s[3], -99.0f);  // nothing beyond the count
}

TEST_F(EtcReadTest, FixedColumnOutcomes) {
  struct Case {
    const char* what;
    std::string file;
    int ndim, ierr, n;
    std::vector<std::string> lines;  // what the reader reports
  };
  const std::string two = ef(30, 60, 'E', 40, 'S', kBlank, 'N', 1) + ef(40, 50, 'S', 20, 'N', kBlank, 'I', 2);
  // ierr 0 is a normal end, 1 means the data are kept but one was repaired or the end record is
  // absent, 2 means reading was abandoned and n counts the data before the bad one. A blank line
  // counts as a datum, hence n = 3. Stopping at capacity with a datum left gives a message but
  // still ierr 0.
  const Case cases[] = {
      {"end record first", end_record() + two, 10, 0, 0, {}},
      {"no end record", two, 10, 1, 2, {" Reached end of file without 450\n"}},
      {"blank line inside", two + "\n" + end_record(), 10, 1, 3, {" in data number      3\n"}},
      {"letters in a number column", two + "  4x0\n" + end_record(), 10, 2, 2,
       {" when trying to read      3 th data\n Unrecoverable error\n ==> ABORT FILE READING\n"}},
      {"capacity met by the data", two + end_record(), 2, 0, 2, {}},
      {"capacity with a datum left", two + two + end_record(), 2, 0, 2,
       {" data have not have been fully read\n Stopped at max nb of data =      2\n"}},
      {"capacity met, no end record", two, 2, 1, 2, {" Reached end of file without 450\n"}},
  };
  for (const Case& c : cases) {
    const Read x = run(Which::Fs, c.file, 1, c.ndim);
    EXPECT_EQ(x.ierr, c.ierr) << c.what << "\n" << x.out;
    EXPECT_EQ(x.n, c.n) << c.what;
    // An empty list demands silence from the reader; it does not mean the messages go unchecked.
    if (c.lines.empty()) {
      EXPECT_EQ(x.out, "") << c.what;
    }
    for (const std::string& l : c.lines) EXPECT_TRUE(contains(x.out, l)) << c.what << "\n" << x.out;
  }
  // Blanks after the data, without an end of line, are no datum cut short:
  // the file reads as it does without them.
  const Read plain = run(Which::Fs, two, 1), blanks = run(Which::Fs, two + "     ", 1);
  // Neither file has an end record, so both are expected to match the "no end record" case: ierr 1
  // and two data.
  EXPECT_EQ(blanks.ierr, plain.ierr);
  EXPECT_EQ(blanks.n, plain.n);
  EXPECT_EQ(blanks.out, plain.out);
  // Formats 1 (fixed columns) and 2 (free) are the ones read; 3 is refused before any datum is
  // stored, even though the file holds good records.
  const Read bad = run(Which::Fs, two, 3);
  EXPECT_EQ(bad.ierr, 2);
  EXPECT_EQ(bad.n, 0);
  EXPECT_TRUE(contains(bad.out, " incorrect format type\n iformat      3\n ==> NO ACTION\n")) << bad.out;
}

TEST_F(EtcReadTest, FreeRecordsSplitAzimuthAndOrdinary450) {
  // Free records may span lines, and text after the seventh item is dropped up to the end of that
  // line. The letter 'a' in place of a pitch letter marks the number before it as a slip azimuth.
  const std::string file =
      "  30.0\t60.0\t'E'\t40.0\t'S'\t'N'\t   7\n"
      "\n"
      " 450 30 N\n 20 'W' 'I' 12 extra values 1 2 3\n"  // over two lines; 450 is a strike
      " 210.0 60.0 E 135.0 a N 1000\n"                    // the slip azimuth 135
      "  90 40 'S' 30 'W' 'D' -5\n";
  const Read x = run(Which::Fs, file, 2);
  EXPECT_EQ(x.ierr, 0) << x.out;
  EXPECT_EQ(x.n, 4);
  EXPECT_FALSE(contains(x.out, "ERROR")) << x.out;
  EXPECT_TRUE(contains(x.out, " input strike out of [0,360[\n input strike =   450.00\n")) << x.out;
  EXPECT_EQ(x.r[0], -140.0f);
  // 450 - 360 = 90, which dips south; the letter N turns it to 270. West is then the forward end,
  // so pitch 20 with reverse sense gives 180 - 20 = 160.
  EXPECT_EQ(x.s[1], 270.0f);  // 450 reduced, dipping north
  EXPECT_EQ(x.r[1], 160.0f);
  EXPECT_EQ(x.id[1], 12);
  EXPECT_NEAR(x.r[2], normal_rake_of_azimuth(30, 60, 135), 2e-3);
  EXPECT_EQ(x.id[2], 1000);
  EXPECT_EQ(x.r[3], -150.0f);
  EXPECT_EQ(x.id[3], -5);
  // A strike of 450 in the first position of a last, short line: read as a
  // datum that the end of the file cuts short.
  const Read y = run(Which::Fs, file + " 450\n", 2);
  // The incomplete datum is not counted and leaves ierr at 0, unlike a fixed-column file that ends
  // without its 450 record.
  EXPECT_EQ(y.ierr, 0);
  EXPECT_EQ(y.n, 4);
  EXPECT_TRUE(contains(y.out, " Reached end of file inside datum      5\n")) << y.out;
}

TEST_F(EtcReadTest, FreeRecordOutcomes) {
  const std::string rec = " 30 60 E 40 S N 1\n";
  // Holds six good records; the unreadable one appended in the table below is the seventh.
  std::string seven;
  for (int i = 0; i < 6; ++i) seven += rec;
  struct Case {
    const char* what;
    std::string file;
    int ndim, ierr, n;
    std::vector<std::string> lines;
  };
  // Wrong letters are repaired and the datum kept (ierr 1), while text or an overflowing number in
  // a numeric position ends the reading (ierr 2). 1e39 is beyond the float maximum of about
  // 3.4e38. Blank lines after a full array are not a datum left over, so they bring no message.
  const Case cases[] = {
      {"empty", "", 10, 0, 0, {}},
      {"bad letters in data 2 and 4", rec + " 30 60 n 40 S N 2\n" + rec + " 30 60 E 40 S x 4\n", 10, 1, 4,
       {" in data number      2\n ==> ERROR in azimuth conversion\n",
        " in data number      4\n ==> ERROR in rake conversion\n"}},
      {"unreadable seventh", seven + " 30 sixty E 40 S N 7\n", 10, 2, 6, {" when trying to read      7 th data\n"}},
      {"second block", rec + rec + " 'Second title'\n 'strike'\n" + rec, 10, 2, 2, {" Unrecoverable error\n"}},
      {"too large a number", rec + " 1e39 60 E 40 S N 2\n", 10, 2, 1, {" when trying to read      2 th data\n"}},
      {"capacity met, blank lines after", rec + rec + "\n  \n", 2, 0, 2, {}},
      {"capacity with a datum left", rec + rec + rec, 2, 0, 2, {" Stopped at max nb of data =      2\n"}},
  };
  for (const Case& c : cases) {
    const Read x = run(Which::Fs, c.file, 2, c.ndim);
    EXPECT_EQ(x.ierr, c.ierr) << c.what << "\n" << x.out;
    EXPECT_EQ(x.n, c.n) << c.what;
    if (c.lines.empty()) {
      EXPECT_EQ(x.out, "") << c.what;
    }
    for (const std::string& l : c.lines) EXPECT_TRUE(contains(x.out, l)) << c.what << "\n" << x.out;
  }
  const Read bad = run(Which::Fs, "", 2);
  EXPECT_EQ(count_of(bad.out, "ERROR"), 0);
}

TEST_F(EtcReadTest, PlanesOnly) {
  // Strike 30 dips toward 120, the east side, so 'W' turns it to 210; strike 0 with 'W' becomes
  // 180 in the same way, even for a vertical plane.
  const Read f = run(Which::Fp, efp(30, 60, 'W', 5) + efp(0, 90, 'W', 6) + end_record(), 1);
  EXPECT_EQ(f.ierr, 0) << f.out;
  EXPECT_EQ(f.n, 2);
  EXPECT_EQ(f.s[0], 210.0f);
  EXPECT_EQ(f.s[1], 180.0f);
  EXPECT_EQ(f.d[1], 90.0f);
  EXPECT_EQ(f.id[1], 6);
  EXPECT_EQ(f.r[0], -99.0f);  // no rake column is touched
  const Read m = run(Which::Fp, " 30.5 60 'W' 5\n 120 20 N 6\n", 2);
  EXPECT_EQ(m.ierr, 0) << m.out;
  EXPECT_EQ(m.n, 2);
  EXPECT_EQ(m.s[0], 210.5f);
  EXPECT_EQ(m.s[1], 300.0f);
  // Without the 450 record the fixed-column plane reader also reports ierr 1.
  const Read e = run(Which::Fp, efp(30, 60, 'W', 5), 1);
  EXPECT_EQ(e.ierr, 1);
}

TEST_F(EtcReadTest, BeddingRecords) {
  const Read x = run(Which::Fss,
                     " 30 60 E 40 S N 1 120 20 N\n"
                     " 90 95 E 95 'x' 'y' 2 90 10 E\n",  // plane, rake and bedding all repaired
                     2);
  EXPECT_EQ(x.ierr, 1);
  EXPECT_EQ(x.n, 2);
  EXPECT_EQ(x.r[0], -140.0f);
  EXPECT_EQ(x.bs[0], 300.0f);
  EXPECT_EQ(x.bd[0], 20.0f);
  // Quadrant E lies along strike 90 and cannot name a dip side, so the bedding strike is kept as
  // given and the fault lies in the letter.
  EXPECT_EQ(x.bs[1], 90.0f);
  EXPECT_EQ(x.bd[1], 10.0f);
  // Several parts of the second record need repair, yet its number is announced once, ahead of the
  // individual errors.
  EXPECT_EQ(count_of(x.out, " in data number"), 1) << x.out;
  EXPECT_TRUE(contains(x.out, " in data number      2\n ==> ERROR in fault azimuth conversion\n"
                              " ==> ERROR has been recovered\n ==> by modifying the data\n"
                              " ==> INPUT FILE NEEDS CORRECTIONS\n"))
      << x.out;
}

}  // namespace
}  // namespace qov::faulttest
