// The state the in-process tests start from: every named block as the
// start-up leaves it, answers on unit 5, output collected from unit 6, no
// pauses and no command file; and the fixture that starts there.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "main/main_program.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov::support {

// Every named block as the start-up leaves it (qovreset), on the terminal
// units of the start-up (answers on unit 5, output on unit 6, output levels
// 1 and 2) with no pauses; unit 6 collects the output, emptied of the lines
// the start-up writes.
inline void start_up_state() {
  fio::attach_output_buffer(6);
  qovreset();
  iocom.lpause = false;
  fio::take_output(6);
}

// A test from the start-up state, its units given back at the end.
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { start_up_state(); }
  void TearDown() override { fio::reset_units(); }

 public:
  // What unit 6 collected since the last call.
  static std::string output() { return fio::take_output(6); }
  // Answers for the questions of the next dialog.
  static void answers(const std::string& text) { fio::attach_input_text(5, text); }
};

}  // namespace qov::support
