// System description queries: four-character selectors ("sysa", "cput",
// "mclk", "pclk", "sys1", "sys2", "sys3", "sysv") answered from the host.
#pragma once

#include <string>
#include <string_view>

namespace qov::platform {

// Answers one selector with an integer response; false when the host cannot
// answer it. On Linux: "sysa" from the machine of uname (1 68K, 2 PowerPC,
// 10 x86), "mclk" from the "cpu MHz" (or "clock") line of /proc/cpuinfo,
// "pclk" from the cpufreq maximum, "sys1".."sys3" from the release of uname.
// "cput" and "sysv" have no Linux answer.
bool gestalt(std::string_view selector, long long& response);

// Name of the operating system as uname gives it ("Linux"); empty when
// unknown.
std::string system_name();

// ---- stand-ins for tests -------------------------------------------------

// Answers every selector through `answer` and gives `sysname` as the system
// name, until called with nullptr.
void set_gestalt_stand_in(bool (*answer)(std::string_view selector, long long& response),
                          const char* sysname = "MacOS");

}  // namespace qov::platform
