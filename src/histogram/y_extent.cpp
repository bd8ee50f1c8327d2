// Histogram y extent: the rule that completion applies, the minimum and
// maximum themselves, and their estimate from an expected number of data.
#include <cmath>

#include "dialog/rules.h"
#include "histogram/histogram.h"
#include "histogram/histogram_lines.h"

namespace qov {

namespace {

using namespace hstline;

constexpr RoutineIdent kType{"shstyextype", " 2.4", "03-09-2009"};
constexpr RoutineIdent kExt{"shstyext", " 7.6", "03-09-2009"};
constexpr RoutineIdent kEst{"shstyextest", " 5.5", "03-09-2009"};

constexpr std::string_view kTypeLines[] = {"ymin & ymax = last set ........0", "ymax = data mode ..............1",
                                           "ymin = data minimum ...........2", "ymin & ymax = mode & mini......3"};

void type_outside(int v) {
  kType.warning();
  num("y extrema type =", v);
  range("outside [", 0, 3);
}

// The x-axis lines and the stored extent that both extent menus show.
void axis_and_stored(int ihst) {
  const BlkHst8& s = blkhst8;
  const int ix = s.ixhst0(ihst);
  num("histogram nb            :", ihst);
  num("Current nb of histograms:", s.nhst);
  num("Maximum nb of histograms:", kNHst);
  line(kRule32);
  num("X axis    nb              :", ix);
  num("Max nb of x axes          :", kNHst);
  num("Current nb of x intervals :", s.nbinhst0(ix));
  num("Max nb of x intervals     :", kNBinHst);
  line(kRule32);
  real("current ymax              :", s.ymaxhst0(ihst));
  real("current ymin              :", s.yminhst0(ihst));
  count("current mode              :", s.modehst0(ihst));
}

// The estimate: trunc(N / n + coef sqrt(N) + 0.001), with a negative N taken
// as 0 and the sum held within the integers before the truncation.
float estimate(int nest, float coef, int ihst) {
  const float n = static_cast<float>(blkhst8.nbinhst0(blkhst8.ixhst0(ihst)));
  const float big = static_cast<float>(nest < 0 ? 0 : nest);
  float t = big / n + coef * std::sqrt(big) + 0.001f;
  if (std::isnan(t)) t = 0.0f;
  constexpr float kLimit = 2147483520.0f;  // largest float below 2^31
  t = std::fmax(-kLimit, std::fmin(kLimit, t));
  return static_cast<float>(static_cast<int>(t));
}

// A y extent that a subplot can be scaled to: its height, and the half side
// ymax of a rose's square, zero or within the scalable widths. Another one
// is reset to 0 and 10 with an error frame.
void check_extent(const RoutineIdent& id, float& ymin, float& ymax) {
  const float height = std::fabs(ymax - ymin), side = 2.0f * std::fabs(ymax);
  const bool height_ok = height == 0.0f || scalable(height);
  if (height_ok && (side == 0.0f || scalable(side))) return;
  id.error();
  real("ymin =", ymin);
  real("ymax =", ymax);
  const bool wide = height_ok ? side > kMaxRange : !(height < kMinRange);
  line(wide ? "y extent too wide to scale" : "y extent too narrow to scale");
  ymin = 0.0f;
  ymax = 10.0f;
  line("==> RESET to:");
  real("ymin =", ymin);
  real("ymax =", ymax);
  errortail00();
}

// The menu of both extent routines; with an estimate, its formula, the
// expected number of data and the coefficient (answer 300 estimates again).
struct Estimate {
  int nest;
  float* coef;
};

void edit_extent(int ihst, float& ymin, float& ymax, const Estimate* est) {
  const BlkHst8& s = blkhst8;
  for (;;) {
    (est ? kEst : kExt).head();
    if (menu_lines()) {
      line(dashes(43));
      if (est) {
        line("Y axis min-max estimation");
        line("ymin = 0");
        line("ymax = Ndata/Ninterval + coef * sqrt(Ndata)");
      } else {
        line("Y axis min-max setting");
      }
      line(dashes(43));
      axis_and_stored(ihst);
      if (!est) count("current min               :", s.minihst0(ihst));
      count("current number of data    :", s.ntothst0(ihst));
      if (est) count("estimated total nb of data:", est->nest);
      line(dashes(43));
      real("estimated ymax ..............100", ymax);
      real("estimated ymin ..............200", ymin);
      if (est) real("coef.........................300", *est->coef);
      line(dashes(43));
      line("EXIT .........................99");
      menutail();
    }
    const int choice = your_choice();
    int ierr = 0;
    if (choice == 99) return;
    if (choice == 100) inrealdef(ymax, "y axis max value", ymax, ierr);
    if (choice == 200) inrealdef(ymin, "y axis min value", ymin, ierr);
    if (choice == 300 && est) {
      inrealdef(*est->coef, "coef of sqrt(N)", *est->coef, ierr);
      ymax = estimate(est->nest, *est->coef, ihst);
    }
    check_extent(est ? kEst : kExt, ymin, ymax);
  }
}

}  // namespace

void shstyextype(int& itype, int ihst, int inter) {
  if (!valid(ihst)) {
    kType.error();
    bad_number_nca(ihst);
    line("==> NO ACTION");
    errortail00();
    return;
  }
  if (inter == 4 || inter == 5) {
    itype = 0;
  } else if (inter == 2 || inter == 3) {
    itype = blkhst8.nyextyphst0(ihst);
  } else if (itype < 0 || itype > 3) {
    type_outside(itype);
    itype = 0;
    num("==> RESET ihymaxtypea =", itype);
    warningtail00();
  }
  if (inter % 2 == 0) {
    for (;;) {
      kType.head();
      if (menu_lines()) {
        line(dashes(43));
        line("Y axis extrema method setting");
        line(dashes(43));
        dialog_numbers(ihst);
        line(dashes(43));
        num("Current y extrema type  :", blkhst8.nyextyphst0(ihst));
        num("New     y extrema type  :", itype);
        line(dashes(43));
        for (std::string_view l : kTypeLines) line(l);
        line(dashes(43));
        line("SET & EXIT ...................99");
        menutail();
      }
      const int choice = your_choice();
      if (choice == 99) break;
      if (choice >= 0 && choice <= 3) {
        itype = choice;
      } else {
        type_outside(choice);
        line("==> NO ACTION");
        warningtail00();
      }
    }
  }
  blkhst8.nyextyphst0(ihst) = itype;
}

void shstyext(float& ymin, float& ymax, int& ihst, int inter) {
  BlkHst8& s = blkhst8;
  inter = raise_to_last(kExt, ihst, inter, nullptr);
  if (inter == 4 || inter == 5) {
    ymin = 0.0f;
    ymax = 10.0f;
  } else if (inter == 2 || inter == 3) {
    ymin = s.yminhst0(ihst);
    ymax = s.ymaxhst0(ihst);
  }
  check_extent(kExt, ymin, ymax);
  if (inter % 2 == 0) edit_extent(ihst, ymin, ymax, nullptr);
  s.yminhst0(ihst) = ymin;
  s.ymaxhst0(ihst) = ymax;
}

void shstyextest(float& ymin, float& ymax, int nest, float& coef, int& ihst, int inter) {
  BlkHst8& s = blkhst8;
  inter = raise_to_last(kEst, ihst, inter, nullptr);
  if (inter == 4 || inter == 5) coef = 0.5f;
  ymin = 0.0f;
  ymax = estimate(nest, coef, ihst);
  if (inter % 2 == 0) {
    Estimate e{nest, &coef};
    edit_extent(ihst, ymin, ymax, &e);
  }
  s.yminhst0(ihst) = ymin;
  s.ymaxhst0(ihst) = ymax;
}

}  // namespace qov
