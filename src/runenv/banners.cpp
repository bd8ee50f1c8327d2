// Start and end banners: the box that opens a run and waits for RETURN, and
// the box that closes it with the elapsed and CPU times and a picture.
#include <string>

#include "dialog/dialog.h"
#include "platform/clock.h"
#include "platform/fortio.h"
#include "platform/ftext.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

void time_line(std::string_view label, float t) {
  if (t <= 120.0f) {
    fio::write(iocom.iunstdout, "(1x,a,1x,f11.3,1x,a)", {label, t, "seconds"});
  } else {
    fio::write(iocom.iunstdout, "(1x,a,1x,f11.3,1x,a)", {label, t / 60.0f, "mn"});
  }
}

// The picture of the end banner, chosen by the last digit of the seconds.
struct Picture {
  char digit;
  void (*draw)();
};
constexpr Picture kPictures[] = {
    {'0', happyface},    {'1', sator},        {'2', carmag33}, {'3', endfun1}, {'4', tetrakis},
    {'5', tetratemple1}, {'6', tetratemple2}, {'7', graben},   {'8', horst},   {'9', tetrakis},
};

}  // namespace

void progheadxw2() {
  const RunInfo3Com& r = runinfo3com;
  const int out = iocom.iunstdout;
  fio::write(out, "(1x,50('@'))", {});
  line("@");
  line("@          MAIN PROGRAM:", trimmed(r.routname(1).sv()));
  line("@               Version:", trimmed(r.routvers(1).sv()));
  line("@                  Date:", r.routdate(1).sv());
  line("@");
  fio::write(out, "(1x,'@',49('-'))", {});
  line("@");
  fio::write(out, "(5(1x,a))", {"@       Starting on", r.date0.sv(), "at", r.time0.sv()});
  if (r.iruninfo == 0 || r.iruninfo == 1) {
    line("@      User:", trimmed(r.usernam.sv()));
    line("@      Host:", trimmed(r.hostnam.sv()));
  }
  line("@    System:", trimmed(r.osnam.sv()));
  line("@       CPU:", trimmed(r.cpunam.sv()));
  line("@");
  fio::write(out, "(1x,'@',49('-'))", {});
  line("@             HIT RETURN TO CONTINUE");
  fio::write(out, "(1x,50('@'))", {});
  fio::flush_all();
  // Whatever the line holds is not used; the end of the input goes on as a
  // RETURN would.
  std::string line;
  fio::read_record(iocom.iunstdin, line);
}

void progtail2() {
  const RunInfo3Com& r = runinfo3com;
  const int out = iocom.iunstdout;
  FText<10> today;
  FText<8> now;
  date10_time8(today, now);
  fio::write(out, "(1x,50('@'))", {});
  line("@ PROGRAM", trimmed(r.routname(1).sv()));
  line("@ Version:", trimmed(r.routvers(1).sv()));
  fio::write(out, "(5(1x,a))", {"@ STARTED    ON:", r.date0.sv(), "AT", r.time0.sv()});
  fio::write(out, "(5(1x,a))", {"@ TERMINATED ON:", today.sv(), "AT", now.sv()});

  int count = 0, rate = 0, max = 0;
  platform::system_clock(count, rate, max);
  if (rate == 0) {
    line("@ Could not compute elapsed system clock time");
  } else {
    long long c = count;
    if (c < r.iclock0) c += max;
    const float t = static_cast<float>(c - r.iclock0) / static_cast<float>(rate);
    time_line("@ ELAPSED TIME =", t);
    fio::write(out, "(1x,a,1x,f11.3,1x,a)",
               {"@       modulo  ", static_cast<float>(max) / (60.0f * static_cast<float>(rate)), "mn"});
  }
  time_line("@ CPU TIME     =", platform::cpu_time() - r.cpu0);
  fio::write(out, "(1x,1('@'),49('-'))", {});

  void (*draw)() = endfun1;
  for (const Picture& p : kPictures) {
    if (p.digit == now.c[7]) draw = p.draw;
  }
  draw();
  fio::write(out, "(1x,50('@'))", {});
}

}  // namespace qov
