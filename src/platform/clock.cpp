// Clock and process queries answered by the system: local time, a monotonic
// millisecond clock, process CPU time, password database and host name.
#include "platform/clock.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#include <optional>

namespace qov::platform {

namespace {
std::optional<ClockStandIn> stand_in;

// Milliseconds, wrapping before INT_MAX so that count < max always holds.
constexpr long long kClockMax = INT_MAX;
}  // namespace

void set_clock_stand_in(const ClockStandIn* fixed) {
  if (fixed) stand_in = *fixed;
  else stand_in.reset();
}

DateTime date_and_time() {
  if (stand_in) return stand_in->now;
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  time_t secs = ts.tv_sec;
  localtime_r(&secs, &local);
  DateTime dt;
  dt.year = local.tm_year + 1900;
  dt.month = local.tm_mon + 1;
  dt.day = local.tm_mday;
  dt.hour = local.tm_hour;
  dt.minute = local.tm_min;
  dt.second = local.tm_sec;
  dt.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
  return dt;
}

void system_clock(int& count, int& rate, int& max) {
  if (stand_in) {
    count = stand_in->count;
    rate = stand_in->rate;
    max = stand_in->max;
    return;
  }
  timespec ts{};
  if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) {
    count = 0;
    rate = 0;
    max = 0;
    return;
  }
  const long long ms = static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
  count = static_cast<int>(ms % kClockMax);
  rate = 1000;
  max = static_cast<int>(kClockMax);
}

float cpu_time() {
  if (stand_in) return stand_in->cpu;
  timespec ts{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return 0.0f;
  return static_cast<float>(static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec));
}

bool login_name(std::string& name) {
  name.clear();
  const long bufmax = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buf(static_cast<std::size_t>(bufmax > 0 ? bufmax : 16384), '\0');
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_name) return false;
  name = found->pw_name;
  return true;
}

bool host_name(std::string& name) {
  char buf[256] = {};
  if (gethostname(buf, sizeof buf - 1) != 0) {
    name.clear();
    return false;
  }
  name = buf;
  return true;
}

}  // namespace qov::platform
