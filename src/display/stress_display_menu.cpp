// Stress tensor display menu (main menu 211): settings, menu and set-up
// commands as tables, page opening and header, page blocks, parameter list.
#include <algorithm>
#include <string>

#include "axes/axes.h"
#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "display/display.h"
#include "display/stress_display.h"
#include "histogram/histogram.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

// Runs the stress tensor display dialog and sends its answers to set-up commands or drawing
// blocks. sttdisplay either stores the defaults or lets enter() work out the columns and the
// tensor range before run_menu() loops. The settings sit in this one object, which the page blocks
// in the other display sources read directly. For a page answer the order is fixed: the plot is
// opened or advanced, the header is drawn, then the matching blocks run in table order.
constinit SttDisplaySet sttdisplayset;

int sttdcount() { return sttblk1.nstt < 1 ? 0 : sttdisplayset.nsttd; }

namespace {

constexpr std::string_view kRule30 = dashes(30);

SttDisplaySet& S() { return sttdisplayset; }

void line_i6(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }
void line_i3(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {t, v}); }
void line_l1(std::string_view t, bool v) { fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {t, v}); }

// ---- the menu table ------------------------------------------------------------

bool has_r0() { return sttblk1.lr0stt != 0; }
bool has_axes() { return sttblk1.laxstt != 0; }
bool has_axes_cc() { return sttblk1.laxstt != 0 && sttblk1.nccstt > 0; }
bool has_sh() { return sttblk1.lshstt != 0; }

// The conditions are functions rather than stored flags, so they are evaluated afresh whenever the
// menu is shown and follow the current data.
struct MenuLine {
  std::string_view text;
  void (*write)(std::string_view text);  // nullptr: the text alone
  bool (*shown)();                       // nullptr: always
};

void w_plotfile(std::string_view t) { line(t, trimmed(S().plotfilsttd.sv())); }
void w_hstlist(std::string_view t) { line_l1(t, S().lhstliststtd); }
// Ignores its text, which is empty in the table, because sttdatastatus writes the status itself.
void w_status(std::string_view) {
  int ilist = 0;
  sttdatastatus(ilist, iocom.iunstdout, 1);
}
void w_nsttd(std::string_view t) { line_i6(t, S().nsttd); }
void w_i1(std::string_view t) { line_i6(t, S().i1sttd); }
void w_i2(std::string_view t) { line_i6(t, S().i2sttd); }
void w_plotid(std::string_view t) { line_i3(t, S().iplotidsttd); }
void w_autoax(std::string_view t) { line_l1(t, S().lautoaxsttd); }
void w_coord(std::string_view t) { line_i3(t, S().icoordsttd); }

// Hiding a line does not disable its answer; kBlocks applies its own conditions. With axes but no
// r0, the line for 100 is hidden, yet typing 100 still draws the nets and the triangle.
constexpr MenuLine kMenu[] = {
    {kRule30, nullptr, nullptr},
    {"PLOT PARAMETERS:", nullptr, nullptr},
    {"plot file name :", w_plotfile, nullptr},
    {"open plot file  ...........10", nullptr, nullptr},
    {"Modify scale and layout ...11", nullptr, nullptr},
    {"Modify plot attributes ....12", nullptr, nullptr},
    {"Modify axes ...............14", nullptr, nullptr},
    {"close file = end plot .....20", nullptr, nullptr},
    {kRule30, nullptr, nullptr},
    {"REPRESENTATION:", nullptr, nullptr},
    {"Modify stereo projection ..31", nullptr, nullptr},
    {"Modify histogram ..........32", nullptr, nullptr},
    {"Histogram list with plot ..33", w_hstlist, nullptr},
    {"Triangular projection .....40", nullptr, nullptr},
    {"Triangular frame ..........41", nullptr, nullptr},
    {"", w_status, nullptr},
    {dashes(43), nullptr, nullptr},
    {"STRESS PARAMETERS", nullptr, nullptr},
    {"nb of tensors to display:", w_nsttd, nullptr},
    {"initial tensor to display .61", w_i1, nullptr},
    {"final   tensor to display .62", w_i2, nullptr},
    {"plot stress id ............66", w_plotid, nullptr},
    {"stress axis symbol ........68", nullptr, nullptr},
    {"auto scale stress axis ....69", w_autoax, nullptr},
    {"Coord to plot .............70", w_coord, nullptr},
    {dashes(43), nullptr, nullptr},
    {"PLOT STRESS TENSOR", nullptr, nullptr},
    {"Si+ r0 + Yreg + Froh .....100", nullptr, has_r0},
    {"Si+ r0 + Yreg + Froh cc ..102", nullptr, has_r0},
    {"Si+ r0 his + Yreg + Froh..101", nullptr, has_r0},
    {"Histogram  az,plg Si .....200", nullptr, has_axes},
    {"Histogram  az,plg Si cmp .201", nullptr, has_axes},
    {"Polar plot az,plg Si .....205", nullptr, has_axes},
    {"Polar plot az,plg Si cmp .206", nullptr, has_axes},
    {"Histo plg + corr Si ......210", nullptr, has_axes},
    {"Polar plg + corr Si ......215", nullptr, has_axes},
    {"S1(az,plunge,coord) ......221", nullptr, has_axes_cc},
    {"S2(az,plunge,coord) ......222", nullptr, has_axes_cc},
    {"S3(az,plunge,coord) ......223", nullptr, has_axes_cc},
    {"coords histo .............230", nullptr, has_axes_cc},
    {"Tectonic regime plot .....600", nullptr, has_sh},
    {"Frohlich triangles .......700", nullptr, has_axes},
    {"Parameters screen list ...800", nullptr, has_r0},
    {dashes(43), nullptr, nullptr},
    {"EXIT ........................99", nullptr, nullptr},
};

void show_menu() {
  kSttDisplay.head();
  // When this test fails, just the heading appears, but run_menu still asks for an answer.
  if (!iocom.lwito(2)) return;
  for (const MenuLine& m : kMenu) {
    if (m.shown && !m.shown()) continue;
    if (m.write) m.write(m.text);
    else line(m.text);
  }
  menutail();
}

// ---- set-up commands -------------------------------------------------------------

void set_first() {
  SttDisplaySet& s = S();
  int ierr = 0;
  // The upper limit is the current last tensor, so the range cannot turn empty. To move from 1-10
  // to 20-30 the last tensor must be changed first, since 61 accepts at most 10 until then.
  inintegvindef(s.i1sttd, "initial tensor to analyze", s.i1sttd, 1, std::min(s.i2sttd, kSttMax), ierr);
  s.nsttd = s.i2sttd - s.i1sttd + 1;
}

// With no tensor stored the range [1, 0] admits no answer: said, not asked.
void set_last() {
  SttDisplaySet& s = S();
  const int top = std::min(sttblk1.nstt, kSttMax);
  if (top < s.i1sttd) {
    kSttDisplay.warning();
    line_i6("Number of saved tensors =", sttblk1.nstt);
    line("no tensor has been saved");
    line("===> NO ACTION");
    warningtail00();
    return;
  }
  int ierr = 0;
  inintegvindef(s.i2sttd, "final tensor to analyze", s.i2sttd, s.i1sttd, top, ierr);
  // Both ends count: 5 to 20 gives 16 tensors. Whatever changes an end must also refresh this
  // size, because the page blocks take their count from it through sttdcount.
  s.nsttd = s.i2sttd - s.i1sttd + 1;
}

void set_hstlist() {
  int ierr = 0;
  inlogicdef(S().lhstliststtd, "whether to print histogram values on screen", S().lhstliststtd, ierr);
}
void set_plotid() {
  int ierr = 0;
  inintegvindef(S().iplotidsttd, "whether to plot stress id number (0/1)", S().iplotidsttd, 0, 1, ierr);
}
void set_autoax() {
  int ierr = 0;
  inlogicdef(S().lautoaxsttd, "whether auto-update axis (0/1)", S().lautoaxsttd, ierr);
}
void set_coord() {
  int ierr = 0;
  // 0 is accepted and means none chosen; pages 221 to 223 then show a warning instead of a plot.
  inintegvindef(S().icoordsttd, "coordinate to use for plot", S().icoordsttd, 0, sttblk1.nccstt, ierr);
}
void stereo_projection() {
  int iproj = 0;
  sspro(iproj, 2);
}
void histograms() {
  int iswitch = 1;
  shstall(iswitch, 2);
}
void triangle_projection() {
  int iproj = 0;
  sfrohproj(iproj, 2);
}

struct SetupCommand {
  int code;
  void (*run)();
};

// Codes 10, 20 and 99 are absent because open_page and run_menu handle them. A new entry must
// avoid the page range 100 to 700, or its answer would also open a page.
constexpr SetupCommand kSetup[] = {
    {11, [] { sqovplot(0); }},
    {12, [] { splotattributes(2); }},
    {14, [] { snaxis(2); }},
    {31, stereo_projection},
    {32, histograms},
    {33, set_hstlist},
    {40, triangle_projection},
    {41, [] { sfrohrep(2); }},
    {61, set_first},
    {62, set_last},
    {66, set_plotid},
    {68, [] { sstt(2); }},
    {69, set_autoax},
    {70, set_coord},
};

// ---- pages -------------------------------------------------------------------------

bool is_page(int code) { return code >= 100 && code <= 700; }

// A page answer with no plot open opens one itself, so answer 10 is optional. Code 800 lies
// outside the page range and leaves the plot alone, as it writes to the screen output.
void open_page(int code) {
  if (code == 20) {
    plend();
  } else if (iocom.lplotopen && is_page(code)) {
    newpage();
  } else if (code == 10 || is_page(code)) {
    plinit(S().plotfilsttd, 2);
  }
}

void page_header(int code) {
  int isub = 16;
  ssubplot(isub, 1);
  int saved = 0;
  // Mode 3 puts the current text alignment in saved, and mode 1 below restores it, so the header's
  // own alignment does not carry over into the blocks.
  stextalign(saved, 3);
  cmplotpageinfo({.icmd = code, .runalign = -3, .xrun = 19.0f, .ifs = -1, .sttleft = true});
  stextalign(saved, 1);
}

// This and coord_set split answers 221 to 223 between them: with 0 the warning block runs, from 1
// upwards the plot block.
bool coord_unset() { return has_axes() && S().icoordsttd == 0; }
bool coord_set() { return has_axes() && S().icoordsttd >= 1; }
bool coords_1to3() { return sttblk1.nccstt >= 1 && sttblk1.nccstt <= 3; }
bool r0_and_sh() { return has_r0() && has_sh(); }

void list_parameters(int code);

// The blocks of a page answer, in the order they are drawn; one answer may
// run several of them.
struct PageBlock {
  int codes[6];  // the answers that draw it (0 ends the list)
  bool (*needs)();
  void (*draw)(int code);
};

// Answer 100 runs the nets, the r0 line, the regime strip and the triangle, in that order. A block
// whose condition fails is skipped without stopping the later ones. Blocks that use the scratch
// columns 16 and 17 fill them again themselves, so they do not depend on what an earlier block
// left there.
constexpr PageBlock kBlocks[] = {
    {{100, 101, 102}, has_axes, sttdnets},
    {{200, 201, 205, 206, 210, 215}, has_axes, sttdaxhist},
    {{101}, has_r0, [](int) { sttdr0hist(); }},
    {{100, 102}, has_r0, [](int) { sttdr0line(); }},
    {{221, 222, 223}, coord_unset, [](int) { sttdcoordwarn(); }},
    {{221, 222, 223}, coord_set, sttdcoordplot},
    {{230}, coords_1to3, [](int) { sttdcoordhist(); }},
    {{600, 100, 101, 102}, r0_and_sh, sttdregime},
    {{700, 100, 101, 102}, has_axes, sttdtriangle},
    {{800}, has_r0, list_parameters},
};

// The list ends at its first 0, which is no page code: answer 0 takes no block.
bool takes(const PageBlock& b, int code) {
  // The row for 200 to 215 fills all six places and has no closing 0, so there the end of the
  // array stops the search.
  for (int c : b.codes) {
    if (c == 0) break;
    if (c == code) return true;
  }
  return false;
}

// Code 800: r0, the Euler angles and the three axes of every tensor of the range.
void list_parameters(int) {
  const SttDisplaySet& s = S();
  const SttBlk1& b = sttblk1;
  const int out = iocom.iunstdout;
  const std::string_view rule = "(1x,10('=='))";
  fio::write(out, rule, {});
  // Answer 800 is not a page and therefore gets here even with no tensor stored. The count is then
  // 0, last becomes 1 + 0 - 1 = 0, and the loop does not run; i2sttd would have given one row.
  const int last = s.i1sttd + sttdcount() - 1;
  for (int i = s.i1sttd; i <= last; ++i) {
    line_i6("Stress tensor no.", i);
    fio::write(out, "(1x,a,1x,f6.3)", {"r0  =", b.rstt(i, s.jr0)});
    fio::write(out, "(3(1x,a6))", {"theta", "phi", "psi"});
    // The stored angles are in radians and are converted for printing only; r0 above is a plain
    // number.
    fio::write(out, "(3(1x,f6.1))", {deg(b.rstt(i, s.jthe)), deg(b.rstt(i, s.jphi)), deg(b.rstt(i, s.jpsi))});
    fio::write(out, "(3(1x,a6))", {"  Si  ", "azimuth", "plunge"});
    for (int k = 1; k <= 3; ++k)
      fio::write(out, "(1x,2x,i2,2x,2(1x,f6.1))", {k, deg(b.rstt(i, s.jazs(k))), deg(b.rstt(i, s.jpls(k)))});
    fio::write(out, rule, {});
  }
}

// ---- entry ---------------------------------------------------------------------------

void initialise() {
  SttDisplaySet& s = S();
  kSttDisplay.head();
  line("INITIALIZING STRESS DATA DISPLAY");
  s.plotfilsttd = "stt.ps";
  s.iplotidsttd = 1;
  s.icoordsttd = 0;
  s.lautoaxsttd = true;
  s.lhstliststtd = false;
  float a[8] = {};
  int n[6] = {};
  FText<5> xlab;
  FText<15> ylab;
  // Called for its mode 5 alone; the local arguments fill the parameter list and are dropped
  // afterwards.
  srepyregime(a[0], a[1], a[2], xlab, n[0], a[3], n[1], a[4], a[5], a[6], ylab, n[2], a[7], n[3], 5);
}

// The entry of the menu: the columns of the axes and angles, the tensor range, the
// net frame, the histogram labels and the box; false: the type has no axes (said).
bool enter() {
  SttDisplaySet& s = S();
  const SttBlk1& b = sttblk1;
  // Tested before any setting is touched, so a refused data type leaves the previous range and
  // columns as they were.
  if (b.laxstt == 0) {
    kSttDisplay.warning();
    line("Data name =", sttblk2.typsttnam(b.itypstt).sv());
    line_i3("Data ID   =", b.idtypstt(b.itypstt));
    line("CANNOT DISPLAY THIS DATA TYPE");
    line("===> EXITING WITHOUT ACTION");
    warningtail00();
    return false;
  }
  // Looked up again at each entry, because the data type, and with it the place of the variables,
  // may have changed since the last one.
  for (int k = 1; k <= 3; ++k) {
    s.jazs(k) = sttcol(b.ivazstt(k));
    s.jpls(k) = sttcol(b.ivplstt(k));
  }
  s.jthe = sttcol(b.ivthestt);
  s.jphi = sttcol(b.ivphistt);
  s.jpsi = sttcol(b.ivpsistt);
  // Without r0 the old column number stays in jr0, which is why the blocks that read it are
  // guarded by has_r0.
  if (b.lr0stt != 0) s.jr0 = sttcol(b.ivr0stt);
  // The choice outlives the data set: coordinate 3 becomes 2 when the new set has two, and 0, none
  // chosen, when it has none.
  if (s.icoordsttd > b.nccstt) s.icoordsttd = b.nccstt;
  s.i1sttd = 1;
  if (b.nstt < 1) {
    kSttDisplay.warning();
    line("no tensor has been saved");
    warningtail00();
    // The range 1 to 1 keeps nsttd at 1 while sttdcount answers 0. The entry still succeeds, so
    // the set-up commands stay usable.
    s.i2sttd = 1;
  } else {
    s.i2sttd = std::min(b.nstt, kSttMax);
  }
  s.nsttd = s.i2sttd - s.i1sttd + 1;
  srepstereo0(5);
  FText<25> title(sttblk2.titstt.sv());
  for (int slot : {1, 2}) {
    // Declared inside the loop so that the second histogram starts from the same values even if
    // the call changes its arguments.
    int on = 1, k = 7;
    shstlabel(title, on, k, qovhisblk.ihstnum(slot), 1);
  }
  int ix = 0, iy = 0, l = 0, r = 0, bo = 0, t = 0, clip = 0, zero = 0;
  FText<25> label;
  s1bx2d(ix, iy, l, r, bo, t, clip, zero, label, 1, 5);
  return true;
}

void run_menu() {
  for (;;) {
    show_menu();
    // Starts at 0 on each round, a code that no table acts on.
    int code = 0, ierr = 0;
    ininteg1(code, "your choice", ierr);
    for (const SetupCommand& c : kSetup) {
      if (c.code == code) c.run();
    }
    // Has to come before the header and the blocks, which need an open plot and a fresh page.
    open_page(code);
    if (is_page(code)) page_header(code);
    // With no tensor stored a page keeps its header and no block draws.
    if (sttblk1.nstt >= 1 || !is_page(code)) {
      for (const PageBlock& b : kBlocks) {
        if (takes(b, code) && b.needs()) b.draw(code);
      }
    }
    // Leaving does not close the plot, since open_page calls plend for 20 alone; an open plot is
    // continued at the next entry.
    if (code == 99) return;
  }
}

}  // namespace

void sttdisplay(int inter) {
  ssubinfo2(kSttDisplay.name, kSttDisplay.vers, kSttDisplay.date);
  // Modes 4 and 5 store the defaults without showing the menu. Any other mode enters it, and a
  // refusal by enter() still reaches the exit call below.
  if (inter == 4 || inter == 5) initialise();
  else if (enter()) run_menu();
  ssubexitinfo(kSttDisplay.name, kSttDisplay.vers, kSttDisplay.date);
}

}  // namespace qov
