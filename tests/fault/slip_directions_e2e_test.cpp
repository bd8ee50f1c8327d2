// Slip trends and plunges in the tables the real program writes: focal
// mechanisms whose slips are steep or vertical are written without a frame.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "fault_fixture.h"
#include "support/qov_run.h"

namespace qov::faulttest {
namespace {

double num(const std::string& field) { return std::atof(field.c_str()); }

// A first plane of a focal mechanism (degrees).
struct Plane {
  double s, d, r;
};

// The answers of the brief session: read the file as type 313 ("FPS+3D
// coord") in format 2 (strike, dip, rake, x, y, z) with the defaults of the
// header, write it in the type's own layout, which has the slip columns.
std::string answers(const std::string& in, const std::string& out) {
  return "\n100\n100\n313\n99\n2\n1000\n" + in + "\n\n\n\n99\n101\n1000\n" + out + "\n\n99\n9999\n";
}

// Each table holds, after the title and the names, per datum the two planes,
// the coordinates, id, label, then trend and plunge of the slip of each
// plane. They are checked against the double-precision planes and slips: the
// second plane swaps the normal and the slip of the first; a slip that is
// vertical up to the rounding of the first plane's angles has trend 0.
TEST(FsQovRun, SteepAndVerticalSlipsAreWrittenWithoutAFrame) {
  struct Case {
    const char* what;
    std::vector<Plane> planes;
  };
  const Case cases[] = {
      // Its auxiliary plane (135, 89.993, 90.007) once stopped the write with an error frame.
      {"the flat plane of the finding", {{270, 0.01, 45}}},
      {"steep and vertical slips",
       {{270, 0.01, 45}, {0, 0.01, 45}, {123, 90, 90}, {30, 90, 89.9}, {200, 89.99, 90.8}, {10, 89.9, -95}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = "'steep slips'\n's' 'd' 'r' 'x' 'y' 'z'\n";
    for (std::size_t k = 0; k < c.planes.size(); ++k) {
      const Plane& p = c.planes[k];
      file += std::to_string(p.s) + " " + std::to_string(p.d) + " " + std::to_string(p.r) + " 1 2 " +
              std::to_string(k + 1) + "\n";
    }
    e2e::QovOptions opt;
    opt.files.push_back({"v.txt", file});
    opt.read_back = {"v.csv"};
    const e2e::QovRun run = e2e::run_qov(answers("v.txt", "v.csv"), opt);
    EXPECT_EQ(run.status, 0) << run.masked;
    EXPECT_EQ(count_of(run.masked, "sdr2ap"), 0u) << run.masked;
    EXPECT_EQ(count_of(run.masked, "ERROR"), 0u);
    EXPECT_EQ(count_of(run.masked, "HIT RETURN TO CONTINUE"), 1u);  // the start banner's
    EXPECT_NE(run.masked.find(" WRITING COMPLETED\n NUMBER OF SAVED DATA =      " + std::to_string(c.planes.size())),
              std::string::npos);
    ASSERT_EQ(run.kept.size(), 1u);
    const std::vector<std::string> lines = e2e::lines_of(run.kept[0].content);
    ASSERT_EQ(lines.size(), c.planes.size() + 2) << run.kept[0].content;

    for (std::size_t k = 0; k < c.planes.size(); ++k) {
      const Plane& p = c.planes[k];
      SCOPED_TRACE(testing::Message() << "plane " << p.s << " " << p.d << " " << p.r);
      const std::vector<std::string> f = e2e::split_tabs(lines[k + 2].substr(1));
      ASSERT_EQ(f.size(), 15u) << lines[k + 2];
      const double s = p.s * kD2R, d = p.d * kD2R, r = p.r * kD2R;
      const refgeo::Fault a = auxiliary_of({p.s, p.d, p.r});
      const V3 u1 = slip_vector(s, d, r), n1 = down_normal(s, d);
      const V3 u2 = u1.z >= 0 ? n1 : V3{-n1.x, -n1.y, -n1.z};
      // Half the last digit of f6.1, and 0.02 degrees for the rounding of the
      // trend of a steep slip in single precision.
      constexpr double kTol = 0.05 + 0.02;
      EXPECT_NEAR(num(f[4]), a.dip, kTol) << "dip 2";
      if (a.dip > 0.01) {
        EXPECT_LT(angdiff_deg(num(f[3]), a.strike), kTol) << "strike 2";
        EXPECT_LT(angdiff_deg(num(f[5]), a.rake), kTol) << "rake 2";
      } else {  // a horizontal second plane: strike 0, slip trend = -rake
        EXPECT_LT(angdiff_deg(num(f[3]) - num(f[5]), a.strike - a.rake), kTol) << "strike 2 - rake 2";
      }
      struct Slip {
        V3 u;
        std::size_t col;
      };
      for (const Slip& sl : {Slip{u1, 11}, Slip{u2, 13}}) {
        double trend = 0, plunge = 0;
        slip_angles(sl.u, trend, plunge);
        SCOPED_TRACE(testing::Message() << "slip of plane " << (sl.col == 11 ? 1 : 2) << ": " << trend << " "
                                        << plunge);
        EXPECT_NEAR(num(f[sl.col + 1]), plunge, kTol);
        if (std::fabs(plunge) > 89.9999) {
          EXPECT_EQ(f[sl.col], "   0.0");
        } else {
          EXPECT_LT(angdiff_deg(num(f[sl.col]), trend), kTol) << f[sl.col];
        }
      }
    }
  }
}

// A table of slips that qov writes (101, layout 1: strike, dip, rake, slip
// azimuth and plunge) reads back through the trend-plunge layout (100,
// format 5) when its slips are vertical: such a slip is written with trend
// 0, which lies on the up-dip side of the strike line for half the strikes.
// Each written slip becomes a trend-plunge record (dip direction, dip, the
// trend and plunge of the downward end of the slip line, movement type 2
// for a descending slip and 1 for a rising one); the faults read back are
// written again and compared with the double-precision slips of the planes
// given: vertical slips on vertical and nearly vertical planes round the
// circle, and slips within 0.001, 0.01 and 0.05 degrees of the vertical.
TEST(FsQovRun, VerticalSlipsReadBackThroughTheTrendPlungeLayout) {
  std::vector<Plane> planes;
  for (const double s : {0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0, 359.9}) {
    for (const Plane& p : std::initializer_list<Plane>{{s, 90, -90}, {s, 90, 90}, {s, 89.99, -90}, {s, 89.95, 90}}) {
      planes.push_back(p);
    }
    for (const double off : {0.001, 0.01, 0.05}) {
      for (const double r : {-90 + off, -90 - off, 90 - off, 90 + off}) planes.push_back({s, 90, r});
    }
  }
  std::string table = " 'vertical slips'\n 'strike'\t'dip'\t'rake'\n";
  for (const Plane& p : planes) {
    char b[100];
    std::snprintf(b, sizeof b, " %.3f %.3f %.3f\n", p.s, p.d, p.r);
    table += b;
  }
  const std::string kBlanks(12, '\n');
  e2e::QovOptions opt;
  opt.files.push_back({"planes.txt", table});
  opt.read_back = {"sdr.csv"};
  const e2e::QovRun first =
      e2e::run_qov("\n100\n1\n1000\nplanes.txt\n" + kBlanks + "99\n101\n1\n1000\nsdr.csv\n\n99\n9999\n", opt);
  ASSERT_EQ(first.status, 0) << first.masked;
  ASSERT_EQ(first.kept.size(), 1u);
  const std::vector<std::string> written = e2e::lines_of(first.kept[0].content);
  ASSERT_EQ(written.size(), planes.size() + 2);

  std::string tp = " 'vertical slips'\n 'dipdir' 'dip' 'trend' 'plunge' 'mvt' 'id'\n";
  for (std::size_t k = 0; k < planes.size(); ++k) {
    const std::vector<std::string> f = e2e::split_tabs(written[k + 2].substr(1));
    ASSERT_EQ(f.size(), 5u) << written[k + 2];
    const double az = num(f[3]), pl = num(f[4]);
    // A slip vertical up to the rounding of its angles is written with trend 0.
    if (planes[k].d == 90 && std::fabs(planes[k].r) == 90) {
      EXPECT_EQ(f[3], "   0.0") << written[k + 2];
      EXPECT_EQ(f[4], planes[k].r < 0 ? "  90.0" : " -90.0") << written[k + 2];
    }
    const bool rising = pl < 0;
    char b[120];
    std::snprintf(b, sizeof b, " %s %s %.1f %.1f %d %zu\n", std::to_string(num(f[0]) + 90).c_str(), f[1].c_str(),
                  rising ? std::fmod(az + 180, 360.0) : az, std::fabs(pl), rising ? 1 : 2, k + 1);
    tp += b;
  }
  opt.files = {{"slips.tp", tp}};
  opt.read_back = {"back.csv"};
  const e2e::QovRun second = e2e::run_qov(
      "\n100\n5\n1000\nslips.tp\n" + std::string(400, '\n') + "99\n101\n1\n1000\nback.csv\n\n99\n9999\n", opt);
  ASSERT_EQ(second.status, 0) << second.masked;
  EXPECT_FALSE(contains(second.masked, "REJECTED ERRONEOUS INPUT DATA")) << second.masked;
  // The sector rule of the rakes takes a rising slip whose horizontal part
  // lies along the strike of a vertical plane for a conflict, and keeps its
  // plunge and sense: a slip off the vertical does, a vertical one never.
  const std::string conflict = "CONFLICTING MOVEMENT TYPE AND STRIKE";
  for (std::size_t at = second.masked.find(conflict); at != std::string::npos;
       at = second.masked.find(conflict, at + 1)) {
    const std::size_t idx = second.masked.find(" index        =", at);
    ASSERT_NE(idx, std::string::npos);
    const std::size_t k = static_cast<std::size_t>(std::atoi(second.masked.c_str() + idx + 15)) - 1;
    ASSERT_LT(k, planes.size());
    EXPECT_TRUE(planes[k].d == 90 && planes[k].r > 0 && std::fabs(planes[k].r) != 90) << written[k + 2];
  }
  ASSERT_EQ(second.kept.size(), 1u);
  const std::vector<std::string> back = e2e::lines_of(second.kept[0].content);
  ASSERT_EQ(back.size(), planes.size() + 2) << second.masked;
  for (std::size_t k = 0; k < planes.size(); ++k) {
    const Plane& p = planes[k];
    SCOPED_TRACE(testing::Message() << "plane " << p.s << " " << p.d << " " << p.r << ": " << written[k + 2]
                                    << " read back as " << back[k + 2]);
    const std::vector<std::string> f = e2e::split_tabs(back[k + 2].substr(1));
    ASSERT_EQ(f.size(), 5u);
    const V3 want = slip_vector(p.s * kD2R, p.d * kD2R, p.r * kD2R);
    const V3 got = slip_vector(num(f[0]) * kD2R, num(f[1]) * kD2R, num(f[2]) * kD2R);
    // The rounding of two written angles (a strike or a dip, and the plunge
    // that gives the rake on a steep plane), half the last digit each.
    EXPECT_LT(refgeo::angle_between(got, want), 0.1);
  }
}

}  // namespace
}  // namespace qov::faulttest
