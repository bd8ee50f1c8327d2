// System description queries answered from uname(2), /proc/cpuinfo and the
// cpufreq files of sysfs.
#include "platform/sysinfo.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

namespace qov::platform {

namespace {

bool (*stand_in_answer)(std::string_view, long long&) = nullptr;
std::string stand_in_sysname;

bool uname_of(utsname& u) { return uname(&u) == 0; }

bool architecture(long long& response) {
  utsname u{};
  if (!uname_of(u)) return false;
  const std::string_view m(u.machine);
  if (m == "x86_64" || m == "amd64" || m == "i386" || m == "i486" || m == "i586" || m == "i686") {
    response = 10;
    return true;
  }
  if (m.starts_with("ppc") || m.starts_with("powerpc")) {
    response = 2;
    return true;
  }
  if (m == "m68k") {
    response = 1;
    return true;
  }
  return false;
}

// Whether the "key : value" line has the key `key`; v receives its value
// when that is a positive finite number, else 0.
bool line_value(std::string_view line, std::string_view key, double& v) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  std::string_view k = line.substr(0, colon);
  while (!k.empty() && (k.back() == ' ' || k.back() == '\t')) k.remove_suffix(1);
  if (k != key) return false;
  const std::string value(line.substr(colon + 1));
  char* end = nullptr;
  v = std::strtod(value.c_str(), &end);
  if (end == value.c_str() || !(v > 0) || !std::isfinite(v)) v = 0;
  return true;
}

// The value after the colon of the first /proc/cpuinfo line whose key is
// `key`, as a number of MHz. Read in small pieces: the kernel writes the file
// one processor at a time, as far as a read asks, and each processor's
// record costs it a frequency query, so the first processor is all it makes.
bool cpuinfo_mhz(std::string_view key, double& mhz) {
  const int fd = ::open("/proc/cpuinfo", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string text;
  std::size_t from = 0;
  double v = 0;
  bool found = false;
  char buf[1024];
  while (!found) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    for (std::size_t nl = text.find('\n', from); !found && nl != std::string::npos; nl = text.find('\n', from)) {
      found = line_value(std::string_view(text).substr(from, nl - from), key, v);
      from = nl + 1;
    }
  }
  ::close(fd);
  if (!found || v <= 0) return false;
  mhz = v;
  return true;
}

bool clock_mhz(long long& response) {
  double mhz = 0;
  if (!cpuinfo_mhz("cpu MHz", mhz) && !cpuinfo_mhz("clock", mhz)) return false;
  response = std::llround(mhz);
  return response > 0;
}

bool clock_hz(long long& response) {
  std::ifstream in("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  long long khz = 0;
  if (!(in >> khz) || khz <= 0) return false;
  response = khz * 1000;
  return true;
}

// Component k (1..3) of a release such as "6.8.0-45-generic".
bool release_part(int k, long long& response) {
  utsname u{};
  if (!uname_of(u)) return false;
  const char* p = u.release;
  for (int part = 1; part <= 3; ++part) {
    if (*p < '0' || *p > '9') return false;
    char* end = nullptr;
    const long long v = std::strtoll(p, &end, 10);
    if (part == k) {
      response = v;
      return true;
    }
    if (*end != '.') return false;
    p = end + 1;
  }
  return false;
}

}  // namespace

void set_gestalt_stand_in(bool (*answer)(std::string_view, long long&), const char* sysname) {
  stand_in_answer = answer;
  stand_in_sysname = sysname ? sysname : "";
}

bool gestalt(std::string_view selector, long long& response) {
  if (stand_in_answer) return stand_in_answer(selector, response);
  if (selector == "sysa") return architecture(response);
  if (selector == "mclk") return clock_mhz(response);
  if (selector == "pclk") return clock_hz(response);
  if (selector == "sys1") return release_part(1, response);
  if (selector == "sys2") return release_part(2, response);
  if (selector == "sys3") return release_part(3, response);
  return false;
}

std::string system_name() {
  if (stand_in_answer) return stand_in_sysname;
  utsname u{};
  if (!uname_of(u)) return "";
  return u.sysname;
}

}  // namespace qov::platform
