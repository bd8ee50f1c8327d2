// Line, fill and symbol attribute setters: line width (held by the device),
// line style (ignored), fill style, symbol size and symbol type.
#include <string>

#include "dialog/rules.h"
#include "plot/device.h"
#include "plot/plot.h"
#include "plot/setter_frames.h"

namespace qov {

namespace {

// Sets line width, fill style, symbol size and symbol type, each stored in the shared plot block.
// The setters share a mode scheme: 0 and 1 take the caller's value, 2 and 3 the stored one, 4 and
// 5 the default, and the even ones among these ask the user. Line width differs in that the device
// keeps its own copy, so it is also handed over whenever a plot is open. The symbol type has two
// extra modes, for listing the types and for choosing one without storing it.
constexpr RoutineIdent kWidth{"slinewidth ", " 7.0", "2020-10-11"};
constexpr RoutineIdent kFill{"sfillstyle          ", " 4.0", "2020-10-12"};
constexpr RoutineIdent kSize{"ssymbolsize         ", " 3.0", "2020-10-14"};
constexpr RoutineIdent kType{"ssymboltype         ", " 2.6", "2019-10-04"};

constexpr std::string_view kI6 = "(1x,a, 3(1x,i6))";
constexpr std::string_view kF8 = "(1x,a, 3(1x,f8.3))";

// The type list of the symbol dialog, in the order written.
constexpr std::string_view kTypeList[] = {
    "circle   .................. 0", "circle   .................. 1", "circle   .................. 2",
    "triangle .................. 3", "square   .................. 4", "pentagon .................. 5",
    "hexagon  .................. 6", "heptagon .................. 7", "octogon  .................. 8",
    "enneagon .................. 9", "   .     ................. 10", "   -     ................. 11",
    "   |     ................. 12", "   +     ................. 13", "   x     ................. 14",
    "   *     ................. 15", "   *     ................. 16", "   *     ................. 17",
    "circle . ................. 20", "circle - ................. 21", "circle | ................. 22",
    "circle + ................. 23", "square   ..................40", "circle   ....... other values",
};

// Works from the stored width, converting centimetres to device units. It must run after the store
// is updated and while a plot is open.
void push_width() {
  float w = 0;
  lengthcm2de(w, plt2blk.linewidth);
  intslinewidth(w);
}

}  // namespace

void slinewidth(float& width, int inter) {
  const int u = iocom.iunstdout;
  // A width out of range is replaced by 0.02 cm, not by the nearer limit: 0.005 and 2000 both
  // become 0.02. The lower limit itself is also replaced here, whereas the dialogue takes 0.01 as
  // its lower bound.
  if ((inter == 0 || inter == 1) && (width <= 0.01f || width > 1000.0f)) {
    kWidth.warning();
    line("LINE THICKNESS OUT OF RANGE:");
    fio::write(u, kF8, {" line thickness (cm) =", width});
    fio::write(u, kF8, {" min =", 0.01f});
    fio::write(u, kF8, {" max =", 1000.0f});
    width = 0.02f;
    fio::write(u, kF8, {"==> RESET line thickness =", width});
    warningtail00();
  }
  if (inter == 2 || inter == 3) width = plt2blk.linewidth;
  if (inter == 4 || inter == 5) width = 0.02f;
  if (inter == 5) {
    kWidth.head();
    fio::write(u, "(1x,a,1x,f8.3,1x,a)", {"INITIALISING LINE THICKNESS TO:", width, "cm"});
  }
  if (inter < 0 || inter > 7) {
    setter::refuse(kWidth, inter, kI6, "Accepted range = [0,7]");
    return;
  }
  if (inter == 0 || inter == 2 || inter == 4) {
    setter::dialog_head(kWidth, "          LINE THICKNESS");
    fio::write(u, kF8, {"present value in cm ....... ", width});
    menutail();
    int ierr = 0;
    inrealvindef(width, "line thickness in cm", width, 0.01f, 1000.0f, ierr);
  }
  // The width is kept in centimetres, and modes 6 and 7 leave it alone: they hand over the stored
  // width and ignore the argument.
  if (inter != 3 && inter != 6 && inter != 7) plt2blk.linewidth = width;
  if (inter == 3) return;
  // With no plot open, the storing modes end without a message; splotattributes with mode 7 passes
  // the width on once a plot is open. An explicit request to propagate gets the closed plot notice
  // instead.
  if (iocom.lplotopen) push_width();
  else if (inter == 6 || inter == 7) setter::closed_plot(kWidth);
}

// Line style is ignored: the caller's value comes back unchanged and no dialogue opens.
void slinestyle(int& /*istyle*/, int /*inter*/) {}

void sfillstyle(int& istyle, int inter) {
  const int u = iocom.iunstdout;
  // The style is 0 for hollow or 1 for filled. Larger values keep their parity, so 2 gives 0 and 3
  // gives 1; a negative value gives 1.
  if ((inter == 0 || inter == 1) && (istyle > 1 || istyle < 0)) {
    kFill.warning();
    if (istyle > 1) {
      fio::write(u, kI6, {"trying to set style nb =", istyle});
      fio::write(u, kI6, {"max style nb =", 1});
      istyle = istyle % 2;
    } else {
      fio::write(u, kI6, {"trying to set nb of style  =", istyle});
      fio::write(u, kI6, {"min style nb = 0"});
      istyle = 1;
    }
    fio::write(u, kI6, {"===> RESET style nb =", istyle});
    warningtail00();
  }
  if (inter == 2 || inter == 3) istyle = plt2blk.fillstyle;
  if (inter == 4 || inter == 5) istyle = 1;
  if (inter == 5) {
    kFill.head();
    line("INITIALISING FILL STYLE TO: filled");
  }
  if (inter < 0 || inter > 7) {
    setter::refuse(kFill, inter, kI6, "Accepted range = [0,7]");
    return;
  }
  if (inter == 0 || inter == 2 || inter == 4) {
    setter::dialog_head(kFill, "     POLYGON FILL STYLES");
    fio::write(u, kI6, {"currently stored   :", plt2blk.fillstyle});
    fio::write(u, kI6, {"suggested new value:", istyle});
    line("hollow ....................0");
    line("filled ....................1");
    menutail();
    int ierr = 0;
    inintegvindef(istyle, "your choice", istyle, 0, 1, ierr);
  }
  if (inter != 3 && inter != 6 && inter != 7) plt2blk.fillstyle = istyle;
  // The devices look up the fill style when they draw a polygon, so propagating has nothing to
  // send and just checks that a plot is open.
  if ((inter == 6 || inter == 7) && !iocom.lplotopen) setter::closed_plot(kFill);
}

void ssymbolsize(float& size, int inter) {
  const int u = iocom.iunstdout;
  constexpr std::string_view f8 = "(1x,a,3(1x,f8.3))";
  if (inter == 2 || inter == 3) size = plt2blk.symbolsize;
  if (inter == 4 || inter == 5) size = 0.4f;
  if (inter == 5) {
    kSize.head();
    fio::write(u, f8, {"INITIALISING SYMBOL SIZE (cm) =", size});
  }
  if (inter % 2 == 0) {
    kSize.head();
    // This test governs the printed panel alone; the question below is asked either way.
    if (iocom.lwito(2)) {
      line(dashes(43));
      line("SYMBOL SIZE (cm):");
      line(dashes(43));
      fio::write(u, f8, {"currently stored size =", plt2blk.symbolsize});
      fio::write(u, f8, {"ready to  store  size =", size});
      menutail();
    }
    int ierr = 0;
    inrealdef(size, "symbol size in cm", size, ierr);
  }
  // Mode 3 also passes here, writing back the size it has just read. The size is stored in
  // centimetres as given, without limits.
  if (inter >= 0 && inter <= 5) {
    plt2blk.symbolsize = size;
    return;
  }
  setter::refuse(kSize, inter, "(1x,a,3(1x,i6))", "");
}

void ssymboltype(int& itype, int inter) {
  const int u = iocom.iunstdout;
  constexpr std::string_view i4 = "(1x,a,1x,i4)";
  // Prints the type list and returns, leaving both itype and the stored type as they were.
  if (inter == 102) {
    for (std::string_view t : kTypeList) line(t);
    return;
  }
  if (inter == 2 || inter == 3) itype = plt2blk.symboltype;
  if (inter == 4 || inter == 5) itype = 1;
  if (inter == 5) {
    kType.head();
    fio::write(u, i4, {"INITIALISING SYMBOL TYPE =", itype});
  }
  if (inter % 2 == 0) {
    kType.head();
    if (iocom.lwito(2)) {
      line(dashes(43));
      line("SYMBOL TYPE:");
      line(" Negative number => filled symbol");
      line(" N.B. Symbols also depend on");
      line("      polygon & line attributes");
      line(dashes(43));
      // Mode 200 starts from the caller's type and does not touch the stored one, so the panel
      // leaves the stored type out.
      if (inter == 200) {
        fio::write(u, i4, {"ready to set type =", itype});
      } else {
        fio::write(u, i4, {"currently stored type =", plt2blk.symboltype});
        fio::write(u, i4, {"ready to  store  type =", itype});
      }
      line(dashes(43));
      line("Symbol type ... symbol number");
      for (std::string_view t : kTypeList) line(t);
      menutail();
    }
    int ierr = 0;
    inintegdef(itype, "symbol number", itype, ierr);
  }
  // The choice goes back through itype alone, which lets a caller pick a symbol for one use while
  // the plot's own type stays.
  if (inter == 200) return;
  if (inter >= 0 && inter <= 5) {
    // The sign is kept with the number: a negative type asks for the filled form of the symbol.
    plt2blk.symboltype = itype;
    return;
  }
  setter::refuse(kType, inter, i4, "");
}

}  // namespace qov
