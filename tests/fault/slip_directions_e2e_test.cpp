// Slip trends and plunges in the tables the real program writes: focal
// mechanisms whose slips are steep or vertical are written without a frame.
#include <cmath>
#include <cstdlib>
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
      const Sdr a = aux_plane(s, d, r);
      const V3 u1 = slip_vector(s, d, r), n1 = down_normal(s, d);
      const V3 u2 = u1.z >= 0 ? n1 : V3{-n1.x, -n1.y, -n1.z};
      // Half the last digit of f6.1, and 0.02 degrees for the rounding of the
      // trend of a steep slip in single precision.
      constexpr double kTol = 0.05 + 0.02;
      EXPECT_NEAR(num(f[4]), a.d / kD2R, kTol) << "dip 2";
      if (a.d / kD2R > 0.01) {
        EXPECT_LT(angdiff_deg(num(f[3]), a.s / kD2R), kTol) << "strike 2";
        EXPECT_LT(angdiff_deg(num(f[5]), a.r / kD2R), kTol) << "rake 2";
      } else {  // a horizontal second plane: strike 0, slip trend = -rake
        EXPECT_LT(angdiff_deg(num(f[3]) - num(f[5]), a.s / kD2R - a.r / kD2R), kTol) << "strike 2 - rake 2";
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

}  // namespace
}  // namespace qov::faulttest
