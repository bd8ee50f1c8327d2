// Clock and process queries answered by the system: local time, a monotonic
// millisecond clock, process CPU time, the login name and the host name.
#include "platform/clock.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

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

// The password file is read directly rather than through the name service:
// `qov` is linked statically, and a static program cannot load the name
// service modules of another C library version.
bool login_name(std::string& name) {
  name.clear();
  std::FILE* f = std::fopen("/etc/passwd", "r");
  if (!f) return false;
  const std::string uid = std::to_string(geteuid());
  char line[4096];
  bool found = false;
  while (!found && std::fgets(line, sizeof line, f)) {
    // name:password:uid:...
    const std::string_view rec(line);
    const std::size_t c1 = rec.find(':');
    const std::size_t c2 = c1 == rec.npos ? rec.npos : rec.find(':', c1 + 1);
    const std::size_t c3 = c2 == rec.npos ? rec.npos : rec.find(':', c2 + 1);
    if (c3 == rec.npos || c1 == 0) continue;
    if (rec.substr(c2 + 1, c3 - c2 - 1) != uid) continue;
    name.assign(rec.substr(0, c1));
    found = true;
  }
  std::fclose(f);
  return found;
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
