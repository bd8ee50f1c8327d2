// Fault data output (main menu 101): the output menu with the formats of the
// current type, the output file's name, opening and closing, and the write report.
#include <string>
#include <string_view>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr int kUnit = 55;

// An output file is open on unit 55 (between a write and its close).
bool loutfs = false;

void nline(std::string_view label, int value) { fio::write(iocom.iunstdout, "(1x,a,1x,i3)", {label, value}); }

void type_lines() {
  const FsBlk1& b = fsblk1;
  line("DATA TYPE NAME =", fsblk2.typfsnam(b.itypfs));
  nline("DATA TYPE ID   =", b.idtypfs(b.itypfs));
  nline("DATA TYPE INDEX=", b.itypfs);
}

void refuse_format() {
  kFsWrite.warning();
  type_lines();
  line("FORMAT NAME    =", fsblk2.fmtfsnam(fsblk1.ifmtoutfs));
  nline("FORMAT INDEX   =", fsblk1.ifmtoutfs);
  line("CANNOT WRITE THIS FORMAT");
  line("==> NO ACTION");
  line("OUTPUT FILE HAS NOT BEEN WRITTEN");
  line("====> DATA ARE UNSAVED");
  warningtail00();
}

// Output file name: "qov_fs.txt" at each entry (shown only), then the name of
// the file written.
constinit FText<97> filoutfs;

const OutfFile kOut{kFsWrite, "fault data output", kUnit, filoutfs.c, 97, &loutfs};

void status() {
  int ilist = 0;
  fsstatus(ilist, iocom.iunstdout, 1);
}

void show_menu() {
  const FsBlk1& b = fsblk1;
  outfshowmenu(kOut, "FAULT DATA OUTPUT", status, fsblk2.fmtfsnam.data(), b.nfmtfs, b.ifmtoutfs, "(1x,a,1x,i6)");
}

void format_information() {
  line(dashes(43));
  line("FORMAT ABBREVIATIONS:");
  line("SD       = Strike,Dip");
  line("SDR      = Strike,Dip,Rake");
  line("SDRSD    = Strike,Dip,Rake,Strike,Dip");
  line("2(SDR)   = 2(Strike,Dip,Rake)");
  line("2(SRD)SD = 2(Strike,Dip,Rake),Strike,Dip");
  line("2(SDR)3C = 2(Strike,Dip,Rake),X,Y,Z");
  line(dashes(43));
}

int write_current(int iunit, int& ier) {
  return fswriteblock(fsblk1.idtypfs(fsblk1.itypfs), fsblk1.ifmtoutfs, iunit, ier);
}

// Answer 1000; returns the next default command (command: the current one).
int write_block(int command) {
  const FsBlk1& b = fsblk1;
  std::string_view suffix;
  bool writable = false;
  fsoutformats(b.idtypfs(b.itypfs), b.ifmtoutfs, nullptr, &suffix, &writable);
  if (!writable) {
    refuse_format();
    return command;
  }
  const std::string name = std::string(trimmed(fsblk2.filfs.sv())) + std::string(trimmed(suffix));
  return outfwrite(kOut, name, write_current);
}

}  // namespace

void fswrite0(int inter) {
  FsBlk1& b = fsblk1;
  if (inter == 4 || inter == 5) {
    kFsWrite.head();
    line("INITIALIZING FAULT DATA OUTPUT");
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
    outfrefusetype(kOut, fsblk2.typfsnam(b.itypfs).sv(), id, b.itypfs, "(1x,a,1x,i3)");
    return;
  }
  if (b.ifmtoutfs < 1 || b.ifmtoutfs > nf) b.ifmtoutfs = 1;
  filoutfs = "qov_fs.txt";
  outfmenu(kOut, b.ifmtoutfs, nf, show_menu, format_information, write_block);
}

}  // namespace qov
