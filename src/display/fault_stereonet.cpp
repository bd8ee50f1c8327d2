// Fault stereonets: poles, slips and great circles of a range of fault data
// on one net, coloured by plane or by a data column, over one or several subplots.
#include <algorithm>
#include <string>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "display/display.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kLtc1{"fs2stepltc1", " 5.0", "2016-05-26"}, kLtc2{"fs2stepltc2", " 5.0", "2016-05-26"},
    kLtc3{"fs2stepltc3", " 5.0", "2016-05-26"};

// Frame label text of each plot type.
constexpr std::string_view kTypeLabel[4] = {"FAULT+SLIP", "POLES", "SLIPS", "PLANES"};

void intline(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }

// One call of a plotter, whatever its variant: the single-net routines are
// the multi-subplot one with one subplot of subplot type 1.
struct NetCall {
  const RoutineIdent* who;
  const int* iasubplt;
  int nsub, iplane, ifsid, itype, icolor, jcolor, isubtype, jsub, ifirst, ilast;
  bool by_column;  // colour code 2 is known (not to the single-colour plotter)
};

// The checks of the data type, the plot type and the slip; false: nothing to draw.
bool check_type(const NetCall& c, int& itype) {
  const FsBlk1& f = fsblk1;
  const std::string name = fsblk2.typfsnam(f.itypfs).str();
  if (f.lslipfs == 0 && f.lplanefs == 0) {
    c.who->warning();
    line("Data name =", name);
    intline("Data ID   =", f.idtypfs(f.itypfs));
    line("CANNOT DISPLAY THIS DATA TYPE");
    line("===> EXITING WITHOUT ACTION");
    warningtail00();
    return false;
  }
  itype = c.itype;
  if (itype < 1 || itype > 4) {
    c.who->warning();
    intline("Plot type   =", itype);
    line("UNKNOWN TYPE");
    line("===> REPLACING BY");
    itype = 1;
    intline("Plot type   =", itype);
    warningtail00();
  }
  if ((itype == 1 || itype == 3) && f.lslipfs == 0) {
    c.who->warning();
    intline("Plot type =", itype);
    line("Data name =", name);
    intline("Data ID   =", f.idtypfs(f.itypfs));
    line("CANNOT DISPLAY SLIP FOR THIS DATA TYPE");
    line("===> REPLACING BY");
    itype = 4;
    intline("Plot type   =", itype);
    warningtail00();
  }
  return true;
}

// The subplot checks of the multi-subplot plotter; false: the call ends.
bool check_subplots(const NetCall& c, int& isubtype) {
  isubtype = c.isubtype;
  if (c.nsub < 1) {
    c.who->error();
    intline("Number of subplots =", c.nsub);
    line("Need number of subplots > 0");
    line("===> EXITING WITHOUT ACTION");
    errortail00();
    return false;
  }
  if (c.nsub == 1 && isubtype != 1) {
    c.who->error();
    intline("Number of subplots =", c.nsub);
    line("=> CAN ONLY HANDLE Subplot type = 1");
    intline("Subplot type =", isubtype);
    line("===> RESETTING TO");
    isubtype = 1;
    intline("Subplot type =", isubtype);
    errortail00();
  } else if (c.nsub > 1 && (isubtype < 1 || isubtype > 3)) {
    c.who->error();
    intline("Number of subplots =", c.nsub);
    intline("Subplot type =", isubtype);
    line("Subplot type in [1,3] REQUIRED");
    line("===> RESETTING TO");
    isubtype = 1;
    intline("Subplot type =", isubtype);
    errortail00();
  }
  return true;
}

void to_subplot(int k) { ssubplot(k, 1); }

// The net frame with its four corner labels in subplot k.
void frame(int k, int itype, int count) {
  to_subplot(k);
  srepstereo0(7);
  FText<15> text;
  int nchar = 0;
  intg2char(text, nchar, 6, count);
  FText<15> ntext(std::string("N = ") + std::string(text.trimmed()));
  FText<15> ttext(kTypeLabel[itype - 1]);
  FText<80> title = fsblk2.titfs, file = fsblk2.filfs;
  int on = 1, label = 4;
  srepstereolabel1(ttext, on, label, 1);
  on = 1, label = 5;
  srepstereolabel1(title, on, label, 1);
  on = 1, label = 6;
  srepstereolabel1(file, on, label, 1);
  on = 1, label = 3;
  srepstereolabel1(ntext, on, label, 1);
  repstereo();
}

struct Colours {
  int fill = 0, text = 0, line = 0;
  void save() {
    sfillcolor(fill, 3);
    stextcolor(text, 3);
    slinecolor(line, 3);
  }
  void restore() const {
    int f = fill, t = text, l = line;
    sfillcolor(f, 1);
    stextcolor(t, 1);
    slinecolor(l, 1);
  }
};

void plane_colour(int p) {
  int f = fsblk1.icolornpfs(p), t = f, l = f;
  sfillcolor(f, 1);
  stextcolor(t, 1);
  slinecolor(l, 1);
}

// Rows first..last of column j of ifs.
const int* icolumn(int j, int ifirst) { return fsblk1.ifs.col(j) + (ifirst - 1); }

// One pole (icol 3) or slip (icol 1) pass of plane p with the symbol pair
// entries k1, k1 + 1 of isymbfs.
void vector_pass(const NetCall& c, int isubtype, int p, int icol, int k1) {
  FsBlk1& f = fsblk1;
  const int n = c.ilast - c.ifirst + 1;
  int istd = f.isymbfs(k1), ialt = f.isymbfs(k1 + 1);
  sdspaxsymb(istd, ialt, 1);
  if (c.icolor == 1) plane_colour(p);
  if (isubtype == 2) to_subplot(c.iasubplt[p - 1]);
  float* x = f.rfs.col(10) + (c.ifirst - 1);
  float* y = f.rfs.col(11) + (c.ifirst - 1);
  int* ihemi = f.ifs.col(2) + (c.ifirst - 1);
  spmg2cc(x, y, ihemi, fseg(p) + 9 * (c.ifirst - 1), n, icol);
  const int* ids = icolumn(f.ividfs >= 1 ? fscol(f.ividfs) : 1, c.ifirst);
  if (isubtype != 3) {
    if (c.ifsid == 1) daxi1(x, y, ihemi, ids, n);
    else dax1(x, y, ihemi, n);
    return;
  }
  if (n < 1) return;
  const int* isub = icolumn(c.jsub, c.ifirst);
  int current = isub[0];
  to_subplot(current);
  for (int i = 0; i < n; ++i) {
    if (isub[i] != current) {
      current = isub[i];
      to_subplot(current);
    }
    if (c.ifsid == 1) daxi1(x + i, y + i, ihemi + i, ids + i, 1);
    else dax1(x + i, y + i, ihemi + i, 1);
  }
}

// The great circles of plane p.
void circle_pass(const NetCall& c, int isubtype, int p) {
  const int n = c.ilast - c.ifirst + 1;
  Arr<int, 1000> flags;  // hemisphere flags of one circle's points
  const float* frames = fseg(p) + 9 * (c.ifirst - 1);
  if (isubtype == 2) to_subplot(c.iasubplt[p - 1]);
  if (c.icolor == 2 && c.by_column) {
    const int* colours = icolumn(c.jcolor, c.ifirst);
    if (isubtype == 3) dspmg2gcclrs(flags.data(), colours, icolumn(c.jsub, c.ifirst), frames, n, 3);
    else dspmg2gcclr(flags.data(), colours, frames, n, 3);
    return;
  }
  if (c.icolor == 1) {
    int l = fsblk1.icolornpfs(p);
    slinecolor(l, 1);
  }
  if (isubtype == 3) dspmg2gcs(flags.data(), icolumn(c.jsub, c.ifirst), frames, n, 3);
  else dspmg2gc(flags.data(), frames, n, 3);
}

void plot_nets(NetCall c) {
  int itype = 1, isubtype = 1;
  if (!check_type(c, itype)) return;
  const FsBlk1& f = fsblk1;
  int p1 = c.iplane, p2 = c.iplane;
  if (c.iplane < 1) p1 = p2 = f.iactfs;
  else if (c.iplane > f.nmultfs) p1 = 1, p2 = f.nmultfs;
  if (!check_subplots(c, isubtype)) return;
  // The rows lie in the data set, whatever the caller asked.
  c.ifirst = std::max(c.ifirst, 1);
  c.ilast = std::min(c.ilast, kMaxFs);
  const int n = std::max(0, c.ilast - c.ifirst + 1);
  c.ilast = c.ifirst + n - 1;
  for (int k = 0; k < c.nsub; ++k) frame(c.iasubplt[k], itype, n * (p2 - p1 + 1));
  Colours saved;
  const bool keep = c.icolor == 1 || (c.icolor == 2 && c.by_column);
  if (keep) saved.save();
  if (c.nsub > 1) to_subplot(c.iasubplt[0]);
  if (itype == 2)
    for (int p = p1; p <= p2; ++p) vector_pass(c, isubtype, p, 3, 8 * p - 5);
  if (itype == 1 || itype == 3)
    for (int p = p1; p <= p2; ++p) vector_pass(c, isubtype, p, 1, itype == 1 ? 8 * p - 7 : 8 * p - 3);
  if (itype == 1 || itype == 4) {
    int npgc = 40;
    sdspgc(npgc, 1);
    for (int p = p1; p <= p2; ++p) circle_pass(c, isubtype, p);
  }
  if (keep) saved.restore();
}

}  // namespace

void fs2stepltc1(int isub, int iplane, int ifsid, int itype, int icolor, int ifirst, int ilast) {
  plot_nets({&kLtc1, &isub, 1, iplane, ifsid, itype, icolor, 1, 1, 1, ifirst, ilast, false});
}

void fs2stepltc2(int isub, int iplane, int ifsid, int itype, int icolor, int jcolor, int ifirst, int ilast) {
  plot_nets({&kLtc2, &isub, 1, iplane, ifsid, itype, icolor, jcolor, 1, 1, ifirst, ilast, true});
}

void fs2stepltc3(const int* iasubplt, int nsub, int iplane, int ifsid, int itype, int icolor, int jcolor, int isubtype,
                 int jsub, int ifirst, int ilast) {
  plot_nets({&kLtc3, iasubplt, nsub, iplane, ifsid, itype, icolor, jcolor, isubtype, jsub, ifirst, ilast, true});
}

}  // namespace qov
