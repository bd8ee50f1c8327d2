// Stress tensor data input (main menu 200): the input formats of each stress
// type, the input menu, the read of a file into the set and the data reset.
#include <string>
#include <string_view>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "platform/table_text.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

SttReadPar sttreadpar;

namespace {

constexpr std::string_view kDashed41 = "- - - - - - - - - - - - - - - - - - - - -";

struct InputFormat {
  int id;              // stress type id
  TableText<36> name;  // format name as listed
  int nvar;            // variables of a column table; 0: read by sttreadfix
};

// The input formats of each readable type, in menu order.
constexpr InputFormat kFormats[] = {
    {200, "3ER: theta,phi,psi,r0", 4},
    {202, "3ER2C: theta,phi,psi,r0,x,y", 6},
    {203, "3ER3C: theta,phi,psi,r0,x,y,z", 7},
    {250, "3(AP)R: a1,p1,a2,p2,a3,p3,r0", 7},
    {250, "2(AP)-PT: a1,p1,a3,p3", 0},
    {252, "3(AP)R2C: a1,p1,a2,p2,a3,p3,r0,x,y", 9},
    {253, "3(AP)R3C:a1,p1,a2,p2,a3,p3,r0,x,y,z", 10},
    {253, "CMT-ndk-PBT", 0},
    {253, "CMT-dek-PBT", 0},
    {253, "2(AP)3C-PT: a1,p1,a3,p3,x,y,z", 0},
};

// The set as it was before a read, given back when the read is given up
// before any record was read.
SttBlk1 saved1;
constinit SttBlk2 saved2;  // laid out at compile time: no start-up work

void cline(std::initializer_list<fio::Item> items) { fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", items); }

// Variables of format ifmt of type id (0 for the formats sttreadfix reads,
// -1 for none).
int format_nvar(int id, int ifmt) {
  int n = 0;
  for (const InputFormat& f : kFormats) {
    if (f.id == id && ++n == ifmt) return f.nvar;
  }
  return -1;
}

// Fills nfmtstt and fmtsttnam with the formats of type id; returns their
// number (0: the type cannot be read and the list is left alone).
int build_format_list(int id) {
  int n = 0;
  for (const InputFormat& f : kFormats) {
    if (f.id == id) ++n;
  }
  if (n == 0) return 0;
  n = 0;
  for (const InputFormat& f : kFormats) {
    if (f.id == id) sttblk2.fmtsttnam(++n) = f.name;
  }
  sttblk1.nfmtstt = n;
  return n;
}

void type_dialog(int& selidx, int& selid) {
  typeselect1(selidx, selid, "STRESS TENSOR", sttblk2.typsttnam, sttblk1.idtypstt, sttblk1.ntypstt, 25, 1, 0);
}

// A readable selected type with its format list.
void select_readable(int& selidx, int& selid) {
  while (build_format_list(selid) == 0) {
    kSttRead.warning();
    typestatus1("CANNOT READ", "STRESS TENSOR", sttblk2.typsttnam(selidx).sv(), selid, selidx, sttblk1.ntypstt,
                iocom.iunstdout, 3);
    if (sttblk1.lshstt != 0) {
      line("CANNOT DEAL WITH Sv, Sh INPUT");
      line("=> USE SAME DATA FILE");
      line("=> BUT DO NOT READ Sv, Sh");
    } else {
      line("===> VERIFY DATA TYPE");
    }
    warningtail00();
    type_dialog(selidx, selid);
  }
  if (sttblk1.ifmtinstt > sttblk1.nfmtstt || sttblk1.ifmtinstt < 1) sttblk1.ifmtinstt = 1;
}

void show_menu(int selidx, int selid) {
  const SttBlk1& b = sttblk1;
  const SttBlk2& t = sttblk2;
  const int u = iocom.iunstdout;
  kSttRead.head();
  if (!iocom.lwito(2)) return;
  typestatus1("CURRENTLY LOADED", "STRESS TENSOR", t.typsttnam(b.itypstt).sv(), b.idtypstt(b.itypstt), b.itypstt,
              b.ntypstt, u, 3);
  cline({"Currently stored", b.nstt, "data"});
  line(dashes(43));
  line("I - DATA TYPE");
  line(dashes(43));
  line("CURRENT DEFAULT TYPE:");
  typestatus1("", "STRESS TENSOR", t.typsttnam(selidx).sv(), selid, selidx, b.ntypstt, u, 5);
  cline({"Can read at most", kSttMax, "data lines"});
  line(kDashed41);
  line("CHANGE TYPE ..........................100");
  line(dashes(43));
  line("II - DATA FORMAT");
  line(dashes(43));
  line("CURRENT DEFAULT FORMAT:");
  line("Format name  :", t.fmtsttnam(b.ifmtinstt));
  cline({"Format index :", b.ifmtinstt});
  line(kDashed41);
  line("CHANGE FORMAT                     Command");
  for (int k = 1; k <= b.nfmtstt; ++k) fio::write(u, "(1x,a35,'....',i2)", {t.fmtsttnam(k), k});
  if (selid == 253 && (b.ifmtinstt == 2 || b.ifmtinstt == 3)) {
    line(dashes(43));
    fio::write(u, "(1x,a,1x,g8.3)", {"Arbitrary value for r0 .........200", sttreadpar.r0arb});
  }
  line(dashes(43));
  line("TYPE+FORMAT OK => READ FILE ...1000");
  line("EXIT ............................99");
  menutail();
}

// A read that did not complete: the set given back or reset to no data.
void give_back() {
  sttblk1 = saved1;
  sttblk2 = saved2;
}
void reset_to_none() {
  int id0 = 0;
  stttype(id0, 1);
}
constexpr DataReader kReader{kSttRead, give_back, reset_to_none};

// A column table's r0 must be a stress ratio: the first tensor whose r0 lies
// outside [0, 1] makes the read fail as an unreadable datum. false then.
bool r0_in_range() {
  const SttBlk1& b = sttblk1;
  const float* r0 = sttrcol(sttcol(b.ivr0stt));
  for (int i = 1; i <= b.nstt; ++i) {
    const float v = r0[i - 1];
    if (v >= 0.0f && v <= 1.0f) continue;
    kSttRead.error();
    fio::write(iocom.iunstdout, "(1x,a,1x,i0)", {"WHILE READING DATA NUMBER", i});
    fio::write(iocom.iunstdout, "(1x,a,1x,g15.8,1x,a)", {"r0 =", v, "outside [0,1]"});
    line("Input file", trimmed(sttblk2.filstt.sv()), "is closed");
    errortail00();
    return false;
  }
  return true;
}

// Answer 1000: the selected type becomes the set's type and the file is read.
void read_file(int selid) {
  SttBlk1& b = sttblk1;
  SttBlk2& t = sttblk2;
  saved1 = b;
  saved2 = t;
  int id = selid;
  stttype(id, 1);
  const FText<35> purpose(std::string(trimmed(t.typsttnam(b.itypstt).sv())) + " data input");
  const int nvar = format_nvar(b.idtypstt(b.itypstt), b.ifmtinstt);

  if (nvar > 0) {
    for (int i = 1; i <= nvar; ++i) b.jsttfcol(i) = i;
    int ier = 0, n = nvar;
    SttReadPar& p = sttreadpar;
    readreal6(ier, t.titstt, t.filstt, purpose.sv(), 12, p.ndispstt, p.iskipstt, p.ititlestt, p.iheadstt, b.jsttacol,
              b.jsttfcol, t.varsttnam, n, kSttMaxVar, b.rstt, t.rsttcolnam, b.nstt, b.nrcolstt, kSttMax, kSttRCol, 1,
              0);
    if (ier != 0) {
      readnotdone(kReader, readrealsetup.ldataread != 0);
      return;
    }
    if (readrealsetup.inodata != 0) {
      readnodata(kReader, t.filstt.sv(), readrealsetup.inodata);
      return;
    }
    if (b.lr0stt != 0 && !r0_in_range()) {
      readnotdone(kReader, true);
      return;
    }
    sttcompcolhead();
    sttcomptail();
    return;
  }
  int ier = 0;
  sttreadfix(kReader, ier);
  if (ier == 1 || ier == 2) readnotdone(kReader, ier == 1);
}

}  // namespace

void sttread0(int inter) {
  SttBlk1& b = sttblk1;
  if (inter == 4 || inter == 5) {
    kSttRead.head();
    line("INITIALIZING STRESS TENSOR DATA INPUT");
    b.nfmtstt = 1;
    b.ifmtinstt = 1;
    sttreadpar = SttReadPar{};
    return;
  }

  int selidx = b.itypstt;
  int selid = b.idtypstt(b.itypstt);
  if (selid == 0) {
    selid = 200;
    typeselect1(selidx, selid, "STRESS TENSOR", sttblk2.typsttnam, b.idtypstt, b.ntypstt, 25, 1, 1);
    b.ifmtinstt = 1;
  }
  select_readable(selidx, selid);

  while (true) {
    show_menu(selidx, selid);
    int ichoice = 0, ierr = 0;
    ininteg1(ichoice, "command", ierr);
    if (ichoice == 99) return;
    if (ichoice >= 1 && ichoice <= b.nfmtstt) {
      b.ifmtinstt = ichoice;
    } else if (ichoice == 100) {
      type_dialog(selidx, selid);
      select_readable(selidx, selid);
    } else if (ichoice == 200) {
      inrealvindef(sttreadpar.r0arb, "arbitrary r0 value", sttreadpar.r0arb, 0.0f, 1.0f, ierr);
    } else if (ichoice == 1000) {
      read_file(selid);
    } else {
      kSttRead.unknown_answer();
    }
  }
}

}  // namespace qov
