// Clock and process queries: date and time of day, the wall clock, the
// processor time of the process, the login name and the host name.
#pragma once

#include <string>

namespace qov::platform {

// Local date and time of day.
struct DateTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};
DateTime date_and_time();

// Wall clock: count in [0, max), rate in counts per second (a rate of 0
// means there is no clock; count and max are then 0).
void system_clock(int& count, int& rate, int& max);

// Processor time used by the process so far, in seconds.
float cpu_time();

// Login name of the effective user from the password file; false (and an
// empty name) when the file has no entry for the user.
bool login_name(std::string& name);

// Name of this host; false when the system refuses it.
bool host_name(std::string& name);

// ---- stand-ins for tests -------------------------------------------------

// A fixed clock: every query above answers from it until cleared.
struct ClockStandIn {
  DateTime now;
  int count = 0, rate = 1000, max = 2147483647;
  float cpu = 0.0f;
};
// nullptr restores the system clock. The stand-in is copied.
void set_clock_stand_in(const ClockStandIn* fixed);

}  // namespace qov::platform
