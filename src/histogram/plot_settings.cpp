// Histogram drawing settings: the plot type (X-Y chart or one of eight rose
// orientations), the plot style and the fill colour, each with its menu.
#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"
#include "plot/plot.h"

namespace qov {

namespace {

using namespace hstline;

constexpr Identity kType{"shistoploty", " 4.4", "03-09-2009"};
constexpr Identity kStyle{"shistoplost", " 2.4", "03-09-2009"};
constexpr Identity kFill{"shistofillc", " 1.4", "03-09-2009"};

constexpr std::string_view kTypeLines[] = {
    "Type of plot ..............command", "Standard X-Y histogram ........1", "Polar (rose) diagram:",
    " Origin   Angle", "  axis  direction", "   X    direct ................2", "   X    retrograde ............3",
    "   Y    direct ................4", "   Y    retrograde ............5", "  -X    direct ................6",
    "  -X    retrograde ............7", "  -Y    direct ................8", "  -Y    retrograde ............9"};
constexpr std::string_view kStyleLines[] = {
    "Plot Style ................command", " Outline top line .............0", " Outline line going to zero ...1",
    " One global polygon ..........10", " One rectangle per bin .......11", " One rectangle per data ......12"};

bool style_ok(int s) { return s == 0 || s == 1 || s == 10 || s == 11 || s == 12; }

void refuse_number(const Identity& id, int ihst) {
  error(id);
  bad_number_nca(ihst);
  text("==> NO ACTION");
  errortail00();
}

// The common head of the three menus, with the stored and the working value.
void menu_head(const Identity& id, std::string_view title, std::string_view current, std::string_view next,
               int stored, int value, int ihst) {
  head(id);
  if (!menu_lines()) return;
  text(kRule43);
  text(title);
  text(kRule43);
  dialog_numbers(ihst);
  text(kRule43);
  num(current, stored);
  num(next, value);
  text(kRule43);
}

void type_outside(int v) {
  num("plot type =", v);
  text("outside");
  range("[", 1, 9);
}

void style_outside(int v) {
  num("plot style =", v);
  text("outside");
  fio::write(iocom.iunstdout, "(10(1x,a,1x,i3))", {"[", 0, ",", 1, "]U[", 10, ",", 12, "]"});
}

int ask() {
  int choice = 99, ierr = 0;
  inintegdef(choice, "your choice", choice, ierr);
  return choice;
}

}  // namespace

void shstplotype(int& itype, int ihst, int inter) {
  if (!valid(ihst)) return refuse_number(kType, ihst);
  if (inter == 4 || inter == 5) {
    itype = 1;
  } else if (inter == 2 || inter == 3) {
    itype = blkhst8.ipltypehst0(ihst);
  } else if (itype < 1 || itype > 9) {
    warning(kType);
    type_outside(itype);
    itype = 1;
    num("==> RESET plot type =", itype);
    warningtail00();
  }
  if (inter % 2 == 0) {
    for (;;) {
      menu_head(kType, "Plot type setting", "Current plot type       :", "New     plot type       :",
                blkhst8.ipltypehst0(ihst), itype, ihst);
      if (menu_lines()) {
        for (std::string_view l : kTypeLines) text(l);
        text(kRule43);
        text("SET & EXIT ...................99");
        menutail();
      }
      const int choice = ask();
      if (choice == 99) break;
      if (choice >= 1 && choice <= 9) {
        itype = choice;
        continue;
      }
      warning(kType);
      type_outside(choice);
      text("==> NO ACTION");
      warningtail00();
    }
  }
  blkhst8.ipltypehst0(ihst) = itype;
}

void shstplotstyle(int& istyle, int ihst, int inter) {
  if (!valid(ihst)) return refuse_number(kStyle, ihst);
  if (inter == 4 || inter == 5) {
    istyle = 11;
  } else if (inter == 2 || inter == 3) {
    istyle = blkhst8.iplstylehst0(ihst);
  } else if (!style_ok(istyle)) {
    warning(kStyle);
    if (istyle < 0 || istyle > 12) {
      num("plot style =", istyle);
      text("outside");
      range("[", 0, 12);
    } else {
      style_outside(istyle);
    }
    istyle = 11;
    num("==> RESET plot style =", istyle);
    warningtail00();
  }
  if (inter % 2 == 0) {
    for (;;) {
      menu_head(kStyle, "Plot style setting", "Current plot style      :", "New     plot style      :",
                blkhst8.iplstylehst0(ihst), istyle, ihst);
      if (menu_lines()) {
        for (std::string_view l : kStyleLines) text(l);
        text(kRule43);
        text("SET & EXIT ...................99");
        menutail();
      }
      const int choice = ask();
      if (choice == 99) break;
      if (style_ok(choice)) {
        istyle = choice;
        continue;
      }
      warning(kStyle);
      style_outside(choice);
      text("==> NO ACTION");
      warningtail00();
    }
  }
  blkhst8.iplstylehst0(ihst) = istyle;
}

void shstfillcolor(int& icolor, int ihst, int inter) {
  if (!valid(ihst)) return refuse_number(kFill, ihst);
  int saved = 0;
  sfillcolor(saved, 3);
  if (inter == 4 || inter == 5) icolor = 8;
  else if (inter == 2 || inter == 3) icolor = blkhst8.iplflcolhst0(ihst);
  sfillcolor(icolor, 1);
  if (inter % 2 == 0) {
    for (;;) {
      menu_head(kFill, "Plot fill color setting", "Current fill color      :", "New     fill color      :",
                blkhst8.iplflcolhst0(ihst), icolor, ihst);
      if (menu_lines()) {
        text("Change new fill color .......100");
        text(kRule43);
        text("SET & EXIT ...................99");
        menutail();
      }
      const int choice = ask();
      if (choice == 99) break;
      if (choice == 100) {
        sfillcolor(icolor, 0);
        continue;
      }
      warning(kFill);
      text("Unexpected answer ==> NO ACTION");
      warningtail00();
    }
  }
  blkhst8.iplflcolhst0(ihst) = icolor;
  sfillcolor(saved, 1);
}

}  // namespace qov
