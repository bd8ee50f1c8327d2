// Free-format reading of the lines of column data files: a list-directed read
// of any number of reals or names that goes on over as many records as it needs.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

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

template <typename T>
int list_read(int iunit, T* v, int n, int* ntaken) {
  int k = 0;  // targets reached so far
  if (ntaken) *ntaken = 0;
  if (n < 1) {
    // An empty list still passes over one record.
    std::string rec;
    const int st = fio::read_record(iunit, rec);
    return st == fio::kOk ? fio::kOk : (st == fio::kEnd ? fio::kEnd : fio::kError);
  }
  if (n > kMaxRrFCol) return fio::kError;
  std::string rec;
  while (true) {
    const int st = fio::read_record(iunit, rec);
    if (st == fio::kEnd) {
      if (ntaken) *ntaken = k;
      return fio::kEnd;
    }
    if (st != fio::kOk) return fio::kError;
    int consumed = 0;
    const int rs = kTable<T>[static_cast<std::size_t>(n - k - 1)](rec, v + k, &consumed);
    if (rs == fio::kOk) {
      if (ntaken) *ntaken = n;
      return fio::kOk;
    }
    if (rs != fio::kEnd) return fio::kError;
    if (consumed > 0) k += consumed;
    if (k >= n) {  // the record supplied the last value exactly
      if (ntaken) *ntaken = n;
      return fio::kOk;
    }
    if (ntaken) *ntaken = k;
  }
}

}  // namespace

int list_read_reals(int iunit, float* values, int n, int* ntaken) { return list_read(iunit, values, n, ntaken); }

int list_read_texts(int iunit, FText<11>* texts, int n, int* ntaken) { return list_read(iunit, texts, n, ntaken); }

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
