// Test data of the fault display pages: fault sets held both as stored angles
// (radians, in the columns of the type) and as frames from the textbook slip
// and normal, the display settings as the menu leaves them at its entry, and
// histogram bins counted apart from the store, in double precision.
#pragma once

#include <cmath>
#include <vector>

#include "axes/axes.h"
#include "display/fault_display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "support/reference_geometry.h"

namespace qov::fspages {

using refgeo::kPi;
inline constexpr double kDeg = kPi / 180.0;

struct Plane {
  double s, d, r;  // degrees
};
// One datum: its planes and its coordinates (as many as the type holds).
struct Datum {
  std::vector<Plane> planes;
  std::vector<double> cc;
};

// Ten single-plane data; no angle, slip trend or plunge lies within 0.05
// degree of a bin bound of 5 degrees.
inline const std::vector<Plane> kTen = {{12, 33, -87},  {47, 62, 101},   {133, 18, -12}, {201, 71, 158},
                                        {244, 44, 63},  {288, 86, -141}, {318, 27, -33}, {352, 53, 17},
                                        {76, 79, -172}, {167, 38, 128}};

// One datum of one plane per plane, without coordinates.
inline std::vector<Datum> one_plane(const std::vector<Plane>& planes) {
  std::vector<Datum> out;
  for (const Plane& p : planes) out.push_back({{p}, {}});
  return out;
}

// Fault set of type id holding the data, ids 100 + i, frames and stored
// angles of each plane; the display settings at their start-up values, the
// range and columns the menu sets at its entry, and box 1 reset as it does.
inline void load(int id, const std::vector<Datum>& data) {
  int t = id;
  fstype(t, 1);
  FsBlk1& f = fsblk1;
  f.nfs = static_cast<int>(data.size());
  for (int i = 1; i <= f.nfs; ++i) {
    const Datum& u = data[static_cast<std::size_t>(i - 1)];
    f.ifs(i, fscol(f.ividfs)) = 100 + i;
    for (int p = 1; p <= static_cast<int>(u.planes.size()); ++p) {
      const Plane& q = u.planes[static_cast<std::size_t>(p - 1)];
      f.rfs(i, fscol(f.ivazi(p))) = static_cast<float>(q.s * kDeg);
      f.rfs(i, fscol(f.ivdip(p))) = static_cast<float>(q.d * kDeg);
      f.rfs(i, fscol(f.ivrak(p))) = static_cast<float>(q.r * kDeg);
      const refgeo::V3 e1 = refgeo::slip_vector(q.s * kDeg, q.d * kDeg, q.r * kDeg),
                       e3 = refgeo::down_normal(q.s * kDeg, q.d * kDeg), e2 = refgeo::cross(e3, e1);
      const refgeo::V3 cols[3] = {e1, e2, e3};
      for (int k = 0; k < 3; ++k) {
        f.egfs(1, k + 1, i, p) = static_cast<float>(cols[k].x);
        f.egfs(2, k + 1, i, p) = static_cast<float>(cols[k].y);
        f.egfs(3, k + 1, i, p) = static_cast<float>(cols[k].z);
      }
    }
    for (int k = 1; k <= static_cast<int>(u.cc.size()) && k <= f.nccfs; ++k)
      f.rfs(i, fscol(f.ivccfs(k))) = static_cast<float>(u.cc[static_cast<std::size_t>(k - 1)]);
  }
  fsblk2.titfs = "display pages test set";
  fsblk2.filfs = "pages.txt";
  FsDisplaySet& d = fsdisplayset;
  d = FsDisplaySet{};
  d.plotfilfsd = "fs.ps";
  d.planetxtfsd = "ACTIVE PLANE ONLY";
  for (int p = 1; p <= f.nmultfs; ++p) {
    d.jazi(p) = fscol(f.ivazi(p));
    d.jdip(p) = fscol(f.ivdip(p));
    d.jrak(p) = fscol(f.ivrak(p));
  }
  d.jidfsd = fscol(f.ividfs);
  d.i1fsd = 1;
  d.i2fsd = d.nfsd = f.nfs;
  int ix = 0, iy = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, clip = 0, zero = 0;
  FText<25> label;
  s1bx2d(ix, iy, b1, b2, b3, b4, clip, zero, label, 1, 5);
}

// The display range first..last.
inline void range(int first, int last) {
  fsdisplayset.i1fsd = first;
  fsdisplayset.i2fsd = last;
  fsdisplayset.nfsd = last - first + 1;
}

// Bin (1-based) of value v on bins of width w from lo; the last bin holds hi.
inline int bin_of(double v, double lo, double w, int nbin) {
  const int b = static_cast<int>(std::floor((v - lo) / w)) + 1;
  return b > nbin ? nbin : b;
}

// Counts of values on nbin bins of width w from lo.
inline std::vector<int> counts(const std::vector<double>& values, double lo, double w, int nbin) {
  std::vector<int> c(static_cast<std::size_t>(nbin), 0);
  for (double v : values) ++c[static_cast<std::size_t>(bin_of(v, lo, w, nbin) - 1)];
  return c;
}

// The bin counts of histogram ihst.
inline std::vector<int> stored_counts(int ihst) {
  std::vector<int> c;
  const int nb = blkhst8.nbinhst0(blkhst8.ixhst0(ihst));
  for (int k = 1; k <= nb; ++k) c.push_back(blkhst8.nycthst0(k, ihst));
  return c;
}

// Slip trend (degrees, [0, 360)) and plunge (degrees, positive down) of a
// plane, from the textbook slip vector.
inline double slip_trend(const Plane& q) {
  const refgeo::V3 v = refgeo::slip_vector(q.s * kDeg, q.d * kDeg, q.r * kDeg);
  double t = std::atan2(v.y, v.x) / kDeg;
  if (t < 0) t += 360.0;
  return t;
}
inline double slip_plunge(const Plane& q) {
  const refgeo::V3 v = refgeo::slip_vector(q.s * kDeg, q.d * kDeg, q.r * kDeg);
  return std::asin(v.z) / kDeg;
}

}  // namespace qov::fspages
