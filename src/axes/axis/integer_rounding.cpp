// Axes over integer ranges: the origin moved to a multiple of a base, and the
// increment, sub-intervals and ticks per number chosen from the range's width.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "axes/axes.h"
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kSbint{"int2sbint2", " 2.0", "2012-05-09"}, kAx{"int2ax2", " 2.0", "2012-05-09"};

void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }

// One row of a width table: widths up to `upto` take these parameters.
struct Row {
  int upto, inc, nsub, nlab;
};

// The angle tables (types 200 and 210) and the small widths of the counts.
constexpr Row kAngles200[] = {{5, 1, 1, 1},     {30, 5, 5, 1},     {90, 15, 3, 1},   {180, 30, 3, 1},
                              {720, 90, 3, 1},  {1440, 180, 2, 1}, {3600, 360, 4, 1}, {INT_MAX, 1800, 5, 1}};
constexpr Row kAngles210[] = {{5, 1, 1, 1},     {30, 5, 5, 1},     {90, 5, 5, 2},    {180, 15, 3, 2},
                              {720, 90, 3, 1},  {1440, 180, 2, 1}, {3600, 360, 4, 1}, {INT_MAX, 1800, 5, 1}};
constexpr Row kCounts100[] = {{5, 1, 1, 1}, {9, 2, 2, 1}};
constexpr Row kCounts110[] = {{5, 1, 1, 1}, {9, 2, 2, 1}, {25, 5, 5, 1}, {99, 5, 5, 2}};

// Wider counts by the fractional part f of the width's decimal logarithm
// (thresholds log 2.5, log 2, log 5): increment 10^(n + shift) x num / den.
struct DecadeRow {
  float fmax;
  int num, den, nsub, nlab;
};
constexpr DecadeRow kDecades100[] = {{0.3979402f, 1, 2, 5, 1}, {0.6989701f, 1, 2, 5, 2}, {FLT_MAX, 1, 1, 2, 2}};
constexpr DecadeRow kDecades110[] = {{0.3010302f, 1, 1, 5, 2}, {0.6989701f, 1, 1, 2, 5}, {FLT_MAX, 5, 1, 5, 2}};

template <std::size_t N>
bool from_table(const Row (&rows)[N], int a, int& inc, int& nsub, int& nlab) {
  for (const Row& r : rows) {
    if (a <= r.upto) {
      inc = r.inc;
      nsub = r.nsub;
      nlab = r.nlab;
      return true;
    }
  }
  return false;
}

int power10(int n) {
  int p = 1;
  for (int k = 0; k < n && p <= INT_MAX / 10; ++k) p *= 10;
  return p;
}

// The integer and fractional parts of the decimal logarithm, in single precision.
void log_parts(int a, int& n, float& f) {
  const float l = 0.4342945f * std::log(static_cast<float>(a));
  n = static_cast<int>(l);
  f = l - static_cast<float>(n);
}

int clamped(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// The multiple of b at or below the truncated quotient, one further when negative.
int rounded_origin(int iorig0, int b) {
  const long long q = static_cast<long long>(iorig0) / b;
  return clamped(q >= 0 ? q * b : (q - 1) * b);
}

}  // namespace

void int2sbint2(int& inc, int& nsub, int& nlab, int iwidth, int itype) {
  const int a = iwidth == INT_MIN ? INT_MAX : std::abs(iwidth);
  if (itype == 100 || itype == 110) {
    const bool wide = itype == 100 ? !from_table(kCounts100, a, inc, nsub, nlab)
                                   : !from_table(kCounts110, a, inc, nsub, nlab);
    if (wide) {
      int n = 0;
      float f = 0.0f;
      log_parts(a, n, f);
      const int p = power10(itype == 100 ? n : n - 1);
      for (const DecadeRow& r : itype == 100 ? kDecades100 : kDecades110) {
        if (f <= r.fmax) {
          inc = p * r.num / r.den;
          nsub = r.nsub;
          nlab = r.nlab;
          break;
        }
      }
    }
  } else if (itype == 200) {
    from_table(kAngles200, a, inc, nsub, nlab);
  } else if (itype == 210) {
    from_table(kAngles210, a, inc, nsub, nlab);
  } else {
    kSbint.warning();
    ivalue("itype =", itype);
    line("UNKNOWN TYPE");
    line("=> SETTING SUBINTERVAL = INTERVAL");
    warningtail00();
    inc = a;
    if (a == 0) {
      kSbint.warning();
      ivalue("interval width =", iwidth);
      line("UNEXPECTED INTERVAL WIDTH = 0");
      line("=> SETTING SUBINTERVAL WIDTH = 1");
      warningtail00();
      inc = 1;
    }
    nsub = 1;
  }
  if (iwidth < 0) inc = -inc;
}

void int2ax2(int& iorig, int& iend, int& inc, int& nsub, int& nlab, int iorig0, int iend0, int ibase, int itype) {
  int b = ibase;
  const bool direct_wrong = iorig0 < iend0 && ibase < 0;
  const bool reverse_wrong = iorig0 > iend0 && ibase > 0;
  if (direct_wrong || reverse_wrong) {
    kAx.warning();
    ivalue("Origin =", iorig0);
    ivalue("End    =", iend0);
    line(direct_wrong ? "End > Origin" : "End < Origin");
    line(direct_wrong ? "=> DIRECT AXIS" : "=> REVERSE AXIS");
    ivalue("base =", ibase);
    line(direct_wrong ? "base > 0 REQUIRED" : "base < 0 REQUIRED");
    line("=> VERIFY AXIS SET UP");
    line("=> WILL USE -BASE");
    warningtail00();
    b = ibase == INT_MIN ? INT_MAX : -ibase;
  }
  const int end0 = iend0;
  if (b != 0) {
    iorig = rounded_origin(iorig0, b);
    int2sbint2(inc, nsub, nlab, clamped(static_cast<long long>(end0) - iorig), itype);
  } else {
    const int orig0 = iorig0;
    int2sbint2(inc, nsub, nlab, clamped(static_cast<long long>(end0) - orig0), itype);
    iorig = rounded_origin(orig0, inc);
  }
  iend = end0;
}

}  // namespace qov
