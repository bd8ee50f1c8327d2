// Tests of the system queries: date and time texts, the processor and system
// texts built from the selector answers, host and login names.
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/clock.h"
#include "platform/ftext.h"
#include "platform/sysinfo.h"
#include "runenv/runenv.h"

namespace qov {
namespace {

// Gives the standard output of a shell command as the reference for the tests on the real machine.
// Trailing newlines are stripped so the text compares directly with a field; if the command cannot
// be started the result is empty.
std::string command_output(const char* cmd) {
  std::string out;
  FILE* p = popen(cmd, "r");
  if (!p) return out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// Selector answers for one case; a selector absent from the map fails.
std::map<std::string, long long> answers;
// Reads the shared map at the time of the query, so a case must fill answers before it calls the
// function under test. On a missing selector v is left untouched and false reports the failure.
bool answer(std::string_view sel, long long& v) {
  auto it = answers.find(std::string(sel));
  if (it == answers.end()) return false;
  v = it->second;
  return true;
}

class SystemQueries : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::set_gestalt_stand_in(nullptr);
    platform::set_clock_stand_in(nullptr);
  }
};

// Fields are zero-filled to two digits, 9:05:07 giving "09:05:07". The last member, 999 in the
// second case, neither shows nor rounds the seconds up.
TEST_F(SystemQueries, DateAndTimeTexts) {
  struct Case {
    platform::DateTime at;
    const char* date;
    const char* time;
  } cases[] = {
      {{2025, 3, 1, 0, 0, 5, 0}, "2025-03-01", "00:00:05"},
      {{2024, 9, 14, 9, 5, 7, 999}, "2024-09-14", "09:05:07"},
      {{1999, 12, 31, 23, 59, 59, 0}, "1999-12-31", "23:59:59"},
  };
  for (const Case& c : cases) {
    platform::ClockStandIn fixed;
    fixed.now = c.at;
    platform::set_clock_stand_in(&fixed);
    FText<10> date;
    FText<8> time;
    date10_time8(date, time);
    EXPECT_EQ(date.sv(), c.date);
    EXPECT_EQ(time.sv(), c.time);
  }
}

TEST_F(SystemQueries, DateMatchesTheSystemDate) {
  FText<10> date;
  FText<8> time;
  date10_time8(date, time);
  EXPECT_EQ(date.str(), command_output("date +%F"));
  // Seconds pass between two readings, so for the time just the position of the separators is
  // checked.
  EXPECT_EQ(time.c[2], ':');
  EXPECT_EQ(time.c[5], ':');
}

// The text is a processor name, a hyphen and a clock rate. The rate comes from mclk in MHz or pclk
// in Hz: 733000000 gives 733MHz. Below 1000 MHz it stays whole; from 1000 it turns into GHz with
// one decimal, so 2660 gives 2.7GHz. A missing rate gives "?MHz" and an unknown family "CPU?". The
// pclk value 2400000000 exceeds a signed 32-bit integer, so the answers must stay long long.
TEST_F(SystemQueries, ProcessorText) {
  struct Case {
    std::map<std::string, long long> sel;
    const char* text;
  } cases[] = {
      {{{"sysa", 10}, {"cput", 12345}, {"mclk", 2400}}, "i86-2.4GHz"},
      {{{"sysa", 10}, {"mclk", 999}}, "i86-999MHz"},
      {{{"sysa", 10}, {"mclk", 1000}}, "i86-1.0GHz"},
      {{{"sysa", 10}, {"pclk", 733000000}}, "i86-733MHz"},
      {{{"sysa", 10}, {"pclk", 2400000000LL}}, "i86-2.4GHz"},
      {{{"sysa", 10}}, "i86-?MHz"},
      {{}, "CPU?-?MHz"},
      {{{"sysa", 7}, {"mclk", 50}}, "CPU?-50MHz"},
      {{{"sysa", 2}, {"cput", 0x108}, {"mclk", 400}}, "PPC750-400MHz"},
      {{{"sysa", 1}, {"cput", 3}, {"mclk", 25}}, "M68030-25MHz"},
      {{{"sysa", 10}, {"cput", 0x5490B78C}, {"mclk", 2660}}, "Core-i5-2.7GHz"},
      {{{"sysa", 10}, {"cput", 0x69353836}, {"mclk", 2000}}, "Core-i2-2.0GHz"},
      {{{"sysa", 10}, {"cput", 0x78EA4FBC}, {"mclk", 2000}}, "Core-i2-2.0GHz"},
  };
  for (const Case& c : cases) {
    answers = c.sel;
    platform::set_gestalt_stand_in(answer);
    FText<30> cpu;
    hardinfo(cpu);
    EXPECT_EQ(cpu.trimmed(), c.text);
  }
}

// Version 10 is written "MacOSX." with the second and third numbers, 11 with all three after
// "MacOS". When sys2 and sys3 are missing, even with sys1 present, the text falls back to sysv in
// hexadecimal digits: 0x1068 gives "MacOS_1068". With no answer left, a question mark follows the
// system name.
TEST_F(SystemQueries, SystemVersionText) {
  struct Case {
    const char* sysname;
    std::map<std::string, long long> sel;
    const char* text;
  } cases[] = {
      {"MacOS", {{"sys1", 10}, {"sys2", 6}, {"sys3", 8}}, "MacOSX.6.8"},
      {"MacOS", {{"sys1", 10}, {"sys2", 10}, {"sys3", 5}}, "MacOSX.10.5"},
      {"MacOS", {{"sys1", 11}, {"sys2", 2}, {"sys3", 3}}, "MacOS11.2.3"},
      {"MacOS", {{"sysv", 0x1068}}, "MacOS_1068"},
      {"MacOS", {{"sys1", 10}, {"sysv", 0x1068}}, "MacOS_1068"},
      {"MacOS", {}, "MacOS?"},
      {"", {}, "MacOS?"},
      {"Linux", {{"sys1", 6}, {"sys2", 8}, {"sys3", 0}}, "Linux6.8.0"},
      {"Linux", {}, "Linux?"},
  };
  for (const Case& c : cases) {
    answers = c.sel;
    platform::set_gestalt_stand_in(answer, c.sysname);
    FText<13> os;
    osversion(os);
    EXPECT_EQ(os.trimmed(), c.text);
  }
}

TEST_F(SystemQueries, LinuxAnswers) {
  utsname u{};
  ASSERT_EQ(uname(&u), 0);
  int major = 0, minor = 0, patch = 0;
  // Two numbers are enough: a release without a third leaves patch at 0, and the expected text
  // then ends in ".0".
  ASSERT_GE(std::sscanf(u.release, "%d.%d.%d", &major, &minor, &patch), 2);
  FText<13> os;
  osversion(os);
  const std::string expect =
      std::string(u.sysname) + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  // The field holds 13 characters, so a longer name and version is compared by its first 13.
  EXPECT_EQ(std::string(os.trimmed()), expect.substr(0, 13));

  FText<30> cpu;
  hardinfo(cpu);
  const std::string_view machine(u.machine);
  const std::string text(cpu.trimmed());
  if (machine == "x86_64") {
    EXPECT_EQ(text.substr(0, 4), "i86-");
  }
  // Takes what follows the first hyphen. A name with a hyphen of its own leaves part of it in
  // front, as in "i5-2.7GHz", which is why the check looks at the ending alone.
  const std::string clock = text.substr(text.find('-') + 1);
  EXPECT_TRUE(clock.ends_with("MHz") || clock.ends_with("GHz")) << text;
}

// The fields cut long names, so the command output is cut to the same width: 10 for the user, 35
// for the host.
TEST_F(SystemQueries, UserAndHostMatchTheSystem) {
  FText<10> user;
  username(user);
  EXPECT_EQ(std::string(user.trimmed()), command_output("id -un").substr(0, 10));
  FText<35> host;
  hostname(host);
  EXPECT_EQ(std::string(host.trimmed()), command_output("hostname").substr(0, 35));
  FText<3> shorthost;
  hostname(shorthost);
  // The expected name passes through a field of the same width, so cutting and blank padding apply
  // equally to both sides.
  EXPECT_EQ(shorthost.sv(), FText<3>(command_output("hostname")).sv());
}

}  // namespace
}  // namespace qov
