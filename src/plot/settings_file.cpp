// The end of a plot device's settings file, the same in both devices: a
// file cut by a failed write is removed, and the user is told.
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "plot/device.h"

namespace qov {

void closeplsettings(int unit, bool written, const RoutineIdent& who, std::string_view file) {
  written = written && fio::flush(unit) == fio::kOk;
  // A settings file cut by a failed write (a full disk) is not left to be
  // read at the next opening, which then starts from the defaults.
  const bool removed = !written && fio::close_delete(unit) == fio::kOk;
  if (written && fio::close(unit) == fio::kOk) {
    line(file, "updated or created");
    return;
  }
  who.error();
  line("ERROR WHILE WRITING plot init FILE");
  line("File name =", file);
  if (removed) line("===> THE FILE IS REMOVED");
  line("=> altered defaults are not saved for next run");
  line("=> Proceeding");
  errortail00();
}

}  // namespace qov
