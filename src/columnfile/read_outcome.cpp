// The end of a data read that did not complete, shared by the data readers:
// the set given back as it was, or reset to no data, with the reader's warning;
// a file that yields no datum; the blank records that hold no data.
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
  if (readanydata(iunit, 0)) return false;
  readnodataclose(reader, iunit, fname);
  return true;
}

void readnodataclose(const DataReader& reader, int iunit, std::string_view fname) {
  const int iline = readendline(iunit);
  fio::close(iunit);
  readnodata(reader, fname, iline);
}

bool readanydata(int iunit, int iskip) {
  fio::rewind(iunit);
  std::string rec;
  int nline = 0;
  int st = fio::kOk;
  while ((st = fio::read_record(iunit, rec)) == fio::kOk) {
    if (++nline > iskip && !readblankrec(rec)) break;
  }
  fio::rewind(iunit);
  return st != fio::kEnd;  // data, or a line the reader will report
}

int readendline(int iunit) {
  fio::rewind(iunit);
  std::string rec;
  int nline = 0;
  while (fio::read_record(iunit, rec) == fio::kOk) ++nline;
  return fio::record_unended(iunit) ? nline : nline + 1;  // a last line cut off: the file ends inside it
}

void readnodata(const DataReader& reader, std::string_view fname, int iline) {
  const std::string name(trimmed(fname));  // fname may be the set's, which the give-back restores
  reader.give_back();
  reader.who.warning();
  line("REACHED END OF FILE");
  line("IN FILE:", name);
  fio::write(iocom.iunstdout, "(1x,a,1x,i3,1x,a)", {"WHILE READING", iline, "th LINE"});
  line("INPUT FILE HAS NOT BEEN READ");
  line("==> NO ACTION");
  warningtail00();
}

bool readblankrec(std::string_view rec) {
  for (char c : rec) {
    if (c != ' ' && c != '\t' && c != '\r') return false;
  }
  return true;
}

bool readcutrecord(int iunit, bool padded) { return padded && fio::record_unended(iunit); }

bool readmoredata(int iunit) {
  std::string rec;
  while (fio::read_record(iunit, rec) == fio::kOk) {
    if (!readblankrec(rec)) return true;
  }
  return false;
}

}  // namespace qov
