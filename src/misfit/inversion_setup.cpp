// The inversion set-up: plane choice, fault and global error types and the
// share of the data to explain, with its tests, menu, print and names.
#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

// Settles the four inversion choices (percentage, plane, fault error, global error) and keeps them
// in the shared block fsinvblk, from which fsxsttmisfit later takes its rule. Each sfsinv4 call
// picks a source for the values (the block, the defaults or the caller), tests them, may run the
// menu on them, stores them and builds the names. The name tables are filled by the defaults
// branch, so a call with inter 4 or 5 has to come before calls that print or build names. rfsinv1
// hands the finished names out as plain characters.
FsInvBlk fsinvblk;

namespace {

constexpr RoutineIdent kIdent{"sfsinv     ", " 5.7", "2016-05-25"};
constexpr std::string_view kRule33 = dashes(33);

// Position is meaning: entry k-1 names plane choice k, and kPlaneShort must keep the same order.
// The global and fault error tables below are paired with their short forms in the same way.
constexpr const char* kPlaneNames[5] = {"1st  fault plane", "2nd  fault plane", "Both fault planes",
                                        "Best fault plane", "Input nb"};
constexpr const char* kGlobalNames[2] = {"Average on % best", "Maximum on % best"};
constexpr const char* kFaultNames[3] = {"rake difference", "slip sense", "rake range difference"};
constexpr const char* kPlaneShort[5] = {"P1", "P2", "P1+P2", "Pmini", "Pinpt"};
constexpr const char* kGlobalShort[2] = {"% Avg", "% Max"};
constexpr const char* kFaultShort[3] = {"rake diff", "dirct diff", "range diff"};

// The short-name tables, written by the initialisation alone.
struct ShortNames {
  // The widths are exact: "P1+P2" fills 5 cells and "dirct diff" fills 10, so a longer short name
  // needs a wider field here.
  Arr<FText<5>, 5> snamfp2inv;
  Arr<FText<10>, 3> snamftm2inv;
  Arr<FText<5>, 2> snamftmg2inv;
};
ShortNames shortnames;

// A text and a number, or a text and a percentage.
void intline(std::string_view text, int v) { fio::write(iocom.iunstdout, "(5(1x,a,1x,i4))", {text, v}); }
void pctline(std::string_view text, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,f7.1)", {text, v}); }

// The number of data to explain for a percentage, with the rounding margin
// of the caller; a share of a non-empty set that comes out as no datum at all
// is raised to one datum (an average over no datum has no value).
int data_to_explain(float pct, float margin) {
  const int nfs = fsblk1.nfs;
  // The cast cuts the fraction off, and the margin keeps a product that rounding left just under a
  // whole number from losing a datum. With 37 data, 60% gives 22.2 and so 22; 1% gives 0.37, so 0,
  // which is raised to 1 below. An empty set stays at 0.
  int n = static_cast<int>(pct * static_cast<float>(nfs) / 100.0f + margin);
  if (n < 1 && nfs >= 1) {
    kIdent.warning();
    pctline("% of data to explain =", pct);
    intline("with nb of data      =", nfs);
    line("gives no data to explain");
    intline("===> RESET nb of data to explain =", 1);
    warningtail00();
    n = 1;
  }
  return n;
}

// The lines of the rake-range refusal that the two warnings share.
void rake_range_head() {
  const FsInvBlk& v = fsinvblk;
  line("trying to set:");
  // Prints the refused type 3, not the one in force; each caller adds its own outcome afterwards.
  intline("iftm2inva   =", 3);
  line("ftm type    =", v.namftm2inv(3));
  line("with fault data:");
  fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {"Rake range  =", fsblk1.lrkrgfs != 0});
  line("Data name   =", fsblk2.typfsnam(fsblk1.itypfs));
  intline("Data ID     =", fsblk1.idtypfs(fsblk1.itypfs));
  line("NEED DATA WITH RAKE RANGE");
}

// Lines 1 to 7 of the print.
void print_head(int unit, int ifp, int iftm, int iftmg) {
  const FsInvBlk& v = fsinvblk;
  fio::write(unit, "(5(1x,a))", {dashes(43)});
  fio::write(unit, "(5(1x,a))", {"INVERSION PARAMETERS"});
  fio::write(unit, "(5(1x,a))", {dashes(43)});
  fio::write(unit, "(1x,a6,1x,a)", {"switch", "name of current set up"});
  fio::write(unit, "(3x,i2,3x,a21)", {ifp, v.namfp2inv(ifp)});
  fio::write(unit, "(3x,i2,3x,a21)", {iftm, v.namftm2inv(iftm)});
  fio::write(unit, "(3x,i2,3x,a21)", {iftmg, v.namftmg2inv(iftmg)});
}

void print_setup(int unit, float pct, int ifp, int iftm, int iftmg) {
  // The names and the number to explain come from the block while the switches come as arguments.
  // They agree because the only call, with inter 10, has just loaded the arguments from the block.
  const FsInvBlk& v = fsinvblk;
  print_head(unit, ifp, iftm, iftmg);
  fio::write(unit, "(5(1x,a))", {"data   error:", v.snamsetinv});
  fio::write(unit, "(5(1x,a))", {"global error:", v.namsetinv});
  fio::write(unit, "(1x,a,1x,f7.1)", {"%  of data to explain:", pct});
  fio::write(unit, "(5(1x,a,1x,i4))", {"nb of data to explain:", v.n2inva});
  fio::write(unit, "(5(1x,a))", {dashes(43)});
}

void menu_line(const FText<21>& name, int code) {
  // 21 characters, 9 dots and 3 digits make 33 cells, the width of kRule33 and of the hand-written
  // percentage line in show_menu.
  fio::write(iocom.iunstdout, "(1x,a21,9('.'),i3)", {name, code});
}

void show_menu(float pct, int ifp, int iftm, int iftmg) {
  const FsInvBlk& v = fsinvblk;
  kIdent.head();
  print_head(iocom.iunstdout, ifp, iftm, iftmg);
  line(dashes(43));
  line("fault plane choice");
  // With fewer than two planes in the data only choice 1 is offered; run_menu tests this again,
  // since a code can be typed without being listed.
  if (fsblk1.nmultfs >= 2) {
    for (int k = 1; k <= 4; ++k) menu_line(v.namfp2inv(k), 100 + k);
  } else {
    menu_line(v.namfp2inv(1), 101);
  }
  line(dashes(43));
  line("fault plane error");
  for (int k = 1; k <= 3; ++k) menu_line(v.namftm2inv(k), 200 + k);
  line(dashes(43));
  line("global error");
  for (int k = 1; k <= 2; ++k) menu_line(v.namftmg2inv(k), 300 + k);
  line(kRule33);
  pctline("% of data to explain ..........10", pct);
  line(dashes(43));
  line("EXIT ..........................99");
  menutail();
}

// The menu, until 99; the values change in the caller's variables only.
void run_menu(float& pct, int& ifp, int& iftm, int& iftmg) {
  FsInvBlk& v = fsinvblk;
  for (;;) {
    show_menu(pct, ifp, iftm, iftmg);
    int ans = 99, ierr = 0;
    inintegdef(ans, "your choice", 99, ierr);
    if (ans == 99) return;
    if (ans == 10) {
      inrealvindef(pct, "%  of data to explain", pct, 0.0f, 100.0f, ierr);
      // Exception to the rule above: this count goes into the block at once, while the four
      // choices wait for sfsinv4 to store them.
      v.n2inva = data_to_explain(pct, 0.001f);
    } else if (ans >= 101 && ans <= 105) {
      // The hundreds digit is the group and the rest the choice, so 104 gives 4, the best plane.
      // Choice 5 has a name and is accepted, but has no menu line.
      const int k = ans - 100;
      if (fsblk1.nmultfs >= 2 || (fsblk1.nmultfs == 1 && k == 1)) {
        ifp = k;
      } else {
        kIdent.warning();
        intline("trying to set ifp2inva =", k);
        intline("with  nmultfs =", fsblk1.nmultfs);
        line("===> NO ACTION");
        warningtail00();
      }
    } else if (ans == 201 || ans == 202) {
      iftm = ans - 200;
    } else if (ans == 203) {
      if (fsblk1.lrkrgfs != 0) {
        iftm = 3;
      } else {
        kIdent.warning();
        rake_range_head();
        line("==> INCORRECT DATA TYPE");
        line("==> MODIFICATION NOT DONE");
        intline("iftm2inva   =", iftm);
        line("ftm type    =", v.namftm2inv(iftm));
        warningtail00();
      }
    } else if (ans == 301 || ans == 302) {
      iftmg = ans - 300;
    }
  }
}

// The caller's values against their ranges.
void check_ranges(float& pct, int& ifp, int& iftm, int& iftmg) {
  // Both ends are allowed. A percentage of 0 is kept as 0, though data_to_explain still asks for
  // one datum of a non-empty set.
  if (pct < 0.0f || pct > 100.0f) {
    kIdent.warning();
    pctline("trying to set % =", pct);
    pctline("===> RESET % =", 100.0f);
    warningtail00();
    pct = 100.0f;
  }
  if (ifp < 1 || ifp > 5) {
    kIdent.warning();
    intline("trying to set ifp2inva =", ifp);
    intline("===> RESET ifp2inva =", 1);
    warningtail00();
    ifp = 1;
  }
  if (iftm < 1 || iftm > 3) {
    kIdent.warning();
    intline("trying to set iftm2inva =", iftm);
    intline("===> RESET iftm2inva =", 1);
    warningtail00();
    iftm = 1;
  }
  if (iftmg < 1 || iftmg > 2) {
    kIdent.warning();
    intline("trying to set iftmg2inva =", iftmg);
    intline("===> RESET iftmg2inva =", 1);
    warningtail00();
    iftmg = 1;
  }
}

// The values against the fault data in memory, and the number to explain.
void check_faults(float pct, int& ifp, int& iftm) {
  FsInvBlk& v = fsinvblk;
  // Choices 2 to 5 all need a second plane. ifp indexes the name table here, so a caller's value
  // must have passed check_ranges first.
  if (ifp >= 2 && fsblk1.nmultfs < 2) {
    kIdent.warning();
    line("trying to invert", v.namfp2inv(ifp));
    intline("ifp2inva      =", ifp);
    intline("with nmultfs =", fsblk1.nmultfs);
    intline("===> RESET ifp2inva =", 1);
    line("===> invert", v.namfp2inv(1));
    warningtail00();
    ifp = 1;
  }
  // Counted anew on each pass, because the stored percentage may now meet a fault set of another
  // size.
  v.n2inva = data_to_explain(pct, 0.0001f);
  if (iftm == 3 && fsblk1.lrkrgfs == 0) {
    kIdent.warning();
    rake_range_head();
    line("==>INCORRECT DATA TYPE");
    line("==>RESET TO:");
    intline("iftm2inva   =", 1);
    line("ftm type    =", v.namftm2inv(1));
    warningtail00();
    iftm = 1;
  }
}

// The argument order is that of sfsinv4 (global type before plane), not that of check_ranges and
// run_menu. All three are int references, so the compiler won't catch a swap.
void initialise(float& pct, int& iftmg, int& ifp, int& iftm) {
  FsInvBlk& v = fsinvblk;
  ShortNames& s = shortnames;
  kIdent.head();
  fio::write(iocom.iunstdout, "(5(1x,a,1x,i4))", {"INITIALIZING INVERSION PARAMETERS"});
  pct = 100.0f;
  iftmg = 1;
  ifp = 1;
  iftm = 1;
  // No count is made for the defaults: sfsinv4 skips check_faults for them, so this stays 0 until
  // menu entry 10 or a later call computes it.
  v.n2inva = 0;
  for (int k = 1; k <= 5; ++k) {
    v.namfp2inv(k) = kPlaneNames[k - 1];
    s.snamfp2inv(k) = kPlaneShort[k - 1];
  }
  for (int k = 1; k <= 2; ++k) {
    v.namftmg2inv(k) = kGlobalNames[k - 1];
    s.snamftmg2inv(k) = kGlobalShort[k - 1];
  }
  for (int k = 1; k <= 3; ++k) {
    v.namftm2inv(k) = kFaultNames[k - 1];
    s.snamftm2inv(k) = kFaultShort[k - 1];
  }
  v.snamsetinv = "P1 rake diff";
  v.namsetinv = std::string("100% Avg ") + std::string(v.snamsetinv.sv());
}

// The two names from the stored values.
void build_names() {
  FsInvBlk& v = fsinvblk;
  const ShortNames& s = shortnames;
  int i1 = 0, i2 = 0;
  // textlen's bounds count from 1, hence the i1 - 1. "P1" in its 5 cells has bounds 1 and 2,
  // giving substr(0, 2), so a single blank separates it from the error name.
  const std::string_view plane = s.snamfp2inv(v.ifp2inva).sv();
  textlen(i1, i2, plane);
  v.snamsetinv = std::string(plane.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1))) +
                 " " + std::string(s.snamftm2inv(v.iftm2inva).sv());
  FText<3> digits;
  int nchar = 0;
  // The name carries whole percent, cut and not rounded: 62.5 reads "62% Avg". Three digits
  // suffice because the percentage ends at 100.
  intg2char(digits, nchar, 3, static_cast<int>(v.pct2inva));
  const std::string_view global = s.snamftmg2inv(v.iftmg2inva).sv();
  textlen(i1, i2, global);
  v.namsetinv = std::string(digits.sv().substr(0, static_cast<std::size_t>(nchar))) +
                std::string(global.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1))) +
                " " + std::string(v.snamsetinv.sv());
}

}  // namespace

void sfsinv4(float& pct, int& iftmg, int& ifp, int& iftm, int iunit, int inter) {
  FsInvBlk& v = fsinvblk;
  // The values of inter: 2, 3 and 10 start from the block, 4 and 5 from the defaults, any other
  // from the caller's arguments. In the first two cases the caller's variables are overwritten.
  const bool stored = inter == 2 || inter == 3 || inter == 10;
  const bool defaults = inter == 4 || inter == 5;
  if (stored) {
    pct = v.pct2inva;
    iftmg = v.iftmg2inva;
    ifp = v.ifp2inva;
    iftm = v.iftm2inva;
  } else if (defaults) {
    initialise(pct, iftmg, ifp, iftm);
  } else {
    check_ranges(pct, ifp, iftm, iftmg);
  }
  // Printing leaves before any test or store, so the block is unchanged.
  if (inter == 10) {
    print_setup(iunit, pct, ifp, iftm, iftmg);
    return;
  }
  if (!defaults) check_faults(pct, ifp, iftm);
  // Even values open the menu: 2 and 4 do, 3 and 5 don't. It runs after the tests so that it
  // starts from choices that fit the data.
  if (inter % 2 == 0) run_menu(pct, ifp, iftm, iftmg);
  v.pct2inva = pct;
  v.ifp2inva = ifp;
  v.iftm2inva = iftm;
  v.iftmg2inva = iftmg;
  // Must follow the four stores, since the names are built from the block and not from the
  // arguments.
  build_names();
}

void rfsinv1(char* lname, int llen, char* sname, int slen) {
  const auto put = [](char* t, int len, std::string_view s) {
    // Fills the whole buffer with no closing zero: a 12-character name in 16 cells gets 4 blanks,
    // and in 8 cells keeps its first 8 characters.
    for (int k = 0; k < len; ++k) t[k] = k < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(k)] : ' ';
  };
  put(sname, slen, fsinvblk.snamsetinv.sv());
  put(lname, llen, fsinvblk.namsetinv.sv());
}

}  // namespace qov
