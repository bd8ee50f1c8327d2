// Main program: the start-up table and the reset of the blocks to its state,
// the main menu table with the command routines of its codes, the command loop.
#include "main/main_program.h"

#include <string>

#include "analysis/analysis.h"
#include "analysis/menu_state.h"
#include "axes/axes.h"
#include "columnfile/columnfile.h"
#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "display/display.h"
#include "display/fault_display.h"
#include "display/stress_display.h"
#include "fault/fault.h"
#include "histogram/histogram.h"
#include "maps/maps.h"
#include "maps/projection/projection.h"
#include "maps/site_map.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/block_reload.h"
#include "platform/fortio.h"
#include "plot/device.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "search/search.h"
#include "stress/stress.h"

namespace qov {

namespace {

// Runs the program from two constant tables, one of start-up steps and one of menu lines. Start-up
// calls its steps in table order on one MainLocals, then the loop shows the menu, reads a code and
// calls the routine of the matching row until the quit command sets a flag. Small wrappers give
// the subsystem routines the signatures the tables need and supply their extra arguments. What
// must last between commands lives in MainLocals or in the global blocks, which the wrappers and
// the menu's conditions read directly.
constexpr RoutineIdent kIdent{"qov        ", "38.4", "2024-09-14"};
constexpr std::string_view kRule41 = dashes(41);

// ---- start-up steps ---------------------------------------------------------

void start_run_info(MainLocals&) { smaininfo2(kIdent.name, kIdent.vers, kIdent.date); }
// Kept as a function of its own because qovreset recognises the banner step by this address and
// skips it.
void start_banner(MainLocals&) { progheadxw2(); }
void run_info_without_user(MainLocals&) {
  int code = 2;
  swpinfo(code, 1);
}
void angle_constants(MainLocals&) { trigoset(); }
// The prefix and plot file name hold until faults are read, when qovplotname replaces both;
// cmdfile is not touched by that.
void main_locals(MainLocals& m) {
  m.plotprefix = "qov";
  m.plotfile = "qov.ps";
  m.cmdfile = "cmd380.txt";
}

// The id is a scratch variable that nothing reads after the call. The other start-up wrappers with
// local arguments drop them in the same way.
void start_fault_types(MainLocals&) {
  int id = 0;
  fstype(id, 5);
}

void start_stress_types(MainLocals&) {
  int id = 0;
  stttype(id, 5);
}

void start_map_projection(MainLocals&) {
  int iproj = 0;
  sprojll2(iproj, 5);
}

// Passes the output unit as iocom holds it at this point of the table, so the I/O set-up has to
// come earlier.
void start_inversion_setup(MainLocals&) {
  float pct = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
  sfsinv4(pct, iftmg, ifp, iftm, iocom.iunstdout, 5);
}

// The Mohr set-up in mode 2 (menu) or 5 (defaults), on scratch values.
void mohr_setup(MainLocals&, int mode) {
  // The signature is that of a menu command, so the menu row points here directly. A start-up step
  // has no mode argument, hence the lambda in the start-up table that passes 5.
  FText<20> xlabel, ylabel, glabel;
  int npts = 0, ifull = 0;
  srepmohr(xlabel, ylabel, glabel, npts, ifull, mode);
}

void start_stereonet(MainLocals&) {
  int iproj = 0;
  sspro(iproj, 5);
}

void start_triangle_projection(MainLocals&) {
  int iproj = 0;
  sfrohproj(iproj, 5);
}

// The beach-ball pages store their defaults (dummy single data).
void start_beach_balls(MainLocals&) {
  // One float serves for all six value arguments, so they share the same storage during this call.
  float a = 0.0f;
  FText<21> label;
  fpsbchbll(&a, &a, &a, &a, &a, &a, &label, 1, 1, 32, 0, 5, 21);
}
void start_result_writer(MainLocals&) { fsxsttwrite(0, 0, 0, 0, 0, 0, 5); }

// Each later subsystem adds its mode-5 call after `main_locals`, in the
// order of the subsystems.
constexpr StartupStep kStartup[] = {
    {"initsio2", startup_call<initsio2, 5>},
    {"smaininfo2", start_run_info},
    {"progheadxw2", start_banner},
    {"swpinfo", run_info_without_user},
    {"trigoset", angle_constants},
    {"main locals", main_locals},
    {"splotattributes", startup_call<splotattributes, 5>},
    {"sqovplot", startup_call<sqovplot, 5>},
    {"sqovaxis", startup_call<sqovaxis, 5>},
    {"fstype", start_fault_types},
    {"sfs", startup_call<sfs, 5>},
    {"fsread0", startup_call<fsread0, 5>},
    {"fsrangene", startup_call<fsrangene, 5>},
    {"fswrite0", startup_call<fswrite0, 5>},
    {"fsdisplay", startup_call<fsdisplay, 5>},
    {"stttype", start_stress_types},
    {"sstt", startup_call<sstt, 5>},
    {"sttread0", startup_call<sttread0, 5>},
    {"sttwrite0", startup_call<sttwrite0, 5>},
    {"stt2shv", startup_call<stt2shv, 5>},
    {"sttdisplay", startup_call<sttdisplay, 5>},
    {"sfsxstt", startup_call<sfsxstt, 5>},
    {"srepmohr", [](MainLocals& m) { mohr_setup(m, 5); }},
    {"sqovhst", startup_call<sqovhst, 5>},
    {"sspro", start_stereonet},
    {"sprojll2", start_map_projection},
    {"sfrohproj", start_triangle_projection},
    {"sfrohrep", startup_call<sfrohrep, 9>},
    {"fsxsttmap", startup_call<fsxsttmap, 5>},
    {"stt2cps", startup_call<stt2cps, 5>},
    {"fs2steff", startup_call<fs2steff, 5>},
    {"sfsinv4", start_inversion_setup},
    {"sttransearch", startup_call<sttransearch, 5>},
    {"sttoptim", startup_call<sttoptim, 5>},
    {"fsxsttanalyse", startup_call<fsxsttanalyse, 5>},
    {"fsxsttwrite", start_result_writer},
    {"fpsbchbll", start_beach_balls},
};

// ---- command routines -------------------------------------------------------

void io_status(MainLocals&, int) { writesio(iocom.iunstdout); }

// Starts from code 0, where the start-up step passes 2, and takes its mode from the menu row.
void run_info_setup(MainLocals&, int mode) {
  int code = 0;
  swpinfo(code, mode);
}

void output_levels(MainLocals&, int) { moutputn(); }

// The names are rebuilt after the read, from the file name that fsblk2 then holds; the other order
// would name the plot after the previous file.
void read_faults(MainLocals& m, int mode) {
  fsread0(mode);
  qovplotname(m, fsblk2.filfs.sv());
}
// The full listing asks for ilist 3, while the summary inside the menu asks the same routine for
// ilist 0 in mode 1.
void fault_full_status(MainLocals&, int mode) {
  int ilist = 3;
  fsstatus(ilist, iocom.iunstdout, mode);
}

// itypfs is an index into idtypfs, and the entry found there is what counts. Like the other
// conditions here, it decides only whether a menu line is shown: the dispatcher does not consult
// it, so a command has to cope with being called while its line is hidden.
bool fault_type_set() { return fsblk1.idtypfs(fsblk1.itypfs) != 0; }

void rotate_bedding(MainLocals&, int) { stratrotatecmd(); }
bool fault_type_150() { return fsblk1.idtypfs(fsblk1.itypfs) == 150; }

void stress_full_status(MainLocals&, int mode) {
  int ilist = 3;
  sttdatastatus(ilist, iocom.iunstdout, mode);
}
// The same lookup as for the faults, in the stress block with its own index.
bool stress_type_set() { return sttblk1.idtypstt(sttblk1.itypstt) != 0; }
bool fault_slip() { return fsblk1.lslipfs != 0; }
bool stress_axes() { return sttblk1.laxstt != 0; }
bool slip_and_ratio() { return fsblk1.lslipfs != 0 && sttblk1.lr0stt != 0; }
bool slip_and_stress_type() { return fsblk1.lslipfs != 0 && stress_type_set(); }
// The counts are tested separately and not added: 2 in either block shows the map line, 1 in each
// does not.
bool sites_located() { return fsblk1.nccfs >= 2 || sttblk1.nccstt >= 2; }

// The local iproj is dropped on return, so a projection chosen here lasts only through what sspro
// stores itself.
void stereo_projection(MainLocals&, int mode) {
  int iproj = 0;
  sspro(iproj, mode);
}

void histogram_setup(MainLocals&, int mode) {
  int iswitch = 1;
  shstall(iswitch, mode);
}

// Hands over the member itself, so the name proposed is the one left by start-up or by the last
// reading of faults.
void open_plot(MainLocals& m, int mode) { plinit(m.plotfile, mode); }

void close_plot(MainLocals&, int) { plend(); }

// Closes a plot that is still open before the closing lines. It does not end the process: the flag
// stops the loop in qovmain at its next test, so the final flush still runs.
void quit(MainLocals& m, int) {
  if (iocom.lplotopen) plend();
  progtail2();
  m.quit = true;
}

// altsio2 works on the same ichoice that the loop fills. If it holds 9999 afterwards, quit has to
// be called here, because the loop clears ichoice before its next question and would never
// dispatch that code.
void command_files(MainLocals& m, int mode) {
  altsio2(m.cmdfile, m.ichoice, mode);
  if (m.ichoice == 9999) quit(m, 0);
}

// ---- lines with values ------------------------------------------------------

void show_plot_prefix(const MainLocals& m) {
  line("Plot file prefix :", m.plotprefix.sv());
}
// The name sits blank-padded in 50 characters, so it is trimmed for display; the prefix above is
// written with its padding.
void show_plot_file(const MainLocals& m) {
  line("plot file name :", trimmed(m.plotfile.sv()));
}
// Called from within the menu, so it asks for the short form, ilist 0, in mode 1, which is odd.
void show_fault_status(const MainLocals&) {
  int ilist = 0;
  fsstatus(ilist, iocom.iunstdout, 1);
}
void show_stress_status(const MainLocals&) {
  int ilist = 0;
  sttdatastatus(ilist, iocom.iunstdout, 1);
}

// ---- the main menu ----------------------------------------------------------

// Each later subsystem adds its command lines (and the data-status
// summaries) at their places.
constexpr MainMenuLine kMenu[] = {
    {0, dashes(43), nullptr, 0, nullptr, nullptr},
    {0, "GENERAL PARAMETERS", nullptr, 0, nullptr, nullptr},
    {0, dashes(43), nullptr, 0, nullptr, nullptr},
    {1, "input/output status ....................1", io_status, 0, nullptr, nullptr},
    {2, "Run info set up ........................2", run_info_setup, 2, nullptr, nullptr},
    {0, dashes(43), nullptr, 0, nullptr, nullptr},
    {0, "PLOT PARAMETERS", nullptr, 0, nullptr, nullptr},
    {0, dashes(43), nullptr, 0, nullptr, nullptr},
    {0, "", nullptr, 0, nullptr, show_plot_prefix},
    {0, "", nullptr, 0, nullptr, show_plot_file},
    {10, "Open  plot file .......................10", open_plot, 2, nullptr, nullptr},
    {11, "Modify scale and layout ...............11", menu_call<sqovplot>, 0, nullptr, nullptr},
    {12, "Modify plot attributes ................12", menu_call<splotattributes>, 0, nullptr, nullptr},
    {14, "Modify axes ...........................14", menu_call<snaxis>, 2, nullptr, nullptr},
    {20, "Close plot file .......................20", close_plot, 0, nullptr, nullptr},
    {0, dashes(43), nullptr, 0, nullptr, nullptr},
    {0, "REPRESENTATION:", nullptr, 0, nullptr, nullptr},
    {0, dashes(43), nullptr, 0, nullptr, nullptr},
    {31, "Modify stereo projection ..............31", stereo_projection, 2, nullptr, nullptr},
    {32, "Modify histogram ......................32", histogram_setup, 2, nullptr, nullptr},
    {33, "Modify Mohr set up ....................33", mohr_setup, 2, nullptr, nullptr},
    {0, "", nullptr, 0, nullptr, show_fault_status},
    {0, kRule41, nullptr, 0, nullptr, nullptr},
    {100, "Read data from file ..................100", read_faults, 0, nullptr, nullptr},
    {101, "Write data to file ...................101", menu_call<fswrite0>, 0, fault_type_set, nullptr},
    {110, "Full data status .....................110", fault_full_status, 0, nullptr, nullptr},
    {111, "Display data .........................111", menu_call<fsdisplay>, 0, fault_type_set, nullptr},
    {120, "Generate random ......................120", menu_call<fsrangene>, 0, nullptr, nullptr},
    {130, "Rotate data ..........................130", rotate_bedding, 0, fault_type_150, nullptr},
    {155, "Optimal plane ........................155", menu_call<stt2cps>, 0, stress_axes, nullptr},
    {190, "Set plot symbols .....................190", menu_call<sfs>, 2, nullptr, nullptr},
    {0, "", nullptr, 0, nullptr, show_stress_status},
    {0, kRule41, nullptr, 0, nullptr, nullptr},
    {200, "Read data from file ..................200", menu_call<sttread0>, 0, nullptr, nullptr},
    {201, "Write data to file ...................201", menu_call<sttwrite0>, 0, stress_type_set, nullptr},
    {210, "Full data status .....................210", stress_full_status, 0, nullptr, nullptr},
    {211, "Display data .........................211", menu_call<sttdisplay>, 0, stress_type_set, nullptr},
    {230, "Compute Sh Sv ........................230", menu_call<stt2shv>, 0, stress_type_set, nullptr},
    {250, "Random search ........................250", menu_call<sttransearch>, 0, fault_slip, nullptr},
    {255, "Optimal stress .......................255", menu_call<fs2steff>, 0, fault_slip, nullptr},
    {260, "Optimize tensors .....................260", menu_call<sttoptim>, 0, slip_and_ratio, nullptr},
    {290, "Set plot symbols .....................290", menu_call<sstt>, 2, nullptr, nullptr},
    {0, dashes(43), nullptr, 0, nullptr, nullptr},
    {300, "ANALYSE TENSOR + FAULTS ..............300", menu_call<fsxsttanalyse>, 0, slip_and_stress_type, nullptr},
    {310, "MAP TENSOR OR FAULTS .................310", menu_call<fsxsttmap>, 0, sites_located, nullptr},
    {5000, "Use command file ....................5000", command_files, 0, nullptr, nullptr},
    {5100, "Output level control ................5100", output_levels, 0, nullptr, nullptr},
    {9999, "QUIT ................................9999", quit, 0, nullptr, nullptr},
};

}  // namespace

// The span refers to a constant array of static lifetime, so callers may keep it for the whole
// run.
std::span<const StartupStep> startup_table() { return kStartup; }
std::span<const MainMenuLine> main_menu_table() { return kMenu; }

// Table order is call order, so a step can rely on what the earlier ones stored. The members of m
// get their start values only at the step main_locals.
void qovstartup(MainLocals& m) {
  for (const StartupStep& step : kStartup) step.call(m);
}

// Works in two passes: first the blocks go back to their load state, then the start-up steps store
// their defaults on top. The other order would wipe those defaults. A named block absent from the
// list keeps its values from one run to the next, except where a step stores them again, so a new
// block with state needs its own line here.
void qovreset() {
  readrealreset();
  fsreset();
  sttreset();
  reload(iocom);
  reload(runinfo3com);
  reload(anglerad);
  reload(angleradi);
  reload(anglerads);
  reload(plt1blk);
  reload(plt2blk);
  reload(pltcharblk);
  reload(pltbuff1);
  intplreset();
  reload(ptblock);
  reload(cc2dbuff);
  reload(cc3dbuff);
  reload(plevblock);
  reload(pfixblock);
  reload(axisblk7a);
  reload(axisblk7b);
  reload(gridxy);
  reload(sttdisplayset);
  reload(fsdisplayset);
  reload(stt2shvpar);
  reload(yregframw);
  reload(sttreadpar);
  reload(fsreadpar);
  // fsxsttblk: the column tables are set by its start-up step, the results stay.
  reload(fsinvblk);
  reload(blkhst8);
  reload(qovhisblk);
  reload(sprojtype);
  reload(schmidtparams);
  reload(wulfparams);
  reload(dspgcbk);
  reload(dspaxbk);
  reload(stefram2);
  reload(mohfram);
  reload(frohprojblk);
  reload(projtype);
  reload(llpparam);
  reload(llorig);
  reload(ellipsoid);
  reload(ellipsoidchoice);
  reload(localframe);
  reload(forimwpoly);
  reload(gridll);
  reload(mapfspar);
  reload(mapshpar);
  reload(contoursset);
  reload(mappointset);
  reload(sitemapset);
  reload(ransearchblk);
  reload(fs2steffpar);
  reload(stt2cpspar);
  reload(sttoptimpar);
  reload(sttoptimwork);
  reload(fsxsttparam3);
  reload(fsxsttkept);
  // A fresh set of locals takes the steps' values and is then discarded. A caller with its own
  // MainLocals has to renew it separately.
  MainLocals m;
  for (const StartupStep& step : kStartup) {
    // Compares function addresses, not the routine name in the table, so renaming the entry does
    // not bring the banner back.
    if (step.call == start_banner) continue;
    step.call(m);
  }
}

void qovmenu(const MainLocals& m) {
  mainmenuhead(kIdent.name, kIdent.vers, kIdent.date);
  if (!iocom.lwito(2)) return;
  for (const MainMenuLine& row : kMenu) {
    // The condition is evaluated at every display, so a line appears or disappears as soon as a
    // command changes the data it depends on.
    if (row.shown && !row.shown()) continue;
    // A row with a show routine writes its own line and its text is ignored, which is why those
    // rows carry an empty text.
    if (row.show) row.show(m);
    else line(row.text);
  }
  menutail();
}

// Searches the table from the top, and the first row with the code and a routine wins: 10 calls
// open_plot in mode 2. True means only that a routine was called, not that it succeeded.
bool qovdispatch(MainLocals& m, int code) {
  for (const MainMenuLine& line : kMenu) {
    // The test of run matters for code 0, which headings and rules carry and which qovmain passes
    // after a reply that assigned nothing. Without it the first rule line would match and a null
    // pointer would be called.
    if (line.code == code && line.run) {
      line.run(m, line.mode);
      return true;
    }
  }
  return false;
}

void qovplotname(MainLocals& m, std::string_view filfs) {
  // The four-character type does the cutting and padding: faults.dat gives the prefix faul and the
  // plot file faul.qov.ps.
  const FText<4> prefix(filfs);
  m.plotprefix = prefix;
  // The prefix as it stands, blank-padded: the file ab plots to "ab  .qov.ps".
  m.plotfile = std::string(prefix.sv()) + ".qov.ps";
}

int qovmain() {
  MainLocals m;
  qovstartup(m);
  const FText<35> question = "your choice";
  while (!m.quit) {
    qovmenu(m);
    // A reply that assigns nothing (a lone comma) must not repeat the last command.
    m.ichoice = 0;
    int ierr = 0;
    ininteg1(m.ichoice, question.sv(), ierr);
    // The result is not used: an unknown code does nothing, and the loop shows the menu and asks
    // again.
    qovdispatch(m, m.ichoice);
  }
  // Reached only through the quit flag, after the command has returned, so the closing lines
  // written by quit are covered by this flush.
  fio::flush_all();
  return 0;
}

}  // namespace qov
