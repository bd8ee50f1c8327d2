// The end of a data read that did not complete, shared by the data readers:
// the set given back as it was, or reset to no data, with the reader's warning;
// the blank records that hold no data.
#include <string>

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

bool readempty(const DataReader& reader, int iunit, std::string_view fname) {
  std::string rec;
  int nline = 0;
  int st = fio::kOk;
  while ((st = fio::read_record(iunit, rec)) == fio::kOk) {
    ++nline;
    if (!readblankrec(rec)) break;
  }
  if (st != fio::kEnd) {
    // Data, or a line the reader will report: read from the start.
    fio::rewind(iunit);
    return false;
  }
  fio::close(iunit);
  const std::string name(trimmed(fname));  // fname may be the set's, which the give-back restores
  reader.give_back();
  reader.who.warning();
  line("REACHED END OF FILE");
  line("IN FILE:", name);
  fio::write(iocom.iunstdout, "(1x,a,1x,i3,1x,a)", {"WHILE READING", nline + 1, "th LINE"});
  line("INPUT FILE HAS NOT BEEN READ");
  line("==> NO ACTION");
  warningtail00();
  return true;
}

bool readblankrec(std::string_view rec) {
  for (char c : rec) {
    if (c != ' ' && c != '\t' && c != '\r') return false;
  }
  return true;
}

bool readmoredata(int iunit) {
  std::string rec;
  while (fio::read_record(iunit, rec) == fio::kOk) {
    if (!readblankrec(rec)) return true;
  }
  return false;
}

}  // namespace qov
