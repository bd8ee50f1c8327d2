// Map points: one point typed in or the points of a column file, projected
// when the map projects, drawn as marker symbols and listed.
#include <string>

#include "axes/axes.h"
#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "maps/map_symbols.h"
#include "maps/maps.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

// Runs a menu loop that edits the settings in mappointset and draws points typed in or read from a
// column file. Both sources fill the shared cc2dbuff, which plot_points projects in place, passes
// to symbols_at_sites and then lists, so the list shows plotted coordinates rather than input.
// Modes 4 and 5 set defaults and return; one of them has to run before the first menu, because
// symbol type, size and colours otherwise start at zero. In the menu modes the plot's own colours
// and symbol are saved on entry and put back on exit.
constinit MapPointSet mappointset;

namespace {

constexpr RoutineIdent kIdent{"mappoint", " 2.5", "2024-09-07"};

void lvalue(std::string_view t, bool v) { fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {t, v}); }
void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }
void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,f8.3)", {t, v}); }
void equals() { fio::write(iocom.iunstdout, "(1x,22('='))", {}); }

// The reader's state kept between files: the file name (the next default),
// the array column names of the last read.
struct PointFile {
  FText<250> name{"none"};
  FText<20> title;
  Arr<FText<10>, 2> namvar;
  Arr<FText<10>, 2> namrcol;
  Arr2<float, kCurveBuff, 2> rdat;
};
PointFile pointfile;

void show_menu(bool lproj) {
  const MapPointSet& p = mappointset;
  kIdent.head();
  line(dashes(43));
  line("MAPPING POINTS");
  line(dashes(43));
  lvalue("use projection ........................13", lproj);
  lvalue("screen listing ........................14", p.llistpt);
  ivalue("line color ............................51", p.icolorlinpt);
  ivalue("fill color ............................52", p.icolorfilpt);
  ivalue("symbol type ...........................53", p.isymbpt);
  rvalue("symbol size ...........................54", p.sizsymbpt);
  rvalue("X or longitude ........................10", p.xpt);
  rvalue("Y or latitude .........................20", p.ypt);
  line(dashes(43));
  line("Plot single point (x,y ) .............100");
  line("Plot set of point (file) .............200");
  line(dashes(43));
  line("EXIT THIS SUBROUTINE ..................99");
  menutail();
}

// The points of a column file into the point buffer: their number, or -1
// when the file was not read.
int read_points() {
  PointFile& f = pointfile;
  f.namvar(1) = "X-long";
  f.namvar(2) = "Y-lat";
  Arr<int, 2> jcol, jfcol;
  jcol(1) = 1, jcol(2) = 2, jfcol(1) = 1, jfcol(2) = 2;
  int ier = 0, ndisplay = 4, iskip = 2, ititle = 1, iheader = 2, nvar = 2, ndata = 0, ncol = 0;
  readreal6(ier, f.title, f.name, "long-lat data input", 12, ndisplay, iskip, ititle, iheader, jcol, jfcol, f.namvar,
            nvar, 2, f.rdat, f.namrcol, ndata, ncol, kCurveBuff, 2, 1, 0);
  // A failed read returns before the copy into cc2dbuff, and -1 keeps this case apart from a file
  // with no points, which returns 0 and still goes through plotting.
  if (ier != 0) {
    kIdent.warning();
    line("INPUT FILE HAS NOT BEEN READ");
    line("====> NO DATA");
    line("====> SKIPPING PLOT");
    warningtail00();
    return -1;
  }
  // The count is held to 0..kCurveBuff, the rows of rdat, before it bounds the copy: a count of
  // kCurveBuff + 5 copies just the first kCurveBuff rows.
  if (ndata > kCurveBuff) ndata = kCurveBuff;
  if (ndata < 0) ndata = 0;
  for (int i = 1; i <= ndata; ++i) cc2dbuff.xp(i) = f.rdat(i, 1), cc2dbuff.yp(i) = f.rdat(i, 2);
  line("INPUT FILE HAS BEEN READ");
  ivalue("NB OF DATA =", ndata);
  line("====> GOING TO PLOT");
  return ndata;
}

// Needs the n points already in cc2dbuff, in degrees when lproj is set. Projecting overwrites the
// buffer, so it must be refilled before each call; a second call on the same contents would take
// map coordinates for degrees.
void plot_points(int n, bool lproj) {
  float* x = cc2dbuff.xp.data();
  float* y = cc2dbuff.yp.data();
  equals();
  if (lproj) {
    line("PROJECTING LOCATIONS");
    line("LONG, LAT (input) --> X, Y");
    deg2rad(x, x, n);
    deg2rad(y, y, n);
    projlln(x, y, x, y, n);
  } else {
    line("NO PROJECTION");
    line("X, Y = input");
    equals();
  }
  equals();
  line("PLOTTING LOCATION");
  equals();
  symbols_at_sites(x, y, n);
  if (!mappointset.llistpt) return;
  equals();
  line("Plotted coordinates:");
  equals();
  // The names are texts of 10 characters: each stands left-aligned in its
  // field of 8, cut to its first 8 characters.
  const PointFile& f = pointfile;
  const FText<10> xname("X-long"), yname("Y-lat");
  fio::write(iocom.iunstdout, "(1x,'|',a3, 2('|',a8  ) ,'|')", {"nb", xname.sv(), yname.sv()});
  // These names are held in pointfile: for a typed point they come from initialisation or an
  // earlier file, since choice 100 leaves them alone.
  fio::write(iocom.iunstdout, "(1x,'|',a3, 2('|',a8  ) ,'|')", {"nb", f.namrcol(1).sv(), f.namrcol(2).sv()});
  for (ptblock.ipt = 1; ptblock.ipt <= n; ++ptblock.ipt) {
    fio::write(iocom.iunstdout, "(1x,'|',i3, 2('|',f8.3) ,'|')",
               {ptblock.ipt, cc2dbuff.xp(ptblock.ipt), cc2dbuff.yp(ptblock.ipt)});
  }
  equals();
}

}  // namespace

void mappoint(bool& lproj, int inter) {
  MapPointSet& p = mappointset;
  if (inter == 4 || inter == 5) {
    kIdent.head();
    line("INITIALIZING PARAMETERS");
    // In field order: listing on, point (0, 0), symbol type -5, size 0.3 cm, line and fill colour
    // 1.
    p = MapPointSet{true, 0.0f, 0.0f, -5, 0.3f, 1, 1};
    pointfile.namrcol(1) = "X-long";
    pointfile.namrcol(2) = "Y-lat";
    return;
  }
  int lc = 0, fc = 0, st = 0;
  float ss = 0.0f;
  // Mode 3 fetches the current plot settings into the locals, and mode 1 below makes the menu's
  // own settings current.
  slinecolor(lc, 3);
  sfillcolor(fc, 3);
  ssymboltype(st, 3);
  ssymbolsize(ss, 3);
  slinecolor(p.icolorlinpt, 1);
  sfillcolor(p.icolorfilpt, 1);
  ssymboltype(p.isymbpt, 1);
  ssymbolsize(p.sizsymbpt, 1);
  for (;;) {
    show_menu(lproj);
    int choice = 99, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    if (choice == 99) break;
    switch (choice) {
      case 10: inrealdef(p.xpt, "X or long-deg", p.xpt, ierr); break;
      case 20: inrealdef(p.ypt, "Y or lat-deg", p.ypt, ierr); break;
      case 13: inlogicdef(lproj, "project coordinates ?", lproj, ierr); break;
      case 14: inlogicdef(p.llistpt, "coord on sreen ?", p.llistpt, ierr); break;
      case 51: slinecolor(p.icolorlinpt, 0); break;
      case 52: sfillcolor(p.icolorfilpt, 0); break;
      case 53: ssymboltype(p.isymbpt, 0); break;
      case 54: ssymbolsize(p.sizsymbpt, 0); break;
      case 100:
        // The typed point is copied, so p.xpt and p.ypt stay in degrees while plot_points converts
        // the buffer, and repeating choice 100 starts from the same input.
        cc2dbuff.xp(1) = p.xpt, cc2dbuff.yp(1) = p.ypt;
        plot_points(1, lproj);
        break;
      case 200: {
        const int n = read_points();
        if (n >= 0) plot_points(n, lproj);
        break;
      }
      default: break;
    }
  }
  // Choice 99 is the one way out of the loop, so the saved settings come back here whatever was
  // plotted.
  slinecolor(lc, 1);
  sfillcolor(fc, 1);
  ssymboltype(st, 1);
  ssymbolsize(ss, 1);
}

}  // namespace qov
