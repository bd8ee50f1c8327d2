// Plot symbols of the principal stress axes S1, S2, S3 on stereonets, one for
// the lower and one for the upper hemisphere each.
#include <string>

#include "diagrams/diagrams.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"sstt", " 2.4", "01-04-2009"};

// S1 down, S1 up, S2 down, S2 up, S3 down, S3 up, with their menu lines.
constexpr int kDefaultSymbols[6] = {5, 9, 4, 40, 3, 6};
constexpr std::string_view kLines[6] = {"S1 down plot symbol........10", "S1 up   plot symbol........10",
                                        "S2 down plot symbol........20", "S2 up   plot symbol........20",
                                        "S3 down plot symbol........30", "S3 up   plot symbol........30"};
constexpr std::string_view kAxis[3] = {"Symbols for S1", "Symbols for S2", "Symbols for S3"};

}  // namespace

void sstt(int inter) {
  if (inter == 4 || inter == 5) {
    kIdent.head();
    line("INITIALIZING STRESS TENSOR PARAMETERS");
    for (int k = 1; k <= 6; ++k) sttblk1.isymbstt(k) = kDefaultSymbols[k - 1];
  }
  if (inter % 2 != 0) return;
  constexpr std::string_view rule = dashes(36);
  for (;;) {
    kIdent.head();
    line("STRESS TENSOR PARAMETERS:");
    line(rule);
    for (int k = 1; k <= 6; ++k) fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {kLines[k - 1], sttblk1.isymbstt(k)});
    line(rule);
    line("EXIT ......................99");
    menutail();
    int answer = 99, ierr = 0;
    inintegdef(answer, "your choice", 99, ierr);
    if (answer == 99) return;
    const int k = answer / 10;
    if (answer % 10 != 0 || k < 1 || k > 3) {
      kIdent.unknown_answer();
      continue;
    }
    line(rule);
    line(kAxis[k - 1]);
    line(rule);
    sdspaxsymb(sttblk1.isymbstt(2 * k - 1), sttblk1.isymbstt(2 * k), 200);
  }
}

}  // namespace qov
