// The screen listings of the fault display menu: the parameters and frame of
// the active plane of every datum (800) and the histogram writer (801).
#include "display/fault_display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

void rule() { fio::write(iocom.iunstdout, "(1x,10('=='))", {}); }
void number(std::string_view t, int n) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, n}); }
void heads(std::initializer_list<fio::Item> h) { fio::write(iocom.iunstdout, "(3(1x,a6))", h); }
void values(std::initializer_list<fio::Item> v) { fio::write(iocom.iunstdout, "(3(1x,f6.1))", v); }

}  // namespace

// Ignores pass.refused and the display range: every datum 1..nfs is listed even when 51 and 52
// have narrowed the plots. Slip data are tested first, plane-only data get no rake or frame, and a
// set with neither flag prints nothing.
void fsdlist800(FsdPass& pass) {
  if (pass.code != 800) return;
  const FsDisplaySet& s = fsdisplayset;
  const FsBlk1& f = fsblk1;
  // An active plane outside 1..2 falls back to plane 1, which keeps the column lookups in jazi,
  // jdip and jrak within their two elements.
  const int p = f.iactfs >= 1 && f.iactfs <= 2 ? f.iactfs : 1;
  if (f.lslipfs != 0) {
    rule();
    line("Active plane parameters");
    rule();
    for (int n = 1; n <= f.nfs; ++n) {
      number("Fault & slip data no.", n);
      heads({"strike", "dip", "rake"});
      values({deg(f.rfs(n, s.jazi(p))), deg(f.rfs(n, s.jdip(p))), deg(f.rfs(n, s.jrak(p)))});
      line("Eg matrix");
      heads({"e1", "e2", "e3"});
      // Each printed row is one component i of the three vectors, so e1, e2 and e3 are read
      // downwards under their headings.
      for (int i = 1; i <= 3; ++i) values({f.egfs(i, 1, n, p), f.egfs(i, 2, n, p), f.egfs(i, 3, n, p)});
      rule();
    }
  } else if (f.lplanefs != 0) {
    for (int n = 1; n <= f.nfs; ++n) {
      number("Fault data no.", n);
      heads({"strike", "dip"});
      values({deg(f.rfs(n, s.jazi(p))), deg(f.rfs(n, s.jdip(p)))});
      rule();
    }
  }
}

void fsdlist801(FsdPass& pass) {
  if (pass.code != 801) return;
  int first = 1, last = 1;
  hstwrite(iocom.iunstdout, first, last, 0);
}

}  // namespace qov
