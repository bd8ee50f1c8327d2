// Shared set-up of the stress tensor tests: every block at its start-up state
// on the terminal units with the output collected and no pauses; helpers for
// double-precision references.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"
#include "support/reference_geometry.h"
#include "support/start_up_state.h"
#include "support/text.h"

namespace qov::stresstest {

using support::cat;
using support::contains;
using support::count_of;
using support::file_text;
using support::lines_of;
using support::split_tabs;

class StressTest : public support::StartUpTest {
 public:
  // Switches the set to a type (mode 1) and stores n tensors of nothing.
  static void set_type(int id, int n = 0) {
    stttype(id, 1);
    sttblk1.nstt = n;
    fio::take_output(6);
  }
  // The azimuth and the plunge of axis k of tensor i, as stored.
  static float& az(int i, int k) { return sttblk1.rstt(i, sttcol(sttblk1.ivazstt(k))); }
  static float& pl(int i, int k) { return sttblk1.rstt(i, sttcol(sttblk1.ivplstt(k))); }
};

using refgeo::direction;
using refgeo::kD2R;
using refgeo::kPi;

// Difference of two angles modulo a period, in [0, period / 2].
inline double angdiff(double a, double b, double period = 2 * kPi) {
  double d = std::fmod(std::fabs(a - b), period);
  return d > period / 2 ? period - d : d;
}

// Frame lines as the message frames write them.
inline std::string rule(char c) { return cat({" ", std::string(50, c), "\n"}); }
inline std::string right13(const std::string& s) {
  return s.size() >= 13 ? s.substr(0, 13) : std::string(13 - s.size(), ' ') + s;
}
inline std::string warning_head(const std::string& name) {
  return rule('/') + " ///" + std::string(10, ' ') + "subroutine " + right13(name) + std::string(10, ' ') +
         "///\n" + " ///" + std::string(18, ' ') + "WARNING " + std::string(18, ' ') + "///\n" + rule('/');
}
inline std::string warning_tail() { return rule('/'); }
inline std::string error_head(const std::string& name) {
  const std::string blank = " ***" + std::string(44, ' ') + "***\n";
  return rule('*') + rule('*') + blank + " ***" + std::string(10, ' ') + "subroutine " + right13(name) +
         std::string(10, ' ') + "***\n" + blank + " ***" + std::string(19, ' ') + "ERROR " +
         std::string(19, ' ') + "***\n" + blank + rule('*') + rule('*');
}
inline std::string error_tail() { return rule('*'); }
inline std::string menu_head(const std::string& name, const std::string& vtext, const std::string& date) {
  std::string title = "@ subroutine " + name;
  title.resize(33, ' ');
  std::string v = std::string(5 - vtext.size(), ' ') + vtext;
  return rule('@') + " " + title + " " + v + " " + date + "\n" + " @" + std::string(49, '=') + "\n";
}
inline std::string menu_tail() { return rule('@'); }
// A text blank-padded to n characters.
inline std::string pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

}  // namespace qov::stresstest
