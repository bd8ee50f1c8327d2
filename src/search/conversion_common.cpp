// The friction and range questions, the plot handling and the result page
// shared by the optimal stress (255) and optimal planes (155) menus.
#include "search/conversion_common.h"

#include <cmath>
#include <string>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "display/display.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov::conv {

// Provides the loop, set-up commands and result page that two conversion menus run on. In each
// pass, stay gives the answer to the menu's own command function, then to the plot handling, and
// for 100 and 110 to compute and, with iplot = 1, to page; this order has the plot opened or paged
// before anything is drawn on it. The friction functions write through the references in Friction,
// so the caller's coefficient, radians and degrees change together. result_page takes the tensors
// from the shared blocks sttblk1 and sttblk2.
void ask_friction_angle(Friction f) {
  int ier = 0;
  inrealdef(f.degs, "friction angle in degrees in [0,90]", f.degs, ier);
  f.phi = rad(f.degs);
  f.mu = std::tan(f.phi);
}

void ask_friction_coefficient(Friction f) {
  int ier = 0;
  inrealdef(f.mu, "friction coefficient", f.mu, ier);
  f.phi = std::atan(f.mu);
  f.degs = deg(f.phi);
}

void start_defaults(const RoutineIdent& who, Friction f) {
  who.head();
  line("INITIALIZING PARAMETERS");
  f.mu = 0.6f;
  // The angles follow from the coefficient: 0.6 gives about 0.540 radians, or 30.96 degrees. phi
  // must be set before degs, which is computed from it.
  f.phi = std::atan(f.mu);
  f.degs = deg(f.phi);
}

void default_page(Arr<int, 6>& isubplt, Arr<FText<10>, 3>& plotnam) {
  // Entries 1 to 3 are the subplots of the fault nets and 4 to 6 those of the axes S1 to S3;
  // result_page reads them as k and k + 3.
  const int sub[6] = {3, 2, 1, 6, 5, 4};
  for (int k = 1; k <= 6; ++k) isubplt(k) = sub[k - 1];
  plotnam(1) = "S1";
  plotnam(2) = "S2";
  plotnam(3) = "S3";
}

// The result false tells the caller that the code is still to be handled. friction_update takes no
// arguments and runs after the question has stored all three friction values, so it can derive
// from the new ones.
bool shared_command(int code, Friction f, void (*friction_update)(), Switches s) {
  int ier = 0;
  switch (code) {
    case 11: sqovplot(0); break;
    case 12: splotattributes(0); break;
    case 14: inintegvindef(s.iplot, "whether to plot computation results (0/1)", s.iplot, 0, 1, ier); break;
    case 31: {
      int iproj = 0;
      sspro(iproj, 2);
      break;
    }
    case 56: inintegvindef(s.iplotid, "whether to plot fault id number (0/1)", s.iplotid, 0, 1, ier); break;
    case 58: sfs(2); break;
    case 66: inintegvindef(s.iplotidstt, "whether to plot stress id number (0/1)", s.iplotidstt, 0, 1, ier); break;
    case 68: sstt(2); break;
    case 81:
      ask_friction_angle(f);
      friction_update();
      break;
    case 82:
      ask_friction_coefficient(f);
      friction_update();
      break;
    default: return false;
  }
  return true;
}

namespace {

bool empty_range(const RoutineIdent& who, int n, std::string_view what) {
  if (n > 0) return false;
  who.warning();
  fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {std::string(what) + " =", n});
  line("==> NOTHING TO CHOOSE FROM");
  line("==> NO ACTION");
  warningtail00();
  return true;
}

}  // namespace

void ask_first(const RoutineIdent& who, int& i1, int i2, int n, std::string_view question, std::string_view what) {
  if (empty_range(who, n, what)) return;
  int ier = 0;
  // The upper bound is the smaller of the current last position and the data count: with i2 = 8
  // and n = 5 the range asked is 1 to 5. ask_last uses i1 as its lower bound, which keeps the two
  // positions in order.
  inintegvindef(i1, question, i1, 1, std::min(i2, n), ier);
}

void ask_last(const RoutineIdent& who, int& i2, int i1, int n, std::string_view question, std::string_view what) {
  if (empty_range(who, n, what)) return;
  int ier = 0;
  inintegvindef(i2, question, i2, i1, n, ier);
}

std::string number(int v) {
  FText<11> t;
  int nchar = 0;
  intg2char(t, nchar, 11, v);
  return stripped(t.sv());
}

std::string stripped(std::string_view text) {
  int f = 0, l = 0;
  textlen(f, l, text);
  // textlen gives positions counted from 1, hence f - 1. For "  ab " they are 3 and 4, so two
  // characters are taken from offset 2. Testing l >= f first keeps substr from being called for an
  // empty span.
  return l >= f && text.substr(static_cast<std::size_t>(f - 1), 1) != " "
             ? std::string(text.substr(static_cast<std::size_t>(f - 1), static_cast<std::size_t>(l - f + 1)))
             : std::string();
}

namespace {

// The plot of a menu pass: 20 closes the plot; 100..110 with iplot = 1 pages
// the open plot or opens it; 10 opens it.
void plot_handling(int code, int iplot, FText<50>& plotfile) {
  if (code == 20) {
    plend();
    return;
  }
  // Without iplot = 1 a computation leaves the plot alone; with it, each run gets a fresh page, or
  // opens the plot if none is open.
  const bool compute = code >= 100 && code <= 110 && iplot == 1;
  if (iocom.lplotopen && compute) {
    newpage();
  } else if (code == 10 || (!iocom.lplotopen && compute)) {
    plinit(plotfile, 2);
  }
}

}  // namespace

void stay(const Menu& m) {
  float height = 0;
  stextsize(height, 3);
  float half = 0.5f;
  stextsize(half, 1);
  srepstereo0(5);
  for (;;) {
    m.who.head();
    // Output level 2 controls only the listing; the question below is asked either way.
    if (iocom.lwito(2)) {
      menulines::write(m.lines);
      menutail();
    }
    int code = 0, ier = 0;
    ininteg1(code, "your choice", ier);
    // Every answer goes through here, 99 included, and the plot handling sees it too before the
    // loop ends, so a command function must put up with codes it does not own.
    m.command(code);
    plot_handling(code, m.iplot, m.plotfile);
    if (code == 99) break;
    if (code != 100 && code != 110) continue;
    m.compute(code);
    if (m.iplot == 1) m.page(code);
  }
  stextsize(height, 1);
}

void result_page(const Page& p) {
  const SttBlk1& sb = sttblk1;
  const SttBlk2& st = sttblk2;
  int isub = 16;
  ssubplot(isub, 1);
  // The alignment is read before the page information is drawn and set again after it, so the
  // labels that follow use the caller's alignment.
  int justif = 0;
  stextalign(justif, 3);
  cmplotpageinfo({.icmd = p.icmd});
  stextalign(justif, 1);

  for (int k = 1; k <= 3; ++k) fs2stepltc1(p.isubplt(k), 0, p.ifsid, k, 0, p.fs1, p.fs2);

  srepstereo0(7);
  const auto label = [](std::string_view text, int k) {
    FText<15> t(text);
    int idraw = 1;
    srepstereolabel1(t, idraw, k, 1);
  };
  label(st.filstt.sv(), 6);
  label(st.titstt.sv(), 5);
  FText<9> count;
  int nchar = 0;
  intg2char(count, nchar, 9, p.ncount);
  // nchar is the number of characters written; the max keeps a negative count from turning into a
  // huge length in the cast.
  label("N = " + std::string(count.sv().substr(0, static_cast<std::size_t>(std::max(nchar, 0)))), 3);

  // Both ends count, so tensors 3 to 7 give 5.
  const int n = p.st2 - p.st1 + 1;
  const int jid = sttcol(sb.ividstt);
  for (int k = 1; k <= 3; ++k) {
    isub = p.isubplt(k + 3);
    ssubplot(isub, 1);
    label(p.plotnam(k).sv(), 4);
    repstereo();
    // Symbols are stored in pairs for each axis: axis 2 uses entries 3 and 4.
    int istd = sb.isymbstt(2 * k - 1), ialt = sb.isymbstt(2 * k);
    sdspaxsymb(istd, ialt, 1);
    // Skipping only here leaves an empty tensor range with its nets and labels drawn, just without
    // points.
    if (n < 1) continue;
    // The drawing calls get a pointer to row st1 and a count, so the column's rows must lie next
    // to each other in memory and st1 to st2 must be stored tensors.
    const float* az = &sb.rstt(p.st1, sttcol(sb.ivazstt(k)));
    const float* pl = &sb.rstt(p.st1, sttcol(sb.ivplstt(k)));
    if (p.isttid == 1) {
      dspaxfapin(az, pl, &sb.istt(p.st1, jid), n);
    } else {
      dspaxfapn(az, pl, n);
    }
  }
}

}  // namespace qov::conv
