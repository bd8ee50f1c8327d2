// Filling a histogram: clearing it, counting values into its bins with the
// tolerances at both ends, completing its statistics, and reading its extent.
#include <algorithm>
#include <cmath>
#include <limits>

#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"
#include "math/geometry.h"

namespace qov {

namespace {

using namespace hstline;

constexpr RoutineIdent kClear{"hstclear", "", ""};
constexpr RoutineIdent kAdd{"hstadd", "", ""};
constexpr RoutineIdent kComp{"hstcompend", "", ""};
constexpr RoutineIdent kSize{"ghstsize", "", ""};

constexpr int kMaxInt = std::numeric_limits<int>::max();

// The bad-number report; returns false (after the frame) for a bad number.
bool check_number(const RoutineIdent& id, int ihst) {
  if (valid(ihst)) return true;
  id.error();
  bad_number_mcn("histogram nb =", ihst);
  line("==> EXITING WITHOUT ACTION");
  errortail00();
  return false;
}

void value_frame(bool reject, bool below, int ihst, float bound, float v) {
  const BlkHst8& s = blkhst8;
  if (reject) {
    kAdd.error();
    line(below ? "VALUE BELOW LOWEST HISTOGRAM BIN" : "VALUE ABOVE HIGHEST HISTOGRAM BIN");
  } else {
    kAdd.warning();
    line(below ? "Value below lowest histogram bin" : "Value above highest histogram bin");
    line(" but close enough");
  }
  num("Histogram number =", ihst);
  line("X axis label     =", s.labelhst0(5, ihst).sv());
  if (below) real(reject ? "Lowest bin value =" : "lowest bin value =", bound);
  else real("highest bin value =", bound);
  real("Value            =", v);
  if (reject) {
    line("==> Value is discarded");
    errortail00();
  } else {
    line(below ? "==> Value added to first bin" : "==> Value added to last bin");
    warningtail00();
  }
}

}  // namespace

void hstclear(int ihst) {
  if (!check_number(kClear, ihst)) return;
  BlkHst8& s = blkhst8;
  const int nb = s.nbinhst0(s.ixhst0(ihst));
  for (int k = 1; k <= nb; ++k) s.nycthst0(k, ihst) = 0;
  s.ntothst0(ihst) = 0;
  s.nrejhst0(ihst) = 0;
  s.modehst0(ihst) = 0;
  s.minihst0(ihst) = 0;
  s.sumhst0(ihst) = 0.0f;
  s.avghst0(ihst) = 0.0f;
  s.itypehst0(ihst) = 0;
}

// The bin of a value inside the axis is the one before the first of the
// bounds 2..nb+1 above it. When the bounds do not decrease, that bin is the
// only b with x(b) <= v < x(b+1) (b = 1 needs no lower test): it is found
// from the guess of the equal widths, moved to where the two tests hold;
// otherwise the upward scan itself runs.
void hstadd(const float* values, int n, int ihst) {
  if (!check_number(kAdd, ihst)) return;
  BlkHst8& s = blkhst8;
  const int ix = s.ixhst0(ihst);
  const int nb = s.nbinhst0(ix);
  const float* x = s.xbndhst0.col(ix);  // x[j - 1] is bound j
  int* count = s.nycthst0.col(ihst);    // count[k - 1] is bin k
  const float lo = x[0], hi = x[nb];
  const float reject_lo = lo - 1e-5f, warn_lo = lo - 2e-6f;
  const float warn_hi = hi + 2e-6f, reject_hi = hi + 1e-5f;
  int ntot = s.ntothst0(ihst), nrej = s.nrejhst0(ihst);
  float sum = s.sumhst0(ihst);
  const bool guess = n >= 16 && std::is_sorted(x, x + nb + 1);
  const float per_bin = static_cast<float>(nb) / (hi - lo);
  for (int i = 0; i < n; ++i) {
    const float v = values[i];
    int bin = 0;
    if (v < reject_lo) {
      value_frame(true, true, ihst, lo, v);
    } else if (v < warn_lo) {
      value_frame(false, true, ihst, lo, v);
      bin = 1;
    } else if (v < hi) {
      // First k in 2..nb+1 with v < x(k); x(nb+1) = hi qualifies.
      if (guess) {
        const float g = (v - lo) * per_bin;
        bin = g < 1.0f ? 1 : g >= static_cast<float>(nb) ? nb : static_cast<int>(g) + 1;
        while (bin > 1 && v < x[bin - 1]) --bin;
        while (!(v < x[bin])) ++bin;
      } else {
        bin = 1;
        while (!(v < x[bin])) ++bin;
      }
    } else if (!(v <= reject_hi)) {
      value_frame(true, false, ihst, hi, v);
    } else {
      if (v > warn_hi) value_frame(false, false, ihst, hi, v);
      bin = nb;
    }
    // The counts stay at the largest integer once they reach it.
    if (bin == 0) {
      if (nrej < kMaxInt) ++nrej;
      continue;
    }
    if (count[bin - 1] < kMaxInt) ++count[bin - 1];
    if (ntot < kMaxInt) ++ntot;
    sum += v;
  }
  s.ntothst0(ihst) = ntot;
  s.nrejhst0(ihst) = nrej;
  s.sumhst0(ihst) = sum;
  s.itypehst0(ihst) = 1;
}

float hstdeg(float radians) {
  const float d = deg(radians);
  // So large a float holds no fraction of a degree: nothing to round.
  if (!(std::fabs(d) < 1e9f)) return d;
  return static_cast<float>(std::nearbyint(static_cast<double>(d) * 1e4) / 1e4);
}

void hstcompend(int ihst) {
  if (!check_number(kComp, ihst)) return;
  BlkHst8& s = blkhst8;
  const int nb = s.nbinhst0(s.ixhst0(ihst));
  int most = s.nycthst0(1, ihst), least = most;
  for (int k = 2; k <= nb; ++k) {
    most = std::max(most, s.nycthst0(k, ihst));
    least = std::min(least, s.nycthst0(k, ihst));
  }
  s.modehst0(ihst) = most;
  s.minihst0(ihst) = least;
  if (s.ntothst0(ihst) > 0) {
    s.avghst0(ihst) = s.sumhst0(ihst) / static_cast<float>(s.ntothst0(ihst));
  } else {
    kComp.error();
    num("histogram nb           =", ihst);
    num("nb of retained data    =", s.ntothst0(ihst));
    num("nb of rejected data    =", s.nrejhst0(ihst));
    s.avghst0(ihst) = 0.0f;
    real("==> SETTING AVERAGE    =", s.avghst0(ihst));
    errortail00();
  }
  const int type = s.nyextyphst0(ihst);
  if (type == 1 || type == 3) s.ymaxhst0(ihst) = static_cast<float>(most);
  if (type == 2 || type == 3) s.yminhst0(ihst) = static_cast<float>(least);
  shstlabntot(6, ihst);
  s.itypehst0(ihst) = 2;
}

void ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& ihst) {
  BlkHst8& s = blkhst8;
  if (!fall_back_on_last(kSize, ihst, [](int h) { bad_number_mcn("histogram nb =", h); })) {
    // No histogram to fall back on: the default extent, nothing read.
    xmin = 0.0f;
    xmax = 10.0f;
    ymin = 0.0f;
    ymax = 10.0f;
    return;
  }
  const int ix = s.ixhst0(ihst);
  xmin = s.xbndhst0(1, ix);
  xmax = s.xbndhst0(s.nbinhst0(ix) + 1, ix);
  ymin = s.yminhst0(ihst);
  ymax = s.ymaxhst0(ihst);
}

}  // namespace qov
