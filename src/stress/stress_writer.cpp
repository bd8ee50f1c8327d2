// Stress tensor data output (main menu 201): the output menu, the file name
// and its opening, the write of a table with its report, and the closing.
#include <string>
#include <string_view>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"sttwrite   ", " 6.1", "2020-09-24"};
constexpr int kUnit = 56;

// An output table is open on unit 56 (between a write and its close).
bool loutopen = false;

// Output file name: "qov.stt.dat" at each entry (shown only), then the name of
// the file written.
constinit FText<95> filoutstt;

const OutfFile kOut{kIdent, "stress data output", kUnit, filoutstt.c, 95, &loutopen};

void status() {
  int ilist = 0;
  sttdatastatus(ilist, iocom.iunstdout, 1);
}

void show_menu() {
  const SttBlk1& b = sttblk1;
  outfshowmenu(kOut, "STRESS TENSOR DATA OUTPUT", status, sttblk2.fmtsttnam.data(), b.nfmtstt, b.ifmtoutstt,
               "(3(1x,a,1x,i4))");
}

void format_information() {
  line(dashes(43));
  line("FORMAT ABBREVIATIONS:");
  line("3ER      = 3(Euler's angles),r0");
  line("3ER2C    = 3(Euler's angles),r0,x,y");
  line("3ER3C    = 3(Euler's angles),r0,x,y,z");
  line("3(AP)R   = 3(azimuth, plunge),r0");
  line("3(AP)R2C = 3(azimuth, plunge),r0,x,y");
  line(dashes(43));
}

// Every tensor has its record in the table.
int write_current(int iunit, int& ier) {
  sttwritetab(iunit, '\t', ier);
  return sttblk1.nstt;
}

// Answer 1000; returns the next default command.
int write_table(int) {
  const SttBlk1& b = sttblk1;
  std::string_view suffix;
  sttoutformats(b.idtypstt(b.itypstt), b.ifmtoutstt, nullptr, &suffix);
  const std::string name = std::string(trimmed(sttblk2.filstt.sv())) + std::string(trimmed(suffix));
  return outfwrite(kOut, name, write_current);
}

}  // namespace

void sttwrite0(int inter) {
  SttBlk1& b = sttblk1;
  if (inter == 4 || inter == 5) {
    kIdent.head();
    line("INITIALIZING STRESS TENSOR DATA OUTPUT");
    loutopen = false;
    b.ifmtoutstt = 1;
    return;
  }

  const int id = b.idtypstt(b.itypstt);
  const int nf = sttoutformats(id);
  if (nf == 0) {
    outfrefusetype(kOut, sttblk2.typsttnam(b.itypstt).sv(), id, b.itypstt, "(3(1x,a,1x,i4))");
    return;
  }
  b.nfmtstt = nf;
  for (int k = 1; k <= nf; ++k) {
    std::string_view name;
    sttoutformats(id, k, &name);
    sttblk2.fmtsttnam(k) = name;
  }
  if (b.ifmtoutstt < 1 || b.ifmtoutstt > nf) b.ifmtoutstt = 1;
  filoutstt = "qov.stt.dat";
  outfmenu(kOut, b.ifmtoutstt, nf, show_menu, format_information, write_table);
}

}  // namespace qov
