// One annotated axis between two points on the page (cm): the line, ticks
// with sub-ticks, numbers along the ticks and a label centred along the axis.
#include <cmath>
#include <string>

#include "axes/axes.h"
#include "dialog/dialog.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kCmaxis11{"cmaxis11", " 1.0", "2012-05-09"}, kCmaxis01{"cmaxis01", " 1.0", "2012-05-09"},
    kCmtic2{"cmtic2", " 1.0", "2012-05-09"};
// Above this many ticks and sub-ticks an axis is not ticked at all.
constexpr float kMaxTics = 10000.0f;
constexpr float kFarSize = 1.0e30f;

void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,f9.3)", {t, v}); }

void bounds_lines(float wau1, float wau2, float waud) {
  rvalue("initial value      =", wau1);
  rvalue("final   value      =", wau2);
  rvalue("increment          =", waud);
}

float reduced(float a, float period) {
  float r = a;
  moducr(&r, &a, period, 1);
  return r;
}

// The integer part of a real, kept inside what an integer holds.
int int_part(float v) {
  if (!(v > -2.0e9f)) return -2000000000;
  if (v > 2.0e9f) return 2000000000;
  return static_cast<int>(v);
}

// The number as the axis writes it: the integer part when there are no
// decimals, else the value with nawdig decimals; n characters of `t`.
void number_text(FText<20>& t, int& n, float v, int nawdig) {
  if (nawdig == 0) intg2char(t, n, 20, int_part(v));
  else real2charf1(t, n, nawdig, 20, v);
  if (n < 0) n = 0;
  if (n > 20) n = 20;
}

// The alignment of texts written along the axis: upright, on the tick side.
void along_axis(float a, float angtic, float& angle, int& align) {
  angle = reduced(a, 360.0f);
  if (angle > -90.0f && angle <= 90.0f) {
    align = angtic >= 0.0f ? -2 : -10;
  } else {
    angle = reduced(angle, 180.0f);
    align = angtic >= 0.0f ? -10 : -2;
  }
}

// The axis of cmaxis11 (nlabintk ticks per number) and of cmaxis01 (every tick).
void annotated_axis(const RoutineIdent& who, float x1, float y1, float x2, float y2, float angtic, int nasubint,
                    int nlabintk, float wau1, float wau2, float waud, int nawdig, float walas, int inumdir,
                    std::string_view walab) {
  float size0 = 0.0f, angle0 = 0.0f;
  int align0 = 0;
  stextsize(size0, 3);
  stextangle(angle0, 3);
  stextalign(align0, 3);

  // A size beyond every page is held at 1e30 cm: the lengths drawn from it
  // (up to some twelve times the size) stay within single precision.
  const float s = std::fabs(walas) <= kFarSize ? walas : (walas < 0.0f ? -kFarSize : kFarSize);
  const float h = 0.8f * s, t = 0.5f * h;
  const float vx = x2 - x1, vy = y2 - y1;
  float a = 0.0f;
  xy2t(&a, &vx, &vy, 1);
  a = deg(a);
  const float lx[2] = {x1, x2}, ly[2] = {y1, y2};
  cmline(lx, ly, 2);

  float incr = waud == 0.0f ? wau2 - wau1 : waud;
  float rn = (wau2 - wau1) / incr;
  bool tics = true;
  if (waud == 0.0f || rn < 0.0f) {
    if (rn < 0.0f) {
      incr = -incr;
      rn = -rn;
    }
    who.warning();
    line("Inconsistent annotation increment:");
    bounds_lines(wau1, wau2, waud);
    rvalue("=> RESET increment =", incr);
    warningtail00();
    // Equal bounds with no increment leave no interval to tick.
    if (wau1 == wau2) tics = false;
  } else if (rn == 0.0f) {
    who.warning();
    line("Identical annotation bounds:");
    bounds_lines(wau1, wau2, waud);
    line("=> SKIPPING TICS");
    warningtail00();
    tics = false;
  }
  if (tics && !(rn * static_cast<float>(nasubint > 1 ? nasubint : 1) <= kMaxTics)) {
    who.warning();
    line("Too many or undefined tics:");
    bounds_lines(wau1, wau2, waud);
    line("=> SKIPPING TICS");
    warningtail00();
    tics = false;
  }

  const float angtic_r = reduced(angtic, 360.0f);
  const float dir = rad(a + angtic_r);
  const float ux = std::cos(dir), uy = std::sin(dir);
  int ntic = 0;
  float dtx = 0.0f, dty = 0.0f;
  if (tics) {
    const int whole = int_part(rn + 0.0001f);
    ntic = whole + 1;
    const int nsublast = int_part((rn - static_cast<float>(whole)) * static_cast<float>(nasubint) + 0.0001f);
    dtx = vx / rn;
    dty = vy / rn;
    // An increment too large for the axis to reach the next tick leaves a
    // spacing beyond single precision; only the first tick is drawn then,
    // and the spacing is not used.
    if (!std::isfinite(dtx) || !std::isfinite(dty)) dtx = dty = 0.0f;
    const float orig[2] = {x1, y1}, step[2] = {dtx, dty}, dtic[2] = {t * ux, t * uy};
    cmtic2(orig, step, dtic, 0.5f, ntic, nasubint, nsublast);
  }

  float nw = 0.0f;
  {
    FText<20> s;
    int n1 = 0, n2 = 0;
    if (nawdig == 0) {
      intg2char(s, n1, 20, int_part(std::fabs(wau1)));
      intg2char(s, n2, 20, int_part(std::fabs(wau2)));
      nw = static_cast<float>(n1 > n2 ? n1 : n2);
    } else {
      real2charf1(s, n1, nawdig, 20, std::fabs(wau1));
      real2charf1(s, n2, nawdig, 20, std::fabs(wau2));
      nw = static_cast<float>(n1 > n2 ? n1 : n2) - 0.5f;
    }
    if (wau1 < 0.0f || wau2 < 0.0f) nw -= 0.5f;
  }
  const float w = 0.6f * h * nw;

  float angle = 0.0f;
  int align = 0;
  if (tics) {
    if (inumdir == 2) {
      along_axis(a, angtic_r, angle, align);
    } else {
      angle = reduced(a + angtic, 360.0f);
      align = -5;
      if (!(angle > -90.0f && angle <= 90.0f)) {
        angle = reduced(angle, 180.0f);
        align = -7;
      }
    }
    float hh = h;
    stextsize(hh, 1);
    stextangle(angle, 1);
    stextalign(align, 1);
    const float ax = x1 + 1.5f * t * ux, ay = y1 + 1.5f * t * uy;
    // Ticks 1, 1 + every, ... up to ntic: as many as (ntic + every - 1) div
    // every, counted without the sum that a large every would overflow.
    const int every = nlabintk < 1 ? 1 : nlabintk;
    const int nlab = (ntic - 1) / every + 1;
    for (int j = 0; j < nlab; ++j) {
      const int i = 1 + j * every;
      const float v = wau1 + static_cast<float>(i - 1) * incr;
      FText<20> s;
      int n = 0;
      number_text(s, n, v, nawdig);
      const float px = ax + static_cast<float>(i - 1) * dtx, py = ay + static_cast<float>(i - 1) * dty;
      cmtext2(px, py, s.sv().substr(0, static_cast<std::size_t>(n)));
    }
  }

  along_axis(a, angtic_r, angle, align);
  const float d = inumdir == 2 ? 2.0f * t + h : 2.0f * t + w;
  float size = walas;
  stextsize(size, 1);
  stextangle(angle, 1);
  stextalign(align, 1);
  int i1 = 0, i2 = 0;
  textlen(i1, i2, walab);
  if (i2 >= i1 && i1 >= 1) {
    cmtext2(x1 + 0.5f * vx + d * ux, y1 + 0.5f * vy + d * uy,
            walab.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1)));
  }

  stextsize(size0, 1);
  stextangle(angle0, 1);
  stextalign(align0, 1);
}

}  // namespace

void cmaxis11(float x1, float y1, float x2, float y2, float angtic, int nasubint, int nlabintk, float wau1,
              float wau2, float waud, int nawdig, float walas, int inumdir, std::string_view walab) {
  annotated_axis(kCmaxis11, x1, y1, x2, y2, angtic, nasubint, nlabintk, wau1, wau2, waud, nawdig, walas, inumdir,
                 walab);
}

void cmaxis01(float x1, float y1, float x2, float y2, float angtic, int nasubint, float wau1, float wau2,
              float waud, int nawdig, float walas, int inumdir, std::string_view walab) {
  annotated_axis(kCmaxis01, x1, y1, x2, y2, angtic, nasubint, 1, wau1, wau2, waud, nawdig, walas, inumdir, walab);
}

void cmtic2(const float* orig, const float* cmaxtic, const float* dtic, float rsubtic, int ntics, int nasubint,
            int nsublast) {
  if (ntics < 1) {
    kCmtic2.warning();
    fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {"ntics =", ntics, "< 1 ==> NO TICKMARKS"});
    warningtail00();
    return;
  }
  // Without sub-intervals there is no sub-tick spacing to form.
  const bool subtics = nasubint >= 1;
  const float dsx = subtics ? cmaxtic[0] / static_cast<float>(nasubint) : 0.0f;
  const float dsy = subtics ? cmaxtic[1] / static_cast<float>(nasubint) : 0.0f;
  const float sx = dtic[0] * rsubtic, sy = dtic[1] * rsubtic;
  for (int k = 1; k <= ntics; ++k) {
    const float fx = orig[0] + static_cast<float>(k - 1) * cmaxtic[0];
    const float fy = orig[1] + static_cast<float>(k - 1) * cmaxtic[1];
    const float tx[2] = {fx, fx + dtic[0]}, ty[2] = {fy, fy + dtic[1]};
    cmline(tx, ty, 2);
    if (!subtics) continue;
    const int nsub = k == ntics ? nsublast : nasubint - 1;
    for (int m = 1; m <= nsub; ++m) {
      const float bx = fx + static_cast<float>(m) * dsx, by = fy + static_cast<float>(m) * dsy;
      const float px[2] = {bx, bx + sx}, py[2] = {by, by + sy};
      cmline(px, py, 2);
    }
  }
}

}  // namespace qov
