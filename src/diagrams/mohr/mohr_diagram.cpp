// Reduced Mohr diagram: the Sn and tau axes, the three circles of a stress
// ratio (S1 = 1, S3 = 0, S2 = 1 - r0) and Coulomb friction lines.
#include <string>

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

constinit MohFram mohfram;

namespace {

constexpr RoutineIdent kIdent{"srepmohr", " 2.1", "2015-06-01"};
constexpr RoutineIdent kS0line{"s0line", " 4.0", "2022-07-28"};
constexpr float kTop = 0.53f;  // top of the tau axis, where friction lines are cut

void assign(char* out, int len, std::string_view v) {
  for (int i = 0; i < len; ++i) out[i] = i < static_cast<int>(v.size()) ? v[i] : ' ';
}

// "<prefix><value with 2 decimals in 4 characters at most>", 9 characters.
std::string value_text(std::string_view prefix, float v) {
  FText<4> t;
  int nchar = 0;
  real2charf1(t, nchar, 2, 4, v);
  std::string s(prefix);
  s.append(t.sv().substr(0, static_cast<std::size_t>(nchar)));
  return s.substr(0, 9);
}

void set_align(int a) { stextalign(a, 1); }

// Friction lines are cut to this square around the origin, in user units:
// far past any page, and still finite once scaled to the device.
constexpr double kReach = 1.0e5;

// Cuts the segment (x0, y0)-(x1, y1) to the square of half side kReach;
// false when no part of it lies inside. An end inside is kept as it is.
bool within_reach(double& x0, double& y0, double& x1, double& y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 + kReach, kReach - x0, y0 + kReach, kReach - y0};
  double t0 = 0.0, t1 = 1.0;
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    if (p[k] < 0.0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
  }
  if (t1 < 1.0) {
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
  }
  if (t0 > 0.0) {
    x0 += t0 * dx;
    y0 += t0 * dy;
  }
  return true;
}

}  // namespace

void srepmohr(char* xlabel, int lx, char* ylabel, int ly, char* glabel, int lg, int& npts, int& ifull, int inter) {
  MohFram& m = mohfram;
  if (inter == 2 || inter == 3) {
    assign(xlabel, lx, m.xlabmohr.sv());
    assign(ylabel, ly, m.ylabmohr.sv());
    assign(glabel, lg, m.labmohr.sv());
    npts = m.npmohr;
    ifull = m.ifullmohr;
  }
  if (inter == 4 || inter == 5) {
    kIdent.head();
    line("INITIALIZING MOHR FRAME PARAMETERS");
    assign(xlabel, lx, "Sn");
    assign(ylabel, ly, "tau");
    assign(glabel, lg, "Reduced Mohr");
    npts = 200;
    ifull = 2;
  }
  if (inter % 2 == 0) {
    for (;;) {
      kIdent.head();
      line(dashes(43));
      line("MOHR FRAME PARAMETERS :");
      line(dashes(43));
      fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"nb of points for full circle ..10", npts});
      fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {"full or half Mohr .............20", ifull});
      fio::write(iocom.iunstdout, "(1x,a,1x,a)", {"xlabel ..........................", std::string_view(xlabel, lx)});
      fio::write(iocom.iunstdout, "(1x,a,1x,a)", {"ylabel ..........................", std::string_view(ylabel, ly)});
      fio::write(iocom.iunstdout, "(1x,a,1x,a)", {"general label ...................", std::string_view(glabel, lg)});
      line(dashes(43));
      line("EXIT ..........................99");
      menutail();
      int answer = 99, ierr = 0;
      inintegdef(answer, "your choice", 99, ierr);
      if (answer == 99) break;
      if (answer == 10) {
        inintegvindef(npts, "nb of pts per curve", npts, 1, 1000, ierr);
      } else if (answer == 20) {
        line(" do not draw mohr frame .....0");
        line(" full mohr ..................1");
        line(" half mohr ..................2");
        inintegvindef(ifull, "your choice", ifull, 0, 2, ierr);
      }
    }
  }
  m.npmohr = npts;
  m.ifullmohr = ifull;
  m.xlabmohr = std::string_view(xlabel, lx);
  m.ylabmohr = std::string_view(ylabel, ly);
  m.labmohr = std::string_view(glabel, lg);
}

void repmohr2(float r0) {
  const MohFram& m = mohfram;
  const bool full = m.ifullmohr == 1;
  float angle = 0;
  int align = 0;
  stextangle(angle, 3);
  stextalign(align, 3);
  const float sx[2] = {0.0f, 1.05f}, sy[2] = {0.0f, 0.0f};
  usline(sx, sy, 2);
  float a = 0;
  stextangle(a, 1);
  set_align(-9);
  ustext2(1.03f, -0.02f, m.xlabmohr.sv());
  const float tx[2] = {0.0f, 0.0f}, ty[2] = {full ? -kTop : 0.0f, kTop};
  usline(tx, ty, 2);
  a = 90.0f;
  stextangle(a, 1);
  set_align(-3);
  ustext2(-0.03f, 0.455f, m.ylabmohr.sv());
  const float end = full ? anglerad.pi2 : anglerad.pi;
  usacircle((1.0f - r0) / 2.0f, 0.0f, (1.0f - r0) / 2.0f, 0.0f, end, m.npmohr);
  usacircle(0.5f, 0.0f, 0.5f, 0.0f, end, m.npmohr);
  usacircle(1.0f - r0 / 2.0f, 0.0f, r0 / 2.0f, 0.0f, end, m.npmohr);
  a = 0.0f;
  stextangle(a, 1);
  set_align(-5);
  ustext2(0.02f, 0.52f, value_text("r0 = ", r0));
  set_align(-10);
  ustext2(0.5f, m.ifullmohr == 2 ? -0.05f : -0.55f, m.labmohr.sv());
  stextangle(angle, 1);
  stextalign(align, 1);
}

void s0line(float mu, const float* s0, int n) {
  int align = 0;
  stextalign(align, 3);
  int three = 3;
  scptnp(three, 1);
  set_align(-5);
  ustext2(0.02f, 0.48f, value_text("mu = ", mu));
  set_align(-1);
  // The ends of a line are worked out in double: a small s0 or a large mu
  // puts them past what a float holds.
  const double m = mu, bx = m / kTop;
  const bool bounded = bx + 1.0 != 0.0;  // else no s0 starts above the top
  const double by = bounded ? bx / (bx + 1.0) : 0.0;
  float* xp = cc2dbuff.xp.data();
  float* yp = cc2dbuff.yp.data();
  for (int i = 1; i <= n; ++i) {
    const float s = s0[i - 1];
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    bool drawn = s != 0.0f;
    if (drawn) {
      const double inv = 1.0 / static_cast<double>(s);
      y0 = m * (inv - 1.0);
      if (bounded && s < by) {
        // The line starts above the top: a stub.
        x1 = 0.1;
        y1 = m * (inv - 1.0 + 0.1);
      } else if (s < bx) {
        x1 = kTop / m - inv + 1.0;
        y1 = kTop;
      } else {
        x1 = 1.0;
        y1 = m / static_cast<double>(s);
      }
      drawn = within_reach(x0, y0, x1, y1);
    }
    if (!drawn) {
      kS0line.warning();
      fio::write(iocom.iunstdout, "(1x,a,i3,1x,a,f7.3)", {"i=", i, "s0(i)=", s});
      line("===> skipping line plot");
      warningtail00();
      continue;
    }
    xp[0] = static_cast<float>(x0);
    yp[0] = static_cast<float>(y0);
    xp[1] = static_cast<float>(x1);
    yp[1] = static_cast<float>(y1);
    usline(xp, yp, 2);
    ustext2(xp[1] + 0.03f, yp[1], value_text("s0 = ", s));
    if (mohfram.ifullmohr == 1) {
      yp[0] = -yp[0];
      yp[1] = -yp[1];
      usline(xp, yp, 2);
    }
  }
  stextalign(align, 1);
}

}  // namespace qov
