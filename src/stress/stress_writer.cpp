// Stress tensor data output (main menu 201): the output menu, the file name
// and its opening, the write of a table with its report, and the closing.
#include <string>
#include <string_view>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

constexpr std::string_view kName = "sttwrite   ", kVers = " 6.1", kDate = "2020-09-24";
constexpr std::string_view kDashes43 = "-------------------------------------------";
constexpr int kUnit = 56;

// An output table is open on unit 56 (between a write and its close).
bool loutopen = false;

void tline(std::initializer_list<fio::Item> items) { fio::write(iocom.iunstdout, "(3(1x,a))", items); }
void iline(std::initializer_list<fio::Item> items) { fio::write(iocom.iunstdout, "(3(1x,a,1x,i4))", items); }

void refuse_type() {
  const SttBlk1& b = sttblk1;
  warninghead(kName, kVers, kDate);
  tline({"DATA TYPE NAME =", sttblk2.typsttnam(b.itypstt)});
  iline({"DATA TYPE ID   =", b.idtypstt(b.itypstt)});
  iline({"DATA TYPE INDEX=", b.itypstt});
  tline({"CANNOT WRITE THIS DATA TYPE"});
  tline({"====> VERIFY DATA TYPE"});
  tline({"OUTPUT FILE HAS NOT BEEN WRITTEN"});
  tline({"====> DATA ARE UNSAVED"});
  tline({"====> EXITING WITHOUT SAVING DATA"});
  warningtail00();
}

void show_menu(const FText<95>& filoutstt) {
  const SttBlk1& b = sttblk1;
  const SttBlk2& t = sttblk2;
  const int u = iocom.iunstdout;
  submenuhead(kName, kVers, kDate);
  tline({kDashes43});
  tline({"STRESS TENSOR DATA OUTPUT"});
  tline({kDashes43});
  tline({"Output file name    :", filoutstt});
  int ilist = 0;
  sttdatastatus(ilist, u, 1);
  tline({kDashes43});
  tline({"Current format name :", t.fmtsttnam(b.ifmtoutstt)});
  iline({"Current format index:", b.ifmtoutstt});
  tline({"modify data format:"});
  tline({"Format............................Command"});
  for (int i = 1; i <= b.nfmtstt; ++i) fio::write(u, "(1x,a36,'...',i2)", {t.fmtsttnam(i), i});
  tline({kDashes43});
  tline({"INFORMATION ON FORMATS  ..............900"});
  tline({"SET UP IS OK ==> WRITE TO FILE ......1000"});
  tline({"EXIT...................................99"});
  menutail();
}

void format_information() {
  tline({kDashes43});
  tline({"FORMAT ABBREVIATIONS:"});
  tline({"3ER      = 3(Euler's angles),r0"});
  tline({"3ER2C    = 3(Euler's angles),r0,x,y"});
  tline({"3ER3C    = 3(Euler's angles),r0,x,y,z"});
  tline({"3(AP)R   = 3(azimuth, plunge),r0"});
  tline({"3(AP)R2C = 3(azimuth, plunge),r0,x,y"});
  tline({kDashes43});
}

// Closes the table file with its line.
void close_output(const FText<95>& filoutstt) {
  outfclose(kUnit, filoutstt.sv(), kName, kVers, kDate);
  loutopen = false;
}

// Answer 1000; returns the next default command.
int write_table(FText<95>& filoutstt) {
  const SttBlk1& b = sttblk1;
  std::string_view suffix;
  sttoutformats(b.idtypstt(b.itypstt), b.ifmtoutstt, nullptr, &suffix);
  if (!loutopen) {
    filoutstt = std::string(trimmed(sttblk2.filstt.sv())) + std::string(trimmed(suffix));
    int ier = 0;
    opef2(filoutstt, "stress data output", kUnit, "new", 0, ier);
    if (ier != 0) {
      warninghead(kName, kVers, kDate);
      tline({"OUTPUT FILE HAS NOT BEEN WRITTEN"});
      tline({"====> DATA ARE UNSAVED"});
      warningtail00();
      return 1000;
    }
    loutopen = true;
  } else {
    warninghead(kName, kVers, kDate);
    tline({"output file", trimmed(filoutstt.sv()), "is already opened"});
    tline({"==>  data will be appended to it"});
    warningtail00();
  }

  int ier = 0;
  sttwritetab(kUnit, '\t', ier);
  bool still_open = true;
  if (ier != 0 || !outfpush(kUnit, still_open)) {
    outffail(kUnit, filoutstt.sv(), kName, kVers, kDate);
    loutopen = false;
    return 99;
  }
  loutopen = still_open;

  submenuhead(kName, kVers, kDate);
  tline({"OUTPUT FILE NAME =", filoutstt});
  tline({"WRITING COMPLETED"});
  fio::write(iocom.iunstdout, "(3(1x,a,1x,i6))", {"NUMBER OF SAVED DATA =", b.nstt});
  tline({kDashes43});
  if (loutopen) {
    bool yes = true;
    int ierr = 0;
    inlogicdef(yes, "close output file", true, ierr);
    if (yes) close_output(filoutstt);
  } else {
    tline({"output file", trimmed(filoutstt.sv()), "closed"});
  }
  menutail();
  return 99;
}

}  // namespace

void sttwrite0(int inter) {
  SttBlk1& b = sttblk1;
  if (inter == 4 || inter == 5) {
    submenuhead(kName, kVers, kDate);
    tline({"INITIALIZING STRESS TENSOR DATA OUTPUT"});
    loutopen = false;
    b.ifmtoutstt = 1;
    return;
  }

  const int id = b.idtypstt(b.itypstt);
  const int nf = sttoutformats(id);
  if (nf == 0) {
    refuse_type();
    return;
  }
  b.nfmtstt = nf;
  for (int k = 1; k <= nf; ++k) {
    std::string_view name;
    sttoutformats(id, k, &name);
    sttblk2.fmtsttnam(k) = name;
  }
  if (b.ifmtoutstt < 1 || b.ifmtoutstt > nf) b.ifmtoutstt = 1;
  FText<95> filoutstt = "qov.stt.dat";
  int command = 1000;

  while (true) {
    show_menu(filoutstt);
    int ichoice = 0, ierr = 0;
    inintegdef(ichoice, "command", command, ierr);
    if (ichoice == 99) break;
    if (ichoice >= 1 && ichoice <= nf) {
      b.ifmtoutstt = ichoice;
      command = 1000;
    } else if (ichoice == 900) {
      format_information();
      command = 1000;
    } else if (ichoice == 1000) {
      command = write_table(filoutstt);
    } else {
      warninghead(kName, kVers, kDate);
      tline({"UNKNOWN ANSWER !"});
      tline({"==> BACK TO MENU WITHOUT ACTION"});
      warningtail00();
      command = 1000;
    }
  }
  if (loutopen) {
    submenuhead(kName, kVers, kDate);
    close_output(filoutstt);
    menutail();
  }
}

}  // namespace qov
