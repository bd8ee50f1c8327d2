// Output files of the data writers: their menu loop and write step, the push of
// a written block to disk, the close, a failed write and the fitting of values.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// The error frame of a write that failed: the file is reported incomplete
// and closed (its lines inside the frame); a file that this write created
// is removed as well.
void outffail(int iunit, std::string_view fname, bool created, const RoutineIdent& who) {
  who.error();
  line("ERROR WHILE WRITING OUTPUT FILE");
  line("File name =", trimmed(fname));
  line("===> THE FILE IS INCOMPLETE");
  line("====> DATA ARE UNSAVED");
  outfabandon(iunit, fname, created);
  errortail00();
}

}  // namespace

void outfabandon(int iunit, std::string_view fname, bool created) {
  // A file appended to goes back to the end of its last block pushed out
  // whole: the failed block leaves no cut record behind it.
  const bool removed = created && fio::close_delete(iunit) == fio::kOk;
  const bool cut = !created && fio::close_cut(iunit) == fio::kOk;
  line("output file", trimmed(fname), "closed");
  if (removed) line("===> THE FILE IS REMOVED");
  if (cut) line("===> THE FILE KEEPS THE BLOCKS WRITTEN BEFORE");
}

bool outfpush(int iunit, bool& lopen) {
  lopen = fio::is_open(iunit);
  return lopen && fio::flush(iunit) == fio::kOk;
}

void outfclose(int iunit, std::string_view fname, const RoutineIdent& who) {
  if (fio::close(iunit) != fio::kOk) {
    who.error();
    line("ERROR WHILE CLOSING OUTPUT FILE", trimmed(fname));
    line("===> THE FILE MAY BE INCOMPLETE");
    errortail00();
  }
  line("output file", trimmed(fname), "closed");
}

void outfshowmenu(const OutfFile& f, std::string_view title, void (*status)(), const FText<35>* names, int nfmt,
                  int ifmt, std::string_view idxfmt) {
  const int u = iocom.iunstdout;
  f.writer.head();
  line(dashes(43));
  line(title);
  line(dashes(43));
  line("Output file name    :", std::string_view(f.fname, static_cast<std::size_t>(f.lfname)));
  status();
  line(dashes(43));
  line("Current format name :", names[ifmt - 1]);
  fio::write(u, idxfmt, {"Current format index:", ifmt});
  line("modify data format:");
  line("Format............................Command");
  for (int k = 1; k <= nfmt; ++k) fio::write(u, "(1x,a36,'...',i2)", {names[k - 1], k});
  line(dashes(43));
  line("INFORMATION ON FORMATS  ..............900");
  line("SET UP IS OK ==> WRITE TO FILE ......1000");
  line("EXIT...................................99");
  menutail();
}

void outfrefusetype(const OutfFile& f, std::string_view type_name, int type_id, int type_index,
                    std::string_view numfmt) {
  const int u = iocom.iunstdout;
  f.writer.warning();
  line("DATA TYPE NAME =", type_name);
  fio::write(u, numfmt, {"DATA TYPE ID   =", type_id});
  fio::write(u, numfmt, {"DATA TYPE INDEX=", type_index});
  line("CANNOT WRITE THIS DATA TYPE");
  line("====> VERIFY DATA TYPE");
  line("OUTPUT FILE HAS NOT BEEN WRITTEN");
  line("====> DATA ARE UNSAVED");
  line("====> EXITING WITHOUT SAVING DATA");
  warningtail00();
}

int outfwrite(const OutfFile& f, std::string_view default_name, int (*write)(int iunit, int& ier)) {
  const std::string_view name(f.fname, static_cast<std::size_t>(f.lfname));
  // A file opened by this write holds nothing else; one appended to holds
  // the blocks written before, which a failure here leaves in place.
  const bool created = !*f.lopen;
  if (*f.lopen) {
    f.writer.warning();
    line("output file", trimmed(name), "is already opened");
    line("==>  data will be appended to it");
    warningtail00();
  } else {
    const std::size_t n = std::min(default_name.size(), static_cast<std::size_t>(f.lfname));
    std::memmove(f.fname, default_name.data(), n);
    std::memset(f.fname + n, ' ', static_cast<std::size_t>(f.lfname) - n);
    int ier = 0;
    opef2(f.fname, f.lfname, f.purpose, f.iunit, "new", 0, ier);
    if (ier != 0) {
      f.writer.warning();
      line("OUTPUT FILE HAS NOT BEEN WRITTEN");
      line("====> DATA ARE UNSAVED");
      warningtail00();
      return 1000;
    }
    *f.lopen = true;
  }

  int ier = 0;
  const int count = write(f.iunit, ier);
  bool still_open = true;
  if (ier != 0 || !outfpush(f.iunit, still_open)) {
    outffail(f.iunit, name, created, f.writer);
    *f.lopen = false;
    return 99;
  }
  *f.lopen = still_open;

  f.writer.head();
  line("OUTPUT FILE NAME =", name);
  line("WRITING COMPLETED");
  fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {"NUMBER OF SAVED DATA =", count});
  line(dashes(43));
  if (*f.lopen) {
    bool yes = true;
    int ierr = 0;
    inlogicdef(yes, "close output file", true, ierr);
    if (yes) {
      outfclose(f.iunit, name, f.writer);
      *f.lopen = false;
    }
  } else {
    line("output file", trimmed(name), "closed");
  }
  menutail();
  return 99;
}

void outfmenu(const OutfFile& f, int& ifmt, int nfmt, void (*show)(), void (*information)(),
              int (*write)(int command)) {
  int command = 1000;
  while (true) {
    show();
    int ichoice = 0, ierr = 0;
    inintegdef(ichoice, "command", command, ierr);
    if (ichoice == 99) break;
    if (ichoice >= 1 && ichoice <= nfmt) {
      ifmt = ichoice;
      command = 1000;
    } else if (ichoice == 900) {
      information();
      command = 1000;
    } else if (ichoice == 1000) {
      command = write(command);
    } else {
      f.writer.unknown_answer();
      command = 1000;
    }
  }
  if (*f.lopen) {
    f.writer.head();
    outfclose(f.iunit, std::string_view(f.fname, static_cast<std::size_t>(f.lfname)), f.writer);
    *f.lopen = false;
    menutail();
  }
}

int outfrealw(float v, int w, int d) {
  d = std::clamp(d, 0, 10);
  w = std::max(w, 1);
  // A value below 0.9 * 10^(w-d-2) in magnitude leaves room for the sign, the
  // point and a carry of the rounding: no trial needed.
  if (const int digits = w - d - 2; digits >= 1 && digits <= 30 && std::isfinite(v)) {
    double limit = 0.9;
    for (int k = 0; k < digits; ++k) limit *= 10.0;
    if (std::fabs(static_cast<double>(v)) < limit) return w;
  }
  char fmt[24];
  std::snprintf(fmt, sizeof fmt, "(f%d.%d)", w, d);
  if (fio::format1(fmt, {v}).find('*') == std::string::npos) return w;
  // A float has at most 39 digits before the point: 64 columns hold any.
  std::snprintf(fmt, sizeof fmt, "(f64.%d)", d);
  const std::string wide = fio::format1(fmt, {v});
  const std::size_t first = wide.find_first_not_of(' ');
  if (first == std::string::npos) return w;
  return std::max(w, static_cast<int>(wide.size() - first));
}

int outfintw(int iv, int w) {
  int n = 0;
  integlen(n, iv);
  return std::max(w, n);
}

void outfquote(char* out, int len, int& nout, std::string_view text) {
  nout = 0;
  for (char c : text) {
    const int need = c == '\'' ? 2 : 1;
    if (nout + need > len) break;
    out[nout++] = c;
    if (c == '\'') out[nout++] = c;
  }
}

}  // namespace qov
