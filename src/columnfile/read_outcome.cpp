// The end of a data read that did not complete, shared by the data readers:
// the set given back as it was, or reset to no data, with the reader's warning.
#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

void readnotdone(const DataReader& reader, bool any_read) {
  if (any_read) {
    reader.reset_to_none();
  } else {
    reader.give_back();
  }
  reader.who.warning();
  line("INPUT FILE HAS NOT BEEN READ");
  line(any_read ? "====> DATA RESET TO NONE" : "==> NO ACTION");
  warningtail00();
}

}  // namespace qov
