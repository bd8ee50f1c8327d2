// Fault plot symbols: the table of stereonet symbols of both nodal planes and
// the menu through which the user changes them.
#include <string>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Keeps sixteen symbol codes in fsblk1.isymbfs, eight per nodal plane, and lets the user edit them
// in a loop until 99 is answered. Each menu number is ten times the plane plus a kind from 0 to 4,
// and the same arithmetic that prints it is undone to find the entries to change.
constexpr RoutineIdent kIdent{"sfs", "1.8", "2016-05-26"};

constexpr int kDefaults[16] = {101, 101, 1, 5, 1, 5, 1, 5, 101, 101, 6, 8, 6, 8, 6, 8};

// The eight entries of a plane, with their menu texts (the code is the last two digits).
constexpr std::string_view kLines[8] = {
    "Slip down on circle symbol.", "Slip   up on circle symbol.", "Pole down symbol...........",
    "Pole   up symbol...........", "Slip down symbol...........", "Slip   up symbol...........",
    "az,rake symbol a<180 ......", "az,rake symbol a>180 ......"};
// Kinds 0 to 2 each cover two consecutive entries, so their two menu lines show one number; kinds
// 3 and 4 cover one entry each.
constexpr int kLineCode[8] = {0, 0, 1, 1, 2, 2, 3, 4};

constexpr std::string_view kKind[5] = {"Symbols for slip on great circle", "Symbols for pole", "Symbol for slip",
                                       "Symbol for az,rake with az in [0,180]",
                                       "Symbol az,rake with az out of [0,180]"};

void plane_lines(int p) {
  for (int k = 0; k < 8; ++k) {
    const std::string label = std::string(kLines[k]) + std::to_string(10 * p + kLineCode[k]);
    fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {label, fsblk1.isymbfs(8 * (p - 1) + k + 1)});
  }
}

}  // namespace

void sfs(int inter) {
  if (inter == 4 || inter == 5) {
    kIdent.head();
    line("INITIALIZING FAULT AND SLIP PARAMETERS");
    for (int k = 1; k <= 16; ++k) fsblk1.isymbfs(k) = kDefaults[k - 1];
    fsblk1.icolornpfs(1) = 4;
    fsblk1.icolornpfs(2) = 2;
  }
  // Odd values stop here, so 5 sets the defaults silently while 4 sets them and then opens the
  // menu.
  if (inter % 2 != 0) return;
  constexpr std::string_view rule = dashes(36);
  for (;;) {
    kIdent.head();
    if (iocom.lwito(2)) {
      line("FAULT & SLIP PARAMETERS:");
      line(rule);
      line("FIRST NODAL PLANE");
      plane_lines(1);
      line(rule);
      line("SECOND NODAL PLANE");
      plane_lines(2);
      line(rule);
      line("EXIT ......................99");
      menutail();
    }
    int answer = 99, ierr = 0;
    inintegdef(answer, "your choice", 99, ierr);
    if (answer == 99) return;
    const int p = answer / 10, kind = answer % 10;
    // Requiring plane 1 or 2 also rejects negative answers, which keeps kind within kKind.
    if ((p != 1 && p != 2) || kind > 4) {
      kIdent.unknown_answer();
      continue;
    }
    line(rule);
    line(p == 1 ? "FIRST NODAL PLANE" : "SECOND NODAL PLANE");
    line(kKind[kind]);
    line(rule);
    const int base = 8 * (p - 1);
    if (kind <= 2) {
      // Both symbols of the pair are edited together: answer 12 gives base 0 and entries 5 and 6.
      sdspaxsymb(fsblk1.isymbfs(base + 2 * kind + 1), fsblk1.isymbfs(base + 2 * kind + 2), 200);
    } else {
      // Answer 23 gives base 8 and kind 3, hence entry 15.
      ssymboltype(fsblk1.isymbfs(base + 7 + (kind - 3)), 200);
    }
  }
}

}  // namespace qov
