// The process end: a stop runs the registered closing work, and a driver's
// stop handler takes the stop (with its status) instead of the process end,
// again and again in one process.
#include <gtest/gtest.h>

#include "platform/process.h"

namespace qov {
namespace {

int closing_runs = 0;
void closing_work() { ++closing_runs; }

struct Stopped {
  int status;
};
[[noreturn]] void throw_stop(int status) { throw Stopped{status}; }

int stop_with(int status) {
  try {
    stop_program(status);
  } catch (const Stopped& s) {
    return s.status;
  }
  return -1;
}

TEST(ProcessEnd, AStopHandlerTakesEachStopAfterTheClosingWork) {
  on_program_stop(closing_work);
  set_stop_handler(throw_stop);
  closing_runs = 0;
  EXPECT_EQ(stop_with(3), 3);
  EXPECT_EQ(closing_runs, 1);
  // The next run of the program stops the same way: the closing work runs again.
  EXPECT_EQ(stop_with(7), 7);
  EXPECT_EQ(closing_runs, 2);
  set_stop_handler(nullptr);
}

TEST(ProcessEndDeathTest, WithoutAHandlerAStopEndsTheProcessWithItsStatus) {
  set_stop_handler(nullptr);
  EXPECT_EXIT(stop_program(5), ::testing::ExitedWithCode(5), "");
}

}  // namespace
}  // namespace qov
