// One-parameter optimisation menu (main menu 260): its settings, the checks
// of the data, the bookkeeping of the rows of the stress set and the menu.
#include <algorithm>
#include <string>

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "search/conversion_common.h"
#include "search/menu_lines.h"
#include "search/search.h"
#include "stress/stress.h"

namespace qov {

// Runs the menu that optimises r0, theta, phi or psi of the stored tensors. A call with inter 4 or
// 5 fills the lasting settings and returns; other calls check both data sets, save the drawing
// attributes and loop until code 99. Each round first makes sure that saved and trial tensors fit
// together in the kSttMax rows, then reads a code, applies it, prepares the plot and starts
// sttoptimrun for the four run codes. The count of rows to save depends on the range, so each
// change of the range must be followed by a recount.
constinit SttOptimPar sttoptimpar;
// Holds the values of one stay in the menu, such as the range, the columns and the saved
// attributes. They are set at entry, whereas sttoptimpar keeps its values between stays.
constinit SttOptimWork sttoptimwork;

namespace {

constexpr int kRows = kSttMax;     // rows of the stress set
// This is the floor for the automatic resets below; the user may still ask for fewer trials with
// command 63.
constexpr int kMinTrials = 10;     // the least computing space

void intline(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {t, v}); }

using menulines::Kind;
using menulines::Line;

// The counts and the range come from the work block and the other values from the lasting
// settings. Both are read at printing, so a reset by computing_space shows in the very next menu.
constexpr Line kMenu[] = {
    {Kind::Text, dashes(43)},
    {Kind::Text, "PLOT PARAMETERS"},
    {Kind::Name, "Plot file name :", sttoptimpar.plotfilopt.c, 50},
    {Kind::Text, "Open plot file ........................10"},
    {Kind::Text, "Modify scaling and layout .............11"},
    {Kind::Text, "Modify plot attributes ................12"},
    {Kind::I4, "Plot during drawing ...................14", &sttoptimpar.iplotopt},
    {Kind::L1, "Superpose plots .......................16", &sttoptimpar.lsuperopt},
    {Kind::Text, "Close file = end plot .................20"},
    {Kind::Text, dashes(43)},
    {Kind::Text, "REPRESENTATION:"},
    {Kind::Text, "Modify stereo projection ..............31"},
    {Kind::FaultStatus, ""},
    {Kind::Text, dashes(43)},
    {Kind::Text, "FAULT DATA PARAMETERS"},
    {Kind::I4, "Plot fault id .........................56", &sttoptimpar.iplotidfsopt},
    {Kind::L1, "Display both nodal planes .............57", &sttoptimpar.lbothopt},
    {Kind::Text, "Fault & slip symbols ..................58"},
    {Kind::StressStatus, ""},
    {Kind::Text, dashes(43)},
    {Kind::Text, "STRESS TENSORS PARAMETERS"},
    {Kind::I4, "Nb that will be saved:", &sttoptimwork.nsaveopt},
    {Kind::I4, "Initial nb to optimize ................61", &sttoptimwork.i1opt},
    {Kind::I4, "Final   nb to optimize ................62", &sttoptimwork.i2opt},
    {Kind::I4, "Nb of tensors to try ..................63", &sttoptimwork.ntryopt},
    {Kind::I4, "Plot stress id ........................66", &sttoptimpar.iplotidsttopt},
    {Kind::Text, dashes(43)},
    {Kind::Text, "COMPUTATION PARAMETERS"},
    {Kind::InvSetup, ""},
    {Kind::Text, "Modify inversion parameters ...........70"},
    {Kind::Text, dashes(43)},
    {Kind::Text, "Optimise r0 ..........................100"},
    {Kind::Text, "Optimise theta .......................200"},
    {Kind::Text, "Optimise phi .........................300"},
    {Kind::Text, "Optimise psi .........................400"},
    {Kind::Text, dashes(43)},
    {Kind::Text, "EXIT ..................................99"},
};

// Touches the lasting settings only. Range, number of trials and drawn plane depend on the loaded
// data and are set at each entry instead.
void defaults() {
  kSttOptim.head();
  line("INITIALIZING PARAMETERS");
  sttoptimpar.plotfilopt = "sttoptim.ps";
  sttoptimpar.iplotopt = 1;
  sttoptimpar.lsuperopt = true;
  sttoptimpar.iplotidfsopt = 1;
  sttoptimpar.lbothopt = false;
  sttoptimpar.iplotidsttopt = 1;
  sttoptimpar.plotnam(1) = "S1";
  sttoptimpar.plotnam(2) = "S2";
  sttoptimpar.plotnam(3) = "S3";
  sttoptimpar.isubplt(1) = 6;
  sttoptimpar.isubplt(2) = 2;
  sttoptimpar.isubplt(3) = 5;
  sttoptimpar.icolinitopt = 4;
  sttoptimpar.icolfinopt = 2;
}

// The plane drawn while not every plane is: the plane choice 1 or 2, else 1.
void plane_rule() {
  float pct = 0;
  int g = 0, ifp = 0, t = 0;
  // Of the four values handed over, only the plane choice ifp is used afterwards.
  sfsinv4(pct, g, ifp, t, iocom.iunstdout, 3);
  // The result is 1 or 2 in every case: choice 2 gives 2 while one plane is displayed, but 1 when
  // both are, and a choice such as 0 also gives 1.
  sttoptimwork.iplaneopt = !sttoptimpar.lbothopt && (ifp == 1 || ifp == 2) ? ifp : 1;
}

// The nstt stored tensors stay, and one optimised tensor is added for each in the range: with 10
// stored and a range of 3 to 5, 5 + 10 - 3 + 1 = 13.
void recount() { sttoptimwork.nsaveopt = sttoptimwork.i2opt + sttblk1.nstt - sttoptimwork.i1opt + 1; }

void restore_attributes() {
  // Puts back the text size and line colour read at entry. The early returns of sttoptim need no
  // such call, since they come before the attributes are touched.
  stextsize(sttoptimwork.textsize, 1);
  slinecolor(sttoptimwork.linecolor, 1);
}

// The checks of both data sets at the entry of the menu, with the columns of the
// tensor variables; false when the data cannot be optimised.
bool data_checks() {
  const FsBlk1& f = fsblk1;
  const SttBlk1& s = sttblk1;
  const std::string_view fname = fsblk2.typfsnam(f.itypfs).sv(), sname = sttblk2.typsttnam(s.itypstt).sv();
  if (f.lslipfs == 0) {
    incorrecttype(kSttOptim, fname, f.idtypfs(f.itypfs), 4, "NEED FAULT + SLIP DATA");
    return false;
  }
  // Several planes bring a warning but no refusal, unlike the other checks here.
  if (f.nmultfs > 1) {
    kSttOptim.warning();
    line("Data name    =", fname);
    intline("Data ID      =", f.idtypfs(f.itypfs));
    intline("Nb of planes =", f.nmultfs);
    line("NOT FULLY TESTED FOR MULTIPLE PLANES");
    line("===> CHECK RESULTS AND REPORT PROBLEMS");
    warningtail00();
  }
  const int id = s.idtypstt(s.itypstt);
  constexpr int kBase[] = {200, 202, 203, 250, 252, 253};
  // The type must be one of the listed ids. The branches below differ only in the message, and
  // each of them ends in a refusal.
  if (std::find(std::begin(kBase), std::end(kBase), id) == std::end(kBase)) {
    kSttOptim.warning();
    line("Data name =", sname);
    intline("Data ID   =", id);
    // The narrower case comes first; after the plain r0 test it could never be reached.
    if (s.lr0stt != 0 && s.lshstt != 0) {
      line("CANNOT DEAL WITH Sv, Sh INFORMATION");
      line("INPUT SAME DATA WITHOUT Sv, Sh INFORMATION");
    } else if (s.lr0stt != 0) {
      line("DATA TYPE NOT YET SUPPORTED");
      line("SUPPORT MAY BE POSSIBLE");
      line("==> REPORT IT");
    } else {
      line("INCORRECT DATA TYPE");
      line("Si AXIS + R0 REQUIRED");
    }
    line("===> EXITING WITHOUT ACTION");
    warningtail00();
    return false;
  }
  // The columns are looked up after the type check, because a refused type may lack some of these
  // variables. They have to be found again at each entry, as the tensor set can be replaced by one
  // of another type between stays.
  for (int k = 1; k <= 3; ++k) {
    sttoptimwork.jazs(k) = sttcol(s.ivazstt(k));
    sttoptimwork.jpls(k) = sttcol(s.ivplstt(k));
  }
  sttoptimwork.jthe = sttcol(s.ivthestt);
  sttoptimwork.jphi = sttcol(s.ivphistt);
  sttoptimwork.jpsi = sttcol(s.ivpsistt);
  sttoptimwork.jr0 = sttcol(s.ivr0stt);
  sttoptimwork.jftm = sttcol(s.ivftmstt);
  sttoptimwork.jlab = sttcol(s.ivlabstt);
  sttoptimwork.jid = sttcol(s.ividstt);
  // An empty set would give the range 1 to 0, leaving nothing to optimise.
  if (s.nstt < 1) {
    kSttOptim.warning();
    intline("Number of saved tensors =", s.nstt);
    line("==> CANNOT PROCEED");
    line("==> EXITING");
    warningtail00();
    return false;
  }
  return true;
}

// The computing-space check before every menu; false when even the least
// run does not fit and the routine must return.
bool computing_space() {
  const int nstt = sttblk1.nstt;
  // Saved tensors and trials share one array, so it is their sum that must fit. Exactly kRows
  // still passes.
  if (sttoptimwork.nsaveopt + sttoptimwork.ntryopt <= kRows) return true;
  kSttOptim.warning();
  intline("Size of tensor array         =", kRows);
  intline("Number of stored tensors     =", nstt);
  intline("Number of tensors to store   =", sttoptimwork.nsaveopt);
  intline("Number of tensors to compute =", sttoptimwork.ntryopt);
  intline("Available computing space    =", kRows - sttoptimwork.nsaveopt);
  line("==> Working space is too small");
  intline("Mini nb of tensor to store   =", nstt + 1);
  intline("Mimimum computing space      =", kMinTrials);
  bool ok = true;
  // The mildest repair keeps the range and gives the trials all the rows left. If kRows were 1000,
  // with 800 to save and 361 to try, the trials would drop to 200. The test ensures that at least
  // kMinTrials remain.
  if (sttoptimwork.nsaveopt + kMinTrials <= kRows) {
    sttoptimwork.ntryopt = kRows - sttoptimwork.nsaveopt;
    line("==> RESET VALUES:");
    // Even one new tensor beside the stored ones leaves too little room for the least run, so
    // shortening the range cannot help and the caller has to leave the menu.
    intline("Number of tensors to compute =", sttoptimwork.ntryopt);
  } else if (nstt + 1 + kMinTrials > kRows) {
    line("==> CANNOT PROCEED");
    line("==> Reduce the number of saved tensors");
    line("==> EXITING");
    ok = false;
  } else {
    // The last repair fixes the trials at the minimum and shortens the range from its end.
    sttoptimwork.ntryopt = kMinTrials;
    sttoptimwork.nsaveopt = kRows - kMinTrials;
    // This is the formula of recount solved for i2opt. If kRows were 1000, with 600 stored and
    // i1opt = 1, then nsaveopt = 990 and i2opt = 990 - 600 + 1 - 1 = 390. The branch before has
    // ruled out a lack of room for one new tensor, so i2opt cannot fall below i1opt.
    sttoptimwork.i2opt = sttoptimwork.nsaveopt - nstt + sttoptimwork.i1opt - 1;
    line("==> RESET VALUES:");
    intline("Number of tensors to compute =", sttoptimwork.ntryopt);
    intline("Initial tensor index         =", sttoptimwork.i1opt);
    intline("Final   tensor index         =", sttoptimwork.i2opt);
    intline("Number of tensors to store   =", sttoptimwork.nsaveopt);
  }
  warningtail00();
  return ok;
}

void command(int code) {
  const int nstt = sttblk1.nstt;
  int ier = 0;
  // Each question offers the current value as its default. Codes not listed here, such as 10, 20,
  // 99 and the run codes, fall through to the later steps of the menu loop.
  switch (code) {
    case 11: sqovplot(0); break;
    case 12: splotattributes(0); break;
    case 14:
      inintegvindef(sttoptimpar.iplotopt, "whether to plot computation results (0/1)",
                    sttoptimpar.iplotopt, 0, 1, ier);
      break;
    case 16: inlogicdef(sttoptimpar.lsuperopt, "superpose plots", sttoptimpar.lsuperopt, ier); break;
    case 31: {
      int iproj = 0;
      sspro(iproj, 2);
      break;
    }
    case 56:
      inintegvindef(sttoptimpar.iplotidfsopt, "whether to plot fault id number (0/1)",
                    sttoptimpar.iplotidfsopt, 0, 1, ier);
      break;
    case 57:
      inlogicdef(sttoptimpar.lbothopt, "display both nodal planes", sttoptimpar.lbothopt, ier);
      // The drawn plane depends on this switch, so it has to be settled again at once.
      plane_rule();
      break;
    case 58: sfs(2); break;
    case 61:
      inintegvindef(sttoptimwork.i1opt, "initial tensor to optimize",
                    sttoptimwork.i1opt, 1, std::min(sttoptimwork.i2opt, nstt), ier);
      recount();
      break;
    case 62:
      inintegvindef(sttoptimwork.i2opt, "final tensor to optimize", sttoptimwork.i2opt, sttoptimwork.i1opt, nstt, ier);
      // The new count may exceed the array; computing_space settles that before the next menu.
      recount();
      break;
    // The upper limit is the number of free rows: if kRows were 1000, 990 rows to save would allow
    // 1 to 10 trials. With no row free the limit would be below 1, so the question is left out.
    case 63:
      // One value is a run too: it tries the lower end of the parameter.
      if (sttoptimwork.nsaveopt < kRows)
        inintegvindef(sttoptimwork.ntryopt, "nb of tensors to try",
                      sttoptimwork.ntryopt, 1, kRows - sttoptimwork.nsaveopt, ier);
      break;
    case 66:
      inintegvindef(sttoptimpar.iplotidsttopt, "whether to plot stress id number (0/1)",
                    sttoptimpar.iplotidsttopt, 0, 1, ier);
      break;
    case 70: {
      float pct = 0;
      int g = 0, ifp = 0, t = 0;
      sfsinv4(pct, g, ifp, t, iocom.iunstdout, 2);
      // The inversion dialogue can change the plane choice, so the drawn plane is derived from it
      // again.
      plane_rule();
      break;
    }
    default: break;
  }
}

void plot_preparation(int code) {
  // A run needs a page only when plotting is switched on; with iplotopt at 0 it neither opens a
  // file nor starts a page.
  const bool run = code >= 100 && code <= 400 && sttoptimpar.iplotopt != 0;
  if (code == 20) {
    plend();
  } else if (iocom.lplotopen) {
    // With a file already open, each plotted run starts a new page instead of opening the file
    // again.
    if (run) newpage();
    else if (code == 10) plinit(sttoptimpar.plotfilopt, 2);
  } else if (code == 10 || run) {
    // A plotted run opens the file by itself, so command 10 is not needed first.
    plinit(sttoptimpar.plotfilopt, 2);
  }
}

}  // namespace

void sttoptim(int inter) {
  ssubinfo2(kSttOptim.name, kSttOptim.vers, kSttOptim.date);
  if (inter == 4 || inter == 5) {
    defaults();
    ssubexitinfo(kSttOptim.name, kSttOptim.vers, kSttOptim.date);
    return;
  }
  // The checks come before any drawing attribute is changed, so a refusal can return without
  // restoring anything.
  if (!data_checks()) {
    ssubexitinfo(kSttOptim.name, kSttOptim.vers, kSttOptim.date);
    return;
  }
  srepstereo0(5);
  // Mode 3 fetches the current size and colour, and mode 1 sets them. The fetch must come before
  // the new size is set, or the exit would restore the menu's own value.
  stextsize(sttoptimwork.textsize, 3);
  slinecolor(sttoptimwork.linecolor, 3);
  float half = 0.5f;
  stextsize(half, 1);
  sttoptimwork.i1opt = 1;
  // The range starts as the whole set, so the first recount gives twice the number of stored
  // tensors: 10 stored make 20 to save.
  sttoptimwork.i2opt = sttblk1.nstt;
  sttoptimwork.ntryopt = 361;
  recount();
  plane_rule();
  {
    int ix = 0, iy = 0, il = 0, ir = 0, ib = 0, it = 0, ic = 0, iz = 0;
    FText<25> label;
    s1bx2d(ix, iy, il, ir, ib, it, ic, iz, label, 1, 5);
  }
  for (;;) {
    // Checked in every round, because the commands can change the range. A failure leaves the loop
    // through the same exit as code 99, so the attributes are still restored.
    if (!computing_space()) break;
    kSttOptim.head();
    // The output setting can suppress the menu text, but the question below is asked either way.
    if (iocom.lwito(2)) {
      menulines::write(kMenu);
      menutail();
    }
    int code = 0, ier = 0;
    ininteg1(code, "your choice", ier);
    command(code);
    // Comes after command, so that a changed plot setting already counts, and before the run, so
    // that the page is ready when drawing starts.
    plot_preparation(code);
    if (code == 100 || code == 200 || code == 300 || code == 400) sttoptimrun(code);
    if (code == 99) break;
  }
  restore_attributes();
  ssubexitinfo(kSttOptim.name, kSttOptim.vers, kSttOptim.date);
}

}  // namespace qov
