// The plot pages of the fault display menu: the checks of a plot command, the
// page and its header, the stereonet pages and the hand-over of the beach balls.
#include <string>

#include "dialog/dialog.h"
#include "display/display.h"
#include "display/fault_display.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

FsDisplaySet& S() { return fsdisplayset; }

void int6(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }
void int3(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {t, v}); }

// The page commands: always, or only when the planes are not side by side.
struct PageCommand {
  int code;
  bool side_by_side;  // also a page command with planes side by side
};
// Code 130 is not in the table, so fsdpage begins no page or header for it.
constexpr PageCommand kPageCommands[] = {
    {100, true}, {300, true}, {301, true}, {101, false}, {110, false}, {111, false}, {112, false},
    {120, false}, {121, false}, {122, false}, {200, false}, {201, false}, {302, false}, {303, false},
    {400, false}, {401, false},
};

bool one_of(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

int type_id() { return fsblk1.idtypfs(fsblk1.itypfs); }
bool beach_ball_type() { return one_of(type_id(), {300, 313, 320, 323}); }

// The message lines of the check that refuses the code, or none.
struct Refusal {
  bool (*holds)(int code);
  void (*lines)();
};

// These are the codes whose side_by_side is false in kPageCommands. Keep the two lists in step: a
// code missing here would get no page with planes side by side, yet its drawing would not be
// marked refused.
bool side_only(int code) {
  return S().iplanefsd == 3 &&
         one_of(code, {101, 110, 111, 112, 120, 121, 122, 200, 201, 302, 303, 400, 401});
}
bool no_slip(int code) { return fsblk1.lplanefs != 0 && one_of(code, {112, 122, 301}); }
// A beach ball needs slip, two planes and one of the listed data types; lacking any of them
// refuses 130.
bool no_beach(int code) { return code == 130 && !(fsblk1.lslipfs != 0 && fsblk1.nmultfs >= 2 && beach_ball_type()); }
bool no_coords(int code) { return one_of(code, {400, 401}) && (fsblk1.nccfs < 1 || fsblk1.nccfs > 3); }
bool no_coord_chosen(int code) { return code == 400 && S().icoordfsd < 1; }

void coord_lines() {
  int3("Coord to plot   =", S().icoordfsd);
  int3("Coord available =", fsblk1.nccfs);
  line("COORDINATE PLOT NOT POSSIBLE");
}

// Order decides which message is written, as the first match ends the search. With no coordinates
// at all, icoordfsd is 0 too and both coordinate checks hold for 400; the data type message wins
// because it stands first.
constexpr Refusal kRefusals[] = {
    {side_only,
     [] {
       line("SIDE BY SIDE PLOT NOT AVALAIBLE");
       line("WITH THIS COMMAND");
       line("==> SKIPPING PLOT");
     }},
    {no_slip,
     [] {
       line("NO SLIP DATA IN THIS DATA TYPE");
       line("==> SKIPPING PLOT");
     }},
    {no_beach,
     [] {
       line("BEACH BALL PLOT NOT POSSIBLE");
       line("WITH THIS DATA TYPE");
       line("==> SKIPPING BEACH BALL PLOT");
     }},
    {no_coords,
     [] {
       coord_lines();
       line("WITH THIS DATA TYPE");
       line("==> SKIPPING COORDINATE PLOT");
     }},
    {no_coord_chosen,
     [] {
       coord_lines();
       line("IMPROPER COORDINATE SET UP");
       line("NEED TO SET THE COORDINATE TO USE");
       line("==> SKIPPING COORDINATE PLOT");
     }},
};

// The checks of a page: one warning with the lines of the first that holds.
bool checks(int code) {
  for (const Refusal& r : kRefusals) {
    if (!r.holds(code)) continue;
    kFsDisplay.warning();
    line(S().planetxtfsd.sv());
    int6("Command   =", code);
    line("Data name =", fsblk2.typfsnam(fsblk1.itypfs).sv());
    int6("Data ID   =", type_id());
    r.lines();
    warningtail00();
    return true;
  }
  return false;
}

// The plot of a page: closed, a new page or opened.
void page(int code) {
  const bool paging = fsdpagecommand(code);
  if (code == 20) {
    plend();
  } else if (iocom.lplotopen && paging) {
    newpage();
  } else if (code == 10 || (!iocom.lplotopen && paging)) {
    plinit(S().plotfilfsd, 2);
  }
}

std::string number(int v) {
  FText<9> t;
  int nchar = 0;
  intg2char(t, nchar, 9, v);
  // The text is copied into a string because t ends with this function.
  return std::string(t.trimmed());
}

// The page header in centimetres on the page (subplot 16).
void header(int code) {
  const FsDisplaySet& s = S();
  const FsBlk1& f = fsblk1;
  // The caller's alignment is read before cmplotpageinfo, which leaves its own behind, and is put
  // back at the end for the steps that follow.
  int kept = 0;
  stextalign(kept, 3);
  int sub = 16;
  ssubplot(sub, 1);
  // Tensor lines are switched off with istt -1, while ifs stays at its default 0 and gives the
  // lines of the whole fault set.
  cmplotpageinfo({.icmd = code, .runalign = -3, .xrun = 19.0f, .istt = -1});
  int align = -2;
  stextalign(align, 1);
  if (s.iplanefsd == 2) {
    cmtext2(10.5f, 26.5f, "Both nodal planes together");
  } else if (s.iplanefsd == 3) {
    for (int k = 1; k <= f.nmultfs && k <= 2; ++k) cmtext2(k == 1 ? 6.5f : 14.5f, 26.5f, fsblk2.fsfsnam(k).sv());
  } else {
    cmtext2(10.5f, 26.5f, fsblk2.fsfsnam(f.iactfs >= 1 && f.iactfs <= 2 ? f.iactfs : 1).sv());
  }
  cmtext2(10.5f, 28.0f, "Number of plotted data = " + number(s.nfsd));
  // The limits are shown only for a partial range: data 11 to 50 of 50 make 40 plotted, so the
  // line reads Initial = 11 and Final = 50.
  if (s.nfsd < f.nfs)
    cmtext2(10.5f, 27.5f, "Initial = " + number(s.i1fsd) + "  Final = " + number(s.i2fsd));
  stextalign(kept, 1);
}

// The stereonets of a code: subplot of net j for plane 1 and 2, plot type.
struct NetPage {
  int code;
  int nnet;
  // First index the net, second the plane: for code 100 the poles of plane 2 go to isubplt[1][1],
  // subplot 5. Single-net pages give subplot 18 for both.
  int isubplt[3][2];
  int ii01[3];  // plot type; 1 becomes 4 without slip
};
constexpr NetPage kNetPages[] = {
    {100, 3, {{3, 6}, {2, 5}, {1, 4}}, {1, 2, 3}}, {101, 3, {{3, 6}, {2, 5}, {1, 4}}, {1, 2, 3}},
    {110, 1, {{18, 18}}, {1}}, {120, 1, {{18, 18}}, {1}},
    {111, 1, {{18, 18}}, {2}}, {121, 1, {{18, 18}}, {2}},
    {112, 1, {{18, 18}}, {3}}, {122, 1, {{18, 18}}, {3}},
};

}  // namespace

bool fsdpagecommand(int code) {
  for (const PageCommand& p : kPageCommands)
    if (p.code == code) return p.side_by_side || S().iplanefsd != 3;
  return false;
}

void fsdpage(FsdPass& pass) {
  pass.refused = checks(pass.code);
  // Not conditional on refused: a refused page command, such as 112 without slip, still gets its
  // page and header, and only the drawing steps hold back.
  page(pass.code);
  if (fsdpagecommand(pass.code)) {
    header(pass.code);
    pass.paged = true;
  }
}

void fsdnets(FsdPass& pass) {
  const FsDisplaySet& s = S();
  const FsBlk1& f = fsblk1;
  const NetPage* net = nullptr;
  for (const NetPage& n : kNetPages)
    if (n.code == pass.code) net = &n;
  if (net == nullptr || pass.refused) return;
  if (pass.code != 100 && s.iplanefsd == 3) return;
  if ((pass.code == 112 || pass.code == 122) && f.lslipfs == 0) return;
  // Trims the three-net pages only. Skipping great circles drops net 1 and plane-only data drop
  // net 3; with both, the poles in subplot 2 remain. Single-net pages ignore the skip setting, so
  // 120 still draws its planes.
  int j1 = 1, j2 = net->nnet;
  if (net->nnet == 3) {
    if (s.lskipgcfsd) j1 = 2;
    if (f.lplanefs != 0) j2 = 2;
  }
  auto type_of = [&](int j) { return net->ii01[j - 1] == 1 && f.lslipfs == 0 ? 4 : net->ii01[j - 1]; };
  if (pass.code == 100 && s.iplanefsd == 3) {
    // k serves twice: as the plane number given to the plotter and as the column of isubplt, so
    // each plane fills its own subplots.
    for (int k = 1; k <= f.nmultfs && k <= 2; ++k)
      for (int j = j1; j <= j2; ++j)
        fs2stepltc1(net->isubplt[j - 1][k - 1], k, s.iplotidfsd, type_of(j), s.icolorfsd, s.i1fsd, s.i2fsd);
    return;
  }
  // The plotter takes a number above nmultfs as every plane and one below 1 as the active plane;
  // 10 and 0 stand for these two cases.
  const int iplane = s.iplanefsd == 2 ? 10 : 0;
  for (int j = j1; j <= j2; ++j)
    fs2stepltc1(net->isubplt[j - 1][0], iplane, s.iplotidfsd, type_of(j), s.icolorfsd, s.i1fsd, s.i2fsd);
}

void fsdbeachballs(FsdPass& pass) {
  const FsDisplaySet& s = S();
  const FsBlk1& f = fsblk1;
  // Makes its own tests and does not read pass.refused. It demands exactly two planes, as both
  // sets of angles are handed over.
  if (pass.code != 130 || f.lslipfs == 0 || f.nmultfs != 2 || !beach_ball_type()) return;
  const int i1 = s.i1fsd;
  auto column = [i1](int j) { return fsblk1.rfs.col(j) + (i1 - 1); };
  // All arrays, labels included, start at the first displayed datum, so the declared size shrinks
  // by the same shift: from datum 11 on, pointers move by 10 and kMaxFs - 10 elements remain. The
  // angles go over in radians (iangle 0), and mode 0 runs the beach-ball menu.
  fpsbchbll(column(s.jazi(1)), column(s.jdip(1)), column(s.jrak(1)), column(s.jazi(2)), column(s.jdip(2)),
            column(s.jrak(2)), fsblk2.cfs.data() + (i1 - 1), kMaxFs + 1 - i1, s.nfsd, 32, 0, 0, 21);
}

}  // namespace qov
