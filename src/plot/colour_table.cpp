// Colour table: the 19 default colours, the number of colours in use, single
// colours with their dialog, and the reading of colour table files.
#include <string>

#include "plot/plot.h"
#include "plot/setter_frames.h"

namespace qov {

namespace {

// Keeps the colour table in the shared plot blocks: a count of colours in use, and a name with
// red, green and blue percentages for each index from 0 up to that count. The default table, the
// file reader and the menu all store through scolornb and scolorrgb, which do the checking. The
// count must be set before the colours, because scolorrgb refuses an index above it. Lowering the
// count also brings the stored line, fill and text colours back into range.
constexpr RoutineIdent kTable{"scolortable", " 1.6", "2020-10-14"};
constexpr RoutineIdent kNb{"scolornb            ", " 1.6", "2020-10-14"};
constexpr RoutineIdent kRgb{"scolorgb            ", " 3.1", "2024-02-13"};

constexpr std::string_view kI3 = "(5(1x,a,1x,i3))";
constexpr std::string_view kI4 = "(5(1x,a,1x,i4))";
constexpr int kColourUnit = 20;

struct DefaultColour {
  std::string_view name;
  float r, g, b;
};

// The position in the list is the colour index. Components are percentages of full brightness, so
// a grey named after its darkness has the complement: Grey20 is 80, 80, 80. Index 8, the default
// fill colour, is that grey.
constexpr DefaultColour kDefaults[kMaxColor + 1] = {
    {"White-bkg", 100, 100, 100}, {"Black", 0, 0, 0},        {"Red", 100, 0, 0},
    {"Green", 0, 100, 0},         {"Blue", 0, 0, 100},       {"Cyan", 0, 100, 100},
    {"Magenta", 100, 0, 100},     {"Yellow", 100, 100, 0},   {"Grey20", 80, 80, 80},
    {"Grey30", 70, 70, 70},       {"Grey40", 60, 60, 60},    {"Grey50", 50, 50, 50},
    {"Grey70", 30, 30, 30},       {"Orange", 100, 50, 0},    {"Chartreuse green", 50, 100, 0},
    {"Spring Green", 0, 100, 50}, {"Azure", 0, 50, 100},     {"Violet", 50, 0, 100},
    {"Rose", 100, 0, 50},
};

std::string rule(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

void init_table() {
  kTable.head();
  line("INITIALIZING COLOR TABLE WITH 19 COLORS");
  line("0/1         : BKG,WHITE / FRG,BLACK");
  line("2/3/4/5/6/7 : R/G/B/C/M/Y");
  line("8/9/10/11/12: GREY 20/30/40/50/70 %");
  line("13/14/15    : Orange/C Green/S Green");
  line("16/17/18    : Azure/Violet/Pink");
  int n = kMaxColor;
  // Raises the count to its maximum first; otherwise scolorrgb would refuse the colours above the
  // old count.
  scolornb(n, 1);
  for (int k = 0; k <= kMaxColor; ++k) {
    FText<25> name(kDefaults[k].name);
    // Copies are needed because scolorrgb takes the components by reference, and the defaults are
    // constant.
    float r = kDefaults[k].r, g = kDefaults[k].g, b = kDefaults[k].b;
    scolorrgb(k, name, r, g, b, 1);
  }
}

void file_closed_line(const FText<80>& fname) {
  line("Input file", trimmed(fname.sv()), "is closed");
}

// Expects a first record with the highest colour index, then one record per colour holding index,
// red, green, blue and name. Colours are stored as they are read, so a failure part way leaves the
// new count and the colours already read in place.
void read_table_file() {
  FText<80> fname;
  int ier = 0;
  opef2(fname, "color table input", kColourUnit, "old", 0, ier);
  if (ier != 0) return;
  int line_nb = 1;
  int n = 0;
  int ios = fio::read_list(kColourUnit, {n});
  if (ios == fio::kOk) {
    scolornb(n, 1);
    for (int k = 0; k <= plt2blk.ncolor && ios == fio::kOk; ++k) {
      // Counted before the read, so that after a failure it names the record that could not be
      // read.
      ++line_nb;
      int index = 0;
      float r = 0, g = 0, b = 0;
      FText<25> name;
      ios = fio::read_list(kColourUnit, {index, r, g, b, name});
      // The entry is chosen by the index in the record, so records may come in any order. An index
      // out of range is refused by scolorrgb and reading goes on.
      if (ios == fio::kOk) scolorrgb(index, name, r, g, b, 1);
    }
  }
  // Closed before the outcome is examined, so the unit is released after a failed read too.
  fio::close(kColourUnit);
  if (ios == fio::kOk) {
    kTable.head();
    file_closed_line(fname);
    fio::write(iocom.iunstdout, kI4, {"Could read up to:", kMaxColor, "DATA"});
    fio::write(iocom.iunstdout, kI4, {"Actually read   :", plt2blk.ncolor, "DATA"});
    menutail();
    return;
  }
  kTable.error();
  if (ios == fio::kEnd) line("END OF FILE REACHED UNEXPECTEDLY");
  fio::write(iocom.iunstdout, kI4, {"WHILE READING LINE NUMBER ", line_nb});
  file_closed_line(fname);
  errortail00();
}

void table_menu() {
  const int u = iocom.iunstdout;
  for (;;) {
    kTable.head();
    line("SETTING COLOR TABLE");
    line(rule(43));
    fio::write(u, kI4, {"Current nb of colors:", plt2blk.ncolor});
    line(rule(43));
    fio::write(u, "(1x,'|',  a5,    '|',a10,'|',3(1x,a6  ,1x,'|'))", {"index", "name", "red%", "green%", "blue%"});
    for (int k = 0; k <= plt2blk.ncolor && k <= kMaxColor; ++k)
      fio::write(u, "(1x,'|',1x,i3,1x,'|',a10,'|',3(1x,f6.1,1x,'|'))",
                 {k, pltcharblk.colornam(k), plt2blk.red(k), plt2blk.green(k), plt2blk.blue(k)});
    line(rule(43));
    fio::write(u, kI4, {"change nb of colors ..........100", plt2blk.ncolor});
    line("set 1 rgb color ..............200");
    line("read color table from file ...300");
    line(rule(43));
    line("EXIT ..........................99");
    menutail();
    int answer = 99, ierr = 0;
    inintegdef(answer, "your choice", 99, ierr);
    if (answer == 99) return;
    if (answer == 100) {
      int n = 0;
      // Mode 2 replaces n by the stored count before the dialogue, so the 0 is never used.
      scolornb(n, 2);
    } else if (answer == 200) {
      int k = 0;
      inintegvin1(k, "index of color to modify", 0, plt2blk.ncolor, ierr);
      FText<25> name;
      float r = 0, g = 0, b = 0;
      // Mode 2 fills the name and components from entry k before the dialogue; the blank values
      // are just room for them.
      scolorrgb(k, name, r, g, b, 2);
    } else if (answer == 300) {
      read_table_file();
    }
  }
}

}  // namespace

void scolortable(int inter) {
  // Mode 4 passes both tests: the defaults are loaded, then the menu opens on them. Mode 5 loads
  // them without the menu.
  if (inter == 4 || inter == 5) init_table();
  if (inter % 2 == 0) table_menu();
}

void scolornb(int& n, int inter) {
  const int u = iocom.iunstdout;
  if (inter < 0 || inter > 5) {
    kNb.warning();
    fio::write(u, kI3, {"inter =", inter});
    line("Accepted range = [0,5]");
    line("===> NO ACTION");
    warningtail00();
    return;
  }
  // A count passed in is moved to the nearer limit: 0 becomes 1, and a value above kMaxColor
  // becomes kMaxColor. The caller's n changes with it.
  if ((inter == 0 || inter == 1) && (n > kMaxColor || n < 1)) {
    kNb.warning();
    fio::write(u, kI3, {"trying to set nb of color  =", n});
    if (n > kMaxColor) {
      fio::write(u, kI3, {"max nb of color  =", kMaxColor});
      n = kMaxColor;
    } else {
      line("min nb of color  = 1");
      n = 1;
    }
    fio::write(u, kI3, {"===> RESET nb of color =", n});
    warningtail00();
  }
  if (inter == 2 || inter == 3) n = plt2blk.ncolor;
  if (inter == 4 || inter == 5) {
    n = 4;
    plt2blk.ncolor = 4;
    plt2blk.lcolor = true;
    kNb.head();
    fio::write(u, kI3, {"INITIALIZING NUMBER OF COLORS TO:", n});
  }
  if (inter % 2 == 0) {
    for (;;) {
      kNb.head();
      line("SETTING THE NUMBER OF COLORS:");
      line(rule(43));
      fio::write(u, kI3, {"max nb of colors ................", kMaxColor});
      fio::write(u, kI3, {"current nb of colors ............", plt2blk.ncolor});
      fio::write(u, kI3, {"new nb of colors to apply .....10", n});
      line(rule(43));
      line("CANCEL AND EXIT ...............98");
      line("UPDATE AND EXIT ...............99");
      menutail();
      int answer = 99, ierr = 0;
      inintegdef(answer, "your choice", 99, ierr);
      // Leaves the stored count alone, though the caller's n keeps whatever was typed.
      if (answer == 98) return;
      if (answer == 99) break;
      if (answer == 10) inintegvindef(n, "new nb of colors", n, 1, kMaxColor, ierr);
    }
  }
  // A count of 1 means black and white; any other count makes a colour plot.
  plt2blk.lcolor = n != 1;
  if (inter != 1 && inter != 3) {
    fio::write(u, kI3, {"NB of colors =", n});
    line(plt2blk.lcolor ? "==> Color plot" : "==> Black & White plot");
  }
  const int old = plt2blk.ncolor;
  // The new count must be stored before the colour setters run, since they check against it. Going
  // from 18 to 4 with fill colour 8, mode 3 returns 8 % 5 = 3 with a warning and mode 1 then
  // stores that 3. Mode 3 alone would leave 8 in the store.
  plt2blk.ncolor = n;
  if (n < old) {
    line("The nb of colors has been reduced");
    line("==> checking current set up versus new max");
    // Each colour above the new range is reported and stored as the value
    // the report announces.
    int k = 0;
    slinecolor(k, 3);
    slinecolor(k, 1);
    sfillcolor(k, 3);
    sfillcolor(k, 1);
    stextcolor(k, 3);
    stextcolor(k, 1);
    line("==> checking done");
  }
}

void scolorrgb(int k, char* name, int len, float& r, float& g, float& b, int inter) {
  const int u = iocom.iunstdout;
  // Tested ahead of the mode because the code below indexes the table with k, for reading as well
  // as storing.
  if (k < 0 || k > plt2blk.ncolor || k > kMaxColor) {
    kRgb.error();
    fio::write(u, kI3, {"trying to set color nb =", k});
    fio::write(u, "(1x,a,i3,a)", {"When color index range = [0,", plt2blk.ncolor, "]"});
    line("===> NO ACTION");
    errortail00();
    return;
  }
  // Fills exactly len characters: a longer name is cut, a shorter one padded with blanks, and no
  // terminating null is written.
  auto set_name = [&](std::string_view s) {
    for (int i = 0; i < len; ++i) name[i] = i < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(i)] : ' ';
  };
  if (inter == 0 || inter == 1) {
    int ier = 0;
    crevin3(r, 0.0f, 100.0f, "red (%)", kRgb.name, 10, ier);
    crevin3(g, 0.0f, 100.0f, "green (%)", kRgb.name, 10, ier);
    crevin3(b, 0.0f, 100.0f, "blue (%)", kRgb.name, 10, ier);
  }
  if (inter == 2 || inter == 3) {
    r = plt2blk.red(k);
    g = plt2blk.green(k);
    b = plt2blk.blue(k);
    set_name(pltcharblk.colornam(k).sv());
  }
  if (inter == 4 || inter == 5) {
    kRgb.head();
    fio::write(u, kI3, {"INITIALIZING Color nb =", k, "as 50% Grey"});
    r = g = b = 50.0f;
    set_name("50% Grey");
  }
  // None of the mode branches above match an inter outside 0 to 5, so name and components are
  // still as the caller gave them.
  if (inter < 0 || inter > 5) {
    kRgb.warning();
    fio::write(u, kI3, {"inter =", inter});
    line("Accepted range = [0,5]");
    line("===> NO ACTION");
    warningtail00();
    return;
  }
  if (inter % 2 == 0) {
    // A view of the caller's buffer, so the dialogue shows a new name as soon as inchardef has
    // written it there.
    const std::string_view sname(name, static_cast<std::size_t>(len));
    for (;;) {
      kRgb.head();
      line("               SETTING COLOR               ");
      line(rule(43));
      fio::write(u, kI3, {"max nb of colors ... =", kMaxColor});
      fio::write(u, kI3, {"current nb of colors =", plt2blk.ncolor});
      line(rule(43));
      fio::write(u, kI3, {"MODIFYING SETTING FOR COLOR INDEX =", k});
      line(rule(43));
      line("Color name:");
      line(u, "current =", pltcharblk.colornam(k));
      line(u, "new     =", sname);
      line("change new name........................20");
      line(rule(41));
      line("RGB components:");
      fio::write(u, "(1x,a7,'|',3(1x,a6  ,1x,'|'))", {" ", "red%", "green%", "blue%"});
      fio::write(u, "(1x,a7,'|',3(1x,f6.1,1x,'|'))",
                 {"current", plt2blk.red(k), plt2blk.green(k), plt2blk.blue(k)});
      fio::write(u, "(1x,a7,'|',3(1x,f6.1,1x,'|'))", {"new", r, g, b});
      line("change new rgb setting ................30");
      line(rule(43));
      line("DO NOT APPLY NEW SETTINGS AND EXIT ....98");
      line("APPLY NEW SETTINGS AND EXIT ...........99");
      menutail();
      int answer = 99, ierr = 0;
      inintegdef(answer, "your choice", 99, ierr);
      // Skips the store, so the table entry keeps its old setting while the caller's arguments
      // hold the edited values.
      if (answer == 98) return;
      if (answer == 99) break;
      if (answer == 20) {
        // The default is copied because inchardef writes into the very buffer that sname views.
        const std::string def(sname);
        inchardef(name, len, "new color name", def, ierr);
      } else if (answer == 30) {
        inrealvindef(r, "red component (%)", r, 0.0f, 100.0f, ierr);
        inrealvindef(g, "green component (%)", g, 0.0f, 100.0f, ierr);
        inrealvindef(b, "blue component (%)", b, 0.0f, 100.0f, ierr);
      }
    }
  }
  // Mode 3 comes through here too and puts back the components it has just read.
  plt2blk.red(k) = r;
  plt2blk.green(k) = g;
  plt2blk.blue(k) = b;
  pltcharblk.colornam(k) = std::string_view(name, static_cast<std::size_t>(len));
}

}  // namespace qov
