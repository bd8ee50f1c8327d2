// One fault and one tensor: the traction on the fault's active plane split as
// Fr = a - r0 b, and its rake, s0 and stresses as r0 runs from 0 to 1.
#include <cmath>
#include <string>

#include "analysis/analysis.h"
#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "display/display.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

// Checks that the fault has slip data and the tensor has axes and r0, then labels and draws the
// tensor's axes. It rotates those axes into the frame of the active plane, prints the two
// coefficient vectors and fills arrays over 100 r0 values. The rake and s0 curves are drawn in
// either mode, and imode adds two further panels. The plot state is shared, so each panel selects
// its subplot first, then its axis and window, and draws last.
constexpr RoutineIdent kIdent{"stt1onfs1  ", " 3.0", "2018-01-03"};
constexpr int kNr0 = 100;

// Call 3 fetches the current box position and size, and call 1 hands them back with the new
// limits. Without the first call the zeros set here would go in as position and size.
void set_window(float xmin, float xmax, float ymin, float ymax, int isoxy) {
  float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
  int iso = 0;
  sus2cm3(x0, y0, xl, yl, a, b, c, d, iso, 3);
  sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, isoxy, 1);
}

// Box 1 on X axis 5 and Y axis iy, the window over axis 5 by [y1, y2].
void r0_box(int iy, float y1, float y2) {
  int ix = 5;
  s1bx2ax(ix, iy, 1, 1);
  float x1 = 0, x2 = 0;
  g1axbd(x1, x2, 5);
  set_window(x1, x2, y1, y2, 0);
  d1bx2d(1);
}
// Takes the Y limits from axis iy itself, for axes whose range is already set.
void r0_box(int iy) {
  float y1 = 0, y2 = 0;
  g1axbd(y1, y2, iy);
  r0_box(iy, y1, y2);
}

// Redefines axis 1 to run from 0 to top. It must come before r0_box(1, 0, top) with the same top,
// or the scale and the curve disagree.
void stress_axis(float top, const char* label) {
  float usa1 = 0, usa2 = top, wau1 = 0, wau2 = top, waud = 0.05f, walas = 0.5f;
  FText<25> walab = label;
  int nawdig = 1, nasub = 5, nlab = 2;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasub, nlab, 1, 1);
}

void use_subplot(int isub) { ssubplot(isub, 1); }

}  // namespace

void stt1onfs1(int ifault, int itensor, int imode, float rmu) {
  const FsBlk1& fb = fsblk1;
  const SttBlk1& sb = sttblk1;
  if (fb.lslipfs == 0) {
    incorrecttype(kIdent, fsblk2.typfsnam(fb.itypfs).sv(), fb.idtypfs(fb.itypfs), 4, "NEED FAULT + SLIP DATA");
    return;
  }
  if (sb.lr0stt == 0) {
    incorrecttype(kIdent, sttblk2.typsttnam(sb.itypstt).sv(), sb.idtypstt(sb.itypstt), 4, "Si AXIS + R0 REQUIRED");
    return;
  }
  fs2stepltc1(3, 0, 1, 1, 0, ifault, ifault);

  // The tensor's axes, with its id.
  srepstereo0(7);
  int on = 1, k = 6;
  FText<15> label = sttblk2.filstt.sv();
  srepstereolabel1(label, on, k, 1);
  label = "S1,S2,S3";
  k = 4;
  srepstereolabel1(label, on, k, 1);
  FText<4> num;
  int nchar = 0;
  const int id = sb.istt(itensor, sttcol(sb.ividstt));
  intg2char(num, nchar, 4, id);
  label = std::string("ID = ") + std::string(num.sv().substr(0, static_cast<std::size_t>(nchar)));
  k = 5;
  srepstereolabel1(label, on, k, 1);
  const float r0t = sb.rstt(itensor, sttcol(sb.ivr0stt));
  real2charf1(num, nchar, 2, 4, r0t);
  label = std::string("r0 = ") + std::string(num.sv().substr(0, static_cast<std::size_t>(nchar)));
  k = 3;
  srepstereolabel1(label, on, k, 1);
  use_subplot(6);
  repstereo();
  for (int s = 1; s <= 3; ++s) {
    // Two symbol entries per stress axis: S2 uses entries 3 and 4.
    int isymstd = sb.isymbstt(2 * s - 1), isymalt = sb.isymbstt(2 * s);
    sdspaxsymb(isymstd, isymalt, 1);
    const float az = sb.rstt(itensor, sttcol(sb.ivazstt(s)));
    const float pl = sb.rstt(itensor, sttcol(sb.ivplstt(s)));
    dspaxfapin(&az, &pl, &id, 1);
  }

  // Fr = a - r0 b in the frame of the active plane.
  const int iact = fb.iactfs;
  // Flat 3x3 matrices stored by column: element (r, c) is at 3(c-1) + r-1, so (1, 2) is at 3.
  float eg[9], egt[9], sg[9], se[9];
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) {
      eg[(c - 1) * 3 + r - 1] = fb.egfs(r, c, ifault, iact);
      sg[(c - 1) * 3 + r - 1] = sb.sgstt(r, c, itensor);
    }
  mnntransp(egt, eg, 3);
  // Element (i, k) of se is the cosine between frame axis i and stress axis k.
  mnpxmpq(se, egt, sg, 3, 3, 3);
  auto sev = [&](int i, int kk) { return se[(kk - 1) * 3 + i - 1]; };
  // With S1 = 1, S2 = 1 - r0 and S3 = 0, component i of the traction on the plane normal to axis 3
  // is e(i,1)e(3,1) + (1 - r0)e(i,2)e(3,2). The part without r0 is a, the factor of -r0 is b, and
  // S3 drops out.
  float siga[3], sigb[3];
  for (int i = 1; i <= 3; ++i) {
    sigb[i - 1] = sev(i, 2) * sev(3, 2);
    siga[i - 1] = sev(i, 1) * sev(3, 1) + sigb[i - 1];
  }
  const int out = iocom.iunstdout;
  constexpr std::string_view rule38 = dashes(38);
  line(out, rule38);
  fio::write(out, "(1x,'|',a1,2('|',a6)  ,'|')", {"i", "ai", "bi"});
  for (int i = 1; i <= 3; ++i) fio::write(out, "(1x,'|',i1,2('|',f6.3),'|')", {i, siga[i - 1], sigb[i - 1]});
  line(out, rule38);

  // The sweep over r0.
  const float rake_obs = fb.rfs(ifault, fb.jfsacol(fb.ivrak(iact)));
  float r0[kNr0], s1c[kNr0], s2c[kNr0], s3c[kNr0], taur[kNr0], t[kNr0], rake[kNr0], s0[kNr0];
  for (int i = 0; i < kNr0; ++i) {
    // Dividing by 99 makes the last sample exactly 1, so both ends of the r0 range are drawn.
    r0[i] = static_cast<float>(i) / static_cast<float>(kNr0 - 1);
    s1c[i] = siga[0] - r0[i] * sigb[0];
    s2c[i] = siga[1] - r0[i] * sigb[1];
    s3c[i] = siga[2] - r0[i] * sigb[2];
    taur[i] = std::sqrt(s1c[i] * s1c[i] + s2c[i] * s2c[i]);
  }
  xy2t(t, s1c, s2c, kNr0);
  for (int i = 0; i < kNr0; ++i) {
    // The shear angle is measured from frame axis 1, so shear along that axis gives the observed
    // rake. An observed rake of 30 degrees and an angle of 10 predict 20.
    rake[i] = rake_obs - t[i];
    // Denominator of s0, from s0 tau = mu (1 - s0 (1 - sn)). With tau 0.4, sn 0.5 and mu 0.6 it is
    // 0.7, and s0 becomes 0.857.
    s0[i] = taur[i] + (1.0f - s3c[i]) * rmu;
  }
  moducr(rake, rake, rad(360.0f), kNr0);
  for (int i = 0; i < kNr0; ++i) {
    // A zero denominator has no solution, and a result above 1 is out of range; both are drawn at
    // 1.08, just above the valid values. With tau 0.1, sn 0.9 and mu 0.6, s0 would be 3.75.
    if (s0[i] == 0.0f) {
      s0[i] = 1.08f;
    } else {
      s0[i] = rmu / s0[i];
      // Past what a float holds: a denominator of nothing beside mu.
      if (!std::isfinite(s0[i]) || s0[i] > 1.0f) s0[i] = 1.08f;
    }
  }

  // Predicted rake against r0, with the observed rake at both ends.
  use_subplot(7);
  FText<25> rlabel = "Rake";
  s1axlabel(rlabel, 12, 1);
  r0_box(12);
  usline(r0, rake, kNr0);
  // The current symbol type is fetched first and put back after the two marks, so later panels
  // keep it.
  int type0 = 0;
  ssymboltype(type0, 3);
  int type = -4;
  ssymboltype(type, 1);
  const float mx[2] = {-0.1f, 1.1f}, my[2] = {rake_obs, rake_obs};
  ussymbol(mx, my, 2);
  ssymboltype(type0, 1);

  use_subplot(10);
  r0_box(6);
  usline(r0, s0, kNr0);

  if (imode == 1) {
    use_subplot(8);
    stress_axis(0.5f, "tau_r");
    // With S1 = 1 and S3 = 0 the shear cannot exceed (1 - 0)/2 = 0.5, while the normal stress
    // below can reach 1.
    r0_box(1, 0.0f, 0.5f);
    usline(r0, taur, kNr0);
    use_subplot(11);
    stress_axis(1.0f, "sn_r");
    r0_box(1, 0.0f, 1.0f);
    usline(r0, s3c, kNr0);
  } else if (imode == 2) {
    use_subplot(2);
    const float hx[2] = {-0.5f, 0.5f}, hy[2] = {0.0f, 0.0f};
    usline(hx, hy, 2);
    usline(hy, hx, 2);
    int align0 = 0;
    stextalign(align0, 3);
    int align = -10;
    stextalign(align, 1);
    ustext2(0.0f, -1.05f, "e1");
    align = -5;
    stextalign(align, 1);
    ustext2(1.05f, 0.0f, "e2");
    stextalign(align0, 1);
    // Axis e1 points down the page and e2 to the right, hence the swap and the minus sign. The
    // factor 2 brings the largest shear, 0.5, to length 1: components (0.3, 0.1) plot at (0.2,
    // -0.6). Shear is linear in r0, so the side between the tips for r0 = 0 and r0 = 1 holds every
    // value between.
    const float px[4] = {0.0f, 2.0f * s2c[0], 2.0f * s2c[kNr0 - 1], 0.0f};
    const float py[4] = {0.0f, -2.0f * s1c[0], -2.0f * s1c[kNr0 - 1], 0.0f};
    uspolygon(px, py, 4);
    use_subplot(11);
    // The window just holds the upper half of a circle of diameter 1. The circles are for the
    // tensor's own r0, the curve for the whole sweep.
    set_window(0.0f, 1.0f, 0.0f, 0.5f, 1);
    repmohr2(r0t);
    usline(s3c, taur, kNr0);
  }
}

}  // namespace qov
