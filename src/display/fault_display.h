// The fault display menu (main menu 111): its settings, kept for the whole
// run, the state it rebuilds at each entry, and the steps of one menu pass.
#pragma once

#include <string_view>

#include "dialog/dialog.h"
#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

struct FsDisplaySet {
  // kept for the whole run (defaults stored at start-up)
  FText<50> plotfilfsd;    // name offered to the plot opening ("fs.ps")
  float azsh1 = 0.0f;      // azimuth of sh1 for the Breddin pages, as typed
  int iplotidfsd = 1;      // 1: ids on the stereonet symbols
  int icolorfsd = 0;       // 0: no colour, 1: colour by nodal plane
  int icoordfsd = 0;       // coordinate of the coordinate plots, 0 none
  int iplanefsd = 1;       // 1 active plane, 2 both together, 3 side by side
  FText<35> planetxtfsd;   // text of iplanefsd
  bool lhstlistfsd = false;  // list histogram values with each histogram plot
  bool lhstcompfsd = false;  // compensate dip and plunge histograms
  bool lskipgcfsd = false;   // leave the great-circle net out of 100 and 101
  bool lhstfsd = true;       // true: standard histograms, false: roses
  // rebuilt at each entry of the menu
  int i1fsd = 1, i2fsd = 0, nfsd = 0;  // display range and its size
  Arr<int, 2> jazi, jdip, jrak;        // rfs columns of strike, dip, rake of plane k
  int jidfsd = 0;                      // ifs column of the fault id
};
extern FsDisplaySet fsdisplayset;

// Name, version and date of the menu (its header and the warnings of its steps).
inline constexpr RoutineIdent kFsDisplay{"fsdisplay", "12.0", "2020-10-19"};

// The menu. Modes 4 and 5 print the header and the initialisation line and
// store the defaults; every other mode runs the menu until the answer 99.
void fsdisplay(int inter);

// ---- one pass of the menu ---------------------------------------------------
// After the set-up command of an answer, the pass runs the steps of the table
// kFsdSteps (fault_display_menu.cpp) in its order, each with the same FsdPass.
// A step is a function
//     void step(FsdPass& pass);
// that tests pass.code and its own conditions and does nothing for other
// answers. The rows stand in this order:
//   fsdpage        checks of the plot commands (pass.refused), page, header
//   fsdnets        stereonets of 100, 101, 110-112, 120-122
//   fsdbeachballs  code 130, handed to the beach-ball pages
//   fsdhistograms  strike, dip and rake histograms or roses, then slip trend
//                  and plunge histograms or roses (101, 110-112, 300-303)
//   fsdcoordhst    coordinate histograms (401)
//   fsdbreddin     Breddin diagrams (200, 201)
//   fsdcoordplot   plots against a coordinate (400)
//   fsdlist800, fsdlist801  screen listings
// A drawing step draws only when pass.refused is false; it draws on the page
// that fsdpage began (subplot 16 current and the text alignment as before,
// after the header). A new step is declared below and its row put at its
// place in the table.
struct FsdPass {
  int code = 0;          // the answer
  bool refused = false;  // a check refused the answer's drawing (its warning is written)
  bool paged = false;    // the page was begun and its header drawn
};
using FsdStep = void (*)(FsdPass& pass);
struct FsdStepRow {
  std::string_view name;
  FsdStep run;
};

// The page commands: the answers for which a page is begun and a header
// drawn (100, 300, 301 always; the others when planes are not side by side).
bool fsdpagecommand(int code);

void fsdpage(FsdPass& pass);
void fsdnets(FsdPass& pass);
void fsdbeachballs(FsdPass& pass);
void fsdhistograms(FsdPass& pass);  // fsdisplayhst
void fsdcoordhst(FsdPass& pass);    // fsdisplaycoordhst
void fsdbreddin(FsdPass& pass);     // fsdisplaybreddin
void fsdcoordplot(FsdPass& pass);   // fsdisplaycoord
void fsdlist800(FsdPass& pass);
void fsdlist801(FsdPass& pass);

// ---- beach-ball pages -----------------------------------------------------------
// Focal mechanisms as beach balls, 20 to a page: both nodal planes (strike,
// dip, rake of data 1..n of arrays of ndim elements), the P, B and T axes and
// the label underneath (label0: ndim labels, the first len characters of each
// shown). iangle 1: the angles are in degrees, otherwise radians. Modes 4, 5
// store the defaults; other modes run the menu until 99.
void fpsbchbll(const float* azd1, const float* dipd1, const float* rakd1, const float* azd2, const float* dipd2,
               const float* rakd2, const FText<21>* label0, int ndim, int n, int isub, int iangle, int inter,
               int len);

}  // namespace qov
