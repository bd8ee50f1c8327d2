// Data displays: the fault stereonet plotters with their coloured and
// multi-subplot variants, the P, B, T axes of a fault plane, the histogram
// panels and the histogram, Breddin and coordinate pages of the fault display,
// and the information lines at the top of every page that shows data.
#pragma once

#include <string_view>

namespace qov {

// ---- page information ------------------------------------------------------------
// What the information lines at the top of a page show, in centimetres on
// the current subplot, in this order: the run information (with a line
// under it), the fault set's lines from x = 2, the tensor set's lines.
struct PageInfo {
  int icmd = 0;                 // the command the run information shows; 0 the one recorded
  int runalign = -2;            // text alignment of the run information; 0 none drawn
  float xrun = 10.5f;           // where the run information is drawn
  std::string_view title = {};  // drawn 1.5 cm under the run information, in its alignment
  int ifs = 0;                  // fault lines: 0 the whole set, k fault k of it, -1 none
  int istt = 0;                 // tensor lines: 0 the whole set, k tensor k of it, -1 none
  bool sttleft = false;         // tensor lines left-aligned from x = 2, else right-aligned at xstt
  float xstt = 19.0f;
  float y = 28.0f;  // the top of every block
};
// Draws them; the fault lines are left-aligned and the text alignment stays
// that of the last block drawn (the caller keeps and restores its own).
void cmplotpageinfo(const PageInfo& info);

// ---- P, B, T axes of a fault plane ---------------------------------------------
// Trends (from North towards East, in (-pi, pi], not reduced) and plunges
// (positive down; negative for an axis whose vector points up) of three
// orthogonal axes, from the strike, dip and rake of a plane (radians). With
// the frame e1 (hanging-wall slip), e2 = e3 x e1 (B), e3 (downward normal) of
// Rz(strike) Rx(dip) Rz(-rake) and a = phi/2 - pi/4, axis 1 = cos a e1 - sin a e3,
// axis 2 = e2, axis 3 = sin a e1 + cos a e3: with phi = 0 the P, B and T axes
// of the double couple; axis 1 always makes the angle pi/4 - phi/2 with the plane.
void fsadr2steff(float* azsr, float* plsr, float strike, float dip, float rake, float phi);

// ---- fault stereonet plotters ---------------------------------------------------
// One net of data first..last of the fault set in subplot isub (the caller has
// laid the subplot out as a net of radius 1 about the user origin).
//   iplane: < 1 the active plane, 1..nmultfs that plane, above nmultfs every plane;
//   ifsid:  1 writes each datum's id on its pole or slip marker;
//   itype:  1 slips on their great circles ("FAULT+SLIP"), 2 poles ("POLES"),
//           3 slips ("SLIPS"), 4 great circles ("PLANES"); others become 1,
//           and 1 and 3 become 4 for data without slip;
//   icolor: 1 each plane in its own colour (icolornpfs).
// The projected x, y of the last pole or slip pass go to rfs columns 10 and 11
// and the hemisphere flags (1 down, 2 up: the opposite was plotted) to ifs
// column 2; the corner labels 3 to 6 of the net frame are left set.
void fs2stepltc1(int isub, int iplane, int ifsid, int itype, int icolor, int ifirst, int ilast);
// As fs2stepltc1; icolor 2 draws each great circle in the colour held by its
// datum in ifs column jcolor (poles and slips in the caller's colours).
void fs2stepltc2(int isub, int iplane, int ifsid, int itype, int icolor, int jcolor, int ifirst, int ilast);
// As fs2stepltc2 over the nsub subplots iasubplt(1..nsub), each with a frame:
//   isubtype 1: every datum in iasubplt(1); 2: plane p in iasubplt(p);
//            3: each datum in the subplot held in its row of ifs column jsub
//            (switched only when it changes).
// One subplot admits type 1 only; types outside 1..3 become 1 (error frames).
void fs2stepltc3(const int* iasubplt, int nsub, int iplane, int ifsid, int itype, int icolor, int jcolor, int isubtype,
                 int jsub, int ifirst, int ilast);

// ---- histogram panels ------------------------------------------------------------
// Histogram ihst into subplot isub, with plot type itype: 1 an X-Y chart over
// the bins and the y extent, 2..9 a rose in the square -ymax..ymax. The
// subplot keeps its place on the page; the plot type is stored in ihst. An
// empty y extent (nothing retained: ymax = ymin = 0) is drawn up to ymin + 1
// (a rose up to 1): the empty frame with its "N = 0", the stored extent kept.
void hstpanel(int ihst, int isub, int itype);
// The area-weighted copy ihstw of ihst0 (iwtype 1 plunge, 2 dip bands), listed
// when `list`, drawn with ihst0 over it on the copy's y extent (given to ihst0)
// as hstpanel draws one histogram.
void hstpanelw(int ihstw, int ihst0, int iwtype, int isub, int itype, bool list);

// The current subplot's user window from the bounds of axes ixaxis (x) and
// iyaxis (y), on the subplot's own frame and equal-scales flag.
void saxeswindow(int ixaxis, int iyaxis);

// ---- pages of the fault display menu (settings in fsdisplayset) ---------------------
// Each draws, after the page header, what its commands ask and nothing for
// other answers.
// Strike, dip, rake and slip trend, plunge panels of 101, 110-112, 300-303.
void fsdisplayhst(int icmd);
// Breddin diagrams of 200 (rake) and 201 (rake guide); azsh1 in degrees.
void fsdisplaybreddin(int icmd);
// Strike, dip and rake against coordinate icoordfsd (400).
void fsdisplaycoord(int icmd);
// One X-Y histogram per coordinate (401).
void fsdisplaycoordhst(int icmd);

}  // namespace qov

namespace qov {

// ---- stress tensor display menu (main menu 211) ------------------------------
// Modes 4 and 5 store the defaults (start-up); every other mode runs the menu
// until 99. Its settings and page blocks: display/stress_display.h.
void sttdisplay(int inter);

}  // namespace qov
