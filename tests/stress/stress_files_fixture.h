// Shared set-up of the stress tensor file tests: the reader and writer at
// their start-up state, a scratch directory, the menu answers of a read and
// double-precision checks of the completed frames.
#pragma once

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "stress_fixture.h"
#include "support/scratch_dir.h"

namespace qov::stresstest {

inline std::string data_file(const std::string& name) { return std::string(QOV_TEST_DATA) + "/" + name; }

class SttFilesTest : public StressTest {
 protected:
  // The data set as the tests found it, given back afterwards: the reads
  // rename its columns, which later tests of the set expect untouched.
  static SttBlk1& saved1() {
    static SttBlk1 b;
    return b;
  }
  static SttBlk2& saved2() {
    static SttBlk2 b;
    return b;
  }
  void SetUp() override {
    saved1() = sttblk1;
    saved2() = sttblk2;
    StressTest::SetUp();
    sttread0(5);
    sttwrite0(5);
    output();
    ASSERT_TRUE(scratch.ok());
  }
  void TearDown() override {
    StressTest::TearDown();
    sttblk1 = saved1();
    sttblk2 = saved2();
    sttreadpar = SttReadPar{};
  }
  std::string put(const std::string& name, const std::string& text) const {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The reader's menu: optionally a type (100, the id, 99) and a format,
  // then 1000 on the file; `more` answers what the read asks (the column
  // reader: header, map and read questions accepted), then 99.
  static std::string read(const std::string& path, int id, int ifmt, const std::string& more = "\n\n\n") {
    std::string text;
    if (id != 0) text += "100\n" + std::to_string(id) + "\n99\n";
    if (ifmt != 0) text += std::to_string(ifmt) + "\n";
    text += "1000\n" + path + "\n" + more + "99\n";
    answers(text);
    sttread0(0);
    return output();
  }

  // Degrees of variable v of tensor i.
  static double deg_of(int i, int v) { return sttblk1.rstt(i, sttcol(v)) / kD2R; }
  static double azd(int i, int k) { return az(i, k) / kD2R; }
  static double pld(int i, int k) { return pl(i, k) / kD2R; }
  support::ScratchDir scratch{"qov_sttfiles"};  // removed after the test
  std::string dir = scratch.path();
};

// Column k of the frame of tensor i, in double precision.
inline void frame_column(int i, int k, double v[3]) {
  for (int j = 1; j <= 3; ++j) v[j - 1] = sttblk1.sgstt(j, k, i);
}

inline double dot3(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Largest deviation of the frame of tensor i from an orthonormal
// right-handed frame (S2 = S3 x S1).
inline double frame_defect(int i) {
  double s[3][3];
  for (int k = 0; k < 3; ++k) frame_column(i, k + 1, s[k]);
  double worst = 0;
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) worst = std::fmax(worst, std::fabs(dot3(s[a], s[b]) - (a == b ? 1.0 : 0.0)));
  }
  const double c[3] = {s[2][1] * s[0][2] - s[2][2] * s[0][1], s[2][2] * s[0][0] - s[2][0] * s[0][2],
                       s[2][0] * s[0][1] - s[2][1] * s[0][0]};
  for (int j = 0; j < 3; ++j) worst = std::fmax(worst, std::fabs(c[j] - s[1][j]));
  return worst;
}

// Angle in degrees between two lines given by vectors (accurate for small
// angles: from the cross product).
inline double vector_line_angle(const double u[3], const double v[3]) {
  const double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  return std::atan2(std::sqrt(dot3(c, c)), std::fabs(dot3(u, v))) / kD2R;
}

// Angle in degrees between the lines of two axes (azimuth, plunge in degrees).
inline double line_angle(double a1, double p1, double a2, double p2) {
  double u[3], v[3];
  direction(a1 * kD2R, p1 * kD2R, u);
  direction(a2 * kD2R, p2 * kD2R, v);
  return vector_line_angle(u, v);
}

// Angle in degrees between column k of the frame of tensor i and an axis
// (azimuth, plunge in degrees), as lines.
inline double frame_line_angle(int i, int k, double a, double p) {
  double u[3], v[3];
  frame_column(i, k, u);
  direction(a * kD2R, p * kD2R, v);
  return vector_line_angle(u, v);
}

}  // namespace qov::stresstest
