// Index sort: the permutation that orders n reals, by partitions about the mean
// on an explicit stack of segments, without moving the values.
#include <cmath>

#include "math/geometry.h"
#include "platform/fortio.h"
#include "platform/process.h"

namespace qov {

namespace {

constexpr int kStack = 40;

struct Segment {
  int l, r;
};

// Positions are 1-based: value at position k is x(ix(k)).
struct Sorter {
  const float* x;
  int* ix;

  float v(int k) const { return x[ix[k - 1] - 1]; }
  void swap(int a, int b) const {
    const int t = ix[a - 1];
    ix[a - 1] = ix[b - 1];
    ix[b - 1] = t;
  }

  // Scan of l..r about the pivot: returns j with l..j not greater than the pivot
  // and j+1..r greater. j = r when nothing is greater, j = l-1 when nothing is
  // not greater; in both cases no index has moved.
  int partition(int l, int r, float pivot) const {
    int j = r;
    for (int i = l; i <= r; ++i) {
      if (!(v(i) > pivot)) continue;
      int t = j;
      while (t > i && v(t) > pivot) --t;
      if (t > i) {
        swap(i, t);
        j = t - 1;
        if (i >= j) return j;
      } else {
        return i - 1;
      }
    }
    return r;
  }

  float mean(int l, int r) const {
    float sum = 0.0f;
    for (int k = l; k <= r; ++k) sum = sum + v(k);
    return sum / static_cast<float>(r - l + 1);
  }

  bool all_equal(int l, int r) const {
    const float first = v(l);
    for (int k = l + 1; k <= r; ++k)
      if (!(v(k) == first)) return false;
    return true;
  }

  // A pivot that leaves values on both sides, for segments of unequal values
  // whose mean does not split them (a rounded or overflowing sum, infinities).
  float split_pivot(int l, int r) const {
    float lo = v(l), hi = v(l), hi_finite = -INFINITY;
    bool finite = false;
    for (int k = l; k <= r; ++k) {
      const float a = v(k);
      if (a < lo) lo = a;
      if (a > hi) hi = a;
      if (std::isfinite(a)) {
        if (!finite || a > hi_finite) hi_finite = a;
        finite = true;
      }
    }
    if (hi == INFINITY) return finite ? hi_finite : lo;
    const float mid = 0.5f * lo + 0.5f * hi;
    return (mid >= lo && mid < hi) ? mid : lo;
  }
};

[[noreturn]] void stack_overflow(int kx) {
  fio::write(6, "(1x,'kx gt dim. de nx '/2x,20i6)", {kx, kStack});
  stop_program(1);
}

}  // namespace

void ranind(int n, const float* x, int* ix) {
  if (n < 1) return;
  // Values that are not numbers go to the end, each group in its first order.
  int m = 0;
  for (int k = 1; k <= n; ++k)
    if (!std::isnan(x[k - 1])) ix[m++] = k;
  const int nsort = m;
  for (int k = 1; k <= n; ++k)
    if (std::isnan(x[k - 1])) ix[m++] = k;

  const Sorter s{x, ix};
  // Segments still to sort. The larger part of each partition waits here and
  // the smaller one is sorted first, so at most log2(n) segments ever wait.
  Segment nx[kStack];
  int kx = 0;
  int l = 1, r = nsort;
  for (;;) {
    bool done = l >= r;
    if (!done) {
      int j = s.partition(l, r, s.mean(l, r));
      if (j == r || j < l) {
        if (s.all_equal(l, r)) done = true;
        else j = s.partition(l, r, s.split_pivot(l, r));
      }
      if (!done) {
        if (l >= j) {
          l = l + 1;  // the left part is one value, in place
        } else if (j + 1 >= r) {
          r = j;  // the right part is one value, in place
        } else {
          if (kx >= kStack) stack_overflow(kx);
          if (j - l >= r - j - 1) {
            nx[kx++] = {l, j};
            l = j + 1;
          } else {
            nx[kx++] = {j + 1, r};
            r = j;
          }
        }
        continue;
      }
    }
    if (kx == 0) return;
    --kx;
    l = nx[kx].l;
    r = nx[kx].r;
  }
}

}  // namespace qov
