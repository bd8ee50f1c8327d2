// Histogram drawing settings: the plot type (X-Y chart or one of eight rose
// orientations), the plot style and the fill colour, each with its menu.
#include <span>

#include "dialog/rules.h"
#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"
#include "plot/plot.h"

namespace qov {

namespace {

using namespace hstline;

// Keeps the plot type, plot style and fill colour of a histogram, checking each value before it is
// used where a list of codes exists. Type and style go through one routine, run, which takes its
// texts, default, test and storage field from a CodeSetting; the fill colour has its own routine
// because it works through sfillcolor. In all three, inter 4 or 5 starts from the default, 2 or 3
// from the stored value and another value from the caller's argument, and an even inter opens the
// menu. The store is written once, at the end, so the menu can show the stored value beside the
// new one.
constexpr RoutineIdent kType{"shistoploty", " 4.4", "03-09-2009"};
constexpr RoutineIdent kStyle{"shistoplost", " 2.4", "03-09-2009"};
constexpr RoutineIdent kFill{"shistofillc", " 1.4", "03-09-2009"};

// The numbers printed here are the codes that rose::of turns into sign changes and an exchange of
// axes. From 2 to 9 the even codes are direct and the odd ones retrograde, so a line may not be
// renumbered here alone.
constexpr std::string_view kTypeLines[] = {
    "Type of plot ..............command", "Standard X-Y histogram ........1", "Polar (rose) diagram:",
    " Origin   Angle", "  axis  direction", "   X    direct ................2", "   X    retrograde ............3",
    "   Y    direct ................4", "   Y    retrograde ............5", "  -X    direct ................6",
    "  -X    retrograde ............7", "  -Y    direct ................8", "  -Y    retrograde ............9"};
constexpr std::string_view kStyleLines[] = {
    "Plot Style ................command", " Outline top line .............0", " Outline line going to zero ...1",
    " One global polygon ..........10", " One rectangle per bin .......11", " One rectangle per data ......12"};

// The codes have a gap: 2 to 9 are refused although they lie between 0 and 12. The drawing code
// tests the same list in a copy of its own and switches on these codes, so a new style has to be
// added in each place.
bool style_ok(int s) { return s == 0 || s == 1 || s == 10 || s == 11 || s == 12; }

void refuse_number(const RoutineIdent& id, int ihst) {
  id.error();
  bad_number_nca(ihst);
  line("==> NO ACTION");
  errortail00();
}

// The common head of the three menus, with the stored and the working value.
void menu_head(const RoutineIdent& id, std::string_view title, std::string_view current, std::string_view next,
               int stored, int value, int ihst) {
  id.head();
  if (!menu_lines()) return;
  line(dashes(43));
  line(title);
  line(dashes(43));
  dialog_numbers(ihst);
  line(dashes(43));
  num(current, stored);
  num(next, value);
  line(dashes(43));
}

void type_outside(int v) {
  num("plot type =", v);
  line("outside");
  range("[", 1, 9);
}

void style_outside(int v) {
  num("plot style =", v);
  line("outside");
  fio::write(iocom.iunstdout, "(10(1x,a,1x,i3))", {"[", 0, ",", 1, "]U[", 10, ",", 12, "]"});
}

// Chooses the range that explains the refusal. A value of 5 lies within 0 to 12 and needs both
// parts, [0, 1] and [10, 12], while 20 is outside altogether and the plain range 0 to 12 is
// enough.
void style_check_lines(int v) {
  if (v >= 0 && v <= 12) return style_outside(v);
  num("plot style =", v);
  line("outside");
  range("[", 0, 12);
}

// A setting chosen among codes: the plot type or the plot style.
struct CodeSetting {
  RoutineIdent id;
  std::string_view title, current, next, reset;
  std::span<const std::string_view> lines;
  // Pointer to the member of BlkHst8 that holds the setting for all histograms; it lets run read
  // and write either field with the same code.
  Arr<int, kNHst> BlkHst8::*field;
  int def;
  bool (*ok)(int v);
  void (*check_lines)(int v);    // a caller's value refused
  void (*refused_lines)(int v);  // a menu answer refused
};

bool type_ok(int t) { return t >= 1 && t <= 9; }

const CodeSetting kTypeSetting{kType, "Plot type setting", "Current plot type       :", "New     plot type       :",
                               "==> RESET plot type =", kTypeLines, &BlkHst8::ipltypehst0, 1, type_ok,
                               type_outside, type_outside};
const CodeSetting kStyleSetting{kStyle, "Plot style setting", "Current plot style      :",
                                "New     plot style      :", "==> RESET plot style =", kStyleLines,
                                &BlkHst8::iplstylehst0, 11, style_ok, style_check_lines, style_outside};

void run(const CodeSetting& c, int& v, int ihst, int inter) {
  // The refusal leaves both v and the store as they were.
  if (!valid(ihst)) return refuse_number(c.id, ihst);
  Arr<int, kNHst>& stored = blkhst8.*c.field;
  if (inter == 4 || inter == 5) {
    v = c.def;
  } else if (inter == 2 || inter == 3) {
    // Only a value supplied by the caller is tested; the default and the stored value are taken as
    // they are.
    v = stored(ihst);
  } else if (!c.ok(v)) {
    c.id.warning();
    c.check_lines(v);
    // The caller sees the repair, since v is a reference: style 5 comes back as 11.
    v = c.def;
    num(c.reset, v);
    warningtail00();
  }
  if (inter % 2 == 0) {
    for (;;) {
      menu_head(c.id, c.title, c.current, c.next, stored(ihst), v, ihst);
      if (menu_lines()) {
        for (std::string_view l : c.lines) line(l);
        line(dashes(43));
        line("SET & EXIT ...................99");
        menutail();
      }
      const int choice = your_choice();
      // Leaving the loop is what stores the choice; until then v is just the working value. A
      // refused answer keeps the last accepted one.
      if (choice == 99) break;
      if (c.ok(choice)) {
        v = choice;
        continue;
      }
      c.id.warning();
      c.refused_lines(choice);
      line("==> NO ACTION");
      warningtail00();
    }
  }
  stored(ihst) = v;
}

}  // namespace

void shstplotype(int& itype, int ihst, int inter) { run(kTypeSetting, itype, ihst, inter); }

void shstplotstyle(int& istyle, int ihst, int inter) { run(kStyleSetting, istyle, ihst, inter); }

void shstfillcolor(int& icolor, int ihst, int inter) {
  if (!valid(ihst)) return refuse_number(kFill, ihst);
  int saved = 0;
  // The colour in use by the plot is kept here, as the calls below replace it, and is put back on
  // the last line. The loop therefore ends with break and not with return.
  sfillcolor(saved, 3);
  if (inter == 4 || inter == 5) icolor = 8;
  else if (inter == 2 || inter == 3) icolor = blkhst8.iplflcolhst0(ihst);
  // There is no range test of the colour here: it is handed to sfillcolor before it is stored.
  sfillcolor(icolor, 1);
  if (inter % 2 == 0) {
    for (;;) {
      menu_head(kFill, "Plot fill color setting", "Current fill color      :", "New     fill color      :",
                blkhst8.iplflcolhst0(ihst), icolor, ihst);
      if (menu_lines()) {
        line("Change new fill color .......100");
        line(dashes(43));
        line("SET & EXIT ...................99");
        menutail();
      }
      const int choice = your_choice();
      if (choice == 99) break;
      if (choice == 100) {
        // The same variable is passed to the colour dialogue, so the next turn of the menu shows
        // what was chosen.
        sfillcolor(icolor, 0);
        continue;
      }
      kFill.warning();
      line("Unexpected answer ==> NO ACTION");
      warningtail00();
    }
  }
  blkhst8.iplflcolhst0(ihst) = icolor;
  sfillcolor(saved, 1);
}

}  // namespace qov
