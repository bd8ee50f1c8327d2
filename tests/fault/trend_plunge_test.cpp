// Trend-plunge fault files: rakes and senses against vector geometry, the two
// tables, both column orders, bad and non-finite values, split records, capacity.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

using TrendPlungeTest = FaultTest;

struct Read {
  std::vector<float> strike, dip, rake;
  std::vector<int> id;
  int n = -7, ierr = -7;
  std::string out;
};

// Reads the file content as the fault input menu does: unit 12, output arrays
// of the set's capacity (filled with markers beforehand).
Read read_tp(const std::string& content, int iformat, int ndim = 3000) {
  Read r;
  r.strike.assign(kMaxFs, -99.0f);
  r.dip.assign(kMaxFs, -99.0f);
  r.rake.assign(kMaxFs, -99.0f);
  r.id.assign(kMaxFs, -99);
  const std::string path = temp_file("tp.txt", content);
  EXPECT_EQ(fio::open(12, path, fio::Status::Old, fio::Action::Read), fio::kOk);
  rtpfs2ak(r.strike.data(), r.dip.data(), r.rake.data(), r.id.data(), r.n, r.ierr, ndim, 12, iformat);
  fio::close(12);
  r.out = fio::take_output(6);
  return r;
}

bool has(const std::string& s, const std::string& what) { return s.find(what) != std::string::npos; }
int count(const std::string& s, const std::string& what) {
  int n = 0;
  for (std::size_t k = s.find(what); k != std::string::npos; k = s.find(what, k + 1)) ++n;
  return n;
}

// A rejected-data row as C formatting writes its fields.
std::string rejected_row(int i, double dd, double d, double tr, double pl, const char* mvt, const char* id,
                         const char* comment) {
  char b[200];
  std::snprintf(b, sizeof b, " %4d %6.1f %5.1f %6.1f %5.1f %s %s %-30s FIX ERROR\n", i, dd, d, tr, pl, mvt, id,
                comment);
  return b;
}
// A summary row and a continuation line.
std::string summary_row(int k, int i, double dd, double d, double tr, double pl, int mvt, int id, double dz,
                        double pls, double asp, const char* comment, const char* todo) {
  char b[200];
  std::snprintf(b, sizeof b, " %4d %4d %5.1f %4.1f %5.1f %4.1f %1d %5d %6.1f %5.1f %4.1f %-37s %-9s\n", k, i, dd, d,
                tr, pl, mvt, id, dz, pls, asp, comment, todo);
  return b;
}
std::string continuation(const char* comment, const char* todo) {
  char b[200];
  std::snprintf(b, sizeof b, "%59s%-37s %-9s\n", "", comment, todo);
  return b;
}

const std::string kDash79 = " " + std::string(79, '-') + "\n";
const std::string kDash105 = " " + std::string(105, '-') + "\n";
const std::string kRejectedHead = kDash79 + "          REJECTED ERRONEOUS INPUT DATA\n" +
                                  "     SHOULD CORRECT THE INPUT FILE MANUALLY\n" + kDash79 +
                                  " #inp  dipaz   dip  trend plungmvt   id comment" + std::string(24, ' ') + "to do\n" +
                                  kDash79;
const std::string kSummaryHead =
    kDash105 + "    ACCEPTED INPUT DATA: SUMMARY OF PROBLEMS\n" + "   ERRONEOUS DATA ARE AUTOMATICALLY CORRECTED\n" +
    "   YET SHOULD CORRECT THE INPUT FILE MANUALLY\n" + kDash105 +
    " #inp = input file data #   #sto = stored index #\n" + " Asp = (slip,plane) angle   Dazim = trend - strike\n" +
    " Asp threshold 1 =      3.000\n" + " Asp threshold 2 =     10.000\n" +
    " Calculations rely on plunge for dip > 60 deg\n" + "                      trend  for dip < 60 deg\n" + kDash105 +
    " #sto #inp dipdi  dip trend plunmvt   id  Dazim plung  Asp comment" + std::string(31, ' ') + "to do\n";

// Faults of known strike, dip and rake written as dip direction, dip, trend and
// plunge of the downward end of the slip line, with the movement type that
// the sense of slip needs.
TEST_F(TrendPlungeTest, RakesAndSensesAgainstVectorGeometry) {
  struct Fault {
    double dipdir, dip, rake;  // degrees
    int mvt;
  };
  const Fault faults[] = {
      {120, 70, 60, 1},    {120, 70, -60, 2},   {200, 35, 110, 1},  {200, 35, -110, 2}, {-30, 80, 150, 3},
      {10, 80, -150, 3},   {10, 45, -30, 4},    {300, 25, 20, 4},   {300, 88, 95, 1},   {45, 62, -85, 2},
      {45, 58, 170, 3},    {90, 75, 35, 4},
  };
  std::string file;
  for (const Fault& f : faults) {
    const double s = (f.dipdir - 90) * kD2R, d = f.dip * kD2R;
    V3 v = slip_vector(s, d, f.rake * kD2R);
    if (v.z < 0) v = {-v.x, -v.y, -v.z};  // the downward end of the line
    char b[120];
    std::snprintf(b, sizeof b, "%.6f %.6f %.6f %.6f %d %d\n", f.dipdir, f.dip, std::atan2(v.y, v.x) / kD2R,
                  std::asin(v.z) / kD2R, f.mvt, static_cast<int>(&f - faults) + 1);
    file += b;
  }
  const Read g = read_tp(file, 1);
  EXPECT_EQ(g.ierr, 0) << g.out;
  ASSERT_EQ(g.n, 12);
  for (int k = 0; k < g.n; ++k) {
    const Fault& f = faults[k];
    SCOPED_TRACE(k + 1);
    double s = std::fmod(f.dipdir - 90 + 720, 360.0);
    EXPECT_NEAR(g.strike[k], s * kD2R, 1e-5);
    EXPECT_GE(g.strike[k], 0.0f);
    EXPECT_LT(g.strike[k], static_cast<float>(2 * kPi));
    EXPECT_NEAR(g.dip[k], f.dip * kD2R, 1e-6);
    // The stored rake gives back the slip vector.
    const V3 want = slip_vector(s * kD2R, f.dip * kD2R, f.rake * kD2R);
    const V3 got = slip_vector(g.strike[k], g.dip[k], g.rake[k]);
    EXPECT_LT(norm(got - want), 1e-3);
    EXPECT_EQ(g.id[k], k + 1);
  }
  EXPECT_EQ(g.strike[12], -99.0f);  // nothing beyond the count
  EXPECT_TRUE(has(g.out, kSummaryHead + kDash105)) << g.out;  // no rows
  EXPECT_FALSE(has(g.out, "rtpfs2ak"));  // no frame
  EXPECT_TRUE(has(g.out, " Reading input file begins\n Reading from input file is complete\n"
                         " Last read line =      12\n"));
}

// Dip direction 30, trend 300: Dazim 0, slip along the strike. A reverse datum
// along the strike is reversed to Dazim 180 (rake pi on a steep plane).
TEST_F(TrendPlungeTest, SlipAlongTheStrikeLine) {
  const Read r = read_tp("30 40 300 0 4 1\n30 70 300 0 1 2\n-30 50 240 0 2 3\n", 1);
  EXPECT_EQ(r.ierr, 0) << r.out;
  ASSERT_EQ(r.n, 3);
  EXPECT_EQ(r.rake[0], 0.0f);
  EXPECT_EQ(r.rake[1], anglerad.pi);
  EXPECT_NEAR(r.strike[2], 240 * kD2R, 1e-5);
  EXPECT_EQ(r.rake[2], 0.0f);
}

// A vertical slip line has no trend: a datum of plunge 90 is read at any
// trend, and the same at every trend, as the dip line: down it for a normal
// datum and up it for a reverse one, on a vertical plane and on any other
// (where the plunge is steeper than the dip, which is told). The
// strike-slip movement types, which a line without a horizontal part cannot
// follow, take it down. A line off the vertical by more than the rounding
// keeps its trend and the checks of it.
TEST_F(TrendPlungeTest, AVerticalSlipIsReadAtAnyTrendAsTheDipLine) {
  const double dipdirs[] = {0, 45, 90, 135, 180, 225, 270, 315, -30, 359.9};
  const double trends[] = {0, 30, 90, 150, 180, 210, 270, 330, 359.9};
  for (const double dip : {90.0, 89.99, 75.0, 30.0, 0.0}) {
    SCOPED_TRACE(testing::Message() << "dip " << dip);
    std::string file;
    struct Datum {
      double dipdir, trend;
      int mvt;
    };
    std::vector<Datum> data;
    for (const double dd : dipdirs) {
      for (const double t : trends) {
        for (const int mvt : {1, 2, 3, 4}) {
          data.push_back({dd, t, mvt});
          char b[100];
          std::snprintf(b, sizeof b, "%g %g %g 90 %d %d\n", dd, dip, t, mvt, static_cast<int>(data.size()));
          file += b;
        }
      }
    }
    const Read r = read_tp(file, 1);
    EXPECT_FALSE(has(r.out, "REJECTED")) << r.out;
    EXPECT_FALSE(has(r.out, "Conflicting movement")) << r.out;
    EXPECT_EQ(r.ierr, dip == 90.0 ? 0 : 1);  // a plunge steeper than the dip is an error
    ASSERT_EQ(r.n, static_cast<int>(data.size()));
    for (int k = 0; k < r.n; ++k) {
      const Datum& d = data[static_cast<std::size_t>(k)];
      SCOPED_TRACE(testing::Message() << "dip direction " << d.dipdir << " trend " << d.trend << " type " << d.mvt);
      const double s = (d.dipdir - 90) * kD2R;
      EXPECT_LT(refgeo::angdiff(r.strike[k], s), 1e-5);
      const V3 down = refgeo::dip_dir(s, dip * kD2R);
      const V3 want = d.mvt == 1 ? -1.0 * down : down;
      EXPECT_LT(norm(slip_vector(r.strike[k], r.dip[k], r.rake[k]) - want), 2e-6);
    }
  }
  // Off the vertical by more than the rounding, a trend on the up-dip side
  // is refused, and one along the strike line keeps its sense.
  for (const char* rec : {"180 90 0 89.99 2 1\n", "180 90 0 89.9999 2 1\n", "135 60 300 89.999 1 1\n"}) {
    SCOPED_TRACE(rec);
    const Read r = read_tp(rec, 1);
    EXPECT_EQ(r.n, 0);
    EXPECT_EQ(r.ierr, 1);
    EXPECT_TRUE(has(r.out, "Trend - strike out of [0,180]")) << r.out;
  }
  const Read r = read_tp("90 90 0 89.99 1 1\n", 1);
  ASSERT_EQ(r.n, 1);
  EXPECT_TRUE(has(r.out, "Conflicting movement")) << r.out;
}

// Values too wide for their columns (an id of six digits, a movement type of
// two characters) widen the field rather than show asterisks.
TEST_F(TrendPlungeTest, RejectedDataAreListedWithTheirCodes) {
  const Read r = read_tp(
      "30 40 30 40 2 1\n"
      "30 90.5 30 40 2 2\n"
      "30 40 30 -1 2 123456\n"
      "30 40 210 0 2 4\n"
      "30 40 30 20 12 5\n"
      "30 40 30 20 -1 6\n"
      "-30 90 -30 90 1 7\n",
      1);
  EXPECT_EQ(r.ierr, 1);
  ASSERT_EQ(r.n, 2);
  EXPECT_EQ(r.id[0], 1);
  EXPECT_EQ(r.id[1], 7);
  EXPECT_NEAR(r.rake[0], -kPi / 2, 1e-5);  // down the dip: normal
  EXPECT_NEAR(r.rake[1], kPi / 2, 1e-5);   // vertical plane, slip up: reverse
  EXPECT_NEAR(r.strike[1], 240 * kD2R, 1e-5);
  const std::string table = kRejectedHead + rejected_row(2, 30, 90.5, 30, 40, "2", "    2", "Dip out of [0,90]") +
                            rejected_row(3, 30, 40, 30, -1, "2", "123456", "Plunge out of [0,90]") +
                            rejected_row(4, 30, 40, 210, 0, "2", "    4", "Trend - strike out of [0,180]") +
                            rejected_row(5, 30, 40, 30, 20, "12", "    5", "Movement type out of [1,4]") +
                            rejected_row(6, 30, 40, 30, 20, "-1", "    6", "Movement type out of [1,4]") + kDash79 +
                            " " + std::string(50, '*') + "\n";
  EXPECT_TRUE(has(r.out, table)) << r.out;
  EXPECT_EQ(count(r.out, " rtpfs2ak "), 1);  // no frame round the summary
  EXPECT_TRUE(has(r.out, kSummaryHead + kDash105));
}

// A corrected plunge, a slip moderately off its plane, an error case
// with a continuation line, and a plunge and slip both severe.
TEST_F(TrendPlungeTest, SummaryRowsFramesAndFlags) {
  struct Case {
    const char* record;
    int ierr;
    const char* frame;  // "ERROR", "WARNING"
    std::string lines;
    double rake;  // degrees
  };
  const Case cases[] = {
      {"90 30 90 35 1 11", 1, "ERROR",
       summary_row(1, 1, 90, 30, 90, 35, 1, 11, -90, -30, 0, "Plunge moderately out of [0,dip]", "FIX ERROR"), 90},
      {"90 50 90 45 2 12", 0, "WARNING",
       summary_row(1, 1, 90, 50, 90, 45, 2, 12, 90, 45, 5, "Slip moderately out of plane", "VERIFY"), -90},
      // Reversed to Dazim -30 with plunge 0: up-dip side without rising.
      {"90 70 150 0 1 13", 1, "ERROR",
       summary_row(1, 1, 90, 70, 150, 0, 1, 13, -30, 0, 28.0, "Slip severely out of plane", "FIX ERROR") +
           continuation("Conflicting movement and strike/trend", "FIX ERROR"),
       0},
      {"90 70 10 85 2 14", 1, "ERROR",
       summary_row(1, 1, 90, 70, 10, 85, 2, 14, 10, 70, 15.4, "Plunge severely out of [0,dip]", "FIX ERROR") +
           continuation("Slip severely out of plane", "FIX ERROR"),
       -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const Read r = read_tp(std::string(c.record) + "\n", 1);
    EXPECT_EQ(r.ierr, c.ierr);
    ASSERT_EQ(r.n, 1);
    EXPECT_NEAR(r.rake[0], c.rake * kD2R, 1e-4);
    const std::string frame_end = c.frame[0] == 'E' ? " " + std::string(50, '*') : " " + std::string(50, '/');
    EXPECT_TRUE(has(r.out, kSummaryHead + c.lines + kDash105 + frame_end + "\n")) << r.out;
    EXPECT_TRUE(has(r.out, std::string(" ") + c.frame + " "));
    EXPECT_FALSE(has(r.out, "REJECTED"));
  }
}

TEST_F(TrendPlungeTest, DapColumnOrderReadsAsAdtp) {
  const std::string adtp = "90 30 90 35 1 11\n120 95 10 20 2 12\n200 40 290 10 2 13\n";
  const std::string dapt = "30 90 35 90 1 11\n95 120 20 10 2 12\n40 200 10 290 2 13\n";
  const Read a = read_tp(adtp, 1), b = read_tp(dapt, 2);
  EXPECT_EQ(a.ierr, 1);
  EXPECT_EQ(b.ierr, 1);
  ASSERT_EQ(b.n, 2);
  EXPECT_EQ(b.out, a.out);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(b.strike[k], a.strike[k]);
    EXPECT_EQ(b.dip[k], a.dip[k]);
    EXPECT_EQ(b.rake[k], a.rake[k]);
  }
  EXPECT_NEAR(b.strike[1], 110 * kD2R, 1e-5);
  EXPECT_TRUE(has(b.out, rejected_row(2, 120, 95, 10, 20, "2", "   12", "Dip out of [0,90]")));
  EXPECT_TRUE(has(b.out, summary_row(1, 1, 90, 30, 90, 35, 1, 11, -90, -30, 0, "Plunge moderately out of [0,dip]",
                                     "FIX ERROR")));
}

TEST_F(TrendPlungeTest, UnreadableDatumEndsTheReading) {
  const std::string good = "90 50 90 50 2 1\n";
  const Read r = read_tp(good + good + good + good + "90 50 90 50 x 5\n" + good, 1);
  EXPECT_EQ(r.ierr, 1);
  EXPECT_EQ(r.n, 4);
  EXPECT_TRUE(has(r.out, " Last read line =       4\n Error when trying to read the      5 th data line\n"
                         " Unrecoverable error\n ===> ABORTING FILE READING\n ===> INPUT IS INCOMPLETE\n"))
      << r.out;
  EXPECT_TRUE(has(r.out, kRejectedHead + kDash79));  // the table without rows
  EXPECT_FALSE(has(r.out, "Reading from input file is complete"));

  const Read f = read_tp("90 50 90 50 x 1\n" + good, 1);
  EXPECT_EQ(f.ierr, 2);
  EXPECT_EQ(f.n, -7);  // count not written
  EXPECT_TRUE(has(f.out, " END OF INPUT:\n NO DATA HAVE BEEN READ\n"));
  EXPECT_FALSE(has(f.out, "SUMMARY"));

  // The end of the file before the first datum: nothing read, told apart
  // from a datum that cannot be read.
  for (const char* content : {"\n\n", "90 50 90\n"}) {
    const Read e = read_tp(content, 1);
    EXPECT_EQ(e.ierr, 3) << content;
    EXPECT_EQ(e.n, -7);
    EXPECT_TRUE(has(e.out, "NO DATA HAVE BEEN READ"));
  }
}

TEST_F(TrendPlungeTest, DatumOverTwoLinesAndExtraValues) {
  const Read r = read_tp("90 50\n\n 90 45\t2 12 77 88\n\n90,30,90,28,2,13\n90 30 90\n", 1);
  // Datum 1 is 5 degrees off its plane (a warning only); datum 3, cut short
  // by the end of the file, is dropped with a warning, without changing the flag.
  EXPECT_EQ(r.ierr, 0);
  EXPECT_TRUE(has(r.out, " WARNING "));
  ASSERT_EQ(r.n, 2);
  EXPECT_EQ(r.id[0], 12);
  EXPECT_EQ(r.id[1], 13);
  EXPECT_NEAR(r.dip[1], 30 * kD2R, 1e-6);
  EXPECT_TRUE(has(r.out, " Last read line =       2\n"));
  EXPECT_TRUE(has(r.out, " Reached end of file inside datum      3\n ==> INCOMPLETE DATUM IGNORED\n")) << r.out;
}

// A value that is not a finite number (an overflow of a real, Infinity, NaN,
// in any case and sign) in any of the four angles is an unreadable datum:
// the reading ends there with the data before it kept.
TEST_F(TrendPlungeTest, ValuesThatAreNotFiniteAreUnreadableData) {
  const std::string good = "90 50 90 50 2 1\n";
  for (const char* bad : {"90 1e39 90 45 2 2", "90 NaN 90 45 2 2", "90 50 90 nan 2 2", "90 50 90 -1e39 2 2",
                          "inf 50 90 45 2 2", "90 50 -Infinity 45 2 2", "1e39 50 1e39 45 2 2", "90 50 INF 45 2 2",
                          "-nan 50 90 45 2 2"}) {
    SCOPED_TRACE(bad);
    const Read r = read_tp(good + bad + "\n" + good, 1);
    EXPECT_EQ(r.ierr, 1);
    EXPECT_EQ(r.n, 1);
    EXPECT_TRUE(has(r.out, " Last read line =       1\n Error when trying to read the      2 th data line\n"
                           " Unrecoverable error\n ===> ABORTING FILE READING\n ===> INPUT IS INCOMPLETE\n"))
        << r.out;
    EXPECT_TRUE(has(r.out, kRejectedHead + kDash79)) << r.out;  // nothing rejected: it was never read
    for (const char* shown : {"Inf", "inf", "NaN", "nan", "INF", "NAN"}) EXPECT_FALSE(has(r.out, shown)) << shown;
    EXPECT_NEAR(r.dip[0], 50 * kD2R, 1e-6);
    EXPECT_EQ(r.strike[1], -99.0f);
  }
}

TEST_F(TrendPlungeTest, WrongFormatIsRefused) {
  const Read r = read_tp("90 50 90 50 2 1\n", 3);
  EXPECT_EQ(r.ierr, 2);
  EXPECT_EQ(r.n, 0);
  EXPECT_TRUE(has(r.out, " incorrect format type\n iformat      3\n ==> NO ACTION\n")) << r.out;
  EXPECT_FALSE(has(r.out, "Reading input file begins"));
}

// Only a further datum after the capacity means that the file was cut.
TEST_F(TrendPlungeTest, CapacityWarnsOnlyWhenMoreDataFollow) {
  struct Case {
    int ndata, ndim;
    const char* tail;
    int n, ierr;
    bool warned;
  };
  const Case cases[] = {
      {2999, 3000, "", 2999, 0, false}, {3000, 3000, "", 3000, 0, false}, {3000, 3000, "\n  \n\t\n", 3000, 0, false},
      {3001, 3000, "", 3000, 1, true},  {3001, 5000, "", 3000, 1, true},  {4, 3, "", 3, 1, true},
      {3, 3, "\n", 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ndata << " data, capacity " << c.ndim);
    std::string file;
    file.reserve(static_cast<std::size_t>(c.ndata) * 20);
    for (int i = 1; i <= c.ndata; ++i) file += "90 50 90 50 2 " + std::to_string(i) + "\n";
    const Read r = read_tp(file + c.tail, 1, c.ndim);
    EXPECT_EQ(r.n, c.n);
    EXPECT_EQ(r.ierr, c.ierr);
    EXPECT_EQ(r.id[static_cast<std::size_t>(c.n) - 1], c.n);
    char b[200];
    std::snprintf(b, sizeof b, " Last read line =  %6d\n Stopped at max nb of data = %6d\n"
                  " ===> DATA ARE MOST PROBABLY NOT FULLY READ\n", c.n, c.n);
    EXPECT_EQ(has(r.out, b), c.warned);
    std::snprintf(b, sizeof b, " Reading from input file is complete\n Last read line =  %6d\n", c.n);
    EXPECT_EQ(has(r.out, b), !c.warned);
    EXPECT_EQ(has(r.out, "REJECTED"), c.warned);  // the flag 1 brings the empty table
  }
}

}  // namespace
}  // namespace qov::faulttest
