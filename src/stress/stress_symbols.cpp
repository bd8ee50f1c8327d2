// Plot symbols of the principal stress axes S1, S2, S3 on stereonets, one for
// the lower and one for the upper hemisphere each.
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {
// S1 down, S1 up, S2 down, S2 up, S3 down, S3 up.
constexpr int kDefaultSymbols[6] = {5, 9, 4, 40, 3, 6};
}  // namespace

void sstt(int inter) {
  if (inter == 4 || inter == 5) {
    submenuhead("sstt", " 2.4", "01-04-2009");
    fio::write(iocom.iunstdout, "(1x,a)", {"INITIALIZING STRESS TENSOR PARAMETERS"});
    for (int k = 1; k <= 6; ++k) sttblk1.isymbstt(k) = kDefaultSymbols[k - 1];
  }
  // The menu of the even modes (main menu 290) comes with the stereonet axis
  // symbols it edits; until then every other mode leaves the symbols as stored.
}

}  // namespace qov
