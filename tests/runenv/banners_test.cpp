// Tests of the start and end banners: their records, the elapsed and CPU
// times in seconds or minutes, a wrapped clock, and the closing picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/dialog.h"
#include "platform/clock.h"
#include "platform/fortio.h"
#include "run_info_fixture.h"
#include "runenv/runenv.h"
#include "support/text.h"

namespace qov {

using support::lines_of;

namespace {

const std::string kAts = " " + std::string(50, '@');
const std::string kRule = " @" + std::string(49, '-');

class Banners : public ::testing::Test {
 protected:
  // Unit 6 goes to a buffer the tests can read. The take_output after initsio2 throws away what
  // was written up to then, so each test compares the banner's records only.
  void SetUp() override {
    fio::attach_output_buffer(6);
    initsio2(5);
    fio::take_output(6);
    runinfotest::known_run_info();
    RunInfo3Com& r = runinfo3com;
    r.date0 = "2024-09-14";
    r.time0 = "10:00:00";
    // The end banner measures from these two values: elapsed time from clock count 1000, CPU time
    // from 1.0 second.
    r.iclock0 = 1000;
    r.cpu0 = 1.0f;
  }
  void TearDown() override {
    platform::set_clock_stand_in(nullptr);
    runinfo3com = RunInfo3Com{};
    fio::reset_units();
  }
  // The end banner at clock count `count` (rate 1000 per second) with
  // `cpu` seconds of processor time, ending at hh:mm:ss `time`.
  std::vector<std::string> tail(int count, float cpu, int second = 10, int rate = 1000, int max = 2147483647) {
    platform::ClockStandIn fixed;
    // The hour and minute stay at 10:01, so the default second gives 10:01:10 as the time of
    // ending. This time and the clock count are set independently: the elapsed time follows the
    // count, not the two times of day.
    fixed.now = {2024, 9, 14, 10, 1, second, 0};
    fixed.count = count;
    fixed.rate = rate;
    fixed.max = max;
    fixed.cpu = cpu;
    platform::set_clock_stand_in(&fixed);
    progtail2();
    return lines_of(fio::take_output(6));
  }
  // What a picture routine writes on its own.
  static std::vector<std::string> picture(void (*draw)()) {
    draw();
    return lines_of(fio::take_output(6));
  }
};

TEST_F(Banners, StartBannerRecordsAndWait) {
  fio::attach_input_text(5, "anything\n9999\n");
  progheadxw2();
  const std::vector<std::string> want = {
      kAts,
      " @",
      " @          MAIN PROGRAM: qov",
      " @               Version: 38.4",
      " @                  Date: 2024-09-14",
      " @",
      kRule,
      " @",
      " @       Starting on 2024-09-14 at 10:00:00",
      " @      User: alice",
      " @      Host: host.example",
      " @    System: Linux6.8.0",
      " @       CPU: i86-2.4GHz",
      " @",
      kRule,
      " @             HIT RETURN TO CONTINUE",
      kAts,
  };
  EXPECT_EQ(lines_of(fio::take_output(6)), want);
  std::string next;
  ASSERT_EQ(fio::read_record(5, next), fio::kOk);  // one line was taken, the next is left
  EXPECT_EQ(next, "9999");
}

TEST_F(Banners, StartBannerWithoutUserAndHost) {
  fio::attach_input_text(5, "");  // the end of the input goes on as RETURN
  // Both codes leave out the user and host records but keep the system record.
  for (int code : {2, 3}) {
    runinfo3com.iruninfo = code;
    progheadxw2();
    const std::string out = fio::take_output(6);
    EXPECT_EQ(out.find("User:"), std::string::npos);
    EXPECT_EQ(out.find("Host:"), std::string::npos);
    EXPECT_NE(out.find(" @    System: Linux6.8.0\n"), std::string::npos);
  }
}

TEST_F(Banners, EndBannerTimes) {
  // Counts are taken from 1000 at 1000 per second, so 96000 gives 95 seconds and 122000 gives 121
  // seconds, shown as 121 / 60 = 2.017 mn. Exactly 120 seconds is still shown in seconds, so
  // minutes begin above it. CPU time follows the same rule: 131 - 1 = 130 seconds gives 2.167 mn.
  struct Case {
    int count;
    float cpu;
    const char* elapsed;
    const char* cputime;
  } cases[] = {
      {1000 + 95000, 1.5f, " @ ELAPSED TIME =      95.000 seconds", " @ CPU TIME     =       0.500 seconds"},
      {1000 + 121000, 1.0f, " @ ELAPSED TIME =       2.017 mn", " @ CPU TIME     =       0.000 seconds"},
      {1000 + 120000, 121.0f, " @ ELAPSED TIME =     120.000 seconds", " @ CPU TIME     =     120.000 seconds"},
      {1000, 131.0f, " @ ELAPSED TIME =       0.000 seconds", " @ CPU TIME     =       2.167 mn"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> out = tail(c.count, c.cpu);
    // Records 0 to 8 are read by index below, and a closing record must follow them, so a shorter
    // banner stops the test here.
    ASSERT_GE(out.size(), 10u);
    EXPECT_EQ(out[0], kAts);
    EXPECT_EQ(out[1], " @ PROGRAM qov");
    EXPECT_EQ(out[2], " @ Version: 38.4");
    EXPECT_EQ(out[3], " @ STARTED    ON: 2024-09-14 AT 10:00:00");
    EXPECT_EQ(out[4], " @ TERMINATED ON: 2024-09-14 AT 10:01:10");
    EXPECT_EQ(out[5], c.elapsed);
    // The clock's period is 2147483647 / 1000 / 60, about 35791.394 mn; the last digit 5 is what
    // single precision makes of it.
    EXPECT_EQ(out[6], " @       modulo     35791.395 mn");
    EXPECT_EQ(out[7], c.cputime);
    EXPECT_EQ(out[8], kRule);
    EXPECT_EQ(out.back(), kAts);
  }
}

TEST_F(Banners, WrappedClockAddsOnePeriod) {
  // The end count 4000 is below the start 999000: 4000 - 999000 + 1000000 = 5000 counts, or 5
  // seconds. The period shown is 1000000 / 1000 / 60 = 16.667 mn.
  runinfo3com.iclock0 = 999000;
  const std::vector<std::string> out = tail(4000, 1.0f, 10, 1000, 1000000);
  EXPECT_EQ(out[5], " @ ELAPSED TIME =       5.000 seconds");
  EXPECT_EQ(out[6], " @       modulo        16.667 mn");
}

TEST_F(Banners, ClockWithoutRate) {
  // With a rate of 0 one message stands in for both the elapsed time and its modulo record, so the
  // CPU time and the rule move up by one.
  const std::vector<std::string> out = tail(0, 1.0f, 10, 0, 0);
  EXPECT_EQ(out[5], " @ Could not compute elapsed system clock time");
  EXPECT_EQ(out[6], " @ CPU TIME     =       0.000 seconds");
  EXPECT_EQ(out[7], kRule);
}

TEST_F(Banners, PictureByLastDigitOfTheSeconds) {
  // The index is the last digit of the ending second; tetrakis serves both 4 and 9.
  void (*const by_digit[10])() = {happyface,    sator,        carmag33, endfun1, tetrakis,
                                  tetratemple1, tetratemple2, graben,   horst,   tetrakis};
  for (int digit = 0; digit <= 9; ++digit) {
    const std::vector<std::string> out = tail(2000, 1.0f, 20 + digit);
    const std::vector<std::string> pic = picture(by_digit[digit]);
    // Nine fixed records come before the picture and one row of @ after it. The picture is drawn
    // again on its own for comparison, after tail has emptied the buffer.
    ASSERT_EQ(out.size(), 9 + pic.size() + 1) << digit;
    EXPECT_EQ(std::vector<std::string>(out.begin() + 9, out.end() - 1), pic) << digit;
  }
}

}  // namespace
}  // namespace qov
