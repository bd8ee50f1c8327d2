// Axis symbols of stereonets: the pair in force and its set-up dialog.
#include <string>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "runenv/runenv.h"

namespace qov {

DspaxBk dspaxbk;

namespace {

constexpr std::string_view kName = "sdspaxsymb", kVers = " 4.2", kDate = "2010-06-30";

void text(std::string_view t) { fio::write(iocom.iunstdout, "(1x,a)", {t}); }
void value(std::string_view t, int v) { fio::write_wide(iocom.iunstdout, "(1x,a,1x,i4)", {t, v}); }

void check(int& v, std::string_view label, int reset) {
  if (v >= -99 && v <= 101) return;
  warninghead(kName, kVers, kDate);
  value(label, v);
  fio::write(iocom.iunstdout, "(1x,a,1x,i4,1x,a,1x,i4,1x,a)", {"outside [", -99, ",", 101, "]"});
  text("==> RESETTING TO:");
  v = reset;
  value(label, v);
  warningtail00();
}

}  // namespace

void sdspaxsymb(int& isymstd, int& isymalt, int inter) {
  if (inter == 0 || inter == 1 || inter == 200) {
    check(isymstd, "Standard  symbol =", 1);
    check(isymalt, "Alternate symbol =", -1);
  }
  if (inter == 2 || inter == 3) {
    isymstd = dspaxbk.isymbstd;
    isymalt = dspaxbk.isymbalt;
  }
  if (inter == 4 || inter == 5) {
    submenuhead(kName, kVers, kDate);
    text("INITIALIZING STEREOPLOT AXIS SYMBOLS");
    isymstd = 1;
    isymalt = -1;
  }
  if (inter % 2 == 0) {
    const std::string rule(43, '-');
    for (;;) {
      submenuhead(kName, kVers, kDate);
      if (iocom.lwito(2)) {
        text(rule);
        text("STEREOPLOT AXIS SYMBOLS");
        text("Standard  symbol <-> standard hemisphere");
        text("Alternate symbol <-> opposite hemisphere");
        text(rule);
        if (inter == 200) {
          text("set up:");
        } else {
          text("currently stored:");
          value("standard  type =", dspaxbk.isymbstd);
          value("alternate type =", dspaxbk.isymbalt);
          text("---------------------");
          text("ready to store:");
        }
        value("standard  type =", isymstd);
        value("alternate type =", isymalt);
        text(rule);
        text("Axis symbol ... symbol number");
        text("arrow    ................ 101");
        text("line     ................ 100");
        int dummy = 0;
        ssymboltype(dummy, 102);
        text(rule);
        text("MODIFY:");
        text(" standard type ............... 10");
        text(" alternate type .............. 20");
        text(inter == 200 ? "SET UP IS OK ==> EXIT ........ 99" : "STORE AND EXIT ............... 99");
        menutail();
      }
      int answer = 99, ierr = 0;
      inintegdef(answer, "your choice", 99, ierr);
      if (answer == 99) break;
      if (answer == 10) inintegvindef(isymstd, "standard symbol type", isymstd, -99, 101, ierr);
      else if (answer == 20) inintegvindef(isymalt, "alternate symbol type", isymalt, -99, 101, ierr);
    }
  }
  if (inter == 200) return;
  dspaxbk.isymbstd = isymstd;
  dspaxbk.isymbalt = isymalt;
}

}  // namespace qov
