// Text and array helpers: non-blank extent of a text, digit count of an
// integer, base name of a path, value search in a table, table reordering.
#include <algorithm>
#include <cstring>

#include "dialog/dialog.h"
#include "platform/checked_array.h"

namespace qov {

void textlen(int& ifirst, int& ilast, std::string_view text) {
  ifirst = 1;
  ilast = static_cast<int>(text.size());
  while (ifirst < ilast && text[static_cast<std::size_t>(ifirst - 1)] == ' ') ++ifirst;
  while (ilast > ifirst && text[static_cast<std::size_t>(ilast - 1)] == ' ') --ilast;
}

std::string_view trimmed(std::string_view text) {
  int i1 = 0, i2 = 0;
  textlen(i1, i2, text);
  if (i2 < i1) return text.substr(0, 0);
  return text.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1));
}

void integlen(int& n, int ival) {
  // Count the digits exactly on the magnitude as an unsigned value, so that
  // the most negative integer needs no negation of a signed value.
  unsigned int a = ival < 0 ? 0u - static_cast<unsigned int>(ival) : static_cast<unsigned int>(ival);
  n = 1;
  while (a >= 10u) {
    a /= 10u;
    ++n;
  }
  if (ival < 0) ++n;
}

void path2basename(int& nbase, char* base, int len, std::string_view path) {
  int i1 = 0, i2 = 0;
  textlen(i1, i2, path);
  int k1 = i1;  // first character of the base name
  if (i1 != i2) {
    for (int k = i2 - 1; k >= i1; --k) {
      if (path[static_cast<std::size_t>(k - 1)] == '/') {
        k1 = k + 1;
        break;
      }
    }
  }
  nbase = std::max(0, i2 - k1 + 1);
  if (len <= 0) return;
  const int ncopy = std::min(nbase, len);
  if (ncopy > 0) std::memmove(base, path.data() + (k1 - 1), static_cast<std::size_t>(ncopy));
  std::memset(base + ncopy, ' ', static_cast<std::size_t>(len - ncopy));
}

void ival2ind1(int& ind, int ival, const int* iarray, int kmin, int kmax, int& ier) {
  for (int k = kmin; k <= kmax; ++k) {
    if (iarray[k - kmin] == ival) {
      ind = k;
      ier = 0;
      return;
    }
  }
  ind = 1;
  ier = 1;
}

void ordercol(float* tab, float* wtab, const int* ind, int ndim1, int ndim2, int nrow, int ncol) {
  if (nrow <= 0 || ncol <= 0) return;
  check_index(nrow, 1, ndim1, "ordercol nrow");
  check_index(ncol, 1, ndim2, "ordercol ncol");
  for (int j = 1; j <= ncol; ++j) check_index(ind[j - 1], 1, ndim2, "ordercol ind");
  for (int i = 1; i <= nrow; ++i) {
    for (int j = 1; j <= ncol; ++j) wtab[j - 1] = tab[static_cast<long>(ind[j - 1] - 1) * ndim1 + (i - 1)];
    for (int j = 1; j <= ncol; ++j) tab[static_cast<long>(j - 1) * ndim1 + (i - 1)] = wtab[j - 1];
  }
}

void orderline(float* tab, float* wtab, const int* ind, int ndim1, int ndim2, int nrow, int ncol) {
  if (nrow <= 0 || ncol <= 0) return;
  check_index(nrow, 1, ndim1, "orderline nrow");
  check_index(ncol, 1, ndim2, "orderline ncol");
  for (int i = 1; i <= nrow; ++i) check_index(ind[i - 1], 1, ndim1, "orderline ind");
  for (int j = 1; j <= ncol; ++j) {
    float* col = tab + static_cast<long>(j - 1) * ndim1;
    for (int i = 1; i <= nrow; ++i) wtab[i - 1] = col[ind[i - 1] - 1];
    for (int i = 1; i <= nrow; ++i) col[i - 1] = wtab[i - 1];
  }
}

}  // namespace qov
