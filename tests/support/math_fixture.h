// Shared set-up of the geometry tests: every block at its start-up state (the
// angle constants filled) on the terminal units with the output collected and
// no pauses.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "support/reference_geometry.h"
#include "support/start_up_state.h"

namespace qov::mathtest {

using MathTest = support::StartUpTest;

using refgeo::angdiff;
using refgeo::direction;
using refgeo::kPi;

// A 3x3 double matrix, column-major as the routines store theirs.
struct M3 {
  // Starts as all zeros, so the rotation builders below set only their non-zero elements.
  double e[9] = {};
  // Indices run from 1 to 3, row first: (2, 3) is e[(3 - 1) * 3 + (2 - 1)] = e[7].
  double& operator()(int i, int j) { return e[(j - 1) * 3 + (i - 1)]; }
  double operator()(int i, int j) const { return e[(j - 1) * 3 + (i - 1)]; }
};

inline M3 mul(const M3& a, const M3& b) {
  M3 c;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      double s = 0;
      for (int k = 1; k <= 3; ++k) s += a(i, k) * b(k, j);
      c(i, j) = s;
    }
  return c;
}

// Angle in radians. The columns are the images of the axes: x goes to (cos a, sin a, 0), so a
// positive angle turns x towards y.
inline M3 rz(double a) {
  M3 m;
  m(1, 1) = std::cos(a); m(1, 2) = -std::sin(a);
  m(2, 1) = std::sin(a); m(2, 2) = std::cos(a);
  m(3, 3) = 1;
  return m;
}

// A positive angle turns y towards z.
inline M3 rx(double a) {
  M3 m;
  m(1, 1) = 1;
  m(2, 2) = std::cos(a); m(2, 3) = -std::sin(a);
  m(3, 2) = std::sin(a); m(3, 3) = std::cos(a);
  return m;
}

// A positive angle turns z towards x, which puts the minus sign below the diagonal, unlike in rz
// and rx.
inline M3 ry(double a) {
  M3 m;
  m(1, 1) = std::cos(a); m(1, 3) = std::sin(a);
  m(2, 2) = 1;
  m(3, 1) = -std::sin(a); m(3, 3) = std::cos(a);
  return m;
}

// Largest difference between a float 3x3 matrix and a double one.
inline double maxdiff(const float* f, const M3& d) {
  // f must hold nine consecutive floats in column-major order, so that the same k names the same
  // element in both.
  double m = 0;
  for (int k = 0; k < 9; ++k) m = std::fmax(m, std::fabs(static_cast<double>(f[k]) - d.e[k]));
  return m;
}

inline M3 to_m3(const float* f) {
  M3 m;
  for (int k = 0; k < 9; ++k) m.e[k] = f[k];
  return m;
}

// Expanded along the first row. For an orthonormal frame it is +1 when right-handed and -1 when
// mirrored, which orthonormality_error cannot tell apart.
inline double det(const M3& m) {
  return m(1, 1) * (m(2, 2) * m(3, 3) - m(2, 3) * m(3, 2)) - m(1, 2) * (m(2, 1) * m(3, 3) - m(2, 3) * m(3, 1)) +
         m(1, 3) * (m(2, 1) * m(3, 2) - m(2, 2) * m(3, 1));
}

// Largest element of |M^T M - I|.
inline double orthonormality_error(const M3& m) {
  double e = 0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      // s is the dot product of columns i and j: 1 on the diagonal and 0 elsewhere for an
      // orthonormal frame.
      double s = 0;
      for (int k = 1; k <= 3; ++k) s += m(k, i) * m(k, j);
      e = std::fmax(e, std::fabs(s - (i == j ? 1.0 : 0.0)));
    }
  return e;
}

// Frame lines as the message frames write them.
inline std::string rule(char c) { return " " + std::string(50, c) + "\n"; }
// A 6-character name gets 7 leading blanks; one of 15 loses its last 2 characters.
inline std::string right13(const std::string& s) {
  return s.size() >= 13 ? s.substr(0, 13) : std::string(13 - s.size(), ' ') + s;
}
inline std::string warning_head(const std::string& name) {
  // Each inner line is 51 characters wide like the rule: 4 + 10 + 11 + 13 + 10 + 3.
  return rule('/') + " ///" + std::string(10, ' ') + "subroutine " + right13(name) + std::string(10, ' ') +
         "///\n" + " ///" + std::string(18, ' ') + "WARNING " + std::string(18, ' ') + "///\n" + rule('/');
}
inline std::string error_head(const std::string& name) {
  const std::string blank = " ***" + std::string(44, ' ') + "***\n";
  return rule('*') + rule('*') + blank + " ***" + std::string(10, ' ') + "subroutine " + right13(name) +
         std::string(10, ' ') + "***\n" + blank + " ***" + std::string(19, ' ') + "ERROR " +
         std::string(19, ' ') + "***\n" + blank + rule('*') + rule('*');
}
inline std::string menu_head(const std::string& name, const std::string& vtext, const std::string& date) {
  std::string title = "@ subroutine " + name;
  // Pads or cuts to 33 characters; the prefix takes 13, leaving 20 for the name.
  title.resize(33, ' ');
  // vtext may have at most 5 characters, since the unsigned difference would wrap round.
  std::string v = std::string(5 - vtext.size(), ' ') + vtext;
  return rule('@') + " " + title + " " + v + " " + date + "\n" + " @" + std::string(49, '=') + "\n";
}

}  // namespace qov::mathtest
