// The fault display menu: its start-up, entry steps, menu lines and set-up
// commands as tables, and the pass that runs the steps of each answer.
#include <algorithm>
#include <string>

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "display/fault_display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr std::string_view kDash35 = dashes(35);
constexpr std::string_view kDash30 = dashes(30);
constexpr std::string_view kPlaneText[3] = {"ACTIVE PLANE ONLY", "BOTH PLANES TOGETHER", "BOTH PLANES SIDE BY SIDE"};

FsDisplaySet& S() { return fsdisplayset; }

void int6(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }
void int3(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {t, v}); }
void logical(std::string_view t, bool v) { fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {t, v}); }

// Assigning a fresh FsDisplaySet resets the entry-time fields as well as the kept settings. The
// two texts have no default in the struct and are filled here; planetxtfsd must agree with
// iplanefsd, which starts at 1.
void store_defaults() {
  FsDisplaySet& s = S();
  s = FsDisplaySet{};
  s.plotfilfsd = "fs.ps";
  s.planetxtfsd = kPlaneText[0];
}

// ---- entry ------------------------------------------------------------------

bool entry() {
  FsDisplaySet& s = S();
  const FsBlk1& f = fsblk1;
  // A set with neither slip nor plane data has nothing this menu can draw, so false sends
  // fsdisplay straight to its exit without asking for a command.
  if (f.lslipfs == 0 && f.lplanefs == 0) {
    kFsDisplay.warning();
    line("Data name =", fsblk2.typfsnam(f.itypfs).sv());
    int3("Data ID   =", f.idtypfs(f.itypfs));
    line("CANNOT DISPLAY THIS DATA TYPE");
    line("===> EXITING WITHOUT ACTION");
    warningtail00();
    return false;
  }
  // iplanefsd survives from an earlier run of the menu, perhaps with two-plane data. With a single
  // plane, the choices 2 and 3 have no second plane to show, so the index and its text go back to
  // 1 together.
  if (f.nmultfs < 2 && s.iplanefsd > 1) {
    int3("Plane to plot index =", s.iplanefsd);
    int3("Number of planes =", f.nmultfs);
    s.iplanefsd = 1;
    s.planetxtfsd = kPlaneText[0];
    int3("==> Reset plot index =", s.iplanefsd);
  }
  // The columns belong to the fault set loaded now, so they are looked up again at each entry; the
  // drawing and listing steps take their angles through them. Without an id variable, jidfsd below
  // falls back to column 1.
  for (int k = 1; k <= f.nmultfs && k <= 2; ++k) {
    s.jazi(k) = fscol(f.ivazi(k));
    s.jdip(k) = fscol(f.ivdip(k));
    s.jrak(k) = fscol(f.ivrak(k));
  }
  s.jidfsd = f.ividfs >= 1 ? fscol(f.ividfs) : 1;
  // Lowers a coordinate kept from a set that had more of them: 3 becomes 2 when the present set
  // has two, and 0 when it has none, which code 400 then refuses.
  if (s.icoordfsd > f.nccfs) s.icoordfsd = f.nccfs;
  // The range returns to the whole set at every entry, so limits typed under 51 and 52 last only
  // until the menu is left. An empty set gives the range 1..0 and nfsd 0.
  s.i1fsd = 1;
  s.i2fsd = s.nfsd = f.nfs;
  srepstereo0(5);
  for (int slot = 1; slot <= 3; ++slot) {
    // Histograms 1 to 3 take the title of the present fault set, replacing what a previous set
    // left there. The arguments are set again for each slot because they are passed as variables.
    FText<80> title = fsblk2.titfs;
    int on = 1, label = 7;
    shstlabel(title, on, label, qovhisblk.ihstnum(slot), 1);
  }
  int ix = 0, iy = 0, bl = 0, br = 0, bb = 0, bt = 0, clip = 0, zero = 0;
  FText<25> boxlabel;
  s1bx2d(ix, iy, bl, br, bb, bt, clip, zero, boxlabel, 1, 5);
  return true;
}

// ---- menu lines -------------------------------------------------------------

bool slip() { return fsblk1.lslipfs != 0; }
// Splits the menu in two: the lines for planes side by side, and those for the active plane or
// both together. The predicates below that start with !side() belong to the second half.
bool side() { return S().iplanefsd == 3; }
bool together_or_active() { return !side(); }
bool na_slip() { return !side() && slip(); }
bool na_noslip() { return !side() && !slip(); }
// Governs only whether the line is shown. A code typed without its line on screen still goes
// through pass(), where the steps make their own tests.
bool na_beach() { return !side() && slip() && fsblk1.nmultfs == 2 && S().iplanefsd == 2; }
bool na_coord() { return !side() && fsblk1.nccfs >= 1; }
// This and roses() are opposites, so exactly one of the two lines numbered 35 appears, and w_true
// can write a fixed T after it.
bool histograms() { return S().lhstfsd; }
bool roses() { return !S().lhstfsd; }

// One menu line: its text, whether it is shown (nullptr: always) and how it is
// written (nullptr: the text alone).
struct MenuLine {
  std::string_view text;
  // These predicates are evaluated each time the menu is drawn, so a change made by one command
  // shows in the next display.
  bool (*shown)();
  void (*write)(std::string_view text);
};

void w_plotfile(std::string_view t) { line(t, trimmed(S().plotfilfsd.sv())); }
void w_hstlist(std::string_view t) { logical(t, S().lhstlistfsd); }
void w_hstcomp(std::string_view t) { logical(t, S().lhstcompfsd); }
void w_true(std::string_view t) { line(t, "T"); }
// The table gives this line an empty text, which is ignored: fsstatus does the writing. w_planes
// and w_planeline likewise take nothing from the table's text.
void w_status(std::string_view) {
  int ilist = 0;
  fsstatus(ilist, iocom.iunstdout, 1);
}
void w_nfsd(std::string_view t) { int6(t, S().nfsd); }
void w_planetxt(std::string_view t) { line(t, S().planetxtfsd.sv()); }
void w_planes(std::string_view) {
  int iplane = 0;
  simultfs(iplane, 10);
}
void w_i1(std::string_view t) { int6(t, S().i1fsd); }
void w_i2(std::string_view t) { int6(t, S().i2fsd); }
void w_skipgc(std::string_view t) { logical(t, S().lskipgcfsd); }
void w_color(std::string_view t) { int6(t, S().icolorfsd); }
void w_plotid(std::string_view t) { int3(t, S().iplotidfsd); }
void w_coord(std::string_view t) { int3(t, S().icoordfsd); }
void w_azsh1(std::string_view t) { fio::write(iocom.iunstdout, "(1x,a,1x,f6.1)", {t, S().azsh1}); }
void w_planeline(std::string_view) { line(S().planetxtfsd.sv()); }

// Rows print in table order. Where a code has several rows, their conditions exclude one another:
// code 100 reads "6 stereos" side by side, otherwise "3 stereos" with slip and "2 stereos"
// without. A new row only advertises a command; the code also needs an entry in kSetup or a step
// that answers to it.
constexpr MenuLine kLines[] = {
    {dashes(43), nullptr, nullptr},
    {"PLOT PARAMETERS", nullptr, nullptr},
    {"plot file name :", nullptr, w_plotfile},
    {"Open plot file ........................10", nullptr, nullptr},
    {"Modify scale and layout ...............11", nullptr, nullptr},
    {"Modify plot attributes ................12", nullptr, nullptr},
    {"Modify axes ...........................14", nullptr, nullptr},
    {"Close plot file .......................20", nullptr, nullptr},
    {dashes(43), nullptr, nullptr},
    {"REPRESENTATION:", nullptr, nullptr},
    {"Modify stereo projection ..............31", nullptr, nullptr},
    {"Modify histogram ......................32", nullptr, nullptr},
    {"Histogram list with plot ..............33", nullptr, w_hstlist},
    {"Histogram compensation ................34", nullptr, w_hstcomp},
    {"Standard histogram  ...................35", histograms, w_true},
    {"Rose ..................................35", roses, w_true},
    {"", nullptr, w_status},
    {kDash30, nullptr, nullptr},
    {"FAULT PARAMETERS:", nullptr, nullptr},
    {"nb of data to display:", nullptr, w_nfsd},
    {"Planes to plot:", nullptr, w_planetxt},
    {"", nullptr, w_planes},
    {"initial fault data ....................51", nullptr, w_i1},
    {"final   fault data ....................52", nullptr, w_i2},
    {"Skip great circles plot ...............53", nullptr, w_skipgc},
    {"color code ............................54", nullptr, w_color},
    {"Plot fault id .........................56", nullptr, w_plotid},
    {"Fault & slip symbols ..................58", nullptr, nullptr},
    {"Set active fault plane ................60", nullptr, nullptr},
    {"Set planes to plot ....................61", nullptr, nullptr},
    {"Coord to plot .........................70", nullptr, w_coord},
    {"azsh1 for (a,r) .......................71", nullptr, w_azsh1},
    {dashes(43), nullptr, nullptr},
    {"", nullptr, w_planeline},
    // planes side by side
    {"6 stereos 2X(planes,poles,slip) ......100", side, nullptr},
    {"FPS beach balls ......................130", side, nullptr},
    {"6 histograms 2X(strike,dip,rake) .....300", side, nullptr},
    {"4 histograms 2X(slip trend,plunge) ...301", side, nullptr},
    // the active plane or both together
    {"3 stereos planes,poles,slips .........100", na_slip, nullptr},
    {"3 stereos         + 3 histograms:", na_slip, nullptr},
    {"planes,poles,slip + strike,dip,rake ..101", na_slip, nullptr},
    {"2 stereos planes,poles ...............100", na_noslip, nullptr},
    {"2 stereos    + 2 histograms:", na_noslip, nullptr},
    {"planes,poles + strike,dip ............101", na_noslip, nullptr},
    {"1 large stereo + 2 histograms:", together_or_active, nullptr},
    {"planes         + strike,dip ..........110", together_or_active, nullptr},
    {"poles          + strike,dip ..........111", together_or_active, nullptr},
    {"slip           + trend,plunge ........112", na_slip, nullptr},
    {"1 large stereo planes ................120", together_or_active, nullptr},
    {"1 large stereo poles .................121", together_or_active, nullptr},
    {"1 large stereo slip ..................122", na_slip, nullptr},
    {"FPS beach balls ......................130", na_beach, nullptr},
    {"Breddin: (azimuth,rake) ..............200", na_slip, nullptr},
    {"Breddin: (azimuth,rake guide) ........201", na_slip, nullptr},
    {"3 histograms strike,dip,rake .........300", na_slip, nullptr},
    {"2 histograms slip trend,plunge .......301", na_slip, nullptr},
    {"5 histograms:", na_slip, nullptr},
    {"strike,dip,rake + trend,plunge .......302", na_slip, nullptr},
    {"2 histograms strike,dip ..............300", na_noslip, nullptr},
    {"2 histograms bottom strike,dip .......303", together_or_active, nullptr},
    {"(az,dip,rake) = f(coord) .............400", na_coord, nullptr},
    {"coords histograms ....................401", na_coord, nullptr},
    {dashes(43), nullptr, nullptr},
    {"SCREEN LISTINGS", nullptr, nullptr},
    {"List fault parameters ................800", nullptr, nullptr},
    {"List histograms values ...............801", nullptr, nullptr},
    {dashes(43), nullptr, nullptr},
    {"EXIT ..................................99", nullptr, nullptr},
};

void show_lines() {
  for (const MenuLine& l : kLines) {
    if (l.shown && !l.shown()) continue;
    if (l.write) l.write(l.text);
    else line(l.text);
  }
}

// ---- set-up commands ----------------------------------------------------------

void yes_no(bool& v, std::string_view question) {
  int ierr = 0;
  // v is both the variable to be answered and the source of the default, so its value is copied
  // before the call can change it. The integer and real questions below do the same with def.
  const bool def = v;
  inlogicdef(v, question, def, ierr);
}

void c11() { sqovplot(0); }
void c12() { splotattributes(2); }
void c14() { snaxis(2); }
void c31() {
  int iproj = 0;
  sspro(iproj, 2);
}
void c32() {
  int iswitch = 1;
  shstall(iswitch, 2);
}
void c33() { yes_no(S().lhstlistfsd, "whether to print histogram values on screen"); }
void c34() { yes_no(S().lhstcompfsd, "whether to compensate dip-plunge histograms"); }
void c35() {
  FsDisplaySet& s = S();
  line(kDash35);
  line("HISTOGRAM PLOT TYPE:");
  line(kDash35);
  logical("Standard histogram :", s.lhstfsd);
  logical("Rose               :", !s.lhstfsd);
  line(kDash35);
  // The (1) and (0) of the question match lhstfsd itself: true stands for standard histograms,
  // false for roses.
  yes_no(s.lhstfsd, "whether to plot histograms (1) or roses (0)");
}

// Codes 51 and 52 on an empty set: no answer lies in [1, 0].
bool range_question_possible() {
  if (fsblk1.nfs >= 1) return true;
  kFsDisplay.warning();
  int6("Number of data =", fsblk1.nfs);
  line("NO DATA TO CHOOSE FROM");
  line("==> NO ACTION");
  warningtail00();
  return false;
}
void c51() {
  FsDisplaySet& s = S();
  if (!range_question_possible()) return;
  int ierr = 0;
  const int def = s.i1fsd;
  // The first datum may not pass the present last one, and c52 asks for a last datum no lower than
  // the first, so the range keeps at least one datum. To move 1..20 up to 31..40, the end has to
  // be changed first.
  inintegvindef(s.i1fsd, "initial fault data to use", def, 1, std::min(s.i2fsd, fsblk1.nfs), ierr);
  // Both ends count: first 11 and last 50 give 40 data. nfsd must be recomputed whenever either
  // end changes, because the plots take their number of points from it.
  s.nfsd = s.i2fsd - s.i1fsd + 1;
}
void c52() {
  FsDisplaySet& s = S();
  if (!range_question_possible()) return;
  int ierr = 0;
  const int def = s.i2fsd;
  inintegvindef(s.i2fsd, "final fault data to use", def, s.i1fsd, fsblk1.nfs, ierr);
  s.nfsd = s.i2fsd - s.i1fsd + 1;
}
void c53() {
  line("N.B. Great circles plots are inadequate");
  line("     for large amount of data");
  yes_no(S().lskipgcfsd, "whether to skip great circles plot");
}
void c54() {
  FsDisplaySet& s = S();
  line(dashes(43));
  line("COLOR CODE FOR FAULT SLIP DATA");
  int6("current code =", s.icolorfsd);
  line("no color ................... 0");
  line("color codes nodal plane # .. 1");
  line(dashes(43));
  int ierr = 0;
  const int def = s.icolorfsd;
  inintegvindef(s.icolorfsd, "color code", def, 0, 1, ierr);
}
void c56() {
  int ierr = 0;
  const int def = S().iplotidfsd;
  // Kept as an integer because it is passed on as the ifsid argument of the net plotters; the
  // coordinate plots also compare it with 1.
  inintegvindef(S().iplotidfsd, "whether to plot fault id number (0/1)", def, 0, 1, ierr);
}
void c58() { sfs(2); }
void c60() {
  int iplane = 0;
  simultfs(iplane, 2);
}
void c61() {
  FsDisplaySet& s = S();
  const bool two = fsblk1.nmultfs >= 2;
  line(kDash35);
  line("PLANE TO PLOT:");
  line(kDash35);
  line("Active fault plane only ..........1");
  if (two) {
    line("Both planes together .............2");
    line("Both planes side by side..........3");
  }
  line(kDash35);
  int ierr = 0;
  const int def = s.iplanefsd;
  // The upper bound follows the number of planes, so with one plane only choice 1 is offered. It
  // also guards the next line, where choice 3 reads kPlaneText[2], the last element.
  inintegvindef(s.iplanefsd, "which planes to plot", def, 1, two ? 3 : 1, ierr);
  s.planetxtfsd = kPlaneText[s.iplanefsd - 1];
}
void c70() {
  int ierr = 0;
  const int def = S().icoordfsd;
  // Zero means no coordinate, and the bound is what the present set holds. With nccfs 0 the only
  // answer is 0.
  inintegvindef(S().icoordfsd, "coordinate to use for plot", def, 0, fsblk1.nccfs, ierr);
}
void c71() {
  int ierr = 0;
  const float def = S().azsh1;
  // Unlike the integer questions, this one passes no limits. The azimuth is kept in degrees as
  // typed.
  inrealdef(S().azsh1, "sh1 azimuth", def, ierr);
}

struct SetupCommand {
  int code;
  void (*run)();
};
// Codes 10 and 20 are absent because opening and closing the plot belong to fsdpage. A code listed
// here must not also be one that a step draws for, unless both actions are wanted.
constexpr SetupCommand kSetup[] = {
    {11, c11}, {12, c12}, {14, c14}, {31, c31}, {32, c32}, {33, c33}, {34, c34}, {35, c35}, {51, c51},
    {52, c52}, {53, c53}, {54, c54}, {56, c56}, {58, c58}, {60, c60}, {61, c61}, {70, c70}, {71, c71},
};

// ---- the steps of a pass, in their order -------------------------------------

constexpr FsdStepRow kFsdSteps[] = {
    {"checks, page and header", fsdpage},
    {"stereonets", fsdnets},
    {"beach balls", fsdbeachballs},
    {"strike, dip, rake, slip trend and plunge histograms or roses", fsdhistograms},
    {"coordinate histograms", fsdcoordhst},
    {"Breddin diagrams", fsdbreddin},
    {"plots against a coordinate", fsdcoordplot},
    {"listing 800", fsdlist800},
    {"listing 801", fsdlist801},
};

// Set-up commands and steps are both tried for every answer; there is no early return. An unknown
// number, or 99, matches nothing and falls through, after which the loop in fsdisplay decides
// whether to go on.
void pass(int code) {
  for (const SetupCommand& c : kSetup)
    if (c.code == code) c.run();
  // A new FsdPass for each answer clears refused and paged, so a refusal does not carry over to
  // the next command. fsdpage has to stay the first row, since the drawing steps read the refused
  // flag it sets.
  FsdPass p;
  p.code = code;
  for (const FsdStepRow& step : kFsdSteps) step.run(p);
}

}  // namespace

void fsdisplay(int inter) {
  ssubinfo2(kFsDisplay.name, kFsDisplay.vers, kFsDisplay.date);
  // Start-up modes only store defaults and need no fault data. In the other modes entry() must
  // succeed before any menu line or step uses the columns it fills.
  if (inter == 4 || inter == 5) {
    kFsDisplay.head();
    line("INITIALIZING FAULT DATA DISPLAY");
    store_defaults();
  } else if (entry()) {
    int ichoice = 0;
    do {
      kFsDisplay.head();
      // The long list of lines depends on lwito(2), but the question is asked either way, so a run
      // without the listing still takes its commands.
      if (iocom.lwito(2)) show_lines();
      menutail();
      // Cleared before each question so that an answer which sets nothing counts as 0 and does not
      // repeat the previous command; ierr is not looked at.
      ichoice = 0;
      int ierr = 0;
      ininteg1(ichoice, "your choice", ierr);
      pass(ichoice);
    } while (ichoice != 99);
  }
  ssubexitinfo(kFsDisplay.name, kFsDisplay.vers, kFsDisplay.date);
}

}  // namespace qov
