// Plot attributes: initialising every attribute, handing the device-held ones
// to a newly opened device, and the menu that changes any of them.
#include <string>

#include "dialog/rules.h"
#include "plot/plot.h"
#include "plot/setter_frames.h"

namespace qov {

namespace {

using setter::text;

constexpr RoutineIdent kAttr{"splotattributes     ", " 1.0", "2020-10-16"};

void menu_lines(bool current) {
  constexpr std::string_view rule = dashes(43);
  const int u = iocom.iunstdout;
  text(rule);
  text("         SETTING PLOT ATTRIBUTES");
  text(rule);
  text("GET SETTINGS");
  fio::write(u, "(1x,a,1x,l1)", {" from currently stored..... 1", current});
  fio::write(u, "(1x,a,1x,l1)", {" from initialisation....... 1", !current});
  text(rule);
  text("LINE ATTRIBUTES:");
  text(" thickness ................10");
  text(" style ....................11");
  text(" color ....................12");
  text("POLYGON FILL ATTRIBUTES:");
  text(" interior style ...........20");
  text(" interior color ...........21");
  text("TEXT ATTRIBUTES:");
  text(" font .....................30");
  text(" size .....................31");
  text(" justification ............32");
  text(" angle ....................33");
  text(" color ....................34");
  text("SYMBOL ATTRIBUTES:");
  text(" type .....................40");
  text(" size .....................41");
  text("COLOR:");
  text(" color table ..............50");
  text(rule);
  text("EXIT THIS SET UP  .........99");
  menutail();
}

}  // namespace

void splotattributes(int inter) {
  if (inter == 7 && !iocom.lplotopen) {
    kAttr.error();
    text("TRYING TO PROPAGATE PLOT ATTRIBUTES");
    text(" WITH CLOSED PLOT FILE");
    text("===> NO ACTION");
    errortail00();
    return;
  }
  int ival = 0;
  float rval = 0;
  if (inter == 4 || inter == 5 || inter == 7) {
    kAttr.head();
    text(inter == 7 ? "UPDATING PLOT ATTRIBUTESS" : "INITIALIZING PLOT ATTRIBUTESS");
    const int m = inter;
    if (inter != 7) {
      scolortable(m);
      slinestyle(ival, m);
      slinecolor(ival, m);
      stextalign(ival, m);
      stextangle(rval, m);
      stextcolor(ival, m);
      sfillcolor(ival, m);
      sfillstyle(ival, m);
      ssymbolsize(rval, m);
      ssymboltype(ival, m);
    }
    slinewidth(rval, m);
    stextsize(rval, m);
    stextfont(ival, m);
  }
  if (inter % 2 != 0) return;
  bool current = true;
  int m = 2;
  for (;;) {
    kAttr.head();
    if (iocom.lwito(2)) menu_lines(current);
    int answer = 99, ierr = 0;
    inintegdef(answer, "your choice", 99, ierr);
    switch (answer) {
      case 1:
        inlogicdef(current, "whether to use current(1) or initial(0) parameters", current, ierr);
        m = current ? 2 : 4;
        break;
      case 10: slinewidth(rval, m); break;
      case 11: slinestyle(ival, m); break;
      case 12: slinecolor(ival, m); break;
      case 20: sfillstyle(ival, m); break;
      case 21: sfillcolor(ival, m); break;
      case 30: stextfont(ival, m); break;
      case 31: stextsize(rval, m); break;
      case 32: stextalign(ival, m); break;
      case 33: stextangle(rval, m); break;
      case 34: stextcolor(ival, m); break;
      case 40: ssymboltype(ival, m); break;
      case 41: ssymbolsize(rval, m); break;
      case 50: scolortable(m); break;
      case 99: return;
      default: break;
    }
  }
}

}  // namespace qov
