// Fault data output (main menu 101): the output menu with the formats of the
// current type, the output file's name, opening and closing, and the write report.
#include <string>
#include <string_view>

#include "dialog/dialog.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr std::string_view kName = "fswrite    ", kVers = " 9.1", kDate = "2020-09-24";
constexpr std::string_view kDashes43 = "-------------------------------------------";
constexpr int kUnit = 55;

// An output file is open on unit 55 (between a write and its close).
bool loutfs = false;

void tline(std::initializer_list<fio::Item> items) { fio::write(iocom.iunstdout, "(3(1x,a))", items); }
void nline(std::string_view label, int value) { fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {label, value}); }

void type_lines() {
  const FsBlk1& b = fsblk1;
  tline({"DATA TYPE NAME =", fsblk2.typfsnam(b.itypfs)});
  nline("DATA TYPE ID   =", b.idtypfs(b.itypfs));
  nline("DATA TYPE INDEX=", b.itypfs);
}

void refuse_type() {
  warninghead(kName, kVers, kDate);
  type_lines();
  tline({"CANNOT WRITE THIS DATA TYPE"});
  tline({"====> VERIFY DATA TYPE"});
  tline({"OUTPUT FILE HAS NOT BEEN WRITTEN"});
  tline({"====> DATA ARE UNSAVED"});
  tline({"====> EXITING WITHOUT SAVING DATA"});
  warningtail00();
}

void refuse_format() {
  warninghead(kName, kVers, kDate);
  type_lines();
  tline({"FORMAT NAME    =", fsblk2.fmtfsnam(fsblk1.ifmtoutfs)});
  nline("FORMAT INDEX   =", fsblk1.ifmtoutfs);
  tline({"CANNOT WRITE THIS FORMAT"});
  tline({"==> NO ACTION"});
  tline({"OUTPUT FILE HAS NOT BEEN WRITTEN"});
  tline({"====> DATA ARE UNSAVED"});
  warningtail00();
}

void show_menu(const FText<97>& filoutfs) {
  const FsBlk1& b = fsblk1;
  const int u = iocom.iunstdout;
  submenuhead(kName, kVers, kDate);
  tline({kDashes43});
  tline({"FAULT DATA OUTPUT"});
  tline({kDashes43});
  tline({"Output file name    :", filoutfs});
  int ilist = 0;
  fsstatus(ilist, u, 1);
  tline({kDashes43});
  tline({"Current format name :", fsblk2.fmtfsnam(b.ifmtoutfs)});
  fio::write(u, "(1x,a,1x,i6)", {"Current format index:", b.ifmtoutfs});
  tline({"modify data format:"});
  tline({"Format............................Command"});
  for (int k = 1; k <= b.nfmtfs; ++k) fio::write(u, "(1x,a36,'...',i2)", {fsblk2.fmtfsnam(k), k});
  tline({kDashes43});
  tline({"INFORMATION ON FORMATS  ..............900"});
  tline({"SET UP IS OK ==> WRITE TO FILE ......1000"});
  tline({"EXIT...................................99"});
  menutail();
}

void format_information() {
  tline({kDashes43});
  tline({"FORMAT ABBREVIATIONS:"});
  tline({"SD       = Strike,Dip"});
  tline({"SDR      = Strike,Dip,Rake"});
  tline({"SDRSD    = Strike,Dip,Rake,Strike,Dip"});
  tline({"2(SDR)   = 2(Strike,Dip,Rake)"});
  tline({"2(SRD)SD = 2(Strike,Dip,Rake),Strike,Dip"});
  tline({"2(SDR)3C = 2(Strike,Dip,Rake),X,Y,Z"});
  tline({kDashes43});
}

void close_output(const FText<97>& filoutfs) {
  outfclose(kUnit, filoutfs.sv(), kName, kVers, kDate);
  loutfs = false;
}

// Answer 1000; returns the next default command (command: the current one).
int write_block(FText<97>& filoutfs, int command) {
  const FsBlk1& b = fsblk1;
  const int id = b.idtypfs(b.itypfs);
  std::string_view suffix;
  bool writable = false;
  fsoutformats(id, b.ifmtoutfs, nullptr, &suffix, &writable);
  if (!writable) {
    refuse_format();
    return command;
  }

  if (loutfs) {
    warninghead(kName, kVers, kDate);
    tline({"output file", trimmed(filoutfs.sv()), "is already opened"});
    tline({"==>  data will be appended to it"});
    warningtail00();
  } else {
    filoutfs = std::string(trimmed(fsblk2.filfs.sv())) + std::string(trimmed(suffix));
    int ier = 0;
    opef2(filoutfs, "fault data output", kUnit, "new", 0, ier);
    if (ier != 0) {
      warninghead(kName, kVers, kDate);
      tline({"OUTPUT FILE HAS NOT BEEN WRITTEN"});
      tline({"====> DATA ARE UNSAVED"});
      warningtail00();
      return 1000;
    }
    loutfs = true;
  }

  int ier = 0;
  fswriteblock(id, b.ifmtoutfs, kUnit, ier);
  bool still_open = true;
  if (ier != 0 || !outfpush(kUnit, still_open)) {
    outffail(kUnit, filoutfs.sv(), kName, kVers, kDate);
    loutfs = false;
    return 99;
  }
  loutfs = still_open;

  submenuhead(kName, kVers, kDate);
  tline({"OUTPUT FILE NAME =", filoutfs});
  tline({"WRITING COMPLETED"});
  fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"NUMBER OF SAVED DATA =", b.nfs});
  tline({kDashes43});
  if (loutfs) {
    bool yes = true;
    int ierr = 0;
    inlogicdef(yes, "close output file", true, ierr);
    if (yes) close_output(filoutfs);
  } else {
    tline({"output file", trimmed(filoutfs.sv()), "closed"});
  }
  menutail();
  return 99;
}

}  // namespace

void fswrite0(int inter) {
  FsBlk1& b = fsblk1;
  if (inter == 4 || inter == 5) {
    submenuhead(kName, kVers, kDate);
    tline({"INITIALIZING FAULT DATA OUTPUT"});
    loutfs = false;
    b.ifmtoutfs = 1;
    return;
  }

  const int id = b.idtypfs(b.itypfs);
  const int nf = fsoutformats(id);
  b.nfmtfs = nf;
  for (int k = 1; k <= nf; ++k) {
    std::string_view name;
    fsoutformats(id, k, &name);
    fsblk2.fmtfsnam(k) = name;
  }
  if (nf == 0) {
    refuse_type();
    return;
  }
  if (b.ifmtoutfs < 1 || b.ifmtoutfs > nf) b.ifmtoutfs = 1;
  FText<97> filoutfs = "qov_fs.txt";
  int command = 1000;

  while (true) {
    show_menu(filoutfs);
    int ichoice = 0, ierr = 0;
    inintegdef(ichoice, "command", command, ierr);
    if (ichoice == 99) break;
    if (ichoice >= 1 && ichoice <= nf) {
      b.ifmtoutfs = ichoice;
      command = 1000;
    } else if (ichoice == 900) {
      format_information();
      command = 1000;
    } else if (ichoice == 1000) {
      command = write_block(filoutfs, command);
    } else {
      warninghead(kName, kVers, kDate);
      tline({"UNKNOWN ANSWER !"});
      tline({"==> BACK TO MENU WITHOUT ACTION"});
      warningtail00();
      command = 1000;
    }
  }
  if (loutfs) {
    submenuhead(kName, kVers, kDate);
    close_output(filoutfs);
    menutail();
  }
}

}  // namespace qov
