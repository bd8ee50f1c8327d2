// Test support for the console dialog: a fixture from the start-up state with
// scripted answers and a collected transcript, and the frame lines built from
// their layouts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "platform/process.h"
#include "runenv/runenv.h"
#include "support/start_up_state.h"
#include "support/text.h"

namespace qov::testing_dialog {

using Lines = std::vector<std::string>;

using support::lines_of;

// The line is one of the lines.
inline bool has_line(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline Lines cat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline std::string rep(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// The texts one after the other.
inline std::string join(std::initializer_list<std::string_view> parts) { return support::cat(parts); }

// A text in an aw field: right-aligned when shorter, its first w characters when longer.
inline std::string aw(std::string_view s, int w) {
  if (static_cast<int>(s.size()) >= w) return std::string(s.substr(0, static_cast<std::size_t>(w)));
  return join({rep(' ', w - static_cast<int>(s.size())), s});
}

inline std::string iw(long long v, int w) {
  char b[64];
  std::snprintf(b, sizeof b, "%*lld", w, v);
  std::string s(b);
  return static_cast<int>(s.size()) > w ? rep('*', w) : s;
}

inline std::string dots() { return join({" ", rep('.', 42)}); }

inline Lines error_head(std::string_view name) {
  const std::string stars = join({" ", rep('*', 50)});
  const std::string blank = join({" ***", rep(' ', 44), "***"});
  return {stars,
          stars,
          blank,
          join({" ***", rep(' ', 10), "subroutine ", aw(name, 13), rep(' ', 10), "***"}),
          blank,
          join({" ***", rep(' ', 19), "ERROR ", rep(' ', 19), "***"}),
          blank,
          stars,
          stars};
}

// The echo of an integer or real answer (its g12.6 text), then the dots
// line when the question is followed by more.
inline Lines int_echo(int v, bool more) {
  Lines l{" New value =  " + iw(v, 12)};
  if (more) l.push_back(dots());
  return l;
}
inline Lines real_echo(std::string_view g12, bool more) {
  Lines l{" New value =  " + std::string(g12)};
  if (more) l.push_back(dots());
  return l;
}

inline Lines pause_line(bool cmd) {
  return {cmd ? " ===> HIT RETURN TO RESUME COMMANDS" : " ===> HIT RETURN TO CONTINUE"};
}

inline Lines error_tail(bool pause = false, bool cmd = false) {
  Lines l;
  if (pause) l = pause_line(cmd);
  l.push_back(join({" ", rep('*', 50)}));
  return l;
}

inline Lines warning_head(std::string_view name) {
  const std::string slashes = join({" ", rep('/', 50)});
  return {slashes, join({" ///", rep(' ', 10), "subroutine ", aw(name, 13), rep(' ', 10), "///"}),
          join({" ///", rep(' ', 18), "WARNING ", rep(' ', 18), "///"}), slashes};
}

inline Lines warning_tail(bool pause = false, bool cmd = false) {
  Lines l;
  if (pause) l = pause_line(cmd);
  l.push_back(join({" ", rep('/', 50)}));
  return l;
}

// The three lines of a menu head; vtext is the version text as shown ("v1.4").
inline Lines menu_head(std::string_view prefix, std::string_view name, std::string_view vtext,
                       std::string_view date) {
  std::string title = join({prefix, name});
  title.resize(33, ' ');
  return {join({" ", rep('@', 50)}), join({" ", title, " ", aw(vtext, 5), " ", aw(date, 10)}),
          join({" @", rep('=', 49)})};
}

inline Lines menu_tail() { return {join({" ", rep('@', 50)})}; }

// The help table of the yes/no questions, lines as given.
inline Lines logical_help_lines() {
  return {"    To         type           ", " -----------------------------", " get help      h or H         ",
          " answer Yes    y or Y or 1    ", " answer No     n or N or 0    ", " use default   Carriage Return"};
}

// Writes what unit 6 collected to the error stream when the program stops,
// so that a death test can match the transcript.
inline void dump_output_at_stop() {
  const std::string s = fio::take_output(6);
  std::fputs(s.c_str(), stderr);
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fio::reset_units();
    set_answer_eof_handler(nullptr);
    support::start_up_state();
  }
  void TearDown() override {
    set_answer_eof_handler(nullptr);
    fio::reset_units();
    iocom = IoCom{};
  }
  static void answers(const std::string& text) { fio::attach_input_text(5, text); }
  static Lines transcript() { return lines_of(fio::take_output(6)); }
};

}  // namespace qov::testing_dialog

namespace qov::testing_dialog {

// Runs f in a child process that must stop the program with the given status
// and a transcript matching the pattern.
template <typename F>
void expect_stops(F f, int status, const std::string& pattern) {
  EXPECT_EXIT(
      {
        on_program_stop(dump_output_at_stop);
        f();
      },
      ::testing::ExitedWithCode(status), pattern);
}

}  // namespace qov::testing_dialog
