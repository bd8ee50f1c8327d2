// The thirteen written fault layouts: golden files made by gfortran from the
// same data, an independent parse of the TAB tables and of the EF/EFP columns,
// the read-back of the Etchecopar layouts, and what the block writer refuses.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

struct Datum {
  float s1 = 0, d1 = 0, r1 = 0;  // plane 1 (the only plane of types 100 and 400), degrees
  float s2 = 0, d2 = 0, r2 = 0;  // plane 2 (the rotated plane of type 200)
  float bs = 0, bd = 0;          // bedding (type 200)
  float x = 0, y = 0, z = 0;
  int id = 0;
  const char* label = "";
};

Datum sdr(float s, float d, float r, int id) { return {s, d, r, 0, 0, 0, 0, 0, 0, 0, 0, id}; }
Datum sd(float s, float d, int id) { return sdr(s, d, 0, id); }
Datum rotated(float s1, float d1, float r1, float bs, float bd, float s2, float d2, float r2, int id) {
  return {s1, d1, r1, s2, d2, r2, bs, bd, 0, 0, 0, id};
}
Datum planes(float s1, float d1, float r1, float s2, float d2, float r2, float x, float y, float z, int id,
             const char* label) {
  return {s1, d1, r1, s2, d2, r2, 0, 0, x, y, z, id, label};
}

// The data sets of the golden files (tests/data/make_fault_layout_fixtures.f90).
const std::vector<Datum> kSet100 = {
    sdr(359.96f, 45.0f, 30.0f, 1),     sdr(44.96f, 60.0f, -100.0f, 999),  sdr(22.5f, 44.5f, 30.5f, 1000),
    sdr(200.04f, 89.96f, -180.0f, 3000), sdr(90.0f, 30.0f, 179.96f, 12345), sdr(314.96f, 10.0f, 44.96f, -1000),
};
const std::vector<Datum> kSet400 = {
    sd(359.6f, 30.0f, -99), sd(0.04f, 45.0f, 1), sd(314.96f, 20.0f, 999), sd(22.5f, 44.5f, 1000),
    sd(100.0f, 90.0f, -1000),
};
const std::vector<Datum> kSet200 = {
    rotated(10.0f, 20.0f, 30.0f, 359.96f, 5.0f, 100.0f, 40.0f, -90.0f, 1),
    rotated(350.04f, 70.0f, -179.96f, 90.0f, 15.0f, 0.04f, 89.96f, 180.0f, 10000),
};
const std::vector<Datum> kSet300 = {
    planes(359.96f, 45.0f, -90.0f, 180.0f, 45.0f, -90.0f, 12.5f, -3.25f, 10.0f, 1, "North's fault"),
    planes(30.0f, 60.0f, 120.5f, 160.3f, 40.0f, 50.2f, 1234567.5f, -123456.7f, 0.0f, 2, ""),
    planes(120.0f, 80.0f, -10.0f, 211.5f, 80.2f, -169.9f, -0.5f, 99999.99f, 654321.0f, 10000, "  a b "),
};

// Switches the set to the type and fills it (angles stored in radians).
void load(int id, const std::vector<Datum>& data, const char* title = "  North's block ") {
  int t = id == 200 ? 150 : id;
  fstype(t, 1);
  if (id == 200) {
    t = 200;
    fstype(t, 11);
  }
  FsBlk1& b = fsblk1;
  ASSERT_EQ(b.idtypfs(b.itypfs), id);
  for (int i = 1; i <= static_cast<int>(data.size()); ++i) {
    const Datum& d = data[static_cast<std::size_t>(i - 1)];
    auto put = [&](int v, float value) { b.rfs(i, fscol(v)) = value; };
    put(b.ivazi(1), rad(d.s1));
    put(b.ivdip(1), rad(d.d1));
    put(b.ivrak(1), rad(d.r1));
    if (b.nmultfs == 2) {
      put(b.ivazi(2), rad(d.s2));
      put(b.ivdip(2), rad(d.d2));
      put(b.ivrak(2), rad(d.r2));
    }
    if (id == 200) {
      put(b.ivazstratfs, rad(d.bs));
      put(b.ivdipstratfs, rad(d.bd));
    }
    const float cc[3] = {d.x, d.y, d.z};
    for (int k = 1; k <= b.nccfs; ++k) put(b.ivccfs(k), cc[k - 1]);
    b.ifs(i, fscol(b.ividfs)) = d.id;
    fsblk2.cfs(i) = d.label;
  }
  b.nfs = static_cast<int>(data.size());
  fsblk2.titfs = title;
  fsblk2.filfs = "north.txt";
}

const std::vector<Datum>& set_of(int id) {
  if (id == 100) return kSet100;
  if (id == 400) return kSet400;
  if (id == 200) return kSet200;
  return kSet300;
}

struct Layout {
  int id, ifmt;
  bool tabs;  // a TAB-separated layout (tables, EM, EMP)
};
constexpr Layout kThirteen[] = {{100, 1, true}, {100, 2, true}, {100, 3, true}, {100, 4, false}, {200, 1, true},
                                {300, 1, true}, {313, 1, true}, {320, 1, true}, {323, 1, true}, {400, 1, true},
                                {400, 2, true}, {400, 3, true}, {400, 4, false}};

class FsLayoutTest : public FaultTest {
 protected:
  // One block of the layout, as written on a unit collecting its output.
  static std::string block(int id, int ifmt, int* ier_out = nullptr) {
    fio::attach_output_buffer(57);
    int ier = -1;
    fswriteblock(id, ifmt, 57, ier);
    if (ier_out) *ier_out = ier;
    else EXPECT_EQ(ier, 0) << id << "/" << ifmt;
    std::string text = fio::take_output(57);
    fio::close(57);
    return text;
  }
};

TEST_F(FsLayoutTest, EveryLayoutMatchesItsGoldenFile) {
  for (const Layout& l : kThirteen) {
    SCOPED_TRACE(std::to_string(l.id) + "/" + std::to_string(l.ifmt));
    load(l.id, set_of(l.id));
    output();
    const std::string text = block(l.id, l.ifmt);
    const std::string golden = file_text(
        data_file("fault_layouts/layout_" + std::to_string(l.id) + "_" + std::to_string(l.ifmt) + ".txt"));
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(text, golden);
    EXPECT_FALSE(contains(text, "*"));
    // Only EF and EFP change ids, and say how many in one warning.
    const std::string out = output();
    const int changed = l.ifmt == 4 ? 2 + 2 * (l.id == 100) : 0;
    if (changed == 0) {
      EXPECT_EQ(out, "");
    } else {
      EXPECT_TRUE(contains(out, " IDS OUTSIDE [-99,999] IN COLUMNS 70-72 =      " + std::to_string(changed) +
                                    "\n ==> WRITTEN AS ID MODULO 1000 (0 TO 999)\n"))
          << out;
      EXPECT_EQ(out.find("WARNING"), out.rfind("WARNING"));
    }
  }
}

// Every record of a TAB layout has as many fields as the names line has
// names; the fields are numbers or quoted texts, and the quoted texts are
// well formed (apostrophes doubled inside).
TEST_F(FsLayoutTest, TabLayoutsHaveOneFieldPerColumnName) {
  for (const Layout& l : kThirteen) {
    if (!l.tabs) continue;
    SCOPED_TRACE(std::to_string(l.id) + "/" + std::to_string(l.ifmt));
    load(l.id, set_of(l.id));
    const std::vector<std::string> lines = lines_of(block(l.id, l.ifmt));
    ASSERT_EQ(lines.size(), 2 + set_of(l.id).size());
    const std::size_t nnames = split_tabs(lines[1]).size();
    EXPECT_GE(nnames, 2u);
    for (std::size_t r = 1; r < lines.size(); ++r) {
      const std::vector<std::string> f = split_tabs(lines[r]);
      EXPECT_EQ(f.size(), nnames) << lines[r];
      for (std::string v : f) {
        // Numbers are right-aligned; one blank starts the names line and the table records.
        const std::size_t first = v.find_first_not_of(' ');
        v = first == std::string::npos ? std::string() : v.substr(first);
        if (!v.empty() && v[0] == '\'') {
          ASSERT_GE(v.size(), 2u) << v;
          EXPECT_EQ(v.back(), '\'');
          const std::string body = v.substr(1, v.size() - 2);
          for (std::size_t k = 0; k < body.size(); ++k) {
            if (body[k] == '\'') {
              ASSERT_LT(k + 1, body.size()) << v;
              EXPECT_EQ(body[k + 1], '\'') << v;
              ++k;
            }
          }
        } else {
          char* end = nullptr;
          std::strtod(v.c_str(), &end);
          EXPECT_TRUE(!v.empty() && *end == '\0') << "[" << v << "] in " << lines[r];
        }
      }
    }
  }
}

// The same count by awk, which knows nothing of the program.
TEST_F(FsLayoutTest, AwkFindsAsManyFieldsAsNames) {
  for (const Layout& l : kThirteen) {
    if (!l.tabs) continue;
    load(l.id, set_of(l.id));
    const std::string path = temp_file("awk.txt", block(l.id, l.ifmt));
    const std::string cmd =
        "awk -F'\\t' 'NR==2{n=NF} NR>2 && NF!=n{bad++} END{print n, NR-2, bad+0}' '" + path + "'";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    int n = -1, nrec = -1, bad = -1;
    ASSERT_EQ(std::fscanf(p, "%d %d %d", &n, &nrec, &bad), 3);
    pclose(p);
    EXPECT_EQ(bad, 0) << l.id << "/" << l.ifmt;
    EXPECT_EQ(nrec, static_cast<int>(set_of(l.id).size()));
    remove_temp_files();
  }
}

// Half away from zero, then into [0, 360).
int whole(double deg) { return static_cast<int>(std::floor(std::fabs(deg) + 0.5)) * (deg < 0 ? -1 : 1); }
int whole_azimuth(double deg) { return ((whole(deg) % 360) + 360) % 360; }
char cardinal(double az) {
  az = std::fmod(std::fmod(az, 360.0) + 360.0, 360.0);
  return az < 45 ? 'N' : az < 135 ? 'E' : az < 225 ? 'S' : az < 315 ? 'W' : 'N';
}

// The fixed columns of EF and EFP, field by field, against values worked out
// here from the degrees of the data.
TEST_F(FsLayoutTest, EtchecoparColumnsByPosition) {
  for (const int id : {100, 400}) {
    const std::vector<Datum>& data = set_of(id);
    load(id, data);
    const std::vector<std::string> lines = lines_of(block(id, 4));
    ASSERT_EQ(lines.size(), data.size() + 2);
    EXPECT_EQ(lines[0], " North's block");
    EXPECT_EQ(lines.back(), "  450");
    for (std::size_t k = 0; k < data.size(); ++k) {
      const std::string& r = lines[k + 1];
      const Datum& d = data[k];
      SCOPED_TRACE(r);
      ASSERT_EQ(r.size(), 72u);
      // Columns 1-2, 6-9, 12-16, 18-20, 23-25, 27-34 and 36-69 blank.
      for (std::size_t c = 1; c <= 72; ++c) {
        const bool field = (c >= 3 && c <= 5) || (c >= 10 && c <= 11) || c == 17 || (c >= 70 && c <= 72) ||
                           (id == 100 && ((c >= 21 && c <= 22) || c == 26 || c == 35));
        if (!field) {
          EXPECT_EQ(r[c - 1], ' ') << "column " << c;
        }
      }
      const int strike = whole_azimuth(d.s1);
      EXPECT_EQ(std::atoi(r.substr(2, 3).c_str()), strike);
      EXPECT_EQ(std::atoi(r.substr(9, 2).c_str()), whole(d.d1));
      EXPECT_EQ(r[16], cardinal(strike + 90.0));
      const int nb = d.id >= -99 && d.id <= 999 ? d.id : ((d.id % 1000) + 1000) % 1000;
      EXPECT_EQ(std::atoi(r.substr(69, 3).c_str()), nb);
      if (id == 100) {
        // The rake sectors of the Etchecopar notation, taken for the rake
        // that the whole pitch stands for.
        const double rk = d.r1 <= -180.0f ? d.r1 + 360.0 : d.r1;
        const int pw = whole(rk < -90 ? 180 + rk : rk < 0 ? -rk : rk < 90 ? rk : 180 - rk);
        double rw = rk < -90 ? pw - 180.0 : rk < 0 ? -pw : rk < 90 ? pw : 180.0 - pw;
        if (rw <= -180.0) rw += 360.0;
        const bool from_strike = (rw >= -90 && rw < 0) || rw >= 90;
        const char typ = rw < -135 ? 'D' : rw < -45 ? 'N' : rw < 45 ? 'S' : rw < 135 ? 'I' : 'D';
        EXPECT_EQ(std::atoi(r.substr(20, 2).c_str()), pw);
        EXPECT_EQ(r[25], cardinal(from_strike ? strike : strike + 180.0));
        EXPECT_EQ(r[34], typ);
      }
    }
  }
}

// Ids at the edge of the three EF columns: 999 stays, 1000 and 3000 become 0.
TEST_F(FsLayoutTest, EfIdsBeyondThreeColumns) {
  load(100, {sdr(10, 20, 30, 999), sdr(10, 20, 30, 1000), sdr(10, 20, 30, 3000)});
  const std::vector<std::string> lines = lines_of(block(100, 4));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].substr(69), "999");
  EXPECT_EQ(lines[2].substr(69), "  0");
  EXPECT_EQ(lines[3].substr(69), "  0");
  EXPECT_TRUE(contains(output(), "IDS OUTSIDE [-99,999] IN COLUMNS 70-72 =      2\n"));
  // The TAB tables keep the ids whole.
  const std::vector<std::string> table = lines_of(block(100, 2));
  EXPECT_EQ(split_tabs(table[4])[3], "3000");
}

// A dip that rounds outside [0, 90] (kept from a table), or an angle that is
// not a number, cannot stand in the whole-degree columns of EF and EFP: the
// datum is left out, named in a warning that counts them; the others are
// written as usual and the EM tables keep every datum.
TEST_F(FsLayoutTest, EtchecoparColumnsLeaveOutADatumThatCannotStandInThem) {
  for (const int id : {100, 400}) {
    SCOPED_TRACE(id);
    const float nan = std::nanf("");
    load(id, {sdr(10, 20, 30, 1), sdr(10, -10, 30, 2), sdr(20, 90.4f, 30, 3), sdr(30, 120, 30, 4),
              sdr(40, -0.4f, 30, 5), sdr(nan, 20, 30, 6), sdr(50, nan, 30, 7), sdr(60, 90.6f, 30, 8),
              sdr(70, 30, nan, 9)});
    output();
    const std::vector<std::string> lines = lines_of(block(id, 4));
    const std::string out = output();
    // Title, the data 1, 3 and 5 (dips 20, 90 and 0), for EFP 9 (no rake),
    // the end record.
    ASSERT_EQ(lines.size(), id == 100 ? 5u : 6u) << out;
    EXPECT_EQ(lines[1].substr(0, 11), "   10    20");
    EXPECT_EQ(lines[1].substr(69), "  1");
    EXPECT_EQ(lines[2].substr(0, 11), "   20    90");
    EXPECT_EQ(lines[2].substr(69), "  3");
    EXPECT_EQ(lines[3].substr(0, 11), "   40     0");
    EXPECT_EQ(lines[3].substr(69), "  5");
    EXPECT_EQ(lines.back(), "  450");
    for (const std::string& l : lines) EXPECT_EQ(l.find('*'), std::string::npos) << l;
    const std::string rake = id == 100 ? " rake 30.0" : "";
    std::string names;
    for (const char* named : {" datum 2 id 2 strike 10.0 dip -10.0", " datum 4 id 4 strike 30.0 dip 120.0",
                              " datum 6 id 6 strike not a number dip 20.0",
                              " datum 7 id 7 strike 50.0 dip not a number", " datum 8 id 8 strike 60.0 dip 90.6"}) {
      names.append(named).append(rake).append("\n");
    }
    if (id == 100) names.append(" datum 9 id 9 strike 70.0 dip 30.0 rake not a number\n");
    names.append(id == 100 ? " ==> DATA LEFT OUT OF THE FILE = 6\n" : " ==> DATA LEFT OUT OF THE FILE = 5\n");
    EXPECT_TRUE(contains(out, names)) << out;
    EXPECT_TRUE(contains(out, " CANNOT STAND IN THE FIXED COLUMNS FOR:\n")) << out;
    // EM and EMP read a dip outside [0, 90] as a mistake and make the plane
    // vertical: at one decimal only 90.4 and -0.4 stand out from EF, and
    // both are left out too (EMP writes no rake and keeps datum 9).
    const std::vector<std::string> em = lines_of(block(id, 3));
    const std::string emout = output();
    ASSERT_EQ(em.size(), id == 100 ? 3u : 4u) << emout;
    EXPECT_EQ(split_tabs(em[2])[0], "  10.0");
    EXPECT_EQ(split_tabs(em[2])[1], "  20.0");
    EXPECT_TRUE(contains(emout, " CANNOT BE READ BACK FROM THIS LAYOUT FOR:\n")) << emout;
    EXPECT_TRUE(contains(emout, " datum 3 id 3 strike 20.0 dip 90.4" + rake + "\n")) << emout;
    EXPECT_TRUE(contains(emout, " datum 5 id 5 strike 40.0 dip -0.4" + rake + "\n")) << emout;
    EXPECT_TRUE(contains(emout, id == 100 ? " ==> DATA LEFT OUT OF THE FILE = 8\n" : " ==> DATA LEFT OUT OF THE FILE = 7\n"))
        << emout;
  }
}

// The warning names the first 20 data left out and counts the others on one
// line, which is not written when there are none.
TEST_F(FsLayoutTest, LeftOutDataBeyondTwentyAreCounted) {
  for (const int n : {20, 21}) {
    SCOPED_TRACE(n);
    std::vector<Datum> data;
    for (int i = 1; i <= n; ++i) data.push_back(sdr(10, 120, 30, i));
    load(100, data);
    output();
    EXPECT_EQ(lines_of(block(100, 4)).size(), 2u);  // the title and the end record
    const std::string out = output();
    std::string expected;
    for (int i = 1; i <= 20; ++i) {
      expected.append(" datum ").append(std::to_string(i)).append(" id ").append(std::to_string(i));
      expected.append(" strike 10.0 dip 120.0 rake 30.0\n");
    }
    if (n > 20) expected.append(" and ").append(std::to_string(n - 20)).append(" more\n");
    expected.append(" ==> DATA LEFT OUT OF THE FILE = ").append(std::to_string(n)).append("\n");
    EXPECT_TRUE(contains(out, " CANNOT STAND IN THE FIXED COLUMNS FOR:\n" + expected)) << out;
  }
}

// What the writer writes, the Etchecopar readers read back without a repair:
// the letters agree with the written strike.
TEST_F(FsLayoutTest, EtchecoparLayoutsReadBack) {
  struct Case {
    int id, ifmt, iformat, skip;
    double tol;  // degrees
  } cases[] = {{100, 3, 2, 2, 0.051}, {100, 4, 1, 1, 0.51}, {400, 3, 2, 2, 0.051}, {400, 4, 1, 1, 0.51}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.ifmt));
    const std::vector<Datum>& data = set_of(c.id);
    load(c.id, data);
    const std::string path = temp_file("back.txt", block(c.id, c.ifmt));
    output();
    ASSERT_EQ(fio::open(12, path, fio::Status::Old, fio::Action::Read), fio::kOk);
    std::string skipped;
    for (int k = 0; k < c.skip; ++k) ASSERT_EQ(fio::read_record(12, skipped), fio::kOk);
    float az[8] = {}, dp[8] = {}, rk[8] = {};
    int ids[8] = {};
    int ierr = -1, n = -1;
    if (c.id == 100) {
      retfs2ak(az, dp, rk, ids, 8, 12, ierr, n, c.iformat);
    } else {
      retfp2ak(az, dp, ids, 8, 12, ierr, n, c.iformat);
    }
    fio::close(12);
    const std::string out = output();
    EXPECT_EQ(ierr, 0) << out;
    ASSERT_EQ(n, static_cast<int>(data.size()));
    for (int i = 0; i < n; ++i) {
      const Datum& d = data[static_cast<std::size_t>(i)];
      EXPECT_LE(angdiff_deg(az[i], d.s1), c.tol) << i;
      EXPECT_NEAR(dp[i], d.d1, c.tol) << i;
      if (c.id == 100) {
        EXPECT_LE(angdiff_deg(rk[i], d.r1), c.tol + 0.0001) << i;
      }
      const int nb = c.iformat == 2 || (d.id >= -99 && d.id <= 999) ? d.id : ((d.id % 1000) + 1000) % 1000;
      EXPECT_EQ(ids[i], nb) << i;
    }
    remove_temp_files();
  }
}

TEST_F(FsLayoutTest, EmptySetWritesItsHeaderOnly) {
  for (const Layout& l : kThirteen) {
    load(l.id, {});
    const std::vector<std::string> lines = lines_of(block(l.id, l.ifmt));
    ASSERT_EQ(lines.size(), 2u) << l.id << "/" << l.ifmt;
    if (l.tabs) {
      EXPECT_EQ(lines[1].substr(0, 2), " '");
    } else {
      EXPECT_EQ(lines[1], "  450");
    }
  }
}

// Titles and labels: blanks trimmed, a blank one written as one blank,
// apostrophes doubled, also where doubling fills twice the field's length.
TEST_F(FsLayoutTest, TitlesAndLabelsBetweenApostrophes) {
  const std::string quotes21(21, '\'');
  load(300, {planes(1, 2, 3, 4, 5, 6, 0, 0, 0, 1, ""), planes(1, 2, 3, 4, 5, 6, 0, 0, 0, 2, quotes21.c_str())},
       "   ");
  std::vector<std::string> lines = lines_of(block(300, 1));
  EXPECT_EQ(lines[0], " ' '");
  EXPECT_EQ(split_tabs(lines[2]).back(), "' '");
  EXPECT_EQ(split_tabs(lines[3]).back(), "'" + std::string(42, '\'') + "'");
  const std::string quotes80(80, '\'');
  load(400, {}, quotes80.c_str());
  lines = lines_of(block(400, 3));
  EXPECT_EQ(lines[0], " '" + std::string(160, '\'') + "'");
  lines = lines_of(block(400, 4));
  EXPECT_EQ(lines[0], " " + quotes80);
}

// The slip columns are worked out again for every block, although a 313
// block leaves them in degrees.
TEST_F(FsLayoutTest, SlipColumnsRecomputedForEachBlock) {
  load(313, kSet300);
  const std::string first = block(313, 1);
  EXPECT_EQ(block(313, 1), first);
  // Plane 1 of datum 1 (strike 359.96, dip 45, rake -90): slip straight down dip.
  EXPECT_NEAR(fsblk1.rfs(1, 10), 89.96, 0.005);
  EXPECT_NEAR(fsblk1.rfs(1, 11), 45.0, 0.005);
  // A 100 block keeps them in radians.
  load(100, kSet100);
  block(100, 1);
  const Datum& d = kSet100[0];
  const double pl = -std::asin(std::sin(d.d1 * kD2R) * std::sin(d.r1 * kD2R));
  EXPECT_NEAR(fsblk1.rfs(1, 11), pl, 1e-5);
}

// Values that round to zero, from below as well, are written without a
// minus sign in every layout: a rake or a pitch of -0.0 (a pitch of zero
// from the forward end of the strike line), a dip of -0.04, the plunge of a
// slip along the strike (rake 0 gives -asin(0) = -0.0, rake 180 a plunge of
// -1e-7 through the rounding of pi), a coordinate of -0.00004. Each zero
// reads "0.0" (or 0 in whole degrees), like any zero of the same field.
TEST_F(FsLayoutTest, NoValueIsWrittenAsANegativeZero) {
  const float nz = -0.0f;
  const std::vector<Datum> faults = {sdr(0, 30, nz, 1),        sdr(0, 30, -0.01f, 2),  sdr(30, 40, 0, 3),
                                     sdr(90, 30, 180, 4),      sdr(45, -0.04f, 30, 5), sdr(200, nz, -0.04f, 6),
                                     sdr(10, 20, -179.97f, 7), sdr(300, 0.04f, nz, 8)};
  const std::vector<Datum> two = {
      planes(0, 30, nz, 90, -0.04f, -0.01f, nz, -0.00004f, -0.0f, 1, "a"),
      planes(30, 40, 0, 120, 90, 180, -0.00005f, 0.00004f, 12.5f, 2, "b"),
  };
  const std::vector<Datum> tilted = {rotated(0, 30, nz, 10, -0.04f, 0, nz, 180, 1),
                                     rotated(10, -0.04f, -0.01f, 20, nz, 30, 40, 0, 2)};
  for (const Layout& l : kThirteen) {
    SCOPED_TRACE(std::to_string(l.id) + "/" + std::to_string(l.ifmt));
    load(l.id, l.id == 100 || l.id == 400 ? faults : l.id == 200 ? tilted : two);
    const std::string text = block(l.id, l.ifmt);
    output();
    std::istringstream words(text);
    std::string w;
    int zeros = 0;
    while (words >> w) {
      char* end = nullptr;
      const double v = std::strtod(w.c_str(), &end);
      if (end == w.c_str() || *end != '\0' || v != 0.0) continue;
      ++zeros;
      EXPECT_NE(w[0], '-') << w << " in\n" << text;
    }
    EXPECT_GE(zeros, 4) << text;
  }
  // The records of the two faults of pitch zero, as EM gives them: the
  // pitch 0.0 from the backward end (S), which reads back as rake 0.
  load(100, faults);
  const std::vector<std::string> em = lines_of(block(100, 3));
  ASSERT_GE(em.size(), 4u);
  EXPECT_EQ(em[2], "   0.0\t  30.0\t'E'\t   0.0\t'S'\t'S'\t   1");
  EXPECT_EQ(em[3], "   0.0\t  30.0\t'E'\t   0.0\t'S'\t'S'\t   2");
  // The slip columns of rake 0 and 180: along the strike, horizontal.
  const std::vector<std::string> sdr1 = lines_of(block(100, 1));
  ASSERT_GE(sdr1.size(), 6u);
  EXPECT_EQ(sdr1[4], "   30.0\t  40.0\t   0.0\t  30.0\t   0.0");
  EXPECT_EQ(sdr1[5], "   90.0\t  30.0\t 180.0\t 270.0\t   0.0");
}

TEST_F(FsLayoutTest, PairsWithoutLayoutAndFailedWritesGiveAnError) {
  load(100, kSet100);
  int ier = 0;
  for (const auto& [id, ifmt] : {std::pair{150, 1}, std::pair{100, 5}, std::pair{110, 1}, std::pair{0, 1}}) {
    EXPECT_EQ(block(id, ifmt, &ier), "");
    EXPECT_EQ(ier, 1) << id << "/" << ifmt;
  }
  // A unit that is not open.
  ier = 0;
  fswriteblock(100, 1, 77, ier);
  EXPECT_EQ(ier, 1);
  // A full disk: the writes fail once the buffer is full.
  std::vector<Datum> many(kMaxFs, sdr(10, 20, 30, 7));
  load(100, many);
  ASSERT_EQ(fio::open(58, "/dev/full", fio::Status::Old, fio::Action::Write), fio::kOk);
  ier = 0;
  fswriteblock(100, 2, 58, ier);
  EXPECT_EQ(ier, 1);
  fio::close(58);
}

}  // namespace
}  // namespace qov::faulttest
