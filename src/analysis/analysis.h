// Fault-tensor analysis: the analysis menu (main menu 300) with its display
// parameters, its pages, and the result table writer that it calls.
#pragma once

#include "dialog/dialog.h"
#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

// ---- analysis display parameters --------------------------------------------------
// Misfit class k (1..4) holds the errors in (rvaluelevel(k-1), rvaluelevel(k)],
// the first from rvaluelevel(0) inclusive, drawn in colour ivaluelevel(k); an
// error outside [rvaluelevel(0), rvaluelevel(4)] (or not a number) takes
// ivaluelevel(0).
struct FsxsttParam3 {
  int nlevel = 0;                 // number of misfit classes (4)
  Arr<int, 4, 0> ivaluelevel;     // colour of each class; 0: outside the classes
  int icolorglob = 0;             // all-tensor fault nets: 0 no colour, 1 by plane
  int icolorstt = 0;              // one-tensor plots: 0 none, 1 by plane, 2 by class
  Arr<float, 4, 0> rvaluelevel;   // class bounds, degrees
  Arr<float, 3> s0fric;           // s0 of the friction lines of the last Mohr diagram
};
extern FsxsttParam3 fsxsttparam3;

// The colour of a per-fault error under the class bounds (ivaluelevel(0)
// for an error below the first bound, above the last, or not a number).
int fsxsttclasscolor(float e);

// ---- the analysis menu ----------------------------------------------------------------
// Modes 4 and 5 store the start-up values; any other mode checks the data
// sets and runs the menu until 99 (or returns after a refusal).
void fsxsttanalyse(int inter);
// Name, version and date of the menu (its heads, frames and run information).
inline constexpr RoutineIdent kFsxSttAnaly{"fsxsttanaly", "29.0", "2020-11-09"};

// ---- the one-tensor pages ------------------------------------------------------------
struct FsxsttKept;
struct FsxsttVisit;
// What the analysis menu hands to the one-tensor page: its kept values and
// those of the visit (analysis/menu_state.h), and the menu code of the page.
struct Fsnx1Args {
  const FsxsttKept& kept;
  const FsxsttVisit& visit;
  int ichoice = 0;
};
// One page per tensor of the range (text block on the terminal, panels of
// the code); the plot is open and the results of the range computed.
void fsnx1stanalyse2(const Fsnx1Args& a);
// Name, version and date of the one-tensor pages (their frames and run information).
inline constexpr RoutineIdent kFsnx1StAnal{"fsnx1stanal", " 3.4", "2019-09-06"};

// ---- one fault and one tensor --------------------------------------------------------
// The r0 dependence of the traction of tensor itensor on the active plane of
// fault ifault: imode 1 (code 400) shear and normal stresses, 2 (code 401)
// shear vectors and the Mohr path; rmu the friction coefficient.
void stt1onfs1(int ifault, int itensor, int imode, float rmu);

// ---- result table file -----------------------------------------------------

// Writes the fault-by-tensor results into the result table file (unit 23,
// "fsxstt_out.txt" at start-up): nsttdone the last tensor whose results are
// computed (the tensor columns of the matrices), istt1..istt2 and ifs1..ifs2
// the analysed tensor and fault ranges, iopt the output option (100, 101,
// 200, 201, 202, 300, 301, 302). Modes 4 and 5 store the start-up values
// (tabulated layout, the default name) and read no other argument; 0 and 2
// run the writer's menu with iopt as first default; 1 and 3 write option iopt
// once without menu (another option is refused with a warning). A file is
// always opened as new and never left open on return.
void fsxsttwrite(int nsttdone, int istt1, int istt2, int ifs1, int ifs2, int iopt, int inter);

// Whether iopt is one of the eight output options of the result table.
bool fsxsttoutcode(int iopt);

}  // namespace qov
