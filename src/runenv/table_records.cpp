// Table records of the data writers: the title line, the line of column names
// and the data records that the fault and stress tables are written with.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Each name between apostrophes and the separator after it: the record
// ends at the separator that has no item left, after the last name (a
// 21st name would start a record of its own).
constexpr std::string_view kNamesFormat = "(1x,20('''',a,'''',a1))";

}  // namespace

int outftitle(int iunit, std::string_view title) {
  char text[2 * 80];
  int n = 0;
  outfquote(text, static_cast<int>(sizeof text), n, trimmed(title));
  return fio::write(iunit, "(1x,'''',a,'''')", {std::string_view(text, static_cast<std::size_t>(n))});
}

int outfnames(int iunit, std::span<const std::string_view> names, char sep) {
  if (names.size() > static_cast<std::size_t>(kOutfNames)) return fio::kError;
  constexpr int kText = 1000;
  char text[kText];
  fio::Item items[2 * kOutfNames];
  const std::string_view separator(&sep, 1);
  std::size_t ni = 0;
  int n = 0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) items[ni++] = separator;
    int m = 0;
    outfquote(text + n, kText - n, m, names[k]);
    items[ni++] = std::string_view(text + n, static_cast<std::size_t>(m));
    n += m;
  }
  return fio::write(iunit, kNamesFormat, std::span<const fio::Item>(items, ni));
}

OutfRecord::OutfRecord(bool lead, char sep) : sep_(sep) {
  add("(");
  if (lead) desc("1x");
}

void OutfRecord::field(std::string_view edit, fio::Item v) {
  desc(edit);
  item(v);
}

void OutfRecord::real(float v, int w, int d) {
  char t[16];
  std::snprintf(t, sizeof t, "f%d.%d", w, d);
  field(t, v);
}

void OutfRecord::integer(int v, int w) {
  char t[16];
  std::snprintf(t, sizeof t, "i%d", w);
  field(t, v);
}

void OutfRecord::quoted(std::string_view text) {
  int n = 0;
  outfquote(text_ + ntext_, kText - ntext_, n, text);
  // Cut short: fewer characters than the text with its apostrophes doubled.
  if (static_cast<std::size_t>(n) < text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\'')))
    bad_ = true;
  desc("'''',a,''''");
  item(std::string_view(text_ + ntext_, static_cast<std::size_t>(n)));
  ntext_ += n;
}

void OutfRecord::sep() {
  desc("a1");
  item(std::string_view(&sep_, 1));
}

int OutfRecord::write(int iunit) {
  add(")");
  if (bad_) return fio::kError;
  return fio::write_wide(iunit, std::string_view(fmt_, static_cast<std::size_t>(nfmt_)),
                         std::span<const fio::Item>(items_, static_cast<std::size_t>(nitems_)));
}

void OutfRecord::add(std::string_view s) {
  if (nfmt_ + static_cast<int>(s.size()) > kFmt) {
    bad_ = true;
    return;
  }
  std::copy(s.begin(), s.end(), fmt_ + nfmt_);
  nfmt_ += static_cast<int>(s.size());
}

void OutfRecord::desc(std::string_view d) {
  if (ndesc_++ > 0) add(",");
  add(d);
}

void OutfRecord::item(fio::Item it) {
  if (nitems_ >= kItems) {
    bad_ = true;
    return;
  }
  items_[nitems_++] = it;
}

}  // namespace qov
