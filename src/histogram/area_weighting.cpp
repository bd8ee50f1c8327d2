// Area weighting of dip and plunge histograms: each bin count multiplied by
// a reference band area over the area of its band on the sphere.
#include <algorithm>
#include <cmath>
#include <limits>

#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"
#include "math/geometry.h"

namespace qov {

namespace {

using namespace hstline;

// Rescales the counts of one histogram into another according to how much of the sphere each bin
// covers. After checks has accepted the arguments, hstweight clears the target, fills the shared
// weight1 column with band areas, then replaces each area by its weight and stores the weighted
// count. Statistics, fill type and axis labels are set last. One set of bounds serves source and
// target, so both must use the same x axis.
constexpr RoutineIdent kWeight{"hstweight", " 4.0", "2013-06-07"};

void exiting() {
  line("==> EXITING WITHOUT ACTION");
  errortail00();
}

void pair_lines(int isource, int itarget) {
  num("initial  histogram nb =", isource);
  num("weighted histogram nb =", itarget);
}

void axis_lines(int isource, int itarget) {
  pair_lines(isource, itarget);
  num("initial  X index      =", blkhst8.ixhst0(isource));
  num("weighted X index      =", blkhst8.ixhst0(itarget));
}

// The checks of the two histograms and the kind; false after the message.
bool checks(int itarget, int isource, int kind) {
  const BlkHst8& s = blkhst8;
  if (!valid(isource)) {
    kWeight.error();
    bad_number_mcn("initial histogram nb         =", isource);
    exiting();
    return false;
  }
  // hstclear leaves type 0 and hstadd sets 1, so a source cleared but not yet filled is refused
  // here. A weighted source, type 11 or 12, passes.
  if (s.itypehst0(isource) < 1) {
    kWeight.error();
    num("initial histogram nb =", isource);
    num("histogram type       =", s.itypehst0(isource));
    line("initial type < 1");
    exiting();
    return false;
  }
  if (!valid(itarget)) {
    kWeight.error();
    bad_number_mcn("weighted histogram nb        =", itarget);
    exiting();
    return false;
  }
  // Weighting a histogram into itself would clear the counts it weights.
  if (itarget == isource) {
    kWeight.error();
    pair_lines(isource, itarget);
    exiting();
    return false;
  }
  if (s.ixhst0(isource) != s.ixhst0(itarget)) {
    kWeight.error();
    axis_lines(isource, itarget);
    line("==> DIFFERENT X AXIS ");
    exiting();
    return false;
  }
  if (kind != 1 && kind != 2) {
    kWeight.error();
    pair_lines(isource, itarget);
    num("weight type           =", kind);
    line("type is outside [1, 2]");
    exiting();
    return false;
  }
  return true;
}

// The nearest integer to weight x count, halves upward; an empty bin stays
// empty and a product beyond the integers is held at the largest count.
constexpr int kMaxCount = 2147483520;
int weighted_count(float weight, int count) {
  if (count == 0) return 0;
  // A product of 2.5 gives 3. The limit is tested while c is still a float, because casting a
  // float beyond int is undefined.
  const float c = std::floor(weight * static_cast<float>(count) + 0.5f);
  return c >= static_cast<float>(kMaxCount) ? kMaxCount : static_cast<int>(c);
}

}  // namespace

void hstweight(int itarget, int isource, int kind) {
  if (!checks(itarget, isource, kind)) return;
  BlkHst8& s = blkhst8;
  hstclear(itarget);
  const int ix = s.ixhst0(isource);
  const int nbin = s.nbinhst0(ix);
  const bool plunge = kind == 1;
  auto trig = [plunge](float deg) {
    float r = 0.0f;
    deg2rad(&r, &deg, 1);
    return plunge ? std::sin(r) : std::cos(r);
  };
  float f1 = trig(s.xbndhst0(1, ix));
  for (int i = 1; i <= nbin; ++i) {
    const float f2 = trig(s.xbndhst0(i + 1, ix));
    // Bounds 0, 30, 60, 90 give plunge areas 0.5, 0.366, 0.134, and dip areas in the reverse
    // order.
    const float area = plunge ? f2 - f1 : f1 - f2;
    s.weight1(i) = area;
    // The negated test also refuses a NaN area. The target is already cleared at this point and
    // stays empty, with type 0.
    if (!(area > 0.0f)) {
      kWeight.error();
      axis_lines(isource, itarget);
      line(plunge ? "Plunge area correction problem:" : "Dip area correction problem");
      num("Interval nb =", i);
      real("         X1 =", s.xbndhst0(i, ix));
      real("         X2 =", s.xbndhst0(i + 1, ix));
      real(plunge ? "Area = sin(X2)-sin(X1)" : "Area = cos(X1)-cos(X2)", area);
      exiting();
      return;
    }
    f1 = f2;
  }
  // The reference must be taken before the loop below overwrites the areas. Plunge uses the
  // largest, so its weights are at least 1: areas 0.5, 0.366, 0.134 turn three counts of 10 into
  // 10, 14, 37.
  float ref = s.weight1(nbin);
  if (plunge) {
    ref = s.weight1(1);
    for (int i = 2; i <= nbin; ++i) {
      if (s.weight1(i) > ref) ref = s.weight1(i);
    }
  }
  long long total = 0;
  int most = 0, least = 0;
  for (int i = 1; i <= nbin; ++i) {
    s.weight1(i) = std::min(ref / s.weight1(i), std::numeric_limits<float>::max());
    const int c = weighted_count(s.weight1(i), s.nycthst0(i, isource));
    s.nycthst0(i, itarget) = c;
    total += c;
    most = i == 1 ? c : std::max(most, c);
    least = i == 1 ? c : std::min(least, c);
  }
  s.ntothst0(itarget) = static_cast<int>(std::min<long long>(total, kMaxCount));
  s.modehst0(itarget) = most;
  s.minihst0(itarget) = least;
  s.sumhst0(itarget) = s.sumhst0(isource);
  s.avghst0(itarget) = s.avghst0(isource);
  const int type = s.nyextyphst0(itarget);
  if (type == 1 || type == 3) s.ymaxhst0(itarget) = static_cast<float>(most);
  if (type == 2 || type == 3) s.yminhst0(itarget) = static_cast<float>(least);
  s.itypehst0(itarget) = plunge ? 11 : 12;
  FText<35> label(plunge ? "Plunge weighted N" : "Dip weighted N");
  int on = 1, k = 8;
  shstlabel(label, on, k, itarget, 1);
  // Mode 3 loads the source's x-axis label and switch into label and on, which the next call
  // stores in the target.
  k = 5;
  shstlabel(label, on, k, isource, 3);
  k = 5;
  shstlabel(label, on, k, itarget, 1);
}

}  // namespace qov
