// Global CMT records: a real ndk record and the dek description's sample events
// read into the set and tied to the catalogue's own geometry (auxiliary plane, P
// and T axes), the dek planes-only layout, incomplete events, read errors and the
// capacity.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "fault_fixture.h"

namespace qov::faulttest {
namespace {

using FsCmtTest = FaultTest;

// Frame of plane p of datum i from the degrees the reader stored, built as the
// normalisation builds it.
std::vector<float> plane_frame(int i, int p) {
  const FsBlk1& b = fsblk1;
  const float s = rad(b.rfs(i, fscol(b.ivazi(p)))), d = rad(b.rfs(i, fscol(b.ivdip(p))));
  const float nr = -rad(b.rfs(i, fscol(b.ivrak(p))));
  std::vector<float> eg(9);
  eu2se123(eg.data(), &s, &d, &nr, 1, 1);
  return eg;
}

// Plane 2 of datum i must be the auxiliary plane of plane 1, and both planes
// must give the same P and T axes.
void expect_consistent_mechanism(int i) {
  const FsBlk1& b = fsblk1;
  std::vector<float> aux = plane_frame(i, 1);
  p1eg2p2(aux.data(), aux.data(), 1, 1);
  float th = 0, ph = 0, ps = 0;
  se1232eu(&th, &ph, &ps, aux.data(), 1, 1);
  float rk = -ps;
  modulr(&th, &th, rad(360.0f), 1);
  moducr(&rk, &rk, rad(360.0f), 1);
  EXPECT_LT(angdiff_deg(deg(th), b.rfs(i, fscol(b.ivazi(2)))), 1.0);
  EXPECT_NEAR(deg(ph), b.rfs(i, fscol(b.ivdip(2))), 1.0);
  EXPECT_LT(angdiff_deg(deg(rk), b.rfs(i, fscol(b.ivrak(2)))), 1.0);
  const std::vector<float> e1 = plane_frame(i, 1), e2 = plane_frame(i, 2);
  const V3 u1 = frame_col(e1.data(), 1, 1), n1 = frame_col(e1.data(), 1, 3);
  const V3 u2 = frame_col(e2.data(), 1, 1), n2 = frame_col(e2.data(), 1, 3);
  EXPECT_LT(axis_angle(p_axis(u1, n1), p_axis(u2, n2)), 1.0);
  EXPECT_LT(axis_angle(t_axis(u1, n1), t_axis(u2, n2)), 1.0);
}

// An ndk event (five lines) with the given planes.
std::string ndk_event(int k, const char* planes = " 49 30  106 211 61   81") {
  char l1[128];
  std::snprintf(l1, sizeof l1, "PDEW 2006/04/09 20:%02d:46.0 -20.45  -70.24  34.6 5.5 5.8 NEAR COAST OF NORTHERN C\n",
                k % 60);
  return std::string(l1) +
         "C200604092050A   B: 88  166  40 S: 96  189  50 M: 41   52 125 CMT: 1 TRIHD:  1.8\n"
         "CENTROID:      5.3 0.1 -20.46 0.01  -70.73 0.01  39.0  0.4 FREE S-20060726112355\n"
         "24  4.180 0.069 -1.700 0.046 -2.480 0.060 -1.050 0.052 -2.410 0.075 -2.280 0.038\n"
         "V10   4.975 73 100   0.120  8 216  -5.095 15 308   5.035 " +
         std::string(planes) + "\n";
}

// Columns 1-49 of a dek planes line: the T, N, P axes and the scalar moment.
constexpr const char* kDekAxes = "   3.27  4 150  -0.07 80  36  -3.20  5 240   3.24";

TEST_F(FsCmtTest, RealNdkRecordMatchesTheCatalogue) {
  const ReadResult r = read_records(fsreadndk, 313, data_file("C200604092050A.ndk"));
  EXPECT_EQ(r.ier, 0);
  const FsBlk1& b = fsblk1;
  const FsBlk2& t = fsblk2;
  ASSERT_EQ(b.nfs, 1);
  EXPECT_EQ(t.cfs(1).sv(), "2006/04/09 20:50:46.0");
  EXPECT_FLOAT_EQ(b.rfs(1, fscol(b.ivccfs(1))), -70.24f);
  EXPECT_FLOAT_EQ(b.rfs(1, fscol(b.ivccfs(2))), -20.45f);
  EXPECT_FLOAT_EQ(b.rfs(1, fscol(b.ivccfs(3))), 34.6f);
  const float want[2][3] = {{49, 30, 106}, {211, 61, 81}};
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(b.rfs(1, fscol(b.ivazi(p))), want[p - 1][0]);
    EXPECT_EQ(b.rfs(1, fscol(b.ivdip(p))), want[p - 1][1]);
    EXPECT_EQ(b.rfs(1, fscol(b.ivrak(p))), want[p - 1][2]);
  }
  // Column names of the set-up.
  const char* names[] = {"longitude", "latitude", "depth", "strike.1", "dip.1", "rak.1", "strike.2", "dip.2", "rak.2"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(t.rfscolnam(c).trimmed(), names[c - 1]);
  EXPECT_EQ(t.cfscolnam(1).sv(), "added labe");
  expect_consistent_mechanism(1);
  // P and T of both planes against the record's own axes (plunge/azimuth).
  for (int p = 1; p <= 2; ++p) {
    const std::vector<float> e = plane_frame(1, p);
    const V3 u = frame_col(e.data(), 1, 1), n = frame_col(e.data(), 1, 3);
    double az = 0, pl = 0;
    axis_angles(t_axis(u, n), az, pl);
    EXPECT_NEAR(pl, 73, 1.0) << p;
    EXPECT_LT(angdiff_deg(az, 100), 1.0) << p;
    axis_angles(p_axis(u, n), az, pl);
    EXPECT_NEAR(pl, 15, 1.0) << p;
    EXPECT_LT(angdiff_deg(az, 308), 1.0) << p;
  }
  EXPECT_EQ(output(), "");
}

TEST_F(FsCmtTest, DekSampleEventsWithLabelsAndCoordinates) {
  const ReadResult r = read_records(fsreaddek, 313, data_file("cmt_samples.dek"));
  EXPECT_EQ(r.ier, 0);
  const FsBlk1& b = fsblk1;
  ASSERT_EQ(b.nfs, 2);
  // 19 characters of event text followed by two blanks.
  EXPECT_EQ(fsblk2.cfs(1).sv(), "B010176A 01/01/1976  ");
  EXPECT_EQ(fsblk2.cfs(2).sv(), "B010576A 01/05/1976  ");
  EXPECT_FLOAT_EQ(b.rfs(1, fscol(b.ivccfs(1))), -177.98f);
  EXPECT_FLOAT_EQ(b.rfs(1, fscol(b.ivccfs(2))), -29.25f);
  EXPECT_FLOAT_EQ(b.rfs(1, fscol(b.ivccfs(3))), 33.0f);
  EXPECT_FLOAT_EQ(b.rfs(2, fscol(b.ivccfs(1))), 166.21f);
  const float want[2][6] = {{33, 32, -163, 289, 81, -59}, {271, 27, 92, 89, 63, 89}};
  for (int i = 1; i <= 2; ++i) {
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(b.rfs(i, fscol(b.ivazi(p))), want[i - 1][3 * p - 3]);
      EXPECT_EQ(b.rfs(i, fscol(b.ivdip(p))), want[i - 1][3 * p - 2]);
      EXPECT_EQ(b.rfs(i, fscol(b.ivrak(p))), want[i - 1][3 * p - 1]);
    }
    expect_consistent_mechanism(i);
  }
  // Line 4 of the fixture in the dek columns: T plunge 8-10, azimuth 11-14,
  // P plunge 36-38, azimuth 39-42, the planes from column 50 on. The second
  // event's axes are those of its planes (the first's axes do not belong to
  // its planes and are not compared).
  std::ifstream in(data_file("cmt_samples.dek"));
  std::string line;
  for (int k = 0; k < 8; ++k) std::getline(in, line);
  ASSERT_EQ(line.size(), 73u);
  EXPECT_EQ(line.substr(0, 7), "   1.94");
  auto field = [&](int from, int to) { return std::stod(line.substr(from - 1, to - from + 1)); };
  EXPECT_EQ(field(50, 53), 271.0);
  const std::vector<float> e = plane_frame(2, 1);
  const V3 u = frame_col(e.data(), 1, 1), n = frame_col(e.data(), 1, 3);
  double az = 0, pl = 0;
  // Planes in whole degrees put the axes within 2 degrees of the catalogue's.
  axis_angles(t_axis(u, n), az, pl);
  EXPECT_NEAR(pl, field(8, 10), 2.0);
  EXPECT_LT(angdiff_deg(az, field(11, 14)), 2.0);
  axis_angles(p_axis(u, n), az, pl);
  EXPECT_NEAR(pl, field(36, 38), 2.0);
  EXPECT_LT(angdiff_deg(az, field(39, 42)), 2.0);
  EXPECT_EQ(output(), "");
}

TEST_F(FsCmtTest, DekPlanesOnlyLeavesLabelsBlankAndIgnoresLineOne) {
  for (int i = 1; i <= 3; ++i) fsblk2.cfs(i) = "left over";
  const std::string dek = "garbage line one, not a dek header at all: x.y z\nl2\nl3\n" + std::string(kDekAxes) +
                          "  10 20   30 100 70  -90\n";
  const ReadResult r = read_records(fsreaddek, 300, temp_file("planes.dek", dek));
  EXPECT_EQ(r.ier, 0);
  ASSERT_EQ(fsblk1.nfs, 1);
  EXPECT_EQ(fsblk2.cfs(1).trimmed(), "");
  EXPECT_EQ(fsblk1.rfs(1, 3), 30.0f);
  EXPECT_EQ(fsblk1.rfs(1, 6), -90.0f);
  EXPECT_EQ(fsblk2.cfscolnam(1).sv(), "added labe");
  EXPECT_EQ(output(), "");
}

TEST_F(FsCmtTest, IncompleteLastEventIsReportedAndNotCounted) {
  std::string text = ndk_event(1) + ndk_event(2);
  text += ndk_event(3).substr(0, 250);  // three lines and a part of the fourth
  const ReadResult r = read_records(fsreadndk, 313, temp_file("cut.ndk", text));
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(fsblk1.nfs, 2);
  const std::string out = output();
  EXPECT_NE(out.find("WARNING"), std::string::npos) << out;
  EXPECT_NE(out.find(" end of file inside event number      3\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" => incomplete event not stored\n"), std::string::npos);
}

TEST_F(FsCmtTest, TrailingBlankLinesAndEmptyFilesEndQuietly) {
  ReadResult r = read_records(fsreadndk, 313, temp_file("trail.ndk", ndk_event(1) + "\n  \n"));
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(fsblk1.nfs, 1);
  fsblk2.rfscolnam(4) = "old";
  r = read_records(fsreaddek, 313, temp_file("empty.dek", ""));
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_EQ(fsblk2.rfscolnam(4).trimmed(), "strike.1");
  EXPECT_EQ(output(), "");
}

// Lines that are not those of catalogue events refuse the file (ier 2, the
// datum and the line): a table, an event out of step, a blank line between
// events or where a planes line must be, with events after it; the
// planes-only layout looks at its planes line only.
TEST_F(FsCmtTest, ALineOfNoCatalogueEventIsRefused) {
  const std::string table =
      " 'Euler angles'\n 'theta' 'phi' 'psi' 'r0'\n 20 35 10 0.25\n 120 70 -40 0.6\n 250 50 80 0.85\n";
  const std::string dek_event = std::string(60, ' ') + "\n" + "l2\nl3\n" + kDekAxes + "  10 20   30 100 70  -90\n";
  struct Case {
    const char* what;
    void (*reader)(int&, int&, int&);
    int type;
    std::string text;
    int idatum, iline;
  };
  const Case cases[] = {
      {"table as ndk", fsreadndk, 313, table, 1, 1},
      {"table as dek", fsreaddek, 313, table, 1, 1},
      {"table as planes-only dek", fsreaddek, 300, table, 1, 4},
      {"ndk, a line too many", fsreadndk, 313, ndk_event(1) + "extra\n" + ndk_event(2), 2, 6},
      {"ndk, a blank line between", fsreadndk, 313, ndk_event(1) + ndk_event(2) + "\n" + ndk_event(3), 3, 11},
      {"planes-only dek, a line too many", fsreaddek, 300, dek_event + "extra\n" + dek_event, 2, 8},
      {"planes-only dek, its planes line blank, events after", fsreaddek, 300,
       dek_event + std::string(60, ' ') + "\nl2\nl3\n\n" + dek_event, 2, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadResult r = read_records(c.reader, c.type, temp_file("not.txt", c.text));
    EXPECT_EQ(r.ier, 2);
    EXPECT_EQ(r.idatum, c.idatum);
    EXPECT_EQ(r.iline, c.iline);
    EXPECT_EQ(fsblk1.nfs, c.idatum - 1);
  }
  // The planes-only layout takes any first line, the real one included.
  const ReadResult r = read_records(fsreaddek, 300, temp_file("ok.dek", dek_event + dek_event));
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(fsblk1.nfs, 2);
}

TEST_F(FsCmtTest, BlankFieldReadsZeroAndLettersAreAnError) {
  ReadResult r = read_records(fsreadndk, 313, temp_file("blank.ndk", ndk_event(1, " 49 30  106 211 61     ")));
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(fsblk1.rfs(1, fscol(fsblk1.ivrak(2))), 0.0f);
  r = read_records(fsreadndk, 313, temp_file("bad.ndk", ndk_event(1) + ndk_event(2, " 49 30  1x6 211 61   81")));
  EXPECT_EQ(r.ier, 1);
  EXPECT_EQ(r.idatum, 2);
  EXPECT_EQ(fsblk1.nfs, 1);
}

TEST_F(FsCmtTest, CapacityWarningOnlyWhenMoreEventsFollow) {
  std::string text;
  for (int k = 1; k <= kMaxFs; ++k) text += ndk_event(k);
  ReadResult r = read_records(fsreadndk, 313, temp_file("full.ndk", text + "\n"));
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(fsblk1.nfs, kMaxFs);
  EXPECT_EQ(output(), "");
  r = read_records(fsreadndk, 313, temp_file("over.ndk", text + ndk_event(0)));
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(fsblk1.nfs, kMaxFs);
  const std::string out = output();
  EXPECT_NE(out.find(" reached array size\n => data may not have been fully read\n"), std::string::npos) << out;
  EXPECT_NE(out.find("subroutine        fsread"), std::string::npos) << out;
}

}  // namespace
}  // namespace qov::faulttest
