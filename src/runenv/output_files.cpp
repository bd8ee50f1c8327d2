// Output files of the data writers: the push of a written block to disk, the
// close with its line, the report of a failed write and the fitting of values.
#include <algorithm>
#include <cstdio>
#include <string>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

void tline(std::initializer_list<fio::Item> items) { fio::write(iocom.iunstdout, "(3(1x,a))", items); }

}  // namespace

bool outfpush(int iunit, bool& lopen) {
  lopen = false;
  if (!fio::is_open(iunit)) return false;
  const std::string path = fio::inquire_name(iunit);
  if (fio::close(iunit) != fio::kOk) return false;
  lopen = fio::open(iunit, path, fio::Status::Old, fio::Action::ReadWrite, true) == fio::kOk;
  return true;
}

void outfclose(int iunit, std::string_view fname, std::string_view rname, std::string_view rvers,
               std::string_view rdate) {
  if (fio::close(iunit) != fio::kOk) {
    errorhead(rname, rvers, rdate);
    tline({"ERROR WHILE CLOSING OUTPUT FILE", trimmed(fname)});
    tline({"===> THE FILE MAY BE INCOMPLETE"});
    errortail00();
  }
  tline({"output file", trimmed(fname), "closed"});
}

void outffail(int iunit, std::string_view fname, std::string_view rname, std::string_view rvers,
              std::string_view rdate) {
  errorhead(rname, rvers, rdate);
  tline({"ERROR WHILE WRITING OUTPUT FILE"});
  tline({"File name =", trimmed(fname)});
  tline({"===> THE FILE IS INCOMPLETE"});
  tline({"====> DATA ARE UNSAVED"});
  fio::close(iunit);
  tline({"output file", trimmed(fname), "closed"});
  errortail00();
}

int outfrealw(float v, int w, int d) {
  d = std::clamp(d, 0, 10);
  w = std::max(w, 1);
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
