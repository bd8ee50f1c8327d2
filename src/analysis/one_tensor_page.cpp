// The one-tensor pages: per tensor its text block, the page header, the faults
// coloured by misfit class, the fault and axes stereonets and the Mohr diagram.
#include <cmath>
#include <string>

#include "analysis/analysis.h"
#include "analysis/menu_state.h"
#include "analysis/one_tensor_panels.h"
#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "display/display.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

// Which panels of this file a code draws.
bool has_nets(int code) {
  // Code 360 is absent because it draws the sorted nets instead; 350, 351 and 352 consist of line
  // diagrams alone.
  static constexpr int kCodes[] = {300, 301, 310, 320, 330, 340, 345, 346, 370};
  for (int c : kCodes)
    if (c == code) return true;
  return false;
}
// Codes 310, 320, 330 and 370 have nets but no Mohr diagram: error_panels uses subplot 14 for
// them, the place the diagram would take.
bool has_mohr(int code) { return code == 300 || code == 301 || code == 340 || code == 345 || code == 346; }

void text_block(const Fsnx1Args& a, int it) {
  const int out = iocom.iunstdout;
  const SttBlk1& sb = sttblk1;
  fio::write(out, "(1x,10('=='))", {});
  fio::write(out, "(1x,a,1x,i6)", {"Stress tensor no.", it});
  // The label is looked up from the variable number, so it names the misfit variable in use, while
  // the value comes from the column found at the entry of the menu.
  fio::write(out, "(1x,a,1x,f9.4)",
             {std::string(sttblk2.varsttnam(sb.ivftmstt).sv()) + " =", sb.rstt(it, a.visit.jftm)});
  fio::write(out, "(1x,a,1x,f6.3)", {"r0  =", sb.rstt(it, a.visit.jr0)});
  fio::write(out, "(3(1x,a6))", {"theta", "phi", "psi"});
  // Angles are kept in radians in the stress set and turned into degrees for printing alone.
  fio::write(out, "(3(1x,f6.1))",
             {deg(sb.rstt(it, a.visit.jthe)), deg(sb.rstt(it, a.visit.jphi)), deg(sb.rstt(it, a.visit.jpsi))});
  fio::write(out, "(3(1x,a6))", {"  Si  ", "azimuth", "plunge"});
  for (int k = 1; k <= 3; ++k)
    fio::write(out, "(1x,2x,i2,2x,2(1x,f6.1))",
               {k, deg(sb.rstt(it, a.visit.jazs(k))), deg(sb.rstt(it, a.visit.jpls(k)))});
  fio::write(out, "(1x,10('=='))", {});
}

void page_header(const Fsnx1Args& a, int it) {
  int align0 = 0;
  // Saved first because the legend of the sorted nets sets its own alignment; the last line puts
  // this one back for the panels that follow.
  stextalign(align0, 3);
  int isub = 16;
  ssubplot(isub, 1);
  cmplotpageinfo({.runalign = 0, .ifs = -1, .istt = it});
  // The tensor's own information is written for each tensor, but this part once per page: with
  // superposition, tensors after the first would write it over itself.
  if (it == a.visit.istt1 || !a.kept.lsuperpose) {
    cmplotpageinfo({.istt = -1});
    if (a.ichoice == 360) sorted_nets_legend(a);
  }
  stextalign(align0, 1);
}

// ifs(j, 3) := the colour of fault j's misfit class; an error outside the
// classes is reported, one frame per fault.
void class_colours(int it) {
  const FsxsttParam3& p = fsxsttparam3;
  const int out = iocom.iunstdout;
  for (int j = 1; j <= fsblk1.nfs; ++j) {
    const float e = fsxsttblk.rfsxstt(j, it, fsxsttblk.kerr);
    // Both end levels count as inside. A NaN error fails both comparisons and so takes the error
    // branch, like an infinite one.
    const bool inside = e >= p.rvaluelevel(0) && e <= p.rvaluelevel(4);
    if (inside) {
      fsblk1.ifs(j, 3) = fsxsttclasscolor(e);
      continue;
    }
    kFsnx1StAnal.error();
    fio::write(out, "(1x,a,1x,i6)", {"fault slip index =", j});
    fio::write(out, "(1x,a,1x,i6)", {"stress     index =", it});
    // An error that is not finite is printed as -999.999, a number that fits the f10.3 field.
    fio::write(out, "(2(1x,a,1x,f10.3))", {"Error     =", std::isfinite(e) ? e : -999.999f});
    fio::write(out, "(2(1x,a,1x,f10.3))", {"Error max =", p.rvaluelevel(4)});
    fio::write(out, "(2(1x,a,1x,f10.3))", {"Error min =", p.rvaluelevel(0)});
    line(out, "=> ERROR IS OUT OF RANGE");
    fio::write(out, "(1x,a,1x,i6)", {"=> USING COLOR =", p.ivaluelevel(0)});
    errortail00();
    // Every fault gets a colour even after an error, so the nets and the Mohr diagram do not pick
    // up the one left by the previous tensor.
    fsblk1.ifs(j, 3) = p.ivaluelevel(0);
  }
}

void fault_net(const Fsnx1Args& a, int it) {
  const int icolor = fsxsttparam3.icolorstt;
  // Apart from colouring by misfit class (2), the fault net does not depend on the tensor. On
  // superposed pages it is therefore drawn once, with the first tensor; class colours change with
  // each tensor and need a new drawing.
  if (icolor != 2 && it != a.visit.istt1 && a.kept.lsuperpose) return;
  // With both nodal planes shown the plane choice is passed as nmultfs + 10, otherwise as the
  // number of the single plane; sorted_nets uses the same coding.
  const int iplane = a.kept.lbothnp ? fsblk1.nmultfs + 10 : a.visit.ipl1;
  fs2stepltc2(3, iplane, a.kept.iplotidfs, a.kept.istereofs, icolor, 3, a.visit.ifs1, a.visit.ifs2);
}

void axes_net(const Fsnx1Args& a, int it, int code) {
  int isub = code == 345 || code == 346 ? 2 : 6;
  ssubplot(isub, 1);
  SttBlk1& sb = sttblk1;
  // The four labels are stored one at a time under their position k, and repstereo then draws the
  // net, so all of them must be set before that call.
  int on = 1, k = 4;
  FText<15> label = "S1,S2,S3";
  srepstereolabel1(label, on, k, 1);
  label = sttblk2.filstt.sv();
  k = 6;
  srepstereolabel1(label, on, k, 1);
  FText<4> num;
  int nchar = 0;
  const int id = sb.istt(it, sttcol(sb.ividstt));
  intg2char(num, nchar, 4, id);
  label = std::string("ID = ") + std::string(num.sv().substr(0, static_cast<std::size_t>(nchar)));
  k = 5;
  srepstereolabel1(label, on, k, 1);
  real2charf1(num, nchar, 2, 4, sb.rstt(it, a.visit.jr0));
  label = std::string("r0 = ") + std::string(num.sv().substr(0, static_cast<std::size_t>(nchar)));
  k = 3;
  srepstereolabel1(label, on, k, 1);
  repstereo();
  for (int s = 1; s <= 3; ++s) {
    // Symbols are stored in pairs, standard then alternate: S1 uses entries 1 and 2, S2 uses 3 and
    // 4, S3 uses 5 and 6.
    int isymstd = sb.isymbstt(2 * s - 1), isymalt = sb.isymbstt(2 * s);
    sdspaxsymb(isymstd, isymalt, 1);
    const float az = sb.rstt(it, a.visit.jazs(s)), pl = sb.rstt(it, a.visit.jpls(s));
    // Each axis is plotted alone, as a list of one, because its symbols differ from those of the
    // other two; the tensor id is added when ids are switched on.
    if (a.kept.iplotidstt == 1) {
      dspaxfapin(&az, &pl, &id, 1);
    } else {
      dspaxfapn(&az, &pl, 1);
    }
  }
}

void mohr_diagram(const Fsnx1Args& a, int it, int code) {
  int isub = code == 345 || code == 346 ? 7 : 14;
  ssubplot(isub, 1);
  float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
  int iso = 0;
  sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, iso, 3);
  if (mohfram.ifullmohr == 2) {
    // The diagram is in normalised stress, with the large circle from 0 to 1 on the normal axis
    // and a radius of 0.5, so this window just holds the upper half.
    u1 = 0.0f, u2 = 1.0f, v1 = 0.0f, v2 = 0.5f;
  } else {
    // The lower half (or the label under it) is drawn too: the window holds
    // the whole frame, from the tau label to the label under the diagram.
    u1 = -0.2f, u2 = 1.2f, v1 = -0.7f, v2 = 0.7f;
  }
  // Equal scales on both axes keep the circles round; this has to be set before repmohr2 draws
  // them.
  iso = 1;
  sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, iso, 1);
  repmohr2(sttblk1.rstt(it, a.visit.jr0));
  FsxsttParam3& p = fsxsttparam3;
  if (a.kept.nfricline > 0) {
    const float s = std::sin(a.kept.phifric);
    if (1.0f + s == 0.0f) {
      // A friction angle of -90 degrees (a coefficient below about -2e7 in
      // float): the first line has no finite s0.
      kFsnx1StAnal.warning();
      fio::write(iocom.iunstdout, "(1x,a,1x,g14.6)", {"friction angle in deg =", deg(a.kept.phifric)});
      line("1 + sin(friction angle) = 0");
      line("==> s0 of the first friction line RESET to 0");
      warningtail00();
      p.s0fric(1) = 0.0f;
    } else {
      // Gives the s0 at which the friction line touches the large circle: at 30 degrees the sine
      // is 0.5, so s0 is 1 / 1.5, about 0.667.
      p.s0fric(1) = 2.0f * s / (1.0f + s);
    }
    // Lines are added in a fixed order, the tangent one, then s0 = 1, then the new fracture, and
    // s0line reads the first nfricline entries. A count of 2 therefore leaves out the fracture
    // line.
    if (a.kept.nfricline >= 2) p.s0fric(2) = 1.0f;
    if (a.kept.nfricline >= 3) p.s0fric(3) = a.kept.s0frac;
    s0line(a.kept.rmufric, &p.s0fric(1), a.kept.nfricline);
  }
  int marker = 0;
  ssymboltype(marker, 1);
  const FsBlk1& fb = fsblk1;
  const int n = fb.nfs;
  const int icolor = p.icolorstt;
  const int* ids = &fb.ifs(1, a.visit.jidfs);
  auto draw = [&](const float* x, const float* y, const int* nb, int m) {
    if (a.kept.iplotidfs == 1) {
      ussymnb(x, y, nb, m);
    } else {
      ussymbol(x, y, m);
    }
  };
  // Text colour is put back when ids are shown, because it is changed in that case alone; line and
  // fill colours change in both coloured modes.
  auto restore = [&]() {
    int t = a.visit.itextcolor0, f = a.visit.ifillcolor0, l = a.visit.ilinecolor0;
    if (a.kept.iplotidfs == 1) stextcolor(t, 1);
    sfillcolor(f, 1);
    slinecolor(l, 1);
  };
  // Leaves before any colour is changed, so there is nothing to restore on this path.
  if (icolor < 0 || icolor > 2 || n < 1) return;
  int last = 0;
  if (icolor == 2) slinecolor(last, 3);
  for (int pl = a.visit.ipl1; pl <= a.visit.ipl2; ++pl) {
    const float* x = &fsxsttblk.rfsxstt(1, it, fsxsttblk.ksign(pl));
    const float* y = &fsxsttblk.rfsxstt(1, it, fsxsttblk.ktau(pl));
    // Mode 0 plots in the current colours, which is why the restore at the end is skipped for it.
    if (icolor == 0) {
      draw(x, y, ids, n);
      continue;
    }
    if (icolor == 1) {
      int c = fb.icolornpfs(pl);
      sfillcolor(c, 1);
      slinecolor(c, 1);
      if (a.kept.iplotidfs == 1) stextcolor(c, 1);
      draw(x, y, ids, n);
      continue;
    }
    // Mode 2 plots fault by fault, since the colour can change at each one. It reads what
    // class_colours stored in column 3, so that must have run for this same tensor.
    for (int j = 1; j <= n; ++j) {
      int c = fb.ifs(j, 3);
      // A run of faults in one class shares a setting: after a fault of colour 5, another 5
      // changes nothing and a 7 sets the colours again. The last colour carries over to the second
      // plane.
      if (c != last) {
        sfillcolor(c, 1);
        slinecolor(c, 1);
        if (a.kept.iplotidfs == 1) stextcolor(c, 1);
        last = c;
      }
      draw(x + (j - 1), y + (j - 1), ids + (j - 1), 1);
    }
  }
  if (icolor != 0) restore();
}

}  // namespace

void fsnx1stanalyse2(const Fsnx1Args& a) {
  ssubinfo2(kFsnx1StAnal.name, kFsnx1StAnal.vers, kFsnx1StAnal.date);
  scmndinfo(a.ichoice);
  srepstereo0(7);
  const int code = a.ichoice;
  for (int it = a.visit.istt1; it <= a.visit.istt2; ++it) {
    text_block(a, it);
    // The first tensor draws on the page that is already current. Later ones open a new page
    // before their header, unless they are superposed on the first.
    if (it > a.visit.istt1 && !a.kept.lsuperpose) newpage();
    page_header(a, it);
    // Must come before the nets and the Mohr diagram, which take the fault colours of this tensor
    // from what it stores.
    if (fsxsttparam3.icolorstt == 2) class_colours(it);
    if (has_nets(code)) fault_net(a, it);
    if (code == 360) sorted_nets(a, it);
    if (has_nets(code)) axes_net(a, it, code);
    if (has_mohr(code)) mohr_diagram(a, it, code);
    error_panels(a, it);
  }
  ssubexitinfo(kFsnx1StAnal.name, kFsnx1StAnal.vers, kFsnx1StAnal.date);
}

}  // namespace qov
