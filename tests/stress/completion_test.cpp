// The completion of read stress tensors: the worked examples read as table
// rows and as two-axis records, the messages on axes that are not orthogonal,
// records whose axes are a degree off, and the frames against the textbook
// Euler rotation in double precision.
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "stress_files_fixture.h"

namespace qov::stresstest {
namespace {

struct Axes {
  double az[3], pl[3];
};

// What a read prints about its axes.
enum class Msg { None, Note, Warning, ParallelError };

struct Row {
  const char* what;
  int id, ifmt;
  const char* record;
  Axes want;         // S1, S2, S3 as stored, degrees
  double euler[3];   // theta, phi, psi; NAN: not checked
  double r0;         // NAN: r0arb
  Msg msg;
  bool lines = false;  // compare the axes as lines (their sense is not defined)
};

const std::string kNoteLine = " ---------------------------------\n  Found non orthogonal Si axis\n";

class SttCompletionTest : public SttFilesTest {
 protected:
  // Reads one record of a column table (format 1) or of an axis table.
  std::string read_record(int id, int ifmt, const std::string& record) {
    if (ifmt == 1) {
      const std::string path = put("t.txt", " 'rows'\n 'a' 'b'\n " + record + "\n");
      return read(path, id, ifmt);
    }
    const std::string path = put("a.txt", "'axes'\n'names'\n" + record + "\n");
    return read(path, id, ifmt, "");
  }
};

// Checks that hold for every completed tensor: ranges, a frame that is the
// textbook frame of the stored Euler angles, axes that are its columns.
void expect_complete(int i) {
  using T = SttFilesTest;
  const SttBlk1& b = sttblk1;
  const double th = sttblk1.rstt(i, sttcol(b.ivthestt)), ph = sttblk1.rstt(i, sttcol(b.ivphistt)),
               ps = sttblk1.rstt(i, sttcol(b.ivpsistt));
  EXPECT_GE(th, 0.0) << i;
  EXPECT_LT(th, 2 * kPi) << i;
  EXPECT_GE(ph, 0.0) << i;
  EXPECT_LE(ph, kPi / 2 + 1e-6) << i;
  EXPECT_GE(ps, -kPi / 2 - 1e-6) << i;
  EXPECT_LE(ps, kPi / 2 + 1e-6) << i;
  EXPECT_LT(frame_defect(i), 2e-6) << i;
  // R = Rz(theta) Rx(phi) Rz(psi): S1 = R e3, S2 = R e1, S3 = R e2.
  const double ct = std::cos(th), st = std::sin(th), cp = std::cos(ph), sp = std::sin(ph), cs = std::cos(ps),
               ss = std::sin(ps);
  const double want[3][3] = {{sp * st, -sp * ct, cp},
                             {cs * ct - cp * st * ss, cp * ct * ss + cs * st, ss * sp},
                             {-(cp * st * cs + ss * ct), cp * ct * cs - ss * st, cs * sp}};
  for (int k = 0; k < 3; ++k) {
    double v[3], u[3];
    frame_column(i, k + 1, v);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(v[j], want[k][j], 2e-6) << i << " S" << k + 1;
    direction(T::az(i, k + 1), T::pl(i, k + 1), u);
    EXPECT_NEAR(dot3(u, v), 1.0, 2e-6) << i << " S" << k + 1;
    EXPECT_GE(T::az(i, k + 1), 0.0f);
    EXPECT_LT(T::az(i, k + 1), static_cast<float>(2 * kPi));
  }
  // Downwards, within the rounding of a horizontal axis.
  EXPECT_GE(T::pl(i, 1), -1e-6f);
  EXPECT_GE(T::pl(i, 3), -1e-6f);
  EXPECT_EQ(sttblk1.istt(i, sttcol(b.ividstt)), i);
}

TEST_F(SttCompletionTest, WorkedExamplesAsRecords) {
  const double n = NAN;
  const Row rows[] = {
      {"Euler angles out of range", 200, 1, "370 100 10 0.3",
       {{100, 188.25, 234.56}, {10, -9.85, 75.89}}, {190, 80, -10}, 0.3, Msg::None},
      {"three axes, S1 upwards", 250, 1, "0 -60 90 0 0 30 0.4",
       {{180, 270, 0}, {60, 0, 30}}, {270, 30, 0}, 0.4, Msg::None},
      {"three axes off by more than tolorth2", 250, 1, "0 60 95 5 180 30 0.6",
       {{0, 95, 186.65}, {60, 2.88, 29.83}}, {n, n, n}, 0.6, Msg::Warning},
      {"two axes off by more than tolorth2", 250, 2, "0 0 45 85",
       {{0, 90, 90}, {0, -3.54, 86.46}}, {n, n, n}, n, Msg::Warning},
      {"two parallel axes", 250, 2, "0 30 0 30", {{0, 90, 180}, {30, 0, 60}}, {n, n, n}, n, Msg::ParallelError},
      {"two axes, S2 upwards", 250, 2, "0 0 90 80", {{0, 90, 90}, {0, -10, 80}}, {n, n, n}, n, Msg::None},
      {"three axes a degree off, S1 shallow", 250, 1, "0 10 180 81 90 0 0.5",
       {{0, 180, 90}, {10, 80, 0}}, {n, n, n}, 0.5, Msg::Note, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string out = read_record(r.id, r.ifmt, r.record);
    ASSERT_EQ(sttblk1.idtypstt(sttblk1.itypstt), r.id) << out;
    ASSERT_EQ(sttblk1.nstt, 1) << out;
    for (int k = 1; k <= 3; ++k) {
      if (r.lines) {
        EXPECT_LT(line_angle(azd(1, k), pld(1, k), r.want.az[k - 1], r.want.pl[k - 1]), 0.01) << "S" << k;
        continue;
      }
      EXPECT_NEAR(angdiff(azd(1, k), r.want.az[k - 1], 360), 0.0, 0.006) << "S" << k << " azimuth " << azd(1, k);
      EXPECT_NEAR(pld(1, k), r.want.pl[k - 1], 0.006) << "S" << k << " plunge";
    }
    const SttBlk1& b = sttblk1;
    const int ev[3] = {b.ivthestt, b.ivphistt, b.ivpsistt};
    for (int e = 0; e < 3; ++e) {
      if (!std::isnan(r.euler[e])) {
        EXPECT_NEAR(deg_of(1, ev[e]), r.euler[e], 1e-3) << "Euler " << e;
      }
    }
    EXPECT_FLOAT_EQ(sttblk1.rstt(1, sttcol(b.ivr0stt)), std::isnan(r.r0) ? 0.5f : static_cast<float>(r.r0));
    expect_complete(1);
    const bool warned = contains(out, warning_head("sttread    ") + "  Found non orthogonal Si axis\n");
    const bool noted = contains(out, kNoteLine);
    const bool parallel = contains(out, error_head("ap132sg"));
    EXPECT_EQ(warned, r.msg == Msg::Warning);
    EXPECT_EQ(noted, r.msg == Msg::Note);
    EXPECT_EQ(parallel, r.msg == Msg::ParallelError);
    const std::string label = r.ifmt == 1 ? "label unread => generated" : "Generated label";
    EXPECT_EQ(sttblk2.cstt(1, sttcol(b.ivlabstt)).trimmed(), label);
  }
}

TEST_F(SttCompletionTest, NoteLinesAndStepLinesInOrder) {
  const std::string out = read_record(250, 1, "0 10 180 81 90 0 0.5");
  const std::string note =
      kNoteLine + " => these errors in data are not \n    taken into account because\n"
                  "    only S1 azimuth and plunge\n    and  either S2 azimuth\n         or     S2 plunge\n"
                  "    are used to build the S frame\n => To evaluate this correction\n"
                  "    output the current stress axis\n    azimuth and plunge in a file\n    and compare them\n"
                  "    with the input file values\n ---------------------------------\n";
  EXPECT_TRUE(contains(out, note)) << out;
  const std::string steps[] = {" Generating labels\n",
                               " Generating ID#\n",
                               " Converting azimuth, plunge to radians\n",
                               " Building SG:\n     S1,S2,S3 (azimuth,plunge) -> SG\n",
                               " Checking [V1,V2,V3] orthogonality\n",
                               note,
                               " Computing: (azimuth,plunge) -> Euler\n"
                               " Normalizing Euler's angles\n S1 and S3 down\n theta in [0,2pi[\n"
                               " phi   in [0,pi/2]\n psi   in [-pi/2,pi/2]\n Building SG: Euler -> SG\n"
                               " Computing: SG -> (azimuth,plunge)\n Normalizing in [0,360[, [-90,+90]\n" +
                                   menu_tail()};
  std::size_t at = 0;
  for (const std::string& s : steps) {
    const std::size_t p = out.find(s, at);
    ASSERT_NE(p, std::string::npos) << s << "\n" << out;
    at = p + s.size();
  }
  EXPECT_EQ(sttblk2.isttcolnam(1).trimmed(), "ID_generat");
  EXPECT_EQ(sttblk2.csttcolnam(1).trimmed(), "label_gene");
}

// Random orthogonal frames whose S2 is turned one degree further from S1
// (towards the vertical) and written with three decimals: every tensor is
// completed with finite values and an orthonormal frame; S1 is kept and S2 is
// the axis perpendicular to S1 with the azimuth read (S1 plunging 30 degrees
// or more) or with the plunge read, the steepest possible when the plunge
// read is steeper than any perpendicular axis (the clamped arcsine).
TEST_F(SttCompletionTest, AxesADegreeOffStayFiniteAndOrthonormal) {
  std::mt19937 gen(20240914);
  std::uniform_real_distribution<double> u01(0.0, 1.0);
  std::string records;
  std::vector<Axes> read_axes;
  char buf[200];
  for (int t = 0; t < 200; ++t) {
    // S1 down at any plunge, S2 perpendicular to it.
    const double a1 = 360 * u01(gen), p1 = 89.5 * u01(gen);
    double s1[3], h[3], s2[3];
    direction(a1 * kD2R, p1 * kD2R, s1);
    direction(360 * u01(gen) * kD2R, (180 * u01(gen) - 90) * kD2R, h);
    const double d = dot3(h, s1);
    for (int j = 0; j < 3; ++j) s2[j] = h[j] - d * s1[j];
    const double nn = std::sqrt(dot3(s2, s2));
    for (double& c : s2) c /= nn;
    if (s2[2] < 0) {
      for (double& c : s2) c = -c;
    }
    // One degree more plunge for S2, out of the plane perpendicular to S1.
    const double a2 = std::atan2(s2[1], s2[0]) / kD2R;
    const double p2 = std::asin(s2[2]) / kD2R + 1.0;
    std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f %.3f 0 0 0.5\n", a1, p1, a2, p2);
    records += buf;
    double a, p, b, q;
    std::sscanf(buf, "%lf %lf %lf %lf", &a, &p, &b, &q);
    read_axes.push_back({{a, b, 0}, {p, q, 0}});
  }
  const std::string path = put("off.txt", " 'a degree off'\n 'names'\n" + records);
  const std::string out = read(path, 250, 1);
  ASSERT_EQ(sttblk1.nstt, 200) << out;
  EXPECT_TRUE(contains(out, "  Found non orthogonal Si axis\n"));
  int by_azimuth = 0, clamped = 0;
  for (int i = 1; i <= 200; ++i) {
    const Axes& w = read_axes[static_cast<std::size_t>(i - 1)];
    for (int k = 1; k <= 3; ++k) {
      ASSERT_TRUE(std::isfinite(az(i, k)) && std::isfinite(pl(i, k))) << i;
    }
    expect_complete(i);
    EXPECT_LT(frame_line_angle(i, 1, w.az[0], w.pl[0]), 1e-4) << i;
    double s2[3];
    frame_column(i, 2, s2);
    if (w.pl[0] >= 30) {
      // In the vertical plane of the azimuth read.
      ++by_azimuth;
      const double n[3] = {-std::sin(w.az[1] * kD2R), std::cos(w.az[1] * kD2R), 0};
      EXPECT_LT(std::fabs(dot3(s2, n)), 2e-6) << i;
    } else {
      const double q = w.pl[1] > 90 ? 180 - w.pl[1] : w.pl[1];
      const double steepest = 90 - w.pl[0];
      if (q > steepest) ++clamped;
      EXPECT_NEAR(std::fabs(std::asin(s2[2]) / kD2R), std::fmin(q, steepest), 1e-3) << i;
    }
  }
  // Both rules and the clamped arcsine were met.
  EXPECT_GT(by_azimuth, 20);
  EXPECT_GT(clamped, 5);
}

// The completion of no tensor still writes every step. No read reaches it
// (a file without a tensor keeps the loaded set): it is run on its own, as
// a two-axis read ends.
TEST_F(SttCompletionTest, ZeroTensorsPrintEverySteps) {
  int id = 253;
  stttype(id, 1);
  sttblk1.nstt = 0;
  sttcompfixhead(true);
  sttcomptail();
  const std::string out = output();
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 253);
  for (const char* s : {" Generating r0\n", " Generating labels\n", " Generating ID#\n", " Converting azimuth, plunge to radians\n",
                        " Checking [V1,V2,V3] orthogonality\n Done\n", " Computing: (azimuth,plunge) -> Euler\n",
                        " Building SG: Euler -> SG\n", " Normalizing in [0,360[, [-90,+90]\n"}) {
    EXPECT_TRUE(contains(out, s)) << s;
  }
  EXPECT_FALSE(contains(out, "Found non orthogonal"));
}

}  // namespace
}  // namespace qov::stresstest
