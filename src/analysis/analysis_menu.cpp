// The analysis menu of main menu code 300: the entry checks, the menu of plot,
// fault, tensor, inversion and friction parameters, and the command steps.
#include <cmath>
#include <string>

#include "analysis/analysis.h"
#include "analysis/menu_state.h"
#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "display/display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

// Runs the fault-tensor analysis dialogue and owns the parameters shared with the page and table
// code. A start-up call stores default values; a normal call checks both data sets, fills a new
// visit with columns and ranges, then shows the menu and carries out answers until 99. Set-up
// answers change the kept values or the visit, while result answers compute what is lacking, set
// the axes and call a page or the table writer. The two globals last from one visit to the next,
// but ranges and the count of computed tensors begin again each time.
FsxsttParam3 fsxsttparam3;
// constinit makes the compiler reject a start value that is not constant, so the object is ready
// before any dynamic initialization. The working values come from startup.
constinit FsxsttKept fsxsttkept;

namespace {

// A fixed six-column field: numbers line up in the menu because the texts before them are padded
// to one length.
void intline(std::string_view text, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {text, v}); }
void int3line(std::string_view text, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {text, v}); }
// Three decimals in six columns leave two digits before the point, as in 30.964.
void realline(std::string_view text, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,f6.3)", {text, v}); }
void logline(std::string_view text, bool v) { fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {text, v}); }

// ---- entry -----------------------------------------------------------------------

void warn_count(std::string_view text, int n) {
  // A notice only: the entry goes on after it with the range 1 to 1.
  kFsxSttAnaly.warning();
  intline(text, n);
  warningtail00();
}

// The nodal planes shown, from the plane choice and the both-planes switch.
void plane_range(FsxsttVisit& v) {
  // With the switch off and plane 2 chosen the range is 2 to 2. With the switch on, or any choice
  // other than 1 or 2, it is 1 to nmultfs. It must be run again whenever the switch or the choice
  // changes.
  if (!fsxsttkept.lbothnp && (v.ifpinv == 1 || v.ifpinv == 2)) {
    v.ipl1 = v.ifpinv;
    v.ipl2 = v.ifpinv;
  } else {
    v.ipl1 = 1;
    v.ipl2 = fsblk1.nmultfs;
  }
}

// Of the inversion parameters only the plane choice is kept in the visit; the other three are
// received because the call returns them together.
void read_inversion_setup(FsxsttVisit& v) {
  float pct = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
  sfsinv4(pct, iftmg, ifp, iftm, iocom.iunstdout, 3);
  v.ifpinv = ifp;
  plane_range(v);
}

// Sets the kept values and the shared display parameters, but nothing of a visit. It has to run
// before the first normal call, which relies on the class bounds, colours and friction values.
void startup() {
  FsxsttKept& k = fsxsttkept;
  FsxsttParam3& p = fsxsttparam3;
  kFsxSttAnaly.head();
  line("INITIALIZING PARAMETERS");
  k.filplot = "fsxstt.ps";
  // Subplots in the order fault net, S1, S2, S3, matching the titles in plotnam: S1 goes to
  // subplot 6.
  const int subs[4] = {3, 6, 5, 4};
  for (int i = 1; i <= 4; ++i) k.isubplt(i) = subs[i - 1];
  k.plotnam(1) = " ";
  k.plotnam(2) = "S1";
  k.plotnam(3) = "S2";
  k.plotnam(4) = "S3";
  k.rmufric = 0.6f;
  // The angle is derived from the coefficient so that the three friction values agree: 0.6 gives
  // 0.540 rad, or 30.96 degrees.
  k.phifric = std::atan(k.rmufric);
  k.phifricdeg = deg(k.phifric);
  // With a coefficient of 0.6 the sine is 0.514 and s0 becomes 1.029 / 1.514 = 0.68. This is a
  // start value only: later changes of friction leave it alone.
  k.s0fix = 2.0f * std::sin(k.phifric) / (1.0f + std::sin(k.phifric));
  k.s0frac = 0.8f;
  k.iplotidfs = 1;
  k.iplotidstt = 1;
  k.nfricline = 3;
  k.istereofs = 1;
  k.lbothnp = false;
  k.lsuperpose = false;
  k.lautostt = true;
  k.lautofs = true;
  p.icolorglob = 1;
  p.icolorstt = 2;
  p.nlevel = 4;
  // Entry 0 is the colour for errors outside the classes; entries 1 to 4 belong to the classes
  // that end at bounds 1 to 4.
  const int colours[5] = {7, 4, 6, 3, 8};
  // Ascending order is required by the class search. The last bound lies just above 180 so that an
  // error of 180 degrees with a little rounding still falls in class 4.
  const float bounds[5] = {0.0f, 5.0f, 15.0f, 30.0f, 180.001f};
  for (int i = 0; i <= 4; ++i) {
    p.ivaluelevel(i) = colours[i];
    p.rvaluelevel(i) = bounds[i];
  }
}

// The entry of the menu: the checks of both data sets, then the columns, frames,
// colours and ranges of the visit; false after a refusal.
bool enter(FsxsttVisit& v) {
  const FsBlk1& fb = fsblk1;
  const SttBlk1& sb = sttblk1;
  // Tested before any column is looked up, since the analysis needs slip data. A refusal leaves
  // the visit unfilled, so the caller must not use it.
  if (fb.lslipfs == 0) {
    incorrecttype(kFsxSttAnaly, fsblk2.typfsnam(fb.itypfs).sv(), fb.idtypfs(fb.itypfs), 6, "NEED FAULT + SLIP DATA");
    return false;
  }
  v.jidfs = fb.jfsacol(fb.ividfs);
  // Data with one plane have no second rake, and its column is marked 0.
  for (int p = 1; p <= 2; ++p) v.jrak(p) = p <= fb.nmultfs ? fb.jfsacol(fb.ivrak(p)) : 0;
  if (sb.lr0stt == 0) {
    incorrecttype(kFsxSttAnaly, sttblk2.typsttnam(sb.itypstt).sv(), sb.idtypstt(sb.itypstt), 6, "NEED R0 + AXIS DATA");
    return false;
  }
  // Follows the check for r0 and axes, because it looks up the columns of exactly those variables.
  fsxsttsttcolumns(v);
  srepstereo0(5);
  int itype = 1;
  for (int slot : {4, 6, 5}) shstplotype(itype, qovhisblk.ihstnum(slot), 1);
  int ix = 0, iy = 0, il = 0, ir = 0, ib = 0, it = 0, iclip = 0, izero = 0;
  FText<25> boxlabel;
  s1bx2d(ix, iy, il, ir, ib, it, iclip, izero, boxlabel, 1, 5);
  // The present size has to be read before 0.5 is set below; command puts it back on 99.
  stextsize(v.textsize0, 3);
  sfillcolor(v.ifillcolor0, 3);
  stextcolor(v.itextcolor0, 3);
  slinecolor(v.ilinecolor0, 3);
  float height = 0.5f;
  stextsize(height, 1);
  // Nothing counts as computed at the start of a visit, so results of an earlier visit, perhaps
  // from other data, are not taken over.
  v.nsttdone = 0;
  v.istt1 = 1;
  // An empty set still gets the range 1 to 1, which keeps first <= last for the questions; command
  // refuses the result codes while the set is empty. Otherwise the end is capped at the capacity
  // kSttMax.
  if (sb.nstt < 1) {
    warn_count("number of saved tensor =", sb.nstt);
    v.istt2 = 1;
  } else {
    v.istt2 = std::min(sb.nstt, kSttMax);
  }
  v.nsttdisp = v.istt2 - v.istt1 + 1;
  v.ifs1 = 1;
  // Same rule as for the tensors, with kMaxFs as the cap.
  if (fb.nfs < 1) {
    warn_count("number of fault data =", fb.nfs);
    v.ifs2 = 1;
  } else {
    v.ifs2 = std::min(fb.nfs, kMaxFs);
  }
  read_inversion_setup(v);
  return true;
}

// ---- the menu lines ----------------------------------------------------------------

void show_menu(const FsxsttVisit& v) {
  const FsxsttKept& k = fsxsttkept;
  const FsxsttParam3& p = fsxsttparam3;
  kFsxSttAnaly.head();
  // When level 2 output is off only the head is written, and the caller still asks for a code.
  if (!iocom.lwito(2)) return;
  line(dashes(43));
  line("PLOT PARAMETERS");
  line("Plot file name :", trimmed(k.filplot.sv()));
  line("Open plot file  .......................10");
  line("Modify scale and layout ...............11");
  line("Modify plot attributes ................12");
  line("Modify axes ...........................14");
  logline("Superpose plots .......................16", k.lsuperpose);
  line("Close file = end plot .................20");
  line(dashes(43));
  line("REPRESENTATION:");
  line("Modify stereo projection ..............31");
  line("Modify histograms .....................32");
  line("Modify Mohr set up ....................33");
  int ilist = 0;
  fsstatus(ilist, iocom.iunstdout, 1);
  line(dashes(43));
  line("FAULT DATA PARAMETERS");
  line("For single fault analysis only:");
  intline("Initial fault data ....................51", v.ifs1);
  intline("Final   fault data ....................52", v.ifs2);
  int3line("Stereo type ...........................53", k.istereofs);
  intline("Color code global plots ...............54", p.icolorglob);
  intline("Color code plots per st ...............55", p.icolorstt);
  int3line("Plot fault id .........................56", k.iplotidfs);
  logline("Display both nodal planes .............57", k.lbothnp);
  line("Fault & slip symbols .......58");
  logline("Auto scale fault slip axis ............59", k.lautofs);
  ilist = 0;
  sttdatastatus(ilist, iocom.iunstdout, 1);
  line(dashes(43));
  line("STRESS TENSORS PARAMETERS");
  intline("Nb of tensors to display:", v.nsttdisp);
  intline("Initial tensor to display .............61", v.istt1);
  intline("Final   tensor to display .............62", v.istt2);
  int3line("Plot stress id ........................66", k.iplotidstt);
  line("Stress axis symbol ....................68");
  logline("Auto scale stress axis ................69", k.lautostt);
  line(dashes(43));
  line("COMPUTATION PARAMETERS");
  float pct = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
  sfsinv4(pct, iftmg, ifp, iftm, iocom.iunstdout, 10);
  line("Modify inversion parameters............70");
  realline("Friction angle in deg .................81", k.phifricdeg);
  realline("Friction coefficient ..................82", k.rmufric);
  realline("s0 when fixed (for mu) ................83", k.s0fix);
  int3line("Number of friction lines ..............84", k.nfricline);
  // The value is listed only when the third friction line is plotted, but code 85 can be answered
  // at any time.
  if (k.nfricline >= 3) realline("s0 fracture (intermediate) ............85", k.s0frac);
  line(dashes(43));
  line("WRITE RESULTS TO FILE:");
  line("Automatic full output ................100");
  line("Interactive output ...................101");
  line(dashes(43));
  // Text only: nothing ties these codes to the tests in command and one_tensor_code, so a new page
  // has to be entered in both places.
  static constexpr std::string_view kPlots[] = {
      "PLOTS:(fs = fault slip; st = stress tensor)",
      "ALL TENSORS + ALL FAULTS",
      " Stereos fs + st +",
      "  Globl_err histo + r0 ...............200",
      "  Globl_err box   + r0 ...............201",
      " Error(fs,st)",
      "  Full page ..........................210",
      "  + Global Error .....................205",
      "ONE TENSOR  + ALL FAULTS",
      " Stereos fs + st + Mohr +",
      "  Error histo ........................300",
      "  Error box ..........................301",
      "  Mu activate (fs) ...................340",
      "  Error box + s0,mu activ ............345",
      "  Error hst + s0,mu activ ............346",
      " Stereos fs + st +",
      "  Error + Cum Error (fs) .............310",
      "  Error + s0 activ  (fs) .............320",
      "  Error + r0 match  (fs) .............330",
      "  Error + rakes     (fs) .............370",
      " 3 boxes",
      "  Drake P1 + P2 + Error ..............350",
      "  r0mtch + s0actv + Error ............351",
      "  muactiv + rakes + Error ............352",
      " Stereos fs by error .................360",
      "ONE FAULT  + ONE TENSOR",
      " r0 dependence .......................400",
      " r0 dependence .......................401",
      dashes(43),
      "EXIT ..................................99",
  };
  for (std::string_view t : kPlots) line(t);
  menutail();
}

// ---- the dialog step ---------------------------------------------------------------

void ask_int(int& v, std::string_view q, int lo, int hi) {
  // The current value is passed as the default and the answer is stored in the same variable.
  // Callers choose lo and hi so that the current value lies between them.
  int ierr = 0;
  inintegvindef(v, q, v, lo, hi, ierr);
}
void ask_logic(bool& v, std::string_view q) {
  int ierr = 0;
  inlogicdef(v, q, v, ierr);
}
// A real asked with its value as default. Any finite number is taken (the
// question itself refuses what is not one); the steps that use it guard
// their divisions.
void ask_real(float& v, std::string_view q) {
  int ierr = 0;
  inrealdef(v, q, v, ierr);
}

// A range question whose set is empty: refused, the range kept.
bool empty_set(int n, std::string_view what) {
  // True tells the caller to leave its question out. The test is on the real count, as the range
  // itself reads 1 to 1 for an empty set.
  if (n >= 1) return false;
  kFsxSttAnaly.warning();
  intline(what, n);
  line("==> NO ACTION");
  warningtail00();
  return true;
}

// The codes listed must agree with the limits 1 to 4 of the question that follows it in kDialog.
void listing_53() {
  line(dashes(43));
  line("STEREO TYPE FOR FAULT SLIP DATA");
  intline("current type =", fsxsttkept.istereofs);
  line("Great circles + Slip........ 1");
  line("Poles ...................... 2");
  line("Slip only .................. 3");
  line("Great circles only ......... 4");
  line(dashes(43));
}
// Colouring by misfit is not offered here, since a fault has one error for each tensor and so no
// single class on a page of all tensors.
void listing_54() {
  line(dashes(43));
  line("COLOR CODE FOR FAULT SLIP DATA");
  line("      FOR GLOBAL PLOTS");
  intline("current code =", fsxsttparam3.icolorglob);
  line("no color ................... 0");
  line("color codes nodal plane # .. 1");
  line(dashes(43));
}
void listing_55() {
  line(dashes(43));
  line(" COLOR CODE FOR FAULT SLIP DATA");
  line("FOR PLOTS WITH ONE STRESS TENSOR");
  intline("current code =", fsxsttparam3.icolorstt);
  line("no color ................... 0");
  line("color codes nodal plane # .. 1");
  line("color codes misfit error ... 2");
  line(dashes(43));
}

// Run after a new angle in degrees, to bring the radians and the coefficient into line: 30 degrees
// gives 0.524 rad and 0.577.
void friction_from_angle() {
  FsxsttKept& k = fsxsttkept;
  k.phifric = rad(k.phifricdeg);
  k.rmufric = std::tan(k.phifric);
}
// The inverse path, run after a new coefficient. Both paths must update all three values, because
// pages and menu read different ones, and neither touches s0fix.
void friction_from_mu() {
  FsxsttKept& k = fsxsttkept;
  k.phifric = std::atan(k.rmufric);
  k.phifricdeg = deg(k.phifric);
}

// A plain function pointer is enough because the lambdas capture nothing; what they change is in
// the globals or in the visit passed to them.
struct DialogRow {
  int code;
  void (*run)(FsxsttVisit& v);
};

// One row for each set-up code. All are below 100, so command does not go on to compute or draw
// after one of them. Codes 10, 20 and 99 are handled in command itself.
const DialogRow kDialog[] = {
    {11, [](FsxsttVisit&) { sqovplot(0); }},
    {12, [](FsxsttVisit&) { splotattributes(0); }},
    {14, [](FsxsttVisit&) { snaxis(2); }},
    {16, [](FsxsttVisit&) { ask_logic(fsxsttkept.lsuperpose, "superpose plots"); }},
    {31, [](FsxsttVisit&) {
       int iproj = 0;
       sspro(iproj, 2);
     }},
    {32, [](FsxsttVisit&) {
       int iswitch = 1;
       shstall(iswitch, 2);
     }},
    {33, [](FsxsttVisit&) {
       FText<20> xl, yl, gl;
       int npts = 0, ifull = 0;
       srepmohr(xl, yl, gl, npts, ifull, 2);
     }},
    {51, [](FsxsttVisit& v) {
       if (empty_set(fsblk1.nfs, "number of fault data =")) return;
       // The upper limit is the present last fault, and code 52 takes the present first fault as
       // its lower limit, so the range cannot turn round. To go from 1-10 to 20-30, answer 52 with
       // 30 first, then 51 with 20.
       ask_int(v.ifs1, "initial fault to analyze", 1, std::min(v.ifs2, kMaxFs));
     }},
    {52, [](FsxsttVisit& v) {
       if (empty_set(fsblk1.nfs, "number of fault data =")) return;
       ask_int(v.ifs2, "final fault to analyze", v.ifs1, std::min(fsblk1.nfs, kMaxFs));
     }},
    {53, [](FsxsttVisit&) {
       listing_53();
       ask_int(fsxsttkept.istereofs, "stereo type", 1, 4);
     }},
    {54, [](FsxsttVisit&) {
       listing_54();
       ask_int(fsxsttparam3.icolorglob, "color code", 0, 1);
     }},
    {55, [](FsxsttVisit&) {
       listing_55();
       ask_int(fsxsttparam3.icolorstt, "color code", 0, 2);
     }},
    {56, [](FsxsttVisit&) { ask_int(fsxsttkept.iplotidfs, "whether to plot fault id number (0/1)", 0, 1); }},
    {57, [](FsxsttVisit& v) {
       ask_logic(fsxsttkept.lbothnp, "display both nodal planes");
       // The switch decides between one plane and all of them, so the plane range is derived again
       // at once.
       plane_range(v);
     }},
    {58, [](FsxsttVisit&) { sfs(2); }},
    {59, [](FsxsttVisit&) { ask_logic(fsxsttkept.lautofs, "whether auto-update axis (0/1)"); }},
    {61, [](FsxsttVisit& v) {
       ask_int(v.istt1, "initial tensor to analyze", 1, std::min(v.istt2, kSttMax));
       // Both ends count: 5 to 8 is 4 tensors. The pages read this many values from row istt1 on,
       // so it must follow every change of either end.
       v.nsttdisp = v.istt2 - v.istt1 + 1;
     }},
    {62, [](FsxsttVisit& v) {
       if (empty_set(sttblk1.nstt, "number of saved tensor =")) return;
       // Raising the end computes nothing yet; the next result code fills in the tensors beyond
       // nsttdone.
       ask_int(v.istt2, "final tensor to analyze", v.istt1, std::min(sttblk1.nstt, kSttMax));
       v.nsttdisp = v.istt2 - v.istt1 + 1;
     }},
    {66, [](FsxsttVisit&) { ask_int(fsxsttkept.iplotidstt, "whether to plot stress id number (0/1)", 0, 1); }},
    {68, [](FsxsttVisit&) { sstt(2); }},
    {69, [](FsxsttVisit&) { ask_logic(fsxsttkept.lautostt, "whether auto-update axis (0/1)"); }},
    {70, [](FsxsttVisit& v) {
       float pct = 0.0f;
       int iftmg = 0, ifp = 0, iftm = 0;
       sfsinv4(pct, iftmg, ifp, iftm, iocom.iunstdout, 2);
       v.ifpinv = ifp;
       // The stored results may rest on the old inversion parameters. Setting the count to 0 makes
       // the next result code compute again from tensor 1.
       v.nsttdone = 0;
       plane_range(v);
     }},
    {81, [](FsxsttVisit&) {
       ask_real(fsxsttkept.phifricdeg, "friction angle in degrees in [0,90]");
       friction_from_angle();
     }},
    {82, [](FsxsttVisit&) {
       ask_real(fsxsttkept.rmufric, "friction coefficient");
       friction_from_mu();
     }},
    {83, [](FsxsttVisit&) { ask_real(fsxsttkept.s0fix, "fixed s0 value in [0,1]"); }},
    {84, [](FsxsttVisit&) { ask_int(fsxsttkept.nfricline, "number of friction lines to plot", 0, 3); }},
    {85, [](FsxsttVisit&) { ask_real(fsxsttkept.s0frac, "s0 for new fracture in [0,1]"); }},
};

// ---- the command step ----------------------------------------------------------------

bool one_tensor_code(int code) {
  // A list and not a test for 300 to 370, because that span has gaps: 315, for one, is not a page.
  static constexpr int kCodes[] = {300, 301, 310, 320, 330, 340, 345, 346, 350, 351, 352, 360, 370};
  for (int c : kCodes)
    if (c == code) return true;
  return false;
}

// Codes 400 and 401: every fault-tensor pair of the ranges.
void one_fault_pages(const FsxsttVisit& v, int code) {
  const FsxsttKept& k = fsxsttkept;
  // The formula whose r0 dependence is drawn, for the terminal. Rows are padded to 34 characters
  // so that the vector components stay stacked.
  static constexpr std::string_view kBox[] = {
      "                |0|               ", "F = s1 * (1-s0) |0| + s1 * s0 * Fr", "                |1|               ",
      "                                  ", "     |a1|        |b1|             ", "Fr = |a2| - r0 * |b2|             ",
      "     |a3|        |b3|             "};
  const int out = iocom.iunstdout;
  constexpr std::string_view rule38 = dashes(38);
  line(out, rule38);
  for (std::string_view t : kBox) line(out, t);
  line(out, rule38);
  scmndinfo(code);
  const int imode = code == 401 ? 2 : 1;
  int align0 = 0;
  // Kept for the restoring call after the loops, so that the alignment used for page texts does
  // not last beyond these pages.
  stextalign(align0, 3);
  const SttBlk1& sb = sttblk1;
  for (int ifault = v.ifs1; ifault <= v.ifs2; ++ifault) {
    for (int itensor = v.istt1; itensor <= v.istt2; ++itensor) {
      // The first pair uses the page that command has already opened. Two faults and three tensors
      // thus give six pages, or a single one when plots are superposed.
      if ((ifault > v.ifs1 || itensor > v.istt1) && !k.lsuperpose) newpage();
      fio::write(out, "(1x,10('=='))", {});
      fio::write(out, "(1x,a,1x,i6)", {"Stress tensor no.", itensor});
      fio::write(out, "(1x,a,1x,f7.2)",
                 {std::string(sttblk2.varsttnam(sb.ivftmstt).sv()) + " =", sb.rstt(itensor, v.jftm)});
      fio::write(out, "(1x,a,1x,f6.3)", {"r0  =", sb.rstt(itensor, v.jr0)});
      fio::write(out, "(3(1x,a6))", {"theta", "phi", "psi"});
      fio::write(out, "(3(1x,f6.1))",
                 {deg(sb.rstt(itensor, v.jthe)), deg(sb.rstt(itensor, v.jphi)), deg(sb.rstt(itensor, v.jpsi))});
      fio::write(out, "(3(1x,a6))", {"  Si  ", "azimuth", "plunge"});
      for (int s = 1; s <= 3; ++s)
        fio::write(out, "(1x,2x,i2,2x,2(1x,f6.1))",
                   {s, deg(sb.rstt(itensor, v.jazs(s))), deg(sb.rstt(itensor, v.jpls(s)))});
      fio::write(out, "(1x,10('=='))", {});
      int isub = 16;
      ssubplot(isub, 1);
      // True for the first pair drawn on a page. Pairs superposed on it pass a run alignment of 0
      // instead of -2.
      const bool first = (ifault == v.ifs1 && itensor == v.istt1) || !k.lsuperpose;
      cmplotpageinfo({.runalign = first ? -2 : 0, .ifs = ifault, .istt = itensor});
      stt1onfs1(ifault, itensor, imode, k.rmufric);
    }
  }
  stextalign(align0, 1);
}

// One answer of the menu loop: its set-up command, or the computation, axes, pages and
// listing of its code; false for 99.
bool command(FsxsttVisit& v, int code) {
  // Leaving restores the text size read on entry. An open plot is not closed here; that is code
  // 20.
  if (code == 99) {
    stextsize(v.textsize0, 1);
    return false;
  }
  // There is no return after a match: set-up codes are outside the result and page ranges, so they
  // pass the tests below and leave at the check on results.
  for (const DialogRow& row : kDialog)
    if (row.code == code) row.run(v);
  const bool results = code >= 100 && code <= 900;
  // The ranges cannot serve for this test, as an empty set has the range 1 to 1 and would send a
  // row without data to the pages.
  if (results && (fsblk1.nfs < 1 || sttblk1.nstt < 1)) {
    // An empty set: nothing to compute, draw or write.
    kFsxSttAnaly.warning();
    intline("number of fault data =", fsblk1.nfs);
    intline("number of saved tensor =", sttblk1.nstt);
    intline("command =", code);
    line("==> NO ACTION");
    warningtail00();
    return true;
  }
  // Table codes 100 and 101 stay outside this range, so they neither open a plot nor start a page.
  const bool page = code >= 200 && code <= 500;
  // A page code starts a new page in an open plot and opens the plot file if there is none, so
  // answering 10 first is optional. Code 10 itself always goes to plinit.
  if (code == 20) {
    plend();
  } else if (iocom.lplotopen && page) {
    newpage();
  } else if (code == 10 || (!iocom.lplotopen && page)) {
    plinit(fsxsttkept.filplot, 2);
  }
  if (!results) return true;
  // First of the result steps, since everything after it reads the matrices. It returns at once
  // when the range is already covered.
  fsxsttcompute(v);
  // Fetches the misfit names before any page is drawn; the global error curve uses lnamset as its
  // axis label.
  rfsinv1(v.lnamset, v.snamset);
  if (code >= 200) fsxsttnumberaxes(v);
  if (code == 200 || code == 201 || code == 205 || code == 210) fsxsttallpages(code, v);
  if (one_tensor_code(code)) fsnx1stanalyse2({fsxsttkept, v, code});
  if (code == 400 || code == 401) one_fault_pages(v, code);
  // Both codes hand over option 302. Code 100 writes it once without questions, code 101 opens the
  // writer's menu with it as the first default.
  if (code == 100 || code == 101) fsxsttwrite(v.nsttdone, v.istt1, v.istt2, v.ifs1, v.ifs2, 302, code == 100 ? 1 : 0);
  return true;
}

}  // namespace

// Turns the variable numbers of the current tensor type into table columns, once per visit, so
// that the pages can index rows directly. The type must have r0 and axes, which enter checks
// first.
void fsxsttsttcolumns(FsxsttVisit& v) {
  const SttBlk1& sb = sttblk1;
  for (int k = 1; k <= 3; ++k) {
    v.jazs(k) = sttcol(sb.ivazstt(k));
    v.jpls(k) = sttcol(sb.ivplstt(k));
  }
  v.jthe = sttcol(sb.ivthestt);
  v.jphi = sttcol(sb.ivphistt);
  v.jpsi = sttcol(sb.ivpsistt);
  v.jr0 = sttcol(sb.ivr0stt);
  v.jftm = sttcol(sb.ivftmstt);
  v.jidstt = sttcol(sb.ividstt);
}

int fsxsttclasscolor(float e) {
  const FsxsttParam3& p = fsxsttparam3;
  // Written as a negated comparison so that a NaN, for which every comparison is false, also gets
  // the outside colour.
  if (!(e >= p.rvaluelevel(0))) return p.ivaluelevel(0);
  // The first bound not below the error decides, so the bounds must ascend. With the start-up
  // values 5.0 is class 1 and colour 4, 5.1 is class 2 and colour 6, and 200 passes all four and
  // gets colour 7.
  for (int k = 1; k <= 4; ++k)
    if (e <= p.rvaluelevel(k)) return p.ivaluelevel(k);
  return p.ivaluelevel(0);
}

void fsxsttanalyse(int inter) {
  ssubinfo2(kFsxSttAnaly.name, kFsxSttAnaly.vers, kFsxSttAnaly.date);
  if (inter == 4 || inter == 5) {
    startup();
    ssubexitinfo(kFsxSttAnaly.name, kFsxSttAnaly.vers, kFsxSttAnaly.date);
    return;
  }
  // A new visit for each call: ranges, columns and the computed count are not carried over, unlike
  // fsxsttkept and fsxsttparam3.
  FsxsttVisit v;
  // After a refusal the loop is skipped, but the exit information is still given, so entry and
  // exit calls stay paired.
  if (enter(v)) {
    for (;;) {
      show_menu(v);
      // Starts at 0, which matches no command and would only show the menu again.
      int code = 0, ierr = 0;
      ininteg1(code, "your choice", ierr);
      if (!command(v, code)) break;
    }
  }
  ssubexitinfo(kFsxSttAnaly.name, kFsxSttAnaly.vers, kFsxSttAnaly.date);
}

}  // namespace qov
