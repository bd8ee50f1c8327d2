// Result table writer: its modes, menu and questions, the opening, appending
// and closing of the file, and the run and output information sections.
#include <string>
#include <string_view>

#include "analysis/analysis.h"
#include "analysis/result_table.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "platform/ftext.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"fsxsttwrite", " 9.2", "2020-07-10"};
constexpr std::string_view kDefaultName = "fsxstt_out.txt";

// Kept for the run: the name of the result table file and its layout.
constinit FText<80> filfsxstt;
bool ltabfsxstt = true;

void tcount(std::string_view label, int n) { fio::write(iocom.iunstdout, "(1x,a,1x,i5)", {label, n}); }
std::string_view tf(bool v) { return v ? "T" : "F"; }

// The menu's option lines, in their order.
struct OptionLine {
  std::string_view heading;  // printed before the line when not empty
  std::string_view text;
};
constexpr OptionLine kOptionLines[] = {
    {"FAULT ON LINES, STRESS ON COLUMNS:", " Angular Error  ...................100"},
    {"", " Angular Error + fault  data ......101"},
    {"STRESS ON LINES, FAULT ON COLUMNS:", " Angular Error ....................200"},
    {"", " Angular Error + stress data ......201"},
    {"", " Angular Error + all available ....202"},
    {"COMBINATIONS:", " Both 100 + 200 ...................300"},
    {"", " Both 101 + 201 ...................301"},
    {"", " Both 101 + 202 ...................302"},
};

void show_menu(int nsttdone, int istt1, int istt2, int ifs1, int ifs2) {
  kIdent.head();
  line(dashes(43));
  line("READY TO WRITE RESULTS TO FILE");
  line("OUTPUT FILE NAME      :", trimmed(filfsxstt.sv()));
  line("OUTPUT FILE FORMAT:");
  line(" Tabulated ..........................1", tf(ltabfsxstt));
  line(" Printing ...........................1", tf(!ltabfsxstt));
  int ilist = 0;
  fsstatus(ilist, iocom.iunstdout, 1);
  line(dashes(43));
  line("FAULT DATA PARAMETERS");
  tcount("initial fault data    :", ifs1);
  tcount("final   fault data    :", ifs2);
  ilist = 0;
  sttdatastatus(ilist, iocom.iunstdout, 1);
  line(dashes(43));
  line("STRESS TENSORS PARAMETERS");
  tcount("initial stress tensor :", istt1);
  tcount("final   stress tensor :", istt2);
  float pct = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
  sfsinv4(pct, iftmg, ifp, iftm, iocom.iunstdout, 10);
  line(dashes(43));
  line("ANALYSIS PARAMETERS");
  tcount("Analysed up to tensor :", nsttdone);
  line(dashes(43));
  line("OUTPUT OPTIONS");
  for (const OptionLine& l : kOptionLines) {
    if (!l.heading.empty()) line(l.heading);
    line(l.text);
  }
  line(dashes(43));
  line("EXIT ...............................99");
  menutail();
}

// Opens a new result file (first write of a call) or says that the open one
// is appended to. false when no file could be opened.
bool open_or_append(bool& lopen) {
  if (lopen) {
    kIdent.warning();
    line("output file", trimmed(filfsxstt.sv()), "is already opened");
    line("==> data will be appended to it");
    warningtail00();
    rtab::rule('=');
    rtab::text({"APPENDED OUTPUT"});
    rtab::rule('=');
    return true;
  }
  int ier = 0;
  opef2(filfsxstt, "result output", rtab::kUnit, "new", 0, ier);
  if (ier != 0) {
    kIdent.warning();
    line("OUTPUT FILE HAS NOT BEEN WRITTEN");
    line("====> RESULTS ARE UNSAVED");
    warningtail00();
    return false;
  }
  lopen = true;
  rtab::write_ok();  // a fresh file: earlier failures do not count
  return true;
}

// The run and output information sections.
void information_sections(int iopt) {
  rtab::rule('=');
  rtab::text({"SOFTWARE/HARDWARE INFORMATION"});
  rtab::rule('=');
  scmndinfo(iopt);
  writeruninfo2(rtab::kUnit);
  rtab::rule('=');
  rtab::text({"OUTPUT INFORMATION"});
  rtab::rule('=');
  rtab::text({"Result output file    :", trimmed(filfsxstt.sv())});
  rtab::count("Output option         :", iopt);
  rtab::text({"Tabulated format      :", tf(ltabfsxstt)});
  rtab::rule('=');
}

// One write of option iopt (an output code) into the open file, then the
// completion lines; asks whether to close the file when `ask`. Returns false
// when the write failed (the file is then closed, and removed when `created`:
// opened by this write, it holds nothing written before).
bool write_option(int nsttdone, int istt1, int istt2, int ifs1, int ifs2, int iopt, bool ask, bool created,
                  bool& lopen) {
  rtab::Sections s;
  rtab::sections_of(iopt, s);
  const rtab::Layout lay = rtab::layout_of(ltabfsxstt, fsblk1.nfs, nsttdone);
  information_sections(iopt);
  rtab::fault_section(lay, ifs1, ifs2, s.fault_listing);
  rtab::tensor_section(lay, istt1, istt2, s.tensor_listing);
  rtab::misfit_section(lay, s, nsttdone, istt1, istt2, ifs1, ifs2);
  bool still_open = true;
  // Both are asked: the records are pushed out even after a failed write.
  const bool sections_written = rtab::write_ok();
  const bool pushed = outfpush(rtab::kUnit, still_open);
  const bool written = sections_written && pushed;
  if (!written) {
    kIdent.error();
    line("ERROR WHILE WRITING OUTPUT FILE");
    line("File name =", trimmed(filfsxstt.sv()));
    line("===> THE FILE IS INCOMPLETE");
    line("====> RESULTS ARE UNSAVED");
    outfabandon(rtab::kUnit, filfsxstt.sv(), created);
    errortail00();
    lopen = false;
    return false;
  }
  kIdent.head();
  line("OUTPUT FILE NAME =", trimmed(filfsxstt.sv()));
  line("WRITING COMPLETED");
  line(dashes(43));
  bool close = true;
  if (ask) {
    int ierr = 0;
    inlogicdef(close, "close output file", true, ierr);
  }
  if (close) {
    outfclose(rtab::kUnit, filfsxstt.sv(), kIdent);
    lopen = false;
  }
  menutail();
  return true;
}

void refuse_option(int iopt) {
  kIdent.warning();
  fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"output option =", iopt});
  line("IS NO OUTPUT CODE (100,101,200,201,202,300,301,302)");
  line("===> EXITING WITHOUT ACTION");
  warningtail00();
}

}  // namespace

bool fsxsttoutcode(int iopt) {
  rtab::Sections s;
  return rtab::sections_of(iopt, s);
}

void fsxsttwrite(int nsttdone, int istt1, int istt2, int ifs1, int ifs2, int iopt, int inter) {
  ssubinfo2(kIdent.name, kIdent.vers, kIdent.date);
  if (inter == 4 || inter == 5) {
    kIdent.head();
    line("INITIALIZING ANALYSIS OUTPUT");
    ltabfsxstt = true;
    filfsxstt = kDefaultName;
    ssubexitinfo(kIdent.name, kIdent.vers, kIdent.date);
    return;
  }
  const bool dialog = inter % 2 == 0;
  bool lopen = false;
  int iwork = iopt;
  if (!dialog && !fsxsttoutcode(iopt)) {
    refuse_option(iopt);
    ssubexitinfo(kIdent.name, kIdent.vers, kIdent.date);
    return;
  }
  for (;;) {
    if (dialog) {
      show_menu(nsttdone, istt1, istt2, ifs1, ifs2);
      int ichoice = 0, ierr = 0;
      inintegdef(ichoice, "your choice", iwork, ierr);
      iwork = ichoice;
    }
    if (iwork == 99) break;
    if (iwork == 1) {
      int ierr = 0;
      bool yes = ltabfsxstt;
      inlogicdef(yes, "use tabulated format", ltabfsxstt, ierr);
      ltabfsxstt = yes;
      continue;
    }
    if (fsxsttoutcode(iwork)) {
      const bool created = !lopen;
      if (open_or_append(lopen)) {
        write_option(nsttdone, istt1, istt2, ifs1, ifs2, iwork, dialog, created, lopen);
        iwork = 99;
      }
    }
    if (!dialog) break;
  }
  if (lopen) {
    kIdent.head();
    outfclose(rtab::kUnit, filfsxstt.sv(), kIdent);
    lopen = false;
    menutail();
  }
  ssubexitinfo(kIdent.name, kIdent.vers, kIdent.date);
}

// ---- layout and record writers ---------------------------------------------------

namespace rtab {

namespace {
bool write_failed = false;
void check(int status) {
  if (status != fio::kOk) write_failed = true;
}
}  // namespace

Layout layout_of(bool tab, int nfs, int nsttdone) {
  Layout l;
  l.tab = tab;
  if (tab) {
    l.csep = '\t';
    l.nfsperblk = nfs;
    l.nblkfs = 1;
    l.nsttperblk = nsttdone;
    l.nblkstt = 1;
  } else {
    l.csep = ' ';
    l.nfsperblk = 10;
    l.nblkfs = nfs > 0 ? (nfs + 9) / 10 : 0;
    l.nsttperblk = 10;
    l.nblkstt = nsttdone > 0 ? (nsttdone + 9) / 10 : 0;
  }
  return l;
}

bool sections_of(int iopt, Sections& s) {
  struct Row {
    int code;
    Sections s;
  };
  //                     fault list, tensor list, faults on lines, tensors on lines, planes
  static constexpr Row kRows[] = {
      {100, {false, false, true, false, false}}, {101, {true, false, true, false, false}},
      {200, {false, false, false, true, false}}, {201, {false, true, false, true, false}},
      {202, {false, true, false, true, true}},   {300, {false, false, true, true, false}},
      {301, {true, true, true, true, false}},    {302, {true, true, true, true, true}},
  };
  for (const Row& r : kRows)
    if (r.code == iopt) {
      s = r.s;
      return true;
    }
  s = Sections{};
  return false;
}

void text(std::initializer_list<fio::Item> items) { check(fio::write(kUnit, "(3(1x,a))", items)); }
void count(std::string_view label, int n) { check(fio::write_wide(kUnit, "(3(1x,a,1x,i5))", {label, n})); }
void rule(char c) { check(fio::write_record(kUnit, std::string(92, c))); }
void record(std::string_view fmt, std::initializer_list<fio::Item> items) { check(fio::write_wide(kUnit, fmt, items)); }
void put(const std::string& line) { check(fio::write_record(kUnit, line)); }
bool write_ok() {
  const bool ok = !write_failed;
  write_failed = false;
  return ok;
}

}  // namespace rtab

}  // namespace qov
