// The site map command (main menu 310): its settings, its menu with the
// state of both data sets, the plot actions and the start of the drawing run.
#include <algorithm>
#include <string>

#include "axes/axes.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "maps/maps.h"
#include "maps/site_map.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

// Runs the site map command: it either resets its settings or shows a menu in a loop until 99.
// What must outlast one call is kept in sitemapset, while the fault and tensor ranges sit in a
// SiteMapEntry built anew on entry from the data sets. Each answer goes first to act, which
// changes settings through switches or dialogs, and then to the loop itself, which opens, pages or
// closes the plot file and starts the drawing run with the ranges.
constinit SiteMapSet sitemapset;

namespace {

constexpr RoutineIdent kIdent{"fsxsttmap", " 5.1", "2024-09-13"};
constexpr RoutineIdent kWarn{kIdent.name, {}, {}};  // its warnings show no version and date
constexpr std::string_view kRule41 = dashes(41);
constexpr std::string_view kRule30 = dashes(30);

void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }
// l1 prints T or F, so the menu line worded with 0 and 1 shows F for 0, landscape.
void lvalue(std::string_view t, bool v) { fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {t, v}); }

// The range of one data set at the start of the menu.
void entry_range(std::string_view what, int ncc, int n, bool& lmap, int& i1, int& i2, int& count) {
  // lmap tells whether the set can be mapped, and count does not: an empty set gets the range 1..1
  // and a count of 1 with lmap false. Otherwise the range ends at datum 3000 at most, so 5000 data
  // give 1..3000.
  lmap = ncc >= 2;
  i1 = 1;
  if (n < 1) {
    kWarn.warning();
    ivalue(what, n);
    warningtail00();
    lmap = false;
    i2 = 1;
  } else {
    i2 = std::min(n, 3000);
  }
  count = i2 - i1 + 1;
}

// inpmap outlives the data it was chosen for. With 2 stored and a data set of one nodal plane, it
// goes back to 0, which stands for all planes, so the value later offered by choice 105 does not
// exceed its upper bound.
void plane_check() {
  SiteMapSet& s = sitemapset;
  if (s.inpmap <= fsblk1.nmultfs) return;
  const int it = fsblk1.itypfs;
  kWarn.warning();
  line("Data name              =", fsblk2.typfsnam(it).sv());
  ivalue("Data ID                =", fsblk1.idtypfs(it));
  ivalue("Number of fault data   =", fsblk1.nfs);
  ivalue("Number of nodal planes =", fsblk1.nmultfs);
  ivalue("Nodal planes to plot   =", s.inpmap);
  line("Nodal planes to plot > total");
  line("=> RESETTING:");
  s.inpmap = 0;
  ivalue("Nodal planes to plot   =", s.inpmap);
  warningtail00();
}

void show_menu(const SiteMapEntry& e) {
  const SiteMapSet& s = sitemapset;
  kIdent.head();
  if (!iocom.lwito(2)) return;
  line(dashes(43));
  line("PLOT PARAMETERS");
  fio::write(iocom.iunstdout, "(1x,a,3(1x,a20))", {"plot file name:", trimmed(s.plotmapnam.sv())});
  line("Open plot file ........................10");
  line("Modify scaling ........................11");
  line("Modify plot attributes ................12");
  lvalue("A4 Landscape (0) or Portrait (1) ......19", s.lportmap);
  line("Close plot file .......................20");
  line(dashes(43));
  line("REPRESENTATION:");
  lvalue("Use projection ........................30", s.lprojmap);
  line("Set map projection ....................31");
  // act picks the grid dialog for 32 by the same flag, so the label and the action must be changed
  // together.
  line(s.lprojmap ? "Lat long grid .........................32" : "X Y grid ..............................32");
  lvalue("Scale to fit grid .....................33", s.lscalemap);
  lvalue("Plot contours .........................34", s.lcontmap);
  lvalue("Plot location symbols .................35", s.lpointmap);
  int ilist = 0;
  fsstatus(ilist, iocom.iunstdout, 1);
  line(kRule41);
  lvalue("map faults          :", e.lmapfs);
  if (e.lmapfs) {
    ivalue("nb of faults to map :", e.nfsmap);
    ivalue("initial fault to map .................101", e.ifs1map);
    ivalue("final   fault to map .................102", e.ifs2map);
    line("Fault symbols ........................103");
    line("Fault map symbols ....................104");
    ivalue("Nodal planes to plot .................105", s.inpmap);
    lvalue("map fault locations ..................151", s.llocfsmap);
    lvalue("map fault directions .................152", s.lazfsmap);
    lvalue("map slip  directions .................153", s.lslipmap);
  }
  ilist = 0;
  sttdatastatus(ilist, iocom.iunstdout, 1);
  line(kRule41);
  lvalue("map stress tensors   :", e.lmapstt);
  if (e.lmapstt) {
    ivalue("nb of tensors to map :", e.nsttmap);
    ivalue("initial tensor to map ................201", e.istt1map);
    ivalue("final   tensor to map ................202", e.istt2map);
    line("Stress symbols .......................203");
    line("Stress map symbols ...................204");
    lvalue("Write stress variables ...............210", s.lliststtmap);
    lvalue("map stress location ..................251", s.llocsttmap);
    if (sttblk1.lshstt) lvalue("map sh directions ....................252", s.lshmap);
  }
  line(dashes(43));
  line("RUN => CREATE MAP ...................1000");
  line("RETURN TO MAIN ........................99");
  menutail();
}

void plane_menu() {
  const SiteMapSet& s = sitemapset;
  line(kRule30);
  line("NODAL PLANES TO PLOT:");
  ivalue("Available nodal planes      :", fsblk1.nmultfs);
  ivalue("Current set up              :", s.inpmap);
  line("All available...............0");
  line("First  only ................1");
  if (fsblk1.nmultfs >= 2) line("Second only ................2");
  line(kRule30);
}

// The final datum of a range, refused while the set is empty.
void final_of_range(std::string_view question, std::string_view what, int n, int first, int& last, int& count) {
  // With no data, last and count keep their values. Otherwise first is the lower bound of the
  // answer, so the range cannot turn round: first 5 and final 12 give a count of 8.
  if (n < 1) {
    kWarn.warning();
    ivalue(what, n);
    line("==> NO ACTION");
    warningtail00();
    return;
  }
  int ierr = 0;
  inintegvindef(last, question, last, first, std::min(n, 3000), ierr);
  count = last - first + 1;
}

// The yes/no switches of the menu: code, question, setting.
struct Switch {
  int code;
  std::string_view question;
  bool SiteMapSet::*flag;
};
// The codes repeat those printed by show_menu. act searches this table first, so a code entered
// here would hide a case of the same number in its switch.
constexpr Switch kSwitches[] = {
    {19, "use A4 Landscape(0) or Portrait(1)", &SiteMapSet::lportmap},
    {30, "project coordinates", &SiteMapSet::lprojmap},
    {33, "scale plot to grid", &SiteMapSet::lscalemap},
    {34, "Plot contours", &SiteMapSet::lcontmap},
    {35, "symbol at lat,long", &SiteMapSet::lpointmap},
    {151, "map fault locations", &SiteMapSet::llocfsmap},
    {152, "map fault directions", &SiteMapSet::lazfsmap},
    {153, "map slip directions", &SiteMapSet::lslipmap},
    {210, "list stress params on screen", &SiteMapSet::lliststtmap},
    {251, "map stress location", &SiteMapSet::llocsttmap},
    {252, "map sh directions", &SiteMapSet::lshmap},
};

// Carries out one menu answer. Codes 10, 20, 99 and 1000 match neither a table entry nor a case
// here and are left to menu_loop.
void act(int choice, SiteMapEntry& e) {
  SiteMapSet& s = sitemapset;
  for (const Switch& sw : kSwitches) {
    if (sw.code != choice) continue;
    int ierr = 0;
    bool v = s.*sw.flag;
    inlogicdef(v, sw.question, v, ierr);
    s.*sw.flag = v;
    return;
  }
  int ierr = 0;
  float r = 0.0f;
  int ir = 0;
  switch (choice) {
    case 11: {
      // Mode 1 stores the map's isubmap first; sus2cm1 in mode 2 then starts from stored values,
      // so the zeros only make room for results.
      ssubplot(s.isubmap, 1);
      float a = 0, b = 0, c = 0, d = 0, f = 0, g = 0;
      sus2cm1(a, b, c, d, f, g, 2);
      break;
    }
    case 12: splotattributes(0); break;
    case 31: {
      int iproj = 0;
      // The number comes back in a local that is dropped: the choice itself stays in projtype.
      sprojll2(iproj, 2);
      break;
    }
    case 32: {
      float a = 0, b = 0, c = 0, d = 0, f = 0, g = 0, t = 0;
      int n1 = 0, n2 = 0, ty = 0, nd = 0;
      if (s.lprojmap) sllgrid3(a, b, c, d, f, g, n1, t, n2, ty, nd, 2);
      else sxygrid2(a, b, c, d, f, g, n1, t, n2, ty, nd, 2);
      break;
    }
    case 101:
      // The upper bound is the current final fault, so moving 1..10 to 20..30 takes 102 first,
      // then 101; the count becomes 11.
      inintegvindef(e.ifs1map, "initial fault to map", e.ifs1map, 1, std::min(e.ifs2map, 3000), ierr);
      e.nfsmap = e.ifs2map - e.ifs1map + 1;
      break;
    case 102:
      final_of_range("final fault to map", "number of fault data =", fsblk1.nfs, e.ifs1map, e.ifs2map, e.nfsmap);
      break;
    case 103: sfs(2); break;
    case 104: {
      int i2 = 0, i3 = 0, i4 = 0;
      smapfs(r, ir, i2, i3, i4, 2);
      break;
    }
    case 105:
      plane_menu();
      inintegvindef(s.inpmap, "your choice", s.inpmap, 0, fsblk1.nmultfs, ierr);
      break;
    case 201:
      inintegvindef(e.istt1map, "initial tensor to map", e.istt1map, 1, std::min(e.istt2map, 3000), ierr);
      e.nsttmap = e.istt2map - e.istt1map + 1;
      break;
    case 202:
      final_of_range("final tensor to map", "number of stress tensor =", sttblk1.nstt, e.istt1map, e.istt2map,
                     e.nsttmap);
      break;
    case 203: sstt(2); break;
    case 204: {
      float r2 = 0.0f;
      int i2 = 0;
      smapsh2(r, r2, ir, i2, 2);
      break;
    }
    default: break;
  }
}

void initialise() {
  kIdent.head();
  line("INITIALIZING PARAMETERS");
  // Resets the whole block, so the file name must be set after it; mappoint below then receives
  // the reset lprojmap.
  sitemapset = SiteMapSet{};
  sitemapset.plotmapnam = "qov_map.ps";
  float a = 0, b = 0, c = 0, d = 0, f = 0, g = 0, t = 0;
  int n1 = 0, n2 = 0, ty = 0, nd = 0;
  // The set-ups here get mode 5 even when the command came in with 4, so defaults are stored
  // without a dialog; the values returned are dropped.
  sllgrid3(a, b, c, d, f, g, n1, t, n2, ty, nd, 5);
  sxygrid2(a, b, c, d, f, g, n1, t, n2, ty, nd, 5);
  mappoint(sitemapset.lprojmap, 5);
  int i1 = 0, i2 = 0;
  smapsh2(a, b, i1, i2, 5);
  int i3 = 0, i4 = 0, i5 = 0;
  smapfs(a, i1, i3, i4, i5, 5);
}

void menu_loop() {
  float saved = 0.0f;
  // Mode 3 reads the text size in force, mode 1 below replaces it by 0.5 for the map, and the last
  // line of the routine puts it back.
  stextsize(saved, 3);
  float h = 0.5f;
  stextsize(h, 1);
  SiteMapEntry e;
  entry_range("number of fault data =", fsblk1.nccfs, fsblk1.nfs, e.lmapfs, e.ifs1map, e.ifs2map, e.nfsmap);
  plane_check();
  entry_range("number of stress tensor =", sttblk1.nccstt, sttblk1.nstt, e.lmapstt, e.istt1map, e.istt2map, e.nsttmap);
  for (;;) {
    show_menu(e);
    int choice = 0, ierr = 0;
    ininteg1(choice, "your choice", ierr);
    act(choice, e);
    if (choice == 20) {
      plend();
    } else if (choice == 1000 && iocom.lplotopen) {
      // With a plot already open a run continues on a new page; otherwise 1000 opens the file
      // itself, so choice 10 is not required beforehand.
      newpage();
    } else if (choice == 10 || choice == 1000) {
      plinit(sitemapset.plotmapnam, 2);
    }
    if (choice == 99) break;
    if (choice == 1000) sitemaprun(e);
  }
  stextsize(saved, 1);
}

}  // namespace

// Modes 4 and 5 set the defaults and return without a menu; any other mode enters the menu.
void fsxsttmap(int inter) {
  ssubinfo2(kIdent.name, kIdent.vers, kIdent.date);
  if (inter == 4 || inter == 5) initialise();
  else menu_loop();
  ssubexitinfo(kIdent.name, kIdent.vers, kIdent.date);
}

}  // namespace qov
