// System queries: date and time texts, login and host names, the processor
// and the system version as short texts for the run information.
#include <cstdio>
#include <string>

#include "dialog/dialog.h"
#include "platform/clock.h"
#include "platform/fortio.h"
#include "platform/ftext.h"
#include "platform/sysinfo.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Fortran assignment into a text of len characters.
void assign(char* out, int len, std::string_view s) {
  // A longer s is cut at len and a shorter one padded with blanks; no terminating null is written.
  for (int k = 0; k < len; ++k) out[k] = k < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(k)] : ' ';
}

std::string without_blanks(std::string_view s) {
  std::string t;
  for (char c : s) {
    if (c != ' ') t += c;
  }
  return t;
}

struct ProcessorType {
  long long response;
  const char* name;
};
// Searched from the front for an exact match of the "cput" response; a value not listed leaves the
// broader family name in place.
constexpr ProcessorType kProcessorTypes[] = {
    {0, "M68000"},       {2, "M68020"},       {3, "M68030"},        {4, "M68040"},       {0x101, "PPC601"},
    {0x103, "PPC603"},   {0x104, "PPC604"},   {0x106, "PPC603e"},   {0x107, "PPC603ev"}, {0x108, "PPC750"},
    {0x109, "PPC604e"},  {0x10A, "PPC604ev"}, {0x10C, "PPC7400"},   {0x110, "PPC7450"},  {0x111, "PPC7455"},
    {0x69353836, "Core-i2"}, {0x78EA4FBC, "Core-i2"}, {0x5490B78C, "Core-i5"},
};

}  // namespace

void date10_time8(char* date, int dlen, char* time, int tlen) {
  const platform::DateTime now = platform::date_and_time();
  char ymd[16], hms[16];
  // The remainders hold each part to its fixed number of digits, which the substr positions below
  // rely on: 7 March 2024 gives "20240307", cut into 2024, 03 and 07 and written as 2024-03-07.
  std::snprintf(ymd, sizeof ymd, "%04d%02d%02d", now.year % 10000, now.month % 100, now.day % 100);
  std::snprintf(hms, sizeof hms, "%02d%02d%02d", now.hour % 100, now.minute % 100, now.second % 100);
  const std::string_view d(ymd), t(hms);
  fio::write_text(date, dlen, "(a4,2('-',a2))", {d.substr(0, 4), d.substr(4, 2), d.substr(6, 2)});
  fio::write_text(time, tlen, "(2(a2,':'),a2)", {t.substr(0, 2), t.substr(2, 2), t.substr(4, 2)});
}

void hostname(char* host, int len) {
  std::string name;
  if (!platform::host_name(name)) name = "Macintosh";
  assign(host, len, name);
}

void username(char* user, int len) {
  std::string name;
  // The name starts empty, so a lookup that leaves it so gives a text of blanks.
  platform::login_name(name);
  assign(user, len, name);
}

// Builds the text from two independent halves, each starting from a placeholder that remains when
// the queries give nothing usable. The processor name is set from the family first and then
// replaced by a listed type.
void hardinfo(char* cpu, int len) {
  long long v = 0;
  FText<8> proc = "CPU?";
  if (platform::gestalt("sysa", v)) {
    if (v == 1) proc = "68K";
    else if (v == 2) proc = "PPC";
    else if (v == 10) proc = "i86";
  }
  if (platform::gestalt("cput", v)) {
    for (const ProcessorType& t : kProcessorTypes) {
      if (t.response == v) {
        proc = t.name;
        break;
      }
    }
  }
  FText<6> clock = "?MHz";
  // This value is taken in MHz: 800 gives "800MHz" and 2400 gives "2.4GHz". The other clock query
  // is tried only when this one fails.
  if (platform::gestalt("mclk", v)) {
    if (v < 1000) clock = without_blanks(fio::format1("(i4)", {v})) + "MHz";
    else clock = without_blanks(fio::format1("(f4.1)", {static_cast<float>(v) / 1000.0f})) + "GHz";
  } else if (platform::gestalt("pclk", v)) {
    // This value is taken in Hz, so 2400000000 gives "2.4GHz". Below 1 GHz the cast to int drops
    // the fraction: 866700000 gives "866MHz".
    if (v >= 1000000000LL) {
      clock = without_blanks(fio::format1("(f4.1)", {static_cast<float>(v) / 1.0e9f})) + "GHz";
    } else {
      clock = without_blanks(fio::format1("(i4)", {static_cast<int>(static_cast<float>(v) / 1.0e6f)})) + "MHz";
    }
  }
  // Both halves are blank-padded fixed-length texts, so the padding must go before they are
  // joined, or blanks would stand before the hyphen.
  assign(cpu, len, without_blanks(proc.sv()) + "-" + without_blanks(clock.sv()));
}

// Tries the separate version numbers first, then the packed version, and at last writes the system
// name with a question mark.
void osversion(char* os, int len) {
  std::string sysname = platform::system_name();
  if (sysname.empty()) sysname = "MacOS";
  long long major = 0, minor = 0, patch = 0;
  // Major and minor are both required; a missing patch number merely counts as 0.
  if (platform::gestalt("sys1", major) && platform::gestalt("sys2", minor)) {
    if (!platform::gestalt("sys3", patch)) patch = 0;
    // Major version 10 of MacOS is written as the letter X, so 10.6.8 becomes "MacOSX.6.8", while
    // 6.8.0 on Linux becomes "Linux6.8.0".
    const std::string mpart =
        (major == 10 && sysname == "MacOS") ? std::string("X") : without_blanks(fio::format1("(i4)", {major}));
    assign(os, len,
           sysname + mpart + "." + without_blanks(fio::format1("(i4)", {minor})) + "." +
               without_blanks(fio::format1("(i4)", {patch})));
    return;
  }
  long long packed = 0;
  if (platform::gestalt("sysv", packed)) {
    // The packed number is written in hexadecimal, so its hex digits read as the version: 0x922
    // gives "MacOS_922".
    assign(os, len, sysname + "_" + without_blanks(fio::format1("(z4)", {packed})));
    return;
  }
  assign(os, len, sysname + "?");
}

}  // namespace qov
