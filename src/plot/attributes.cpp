// Plot attributes: initialising every attribute, handing the device-held ones
// to a newly opened device, and the menu that changes any of them.
#include <string>

#include "dialog/rules.h"
#include "plot/plot.h"
#include "plot/setter_frames.h"

namespace qov {

namespace {

// Drives the attribute setters as a group, with inter choosing the work: 4 and 5 put the
// attributes back to their defaults, 7 hands line width, text size and font to an open plot, and
// an even value ends in the menu. The values themselves live in shared plot blocks written by the
// setters, so ival and rval are scratch arguments here. The mode passed on decides whether a
// setter asks the user: even opens its dialogue, odd does not.
constexpr RoutineIdent kAttr{"splotattributes     ", " 1.0", "2020-10-16"};

void menu_lines(bool current) {
  const int u = iocom.iunstdout;
  line(dashes(43));
  line("         SETTING PLOT ATTRIBUTES");
  line(dashes(43));
  line("GET SETTINGS");
  fio::write(u, "(1x,a,1x,l1)", {" from currently stored..... 1", current});
  fio::write(u, "(1x,a,1x,l1)", {" from initialisation....... 1", !current});
  line(dashes(43));
  line("LINE ATTRIBUTES:");
  line(" thickness ................10");
  line(" style ....................11");
  line(" color ....................12");
  line("POLYGON FILL ATTRIBUTES:");
  line(" interior style ...........20");
  line(" interior color ...........21");
  line("TEXT ATTRIBUTES:");
  line(" font .....................30");
  line(" size .....................31");
  line(" justification ............32");
  line(" angle ....................33");
  line(" color ....................34");
  line("SYMBOL ATTRIBUTES:");
  line(" type .....................40");
  line(" size .....................41");
  line("COLOR:");
  line(" color table ..............50");
  line(dashes(43));
  line("EXIT THIS SET UP  .........99");
  menutail();
}

}  // namespace

void splotattributes(int inter) {
  if (inter == 7 && !iocom.lplotopen) {
    kAttr.error();
    line("TRYING TO PROPAGATE PLOT ATTRIBUTES");
    line(" WITH CLOSED PLOT FILE");
    line("===> NO ACTION");
    errortail00();
    return;
  }
  int ival = 0;
  float rval = 0;
  if (inter == 4 || inter == 5 || inter == 7) {
    kAttr.head();
    line(inter == 7 ? "UPDATING PLOT ATTRIBUTESS" : "INITIALIZING PLOT ATTRIBUTESS");
    const int m = inter;
    // Mode 7 skips these because the devices read them from the plot block as they draw; the three
    // calls after this block concern values the device holds itself.
    if (inter != 7) {
      // The colour table comes first because the colour setters check their index against the
      // number of colours in use. With 4 in use, the default fill colour 8 would become 8 % 5 = 3.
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
        // Mode 2 starts a setter's dialogue from the stored value, mode 4 from its default. The
        // choice stays in force for later picks.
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
