// Fault data input (main menu 100): the input formats of each fault data type,
// the input menu, the read sequence shared by every format and the data reset.
#include <string>
#include <string_view>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "platform/fortio.h"
#include "platform/table_text.h"
#include "runenv/runenv.h"

namespace qov {

FsReadPar fsreadpar;

namespace {

constexpr std::string_view kDashed41 = "- - - - - - - - - - - - - - - - - - - - -";
constexpr std::string_view kDashed43 = "- - - - - - - - - - - - - - - - - - - - - -";
constexpr std::string_view kNotYet = "not yet available";

// How a format is read.
enum class Path { Table, DipDirTable, Dek, Ndk, Fpfit, Hash, Gfcda, EtcFault, EtcPlane, EtcBedding, TrendPlunge, None };

struct InputFormat {
  int id;                 // fault type id
  TableText<36> name;  // format name as listed
  Path path;
  int variant = 0;        // Etchecopar and trend-plunge readers: their layout (1 or 2)
};

// The input formats of each type, in menu order (the row order is the format
// index).
constexpr InputFormat kFormats[] = {
    {100, "SDR: Strike,Dip,Rake", Path::Table},
    {100, kNotYet, Path::None},
    {100, "EM: Modified Etchecopar", Path::EtcFault, 2},
    {100, "EF: Original Etchecopar's faille", Path::EtcFault, 1},
    {100, "ADTP2I: Dip_dir,Dip,Trend,Plunge", Path::TrendPlunge, 1},
    {100, "DAPT2I: Dip,Dip_dir,Plunge,Trend", Path::TrendPlunge, 2},
    {110, "SDRH: Strike,Dip,Rake,Rake_error/2", Path::Table},
    {150, "SDRSD: Strike,Dip,Rake,Strike,Dip", Path::Table},
    {150, kNotYet, Path::None},
    {150, "EMB: Modified Etchecopar", Path::EtcBedding, 2},
    {300, "2(SDR): 2(Strike,Dip,Rake)", Path::Table},
    {300, "SDR: Strike,Dip,Rake", Path::Table},
    {300, "CMT-dek-NP", Path::Dek},
    {313, "2(SDR)3C: 2(Strike,Dip,Rake),X,Y,Z", Path::Table},
    {313, "SDR3C: Strike,Dip,Rake,X,Y,Z", Path::Table},
    {313, "CMT-dek-NP", Path::Dek},
    {313, "CMT-ndk-NP", Path::Ndk},
    {313, "FPFIT", Path::Fpfit},
    {313, "HASH", Path::Hash},
    {320, "2(SDR): 2(Strike,Dip,Rake)", Path::Table},
    {323, "2(SDR)3C: 2(Strike,Dip,Rake),X,Y,Z", Path::Table},
    {400, "SD: Strike,Dip", Path::Table},
    {400, "DA: Dip, Dip direction", Path::DipDirTable},
    {400, "EMP: Modified Etchecopar", Path::EtcPlane, 2},
    {400, "EFP: Original Etchecopar's faille", Path::EtcPlane, 1},
    {411, "SDC: Strike,Dip,Z", Path::Table},
    {411, "DAC: Dip,Dip direction,Z", Path::DipDirTable},
    {411, "GF-CDA: Z,Dip,Dip-dir", Path::Gfcda},
};

// The fault data set as it was before a read, given back when the read is
// given up before any record was read.
FsBlk1 saved1;
constinit FsBlk2 saved2;  // laid out at compile time: no start-up work

void cline(std::initializer_list<fio::Item> items) { fio::write(iocom.iunstdout, "(1x,a,1x,i6,1x,a)", items); }

// Fills fmtfsnam and nfmtfs with the formats of type id; returns their number.
int build_format_list(int id) {
  int n = 0;
  for (const InputFormat& f : kFormats) {
    if (f.id != id) continue;
    ++n;
    fsblk2.fmtfsnam(n) = f.name;
  }
  fsblk1.nfmtfs = n;
  return n;
}

const InputFormat* format_entry(int id, int ifmt) {
  int n = 0;
  for (const InputFormat& f : kFormats) {
    if (f.id != id) continue;
    if (++n == ifmt) return &f;
  }
  return nullptr;
}

// At the entry of the menu: a selected type that can be read, with its list of formats.
void select_readable(int& selidx, int& selid) {
  while (build_format_list(selid) == 0) {
    kFsRead.warning();
    typestatus1("CANNOT READ", "FAULT", fsblk2.typfsnam(selidx).sv(), selid, selidx, fsblk1.ntypfs,
                iocom.iunstdout, 3);
    line("===> CHANGE DATA TYPE TO READ");
    warningtail00();
    typeselect1(selidx, selid, "FAULT", fsblk2.typfsnam, fsblk1.idtypfs, fsblk1.ntypfs, 25, 1, 0);
  }
  if (fsblk1.ifmtinfs > fsblk1.nfmtfs || fsblk1.ifmtinfs < 1) fsblk1.ifmtinfs = 1;
}

void show_menu(int selidx, int selid) {
  const FsBlk1& b = fsblk1;
  const FsBlk2& t = fsblk2;
  const int u = iocom.iunstdout;
  kFsRead.head();
  if (!iocom.lwito(2)) return;
  typestatus1("CURRENTLY LOADED", "FAULT", t.typfsnam(b.itypfs).sv(), b.idtypfs(b.itypfs), b.itypfs, b.ntypfs, u, 3);
  cline({"Currently stored", b.nfs, "data"});
  line(dashes(43));
  line("I - DATA TYPE");
  line(dashes(43));
  line("CURRENT DEFAULT TYPE:");
  typestatus1("READY TO READ", "FAULT", t.typfsnam(selidx).sv(), selid, selidx, b.ntypfs, u, 5);
  cline({"Can read at most", kMaxFs, "data"});
  line(kDashed41);
  line("CHANGE TYPE ..........................100");
  line(dashes(43));
  line("II - DATA FORMAT");
  line(dashes(43));
  line("CURRENT DEFAULT FORMAT:");
  line("Format name  :", t.fmtfsnam(b.ifmtinfs));
  cline({"Format index :", b.ifmtinfs});
  line(kDashed41);
  line("CHANGE FORMAT                     Command");
  for (int k = 1; k <= b.nfmtfs; ++k) fio::write(u, "(1x,a35,'....',i2)", {t.fmtfsnam(k), k});
  line(dashes(43));
  line("TYPE+FORMAT OK => READ FILE .........1000");
  line("EXIT ..................................99");
  menutail();
}

// A read that did not complete: the set given back or reset to no data.
void give_back() {
  fsblk1 = saved1;
  fsblk2 = saved2;
}
void reset_to_none() {
  int id0 = 0;
  fstype(id0, 1);
}
constexpr DataReader kReader{kFsRead, give_back, reset_to_none};

// Closing report of the paths that opened the file themselves.
void closing_report() {
  fio::close(12);
  kFsRead.head();
  line("Input file", trimmed(fsblk2.filfs.sv()), "is closed");
  line("Title =", trimmed(fsblk2.titfs.sv()));
  cline({"Could read up to:", kMaxFs, "DATA"});
  cline({"Actually read   :", fsblk1.nfs, "DATA"});
  line(kDashed43);
}

// The error frame of a read that failed once the file was open, then the reset.
// iline > 0: the line of the file that is not one of a catalogue event.
void read_failed(std::string_view message, int iline = 0) {
  kFsRead.error();
  line(FText<35>(message));
  if (iline > 0) cmtnotevent(iline);
  fio::close(12);
  line("Input file", trimmed(fsblk2.filfs.sv()), "has been closed");
  errortail00();
  readnotdone(kReader, true);
}

// A file read record by record on unit 12 that yielded no datum: closed, the
// set kept, told as an empty file.
void nothing_read() { readnodataclose(kReader, 12, fsblk2.filfs.sv()); }

// The data file of the readers that take it record by record, opened on unit
// 12: false when it cannot be opened (the set given back) or holds no data
// (the set kept), each told by readnotdone or readempty.
bool open_data_file(std::string_view purpose) {
  int ier = 0;
  opef2(fsblk2.filfs, purpose, 12, "old", 0, ier);
  if (ier != 0) {
    readnotdone(kReader, false);
    return false;
  }
  return !readempty(kReader, 12, fsblk2.filfs.sv());
}

// Etchecopar and trend-plunge files: header set-up, title, header lines
// skipped, then the record reader of the format.
void read_line_file(const InputFormat& f, std::string_view purpose) {
  FsBlk1& b = fsblk1;
  FsBlk2& t = fsblk2;
  if (!open_data_file(purpose)) return;
  int ier = 0;
  const bool fixed_columns = f.variant == 1 && (f.path == Path::EtcFault || f.path == Path::EtcPlane);
  FsReadPar& h = fsreadpar;
  h.ndispfs = fixed_columns ? 2 : 3;
  h.iskipfs = fixed_columns ? 1 : 2;
  h.ititlefs = 1;
  h.iheadfs = fixed_columns ? 0 : 2;
  sfheader1(ier, h.ndispfs, h.iskipfs, h.ititlefs, h.iheadfs, t.filfs.sv(), 12, 0);
  // Nothing after the header lines (a title, a title and column names): no
  // datum, whatever they hold.
  if (!readanydata(12, h.iskipfs)) {
    nothing_read();
    return;
  }
  if (ier == 1) {
    read_failed("WHILE READING HEADER LINES");
    return;
  }
  getftitle1(ier, t.titfs, t.filfs.sv(), 12, h.ititlefs, 0);
  if (ier == 1) {
    read_failed("WHILE READING TITLE");
    return;
  }
  std::string rec;
  for (int k = 1; k <= h.iskipfs; ++k) {
    if (fio::read_record(12, rec) != fio::kOk) {
      read_failed("WHILE SKIPPING HEADER");
      return;
    }
  }

  const int p = b.iactfs;
  const int js = b.jfsacol(b.ivazi(p)), jd = b.jfsacol(b.ivdip(p)), jr = b.jfsacol(b.ivrak(p));
  const int jid = b.jfsacol(b.ividfs);
  int* ids = b.ifs.col(jid);
  int n = 0;
  switch (f.path) {
    case Path::EtcFault:
      retfs2ak(fsrcol(js), fsrcol(jd), fsrcol(jr), ids, kMaxFs, 12, ier, n, f.variant);
      break;
    case Path::EtcPlane:
      retfp2ak(fsrcol(js), fsrcol(jd), ids, kMaxFs, 12, ier, n, f.variant);
      break;
    case Path::EtcBedding:
      remfss02ak(fsrcol(js), fsrcol(jd), fsrcol(jr), fsrcol(b.jfsacol(b.ivazstratfs)),
                 fsrcol(b.jfsacol(b.ivdipstratfs)), ids, kMaxFs, 12, ier, n);
      break;
    default:
      rtpfs2ak(fsrcol(js), fsrcol(jd), fsrcol(jr), ids, n, ier, kMaxFs, 12, f.variant);
      break;
  }
  // The file ended before its first datum (cut short, and an EF or EFP file
  // then lacks its end record: ier 1), or the data ended there (an end record
  // first); the trend-plunge reader tells it apart from a file whose data it
  // rejected.
  if (f.path == Path::TrendPlunge ? ier == 3 : (ier == 0 || ier == 1) && n == 0) {
    nothing_read();
    return;
  }
  if (ier == 1) {
    kFsRead.warning();
    line("THE INPUT FILE CONTAINS ERRORS");
    line("DATA HAVE BEEN ALTERED TO RECOVER ERRORS");
    line("EXECUTION CONTINUES WITH ALTERED DATA");
    line("==> NEED TO CORRECT INPUT FILE");
    line("==>       AND RUN AGAIN");
    warningtail00();
  } else if (ier != 0) {
    read_failed("WHILE READING DATA");
    return;
  }
  b.nfs = n;

  t.ifscolnam(jid) = "ID_input";
  t.rfscolnam(js) = "Strike";
  t.rfscolnam(jd) = "Dip";
  if (b.lslipfs != 0) t.rfscolnam(jr) = "Rake";
  if (f.path == Path::EtcBedding) {
    t.rfscolnam(b.jfsacol(b.ivazstratfs)) = "Strike_Strati";
    t.rfscolnam(b.jfsacol(b.ivdipstratfs)) = "Dip_Strati";
  }
  closing_report();
  fsreadnorm(false, false, f.path != Path::TrendPlunge);
}

void read_sequence(int selidx, int selid) {
  FsBlk1& b = fsblk1;
  FsBlk2& t = fsblk2;
  const InputFormat* entry = format_entry(selid, b.ifmtinfs);
  const Path path = entry != nullptr ? entry->path : Path::None;
  if (path == Path::None) {
    // Nothing can be read with this format: the set stays as it is.
    kFsRead.warning();
    typestatus1("CANNOT READ", "FAULT", t.typfsnam(selidx).sv(), selid, selidx, b.ntypfs, iocom.iunstdout, 3);
    line("format    =", t.fmtfsnam(b.ifmtinfs));
    line("WITH THIS FORMAT");
    line("==> NO ACTION");
    warningtail00();
    return;
  }

  saved1 = b;
  saved2 = t;
  int id = selid;
  fstype(id, 1);
  const std::string purpose = std::string(trimmed(t.typfsnam(b.itypfs).sv())) + " data input";
  const FText<35> purpose35(purpose);

  if (path == Path::Table || path == Path::DipDirTable) {
    FsReadPar& h = fsreadpar;
    h = FsReadPar{};
    int ier = 0;
    bool lsecond = false;
    fsreadtable(ier, lsecond, h.ndispfs, h.iskipfs, h.ititlefs, h.iheadfs, purpose35.sv());
    if (ier == 3) {
      readnodata(kReader, t.filfs.sv(), readrealsetup.inodata);
      return;
    }
    if (ier != 0) {
      readnotdone(kReader, readrealsetup.ldataread != 0);
      return;
    }
    fsreadnorm(lsecond, true, true);
    return;
  }
  if (path == Path::EtcFault || path == Path::EtcPlane || path == Path::EtcBedding || path == Path::TrendPlunge) {
    read_line_file(*entry, purpose35.sv());
    return;
  }

  // Catalogue and depth-dip records: the file is opened here.
  if (!open_data_file(purpose35.sv())) return;
  t.titfs = t.filfs;
  int ier = 0, idatum = 0, iline = 0;
  switch (path) {
    case Path::Dek: fsreaddek(ier, idatum, iline); break;
    case Path::Ndk: fsreadndk(ier, idatum, iline); break;
    case Path::Fpfit: fsreadfpfit(ier, idatum); break;
    case Path::Hash: fsreadhash(ier, idatum); break;
    default: fsreadgfcda(ier, idatum); break;
  }
  if (ier != 0) {
    FText<21> number;
    int nchar = 0;
    intg2char(number, nchar, 21, idatum);
    read_failed(
        std::string("WHILE READING DATA NUMBER ") + std::string(number.sv().substr(0, static_cast<std::size_t>(nchar))),
        iline);
    return;
  }
  if (b.nfs == 0) {  // a catalogue cut inside its first event
    nothing_read();
    return;
  }
  closing_report();
  fsreadnorm(path == Path::Fpfit || path == Path::Hash, true, true);
}

}  // namespace

void fsread0(int inter) {
  FsBlk1& b = fsblk1;
  if (inter == 4 || inter == 5) {
    kFsRead.head();
    line("INITIALIZING FAULT DATA INPUT");
    b.nfmtfs = 1;
    b.ifmtinfs = 1;
    fsreadpar = FsReadPar{};
    return;
  }

  int selidx = b.itypfs;
  int selid = b.idtypfs(b.itypfs);
  if (selid == 0) {
    selid = 100;
    typeselect1(selidx, selid, "FAULT", fsblk2.typfsnam, b.idtypfs, b.ntypfs, 25, 1, 1);
    b.ifmtinfs = 1;
  }
  select_readable(selidx, selid);

  while (true) {
    show_menu(selidx, selid);
    int ichoice = 0, ierr = 0;
    ininteg1(ichoice, "command", ierr);
    if (ichoice == 99) return;
    if (ichoice >= 1 && ichoice <= b.nfmtfs) {
      b.ifmtinfs = ichoice;
    } else if (ichoice == 100) {
      typeselect1(selidx, selid, "FAULT", fsblk2.typfsnam, b.idtypfs, b.ntypfs, 25, 1, 0);
      select_readable(selidx, selid);
    } else if (ichoice == 1000) {
      read_sequence(selidx, selid);
      // The format list is shared with the fault writer: keep it the reader's.
      build_format_list(selid);
    } else {
      kFsRead.unknown_answer();
    }
  }
}

}  // namespace qov
