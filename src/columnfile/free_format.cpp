// Free-format reading of the lines of column data files: a list-directed read
// of any number of reals or names that goes on over as many records as it needs.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "columnfile/columnfile.h"
#include "platform/fortio.h"

namespace qov {

namespace {

// One list-directed read of exactly N targets from one text; the record
// layer takes its targets as a list, so each count has its own entry.
template <typename T, std::size_t N>
int list_n(std::string_view text, T* v, int* consumed) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return fio::read_list_text(text, {fio::Target(v[I])...}, consumed);
  }(std::make_index_sequence<N>{});
}

template <typename T>
using ListFn = int (*)(std::string_view, T*, int*);

// Entry k reads k + 1 targets.
template <typename T, std::size_t... K>
constexpr std::array<ListFn<T>, sizeof...(K)> make_table(std::index_sequence<K...>) {
  return {&list_n<T, K + 1>...};
}

template <typename T>
constexpr auto kTable = make_table<T>(std::make_index_sequence<kMaxRrFCol>{});

bool is_separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether an item is the beginning of a number ([r*][sign][digits][.digits]
// [exponent letter[sign][digits]], an exponent after a digit or a point),
// the whole of one or not.
bool number_start(std::string_view item) {
  std::size_t k = 0;
  auto digits = [&]() {
    const std::size_t b = k;
    while (k < item.size() && is_digit(item[k])) ++k;
    return k > b;
  };
  if (digits() && k < item.size() && item[k] == '*') {
    ++k;  // a repeat count
  } else {
    k = 0;
  }
  if (k < item.size() && (item[k] == '+' || item[k] == '-')) ++k;
  const std::size_t mantissa = k;
  digits();
  if (k < item.size() && item[k] == '.') {
    ++k;
    digits();
  }
  if (k > mantissa && k < item.size() && std::string_view("eEdDqQ").find(item[k]) != std::string_view::npos) {
    ++k;
    if (k < item.size() && (item[k] == '+' || item[k] == '-')) ++k;
    digits();
  }
  return k == item.size();
}

// Where the last item of a record begins when the record ends inside it and
// it is a number begun (the record is the last line of a file cut there);
// npos when the record ends after a separator or in an item that no cut makes
// out of a number. (A record that ends inside a quoted text is no read error:
// the text goes on in the next record, and the end of the file ends the datum.)
std::size_t cut_number_at(std::string_view rec) {
  std::size_t b = 0;
  for (std::size_t k = 0; k < rec.size(); ++k) {
    if (is_separator(rec[k])) b = k + 1;
  }
  if (b >= rec.size()) return std::string_view::npos;
  return number_start(rec.substr(b)) ? b : std::string_view::npos;
}

// The records of one datum read from the unit until it has its values:
// take(rec, reached) reads the datum with the record added and returns
// fio::kOk (read), fio::kEnd (it needs another record; `reached` targets so
// far) or fio::kError. When a record fails, is the last line of the file and
// ends inside a number begun that it cannot read, and again(before, reached)
// (the read with the record cut before that number) gives the end of the
// file, the datum is cut short: fio::kEnd, `ntaken` counting the number
// begun. Else the record is garbled: fio::kError.
template <typename Take, typename Again>
int list_records(int iunit, int n, int* ntaken, Take take, Again again) {
  std::string rec;
  int reached = 0;
  if (ntaken) *ntaken = 0;
  while (true) {
    const int st = fio::read_record(iunit, rec);
    if (st == fio::kEnd) {
      if (ntaken) *ntaken = reached;
      return fio::kEnd;
    }
    if (st != fio::kOk) return fio::kError;
    const int rs = take(rec, reached);
    if (rs == fio::kOk) {
      if (ntaken) *ntaken = n;
      return fio::kOk;
    }
    if (rs == fio::kEnd) continue;
    if (!fio::record_unended(iunit)) return fio::kError;
    const std::size_t at = cut_number_at(rec);
    if (at == std::string_view::npos || again(std::string_view(rec).substr(0, at), reached) != fio::kEnd)
      return fio::kError;
    if (ntaken) *ntaken = std::min(reached + 1, n);
    return fio::kEnd;
  }
}

template <typename T>
int list_read(int iunit, T* v, int n, int* ntaken) {
  if (ntaken) *ntaken = 0;
  if (n < 1) {
    // An empty list still passes over one record.
    std::string rec;
    const int st = fio::read_record(iunit, rec);
    return st == fio::kOk ? fio::kOk : (st == fio::kEnd ? fio::kEnd : fio::kError);
  }
  if (n > kMaxRrFCol) return fio::kError;
  int k = 0;  // targets reached before the record in hand
  // The targets from k on, read from one record.
  auto read_rest = [&](std::string_view rec, int& reached) {
    int consumed = 0;
    const int rs = kTable<T>[static_cast<std::size_t>(n - k - 1)](rec, v + k, &consumed);
    reached = k + consumed;
    return rs;
  };
  return list_records(
      iunit, n, ntaken,
      [&](std::string_view rec, int& reached) {
        const int rs = read_rest(rec, reached);
        if (rs != fio::kEnd) return rs;
        k = reached;
        return k >= n ? fio::kOk : fio::kEnd;  // the record supplied the last value exactly
      },
      read_rest);
}

}  // namespace

int list_read_reals(int iunit, float* values, int n, int* ntaken) { return list_read(iunit, values, n, ntaken); }

int list_read_texts(int iunit, FText<11>* texts, int n, int* ntaken) { return list_read(iunit, texts, n, ntaken); }

int list_read_datum(int iunit, std::span<const fio::Target> targets, int* ntaken) {
  // The records of the datum read so far, read again as one read over them
  // with each record added: the read of a unit, but for the cut of its last.
  // A blank record supplies nothing to it: it is not kept.
  std::vector<std::string> recs;
  return list_records(
      iunit, static_cast<int>(targets.size()), ntaken,
      [&](std::string_view rec, int& reached) {
        if (readblankrec(rec)) return fio::kEnd;
        recs.emplace_back(rec);
        return fio::read_list(recs, targets, &reached);
      },
      [&](std::string_view before, int& reached) {
        recs.back() = std::string(before);
        return fio::read_list(recs, targets, &reached);
      });
}

int list_read_text(int iunit, char* text, int len) {
  std::string rec;
  while (true) {
    const int st = fio::read_record(iunit, rec);
    if (st == fio::kEnd) return fio::kEnd;
    if (st != fio::kOk) return fio::kError;
    int consumed = 0;
    const int rs = fio::read_list_text(rec, {fio::Target(text, len)}, &consumed);
    if (rs == fio::kOk || (rs == fio::kEnd && consumed >= 1)) return fio::kOk;
    if (rs != fio::kEnd) return fio::kError;
  }
}

}  // namespace qov
