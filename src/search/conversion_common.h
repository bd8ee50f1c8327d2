// What the optimal stress and optimal planes menus share: the friction
// questions, the data range questions, the plot handling and the result page.
#pragma once

#include <string_view>

#include "diagrams/routine_ident.h"
#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov::conv {

// One friction, kept as coefficient, angle in radians and angle in degrees.
struct Friction {
  float& mu;
  float& phi;
  float& degs;
};
// Command 81: the angle in degrees, taken in [0, 90) (90 leaves no shear on
// the planes, beyond it there is no optimum); command 82: the coefficient,
// taken when not below 0 and its angle does not round to 90. A refused
// answer gets an error frame and the question again.
void ask_friction_angle(const RoutineIdent& who, Friction f);
void ask_friction_coefficient(const RoutineIdent& who, Friction f);

// Commands 51/52 and 61/62: the first or last position of a range of n data;
// with n = 0 a warning that names `what` replaces the question.
void ask_first(const RoutineIdent& who, int& i1, int i2, int n, std::string_view question, std::string_view what);
void ask_last(const RoutineIdent& who, int& i2, int i1, int n, std::string_view question, std::string_view what);

// Step 4 of a menu pass: 20 closes the plot; 100..110 with iplot = 1 pages
// the open plot or opens it; 10 opens it.
template <int N>
void plot_handling(int code, int iplot, FText<N>& plotfile);

// The result page of a conversion: the run information and both data sets
// at the top, the fault data fs1..fs2 as slips on great circles, poles and
// slips on the left, the axes S1, S2, S3 of tensors st1..st2 on the right.
struct Page {
  int icmd;
  int ifsid;                            // fault ids on the fault nets
  int isttid;                           // tensor ids beside the axes
  int fs1, fs2;                         // fault data drawn
  int st1, st2;                         // tensors drawn
  int ncount;                           // the count of the "N = " label
  const Arr<int, 6>& isubplt;
  const Arr<FText<10>, 3>& plotnam;
};
void result_page(const Page& p);

}  // namespace qov::conv
