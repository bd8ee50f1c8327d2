// The data of the analysis runs through the real qov: five faults (or five
// focal mechanisms, each plane 2 the auxiliary plane of plane 1) and three
// tensors as tables, the answers that load them, and the curves drawn along
// the fault-number axis of a line diagram of the one-tensor page.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/ps_paths.h"
#include "support/qov_run.h"
#include "support/reference_geometry.h"
#include "support/text.h"

namespace qov::analysisrun {

using refgeo::Fault;
using refgeo::kD2R;
using refgeo::Tensor;
using support::PsPath;

inline const std::vector<Fault> kFaults = {{30, 60, -140}, {0, 45, 30}, {120, 80, 100}, {200, 35, -45}, {90, 70, 10}};
inline const std::vector<Tensor> kTensors = {{10, 20, 30, 0.3}, {100, 60, -20, 0.5}, {200, 80, 45, 0.9}};

// Plane p (1 or 2) of mechanism j.
inline Fault plane_of(const Fault& f, int p) { return p == 1 ? f : refgeo::auxiliary_of(f); }

inline std::string fault_table(bool fps) {
  if (!fps) return support::fault_table("faults", kFaults);
  std::string t = " 'mechanisms'\n 'strike_1'\t'dip_1'\t'rake_1'\t'strike_2'\t'dip_2'\t'rake_2'\n";
  for (const Fault& f : kFaults) {
    char row[160];
    const Fault a = refgeo::auxiliary_of(f);
    std::snprintf(row, sizeof row, " %.6f\t%.6f\t%.6f\t%.6f\t%.6f\t%.6f\n", f.strike, f.dip, f.rake, a.strike, a.dip,
                  a.rake);
    t += row;
  }
  return t;
}

inline std::string tensor_table() {
  std::string t = " 'tensors'\n 'theta'\t'phi'\t'psi'\t'r0'\n";
  for (const Tensor& x : kTensors) {
    char row[96];
    std::snprintf(row, sizeof row, " %g\t%g\t%g\t%g\n", x.theta, x.phi, x.psi, x.r0);
    t += row;
  }
  return t;
}

// The start banner, the faults (f.txt; type 300 for mechanisms) and the
// tensors (t.txt, "Si(Euler)+r0"), then the analysis menu.
inline std::string load(bool fps) {
  return e2e::cat({"\n", fps ? "100\n100\n300\n99\n1000\nf.txt\n" : "100\n1\n1000\nf.txt\n", std::string(13, '\n'),
                   "99\n200\n100\n200\n99\n1\n1000\nt.txt\n\n\n\n99\n300\n"});
}

inline e2e::QovOptions files(bool fps, const std::string& plot) {
  e2e::QovOptions o;
  o.files = {{"f.txt", fault_table(fps)}, {"t.txt", tensor_table()}};
  o.read_back = {plot};
  o.timeout_seconds = 60;
  return o;
}

// A line diagram of the page layout whose X axis is the fault numbers from
// 0 to nfs + 1: its box in points (28.35 a cm) and Y axis bounds.
struct LineBox {
  double x0, x1, y0, y1;  // points
  double lo, hi;          // the Y axis bounds, user units
  double x_of(int j) const { return x0 + (x1 - x0) * j / static_cast<double>(kFaults.size() + 1); }
  double y_of(double v) const { return y0 + (y1 - y0) * (v - lo) / (hi - lo); }
};
inline constexpr double kCm = 28.35;

// The curves against the fault number drawn at the abscissae of the box.
inline std::vector<PsPath> box_curves(const std::vector<PsPath>& paths, const LineBox& b) {
  std::vector<PsPath> out;
  for (const PsPath& p : paths) {
    if (p.filled || p.points.size() != kFaults.size()) continue;
    bool along = true;
    for (std::size_t j = 0; j < p.points.size(); ++j)
      along = along && std::fabs(p.points[j][0] - b.x_of(static_cast<int>(j) + 1)) < 0.02;
    bool inside = true;
    for (const auto& q : p.points) inside = inside && q[1] >= b.y0 - 0.01 && q[1] <= b.y1 + 0.01;
    if (along && inside) out.push_back(p);
  }
  return out;
}

}  // namespace qov::analysisrun
