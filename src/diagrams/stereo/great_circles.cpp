// Great circles on the stereonet: the lower half of each plane, from frame
// matrices (with a colour or a subplot per circle) or from strike and dip.
#include <algorithm>
#include <cmath>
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

// Draws planes as great circles on the stereonet. A drawing call first fills the shared 2-D buffer
// with the cosines and sines of a half turn, then combines them, plane by plane, with two
// perpendicular unit vectors of the plane into the 3-D buffer, projects the points in place and
// draws them as one polyline. half_circle must therefore run before the circles, and nothing may
// overwrite cc2dbuff or ptblock.np until the last one is drawn. The number of points comes from
// dspgcbk, which sdspgc stores.
DspGcBk dspgcbk;

namespace {

constexpr RoutineIdent kSdspgc{"sdspgc", " 1.4", "2024-01-02"}, kDspmg2gc{"dspmg2gc", " 8.1", "2018-01-03"},
    kDspmg2gcclr{"dspmg2gcclr", " 8.1", "2018-01-03"}, kDspmg2gcs{"dspmg2gcs", " 8.1", "2018-01-03"};

// The shared point buffers: the half circle in xp, yp; each circle in xe, ye, ze.
struct Buffers {
  float* xe = cc3dbuff.xe.data();
  float* ye = cc3dbuff.ye.data();
  float* ze = cc3dbuff.ze.data();
  const float* xp = cc2dbuff.xp.data();
  const float* yp = cc2dbuff.yp.data();
};

// The running point over the half circle pti..ptf, its cosines and sines
// into the 2-D buffer.
void half_circle(float pti, float ptf) {
  scptnp(dspgcbk.npgc, 1);
  scptif(pti, ptf, 1);
  scptend(101, 1);
  PtBlock& p = ptblock;
  for (p.ipt = 1; p.ipt <= p.np; ++p.ipt) {
    p.pt = p.pti + static_cast<float>(p.ipt - 1) * p.ptd;
    cc2dbuff.xp(p.ipt) = std::cos(p.pt);
    cc2dbuff.yp(p.ipt) = std::sin(p.pt);
  }
  // The loop leaves ipt at np + 1; this puts it back on the last point.
  p.ipt = p.np;
}

// The circle of the plane spanned by the first two columns of frame i.
void frame_circle(const RoutineIdent& who, int* ihemi, const float* mg, int i) {
  // A frame is stored by columns, e1 in mg[0..2], e2 in mg[3..5], e3 in mg[6..8], so these are the
  // three z components, positive downwards.
  const float e1z = mg[2], e2z = mg[5], e3z = mg[8];
  // A normal that points up by more than rounding is reported, but its circle is still computed
  // and drawn.
  if (e3z < -0.00001f) {
    who.warning();
    int digits = 0;
    integlen(digits, i);
    const std::string fmt = "(1x,a,1x,i" + std::to_string(std::max(3, digits)) + ")";
    fio::write(iocom.iunstdout, fmt, {"data number=", i});
    fio::write(iocom.iunstdout, "(2(1x,a,1x,f10.3))", {"e3z =", e3z});
    line("=> unexpected e3z < 0");
    line("=> circle in upper hemisphere ?");
    warningtail00();
  }
  // u = cos(tau) e1 - sin(tau) e2 is horizontal, v the line of steepest dip.
  float tau = 0;
  // With this tau the z of u cancels and the z of v is the root of e1z squared plus e2z squared,
  // so v never points up. For e1z = 0.6 and e2z = 0, tau is 90 degrees, u = -e2 and v = e1.
  xy2t(&tau, &e2z, &e1z, 1);
  float r[9], m[9];
  m33zrot(r, -tau);
  mnpxmpq(m, mg, r, 3, 3, 3);
  const int np = ptblock.np;
  const Buffers b;
  float *xe = b.xe, *ye = b.ye, *ze = b.ze;
  const float *xp = b.xp, *yp = b.yp;
  for (int j = 0; j < np; ++j) {
    xe[j] = m[0] * xp[j] + m[3] * yp[j];
    ye[j] = m[1] * xp[j] + m[4] * yp[j];
    ze[j] = m[2] * xp[j] + m[5] * yp[j];
  }
  // Input and output share xe and ye, which works because spcc2cc reads a point before writing it.
  // ihemi receives np values, so it needs room for the points of a circle, not for n, and the next
  // circle overwrites them.
  spcc2cc(xe, ye, ihemi, xe, ye, ze, np);
}

// The four frame routines: an optional colour and an optional subplot per circle.
void frame_circles(const RoutineIdent& who, int* ihemi, const int* icolor, const int* isub, const float* mg, int n,
                   int itype) {
  if (itype != 3) {
    who.warning();
    fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {"itype =", itype});
    line("NOT in [3,3]");
    line("=> NO ACTION");
    warningtail00();
    return;
  }
  int saved = 0, colour = 0, subplot = 0;
  if (icolor != nullptr) {
    slinecolor(saved, 3);
    // The colour in force on entry is the starting point, so a first circle that already has it
    // causes no change.
    colour = saved;
  }
  if (isub != nullptr && n >= 1) {
    subplot = isub[0];
    ssubplot(subplot, 1);
    subplot = isub[0];
  }
  // The start is a hair past 0 because spcc2cc folds a point with z below 0 to the opposite side
  // of the net, and the line would then jump across it.
  half_circle(0.00001f, angleradi.pii);
  for (int i = 1; i <= n; ++i) {
    frame_circle(who, ihemi, mg + 9 * (i - 1), i);
    if (icolor != nullptr && icolor[i - 1] != colour) {
      colour = icolor[i - 1];
      int k = colour;
      slinecolor(k, 1);
    }
    if (isub != nullptr && isub[i - 1] != subplot) {
      subplot = isub[i - 1];
      int k = subplot;
      ssubplot(k, 1);
    }
    usline(cc3dbuff.xe.data(), cc3dbuff.ye.data(), ptblock.np);
  }
  // The colour found on entry is put back; the subplot stays that of the last circle.
  if (icolor != nullptr) slinecolor(saved, 1);
}

}  // namespace

// inter selects the source of npgc: 2 and 3 read the stored value, 4 and 5 take the default of 46,
// others keep the caller's. An even inter then opens the menu, and in every case the result is
// stored.
void sdspgc(int& npgc, int inter) {
  if (inter == 2 || inter == 3) npgc = dspgcbk.npgc;
  if (inter == 4 || inter == 5) {
    npgc = 46;
    kSdspgc.head();
    line("INITIALIZING GREAT CIRCLE PARAMETERS");
  }
  if (inter % 2 == 0) {
    for (;;) {
      kSdspgc.head();
      line(dashes(43));
      line("      GREAT CIRCLES PARAMETERS: ");
      line(dashes(43));
      fio::write(iocom.iunstdout, "(1x,a,1x,i7)", {"nb of points to draw ..........10", npgc});
      line(dashes(43));
      line("EXIT ..........................99");
      line(dashes(43));
      int answer = 99, ierr = 0;
      inintegdef(answer, "your choice", 99, ierr);
      if (answer == 99) break;
      if (answer == 10) inintegvindef(npgc, "nb of pts per great circle", npgc, 1, 1000, ierr);
    }
  }
  dspgcbk.npgc = npgc;
}

void dspmg2gc(int* ihemi, const float* mg, int n, int itype) {
  frame_circles(kDspmg2gc, ihemi, nullptr, nullptr, mg, n, itype);
}

void dspmg2gcclr(int* ihemi, const int* icolor, const float* mg, int n, int itype) {
  frame_circles(kDspmg2gcclr, ihemi, icolor, nullptr, mg, n, itype);
}

void dspmg2gcs(int* ihemi, const int* isub, const float* mg, int n, int itype) {
  frame_circles(kDspmg2gcs, ihemi, nullptr, isub, mg, n, itype);
}

void dspmg2gcclrs(int* ihemi, const int* icolor, const int* isub, const float* mg, int n, int itype) {
  frame_circles(kDspmg2gcclr, ihemi, icolor, isub, mg, n, itype);
}

// strike and dip are in radians. A point is cos(t) times the strike vector (c1, s1, 0) plus sin(t)
// times the dip vector (-c2 s1, c2 c1, s2), which lies 90 degrees clockwise of the strike. For
// strike 0 and dip 30 degrees, the middle of the arc is (0, 0.866, 0.5): azimuth 90, plunge 30.
void dspgcfadn(const float* strike, const float* dip, int n) {
  half_circle(0.0f, anglerad.pi);
  const int np = ptblock.np;
  const Buffers b;
  float *xe = b.xe, *ye = b.ye, *ze = b.ze;
  const float *xp = b.xp, *yp = b.yp;
  for (int i = 0; i < n; ++i) {
    const float c1 = std::cos(strike[i]), s1 = std::sin(strike[i]);
    const float c2 = std::cos(dip[i]), s2 = std::sin(dip[i]);
    for (int j = 0; j < np; ++j) {
      xe[j] = c1 * xp[j] - c2 * s1 * yp[j];
      ye[j] = s1 * xp[j] + c2 * c1 * yp[j];
      ze[j] = s2 * yp[j];
    }
    cc2lln(xe, ye, xe, ye, ze, np);
    // spron does not fold upward points, so this arc can start at exactly 0.
    spron(xe, ye, xe, ye, np);
    usline(xe, ye, np);
  }
}

}  // namespace qov
