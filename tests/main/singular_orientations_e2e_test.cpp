// The routes from faults to tensors, tensors to planes, axes to tensors and
// back, at and near the singular orientations, in the real program: axes and
// planes vertical, horizontal, upward and a thousandth to five hundredths of
// a degree from them, at azimuths round the circle, against the
// double-precision geometry of the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/qov_run.h"
#include "support/reference_geometry.h"

namespace qov::e2e {
namespace {

using namespace refgeo;

// Rounding of the float path from the data to the frame, in degrees.
constexpr double kFloatAllowance = 2e-4;

std::string row_of(std::initializer_list<double> v) {
  std::string r;
  char b[32];
  for (double x : v) {
    std::snprintf(b, sizeof b, " %.6f", x);
    r += b;
  }
  return r + "\n";
}

// A fault table of strike, dip and rake, read by main menu 100.
QovFile fault_file(const std::vector<Fault>& fs) {
  std::string t = " 'faults'\n 'strike'\t'dip'\t'rake'\n";
  for (const Fault& f : fs) t += row_of({f.strike, f.dip, f.rake});
  return {"F", t};
}
const std::string kReadF = "\n100\n1000\nF\n\n\n\n99\n";

// The written axes of a 3ER table row (theta, phi, psi, r0, id, then azimuth
// and plunge of S1, S2, S3, three decimals) against the exact axes: each
// written axis within half a unit of its written digits, S1 and S3 plunging
// downward, no value written as a negative zero, and the frame of the
// written Euler angles within their rounding.
void expect_written_axes(const std::vector<std::string>& row, const Axes& want, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_GE(row.size(), 12u);
  for (std::size_t c = 0; c + 1 < row.size(); ++c) EXPECT_NE(row[c], "  -0.000") << c;
  const V3 exact[3] = {want.s1, want.s2, want.s3};
  for (int k = 0; k < 3; ++k) {
    const double az = std::stod(row[5 + 2 * k]), pl = std::stod(row[6 + 2 * k]);
    EXPECT_LE(line_angle(axis_dir(az, pl), exact[k]), written_half_unit(pl, 3) + kFloatAllowance) << "S" << k + 1;
    if (k != 1) {
      EXPECT_GE(pl, 0.0) << "S" << k + 1;
    }
  }
  const Tensor t{std::stod(row[0]), std::stod(row[1]), std::stod(row[2]), 0.5};
  for (int k = 0; k < 3; ++k) {
    EXPECT_LE(line_angle(axis_vector(t, k + 1), exact[k]), 3 * 0.0005 + kFloatAllowance) << "Euler S" << k + 1;
  }
}

// Each fault's tensor of command 110 (P, B, T) or 100 (optimal stress under
// the default friction 0.6), written as a 3ER table.
void run_tensors(int command, const std::vector<Fault>& faults, std::vector<std::vector<std::string>>& rows) {
  ScratchDir dir;
  const std::string table = dir("t.txt");
  const QovRun run =
      run_qov(kReadF + "255\n14\n0\n" + std::to_string(command) + "\n99\n201\n1\n1000\n" + table + "\n\n99\n9999\n",
              {{fault_file(faults)}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  EXPECT_FALSE(contains(run.masked, "ERROR")) << run.masked;
  rows = table_rows(table);
  ASSERT_EQ(rows.size(), faults.size()) << file_text(table);
}

// Principal axes S1, S2 = the axis at w about S1, S3 = S1 x S2.
struct AxisCase {
  Axes a;
  std::string what;
};
AxisCase axis_case(double az, double pl, double w, const std::string& what) {
  const V3 s1 = axis_dir(az, pl), s2 = normal_axis(az, pl, w);
  return {{s1, s2, cross(s1, s2)},
          what + " S1 " + std::to_string(az) + " " + std::to_string(pl) + " w " + std::to_string(w)};
}
// A stress table of azimuths and plunges, read by main menu 200 as type 250
// in layout 1 (S1, S2, S3, r0) or 2 (S1, S3); in layout 1 with ncc
// coordinates, 2 or 3 (types 252 and 253).
QovFile axes_file(const std::vector<AxisCase>& cases, int layout, int ncc = 0) {
  std::string t = layout == 1 ? " 'axes'\n 'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0'" : " 'axes'\n 'a1' 'p1' 'a3' 'p3'";
  t += ncc == 0 ? "\n" : ncc == 2 ? " 'x' 'y'\n" : " 'x' 'y' 'z'\n";
  for (const AxisCase& c : cases) {
    double v[6];
    az_pl(c.a.s1, v[0], v[1]);
    az_pl(c.a.s2, v[2], v[3]);
    az_pl(c.a.s3, v[4], v[5]);
    std::string r = layout == 1 ? row_of({v[0], v[1], v[2], v[3], v[4], v[5], 0.5}) : row_of({v[0], v[1], v[4], v[5]});
    if (ncc > 0) r.pop_back();
    t += r + (ncc == 0 ? "" : ncc == 2 ? " 5.5 -12.25\n" : " 5.5 -12.25 8\n");
  }
  return {"A", t};
}
std::string read_type(int id, int layout) {
  return "\n200\n100\n" + std::to_string(id) + "\n99\n" + std::to_string(layout) + "\n1000\nA\n\n\n\n99\n";
}
std::string read_axes(int layout) { return read_type(250, layout); }

const double kOffsets[] = {0, 0.001, -0.001, 0.01, -0.01, 0.05, -0.05};

// P vertical (normal faults dipping 45 degrees), T vertical (reverse faults),
// B vertical (vertical planes slipping along the strike), P and T at 45
// degrees of a horizontal plane, each a little off.
TEST(SingularOrientationsRun, PbtAxesOfMechanismsAtAndNearTheVertical) {
  std::vector<Fault> faults;
  for (double s = 0; s < 360; s += 15) {
    for (double d : kOffsets) {
      faults.push_back({s, 45 + d, -90});
      faults.push_back({s, 45 + d, 90});
      faults.push_back({s, 90 - std::fabs(d), 0});
      faults.push_back({s, 90, d});
      faults.push_back({s, 90, 180 - std::fabs(d)});
      faults.push_back({s, std::fabs(d), 37});
    }
  }
  std::vector<std::vector<std::string>> rows;
  run_tensors(110, faults, rows);
  for (std::size_t i = 0; i < rows.size() && i < faults.size(); ++i) {
    const Fault& f = faults[i];
    expect_written_axes(
        rows[i], pbt_of(f),
        "fault " + std::to_string(f.strike) + " " + std::to_string(f.dip) + " " + std::to_string(f.rake));
  }
  // A normal fault striking 135 and dipping 45 (type 300, its first nodal
  // plane): P vertical, B along the strike, T along the dip direction, phi 0.
  ScratchDir dir;
  const std::string table = dir("pbt.txt");
  const QovRun run =
      run_qov("\n100\n100\n300\n99\n2\n1000\nP\n\n\n\n99\n255\n14\n0\n110\n99\n201\n1000\n" + table + "\n\n99\n9999\n",
              {{{"P", " 'planes'\n 'strike' 'dip' 'rake'\n 135 45 -90\n"}}});
  ASSERT_EQ(run.status, 0) << run.masked;
  rows = table_rows(table);
  ASSERT_EQ(rows.size(), 1u) << file_text(table);
  EXPECT_EQ(rows[0][1], "   0.000");
  EXPECT_EQ(rows[0][6], "  90.000");
  EXPECT_TRUE(rows[0][7] == " 135.000" || rows[0][7] == " 315.000") << rows[0][7];
  EXPECT_TRUE(rows[0][9] == "  45.000" || rows[0][9] == " 225.000") << rows[0][9];
  EXPECT_EQ(rows[0][8] + rows[0][10], "   0.000   0.000");
}

// The optimal stress of planes whose S1 (normal faults), S3 (reverse
// faults) or S2 (vertical strike-slip planes) is vertical or just off it,
// on either side of the vertical.
TEST(SingularOrientationsRun, OptimalStressAtAndNearTheVertical) {
  const double b = 45 - std::atan(0.6) / kD2R / 2;  // S1 from the slip
  std::vector<Fault> faults;
  for (double s = 0; s < 360; s += 30) {
    for (double d : kOffsets) {
      faults.push_back({s, 90 - b + d, -90});
      faults.push_back({s, b + d, 90});
      faults.push_back({s, 90 - std::fabs(d), d});
    }
  }
  std::vector<std::vector<std::string>> rows;
  run_tensors(100, faults, rows);
  for (std::size_t i = 0; i < rows.size() && i < faults.size(); ++i) {
    const Fault& f = faults[i];
    expect_written_axes(
        rows[i], optimal_of(f, 0.6),
        "fault " + std::to_string(f.strike) + " " + std::to_string(f.dip) + " " + std::to_string(f.rake));
  }
  // A normal fault whose optimal S1 plunges 89.990, past the vertical
  // towards the west: written at 89.990, not rounded to the vertical.
  run_tensors(100, {{0, 60.491871, -90}}, rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][6], "  89.990");
}

// The nodal planes (155, command 110) of tensors read as axes (250 layout
// 1): S1 and S3 at 45 degrees to the vertical (a horizontal nodal plane and
// a vertical one), S1 vertical, S2 vertical, S1 given upward; each a
// little off and round the circle. Both planes and their slips, written
// with one decimal, make the double couple of P = S1 and T = S3.
TEST(SingularOrientationsRun, NodalPlanesOfAxesAtAndNearTheSingularOnes) {
  std::vector<AxisCase> cases;
  for (double az = 0; az < 360; az += 30) {
    for (double d : kOffsets) {
      cases.push_back(axis_case(az, 45 + d, 0, "horizontal plane"));
      cases.push_back(axis_case(az, 45 + d, 180, "horizontal plane"));
      cases.push_back(axis_case(az + 180, -45 - d, 0, "upward S1"));
      cases.push_back(axis_case(az, 90 - std::fabs(d), 30, "vertical S1"));
      cases.push_back(axis_case(az, std::fabs(d), 90, "vertical S2"));
    }
  }
  ScratchDir dir;
  const std::string out = dir("np.txt");
  const QovRun run = run_qov(read_axes(1) + "155\n14\n0\n110\n99\n101\n1\n1000\n" + out + "\n\n99\n9999\n",
                             {{axes_file(cases, 1)}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const auto rows = table_rows(out);
  ASSERT_EQ(rows.size(), cases.size()) << file_text(out);
  // Rounding of strike, dip and rake to 0.05 degree moves the normal and the
  // slip by 0.071 and 0.087 degree at most, each element of the couple by
  // twice their sum.
  const double tol = 2 * (0.0707 + 0.0866 + 2 * kFloatAllowance) * kD2R;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const Sym3 want = couple_of_pt(cases[i].a.s1, cases[i].a.s3);
    for (int p = 0; p < 2; ++p) {
      const Fault f{std::stod(rows[i][3 * p]), std::stod(rows[i][3 * p + 1]), std::stod(rows[i][3 * p + 2])};
      EXPECT_TRUE(f.dip >= 0 && f.dip <= 90 && f.strike >= 0 && f.strike < 360) << "plane " << p + 1;
      const V3 n = normal_of(f.strike * kD2R, f.dip * kD2R);
      EXPECT_LE(max_diff(couple_of(slip_of(f), n), want), tol)
          << "plane " << p + 1 << ": " << rows[i][3 * p] << " " << rows[i][3 * p + 1] << " " << rows[i][3 * p + 2];
    }
  }
}

// S1 vertical, horizontal and upward and a little off, S2 about it from the
// horizontal to the vertical: the cases of the axis readers.
std::vector<AxisCase> axis_sweep() {
  const double plunges[] = {90, 89.999, 89.99, 89.95, 45,  29.99,  0.05,   0.01,    0.001,
                            0,  -0.001, -0.01, -0.05, -45, -89.95, -89.99, -89.999, -90};
  const double ws[] = {0, 60, 89.95, 89.99, 89.999, 90, 90.01, 90.05, 150, 270};
  std::vector<AxisCase> cases;
  for (double pl : plunges)
    for (double az = 0; az < 360; az += 30)
      for (double w : ws) cases.push_back(axis_case(az, pl, w, ""));
  return cases;
}

// Tensors read as axes (250, layouts 1 and 2), written as 3ER tables (201):
// the lines read come back within the written rounding, S1 and S3 downward.
TEST(SingularOrientationsRun, TensorsFromAxesAtAndNearTheSingularOnes) {
  const std::vector<AxisCase> cases = axis_sweep();
  for (int layout : {1, 2}) {
    ScratchDir dir;
    const std::string out = dir("eu.txt");
    const QovRun run =
        run_qov(read_axes(layout) + "201\n1\n1000\n" + out + "\n\n99\n9999\n", {{axes_file(cases, layout)}, 60.0});
    ASSERT_EQ(run.status, 0) << run.masked;
    const auto rows = table_rows(out);
    ASSERT_EQ(rows.size(), cases.size()) << file_text(out);
    for (std::size_t i = 0; i < rows.size(); ++i)
      expect_written_axes(rows[i], cases[i].a, "layout " + std::to_string(layout) + cases[i].what);
  }
}

// A 3(AP)R table that the program wrote (201 format 2) read back (250 layout
// 1) and written again, twice: every digit of every axis as the first table
// wrote it, each at the end written, and each axis within the rounding of
// the exact one; the third table digit for digit the second. Only the
// azimuth of an axis within 0.01 degree of the vertical may move.
TEST(SingularOrientationsRun, AxisTablesReadBackAsWritten) {
  std::vector<AxisCase> cases = axis_sweep();
  ScratchDir dir;
  const std::string first = dir("a.txt"), second = dir("b.txt"), third = dir("c.txt");
  QovRun run = run_qov(read_axes(1) + "201\n2\n1000\n" + first + "\n\n99\n9999\n", {{axes_file(cases, 1)}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  std::string written = file_text(first);
  // A worked case: a row of axes, ratio and Euler angles as 201 writes it.
  const std::string worked =
      " 322.928\t  29.842\t 134.339\t  59.879\t 230.786\t   3.728\t   0.773\t   1\t"
      "  52.928\t  60.158\t  85.703\t'x'";
  written += worked + "\n";
  run = run_qov(read_axes(1) + "201\n2\n1000\n" + second + "\n\n99\n9999\n", {{{"A", written}}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  run = run_qov(read_axes(1) + "201\n2\n1000\n" + third + "\n\n99\n9999\n", {{{"A", file_text(second)}}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const auto a = table_rows(first), b = table_rows(second), c = table_rows(third);
  ASSERT_EQ(a.size(), cases.size());
  ASSERT_EQ(b.size(), cases.size() + 1) << file_text(second);
  ASSERT_EQ(c.size(), b.size()) << file_text(third);
  for (std::size_t i = 0; i <= cases.size(); ++i) {
    SCOPED_TRACE(i < cases.size() ? cases[i].what : "the worked row");
    const std::vector<std::string> was = i < cases.size() ? a[i] : split_tabs(worked.substr(1));
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(same_written_axis(k, std::stod(was[2 * k]), std::stod(was[2 * k + 1]), std::stod(b[i][2 * k]),
                                    std::stod(b[i][2 * k + 1])))
          << "S" << k + 1 << " " << was[2 * k] << " " << was[2 * k + 1] << " -> " << b[i][2 * k] << " "
          << b[i][2 * k + 1];
      EXPECT_TRUE(written_again(was[2 * k], was[2 * k + 1], b[i][2 * k], b[i][2 * k + 1], 0.01))
          << "S" << k + 1 << " " << was[2 * k] << " " << was[2 * k + 1] << " -> " << b[i][2 * k] << " "
          << b[i][2 * k + 1];
      EXPECT_TRUE(written_again(b[i][2 * k], b[i][2 * k + 1], c[i][2 * k], c[i][2 * k + 1], 0.01))
          << "S" << k + 1 << " " << b[i][2 * k] << " " << b[i][2 * k + 1] << " -> " << c[i][2 * k] << " "
          << c[i][2 * k + 1] << " on the second trip";
      if (i < cases.size()) {
        const V3 exact[3] = {cases[i].a.s1, cases[i].a.s2, cases[i].a.s3};
        const V3 v1 = axis_dir(std::stod(b[i][2 * k]), std::stod(b[i][2 * k + 1]));
        EXPECT_LE(line_angle(v1, exact[k]), written_half_unit(std::stod(b[i][2 * k + 1]), 3) + kFloatAllowance)
            << "S" << k + 1;
      }
    }
  }
}

// Every layout that writes angles (201 format 1 and 2 of types 200, 250, 252
// and 253, and format 1 of their +aSh,iv types once 230 has computed SHmax)
// for the axes of the sweep, and for Euler angles that round to their
// period or to zero: no theta or azimuth written 360.000, no SHmax 180.000,
// none of them below 0, and no angle written -0.000.
TEST(SingularOrientationsRun, NoLayoutWritesAnAngleAtItsPeriodOrMinusZero) {
  const std::vector<AxisCase> cases = axis_sweep();
  const std::string euler =
      " 'euler'\n 'theta' 'phi' 'psi' 'r0'\n 359.9996 30 -0.0004 0.5\n 89.9996 0.0004 0.0004 0.5\n"
      " 359.9996 90 -89.9996 0.5\n";
  struct Run {
    int id, formats;
    QovFile file;
  };
  const Run runs[] = {{200, 2, {"A", euler}},
                      {250, 2, axes_file(cases, 1)},
                      {252, 2, axes_file(cases, 1, 2)},
                      {253, 1, axes_file(cases, 1, 3)}};
  const std::vector<std::string> cyclic = {"'theta'", "'S1.azimuth'", "'S2.azimuth'", "'S3.azimuth'"};
  const std::vector<std::string> angles = {"'phi'", "'psi'", "'S1.plunge'", "'S2.plunge'", "'S3.plunge'"};
  for (const Run& r : runs) {
    ScratchDir dir;
    std::string answers = read_type(r.id, 1);
    std::vector<std::string> tables;
    for (int f = 1; f <= r.formats + 1; ++f) {
      tables.push_back(dir(cat({"t", std::to_string(f), ".txt"})));
      if (f > r.formats) answers += "230\n100\n99\n";
      answers += "201\n" + std::to_string(f > r.formats ? 1 : f) + "\n1000\n" + tables.back() + "\n\n99\n";
    }
    const QovRun run = run_qov(answers + "9999\n", {{r.file}, 60.0});
    ASSERT_EQ(run.status, 0) << run.masked;
    for (const std::string& t : tables) {
      SCOPED_TRACE("type " + std::to_string(r.id) + ", " + t.substr(t.size() - 6));
      const std::vector<std::string> names = split_tabs(lines_of(file_text(t)).at(1).substr(1));
      const auto rows = table_rows(t);
      ASSERT_EQ(rows.size(), r.id == 200 ? 3u : cases.size()) << file_text(t);
      std::size_t checked = 0;
      for (std::size_t c = 0; c < names.size(); ++c) {
        const bool cycle = std::find(cyclic.begin(), cyclic.end(), names[c]) != cyclic.end();
        const bool sh = names[c] == "'AzShmax'";
        if (!cycle && !sh && std::find(angles.begin(), angles.end(), names[c]) == angles.end()) continue;
        ++checked;
        for (std::size_t i = 0; i < rows.size(); ++i) {
          const double v = std::stod(rows[i][c]);
          EXPECT_NE(rows[i][c], "  -0.000") << names[c] << " row " << i + 1;
          if (cycle || sh) {
            EXPECT_TRUE(v >= 0 && v < (sh ? 180 : 360)) << names[c] << " row " << i + 1 << ": " << rows[i][c];
          }
        }
      }
      // theta, phi, psi, the azimuths and plunges, and SHmax where written.
      EXPECT_EQ(checked, 9 + std::count(names.begin(), names.end(), "'AzShmax'"));
    }
    if (r.id == 200) {
      // theta 359.9996 and psi -0.0004 written 0.000; S1 of theta 89.9996
      // at the azimuth theta - 90, written 0.000; S3 of phi 90 and psi
      // -89.9996 horizontal at the azimuth theta, 359.9996, written 0.000.
      const auto rows = table_rows(tables[0]);
      EXPECT_EQ(rows[0][0] + rows[0][2], "   0.000   0.000");
      EXPECT_EQ(rows[1][5] + rows[1][6], "   0.000  90.000");
      EXPECT_EQ(rows[2][0] + rows[2][9] + rows[2][10], "   0.000   0.000   0.000");
    }
  }
}

// The horizontal stress (230) of tensors with an axis vertical, upward or
// a little off: the vertical axis and the azimuth of SHmax (from the most
// horizontal of the other two, written as 3ER with Sh, layout 81).
TEST(SingularOrientationsRun, HorizontalStressOfAxesAtAndNearTheVertical) {
  std::vector<AxisCase> cases;
  for (double az = 0; az < 360; az += 30)
    for (double d : kOffsets) {
      const double pl = 90 - std::fabs(d);
      cases.push_back(axis_case(az, pl, 20, "S1 down"));
      cases.push_back(axis_case(az, -pl, 20, "S1 up"));
      cases.push_back(axis_case(az, std::fabs(d), 90, "S2 vertical"));
      cases.push_back(axis_case(az, std::fabs(d), -90, "S2 up"));
      cases.push_back(axis_case(az, std::fabs(d), 0, "S3 vertical"));
    }
  cases.push_back({{axis_dir(0, -90), axis_dir(0, 0), axis_dir(90, 0)}, "S1 up, S2 north, S3 east"});
  ScratchDir dir;
  const std::string out = dir("sh.txt");
  const QovRun run =
      run_qov(read_axes(1) + "230\n100\n99\n201\n1\n1000\n" + out + "\n\n99\n9999\n", {{axes_file(cases, 1)}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const auto rows = table_rows(out);
  ASSERT_EQ(rows.size(), cases.size()) << file_text(out);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const V3 ax[3] = {cases[i].a.s1, cases[i].a.s2, cases[i].a.s3};
    double az[3], pl[3];
    int isv = 0, ish = 0;
    for (int k = 0; k < 3; ++k) {
      az_pl(ax[k], az[k], pl[k]);
      if (std::fabs(pl[k]) > std::fabs(pl[isv])) isv = k;
      if (std::fabs(pl[k]) < std::fabs(pl[ish])) ish = k;
    }
    // SHmax along the most horizontal axis, or normal to it when it is S3 or
    // when S2 is the most horizontal under a vertical S3: with the other axis
    // vertical both choices give the same line.
    const double sh = ish == 0 || (ish == 1 && isv == 0) ? az[ish] : az[ish] + 90;
    ASSERT_GE(rows[i].size(), 14u);
    EXPECT_EQ(std::stoi(rows[i][11]), isv + 1);
    EXPECT_LE(std::fabs(std::remainder(std::stod(rows[i][10]) - sh, 180.0)), 0.0005 + kFloatAllowance)
        << rows[i][10] << " for " << sh;
  }
}

// Faults lying in their bedding (150) back-tilted (130), written as a table
// (101 layout 1): the rotated plane is horizontal or a little off, and its
// normal and slip are those of the measured ones turned with the bedding
// back to the horizontal.
TEST(SingularOrientationsRun, FaultsInTheirBeddingBackTiltedKeepTheirSlip) {
  struct Row {
    Fault f;
    double bs, bd;
  };
  std::vector<Row> data;
  for (double bs = 0; bs < 360; bs += 30)
    for (double bd : {0.0, 0.05, 30.0, 45.0, 60.0, 89.95, 90.0})
      for (double d : kOffsets)
        for (double r : {0.0, 90.0, -135.0, 180.0}) {
          const double dip = std::fmin(90.0, std::fabs(bd + d));
          data.push_back({{bs, dip, r}, bs, bd});
        }
  data.push_back({{0, 45, 0}, 0, 45});
  data.push_back({{90, 45, 90}, 90, 45});
  std::string t = " 'tilt'\n 's' 'd' 'r' 'bs' 'bd'\n";
  for (const Row& r : data) t += row_of({r.f.strike, r.f.dip, r.f.rake, r.bs, r.bd});
  ScratchDir dir;
  const std::string out = dir("rot.txt");
  // A rotated normal rounded past the vertical is reset with a warning that
  // pauses (one empty answer each); the main menu passes over the others.
  const std::string pauses(data.size(), '\n');
  const QovRun run =
      run_qov("\n100\n100\n150\n99\n1\n1000\nT\n\n\n\n99\n130\n" + pauses + "101\n1\n1000\n" + out + "\n\n99\n9999\n",
              {{{"T", t}}, 60.0});
  ASSERT_EQ(run.status, 0) << run.masked;
  const auto rows = table_rows(out);
  ASSERT_EQ(rows.size(), data.size()) << file_text(out);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = data[i];
    SCOPED_TRACE(testing::Message() << "fault " << r.f.strike << " " << r.f.dip << " " << r.f.rake << " bedding "
                                    << r.bs << " " << r.bd);
    // The rotation by -bd about the bedding strike (Rodrigues).
    const V3 k = strike_dir(r.bs * kD2R);
    const double a = -r.bd * kD2R;
    auto turn = [&](V3 v) { return std::cos(a) * v + std::sin(a) * cross(k, v) + (1 - std::cos(a)) * dot(k, v) * k; };
    V3 n = turn(normal_of(r.f.strike * kD2R, r.f.dip * kD2R)), u = turn(slip_of(r.f));
    if (n.z < 0) {
      n = -1.0 * n;
      u = -1.0 * u;
    }
    const Fault w{std::stod(rows[i][0]), std::stod(rows[i][1]), std::stod(rows[i][2])};
    EXPECT_LE(angle_between(normal_of(w.strike * kD2R, w.dip * kD2R), n), 0.0707 + kFloatAllowance)
        << rows[i][0] << " " << rows[i][1] << " " << rows[i][2];
    EXPECT_LE(angle_between(slip_of(w), u), 0.0866 + kFloatAllowance)
        << rows[i][0] << " " << rows[i][1] << " " << rows[i][2];
  }
  // The two faults in their 45-degree bedding: horizontal, slipping north.
  EXPECT_EQ(rows[rows.size() - 2][0] + rows[rows.size() - 2][1] + rows[rows.size() - 2][2], "   0.0   0.0   0.0");
  EXPECT_EQ(rows.back()[0] + rows.back()[1] + rows.back()[2], "   0.0   0.0   0.0");
}

}  // namespace
}  // namespace qov::e2e
