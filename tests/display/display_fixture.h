// Shared set-up of the display tests: an open plot on the recording device
// whose subplot 1 maps user units onto centimetres one to one, the fault type
// table, symbols and net settings at their start-up values, and fault data
// whose frames are built from textbook strike, dip and rake formulas.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "diagrams/diagrams.h"
#include "display/display.h"
#include "fault/fault.h"
#include "support/axes_fixture.h"
#include "support/reference_geometry.h"

namespace qov::displaytest {

using axestest::kDev;
using recdev::Op;

using refgeo::kPi;
inline constexpr double kDeg = kPi / 180.0;

using refgeo::cross;
using refgeo::dot;
using refgeo::V3;

// Hanging-wall slip and downward normal of strike s, dip d, rake r (degrees).
inline V3 slip_vector(double s, double d, double r) { return refgeo::slip_vector(s * kDeg, d * kDeg, r * kDeg); }
inline V3 down_normal(double s, double d) { return refgeo::down_normal(s * kDeg, d * kDeg); }

struct Plane {
  double s, d, r;
};

// Expected net point of a direction: t from the downward vertical, radius
// sqrt(2) sin(t/2) (equal area, projections 3, 4) or tan(t/2) (equal angle,
// 1, 2), North on x for the direct projections (1, 3), East on x for the
// retrograde ones; an upward vector is replaced by its antipode, flag 2.
struct NetPoint {
  double x, y;
  int flag;
};
inline NetPoint net_point(V3 v, int iproj) {
  int flag = 1;
  if (v.z < 0) v = {-v.x, -v.y, -v.z}, flag = 2;
  const double t = std::acos(std::fmin(1.0, v.z));
  const double r = iproj <= 2 ? std::tan(t / 2) : std::sqrt(2.0) * std::sin(t / 2);
  const double h = std::hypot(v.x, v.y);
  const double ux = h > 0 ? v.x / h : 0, uy = h > 0 ? v.y / h : 0;
  if (iproj % 2 == 1) return {r * ux, r * uy, flag};
  return {r * uy, r * ux, flag};
}

// Inverse of the equal-area retrograde net: the unit vector (lower hemisphere).
inline V3 schmidt_retro_inverse(double x, double y) {
  const double r = std::hypot(x, y);
  const double t = 2 * std::asin(std::fmin(1.0, r / std::sqrt(2.0)));
  const double ux = r > 0 ? y / r : 0, uy = r > 0 ? x / r : 0;
  return {std::sin(t) * ux, std::sin(t) * uy, std::cos(t)};
}

class DisplayTest : public axestest::AxesTest {
 protected:
  void SetUp() override {
    AxesTest::SetUp();
    srepstereo0(5);
    int np = 46;
    sdspgc(np, 5);
    int a = 1, b = -1;
    sdspaxsymb(a, b, 5);
    use_projection(4);
    out();
    recdev::clear();
  }
  static void use_projection(int iproj) {
    int p = iproj;
    sspro(p, 1);
  }
  // The fault set switched to type id, holding one datum per row of planes
  // (one or two planes each), ids 100 + i, title and file name set.
  static void load(int id, const std::vector<std::vector<Plane>>& data) {
    int t = id;
    fstype(t, 1);
    FsBlk1& f = fsblk1;
    f.nfs = static_cast<int>(data.size());
    for (int i = 1; i <= f.nfs; ++i) {
      f.ifs(i, fscol(f.ividfs)) = 100 + i;
      for (int p = 1; p <= static_cast<int>(data[i - 1].size()); ++p) {
        const Plane& q = data[i - 1][p - 1];
        set_frame(i, p, slip_vector(q.s, q.d, q.r), down_normal(q.s, q.d));
      }
    }
    fsblk2.titfs = "A title of thirty characters..";
    fsblk2.filfs = "faults_of_the_test.txt";
    fio::take_output(6);
  }
  static void set_frame(int i, int p, V3 e1, V3 e3) {
    const V3 e2 = cross(e3, e1);
    const V3 cols[3] = {e1, e2, e3};
    for (int k = 0; k < 3; ++k) {
      fsblk1.egfs(1, k + 1, i, p) = static_cast<float>(cols[k].x);
      fsblk1.egfs(2, k + 1, i, p) = static_cast<float>(cols[k].y);
      fsblk1.egfs(3, k + 1, i, p) = static_cast<float>(cols[k].z);
    }
  }
  static V3 frame_col(int i, int p, int k) {
    return {fsblk1.egfs(1, k, i, p), fsblk1.egfs(2, k, i, p), fsblk1.egfs(3, k, i, p)};
  }
};

// The device calls that one marker of type itype at user point (x, y) of the
// current subplot makes, drawn apart from the recording under way.
inline std::vector<recdev::Call> marker_calls(int itype, float x, float y) {
  const std::vector<recdev::Call> kept = recdev::calls();
  int t0 = 0, t = itype;
  ssymboltype(t0, 3);
  ssymboltype(t, 1);
  recdev::clear();
  ussymbol(&x, &y, 1);
  std::vector<recdev::Call> marker = recdev::calls();
  ssymboltype(t0, 1);
  recdev::calls() = kept;
  return marker;
}

// Index in rec of the first run of calls equal to the marker's (same
// operations and points within 0.01 device units), or -1.
inline int find_marker(const std::vector<recdev::Call>& rec, const std::vector<recdev::Call>& marker) {
  if (marker.empty()) return -1;
  for (std::size_t i = 0; i + marker.size() <= rec.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < marker.size() && same; ++k) {
      const recdev::Call &a = rec[i + k], &b = marker[k];
      same = a.op == b.op && a.x.size() == b.x.size();
      for (std::size_t j = 0; j < a.x.size() && same; ++j)
        same = std::fabs(a.x[j] - b.x[j]) < 0.01f && std::fabs(a.y[j] - b.y[j]) < 0.01f;
    }
    if (same) return static_cast<int>(i);
  }
  return -1;
}

// A transcript with the trailing blanks of its lines cut.
inline std::string trimmed_lines(const std::string& t) {
  std::string out;
  std::size_t b = 0;
  while (b < t.size()) {
    std::size_t e = t.find('\n', b);
    if (e == std::string::npos) e = t.size();
    std::size_t k = e;
    while (k > b && t[k - 1] == ' ') --k;
    out.append(t, b, k - b);
    if (e < t.size()) out += '\n';
    b = e + 1;
  }
  return out;
}

// The recorded texts, trailing blanks cut, each followed by '|'.
inline std::string drawn_texts() {
  std::string out;
  for (const auto& c : recdev::of(Op::Text)) {
    std::string t = c.text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    out += t + "|";
  }
  return out;
}

// The recorded lines of exactly np points (the great circles).
inline std::vector<recdev::Call> lines_of(std::size_t np) {
  std::vector<recdev::Call> out;
  for (const auto& c : recdev::of(Op::Line))
    if (c.x.size() == np) out.push_back(c);
  return out;
}

}  // namespace qov::displaytest
