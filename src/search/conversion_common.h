// What the optimal stress and optimal planes menus share: the friction
// questions, the data range questions, the plot handling and the result page.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dialog/dialog.h"
#include "search/menu_lines.h"
#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov::conv {

// One friction, kept as coefficient, angle in radians and angle in degrees.
struct Friction {
  float& mu;
  float& phi;
  float& degs;
};
// Command 81: the angle in degrees, command 82: the coefficient; any finite
// real is taken (an angle outside [0, 90], a negative coefficient), the
// question itself refusing what is no finite number. The other two values
// are derived from the answer.
void ask_friction_angle(Friction f);
void ask_friction_coefficient(Friction f);

// The start of a menu's defaults: its head, "INITIALIZING PARAMETERS" and the
// friction coefficient 0.6 with its angle (the caller updates what hangs on it).
void start_defaults(const RoutineIdent& who, Friction f);
// The default result page: subplots 3, 2, 1, 6, 5, 4 and the axis names S1, S2, S3.
void default_page(Arr<int, 6>& isubplt, Arr<FText<10>, 3>& plotnam);

// The set-up commands both menus have: 11, 12, 14, 31, 56, 58, 66, 68, 81
// and 82 (then friction_update); false for any other code.
struct Switches {
  int& iplot;      // 14: the result page
  int& iplotid;    // 56: fault ids
  int& iplotidstt; // 66: tensor ids
};
bool shared_command(int code, Friction f, void (*friction_update)(), Switches s);

// Commands 51/52 and 61/62: the first or last position of a range of n data;
// with n = 0 a warning that names `what` replaces the question.
void ask_first(const RoutineIdent& who, int& i1, int i2, int n, std::string_view question, std::string_view what);
void ask_last(const RoutineIdent& who, int& i2, int i1, int n, std::string_view question, std::string_view what);

// An integer written left-justified without blanks, whole: room for the 11
// characters of the most negative one (a label holds the id of its datum).
std::string number(int v);
// A text without its leading and trailing blanks ("" for a blank text).
std::string stripped(std::string_view text);

// One stay in a conversion menu: the text height at 0.5 cm and the stereonet
// frame reset, then the menu passes until 99, the height given back.
struct Menu {
  const RoutineIdent& who;
  std::span<const menulines::Line> lines;
  void (*command)(int code);            // the set-up commands
  int& iplot;                           // 1: the result page after 100 and 110
  FText<50>& plotfile;
  void (*compute)(int code);            // commands 100 and 110
  void (*page)(int code);               // their result page
};
void stay(const Menu& m);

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
