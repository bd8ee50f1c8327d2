// Shared set-up of the fault data set tests: every block at its start-up
// state (the fault type table built) on the terminal units with the output
// collected and no pauses, and double-precision references of the frames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "support/reference_geometry.h"
#include "support/scratch_dir.h"
#include "support/start_up_state.h"
#include "support/text.h"

namespace qov::faulttest {

using refgeo::auxiliary_of;
using refgeo::cross;
using refgeo::dot;
using refgeo::down_normal;
using refgeo::kD2R;
using refgeo::kPi;
using refgeo::norm;
using refgeo::slip_vector;
using refgeo::V3;

using support::contains;
using support::count_of;
using support::file_text;
using support::lines_of;
using support::split_tabs;

// The scratch directory of the files made by temp_file, removed with them
// when a test ends.
inline std::optional<support::ScratchDir>& temp_dir() {
  static std::optional<support::ScratchDir> dir;
  return dir;
}
inline void remove_temp_files() { temp_dir().reset(); }

// A file of the given content in the scratch directory (one per name).
inline std::string temp_file(const std::string& name, const std::string& content) {
  if (!temp_dir()) temp_dir().emplace("qov_fault");
  const std::string p = (*temp_dir())(name);
  std::ofstream(p, std::ios::binary) << content;
  return p;
}

class FaultTest : public support::StartUpTest {
 protected:
  void TearDown() override {
    StartUpTest::TearDown();
    remove_temp_files();
  }
};

inline std::string data_file(const std::string& name) { return std::string(QOV_TEST_DATA) + "/" + name; }

// Runs one of the record readers on a file opened on unit 12, as the fault data
// input does, after switching the set to the type id.
struct ReadResult {
  int ier = -1, idatum = -1;
  int iline = -1;  // the Global CMT readers: the line that is not a catalogue event's
};
template <class Reader>
ReadResult read_records(Reader reader, int type_id, const std::string& path) {
  int id = type_id;
  fstype(id, 1);
  ReadResult r;
  EXPECT_EQ(fio::open(12, path, fio::Status::Old, fio::Action::Read), fio::kOk) << path;
  if constexpr (std::is_invocable_v<Reader, int&, int&, int&>) reader(r.ier, r.idatum, r.iline);
  else reader(r.ier, r.idatum);
  fio::close(12);
  return r;
}

// Trend (degrees, [0, 360)) and plunge (degrees, positive downward) of a slip.
inline void slip_angles(V3 u, double& trend, double& plunge) {
  plunge = std::asin(std::fmax(-1.0, std::fmin(1.0, u.z))) / kD2R;
  trend = std::atan2(u.y, u.x) / kD2R;
  if (trend < 0) trend += 360.0;
}

// Column j (1..3) of frame k (1-based) of a batch of frames.
inline V3 frame_col(const float* eg, int k, int j) {
  const float* c = eg + 9 * (k - 1) + 3 * (j - 1);
  return {c[0], c[1], c[2]};
}

// Azimuth (degrees, [0, 360)) and plunge (degrees, downward, [0, 90]) of an axis.
inline void axis_angles(V3 v, double& az, double& pl) {
  if (v.z < 0) v = {-v.x, -v.y, -v.z};
  const double n = norm(v);
  pl = std::asin(std::fmin(1.0, v.z / n)) / kD2R;
  az = std::atan2(v.y, v.x) / kD2R;
  if (az < 0) az += 360.0;
  if (pl > 89.999) az = 0;
}

// Angle between two axes (lines), degrees in [0, 90].
inline double axis_angle(V3 a, V3 b) {
  const double c = std::fabs(dot(a, b)) / (norm(a) * norm(b));
  return std::acos(std::fmin(1.0, c)) / kD2R;
}

// Difference of two angles in degrees modulo 360, in [0, 180].
inline double angdiff_deg(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

// P and T axes of a plane from its slip and downward normal (any sign).
inline V3 p_axis(V3 slip, V3 dnormal) { return slip + dnormal; }
inline V3 t_axis(V3 slip, V3 dnormal) { return slip - dnormal; }

}  // namespace qov::faulttest
